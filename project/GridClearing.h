#pragma once
// Emptying an editable grid before it is refilled.

class GridModel;

// Empties the grid from `firstRow` down (every column after the fixed ones)
// and cuts it back so that rows 0 to firstRow remain: with firstRow 1 that is
// the heading row and one empty data row. A grid with exactly one data row
// keeps it, emptied; a grid without data rows is left alone.
void GridClearFromRow(GridModel& grid, int firstRow);
