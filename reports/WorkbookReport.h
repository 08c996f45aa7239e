#pragma once
// The combined report as a workbook (.xlsx): one report sheet named after the
// report type, filled top-down by the sheet writers (WorkbookReportSheets.h)
// with the selected sections in the type's order, followed by one sheet per
// selected chart or plot, then saved and opened with the desktop.
//
// The selections are the project's report sections
// (ProjectDocument::m_nReportSections, 1 = selected), among them the page
// options "Include company logo", "Include cover page", "Include header" and
// "Include footer". The summaries have no part in the workbook. Before this
// runs, the report driver has stored the selection window's choices and
// brought the chart titles up to date, as for the PDF report.

#include <string>

class ProjectDocument;
class Workbook;

// Report types: the pages of the report selection window.
enum WorkbookReportType : int {
    kWorkbookHydraulicsReport = 0,
    kWorkbookTorqueDragReport = 1,
    kWorkbookSagReport = 2,
    kWorkbookMagneticsReport = 3,
    kWorkbookSurveysReport = 4,
};

struct WorkbookReportChoices {
    int reportType = kWorkbookHydraulicsReport;
    // "Save Report" ticked: the path is asked for ("Save Report As", starting
    // in `saveFolder`, which then becomes the chosen file's folder); else the
    // report is "Engineering_Report.xlsx" in the temporary folder.
    bool saveReport = false;
    std::string saveFolder;
};

// Fills `book` (new and empty) with the report of `reportType` (any other
// value is taken as the nearest type): the report sheet first, landscape on
// A4 with 0.25 inch side margins, header and footer by their options, the
// cover and the selected sections, its print area down to the last row
// written and fitted one page wide; then the chart and plot sheets in the
// order of the type's sections.
void BuildWorkbookReport(ProjectDocument& project, int reportType, Workbook& book);

// Writes, saves and opens the workbook. False when nothing was saved: the
// Save As dialog cancelled, or the save failed (the user is told "Error:
// Could not save output file, check file is not already open" and nothing
// is opened). An older file at the path is replaced only by a complete new
// one. The project's chart records are left as they were; only the snapshot
// flag is raised while a snapshot chart is drawn.
bool WriteWorkbookReport(ProjectDocument& project, WorkbookReportChoices& choices);
