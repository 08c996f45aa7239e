#pragma once
// The writers of a workbook report's report sheet (platform/spreadsheet on
// Workbook and Worksheet): the cover block, the title band every section
// opens with, and the section tables (drill string, engineering inputs,
// hydraulics at the chosen flow rate, whole results files, survey listings).
//
// The writers of one sheet work top-down on one running row counter
// (ReportSheet::row, 0-based): each writes from the counter, moves it past
// its block and most end the block with a row page break there. Heading cells
// are bold, centred and thinly bordered on a 25 % grey fill; data cells are
// centred and thinly bordered (the look of AddCommonHeadingFormat /
// AddCommonCellFormat). A text of the project that is wholly a number is
// written as that number, any other text as text, and an empty one as an
// empty cell, so a report never shows a typed word as a 0.
//
// Every writer does nothing when the sheet is null. A file a section needs
// that cannot be read is told in a message box after the section's title
// band; the report goes on with the next section.

#include <string>

class ProjectDocument;
class Workbook;
class Worksheet;

// The sheet the writers fill and what they share.
struct ReportSheet {
    Workbook& book;
    Worksheet* sheet = nullptr;
    int row = 0;          // the running row counter
    int picture = -1;     // the company logo's picture in the workbook (Workbook::AddPicture)
    int logoFlag = 0;     // 1 places the logo on the cover and in every title band
};

// The listing a survey section writes.
enum ReportSheetSurveyListing : int { kSheetActualSurveys = 1, kSheetWellPlan = 2, kSheetRawSurveys = 3 };

// The scale of the workbook's picture `picture` for a box of `maxWidth` x
// `maxHeight` pixels: min(maxWidth / width, maxHeight / height) of the size
// the image library read when the picture was added. False, meaning "place
// no logo", for no picture (-1: the file was missing or refused).
bool ReportLogoScale(const Workbook& book, int picture, double maxWidth, double maxHeight, double& scale);

// The cover block: left-aligned bold 22-point texts over columns 0 to 11 of
// rows 10 on (project name, description, `title`, the date, the product and
// version), the logo at row 2 scaled into 400 x 100 pixels; the counter
// becomes 19 with a page break there.
void WriteSheetCoverBlock(ReportSheet& out, const ProjectDocument& project, const std::string& title);

// The title band: rows r and r + 1 (r the counter) merged over columns 0 to
// 11, `title` centred in bold 18 points with a double border, the logo scaled
// into 120 x 30 pixels at its left; the counter moves 2 down.
void WriteSheetTitleBlock(ReportSheet& out, const ProjectDocument& project, const std::string& title);

// "BHA Summary": the drill-string grid, headings first: description over
// columns 0 to 2, OD to weight in 3 to 7, length and total length in 8 and 9
// (the component type left out), "Non-Mag" or "Steel" over 10 and 11.
void WriteSheetBhaSummary(ReportSheet& out, const ProjectDocument& project);

// "Engineering Parameters": well geometry, dial readings, the fluid panel,
// then mode 0 the hydraulics settings with the added fluids, flow rates and
// tripping speeds, or mode 1 the torque-and-drag settings with the friction
// factors.
void WriteSheetEngineeringParameters(ReportSheet& out, const ProjectDocument& project, int mode);

// The bit and static pressure losses at the flow rate chosen on the
// engineering page, from the last hydraulics run's diagnostics file, titled
// `title` + " @ " + the chosen flow rate + the flow unit.
void WriteSheetBitLosses(ReportSheet& out, const ProjectDocument& project, const std::string& title);

// The per-section hydraulics table of the same file and flow rate, titled
// `title` + " @ " + the flow rate the file gives + the flow unit.
void WriteSheetHydraulicsProfile(ReportSheet& out, const ProjectDocument& project, const std::string& title);

// A whole results file (its first 50 cells per line), centred in 12 columns
// when narrower. Mode 1 (SAG) and 2 (magnetic interference) first write
// their reference values.
void WriteSheetResultsTable(ReportSheet& out, const ProjectDocument& project, const std::string& resultsFile,
                            const std::string& title, int mode);

// One survey listing of the surveys page (ReportSheetSurveyListing), its
// stations from row 1 up to the first without a measured depth; the raw
// surveys after their magnetic references.
void WriteSheetSurveyTable(ReportSheet& out, const ProjectDocument& project, const std::string& title, int listing);
