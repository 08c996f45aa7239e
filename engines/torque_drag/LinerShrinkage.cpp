/*
 * Moves the string's bottom down the well one travel at a time and sums the liner's strain over
 * the travels below its top. For each position the component pieces are spread over the elements
 * between survey stations, and two tension chains, running string and liner, climb those elements
 * from the bottom. The checks have to pass first, because the later code takes the bottom piece
 * and divides by the liner's section. Positions must run from the top down: reference tensions,
 * the bottom element's sizes and the last depth carry over from one to the next.
 */
#include "engines/torque_drag/LinerShrinkage.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/torque_drag/CTorqueandDrag.h"
#include "engines/torque_drag/TorqueDragConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// Travel of the string between two positions: 5 ft (1.524 m) whatever unit
// the well is shown in. The shrinkage sums the strain over these travels,
// so a step of 5 length units (5 m in a metric project, 5 ft in a field
// one) gave the same liner a shrinkage up to 2 % apart in the two units.
constexpr double kShrinkagePositionStepFeet = 5.0;
// The top component reaches past the surface.
constexpr double kShrinkageTopComponentLength = 999999999.0;
// The deepest hole section reaches below every string.
constexpr double kShrinkageOpenBottom = 99999.0;
constexpr double kShrinkagePi = 3.141592654;
// Area factor of the liner stress.
constexpr double kShrinkageStressArea = 0.785;

struct ShrinkagePiece {
    double m_dOd = 0.0; // in
    double m_dId = 0.0; // in
    double m_dWeight = 0.0; // buoyed, internal weight unit per metre
    double m_dSteelArea = 0.0; // in^2, of the typed weight: where the mud presses
    double m_dLength = 0.0; // m
};

// Element j lies between stations j-1 and j, so index 0 stays unused. The covered length is in
// metres; the sizes, weight and steel area are averages over that covered length, while the hole
// ID is averaged over the whole element.
struct ShrinkageElement {
    double m_dCovered = 0.0;
    double m_dOd = 0.0, m_dId = 0.0, m_dWeight = 0.0, m_dHoleId = 0.0, m_dSteelArea = 0.0;
};

// Depths are in metres and angles in radians, converted once when the stations are read.
struct ShrinkageStation {
    double m_dMd = 0.0, m_dInclination = 0.0, m_dAzimuth = 0.0, m_dTvd = 0.0;
};

// Tensions after the top element: running string, outer string, frictionless.
struct ShrinkageTensions {
    // The running tension less the frictionless one is the drag of the running string, which the
    // stress formula takes out of the liner's load.
    double m_dRunning = 0.0, m_dOuter = 0.0, m_dFrictionless = 0.0;
};

// Component slots and the rows the page offers.
constexpr int kShrinkageSlotOd = 2;
constexpr int kShrinkageSlotId = 3;
constexpr int kShrinkageSlotTjOd = 4;
constexpr int kShrinkageSlotTjId = 5;
constexpr int kShrinkageSlotWeight = 6;
constexpr int kShrinkageSlotLength = 8;
constexpr int kShrinkageSlotPipeClass = 15;
constexpr int kShrinkageLastComponentRow = 49;

// The pieces hold complete rows only; the two flags remember rows that were dropped for a missing
// value, so the checks can still report them.
struct ShrinkageComponents {
    std::vector<ShrinkagePiece> m_pieces; // from the bottom up
    bool m_bWithoutId = false;
    bool m_bWithoutWeight = false;
};

