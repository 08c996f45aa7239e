#pragma once
// The bit's jet velocity, impact force and hydraulic horsepower per nozzle
// area in the project's units: the hydraulics run computes them in oilfield
// units (ft/s, lbs, HHP per square inch); these give the numbers and the
// heading units the results page and the reports show.

#include <string>

namespace Units {

// Jet velocity from feet per second into the length unit per second.
double FeetPerSecondToJetVelocity(double feetPerSecond, int lengthUnit);
// Impact force from pounds into pounds (klbs), kilograms (Tons, 2,204.6226 lbs
// a tonne) or decanewtons (kdaN, 2,248.0894 lbs per kdaN).
double PoundsToImpactForce(double pounds, int weightUnit);
// Horsepower per square inch into horsepower per square centimetre when
// diameters are in millimetres.
double PerSquareInchToPerDiameterArea(double perSquareInch, int diameterUnit);

} // namespace Units

std::string JetVelocityUnitText(int lengthUnit);    // "ft/s", "Usft/s", "m/s"
std::string ImpactForceUnitText(int weightUnit);    // "lbs", "kg", "daN"
std::string PowerPerAreaUnitText(int diameterUnit); // "/sqin", "/sqcm"
