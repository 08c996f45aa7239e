#pragma once
// File > Print Reports: the engineer picks a report type and its sections in
// the report selection window (ReportSelection.h); the chosen sections of
// that type are then written, in a fixed order, into one landscape PDF (or
// one workbook) from the results files of the last runs, the input pages and
// the stored chart formats, and opened with the desktop.
//
// The order of each type is a table of data (CombinedReportSections): which
// box runs which section writer with which results file, chart slot,
// picture and title. The writers are the report sections of this folder;
// this file only decides which run, in which order, and what surrounds them.

#include "reports/ReportSectionBoxes.h"

#include <functional>
#include <string>
#include <vector>

enum class CalculationKind;
class PrintDocument;
class ProjectDocument;
class ReportSelection;

enum class ReportSectionKind {
    HydraulicsSummary,
    TorqueDragSummary,
    StandoffSummary,
    BhaTable,
    EngineeringParameters, // mode 0 hydraulics, 1 torque and drag
    BitPressureLosses,
    StringHydraulics,  // title
    ChartPage,         // results file, slot, picture
    ResultsTable,      // results file, title (+ " @ " calculation depth), mode
    HoleCleaningChart, // mode = kind 1 CCI, 2 annular velocity, 3 cuttings; slot, picture
    SurveyListing,     // mode = listing 1 actual, 2 well plan, 3 raw
    PlanView,
    SectionView,
    SagChart,
};

struct CombinedReportSection {
    int flag = 0; // entry of m_nReportSections that selects it
    ReportSectionKind kind = ReportSectionKind::BhaTable;
    std::string ProjectDocument::*resultsFile = nullptr;
    int slot = 0;
    std::string ProjectDocument::*imageFile = nullptr;
    const char* title = "";
    int mode = 0;
    bool depthInTitle = false;  // the title ends with the torque-and-drag calculation depth as typed
    bool snapshot = false;      // drawn as a snapshot chart (m_nResultsFlags[3] 1 meanwhile)
    bool needsStandoff = false; // left out when the standoff results file is missing
};

// The sections of one report type in print order (none for another type).
const std::vector<CombinedReportSection>& CombinedReportSections(int reportType);

// "<name>-<description>- Hydraulics Report" and the like: the name, the
// description (after "-" when there is a name), then the type's suffix; with
// neither, the suffix without its "-".
std::string CombinedReportTitle(const ProjectDocument& doc, int reportType);
// The cover page's title of the type ("Hydraulics Report", "Raw survey Report", ...).
std::string CombinedReportCoverTitle(int reportType);

// The chart slots whose vertical axis the report pictures leave to the
// chart's own scaling; every run of the command sets their flag.
void SetReportVerticalAxisFlags(ProjectDocument& doc);

// Cover (when "Include cover page" is ticked) and the ticked sections of the
// type, into `document`; each section ends with a page break of its own.
void WriteCombinedReportSections(ProjectDocument& doc, PrintDocument& document, int reportType,
                                 const std::string& title);

// Runs the selection window on the selection it is given (modally; it
// returns when the window has closed).
using ReportWindowRunner = std::function<void(ReportSelection& selection)>;
// Runs the calculation of one kind again (the main window's command).
using ReportRecalculation = std::function<void(CalculationKind kind)>;

// Asked once before a report with sections drawn from stale results.
inline constexpr const char* kStaleResultsQuestion =
    "Results are from an earlier calculation: recalculate before printing?";

// The kinds of results the ticked sections of the type are drawn from that
// no longer match the project.
std::vector<CalculationKind> StaleResultsOfReport(const ProjectDocument& doc, int reportType);

// The whole command. Whatever way the window closed, the project takes its
// Include Time and colours and the vertical-axis flags are set; when it asked
// for a report: the chart titles refreshed, "Excel Report" handed to the
// workbook branch, else the PDF into the temporary folder as
// "Engineering_Report.pdf" (or a path chosen under "Save Report"), written
// only from this run's pages and opened. An old output that cannot be
// removed or a failed write is told and nothing is opened. When ticked
// sections are drawn from stale results it asks once whether to recalculate
// first: Yes runs `recalculate` for each kind they need, No prints the
// sections with the stale-results note.
void OnPrintReports(ProjectDocument& doc, const ReportWindowRunner& runWindow,
                    const ReportRecalculation& recalculate = {});
