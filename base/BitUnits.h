#pragma once
// The bit's jet velocity, impact force and hydraulic horsepower per nozzle
// area in the project's units: the hydraulics run computes them in oilfield
// units (ft/s, lbs, HHP per square inch); these give the numbers and the
// heading units the results page and the reports show.

#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace Units {

// A nozzle of d/32 in has pi/4 (d/32)^2 = d^2 / 1303.7973 sq in of flow area.
inline constexpr double kNozzleSquareThirtySecondsPerSquareInch = 4096.0 / std::numbers::pi;
// Nozzle sizes in 1/32 in per millimetre.
inline constexpr double kThirtySecondsPerMillimetre = 32.0 / 25.4;

// A bit's total flow area from the unit its nozzles are sized in (jet-size
// unit 1: 1/32 in, the area in sq in; 2: mm, the area in mm^2) into square
// inches, exactly: no rounding on the way, so that a bit typed in
// millimetres has the pressure drop of the same bit typed in 32nds.
double NozzleAreaToSquareInches(double area, int jetSizeUnit);

// Size and count texts of one nozzle row (size in 1/32 in or mm).
using NozzleRowTexts = std::pair<std::string, std::string>;

// The flow area (sq in) of nozzle rows sized in the jet-size unit.
double NozzleFlowAreaSquareInches(const std::vector<NozzleRowTexts>& nozzles, int jetSizeUnit);

// The flow area (sq in) of a bit as its drill-string row keeps it: the TFA
// text in the jet-size unit's area (written to four decimals from the
// nozzles, or typed as a fixed area) and the nozzle rows. Where the TFA is
// the nozzles' area written to four decimals of a square inch (within half
// the last, in every jet-size unit), the area is the nozzles' own: 5 x
// 12/32 in jets are 0.552233 sq in, not the 0.5522 the text keeps, whose
// rounding would raise the pressure drop by 0.012 %. Otherwise (a typed
// area) the TFA text's.
double BitFlowAreaSquareInches(const std::string& tfaText, const std::vector<NozzleRowTexts>& nozzles,
                               int jetSizeUnit);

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
