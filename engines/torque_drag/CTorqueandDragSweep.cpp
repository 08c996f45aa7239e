// The string-force sweep of the torque-and-drag engine: hookloads and load
// transfer of one string depth for the jar-placement and packer-setting tools.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/surveys/SurveyStation.h"
#include "engines/torque_drag/TorqueDragConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// Length of the top component: it reaches past the surface.
constexpr double kSweepTopComponentLength = 999999999.0;
// Shoe depth of a well without an open-hole section.
constexpr double kSweepNoShoe = 9999999999.0;
// Young's modulus the sweep's buckling check takes (psi).
constexpr double kSweepYoungsModulus = 27000000.0;
// Depths closer than this (m) are one depth.
constexpr double kSweepDepthTolerance = 1e-6;
// Spacing of the stations of a vertical string hung without surveys.
constexpr double kSweepVerticalStationSpacing = 10.0;

struct SweepComponent {
    double m_dOd = 0.0; // in
    double m_dId = 0.0; // in
    double m_dWeight = 0.0; // buoyed, internal weight unit per metre
    double m_dSteelArea = 0.0; // in^2, of the typed weight
    double m_dTop = 0.0;    // m
    double m_dBottom = 0.0; // m
};

struct SweepElement {
    double m_dCovered = 0.0; // covered length Z (m)
    double m_dOd = 0.0;
    double m_dId = 0.0;
    double m_dWeight = 0.0;
    double m_dSteelArea = 0.0; // in^2, the mean of the covering components'
    double m_dFriction = 0.0;  // blend of the cased- and open-hole factors
    double m_dPressure = 0.0;  // hydrostatic pressure at the lower station (psi)
    double m_dOwnForce = 0.0;  // p x steel area / 1000
    double m_dPointLoad = 0.0; // diameter change to the element below
};

bool SweepCellFilled(const TextRows& grid, int row, int column) { return !TextRowsCell(grid, row, column).empty(); }

double SweepCell(const TextRows& grid, int row, int column) { return CAtof(TextRowsCell(grid, row, column)); }

// The one fluid presses on the steel alone; its area is the typed weight's,
// so the string buoys as its weight x (1 - mud weight / 65.5).
double SteelAreaForce(double steelArea, double pressure) { return steelArea * pressure / 1000.0; }

} // namespace

