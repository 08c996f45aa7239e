#pragma once
// The row conventions every table the engineer types into shares:
// - row 0 holds the headings; column 0 of a numbered grid holds the row
//   numbers "1", "2", ... (GridRenumberRows); the other cells hold data;
// - a numbered grid keeps one blank row at the end for the next entry;
// - grey cells (kGridReadOnlyColor) are read-only.
// "counter" is the caller's copy of the last-row index (row count - 1); the
// functions that take it keep it up to date as they add and remove rows.
// Operations whose conditions do not hold change nothing.

#include "platform/grid/GridModel.h"

#include <functional>
#include <initializer_list>

// A cell holds an entry: some text other than blanks and TABs.
bool GridCellFilled(const GridModel& grid, int row, int col);
// Every one of `columns` of `row` holds an entry; false for a row outside
// the grid's data rows.
bool GridCellsFilled(const GridModel& grid, int row, std::initializer_list<int> columns);

// The last row a reader of the grid takes: its last data row, or the row
// above it when the last row holds no entry. `holdsEntry(row)` says whether a
// row holds what its kind of entry needs to be read (a string component, a
// hole section, a flow rate); the same test then serves every reader of that
// grid. Typing keeps a blank entry row below the last row only once every
// counted cell of that row is filled, and a row may hold all it needs
// without that (a casing leaves its tool-joint cells empty): so a last row
// is never taken for the entry row by its look, only by this test. 0 for a
// grid without data rows, or whose only data row holds no entry.
int GridLastEntryRow(const GridModel& grid, const std::function<bool(int row)>& holdsEntry);

// Column 0 of rows 1..last gets the row's number.
void GridRenumberRows(GridModel& grid);

// The number a cell stands for: the value a program kept behind its text
// (GridModel::SetValueMatrix: a computed value shown rounded), else the text
// read as a number (a text that is no number reads 0). What computes from a
// table reads it this way, never a rounded display.
double GridCellNumber(const GridModel& grid, int row, int col);
// Cell (toRow, toCol) of `to` shows what cell (row, col) of `from` shows,
// with the number kept behind it, or its text alone where it keeps none.
void GridCopyCell(const GridModel& from, int row, int col, GridModel& to, int toRow, int toCol);

// After-edit rule of a numbered grid: empties a non-number typed into a
// counted column, adds a blank row when the last row is filled (up to
// `maxLastRow`, else "Maximum number of items"), and removes surplus blank rows
// or a row emptied in the middle (unless keepEmptiedRows is 1). Columns
// skip1..skip3 (0 = none) are text columns: kept as typed and not counted.
void GridKeepBlankRow(GridModel& grid, int* counter, int editedRow, int editedCol, int skip1, int skip2, int skip3,
                      int keepEmptiedRows, int maxLastRow);
// After-edit rule of grids with a column mask (one flag per column, column 0
// included; 1 = not counted), for the current row.
void GridKeepBlankRowMasked(GridModel& grid, const std::vector<int>& mask, int maxLastRow);

// Deletes the selected rows after asking "Delete selected rows ?" when any of
// them holds text; a single data row, or row 1 when every row is selected, is
// emptied instead of removed. A selection drawn upward by one row deletes only
// the current row.
void GridDeleteSelectedRows(GridModel& grid, int* counter);
void GridDeleteSelectedRowsNoCount(GridModel& grid);
// As NoCount; sets *deleted to 1 and reports the removed rows, only when rows were removed.
void GridDeleteSelectedRowsEx(GridModel& grid, int* deleted, int* firstRow, int* lastRow);

// A blank row after the current row, when the current row is the last one and
// holds data or the row below it holds data.
void GridInsertRowAfter(GridModel& grid, int* counter); // numbered grid
void GridInsertRowAfterNoCount(GridModel& grid);       // grid without number column
void GridInsertRowAfterEx(GridModel& grid, int* inserted, int* afterRow);
int GridTryInsertRowAfter(GridModel& grid); // 1 when a row was inserted

// A blank row before the current row, when the current row is the last one
// and holds data or the row above it holds data (numbered grids).
void GridInsertRowBefore(GridModel& grid, int* counter);
void GridInsertRowBeforeNoCount(GridModel& grid);
void GridInsertRowBeforeEx(GridModel& grid, int* inserted, int* atRow);

// Swap the data texts of the current row with the row above / below; the
// numbers and colours stay, the cursor follows the row.
void GridMoveRowUp(int unused, const int* counter, GridModel& grid);
void GridMoveRowDown(int unused, const int* counter, GridModel& grid);

// Mouse-down over a row number: lets the user drag the row (shown red while
// dragged), gives it back its grey cells at its new place, renumbers.
// Returns the row's index after the drag (its own when it did not move).
int GridDragRow(GridModel& grid);

// Empties the cells of rows 1 on, columns firstCol to lastCol, that hold no
// finite number (a word, "nan", a number too large for a double): a table
// read from a file or pasted shows such a cell empty, never "inf".
void GridClearNonNumbers(GridModel& grid, int firstCol, int lastCol);
