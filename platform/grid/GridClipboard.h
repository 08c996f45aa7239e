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
// lines than rows remain; *counter becomes the grid's last row index. With
// `maxLastRow` above 0 the grid never grows past that last row index (lines
// beyond it are not pasted), so a clipboard of millions of line breaks cannot
// make a grid of millions of rows.
void GridPasteSelection(GridModel& grid, int* counter, int maxLastRow = -1);
void GridPasteSelectionNoCount(GridModel& grid, int maxLastRow = -1);
// 0 when the clipboard holds no text or 5000 lines or more (nothing pasted), else 1.
int GridTryPasteSelection(GridModel& grid, int maxLastRow = -1);
// Empties every cell of the selection.
void GridClearSelection(GridModel& grid);

// Lines and widest line (in cells) of clipboard text. A final line break ends
// the last line and adds none: a spreadsheet ends every copied row, the last
// included, with one.
struct GridClipShape {
    int lines = 0;
    int widestCells = 0;
};
GridClipShape MeasureGridClipText(const std::string& text);

inline constexpr int kGridPasteLineLimit = 5000;
