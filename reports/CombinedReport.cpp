#include "reports/CombinedReport.h"

#include "charts/ReportPageFrames.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/ui/UserInterface.h"
#include "reports/DrillStringReportTables.h"
#include "reports/EngineeringReportTables.h"
#include "reports/ExcelReportOutput.h"
#include "reports/HydraulicsReportTables.h"
#include "reports/HydraulicsSummary.h"
#include "reports/ReportChartPages.h"
#include "reports/ReportChartTitles.h"
#include "reports/ReportPlotPages.h"
#include "reports/ReportSelection.h"
#include "reports/ResultsFileReportTables.h"
#include "reports/StandoffSummary.h"
#include "reports/SurveyReportTables.h"
#include "reports/TorqueDragSummary.h"

#include <filesystem>

namespace {

using K = ReportSectionKind;
using D = ProjectDocument;

CombinedReportSection Section(int flag, K kind) { return {flag, kind}; }

CombinedReportSection Chart(int flag, std::string D::*results, int slot, std::string D::*image,
                            bool snapshot = false) {
    CombinedReportSection s{flag, K::ChartPage, results, slot, image};
    s.snapshot = snapshot;
    return s;
}

CombinedReportSection Table(int flag, std::string D::*results, const char* title, int mode = 0,
                            bool depthInTitle = false) {
    CombinedReportSection s{flag, K::ResultsTable, results};
    s.title = title;
    s.mode = mode;
    s.depthInTitle = depthInTitle;
    return s;
}

CombinedReportSection WithMode(int flag, K kind, int mode) {
    CombinedReportSection s{flag, kind};
    s.mode = mode;
    return s;
}

CombinedReportSection HoleCleaning(int flag, int kind, int slot, std::string D::*image) {
    CombinedReportSection s{flag, K::HoleCleaningChart, nullptr, slot, image};
    s.mode = kind;
    return s;
}

CombinedReportSection Standoff(CombinedReportSection s) {
    s.needsStandoff = true;
    return s;
}

const std::vector<CombinedReportSection> kHydraulicsSections{
    Section(4, K::HydraulicsSummary),
    Section(5, K::BhaTable),
    Section(7, K::BitPressureLosses),
    WithMode(6, K::EngineeringParameters, 0),
    [] {
        CombinedReportSection s{11, K::StringHydraulics};
        s.title = "Drill string Hydraulics Summary";
        return s;
    }(),
    Chart(12, &D::m_strSppResults, 1, &D::m_strSppBmp),
    Table(8, &D::m_strSppResults, "Standpipe Pressures"),
    Chart(13, &D::m_strEcdResults, 2, &D::m_strEcdBmp),
    Table(9, &D::m_strEcdResults, "ECD's"),
    Chart(14, &D::m_strSsResults, 3, &D::m_strSsBmp),
    Table(10, &D::m_strSsResults, "Surge & Swab"),
    HoleCleaning(16, 1, 4, &D::m_strCciBmp),
    HoleCleaning(15, 2, 5, &D::m_strAvBmp),
    HoleCleaning(17, 3, 6, &D::m_strCuttingsBmp),
    Chart(20, &D::m_strHoleCleaningResults, 24, &D::m_strMinFlowBmp),
    WithMode(18, K::SurveyListing, 1),
    WithMode(19, K::SurveyListing, 2),
    Section(66, K::PlanView),
    Section(67, K::SectionView),
};

const std::vector<CombinedReportSection> kTorqueDragSections{
    Section(3, K::TorqueDragSummary),
    Standoff(Section(1, K::StandoffSummary)),
    Standoff(Chart(2, &D::m_strStandoffData, 28, &D::m_strStandoffBmp)),
    Section(25, K::BhaTable),
    WithMode(26, K::EngineeringParameters, 1),
    Chart(38, &D::m_strTndHlResults, 10, &D::m_strHlBmp),
    Table(27, &D::m_strTndHlResults, "Drillers Hookloads"),
    Chart(40, &D::m_strTndHlOffBtmSsResults, 11, &D::m_strTenOffBmp, true),
    Table(28, &D::m_strTndHlOffBtmSsResults, "Off Bottom Tensions - Snapshot @ ", 0, true),
    Chart(39, &D::m_strTndHlOnBtmSsResults, 12, &D::m_strTenOnBmp, true),
    Table(29, &D::m_strTndHlOnBtmSsResults, "On Bottom Tensions - Snapshot @ ", 0, true),
    Chart(41, &D::m_strTndTqResults, 13, &D::m_strTqBmp),
    Table(30, &D::m_strTndTqResults, "On / Off bottom drillers torques"),
    Chart(42, &D::m_strTndTqSsResults, 14, &D::m_strTqssBmp, true),
    Table(31, &D::m_strTndTqSsResults, "On / Off bottom snapshot torques @ ", 0, true),
    Chart(43, &D::m_strTndCombHlResults, 15, &D::m_strCombhlBmp),
    Table(32, &D::m_strTndCombHlResults, "Reaming hook loads"),
    Chart(44, &D::m_strTndCombTqResults, 16, &D::m_strCombtqBmp),
    Table(33, &D::m_strTndCombTqResults, "Reaming torques"),
    Chart(45, &D::m_strTndApWobResults, 22, &D::m_strAppwobBmp),
    Table(34, &D::m_strTndApWobResults, "Apparent WOB"),
    Chart(46, &D::m_strTndApWobSsResults, 23, &D::m_strAppwobssBmp, true),
    Table(36, &D::m_strTndApWobSsResults, "Apparent WOB snapshot @ ", 0, true),
    Chart(47, &D::m_strTndApOpResults, 20, &D::m_strAppopBmp),
    Table(35, &D::m_strTndApOpResults, "Apparent Overpull"),
    Chart(48, &D::m_strTndApOpSsResults, 21, &D::m_strAppopssBmp, true),
    Table(37, &D::m_strTndApOpSsResults, "Apparent Overpull snapshot @ ", 0, true),
    Chart(50, &D::m_strTndSfResults, 19, &D::m_strSfBmp, true),
    Table(55, &D::m_strTndSfResults, "Sideforces @ ", 0, true),
    Chart(53, &D::m_strTndStretchResults, 17, &D::m_strStretchBmp),
    Table(51, &D::m_strTndStretchResults, "Pipe stretch"),
    Chart(54, &D::m_strTndWrapsResults, 18, &D::m_strWrapsBmp),
    Table(52, &D::m_strTndWrapsResults, "Pipe wraps"),
    Standoff(Table(0, &D::m_strStandoffData, "Casing Standoff")),
    WithMode(49, K::SurveyListing, 1),
    WithMode(56, K::SurveyListing, 2),
    Section(64, K::PlanView),
    Section(65, K::SectionView),
};

const std::vector<CombinedReportSection> kBhaSagSections{
    Section(57, K::BhaTable),
    Table(58, &D::m_strSagResults, "BHA Analysis and SAG Correction Results", 1),
    Section(59, K::SagChart),
};

const std::vector<CombinedReportSection> kNonMagSections{
    Section(60, K::BhaTable),
    Table(61, &D::m_strMagSpacingResults, "Wellpath magnetics results", 2),
};

const std::vector<CombinedReportSection> kSurveySections{
    Section(62, K::BhaTable),
    WithMode(63, K::SurveyListing, 3),
    WithMode(68, K::SurveyListing, 1),
    WithMode(69, K::SurveyListing, 2),
};

struct TypeTexts {
    const char* suffix;
    const char* cover;
};

constexpr TypeTexts kTypeTexts[kReportTypeCount]{
    {"- Hydraulics Report", "Hydraulics Report"},
    {"- Torque and Drag Report", "Torque and Drag Report"},
    {"- BHA Analysis and Sag Report", "BHA Analysis and Sag Report"},
    {"- Well path magnetics Report", "Well path magnetics"},
    {"- Raw Survey Report", "Raw survey Report"},
};

// The slots of the result charts whose vertical axis the pictures leave to
// the chart's own scaling.
constexpr int kVerticalAxisSlots[] = {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 17, 18, 19, 20, 22, 24};

bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

int Flag(const ProjectDocument& doc, int index) { return doc.m_nReportSections[static_cast<size_t>(index)]; }

void WriteSection(ProjectDocument& doc, PrintDocument& document, const CombinedReportSection& s,
                  const ReportPageFurniture& furniture) {
    const ReportPageFlags flags{furniture.logoFlag, furniture.headerFlag, furniture.footerFlag};
    ReportPlotTarget plot;
    plot.document = &document;
    plot.flags = flags;
    plot.headerTitle = furniture.headerTitle;
    switch (s.kind) {
    case K::HydraulicsSummary: WriteHydraulicsSummary(doc, 1, &document); break;
    case K::TorqueDragSummary: WriteTorqueDragSummary(doc, 1, &document); break;
    case K::StandoffSummary: WriteStandoffSummary(doc, 1, &document); break;
    case K::BhaTable: WriteReportBhaTable(document, doc, furniture); break;
    case K::EngineeringParameters: WriteReportEngineeringParameters(document, doc, furniture, s.mode); break;
    case K::BitPressureLosses: WriteReportBitPressureLosses(document, doc, furniture); break;
    case K::StringHydraulics: WriteReportStringHydraulics(document, doc, s.title, furniture); break;
    case K::ChartPage:
        WriteReportChartPage(doc, document, flags, doc.*s.resultsFile, furniture.headerTitle,
                             doc.m_chartFormats[static_cast<size_t>(s.slot)], doc.*s.imageFile);
        break;
    case K::ResultsTable: {
        std::string title = s.title;
        if (s.depthInTitle)
            title += doc.m_engineeringPage.m_strTndCalcDepth;
        WriteReportResultsFileTable(document, doc, doc.*s.resultsFile, title, s.mode, furniture);
        break;
    }
    case K::HoleCleaningChart:
        WriteReportHoleCleaningChart(doc, doc.m_chartFormats[static_cast<size_t>(s.slot)], s.mode, doc.*s.imageFile,
                                     plot);
        break;
    case K::SurveyListing: WriteReportSurveyTable(document, doc, furniture, s.mode); break;
    case K::PlanView: WriteReportPlanView(doc, plot); break;
    case K::SectionView: WriteReportSectionView(doc, plot); break;
    case K::SagChart: WriteReportSagChart(doc, plot); break;
    }
}

bool ChartTitlesDiffer(const ProjectDocument& doc, const std::vector<ChartFormat>& before) {
    for (size_t i = 0; i < before.size(); ++i) {
        const ChartFormat& now = doc.m_chartFormats[i];
        if (now.m_strTitle != before[i].m_strTitle || now.m_strXAxisTitle != before[i].m_strXAxisTitle ||
            now.m_strYAxisTitle != before[i].m_strYAxisTitle || now.m_nChartType != before[i].m_nChartType)
            return true;
    }
    return false;
}

} // namespace

