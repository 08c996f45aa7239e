// The torque-and-drag run: reading and checking the inputs, the string, hole,
// friction-factor and station set-up, and the elements of every bit depth.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "base/TextRows.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "engines/hydraulics/CHydraulics.h"
#include "engines/hydraulics/RheometerReadings.h"
#include "engines/torque_drag/TorqueDragConstants.h"
#include "engines/torque_drag/TorqueDragRun.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <latch>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

// Component type codes the set-up treats specially.
constexpr int kTndTypeRss = 4;
constexpr int kTndTypeMwd = 5;
constexpr int kTndTypeMotor = 6;
constexpr int kTndTypeTurbine = 7;
constexpr int kTndTypeDrillPipe = 10;
constexpr int kTndTypeLiner = 14;
constexpr int kTndTypeCasing = 15;
constexpr int kTndTypeAgitator = 16;

// Slots of a component record; property k of the type is slot k + 11.
constexpr int kTndSlotOd = 2;
constexpr int kTndSlotId = 3;
constexpr int kTndSlotTjOd = 4;
constexpr int kTndSlotTjId = 5;
constexpr int kTndSlotWeight = 6;
constexpr int kTndSlotType = 7;
constexpr int kTndSlotLength = 8;
constexpr int kTndPropertySlotOffset = 11;
constexpr int kTndLastComponentRow = 49;

// Properties by number.
constexpr int kTndPropPressureDrop = 7;
constexpr int kTndPropPipeClass = 4;
constexpr int kTndPropPipeFrictionReduction = 3;
constexpr int kTndPropPipeMaterial = 9;
constexpr int kTndPropPipeInnerFluid = 10;
constexpr int kTndPropCasingSpacing = 4;
constexpr int kTndPropCasingCentralizerOd = 5;
constexpr int kTndPropCasingInnerFluid = 9;
constexpr int kTndPropCasingRestoringForce = 14;
constexpr int kTndPropCasingBodyOd = 15;
constexpr int kTndPropCasingFrictionReduction = 16;
constexpr int kTndPropCasingRunningForce = 17;
constexpr int kTndPropCasingCentralizerType = 18;
constexpr int kTndPropCasingRestrictionId = 19;
constexpr int kTndPropAgitatorReduction = 4;

// "Tensile Yield (klbs)" and "Torsional Yield (kftlbs)" by type code.
constexpr std::array<std::array<int, 2>, 18> kTndLimitProperties = {{{7, 8},
                                                                     {6, 7},
                                                                     {6, 7},
                                                                     {4, 5},
                                                                     {12, 13},
                                                                     {10, 11},
                                                                     {12, 13},
                                                                     {12, 13},
                                                                     {9, 10},
                                                                     {4, 5},
                                                                     {5, 6},
                                                                     {4, 5},
                                                                     {4, 5},
                                                                     {5, 6},
                                                                     {10, 11},
                                                                     {10, 11},
                                                                     {8, 9},
                                                                     {9, 10}}};

// Hole-section types whose ID is the largest hole ID.
constexpr int kTndSectionOpenHole = 0;
const char* const kTndAirGapText = "3";
const char* const kTndOpenWaterText = "4";

// Geometry columns.
constexpr int kTndGeometryType = 1;
constexpr int kTndGeometryMd = 2;
constexpr int kTndGeometryId = 4;

// The top component reaches above any surface; the deepest section below
// any bit.
constexpr double kTndTopComponentLength = 999999999.0;
constexpr double kTndDeepestSectionBottom = 99999999.0;

// Past this many bit depths a mistyped depth or step would take hours.
constexpr double kTndMaxBitDepths = 1000000.0;

// Tool joints blended into the pipe body over a joint.
constexpr double kTndBodyShare = 0.95;
constexpr double kTndToolJointShare = 0.05;
// A component with an OD and no ID is taken as a collar of 0.8 x OD bore.
constexpr double kTndMissingIdRatio = 0.8;

constexpr double kTndAluminiumYoungsModulus = 10000000.0; // psi
constexpr double kTndEmptyPipeDensity = 0.0105;           // ppg, an inner fluid typed below 0.01
constexpr double kTndInnerFluidTolerance = 0.1;           // ppg
constexpr double kTndDefaultPv = 21.0;                    // cP, when none is entered

const char* const kTndErrorOdExceedsHole =
    "Error: One or more drill string components have a greater OD than the wellbore ID\n";

// The pipes that carry a fluid of their own ("Internal Fluid Wt"): drill
// pipe, liner and casing or tubing.
bool TndIsPipeType(int type) {
    return type == kTndTypeDrillPipe || type == kTndTypeLiner || type == kTndTypeCasing;
}

const std::string& TndProperty(const TextRows& records, int row, int property) {
    return TextRowsCell(records, row, property + kTndPropertySlotOffset);
}

void TndReadFactors(const TorqueDragInputs& in, int torqueUnit, TorqueDragSetup& s) {
    s.m_dLengthFactor = Units::TorqueDragMetresPerLengthUnit(in.m_nLengthUnit);
    s.m_dDiameterFactor = Units::InchesPerDiameterUnit(in.m_nDiameterUnit);
    s.m_dMudWeightFactor = Units::MudWeightToPpg(1.0, in.m_nMudWeightUnit);
    s.m_dWeightFactor = Units::TorqueDragKiloNewtonsPerMetrePerWeightUnit(in.m_nWeightUnit);
    s.m_dForceFactor = Units::TorqueDragForcePerKiloNewton(in.m_nWeightUnit);
    s.m_dPressureAreaFactor = Units::TorqueDragForcePerKip(in.m_nWeightUnit);
    s.m_dTorqueFactor = Units::TorqueDragTorquePerKiloNewtonMetre(torqueUnit);
    s.m_dPressureFactor = in.m_dPressureFactor;
    s.m_dPressureOutputFactor = Units::TorqueDragPressurePerPsi(in.m_nPressureUnit);

    const int lengthUnit = in.m_nLengthUnit == 1 || in.m_nLengthUnit == 2 ? in.m_nLengthUnit : 3;
    s.m_strLengthLabel = "(" + LengthUnitText(lengthUnit) + ")";
    s.m_strDiameterLabel = in.m_nDiameterUnit == 1 ? "(in)" : "(mm)";
    const int weightUnit = in.m_nWeightUnit == 2 || in.m_nWeightUnit == 3 ? in.m_nWeightUnit : 1;
    s.m_strForceLabel = "(" + WeightUnitText(weightUnit) + ")";
    const int torque = torqueUnit == 2 || torqueUnit == 3 ? torqueUnit : 1;
    s.m_strTorqueLabel = "(" + TorqueUnitText(torque) + ")";
    s.m_strPressureLabel = in.m_nPressureUnit == 2 ? "Bar" : in.m_nPressureUnit == 3 ? "Kpa" : "psi";
    if (weightUnit == 1)
        s.m_strSideForceLabel = "klbs/" + in.m_strSideForceLength + s.m_strLengthLabel;
    else if (weightUnit == 2)
        s.m_strSideForceLabel = "Tons/" + in.m_strSideForceLength + s.m_strLengthLabel;
}

