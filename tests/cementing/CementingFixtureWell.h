#pragma once
// A cemented well for the results window's tests and benchmarks: 9 5/8 in
// casing (8.835 in ID) to 3000 ft over 8 1/2 in open hole, 7 in casing
// (6.276 in ID) run to 8000 ft, 10 ppg mud, a spacer, lead and tail cement
// and the displacement pumped at 0.1 bbl per stroke. The job is calculated
// by the cementing page, a step for every 10 strokes (1 bbl).

#include "document/ProjectDocument.h"
#include "engines/hydraulics/CementJob.h"
#include "input/CementingPageRules.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/hydraulics/CementJobGrids.h"

#include <string>
#include <vector>

// The schedule's volumes add up to `totalBarrels`: the spacer and cements
// fixed, the displacement the rest.
inline void EnterCementingFixtureWell(ProjectDocument& doc, double totalBarrels = 400.0) {
    DrillStringPageData& pageOne = doc.m_drillStringPage;
    CementJobRow(pageOne.m_wellGeometryGrid, 1, {"1", "3000", "", "8.835", "9.625"});
    CementJobRow(pageOne.m_wellGeometryGrid, 2, {"0", "8100", "", "8.5", ""});
    CementJobRow(pageOne.m_drillStringGrid, 1, {"Casing", "7", "6.276", "7", "6.276", "26", "10", "8000"});
    pageOne.m_strMudWeight = "10";
    pageOne.m_strPlasticViscosity = "20";
    pageOne.m_strYieldPoint = "10";
    CementingPageData& page = doc.m_cementingPage;
    page.m_strStringDepth = "8000";
    page.m_strPumpOutput = "0.1";
    GridModel& schedule = page.m_pumpScheduleGrid;
    const std::string displacement = std::to_string(static_cast<int>(totalBarrels) - 100);
    CementJobRow(schedule, 1, {"Lead Spacer", "20", "", "", "12", "5", "", "", "", "", "", "", "15", "8"});
    CementJobRow(schedule, 2, {"Lead Cement", "50", "", "", "13.5", "5", "", "", "", "", "", "", "40", "15"});
    CementJobRow(schedule, 3, {"Tail Cement", "30", "", "", "15.8", "4", "", "", "", "", "", "", "60", "20"});
    CementJobRow(schedule, 4, {"Displacement", displacement, "", "", "10", "6", "", "", "", "", "", "", "20", "10"});
}

// The job as the cementing page's Calculate pumps it (no window installed).
inline std::vector<CementJobStep> CalculateCementingFixtureJob(ProjectDocument& doc) {
    const CementingResultsViewer before = SetCementingResultsViewer({});
    std::vector<CementJobStep> steps = CementingPageRules(doc).OnCalculate().m_steps;
    SetCementingResultsViewer(before);
    return steps;
}
