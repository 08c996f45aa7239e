#pragma once
// Copy, paste and clear of a grid selection through the system clipboard, in
// the layout spreadsheets use: TAB between cells, a line break between rows
// (CR when copying; CR, LF or CRLF accepted when pasting). Pasting protects
// grey (read-only) cells of the current row and asks before it overwrites text.

#include "platform/grid/GridModel.h"

// Copies the selection; a selection of exactly the data area takes the
// headings and row numbers with it (and is left on the data area).
void GridCopySelection(GridModel& grid);
// Pastes over every non-fixed cell from the top left, without a question.
void GridPasteAll(GridModel& grid);
// Pastes at the selection, growing the grid when a one-row selection gets more
// lines than rows remain; *counter becomes the grid's last row index.
void GridPasteSelection(GridModel& grid, int* counter);
void GridPasteSelectionNoCount(GridModel& grid);
// 0 when the clipboard holds no text or 5000 lines or more (nothing pasted), else 1.
int GridTryPasteSelection(GridModel& grid);
// Empties every cell of the selection.
void GridClearSelection(GridModel& grid);

// Lines and widest line (in cells) of clipboard text. A text that ends with a
// line break counts one line more than it shows.
struct GridClipShape {
    int lines = 0;
    int widestCells = 0;
};
GridClipShape MeasureGridClipText(const std::string& text);

inline constexpr int kGridPasteLineLimit = 5000;
