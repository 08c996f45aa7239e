/*
 * Fills in what a project's default member values leave open and gives callers a way into its
 * grids and chart formats. The constructor sets only the report sections. ApplyInitialRecordValues
 * is a separate step that writes starting records, labels and chart titles into the document, the
 * titles coming from the table below. PageGrids and ReadChartFormatLine keep no state of their
 * own: one hands out pointers to the page grids, the other passes already split tokens on to a
 * chart format record.
 */
#include "document/ProjectDocument.h"


// The slot number is used directly as an index into m_chartFormats, so it must stay below that
// array's 32 entries.
const std::array<ChartSlotTitles, 28> kInitialChartTitles{{
    {1, "SPP (psi)", "Depth (ft)", "Pump Pressure"},
    {2, "ECD (ppg)", "Depth (ft)", "ECD's"},
    {3, "EMW (ppg)", "Depth (ft)", "Surge & Swab"},
    {4, "CCI", "Depth (ft)", "Cuttings Carrying Index"},
    {5, "AV (ft per min)", "Depth (ft)", "Annular Velocity Profile"},
    {6, "Cuttings Build Up (%)", "Depth (ft)", "Cuttings % Profile"},
    {7, "EW (ft)", "NS (ft)", "Plan View"},
    {8, "Vertical Section (ft)", "TVD (ft)", "Section View"},
    {9, "Hookload (klbs)", "Depth (ft)", "Expandable Liners Loads"},
    {10, "Hookload (klbs)", "Depth (ft)", "Drillers Hookload's"},
    {11, "Tension (klbs)", "Depth (ft)", "Off Bottom Tensions"},
    {12, "Tension (klbs)", "Depth (ft)", "On Bottom Tensions"},
    {13, "Torque (kftlbs)", "Depth (ft)", "Drillers Torques"},
    {14, "Torque (kftlbs)", "Depth (ft)", "Snapshot Torques"},
    {15, "Hookload (klbs)", "Depth (ft)", "Reaming Hookloads"},
    {16, "Torque (kftlbs)", "Depth (ft)", "Reaming Torques"},
    {17, "Pipe Stretch (in)", "Depth (ft)", "Pipe Stretch"},
    {18, "No of wraps", "Depth (ft)", "Pipe Twist"},
    {19, "Sideforce (klbs)", "Depth (ft)", "Sideforce"},
    {20, "Actual OP (klbs)", "Depth (ft)", "Apparent Overpull Chart"},
    {21, "Apparent OP (klbs)", "Actual OP (klbs)", "Apparent OP vs Actual OP"},
    {22, "Actual WOB (klbs)", "Depth (ft)", "Apparent WOB Chart"},
    {23, "Apparent WOB (klbs)", "Actual WOB (klbs)", "Apparent WOB vs Actual WOB"},
    {24, "Flow Rate (gpm)", "Depth (ft)", "Minimum Flow rate for Hole Cleaning"},
    {25, "Casing Wear (in Per hr)", "Depth (ft)", "Casing Wear"},
    {26, "Dogleg Severity (deg per 100)", "Depth (ft)", "Drill String Fatigue Prediction"},
    {27, "Pressure (psi)", "Depth (ft)", "Pressure Gradient Data"},
    {28, "", "Depth (ft)", "Casing Standoff"},
}};

// m_nReportSections has no default in the class, so without this fill its 70 values would be
// indeterminate.
ProjectDocument::ProjectDocument() { m_nReportSections.fill(1); }

