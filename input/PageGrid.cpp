/*
 * Shared row and cell handling for grids with headings in row 0 and row numbers in column 0: a
 * blank entry row at the end, shading, clipboard, and inserting, deleting and moving rows. A
 * counter passed by the caller is its number of data rows; code that adds or removes grid rows for
 * it changes it in step, so it stays equal to Rows() - 1 if it started so. Inserting and moving
 * copy only texts from column 1 on, so row numbers stay with their positions.
 */
#include "input/PageGrid.h"

#include "app/LocaleFreeNumbers.h"
#include "app/NumberText.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>

namespace PageGrid {

void RenumberRows(GridModel& grid) {
    for (int row = 1; row < grid.Rows(); ++row)
        grid.SetTextMatrix(row, 0, FormatInt(row));
}

// Both column bounds are included. A cell holding only spaces counts as text.
bool RowHoldsText(const GridModel& grid, int row, int firstCol, int lastCol) {
    for (int col = firstCol; col <= lastCol; ++col)
        if (!grid.TextMatrix(row, col).empty())
            return true;
    return false;
}

// Runs after the edit of one cell: a non-numeric text is cleared first, then the state of the row
// and of the one below decides whether a row is added or removed, at most one per call. skip1 to
// skip3 name columns that may hold any text and do not count towards full or empty; 0 means
// unused.
void KeepBlankRow(GridModel& grid, int& counter, int row, int col, int skip1, int skip2, int skip3,
                  bool keepEmptiedRows, int maxLastRow) {
    auto skipped = [&](int c) { return c != 0 && (c == skip1 || c == skip2 || c == skip3); };
    const bool numeric = IsNumeric(grid.TextMatrix(row, col)) == 1;
    if (!numeric && !skipped(col))
        grid.SetTextMatrix(row, col, std::string());

    const int lastRow = grid.Rows() - 1;
    const int lastCol = grid.Cols() - 1;
    bool rowFull = true;
    bool rowEmpty = true;
    // Stays true on the last row, where nothing lies below, so the last branch further down can
    // never remove the entry row.
    bool belowEmpty = true;
    for (int c = 1; c <= lastCol; ++c) {
        if (skipped(c))
            continue;
        const bool filled = !grid.TextMatrix(row, c).empty();
        rowFull = rowFull && filled;
        rowEmpty = rowEmpty && !filled;
        if (row < lastRow && !grid.TextMatrix(row + 1, c).empty())
            belowEmpty = false;
    }

    // With size and count columns, typing 12 as the size in last row 4, whose count is already 3,
    // adds row 5 and raises the counter from 4 to 5. If maxLastRow is 4, the message appears and
    // the typed row stays.
    if (numeric && rowFull && row == lastRow) {
        if (lastRow >= maxLastRow) {
            ShowMessage("Maximum number of items");
            return;
        }
        ++counter;
        grid.AddItem(std::string());
        CopyRowShading(grid.Rows() - 1, grid);
    } else if (counter > 1 && belowEmpty && row < lastRow && !RowHoldsText(grid, row, 1, lastCol)) {
        // Two blank rows at the end: keep one.
        grid.RemoveItem();
        --counter;
    } else if (counter > 1 && rowEmpty && !belowEmpty && !keepEmptiedRows) {
        grid.RemoveItem(row);
        --counter;
    }
    RenumberRows(grid);
}

void ShadeCells(bool editable, int firstRow, int lastRow, int col, GridModel& grid) {
    // The selection is put back after shading, so a caller can shade in the middle of an edit
    // without moving the user's cell.
    const int row = grid.Row(), column = grid.Col(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    GridShadeCells(editable ? 1 : 0, firstRow, lastRow, col, grid);
    grid.Select(row, column, rowSel, colSel);
}

void CopyRowShading(int row, GridModel& grid) {
    const int current = grid.Row(), column = grid.Col(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    GridCopyRowShading(&row, grid);
    grid.Select(current, column, rowSel, colSel);
}

// Heading rows, number columns and read-only cells inside the selection keep their text.
void ClearSelection(GridModel& grid) {
    for (int row = std::max(grid.SelectionTop(), grid.FixedRows()); row <= grid.SelectionBottom(); ++row)
        for (int col = std::max(grid.SelectionLeft(), grid.FixedCols()); col <= grid.SelectionRight(); ++col)
            if (!GridIsCellReadOnly(grid, row, col))
                grid.SetTextMatrix(row, col, std::string());
}

void CopySelection(GridModel& grid) { UserInterface().SetClipboardText(grid.Clip()); }

// Measures the clipboard, asks before replacing text, adds rows where needed, then selects the
// target rectangle before handing over the text. Nothing happens when the clipboard is empty or
// the current cell is read-only.
void PasteSelection(GridModel& grid, int* counter, int maxLastRow) {
    const std::string text = UserInterface().GetClipboardText();
    if (text.empty() || GridIsCellReadOnly(grid, grid.Row(), grid.Col()))
        return;
    int lines = 1;
    int widest = 1;
    int cells = 1;
    // CRLF counts as one break, and a break at the very end starts no further line: "5 TAB 6 CRLF
    // 7 TAB 8 CRLF" gives lines = 2 and widest = 2.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            if (i + 1 < text.size())
                ++lines;
            cells = 1;
        } else if (c == '\t') {
            widest = std::max(widest, ++cells);
        }
    }
    const int current = grid.Row();
    const int currentCol = grid.Col();
    int top = grid.SelectionTop();
    const int bottomSel = grid.SelectionBottom();
    const int left = grid.SelectionLeft();
    int right = grid.ColSel() == 0 ? widest + 1 : grid.SelectionRight();
    bool holdsText = false;
    for (int row = top; row <= bottomSel; ++row)
        holdsText = holdsText || RowHoldsText(grid, row, left, std::min(right, grid.Cols() - 1));
    if (holdsText && ShowMessage("Are you sure you want to replace the contents of selected cells?", kProductCaption,
                                 MessageButtons::YesNo, MessageIcon::Question) != IDYES)
        return;

    const int lastRow = grid.Rows() - 1;
    // Only a selection one row high lets the grid grow. Three lines pasted at last row 5 need rows
    // 5 to 7, so rows = 5 + 3 = 8 with the headings; a maxLastRow of 6 cuts that to 7, and 0 sets
    // no limit.
    if (lastRow - current + 1 < lines && top == bottomSel) {
        int rows = lastRow + lines;
        if (maxLastRow > 0)
            rows = std::min(rows, maxLastRow + 1);
        if (rows > grid.Rows()) {
            const int first = grid.Rows();
            grid.SetRows(rows);
            for (int row = first; row < rows; ++row)
                CopyRowShading(row, grid);
            if (grid.FixedCols() > 0)
                RenumberRows(grid);
        }
    }
    // Stop before the first grey column the pasted cells would reach.
    int bound = grid.Cols() - 1;
    for (int col = left + 1; col <= currentCol + widest - 1 && col < grid.Cols(); ++col)
        if (GridIsCellReadOnly(grid, current, col)) {
            bound = col - 1;
            break;
        }
    // A selection one column wide opens out to the bound. Four columns pasted at column 3 with
    // column 5 grey give bound = 4, so columns 3 and 4 are selected.
    if (left == right || bound < right)
        right = bound;
    if (counter != nullptr && top == 0)
        top = 1;
    const int bottom = std::min(top + lines - 1, grid.Rows() - 1);
    // The counter is set from the grid itself, whether or not rows were added.
    if (counter != nullptr)
        *counter = grid.Rows() - 1;
    grid.Select(top, left, bottom, right);
    grid.SetClip(text);
}

void PasteAll(GridModel& grid) {
    const std::string text = UserInterface().GetClipboardText();
    if (text.empty())
        return;
    // The whole area outside the fixed rows and columns is the target; no rows are added and no
    // question is asked.
    grid.Select(grid.FixedRows(), grid.FixedCols(), grid.Rows() - 1, grid.Cols() - 1);
    grid.SetClip(text);
}

bool RowHoldsData(const GridModel& grid, int row) { return RowHoldsText(grid, row, 1, grid.Cols() - 1); }

namespace {

void PageGridCopyRowTexts(GridModel& grid, int from, int to) {
    for (int col = 1; col < grid.Cols(); ++col)
        grid.SetTextMatrix(to, col, grid.TextMatrix(from, col));
}

void PageGridEmptyRow(GridModel& grid, int row) {
    for (int col = 1; col < grid.Cols(); ++col)
        grid.SetTextMatrix(row, col, std::string());
}

} // namespace

// Refused, with nothing changed, unless the row above holds data or the current row is the last
// and holds data. Row 1 therefore accepts an insertion only when it is the sole row and filled.
// The selection ends on the new blank row.
bool InsertRowBefore(GridModel& grid, int& counter) {
    const int current = grid.Row();
    const int currentCol = grid.Col();
    const int last = counter;
    const bool insert = (current == last && RowHoldsData(grid, current)) ||
                        (current > 1 && current <= last && RowHoldsData(grid, current - 1));
    if (current < 1 || !insert)
        return false;
    ++counter;
    grid.AddItem(std::string());
    RenumberRows(grid);
    CopyRowShading(grid.Rows() - 1, grid);
    // Goes from the bottom up so that no row is overwritten before it is copied: inserting at row
    // 2 of 4 copies 4 to 5, 3 to 4 and 2 to 3, then empties 2.
    for (int row = grid.Rows() - 2; row >= current; --row)
        PageGridCopyRowTexts(grid, row, row + 1);
    PageGridEmptyRow(grid, current);
    grid.Select(current, currentCol);
    return true;
}

// Looks at the row below where InsertRowBefore looks at the row above, and leaves the selection on
// the current row, not on the new one.
bool InsertRowAfter(GridModel& grid, int& counter) {
    const int current = grid.Row();
    const int currentCol = grid.Col();
    const int last = counter;
    const bool insert = (current == last && RowHoldsData(grid, current)) ||
                        (current >= 1 && current < last && RowHoldsData(grid, current + 1));
    if (current < 1 || !insert)
        return false;
    ++counter;
    grid.AddItem(std::string());
    RenumberRows(grid);
    CopyRowShading(grid.Rows() - 1, grid);
    // Does not run when the current row was the last: the row just added is already in place.
    for (int row = grid.Rows() - 2; row >= current + 1; --row)
        PageGridCopyRowTexts(grid, row, row + 1);
    PageGridEmptyRow(grid, current + 1);
    grid.Select(current, currentCol);
    return true;
}

RowDeletion DeleteSelectedRows(GridModel& grid, int& counter) {
    RowDeletion done;
    int current = grid.Row();
    int end = grid.RowSel();
    if (current < 1 || end < 1)
        return done;
    // A two-row selection made upward removes the current row only.
    if (current == end + 1) {
        grid.Select(current, 1);
        end = current;
    }
    const int top = std::min(current, end);
    const int bottom = std::max(current, end);
    bool holdsText = false;
    for (int row = top; row <= bottom; ++row)
        holdsText = holdsText || RowHoldsData(grid, row);
    if (holdsText && ShowMessage("Delete selected rows ?", kProductCaption, MessageButtons::YesNo,
                                 MessageIcon::Question) != IDYES)
        return done;
    // The only data row is emptied, never removed, so the grid keeps a row to type in.
    if (counter == 1) {
        PageGridEmptyRow(grid, 1);
        done.emptiedFirstRow = true;
        return done;
    }
    int first = top;
    if (top == 1) {
        PageGridEmptyRow(grid, 1);
        // With 5 data rows, selecting all of them keeps row 1 empty and removes 2 to 5, leaving a
        // counter of 1; selecting rows 1 and 2 removes both.
        if (bottom - top + 1 >= counter) {
            first = 2; // every data row selected: row 1 stays, empty
            done.emptiedFirstRow = true;
        }
    }
    grid.Select(first, grid.Col());
    // From the bottom up, since each removal shifts the numbers of the rows beneath it.
    for (int row = bottom; row >= first; --row) {
        grid.RemoveItem(row);
        --counter;
    }
    if (bottom >= first) {
        done.removed = true;
        // These are row numbers from before the removal, both included.
        done.firstRow = first;
        done.lastRow = bottom;
    }
    RenumberRows(grid);
    return done;
}

// Swaps texts with the row above and lets the selection follow the moved row; false means nothing
// moved.
bool MoveRowUp(int& counter, GridModel& grid) {
    const int current = grid.Row();
    if (current < 2 || counter <= 1)
        return false;
    for (int col = 1; col < grid.Cols(); ++col) {
        const std::string above = grid.TextMatrix(current - 1, col);
        grid.SetTextMatrix(current - 1, col, grid.TextMatrix(current, col));
        grid.SetTextMatrix(current, col, above);
    }
    grid.Select(current - 1, grid.Col());
    return true;
}

bool MoveRowDown(int& counter, GridModel& grid) {
    const int current = grid.Row();
    // The row below must lie within the count: with a counter of 4, row 3 can move down and row 4
    // cannot.
    if (current < 1 || current == counter || counter <= 1 || counter < current + 1)
        return false;
    for (int col = 1; col < grid.Cols(); ++col) {
        const std::string below = grid.TextMatrix(current + 1, col);
        grid.SetTextMatrix(current + 1, col, grid.TextMatrix(current, col));
        grid.SetTextMatrix(current, col, below);
    }
    grid.Select(current + 1, grid.Col());
    return true;
}

// Works on the grid's current row, keeps no counter and clears no text, unlike KeepBlankRow.
// notCounted is indexed by column: a nonzero entry leaves that column out, and columns beyond its
// end are counted.
void KeepBlankRowMasked(GridModel& grid, const std::vector<int>& notCounted, int maxLastRow) {
    const int current = grid.Row();
    const int lastRow = grid.Rows() - 1;
    auto counted = [&](int col) {
        return col >= 1 && (static_cast<std::size_t>(col) >= notCounted.size() || notCounted[static_cast<std::size_t>(col)] == 0);
    };
    int countedCols = 0;
    int filled = 0;
    for (int col = 1; col < grid.Cols(); ++col) {
        if (!counted(col))
            continue;
        ++countedCols;
        if (!grid.TextMatrix(current, col).empty())
            ++filled;
    }
    // The limit is met only when lastRow equals maxLastRow; 0 sets no limit, because lastRow is at
    // least 1 here.
    if (current >= 1 && filled == countedCols && current == lastRow && lastRow != maxLastRow) {
        grid.AddItem(std::string());
    } else if (current >= 1 && filled == 0 && current < lastRow) {
        // An emptied row closes up; the last row stays the one blank row.
        grid.RemoveItem(current);
    }
    RenumberRows(grid);
}

} // namespace PageGrid
