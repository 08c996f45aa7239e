#pragma once
// Whether a true vertical depth names one point of a well path.

#include "engines/surveys/SurveyTable.h"

// True when the path of a listing reaches `tvd` at one MD only: its TVD rises
// through that depth once and never comes back within `tolerance` of it. A
// horizontal or dropping stretch gives one TVD many MDs, and a TVD there
// names no single point of the well. False outside the listing's TVDs.
bool TvdReachedAtOneMd(const SurveyTable& table, double tvd, double tolerance);