// The rows of the geometry grid that hold anything, without the grid's
// blank entry rows at the end.
int TndGeometryRowCount(const TextRows& geometry) {
    int last = static_cast<int>(geometry.size()) - 1;
    while (last >= 1 && TextRowsCell(geometry, last, kTndGeometryType).empty() &&
           TextRowsCell(geometry, last, kTndGeometryMd).empty() && TextRowsCell(geometry, last, kTndGeometryId).empty())
        --last;
    return std::max(last, 0);
}

void TndReadGeometry(const TorqueDragInputs& in, TorqueDragSetup& s, std::vector<std::string>& errors) {
    const int rows = TndGeometryRowCount(in.m_wellGeometry);
    s.m_dLargestHoleId = 0.0;
    for (int r = 1; r <= rows; ++r) {
        const std::string& md = TextRowsCell(in.m_wellGeometry, r, kTndGeometryMd);
        const std::string& id = TextRowsCell(in.m_wellGeometry, r, kTndGeometryId);
        if (!md.empty() && !id.empty())
            s.m_dLargestHoleId = std::max(s.m_dLargestHoleId, CAtof(id) * s.m_dDiameterFactor);
    }
    for (int r = 1; r <= rows; ++r) {
        const std::string& type = TextRowsCell(in.m_wellGeometry, r, kTndGeometryType);
        const std::string& md = TextRowsCell(in.m_wellGeometry, r, kTndGeometryMd);
        std::string id = TextRowsCell(in.m_wellGeometry, r, kTndGeometryId);
        // The sea and an air gap have no wall: the widest hole stands in.
        if ((id.empty() && type == kTndAirGapText) || type == kTndOpenWaterText)
            id = FormatFixed(s.m_dLargestHoleId / s.m_dDiameterFactor, 6);
        if (!md.empty() && !id.empty()) {
            TorqueDragSection section;
            section.m_nType = CAtoi(type);
            section.m_dTop = s.m_sections.empty() ? 0.0 : s.m_sections.back().m_dBottom;
            section.m_dBottom = CAtof(md) * s.m_dLengthFactor;
            section.m_dId = CAtof(id) * s.m_dDiameterFactor;
            if (r == rows)
                section.m_dBottom = kTndDeepestSectionBottom;
            if (section.m_nType == kTndSectionOpenHole && !s.m_bOpenHole) {
                s.m_bOpenHole = 1;
                s.m_dOpenHoleTop =
                    r == 1 ? 0.0 : CAtof(TextRowsCell(in.m_wellGeometry, r - 1, kTndGeometryMd)) * s.m_dLengthFactor;
            }
            s.m_sections.push_back(section);
        } else if (r < rows) {
            const char* what = md.empty() && id.empty() ? "Missing ID and depth" : id.empty() ? "Missing ID"
                                                                                                : "Missing depth";
            errors.push_back("Well geometry error: Line " + FormatInt(r) + " " + what);
        }
    }
}

void TndReadFrictionPairs(const TorqueDragInputs& in, TorqueDragSetup& s) {
    const TorqueDragOuterString& outer = in.m_outerString;
    if (outer.m_dPickUpFriction != 0.0 && outer.m_dSlackOffFriction != 0.0) {
        s.m_bOuterStringFriction = 1;
        s.m_frictionPairs.push_back({outer.m_dPickUpFriction, outer.m_dSlackOffFriction});
        return;
    }
    for (int r = 1; r < static_cast<int>(in.m_frictionFactors.size()); ++r) {
        const std::string& cased = TextRowsCell(in.m_frictionFactors, r, 1);
        const std::string& open = TextRowsCell(in.m_frictionFactors, r, 2);
        if (!cased.empty() && !open.empty())
            s.m_frictionPairs.push_back({CAtof(cased), CAtof(open)});
    }
}

void TndReadStations(const TorqueDragInputs& in, TorqueDragSetup& s) {
    const int last = std::min(in.m_nStationCount, static_cast<int>(in.m_stations.size()) - 1);
    s.m_dDeepestStationMd = 0.0;
    for (int r = 0; r <= last; ++r) {
        const NumericSurveyRow& row = in.m_stations[static_cast<size_t>(r)];
        auto number = [&row](size_t k) { return k < row.size() ? row[k] : 0.0; };
        TorqueDragRow station(6, 0.0);
        station[kTndStationMd] = number(1) * s.m_dLengthFactor;
        station[kTndStationInclination] = number(2) * kEnginePi / 180.0;
        station[kTndStationAzimuth] = number(3) * kEnginePi / 180.0;
        station[kTndStationTvd] = number(4) * s.m_dLengthFactor;
        if (!s.m_stations.empty()) {
            const TorqueDragRow& above = s.m_stations.back();
            const double i1 = above[kTndStationInclination];
            const double i2 = station[kTndStationInclination];
            const double turn = std::fabs(station[kTndStationAzimuth] - above[kTndStationAzimuth]);
            const double cosDogleg = std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1.0 - std::cos(turn));
            station[kTndStationDogleg] = std::acos(std::clamp(cosDogleg, -1.0, 1.0));
        }
        s.m_dDeepestStationMd = std::max(s.m_dDeepestStationMd, station[kTndStationMd]);
        s.m_stations.push_back(std::move(station));
    }
}

