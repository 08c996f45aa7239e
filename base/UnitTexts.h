#pragma once
// The unit words shown in labels, headings and chart titles, by unit code.
// Each quantity keeps the spelling its labels have always used ("Usft", "Kpa").

#include <initializer_list>
#include <string>

std::string LengthUnitText(int lengthUnit);       // "ft", "Usft", "m"
std::string FlowUnitText(int flowUnit);           // "gpm", "lpm", "m3/min", "SCFM"
std::string WeightUnitText(int weightUnit);       // "klbs", "Tons", "kdaN"
std::string PressureUnitText(int pressureUnit);   // "psi", "bar", "Kpa"
std::string VolumeUnitText(int volumeUnit);       // "bbls", "m^3"
std::string DiameterUnitText(int diameterUnit);   // "in", "mm"
std::string TorqueUnitText(int torqueUnit);       // "kftlbs", "kNm", "ftlbs"

// The text of unit `code` (1, 2, ...) from `texts`; an unknown code gives the
// first. For the few titles that spell a unit their own way ("USFt", "(tons)").
std::string UnitTextByCode(int code, std::initializer_list<const char*> texts);

// The yield point is read in the rheometer's own unit, lbf/100ft^2 (the
// Bingham dial readings R600 = 2 PV + YP, R300 = PV + YP), whatever units the
// project shows, so every label of a yield point names that unit: a value
// typed in Pa would be taken as lbf/100ft^2 and the fluid made 2.1 times too
// thin (12 Pa read as 12 lbf/100ft^2 is 5.75 Pa).
inline constexpr const char* kYieldPointUnitText = "lbf/100ft^2";
// The plastic viscosity likewise: centipoise (PV = R600 - R300), in every
// unit system.
inline constexpr const char* kPlasticViscosityUnitText = "cP";
// The headings of the two where they are typed.
inline constexpr const char* kPlasticViscosityHeading = "PV (cP)";
inline constexpr const char* kYieldPointHeading = "YP (lbf/100ft^2)";
