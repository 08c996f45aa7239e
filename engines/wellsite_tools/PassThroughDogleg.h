#pragma once
// Whether a rigid tool passes the doglegs of a well. A tool of length L in a
// hole with diametral clearance c can tilt by c / L radians, so over its own
// length it can follow a bend of (c / L) in degrees per L; scaled to the
// dogleg length P (100 ft, or 30 m) that is the critical dogleg severity
//   Dc = c x 180 x P / (12 pi fl L^2)
// with c in inches, L in the display length unit and fl the feet per length
// unit. Turned round, the longest tool that passes a dogleg severity DLS is
//   Lmax = sqrt(c x 180 x P / (12 pi fl DLS)).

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
// Critical dogleg severity in degrees per DoglegPerLength (not limited).
double CriticalDoglegSeverity(const PassThroughInputs& inputs);
// Longest tool, in the length unit, that passes `dls`; not finite for a
// straight station.
double MaxToolLength(const PassThroughInputs& inputs, double dls);

// The three chart series along the resampled stations.
struct DoglegProfile {
    std::vector<double> md;
    std::vector<double> dls;           // first station 0
    std::vector<double> critical;      // limited to 90; null when not finite
    std::vector<double> maxToolLength; // limited to 200; null for a straight station
};

// Resamples `stations` every 30 length units over their whole range and
// evaluates each station. Fewer than two stations give an empty profile.
DoglegProfile CalcDoglegProfile(const std::vector<SurveyStation>& stations, const PassThroughInputs& inputs);
