#include "reports/WorkbookReport.h"

#include "base/FileSave.h"
#include "base/SharedFormulas.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "input/CalculationInputs.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "platform/spreadsheet/Worksheet.h"
#include "platform/ui/UserInterface.h"
#include "reports/ReportChartPages.h"
#include "reports/ReportPlotPages.h"
#include "reports/WorkbookReportSheets.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Entries of ProjectDocument::m_nReportSections the workbook reads.
enum WorkbookSectionFlag : int {
    kWbStandoffData = 0,
    kWbStandoffChart = 2,
    kWbHydBha = 5,
    kWbHydEngineering = 6,
    kWbHydBit = 7,
    kWbHydSpp = 8,
    kWbHydEcd = 9,
    kWbHydSurgeSwab = 10,
    kWbHydProfile = 11,
    kWbHydSppChart = 12,
    kWbHydEcdChart = 13,
    kWbHydSurgeSwabChart = 14,
    kWbHydAvChart = 15,
    kWbHydCciChart = 16,
    kWbHydCuttingsChart = 17,
    kWbHydActualSurveys = 18,
    kWbHydWellPlan = 19,
    kWbHydMinFlowChart = 20,
    kWbLogo = 21,
    kWbCover = 22,
    kWbHeader = 23,
    kWbFooter = 24,
    kWbTndBha = 25,
    kWbTndEngineering = 26,
    kWbTndHookloads = 27,
    kWbTndOffBottom = 28,
    kWbTndOnBottom = 29,
    kWbTndTorque = 30,
    kWbTndTorqueSnapshot = 31,
    kWbTndReamingHookloads = 32,
    kWbTndReamingTorques = 33,
    kWbTndApparentWob = 34,
    kWbTndApparentOverpull = 35,
    kWbTndApparentWobSnapshot = 36,
    kWbTndApparentOverpullSnapshot = 37,
    kWbTndHookloadChart = 38,
    kWbTndOnBottomChart = 39,
    kWbTndOffBottomChart = 40,
    kWbTndTorqueChart = 41,
    kWbTndTorqueSnapshotChart = 42,
    kWbTndReamingHookloadChart = 43,
    kWbTndReamingTorqueChart = 44,
    kWbTndApparentWobChart = 45,
    kWbTndApparentWobSnapshotChart = 46,
    kWbTndApparentOverpullChart = 47,
    kWbTndApparentOverpullSnapshotChart = 48,
    kWbTndActualSurveys = 49,
    kWbTndSideforceChart = 50,
    kWbTndStretch = 51,
    kWbTndWraps = 52,
    kWbTndStretchChart = 53,
    kWbTndWrapsChart = 54,
    kWbTndSideforces = 55,
    kWbTndWellPlan = 56,
    kWbSagBha = 57,
    kWbSagResults = 58,
    kWbSagChart = 59,
    kWbMagBha = 60,
    kWbMagResults = 61,
    kWbSurveysBha = 62,
    kWbSurveysRaw = 63,
    kWbTndPlanView = 64,
    kWbTndSectionView = 65,
    kWbHydPlanView = 66,
    kWbHydSectionView = 67,
    kWbSurveysActual = 68,
    kWbSurveysPlanned = 69,
};

struct WorkbookSheetKind {
    const char* sheetName;
    const char* headerText;
    const char* coverTitle;
};

// Sheet names stay within the 31 characters a workbook allows: the
// magnetics report's sheet drops the " Report" of its longer name.
const std::array<WorkbookSheetKind, 5> kWorkbookSheetKinds{{
    {"Hydraulics Report", "&LZaveza Dozudavidiz hydraulics report, generated:", "Hydraulics Report"},
    {"Torque and Drag Report", "&LZaveza Dozudavidiz Torque and Drag report, generated:", "Torque and Drag Report"},
    {"SAG Report", "&LZaveza Dozudavidiz SAG report, generated:", "SAG report"},
    {"Wellpath Magnetic Interference",
     "&LZaveza Dozudavidiz Wellpath Magnetic Interference report, generated:", "Wellpath Magnetic Interference"},
    {"Raw survey Report", "&LZaveza Dozudavidiz raw survey report, generated:", "Raw survey report"},
}};

