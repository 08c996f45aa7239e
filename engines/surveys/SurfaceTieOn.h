#pragma once
// The surface above the first station. A survey listing that starts below
// the surface hangs from a vertical surface station at MD 0 (inclination,
// azimuth, TVD, north and east all 0): the hole above the first station is
// the minimum-curvature arc from there, not the first arc run backwards, and
// not missing. Every calculation that steps the string along the stations
// takes it, so a string hanging from surface is counted whole whether the
// listing begins at the rotary table or at the first MWD survey.

#include "engines/surveys/SurveyStation.h"

#include <vector>

// Whether a listing whose shallowest station lies at `shallowestMd` needs the
// surface station above it.
bool StartsBelowSurface(double shallowestMd);

// The stations (in MD order) with the surface station put first when the
// first one lies below the surface; unchanged otherwise (also when empty).
std::vector<SurveyStation> TiedToSurface(std::vector<SurveyStation> stations);
