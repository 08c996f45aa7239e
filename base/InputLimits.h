#pragma once
// Bounds of typed well data that no real well passes: a value beyond them is
// a slip of the keyboard or a paste of the wrong column, and a calculation
// fed with it shows numbers of hundreds of digits or none at all. Each check
// takes the text as typed and gives the message to show when the value is
// not kept, or an empty text when it stands (a text that is no number is
// left to the rule of its cell).
//
// The deepest wells drilled reach about 40,000 ft (12.3 km); 100,000 ft
// (30,480 m) leaves room for any plan. Geothermal gradients run from about
// 0.5 to 3 degF per 100 ft in sedimentary basins and reach some 16 degF per
// 100 ft (300 degC/km) near the surface of the hottest geothermal fields;
// sea water cools downwards, so a section's gradient may be negative. A
// cement excess of 1,000 % pumps eleven times the gauge volume; washed-out
// hole takes 50 to 150 %.

#include <string>

inline constexpr double kDeepestWellFeet = 100000.0;
inline constexpr double kMostCementExcessPercent = 1000.0;
inline constexpr double kSteepestTemperatureGradientDegFPer100Ft = 20.0;

// A depth or length along the well in `lengthUnit` (1 ft, 2 US ft, 3 m):
// negative, or beyond 100,000 ft (30,480 m). `what` names the value
// ("Top", "Length").
std::string DepthLimitMessage(const std::string& typed, int lengthUnit, const std::string& what);
// A cement excess in percent: negative or above 1,000 %.
std::string ExcessLimitMessage(const std::string& typed);
// A temperature gradient typed in degC or degF per `gradientLengthFeet` of
// depth, steeper than 20 degF per 100 ft either way.
std::string TemperatureGradientLimitMessage(const std::string& typed, bool celsius, double gradientLengthFeet);
// An inner diameter not below its outer diameter.
std::string InnerDiameterMessage(const std::string& what);
