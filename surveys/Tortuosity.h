#pragma once
// Tortuosity: small systematic or random deviations added to a resampled
// survey so that torque, drag and hydraulics see a realistic hole rather than
// a smooth plan.

#include "document/MainWindowRecords.h"
#include "engines/surveys/SurveyTable.h"

#include <string>

class GridModel;

// Changes inclination [2] and azimuth [3] of rows 2 to `count` in place when
// the settings are on. Sinusoidal mode: one degree of amplitude over the
// period length; random mode: up to 0.015 degrees per length unit of course.
// Deviations are kept in hundredths of a degree. A sinusoidal period of 0 or
// less changes nothing.
void ApplyTortuosity(const TortuositySettings& settings, NumericSurveyTable* rows, int count);

// Sets a start or end depth that is not set yet (negative) from the MD of the
// survey grid's first row and of its last row that holds an MD.
void FillTortuosityDepthsFromGrid(TortuositySettings& settings, const GridModel& surveyGrid);

// Unit text beside the three depth fields: " (ft)", " (Usft)" or " (m)".
std::string TortuosityUnitLabel(int lengthUnit);
