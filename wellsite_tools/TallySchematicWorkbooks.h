#pragma once
// The schematic workbooks of an expandable liner job: a picture of a
// vertical well ("Vertical Well.bmp" of the picture folder, unless the tally
// names another) down the left of the page and, on fixed rows level with
// its features, the depths of the top of the liner, the seals, the wellbore
// problem and the bottom of the liner, under a block with the liner's size
// before and after expansion.
//
//   "Well Schematic.xlsx" adds the solution sentence and the casing the liner
//   is set in (the last well-geometry row with an ID);
//   "Liner Schematic.xlsx" (sheet "Liner Setup") adds the casing collars
//   around each seal, the distances between seals, collars and the problem
//   zone, the tag depth and how far the running tool stands below the liner.
//
// Seals are the liner tally's seal, anchor and diverter joints: the first is
// the upper seal, the second the lower; one that is missing reads 0. Values
// are printed in the units they were typed in; nothing is converted.

#include <string>

class FormWorkbook;
class TallySheet;

inline constexpr const char* kWellSchematicFileName = "Well Schematic.xlsx";
inline constexpr const char* kWellSchematicSheetName = "Well Schematic";
inline constexpr const char* kLinerSchematicFileName = "Liner Schematic.xlsx";
inline constexpr const char* kLinerSchematicSheetName = "Liner Setup";

// Each lays its sheet out in `form` (a portrait form of the sheet name above)
// from the tally's pages and job details and the project it was opened on
// (outer string, units, picture folder; the well geometry for the well
// schematic). A drawing that is missing or unreadable is left out.
void WriteWellSchematicSheet(FormWorkbook& form, const TallySheet& tally);
void WriteLinerSchematicSheet(FormWorkbook& form, const TallySheet& tally);
