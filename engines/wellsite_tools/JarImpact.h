#pragma once
// The stress-wave model of a firing jar. When the jar trips, the string
// stretched above it (jarring up) or compressed (jarring down) springs back
// and drives the hammer across the free stroke of the jar and accelerator;
// the wave runs up to the first change of section and back, and each return
// speeds the hammer up by the reflection at the drill pipe. The hammer's
// speed relative to the string below at the end of the stroke gives the
// impact at the jar; the transmitted and reflected waves give the impact at
// the stuck point (the bottom of the string). Impulses are impact times the
// time the hammer takes to cross the stroke.
//
// Works in feet, inches, square inches, pounds and seconds on steel (Young's
// modulus 2.9e7 psi, wave speed 17,678.4 ft/s); the load and the results are
// in the display weight unit through `poundsPerLoadUnit`.

#include "engines/wellsite_tools/JarStringRecord.h"

#include <optional>
#include <vector>

struct JarImpactInputs {
    std::vector<JarStringRecord> records; // built in inches and feet, bit first
    int jarRow = -1;                      // drill-string grid row of the jar (1 = bit)
    double jarStroke = 0.0;               // in
    double acceleratorStroke = 0.0;       // in; 0 without an accelerator
    double poundsPerLoadUnit = 1000.0;    // klbs 1000, Tons 2204, kdaN 2248
};

struct JarImpactResult {
    double impactAtJar = 0.0;
    double impulseAtJar = 0.0;
    double impactAtStuckPoint = 0.0;
    double impulseAtStuckPoint = 0.0;
    // The model's intermediate values, for checking and reports.
    double areaBelowJar = 0.0;      // sq in, length-weighted over the records up to the jar
    double areaAboveJar = 0.0;      // sq in, length-weighted over all but thin drill pipe above it
    double drillPipeArea = 0.0;     // sq in, the last thin-walled drill pipe above the jar
    double reflectionFactor = 0.0;  // (A_a - A_p) / (A_a + A_p)
    double strokeTime = 0.0;        // s, hammer across the free stroke
    int wavePasses = 0;             // passes of the wave before the stroke closed; 0 when it never did
};

// The four results for a load at the jar, or nothing when no impact can be
// computed: a load of 0, no records, no jar, fewer records than the jar's row,
// nothing but thin-walled drill pipe above the jar (no mean area), or no jar
// stroke.
std::optional<JarImpactResult> CalcJarImpact(const JarImpactInputs& inputs, double load);
