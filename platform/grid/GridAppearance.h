#pragma once
// How the editable grids show their cells: grey read-only cells, number cells
// with a fixed count of decimals, drop-down lists, bold and centred cells.
//
// A cell whose back colour is kGridReadOnlyColor (0xF0F0F0) is read-only: the
// grids cancel editing there and the cursor skips it; back colour 0 is the
// grid's default (editable). Functions that "leave" the current cell somewhere
// say so; the others do not move it.

#include "platform/grid/GridModel.h"

#include <cstdint>
#include <string>
#include <vector>

// Rows first..last of `col` become editable (colour 0) when `editable` is 1,
// else grey; nothing when last < first. The current cell is left on the last
// row of the range (the last existing row when the range runs past the grid).
void GridShadeCells(int editable, int firstRow, int lastRow, int col, GridModel& grid);
// The same with any colour (coloured result cells).
void GridSetCellsBackColor(std::uint32_t color, int firstRow, int lastRow, int col, GridModel& grid);
// When *lastRow is at least 2: every cell of row *lastRow (columns 1 to the
// last) under a grey cell turns grey; other cells keep their colour. The
// current cell is left in the last column of that row.
void GridCopyRowShading(const int* lastRow, GridModel& grid);
bool GridIsCellReadOnly(const GridModel& grid, int row, int col);
// Moves the cursor off grey cells after a key moved it: from a grey cell of the
// last column to column 1 of the next row (one column left on the last row);
// elsewhere rightward, wrapping to the next row, over every grey cell, stopping
// at the last row's last cell.
void GridSkipReadOnlyCells(GridModel& grid);
// The same rule for key handlers (the key code is not read).
void GridSkipReadOnlyCellsOnKey(const int* keyCode, GridModel& grid);

// Drop-down list of `col` from items[1..itemCount] (element 0 unused), numbered
// from 0: "|#0;first|#1;second...". Never reads past the vector.
void GridSetColumnList(int itemCount, GridModel& grid, const std::vector<std::string>& items, int col);
// The same from a list whose first element is item 0.
void GridSetColumnListFromVector(GridModel& grid, const std::vector<std::string>& items, int col);
// The list text of items numbered from 0, "|#0;first|#1;second...", as a
// column's or a cell's list takes it.
std::string GridIndexedComboList(const std::vector<std::string>& items);

// `value` written with `decimals` places ("2" -> "%.2f"); the text "0" writes
// the whole part, truncated toward zero ("%d").
std::string FormatGridNumber(double value, const std::string& decimals);
// Rewrites a cell's number with `decimals`; an empty cell stays empty and a
// text that is no number becomes 0 in the column's format.
void GridFormatNumberCell(GridModel& grid, int row, int col, const std::string& decimals);
void GridSetNumberCell(GridModel& grid, int row, int col, const std::string& decimals, double value);

// Every cell of the column, heading included, centred.
void GridSetColumnAlignment(GridModel& grid, int col);
// Every cell of the row (column 0 included) / column (row 0 included) bold.
void GridSetRowBold(GridModel& grid, int row, int unused = 0);
void GridSetColumnBold(GridModel& grid, int col, int unused = 0);
// Sizes every column to its contents.
void GridAutoSizeColumns(GridModel& grid);

// How many items a drop-down list shows at once: all of them up to 30.
int ComboDropItemRows(int itemCount);
