#pragma once
// "Liner Tally.xlsx": the liner tally page printed as a one-page form. A
// title, the logo and job details on top, the setting depth, the liner's
// length before and after expansion with the top of liner they give, then
// one numbered row per grid row (never fewer than 30) with the joint's type
// index, numbers, diameters, lengths and depths, and the bottom depth in
// yellow on the row below the last joint. Values are printed in the units
// they were typed in; only the headings name the units.

#include <string>

class FormWorkbook;
class TallySheet;

inline constexpr const char* kLinerTallyFileName = "Liner Tally.xlsx";
inline constexpr const char* kLinerTallySheetName = "Liner Tally";
// A short tally still prints this many numbered rows.
inline constexpr int kLinerTallyLeastRows = 30;

// Lays the sheet out in `form` (a portrait form named kLinerTallySheetName)
// from the tally's liner page and job details.
void WriteLinerTallySheet(FormWorkbook& form, const TallySheet& tally, int lengthUnit, int diameterUnit);
