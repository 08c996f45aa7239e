// The hydraulics run: reading and checking the inputs, the working tables, and
// the stand-by-stand loop over bit depths, flow rates and tripping speeds.
#include "engines/hydraulics/CHydraulics.h"
#include "engines/hydraulics/AnnularTerms.h"

#include "base/BitUnits.h"
#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "engines/hydraulics/CCasing_Design.h"
#include "engines/hydraulics/CCementing.h"
#include "engines/hydraulics/EngineConstants.h"
#include "engines/surveys/CSurveys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr const char* kRunCaption = "Zaveza Dozudavidiz";
constexpr const char* kRunStabilizerCaption = "Hydraulics";

// Component type codes the run treats specially.
constexpr int kRunBit = 0;
constexpr int kRunHoleOpener = 1;
constexpr int kRunCircSub = 2;
constexpr int kRunRss = 4;
constexpr int kRunMwd = 5;
constexpr int kRunMotor = 6;
constexpr int kRunTurbine = 7;
constexpr int kRunStabilizer = 8;
constexpr int kRunLiner = 14;
constexpr int kRunCasing = 15;
constexpr int kRunAgitator = 16;
constexpr int kRunReamer = 17;

// Well-geometry section types.
constexpr int kRunCasingSection = 1;
constexpr int kRunLinerSection = 2;
constexpr int kRunAirGap = 3;
constexpr int kRunOpenWater = 4;
constexpr int kRunRiser = 5;

constexpr int kRunRecordSlots = 62;
// A section without walls (air gap, open sea) is given an ID no pipe reaches.
constexpr double kRunNoWallId = 99999999.0;
constexpr double kRunTopComponentLength = 999999.0;
constexpr double kRunDeepestBottom = 99999.0;
// Past this many depth steps a mistyped depth or stand would exhaust memory.
constexpr double kRunMaxSteps = 1000000.0;
constexpr std::array<double, 5> kRunRopMultipliers = {1.0, 1.25, 1.5, 2.0, 2.5};
// Cells of one flow rate in a diagnostics row.
constexpr int kRunDiagCellsPerFlow = 12;

// "(gpm)", "(lpm)", "(m3/min)" or "(SCFM)".
std::string RunFlowLabel(int flowUnit) {
    return "(" + FlowUnitText(flowUnit) + ")";
}

double RunNotANumber() {
    return std::numeric_limits<double>::quiet_NaN();
}

// A number as a results cell: empty when it is not finite.
std::string RunCell(double value, int decimals) {
    return std::isfinite(value) ? FormatFixed(value, decimals) : std::string();
}

// A results cell with as many decimals as it takes to show three significant
// figures, and never fewer than two: the density of an air column, 0.020425
// ppg, reads "0.0204" where two decimals would show "0.02"; 0.0024475 sg
// reads "0.00245" and 2.4475 kg/m3 "2.45". Empty when not finite.
std::string RunCellThreeFigures(double value) {
    if (!std::isfinite(value))
        return std::string();
    int decimals = 2;
    if (value != 0.0) // the place of the first significant digit: -2 for 0.0204
        decimals = std::clamp(2 - static_cast<int>(std::floor(std::log10(std::fabs(value)))), 2, 15);
    return FormatFixed(value, decimals);
}

// A density as the results show it: an air-drilling run's with three
// significant figures, a liquid mud's with two decimals.
std::string RunCellOfDensity(const CHydraulics& h, double density) {
    return h.m_bAirDrilling ? RunCellThreeFigures(density) : RunCell(density, 2);
}

const std::string& RunTableText(const TextRows& table, int row, int column) {
    static const std::string kEmpty;
    return row >= 0 && static_cast<size_t>(row) < table.size()
               ? SurveyTableText(table[static_cast<size_t>(row)], column)
               : kEmpty;
}

// The texts of one column from row 1 down to the first empty cell.
std::vector<double> RunColumnValues(const TextRows& table) {
    std::vector<double> values;
    for (int r = 1; !RunTableText(table, r, 1).empty(); ++r)
        values.push_back(CAtof(RunTableText(table, r, 1)));
    return values;
}

struct RunComponent {
    std::string description;
    int type = -1;
    double od = 0.0; // in
    double id = 0.0;
    double length = 0.0; // ft
    double top = 0.0;
    double bottom = 0.0;
};

struct RunSection {
    int type = 0;
    std::string name;
    double top = 0.0; // ft
    double bottom = 0.0;
    double id = 0.0; // in
};

struct RunLabelledText {
    std::string label;
    std::string text; // as the page shows it
    double value = 0.0; // the number the run works with, in the page's unit
};

// A flow area of the string (bit, hole opener, circulating sub, shoe).
struct RunFlowArea {
    std::string label;
    double area = 0.0; // sq in
};

struct RunRheology {
    double pv = 0.0;
    double yp = 0.0;
    double nPipe = 0.0;
    double nAnnulus = 0.0;
    double kPipe = 0.0;
    double kAnnulus = 0.0;
    double nPowerLaw = 0.0;
    double kPowerLaw = 0.0;
};

// One annular loss with what the diagnostics show of it; the velocity is
// not a number when there is no annulus to flow through.
struct RunAnnulus {
    double loss = 0.0;
    double velocity = RunNotANumber(); // ft/min
    std::string regime;
};

// The values of one hole section and component pair at one flow rate.
struct RunHoleCleaning {
    double concentration = 0.0; // percent
    double dirtyMudWeight = 0.0;
    double carryingCapacity = 0.0;
    double slipVelocity = 0.0;         // ft/s
    std::array<double, 5> transport{}; // ft/s, one per ROP sensitivity
    double annularSquare = 0.0;        // Dh^2 - Dp^2, sq in
    bool notCleaning = false;          // the cuttings are not carried out at a steady load
    bool cuttingsFill = false;         // lifted, but the concentration would reach 100 %
};

// What one hole section and component pair gives at one flow rate: losses
// per foot of its length and the hole-cleaning values, which do not depend
// on the length.
struct RunPairValues {
    long long state = -1; // RunState::version they were computed for
    double mudWeight = 0.0;
    double boreGradient = 0.0; // psi/ft
    RunAnnulus clean;          // loss in psi/ft
    double velocity = 0.0;     // ft/min, after the carrying capacity index
    RunHoleCleaning cleaning;
    double dirtyMudWeight = 0.0; // the mud weight `dirty` was computed with
    RunAnnulus dirty;
};

// Everything the run prepares before its depth loop, in ft, in, ppg, gpm,
// psi and ft/min.
struct RunState {
    // unit factors: user unit to base unit
    double mudWeightFactor = 1.0;
    double lengthFactor = 1.0;
    double pressureFactor = 1.0;
    double flowFactor = 1.0;
    double volumeFactor = 1.0;
    double diameterFactor = 1.0;
    // The unit codes of the bit's jet velocity, impact force and power per area.
    int lengthUnit = 1;
    int weightUnit = 1;
    int diameterUnit = 1;
    int flowUnit = 1;

    int model = kModelBingham;
    RunRheology rheology;
    double mudWeight = 0.0;     // current, changes with air drilling and drilling data
    double pageMudWeight = 0.0; // as typed, times its factor; the air-drilling base when drilling with air
    int rpm = 0;
    double rop = 0.0; // ft/hr
    double pageRop = 0.0;
    double ecdAdjustment = 0.0;
    double cuttingsDiameter = 0.0;
    double cuttingsDensity = 0.0;
    double seaWaterGradient = 0.0;
    double calcDepth = 0.0;
    double surfaceLossTotal = 0.0;
    double bitDiameter = 0.0;
    double safetyFactor = 1.0;

    std::vector<RunComponent> components; // 1..n from the bit up; entry 0 unused
    std::vector<RunSection> sections;     // 0..m-1 from the surface down
    std::vector<RunFlowArea> tfaRows;
    std::vector<double> tfaShares;
    double totalTfa = 0.0;
    std::vector<RunLabelledText> surfaceLossRows;
    std::vector<std::array<double, 2>> fluids; // bbl, ppg
    std::vector<double> flows;                 // gpm
    std::vector<double> flowTexts;             // as typed
    std::vector<std::string> notCleaningNotes; // intervals whose cuttings are not lifted
    std::vector<double> tripSpeeds;            // ft/min
    std::vector<double> tripSpeedTexts;
    NumericSurveyTable surveyRows;
    double largestSurveyMd = -999999.0;
    bool vertical = false;

    bool riserless = false;
    double airGapBottom = 0.0;
    double seaBedBottom = 0.0;
    bool riserBoost = false;

    int surgeReference = kSurgeReferenceBit; // or 3: the user's depth
    double surgeMd = 0.0;
    double surgeTvd = -1.0;
    double shoeMd = -1.0;
    double shoeTvd = -1.0;

    std::vector<double> stepLengths; // 1..steps
    // Raised whenever the mud or the drilling parameters change.
    long long version = 0;
};

constexpr int kRunSurgeUserDepth = 3;

// Pressure of the sea and mud columns of a riserless well at a TVD, as an
// equivalent density: nothing down to the sea surface, sea water to the sea
// bed, mud below. The pressure is gauge, zero at the sea surface, as every
// pore and fracture EMW it is read against: an atmosphere added here would
// narrow the margin to the fracture line by 14.7 / (0.052 x TVD) ppg.
double RunRiserlessDensity(const RunState& s, double tvd, double mudWeight) {
    if (!(tvd > 0.0))
        return 0.0;
    const double a = s.airGapBottom;
    const double w = s.seaBedBottom;
    double pressure = 0.0;
    if (tvd > a && tvd <= w)
        pressure = (tvd - a) * s.seaWaterGradient;
    else if (tvd > w)
        pressure = (w - a) * s.seaWaterGradient + (tvd - w) * mudWeight * Units::kPsiPerFootPerPpg;
    return pressure / (Units::kPsiPerFootPerPpg * tvd);
}