// The drill string, rows 1 to 49 from the bottom up, with the messages of
// its checks; the BHA pressure drop as typed.
void TndReadString(const TorqueDragInputs& in, TorqueDragSetup& s, std::vector<std::string>& errors,
                   double& bhaPressureDrop) {
    const TextRows& records = in.m_components;
    const double dia = s.m_dDiameterFactor;
    bool idOrCentralizerReported = false;
    bool weightReported = false;
    const int lastRow = std::min(kTndLastComponentRow, static_cast<int>(records.size()) - 1);
    for (int r = 1; r <= lastRow; ++r) {
        const int type = CAtoi(TextRowsCell(records, r, kTndSlotType));
        const std::string& odText = TextRowsCell(records, r, kTndSlotOd);
        std::string idText = TextRowsCell(records, r, kTndSlotId);
        const std::string& weightText = TextRowsCell(records, r, kTndSlotWeight);
        const std::string& lengthText = TextRowsCell(records, r, kTndSlotLength);
        const std::string& tjOdText = TextRowsCell(records, r, kTndSlotTjOd);
        const std::string& tjIdText = TextRowsCell(records, r, kTndSlotTjId);
        const bool pipe = type == kTndTypeDrillPipe;
        const bool casing = type == kTndTypeLiner || type == kTndTypeCasing;

        if (type == kTndTypeRss || type == kTndTypeMwd || type == kTndTypeMotor || type == kTndTypeTurbine ||
            type == kTndTypeAgitator)
            bhaPressureDrop += CAtof(TndProperty(records, r, kTndPropPressureDrop));

        TorqueDragComponent c;
        c.m_nType = type;
        c.m_nRow = r;
        c.m_strDescription = TextRowsCell(records, r, 1);
        if (type >= 0 && type < static_cast<int>(kTndLimitProperties.size())) {
            const std::array<int, 2>& limits = kTndLimitProperties[static_cast<size_t>(type)];
            c.m_dTensileLimit = CAtof(TndProperty(records, r, limits[0]));
            c.m_dTorsionalLimit = CAtof(TndProperty(records, r, limits[1]));
        }
        c.m_dYoungsModulus = pipe && CAtof(TndProperty(records, r, kTndPropPipeMaterial)) == 1.0
                                 ? kTndAluminiumYoungsModulus
                                 : kTndSteelYoungsModulus;

        std::string innerFluidText;
        if (casing) {
            c.m_dFrictionReduction = CAtof(TndProperty(records, r, kTndPropCasingFrictionReduction));
            innerFluidText = TndProperty(records, r, kTndPropCasingInnerFluid);
            if (!TndProperty(records, r, kTndPropCasingSpacing).empty()) {
                const double pipeOd = CAtof(odText) * dia;
                CentralizerInterval cz;
                cz.m_strType = TndProperty(records, r, kTndPropCasingCentralizerType);
                const std::string& czOd = TndProperty(records, r, kTndPropCasingCentralizerOd);
                cz.m_dCentralizerOd = czOd.empty() ? pipeOd : CAtof(czOd) * dia;
                cz.m_dBodyOd = std::max(CAtof(TndProperty(records, r, kTndPropCasingBodyOd)) * dia, pipeOd);
                cz.m_dSpacing = CAtof(TndProperty(records, r, kTndPropCasingSpacing));
                const std::string& restoring = TndProperty(records, r, kTndPropCasingRestoringForce);
                if (!restoring.empty())
                    cz.m_dRestoringForce = CAtof(restoring);
                cz.m_dRunningForce = CAtof(TndProperty(records, r, kTndPropCasingRunningForce));
                if (cz.m_dRunningForce == 0.0 && cz.m_dRestoringForce > 0.0)
                    cz.m_dRunningForce = cz.m_dRestoringForce;
                // Compared with the hole ID and the centraliser OD, so in
                // the same inches as they are.
                cz.m_dRestrictionId = CAtof(TndProperty(records, r, kTndPropCasingRestrictionId)) * dia;
                cz.m_dLength = CAtof(lengthText) * s.m_dLengthFactor;
                cz.m_nComponentRow = r;
                if (pipeOd >= cz.m_dCentralizerOd && !idOrCentralizerReported) {
                    errors.push_back("Centralizer OD must be larger than the casing OD\n");
                    idOrCentralizerReported = true;
                }
                if (cz.m_dRunningForce <= 0.0 && cz.m_dRestoringForce <= 0.0 &&
                    cz.m_dCentralizerOd > s.m_dLargestHoleId)
                    errors.push_back("One or more rigid centralizers greater than minimum hole ID\n");
                s.m_centralizers.push_back(cz);
            }
        } else if (pipe) {
            c.m_dFrictionReduction = CAtof(TndProperty(records, r, kTndPropPipeFrictionReduction));
            innerFluidText = TndProperty(records, r, kTndPropPipeInnerFluid);
        }

        if (idText.empty() && !odText.empty()) {
            idText = FormatFixed(kTndMissingIdRatio * CAtof(odText), 2);
            if (!idOrCentralizerReported)
                errors.push_back("One or more BHA components has no ID entered\n");
            idOrCentralizerReported = true;
        }
        if (weightText.empty() && !odText.empty() && !weightReported) {
            errors.push_back("One or more BHA components has no weight entered\n");
            weightReported = true;
        }
        if (odText.empty() || idText.empty() || weightText.empty() || lengthText.empty())
            continue;

        const double od = CAtof(odText);
        const double id = CAtof(idText);
        if (!tjOdText.empty() && !tjIdText.empty() && in.m_nIncludeToolJoints == 1) {
            const double tjOd = CAtof(tjOdText);
            const double tjId = CAtof(tjIdText);
            const size_t classIndex =
                static_cast<size_t>(CTorqueandDrag::PipeClassIndex(TndProperty(records, r, kTndPropPipeClass)));
            const double p = classIndex < in.m_pipeClassPercentages.size() ? in.m_pipeClassPercentages[classIndex]
                                                                          : 0.0;
            c.m_dOd = (kTndBodyShare * od + kTndToolJointShare * tjOd) * dia;
            c.m_dId = (kTndBodyShare * id + kTndToolJointShare * tjId) * dia;
            // A worn pipe: only p % of the wall's outer part is left.
            if (p > 0.0)
                c.m_dOd = c.m_dOd * p / 100.0 + c.m_dId * (1.0 - p / 100.0);
            c.m_dContactOd = tjOd * dia;
        } else {
            c.m_dOd = od * dia;
            c.m_dId = id * dia;
            c.m_dContactOd = od * dia;
        }

        // The fluids press on the steel the typed weight holds and on the
        // typed bore; the tool joints' share is in the weight already.
        c.m_dSteelArea = TndSteelArea(CAtof(weightText) * s.m_dWeightFactor);
        c.m_dBoreArea = id * dia * id * dia * kTndQuarterPi;
        c.m_dBuoyancyFactor = s.m_dBuoyancyFactor;
        c.m_dInnerDensity = s.m_dMudWeight;
        if ((pipe || casing) && !innerFluidText.empty()) {
            // Typed in the mud-weight unit, like the mud: a metric user's
            // 1.0 SG is 8.35 ppg, not a nearly empty pipe.
            double inner = CAtof(innerFluidText) * s.m_dMudWeightFactor;
            if (CAtof(innerFluidText) < 0.01)
                inner = kTndEmptyPipeDensity;
            // Within the tolerance the bore holds the mud, for its pressure
            // as for its buoyancy.
            if (std::fabs(inner - s.m_dMudWeight) > kTndInnerFluidTolerance)
                c.m_dInnerDensity = inner;
            // Another fluid inside the pipe than outside: the buoyancy of the
            // displaced steel and of the two columns of fluid, the mud on the
            // steel and the bore, the inner fluid in the bore.
            const double innerArea = c.m_dBoreArea;
            const double outerArea = innerArea + c.m_dSteelArea;
            // (A pipe without weight has no steel to buoy.)
            if (std::fabs(inner - s.m_dMudWeight) > kTndInnerFluidTolerance && c.m_dSteelArea > 0.0) {
                c.m_dBuoyancyFactor = ((1.0 - s.m_dMudWeight / kTndSteelDensityTwoFluids) * outerArea -
                                       (1.0 - inner / kTndSteelDensityTwoFluids) * innerArea) /
                                      c.m_dSteelArea;
            }
        }
        c.m_dWeight = CAtof(weightText) * s.m_dWeightFactor * c.m_dBuoyancyFactor;
        c.m_dLength = CAtof(lengthText) * s.m_dLengthFactor;

        if (type == kTndTypeAgitator) {
            const double reduction = CAtof(TndProperty(records, r, kTndPropAgitatorReduction));
            if (reduction > 0.0)
                s.m_dSlackOffMultiplier = std::min(s.m_dSlackOffMultiplier, (100.0 - reduction) / 100.0);
        }
        s.m_components.push_back(std::move(c));
    }

    // The bit is as wide as the string just above it carries through the
    // hole; the top component reaches the surface at any bit depth. A
    // string that ends in pipe (a liner, casing or tubing run to its shoe,
    // open-ended drill pipe) has no bit: its bottom row keeps its own
    // diameters. Its bore holds its own fluid, and the fluids' pressures on
    // that bore, at the shoe and at the crossover above, are what buoy the
    // string as its fluids do: over a length L holding a fluid rho_i inside
    // and rho_o outside, (rho_o - rho_i) x bore x TVD of L off the mud-full
    // weight (effective weight per foot w - rho_o Ao + rho_i Ai). Taking the
    // bore of the pipe above instead (a 4.5 in hanger over a 6.184 in
    // liner) left only half that change on the hook, and with a heavier
    // fluid inside than outside put the hook load on the light side.
    const bool endsInPipe = !s.m_components.empty() && TndIsPipeType(s.m_components[0].m_nType);
    if (s.m_components.size() >= 2 && !endsInPipe) {
        s.m_components[0].m_dOd = s.m_components[1].m_dOd;
        s.m_components[0].m_dId = s.m_components[1].m_dId;
        s.m_components[0].m_dContactOd = s.m_components[1].m_dContactOd;
        s.m_components[0].m_dBoreArea = s.m_components[1].m_dBoreArea;
    }
    if (!s.m_components.empty())
        s.m_components.back().m_dLength = kTndTopComponentLength;

    const TorqueDragOuterString& outer = in.m_outerString;
    if (outer.m_dLength > 0.0 && outer.m_dOd > 0.0 && outer.m_dWeight > 0.0 && outer.m_dId > 0.0) {
        s.m_bOuterString = 1;
        s.m_dOuterStringLength = outer.m_dLength * s.m_dLengthFactor;
        s.m_dOuterStringOd = outer.m_dOd * dia;
        s.m_dOuterStringId = outer.m_dId * dia;
        s.m_dOuterStringWeight = outer.m_dWeight * s.m_dWeightFactor * s.m_dBuoyancyFactor;
    }
}