// Turns the typed rows into pieces in inches, metres and buoyed weight. Rows run from the bit up,
// so appending them in row order gives the bottom-up order that the position loop relies on.
ShrinkageComponents ShrinkageReadComponents(const LinerShrinkageInputs& in, double toInches, double toMetres,
                                            double weightFactor, double buoyancy) {
    ShrinkageComponents out;
    const TextRows& records = in.m_componentRecords;
    for (int r = 1; r <= kShrinkageLastComponentRow; ++r) {
        const std::string& od = TextRowsCell(records, r, kShrinkageSlotOd);
        const std::string& id = TextRowsCell(records, r, kShrinkageSlotId);
        const std::string& weight = TextRowsCell(records, r, kShrinkageSlotWeight);
        const std::string& length = TextRowsCell(records, r, kShrinkageSlotLength);
        // A row with an OD but no ID or weight is left out below, yet it sets a flag, so the run
        // stops with a message instead of calculating a string with a piece missing. A row without
        // an OD counts as blank.
        out.m_bWithoutId = out.m_bWithoutId || (!od.empty() && id.empty());
        out.m_bWithoutWeight = out.m_bWithoutWeight || (!od.empty() && weight.empty());
        if (od.empty() || id.empty() || weight.empty() || length.empty())
            continue;
        const std::string& tjOd = TextRowsCell(records, r, kShrinkageSlotTjOd);
        const std::string& tjId = TextRowsCell(records, r, kShrinkageSlotTjId);
        ShrinkagePiece piece;
        // Tool joints count for 5 % of the length and the body for 95 %: a 5 in body with 6.5 in
        // joints becomes 4.75 + 0.325 = 5.075 in.
        if (!tjOd.empty() && !tjId.empty() && in.m_bIncludeToolJoints) {
            piece.m_dOd = (0.95 * CAtof(od) + 0.05 * CAtof(tjOd)) * toInches;
            piece.m_dId = (0.95 * CAtof(id) + 0.05 * CAtof(tjId)) * toInches;
            const size_t pipeClass = static_cast<size_t>(
                CTorqueandDrag::PipeClassIndex(TextRowsCell(records, r, kShrinkageSlotPipeClass)));
            // An index outside the list, including a negative one that the cast turns into a huge
            // number, gives 0, and the OD then stays unworn.
            const double p =
                pipeClass < in.m_pipeClassPercentages.size() ? in.m_pipeClassPercentages[pipeClass] : 0.0;
            // Wear is taken off the outside, leaving p percent of the wall: OD 5 in, ID 4 in and p
            // = 80 give 4.0 + 0.8 = 4.8 in.
            if (p > 0.0)
                piece.m_dOd = piece.m_dOd * p / 100.0 + (1.0 - p / 100.0) * piece.m_dId;
        } else {
            piece.m_dOd = CAtof(od) * toInches;
            piece.m_dId = CAtof(id) * toInches;
        }
        piece.m_dWeight = CAtof(weight) * weightFactor * buoyancy;
        // The steel area comes from the weight before buoyancy, since the mud does not change how
        // much steel the pipe holds.
        piece.m_dSteelArea = TndSteelArea(CAtof(weight) * weightFactor);
        piece.m_dLength = CAtof(length) * toMetres;
        out.m_pieces.push_back(piece);
    }
    // The last piece read is the top one. Stretching it makes the string reach the surface from
    // every position, whatever length was typed for it.
    if (!out.m_pieces.empty())
        out.m_pieces.back().m_dLength = kShrinkageTopComponentLength;
    return out;
}

// Each failed check adds its line instead of returning at once, so the user sees all of them
// together. The three depths must share one unit; the caller passes metres.
std::string ShrinkageChecks(const LinerShrinkageInputs& in, const ShrinkageComponents& components,
                            double calcDepth, double linerLength, double deepestStation) {
    std::string lines;
    if (components.m_bWithoutId)
        lines += "One or more BHA components has no ID entered\n";
    if (components.m_bWithoutWeight)
        lines += "One or more BHA components has no weight entered\n";
    // A depth equal to the deepest station passes, which is why the caller first snaps a depth
    // that rounding left slightly past it.
    if (calcDepth > deepestStation)
        lines += "Calculation depth exceeds maximum survey depth\n";
    if (linerLength > calcDepth)
        lines += "Liner length enxceeds calc depth\n";
    if (in.m_dPickUpFriction == 0.0 || in.m_dSlackOffFriction == 0.0)
        lines += "Incomplete friction factors\n";
    if (components.m_pieces.empty())
        lines += "No BHA\n";
    if (in.m_holeSections.empty())
        lines += "No wellbore geometry\n";
    if (in.m_stations.empty())
        lines += "No surveys\n";
    if (in.m_dMudWeight == 0.0)
        lines += "No mud weight entered\n";
    if (calcDepth == 0.0)
        lines += "No calculation depth entered\n";
    // The stress of the liner divides by its steel area and the strain by
    // its yield strength: without them the result would not be a number.
    if (!(in.m_dLinerOd > in.m_dLinerId) || in.m_dLinerId < 0.0)
        lines += "Outer string OD must be larger than its ID\n";
    if (!(in.m_dYieldStrength > 0.0))
        lines += "No yield strength entered\n";
    return lines;
}

} // namespace

