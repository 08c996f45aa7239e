// The operations of a torque-and-drag run at one bit depth: the loads of
// Tripping In and Out, Slide Drilling, Reaming In and Out and Rotating Off
// and On Bottom carried up the string element by element, the pressures
// inside and outside it, torques, surface hook loads and apparent loads; and,
// at the last bit depth, what is derived from them along the string.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextRows.h"
#include "base/Units.h"
#include "engines/hydraulics/CHydraulics.h"
#include "engines/torque_drag/TorqueDragBucklingTerms.h"
#include "engines/torque_drag/TorqueDragChainStep.h"
#include "engines/torque_drag/TorqueDragConstants.h"
#include "engines/torque_drag/TorqueDragElementLoads.h"
#include "engines/torque_drag/TorqueDragRun.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using TndElementLoads = TorqueDragElementLoads;

// What an element's critical buckling loads owe to the bit depth: worked out
// afresh, from the row's terms with its rotating tension (a build or drop),
// the row's alone while that tension is finite (no build or drop), or none
// (no clearance).
enum TorqueDragBucklingKept : int {
    kTndBucklingWorkedOut,
    kTndBucklingFromTerms,
    kTndBucklingKeptWhileFinite,
    kTndBucklingNone
};

// One chain of element steps.
struct TndChain {
    ElementState m_state;
    double Surface() const { return m_state.m_dEffectiveTension + m_state.m_dFrictionForce; }
};

constexpr int kTndApparentSteps = 10;
constexpr double kTndOverpullStep = 20.0;
constexpr double kTndWobStep = 5.0;

// Slots of the detection flags.
enum TndBucklingOperation : int { kTndBuckSliding, kTndBuckTripIn, kTndBuckRotOn, kTndBuckRotOff, kTndBuckReamIn };
constexpr int kTndBucklingOperations = 5;

const char* const kTndSinTexts[] = {"SIN w/ Sliding", "SIN w/ Tripping In", "SIN w/ Rot on Btm", "SIN w/ Rot off Btm"};
const char* const kTndHelTexts[] = {"HEL w/ Sliding", "HEL w/ Tripping In", "HEL w/ Rot on Btm", "HEL w/ Rot off Btm"};

struct TndBucklingFlags {
    std::array<bool, kTndBucklingOperations> m_sin{};
    std::array<bool, kTndBucklingOperations> m_hel{};

    void Test(int operation, double effectiveTension, double sinusoidal, double helical) {
        const bool sliding = operation == kTndBuckSliding;
        if (effectiveTension <= -sinusoidal && effectiveTension != 0.0 && sinusoidal != 0.0 &&
            (!sliding || std::fabs(effectiveTension) - std::fabs(sinusoidal) > 0.5) && !m_hel[operation])
            m_sin[operation] = true;
        if (effectiveTension <= -helical && effectiveTension != 0.0 && helical != 0.0)
            m_hel[operation] = true;
    }

    // The detection cell: the last test that holds, in the order sliding,
    // tripping in, on bottom, off bottom, sinusoidal before helical.
    std::string Cell() const {
        std::string cell = "-";
        for (int k = 0; k < 4; ++k) {
            if (m_sin[k])
                cell = kTndSinTexts[k];
            if (m_hel[k])
                cell = kTndHelTexts[k];
        }
        return cell;
    }

    std::string Mark(int operation) const { return m_hel[operation] ? "HEL" : m_sin[operation] ? "SIN" : ""; }
};

// Stretch (in) and twist (turns) of the seven operations.
enum TndOperation : int {
    kTndOpTripIn,
    kTndOpTripOut,
    kTndOpSliding,
    kTndOpRotOff,
    kTndOpRotOn,
    kTndOpReamIn,
    kTndOpReamOut,
    kTndOperations
};

struct TndPairTotals {
    std::array<double, kTndOperations> m_stretch{};
    std::array<double, kTndOperations> m_twist{};
    TndBucklingFlags m_buckling;
};

// The chains whose tensions the second pass over the elements reads: pick-up
// (tripping out), slack-off (tripping in), sliding, overpull, reaming in and
// out; each keeps its effective tension and friction at every element. The
// reaming chains keep their normal force too: with no tension offset it is
// the side force their torques take, so it is not worked out twice.
constexpr size_t kTndKeptChains = 6;
constexpr size_t kTndReamInSideForceColumn = 2 * kTndKeptChains;
constexpr size_t kTndReamOutSideForceColumn = kTndReamInSideForceColumn + 1;
constexpr size_t kTndChainColumns = kTndReamOutSideForceColumn + 1;

// A chain as its step left it at one element.
struct TndChainAt {
    double m_dEffectiveTension = 0.0;
    double m_dFrictionForce = 0.0;
    double Surface() const { return m_dEffectiveTension + m_dFrictionForce; }
};

// The same number to the bit: a NaN matches itself, 0 does not match -0.
bool TndSameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Reads 0 for a value that is not a number, as the element step does for
// its friction.
double TndFinite(double value) {
    return std::isfinite(value) ? value : 0.0;
}

// The run's factors that the kept row terms are worked out with.
struct TndRowTermFactors {
    double m_dForceFactor = 0.0;
    double m_dTorqueFactor = 0.0;
    double m_dOutputFactor = 0.0; // pressure-area factor
    double m_dPipeSpeed = 0.0;    // m/s
    double m_dSpeedFactor = 0.0;  // surface speed per inch of contact OD, m/s
    double m_dPoundsPerUnit = 0.0;
    double m_dBucklingFriction = 0.0; // 1 with the helical contact friction
};

// The row's terms from the element (TorqueDragRowTerms), with what they
// come from.
void TndWorkOutRowTerms(const TndElementLoads& el, const TndRowTermFactors& f, TorqueDragRowTerms& terms) {
    terms.m_bSet = true;
    terms.m_dWeight = el.m_dWeight;
    terms.m_dOuterWeight = el.m_dOuterWeight;
    terms.m_dBuoyancyFactor = el.m_dBuoyancyFactor;
    terms.m_dContactOd = el.m_dContactOd;
    terms.m_dOd = el.m_dOd;
    terms.m_dId = el.m_dId;
    terms.m_dHoleId = el.m_dHoleId;
    terms.m_dLengthFeet = el.m_dLengthFeet;

    terms.m_dAxialWeight = CTorqueandDrag::SafeDivide(el.m_dWeight, el.m_dBuoyancyFactor);
    // The outer string round the pipe is buoyed by its own steel (the mud
    // inside and out of it): no pressure-area force of the pipe's areas
    // takes its buoyancy off, so its buoyed weight is carried as it is,
    // whatever fluid the pipe inside holds. Taken back to air weight by the
    // pipe's buoyancy factor it hung 1 / BF of its buoyed weight on the
    // hook (15 % heavy in 10 ppg mud, more round a lighter inner fluid).
    terms.m_dOuterAxialWeight = terms.m_dAxialWeight + (el.m_dOuterWeight - el.m_dWeight);
    const double radius = el.m_dContactOd * 0.0254 / 2.0;
    terms.m_dTorqueArm = radius / f.m_dForceFactor * f.m_dTorqueFactor;
    // Reaming: the friction splits between the axial and the tangential
    // direction as the pipe's speed does.
    const double v = f.m_dPipeSpeed;
    const double u = f.m_dSpeedFactor * el.m_dContactOd;
    const double root = std::sqrt(v * v + u * u);
    terms.m_dReamingAxialShare = root > 0.0 ? std::fabs(v / root) : 0.0;
    terms.m_dReamingTangentialShare = root > 0.0 ? std::fabs(u / root) : 0.0;
    const double inches = el.m_dLengthFeet * 12.0;
    terms.m_dWeightPerInch = el.m_dWeight * f.m_dForceFactor * f.m_dPoundsPerUnit / inches;
    // Helical contact force of a buckled pipe: r F^2 / (4 E I) per inch
    // (Mitchell), r the radial clearance, over the element.
    const double stiffness =
        (el.m_dOd * el.m_dOd * el.m_dOd * el.m_dOd - el.m_dId * el.m_dId * el.m_dId * el.m_dId) * 0.0491 * 1.2e8;
    terms.m_dHelicalTerm = 0.0;
    if (f.m_dBucklingFriction != 0.0 && stiffness > 0.0 && el.m_dHoleId > el.m_dOd)
        terms.m_dHelicalTerm = (el.m_dHoleId - el.m_dOd) / stiffness * inches / 1000.0 * f.m_dOutputFactor;
    // Stretch (in) and twist (turns) of the element per unit of tension and
    // of torque, for the bit depths that keep the pick-up stretch and the
    // off-bottom twist alone: CalcStretchIncrement and CalcTwistIncrement
    // with their divisions done once for the row.
    const double od2 = el.m_dOd * el.m_dOd;
    const double id2 = el.m_dId * el.m_dId;
    terms.m_dStretchPerTension =
        el.m_dLengthFeet * Units::kPoundsPerKiloNewton / (f.m_dForceFactor * (od2 - id2) * 1963500.0);
    terms.m_dTwistPerTorque = Units::kKiloFootPoundsPerKiloNewtonMetre /
                              (f.m_dTorqueFactor * (od2 * od2 - id2 * id2) * 50.16) * el.m_dLengthFeet;
}