// The operating values of the engineering page and the options the
// operations read.
void TndReadOperatingValues(const TorqueDragInputs& in, TorqueDragSetup& s) {
    s.m_dRpm = CAtof(in.m_strRpm);
    s.m_dWobRotating = CAtof(in.m_strWobRotating);
    s.m_dWobSliding = CAtof(in.m_strWobSliding);
    s.m_dBlockPickUp = CAtof(in.m_strBlockPickUp);
    s.m_dBlockSlackOff = CAtof(in.m_strBlockSlackOff);
    s.m_dBlockWeight = CAtof(in.m_strBlockWeight);
    s.m_dBitTorque = CAtof(in.m_strBitTorque);
    s.m_dSideForceLength = CAtof(in.m_strSideForceLength);
    s.m_dRop = CAtof(in.m_strRop);
    s.m_dCasingWearFactor = CAtof(in.m_strCasingWearFactor);
    s.m_nBucklingModel = in.m_nBucklingModel;
    s.m_nBucklingLines = in.m_nBucklingLines;
    s.m_bBucklingFriction = in.m_nBucklingFriction == 1 ? 1 : 0;
    s.m_bIncludeOverpullInStretch = in.m_nIncludeOverpullInStretch == 1 ? 1 : 0;
    s.m_bCalcCasingWear = in.m_nCalcCasingWear == 1 ? 1 : 0;
    s.m_nWeightUnit = in.m_nWeightUnit;
    s.m_bOptimiseStandoff = in.m_bOptimiseStandoff ? 1 : 0;
    s.m_dDesiredStandoff = CAtof(in.m_strDesiredStandoff);
    s.m_dStandoffMaxSpacing = in.m_dStandoffMaxSpacing;
    s.m_dStandoffMinStep = in.m_dStandoffMinStep;

    // The fluid level in the annulus as a true vertical depth.
    const double level = in.m_dFluidLevel * s.m_dLengthFactor;
    s.m_bFluidLevel = level > 0.0 && s.m_stations.size() >= 2 ? 1 : 0;
    if (s.m_bFluidLevel) {
        s.m_dFluidLevelTvd = s.m_stations.back()[kTndStationTvd];
        for (size_t k = 1; k < s.m_stations.size(); ++k) {
            if (s.m_stations[k][kTndStationMd] >= level) {
                s.m_dFluidLevelTvd = CTorqueandDrag::InterpolateTvd(s.m_stations, level, static_cast<int>(k));
                break;
            }
        }
    }
}

// Bit depths: every step down to the calculation depth, the last one shorter
// when the depth is not a whole number of steps; or the calculation depth
// alone.
// The string's pieces split at the outer string's shoe: inside it a piece
// carries the outer string's weight too and has its diameters.
void TndSplitAtTheShoe(const TorqueDragSetup& setup, const std::vector<TorqueDragStringPiece>& string,
                       std::vector<TorqueDragStringPiece>& outerString) {
    const double shoe = setup.m_dOuterStringLength;
    for (const TorqueDragStringPiece& piece : string) {
        TorqueDragStringPiece inside{piece.m_dTop, piece.m_dBottom, piece.m_dWeight + setup.m_dOuterStringWeight,
                                     setup.m_dOuterStringOd, setup.m_dOuterStringId};
        if (piece.m_dBottom <= shoe) {
            outerString.push_back(inside);
        } else if (piece.m_dTop >= shoe) {
            outerString.push_back(piece);
        } else {
            TorqueDragStringPiece below = piece;
            below.m_dTop = shoe;
            inside.m_dBottom = shoe;
            outerString.push_back(below);
            outerString.push_back(inside);
        }
    }
}

// Long runs of elements share one pipe and one hole: their contact factor
// and drag per length are worked out once.
struct TndContactTerms {
    double m_dOd = std::numeric_limits<double>::quiet_NaN();
    double m_dHoleId = std::numeric_limits<double>::quiet_NaN();
    double m_dContactFactor = 1.0;
    double m_dDragPerMetre = 0.0;
};