// Calling this on a filled document discards its BHA entries, jar sizes and chart titles, while
// the three casing lists only grow to two entries and keep their contents.
void ProjectDocument::ApplyInitialRecordValues() {
    m_bhaSheet.m_bhas.clear();
    for (int i = 0; i < 10; ++i)
        m_bhaSheet.m_bhas.push_back({"BHA #" + std::to_string(i + 1), "", ""});
    // These four headings are fixed texts that match pressure unit 1 (psi) and mud-weight unit 1
    // (ppg); the unit codes are not consulted here.
    m_pressureGradients.m_strPorePressLabel = "Pore Press(psi)";
    m_pressureGradients.m_strPoreEmwLabel = "Pore Press(ppg)";
    m_pressureGradients.m_strFracPressLabel = "Fracture Press(psi)";
    m_pressureGradients.m_strFracEmwLabel = "Fracture Press(ppg)";
    // The three stored gradient lists hold two entries in any project.
    for (auto* list : {&m_pressureGradients.m_casingProperties, &m_pressureGradients.m_casingLoadData,
                       &m_pressureGradients.m_casingDesignFactors})
        if (list->size() < 2)
            list->resize(2);
    // Each row's minimum hole size is the next row's maximum, so the ranges join without a gap
    // from 36 down to 5.5 in; a 12.25 in hole lies in the second row, with the 8.5 in jar.
    m_jarSizes = {{36.0, 9.5, 14.75}, {14.75, 8.5, 10.625}, {10.625, 6.75, 7.5}, {7.5, 4.75, 5.5}};
    for (const ChartSlotTitles& t : kInitialChartTitles) {
        // Bound by reference so the titles land in the document itself; entries 0 and 29 to 31
        // keep their defaults.
        ChartFormat& format = m_chartFormats[static_cast<size_t>(t.slot)];
        format.m_strXAxisTitle = t.xTitle;
        format.m_strYAxisTitle = t.yTitle;
        format.m_strTitle = t.title;
    }
    // Plan view and the two apparent-against-actual charts: Y is not a depth.
    for (int slot : {7, 21, 23})
        m_chartFormats[static_cast<size_t>(slot)].m_bYFlags[3] = 0;
}

// The pointers refer to this document's own members, so they must not be used after it is
// destroyed. A grid left out of this list is not reached by code that walks it.
std::vector<ProjectDocument::NamedPageGrid> ProjectDocument::PageGrids() {
    DrillStringPageData& p1 = m_drillStringPage;
    EngineeringPageData& p3 = m_engineeringPage;
    CementingPageData& p5 = m_cementingPage;
    return {
        {"m_drillStringGrid", &p1.m_drillStringGrid},
        {"m_componentDetailsGrid", &p1.m_componentDetailsGrid},
        {"m_wellGeometryGrid", &p1.m_wellGeometryGrid},
        {"m_rheometerGrid", &p1.m_rheometerGrid},
        {"m_additionalFluidsGrid", &p1.m_additionalFluidsGrid},
        {"m_surveyGrid", &m_surveysPage.m_surveyGrid},
        {"m_flowRateGrid", &p3.m_flowRateGrid},
        {"m_tripSpeedGrid", &p3.m_tripSpeedGrid},
        {"m_frictionFactorGrid", &p3.m_frictionFactorGrid},
        {"m_sectionResultsGrid", &p3.m_sectionResultsGrid},
        {"m_bitResultsGrid", &p3.m_bitResultsGrid},
        {"m_ecdAtDepthGrid", &p3.m_ecdAtDepthGrid},
        {"m_hookloadGrid", &p3.m_hookloadGrid},
        {"m_torqueGrid", &p3.m_torqueGrid},
        {"m_drillingDataGrid", &m_drillingDataPage.m_drillingDataGrid},
        {"m_cementVolumeGrid", &p5.m_cementVolumeGrid},
        {"m_pumpScheduleGrid", &p5.m_pumpScheduleGrid},
        {"m_innerStringGrid", &p5.m_innerStringGrid},
    };
}

// Const because only the caller's record changes. All three pointers must be valid, and
// m_vecTokens must already hold this line's tokens.
void ProjectDocument::ReadChartFormatLine(ChartFormat* record, const int* lineInSection, const int* firstLine) const {
    ReadChartFormatTokens(*record, m_vecTokens, *lineInSection - *firstLine);
}