const std::vector<CombinedReportSection>& CombinedReportSections(int reportType) {
    static const std::vector<CombinedReportSection> none;
    switch (reportType) {
    case kReportHydraulics: return kHydraulicsSections;
    case kReportTorqueDrag: return kTorqueDragSections;
    case kReportBhaSag: return kBhaSagSections;
    case kReportNonMagSpacing: return kNonMagSections;
    case kReportSurveys: return kSurveySections;
    default: return none;
    }
}

std::string CombinedReportTitle(const ProjectDocument& doc, int reportType) {
    std::string title = doc.m_strProjectName;
    if (!doc.m_strProjectDescription.empty())
        title = title.empty() ? doc.m_strProjectDescription : title + "-" + doc.m_strProjectDescription;
    if (reportType < 0 || reportType >= kReportTypeCount)
        return title;
    const std::string suffix = kTypeTexts[reportType].suffix;
    return title.empty() ? suffix.substr(1) : title + suffix;
}

std::string CombinedReportCoverTitle(int reportType) {
    return reportType >= 0 && reportType < kReportTypeCount ? kTypeTexts[reportType].cover : "";
}

void SetReportVerticalAxisFlags(ProjectDocument& doc) {
    for (const int slot : kVerticalAxisSlots) {
        int& flag = doc.m_chartFormats[static_cast<size_t>(slot)].m_bYFlags[ChartAxisFlag::kAutoRange];
        if (flag != 1)
            doc.m_bProjectSaved = 0;
        flag = 1;
    }
}

