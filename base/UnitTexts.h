#pragma once
// The unit words shown in labels, headings and chart titles, by unit code.
// Each quantity keeps the spelling its labels have always used ("Usft", "Kpa").

#include <string>

std::string LengthUnitText(int lengthUnit);       // "ft", "Usft", "m"
std::string FlowUnitText(int flowUnit);           // "gpm", "lpm", "m3/min", "SCFM"
std::string WeightUnitText(int weightUnit);       // "klbs", "Tons", "kdaN"
std::string PressureUnitText(int pressureUnit);   // "psi", "bar", "Kpa"
std::string VolumeUnitText(int volumeUnit);       // "bbls", "m^3"
std::string DiameterUnitText(int diameterUnit);   // "in", "mm"
std::string TorqueUnitText(int torqueUnit);       // "kftlbs", "kNm", "ftlbs"
