#pragma once
// The numbers of the jar checklist: pressure drops behind the pump open
// force, the inclination along the well, the buoyed string weight above the
// bit, the neutral point and the weight hanging below the jar. Lengths are in
// the display length unit, unit weights as typed on the drill-string page
// (turned into the display weight unit by `weightFactor`, see
// Units::StringWeightFactor), forces in the display weight unit.

#include "engines/surveys/SurveyStation.h"
#include "engines/wellsite_tools/JarStringRecord.h"

#include "base/TextRows.h"

#include <vector>

// Bit pressure drop in psi of a bit with `tfa` sq in of flow area, the mud
// weight and flow rate in their units: the hydraulics run's own bit drop
// (CHydraulics::CalcBitHydraulicsOfFlowArea); 0 when the TFA is not positive.
double CalcBitPressureDrop(double tfa, double mudWeight, double flowRate, int mudWeightUnit, int flowUnit);

// One tool of the string that takes pressure: its type and the texts of its
// "Pressure Drop (psi)" and (motors) "Differential Pressure (psi)" properties.
struct JarToolPressure {
    int typeIndex = -1;
    double pressureDrop = 0.0;
    double differentialPressure = 0.0;
};
// Sum of the pressure drops of RSS, MWD/LWD, motor, turbine and agitator
// tools plus the differential pressure of motors, from the pressure unit to psi.
double CalcToolPressureDrop(const std::vector<JarToolPressure>& tools, int pressureUnit);

// Inclination in degrees at an MD: on the plan when it reaches deeper than
// the actual surveys, else on the actual surveys; 0 when both are empty.
// Below the deepest station the hole keeps that station's inclination (the
// straight projection to the bit); above a first station that lies below the
// surface, the arc from the vertical surface station to it.
double InclinationAtMd(double md, const std::vector<SurveyStation>& actual, const std::vector<SurveyStation>& plan);

// What the weight sums need besides the height: the string, the buoyancy
// factor as shown, the weight factor, the hole (bit) depth and the surveys.
struct JarWeightInputs {
    std::vector<JarStringRecord> records; // display units
    double buoyancyFactor = 1.0;
    double weightFactor = 1.0;
    double holeDepth = 0.0;
    std::vector<SurveyStation> actual;
    std::vector<SurveyStation> plan;
};

// Buoyed weight, projected on the vertical, of the lowest `height` of the
// string hanging from a bit at `bitMd`, summed foot by foot (one length unit
// at a time); 0 without records or when the sum reaches the hole depth first.
double CalcBuoyedWeightToHeight(const JarWeightInputs& inputs, double height, double bitMd);

// MD of the neutral point while drilling with `wob` on the bit: where the
// buoyed weight summed up from the bit first exceeds the WOB. The hole depth
// when the WOB is not positive, 0 without records or when the string never
// carries the WOB.
double CalcNeutralPoint(const JarWeightInputs& inputs, double wob);

// Air weight of the rows below the jar (drill-string rows 1 .. jarRow - 1
// with a positive unit weight and length), in the weight unit; 0 when the row
// directly below the jar has no weight or length, or without a jar.
double CalcWeightBelowJarAir(const TextRows& drillStringGrid, int jarRow, double weightFactor);
