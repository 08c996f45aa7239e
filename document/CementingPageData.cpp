/*
 * Gives the page's three tables their starting layout: a heading row, and one data row numbered 1
 * and otherwise unfilled here.
 */
#include "document/CementingPageData.h"

#include "base/UnitTexts.h"

#include <initializer_list>

namespace {
// Headings start at column 1 because column 0 holds the row number, so a 15-column grid takes 14
// headings.
void CementingHeadings(GridModel& grid, std::initializer_list<const char*> headings) {
    int col = 1;
    for (const char* heading : headings)
        grid.SetTextMatrix(0, col++, heading);
    grid.SetTextMatrix(1, 0, "1");
}
} // namespace

CementingPageData::CementingPageData() {
    CementingHeadings(m_cementVolumeGrid, {"Description", "Top (ft)", "Bottom (ft)", "Excess (%)", "Volume (bbls)"});
    CementingHeadings(m_pumpScheduleGrid, {"Description", "Vol. (bbls)", "Strokes", "Time (min)", "Wt. (ppg)",
                                           "Pump Rate. (bbls/min)", "600", "300", "200", "100", "6", "3", kPlasticViscosityHeading,
                                           kYieldPointHeading});
    // Columns 7 to 12 are the dial readings "600" to "3".
    for (int col = 7; col <= 12; ++col)
        m_pumpScheduleGrid.SetColHidden(col, true);
    CementingHeadings(m_innerStringGrid,
                      {"Description", "OD (in)", "ID (in)", "Length (ft)", "Cap. (bbls/ft)", "Total Cap. (bbls)"});
}