// With Y = 100,000 psi and e = 0.147, no stress gives -0.0735 and 60,000 psi gives 20,000 /
// 140,000 x 0.147 = 0.021. The denominator reaches zero at a stress of 2Y.
double LinerShrinkageStrain(double stress, double yieldStrength, double expansionFactor) {
    return (2.0 * stress - yieldStrength) / (2.0 * yieldStrength - stress) * expansionFactor;
}

// A depth of 12 with a step of 5 gives 5, 10 and 12; a depth of 10 gives 5 and 10 only.
std::vector<double> LinerShrinkagePositions(double calcDepth, double step) {
    std::vector<double> positions;
    // The negated comparisons turn away NaN as well as zero and negative values; the empty list
    // then means no positions to run.
    if (!(calcDepth > 0.0) || !(step > 0.0))
        return positions;
    // When rounding leaves the quotient just under a whole number, floor drops one step, and the
    // remainder test below puts calcDepth itself in its place. Multiplying k by the step also
    // keeps rounding from building up along the list.
    const double whole = std::floor(calcDepth / step);
    for (double k = 1.0; k <= whole; k += 1.0)
        positions.push_back(k * step);
    // A remainder of rounding alone is no step of its own (3,000 ft in 5 ft
    // steps, in metres, is 599.99999999999989 steps).
    if (calcDepth - whole * step > step * 1e-9)
        positions.push_back(calcDepth);
    return positions;
}

