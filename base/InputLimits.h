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

// Why a depth or length along the well in `lengthUnit` (1 ft, 2 US ft, 3 m)
// is not kept: negative, or beyond 100,000 ft (30,480 m); "" when it stands.
// A paste names the cell and this reason; a typed value gets the message
// below, built on it, so a typed and a pasted value meet one bound.
inline constexpr const char* kNegativeReason = "negative";
inline constexpr const char* kDeeperThanAnyWellReason = "deeper than any well (at most 100,000 ft, 30,480 m)";
std::string DepthLimitReason(const std::string& typed, int lengthUnit);
// The message for the same value typed; `what` names the value ("Top", "Length").
std::string DepthLimitMessage(const std::string& typed, int lengthUnit, const std::string& what);
// Stations and hole sections go down the well: an MD above the one of the
// row above is out of order.
inline constexpr const char* kMdOutOfOrderReason = "less than the MD of the row above";
// "Error: <what> <typed> is <reason>: the value is not kept."
std::string NotKeptMessage(const std::string& what, const std::string& typed, const std::string& reason);
// A cement excess in percent: negative or above 1,000 %.
std::string ExcessLimitMessage(const std::string& typed);
// A temperature gradient typed in degC or degF per `gradientLengthFeet` of
// depth, steeper than 20 degF per 100 ft either way.
std::string TemperatureGradientLimitMessage(const std::string& typed, bool celsius, double gradientLengthFeet);
// An inner diameter not below its outer diameter: the reason a paste names,
// and the message a typed size gets.
inline constexpr const char* kInnerDiameterReason = "ID not below its OD";
std::string InnerDiameterMessage(const std::string& what);
