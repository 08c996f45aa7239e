/*
 * Applies menu choices to the project document: each command stores its setting, and some then
 * reshade grid cells, recompute weights or have the survey rules bring the listings up to date.
 * The setting is stored before such a follow-up call, because the call is handed the document and
 * not the new value. The commands that reshade drill-string cells also set m_bProjectSaved to 0.
 */
#include "input/OptionCommands.h"

#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "document/DrillStringPageData.h"
#include "platform/grid/PageGrid.h"
#include "input/StringWeight.h"
#include "input/SurveysPageRules.h"

void OnOptionsToolJointsYes(ProjectDocument& d) {
    d.m_nIncludeToolJoints = 1;
    // Only rows whose component has tool joints open again; the rest keep their shading.
    DrillStringPageData& page = d.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    for (int row = 1; row < grid.Rows(); ++row) {
        const int type = TextToInt(grid.TextMatrix(row, kStringColComponent));
        if (page.m_componentSchema.HasToolJoints(type)) {
            PageGrid::ShadeCells(true, row, row, kStringColTjOd, grid);
            PageGrid::ShadeCells(true, row, row, kStringColTjId, grid);
        }
    }
    d.m_bProjectSaved = 0;
}

void OnOptionsToolJointsNo(ProjectDocument& d) {
    // No is stored as 2 here, while the stabilizer option below uses 0, so a plain truth test on
    // this member would read No as Yes.
    d.m_nIncludeToolJoints = 2;
    DrillStringPageData& page = d.m_drillStringPage;
    // The smaller bound keeps the shading inside the grid: a count of 12 in a grid of 11 rows,
    // headings included, stops at row 10.
    const int last = std::min(page.m_nComponentCount, page.m_drillStringGrid.Rows() - 1);
    PageGrid::ShadeCells(false, 1, last, kStringColTjOd, page.m_drillStringGrid);
    PageGrid::ShadeCells(false, 1, last, kStringColTjId, page.m_drillStringGrid);
    d.m_bProjectSaved = 0;
}

void OnOptionsStabilizersYes(ProjectDocument& d) { d.m_nIncludeStabilizers = 1; }
void OnOptionsStabilizersNo(ProjectDocument& d) { d.m_nIncludeStabilizers = 0; }
void OnOptionsFrSubsYes(ProjectDocument& d) { d.m_nIncludeFrSubs = 1; }
void OnOptionsFrSubsNo(ProjectDocument& d) { d.m_nIncludeFrSubs = 0; }
namespace {
// Every listing follows the new method at once, so none mixes rows computed
// by two methods (the next edit would otherwise recompute only from its row).
void SetSurveyMethod(ProjectDocument& d, int method) {
    d.m_nSurveyMethod = method;
    SurveysPageRules(d).RecomputeAllListings();
}
} // namespace

void OnSurveyMethodMinCurvature(ProjectDocument& d) { SetSurveyMethod(d, 1); }
void OnSurveyMethodTangential(ProjectDocument& d) { SetSurveyMethod(d, 2); }
void OnSurveyMethodAverageAngle(ProjectDocument& d) { SetSurveyMethod(d, 3); }
void OnSurveyMethodRadiusOfCurvature(ProjectDocument& d) { SetSurveyMethod(d, 4); }

void OnLockWeightColumn(ProjectDocument& d) {
    d.m_nWeightColumnMode = 1;
    DrillStringPageData& page = d.m_drillStringPage;
    const int last = std::min(page.m_nComponentCount, page.m_drillStringGrid.Rows() - 1);
    PageGrid::ShadeCells(false, 1, last, kStringColWeight, page.m_drillStringGrid);
    // Locking runs the calculation for each grid row at once; unlocking leaves the weights
    // standing, ready to be typed over.
    for (int row = 1; row < page.m_drillStringGrid.Rows(); ++row)
        CalcComponentWeight(d, row);
    d.m_bProjectSaved = 0;
}

void OnUnlockWeightColumn(ProjectDocument& d) {
    d.m_nWeightColumnMode = 2;
    DrillStringPageData& page = d.m_drillStringPage;
    const int last = std::min(page.m_nComponentCount, page.m_drillStringGrid.Rows() - 1);
    PageGrid::ShadeCells(true, 1, last, kStringColWeight, page.m_drillStringGrid);
    d.m_bProjectSaved = 0;
}

void OnCementFlowAsPumpRate(ProjectDocument& d) {
    d.m_nCementFlowAsPumpRate = d.m_nCementFlowAsPumpRate == 1 ? 0 : 1;
    // The volume unit is selected again, not changed: 1 goes in as 1, any other value as 2.
    OnUnitsVolume(d, d.m_nVolumeUnit == 1 ? 1 : 2); // rewrites the pump-rate heading
}

void ToggleZeroOne(int& member) { member = member == 0 ? 1 : 0; }

// Differs from ToggleZeroOne only for values other than 0 and 1: from 2 this gives 1,
// ToggleZeroOne gives 0.
void ToggleBowSpringForce(ProjectDocument& d) { d.m_bBowSpringForce = d.m_bBowSpringForce == 1 ? 0 : 1; }

void ToggleDrillingDataColumn(ProjectDocument& d, int col) {
    GridModel& grid = d.m_drillingDataPage.m_drillingDataGrid;
    // A column out of range is ignored, so column 0 cannot be hidden from here.
    if (col >= 1 && col <= kDrillingDataColumns)
        grid.SetColHidden(col, !grid.ColHidden(col));
}

void SetSurveyPrecision(ProjectDocument& d, const char* decimals) {
    d.m_strSurveyPrecision = decimals;
    SurveysPageRules(d).AfterSurveyPrecisionChange(); // typed cells take the new decimals, every listing
}

void SetSagPrecision(ProjectDocument& d, int decimals) {
    d.m_nSagPrecision = decimals;
    SurveysPageRules(d).AfterQcSettingsChange();
}
