#include "engines/wellsite_tools/JarImpact.h"

#include <cmath>

namespace {

constexpr double kSteelWaveSpeed = 17678.4;     // ft/s
constexpr double kSteelYoungsModulus = 2.9e7;   // psi
constexpr double kDrillPipeWallLimit = 0.55;    // in: thinner walled type-11 pipe is drill pipe
constexpr int kMostWavePasses = 99;

} // namespace

std::optional<JarImpactResult> CalcJarImpact(const JarImpactInputs& inputs, double load) {
    const std::vector<JarStringRecord>& records = inputs.records;
    const int jar = inputs.jarRow;
    if (load == 0.0 || records.empty() || jar < 1 || static_cast<int>(records.size()) < jar)
        return std::nullopt;

    JarImpactResult result;
    double lengthBelow = 0.0, sumBelow = 0.0;
    for (int k = 0; k < jar; ++k) {
        lengthBelow += records[static_cast<std::size_t>(k)].length;
        sumBelow += records[static_cast<std::size_t>(k)].length * records[static_cast<std::size_t>(k)].area;
    }
    double lengthAbove = 0.0, sumAbove = 0.0;
    for (std::size_t k = static_cast<std::size_t>(jar); k < records.size(); ++k) {
        const JarStringRecord& record = records[k];
        if (record.typeIndex == kJarTypeDrillPipe && record.wallThickness < kDrillPipeWallLimit) {
            result.drillPipeArea = record.area;
        } else {
            lengthAbove += record.length;
            sumAbove += record.length * record.area;
        }
    }
    // Without a section above the jar other than drill pipe there is no mass
    // to drive the hammer in this model: no impact rather than a 0 / 0.
    if (!(lengthBelow > 0.0) || !(lengthAbove > 0.0))
        return std::nullopt;
    const double areaBelow = sumBelow / lengthBelow;
    const double areaAbove = sumAbove / lengthAbove;
    if (!(areaBelow > 0.0) || !(areaAbove > 0.0))
        return std::nullopt;
    result.areaBelowJar = areaBelow;
    result.areaAboveJar = areaAbove;

    const double force = load * inputs.poundsPerLoadUnit;
    const double velocityAbove = force * kSteelWaveSpeed / (areaAbove * kSteelYoungsModulus);
    const double velocityBelow = force * kSteelWaveSpeed / (areaBelow * kSteelYoungsModulus);
    const double travelTime = 2.0 * lengthAbove / kSteelWaveSpeed;
    const double reflection = (areaAbove - result.drillPipeArea) / (areaAbove + result.drillPipeArea);
    result.reflectionFactor = reflection;
    if (inputs.jarStroke <= 0.0)
        return std::nullopt;

    const double stroke = (inputs.jarStroke + inputs.acceleratorStroke) / 12.0;
    double time = stroke / velocityAbove;
    double travel = 0.0;
    double powerSum = 0.0;
    double velocity = velocityAbove;
    int passes = 0;
    for (int n = 1; n <= kMostWavePasses; ++n) {
        powerSum += std::pow(reflection, n);
        velocity = velocityAbove * (1.0 + 2.0 * powerSum);
        travel += n * travelTime * velocity;
        if (travel > stroke) {
            time += (stroke - travel) / velocity;
            passes = n;
            break;
        }
        time += travelTime;
    }
    const double relativeVelocity =
        velocity - (velocity * areaAbove + velocityBelow * areaBelow) / (areaBelow + areaAbove);
    const double impactAtJar = relativeVelocity * areaAbove * kSteelYoungsModulus / kSteelWaveSpeed;
    const double impactAtStuckPoint = 2.0 * std::pow(reflection, passes + 1) * force + 2.0 * impactAtJar;

    result.strokeTime = time;
    result.wavePasses = passes;
    result.impactAtJar = impactAtJar / inputs.poundsPerLoadUnit;
    result.impactAtStuckPoint = impactAtStuckPoint / inputs.poundsPerLoadUnit;
    result.impulseAtJar = time * result.impactAtJar;
    result.impulseAtStuckPoint = time * result.impactAtStuckPoint;
    return result;
}
