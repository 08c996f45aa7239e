#include "platform/grid/GridClipboard.h"

#include "platform/grid/GridAppearance.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <vector>

namespace {

bool ClipboardIsDataArea(const GridModel& grid)
{
    return grid.Row() == 1 && grid.Col() == 1 && grid.RowSel() == grid.Rows() - 1 && grid.ColSel() == grid.Cols() - 1;
}

enum class ClipboardPasteMode { WithCounter, NoCount, Try };

int ClipboardPaste(GridModel& grid, int* counter, ClipboardPasteMode mode, int maxLastRow)
{
    const std::string text = UserInterface().GetClipboardText();
    if (text.empty())
        return 0;
    const GridClipShape shape = MeasureGridClipText(text);
    if (mode == ClipboardPasteMode::Try && shape.lines >= kGridPasteLineLimit)
        return 0;
    const int row = grid.Row();
    const int col = grid.Col();
    if (GridIsCellReadOnly(grid, row, col))
        return 1;
    const int lastRow = grid.Rows() - 1;
    const int lastCol = grid.Cols() - 1;

    std::vector<int> readOnlyColumns;
    for (int c = 1; c <= lastCol; ++c) {
        if (GridIsCellReadOnly(grid, row, c))
            readOnlyColumns.push_back(c);
    }
    const int endCol = grid.ColSel() == 0 ? shape.widestCells + 1 : grid.ColSel();
    int top = std::min(row, grid.RowSel());
    int bottom = std::max(row, grid.RowSel());
    const int left = std::min(col, endCol);
    int right = std::max(col, endCol);

    bool anyText = false;
    for (int r = top; r <= bottom && !anyText; ++r)
        for (int c = left; c <= std::min(right, lastCol) && !anyText; ++c)
            anyText = !grid.TextMatrix(r, c).empty();
    if (anyText && ShowMessage("Are you sure you want to replace the contents of selected cells?", kProductCaption,
                               MessageButtons::YesNo, MessageIcon::Question) != IDYES)
        return 1;

    // A one-row selection grows the grid to take every pasted line, never past
    // the grid's limit.
    if (lastRow - row + 1 < shape.lines && top == bottom) {
        long long rows = static_cast<long long>(grid.Rows()) + shape.lines;
        if (maxLastRow > 0)
            rows = std::min<long long>(rows, maxLastRow + 1LL);
        if (rows > grid.Rows())
            grid.SetRows(static_cast<int>(rows));
    }

    int bound = lastCol;
    for (int c : readOnlyColumns) {
        if (c > left && c <= col + shape.widestCells - 1) {
            bound = c - 1;
            break;
        }
    }
    if (left == right || bound < right)
        right = bound;
    bottom = std::min(top + shape.lines - 1, grid.Rows() - 1);
    if (mode == ClipboardPasteMode::WithCounter) {
        if (top == 0)
            top = 1;
        if (counter)
            *counter = grid.Rows() - 1;
    }
    grid.Select(top, left, bottom, right);
    grid.SetClip(text);
    return 1;
}

} // namespace

GridClipShape MeasureGridClipText(const std::string& text)
{
    GridClipShape shape;
    shape.lines = 1;
    int cells = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            ++cells;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            shape.widestCells = std::max(shape.widestCells, cells);
            cells = 1;
            if (i + 1 < text.size())
                ++shape.lines; // a final break ends the last line
            else
                return shape;
        }
    }
    shape.widestCells = std::max(shape.widestCells, cells);
    return shape;
}

void GridCopySelection(GridModel& grid)
{
    const bool dataArea = ClipboardIsDataArea(grid);
    const int lastRow = grid.Rows() - 1;
    const int lastCol = grid.Cols() - 1;
    if (dataArea && grid.Cols() > 2 && grid.Rows() >= 2)
        grid.Select(0, 0, lastRow, lastCol);
    const std::string text = grid.Clip();
    if (dataArea && grid.Rows() >= 2)
        grid.Select(1, 1, lastRow, lastCol);
    UserInterface().SetClipboardText(text);
}

void GridPasteAll(GridModel& grid)
{
    const std::string text = UserInterface().GetClipboardText();
    if (text.empty())
        return;
    grid.Select(grid.FixedRows(), grid.FixedCols(), grid.Rows() - 1, grid.Cols() - grid.FixedCols());
    grid.SetClip(text);
}

void GridPasteSelection(GridModel& grid, int* counter, int maxLastRow)
{
    ClipboardPaste(grid, counter, ClipboardPasteMode::WithCounter, maxLastRow);
}

void GridPasteSelectionNoCount(GridModel& grid, int maxLastRow)
{
    ClipboardPaste(grid, nullptr, ClipboardPasteMode::NoCount, maxLastRow);
}

int GridTryPasteSelection(GridModel& grid, int maxLastRow)
{
    return ClipboardPaste(grid, nullptr, ClipboardPasteMode::Try, maxLastRow);
}

void GridClearSelection(GridModel& grid)
{
    const int top = (grid.Row() == 0 || grid.RowSel() == 0) ? 1 : grid.SelectionTop();
    const int bottom = grid.SelectionBottom();
    for (int r = top; r <= bottom; ++r)
        for (int c = grid.SelectionLeft(); c <= grid.SelectionRight(); ++c)
            grid.SetTextMatrix(r, c, std::string());
}