// Row i of the element table (zeroed before), between stations i - 1 and i,
// from the string's pieces (piece k is component k + firstComponent) and the
// pieces of the outer string; the course of the bit station ends at the bit.
// True when the element's OD exceeds its hole.
bool TndFillElementRow(const TorqueDragSetup& setup, const std::vector<TorqueDragStringPiece>& pieces,
                       size_t firstComponent, const std::vector<TorqueDragStringPiece>& outerList, int i,
                       int bitStation, double bitDepth, TndContactTerms& contact, TorqueDragRow& e) {
    const TorqueDragStationRows& stations = setup.m_stations;
    const TorqueDragRow& upper = stations[static_cast<size_t>(i) - 1];
    const TorqueDragRow& lower = stations[static_cast<size_t>(i)];
    const double from = upper[kTndStationMd];
    const double to = i == bitStation ? std::min(bitDepth, lower[kTndStationMd]) : lower[kTndStationMd];
    const double length = to - from;
    if (!(length > 0.0))
        return false;

    // Length-weighted means over the components in the interval; the
    // buoyancy factor weighted by the air weight and the bore by the inner
    // fluid's density, so that where two components with other fluids
    // inside share the element its axial term (buoyed weight / buoyancy
    // factor) is their air weight and the inner column's pressure on its
    // bore is theirs: the sum over the pieces of rho_i x bore x length.
    double covered = 0.0;
    double airWeight = 0.0, innerFluid = 0.0, fluidBore = 0.0;
    bool oneFactor = true, oneFluid = true;
    const TorqueDragComponent* first = nullptr;
    double tensile = 0.0, torsional = 0.0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const TorqueDragStringPiece& piece = pieces[k];
        if (piece.m_dBottom <= from || piece.m_dTop >= to)
            continue;
        const double overlap = CTorqueandDrag::IntervalOverlap(from, to, piece.m_dTop, piece.m_dBottom);
        if (!(overlap > 0.0))
            continue;
        const TorqueDragComponent& c = setup.m_components[k + firstComponent];
        covered += overlap;
        e[kTndElementWeight] += overlap * c.m_dWeight;
        e[kTndElementOd] += overlap * c.m_dOd;
        e[kTndElementId] += overlap * c.m_dId;
        e[kTndElementContactOd] += overlap * c.m_dContactOd;
        e[kTndElementFrictionReduction] += overlap * c.m_dFrictionReduction;
        e[kTndElementYoungsModulus] += overlap * c.m_dYoungsModulus;
        e[kTndElementInnerDensity] += overlap * c.m_dInnerDensity;
        e[kTndElementBuoyancyFactor] += overlap * c.m_dBuoyancyFactor;
        e[kTndElementSteelArea] += overlap * c.m_dSteelArea;
        e[kTndElementBoreArea] += overlap * c.m_dBoreArea;
        if (first == nullptr)
            first = &c;
        oneFactor = oneFactor && c.m_dBuoyancyFactor == first->m_dBuoyancyFactor;
        oneFluid = oneFluid && c.m_dInnerDensity == first->m_dInnerDensity;
        airWeight += overlap * CTorqueandDrag::SafeDivide(c.m_dWeight, c.m_dBuoyancyFactor);
        innerFluid += overlap * c.m_dInnerDensity;
        fluidBore += overlap * c.m_dInnerDensity * c.m_dBoreArea;
        if (c.m_dTensileLimit > 0.0 && (tensile == 0.0 || c.m_dTensileLimit < tensile))
            tensile = c.m_dTensileLimit;
        if (c.m_dTorsionalLimit > 0.0 && (torsional == 0.0 || c.m_dTorsionalLimit < torsional))
            torsional = c.m_dTorsionalLimit;
    }
    if (!(covered > 0.0)) {
        e.assign(kTndElementColumns, 0.0);
        return false;
    }
    for (int column : {kTndElementWeight, kTndElementOd, kTndElementId, kTndElementContactOd,
                       kTndElementFrictionReduction, kTndElementYoungsModulus, kTndElementInnerDensity,
                       kTndElementBuoyancyFactor, kTndElementSteelArea, kTndElementBoreArea})
        e[static_cast<size_t>(column)] /= covered;
    // (With one buoyancy factor and one inner fluid the plain means are
    // those weighted means already.)
    if (!oneFactor && airWeight != 0.0)
        e[kTndElementBuoyancyFactor] = e[kTndElementWeight] * covered / airWeight;
    e[kTndElementFluidBoreArea] = !oneFluid && innerFluid > 0.0 ? fluidBore / innerFluid : e[kTndElementBoreArea];
    e[kTndElementCoveredLength] = covered;
    e[kTndElementTensileLimit] = tensile;
    e[kTndElementTorsionalLimit] = torsional;

    double outerCovered = 0.0;
    for (const TorqueDragStringPiece& piece : outerList) {
        if (piece.m_dBottom <= from || piece.m_dTop >= to)
            continue;
        const double overlap = CTorqueandDrag::IntervalOverlap(from, to, piece.m_dTop, piece.m_dBottom);
        if (!(overlap > 0.0))
            continue;
        outerCovered += overlap;
        e[kTndElementOuterStringWeight] += overlap * piece.m_dWeight;
        e[kTndElementOuterStringOd] += overlap * piece.m_dOd;
        e[kTndElementOuterStringId] += overlap * piece.m_dId;
    }
    if (outerCovered > 0.0)
        for (int column : {kTndElementOuterStringWeight, kTndElementOuterStringOd, kTndElementOuterStringId})
            e[static_cast<size_t>(column)] /= outerCovered;

    // The hole: the mean of the sections over the interval, never
    // narrower than the narrowest of them.
    double holeSum = 0.0;
    double narrowest = 0.0;
    bool anySection = false;
    for (const TorqueDragSection& section : setup.m_sections) {
        if (section.m_dBottom <= from || section.m_dTop >= to)
            continue;
        const double overlap = CTorqueandDrag::IntervalOverlap(from, to, section.m_dTop, section.m_dBottom);
        if (!(overlap > 0.0))
            continue;
        holeSum += overlap * section.m_dId;
        narrowest = anySection ? std::min(narrowest, section.m_dId) : section.m_dId;
        anySection = true;
    }
    e[kTndElementHoleId] = std::max(narrowest, holeSum / length);
    if (setup.m_bOpenHole)
        e[kTndElementOpenHoleShare] =
            CTorqueandDrag::IntervalOverlap(from, to, setup.m_dOpenHoleTop, std::numeric_limits<double>::max()) / length;

    const double lowerTvd = i == bitStation ? CTorqueandDrag::InterpolateTvd(stations, to, i) : lower[kTndStationTvd];
    e[kTndElementTvdChange] = lowerTvd - upper[kTndStationTvd];

    const double od = e[kTndElementOd];
    const double holeId = e[kTndElementHoleId];
    if (od != contact.m_dOd || holeId != contact.m_dHoleId) {
        contact.m_dOd = od;
        contact.m_dHoleId = holeId;
        contact.m_dContactFactor =
            setup.m_bContactSurfaceCorrection ? CTorqueandDrag::ContactFactor(od, holeId) : 1.0;
        contact.m_dDragPerMetre =
            setup.m_bViscousDrag ? CTorqueandDrag::ViscousDrag(od, holeId, setup.m_dPipeSpeed,
                                                               setup.m_dMudWeight, setup.m_dPv, 1.0,
                                                               setup.m_dForceFactor)
                                 : 0.0;
    }
    e[kTndElementContactFactor] = contact.m_dContactFactor;
    e[kTndElementViscousDrag] = contact.m_dDragPerMetre * covered;
    return od > holeId;
}

