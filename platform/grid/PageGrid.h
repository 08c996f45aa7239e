#pragma once
// The shared grid functions as the first page's rules use them: without
// moving the cursor, and telling what they did.

#include <string>
#include <vector>

class GridModel;

namespace PageGrid {

// True when any cell of columns first..last (1..last) of the row holds text.
bool RowHoldsText(const GridModel& grid, int row, int firstCol, int lastCol);
bool RowHoldsData(const GridModel& grid, int row);

// GridShadeCells and GridKeepBlankRow that leave the current cell and the
// selection where they were, so that a rule run after an edit never moves the
// engineer's cursor.
void ShadeCells(bool editable, int firstRow, int lastRow, int col, GridModel& grid);
void KeepBlankRow(GridModel& grid, int& counter, int row, int col, int skip1, int skip2, int skip3,
                  bool keepEmptiedRows, int maxLastRow);

// Empties the selected cells that are not grey (a grey cell is never edited,
// not even by the Delete key).
void ClearSelection(GridModel& grid);
// GridPasteSelection (with a counter) or GridPasteSelectionNoCount; when
// `maxLastRow` is positive the paste never grows the grid past that last row.
void PasteSelection(GridModel& grid, int* counter = nullptr, int maxLastRow = -1);

// The row functions, telling whether they acted.
bool InsertRowBefore(GridModel& grid, int& counter);
bool InsertRowAfter(GridModel& grid, int& counter);
bool MoveRowUp(int& counter, GridModel& grid);
bool MoveRowDown(int& counter, GridModel& grid);

// What a deletion really did.
struct RowDeletion {
    bool removed = false;         // rows firstRow..lastRow were removed
    int firstRow = 0;
    int lastRow = 0;
    bool emptiedFirstRow = false; // row 1 was emptied instead of removed
};
// GridDeleteSelectedRows, reporting the rows it removed or emptied, so that
// the records kept per row can follow exactly.
RowDeletion DeleteSelectedRows(GridModel& grid, int& counter);

} // namespace PageGrid