// TVD and inclination at an MD; TVD = MD and no inclination above the
// first station and in a well taken as vertical.
void RunPositionAt(CSurveys& surveys, const RunState& s, double md, double& tvd, double& inclination) {
    tvd = md;
    inclination = 0.0;
    if (s.vertical || s.surveyRows.size() < 3)
        return;
    double azimuth = 0.0, north = 0.0, east = 0.0, mdOut = md;
    surveys.InterpolateRowsAtMD(s.surveyRows, &md, &inclination, &azimuth, &tvd, &north, &east, &mdOut);
}

double RunZeroIfNotFinite(double value) {
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

// The engine's per-interval formulas as the run calls them.
namespace {

double RunPipeLoss(const CHydraulics& h, const RunState& s, double flow, double id, double mudWeight, double length) {
    const RunRheology& r = s.rheology;
    double loss = 0.0;
    if (s.model == kModelBingham)
        loss = h.CalcPipePressureLoss(r.pv, r.nPipe, r.kPipe, flow, id, mudWeight, length);
    else
        loss = h.CalcApiIntervalLoss(flow, r.nPipe, r.kPipe, mudWeight, h.m_readings.m_dR3, h.m_readings.m_dR6, -1.0,
                                     id, length, kGeometryPipe, nullptr, nullptr);
    return RunZeroIfNotFinite(loss);
}

// The Bingham model takes the annular rate (with the riser boost); the API
// models the pumped rate.
RunAnnulus RunAnnularLoss(const CHydraulics& h, const RunState& s, double flow, double annularFlow, double hole,
                          double od, double mudWeight, double length) {
    RunAnnulus out;
    if (!(length > 0.0) || !(hole > od))
        return out;
    const RunRheology& r = s.rheology;
    if (s.model == kModelBingham)
        h.CalcAnnularPressureLoss(r.pv, r.nAnnulus, r.kAnnulus, annularFlow, hole, od, mudWeight, length, out.loss,
                                  out.velocity, out.regime);
    else
        out.loss =
            h.CalcApiIntervalLoss(flow, r.nAnnulus, r.kAnnulus, mudWeight, h.m_readings.m_dR3, h.m_readings.m_dR6, hole,
                                  od, length, kGeometryAnnulus, &out.regime, &out.velocity);
    out.loss = RunZeroIfNotFinite(out.loss);
    return out;
}

} // namespace

namespace {

// Cuttings transport in one annular interval: slip velocity, transport
// ratio, cuttings concentration and the mud weight with the cuttings in it,
// the carrying capacity index and the transport terms of the five ROP
// sensitivities. `velocity` is the interval's annular velocity (ft/min) from
// its clean loss; the carrying capacity index divides it by 100 in
// air-drilling mode. Nothing here depends on the interval's length.
RunHoleCleaning RunCleaning(const CHydraulics& h, RunState& s, double annularFlow, double hole, double od,
                            double mudWeight, double& velocity) {
    RunHoleCleaning out;
    const double ratio = od / hole;
    const double areaTerm = 36.0 * (1.0 - ratio * ratio);
    out.annularSquare = hole * hole - od * od;
    CuttingsTransportInputs in;
    in.plasticViscosity = s.rheology.pv;
    in.mudWeight = mudWeight;
    in.cuttingsDiameter = s.cuttingsDiameter;
    in.cuttingsDensity = s.cuttingsDensity;
    in.hole = hole;
    in.od = od;
    in.annularFlow = annularFlow;
    in.bitDiameter = s.bitDiameter;
    in.rop = s.rop;
    in.rpm = s.rpm;
    // The velocity that lifts the cuttings: the mud's, or in air drilling the
    // air's own annular velocity (the interval's `velocity`, ft/min), not the
    // liquid rate the SCFM stand for in the pressure losses.
    if (h.m_bAirDrilling)
        in.liftingVelocity = velocity / 60.0;
    const CuttingsTransport transport = CalcCuttingsTransport(in);
    out.slipVelocity = transport.slipVelocity;
    for (size_t j = 0; j < kRunRopMultipliers.size(); ++j) {
        const double rop = kRunRopMultipliers[j] * s.pageRop;
        out.transport[j] = rop / (areaTerm * (0.01778 * rop + 0.505));
    }
    // Where the cuttings slip as fast as the mud rises, or rise so slowly
    // that they would fill the annulus, the hole does not clean, and the run
    // says so; an interval the mud hardly moves through carries no
    // concentration either.
    out.notCleaning = velocity >= 0.1 && std::isfinite(transport.transportRatio) && !transport.cleans;
    out.cuttingsFill = transport.fills;
    if (velocity >= 0.1 && transport.cleans) {
        out.concentration = transport.concentration;
        out.dirtyMudWeight = transport.dirtyMudWeight;
    } else {
        out.dirtyMudWeight = mudWeight;
    }
    out.carryingCapacity = h.CalcCarryingCapacityIndex(s.rheology.pv, s.rheology.yp, h.m_readings, velocity, mudWeight);
    return out;
}

// Flow rates (gpm) that lift the cuttings at the five ROP sensitivities: the
// slip velocity, raised for inclination and slow rotation, plus transport.
std::array<double, 5> RunMinimumFlows(const RunHoleCleaning& cleaning, double inclination, int rpm, double mudWeight) {
    const double angleFactor = inclination < 45.0 ? 1.0 + inclination * (600.0 - rpm) * (mudWeight + 3.0) / 202500.0
                                                  : 1.0 + (mudWeight + 3.0) * (600.0 - rpm) / 4500.0;
    std::array<double, 5> flows{};
    for (size_t j = 0; j < flows.size(); ++j)
        flows[j] = (cleaning.slipVelocity * angleFactor + cleaning.transport[j]) * 60.0 * cleaning.annularSquare / 24.5;
    return flows;
}

// Effective OD of a stabilised component (stabiliser, reamer, or the
// stabiliser of an RSS, MWD, motor or turbine): the blades cover part of the
// circumference over their length, the body the rest. Inches.
double RunBladedOd(const std::vector<std::string>& record, int type, double diameterFactor, double lengthFactor) {
    const double bladeOd = CAtof(SurveyTableText(record, 13)) * diameterFactor;
    double bodyOd = CAtof(SurveyTableText(record, 2)) * diameterFactor;
    if (bladeOd == bodyOd)
        bodyOd = bladeOd - 1.0;
    const bool ownBlades = type == kRunStabilizer || type == kRunReamer;
    // The blades' width and length are small sizes, in the diameter unit.
    const double width = CAtof(SurveyTableText(record, ownBlades ? 18 : 19)) * diameterFactor;
    const double count = CAtof(SurveyTableText(record, ownBlades ? 19 : 20));
    const double coverage = width * count / (kEnginePi * bladeOd);
    const double bladeLength = CAtof(SurveyTableText(record, 14)) * diameterFactor;
    const double length = CAtof(SurveyTableText(record, 8)) * lengthFactor * Units::kInchesPerFoot;
    return (((coverage * bladeOd + (1.0 - coverage) * bodyOd) * bladeLength) + bodyOd * (length - bladeLength)) /
           length;
}

// Effective OD of a centralised casing or liner: the centralisers' share of
// the length at their blade-and-body OD, the rest at the casing OD. Inches.
double RunCentralisedOd(const std::vector<std::string>& record, double diameterFactor, double lengthFactor,
                        const std::function<void(const std::string&)>& warn) {
    const double casingOd = CAtof(SurveyTableText(record, 2)) * diameterFactor;
    double bladeOd = CAtof(SurveyTableText(record, 16)) * diameterFactor;
    double bodyOd =
        SurveyTableText(record, 26).empty() ? casingOd : CAtof(SurveyTableText(record, 26)) * diameterFactor;
    if (bodyOd < casingOd) {
        warn("Warning: casing centralizer body OD < casing OD, casing body OD will be used");
        bodyOd = casingOd;
    }
    if (bodyOd > bladeOd) {
        warn("Warning: casing centralizer blade OD < casing OD, casing body OD will be used");
        bladeOd = bodyOd;
    }
    const double length = CAtof(SurveyTableText(record, 8)) * lengthFactor * Units::kInchesPerFoot;
    // The spacing is a length (length unit), the centralisers' length and
    // blade width small sizes (diameter unit).
    const double spacing = CAtof(SurveyTableText(record, 15)) * lengthFactor;
    const double count = length / (spacing * Units::kInchesPerFoot);
    const double centraliserLength = count * (CAtof(SurveyTableText(record, 17)) * diameterFactor);
    if (bladeOd == bodyOd)
        bodyOd = bladeOd - 1.0;
    const double coverage = CAtof(SurveyTableText(record, 18)) * diameterFactor *
                            CAtof(SurveyTableText(record, 19)) / (bladeOd * kEnginePi);
    if (!(spacing > 0.0) || !(bladeOd > 0.0))
        return RunNotANumber();
    return ((length - centraliserLength) * casingOd +
            centraliserLength * (bladeOd * coverage + (1.0 - coverage) * bodyOd)) /
           length;
}

bool RunFilled(const std::vector<std::string>& record, std::initializer_list<int> slots) {
    for (int slot : slots)
        if (SurveyTableText(record, slot).empty())
            return false;
    return true;
}

} // namespace

namespace {

// Density of the mud column when additional fluids stand in the annulus
// above the mud: their volumes fill the annulus from the top, the page's mud
// the rest; once they overfill it, the page's mud weight again.
double RunFluidsDensity(const RunState& s, double depth, double holeSum, double pipeSum) {
    const double hole = holeSum / depth;
    const double pipe = pipeSum / depth;
    const double annularVolume = depth * (hole * hole - pipe * pipe) / Units::kDiameterSquaredFeetPerBarrel;
    double volume = 0.0;
    double mass = 0.0;
    double density = s.pageMudWeight;
    for (const std::array<double, 2>& fluid : s.fluids) {
        const double v = fluid[0] * s.volumeFactor;
        volume += v;
        mass += fluid[1] * s.mudWeightFactor * v;
        density = volume <= annularVolume ? ((annularVolume - volume) * s.pageMudWeight + mass) / annularVolume
                                          : s.pageMudWeight;
    }
    return density;
}

// ECD along the well with the bit at the calculation depth: for every step
// depth, the annular losses of the string above that depth. Losses grow
// linearly with the interval length, so each interval's loss per foot at
// the final position serves every depth. False when a component is not
// narrower than a hole section it stands in.
bool RunEcdSnapshot(const CHydraulics& h, const HydraulicsRunInputs& in, const RunState& s, int steps,
                    const std::vector<double>& stepMd, const std::vector<double>& stepTvd,
                    const std::vector<std::vector<double>>& overlap, HydraulicsRunResults& out) {
    const int sectionCount = static_cast<int>(s.sections.size());
    const int componentCount = static_cast<int>(s.components.size()) - 1;
    const size_t flowCount = s.flows.size();
    for (int u = 0; u < sectionCount; ++u)
        for (int k = 1; k <= componentCount; ++k)
            if (overlap[static_cast<size_t>(u)][static_cast<size_t>(k)] > 0.0 &&
                s.components[static_cast<size_t>(k)].od >= s.sections[static_cast<size_t>(u)].id)
                return false;

    // gradients[(u * componentCount + k - 1) * flowCount + v]: psi per ft
    std::vector<double> gradients(static_cast<size_t>(sectionCount * componentCount) * flowCount, 0.0);
    for (int u = 0; u < sectionCount; ++u)
        for (int k = 1; k <= componentCount; ++k) {
            const double length = overlap[static_cast<size_t>(u)][static_cast<size_t>(k)];
            if (!(length > 0.0))
                continue;
            const double hole = s.sections[static_cast<size_t>(u)].id;
            const double od = s.components[static_cast<size_t>(k)].od;
            for (size_t v = 0; v < flowCount; ++v) {
                const double flow = s.flows[v];
                const RunAnnulus loss = RunAnnularLoss(h, s, flow, flow, hole, od, s.mudWeight, length);
                gradients[(static_cast<size_t>(u * componentCount + k - 1)) * flowCount + v] =
                    loss.loss / length + AnnularRotationLoss(s.rpm, 1.0, od, hole);
            }
        }

    const std::string flowLabel = RunFlowLabel(in.m_nFlowUnit);
    out.m_ecdSnapshot.assign(static_cast<size_t>(steps) + 1, std::vector<std::string>(flowCount + 1));
    out.m_ecdSnapshot[0][0] = "Depth";
    for (size_t v = 0; v < flowCount; ++v)
        out.m_ecdSnapshot[0][v + 1] = "ECD Snapshot @ " + FormatFixed(s.flowTexts[v], 2) + flowLabel;

    std::vector<double> annular(flowCount);
    for (int row = 1; row <= steps; ++row) {
        const double depth = stepMd[static_cast<size_t>(row)];
        const double tvd = stepTvd[static_cast<size_t>(row)];
        std::fill(annular.begin(), annular.end(), 0.0);
        double holeSum = 0.0;
        double pipeSum = 0.0;
        for (int u = 0; u < sectionCount; ++u) {
            const RunSection& section = s.sections[static_cast<size_t>(u)];
            for (int k = 1; k <= componentCount; ++k) {
                const RunComponent& c = s.components[static_cast<size_t>(k)];
                if (c.top >= depth)
                    continue;
                const double length =
                    CCementing::IntervalOverlap(section.top, section.bottom, c.top, std::min(c.bottom, depth));
                if (!(length > 0.0))
                    continue;
                holeSum += length * section.id;
                pipeSum += length * c.od;
                for (size_t v = 0; v < flowCount; ++v)
                    annular[v] += length * gradients[(static_cast<size_t>(u * componentCount + k - 1)) * flowCount + v];
            }
        }
        double base = s.fluids.empty() ? s.mudWeight : RunFluidsDensity(s, depth, holeSum, pipeSum);
        if (s.riserless)
            base = RunRiserlessDensity(s, tvd, base);
        std::vector<std::string>& cells = out.m_ecdSnapshot[static_cast<size_t>(row)];
        cells[0] = FormatFixed(depth / s.lengthFactor, 2);
        for (size_t v = 0; v < flowCount; ++v) {
            const double loss = s.flows[v] > 0.0 ? annular[v] : 0.0;
            double ecd = base + s.ecdAdjustment;
            if (tvd > 0.0)
                ecd += loss / (Units::kPsiPerFootPerPpg * tvd);
            cells[v + 1] = RunCell(ecd / s.mudWeightFactor, 4);
        }
    }
    return true;
}

// Surge and swab equivalent mud weights of one step for every tripping
// speed, over the string above the reference depth.
// `baseText` receives the density they were worked on, as shown.
void RunSurgeAndSwab(const CHydraulics& h, const HydraulicsRunInputs& in, const RunState& s, int step, int steps,
                     double bitMd, double bitTvd, double lastFlow, const std::vector<std::vector<double>>& overlap,
                     std::vector<std::string>& summaryRow, std::string& baseText) {
    const bool atBit = s.surgeReference == kSurgeReferenceBit;
    const double referenceMd = atBit ? bitMd : s.surgeMd;
    const double referenceTvd = atBit ? bitTvd : s.surgeTvd;
    const int pipeEnd = in.m_nPipeEndIndex == 1 ? kPipeCloseEnded : kPipeOpenEnded;
    const int sectionCount = static_cast<int>(s.sections.size());
    const int componentCount = static_cast<int>(s.components.size()) - 1;
    const double base = s.riserless ? RunRiserlessDensity(s, referenceTvd, s.pageMudWeight) : s.pageMudWeight;
    baseText = RunCellOfDensity(h, base / s.mudWeightFactor);
    for (size_t j = 0; j < s.tripSpeeds.size(); ++j) {
        const double speed = s.tripSpeeds[j];
        double surgeTotal = 0.0;
        double swabTotal = 0.0;
        for (int u = 0; u < sectionCount; ++u) {
            const RunSection& section = s.sections[static_cast<size_t>(u)];
            for (int k = componentCount; k >= 1; --k) {
                const double full = overlap[static_cast<size_t>(u)][static_cast<size_t>(k)];
                const RunComponent& c = s.components[static_cast<size_t>(k)];
                double length = 0.0;
                if (referenceMd <= c.top)
                    length = 0.0;
                else if (referenceMd >= c.bottom)
                    length = full;
                else if (full > 0.0)
                    length = CCementing::IntervalOverlap(section.top, section.bottom, c.top, referenceMd);
                if (!(length > 0.0))
                    continue;
                double surge = 0.0;
                double swab = 0.0;
                h.CalcSurgeSwabPressure(s.rheology.nPowerLaw, s.rheology.kPowerLaw, speed, section.id, c.od, c.id,
                                        pipeEnd, length, lastFlow, s.totalTfa, surge, swab);
                surgeTotal += surge;
                swabTotal += swab;
            }
        }
        double acceleration = 0.0;
        if (h.m_bPipeAcceleration) {
            const double g = h.m_dGravity;
            acceleration = std::sqrt(g / ((h.m_dMudCompressibility + 0.85) * s.mudWeight)) * speed * s.mudWeight / g;
            if (h.m_bLimitAcceleration)
                acceleration = std::min(acceleration, swabTotal);
            if (h.m_bContinuousTripping && step != 1 && step != steps)
                acceleration = 0.0;
        }
        const double surgePressure = acceleration + surgeTotal + h.m_dMpdBackPressure;
        const double swabPressure = acceleration + swabTotal - h.m_dMpdBackPressure;
        double surgeEmw = 0.0;
        double swabEmw = 0.0;
        if (referenceTvd > 0.0) {
            surgeEmw = surgePressure / (Units::kPsiPerFootPerPpg * referenceTvd);
            swabEmw = swabPressure / (Units::kPsiPerFootPerPpg * referenceTvd);
        }
        const size_t g = 2 + 5 * j;
        summaryRow[g + 3] = RunCell((base + surgeEmw) / s.mudWeightFactor, 4);
        summaryRow[g + 4] = RunCell((base - swabEmw) / s.mudWeightFactor, 4);
    }
}

} // namespace

namespace {

// The last row of the drilling data at or above the bit, from `position`
// on, whose `column` is filled; `position` moves to it.
bool RunDrillingDataAt(const TextRows& data, int& position, double bitMd, double lengthFactor,
                       const std::function<bool(const std::vector<std::string>&)>& filled) {
    bool found = false;
    for (int r = std::max(position, 1); static_cast<size_t>(r) < data.size(); ++r) {
        const std::vector<std::string>& row = data[static_cast<size_t>(r)];
        if (SurveyTableText(row, 1).empty())
            continue;
        if (CAtof(SurveyTableText(row, 1)) * lengthFactor > bitMd)
            break;
        if (filled(row)) {
            position = r;
            found = true;
        }
    }
    return found;
}

void RunApplyDrillingData(CHydraulics& h, const TextRows& data, std::array<int, 4>& positions, RunState& s,
                          double bitMd) {
    ++s.version;
    const auto cellFilled = [](int column) {
        return [column](const std::vector<std::string>& row) { return !SurveyTableText(row, column).empty(); };
    };
    const auto rowText = [&data](int row, int column) -> const std::string& { return RunTableText(data, row, column); };
    if (RunDrillingDataAt(data, positions[0], bitMd, s.lengthFactor, cellFilled(10)))
        s.mudWeight = CAtof(rowText(positions[0], 10)) * s.mudWeightFactor;
    if (RunDrillingDataAt(data, positions[1], bitMd, s.lengthFactor, cellFilled(19)))
        s.rop = CAtof(rowText(positions[1], 19)) * s.lengthFactor;
    if (RunDrillingDataAt(data, positions[2], bitMd, s.lengthFactor, cellFilled(4)))
        s.rpm = CAtoi(rowText(positions[2], 4));
    const auto readingsFilled = [](const std::vector<std::string>& row) {
        for (int c = 13; c <= 18; ++c)
            if (SurveyTableText(row, c).empty())
                return false;
        return true;
    };
    const auto pvYpFilled = [](const std::vector<std::string>& row) {
        return !SurveyTableText(row, 11).empty() && !SurveyTableText(row, 12).empty();
    };
    const auto rheologyFilled = [&](const std::vector<std::string>& row) {
        return readingsFilled(row) || pvYpFilled(row);
    };
    if (RunDrillingDataAt(data, positions[3], bitMd, s.lengthFactor, rheologyFilled)) {
        const std::vector<std::string>& row = data[static_cast<size_t>(positions[3])];
        if (readingsFilled(row)) {
            h.m_readings.m_dR600 = CAtof(SurveyTableText(row, 13));
            h.m_readings.m_dR300 = CAtof(SurveyTableText(row, 14));
            h.m_readings.m_dR200 = CAtof(SurveyTableText(row, 15));
            h.m_readings.m_dR100 = CAtof(SurveyTableText(row, 16));
            h.m_readings.m_dR6 = CAtof(SurveyTableText(row, 17));
            h.m_readings.m_dR3 = CAtof(SurveyTableText(row, 18));
        }
        if (pvYpFilled(row)) {
            s.rheology.pv = CAtof(SurveyTableText(row, 11));
            s.rheology.yp = CAtof(SurveyTableText(row, 12));
        }
        RunRheology& r = s.rheology;
        h.CalcRheologyParams(r.pv, r.yp, h.m_readings, s.model, r.nPipe, r.nAnnulus, r.kPipe, r.kAnnulus, r.nPowerLaw,
                             r.kPowerLaw);
    }
}

std::string RunRopUnitText(int lengthUnit) {
    if (lengthUnit == 1)
        return "ft/hr";
    if (lengthUnit == 2)
        return "USft/hr";
    return "m/hr";
}

// The rows and depths of one depth step that every flow rate shares.
struct RunStep {
    int number = 0;
    double bitMd = 0.0; // ft
    double tvd = 0.0;
    double inclination = 0.0;
    int intervalCount = 0;
    size_t block = 0;         // the separator row
    size_t firstInterval = 0; // rows of the block
    size_t tfaRow = 0;
    size_t lossRow = 0;
    size_t totalsRow = 0;
    double holeSum = 0.0; // sum of interval length x hole ID over the string
    double pipeSum = 0.0; // the same with the component OD
    bool haveMinimum = false;
    std::array<double, 5> minimumFlow{}; // of the interval needing the most
};

// One flow rate at one depth step: the interval losses and hole cleaning,
// the bit, the pump pressure and the clean and dirty ECD, into the step's
// diagnostics block (cells of flow rate v) and summary row.
void RunFlowRate(const CHydraulics& h, RunState& s, int v, const std::vector<std::vector<double>>& overlap,
                 std::vector<RunPairValues>& pairValues, const std::vector<RunLabelledText>& shownLosses, RunStep& at,
                 std::vector<std::string>& summaryRow, TextRows& diagnostics) {
    const int flowCount = static_cast<int>(s.flows.size());
    const int sectionCount = static_cast<int>(s.sections.size());
    const int componentCount = static_cast<int>(s.components.size()) - 1;
    const double lf = s.lengthFactor;
    const double pf = s.pressureFactor;
    const double mwf = s.mudWeightFactor;
    const double flow = s.flows[static_cast<size_t>(v)];
    const size_t c = static_cast<size_t>(kRunDiagCellsPerFlow * v + 1);
    const double mudWeight = s.fluids.empty() ? s.mudWeight : RunFluidsDensity(s, at.bitMd, at.holeSum, at.pipeSum);
    double boreTotal = 0.0;
    double cleanTotal = 0.0;
    double dirtyTotal = 0.0;
    double lastDirtyMudWeight = s.riserless ? RunRiserlessDensity(s, at.tvd, mudWeight) : mudWeight;
    // Where the cuttings of an interval slip at least as fast as the mud
    // rises there is no steady cuttings load, so no dirty mud weight, dirty
    // loss or dirty ECD of this flow rate: its dirty cells say so.
    bool notClean = false;

    diagnostics[at.block][c] = "###########";
    diagnostics[at.block + 1][c] = "Depth:";
    diagnostics[at.block + 1][c + 1] = FormatFixed(at.bitMd / lf, 2);
    static const std::array<const char*, 11> kDiagHeadings = {
        "No.",       "Pipe Section", "Hole Section", "Bore Ploss", "Annular P_Loss", "Annular Velocity",
        "Flow Type", "Cutting %",    "CCI",          "Top",        "Bottom"};
    for (size_t i = 0; i < kDiagHeadings.size(); ++i)
        diagnostics[at.block + 2][c + i] = kDiagHeadings[i];

    size_t row = at.firstInterval;
    double runningTop = 0.0;
    for (int u = 0; u < sectionCount; ++u) {
        const RunSection& section = s.sections[static_cast<size_t>(u)];
        for (int k = componentCount; k >= 1; --k) {
            const double length = overlap[static_cast<size_t>(u)][static_cast<size_t>(k)];
            if (!(length > 0.0))
                continue;
            const RunComponent& component = s.components[static_cast<size_t>(k)];
            const double hole = section.id;
            const double od = component.od;
            const double annularFlow = flow + (s.riserBoost && u == 0 ? h.m_dRiserBoostRate : 0.0);

            // Every value of the pair grows with its length or does
            // not depend on it: computed per foot once and kept while
            // the mud and the drilling parameters stay the same.
            RunPairValues& pair = pairValues[(static_cast<size_t>(u) * (static_cast<size_t>(componentCount) + 1) +
                                              static_cast<size_t>(k)) *
                                                 static_cast<size_t>(flowCount) +
                                             static_cast<size_t>(v)];
            if (pair.state != s.version || pair.mudWeight != mudWeight) {
                pair.state = s.version;
                pair.mudWeight = mudWeight;
                pair.boreGradient = RunPipeLoss(h, s, flow, component.id, mudWeight, 1.0);
                pair.clean = RunAnnularLoss(h, s, flow, annularFlow, hole, od, mudWeight, 1.0);
                pair.velocity = pair.clean.velocity;
                pair.cleaning = RunCleaning(h, s, annularFlow, hole, od, mudWeight, pair.velocity);
                pair.dirtyMudWeight = RunNotANumber();
            }
            double dirtyMudWeight = pair.cleaning.dirtyMudWeight;
            if (s.riserless)
                dirtyMudWeight =
                    u >= 2 ? RunRiserlessDensity(s, at.tvd, dirtyMudWeight) : RunRiserlessDensity(s, at.tvd, mudWeight);
            if (!(pair.dirtyMudWeight == dirtyMudWeight)) {
                pair.dirtyMudWeight = dirtyMudWeight;
                pair.dirty = RunAnnularLoss(h, s, flow, annularFlow, hole, od, dirtyMudWeight, 1.0);
            }
            lastDirtyMudWeight = dirtyMudWeight;
            const RunHoleCleaning& cleaning = pair.cleaning;

            const double boreLoss = pair.boreGradient * length;
            const double cleanLoss = pair.clean.loss * length;
            const double rotation = AnnularRotationLoss(s.rpm, length, od, hole);
            boreTotal += boreLoss;
            cleanTotal += rotation + cleanLoss;
            dirtyTotal += rotation + pair.dirty.loss * length;
            double velocity = pair.velocity;
            const std::string* regime = &pair.clean.regime;
            if (s.model != kModelBingham) {
                velocity = pair.dirty.velocity;
                regime = &pair.dirty.regime;
            }

            // The hole is clean only when every interval is: the step keeps
            // the rates of the interval that needs the most flow. The pipe in
            // open sea needs no hole cleaning.
            if (section.type != kRunAirGap && section.type != kRunOpenWater) {
                const std::array<double, 5> flows = RunMinimumFlows(cleaning, at.inclination, s.rpm, mudWeight);
                bool finite = true;
                for (double q : flows)
                    finite = finite && std::isfinite(q);
                if (finite && (!at.haveMinimum || flows[0] > at.minimumFlow[0])) {
                    at.minimumFlow = flows;
                    at.haveMinimum = true;
                }
            }

            std::vector<std::string>& cells = diagnostics[row];
            cells[c] = FormatInt(static_cast<long long>(v) * at.intervalCount +
                                 static_cast<long long>(row - at.firstInterval) + 1);
            cells[c + 1] = component.description;
            cells[c + 2] = section.name;
            cells[c + 3] = RunCell(boreLoss * s.safetyFactor / pf, 2);
            cells[c + 4] = RunCell((cleanLoss + rotation) * s.safetyFactor / pf, 2);
            cells[c + 5] = RunCell(velocity / lf, 2);
            cells[c + 6] = *regime;
            cells[c + 7] = cleaning.notCleaning ? std::string() : RunCell(cleaning.concentration, 2);
            // The pipe in open sea carries no cuttings up a hole.
            if (cleaning.notCleaning && section.type != kRunAirGap && section.type != kRunOpenWater)
                notClean = true;
            if (cleaning.notCleaning) {
                const std::string note = "The hole does not clean at " + FormatFixed(s.flowTexts[static_cast<size_t>(v)], 2) +
                                         RunFlowLabel(s.flowUnit) + " around " + component.description + " in " +
                                         section.name +
                                         (cleaning.cuttingsFill
                                              ? ": the cuttings would fill the annulus (a concentration of 100 % or more)"
                                              : ": the cuttings slip at least as fast as the mud rises");
                if (std::find(s.notCleaningNotes.begin(), s.notCleaningNotes.end(), note) == s.notCleaningNotes.end())
                    s.notCleaningNotes.push_back(note);
            }
            cells[c + 8] = RunCell(cleaning.carryingCapacity, 2);
            cells[c + 9] = FormatFixed(runningTop / lf, 2);
            runningTop += length;
            cells[c + 10] = FormatFixed(runningTop / lf, 2);
            ++row;
        }
    }
    if (!(flow > 0.0)) {
        boreTotal = 0.0;
        cleanTotal = 0.0;
    }

    // Bit and nozzle hydraulics, shared out over the flow areas.
    BitHydraulics bit;
    if (!s.tfaRows.empty())
        bit = h.CalcBitHydraulicsOfFlowArea(s.totalTfa, mudWeight, flow, s.bitDiameter);
    const double bitDrop = bit.pressureDrop;
    // The bit formulas work in ft/s, lbs and HHP per square inch; the
    // results are written in the project's units, as the pressure drop is.
    for (size_t t = 0; t < s.tfaRows.size(); ++t) {
        const std::string& label = s.tfaRows[t].label;
        const double share = s.tfaShares[t];
        std::vector<std::string>& cells = diagnostics[at.tfaRow + t];
        cells[c] = label;
        cells[c + 1] = RunCell(share * bitDrop / pf, 2);
        cells[c + 2] = label + " HHP:";
        cells[c + 3] = RunCell(share * bit.hhp, 2);
        cells[c + 4] = label + " HHP" + PowerPerAreaUnitText(s.diameterUnit) + ":";
        cells[c + 5] = RunCell(Units::PerSquareInchToPerDiameterArea(share * bit.hhpPerSqIn, s.diameterUnit), 2);
        cells[c + 6] = label + " JV (" + JetVelocityUnitText(s.lengthUnit) + "):";
        cells[c + 7] = RunCell(Units::FeetPerSecondToJetVelocity(share * bit.jetVelocity, s.lengthUnit), 2);
        cells[c + 8] = label + " IF (" + ImpactForceUnitText(s.weightUnit) + "):";
        cells[c + 9] = RunCell(Units::PoundsToImpactForce(share * bit.impactForce, s.weightUnit), 2);
    }
    for (size_t l = 0; l < shownLosses.size(); ++l) {
        diagnostics[at.lossRow + l][c] = shownLosses[l].label;
        diagnostics[at.lossRow + l][c + 1] = shownLosses[l].text;
    }

    double spp = (bitDrop + s.surfaceLossTotal + boreTotal + cleanTotal) * s.safetyFactor;
    if (!(flow > 0.0))
        spp = 0.0;
    const double base = s.riserless ? RunRiserlessDensity(s, at.tvd, mudWeight) : mudWeight;
    const double mpd = h.m_dMpdBackPressure;
    double cleanEcd = base + s.ecdAdjustment;
    double dirtyEcd = lastDirtyMudWeight + s.ecdAdjustment;
    if (at.tvd > 0.0) {
        cleanEcd += (cleanTotal + mpd) / (Units::kPsiPerFootPerPpg * at.tvd);
        dirtyEcd += (dirtyTotal + mpd) / (Units::kPsiPerFootPerPpg * at.tvd);
    }
    const size_t g = static_cast<size_t>(2 + 5 * v);
    summaryRow[g] = RunCell(spp / pf, 2);
    summaryRow[g + 1] = RunCell(cleanEcd / mwf, 4);
    summaryRow[g + 2] = notClean ? std::string(kHydraulicsNotCleanText) : RunCell(dirtyEcd / mwf, 4);

    std::vector<std::string>& totals = diagnostics[at.totalsRow];
    totals[c] = "Flow Rate:";
    totals[c + 1] = RunCell(flow / s.flowFactor, 2);
    totals[c + 2] = "SPP:";
    totals[c + 3] = RunCell(spp / pf, 2);
    totals[c + 4] = "cECD:";
    totals[c + 5] = RunCell(cleanEcd / mwf, 2);
    totals[c + 6] = "dECD:";
    totals[c + 7] = notClean ? std::string(kHydraulicsNotCleanText) : RunCell(dirtyEcd / mwf, 2);
    totals[c + 8] = "Ann Ploss";
    totals[c + 9] = RunCell((cleanTotal + mpd) / pf, 2);
}

// The results tables with their headings and a row for every step.
void RunStartTables(const HydraulicsRunInputs& in, const RunState& s, int steps, HydraulicsRunResults& out) {
    const int flowCount = static_cast<int>(s.flows.size());
    const int tripCount = static_cast<int>(s.tripSpeeds.size());
    const int groups = std::max(flowCount, tripCount);
    const std::string flowLabel = RunFlowLabel(in.m_nFlowUnit);

    // Summary: counts and rates, headings, one row per step, nine empty lines.
    out.m_summary.assign(static_cast<size_t>(steps) + 11, {});
    std::vector<std::string>& counts = out.m_summary[0];
    counts.assign(static_cast<size_t>(2 + 5 * groups), std::string());
    counts[0] = FormatInt(flowCount);
    counts[1] = FormatInt(tripCount);
    std::vector<std::string>& headings = out.m_summary[1];
    headings.assign(counts.size(), std::string());
    headings[1] = "Depth";
    for (int j = 0; j < groups; ++j) {
        const size_t c = static_cast<size_t>(2 + 5 * j);
        if (j < flowCount)
            counts[c] = FormatFixed(s.flowTexts[static_cast<size_t>(j)], 2);
        if (j < tripCount)
            counts[c + 2] = FormatFixed(s.tripSpeedTexts[static_cast<size_t>(j)], 2);
        headings[c] = "SPP";
        headings[c + 1] = "cECD";
        headings[c + 2] = "dECD";
        headings[c + 3] = "Surge";
        headings[c + 4] = "Swab";
    }
    for (int step = 1; step <= steps; ++step)
        out.m_summary[static_cast<size_t>(step) + 1].assign(counts.size(), std::string());

    const size_t diagCells = static_cast<size_t>(kRunDiagCellsPerFlow * flowCount + 1);
    out.m_diagnostics.assign(1, std::vector<std::string>(diagCells));
    out.m_diagnostics[0][0] = FormatInt(flowCount);

    out.m_holeCleaning.assign(static_cast<size_t>(steps) + 2, std::vector<std::string>(6));
    out.m_holeCleaning[0][0] = "Depth";
    for (size_t j = 0; j < kRunRopMultipliers.size(); ++j)
        out.m_holeCleaning[0][j + 1] = "Minimum Flowrate " + flowLabel + " @ " +
                                       FormatFixed(kRunRopMultipliers[j] * s.pageRop / s.lengthFactor, 2) +
                                       RunRopUnitText(in.m_nLengthUnit);

    out.m_depthIndex.assign(static_cast<size_t>(steps) + 1, HydraulicsDepthIndexEntry{});
    out.m_equivalentMudWeights.assign(static_cast<size_t>(steps), std::string());
    out.m_surgeSwabMudWeights.assign(static_cast<size_t>(steps), std::string());
}

// The depth loop: every stand down to the calculation depth, every flow rate
// and tripping speed at each. False when the ECD snapshot finds a component
// wider than the hole it stands in.
bool RunDepthSteps(CHydraulics& h, const HydraulicsRunInputs& in, RunState& s, int steps, HydraulicsRunResults& out) {
    const HydraulicsRunCallbacks& callbacks = in.m_callbacks;
    const int flowCount = static_cast<int>(s.flows.size());
    const int sectionCount = static_cast<int>(s.sections.size());
    const int componentCount = static_cast<int>(s.components.size()) - 1;
    const double lf = s.lengthFactor;
    const double mwf = s.mudWeightFactor;

    RunStartTables(in, s, steps, out);
    const size_t diagCells = static_cast<size_t>(kRunDiagCellsPerFlow * flowCount + 1);
    // Rows of a block: separator, depth, headings, intervals, bit, losses and
    // the empty and totals rows; an interval at most per section and component.
    out.m_diagnostics.reserve(1 +
                              static_cast<size_t>(steps) * (static_cast<size_t>(sectionCount + componentCount) +
                                                            s.tfaRows.size() + s.surfaceLossRows.size() + 7) +
                              11);

    std::vector<RunLabelledText> shownLosses;
    for (const RunLabelledText& row : s.surfaceLossRows)
        if (!row.text.empty() && row.text != "0")
            shownLosses.push_back(row);

    CSurveys surveys;
    std::vector<double> stepMd(static_cast<size_t>(steps) + 1, 0.0);
    std::vector<double> stepTvd(static_cast<size_t>(steps) + 1, 0.0);
    // overlap[u][k]: length of component k inside hole section u
    std::vector<std::vector<double>> overlap(static_cast<size_t>(sectionCount),
                                             std::vector<double>(static_cast<size_t>(componentCount) + 1, 0.0));
    std::array<int, 4> dataPositions = {1, 1, 1, 1};
    const bool useData = in.m_nUseDrillingData == 1 && in.m_drillingData.size() > 1;
    const double lastFlow = flowCount > 0 ? s.flows.back() : 0.0;
    std::vector<RunPairValues> pairValues(static_cast<size_t>(sectionCount) *
                                          (static_cast<size_t>(componentCount) + 1) * static_cast<size_t>(flowCount));
    double bitMd = 0.0;

    for (int step = 1; step <= steps; ++step) {
        if (callbacks.progress)
            callbacks.progress(step, steps);
        RunStep at;
        at.number = step;
        bitMd += s.stepLengths[static_cast<size_t>(step)];
        at.bitMd = bitMd;
        RunPositionAt(surveys, s, bitMd, at.tvd, at.inclination);
        stepMd[static_cast<size_t>(step)] = bitMd;
        stepTvd[static_cast<size_t>(step)] = at.tvd;

        if (h.m_bAirDrilling) {
            // The air column's weight from its gas gradient at the bit, from
            // the air-drilling base at every depth: the gradient also gives
            // the gas its gravity, so starting from the last step's result
            // would shrink the column towards nothing, the faster the shorter
            // the stands.
            const CCasing_Design design;
            const double gradient = s.pageMudWeight * Units::kPsiPerFootPerPpg;
            const double temperature = design.StaticTemperature(at.tvd);
            // The gas law on absolute pressure and temperature: the column's
            // gauge pressure plus the atmosphere (the shown pressures stay
            // gauge).
            const double gasMudWeight =
                design.GasGradientAtGauge(gradient * at.tvd, temperature, gradient) / Units::kPsiPerFootPerPpg;
            s.mudWeight = std::isfinite(gasMudWeight) && gasMudWeight > 0.0 ? gasMudWeight : s.pageMudWeight;
            ++s.version;
        }
        std::vector<std::string>& summaryRow = out.m_summary[static_cast<size_t>(step) + 1];
        summaryRow[1] = FormatFixed(bitMd / lf, 2);
        if (useData)
            RunApplyDrillingData(h, in.m_drillingData, dataPositions, s, bitMd);

        // String intervals from the bit up, and their overlap with the hole.
        for (int k = 1; k <= componentCount; ++k) {
            RunComponent& c = s.components[static_cast<size_t>(k)];
            c.bottom = k == 1 ? bitMd : s.components[static_cast<size_t>(k) - 1].top;
            c.top = c.bottom - c.length;
        }
        for (int u = 0; u < sectionCount; ++u) {
            const RunSection& section = s.sections[static_cast<size_t>(u)];
            for (int k = 1; k <= componentCount; ++k) {
                const RunComponent& c = s.components[static_cast<size_t>(k)];
                const double length = CCementing::IntervalOverlap(section.top, section.bottom, c.top, c.bottom);
                overlap[static_cast<size_t>(u)][static_cast<size_t>(k)] = length;
                if (length > 0.0) {
                    ++at.intervalCount;
                    at.holeSum += length * section.id;
                    at.pipeSum += length * c.od;
                }
            }
        }

        if (step == steps && !RunEcdSnapshot(h, in, s, steps, stepMd, stepTvd, overlap, out)) {
            if (callbacks.status)
                callbacks.status(std::string());
            if (callbacks.error)
                callbacks.error("Error: One or more drill string components have a greater OD than the wellbore ID\n");
            return false;
        }

        // The step's block of diagnostics rows, shared by every flow rate.
        at.block = out.m_diagnostics.size();
        at.firstInterval = at.block + 3;
        at.tfaRow = at.firstInterval + static_cast<size_t>(at.intervalCount) + 1;
        at.lossRow = at.tfaRow + s.tfaRows.size();
        at.totalsRow = at.lossRow + shownLosses.size() + 1;
        while (out.m_diagnostics.size() < at.totalsRow + 2)
            out.m_diagnostics.emplace_back(diagCells);
        out.m_depthIndex[static_cast<size_t>(step)] = {bitMd / lf, static_cast<double>(at.firstInterval)};
        if (step == steps)
            out.m_nDiagBlockStart = static_cast<int>(at.block);

        for (int v = 0; v < flowCount; ++v)
            RunFlowRate(h, s, v, overlap, pairValues, shownLosses, at, summaryRow, out.m_diagnostics);
        const double equivalent = s.riserless ? RunRiserlessDensity(s, at.tvd, s.mudWeight) : s.mudWeight;
        // The air column weighs a few hundredths of a ppg (thousandths of an
        // sg): shown with three significant figures, so that the figure the
        // run worked with can be read back (0.0204 ppg, not 0.02).
        out.m_equivalentMudWeights[static_cast<size_t>(step) - 1] = RunCellOfDensity(h, equivalent / mwf);

        std::vector<std::string>& cleaningRow = out.m_holeCleaning[static_cast<size_t>(step) + 1];
        cleaningRow[0] = FormatFixed(bitMd / lf, 2);
        if (at.haveMinimum)
            for (size_t j = 0; j < at.minimumFlow.size(); ++j)
                cleaningRow[j + 1] = RunCell(at.minimumFlow[j] / s.flowFactor, 2);

        RunSurgeAndSwab(h, in, s, step, steps, bitMd, at.tvd, lastFlow, overlap, summaryRow,
                        out.m_surgeSwabMudWeights[static_cast<size_t>(step) - 1]);
    }

    // The surface row repeats the first stand's minimum rates.
    if (steps >= 1) {
        out.m_holeCleaning[1] = out.m_holeCleaning[2];
        out.m_holeCleaning[1][0] = "0.00";
    }
    for (int r = 0; r < 11; ++r)
        out.m_diagnostics.emplace_back(diagCells);
    out.m_holeCleaningNotes = s.notCleaningNotes;
    out.m_bCompleted = 1;
    return true;
}

// The nozzle rows of a bit, hole opener or circulating sub: size and count
// of row i in slots 19 + i and 40 + i, the row count in slot 61.
std::vector<Units::NozzleRowTexts> RunNozzleRows(const std::vector<std::string>& record) {
    std::vector<Units::NozzleRowTexts> rows;
    const int count = record.size() > 61 ? std::clamp(CAtoi(record[61]), 0, 20) : 0;
    for (int i = 1; i <= count; ++i)
        rows.emplace_back(record[static_cast<size_t>(19 + i)], record[static_cast<size_t>(40 + i)]);
    return rows;
}

// The flow-area rows, the effective ODs of stabilised and centralised
// components and the tool pressure-drop rows of components 1..count.
void RunReadComponents(std::vector<std::vector<std::string>>& records,
                       const std::vector<std::vector<std::string>>& shownRecords, int componentCount, int jetSizeUnit,
                       int includeStabilizers, RunState& s,
                       const std::function<void(const std::string&)>& stabilizerWarning) {
    for (int k = 1; k <= componentCount; ++k) {
        std::vector<std::string>& record = records[static_cast<size_t>(k)];
        const int type = CAtoi(record[7]);
        const std::string& tfaText = record[14];
        // The texts the results name a component's figures by, as the page
        // shows them; the figures themselves are worked from `record`.
        const std::vector<std::string>& shown =
            static_cast<size_t>(k) < shownRecords.size() && shownRecords[static_cast<size_t>(k)].size() > 25
                ? shownRecords[static_cast<size_t>(k)]
                : record;
        if (type == kRunBit || type == kRunHoleOpener || type == kRunCircSub || type == kRunLiner ||
            type == kRunCasing) {
            const char* name = type == kRunBit          ? "Bit"
                               : type == kRunHoleOpener ? "Hole Opener / UR"
                               : type == kRunCircSub    ? "Circ Sub"
                               : type == kRunLiner      ? "Liner Shoe"
                                                        : "Casing Shoe";
            // Nozzle areas in mm^2 when the jets are sized in mm, turned into
            // square inches whole, and the nozzles' own area where the text
            // is theirs rounded: a rounded area would change the pressure
            // drop with the square of its rounding. Liners and casing keep
            // properties where a bit keeps its nozzle rows.
            std::vector<Units::NozzleRowTexts> nozzles;
            if (type == kRunBit || type == kRunHoleOpener || type == kRunCircSub)
                nozzles = RunNozzleRows(record);
            s.tfaRows.push_back({std::string(name) + " (TFA " + shown[14] + ")",
                                 Units::BitFlowAreaSquareInches(tfaText, nozzles, jetSizeUnit)});
        }
        if (includeStabilizers == 1) {
            // A stabiliser or centraliser whose length or blade data would
            // divide by zero keeps the OD entered for it.
            double effectiveOd = RunNotANumber();
            if ((type == kRunRss || type == kRunMwd || type == kRunMotor || type == kRunTurbine ||
                 type == kRunStabilizer || type == kRunReamer) &&
                RunFilled(record, {13, 14, 8, 2}))
                effectiveOd = RunBladedOd(record, type, s.diameterFactor, s.lengthFactor);
            else if ((type == kRunLiner || type == kRunCasing) && RunFilled(record, {15, 16, 8, 17, 18, 19, 2}))
                effectiveOd = RunCentralisedOd(record, s.diameterFactor, s.lengthFactor, stabilizerWarning);
            // Written back in the diameter unit, as the OD slot holds it.
            if (std::isfinite(effectiveOd) && effectiveOd > 0.0)
                record[2] = FormatFixed(effectiveOd / s.diameterFactor, 3);
        }
        if (type == kRunRss || type == kRunMwd || type == kRunMotor || type == kRunTurbine || type == kRunAgitator)
            s.surfaceLossRows.push_back({record[1], shown[18], CAtof(record[18])});
        if (type == kRunMotor)
            s.surfaceLossRows.push_back({"Motor Differential", shown[25], CAtof(record[25])});
    }
}

} // namespace

HydraulicsRunResults CHydraulics::CalcHydraulics(const HydraulicsRunInputs& in) {
    HydraulicsRunResults out;
    out.m_bAssumedVertical = in.m_bAssumedVertical;
    const HydraulicsRunCallbacks& callbacks = in.m_callbacks;
    const auto warn = [&callbacks](const std::string& text, const char* caption) {
        if (callbacks.warning)
            callbacks.warning(text, caption);
    };
    const auto status = [&callbacks](const std::string& text) {
        if (callbacks.status)
            callbacks.status(text);
    };
    const auto fail = [&callbacks](const std::string& text) {
        if (callbacks.error)
            callbacks.error(text);
    };

    RunState s;
    s.diameterFactor = Units::InchesPerDiameterUnit(in.m_nDiameterUnit);
    s.lengthFactor = Units::FeetPerLengthUnit(in.m_nLengthUnit);
    s.lengthUnit = in.m_nLengthUnit;
    s.flowUnit = in.m_nFlowUnit;
    s.weightUnit = in.m_nWeightUnit;
    s.diameterUnit = in.m_nDiameterUnit;
    std::vector<std::string> errors;

    // ---- Drill string ------------------------------------------------------
    const int lastRecord = static_cast<int>(in.m_components.size()) - 1;
    const int copied = std::max(0, std::min(m_nComponentCount < 1 ? 49 : m_nComponentCount, lastRecord));
    std::vector<std::vector<std::string>> records(static_cast<size_t>(copied) + 1);
    for (int k = 1; k <= copied; ++k) {
        std::vector<std::string>& record = records[static_cast<size_t>(k)];
        record = in.m_components[static_cast<size_t>(k)];
        record.resize(kRunRecordSlots);
        // The message names the drill-string row (component k is row k)
        // and the empty column, so that the engineer finds the cell.
        if (!record[1].empty() && (record[2].empty() || record[3].empty())) {
            const char* missing = record[2].empty() && record[3].empty() ? "OD and ID" : record[2].empty() ? "OD" : "ID";
            errors.push_back("One or more components has missing OD ID data: row " + std::to_string(k) + ", " +
                             missing + "\n");
        }
    }
    int componentCount = 0;
    while (componentCount < copied && !records[static_cast<size_t>(componentCount) + 1][1].empty())
        ++componentCount;
    out.m_nComponentCount = componentCount;

    s.surfaceLossRows.push_back({"Surface Losses",
                                 in.m_strSurfaceLossText.empty() ? in.m_strSurfaceLoss : in.m_strSurfaceLossText,
                                 CAtof(in.m_strSurfaceLoss)});
    const auto stabilizerWarning = [&warn](const std::string& text) { warn(text, kRunStabilizerCaption); };
    std::vector<std::vector<std::string>> shownRecords;
    for (int k = 0; k <= copied && static_cast<size_t>(k) < in.m_componentTexts.size(); ++k) {
        shownRecords.push_back(in.m_componentTexts[static_cast<size_t>(k)]);
        shownRecords.back().resize(kRunRecordSlots);
    }
    RunReadComponents(records, shownRecords, componentCount, m_nJetSizeUnit, in.m_nIncludeStabilizers, s,
                      stabilizerWarning);
    if (m_dMpdBackPressure > 0.0)
        s.surfaceLossRows.push_back({"MPD Back Pressure", FormatFixed(m_dMpdBackPressure, 2), m_dMpdBackPressure});

    if (in.m_bAdditionalFluidsEnabled == 1)
        for (int r = 1; !RunTableText(in.m_additionalFluids, r, 1).empty(); ++r)
            s.fluids.push_back(
                {CAtof(RunTableText(in.m_additionalFluids, r, 1)), CAtof(RunTableText(in.m_additionalFluids, r, 2))});

    // ---- Surveys, geometry, mud, flow rates and tripping speeds ------------
    s.vertical = in.m_bAssumedVertical == 1;
    s.surveyRows.assign(1, NumericSurveyRow{});
    if (!s.vertical) {
        for (int r = 1; !RunTableText(in.m_surveys, r, 1).empty(); ++r) {
            const SurveyTableRow& row = in.m_surveys[static_cast<size_t>(r)];
            NumericSurveyRow station{};
            station[1] = CAtof(SurveyTableText(row, 1)) * s.lengthFactor;
            station[2] = CAtof(SurveyTableText(row, 2));
            station[3] = CAtof(SurveyTableText(row, 3));
            station[4] = CAtof(SurveyTableText(row, 4)) * s.lengthFactor;
            station[5] = CAtof(SurveyTableText(row, 5)) * s.lengthFactor;
            station[6] = CAtof(SurveyTableText(row, 6)) * s.lengthFactor;
            s.largestSurveyMd = std::max(s.largestSurveyMd, station[1]);
            s.surveyRows.push_back(std::move(station));
        }
    }
    const bool haveSurveys = s.surveyRows.size() > 1;

    int sectionCount = 0;
    while (!RunTableText(in.m_wellGeometry, sectionCount + 1, 1).empty())
        ++sectionCount;
    for (int r = 1; r <= sectionCount; ++r) {
        const int type = CAtoi(RunTableText(in.m_wellGeometry, r, 1));
        if (type == kRunCasingSection || type == kRunLinerSection) {
            s.shoeMd = CAtof(RunTableText(in.m_wellGeometry, r, 2)) * s.lengthFactor;
            s.shoeTvd = CAtof(RunTableText(in.m_wellGeometry, r, 3)) * s.lengthFactor;
        }
    }

    RheometerReadings& readings = m_readings;
    readings.m_dR600 = CAtof(RunTableText(in.m_rheometer, 0, 1));
    readings.m_dR300 = CAtof(RunTableText(in.m_rheometer, 1, 1));
    readings.m_dR200 = CAtof(RunTableText(in.m_rheometer, 2, 1));
    readings.m_dR100 = CAtof(RunTableText(in.m_rheometer, 3, 1));
    readings.m_dR6 = CAtof(RunTableText(in.m_rheometer, 4, 1));
    readings.m_dR3 = CAtof(RunTableText(in.m_rheometer, 5, 1));

    s.flowTexts = RunColumnValues(in.m_flowRates);
    s.tripSpeedTexts = RunColumnValues(in.m_tripSpeeds);

    // ---- Checks -------------------------------------------------------------
    // A depth at the listing's last station is at it, even a hair past it as
    // a converted depth reads (12,000 ft is 3,657.6000000000004 m against a
    // station written 3,657.60 m): within the one physical depth tolerance,
    // 5 mm, whatever the unit (the run works in feet).
    const auto atLastStation = [&s](double& md) {
        if (SameDepth(md, s.largestSurveyMd, kDepthToleranceFeet))
            md = s.largestSurveyMd;
    };
    if (in.m_bUserSurgeDepth == 1) {
        s.surgeMd = CAtof(in.m_strSurgeDepth) * s.lengthFactor;
        atLastStation(s.surgeMd);
        if (s.surgeMd <= 0.0 || s.surgeMd > s.largestSurveyMd) {
            warn("Warning: Surge and swab depth reference outwith survey range bit depth will be used", kRunCaption);
            s.surgeReference = kSurgeReferenceBit;
        } else {
            s.surgeReference = kRunSurgeUserDepth;
        }
    } else {
        s.surgeReference = in.m_nSurgeReferenceIndex;
        if (s.surgeReference == kSurgeReferenceShoe && s.shoeMd < 0.0) {
            warn("Warning: No casing shoe present for surge and swab reference bit depth will be used", kRunCaption);
            s.surgeReference = kSurgeReferenceBit;
        }
        if (s.surgeReference != kSurgeReferenceShoe && s.surgeReference != kSurgeReferenceBottomHole)
            s.surgeReference = kSurgeReferenceBit;
    }
    if (s.flowTexts.empty())
        errors.push_back("No flowrates entered\n");
    if (s.tripSpeedTexts.empty())
        warn("Warning: No Trip Speeds entered, surge and swab will not be calculated", kRunCaption);
    if (componentCount == 0)
        errors.push_back("No drill string entered\n");
    if (sectionCount == 0)
        errors.push_back("No well geometery\n");
    if (!haveSurveys && !s.vertical) {
        if (!callbacks.askOkCancel || !callbacks.askOkCancel("Warning: No surveys entered, assume vertical well"))
            return out;
        s.vertical = true;
        out.m_bAssumedVertical = 1;
    }
    const double calcDepthText = CAtof(in.m_strCalcDepth);
    s.calcDepth = calcDepthText * s.lengthFactor;
    if (!s.vertical)
        atLastStation(s.calcDepth);
    if (!s.vertical && s.calcDepth > s.largestSurveyMd)
        errors.push_back("Calculation depth outwith Survey Range\n");
    if (s.calcDepth <= 0.0)
        errors.push_back("Calculation depth must be greater than zero\n");
    const double typedPv = CAtof(in.m_strPlasticViscosity);
    const double typedYp = CAtof(in.m_strYieldPoint);
    s.model = in.m_nModelIndex + 1;
    if (s.model == kModelBingham) {
        if (typedPv == 0.0 && typedYp == 0.0 && (readings.m_dR600 == 0.0 || readings.m_dR300 == 0.0))
            errors.push_back("Insufficient mud data for hydraulic model selected\n");
    } else if (readings.m_dR600 == 0.0 || readings.m_dR300 == 0.0 || readings.m_dR200 == 0.0 ||
               readings.m_dR100 == 0.0 || readings.m_dR6 == 0.0 || readings.m_dR3 == 0.0) {
        errors.push_back("Insufficient mud data for hydraulics model selected enter dial readings\n");
    }
    if (CAtof(in.m_strMudWeight) <= 0.0)
        errors.push_back("Mud Weight missing\n");
    // The depth steps are sized from the stand: a stand that is not a
    // positive length, or one so short against the depth that the steps
    // could not be held, is refused.
    const double stand = m_dStandLength * s.lengthFactor;
    if (s.calcDepth > 0.0 && !(stand > 0.0 && s.calcDepth / stand <= kRunMaxSteps))
        errors.push_back("Stand length too small for the calculation depth\n");
    if (!errors.empty()) {
        std::string text;
        for (const std::string& line : errors)
            text += line;
        fail(text);
        return out;
    }
    status("Calculation in progress........");

    // ---- Preparation ----------------------------------------------------------
    s.mudWeightFactor = Units::MudWeightToPpg(1.0, in.m_nMudWeightUnit);
    s.pressureFactor = Units::PsiPerPressureUnit(in.m_nPressureUnit);
    // Air rates enter the formulas as SCFM / 7.48: the air velocity of the
    // annular formulas multiplies by 7.48 again.
    m_bAirDrilling = in.m_nFlowUnit == 4 ? 1 : 0;
    s.flowFactor = m_bAirDrilling ? 1.0 / Units::kCubicFeetPerGallon : Units::GpmPerFlowUnit(in.m_nFlowUnit);
    s.volumeFactor = Units::BarrelsPerVolumeUnit(in.m_nVolumeUnit);
    m_dRiserBoostRate *= s.flowFactor;

    s.rheology.pv = typedPv;
    s.rheology.yp = typedYp;
    s.pageMudWeight = CAtof(in.m_strMudWeight) * s.mudWeightFactor;
    s.rpm = CAtoi(in.m_strRpm);
    s.pageRop = CAtof(in.m_strRop) * s.lengthFactor;
    s.rop = s.pageRop;
    s.ecdAdjustment = CAtof(in.m_strEcdAdjustment) * s.mudWeightFactor;
    s.cuttingsDiameter = m_bAirDrilling ? 0.25 : CAtof(in.m_strCuttingsDiameter) * s.diameterFactor;
    s.cuttingsDensity = CAtof(in.m_strCuttingsDensity) * s.mudWeightFactor;
    // Typed in the mud-weight unit its label names, like every density of the page.
    s.seaWaterGradient = CAtof(in.m_strSeaWaterDensity) * s.mudWeightFactor * Units::kPsiPerFootPerPpg;
    if (m_bAirDrilling) {
        s.pageMudWeight = 1.5;
        s.rheology.pv = 5.0;
        s.rheology.yp = 5.0;
    }
    s.mudWeight = s.pageMudWeight;
    m_dPipeAcceleration *= s.lengthFactor;
    m_dMpdBackPressure *= s.pressureFactor;
    for (double flow : s.flowTexts)
        s.flows.push_back(flow * s.flowFactor);
    for (double speed : s.tripSpeedTexts)
        s.tripSpeeds.push_back(speed * s.lengthFactor);
    for (const RunLabelledText& row : s.surfaceLossRows)
        s.surfaceLossTotal += row.value * s.pressureFactor;
    s.safetyFactor = 1.0 + in.m_dPumpSafetyFactor / 100.0;

    s.components.resize(static_cast<size_t>(componentCount) + 1);
    for (int k = 1; k <= componentCount; ++k) {
        const std::vector<std::string>& record = records[static_cast<size_t>(k)];
        RunComponent& c = s.components[static_cast<size_t>(k)];
        c.description = record[1];
        c.type = CAtoi(record[7]);
        c.od = CAtof(record[2]) * s.diameterFactor;
        c.id = CAtof(record[3]) * s.diameterFactor;
        if (in.m_nIncludeToolJoints == 1 && !record[4].empty()) {
            c.od = (0.87 * CAtof(record[2]) + 0.13 * CAtof(record[4])) * s.diameterFactor;
            c.id = (0.87 * CAtof(record[3]) + 0.13 * CAtof(record[5])) * s.diameterFactor;
        }
        if (c.type == kRunBit || c.type == kRunHoleOpener)
            c.od -= 0.5;
        c.length = k == componentCount ? kRunTopComponentLength : CAtof(record[8]) * s.lengthFactor;
    }
    for (const RunFlowArea& row : s.tfaRows)
        s.totalTfa += row.area;
    for (const RunFlowArea& row : s.tfaRows)
        s.tfaShares.push_back(CAtof(FormatFixed(row.area / s.totalTfa, 2)));

    s.bitDiameter = 9999999.0;
    for (int r = 1; r <= sectionCount; ++r) {
        RunSection section;
        section.type = CAtoi(RunTableText(in.m_wellGeometry, r, 1));
        section.top = s.sections.empty() ? 0.0 : s.sections.back().bottom;
        section.bottom = CAtof(RunTableText(in.m_wellGeometry, r, 2)) * s.lengthFactor;
        section.id = CAtof(RunTableText(in.m_wellGeometry, r, 4)) * s.diameterFactor;
        static const std::array<const char*, 6> kNames = {"Open Hole", "Casing",     "Liner",
                                                          "Air Gap",   "Open Water", "Riser"};
        section.name = section.type >= 0 && section.type < 6 ? kNames[static_cast<size_t>(section.type)] : "";
        if (section.type == kRunAirGap || section.type == kRunOpenWater)
            section.id = kRunNoWallId;
        // The bit diameter is the narrowest wall of the well; the sea has none.
        else if (section.id > 0.0)
            s.bitDiameter = std::min(s.bitDiameter, section.id);
        s.sections.push_back(section);
    }
    s.sections.back().bottom = std::max(kRunDeepestBottom, s.calcDepth);
    if (sectionCount >= 2 && s.sections[0].type == kRunAirGap && s.sections[1].type == kRunOpenWater) {
        s.riserless = true;
        s.airGapBottom = s.sections[0].bottom;
        s.seaBedBottom = s.sections[1].bottom;
    }
    s.riserBoost = s.sections[0].type == kRunRiser && m_dRiserBoostRate > 0.0;
    out.m_bRiserless = s.riserless ? 1 : 0;

    // A depth that is a whole number of stands is stepped in whole stands: a
    // remainder within a millionth of the length unit is the rounding of a
    // converted depth and stand (12,000 ft and 100 ft in metres come back as
    // 12,000 and 99.99999999999999 ft), not a step of its own that would
    // report the last depth twice.
    const double fullSteps = std::floor(s.calcDepth / stand);
    s.stepLengths.assign(static_cast<size_t>(fullSteps) + 1, stand);
    if (s.calcDepth - fullSteps * stand > 1e-6 * s.lengthFactor)
        s.stepLengths.push_back(s.calcDepth - fullSteps * stand);
    const int steps = static_cast<int>(s.stepLengths.size()) - 1;

    CalcRheologyParams(s.rheology.pv, s.rheology.yp, readings, s.model, s.rheology.nPipe, s.rheology.nAnnulus,
                       s.rheology.kPipe, s.rheology.kAnnulus, s.rheology.nPowerLaw, s.rheology.kPowerLaw);
    if (in.m_bUserNK == 1) {
        const double n = CAtof(in.m_strUserN);
        const double k = CAtof(in.m_strUserK);
        s.rheology.nPipe = s.rheology.nAnnulus = s.rheology.nPowerLaw = n;
        s.rheology.kPipe = s.rheology.kAnnulus = s.rheology.kPowerLaw = k;
    }

    CSurveys surveys;
    if (s.surgeReference == kRunSurgeUserDepth || s.surgeReference == kSurgeReferenceBottomHole) {
        if (s.surgeReference == kSurgeReferenceBottomHole)
            s.surgeMd = s.calcDepth;
        double inclination = 0.0;
        RunPositionAt(surveys, s, s.surgeMd, s.surgeTvd, inclination);
    } else if (s.surgeReference == kSurgeReferenceShoe) {
        s.surgeMd = s.shoeMd;
        s.surgeTvd = s.shoeTvd;
    }

    if (!RunDepthSteps(*this, in, s, steps, out)) {
        out.m_summary.clear();
        out.m_diagnostics.clear();
        out.m_ecdSnapshot.clear();
        out.m_holeCleaning.clear();
        out.m_depthIndex.clear();
        out.m_equivalentMudWeights.clear();
        out.m_surgeSwabMudWeights.clear();
        out.m_nDiagBlockStart = 0;
        return out;
    }
    status(std::string());
    return out;
}
