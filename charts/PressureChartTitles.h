#pragma once
// Axis titles of the depth charts of pore and fracture pressure, shared by
// the pressure gradients window and the casing design window: the value axis
// in pressure or equivalent mud weight, the depth axis in MD or TVD, each in
// the project's unit.

#include <string>

// "Pressure (psi)", "Pressure (bar)", "Pressure (Kpa)" for pressure units
// 1 to 3; "EMW (ppg)" ... "EMW (kpa/m)" for mud-weight units 1 to 6; empty
// for a code outside those.
std::string PressureChartValueTitle(bool byPressure, int pressureUnit, int mudWeightUnit);
// "MD (ft)", "MD (Usft)", "MD (m)" (any other length code reads as m); "TVD"
// the same way.
std::string PressureChartDepthTitle(bool byMd, int lengthUnit);
