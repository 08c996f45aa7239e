#pragma once
// The unit commands: each sets one quantity's unit code and rewrites every
// label, grid heading, component property name and chart axis title that
// shows that unit. They convert no stored number (the temperature profile is
// the one exception); engines convert when they run. The commands work on
// any page state, so File > New and the project reader run them directly;
// the Units menu runs them through input/UnitConversion.h, which first asks
// whether the numbers already typed are to be converted.

#include <string>
#include <vector>

class ProjectDocument;

// The properties (counted from 1) of component type `type` whose default
// name is `stem` followed by a unit in parentheses ("Stab OD" finds
// "Stab OD (in)"): the ones the unit commands rename; or, for a property
// whose name carries no unit, `stem` itself ("Internal Fluid Wt").
std::vector<int> UnitPropertyIndexes(int type, const std::string& stem);

// One command per quantity and code, as the menu offers them.
void OnUnitsMudWeight(ProjectDocument& doc, int code); // 1 ppg .. 6 kpa/m
// The sea-water density the mud-weight command writes for a mud-weight unit.
std::string SeaWaterDensityDefault(int mudWeightUnit);
// The cuttings' density and size (diameter and thickness) each unit's
// commands write while their boxes are not ticked: 21.7 ppg, 2.6 sg, ...;
// 0.125 in, 3.175 mm.
std::string CuttingsDensityDefault(int mudWeightUnit);
std::string CuttingsSizeDefault(int diameterUnit);
void OnUnitsLength(ProjectDocument& doc, int code);    // 1 ft, 2 US ft, 3 m
// The Units > Length menu command and the presets: OnUnitsLength, then every
// survey listing recomputed from its entered values, because DLS, build and
// turn follow the unit's course length (deg/100 ft, deg/30 m). The project
// reader runs OnUnitsLength alone, while the survey grid still shows the
// project read before.
void ChangeLengthUnit(ProjectDocument& doc, int code);
void OnUnitsFlow(ProjectDocument& doc, int code);      // 1 gpm, 2 lpm, 3 m3/min, 4 SCFM
void OnUnitsPressure(ProjectDocument& doc, int code);  // 1 psi, 2 bar, 3 kPa
void OnUnitsWeight(ProjectDocument& doc, int code);    // 1 klbs, 2 Tons, 3 kdaN
void OnUnitsTorque(ProjectDocument& doc, int code);    // 1 kftlbs, 2 kNm, 3 ftlbs
void OnUnitsVolume(ProjectDocument& doc, int code);    // 1 bbls, 2 m^3
void OnUnitsDiameter(ProjectDocument& doc, int code);  // 1 inches, 2 mm
void OnUnitsJetSize(ProjectDocument& doc, int code);   // 1 1/32 in, 2 mm
// 1 Celsius, 2 Fahrenheit; converts the temperature profile when the unit changes.
void OnUnitsTemperature(ProjectDocument& doc, int code);
// Magnetometer (1..6) and accelerometer (1 G, 2 mG) units, and the Z-axis sign.
void OnUnitsMagnetics(ProjectDocument& doc, int code);
void OnUnitsAccelerometers(ProjectDocument& doc, int code);
void OnUnitsInvertZAxis(ProjectDocument& doc);

inline void OnUnitsMudPpg(ProjectDocument& doc) { OnUnitsMudWeight(doc, 1); }
inline void OnUnitsMudSg(ProjectDocument& doc) { OnUnitsMudWeight(doc, 2); }
inline void OnUnitsMudPsiFt3(ProjectDocument& doc) { OnUnitsMudWeight(doc, 3); }
inline void OnUnitsMudLbsFt3(ProjectDocument& doc) { OnUnitsMudWeight(doc, 4); }
inline void OnUnitsMudKgM3(ProjectDocument& doc) { OnUnitsMudWeight(doc, 5); }
inline void OnUnitsMudKpaM(ProjectDocument& doc) { OnUnitsMudWeight(doc, 6); }
inline void OnUnitsLengthFeet(ProjectDocument& doc) { ChangeLengthUnit(doc, 1); }
inline void OnUnitsLengthUsFeet(ProjectDocument& doc) { ChangeLengthUnit(doc, 2); }
inline void OnUnitsLengthMeters(ProjectDocument& doc) { ChangeLengthUnit(doc, 3); }
inline void OnUnitsFlowGpm(ProjectDocument& doc) { OnUnitsFlow(doc, 1); }
inline void OnUnitsFlowLpm(ProjectDocument& doc) { OnUnitsFlow(doc, 2); }
inline void OnUnitsFlowM3Min(ProjectDocument& doc) { OnUnitsFlow(doc, 3); }
inline void OnUnitsFlowScfm(ProjectDocument& doc) { OnUnitsFlow(doc, 4); }
inline void OnUnitsPressurePsi(ProjectDocument& doc) { OnUnitsPressure(doc, 1); }
inline void OnUnitsPressureBar(ProjectDocument& doc) { OnUnitsPressure(doc, 2); }
inline void OnUnitsPressureKpa(ProjectDocument& doc) { OnUnitsPressure(doc, 3); }
inline void OnUnitsWeightKlbs(ProjectDocument& doc) { OnUnitsWeight(doc, 1); }
inline void OnUnitsWeightTons(ProjectDocument& doc) { OnUnitsWeight(doc, 2); }
inline void OnUnitsWeightKdan(ProjectDocument& doc) { OnUnitsWeight(doc, 3); }
inline void OnUnitsTorqueKftlbs(ProjectDocument& doc) { OnUnitsTorque(doc, 1); }
inline void OnUnitsTorqueKnm(ProjectDocument& doc) { OnUnitsTorque(doc, 2); }
inline void OnUnitsTorqueFtlbs(ProjectDocument& doc) { OnUnitsTorque(doc, 3); }
inline void OnUnitsVolumeBbls(ProjectDocument& doc) { OnUnitsVolume(doc, 1); }
inline void OnUnitsVolumeM3(ProjectDocument& doc) { OnUnitsVolume(doc, 2); }
inline void OnUnitsDiameterInches(ProjectDocument& doc) { OnUnitsDiameter(doc, 1); }
inline void OnUnitsDiameterMm(ProjectDocument& doc) { OnUnitsDiameter(doc, 2); }
inline void OnUnitsJetSize32nds(ProjectDocument& doc) { OnUnitsJetSize(doc, 1); }
inline void OnUnitsJetSizeMm(ProjectDocument& doc) { OnUnitsJetSize(doc, 2); }
inline void OnUnitsTempCelsius(ProjectDocument& doc) { OnUnitsTemperature(doc, 1); }
inline void OnUnitsTempFahrenheit(ProjectDocument& doc) { OnUnitsTemperature(doc, 2); }

// The presets: ten unit commands in the order length, mud weight, flow,
// pressure, jet size, weight, torque, volume, temperature, diameter.
struct UnitPreset {
    int length, mudWeight, flow, pressure, jetSize, weight, torque, volume, temperature, diameter;
};
inline constexpr UnitPreset kApiUnitPreset{1, 1, 1, 1, 1, 1, 1, 1, 2, 1};
inline constexpr UnitPreset kSiUnitPreset{3, 2, 2, 2, 1, 2, 1, 1, 1, 1};
inline constexpr UnitPreset kCanadianUnitPreset{3, 5, 2, 3, 2, 3, 1, 2, 1, 2};
void ApplyUnitPreset(ProjectDocument& doc, const UnitPreset& preset);
void OnUnitsSetApi(ProjectDocument& doc);
void OnUnitsSetSi(ProjectDocument& doc);
void OnUnitsSetCanadian(ProjectDocument& doc);
