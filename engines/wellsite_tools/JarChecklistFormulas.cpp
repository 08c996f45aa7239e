#include "engines/wellsite_tools/JarChecklistFormulas.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/hydraulics/CHydraulics.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurfaceTieOn.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kChecklistPi = 3.141592654;

double LastMd(const std::vector<SurveyStation>& stations) {
    return stations.empty() ? 0.0 : stations.back()[kStationMd];
}

} // namespace

double CalcBitPressureDrop(double tfa, double mudWeight, double flowRate, int mudWeightUnit, int flowUnit) {
    if (!(tfa > 0.0))
        return 0.0;
    const double ppg = Units::MudWeightToPpg(mudWeight, mudWeightUnit);
    const double gpm = Units::FlowToGpm(flowRate, flowUnit);
    return CHydraulics().CalcBitHydraulicsOfFlowArea(tfa, ppg, gpm, 0.0).pressureDrop;
}

double CalcToolPressureDrop(const std::vector<JarToolPressure>& tools, int pressureUnit) {
    double sum = 0.0;
    for (const JarToolPressure& tool : tools) {
        switch (tool.typeIndex) {
        case kJarTypeRss:
        case kJarTypeMwdLwd:
        case kJarTypeTurbine:
        case kJarTypeAgitator:
            sum += tool.pressureDrop;
            break;
        case kJarTypeMotor:
            sum += tool.pressureDrop + tool.differentialPressure;
            break;
        default:
            break;
        }
    }
    return Units::PressureToPsi(sum, pressureUnit);
}

double InclinationAtMd(double md, const std::vector<SurveyStation>& actual, const std::vector<SurveyStation>& plan) {
    if (actual.empty() && plan.empty())
        return 0.0;
    const std::vector<SurveyStation>& stations = LastMd(plan) > LastMd(actual) ? plan : actual;
    // The last survey is taken some way above the bit: the BHA below it lies
    // at that station's inclination, not vertical. Reading it as vertical
    // counted its whole buoyed weight as axial load (Lubinski: the weight on
    // bit is carried by w_b cos(inclination) per unit length), so the neutral
    // point came out too close to the bit.
    if (md >= stations.back()[kStationMd])
        return stations.back()[kStationInclination];
    CSurveys surveys;
    SurveyStation station;
    // Above a first station below the surface the hole is the arc from the
    // vertical surface station down to it.
    if (md <= stations.front()[kStationMd]) {
        if (!StartsBelowSurface(stations.front()[kStationMd]))
            return stations.front()[kStationInclination];
        if (md <= 0.0)
            return 0.0; // the surface station is vertical
        if (!surveys.InterpolateStationAtMD(md, {SurveyStation{}, stations.front()}, &station))
            return stations.front()[kStationInclination];
        return station[kStationInclination];
    }
    if (!surveys.InterpolateStationAtMD(md, stations, &station))
        return 0.0;
    return station[kStationInclination];
}

namespace {

// The top of the slice that starts `from` above the bit: a slice length on,
// or the top of the component it starts in, or `limit`, whichever is lowest.
double JarSliceTop(const JarWeightInputs& inputs, double from, double limit) {
    double top = std::min(limit, from + std::max(inputs.sliceLength, 1e-6));
    for (const JarStringRecord& record : inputs.records)
        if (record.totalLength > from && record.totalLength < top)
            top = record.totalLength;
    return top;
}

// Buoyed weight along the hole axis per unit length at `height` above a bit
// at `bitMd`, in the weight unit.
double JarAxialWeightRate(const JarWeightInputs& inputs, double height, double bitMd) {
    return std::cos(InclinationAtMd(bitMd - height, inputs.actual, inputs.plan) * kChecklistPi / 180.0) *
           JarUnitWeightAt(inputs.records, height) * inputs.weightFactor * inputs.buoyancyFactor / 1000.0;
}

} // namespace

double CalcBuoyedWeightToHeight(const JarWeightInputs& inputs, double height, double bitMd) {
    if (inputs.records.empty() || height >= inputs.holeDepth)
        return 0.0;
    double sum = 0.0;
    for (double h = 0.0; h < height;) {
        const double top = JarSliceTop(inputs, h, height);
        sum += JarAxialWeightRate(inputs, 0.5 * (h + top), bitMd) * (top - h);
        h = top;
    }
    return sum;
}

double CalcNeutralPoint(const JarWeightInputs& inputs, double wob) {
    if (inputs.records.empty())
        return 0.0;
    if (wob <= 0.0)
        return inputs.holeDepth;
    double carried = 0.0;
    for (double h = 0.0; h < inputs.holeDepth;) {
        const double top = JarSliceTop(inputs, h, inputs.holeDepth);
        const double rate = JarAxialWeightRate(inputs, 0.5 * (h + top), inputs.holeDepth);
        const double slice = rate * (top - h);
        if (rate > 0.0 && carried + slice >= wob)
            return inputs.holeDepth - (h + (wob - carried) / rate);
        carried += slice;
        h = top;
    }
    return 0.0;
}

double CalcWeightBelowJarAir(const TextRows& drillStringGrid, int jarRow, double weightFactor) {
    if (jarRow < 1)
        return 0.0;
    double sum = 0.0;
    bool rowBelowJarWeighs = false;
    for (int row = 1; row < jarRow; ++row) {
        const double weight = CAtof(TextRowsCell(drillStringGrid, row, 6));
        const double length = CAtof(TextRowsCell(drillStringGrid, row, 8));
        if (weight > 0.0 && length > 0.0) {
            sum += weight * length * weightFactor;
            if (row == jarRow - 1)
                rowBelowJarWeighs = true;
        }
    }
    return rowBelowJarWeighs ? sum / 1000.0 : 0.0;
}