StringForceSweepResult CTorqueandDrag::SweepStringForces(double setDownLoad, double blockWeight,
                                                         double casedHoleFriction, double openHoleFriction,
                                                         double mudWeight, int mudWeightUnit, int lengthUnit,
                                                         int forceUnit, int diameterUnit, int pressureUnit,
                                                         const TextRows& wellGeometryGrid,
                                                         const TextRows& drillStringGrid,
                                                         std::vector<SurveyStation> stations, double stringDepth,
                                                         double bottomLoad) const {
    (void)pressureUnit; // the sweep's forces do not depend on the pressure unit
    StringForceSweepResult result;
    result[kSweepSinusoidalBuckling] = kSweepNoBuckling;
    result[kSweepHelicalBuckling] = kSweepNoBuckling;

    const double mudPpg = Units::MudWeightToPpg(mudWeight, mudWeightUnit);
    const double gradient = mudPpg * Units::kPsiPerFootPerPpg;
    const double buoyancy = (kTndSteelDensity - mudPpg) / kTndSteelDensity;
    const double toMetres = Units::TorqueDragMetresPerLengthUnit(lengthUnit);
    const double toInches = Units::InchesPerDiameterUnit(diameterUnit);
    const double outputFactor = Units::TorqueDragForcePerKip(forceUnit);
    const double weightFactor = Units::TorqueDragKiloNewtonsPerMetrePerWeightUnit(forceUnit);
    const double stepFactor = Units::TorqueDragForcePerKiloNewton(forceUnit);
    const double feetPerMetre = Units::FeetPerLengthUnit(3);

    // Hole sections: only the widest hole and the shoe matter here.
    double widestHole = -99999.0;
    double shoeDepth = kSweepNoShoe;
    double previousBottom = 0.0;
    int sections = 0;
    for (int row = 1; row < static_cast<int>(wellGeometryGrid.size()); ++row) {
        if (!SweepCellFilled(wellGeometryGrid, row, 4) || !SweepCellFilled(wellGeometryGrid, row, 1))
            continue;
        widestHole = std::max(widestHole, SweepCell(wellGeometryGrid, row, 4) * toInches);
        if (CAtoi(TextRowsCell(wellGeometryGrid, row, 1)) == 0 && shoeDepth == kSweepNoShoe)
            shoeDepth = previousBottom;
        previousBottom = SweepCell(wellGeometryGrid, row, 2) * toMetres;
        ++sections;
    }
    if (sections == 0)
        return result;

    // Stations in metres and radians; a vertical string without surveys.
    if (stations.empty()) {
        const double depth = std::max(stringDepth, 0.0);
        for (double md = 0.0;; md += kSweepVerticalStationSpacing) {
            SurveyStation station;
            station[kStationMd] = std::min(md, depth);
            station[kStationTvd] = station[kStationMd];
            stations.push_back(station);
            if (md >= depth)
                break;
        }
    }
    stringDepth = std::min(stringDepth, stations.back()[kStationMd]);
    const double stringBottom = stringDepth * toMetres;
    for (size_t i = 0; i < stations.size(); ++i) {
        SurveyStation& station = stations[i];
        station[kStationMd] *= toMetres;
        station[kStationTvd] *= toMetres;
        station[kStationInclination] /= kTndDegreesPerRadian;
        station[kStationAzimuth] /= kTndDegreesPerRadian;
        station[kTndSweepInclinationChange] = 0.0;
        station[kTndSweepAzimuthChange] = 0.0;
        station[kTndSweepInclination] = station[kStationInclination];
        if (i == 0)
            continue;
        const SurveyStation& above = stations[i - 1];
        station[kTndSweepInclinationChange] = above[kStationInclination] - station[kStationInclination];
        station[kTndSweepAzimuthChange] =
            AzimuthChange(station[kStationAzimuth], above[kStationAzimuth], above[kStationInclination]);
        station[kTndSweepInclination] = (above[kStationInclination] + station[kStationInclination]) / 2.0;
    }

    // Components stacked upwards from the bottom of the string.
    std::vector<SweepComponent> components;
    double componentBottom = stringBottom;
    for (int row = 1; row < static_cast<int>(drillStringGrid.size()); ++row) {
        if (!SweepCellFilled(drillStringGrid, row, 2) || !SweepCellFilled(drillStringGrid, row, 3) ||
            !SweepCellFilled(drillStringGrid, row, 6) || !SweepCellFilled(drillStringGrid, row, 8))
            continue;
        SweepComponent component;
        component.m_dOd = SweepCell(drillStringGrid, row, 2) * toInches;
        component.m_dId = SweepCell(drillStringGrid, row, 3) * toInches;
        component.m_dWeight = SweepCell(drillStringGrid, row, 6) * weightFactor * buoyancy;
        component.m_dSteelArea = TndSteelArea(SweepCell(drillStringGrid, row, 6) * weightFactor);
        component.m_dTop = componentBottom - SweepCell(drillStringGrid, row, 8) * toMetres;
        component.m_dBottom = componentBottom;
        componentBottom = component.m_dTop;
        components.push_back(component);
    }
    if (!components.empty()) {
        components.back().m_dTop = components.back().m_dBottom - kSweepTopComponentLength;
    }

    // One element per station interval j (stations j - 1 to j).
    const int stationCount = static_cast<int>(stations.size());
    std::vector<SweepElement> elements(static_cast<size_t>(stationCount));
    for (int j = 1; j < stationCount; ++j) {
        SweepElement& element = elements[static_cast<size_t>(j)];
        const double top = stations[static_cast<size_t>(j - 1)][kStationMd];
        const double bottom = stations[static_cast<size_t>(j)][kStationMd];
        double od = 0.0, id = 0.0, weight = 0.0, steel = 0.0;
        for (const SweepComponent& component : components) {
            const double e = IntervalOverlap(top, bottom, component.m_dTop, component.m_dBottom);
            element.m_dCovered += e;
            od += e * component.m_dOd;
            id += e * component.m_dId;
            weight += e * component.m_dWeight;
            steel += e * component.m_dSteelArea;
        }
        if (element.m_dCovered <= 0.0)
            continue;
        element.m_dOd = od / element.m_dCovered;
        element.m_dId = id / element.m_dCovered;
        element.m_dWeight = weight / element.m_dCovered;
        element.m_dSteelArea = steel / element.m_dCovered;
        // The share of the covered length below the shoe blends the friction
        // factors: the cased factor for a fully cased element, the open one
        // for a fully open element.
        const double coveredBottom = std::min(bottom, std::max(top, stringBottom));
        const double coveredTop = coveredBottom - element.m_dCovered;
        const double open = coveredBottom > shoeDepth ? coveredBottom - std::max(coveredTop, shoeDepth) : 0.0;
        const double share = std::clamp(open / element.m_dCovered, 0.0, 1.0);
        element.m_dFriction = (1.0 - share) * casedHoleFriction + share * openHoleFriction;
        // The mud presses at the lower end of the pipe in the course: the
        // lower station, or the bottom of the string where it ends inside
        // the course (on the chord; the course is a few tens of feet).
        const double upperTvd = stations[static_cast<size_t>(j - 1)][kStationTvd];
        const double lowerTvd = stations[static_cast<size_t>(j)][kStationTvd];
        const double pipeBottomTvd =
            coveredBottom < bottom && bottom > top
                ? upperTvd + (lowerTvd - upperTvd) * (coveredBottom - top) / (bottom - top)
                : lowerTvd;
        element.m_dPressure = pipeBottomTvd * feetPerMetre * gradient;
        element.m_dOwnForce = SteelAreaForce(element.m_dSteelArea, element.m_dPressure) * outputFactor;
    }
    // Pressure on the shoulder where the string changes size, and on the
    // bottom of the string.
    double bottomForce = 0.0;
    bool bottomForceSet = false;
    const SweepElement* below = nullptr;
    for (int j = stationCount - 1; j >= 1; --j) {
        SweepElement& element = elements[static_cast<size_t>(j)];
        if (element.m_dCovered <= 0.0)
            continue;
        if (!bottomForceSet && element.m_dOd != 0.0 && element.m_dId != 0.0) {
            const SweepElement& deepest = below == nullptr ? element : *below;
            bottomForce = SteelAreaForce(deepest.m_dSteelArea, element.m_dPressure) * outputFactor;
            bottomForceSet = true;
        }
        if (below != nullptr && below->m_dOd != 0.0 && below->m_dId != 0.0) {
            const double steelChange = below->m_dSteelArea - element.m_dSteelArea;
            if (steelChange != 0.0)
                element.m_dPointLoad = SteelAreaForce(steelChange, element.m_dPressure) * outputFactor;
        }
        below = &element;
    }

    // Critical buckling loads of an element under the given slack-off load.
    auto checkBuckling = [&](int j, double slackOffTension) {
        const SweepElement& element = elements[static_cast<size_t>(j)];
        const SurveyStation& station = stations[static_cast<size_t>(j)];
        const double course = std::fabs(station[kStationMd] - stations[static_cast<size_t>(j - 1)][kStationMd]);
        if (course <= 0.0)
            return;
        // The critical loads (Dawson and Paslay) take the buoyed weight per
        // length of the pipe itself. An element the string covers only in
        // part (the bottom of the string inside a course) is still that
        // pipe: spreading its weight over the whole course made a string
        // ending a hair below a station look weightless there, and its
        // buckling load fall to nothing. The element's weight is in kN per
        // metre: pounds per inch by the units module's pounds per kilonewton,
        // whatever the weight unit shown.
        const double weightPerInch = element.m_dWeight * Units::kPoundsPerKiloNewton / (feetPerMetre * 12.0);
        const double inertia =
            kTndPiOver64 * (std::pow(element.m_dOd, 4.0) - std::pow(element.m_dId, 4.0));
        double sinusoidal = 0.0, helical = 0.0;
        CalcBucklingLoads(weightPerInch, station[kTndSweepInclination], slackOffTension / outputFactor,
                          station[kTndSweepInclinationChange], widestHole - element.m_dOd, kSweepYoungsModulus,
                          inertia, outputFactor, sinusoidal, helical, 1);
        result[kSweepHelicalBuckling] = std::min(result[kSweepHelicalBuckling], helical + slackOffTension + blockWeight);
        result[kSweepSinusoidalBuckling] =
            std::min(result[kSweepSinusoidalBuckling], sinusoidal + slackOffTension + blockWeight);
    };
    // `endForce` is the mud's push on the steel at the lower end of the
    // string stepped; a chain that starts on a shoulder (`shoulder` false)
    // leaves out the step to the string below, which it does not carry.
    auto stepFrom = [&](int j, ElementState& chain, int direction, double loadM, double endForce, bool shoulder) {
        const SweepElement& element = elements[static_cast<size_t>(j)];
        StepSoftStringCompact(stations[static_cast<size_t>(j)], chain, buoyancy, stepFactor,
                              shoulder ? element.m_dPointLoad : 0.0, 0.0, endForce, element.m_dOwnForce,
                              element.m_dFriction, loadM, direction, 1.0, 0.0, 0.0,
                              element.m_dCovered * element.m_dWeight);
    };
    auto step = [&](int j, ElementState& chain, int direction, double loadM) {
        stepFrom(j, chain, direction, loadM, bottomForce, true);
    };

    // The effective tension at the top of the last stepped element j: a
    // step leaves its own friction to the element above it and takes the
    // pressure at its lower station, so both are settled here.
    auto topTension = [&](const ElementState& chain, int j) {
        if (j < 1)
            return chain.m_dEffectiveTension;
        const SweepElement& element = elements[static_cast<size_t>(j)];
        const double upperPressure = stations[static_cast<size_t>(j - 1)][kStationTvd] * feetPerMetre * gradient;
        return chain.m_dEffectiveTension + chain.m_dFrictionForce +
               SteelAreaForce(element.m_dSteelArea, upperPressure) * outputFactor - element.m_dOwnForce;
    };

    // The offset of the second sweep: a station on it belongs above it,
    // whatever the rounding of the two depths.
    const bool offsetSweep = m_dOffsetAboveBottom > 0.0;
    const double offsetDepth = stringBottom - toMetres * m_dOffsetAboveBottom + kSweepDepthTolerance;

    // First sweep: every interval from the bottom to the surface. With an
    // offset, a fifth chain slacks the set-down load off onto the string at
    // the offset while all of the string below it still hangs from it.
    ElementState pullLoaded, pull, slackLoaded, slack, slackLoadedAtOffset;
    int top = 0;
    for (int j = stationCount - 1; j >= 1; --j) {
        if (elements[static_cast<size_t>(j)].m_dCovered <= 0.0)
            continue;
        checkBuckling(j, slack.m_dEffectiveTension);
        step(j, pullLoaded, 1, -bottomLoad);
        step(j, pull, 1, 0.0);
        step(j, slackLoaded, -1, setDownLoad);
        step(j, slack, -1, 0.0);
        if (offsetSweep) {
            const bool aboveOffset = stations[static_cast<size_t>(j)][kStationMd] <= offsetDepth;
            step(j, slackLoadedAtOffset, -1, aboveOffset ? setDownLoad : 0.0);
        }
        top = j;
    }
    const double t1 = topTension(pullLoaded, top), t2 = topTension(pull, top);
    const double t3 = topTension(slackLoaded, top), t4 = topTension(slack, top);
    if (offsetSweep)
        result[kSweepSetDownFallWholeString] = t4 - topTension(slackLoadedAtOffset, top);
    result[kSweepPickUpHookload] = t2 + blockWeight;
    result[kSweepSlackOffHookload] = t4 + blockWeight;
    result[kSweepTransmittedBottomLoad] = bottomLoad - std::fabs((t1 - t2) - bottomLoad);
    result[kSweepTransmittedSetDown] = setDownLoad - std::fabs((t4 - t3) - setDownLoad);

    // Second sweep: slacking off the string above the offset.
    if (offsetSweep) {
        const double firstSweepSlackOff = t4;
        ElementState offsetLoaded, offset;
        int offsetTop = 0;
        // The string above the offset ends there: the mud pushes on its own
        // steel at that depth, not on the steel at the bottom of the whole
        // string, so its effective tension starts at 0 (less the set-down
        // load) and the side forces of the build above it follow from that.
        double endForce = 0.0;
        for (int j = stationCount - 1; j >= 1; --j) {
            if (elements[static_cast<size_t>(j)].m_dCovered <= 0.0 ||
                stations[static_cast<size_t>(j)][kStationMd] > offsetDepth)
                continue;
            const bool first = offsetTop == 0;
            if (first)
                endForce = elements[static_cast<size_t>(j)].m_dOwnForce;
            checkBuckling(j, firstSweepSlackOff);
            stepFrom(j, offsetLoaded, -1, setDownLoad, endForce, !first);
            stepFrom(j, offset, -1, 0.0, endForce, !first);
            offsetTop = j;
        }
        const double t5 = topTension(offsetLoaded, offsetTop), t6 = topTension(offset, offsetTop);
        result[kSweepSlackOffAboveOffset] = t6 + blockWeight;
        result[kSweepSetDownAboveOffset] = setDownLoad - std::fabs((t6 - t5) - setDownLoad);
        result[kSweepSetDownFallAboveOffset] = t6 - t5;
    }
    return result;
}
