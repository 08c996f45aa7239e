#include "reports/CombinedReport.h"

#include "charts/ReportPageFrames.h"
#include "document/ProjectDocument.h"
#include "input/CalculationInputs.h"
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
#include <optional>
#include <set>

namespace {

CombinedReportSection SectionRow(int flag, ReportSectionKind kind) {
    return {flag, kind};
}

CombinedReportSection ChartPageRow(int flag, std::string ProjectDocument::*results, int slot,
                                   std::string ProjectDocument::*image, bool snapshot = false) {
    CombinedReportSection s{flag, ReportSectionKind::ChartPage, results, slot, image};
    s.snapshot = snapshot;
    return s;
}

CombinedReportSection ResultsTableRow(int flag, std::string ProjectDocument::*results, const char* title, int mode = 0,
                                      bool depthInTitle = false) {
    CombinedReportSection s{flag, ReportSectionKind::ResultsTable, results};
    s.title = title;
    s.mode = mode;
    s.depthInTitle = depthInTitle;
    return s;
}

CombinedReportSection ModeRow(int flag, ReportSectionKind kind, int mode) {
    CombinedReportSection s{flag, kind};
    s.mode = mode;
    return s;
}

CombinedReportSection HoleCleaningRow(int flag, int kind, int slot, std::string ProjectDocument::*image) {
    CombinedReportSection s{flag, ReportSectionKind::HoleCleaningChart, nullptr, slot, image};
    s.mode = kind;
    return s;
}

CombinedReportSection StandoffRow(CombinedReportSection s) {
    s.needsStandoff = true;
    return s;
}

const std::vector<CombinedReportSection> kHydraulicsSections{
    SectionRow(4, ReportSectionKind::HydraulicsSummary),
    SectionRow(5, ReportSectionKind::BhaTable),
    SectionRow(7, ReportSectionKind::BitPressureLosses),
    ModeRow(6, ReportSectionKind::EngineeringParameters, 0),
    [] {
        CombinedReportSection s{11, ReportSectionKind::StringHydraulics};
        s.title = "Drill string Hydraulics Summary";
        return s;
    }(),
    ChartPageRow(12, &ProjectDocument::m_strSppResults, 1, &ProjectDocument::m_strSppBmp),
    ResultsTableRow(8, &ProjectDocument::m_strSppResults, "Standpipe Pressures"),
    ChartPageRow(13, &ProjectDocument::m_strEcdResults, 2, &ProjectDocument::m_strEcdBmp),
    ResultsTableRow(9, &ProjectDocument::m_strEcdResults, "ECD's"),
    ChartPageRow(14, &ProjectDocument::m_strSsResults, 3, &ProjectDocument::m_strSsBmp),
    ResultsTableRow(10, &ProjectDocument::m_strSsResults, "Surge & Swab"),
    HoleCleaningRow(16, 1, 4, &ProjectDocument::m_strCciBmp),
    HoleCleaningRow(15, 2, 5, &ProjectDocument::m_strAvBmp),
    HoleCleaningRow(17, 3, 6, &ProjectDocument::m_strCuttingsBmp),
    ChartPageRow(20, &ProjectDocument::m_strHoleCleaningResults, 24, &ProjectDocument::m_strMinFlowBmp),
    ModeRow(18, ReportSectionKind::SurveyListing, 1),
    ModeRow(19, ReportSectionKind::SurveyListing, 2),
    SectionRow(66, ReportSectionKind::PlanView),
    SectionRow(67, ReportSectionKind::SectionView),
};

const std::vector<CombinedReportSection> kTorqueDragSections{
    SectionRow(3, ReportSectionKind::TorqueDragSummary),
    StandoffRow(SectionRow(1, ReportSectionKind::StandoffSummary)),
    StandoffRow(ChartPageRow(2, &ProjectDocument::m_strStandoffData, 28, &ProjectDocument::m_strStandoffBmp)),
    SectionRow(25, ReportSectionKind::BhaTable),
    ModeRow(26, ReportSectionKind::EngineeringParameters, 1),
    ChartPageRow(38, &ProjectDocument::m_strTndHlResults, 10, &ProjectDocument::m_strHlBmp),
    ResultsTableRow(27, &ProjectDocument::m_strTndHlResults, "Drillers Hookloads"),
    ChartPageRow(40, &ProjectDocument::m_strTndHlOffBtmSsResults, 11, &ProjectDocument::m_strTenOffBmp, true),
    ResultsTableRow(28, &ProjectDocument::m_strTndHlOffBtmSsResults, "Off Bottom Tensions - Snapshot @ ", 0, true),
    ChartPageRow(39, &ProjectDocument::m_strTndHlOnBtmSsResults, 12, &ProjectDocument::m_strTenOnBmp, true),
    ResultsTableRow(29, &ProjectDocument::m_strTndHlOnBtmSsResults, "On Bottom Tensions - Snapshot @ ", 0, true),
    ChartPageRow(41, &ProjectDocument::m_strTndTqResults, 13, &ProjectDocument::m_strTqBmp),
    ResultsTableRow(30, &ProjectDocument::m_strTndTqResults, "On / Off bottom drillers torques"),
    ChartPageRow(42, &ProjectDocument::m_strTndTqSsResults, 14, &ProjectDocument::m_strTqssBmp, true),
    ResultsTableRow(31, &ProjectDocument::m_strTndTqSsResults, "On / Off bottom snapshot torques @ ", 0, true),
    ChartPageRow(43, &ProjectDocument::m_strTndCombHlResults, 15, &ProjectDocument::m_strCombhlBmp),
    ResultsTableRow(32, &ProjectDocument::m_strTndCombHlResults, "Reaming hook loads"),
    ChartPageRow(44, &ProjectDocument::m_strTndCombTqResults, 16, &ProjectDocument::m_strCombtqBmp),
    ResultsTableRow(33, &ProjectDocument::m_strTndCombTqResults, "Reaming torques"),
    ChartPageRow(45, &ProjectDocument::m_strTndApWobResults, 22, &ProjectDocument::m_strAppwobBmp),
    ResultsTableRow(34, &ProjectDocument::m_strTndApWobResults, "Apparent WOB"),
    ChartPageRow(46, &ProjectDocument::m_strTndApWobSsResults, 23, &ProjectDocument::m_strAppwobssBmp, true),
    ResultsTableRow(36, &ProjectDocument::m_strTndApWobSsResults, "Apparent WOB snapshot @ ", 0, true),
    ChartPageRow(47, &ProjectDocument::m_strTndApOpResults, 20, &ProjectDocument::m_strAppopBmp),
    ResultsTableRow(35, &ProjectDocument::m_strTndApOpResults, "Apparent Overpull"),
    ChartPageRow(48, &ProjectDocument::m_strTndApOpSsResults, 21, &ProjectDocument::m_strAppopssBmp, true),
    ResultsTableRow(37, &ProjectDocument::m_strTndApOpSsResults, "Apparent Overpull snapshot @ ", 0, true),
    ChartPageRow(50, &ProjectDocument::m_strTndSfResults, 19, &ProjectDocument::m_strSfBmp, true),
    ResultsTableRow(55, &ProjectDocument::m_strTndSfResults, "Sideforces @ ", 0, true),
    ChartPageRow(53, &ProjectDocument::m_strTndStretchResults, 17, &ProjectDocument::m_strStretchBmp),
    ResultsTableRow(51, &ProjectDocument::m_strTndStretchResults, "Pipe stretch"),
    ChartPageRow(54, &ProjectDocument::m_strTndWrapsResults, 18, &ProjectDocument::m_strWrapsBmp),
    ResultsTableRow(52, &ProjectDocument::m_strTndWrapsResults, "Pipe wraps"),
    StandoffRow(ResultsTableRow(0, &ProjectDocument::m_strStandoffData, "Casing Standoff")),
    ModeRow(49, ReportSectionKind::SurveyListing, 1),
    ModeRow(56, ReportSectionKind::SurveyListing, 2),
    SectionRow(64, ReportSectionKind::PlanView),
    SectionRow(65, ReportSectionKind::SectionView),
};

const std::vector<CombinedReportSection> kBhaSagSections{
    SectionRow(57, ReportSectionKind::BhaTable),
    ResultsTableRow(58, &ProjectDocument::m_strSagResults, "BHA Analysis and SAG Correction Results", 1),
    SectionRow(59, ReportSectionKind::SagChart),
};

const std::vector<CombinedReportSection> kNonMagSections{
    SectionRow(60, ReportSectionKind::BhaTable),
    ResultsTableRow(61, &ProjectDocument::m_strMagSpacingResults, "Wellpath magnetics results", 2),
};

const std::vector<CombinedReportSection> kSurveySections{
    SectionRow(62, ReportSectionKind::BhaTable),
    ModeRow(63, ReportSectionKind::SurveyListing, 3),
    ModeRow(68, ReportSectionKind::SurveyListing, 1),
    ModeRow(69, ReportSectionKind::SurveyListing, 2),
};

struct ReportTypeTexts {
    const char* suffix;
    const char* cover;
};

constexpr ReportTypeTexts kReportTypeTexts[kReportTypeCount]{
    {"- Hydraulics Report", "Hydraulics Report"},
    {"- Torque and Drag Report", "Torque and Drag Report"},
    {"- BHA Analysis and Sag Report", "BHA Analysis and Sag Report"},
    {"- Well path magnetics Report", "Well path magnetics"},
    {"- Raw Survey Report", "Raw survey Report"},
};

// The slots of the depth-based result charts: their pictures draw depth
// growing down the page (the record's vertical-axis flag), whatever an
// engineer last chose in the chart window.
constexpr int kVerticalAxisSlots[] = {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 17, 18, 19, 20, 22, 24};

bool ReportFileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

int ReportFlagOf(const ProjectDocument& doc, int index) {
    return doc.m_nReportSections[static_cast<size_t>(index)];
}

void WriteCombinedSection(ProjectDocument& doc, PrintDocument& document, const CombinedReportSection& s,
                          const ReportPageFurniture& furniture) {
    const ReportPageFlags flags{furniture.logoFlag, furniture.headerFlag, furniture.footerFlag};
    ReportPlotTarget plot;
    plot.document = &document;
    plot.flags = flags;
    plot.headerTitle = furniture.headerTitle;
    switch (s.kind) {
    case ReportSectionKind::HydraulicsSummary:
        WriteHydraulicsSummary(doc, 1, &document);
        break;
    case ReportSectionKind::TorqueDragSummary:
        WriteTorqueDragSummary(doc, 1, &document);
        break;
    case ReportSectionKind::StandoffSummary:
        WriteStandoffSummary(doc, 1, &document);
        break;
    case ReportSectionKind::BhaTable:
        WriteReportBhaTable(document, doc, furniture);
        break;
    case ReportSectionKind::EngineeringParameters:
        WriteReportEngineeringParameters(document, doc, furniture, s.mode);
        break;
    case ReportSectionKind::BitPressureLosses:
        WriteReportBitPressureLosses(document, doc, furniture);
        break;
    case ReportSectionKind::StringHydraulics:
        WriteReportStringHydraulics(document, doc, s.title, furniture);
        break;
    case ReportSectionKind::ChartPage:
        WriteReportChartPage(doc, document, flags, doc.*s.resultsFile, furniture.headerTitle,
                             doc.m_chartFormats[static_cast<size_t>(s.slot)], doc.*s.imageFile);
        break;
    case ReportSectionKind::ResultsTable: {
        std::string title = s.title;
        if (s.depthInTitle)
            title += doc.m_engineeringPage.m_strTndCalcDepth;
        WriteReportResultsFileTable(document, doc, doc.*s.resultsFile, title, s.mode, furniture);
        break;
    }
    case ReportSectionKind::HoleCleaningChart:
        WriteReportHoleCleaningChart(doc, doc.m_chartFormats[static_cast<size_t>(s.slot)], s.mode, doc.*s.imageFile,
                                     plot);
        break;
    case ReportSectionKind::SurveyListing:
        WriteReportSurveyTable(document, doc, furniture, s.mode);
        break;
    case ReportSectionKind::PlanView:
        WriteReportPlanView(doc, plot);
        break;
    case ReportSectionKind::SectionView:
        WriteReportSectionView(doc, plot);
        break;
    case ReportSectionKind::SagChart:
        WriteReportSagChart(doc, plot);
        break;
    }
}

// The run whose results files a section is drawn from; the sections of the
// inputs (BHA, engineering parameters, surveys, plan and section views) have none.
std::optional<CalculationKind> SectionResultsKind(int reportType, const CombinedReportSection& s) {
    switch (s.kind) {
    case ReportSectionKind::HydraulicsSummary:
    case ReportSectionKind::BitPressureLosses:
    case ReportSectionKind::StringHydraulics:
    case ReportSectionKind::HoleCleaningChart: return CalculationKind::Hydraulics;
    case ReportSectionKind::TorqueDragSummary:
    case ReportSectionKind::StandoffSummary: return CalculationKind::TorqueDrag;
    case ReportSectionKind::SagChart: return CalculationKind::Sag;
    case ReportSectionKind::ChartPage:
    case ReportSectionKind::ResultsTable:
        if (reportType == kReportHydraulics)
            return CalculationKind::Hydraulics;
        if (reportType == kReportTorqueDrag)
            return CalculationKind::TorqueDrag;
        if (reportType == kReportBhaSag)
            return CalculationKind::Sag;
        if (reportType == kReportNonMagSpacing)
            return CalculationKind::Magnetics;
        return std::nullopt;
    default: return std::nullopt;
    }
}

bool IsSummary(const CombinedReportSection& s) {
    return s.kind == ReportSectionKind::HydraulicsSummary || s.kind == ReportSectionKind::TorqueDragSummary ||
           s.kind == ReportSectionKind::StandoffSummary;
}

// The stale-results note on the first page of a section, in a band no table,
// picture or footer reaches: between the bottom margin and the footer rule
// half a centimetre below it, or on a summary page (whose footer stands on
// the bottom margin) between its lower rule and the footer.
void WriteStaleResultsNote(PrintDocument& document, bool summary) {
    constexpr int kStaleNoteSet = 91;
    document.StoreSet(kStaleNoteSet);
    document.SetFontSize(9.0);
    document.SetFontAttr(PrintAlign::Left, true);
    document.SetBkgMode(PrintBackground::Transparent);
    document.SetPenColor(0x000000C0u); // dark red
    const double top = summary ? document.BottomMargin() - 0.45 : document.BottomMargin() + 0.05;
    document.Write(document.LeftMargin(), top, document.RightMargin(), top + 0.4, kStaleResultsNote);
    document.UseSet(kStaleNoteSet);
}

} // namespace

