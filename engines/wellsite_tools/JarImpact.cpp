/*
 * Turns the string records into the two bars of the stress-wave model, runs the blow on them and
 * hands the results back in the caller's load unit. Records up to the jar are averaged into the
 * bar below it, and those above are split into hammer and drill pipe. Each stage can end without a
 * result, so a caller must test for one before reading it.
 */
#include "engines/wellsite_tools/JarImpact.h"

#include "engines/wellsite_tools/JarBlow.h"

namespace {

constexpr double kDrillPipeWallLimit = 0.55; // in: thinner walled type-11 pipe is drill pipe

} // namespace

std::optional<JarImpactResult> CalcJarImpact(const JarImpactInputs& inputs, double load) {
    const std::vector<JarStringRecord>& records = inputs.records;
    const int jar = inputs.jarRow;
    if (load == 0.0 || records.empty() || jar < 1 || static_cast<int>(records.size()) < jar)
        return std::nullopt;

    JarImpactResult result;
    double lengthBelow = 0.0, sumBelow = 0.0;
    // Rows count from 1 and records from 0, so this takes in the jar itself and the next loop
    // starts just above it.
    for (int k = 0; k < jar; ++k) {
        const JarStringRecord& record = records[static_cast<std::size_t>(k)];
        lengthBelow += record.length;
        sumBelow += record.length * record.area;
    }
    double lengthAbove = 0.0, sumAbove = 0.0;
    for (std::size_t k = static_cast<std::size_t>(jar); k < records.size(); ++k) {
        const JarStringRecord& record = records[k];
        // Thicker walled pipe of this type counts as hammer mass.
        if (record.typeIndex == kJarTypeDrillPipe && record.wallThickness < kDrillPipeWallLimit) {
            result.drillPipeArea = record.area;
        } else {
            lengthAbove += record.length;
            sumAbove += record.length * record.area;
        }
    }
    // Without a section above the jar other than drill pipe there is no
    // hammer in this model: no impact rather than a 0 / 0.
    if (!(lengthBelow > 0.0) || !(lengthAbove > 0.0))
        return std::nullopt;
    // Weighting by length lets a long collar outweigh a short sub: 30 ft of 40 sq in and 10 ft of
    // 20 sq in give 35.
    result.areaBelowJar = sumBelow / lengthBelow;
    result.lengthBelowJar = lengthBelow;
    result.areaAboveJar = sumAbove / lengthAbove;
    result.lengthAboveJar = lengthAbove;

    JarBlowInputs blowInputs;
    blowInputs.hammerArea = result.areaAboveJar;
    blowInputs.hammerLength = lengthAbove;
    blowInputs.drillPipeArea = result.drillPipeArea;
    blowInputs.anvilArea = result.areaBelowJar;
    blowInputs.anvilLength = lengthBelow;
    // An accelerator alone gives no stroke, and CalcJarBlow returns nothing for a stroke of 0.
    blowInputs.stroke = inputs.jarStroke > 0.0 ? inputs.jarStroke + inputs.acceleratorStroke : 0.0;
    // The sign may stay, as CalcJarBlow takes the load's size.
    blowInputs.load = load * inputs.poundsPerLoadUnit;
    const std::optional<JarBlow> blow = CalcJarBlow(blowInputs);
    if (!blow)
        return std::nullopt;
    result.reflectionFactor = blow->reflectionFactor;
    result.strokeTime = blow->strokeTime;
    result.impactAtJar = blow->peakAtJar / inputs.poundsPerLoadUnit;
    result.closingForceAtJar = blow->closingForce / inputs.poundsPerLoadUnit;
    result.impulseAtJar = blow->impulseAtJar / inputs.poundsPerLoadUnit;
    result.impactAtStuckPoint = blow->peakAtStuckPoint / inputs.poundsPerLoadUnit;
    result.impulseAtStuckPoint = blow->impulseAtStuckPoint / inputs.poundsPerLoadUnit;
    return result;
}
