#pragma once
// Every unit factor of the program, in one place. The engines compute in
// oilfield base units (ft, ppg, psi, gpm, klbs, bbl, in) and convert at their
// edges with the functions below; no window or engine writes a factor of its
// own, so a corrected factor is corrected everywhere at once.
//
// Unit codes are the document's (1 is always the oilfield unit):
//   length       1 ft, 2 US survey ft, 3 m
//   mud weight   1 ppg, 2 sg, 3 psi/ft (the mud's pressure gradient), 4 lbs/ft3,
//                5 kg/m^3, 6 kpa/m
//   pressure     1 psi, 2 bar, 3 kPa
//   flow         1 gpm, 2 lpm, 3 m3/min, 4 SCFM
//   volume       1 bbls, 2 m^3
//   diameter     1 in, 2 mm
//   weight       1 klbs, 2 Tons, 3 kdaN
//   temperature  1 Celsius, 2 Fahrenheit
//
// The conversions apply the factors exactly as the stored results and worked
// examples were produced (some divide, some multiply), so that a value read
// back and converted again gives the same digits.

namespace Units {

// ---- Length -----------------------------------------------------------------
// The international foot is 0.3048 m exactly, so a metre is 3.2808399 ft.
// The US survey foot is 1200/3937 m exactly (NIST SP 811), 1.000002 ft: a
// US-foot depth is a little longer than the same number of feet, never
// shorter.
inline constexpr double kFeetPerMetre = 1.0 / 0.3048;
inline constexpr double kSquareFeetPerSquareMetre = kFeetPerMetre * kFeetPerMetre; // 10.7639
inline constexpr double kFeetPerUsSurveyFoot = 1200.0 / 3937.0 / 0.3048;           // 1.0000020000
inline constexpr double kUsSurveyFeetPerMetre = 3937.0 / 1200.0; // 3.2808333: survey-tool files in metres read into US ft
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kInchesPerMillimetre = 0.03937007874015748; // 1 / 25.4

// ---- Density ----------------------------------------------------------------
inline constexpr double kPpgPerSg = 8.3454;             // fresh water is 8.3454 ppg
inline constexpr double kPpgPerLbsPerFt3 = 0.133681;
inline constexpr double kKgPerM3PerSg = 1000.0;
inline constexpr double kKpaPerMPerPpg = 1.1756666;     // mud weight code 6 = ppg x 1.1756666

// Pressure gradient of one ppg of mud, psi per foot (mud-weight code 3
// shows a mud as this gradient: 10 ppg is 0.52 psi/ft).
inline constexpr double kPsiPerFootPerPpg = 0.052;
// The well-control hydrostatic formulas (hydrostatic pressure, MAASP, kick
// tolerance) use 0.0519 psi per foot per ppg; the others 0.052.
inline constexpr double kPsiPerFootPerPpgWellControl = 0.0519;

// ---- Pressure ---------------------------------------------------------------
// The pound-force per square inch is 6,894.757293168 Pa (NIST SP 811), so
// one kPa is 0.1450377377 psi and one bar, 100 kPa exactly, 14.5037738 psi
// (14.696 psi is one atmosphere, not one bar). The bar is the kPa times 100,
// so 100 kPa and 1 bar are one pressure to every digit.
inline constexpr double kPsiPerKpa = 1.0 / 6.894757293168;
inline constexpr double kPsiPerBar = 100.0 * kPsiPerKpa;
// One standard atmosphere, 101.325 kPa: what a gauge pressure is read
// against. Every pressure shown is gauge; the gas law takes absolute ones.
inline constexpr double kPsiPerAtmosphere = 14.696;

// ---- Flow and volume --------------------------------------------------------
// The US gallon is 231 cubic inches, 3.785411784 litres exactly.
inline constexpr double kGallonsPerLitre = 1.0 / 3.785411784; // 0.26417205
inline constexpr double kGallonsPerCubicMetre = 1000.0 * kGallonsPerLitre; // 264.172052
inline constexpr double kCubicFeetPerGallon = 7.48;      // gpm = SCFM x 7.48
inline constexpr double kGallonsPerBarrel = 42.0;
inline constexpr double kBarrelsPerCubicMetre = 6.289822;
inline constexpr double kCubicMetresPerBarrel = 0.158987; // as the capacity tables give it
// A bore of D inches holds D^2 / 1029.4 barrels per foot.
inline constexpr double kDiameterSquaredFeetPerBarrel = 1029.4;

// ---- Jets -------------------------------------------------------------------
// A gallon is 231 cubic inches, so q gpm through a flow area of A sq in leaves
// at v = 231 q / (60 x 12 A) = 0.3208333 q / A ft/s (Bourgoyne et al.,
// Applied Drilling Engineering ch. 4, v = q / 3.117 A).
inline constexpr double kCubicInchesPerGallon = 231.0;
inline constexpr double kSecondsPerMinute = 60.0;
inline constexpr double kJetFeetPerSecondPerGpmPerSquareInch =
    kCubicInchesPerGallon / (kSecondsPerMinute * kInchesPerFoot); // 0.3208333

// ---- Weight -----------------------------------------------------------------
inline constexpr double kPoundsPerKip = 1000.0;
// Tons are metric tonnes; the pound is 0.45359237 kg exactly, so a tonne
// is 2,204.6226 lb.
inline constexpr double kPoundsPerTonne = 1000.0 / 0.45359237;
// A kilodecanewton is 10,000 N; a pound-force 4.4482216152605 N.
inline constexpr double kNewtonsPerPound = 4.4482216152605;
inline constexpr double kPoundsPerKdaN = 10000.0 / kNewtonsPerPound; // 2,248.0894
// A pound of mass weighs a pound-force under standard gravity: a mass of
// m lb is m / 32.174 lbf s^2/ft (9.80665 m/s^2 / 0.3048 m/ft).
inline constexpr double kStandardGravityFeetPerSecondSquared = 32.17404855643;

// ---- Torque -----------------------------------------------------------------
// One foot-pound-force is 0.3048 m x 4.4482216152605 N = 1.3558179483314004 N m,
// so one kN m is 0.7375621493 kft lbf.
inline constexpr double kNewtonMetresPerFootPound = 1.3558179483314004;
inline constexpr double kKiloFootPoundsPerKiloNewtonMetre = 1.0 / kNewtonMetresPerFootPound;
// The bit-torque estimate's rule of thumb takes the bit diameter in feet
// at this rounded factor (in every unit system alike).
inline constexpr double kFeetPerInchEstimate = 0.0833;

// ---- Torque and drag --------------------------------------------------------
// The torque-and-drag run works in metres and kilonewtons; its factors are
// the exact ones above, so that one well typed in field and in metric units
// gives the same hookloads and torques: the foot 0.3048 m, the pound-force
// 4.4482216152605 N, the tonne 1,000 kg weighing 9.80665 kN.
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMetresPerUsSurveyFoot = 1200.0 / 3937.0;
inline constexpr double kPoundsPerKiloNewton = 1000.0 / kNewtonsPerPound; // 224.8089431
inline constexpr double kKipsPerKiloNewton = kPoundsPerKiloNewton / kPoundsPerKip;
inline constexpr double kKiloNewtonsPerMetrePerPoundPerFoot = kNewtonsPerPound / kMetresPerFoot / 1000.0;
inline constexpr double kKiloNewtonsPerMetrePerKilogramPerMetre = 0.00980665;
inline constexpr double kTonnesPerKiloNewton = 1.0 / (1000.0 * kKiloNewtonsPerMetrePerKilogramPerMetre);
inline constexpr double kTonnesPerKip = kPoundsPerKip / kPoundsPerTonne; // 0.45359237
inline constexpr double kKilodecanewtonsPerKiloNewton = 0.1;
inline constexpr double kKilodecanewtonsPerKip = kPoundsPerKip / kPoundsPerKdaN; // 0.44482216152605
// The weight of a tonne of steel in kdaN: 1000 kg x 9.80665 m/s2 = 9.80665 kN.
inline constexpr double kKilodecanewtonsPerTonne =
    1000.0 * kKiloNewtonsPerMetrePerKilogramPerMetre * kKilodecanewtonsPerKiloNewton;

// ---- Catalogue display ------------------------------------------------------
// The component catalogue stores inches, lbs/ft, lbs, ft.lbs, psi, ft and
// square inches and shows them in the metric units with these.
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kSquareMillimetresPerSquareInch = kMillimetresPerInch * kMillimetresPerInch;
inline constexpr double kKilogramsPerPound = 1000.0 / kPoundsPerTonne;
inline constexpr double kKilogramsPerMetrePerPoundPerFoot = kKilogramsPerPound * kFeetPerMetre;
inline constexpr double kKiloNewtonMetresPerFootPound = kNewtonMetresPerFootPound / 1000.0;

// ---- Temperature --------------------------------------------------------------
inline constexpr double kRankineAtZeroFahrenheit = 459.67;
inline constexpr double kKelvinPerRankine = 5.0 / 9.0; // also Celsius degrees per Fahrenheit degree

// ---- Factors by unit code ---------------------------------------------------
// Feet per length unit: 1 for ft, 1.000002 for US survey ft, 3.2808399 for m
// and any other code.
double FeetPerLengthUnit(int lengthUnit);
// Psi per pressure unit: 1 psi, 2 bar, 3 kPa; any other code is psi.
double PsiPerPressureUnit(int pressureUnit);
// Gpm per flow unit: 1 gpm, 2 lpm, 3 m3/min, 4 SCFM; any other code is gpm.
double GpmPerFlowUnit(int flowUnit);
// Inches per diameter unit: 1 in, any other code mm.
double InchesPerDiameterUnit(int diameterUnit);
// Barrels per volume unit: 1 bbl, any other code m^3.
double BarrelsPerVolumeUnit(int volumeUnit);
// Pounds per weight unit: 1 klbs, 2 Tons, 3 kdaN; any other code klbs.
double PoundsPerWeightUnit(int weightUnit);
// Pounds-force per unit of a force shown in whole units under the casing
// tools' captions: 1 "lbs", 2 "Tons" (tonnes, 2204.6226), 3 "kdaN" (2248.0894); any
// other code lbs.
double PoundsPerForceCaption(int weightUnit);
// Foot-pounds per torque unit: 1 kftlbs, 2 kNm, 3 ftlbs; any other code kftlbs.
double FootPoundsPerTorqueUnit(int torqueUnit);
// The factor that turns a drill-string unit weight times a length into
// thousandths of the weight unit (weight = unit weight x length x factor /
// 1000). The unit weight is lb/ft with klbs and kg/m with Tons or kdaN, the
// length is in the length unit: 3.2808399 for klbs with metres, 0.3048 for Tons
// or kdaN with feet (the US survey foot's metres with US ft), 1 otherwise;
// with kdaN the tonnes are weighed as well (0.980665 kdaN per tonne), so
// that a kdaN label never stands over a figure in tonnes.
double StringWeightFactor(int weightUnit, int lengthUnit);

// ---- Torque-and-drag run factors by unit code -------------------------------
// The run works in metres, kN, inches, ppg and psi; these turn the user's
// units into those and its results back.
// Metres per length unit: 1 ft, 2 US survey ft, any other code m.
double TorqueDragMetresPerLengthUnit(int lengthUnit);
// kN/m per weight-per-length unit: 1 lb/ft, 2 and 3 kg/m; any other code lb/ft.
double TorqueDragKiloNewtonsPerMetrePerWeightUnit(int weightUnit);
// Force unit per kN: 1 klbs, 2 Tons, 3 kdaN; any other code klbs.
double TorqueDragForcePerKiloNewton(int weightUnit);
// Force unit per klbs of a pressure-area force: 1 klbs, 2 Tons, 3 kdaN.
double TorqueDragForcePerKip(int weightUnit);
// Torque unit per kN m (friction force times contact radius): 1 kftlbs,
// 2 kNm, 3 ftlbs; any other code kftlbs.
double TorqueDragTorquePerKiloNewtonMetre(int torqueUnit);
// Pressure unit per psi: 1 psi, 2 bar, 3 kPa; any other code psi.
double TorqueDragPressurePerPsi(int pressureUnit);

// ---- Conversions by unit code -----------------------------------------------
double LengthToFeet(double value, int lengthUnit);
double FeetToLength(double feet, int lengthUnit);

// Mud weight to ppg and back; codes outside 1..6 are taken as ppg.
double MudWeightToPpg(double value, int mudWeightUnit);
double PpgToMudWeight(double ppg, int mudWeightUnit);
// True for the six mud-weight codes the program knows.
bool IsKnownMudWeightUnit(int mudWeightUnit);

double PressureToPsi(double value, int pressureUnit);
double PsiToPressure(double psi, int pressureUnit);

double FlowToGpm(double value, int flowUnit);
double GpmToFlow(double gpm, int flowUnit);

double DiameterToInches(double value, int diameterUnit);
double InchesToDiameter(double inches, int diameterUnit);

double VolumeToBarrels(double value, int volumeUnit);
double BarrelsToVolume(double barrels, int volumeUnit);

double WeightToPounds(double value, int weightUnit);
double PoundsToWeight(double pounds, int weightUnit);

double TorqueToFootPounds(double value, int torqueUnit);

double CelsiusToFahrenheit(double celsius);
double FahrenheitToCelsius(double fahrenheit);

} // namespace Units