// Converts, checks, then sweeps the positions. After a failed check the result carries the
// messages alone, with the shrinkage and liner top left at 0.
LinerShrinkageResult CalcLinerShrinkage(const LinerShrinkageInputs& in) {
    LinerShrinkageResult result;
    const double toMetres = Units::TorqueDragMetresPerLengthUnit(in.m_nLengthUnit);
    const double toInches = Units::InchesPerDiameterUnit(in.m_nDiameterUnit);
    const double outputFactor = Units::TorqueDragForcePerKip(in.m_nWeightUnit);
    const double weightFactor = Units::TorqueDragKiloNewtonsPerMetrePerWeightUnit(in.m_nWeightUnit);
    const double stepFactor = Units::TorqueDragForcePerKiloNewton(in.m_nWeightUnit);
    const double mudPpg = Units::MudWeightToPpg(in.m_dMudWeight, in.m_nMudWeightUnit);
    // The share of its air weight that steel keeps in the mud: 1 without mud, less as the mud gets
    // heavier. The frictionless sum divides by it again further down.
    const double buoyancy = (kTndSteelDensity - mudPpg) / kTndSteelDensity;
    const double linerLength = in.m_dLinerLength * toMetres;

    std::vector<ShrinkageStation> stations;
    // Taken as the largest depth of all stations, so it does not depend on which one comes last.
    double deepestMd = 0.0; // in the length unit
    for (const LinerShrinkageStation& s : in.m_stations) {
        stations.push_back({s.m_dMd * toMetres, s.m_dInclination * kShrinkagePi / 180.0,
                            s.m_dAzimuth * kShrinkagePi / 180.0, s.m_dTvd * toMetres});
        deepestMd = std::max(deepestMd, s.m_dMd);
    }
    // A calculation depth at the deepest station is at it, as the torque-
    // and-drag run takes it, even where a conversion left it a hair past.
    double calcDepthShown = in.m_dCalcDepth;
    if (!in.m_stations.empty() && SameDepth(calcDepthShown * toMetres, deepestMd * toMetres, kDepthToleranceMetres))
        calcDepthShown = deepestMd;
    const double calcDepth = calcDepthShown * toMetres;
    const double deepestStation = deepestMd * toMetres;
    const ShrinkageComponents components = ShrinkageReadComponents(in, toInches, toMetres, weightFactor, buoyancy);
    result.m_strMessages = ShrinkageChecks(in, components, calcDepth, linerLength, deepestStation);
    if (!result.m_strMessages.empty())
        return result;

    std::vector<std::pair<double, double>> holes; // (top, bottom) m and ID in
    std::vector<double> holeIds;
    double sectionTop = 0.0;
    // Each section starts where the one above ends, and the last one's typed depth gives way to
    // the open bottom. Sections to 1,000 m and 3,000 m thus become 0 to 1,000 and 1,000 to 99,999.
    for (size_t i = 0; i < in.m_holeSections.size(); ++i) {
        const double bottom =
            i + 1 == in.m_holeSections.size() ? kShrinkageOpenBottom : in.m_holeSections[i].first * toMetres;
        holes.emplace_back(sectionTop, bottom);
        holeIds.push_back(in.m_holeSections[i].second * toInches);
        sectionTop = bottom;
    }

    const std::vector<ShrinkagePiece>& pieces = components.m_pieces;
    // The checks have already returned for an empty string, so there is a front piece here.
    const ShrinkagePiece& bottomPiece = pieces.front();
    // The mud presses on the steel that each string's typed weight holds;
    // the liner's stress below divides by its body's section.
    const double bottomArea = bottomPiece.m_dSteelArea;
    const double linerOd = in.m_dLinerOd * toInches, linerId = in.m_dLinerId * toInches;
    const double linerWeight = in.m_dLinerWeight * weightFactor;
    const double linerArea = TndSteelArea(linerWeight);

    const int stationCount = static_cast<int>(stations.size());
    std::vector<ShrinkageElement> elements(static_cast<size_t>(stationCount));
    double previousDeepestOd = 0.0, previousDeepestId = 0.0, previousDeepestSteel = 0.0;

    const std::vector<double> positions = LinerShrinkagePositions(calcDepth, kShrinkagePositionStepFeet * Units::kMetresPerFoot);
    const double topOfLinerDepth = calcDepth - linerLength;
    ShrinkageTensions reference;
    bool haveReference = false;
    // The tensions and the overpull are in the weight unit (klbs, tonnes or
    // kdaN): pounds by the units module's exact factors.
    const double stressFactor = Units::PoundsPerWeightUnit(in.m_nWeightUnit);
    // The ring area of the liner body: 9.625 in by 8.535 in gives 0.785 x 19.794 = 15.54 in^2. The
    // check that the OD exceeds the ID keeps it above zero.
    const double stressArea = kShrinkageStressArea * (linerOd * linerOd - linerId * linerId);
    double shrinkage = 0.0, travel = 0.0, previousPosition = 0.0;

    for (size_t position = 0; position < positions.size(); ++position) {
        const double bottom = positions[position];
        // Elements of the string hung with its bottom at this position.
        int deepest = -1;
        for (int j = 1; j < stationCount; ++j) {
            ShrinkageElement& element = elements[static_cast<size_t>(j)];
            // The array is reused for every position, so the element must be cleared or the
            // covered length would add up from one position to the next.
            element = ShrinkageElement{};
            const double top = stations[static_cast<size_t>(j - 1)].m_dMd;
            const double lower = stations[static_cast<size_t>(j)].m_dMd;
            double pieceBottom = bottom, od = 0.0, id = 0.0, weight = 0.0, steel = 0.0;
            for (const ShrinkagePiece& piece : pieces) {
                // Each piece counts by the metres of it inside the element: 10 m of 8 in collar
                // and 20 m of 5 in pipe average (80 + 100) / 30 = 6 in.
                const double e = CTorqueandDrag::IntervalOverlap(top, lower, pieceBottom - piece.m_dLength, pieceBottom);
                element.m_dCovered += e;
                od += e * piece.m_dOd;
                id += e * piece.m_dId;
                weight += e * piece.m_dWeight;
                steel += e * piece.m_dSteelArea;
                pieceBottom -= piece.m_dLength;
            }
            // Elements below the string's bottom have no cover and keep their zeros, without a
            // division by zero. The last covered index is the element the chains start from.
            if (element.m_dCovered > 0.0) {
                element.m_dOd = od / element.m_dCovered;
                element.m_dId = id / element.m_dCovered;
                element.m_dWeight = weight / element.m_dCovered;
                element.m_dSteelArea = steel / element.m_dCovered;
                deepest = j;
            }
            double holeId = 0.0;
            for (size_t h = 0; h < holes.size(); ++h)
                holeId += CTorqueandDrag::IntervalOverlap(top, lower, holes[h].first, holes[h].second) * holeIds[h];
            // Two stations at the same depth make an element of no length, which gets a hole ID of
            // 0 instead of a division by zero.
            element.m_dHoleId = lower != top ? holeId / (lower - top) : 0.0;
        }
        // No element holds any string here, for instance above a first station that lies below the
        // surface. The previous position is not moved on, so the next travel is measured from the
        // older one.
        if (deepest < 1)
            continue;
        // The short last travel keeps the bottom element's size of the
        // position before.
        if (position + 1 == positions.size() && position > 0) {
            // Only the sizes are carried over; the covered length and the weight stay those of
            // this position.
            elements[static_cast<size_t>(deepest)].m_dOd = previousDeepestOd;
            elements[static_cast<size_t>(deepest)].m_dId = previousDeepestId;
            elements[static_cast<size_t>(deepest)].m_dSteelArea = previousDeepestSteel;
        }
        previousDeepestOd = elements[static_cast<size_t>(deepest)].m_dOd;
        previousDeepestId = elements[static_cast<size_t>(deepest)].m_dId;
        previousDeepestSteel = elements[static_cast<size_t>(deepest)].m_dSteelArea;

        // Both chains start again from zero tension at every position; nothing of the previous
        // position's loads enters.
        ShrinkageTensions tensions;
        double tension1 = 0.0, friction1 = 0.0, copy1 = 0.0, tension2 = 0.0, friction2 = 0.0, copy2 = 0.0;
        double bottomPressure = 0.0, firstPressure = 0.0, frictionless = 0.0;
        bool haveBottomPressure = false, haveFirstPressure = false;
        // The order must be from the bottom up, because each step adds to the tension and friction
        // left by the element below.
        for (int j = deepest; j >= 1; --j) {
            const ShrinkageElement& element = elements[static_cast<size_t>(j)];
            const ShrinkageStation& upper = stations[static_cast<size_t>(j - 1)];
            const ShrinkageStation& lower = stations[static_cast<size_t>(j)];
            const double pressure =
                Units::kPsiPerFootPerPpg * mudPpg * lower.m_dTvd / Units::kMetresPerFoot;
            if (!haveFirstPressure) {
                firstPressure = pressure;
                haveFirstPressure = true;
            }
            // The running string's bottom pressure waits for the first element with both an OD and
            // an ID, and until then nothing is subtracted. The liner's chain uses the pressure of
            // the deepest element in any case.
            if (!haveBottomPressure && element.m_dOd != 0.0 && element.m_dId != 0.0) {
                bottomPressure = pressure;
                haveBottomPressure = true;
            }
            const double area = element.m_dSteelArea;
            double areaChange = 0.0;
            if (j < deepest) {
                const ShrinkageElement& below = elements[static_cast<size_t>(j + 1)];
                // The shoulder between two elements: 30 in^2 below and 5 in^2 here leave 25 in^2,
                // on which 5,000 psi makes a point load of 125 klbs. An element below without OD
                // or ID gives no shoulder.
                if (below.m_dOd != 0.0 && below.m_dId != 0.0)
                    areaChange = below.m_dSteelArea - element.m_dSteelArea;
            }
            const double inclination = (upper.m_dInclination + lower.m_dInclination) / 2.0;
            const double inclinationChange = upper.m_dInclination - lower.m_dInclination;
            double azimuthChange = upper.m_dAzimuth - lower.m_dAzimuth;
            // Takes the short way round through north: 350 and 10 degrees differ by 340, which
            // becomes 20.
            if (std::fabs(azimuthChange) > kShrinkagePi)
                azimuthChange = 2.0 * kShrinkagePi - std::fabs(azimuthChange);
            const double friction =
                CTorqueandDrag::ContactFactor(element.m_dOd, element.m_dHoleId) * in.m_dPickUpFriction;

            const double weight1 = element.m_dCovered * element.m_dWeight;
            const double pointLoad = pressure * areaChange / 1000.0 * outputFactor;
            const double added1 = pressure * area / 1000.0 * outputFactor;
            const double subtracted1 =
                haveBottomPressure ? bottomPressure * bottomArea / 1000.0 * outputFactor : 0.0;
            CTorqueandDrag::StepSoftString(tension1, tensions.m_dRunning, buoyancy, inclination, stepFactor, friction1,
                                           pointLoad, 0.0, subtracted1, added1, azimuthChange, inclinationChange,
                                           friction, copy1, 0.0, 1, 1.0, 0.0, 0.0, weight1);
            const double weight2 = linerWeight * element.m_dCovered;
            const double added2 = pressure * linerArea / 1000.0 * outputFactor;
            const double subtracted2 = firstPressure * linerArea / 1000.0 * outputFactor;
            // The liner's chain covers the same metres of each element as the running string, and
            // has no point load because its steel area is the same all the way up.
            CTorqueandDrag::StepSoftString(tension2, tensions.m_dOuter, buoyancy, inclination, stepFactor, friction2,
                                           0.0, 0.0, subtracted2, added2, azimuthChange, inclinationChange, friction,
                                           copy2, 0.0, 1, 1.0, 0.0, 0.0, weight2);
            // Dividing by the buoyancy brings back the air weight, since the mud's effect comes in
            // through the pressure terms and would otherwise count twice.
            frictionless += std::cos(inclination) * (weight1 / buoyancy) * stepFactor + pointLoad;
            // Overwritten at each element, because the pressure term belongs to the current top
            // only; the value left after the loop is that of the uppermost element.
            tensions.m_dFrictionless = frictionless + added1 - subtracted1;
        }

        if (bottom > topOfLinerDepth) {
            // The first position below the liner's top compares with itself, so its stress comes
            // from the overpull alone.
            if (!haveReference) {
                reference = tensions;
                haveReference = true;
            }
            // The liner's load gained since the reference, plus the overpull, less the drag the
            // running string gained. A gain of 20 klbs, 50 of overpull and 5 of drag leave 65
            // klbs, or about 4,183 psi on 15.54 in^2 with a shrinkage factor of 1.
            const double stress = stressFactor *
                                  ((tensions.m_dOuter - reference.m_dOuter) + in.m_dOverpull -
                                   ((tensions.m_dRunning - tensions.m_dFrictionless) -
                                    (reference.m_dRunning - reference.m_dFrictionless))) *
                                  in.m_dShrinkageFactor / stressArea;
            const double strain = LinerShrinkageStrain(stress, in.m_dYieldStrength, in.m_dExpansionFactor);
            // The travel in the display unit: the shrinkage needs no further
            // conversion for metric or US-foot wells.
            const double stepLength = (bottom - previousPosition) / toMetres;
            // At 4,183 psi, Y = 100,000 psi and e = 0.147 the strain is about -0.0688, so a 5 ft
            // travel adds about -0.344 ft.
            shrinkage += stepLength * strain;
            travel += stepLength;
            result.m_profile.push_back({travel, strain});
        }
        // Moved on above the liner's top too, so that the first travel counted is one step and not
        // the whole depth down to it.
        previousPosition = bottom;
    }
    result.m_dShrinkage = shrinkage;
    result.m_dTopOfLiner = calcDepthShown - in.m_dLinerLength + shrinkage;
    return result;
}
