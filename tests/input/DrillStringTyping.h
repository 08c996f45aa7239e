#pragma once
// Drives the drill-string grid of a document the way the grid widget does
// when the engineer types into a cell: the cell is made current (the
// selection events run), takes the text, the cell-changed rule runs, then the
// after-edit rule.

#include "document/ProjectDocument.h"
#include "input/ComponentProperties.h"
#include "input/DrillStringEntry.h"

#include <string>

inline void TypeDrillStringCell(ProjectDocument& doc, int row, int col, const std::string& text) {
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    OnDrillStringBeforeRowColChange(doc.m_drillStringPage);
    grid.Select(row, col);
    OnDrillStringSelChange(doc.m_drillStringPage);
    grid.SetTextMatrix(row, col, text);
    OnDrillStringCellChanged(doc, row, col);
    OnDrillStringAfterEdit(doc, row, col);
}

// Grows the grid so that rows 1..rows exist (as Insert After would).
inline void EnsureDrillStringRows(ProjectDocument& doc, int rows) {
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    while (grid.Rows() < rows + 1)
        grid.AddItem(std::string());
    doc.m_drillStringPage.m_nComponentCount = grid.Rows() - 1;
}
