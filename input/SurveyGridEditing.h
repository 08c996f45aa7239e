#pragma once
// Row and clipboard editing of the survey grid, following the conventions of
// every numbered grid of the program: row 0 headings, column 0 row numbers,
// grey (0xF0F0F0) cells read-only. The questions go through the user
// interface ("Delete selected rows ?", "Are you sure you want to replace the
// contents of selected cells?").

#include <string>

class GridModel;

namespace SurveyGridEditing {

// A blank row before the current row, unless the current row or the row above
// is blank already (row 1 gets one only when it is the last row and holds
// data). The new last row takes the grey cells of the row above it.
void InsertRowBefore(GridModel& grid);
// A blank row after the current row, unless the row below (at the end: the
// current row) is blank already.
void InsertRowAfter(GridModel& grid);
// Deletes the selected rows after asking when one holds data; the only data
// row is emptied instead. The caller renumbers.
void DeleteSelectedRows(GridModel& grid);
// Empties every cell of the selection.
void ClearSelection(GridModel& grid);
// Copies the selection to the clipboard (TAB between cells, CR between rows);
// a selection of the whole data area takes the headings and numbers along.
void CopySelection(GridModel& grid);

enum class PasteResult {
    Pasted,        // the text went into the grid (or the user declined the overwrite)
    NothingToPaste, // no text on the clipboard, or the current cell is read-only
    TooLarge,      // 5000 lines or more: nothing pasted, the caller says why
};
// Pastes the clipboard text at the current cell: rows are added when the text
// reaches past the last row, and the paste stops before the first read-only
// column of the current row that the text would reach.
PasteResult TryPasteSelection(GridModel& grid);

} // namespace SurveyGridEditing
