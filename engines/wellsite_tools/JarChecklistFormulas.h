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
// factor (the value, not the two decimals the window shows), the weight
// factor, the hole (bit) depth, the surveys and the longest slice the sums
// take at one inclination: one foot in the display length unit (0.3048 in
// metres), so that a job gives the same figures in every unit system.
struct JarWeightInputs {
    std::vector<JarStringRecord> records; // display units
    double buoyancyFactor = 1.0;
    double weightFactor = 1.0;
    double holeDepth = 0.0;
    double sliceLength = 1.0;
    std::vector<SurveyStation> actual;
    std::vector<SurveyStation> plan;
};

// Buoyed weight along the hole's axis (w BF cos I per unit length,
// Lubinski) of the lowest `height` of the string hanging from a bit at
// `bitMd`, integrated over the string: split where a component ends and
// into slices of at most `sliceLength`, each at its middle's inclination;
// 0 without records or when the height reaches the hole depth.
double CalcBuoyedWeightToHeight(const JarWeightInputs& inputs, double height, double bitMd);

// MD of the neutral point while drilling with `wob` on the bit: the height
// above the bit where the buoyed axial weight integrated up from the bit
// equals the WOB, found inside the slice that carries it (not rounded to a
// whole length unit: a metre is 3.28 ft). The hole depth when the WOB is not
// positive, 0 without records or when the string within the hole never
// carries the WOB.
double CalcNeutralPoint(const JarWeightInputs& inputs, double wob);

// Air weight of the rows below the jar (drill-string rows 1 .. jarRow - 1
// with a positive unit weight and length), in the weight unit; 0 when the row
// directly below the jar has no weight or length, or without a jar.
double CalcWeightBelowJarAir(const TextRows& drillStringGrid, int jarRow, double weightFactor);