const std::vector<CombinedReportSection>& CombinedReportSections(int reportType) {
    static const std::vector<CombinedReportSection> none;
    switch (reportType) {
    case kReportHydraulics:
        return kHydraulicsSections;
    case kReportTorqueDrag:
        return kTorqueDragSections;
    case kReportBhaSag:
        return kBhaSagSections;
    case kReportNonMagSpacing:
        return kNonMagSections;
    case kReportSurveys:
        return kSurveySections;
    default:
        return none;
    }
}

std::string CombinedReportTitle(const ProjectDocument& doc, int reportType) {
    std::string title = doc.m_strProjectName;
    if (!doc.m_strProjectDescription.empty())
        title = title.empty() ? doc.m_strProjectDescription : title + "-" + doc.m_strProjectDescription;
    if (reportType < 0 || reportType >= kReportTypeCount)
        return title;
    const std::string suffix = kReportTypeTexts[reportType].suffix;
    return title.empty() ? suffix.substr(1) : title + suffix;
}

std::string CombinedReportCoverTitle(int reportType) {
    return reportType >= 0 && reportType < kReportTypeCount ? kReportTypeTexts[reportType].cover : "";
}

// The report pictures put depth downward; this is the reports' own way of
// drawing and no change the engineer made, so the project stays as saved.
void SetReportVerticalAxisFlags(ProjectDocument& doc) {
    for (const int slot : kVerticalAxisSlots)
        doc.m_chartFormats[static_cast<size_t>(slot)].m_bYFlags[ChartAxisFlag::kInverted] = 1;
}