const char* const kWorkbookSaveFailed = "Error: Could not save output file, check file is not already open";

// One row of a type's section table: its selection flag, whether it draws
// a snapshot chart, and what it writes.
struct WorkbookSection {
    int flag;
    bool snapshot;
    std::function<void()> write;
};

class WorkbookReportWriter {
public:
    WorkbookReportWriter(ProjectDocument& project, Workbook& book, ReportSheet& out)
        : m_project(project), m_book(book), m_out(out) {}

    std::vector<WorkbookSection> Sections(int type) {
        ProjectDocument& p = m_project;
        switch (type) {
        case kWorkbookHydraulicsReport:
            return {
                {kWbHydBha, false, [this] { WriteSheetBhaSummary(m_out, m_project); }},
                {kWbHydBit, false, [this] { WriteSheetBitLosses(m_out, m_project, "Bit & Static Pressure loss summary"); }},
                {kWbHydEngineering, false, [this] { WriteSheetEngineeringParameters(m_out, m_project, 0); }},
                {kWbHydProfile, false, [this] { WriteSheetHydraulicsProfile(m_out, m_project, "Hydraulics Profile"); }},
                Results(kWbHydSpp, p.m_strSppResults, "Standpipe Pressures"),
                Results(kWbHydEcd, p.m_strEcdResults, "ECD's"),
                Results(kWbHydSurgeSwab, p.m_strSsResults, "Surge and Swab"),
                Surveys(kWbHydActualSurveys, "Actual Surveys", kSheetActualSurveys),
                Surveys(kWbHydWellPlan, "Well Plan", kSheetWellPlan),
                Chart(kWbHydSppChart, false, 1, "Pump Pressure Chart", p.m_strSppBmp, p.m_strSppResults),
                Chart(kWbHydEcdChart, false, 2, "ECD Chart", p.m_strEcdBmp, p.m_strEcdResults),
                Chart(kWbHydSurgeSwabChart, false, 3, "Surge and Swab Chart", p.m_strSsBmp, p.m_strSsResults),
                Chart(kWbHydMinFlowChart, false, 24, "Min Flow Chart", p.m_strMinFlowBmp, p.m_strHoleCleaningResults),
                HoleCleaning(kWbHydCciChart, 1, 4, p.m_strCciBmp, "CCI Chart"),
                HoleCleaning(kWbHydAvChart, 2, 5, p.m_strAvBmp, "AV Chart"),
                HoleCleaning(kWbHydCuttingsChart, 3, 6, p.m_strCuttingsBmp, "Cuttings % Chart"),
                Plot(kWbHydPlanView, WriteReportPlanView, "Plan View Chart"),
                Plot(kWbHydSectionView, WriteReportSectionView, "Section View Chart"),
            };
        case kWorkbookTorqueDragReport: {
            const std::string depth = p.m_engineeringPage.m_strTndCalcDepth;
            return {
                {kWbTndBha, false, [this] { WriteSheetBhaSummary(m_out, m_project); }},
                {kWbTndEngineering, false, [this] { WriteSheetEngineeringParameters(m_out, m_project, 1); }},
                Results(kWbTndHookloads, p.m_strTndHlResults, "Drillers Hookloads"),
                Results(kWbTndOffBottom, p.m_strTndHlOffBtmSsResults, "Off Bottom Tensions - Snapshot @ " + depth),
                Results(kWbTndOnBottom, p.m_strTndHlOnBtmSsResults, "On Bottom Tensions - Snapshot @ " + depth),
                Results(kWbTndTorque, p.m_strTndTqResults, "On / Off bottom drillers torques"),
                Results(kWbTndTorqueSnapshot, p.m_strTndTqSsResults, "On / Off bottom snapshot torques @ " + depth),
                Results(kWbTndReamingHookloads, p.m_strTndCombHlResults, "Reaming hookloads"),
                Results(kWbTndReamingTorques, p.m_strTndCombTqResults, "Reaming torques"),
                Results(kWbTndApparentWob, p.m_strTndApWobResults, "Apparent WOB"),
                Results(kWbTndApparentWobSnapshot, p.m_strTndApWobSsResults, "Apparent WOB snapshot @ " + depth),
                Results(kWbTndApparentOverpull, p.m_strTndApOpResults, "Apparent Overpull"),
                Results(kWbTndApparentOverpullSnapshot, p.m_strTndApOpSsResults,
                        "Apparent Overpull snapshot @ " + depth),
                Results(kWbTndSideforces, p.m_strTndSfResults, "Sideforces @ " + depth),
                Results(kWbTndStretch, p.m_strTndStretchResults, "Pipe stretch"),
                Results(kWbTndWraps, p.m_strTndWrapsResults, "Pipe wraps"),
                {kWbStandoffData, false, [this] { StandoffTable(); }},
                Chart(kWbStandoffChart, false, 28, "Standoff Chart", p.m_strStandoffBmp, p.m_strStandoffData),
                Chart(kWbTndHookloadChart, false, 10, "Hookloads Chart", p.m_strHlBmp, p.m_strTndHlResults),
                Chart(kWbTndOffBottomChart, true, 11, "Off Btm Tens Chart", p.m_strTenOffBmp,
                      p.m_strTndHlOffBtmSsResults),
                Chart(kWbTndOnBottomChart, true, 12, "On Btm Tens Chart", p.m_strTenOnBmp, p.m_strTndHlOnBtmSsResults),
                Chart(kWbTndTorqueChart, false, 13, "Drillers Tq Chart", p.m_strTqBmp, p.m_strTndTqResults),
                Chart(kWbTndTorqueSnapshotChart, true, 14, "Snapshot Tq Chart", p.m_strTqssBmp, p.m_strTndTqSsResults),
                Chart(kWbTndReamingHookloadChart, false, 15, "Reaming HL Chart", p.m_strCombhlBmp,
                      p.m_strTndCombHlResults),
                Chart(kWbTndReamingTorqueChart, false, 16, "Reaming Tq Chart", p.m_strCombtqBmp,
                      p.m_strTndCombTqResults),
                Chart(kWbTndApparentWobChart, false, 22, "App WOB Chart", p.m_strAppwobBmp, p.m_strTndApWobResults),
                Chart(kWbTndApparentWobSnapshotChart, true, 23, "App WOB SS Chart", p.m_strAppwobssBmp,
                      p.m_strTndApWobSsResults),
                Chart(kWbTndApparentOverpullChart, false, 20, "App OP Chart", p.m_strAppopBmp, p.m_strTndApOpResults),
                Chart(kWbTndApparentOverpullSnapshotChart, true, 21, "App OP SS Chart", p.m_strAppopssBmp,
                      p.m_strTndApOpSsResults),
                Chart(kWbTndSideforceChart, true, 19, "Sideforce Chart", p.m_strSfBmp, p.m_strTndSfResults),
                Chart(kWbTndStretchChart, false, 17, "Stretch Chart", p.m_strStretchBmp, p.m_strTndStretchResults),
                Chart(kWbTndWrapsChart, false, 18, "Wraps Chart", p.m_strWrapsBmp, p.m_strTndWrapsResults),
                Plot(kWbTndPlanView, WriteReportPlanView, "Plan View Chart"),
                Plot(kWbTndSectionView, WriteReportSectionView, "Section View Chart"),
                Surveys(kWbTndActualSurveys, "Actual Surveys", kSheetActualSurveys),
                Surveys(kWbTndWellPlan, "Well Plan", kSheetWellPlan),
            };
        }
        case kWorkbookSagReport:
            return {
                {kWbSagBha, false, [this] { WriteSheetBhaSummary(m_out, m_project); }},
                {kWbSagResults, false,
                 [this] { WriteSheetResultsTable(m_out, m_project, m_project.m_strSagResults, "SAG Output", 1); }},
                Plot(kWbSagChart, WriteReportSagChart, "SAG Chart"),
            };
        case kWorkbookMagneticsReport:
            return {
                {kWbMagBha, false, [this] { WriteSheetBhaSummary(m_out, m_project); }},
                {kWbMagResults, false,
                 [this] {
                     WriteSheetResultsTable(m_out, m_project, m_project.m_strMagSpacingResults,
                                            "Wellpath Magnetic Interference", 2);
                 }},
            };
        case kWorkbookSurveysReport:
            return {
                {kWbSurveysBha, false, [this] { WriteSheetBhaSummary(m_out, m_project); }},
                Surveys(kWbSurveysActual, "Actual Surveys", kSheetActualSurveys),
                Surveys(kWbSurveysPlanned, "Well Plan", kSheetWellPlan),
                Surveys(kWbSurveysRaw, "Raw Surveys", kSheetRawSurveys),
            };
        default: return {};
        }
    }

private:
    WorkbookSection Results(int flag, std::string file, std::string title) {
        return {flag, false, [this, file, title] { WriteSheetResultsTable(m_out, m_project, file, title, 0); }};
    }
    WorkbookSection Surveys(int flag, std::string title, int listing) {
        return {flag, false, [this, title, listing] { WriteSheetSurveyTable(m_out, m_project, title, listing); }};
    }
    WorkbookSection Chart(int flag, bool snapshot, int slot, std::string sheetName, std::string image,
                          std::string results) {
        return {flag, snapshot, [this, slot, sheetName, image, results] {
                    WriteChartImageSheet(m_project, m_book, m_project.m_chartFormats[static_cast<size_t>(slot)],
                                         sheetName, image, results);
                }};
    }
    WorkbookSection HoleCleaning(int flag, int kind, int slot, std::string image, std::string sheetName) {
        return {flag, false, [this, kind, slot, image, sheetName] {
                    ChartFormat record = m_project.m_chartFormats[static_cast<size_t>(slot)];
                    WriteReportHoleCleaningChart(m_project, record, kind, image, PlotTarget(sheetName));
                }};
    }
    WorkbookSection Plot(int flag, bool (*write)(ProjectDocument&, const ReportPlotTarget&), std::string sheetName) {
        return {flag, false, [this, write, sheetName] { write(m_project, PlotTarget(sheetName)); }};
    }
    ReportPlotTarget PlotTarget(const std::string& sheetName) const {
        ReportPlotTarget target;
        const auto& flags = m_project.m_nReportSections;
        target.flags = {flags[kWbLogo], flags[kWbHeader], flags[kWbFooter]};
        target.workbook = &m_book;
        target.sheetName = sheetName;
        return target;
    }

