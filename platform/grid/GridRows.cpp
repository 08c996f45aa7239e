/*
 * Edits the rows of a grid: keeps a blank entry row after typing, and deletes, inserts, swaps and
 * drags rows. Most public functions are thin wrappers that hand the grid and a counter to the Rows
 * helpers in the unnamed namespace; a null counter makes a helper take the row count from the grid
 * itself. The grid's own cursor and selection say which rows are meant, so callers set them first.
 * Inserting and swapping move cell contents between rows that stay in place, which is why row
 * numbers are rewritten afterwards only where needed.
 */
#include "platform/grid/GridRows.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "platform/grid/GridAppearance.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <vector>

namespace {

// Text of any kind counts, even a single blank, so this is stricter than GridCellFilled about
// calling a row empty. firstCol is 1 where column 0 holds row numbers, as a number would otherwise
// make each row look used.
bool RowsHoldsData(const GridModel& grid, int row, int firstCol)
{
    for (int c = firstCol; c < grid.Cols(); ++c) {
        if (!grid.TextMatrix(row, c).empty())
            return true;
    }
    return false;
}

void RowsEmptyRow(GridModel& grid, int row, int firstCol)
{
    for (int c = firstCol; c < grid.Cols(); ++c)
        grid.SetTextMatrix(row, c, std::string());
}

// Copies columns firstCol.. of `from` into `to`: the texts and the values
// kept behind them.
void RowsCopyTexts(GridModel& grid, int from, int to, int firstCol)
{
    for (int c = firstCol; c < grid.Cols(); ++c)
        grid.CopyCellContent(from, to, c);
}

void RowsAddShadedRow(GridModel& grid)
{
    grid.AddItem(std::string());
    // Read after AddItem, so that it is the index of the new row and not of the one above it.
    const int last = grid.Rows() - 1;
    GridCopyRowShading(&last, grid);
}

// ---- delete ----

struct RowsDeleteResult {
    bool removed = false;
    int first = 0;
    int last = 0;
};

// singleRowTest: the data-row count the single-row and whole-selection rules use.
RowsDeleteResult RowsDeleteSelected(GridModel& grid, int* counter)
{
    RowsDeleteResult result;
    if (grid.Row() <= 0 || grid.RowSel() <= 0)
        return result;
    // A selection drawn upward by one row means the current row only.
    if (grid.Row() == grid.RowSel() + 1)
        grid.Select(grid.Row(), 1);
    const int top = grid.SelectionTop();
    const int bottom = grid.SelectionBottom();

    bool anyText = false;
    for (int r = top; r <= bottom && !anyText; ++r)
        anyText = RowsHoldsData(grid, r, 1);
    // The question comes before any change, so answering No leaves the grid and the counter as
    // they were. Blank rows go without a question.
    if (anyText && ShowMessage("Delete selected rows ?", kProductCaption, MessageButtons::YesNo,
                               MessageIcon::Question) != IDYES)
        return result;

    const int dataRows = counter ? *counter : grid.Rows() - 1;
    if (dataRows < 1)
        return result;
    // Emptying the only data row leaves removed at false and the counter alone, because the number
    // of rows has not changed.
    if (dataRows == 1) {
        RowsEmptyRow(grid, 1, 1);
        return result;
    }
    int first = top;
    if (top == 1) {
        RowsEmptyRow(grid, 1, 1);
        // With 5 data rows and rows 1 to 5 selected, 5 - 1 + 1 >= 5 gives first = 2, so rows 5 to
        // 2 go and the emptied row 1 remains. With only rows 1 to 2 selected, first stays 1 and
        // both are removed.
        if (bottom - top + 1 >= dataRows)
            first = 2; // every row selected: row 1 stays as the blank entry row
    }
    const int last = std::min(bottom, grid.Rows() - 1);
    if (first > last)
        return result;
    grid.SetRow(first);
    // Goes from the bottom up, since removing a row shifts those below it and would make the
    // remaining indexes wrong in the other direction.
    for (int r = last; r >= first; --r) {
        grid.RemoveItem(r);
        if (counter)
            --*counter;
    }
    result.removed = true;
    result.first = first;
    result.last = last;
    return result;
}

// ---- insert ----

// Inserts a blank row below `row`, moving the rows below it down by one.
void RowsOpenRowBelow(GridModel& grid, int row, int firstCol)
{
    const int oldLast = grid.Rows() - 1;
    RowsAddShadedRow(grid);
    // Copies from the bottom up so that each row is read before it is overwritten. With oldLast 4
    // and row 2, row 4 goes to 5 and row 3 to 4, then row 3 is emptied. When row is the last one
    // the loop does nothing and the appended row is the blank one.
    for (int r = oldLast; r >= row + 1; --r)
        RowsCopyTexts(grid, r, r + 1, firstCol);
    RowsEmptyRow(grid, row + 1, firstCol);
}

bool RowsInsertAfter(GridModel& grid, int* counter, int firstCol)
{
    const int row = grid.Row();
    const int col = grid.Col();
    // The smaller of the two limits wins, so a counter larger than the grid cannot let the tests
    // below read past its last row.
    const int last = counter ? std::min(*counter, grid.Rows() - 1) : grid.Rows() - 1;
    if (row < 1 || row > last)
        return false;
    // Refuses to put a blank row next to one that is already blank: the row that would follow the
    // new one, or the last row itself, must hold data.
    const bool insert = (row == last && RowsHoldsData(grid, row, firstCol)) ||
                        (row < last && RowsHoldsData(grid, row + 1, firstCol));
    if (!insert)
        return false;
    if (counter)
        ++*counter;
    RowsOpenRowBelow(grid, row, firstCol);
    if (counter)
        GridRenumberRows(grid);
    grid.Select(row, col);
    return true;
}

bool RowsInsertBefore(GridModel& grid, int* counter)
{
    const int row = grid.Row();
    const int col = grid.Col();
    const int last = counter ? std::min(*counter, grid.Rows() - 1) : grid.Rows() - 1;
    if (row < 1 || row > last)
        return false;
    // Row 1 passes only when it is also the last row, because the row above it holds the headings
    // and is not tested.
    const bool insert = (row == last && RowsHoldsData(grid, row, 1)) || (row >= 2 && RowsHoldsData(grid, row - 1, 1));
    if (!insert)
        return false;
    if (counter)
        ++*counter;
    // Opening a row below row - 1 puts the blank at index row and pushes the current row down. For
    // row 1 this starts from the heading row, which is itself left unchanged. The cursor then ends
    // on the blank row.
    RowsOpenRowBelow(grid, row - 1, 1);
    GridRenumberRows(grid);
    grid.Select(row, col);
    return true;
}

void RowsSwapTexts(GridModel& grid, int a, int b)
{
    for (int c = 1; c < grid.Cols(); ++c)
        grid.SwapCellContents(a, b, c);
}

} // namespace