// What every course gives at any bit depth: its angles, and without an
// outer string its row as the top component alone makes it (the piece
// reaching past both ends of every course).
void TndPrepareCourses(TorqueDragSetup& s) {
    const TorqueDragStationRows& stations = s.m_stations;
    s.m_stationReach.resize(stations.size());
    for (size_t i = 0; i < stations.size(); ++i) {
        const double md = stations[i][kTndStationMd];
        const double deepest = std::isnan(md) ? std::numeric_limits<double>::infinity() : md;
        s.m_stationReach[i] = i >= 2 ? std::max(s.m_stationReach[i - 1], deepest) : deepest;
    }
    s.m_courses.assign(stations.size(), TorqueDragCourse{});
    for (size_t i = 1; i < stations.size(); ++i) {
        const TorqueDragRow& upper = stations[i - 1];
        const TorqueDragRow& lower = stations[i];
        TorqueDragCourse& course = s.m_courses[i];
        const double i1 = upper[kTndStationInclination];
        const double i2 = lower[kTndStationInclination];
        course.m_dInclination = (i1 + i2) * 0.5;
        course.m_dSin = std::sin(course.m_dInclination);
        course.m_dCos = std::cos(course.m_dInclination);
        course.m_dInclinationChange = i1 - i2;
        course.m_dAzimuthChange = CTorqueandDrag::AzimuthChange(lower[kTndStationAzimuth], upper[kTndStationAzimuth],
                                                                lower[kTndStationInclination]);
    }
    s.m_topComponentRows.clear();
    s.m_topComponentRowTooWide.clear();
    s.m_nTopComponentRowsStamp = 0;
    if (s.m_bOuterString || s.m_components.empty())
        return;
    static std::atomic<std::uint64_t> lastStamp{0};
    s.m_nTopComponentRowsStamp = ++lastStamp;
    const TorqueDragComponent& top = s.m_components.back();
    const std::vector<TorqueDragStringPiece> pieces = {{-std::numeric_limits<double>::max(),
                                                        std::numeric_limits<double>::max(), top.m_dWeight, top.m_dOd,
                                                        top.m_dId}};
    s.m_topComponentRows.assign(stations.size(), TorqueDragRow(kTndElementColumns, 0.0));
    s.m_topComponentRowTooWide.assign(stations.size(), 0);
    TndContactTerms contact;
    for (size_t i = 1; i < stations.size(); ++i)
        s.m_topComponentRowTooWide[i] = TndFillElementRow(s, pieces, s.m_components.size() - 1, pieces,
                                                          static_cast<int>(i), 0, 0.0, contact,
                                                          s.m_topComponentRows[i])
                                            ? 1
                                            : 0;
}

// Threads for a run of `positions` bit depths: none of its own for a single
// depth, never more than there are depths to share.
int TndThreadCount(int requested, int positions) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int wanted = requested > 0 ? requested : std::max(cores, 1);
    return positions <= 1 ? 1 : std::min(wanted, positions - 1);
}

std::vector<double> TndBitDepths(double calcDepth, double step, bool snapshot) {
    if (snapshot)
        return {calcDepth};
    const double whole = std::floor(calcDepth / step);
    std::vector<double> depths;
    depths.reserve(static_cast<size_t>(whole) + 1);
    for (double k = 1.0; k <= whole; k += 1.0)
        depths.push_back(k * step);
    // A remainder of rounding alone is no step of its own.
    if (calcDepth - whole * step > step * 1e-9)
        depths.push_back(calcDepth);
    return depths;
}

} // namespace

TorqueDragRunResult CTorqueandDrag::RunTorqueAndDrag(const TorqueDragInputs& in) {
    TorqueDragRunResult result;
    TorqueDragSetup& s = result.m_setup;
    std::vector<std::string>& errors = result.m_errors;
    m_nLengthUnit = in.m_nLengthUnit;
    m_nWeightUnit = in.m_nWeightUnit;

    TndReadFactors(in, m_nTorqueUnit, s);
    TndReadGeometry(in, s, errors);
    TndReadFrictionPairs(in, s);
    TndReadStations(in, s);

    s.m_dMudWeight = CAtof(in.m_strMudWeight) * s.m_dMudWeightFactor;
    s.m_dMudGradient = s.m_dMudWeight * Units::kPsiPerFootPerPpg;
    s.m_dBuoyancyFactor = (kTndSteelDensity - s.m_dMudWeight) / kTndSteelDensity;
    s.m_dOverpull = CAtof(in.m_strOverpull);

    double bhaPressureDrop = 0.0;
    TndReadString(in, s, errors, bhaPressureDrop);

    s.m_dFlowRate = in.m_dFlowRate;
    s.m_dBhaPressureDrop = in.m_dFlowRate > 0.0 ? bhaPressureDrop * s.m_dPressureFactor : 0.0;
    if (in.m_dBitNozzleArea > 0.0) {
        const CHydraulics hydraulics;
        double hhp = 0.0, hhpPerSqIn = 0.0, jetVelocity = 0.0, impact = 0.0;
        hydraulics.CalcBitHydraulics(in.m_dBitNozzleArea, 0.0, s.m_dMudWeight, in.m_dFlowRate, 0.0,
                                     s.m_dBitPressureDrop, hhp, hhpPerSqIn, jetVelocity, impact);
    }
    s.m_dPv = CAtof(in.m_strPv);
    if (s.m_dPv == 0.0)
        s.m_dPv = kTndDefaultPv;
    s.m_dYp = in.m_dYp;
    {
        const CHydraulics hydraulics;
        double pv = s.m_dPv, yp = s.m_dYp;
        double nPipe = 0.0, nAnnulus = 0.0, kPipe = 0.0, kAnnulus = 0.0;
        hydraulics.CalcRheologyParams(pv, yp, RheometerReadings{}, kModelPowerLaw, nPipe, nAnnulus, kPipe, kAnnulus,
                                      s.m_dPowerLawN, s.m_dPowerLawK);
    }

    s.m_dPipeSpeed = CAtof(in.m_strPipeSpeed) * s.m_dLengthFactor;
    s.m_bContactSurfaceCorrection = in.m_nContactSurfaceCorrection == 1 ? 1 : 0;
    s.m_bViscousDrag = in.m_nViscousDrag == 1 && s.m_dPipeSpeed > 0.0 ? 1 : 0;
    if (in.m_nViscousDrag == 1 && !(s.m_dPipeSpeed > 0.0))
        result.m_warnings.push_back("Warning: no pipe speed entered, viscous drag will not be calculated");

    // ---- Checks ---------------------------------------------------------------
    s.m_dCalcDepth = CAtof(in.m_strCalcDepth) * s.m_dLengthFactor;
    const double step = in.m_dStepInterval * s.m_dLengthFactor;
    // A calculation depth at the deepest station is at it, even a hair past
    // it as a converted depth reads (12,000 ft is 3,657.6000000000004 m
    // against a station written 3,657.60 m): within the one physical depth
    // tolerance, 5 mm, whatever the unit (the run works in metres).
    if (SameDepth(s.m_dCalcDepth, s.m_dDeepestStationMd, kDepthToleranceMetres))
        s.m_dCalcDepth = s.m_dDeepestStationMd;
    if (s.m_dCalcDepth > s.m_dDeepestStationMd)
        errors.push_back("Calculation depth exceeds maximum survey depth\n");
    if (s.m_frictionPairs.empty())
        errors.push_back("No friction factors\n");
    if (s.m_components.empty())
        errors.push_back("No BHA\n");
    if (s.m_sections.empty())
        errors.push_back("No wellbore geometry\n");
    if (s.m_stations.size() < 2)
        errors.push_back("No surveys\n");
    if (!(s.m_dMudWeight > 0.0))
        errors.push_back("No mud weight entered\n");
    if (!(s.m_dCalcDepth > 0.0))
        errors.push_back("No calculation depth entered\n");
    if (in.m_bOptimiseStandoff && CAtof(in.m_strDesiredStandoff) == 100.0)
        errors.push_back("Optimum standoff value cannot be 100%\n");
    // The bit depths are sized from the step: a step that is not a positive
    // length, or one so short that the bit depths could not be held, is
    // refused.
    if (!in.m_bSnapshot && s.m_dCalcDepth > 0.0 && !(step > 0.0 && s.m_dCalcDepth / step <= kTndMaxBitDepths))
        errors.push_back("Step interval too small for the calculation depth\n");
    if (!errors.empty()) {
        for (const std::string& line : errors) {
            result.m_strErrorMessage += line;
            if (line.empty() || line.back() != '\n')
                result.m_strErrorMessage += '\n';
        }
        return result;
    }

    TndReadOperatingValues(in, s);
    TndPrepareCourses(s);

    // ---- Bit depths, elements and operations -----------------------------------
    s.m_bitDepths = TndBitDepths(s.m_dCalcDepth, step, in.m_bSnapshot != 0);
    const int positions = static_cast<int>(s.m_bitDepths.size());
    result.m_results.m_depths.reserve(static_cast<size_t>(positions));
    const int threads = TndThreadCount(m_nThreads, positions);
    int failed = -1;
    if (threads <= 1) {
        for (int k = 0; k < positions; ++k) {
            BuildElements(s, s.m_bitDepths[static_cast<size_t>(k)], result.m_elements);
            if (result.m_elements.m_bOdExceedsHole) {
                failed = k;
                break;
            }
            PlaceCentralizers(result.m_elements, s, s.m_centralizers);
            RunOperations(s, result.m_elements, k + 1 == positions, result.m_results);
            if (in.m_callbacks.progress)
                in.m_callbacks.progress(k + 1, positions);
        }
    } else {
        // The last bit depth, with the loads along the string and the tables
        // derived from them, on the calling thread while the workers run
        // the others: into tables of its own, joined to theirs at the end.
        const std::vector<CentralizerInterval> centralizersBefore = s.m_centralizers;
        const int last = positions - 1;
        TorqueDragResults lastResults;
        bool lastTooWide = false;
        std::vector<TorqueDragDepthRow> depthRows;
        failed = RunDepthsOnThreads(
            s, threads, in.m_callbacks,
            [&]() {
                BuildElements(s, s.m_bitDepths[static_cast<size_t>(last)], result.m_elements);
                lastTooWide = result.m_elements.m_bOdExceedsHole != 0;
                if (lastTooWide)
                    return;
                PlaceCentralizers(result.m_elements, s, s.m_centralizers);
                RunOperations(s, result.m_elements, true, lastResults);
            },
            depthRows);
        if (failed < 0 && lastTooWide)
            failed = last;
        if (failed < 0) {
            depthRows.push_back(std::move(lastResults.m_depths.back()));
            lastResults.m_depths = std::move(depthRows);
            result.m_results = std::move(lastResults);
            if (in.m_callbacks.progress)
                in.m_callbacks.progress(positions, positions);
        } else {
            // As a run depth after depth leaves it: the centralisers placed
            // for the depth above and the elements of the one that failed.
            s.m_centralizers = centralizersBefore;
            if (failed > 0) {
                BuildElements(s, s.m_bitDepths[static_cast<size_t>(failed) - 1], result.m_elements);
                PlaceCentralizers(result.m_elements, s, s.m_centralizers);
            }
            BuildElements(s, s.m_bitDepths[static_cast<size_t>(failed)], result.m_elements);
        }
    }
    if (failed >= 0) {
        errors.push_back(kTndErrorOdExceedsHole);
        result.m_strErrorMessage = kTndErrorOdExceedsHole;
        result.m_results = TorqueDragResults{};
        return result;
    }
    result.m_bSuccess = 1;
    return result;
}