// True while the row's kept terms were worked out from this element.
bool TndRowTermsHold(const TorqueDragRowTerms& terms, const TndElementLoads& el) {
    return terms.m_bSet && TndSameBits(terms.m_dWeight, el.m_dWeight) &&
           TndSameBits(terms.m_dOuterWeight, el.m_dOuterWeight) &&
           TndSameBits(terms.m_dBuoyancyFactor, el.m_dBuoyancyFactor) &&
           TndSameBits(terms.m_dContactOd, el.m_dContactOd) && TndSameBits(terms.m_dOd, el.m_dOd) &&
           TndSameBits(terms.m_dId, el.m_dId) && TndSameBits(terms.m_dHoleId, el.m_dHoleId) &&
           TndSameBits(terms.m_dLengthFeet, el.m_dLengthFeet);
}

// Bow springs dragged through the hole, one per spacing, where the
// centralisers are at this bit depth.
double TndCentralizerDrag(const TorqueDragSetup& s, const TndElementLoads& el, double outputFactor) {
    const CentralizerInterval cz = CTorqueandDrag::FindCentralizerAtDepth(s.m_centralizers, el.m_dBottom);
    if (cz.m_nComponentRow == kNoCentralizerRow || !(cz.m_dSpacing > 0.0))
        return 0.0;
    return el.m_dLength / (cz.m_dSpacing * s.m_dLengthFactor) *
           CTorqueandDrag::CalcCentralizerRunningForce(el.m_dHoleId, cz.m_dRunningForce, cz.m_dCentralizerOd,
                                                       cz.m_dBodyOd, cz.m_dRestrictionId) *
           outputFactor;
}

// The loads along the string that no friction factor changes.
void TndFillProfile(const TorqueDragSetup& s, const TorqueDragElementTable& table,
                    const std::vector<TndElementLoads>& loads, TorqueDragResults& results) {
    const double torqueLimitFactor = s.m_dTorqueFactor / Units::kKiloFootPoundsPerKiloNewtonMetre;
    for (size_t j = 0; j < loads.size(); ++j) {
        const TndElementLoads& el = loads[j];
        const TorqueDragRow& e = table[static_cast<size_t>(el.m_nRow)];
        TorqueDragProfileRow& row = results.m_profile[j];
        row.m_dTopDepth = el.m_dTop / s.m_dLengthFactor;
        row.m_dDepth = el.m_dBottom / s.m_dLengthFactor;
        row.m_dRotatingOffBottom = el.m_dRotatingOff;
        row.m_dRotatingOnBottom = el.m_dRotatingOff - s.m_dWobRotating;
        // Limits typed in klbs and kftlbs.
        row.m_dTensileLimit =
            e[kTndElementTensileLimit] > 0.0 ? e[kTndElementTensileLimit] * s.m_dPressureAreaFactor : kTndMissing;
        row.m_dTorsionalLimit =
            e[kTndElementTorsionalLimit] > 0.0 ? e[kTndElementTorsionalLimit] * torqueLimitFactor : kTndMissing;
        row.m_dSideForceRotating = el.m_dRotatingSideForce * s.m_dSideForceLength * s.m_dLengthFactor / el.m_dLength;
        row.m_dToolFaceRotating = el.m_dRotatingToolFace;
        row.m_dInternalPressure = el.m_dInternalPressure * s.m_dPressureOutputFactor;
        row.m_dExternalPressure = el.m_dExternalPressure * s.m_dPressureOutputFactor;
        row.m_dOd = el.m_dOd / s.m_dDiameterFactor;
        row.m_dId = el.m_dId / s.m_dDiameterFactor;
        row.m_dHoleId = el.m_dHoleId / s.m_dDiameterFactor;
        row.m_dInclination = el.m_dInclination * kTndDegreesPerRadian;
        row.m_dAzimuthChange = el.m_dAzimuthChange * kTndDegreesPerRadian;
        row.m_dEffectiveWeight = e[kTndElementWeight] / s.m_dWeightFactor;
        row.m_dDogleg = s.m_stations[static_cast<size_t>(el.m_nRow)][kTndStationDogleg] * kTndDegreesPerRadian;
    }
}

// Standoff of the pipe at and between the centralisers of a cased string
// resting in the hole (no friction moves it), from the deepest element up.
void TndFillStandoff(const TorqueDragSetup& s, const std::vector<TndElementLoads>& loads, double poundsPerUnit,
                     TorqueDragResults& results) {
    results.m_standoff.clear();
    results.m_tndCentralizers.clear();
    if (s.m_centralizers.empty())
        return;
    const std::string length = s.m_strLengthLabel;
    const std::string force = s.m_strForceLabel;
    const std::string diameter = s.m_strDiameterLabel;
    std::vector<std::string> heading = {"Depth" + length,
                                        "Inc (deg)",
                                        "Cent. OD " + diameter,
                                        "Deflection Mid Joint " + diameter,
                                        "Deflection Centralizer " + diameter,
                                        "Standoff Mid Joint (%)",
                                        "Standoff Centralizer (%)",
                                        "Cent. Spacing " + length,
                                        "Restoring Force " + force,
                                        "Running Force " + force,
                                        "Side Force " + force + (s.m_dLengthFactor == 1.0 ? "/12m" : "/40ft"),
                                        "Type"};
    if (s.m_bOptimiseStandoff)
        heading.push_back("Opt. Spacing " + length);
    results.m_standoff.assign(loads.size() + 1, std::vector<std::string>{});
    results.m_standoff[0] = heading;
    results.m_tndCentralizers.push_back({"Centralizer Type", "Cent. OD " + diameter, "Cent. Spacing " + length,
                                         "Depth From " + length, "Depth To " + length, "Restoring Force " + force});
    int summaryRows = 0;
    int firstRow = -1;
    for (size_t j = loads.size(); j-- > 0;) {
        const TndElementLoads& el = loads[j];
        const CentralizerInterval cz = CTorqueandDrag::FindCentralizerAtDepth(s.m_centralizers, el.m_dBottom);
        if (cz.m_nComponentRow == kNoCentralizerRow)
            continue;
        const int row = static_cast<int>(j) + 1;
        if (firstRow < 0)
            firstRow = row;
        const double inches = el.m_dLengthFeet * 12.0;
        const double upper = s.m_stations[static_cast<size_t>(el.m_nRow) - 1][kTndStationInclination];
        const double lower = s.m_stations[static_cast<size_t>(el.m_nRow)][kTndStationInclination];
        CTorqueandDrag::CalcCentralizerStandoff(
            results.m_standoff, row, FormatFixed(el.m_dBottom / s.m_dLengthFactor, 2), el.m_dAzimuthChange,
            el.m_dInclinationChange, el.m_dInclination, upper, lower, el.m_dOd, el.m_dId, el.m_dHoleId, cz.m_dSpacing,
            el.m_dRotatingOff, cz.m_dCentralizerOd, cz.m_dRestoringForce, cz.m_dRunningForce, cz.m_dBodyOd,
            cz.m_dDepthFrom, cz.m_dDepthTo, cz.m_strType, el.m_dWeight * s.m_dForceFactor * poundsPerUnit / inches,
            el.m_dWeight, s.m_dForceFactor, inches, s.m_dLengthFactor, s.m_dDiameterFactor, s.m_bOptimiseStandoff != 0,
            s.m_dDesiredStandoff, s.m_dStandoffMaxSpacing, s.m_dStandoffMinStep, firstRow, results.m_tndCentralizers,
            summaryRows, s.m_nWeightUnit);
    }
}

