#pragma once
// "Tally.xlsx": a running string printed as a paged pipe tally, landscape.
// Each page holds 100 joints in five column groups of twenty (joint number,
// length, joints still to run and running total), with the logo, the job
// details, the BHA length, the corrected KB and the joint count on top, each
// group's total of lengths below it and the page's total at the bottom right.
// Pages run on down the sheet, 29 rows apart, with a page break after each;
// the print is at 80 %.

#include "engines/wellsite_tools/StringTally.h"

#include <vector>

class FormWorkbook;
class TallySheet;

inline constexpr const char* kStringTallyFileName = "Tally.xlsx";
inline constexpr const char* kStringTallySheetName = "Tally";
inline constexpr int kStringTallyJointsPerPage = 100;
inline constexpr int kStringTallyPageRows = 29;

// Lays the sheet out in `form` (a landscape form named kStringTallySheetName)
// from the list and the tally's job details and BHA page.
void WriteStringTallySheet(FormWorkbook& form, const std::vector<StringTallyRow>& rows, const TallySheet& tally);