void WriteCombinedReportSections(ProjectDocument& doc, PrintDocument& document, int reportType,
                                 const std::string& title) {
    if (reportType < 0 || reportType >= kReportTypeCount)
        return;
    if (Flag(doc, ReportFlag::kIncludeCover) == 1)
        WriteReportCoverPage(document, doc, Flag(doc, ReportFlag::kIncludeLogo), CombinedReportCoverTitle(reportType));
    const bool standoffData = FileExists(doc.m_strStandoffData);
    for (const CombinedReportSection& section : CombinedReportSections(reportType)) {
        if (Flag(doc, section.flag) != 1 || (section.needsStandoff && !standoffData))
            continue;
        // The furniture is read for every section: a summary may not change
        // it, but the logo flag is the project's and read where it is used.
        const ReportPageFurniture furniture{Flag(doc, ReportFlag::kIncludeLogo), Flag(doc, ReportFlag::kIncludeHeader),
                                            Flag(doc, ReportFlag::kIncludeFooter), title};
        if (section.snapshot)
            doc.m_nResultsFlags[3] = 1;
        WriteSection(doc, document, section, furniture);
        if (section.snapshot)
            doc.m_nResultsFlags[3] = 0;
    }
}

void OnPrintReports(ProjectDocument& doc, const ReportWindowRunner& runWindow) {
    ReportSelection selection(doc);
    runWindow(selection);

    if (doc.m_nReportDateWithTime != selection.m_nIncludeTime || doc.m_crReportColours[1] != selection.m_crInset ||
        doc.m_crReportColours[0] != selection.m_crBack)
        doc.m_bProjectSaved = 0;
    doc.m_nReportDateWithTime = selection.m_nIncludeTime;
    doc.m_crReportColours[1] = selection.m_crInset;
    doc.m_crReportColours[0] = selection.m_crBack;
    SetReportVerticalAxisFlags(doc);
    if (selection.m_nCancel == 1)
        return;

    const std::vector<ChartFormat> before(doc.m_chartFormats.begin(), doc.m_chartFormats.end());
    SetReportChartTitles(doc);
    if (ChartTitlesDiffer(doc, before))
        doc.m_bProjectSaved = 0;

    const int reportType = selection.m_nReportType;
    if (selection.m_nOutputKind != kReportOutputPdf) {
        RunExcelReport(doc, reportType, selection.m_nSaveReport);
        return;
    }

    std::string output;
    if (selection.m_nSaveReport == 1) {
        output = UserInterface().AskSaveFileName("Save Report As", "PDF file (*.pdf)|*.pdf|", "",
                                                 doc.m_strReportSaveFolder);
        if (output.empty())
            return;
        doc.m_strReportSaveFolder = std::filesystem::path(output).parent_path().string();
    } else {
        output = doc.m_strTempFolder + "Engineering_Report.pdf";
    }

    if (!FileExists(doc.m_strLogoFile) && doc.m_nReportSections[ReportFlag::kIncludeLogo] != 0) {
        doc.m_nReportSections[ReportFlag::kIncludeLogo] = 0;
        doc.m_bProjectSaved = 0;
    }
    if (!RemoveOldReportFile(output))
        return;

    PrintDocument document(output);
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    document.SetExportPictureResolution(600);
    document.SetExportPictureQuality(1);
    document.SetPictureDefaultDPI(600, 600);
    WriteCombinedReportSections(doc, document, reportType, CombinedReportTitle(doc, reportType));
    // Every section ends with a page break: the page it leaves is empty.
    document.RemovePage();
    if (!document.Write(output)) {
        ShowMessage("Error: Could not save output file, check file is not already open");
        return;
    }
    UserInterface().OpenWithDesktop(output);
}
