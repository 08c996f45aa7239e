/*
 * Wraps the shared grid functions for page rules that run after an edit. The shading and blank-row
 * wrappers put the cursor and selection back, and the row wrappers compare the state before and
 * after the call to tell whether anything happened. The row counter passed in is the caller's and
 * is updated in place.
 */
#include "platform/grid/PageGrid.h"

#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"

#include <algorithm>

namespace PageGrid {

bool RowHoldsText(const GridModel& grid, int row, int firstCol, int lastCol) {
    // An empty range holds no text: a grid with just column 0 asks for columns 1 to 0 and gets
    // false.
    for (int col = firstCol; col <= lastCol; ++col)
        if (!grid.TextMatrix(row, col).empty())
            return true;
    return false;
}

bool RowHoldsData(const GridModel& grid, int row) { return RowHoldsText(grid, row, 1, grid.Cols() - 1); }

void ShadeCells(bool editable, int firstRow, int lastRow, int col, GridModel& grid) {
    // All four ends are saved, since the current cell and the far end of the selection are
    // separate.
    const int row = grid.Row(), column = grid.Col(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    GridShadeCells(editable ? 1 : 0, firstRow, lastRow, col, grid);
    grid.Select(row, column, rowSel, colSel);
}

void KeepBlankRow(GridModel& grid, int& counter, int row, int col, int skip1, int skip2, int skip3,
                  bool keepEmptiedRows, int maxLastRow) {
    const int current = grid.Row(), column = grid.Col(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    GridKeepBlankRow(grid, &counter, row, col, skip1, skip2, skip3, keepEmptiedRows ? 1 : 0, maxLastRow);
    grid.Select(current, column, rowSel, colSel);
}

void ClearSelection(GridModel& grid) {
    // The selection may reach into the headings; starting no earlier than the first data row and
    // column leaves them as they are.
    for (int row = std::max(grid.SelectionTop(), grid.FixedRows()); row <= grid.SelectionBottom(); ++row)
        for (int col = std::max(grid.SelectionLeft(), grid.FixedCols()); col <= grid.SelectionRight(); ++col)
            if (!GridIsCellReadOnly(grid, row, col))
                grid.SetTextMatrix(row, col, std::string());
}

void PasteSelection(GridModel& grid, int* counter, int maxLastRow) {
    // The limit bounds the paste's growth itself: a grid never holds more
    // rows than it may, not even for a moment.
    if (counter != nullptr)
        GridPasteSelection(grid, counter, maxLastRow);
    else
        GridPasteSelectionNoCount(grid, maxLastRow);
    // Rows() counts row 0, so a last row of 50 means 51 rows. The counter follows the cut, or it
    // would point past the end.
    if (maxLastRow > 0 && grid.Rows() - 1 > maxLastRow) {
        grid.SetRows(maxLastRow + 1);
        if (counter != nullptr)
            *counter = maxLastRow;
    }
}

bool InsertRowBefore(GridModel& grid, int& counter) {
    // The shared function reports nothing itself; a counter that moved is the sign that a row was
    // inserted.
    const int before = counter;
    GridInsertRowBefore(grid, &counter);
    return counter != before;
}

bool InsertRowAfter(GridModel& grid, int& counter) {
    const int before = counter;
    GridInsertRowAfter(grid, &counter);
    return counter != before;
}

RowDeletion DeleteSelectedRows(GridModel& grid, int& counter) {
    RowDeletion done;
    const int current = grid.Row();
    // A far end just above the current row counts as the current row alone: current 4 with RowSel
    // 3 gives end 4.
    const int end = current == grid.RowSel() + 1 ? current : grid.RowSel();
    const bool firstSelected = current >= 1 && end >= 1 && std::min(current, end) == 1;
    // Read before the deletion, because afterwards nothing tells whether row 1 had held data.
    const bool firstHeldData = RowHoldsData(grid, 1);
    int deleted = 0;
    GridDeleteSelectedRowsEx(grid, &deleted, &done.firstRow, &done.lastRow);
    done.removed = deleted == 1;
    // Taken afresh from the grid, whatever number of rows went.
    counter = grid.Rows() - 1;
    GridRenumberRows(grid);
    // Row 1 emptied in place (the only data row, or every row selected).
    done.emptiedFirstRow = firstSelected && firstHeldData && !RowHoldsData(grid, 1) &&
                           !(done.removed && done.firstRow == 1);
    return done;
}

bool MoveRowUp(int& counter, GridModel& grid) {
    const int row = grid.Row();
    GridMoveRowUp(0, &counter, grid);
    return grid.Row() != row;
}

bool MoveRowDown(int& counter, GridModel& grid) {
    const int row = grid.Row();
    GridMoveRowDown(0, &counter, grid);
    return grid.Row() != row;
}

} // namespace PageGrid
