#include "document/EngineeringPageData.h"

EngineeringPageData::EngineeringPageData() {
    m_flowRateGrid.SetTextMatrix(0, 1, "Flow Rate (gpm)");
    m_tripSpeedGrid.SetTextMatrix(0, 1, "Tripping Speed (ft/min)");
    m_frictionFactorGrid.SetTextMatrix(0, 1, "Cased Hole FF");
    m_frictionFactorGrid.SetTextMatrix(0, 2, "Open Hole FF");
    const char* sectionHeadings[] = {"Drill String Component", "Hole Section", "Pipe Press Loss (psi)",
                                     "Ann. Press Loss (psi)", "AV (ft/sec)", "Flow", "Cuttings %", "CCI",
                                     "Top (ft)", "Bottom (ft)"};
    for (int col = 1; col <= 10; ++col)
        m_sectionResultsGrid.SetTextMatrix(0, col, sectionHeadings[col - 1]);
    const char* bitHeadings[] = {"Type", "P Loss (psi)", "HHP", "HHP /sqin", "JV (ft/s)", "IF (lbs)"};
    for (int col = 1; col <= 6; ++col)
        m_bitResultsGrid.SetTextMatrix(0, col, bitHeadings[col - 1]);
    const char* ecdRows[] = {"SPP (psi)", "Ann Ploss (psi)", "Clean ECD (ppg)", "Dirty ECD (ppg)"};
    for (int row = 1; row <= 4; ++row)
        m_ecdAtDepthGrid.SetTextMatrix(row, 0, ecdRows[row - 1]);
    for (int col = 2; col <= 15; ++col)
        m_ecdAtDepthGrid.SetColHidden(col, true);
    ShadeAutomaticSensitivityRows(m_flowRateGrid, 1);
    ShadeAutomaticSensitivityRows(m_tripSpeedGrid, 1);
    ShadeAutomaticSensitivityRows(m_frictionFactorGrid, 2);
}

void ShadeAutomaticSensitivityRows(GridModel& grid, int dataCols) {
    grid.SetRows(6);
    for (int row = 1; row <= 5; ++row) {
        grid.SetTextMatrix(row, 0, std::to_string(row));
        for (int col = 1; col <= dataCols; ++col)
            grid.SetCellBackColorAt(row, col, row == 3 ? kGridDefaultColor : kGridReadOnlyColor);
    }
    grid.SetRow(3);
}