void WriteCombinedReportSections(ProjectDocument& doc, PrintDocument& document, int reportType,
                                 const std::string& title) {
    if (reportType < 0 || reportType >= kReportTypeCount)
        return;
    if (ReportFlagOf(doc, ReportFlag::kIncludeCover) == 1)
        WriteReportCoverPage(document, doc, ReportFlagOf(doc, ReportFlag::kIncludeLogo),
                             CombinedReportCoverTitle(reportType));
    const bool standoffData = ReportFileExists(doc.m_strStandoffData);
    for (const CombinedReportSection& section : CombinedReportSections(reportType)) {
        if (ReportFlagOf(doc, section.flag) != 1 || (section.needsStandoff && !standoffData))
            continue;
        // The furniture is read for every section: a summary may not change
        // it, but the logo flag is the project's and read where it is used.
        const ReportPageFurniture furniture{ReportFlagOf(doc, ReportFlag::kIncludeLogo),
                                            ReportFlagOf(doc, ReportFlag::kIncludeHeader),
                                            ReportFlagOf(doc, ReportFlag::kIncludeFooter), title};
        if (section.snapshot)
            doc.m_nResultsFlags[3] = 1;
        const auto kind = SectionResultsKind(reportType, section);
        const int firstPage = document.CurrentPage();
        const size_t objectsBefore = document.Pages()[static_cast<size_t>(firstPage - 1)].objects.size();
        WriteCombinedSection(doc, document, section, furniture);
        // A section drawn from results that no longer match the project says
        // so on its first page (a section that wrote nothing gets no note).
        if (kind && ResultsAreStale(doc, *kind) &&
            document.Pages()[static_cast<size_t>(firstPage - 1)].objects.size() > objectsBefore) {
            const int page = document.CurrentPage();
            document.GoToPage(firstPage);
            WriteStaleResultsNote(document, IsSummary(section));
            document.GoToPage(page);
        }
        if (section.snapshot)
            doc.m_nResultsFlags[3] = 0;
    }
}