    // The standoff data as a table: a copy of the data file keeping only the
    // rows of two or more fields (its separator lines dropped), written beside
    // it under the same name with its own extension and removed afterwards.
    void StandoffTable() {
        const std::filesystem::path data(m_project.m_strStandoffData);
        std::filesystem::path copy = data;
        copy.replace_extension(".txt");
        if (copy == data)
            copy.replace_extension(".tab");
        std::error_code error;
        std::filesystem::remove(copy, error);
        const TextRows rows = ReadTabbedTextFile(data.string());
        ReplaceFileContents(copy.string(), DelimitedFileText(rows, "\t"));
        WriteSheetResultsTable(m_out, m_project, copy.string(), "Casing Standoff", 0);
        std::filesystem::remove(copy, error);
    }

    ProjectDocument& m_project;
    Workbook& m_book;
    ReportSheet& m_out;
};

// The path the report goes to; empty when the user cancels.
std::string WorkbookReportPath(const ProjectDocument& project, WorkbookReportChoices& choices) {
    if (!choices.saveReport)
        return project.m_strTempFolder + "Engineering_Report.xlsx";
    const std::string path =
        UserInterface().AskSaveFileName("Save Report As", "Excel file (*.xlsx)|*.xlsx|", "", choices.saveFolder);
    if (!path.empty())
        choices.saveFolder = std::filesystem::path(path).parent_path().string() + "/";
    return path;
}

} // namespace

