#pragma once
// Two grids shown one above the other whose column k belongs to column k of
// the other (a row of settings over a table of data). Each grid widens a
// column to its own texts on its own; aligned, each column takes the wider
// of its two widths in both grids, so that neither grid's later fit finds
// anything to widen and a click over a data column lands on its setting.

class GridWidget;

// Fits both grids to their texts and gives each column the wider width.
void AlignGridColumns(GridWidget& upper, GridWidget& lower);

// Aligns the grids now and again whenever a cell of the upper grid is
// edited or picked from its drop-down (whose entries may widen the column).
// Callers that change the grids' texts or columns from code align them
// again themselves.
void KeepGridColumnsAligned(GridWidget& upper, GridWidget& lower);