double GridCellNumber(const GridModel& grid, int row, int col)
{
    // A null pointer means that no value is kept behind the text, so the text is parsed instead.
    const double* kept = grid.ValueMatrix(row, col);
    return kept ? *kept : CAtof(grid.TextMatrix(row, col));
}

void GridCopyCell(const GridModel& from, int row, int col, GridModel& to, int toRow, int toCol)
{
    // Passes the number and its displayed text together; copying the text alone would leave only
    // the rounded figure.
    if (const double* kept = from.ValueMatrix(row, col))
        to.SetValueMatrix(toRow, toCol, *kept, from.TextMatrix(row, col));
    else
        to.SetTextMatrix(toRow, toCol, from.TextMatrix(row, col));
}

bool GridCellFilled(const GridModel& grid, int row, int col)
{
    return grid.TextMatrix(row, col).find_first_not_of(" \t") != std::string::npos;
}

bool GridCellsFilled(const GridModel& grid, int row, std::initializer_list<int> columns)
{
    // The range test also protects the cell reads below. An empty column list gives true for a
    // valid row.
    if (row < 1 || row >= grid.Rows())
        return false;
    for (int col : columns)
        if (!GridCellFilled(grid, row, col))
            return false;
    return true;
}

int GridLastEntryRow(const GridModel& grid, const std::function<bool(int row)>& holdsEntry)
{
    const int last = grid.Rows() - 1;
    if (last < 1)
        return 0;
    // Only the last row is tested; the row above is returned untested. With one data row that
    // holds no entry this gives 1 - 1 = 0.
    return holdsEntry(last) ? last : last - 1;
}

void GridRenumberRows(GridModel& grid)
{
    for (int r = 1; r < grid.Rows(); ++r)
        grid.SetTextMatrix(r, 0, FormatInt(r));
}

