#pragma once
// The plot pages of the combined report: the hole-cleaning profiles (CCI,
// annular velocity, cuttings), the plan view, the section view and the SAG
// chart. Each writer builds its chart from the project itself, renders its
// picture unseen and places it on a landscape page of the PDF report (at
// (1.0, 3.0), 25 x 16, SAG chart from x 2.0; footer and header by their
// flags; a page break) or, when a workbook is given, on a sheet of its own
// at A1. For a PDF page the old picture file is deleted first and nothing is
// placed that this call did not render; a workbook's plan, section and
// hole-cleaning pictures are drawn in memory and embedded without a file.
// True when the picture was placed.
//
// The plan and section views are the records of Plots > Plan View and
// Section View, drawn as those draw them with equal scales, so the whole
// well is in the picture; the report prints its own titles on them.

#include "reports/ReportChartPages.h"

#include <functional>
#include <string>

class PrintDocument;
class ProjectDocument;
class Workbook;
class ChartFormat;

// Where a plot page goes: the PDF document, or (taken first) the workbook.
struct ReportPlotTarget {
    PrintDocument* document = nullptr;
    ReportPageFlags flags;
    std::string headerTitle;
    Workbook* workbook = nullptr;
    std::string sheetName;
};

// kind 1 CCI, 2 annular velocity, 3 cuttings % (charts/ResultsChartBuilder.h),
// read from the diagnostics file of the last hydraulics run. A file that
// cannot be opened: "Error: Could not open results file".
bool WriteReportHoleCleaningChart(ProjectDocument& doc, ChartFormat& record, int kind, const std::string& imageFile,
                                  const ReportPlotTarget& target);
// Slot 7 into m_strPlanBmp; no listing to show: "Error: No surveys entered".
bool WriteReportPlanView(ProjectDocument& doc, const ReportPlotTarget& target);
// Slot 8 into m_strSectBmp; no listing to show: "Error: No surveys present".
bool WriteReportSectionView(ProjectDocument& doc, const ReportPlotTarget& target);
// The SAG charts of the last run into m_strSagBmp; a results file that
// cannot be read: "Error: No data generated or file open in another program".
bool WriteReportSagChart(ProjectDocument& doc, const ReportPlotTarget& target);

// Draws the SAG charts of the last run into m_strSagBmp without a window;
// false when nothing was written. The program installs it.
using SagChartPictureWriter = std::function<bool(ProjectDocument& doc)>;
// Installs `writer` (empty: none); returns the previous one.
SagChartPictureWriter SetSagChartPictureWriter(SagChartPictureWriter writer);
