#pragma once
// The sections an engineer can tick for the combined report, one check box
// each, and the four page options: the 70 entries of
// ProjectDocument::m_nReportSections. Each box sits on one of the five pages
// of the report selection window (one page per report type) or, for the
// page options, on the window itself. Positions are in dialog units of the
// page (or of the window's options group), as the window lays them out.

#include <array>
#include <string>
#include <vector>

// The report types, which are also the pages of the selection window.
enum ReportType : int {
    kReportHydraulics = 0,
    kReportTorqueDrag = 1,
    kReportBhaSag = 2,
    kReportNonMagSpacing = 3,
    kReportSurveys = 4,
};
inline constexpr int kReportTypeCount = 5;
// The page of the four page options.
inline constexpr int kReportOptionsPage = -1;

// Entries of m_nReportSections named by the rules that treat them apart.
namespace ReportFlag {
inline constexpr int kStandoffData = 0;
inline constexpr int kStandoffSummary = 1;
inline constexpr int kStandoffChart = 2;
inline constexpr int kTndSummary = 3;
inline constexpr int kHydSummary = 4;
inline constexpr int kMinFlowChart = 20;
inline constexpr int kIncludeLogo = 21;
inline constexpr int kIncludeCover = 22;
inline constexpr int kIncludeHeader = 23;
inline constexpr int kIncludeFooter = 24;
inline constexpr int kSurveysBhaOverview = 62;
inline constexpr int kSurveysRawSurveys = 63;
inline constexpr int kSurveysActual = 68;
inline constexpr int kSurveysPlanned = 69;
} // namespace ReportFlag

inline constexpr int kReportFlagCount = 70;

struct ReportSectionBox {
    int index = 0; // entry of m_nReportSections
    int page = 0;  // ReportType, or kReportOptionsPage
    const char* text = "";
    int x = 0; // dialog units
    int y = 0;
};

// All 70 boxes, by index.
const std::array<ReportSectionBox, kReportFlagCount>& ReportSectionBoxes();
// The boxes of one page (or of the options), by index.
std::vector<ReportSectionBox> ReportPageBoxes(int page);
// The tab texts of the five pages ("Hydraulics", "Torque and Drag", ...).
const std::array<std::string, kReportTypeCount>& ReportPageNames();

// A pre-defined selection's line holds 100 fields; fields 2 to 68 are the
// entry of m_nReportSections given here (field 2 first).
inline constexpr int kTemplateFieldCount = 100;
inline constexpr int kTemplateFirstFlagField = 2;
inline constexpr int kTemplateLastFlagField = 68;
const std::array<int, kTemplateLastFlagField - kTemplateFirstFlagField + 1>& TemplateFieldFlags();
