#pragma once
// Whether a rigid tool passes the doglegs of a well. A straight tool of
// length L and OD d goes round a bend of radius R in a hole of diameter D
// when it fits as a chord of the bend: its two ends touch the outer wall
// and its middle the inner wall. The chord's half-length and the sagitta
// D - d give
//   L^2 / 4 = (D - d)(2R + d)
// so the tightest bend the tool passes has the radius
//   R = (L^2 / (4 (D - d)) - d) / 2,
// the critical dogleg severity is 180 / (pi R) degrees per P (100 ft, or
// 30 m), and at a dogleg severity of radius R the longest tool is
//   L = 2 sqrt((D - d)(2R + d)).
// A tool short enough for R <= 0 passes any bend; a tool as wide as the hole
// or wider passes none.

#include "engines/surveys/SurveyStation.h"

#include <string>
#include <vector>

inline constexpr double kPassThroughNull = -999.25;
inline constexpr double kCriticalDoglegShownLimit = 90.0;
inline constexpr double kMaxToolLengthShownLimit = 200.0;

struct PassThroughInputs {
    double holeSize = 12.25;  // in the diameter unit
    double toolOD = 8.0;      // in the diameter unit
    double toolLength = 3.0;  // in the length unit
    int lengthUnit = 1;       // 1 ft, 2 US ft, other metres
    int diameterUnit = 1;     // 1 inches, other millimetres
};

// The length over which dogleg severity is given: 30 in metres, else 100.
double DoglegPerLength(int lengthUnit);
// "ft" (1), "UsFt" (2) or "m" (any other code).
std::string LengthWordOfUnit(int lengthUnit);
// "deg/100ft", "deg/100UsFt" or "deg/30m".
std::string DoglegUnitText(int lengthUnit);
// Diametral clearance of the tool in the hole, in inches.
double ToolClearanceInches(const PassThroughInputs& inputs);
// Critical dogleg severity in degrees per DoglegPerLength (not limited):
// infinite for a tool that passes any bend, 0 for a tool as wide as the hole
// or wider, not a number without a tool length.
double CriticalDoglegSeverity(const PassThroughInputs& inputs);
// Longest tool, in the length unit, that passes `dls`; not finite for a
// straight station (no dogleg at or below 0 limits the length) and not a
// number for a tool as wide as the hole or wider.
double MaxToolLength(const PassThroughInputs& inputs, double dls);

// The three chart series along the resampled stations.
struct DoglegProfile {
    std::vector<double> md;
    std::vector<double> dls;           // first station 0
    std::vector<double> critical;      // limited to 90 (also for any bend); null without a tool length
    std::vector<double> maxToolLength; // limited to 200; null for a straight station
};

// Resamples `stations` every 30 length units over their whole range and
// evaluates each station. Fewer than two stations give an empty profile.
DoglegProfile CalcDoglegProfile(const std::vector<SurveyStation>& stations, const PassThroughInputs& inputs);
