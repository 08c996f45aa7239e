#pragma once
// Small formulas and texts that many windows share: the hydrostatic pressure
// of a mud column in the user's units, a whole-number power, a not-a-number
// test, the QC tolerance check, the mud-weight unit text of labels and report headings, and today's
// date for report headers.

#include <ctime>
#include <string>

// Pressure of a mud column, in the pressure unit: 0.052 psi/ft per ppg times
// the depth in feet times the mud weight in ppg, converted by the unit codes
// (length 1 ft, 2 US ft, 3 m; pressure 1 psi, 2 bar, 3 kPa; mud weight 1..6).
// An unknown mud-weight code gives 0.
double HydrostaticPressure(const double* depth, const double* mudWeight, const int* depthUnit,
                           const int* pressureUnit, const int* mudWeightUnit);

// A QC check: true when `value` lies within `tolerance` (plus `slack`, room
// for the last bit of a decimal sum) of `reference`. A tolerance that is no
// finite number passes nothing: an infinite or not-a-number limit would
// pass every survey, so a value judged against it fails.
bool WithinQcTolerance(double value, double reference, double tolerance, double slack = 0.0);

// "ppg", "sg", "psi/ft", "lbs/ft3", "kg/m^3" or "kpa/m"; "ppg" for any
// unknown code.
std::string MudWeightUnitLabel(int mudWeightUnit);

// Today's local date as "7 March 2025 " (day, English month, year and a
// trailing blank that the report headers rely on).
std::string FormatDateText();
std::string FormatDateText(const std::tm& when);
// Today's local date and time as "7 March 2025 9:05".
std::string FormatDateTimeText();
std::string FormatDateTimeText(const std::tm& when);