int CTorqueandDrag::RunDepthsOnThreads(const TorqueDragSetup& setup, int threads,
                                       const TorqueDragRunCallbacks& callbacks,
                                       const std::function<void()>& whileWorkersRun,
                                       std::vector<TorqueDragDepthRow>& depthRows) const {
    // Every bit depth but the last is independent of the others: workers
    // take blocks of depths in turn, each with its own elements, results and
    // centraliser places, and write the surface row of a depth into its own
    // slot. The calling thread reports progress depth by depth in order, as
    // the depths above are done, and stops at the first depth whose string
    // does not fit its hole.
    const int count = static_cast<int>(setup.m_bitDepths.size()) - 1;
    depthRows.assign(static_cast<size_t>(count), TorqueDragDepthRow{});
    enum : int { kPending = 0, kDone = 1, kTooWide = 2 };
    std::vector<std::atomic<int>> states(static_cast<size_t>(count));
    std::atomic<int> nextBlock{0};
    std::atomic<bool> stop{false};
    constexpr int kBlock = 8;
    std::latch copied(threads);
    auto work = [&]() {
        TorqueDragSetup local = setup;
        copied.count_down();
        TorqueDragElements elements;
        TorqueDragResults scratch;
        for (;;) {
            const int first = nextBlock.fetch_add(kBlock);
            if (first >= count || stop.load())
                return;
            const int end = std::min(count, first + kBlock);
            for (int k = first; k < end; ++k) {
                std::atomic<int>& state = states[static_cast<size_t>(k)];
                BuildElements(local, local.m_bitDepths[static_cast<size_t>(k)], elements);
                if (elements.m_bOdExceedsHole) {
                    state.store(kTooWide);
                    state.notify_one();
                    return;
                }
                PlaceCentralizers(elements, local, local.m_centralizers);
                scratch.m_depths.clear();
                RunOperations(local, elements, false, scratch);
                depthRows[static_cast<size_t>(k)] = std::move(scratch.m_depths.back());
                state.store(kDone);
                state.notify_one();
            }
        }
    };
    int failed = -1;
    {
        std::vector<std::jthread> workers;
        workers.reserve(static_cast<size_t>(threads));
        for (int t = 0; t < threads; ++t)
            workers.emplace_back(work);
        copied.wait();
        whileWorkersRun();
        for (int k = 0; k < count; ++k) {
            std::atomic<int>& state = states[static_cast<size_t>(k)];
            state.wait(kPending);
            if (state.load() == kTooWide) {
                failed = k;
                stop.store(true);
                break;
            }
            if (callbacks.progress)
                callbacks.progress(k + 1, count + 1);
        }
    }
    return failed;
}

