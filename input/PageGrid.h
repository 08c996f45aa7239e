#pragma once
// The grid conventions the first page's handlers rely on: row numbers in
// column 0, one blank row kept at the end, grey (0xF0F0F0) read-only cells,
// the row rules (blank row, insert, delete, move) and the clipboard.

#include <string>
#include <vector>

class GridModel;

namespace PageGrid {

// Column 0 of rows 1..last gets "1", "2", ...
void RenumberRows(GridModel& grid);

// After a cell of a numbered grid was edited: a text that is not a number is
// emptied (except in the skipped columns, 0 = none); a full last row gets a
// new blank row below it with the same grey cells ("Maximum number of items"
// at `maxLastRow`); a second blank row at the end is dropped; an emptied
// middle row is removed unless `keepEmptiedRows`. `counter` is the caller's
// last-row index.
void KeepBlankRow(GridModel& grid, int& counter, int row, int col, int skip1, int skip2, int skip3,
                  bool keepEmptiedRows, int maxLastRow);

// GridShadeCells and GridCopyRowShading that leave the current cell and the
// selection where they were, so that a rule run after an edit never moves
// the engineer's cursor.
void ShadeCells(bool editable, int firstRow, int lastRow, int col, GridModel& grid);
void CopyRowShading(int row, GridModel& grid);

// True when any cell of columns first..last of the row holds text.
bool RowHoldsText(const GridModel& grid, int row, int firstCol, int lastCol);

// Empties the selected cells that are not grey.
void ClearSelection(GridModel& grid);
// Puts the selection's clip text (TAB between cells, CR between rows) on the
// clipboard.
void CopySelection(GridModel& grid);
// Pastes the clipboard's text (TAB between cells, CR or LF between rows) at
// the selection: nothing onto a grey current cell; asks before overwriting
// text; a paste at a single row that needs more rows adds them (up to
// `maxLastRow` when positive); stops before the first grey column the cells
// would reach. With a counter, sets it to the last row index.
void PasteSelection(GridModel& grid, int* counter = nullptr, int maxLastRow = -1);
// Pastes the clipboard's text over every non-fixed cell without a question.
void PasteAll(GridModel& grid);

// True when any cell of columns 1..last of the row holds text.
bool RowHoldsData(const GridModel& grid, int row);

// A blank row before / after the current row of a numbered grid, when the
// row it opens beside holds data; the rows below move down with their texts.
// `counter` is the caller's last-row index. True when a row was inserted.
bool InsertRowBefore(GridModel& grid, int& counter);
bool InsertRowAfter(GridModel& grid, int& counter);

// What a deletion really did.
struct RowDeletion {
    bool removed = false;         // rows firstRow..lastRow were removed
    int firstRow = 0;
    int lastRow = 0;
    bool emptiedFirstRow = false; // row 1 was emptied instead of removed
};
// Deletes the selected rows after "Delete selected rows ?" when any holds
// text: an upward two-row selection removes the current row only; a single
// data row, or row 1 when every data row is selected, is emptied and kept.
RowDeletion DeleteSelectedRows(GridModel& grid, int& counter);

// Swap the current row's texts with the row above / below; the current row
// moves with them. True when a swap took place.
bool MoveRowUp(int& counter, GridModel& grid);
bool MoveRowDown(int& counter, GridModel& grid);

// After-edit rule of grids with a column mask (1 = not counted): a full last
// row gets a blank row below it (up to `maxLastRow`), an emptied row other
// than the last is removed.
void KeepBlankRowMasked(GridModel& grid, const std::vector<int>& notCounted, int maxLastRow);

} // namespace PageGrid