void GridKeepBlankRow(GridModel& grid, int* counter, int editedRow, int editedCol, int skip1, int skip2, int skip3,
                      int keepEmptiedRows, int maxLastRow)
{
    if (editedRow < 1 || editedRow >= grid.Rows() || editedCol < 0 || editedCol >= grid.Cols())
        return;
    // Column 0 is never skipped, which lets 0 stand for an unused skip argument.
    auto skipped = [&](int col) { return col != 0 && (col == skip1 || col == skip2 || col == skip3); };
    const int lastRow = grid.Rows() - 1;

    // Taken before the cell is emptied and used again below: a new row is appended only when the
    // edited cell held a number.
    const bool numeric = IsNumeric(grid.TextMatrix(editedRow, editedCol)) == 1;
    if (!numeric && !skipped(editedCol))
        grid.SetTextMatrix(editedRow, editedCol, std::string());

    bool full = true;
    bool empty = true;
    bool belowEmpty = true;
    bool leftOfCountedHoldsText = false;
    for (int c = 1; c < grid.Cols(); ++c) {
        if (skipped(c))
            continue;
        const bool filled = !grid.TextMatrix(editedRow, c).empty();
        full = full && filled;
        empty = empty && !filled;
        if (editedRow < lastRow && !grid.TextMatrix(editedRow + 1, c).empty())
            belowEmpty = false;
        // Looks at the left neighbour of each counted column, so it also sees column 0 and skipped
        // columns. If column 1 is counted, a row number in column 0 is enough to make it true.
        if (!grid.TextMatrix(editedRow, c - 1).empty())
            leftOfCountedHoldsText = true;
    }

    if (numeric && full && editedRow == lastRow) {
        // At the limit the function ends here, before any trimming or renumbering.
        if (lastRow == maxLastRow) {
            ShowMessage("Maximum number of items", kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        if (counter)
            ++*counter;
        RowsAddShadedRow(grid);
    }

    const int rows = counter ? *counter : grid.Rows() - 1;
    // Trimming keeps exactly one blank row: the emptied edited row becomes it.
    // So the edited row itself is never the one removed, and neither is a last
    // row that still holds text.
    const int last = grid.Rows() - 1;
    // Uses the row count after a possible append. A row just added is not trimmed again, because
    // the edited row above it still holds text. Text in skipped columns also prevents trimming.
    if (rows > 1 && belowEmpty && leftOfCountedHoldsText && editedRow < last && !RowsHoldsData(grid, editedRow, 1) &&
        !RowsHoldsData(grid, last, 1)) {
        grid.RemoveItem();
        if (counter)
            --*counter;
    } else if (rows > 1 && empty && !belowEmpty && keepEmptiedRows == 0) {
        // Here the edited row has no text in its counted columns while the row below does, so the
        // gap is closed by removing the edited row itself.
        grid.RemoveItem(editedRow);
        if (counter)
            --*counter;
    }
    GridRenumberRows(grid);
}

void GridKeepBlankRowMasked(GridModel& grid, const std::vector<int>& mask, int maxLastRow)
{
    // Columns beyond the end of the mask read as 0 and are therefore counted, so a short mask is
    // allowed.
    auto flag = [&](int col) { return col >= 0 && col < static_cast<int>(mask.size()) ? mask[static_cast<size_t>(col)] : 0; };
    const int lastRow = grid.Rows() - 1;
    const int lastCol = grid.Cols() - 1;
    const int row = grid.Row();
    if (row < 1 || row > lastRow)
        return;
    // The flags are added up as numbers, so the count of columns to fill is right only if each
    // flag is 0 or 1.
    int flagSum = 0;
    for (int c = 0; c <= lastCol; ++c)
        flagSum += flag(c);
    const int countedColumns = lastCol - flagSum;

    int filled = 0;
    bool leftOfCountedHoldsText = false;
    for (int c = 1; c <= lastCol; ++c) {
        if (flag(c) != 0)
            continue;
        if (!grid.TextMatrix(row, c).empty())
            ++filled;
        if (!grid.TextMatrix(row, c - 1).empty())
            leftOfCountedHoldsText = true;
    }

    if (filled >= countedColumns && row == lastRow && lastRow != maxLastRow)
        grid.AddItem(std::string());
    // A last row that still holds text is never trimmed away.
    bool lastRowHoldsText = false;
    // Rows() is asked again because a row may just have been appended; the test is about the
    // present last row.
    for (int c = 1; c <= lastCol; ++c)
        lastRowHoldsText = lastRowHoldsText || (flag(c) == 0 && !grid.TextMatrix(grid.Rows() - 1, c).empty());
    if (lastRow > 1 && filled == 0 && !leftOfCountedHoldsText && !lastRowHoldsText)
        grid.RemoveItem();
    else if (row != lastRow && filled == 0)
        grid.RemoveItem(row);
    GridRenumberRows(grid);
}

void GridDeleteSelectedRows(GridModel& grid, int* counter)
{
    // A local count stands in for a missing counter, so the helper always has one to lower.
    int ownCounter = grid.Rows() - 1;
    int* rows = counter ? counter : &ownCounter;
    RowsDeleteSelected(grid, rows);
    GridRenumberRows(grid);
}

void GridDeleteSelectedRowsNoCount(GridModel& grid)
{
    RowsDeleteSelected(grid, nullptr);
}

void GridDeleteSelectedRowsEx(GridModel& grid, int* deleted, int* firstRow, int* lastRow)
{
    const RowsDeleteResult result = RowsDeleteSelected(grid, nullptr);
    if (!result.removed)
        return;
    // The outputs are written only after a removal, so callers must set them beforehand. The
    // reported rows are indexes from before the removal.
    if (deleted)
        *deleted = 1;
    if (firstRow)
        *firstRow = result.first;
    if (lastRow)
        *lastRow = result.last;
}

void GridInsertRowAfter(GridModel& grid, int* counter)
{
    // The helper renumbers only when it gets a counter, so a numbered grid without one is given a
    // local count.
    int ownCounter = grid.Rows() - 1;
    RowsInsertAfter(grid, counter ? counter : &ownCounter, 1);
}

void GridInsertRowAfterNoCount(GridModel& grid)
{
    // Passing 0 as the first column makes column 0 move along with the other cells, as it holds
    // data here and not row numbers.
    RowsInsertAfter(grid, nullptr, 0);
}

void GridInsertRowAfterEx(GridModel& grid, int* inserted, int* afterRow)
{
    const int row = grid.Row();
    if (!RowsInsertAfter(grid, nullptr, 0))
        return;
    if (inserted)
        *inserted = 1;
    if (afterRow)
        *afterRow = row;
}

int GridTryInsertRowAfter(GridModel& grid)
{
    return RowsInsertAfter(grid, nullptr, 0) ? 1 : 0;
}

void GridInsertRowBefore(GridModel& grid, int* counter)
{
    int ownCounter = grid.Rows() - 1;
    RowsInsertBefore(grid, counter ? counter : &ownCounter);
}

void GridInsertRowBeforeNoCount(GridModel& grid)
{
    RowsInsertBefore(grid, nullptr);
}

void GridInsertRowBeforeEx(GridModel& grid, int* inserted, int* atRow)
{
    const int row = grid.Row();
    if (!RowsInsertBefore(grid, nullptr))
        return;
    if (inserted)
        *inserted = 1;
    if (atRow)
        *atRow = row;
}

void GridMoveRowUp(int, const int* counter, GridModel& grid)
{
    const int rows = counter ? *counter : grid.Rows() - 1;
    const int row = grid.Row();
    // Row 2 is the first that can move up, since row 1 would trade places with the headings.
    if (row < 2 || rows <= 1 || row >= grid.Rows())
        return;
    RowsSwapTexts(grid, row, row - 1);
    grid.Select(row - 1, grid.Col());
}

void GridMoveRowDown(int, const int* counter, GridModel& grid)
{
    const int rows = counter ? *counter : grid.Rows() - 1;
    const int row = grid.Row();
    // The counter bounds the move: with a counter of 5, row 5 stays put even if the grid has more
    // rows. The last test covers a counter larger than the grid.
    if (row < 1 || row == rows || rows <= 1 || rows < row + 1 || row + 1 >= grid.Rows())
        return;
    RowsSwapTexts(grid, row, row + 1);
    grid.Select(row + 1, grid.Col());
}

int GridDragRow(GridModel& grid)
{
    const int row = grid.MouseRow();
    if (grid.MouseCol() != 0 || row < grid.FixedRows() || row >= grid.Rows())
        return row;
    std::vector<bool> grey;
    for (int c = 1; c < grid.Cols(); ++c) {
        // Remembers only whether each cell was grey, at index c - 1 because column 0 is left out.
        // After the drag a cell becomes either grey or the default colour, so no other colour
        // survives.
        grey.push_back(grid.CellBackColorAt(row, c) == kGridReadOnlyColor);
        grid.SetCellBackColorAt(row, c, kGridDragColor);
    }
    const int newRow = grid.DragRow(row);
    for (int c = 1; c < grid.Cols(); ++c)
        grid.SetCellBackColorAt(newRow, c, grey[static_cast<size_t>(c - 1)] ? kGridReadOnlyColor : kGridDefaultColor);
    GridRenumberRows(grid);
    return newRow;
}

void GridClearNonNumbers(GridModel& grid, int firstCol, int lastCol) {
    // Empty cells are passed over, and lastCol may lie beyond the grid because the inner loop also
    // stops at Cols().
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = firstCol; c <= lastCol && c < grid.Cols(); ++c)
            if (!grid.TextMatrix(r, c).empty() && IsFiniteNumeric(grid.TextMatrix(r, c), true) == 0)
                grid.SetTextMatrix(r, c, std::string());
}
