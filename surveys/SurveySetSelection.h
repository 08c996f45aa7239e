#pragma once
// The survey set the calculations use: the actual surveys, the well plan, or
// a composite of the drilled part from the actual surveys and the rest from
// the plan.

#include "engines/surveys/SurveyTable.h"

class ProjectDocument;

// The engineering page's survey-set choice.
enum SurveySetSelection : int { kCalcActualSurveys = 0, kCalcWellPlan = 1, kCalcCompositeListing = 2 };

// Fills `result` (emptied first) with the chosen listing; `assumeVertical` is
// set to 0 first. In composite mode with no station in either listing the user
// is asked "No surveys entered, assume vertical well": OK sets
// `assumeVertical` to 1, Cancel leaves `result` empty, which tells the caller
// to stop. Any other result holds at least a heading row, a listing that has
// no row at all included. A plan station within `depthTolerance` (the one
// depth tolerance in the listings' length unit) of the drilled part's first
// or last station is that station, and not joined. Returns `result`.
SurveyTable& GetCalcSurveys(const SurveyTable& actualSurveys, const SurveyTable& wellPlan, int selection,
                            SurveyTable* result, int* assumeVertical, double depthTolerance);

// The same on the project: the surveys page's listings, each converted text
// written as the exact number kept behind it, and the engineering page's
// survey-set choice.
SurveyTable& GetCalcSurveys(const ProjectDocument& doc, SurveyTable* result, int* assumeVertical);