void BuildWorkbookReport(ProjectDocument& project, int reportType, Workbook& book) {
    const auto& flags = project.m_nReportSections;
    const int type = std::clamp(reportType, 0, static_cast<int>(kWorkbookSheetKinds.size()) - 1);
    const WorkbookSheetKind& kind = kWorkbookSheetKinds[static_cast<size_t>(type)];
    ReportSheet out{book};
    out.logoFlag = flags[kWbLogo];
    if (out.logoFlag == 1) {
        out.picture = book.AddPicture(project.m_strLogoFile);
        // A logo the image library cannot read, or too large to place, is
        // told; the report is made without it.
        std::error_code error;
        if (out.picture < 0 && std::filesystem::is_regular_file(project.m_strLogoFile, error))
            ShowMessage("The company logo " + project.m_strLogoFile + " is not placed: " + book.LastPictureError() +
                        ". The report is made without it.");
    }
    out.sheet = book.AddSheet(kind.sheetName);
    Worksheet& sheet = *out.sheet;
    sheet.SetLandscape(true);
    sheet.SetPaper(9);
    sheet.SetLeftMargin(0.25);
    sheet.SetRightMargin(0.25);
    const std::string date = project.m_nReportDateWithTime == 1 ? FormatDateTimeText() : FormatDateText();
    if (flags[kWbHeader] == 1)
        sheet.SetHeader(kind.headerText + date, 0.5);
    if (flags[kWbFooter] == 1)
        sheet.SetFooter("&LPage &P of &N", 0.5);
    if (flags[kWbCover] == 1)
        WriteSheetCoverBlock(out, project, kind.coverTitle);
    // A report drawn from results that no longer match the project says so
    // at the top of its sheet.
    if ((type == kWorkbookHydraulicsReport && ResultsAreStale(project, CalculationKind::Hydraulics)) ||
        (type == kWorkbookTorqueDragReport && ResultsAreStale(project, CalculationKind::TorqueDrag))) {
        sheet.WriteText(out.row, 0, kStaleResultsNote);
        out.row += 2;
    }

    std::error_code noFile;
    const bool standoffData = std::filesystem::is_regular_file(project.m_strStandoffData, noFile);
    WorkbookReportWriter writer(project, book, out);
    for (const WorkbookSection& section : writer.Sections(type)) {
        if (flags[static_cast<size_t>(section.flag)] != 1)
            continue;
        if ((section.flag == kWbStandoffData || section.flag == kWbStandoffChart) && !standoffData)
            continue;
        if (section.snapshot)
            project.m_nResultsFlags[3] = 1;
        section.write();
        if (section.snapshot)
            project.m_nResultsFlags[3] = 0;
    }

    sheet.SetPrintArea(0, out.row, 0, std::max(sheet.LastUsedColumn(), 0));
    sheet.FitToPages(1, sheet.ColumnPageBreakCount());
}

bool WriteWorkbookReport(ProjectDocument& project, WorkbookReportChoices& choices) {
    const std::string chosen = WorkbookReportPath(project, choices);
    if (chosen.empty())
        return false;
    // The report at the path it is written to (a name ending ".xls" gets
    // ".xlsx") is this run's or none: an old one that cannot be removed is
    // reported as a failed save. A file of the chosen name itself, when that
    // is not the written one, is left alone.
    const std::string path = WorkbookWritePath(chosen);
    std::error_code error;
    std::filesystem::remove(path, error);
    if (std::filesystem::exists(path, error)) {
        ShowMessage(kWorkbookSaveFailed);
        return false;
    }
    Workbook book;
    BuildWorkbookReport(project, choices.reportType, book);
    return SaveAndOpenWorkbook(book, path, kWorkbookSaveFailed);
}
