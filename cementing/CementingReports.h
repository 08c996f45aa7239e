#pragma once
// The reports of the cementing results window: the PDF report ("Cementing
// Results.pdf"), the workbook report ("Cementing Report.xlsx") and the data
// export ("Cementing_Data.xlsx"), written into the temporary folder and opened
// with the desktop's handler.
//
// Both reports print the nine tables of CementingReportTables.h and pictures
// of the three charts at the step shown: the schematic ("g3.bmp"), the
// pumping schedule ("g1.bmp", drawn with its step marker but without the
// shading of the pumped part) and the ECD profile ("g2.bmp"). A picture is
// deleted before it is drawn, so a picture that could not be drawn leaves
// nothing behind and is left out of the report; an older picture of the same
// name is never taken for this run's. A report that cannot be written or
// saved, or an old PDF that cannot be deleted, gives "Error: Could not save
// output file, check file is not already open" and opens nothing.

#include "cementing/CementingReportTables.h"
#include "platform/chart/ChartSettings.h"

#include <functional>
#include <string>

class CementingResultsState;
class PrintDocument;
class ProjectDocument;
class Workbook;

enum class CementingChart { Schematic, Schedule, Ecd };

// What the reports ask of the window that shows the charts: `write` shows
// `settings` on the chart and draws it into a picture file, true when the
// file was written; `show` puts settings on a chart again (the schedule
// chart gets its shading back after its picture).
// A report picture is drawn `width` x `height` pixels, the proportions of the
// block it fills on the page, so that it fills the block undistorted; the
// chart is laid out at its size divided by `textScale`, so that its texts
// and legend print at the size they have on screen.
struct CementingPictureRequest {
    int width = 0;
    int height = 0;
    double textScale = 1.0;
};
// The picture of `chart` for its report block.
CementingPictureRequest CementingReportPictureRequest(CementingChart chart);

struct CementingChartPictures {
    std::function<bool(CementingChart chart, const ChartSettings& settings, const std::string& path,
                       const CementingPictureRequest& request)>
        write;
    std::function<void(CementingChart chart, const ChartSettings& settings)> show;
};

// The picture files of this run; empty where a picture was not written.
struct CementingReportPictures {
    std::string schematic;
    std::string schedule;
    std::string ecd;
};

inline constexpr const char* kCementingReportPageTitle = "Cementing Report";
inline constexpr const char* kCementingReportTitle = "Zaveza Dozudavidiz - Cementing Report";

// Deletes and draws "g3.bmp", "g2.bmp" and "g1.bmp" in the temporary folder,
// in that order, from the charts at the state's step; the schedule is drawn
// without its shading and then shown with it again.
CementingReportPictures WriteCementingReportPictures(CementingResultsState& state,
                                                     const CementingChartPictures& window);

// The PDF report laid out on `document`, portrait: the page frame titled
// "Cementing Report" on every page, the title band with the project's name
// and description, the nine tables as boxed tables, then the picture blocks
// "Well Schematic" (5 cm), "Pumping Schedule" (5 cm) and "ECD Snapshot"
// (14 cm), each under its title; a block that does not fit above 0.75 cm
// over the bottom margin starts a new framed page. A `fractureNote` (where
// the job's ECD passes the fracture gradient, or that it stays below it)
// is printed on a line of its own above the picture blocks.
void LayOutCementingPdfReport(PrintDocument& document, const ProjectDocument& project,
                              const CementingReportTableTexts& tables, const CementingReportPictures& pictures,
                              const std::string& fractureNote = std::string());

// The workbook report in `book`: the sheet "Cementing Report" (landscape A4,
// margins 0.25 in, no gridlines) with the title block and the tables one
// blank row apart ("Inner String" only for a job cemented with an inner
// string) and, below them, the `fractureNote` one line a row (the note the
// results window and the PDF report show), then the sheets "Well
// Schematic", "Pumping Schedule" and "ECD Snapshot", each with its picture
// at A1.
void FillCementingReportWorkbook(Workbook& book, const ProjectDocument& project,
                                 const CementingReportTableTexts& tables, const CementingReportPictures& pictures,
                                 const std::string& fractureNote = std::string());

// The export in `book`: the sheets "Pumping Data" and "ECD Data" with the
// schedule chart's and the ECD chart's tables as last built; row 0 as texts,
// every other cell as the number its text starts with (0 when none).
void FillCementingDataWorkbook(Workbook& book, const TextRows& scheduleTable, const TextRows& ecdTable);

// File > Print PDF Report, Print Excel Report and Export data: true when the
// file was written and opened.
bool PrintCementingPdfReport(CementingResultsState& state, const CementingChartPictures& window);
bool PrintCementingExcelReport(CementingResultsState& state, const CementingChartPictures& window);
bool ExportCementingData(const CementingResultsState& state);