// The smallest positive distance of the rotating string from buckling, and
// where it is.
void TndFillMargins(const TorqueDragSetup& s, const std::vector<TndElementLoads>& loads, TorqueDragResults& results) {
    auto margin = [&](bool helical) {
        double best = kTndMissing, depth = 0.0;
        for (const TndElementLoads& el : loads) {
            const double load = helical ? el.m_dHelicalLoad : el.m_dSinusoidalLoad;
            const double value = el.m_dRotatingOff + load;
            if (load != 0.0 && value > 0.0 && (best == kTndMissing || value < best)) {
                best = value;
                depth = el.m_dBottom / s.m_dLengthFactor;
            }
        }
        return FormatFixed(best, 2) + s.m_strForceLabel + " @ " + FormatFixed(depth, 2) + s.m_strLengthLabel;
    };
    results.m_strTndSinBucklingMargin = margin(false);
    results.m_strTndHelBucklingMargin = margin(true);
}

void TndFillSummary(const TorqueDragSetup& s, const TorqueDragDepthRow& depthRow,
                    const std::vector<TndPairTotals>& totals, TorqueDragResults& results) {
    TextRows& summary = results.m_tndSummary;
    summary.clear();
    // The stretch is worked in inches; the table gives it in the project's
    // diameter unit under that unit, as the stretch results file and chart do.
    const double stretchPerInch = s.m_dDiameterFactor > 0.0 ? 1.0 / s.m_dDiameterFactor : 1.0;
    summary.push_back({"Operation                ", "Surface Wt " + s.m_strForceLabel,
                       "Surface Tq " + s.m_strTorqueLabel, "Stretch " + s.m_strDiameterLabel, "Wraps", "Buckling",
                       "OH FF", "CH FF", "RPM", "WOB Sin Buck", "WOB Hel Buck"});
    const std::string rpm = FormatFixed(s.m_dRpm, 2);
    const TndPairTotals first = totals.empty() ? TndPairTotals{} : totals.front();
    const TorqueDragPairSurface firstPair =
        depthRow.m_pairs.empty() ? TorqueDragPairSurface{} : depthRow.m_pairs.front();
    auto row = [&](const char* name, double weight, const std::string& torque, double stretch, double wraps,
                   const std::string& buckling, const std::string& open, const std::string& cased,
                   const std::string& speed) {
        summary.push_back({name, FormatFixed(weight, 2), torque, FormatFixed(stretch * stretchPerInch, 2),
                           FormatFixed(wraps, 2), buckling, open, cased, speed, "", ""});
    };
    row("Rotating Off Bottom", depthRow.m_dRotatingOffBottom, FormatFixed(firstPair.m_dOffBottomTorque, 2),
        first.m_stretch[kTndOpRotOff], first.m_twist[kTndOpRotOff], first.m_buckling.Mark(kTndBuckRotOff), "-", "-",
        rpm);
    row("Rotating On Bottom", depthRow.m_dRotatingOnBottom, FormatFixed(firstPair.m_dOnBottomTorque, 2),
        first.m_stretch[kTndOpRotOn], first.m_twist[kTndOpRotOn], first.m_buckling.Mark(kTndBuckRotOn), "-", "-", rpm);

    // Open-hole and cased-hole cells of a pair; the outer string's own
    // factors are one for pulling and one for running in.
    auto factors = [&](size_t p, bool pulling) {
        const TorqueDragFrictionPair& pair = s.m_frictionPairs[p];
        if (s.m_bOuterStringFriction) {
            const std::string f = FormatFixed(pulling ? pair.m_dCasedHole : pair.m_dOpenHole, 2);
            return std::pair<std::string, std::string>(f, f);
        }
        return std::pair<std::string, std::string>(FormatFixed(pair.m_dOpenHole, 2), FormatFixed(pair.m_dCasedHole, 2));
    };
    const size_t pairs = std::min(totals.size(), depthRow.m_pairs.size());
    for (size_t p = 0; p < pairs; ++p) {
        const auto [open, cased] = factors(p, false);
        row("Tripping In", depthRow.m_pairs[p].m_dSlackOff, "", totals[p].m_stretch[kTndOpTripIn],
            totals[p].m_twist[kTndOpTripIn], totals[p].m_buckling.Mark(kTndBuckTripIn), open, cased, "");
    }
    for (size_t p = 0; p < pairs; ++p) {
        const auto [open, cased] = factors(p, true);
        row("Tripping Out", depthRow.m_pairs[p].m_dPickUp, "", totals[p].m_stretch[kTndOpTripOut],
            totals[p].m_twist[kTndOpTripOut], "", open, cased, "");
    }
    for (size_t p = 0; p < pairs; ++p) {
        const auto [open, cased] = factors(p, false);
        row("Slide Drilling", depthRow.m_pairs[p].m_dSliding, FormatFixed(s.m_dBitTorque, 2),
            totals[p].m_stretch[kTndOpSliding], totals[p].m_twist[kTndOpSliding],
            totals[p].m_buckling.Mark(kTndBuckSliding), open, cased, "");
    }
    for (size_t p = 0; p < pairs; ++p) {
        const auto [open, cased] = factors(p, false);
        row("Reaming In", depthRow.m_pairs[p].m_dReamingIn, FormatFixed(depthRow.m_pairs[p].m_dReamingInTorque, 2),
            totals[p].m_stretch[kTndOpReamIn], totals[p].m_twist[kTndOpReamIn],
            totals[p].m_buckling.Mark(kTndBuckReamIn), open, cased, rpm);
    }
    for (size_t p = 0; p < pairs; ++p) {
        const auto [open, cased] = factors(p, true);
        row("Reaming Out", depthRow.m_pairs[p].m_dReamingOut, FormatFixed(depthRow.m_pairs[p].m_dReamingOutTorque, 2),
            totals[p].m_stretch[kTndOpReamOut], totals[p].m_twist[kTndOpReamOut], "", open, cased, rpm);
    }
}

// Each component's top at the last bit depth; the top one's is the surface.
void TndFillComponentDepths(const TorqueDragSetup& s, const TorqueDragElements& elements, TorqueDragResults& results) {
    TextRows& depths = results.m_tndComponentDepths;
    depths.assign(1, std::vector<std::string>{});
    for (size_t k = 0; k < s.m_components.size() && k < elements.m_string.size(); ++k)
        depths.push_back({s.m_components[k].m_strDescription,
                          FormatFixed(std::max(0.0, elements.m_string[k].m_dTop) / s.m_dLengthFactor, 2)});
}

void TndFillFatigue(const TorqueDragSetup& s, const std::vector<TndElementLoads>& loads, TorqueDragResults& results) {
    TextRows& fatigue = results.m_fatigue;
    fatigue.assign(1, {"Depth" + s.m_strLengthLabel, "Actual Dogleg", "Critical Rotating Dogleg"});
    for (size_t j = 0; j < loads.size(); ++j) {
        const TndElementLoads& el = loads[j];
        const double depth = el.m_dBottom / s.m_dLengthFactor;
        CTorqueandDrag::CalcCriticalRotatingDogleg(s.m_nWeightUnit, el.m_dInclinationChange, el.m_dAzimuthChange,
                                                   s.m_stations[static_cast<size_t>(el.m_nRow)][kTndStationDogleg],
                                                   static_cast<int>(j) + 1, FormatFixed(depth, 2), fatigue,
                                                   el.m_dRotatingOff, el.m_dOd, el.m_dId, el.m_dTop / s.m_dLengthFactor,
                                                   depth);
    }
}

} // namespace