void CTorqueandDrag::BuildElements(const TorqueDragSetup& setup, double bitDepth, TorqueDragElements& elements) {
    // The string hung from the bit, each component on top of the one below.
    elements.m_string.clear();
    elements.m_outerString.clear();
    elements.m_bOdExceedsHole = 0;
    double bottom = bitDepth;
    for (const TorqueDragComponent& c : setup.m_components) {
        const double top = bottom - c.m_dLength;
        elements.m_string.push_back({top, bottom, c.m_dWeight, c.m_dOd, c.m_dId});
        bottom = top;
    }
    // Inside the outer string a component carries its weight too and has its
    // diameters; the component across the outer string's shoe is split there.
    if (setup.m_bOuterString)
        TndSplitAtTheShoe(setup, elements.m_string, elements.m_outerString);
    const std::vector<TorqueDragStringPiece>& outerList =
        setup.m_bOuterString ? elements.m_outerString : elements.m_string;

    // The station at or just below the bit: the first from station 1 whose
    // MD is not above the bit depth, or the last station. The stations'
    // reach grows down the list, so halving finds it. A station within a
    // millionth of the unit of the bit is at it: the bit depths are whole
    // steps (675 x 3.048 m) and the resampled stations steps summed
    // (2,057.3999999999996 m), and a station a hair above the bit left a
    // course of no length below it whose kink, under the weight on the
    // bit, took friction: from 6,750 ft down the converted well's sliding
    // loads and on-bottom torques stood 3e-6 and 3e-5 off the field run's.
    const TorqueDragStationRows& stations = setup.m_stations;
    const int lastStation = static_cast<int>(stations.size()) - 1;
    const auto aboveTheBit = [bitDepth](double md) { return md < bitDepth && !SameDepth(md, bitDepth); };
    int bitStation = lastStation < 1 ? 0 : 1;
    if (lastStation >= 1 && setup.m_stationReach.size() == stations.size()) {
        const auto first = setup.m_stationReach.begin() + 1;
        bitStation = 1 + static_cast<int>(
                             std::partition_point(first, setup.m_stationReach.begin() + lastStation, aboveTheBit) -
                             first);
    } else {
        while (bitStation < lastStation && aboveTheBit(stations[static_cast<size_t>(bitStation)][kTndStationMd]))
            ++bitStation;
    }
    elements.m_nBitStation = bitStation;

    TorqueDragElementTable& table = elements.m_table;
    table.resize(static_cast<size_t>(bitStation) + 1);
    table[0].assign(kTndElementColumns, 0.0);
    // Rows that hold this set-up's top-component rows from the bit depth
    // before need not be copied again.
    std::vector<char>& isTopRow = elements.m_rowIsTopRow;
    if (elements.m_nTopRowsStamp != setup.m_nTopComponentRowsStamp || setup.m_nTopComponentRowsStamp == 0) {
        isTopRow.clear();
        elements.m_nTopRowsStamp = setup.m_nTopComponentRowsStamp;
    }
    isTopRow.resize(table.size(), 0);
    ++elements.m_nBuilds;
    std::vector<char>& unchanged = elements.m_rowUnchanged;
    unchanged.assign(table.size(), 0);

    // Above the BHA the top component alone covers a course, the same at
    // every bit depth: its row comes from the run's set-up. The other pieces
    // all lie below `reach`.
    const bool rowsKept = setup.m_topComponentRows.size() == stations.size() && !elements.m_string.empty();
    double reach = -std::numeric_limits<double>::infinity();
    double topOfTop = std::numeric_limits<double>::infinity();
    if (rowsKept) {
        reach = elements.m_string.back().m_dBottom;
        topOfTop = elements.m_string.back().m_dTop;
        for (size_t k = 0; k + 1 < elements.m_string.size(); ++k)
            reach = std::min(reach, elements.m_string[k].m_dTop);
    }
    TndContactTerms contact;
    for (int i = 1; i <= bitStation; ++i) {
        TorqueDragRow& e = table[static_cast<size_t>(i)];
        if (i < bitStation && stations[static_cast<size_t>(i)][kTndStationMd] <= reach &&
            stations[static_cast<size_t>(i) - 1][kTndStationMd] >= topOfTop) {
            if (!isTopRow[static_cast<size_t>(i)]) {
                e = setup.m_topComponentRows[static_cast<size_t>(i)];
                isTopRow[static_cast<size_t>(i)] = 1;
            } else {
                unchanged[static_cast<size_t>(i)] = 1;
            }
            if (setup.m_topComponentRowTooWide[static_cast<size_t>(i)])
                elements.m_bOdExceedsHole = 1;
            continue;
        }
        isTopRow[static_cast<size_t>(i)] = 0;
        e.assign(kTndElementColumns, 0.0);
        if (TndFillElementRow(setup, elements.m_string, 0, outerList, i, bitStation, bitDepth, contact, e))
            elements.m_bOdExceedsHole = 1;
    }
}

void CTorqueandDrag::PlaceCentralizers(const TorqueDragElements& elements, const TorqueDragSetup& setup,
                                       std::vector<CentralizerInterval>& centralizers) {
    for (CentralizerInterval& centralizer : centralizers) {
        for (size_t k = 0; k < setup.m_components.size() && k < elements.m_string.size(); ++k) {
            if (setup.m_components[k].m_nRow != centralizer.m_nComponentRow)
                continue;
            centralizer.m_dDepthFrom = elements.m_string[k].m_dTop;
            centralizer.m_dDepthTo = elements.m_string[k].m_dBottom;
        }
    }
}

double CTorqueandDrag::ContactFactor(double od, double holeId) {
    if (holeId == 0.0 || holeId <= od)
        return 1.0;
    return 1.0 + kTndTwoOverPi * kTndContactSurfaceShare * std::atan(std::sqrt(holeId * holeId - od * od) / od);
}

double CTorqueandDrag::ViscousDrag(double od, double holeId, double pipeSpeed, double mudWeight, double pv,
                                   double coveredLength, double forceFactor) {
    const double gap = holeId - od;
    if (holeId == 0.0 || gap == 0.0)
        return 0.0;
    // Mean velocity of the mud that the moving pipe drags along the annulus
    // (clinging), ft/s.
    const double k = od / holeId;
    const double k2 = k * k;
    const double clinging = k / (1.0 - k2) + (std::sqrt((k2 * k2 + k) / (k + 1.0)) - k2) / (1.0 - k2);
    const double velocity = clinging * pipeSpeed * Units::kFeetPerMetre / 60.0;
    const double reynolds = velocity * mudWeight * gap / pv * 926.4;
    double friction = 0.0;
    if (reynolds > 2100.0)
        friction = 0.0791 / std::pow(reynolds, 0.25);
    else if (reynolds > 0.0)
        friction = 16.0 / reynolds;
    // Fanning pressure gradient of that flow (psi/ft) on the pipe's section
    // (sq in) over the element's length in feet gives pounds; in kN and then
    // the force unit.
    const double gradient = velocity * velocity * friction * mudWeight / (gap * 25.78);
    const double pounds = gradient * kTndQuarterPi * od * od * coveredLength * Units::kFeetPerMetre;
    return pounds * Units::kNewtonsPerPound / 1000.0 * forceFactor;
}

int CTorqueandDrag::PipeClassIndex(const std::string& text) {
    double number = 0.0;
    if (ParseWholeDouble(text, number))
        return number == 0.0 || number == 1.0 || number == 2.0 || number == 3.0 ? static_cast<int>(number) : 0;
    static const std::array<const char*, 4> kNames = {"New", "Premium", "Class 1", "Class 2"};
    for (size_t k = 0; k < kNames.size(); ++k)
        if (text == kNames[k])
            return static_cast<int>(k);
    return 0;
}
