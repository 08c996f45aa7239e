#pragma once
// The BHA sheet: a one-page workbook that documents the bottom-hole assembly
// for the rig. A header block holds the job data typed into the Print BHA
// window (ProjectDocument::m_strReportNote) and the BHA's length and weights;
// a table lists the drill-string components, each with a picture of its type
// (from the "BHA Images" folder beside the program), sizes, connections and
// weights; detail blocks follow for the bit, the first motor, the first jar
// and the stabilisers. Filled cells take the report fill colour
// (m_nSurveyViewChoice). Sizes, lengths and weights are in the project's
// units, as the drill-string page shows them.
//
// Sheet rows and columns count from 0; the frame spans columns 1 to 11, the
// component table starts in row 11. Only rows with a description are listed:
// the page's blank entry row below the string is no component.

#include <memory>

class FormWorkbook;
class ProjectDocument;

inline constexpr const char* kBhaSheetFileName = "BHA.xlsx";
inline constexpr const char* kBhaSheetName = "BHA";

// Builds the sheet "BHA" in memory. `inverted` 1 lists the components
// bottom-up (the first drill-string row lowest) with the upside-down
// pictures; 0 top-down. Works out the BHA weights first (CalcBhaWeights),
// which may cut the page's last BHA item to the string.
std::unique_ptr<FormWorkbook> BuildBhaSheet(ProjectDocument& doc, int inverted);

// Builds the sheet, saves it as "BHA.xlsx" in the temporary folder and opens
// it. A save that fails shows "Error: Could not save output - make sure
// current report is closed" and opens nothing. Returns whether it was saved.
bool WriteBhaSheet(ProjectDocument& doc, int inverted);
