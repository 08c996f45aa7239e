#pragma once
// The unit texts of the BHA sheet, spelt as the sheet prints them ("UsFt",
// "Kpa", "tons"): the sheet's header values and detail-block headings put
// them after a number or inside parentheses. They take the project's unit
// codes and never fail; an unknown code gives the first unit's text.

#include <string>

// 1 "ft", 2 "UsFt", any other code "m".
std::string LengthUnitLabel(int lengthUnit);
// 2 "bar", 3 "Kpa", any other code "psi".
std::string PressureUnitLabel(int pressureUnit);
// 2 "tons", 3 "kdaN", any other code "klbs".
std::string WeightUnitLabel(int weightUnit);