std::vector<CalculationKind> StaleResultsOfReport(const ProjectDocument& doc, int reportType) {
    std::set<CalculationKind> kinds;
    for (const CombinedReportSection& section : CombinedReportSections(reportType))
        if (ReportFlagOf(doc, section.flag) == 1)
            if (const auto kind = SectionResultsKind(reportType, section); kind && ResultsAreStale(doc, *kind))
                kinds.insert(*kind);
    return {kinds.begin(), kinds.end()};
}

void OnPrintReports(ProjectDocument& doc, const ReportWindowRunner& runWindow,
                    const ReportRecalculation& recalculate) {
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

    // The titles name the conditions the results were computed for: they
    // follow the project and change nothing the engineer typed.
    SetReportChartTitles(doc);

    const int reportType = selection.m_nReportType;
    // Sections drawn from results that no longer match the project: asked
    // once whether to run the calculations again first; No prints them with
    // the note.
    const std::vector<CalculationKind> stale = StaleResultsOfReport(doc, reportType);
    if (!stale.empty() && ShowMessage(kStaleResultsQuestion, kProductCaption, MessageButtons::YesNo,
                                      MessageIcon::Question) == IDYES && recalculate)
        for (const CalculationKind kind : stale)
            recalculate(kind);

    if (selection.m_nOutputKind != kReportOutputPdf) {
        RunExcelReport(doc, reportType, selection.m_nSaveReport);
        return;
    }

    std::string output;
    if (selection.m_nSaveReport == 1) {
        output =
            UserInterface().AskSaveFileName("Save Report As", "PDF file (*.pdf)|*.pdf|", "", doc.m_strReportSaveFolder);
        if (output.empty())
            return;
        doc.m_strReportSaveFolder = std::filesystem::path(output).parent_path().string();
    } else {
        output = doc.m_strTempFolder + "Engineering_Report.pdf";
    }

    // A logo file that is not there is not printed; the selection is no
    // change of the engineer's, so the project stays as saved.
    if (!ReportFileExists(doc.m_strLogoFile) && doc.m_nReportSections[ReportFlag::kIncludeLogo] != 0)
        doc.m_nReportSections[ReportFlag::kIncludeLogo] = 0;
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
    OpenWrittenReport(output);
}
