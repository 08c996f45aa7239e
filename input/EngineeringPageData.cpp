/*
 * Puts the headings into the three sensitivity lists and numbers the rows they start with; row 0
 * holds the headings, so numbering begins at row 1.
 */
#include "input/EngineeringPageData.h"

EngineeringPageData::EngineeringPageData() {
    m_flowRateGrid.SetTextMatrix(0, 1, "Flow Rate (gpm)");
    m_tripSpeedGrid.SetTextMatrix(0, 1, "Tripping Speed (ft/min)");
    m_frictionFactorGrid.SetTextMatrix(0, 1, "Cased Hole FF");
    m_frictionFactorGrid.SetTextMatrix(0, 2, "Open Hole FF");
    for (GridModel* grid : {&m_flowRateGrid, &m_tripSpeedGrid, &m_frictionFactorGrid})
        for (int row = 1; row < grid->Rows(); ++row)
            grid->SetTextMatrix(row, 0, std::to_string(row));
}
