#pragma once
// The drill-string rows the survey-correction engines read, taken from the
// drill-string page, and the results files of those engines: the
// magnetic-spacing results file and the least-squares data file of the
// multi-station analysis. A file replaces the old one only when complete; one
// that cannot be written gives its message and the writer returns false.

#include "engines/surveys/SurveyCorrections.h"

#include <string>
#include <vector>

struct DrillStringPageData;

// Rows 1 to the last of the drill-string grid (the empty entry row included,
// as the engines count it), with the "Stab OD (in)" property of each row's
// component record.
std::vector<DrillStringRowTexts> ReadDrillStringRowTexts(const DrillStringPageData& page);

// "Error: Could not open results file" when it cannot be written.
bool WriteMagSpacingResultsFile(const std::string& path, const MagneticInterferenceResult& result,
                                double lengthFactor);
// "Error: Could not open MSA file" when it cannot be written.
bool WriteLsqDataFile(const std::string& path, const std::vector<MsaSearchRow>& table);