void CTorqueandDrag::RunOperations(const TorqueDragSetup& s, const TorqueDragElements& elements, bool lastDepth,
                                   TorqueDragResults& results) const {
    const TorqueDragStationRows& stations = s.m_stations;
    const TorqueDragElementTable& table = elements.m_table;
    const int bitStation = elements.m_nBitStation;
    const double b = s.m_dForceFactor;
    const double paf = s.m_dPressureAreaFactor;
    const double feetPerMetre = Units::kFeetPerMetre;
    // ---- Element loads common to every operation -------------------------------
    // Filled in place, every member written, in the elements' own table
    // that the next bit depth fills again.
    std::vector<TndElementLoads>& loads = elements.m_loads;
    const size_t rows = std::min(static_cast<size_t>(std::max(bitStation, 0)), table.size() > 0 ? table.size() - 1 : 0);
    if (loads.capacity() < stations.size())
        loads.reserve(stations.size());
    if (loads.size() < rows)
        loads.resize(rows);
    // The rows' kept terms hold while the run's factors are the ones they
    // were worked out with.
    const double poundsPerUnit = Units::PoundsPerWeightUnit(s.m_nWeightUnit);
    const TndRowTermFactors factors{b,
                                    s.m_dTorqueFactor,
                                    paf,
                                    s.m_dPipeSpeed / 60.0,
                                    kEnginePi * 0.0254 * s.m_dRpm / 60.0,
                                    poundsPerUnit,
                                    s.m_bBucklingFriction ? 1.0 : 0.0};
    std::vector<TorqueDragRowTerms>& rowTerms = elements.m_rowTerms;
    {
        const std::array<double, 7> values = {factors.m_dForceFactor,  factors.m_dTorqueFactor,
                                              factors.m_dOutputFactor, factors.m_dPipeSpeed,
                                              factors.m_dSpeedFactor,  factors.m_dPoundsPerUnit,
                                              factors.m_dBucklingFriction};
        std::vector<double>& kept = elements.m_rowTermsFactors;
        if (kept.size() != values.size() ||
            !std::equal(values.begin(), values.end(), kept.begin(), TndSameBits)) {
            rowTerms.clear();
            kept.assign(values.begin(), values.end());
            elements.m_nLoadsBuild = 0;
        }
        if (rowTerms.size() < table.size())
            rowTerms.resize(table.size());
    }
    // An element whose row the elements' last build left as it was, and
    // which the loads filled from that row at the bit depth before, keeps
    // what the row gives; only what the bit depth changes is written again.
    // The end columns of the leading run of such elements keep their sums.
    const bool loadsFollowBuild = elements.m_nLoadsBuild != 0 && elements.m_nLoadsBuild + 1 == elements.m_nBuilds &&
                                  elements.m_rowUnchanged.size() >= table.size();
    elements.m_nLoadsBuild = elements.m_nBuilds;
    size_t keptPrefix = 0;
    bool prefixUnbroken = true;
    size_t filled = 0;
    for (int i = 1; i <= bitStation && static_cast<size_t>(i) < table.size(); ++i) {
        if (loadsFollowBuild && elements.m_rowUnchanged[static_cast<size_t>(i)] && loads[filled].m_nRow == i) {
            TndElementLoads& el = loads[filled++];
            if (prefixUnbroken)
                keptPrefix = filled;
            el.m_dShoulderForce = 0.0;
            el.m_dCentralizerDrag = 0.0;
            el.m_dRotatingToolFace = 0.0;
            if (m_bBowSpringForce)
                el.m_dCentralizerDrag = TndCentralizerDrag(s, el, paf);
            continue;
        }
        prefixUnbroken = false;
        const TorqueDragRow& e = table[static_cast<size_t>(i)];
        const double covered = e[kTndElementCoveredLength];
        if (!(covered > 0.0))
            continue;
        const TorqueDragRow& upper = stations[static_cast<size_t>(i) - 1];
        TndElementLoads& el = loads[filled++];
        el.m_nRow = i;
        el.m_dTop = upper[kTndStationMd];
        el.m_dBottom = el.m_dTop + covered;
        el.m_dLength = covered;
        el.m_dLengthFeet = covered * feetPerMetre;
        const TorqueDragCourse& course = s.m_courses[static_cast<size_t>(i)];
        el.m_dInclination = course.m_dInclination;
        el.m_dSin = course.m_dSin;
        el.m_dCos = course.m_dCos;
        el.m_dInclinationChange = course.m_dInclinationChange;
        el.m_dAzimuthChange = course.m_dAzimuthChange;
        el.m_dWeight = covered * e[kTndElementWeight];
        el.m_dOuterWeight = covered * e[kTndElementOuterStringWeight];
        el.m_dBuoyancyFactor = e[kTndElementBuoyancyFactor];
        el.m_dViscousDrag = e[kTndElementViscousDrag];
        el.m_dOpenShare = e[kTndElementOpenHoleShare];
        el.m_dContactFactor = e[kTndElementContactFactor];
        el.m_dFriction = (1.0 - e[kTndElementFrictionReduction] / 100.0) * el.m_dContactFactor;
        el.m_dOd = e[kTndElementOd];
        el.m_dId = e[kTndElementId];
        el.m_dHoleId = e[kTndElementHoleId];
        el.m_dContactOd = e[kTndElementContactOd];
        el.m_dBoreArea = e[kTndElementFluidBoreArea];
        el.m_dOuterArea = e[kTndElementBoreArea] + e[kTndElementSteelArea];
        el.m_dShoulderForce = 0.0;
        el.m_dCentralizerDrag = 0.0;
        el.m_dRotatingToolFace = 0.0;
        el.m_nBucklingKept = kTndBucklingWorkedOut;
        TorqueDragRowTerms& terms = rowTerms[static_cast<size_t>(i)];
        if (!TndRowTermsHold(terms, el))
            TndWorkOutRowTerms(el, factors, terms);
        el.m_dAxialWeightTerm = terms.m_dAxialWeight * b * el.m_dCos;
        el.m_dLateralWeightTerm = el.m_dWeight * b * el.m_dSin;
        el.m_dOuterAxialWeightTerm = terms.m_dOuterAxialWeight * b * el.m_dCos;
        el.m_dOuterLateralWeightTerm = el.m_dOuterWeight * b * el.m_dSin;
        el.m_dTorqueArm = terms.m_dTorqueArm;
        el.m_dReamingAxialShare = terms.m_dReamingAxialShare;
        el.m_dReamingTangentialShare = terms.m_dReamingTangentialShare;
        el.m_dHelicalTerm = terms.m_dHelicalTerm;
        el.m_dStretchPerTension = terms.m_dStretchPerTension;
        el.m_dTwistPerTorque = terms.m_dTwistPerTorque;

        if (m_bBowSpringForce)
            el.m_dCentralizerDrag = TndCentralizerDrag(s, el, paf);
    }
    loads.resize(filled);
    const size_t count = filled;
    // The bit sits at the lower end of the deepest element.
    const double bitDepth = count > 0 ? loads[count - 1].m_dBottom : 0.0;

    // ---- Pressures ---------------------------------------------------------------
    // At the stations 0 (surface) .. count: index j is the lower end of
    // loads[j - 1]. The mud rises in the annulus, so the friction pressure
    // outside at a depth is the annular loss above it; inside, the pressure
    // at the bit carries the annular loss to the bit, the bit and BHA
    // pressure drops, and grows by the pipe loss of every element passed on
    // the way up: the flowing pressures of the profiles and the standpipe.
    // Every entry below is written before it is read, but the surface
    // entries of the sums.
    // The columns keep one length for the whole run, so that the sums from
    // the surface down the leading elements kept from the bit depth before
    // stay where they are.
    std::vector<double>& endColumns = elements.m_endColumns;
    const size_t stride = std::max(stations.size(), count) + 1;
    if (endColumns.size() != 6 * stride) {
        endColumns.assign(6 * stride, 0.0);
        keptPrefix = 0;
    }
    double* const tvd = endColumns.data();
    double* const annulus = tvd + stride;
    double* const inner = annulus + stride;
    double* const pipeLoss = inner + stride;
    double* const pInt = pipeLoss + stride;
    double* const pExt = pInt + stride;
    if (keptPrefix == 0) {
        annulus[0] = 0.0;
        inner[0] = 0.0;
        pipeLoss[0] = 0.0;
        tvd[0] = count > 0 ? stations[static_cast<size_t>(loads[0].m_nRow) - 1][kTndStationTvd] : 0.0;
    }
    // Its settings as a new one has them; read only, so every bit depth and
    // every thread shares the one.
    static const CHydraulics hydraulics;
    double lastId = -1.0, lastOd = -1.0, lastHole = -1.0, pipePerFoot = 0.0, annulusPerFoot = 0.0;
    for (size_t j = keptPrefix; j < count; ++j) {
        const TndElementLoads& el = loads[j];
        const TorqueDragRow& e = table[static_cast<size_t>(el.m_nRow)];
        tvd[j + 1] = stations[static_cast<size_t>(el.m_nRow) - 1][kTndStationTvd] + e[kTndElementTvdChange];
        const double tvdFeet = (tvd[j + 1] - tvd[j]) * feetPerMetre;
        if (j == 0)
            inner[0] = tvd[0] * feetPerMetre * s.m_dMudGradient;
        // Each component's inner fluid is the mud unless it differs by more
        // than the tolerance; an element's mean is the column's own.
        double density = e[kTndElementInnerDensity];
        if (density <= 0.0)
            density = s.m_dMudWeight;
        inner[j + 1] = inner[j] + density * Units::kPsiPerFootPerPpg * tvdFeet;
        if (s.m_dFlowRate > 0.0) {
            if (el.m_dId != lastId) {
                lastId = el.m_dId;
                pipePerFoot = el.m_dId > 0.0
                                  ? hydraulics.CalcPipePressureLoss(s.m_dPv, s.m_dPowerLawN, s.m_dPowerLawK,
                                                                    s.m_dFlowRate, el.m_dId, s.m_dMudWeight, 1.0)
                                  : 0.0;
            }
            if (el.m_dOd != lastOd || el.m_dHoleId != lastHole) {
                lastOd = el.m_dOd;
                lastHole = el.m_dHoleId;
                annulusPerFoot = 0.0;
                if (el.m_dHoleId > el.m_dOd) {
                    double velocity = 0.0;
                    std::string regime;
                    hydraulics.CalcAnnularPressureLoss(s.m_dPv, s.m_dPowerLawN, s.m_dPowerLawK, s.m_dFlowRate,
                                                       el.m_dHoleId, el.m_dOd, s.m_dMudWeight, 1.0, annulusPerFoot,
                                                       velocity, regime);
                    annulusPerFoot = TndFinite(annulusPerFoot);
                }
            }
        }
        annulus[j + 1] = annulus[j] + annulusPerFoot * el.m_dLengthFeet;
        pipeLoss[j + 1] = pipePerFoot * el.m_dLengthFeet;
    }
    const double belowBore = annulus[count] + s.m_dBhaPressureDrop + s.m_dBitPressureDrop;
    double stringPressure = belowBore;
    for (size_t j = count + 1; j-- > 0;) {
        pInt[j] = inner[j] + stringPressure;
        if (j >= 1)
            stringPressure += pipeLoss[j];
        const double tvdFeet = tvd[j] * feetPerMetre;
        if (s.m_bFluidLevel)
            pExt[j] = tvd[j] < s.m_dFluidLevelTvd
                          ? 0.0
                          : (tvd[j] - s.m_dFluidLevelTvd) * feetPerMetre * s.m_dMudGradient + annulus[j];
        else
            pExt[j] = tvdFeet * s.m_dMudGradient + annulus[j];
    }

    // Pressure-area forces: at each element's top with its own areas, and on
    // the shoulder at its bottom where the element below is wider or
    // narrower; the piston force at the bit. Carried up with the air weight,
    // they leave the effective tension continuous across every shoulder.
    // Outside they take the flowing annulus. Inside, the flow's friction
    // drags the pipe wall down by exactly the pipe loss times the bore, so
    // the pipe losses cancel out of the effective tension: the bore sees the
    // inner column and what the flow has below it (annular, BHA and bit
    // drops), the same added pressure everywhere.
    auto outerArea = [](const TndElementLoads& el) { return el.m_dOuterArea; };
    auto innerArea = [](const TndElementLoads& el) { return el.m_dBoreArea; };
    auto boreSide = [&](size_t j) { return inner[j] + belowBore; };
    for (size_t j = 0; j < count; ++j) {
        TndElementLoads& el = loads[j];
        el.m_dInternalPressure = pInt[j + 1];
        el.m_dExternalPressure = pExt[j + 1];
        el.m_dPressureForce = paf * (pExt[j] * outerArea(el) - boreSide(j) * innerArea(el)) / 1000.0;
        if (j + 1 < count) {
            const TndElementLoads& below = loads[j + 1];
            el.m_dShoulderForce = paf *
                                  (pExt[j + 1] * (outerArea(below) - outerArea(el)) -
                                   boreSide(j + 1) * (innerArea(below) - innerArea(el))) /
                                  1000.0;
        }
    }
    double piston = 0.0;
    if (count > 0) {
        const TndElementLoads& bit = loads[count - 1];
        if (m_bAirDrilling && m_dAirStandpipePressure > 0.0)
            piston = -paf * m_dAirStandpipePressure * s.m_dPressureFactor * (outerArea(bit) - innerArea(bit)) / 1000.0;
        else
            piston = paf * (pExt[count] * outerArea(bit) - boreSide(count) * innerArea(bit)) / 1000.0;
    }

    // ---- Rotating off bottom, buckling loads --------------------------------------
    // The rotating string does not move along the hole: no friction, viscous
    // drag or centraliser drag acts axially on it.
    std::vector<TorqueDragBucklingTerms>& bucklingTerms = elements.m_bucklingTerms;
    if (bucklingTerms.size() < table.size())
        bucklingTerms.resize(table.size());
    // The rotating string element by element up from the bit, stepped in
    // the same pass as the first pair's chains, which read its buckling
    // loads: that pass waits on its chains' square roots, and the rotating
    // string's work fills the wait. Kept inline in that pass: called out of
    // line, the chains' running values go to memory around every call.
    TndChain rotating;
    // |Te| < 1e100 over a factor above 1e-50, times 1000, over more than
    // 1e-100 in stays below 1e253: finite.
    const bool pafOfOrdinarySize = std::fabs(paf) > 1e-50;
    auto rotateAt = [&](size_t j) __attribute__((always_inline)) {
        TndElementLoads& el = loads[j];
        ElementState& st = rotating.m_state;
        StepSoftStringTension(st.m_dTension, st.m_dEffectiveTension, el.m_dAxialWeightTerm, st.m_dFrictionForce,
                              el.m_dShoulderForce, 0.0, piston, el.m_dPressureForce, st.m_dEffectiveTensionCopy, 0.0,
                              1, 0.0);
        st.m_dFrictionForce = 0.0;
        el.m_dRotatingOff = st.m_dEffectiveTension;
        el.m_dRotatingSideForce =
            lastDepth ? CalcSideForce(el.m_dRotatingOff, el.m_dAzimuthChange, el.m_dInclination,
                                      el.m_dInclinationChange, el.m_dWeight, b, &el.m_dRotatingToolFace)
                      : CalcSideForceTerms(el.m_dRotatingOff, el.m_dAzimuthChange, el.m_dSin,
                                           el.m_dInclinationChange, el.m_dLateralWeightTerm);

        // Critical buckling loads with the weight and the curvature force
        // per inch of the rotating string. An element kept from the bit
        // depth before keeps loads that its tension does not change; the
        // tension per inch need only be finite, which a tension of ordinary
        // size makes certain without dividing.
        const double inches = el.m_dLengthFeet * 12.0;
        if (el.m_nBucklingKept == kTndBucklingNone ||
            (el.m_nBucklingKept == kTndBucklingKeptWhileFinite && pafOfOrdinarySize &&
             std::fabs(el.m_dRotatingOff) < 1e100 && inches > 1e-100))
            return;
        if (el.m_nBucklingKept == kTndBucklingFromTerms) {
            bucklingTerms[static_cast<size_t>(el.m_nRow)].LoadsAt(
                el.m_dInclination, el.m_dSin, el.m_dRotatingOff / paf * 1000.0 / inches, el.m_dInclinationChange,
                el.m_dSinusoidalLoad, el.m_dHelicalLoad, s.m_nBucklingModel);
            return;
        }
        const double weightPerInch = rowTerms[static_cast<size_t>(el.m_nRow)].m_dWeightPerInch;
        const double tensionPounds = el.m_dRotatingOff / paf * 1000.0;
        const double inertia =
            (el.m_dOd * el.m_dOd * el.m_dOd * el.m_dOd - el.m_dId * el.m_dId * el.m_dId * el.m_dId) * kTndPiOver64;
        const double clearance = el.m_dHoleId - el.m_dContactOd;
        el.m_nBucklingKept = kTndBucklingWorkedOut;
        if (clearance <= 0.0) {
            el.m_dSinusoidalLoad = 0.0;
            el.m_dHelicalLoad = 0.0;
            el.m_nBucklingKept = kTndBucklingNone;
        } else {
            // The terms of the pipe in its hole stay with the element's
            // row while the bit moves on below it.
            const double stiffness = table[static_cast<size_t>(el.m_nRow)][kTndElementYoungsModulus] * inertia;
            TorqueDragBucklingTerms& terms = bucklingTerms[static_cast<size_t>(el.m_nRow)];
            if (!terms.m_bSet || !TndSameBits(terms.m_dWeightPerLength, weightPerInch) ||
                !TndSameBits(terms.m_dStiffness, stiffness) || !TndSameBits(terms.m_dClearance, clearance))
                CalcBucklingTerms(weightPerInch, stiffness, clearance, paf, terms);
            // Without a build or drop the lateral load is the weight's
            // alone: no finite tension changes the loads, worked out
            // once while the element stays in its hole.
            const double axialLoad = tensionPounds / inches;
            if (el.m_dInclinationChange == 0.0 && std::isfinite(axialLoad)) {
                if (!terms.m_bLoadsKept || !TndSameBits(terms.m_dKeptInclination, el.m_dInclination) ||
                    !TndSameBits(terms.m_dKeptSin, el.m_dSin) || !TndSameBits(terms.m_dKeptOutputFactor, paf) ||
                    terms.m_nKeptHelicalMode != s.m_nBucklingModel) {
                    terms.LoadsAt(el.m_dInclination, el.m_dSin, axialLoad, el.m_dInclinationChange,
                                  terms.m_dKeptSinusoidalLoad, terms.m_dKeptHelicalLoad, s.m_nBucklingModel);
                    terms.m_bLoadsKept = true;
                    terms.m_dKeptInclination = el.m_dInclination;
                    terms.m_dKeptSin = el.m_dSin;
                    terms.m_dKeptOutputFactor = paf;
                    terms.m_nKeptHelicalMode = s.m_nBucklingModel;
                }
                el.m_dSinusoidalLoad = terms.m_dKeptSinusoidalLoad;
                el.m_dHelicalLoad = terms.m_dKeptHelicalLoad;
                el.m_nBucklingKept = kTndBucklingKeptWhileFinite;
            } else {
                terms.LoadsAt(el.m_dInclination, el.m_dSin, axialLoad, el.m_dInclinationChange, el.m_dSinusoidalLoad,
                              el.m_dHelicalLoad, s.m_nBucklingModel);
                el.m_nBucklingKept = kTndBucklingFromTerms;
            }
        }
    };
    // The helical contact term of a chain whose effective tension (from
    // below) is at or past the helical critical load.
    auto helical = [&](const TndElementLoads& el, double effectiveTension) {
        if (!s.m_bBucklingFriction || !(el.m_dHelicalLoad > 0.0) || effectiveTension > -el.m_dHelicalLoad)
            return 0.0;
        const double pounds = effectiveTension / paf * 1000.0;
        return el.m_dHelicalTerm * pounds * pounds;
    };

    // ---- Operations per friction-factor pair ----------------------------------------
    const size_t pairs = s.m_frictionPairs.size();
    TorqueDragDepthRow depthRow;
    depthRow.m_dBitDepth = bitDepth / s.m_dLengthFactor;
    depthRow.m_pairs.resize(pairs);

    // Only the bit drilling on bottom turns against the rock; off bottom and
    // while reaming the bit carries no weight and the surface torque is the
    // string's friction alone.
    const double onBottomBitTorque = s.m_dRpm > 0.0 ? s.m_dBitTorque : 0.0;

    if (lastDepth) {
        results.m_apparentOverpull.assign(kTndApparentSteps, TorqueDragApparentRow{});
        results.m_apparentWob.assign(kTndApparentSteps, TorqueDragApparentRow{});
        for (int k = 0; k < kTndApparentSteps; ++k) {
            results.m_apparentOverpull[static_cast<size_t>(k)].m_dActual = k * kTndOverpullStep;
            results.m_apparentWob[static_cast<size_t>(k)].m_dActual = k * kTndWobStep;
        }
    }
    // Once the rotating string is done: what it gives the depth's row, and
    // at the last bit depth the loads along the string.
    auto afterRotating = [&]() {
        const double rotatingTop = count > 0 ? loads[0].m_dRotatingOff : 0.0;
        depthRow.m_dRotatingOffBottom = rotatingTop + s.m_dBlockWeight;
        depthRow.m_dRotatingOnBottom = depthRow.m_dRotatingOffBottom - s.m_dWobRotating;
        if (!lastDepth)
            return;
        results.m_profile.assign(count, TorqueDragProfileRow{});
        results.m_strTensileWarning.clear();
        TndFillProfile(s, table, loads, results);
        // At the top of the string: the standpipe pressure inside.
        results.m_dSurfaceInternalPressure = pInt[0] * s.m_dPressureOutputFactor;
        results.m_dSurfaceExternalPressure = pExt[0] * s.m_dPressureOutputFactor;
        for (TorqueDragProfileRow& row : results.m_profile)
            row.m_pairs.resize(pairs);
        results.m_casingWear.clear();
        if (s.m_bCalcCasingWear) {
            std::vector<std::string> heading = {"Depth" + s.m_strLengthLabel, "Casing Wear Rotating"};
            for (const TorqueDragFrictionPair& pair : s.m_frictionPairs)
                heading.push_back("Casing Wear SO @ CH " + FormatFixed(pair.m_dCasedHole, 2) + " OH " +
                                  FormatFixed(pair.m_dOpenHole, 2));
            results.m_casingWear.push_back(heading);
        }
    };
    if (pairs == 0) {
        for (size_t j = count; j-- > 0;)
            rotateAt(j);
        afterRotating();
    }
    std::vector<TndPairTotals> totals(pairs);

    for (size_t p = 0; p < pairs; ++p) {
        const TorqueDragFrictionPair& pair = s.m_frictionPairs[p];
        TorqueDragPairSurface& surface = depthRow.m_pairs[p];
        TndPairTotals& total = totals[p];
        TndChain innerPickUp, tripOut, innerSlackOff, tripIn, sliding, overpull, reamIn, reamOut;
        std::vector<TndChain> overpullSteps, wobSteps;
        if (lastDepth) {
            overpullSteps.resize(kTndApparentSteps);
            wobSteps.resize(kTndApparentSteps);
        }
        double offTorque = 0.0, onTorque = onBottomBitTorque, reamInTorque = 0.0, reamOutTorque = 0.0;
        double minToHelical = kTndMissing;
        const double slidingTorque = s.m_dBitTorque;

        // The friction factors of an element for this pair.
        auto frictionOf = [&](const TndElementLoads& el) {
            double mu =
                el.m_dFriction * ((1.0 - el.m_dOpenShare) * pair.m_dCasedHole + el.m_dOpenShare * pair.m_dOpenHole);
            double muPickUp = mu;
            double muSlackOff = s.m_dSlackOffMultiplier * mu;
            if (s.m_bOuterStringFriction) {
                // The one pair holds the outer string's own factors: pick-up
                // in the cased-hole slot, slack-off in the open-hole slot.
                muPickUp = el.m_dContactFactor * pair.m_dCasedHole;
                muSlackOff = el.m_dContactFactor * pair.m_dOpenHole;
                mu = muPickUp;
            }
            return std::array<double, 4>{mu, muPickUp, muSlackOff, el.m_dContactFactor * muPickUp};
        };

        // First the chains up the string, each element's tensions kept; then
        // from those the torques, buckling tests, stretch and twist. Apart,
        // the chains' steps of the next element need not wait behind the
        // side forces and divisions of this one.
        elements.m_chainColumns.resize(kTndChainColumns * count);
        double* const chainColumns = elements.m_chainColumns.data();
        for (size_t j = count; j-- > 0;) {
            if (p == 0)
                rotateAt(j);
            const TndElementLoads& el = loads[j];
            const auto [mu, muPickUp, muSlackOff, muReamOut] = frictionOf(el);
            const double axialShare = el.m_dReamingAxialShare;

            // The chains of the pipe alone and those of the pipe with the
            // outer string round it. Pulling, the viscous and centraliser
            // drag add to the tension; slacking off they take from it.
            const double drag = el.m_dViscousDrag + el.m_dCentralizerDrag;
            const double pulled = el.m_dAxialWeightTerm + el.m_dShoulderForce + drag;
            const double slacked = el.m_dAxialWeightTerm + el.m_dShoulderForce - drag;
            const double outerPulled = el.m_dOuterAxialWeightTerm + el.m_dShoulderForce + drag;
            const double outerSlacked = el.m_dOuterAxialWeightTerm + el.m_dShoulderForce - drag;
            const double toEffective = el.m_dPressureForce - piston;
            const double azimuthTerm = el.m_dAzimuthChange * el.m_dSin;
            auto step = [&](TndChain& chain, bool outer, double friction, int direction, double share,
                            double subtracted, double offset) {
                const double load = outer ? (direction > 0 ? outerPulled : outerSlacked)
                                          : (direction > 0 ? pulled : slacked);
                return StepTorqueDragChain(chain.m_state, load, toEffective - subtracted,
                                    outer ? el.m_dOuterLateralWeightTerm : el.m_dLateralWeightTerm,
                                    el.m_dInclinationChange, azimuthTerm, friction * direction * share, offset);
            };
            const double helicalTripIn = helical(el, tripIn.m_state.m_dEffectiveTension);
            const double helicalInner = helical(el, innerSlackOff.m_state.m_dEffectiveTension);
            const double helicalSliding = helical(el, sliding.m_state.m_dEffectiveTension);
            step(tripOut, true, muPickUp, 1, 1.0, 0.0, 0.0);
            step(tripIn, true, muSlackOff, -1, 1.0, 0.0, -helicalTripIn);
            if (s.m_bOuterString) {
                step(innerPickUp, false, muPickUp, 1, 1.0, 0.0, 0.0);
                step(innerSlackOff, false, muSlackOff, -1, 1.0, 0.0, -helicalInner);
            }
            step(sliding, false, muSlackOff, -1, 1.0, s.m_dWobSliding, -helicalSliding);
            step(overpull, false, muPickUp, 1, 1.0, -s.m_dOverpull, 0.0);
            const double reamInSideForce = step(reamIn, false, muSlackOff, -1, axialShare, 0.0, 0.0);
            const double reamOutSideForce = step(reamOut, false, muReamOut, 1, axialShare, 0.0, 0.0);
            for (size_t k = 0; k < overpullSteps.size(); ++k) {
                step(overpullSteps[k], false, muPickUp, 1, 1.0, -results.m_apparentOverpull[k].m_dActual, 0.0);
                step(wobSteps[k], false, muSlackOff, -1, 1.0, results.m_apparentWob[k].m_dActual, 0.0);
            }
            double* const kept = chainColumns + kTndChainColumns * j;
            auto keep = [&](size_t k, const TndChain& chain) {
                kept[2 * k] = chain.m_state.m_dEffectiveTension;
                kept[2 * k + 1] = chain.m_state.m_dFrictionForce;
            };
            keep(0, tripOut);
            keep(1, tripIn);
            keep(2, sliding);
            keep(3, overpull);
            keep(4, reamIn);
            keep(5, reamOut);
            kept[kTndReamInSideForceColumn] = reamInSideForce;
            kept[kTndReamOutSideForceColumn] = reamOutSideForce;
        }

        if (p == 0)
            afterRotating();
        for (size_t j = count; j-- > 0;) {
            const TndElementLoads& el = loads[j];
            const auto [mu, muPickUp, muSlackOff, muReamOut] = frictionOf(el);
            const double tangentialShare = el.m_dReamingTangentialShare;
            const double* const kept = chainColumns + kTndChainColumns * j;
            const TndChainAt tripOutAt{kept[0], kept[1]}, tripInAt{kept[2], kept[3]}, slidingAt{kept[4], kept[5]},
                overpullAt{kept[6], kept[7]}, reamInAt{kept[8], kept[9]}, reamOutAt{kept[10], kept[11]};

            // Torques: the friction of the turning pipe at the contact radius.
            const double onTension = el.m_dRotatingOff - s.m_dWobRotating;
            const double onSideForce = CalcSideForceTerms(onTension, el.m_dAzimuthChange, el.m_dSin,
                                                          el.m_dInclinationChange, el.m_dLateralWeightTerm);
            const double toTorque = el.m_dTorqueArm;
            offTorque += el.m_dRotatingSideForce * mu * toTorque;
            onTorque += onSideForce * mu * toTorque;
            const double reamInSideForce = kept[kTndReamInSideForceColumn];
            const double reamOutSideForce = kept[kTndReamOutSideForceColumn];
            reamInTorque += reamInSideForce * muSlackOff * tangentialShare * toTorque;
            reamOutTorque += reamOutSideForce * muReamOut * tangentialShare * toTorque;

            // Buckling of the operations that push the string.
            total.m_buckling.Test(kTndBuckSliding, slidingAt.m_dEffectiveTension, el.m_dSinusoidalLoad,
                                  el.m_dHelicalLoad);
            total.m_buckling.Test(kTndBuckTripIn, tripInAt.m_dEffectiveTension, el.m_dSinusoidalLoad,
                                  el.m_dHelicalLoad);
            total.m_buckling.Test(kTndBuckReamIn, reamInAt.m_dEffectiveTension, el.m_dSinusoidalLoad,
                                  el.m_dHelicalLoad);
            total.m_buckling.Test(kTndBuckRotOn, onTension, el.m_dSinusoidalLoad, el.m_dHelicalLoad);
            total.m_buckling.Test(kTndBuckRotOff, el.m_dRotatingOff, el.m_dSinusoidalLoad, el.m_dHelicalLoad);
            const double helicalMargin = tripInAt.m_dEffectiveTension + el.m_dHelicalLoad;
            if (el.m_dHelicalLoad != 0.0 && helicalMargin > 0.0 &&
                (minToHelical == kTndMissing || helicalMargin < minToHelical))
                minToHelical = helicalMargin;

            // Stretch of the seven operations and twist of the five that turn;
            // above the last bit depth only the pick-up stretch and the
            // off-bottom twist are kept.
            if (el.m_dOd > el.m_dId) {
                const double od2 = el.m_dOd * el.m_dOd;
                const double id2 = el.m_dId * el.m_dId;
                const double od4 = od2 * od2;
                const double id4 = id2 * id2;
                const double pickUpTension = s.m_bIncludeOverpullInStretch ? overpullAt.m_dEffectiveTension
                                                                           : tripOutAt.m_dEffectiveTension;
                const std::array<double, kTndOperations> tensions = {tripInAt.m_dEffectiveTension,
                                                                     pickUpTension,
                                                                     slidingAt.m_dEffectiveTension,
                                                                     el.m_dRotatingOff,
                                                                     onTension,
                                                                     reamInAt.m_dEffectiveTension,
                                                                     reamOutAt.m_dEffectiveTension};
                if (lastDepth) {
                    for (int k = 0; k < kTndOperations; ++k)
                        total.m_stretch[static_cast<size_t>(k)] =
                            CalcStretchIncrement(total.m_stretch[static_cast<size_t>(k)], el.m_dLengthFeet,
                                                 tensions[static_cast<size_t>(k)], b, od2, id2);
                    const std::array<std::pair<int, double>, 5> torques = {{{kTndOpSliding, slidingTorque},
                                                                            {kTndOpRotOff, offTorque},
                                                                            {kTndOpRotOn, onTorque},
                                                                            {kTndOpReamIn, reamInTorque},
                                                                            {kTndOpReamOut, reamOutTorque}}};
                    for (const auto& [operation, torque] : torques)
                        total.m_twist[static_cast<size_t>(operation)] =
                            CalcTwistIncrement(total.m_twist[static_cast<size_t>(operation)], torque,
                                               s.m_dTorqueFactor, el.m_dLengthFeet, od4, id4);
                } else {
                    total.m_stretch[kTndOpTripOut] += pickUpTension * el.m_dStretchPerTension;
                    total.m_twist[kTndOpRotOff] += offTorque * el.m_dTwistPerTorque;
                }
            }

            if (lastDepth) {
                TorqueDragProfileRow& row = results.m_profile[j];
                TorqueDragPairProfile& cell = row.m_pairs[p];
                // The tension at the element's top with the element's own
                // friction, which the step hands on to the element above.
                cell.m_dPickUp = tripOutAt.Surface();
                cell.m_dSlackOff = tripInAt.Surface();
                cell.m_dSliding = slidingAt.Surface();
                cell.m_dReamingOut = reamOutAt.Surface();
                cell.m_dReamingIn = reamInAt.Surface();
                cell.m_dOffBottomTorque = offTorque;
                cell.m_dOnBottomTorque = onTorque;
                cell.m_dReamingOutTorque = reamOutTorque;
                cell.m_dReamingInTorque = reamInTorque;
                const double perLength = s.m_dSideForceLength * s.m_dLengthFactor / el.m_dLength;
                double toolFacePickUp = 0.0, toolFaceSlackOff = 0.0;
                cell.m_dSideForcePickUp =
                    CalcSideForce(tripOutAt.m_dEffectiveTension, el.m_dAzimuthChange, el.m_dInclination,
                                  el.m_dInclinationChange, el.m_dOuterWeight, b, &toolFacePickUp) *
                    perLength;
                const double slackOffSideForce =
                    CalcSideForce(tripInAt.m_dEffectiveTension, el.m_dAzimuthChange, el.m_dInclination,
                                  el.m_dInclinationChange, el.m_dOuterWeight, b, &toolFaceSlackOff);
                cell.m_dSideForceSlackOff = slackOffSideForce * perLength;
                if (p == 0) {
                    row.m_dToolFacePickUp = toolFacePickUp;
                    row.m_dToolFaceSlackOff = toolFaceSlackOff;
                    row.m_dTensionWithOverpull = overpullAt.Surface();
                    if (s.m_nBucklingLines == 1) {
                        // The critical loads of the sliding string.
                        const double inches = el.m_dLengthFeet * 12.0;
                        const double inertia =
                            (el.m_dOd * el.m_dOd * el.m_dOd * el.m_dOd - el.m_dId * el.m_dId * el.m_dId * el.m_dId) *
                            kTndPiOver64;
                        double sinusoidal = 0.0, helicalLoad = 0.0;
                        CalcBucklingLoads(el.m_dWeight * b * poundsPerUnit / inches, el.m_dInclination,
                                          slidingAt.m_dEffectiveTension / paf * 1000.0 / inches,
                                          el.m_dInclinationChange, el.m_dHoleId - el.m_dContactOd,
                                          table[static_cast<size_t>(el.m_nRow)][kTndElementYoungsModulus], inertia, paf,
                                          sinusoidal, helicalLoad, s.m_nBucklingModel);
                        row.m_dSinusoidalBuckling = -sinusoidal;
                        row.m_dHelicalBuckling = -helicalLoad;
                    } else {
                        row.m_dSinusoidalBuckling = -el.m_dSinusoidalLoad;
                        row.m_dHelicalBuckling = -el.m_dHelicalLoad;
                    }
                }
                if (row.m_dTensileLimit != kTndMissing && cell.m_dPickUp > row.m_dTensileLimit)
                    results.m_strTensileWarning = "Warning pipe tensile limit exceeded";
                // The groove is the crescent that the tool joint's circle
                // cuts into the casing's: both go in as radii. The wear
                // model takes the side forces in pounds.
                if (s.m_bCalcCasingWear)
                    CalcCasingWear(el.m_dRotatingSideForce * poundsPerUnit, el.m_dLength / s.m_dLengthFactor,
                                   s.m_dLengthFactor, static_cast<int>(p) + 1, el.m_dContactOd / 2.0,
                                   bitDepth / s.m_dLengthFactor, el.m_dHoleId / 2.0, s.m_dDiameterFactor,
                                   static_cast<int>(pairs), results.m_casingWear, s.m_dRpm,
                                   slackOffSideForce * poundsPerUnit, el.m_dOpenShare,
                                   FormatFixed(row.m_dDepth, 2), static_cast<int>(j) + 1, s.m_dRop, row.m_dDepth,
                                   s.m_dCasingWearFactor);
            }
        }

        // At the hook: the top element's own friction reaches it too.
        surface.m_dPickUp = tripOut.Surface() + s.m_dBlockPickUp;
        surface.m_dSlackOff = tripIn.Surface() + s.m_dBlockSlackOff;
        surface.m_dSliding = sliding.Surface() + s.m_dBlockSlackOff;
        surface.m_dReamingOut = reamOut.Surface() + s.m_dBlockPickUp;
        surface.m_dReamingIn = reamIn.Surface() + s.m_dBlockSlackOff;
        surface.m_dInnerPickUp = (s.m_bOuterString ? innerPickUp.Surface() : tripOut.Surface()) + s.m_dBlockPickUp;
        surface.m_dInnerSlackOff = (s.m_bOuterString ? innerSlackOff.Surface() : tripIn.Surface()) + s.m_dBlockSlackOff;
        surface.m_dNominalExpansion = overpull.Surface() + s.m_dBlockPickUp;
        surface.m_dOffBottomTorque = offTorque;
        surface.m_dOnBottomTorque = onTorque;
        surface.m_dReamingOutTorque = reamOutTorque;
        surface.m_dReamingInTorque = reamInTorque;
        const double wob = s.m_dWobSliding;
        const double d = tripIn.Surface() - sliding.Surface();
        surface.m_dApparentWob = wob + std::fabs(d - wob);
        const double e = overpull.Surface() - tripOut.Surface();
        surface.m_dApparentOverpull = s.m_dOverpull + std::fabs(e - s.m_dOverpull);
        surface.m_dStretchPickUp = total.m_stretch[kTndOpTripOut];
        surface.m_dWrapsOffBottom = total.m_twist[kTndOpRotOff];
        surface.m_strBuckling = total.m_buckling.Cell();
        if (p == 0)
            depthRow.m_dMinWeightToHelicalTripIn = minToHelical;
        if (lastDepth) {
            for (size_t k = 0; k < overpullSteps.size(); ++k) {
                results.m_apparentOverpull[k].m_apparent.push_back(overpullSteps[k].Surface() - tripOut.Surface());
                results.m_apparentWob[k].m_apparent.push_back(tripIn.Surface() - wobSteps[k].Surface());
            }
        }
    }
    if (s.m_bOuterString && count > 0 && !s.m_frictionPairs.empty()) {
        const TndElementLoads& bit = loads[count - 1];
        FindMaxPullAtBottom(table, stations, bitStation + 1, s.m_dMudWeight, bit.m_dOd, bit.m_dId,
                            s.m_bViscousDrag ? 1 : 2, s.m_bContactSurfaceCorrection ? 1 : 2,
                            s.m_frictionPairs[0].m_dCasedHole, s.m_frictionPairs[0].m_dOpenHole, s.m_dBuoyancyFactor,
                            paf, b, depthRow.m_dMaxPullAtBottom);
    }
    if (lastDepth) {
        TndFillStandoff(s, loads, poundsPerUnit, results);
        TndFillMargins(s, loads, results);
        TndFillSummary(s, depthRow, totals, results);
        TndFillComponentDepths(s, elements, results);
        TndFillFatigue(s, loads, results);
    }
    results.m_depths.push_back(std::move(depthRow));
}
