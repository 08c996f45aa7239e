#pragma once
// GridCellText: a rectangle of grid cells held as one text, as project files,
// dialog data and reports store tables. Cells of a row are joined by "|", rows
// by "$", and the text ends with one "#": two rows A B C and D E F are
// "A|B|C$D|E|F#". An empty rectangle is the empty text. A "#", "|", "$" or
// TAB inside a cell is written with a TAB before it ("47#" is "47<TAB>#"), so
// a stored table always reads back with the same shape and every cell as it
// was typed. Texts stored before never hold a TAB (they had such characters
// turned into "_"), so they read as they always did.

#include "platform/grid/GridModel.h"

#include <string>
#include <vector>

// Rows of texts; CellTextToTable fills rows and cells from index 1.
using GridStringTable = std::vector<std::vector<std::string>>;

// Appends one cell's text to a GridCellText being built, escaped as above.
void AppendCellText(std::string& out, const std::string& cell);

// Rows first..last and columns first..last of the grid; also stored in `out`.
std::string GridToCellText(std::string& out, const GridModel& grid, int firstRow, int firstCol);
// Writes a GridCellText into the grid from row 1, column 1 / from (row, col).
// Only a non-empty text that ends in "#" is read; each "$" adds one row at the
// end of the grid.
void CellTextToGrid(GridModel& grid, const std::string& text);
void CellTextToGridAt(GridModel& grid, const std::string& text, int firstRow, int firstCol);
// Parses into a table whose rows and cells count from 1 (row 0 and every
// cell 0 empty); rowCount is the number of rows, -1 for an empty text (the
// table is then left as it was).
void CellTextToTable(GridStringTable& table, const std::string& text, int& rowCount);
// The inverse of CellTextToTable: rows 1..rows of the table, each from cell
// 1, joined back into a GridCellText, so a table read, changed and written
// back keeps its shape however often that is done.
std::string JoinTableText(const GridStringTable& table, int rows);
// Every cell of every row, headings and column 0 included.
void GridToStringTable(const GridModel& grid, GridStringTable& table);

// Who wrote a stored table's cells, kept beside its GridCellText: "typed"
// followed by " row.cell" for each cell the engineer wrote, rows and cells
// counted from 1 at (firstRow, firstCol) as the stored table counts them
// ("typed 2.5" for grid cell (1, 4) of a table stored from row 0 and
// column 0). "typed" alone: every cell is the program's. An empty text says
// nothing: a table stored before its writers were kept.
std::string EngineerCellsText(const GridModel& grid, int firstRow, int firstCol);
// True when `text` is such a list (not empty, starting "typed").
bool HoldsEngineerCells(const std::string& text);
// True when the list names table cell (row, cell).
bool EngineerCellsName(const std::string& text, int row, int cell);
// Every cell of the grid from (firstRow, firstCol) marked the engineer's
// where the list names it, the program's elsewhere; nothing changes (false)
// when the text is no such list.
bool MarkEngineerCells(GridModel& grid, const std::string& text, int firstRow, int firstCol);
