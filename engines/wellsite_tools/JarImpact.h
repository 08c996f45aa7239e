#pragma once
// The jar's blow on the project's drill string: the string records give the
// two bars of the stress-wave model (JarBlow.h). The hammer is the string
// from the jar up to the drill pipe, every record above the jar but the
// thin-walled drill pipe, at its length-weighted mean area; the drill pipe
// above it is the bar the hammer's waves leak into. The string below is the
// bit up to and including the jar, held at the bit, where the string is
// taken as stuck.
//
// Records in inches and feet; the load and the results in the display weight
// unit through `poundsPerLoadUnit`, the impulses in that unit times seconds.

#include "engines/wellsite_tools/JarStringRecord.h"

#include <optional>
#include <vector>

struct JarImpactInputs {
    std::vector<JarStringRecord> records; // built in inches and feet, bit first
    int jarRow = -1;                      // drill-string grid row of the jar (1 = bit)
    double jarStroke = 0.0;               // in
    double acceleratorStroke = 0.0;       // in; 0 without an accelerator
    double poundsPerLoadUnit = 1000.0;    // klbs 1000, Tons 2,204.6226, kdaN 2,248.0894 (Units::PoundsPerWeightUnit)
};

struct JarImpactResult {
    double impactAtJar = 0.0;          // load unit: the largest contact force at the jar in the blow
    double closingForceAtJar = 0.0;    // load unit: the contact force the instant the stroke closes
    double impulseAtJar = 0.0;         // load unit x s
    double impactAtStuckPoint = 0.0;   // load unit: the largest force there while the blow passes
    double impulseAtStuckPoint = 0.0;  // load unit x s
    // The bars the model ran on, for checking and reports.
    double areaBelowJar = 0.0;      // sq in, length-weighted over the records up to the jar
    double lengthBelowJar = 0.0;    // ft, jar to bit
    double areaAboveJar = 0.0;      // sq in, length-weighted over all but thin drill pipe above it
    double lengthAboveJar = 0.0;    // ft
    double drillPipeArea = 0.0;     // sq in, the last thin-walled drill pipe above the jar
    double reflectionFactor = 0.0;  // (A_a - A_p) / (A_a + A_p)
    double strokeTime = 0.0;        // s, from firing until the stroke closes
};

// The four results for a load at the jar, or nothing when no impact can be
// computed: a load of 0, no records, no jar, fewer records than the jar's row,
// nothing but thin-walled drill pipe above the jar (no hammer), or no jar
// stroke.
std::optional<JarImpactResult> CalcJarImpact(const JarImpactInputs& inputs, double load);
