/*
 * Paints cell colours, steers the cursor by them, builds drop-down list texts and writes numbers
 * with a set count of decimals. The back colour is the state that shading and cursor movement
 * share: the shading functions write kGridReadOnlyColor into cells and the cursor functions read
 * it back, so cells must be shaded before the cursor can skip them. Both ways of writing a number
 * into a cell go through FormatGridNumber, which keeps their format the same.
 */
#include "platform/grid/GridAppearance.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int kAppearanceMaxDropRows = 30;
constexpr int kAppearanceMaxDecimals = 15;

// Only an exact match counts as grey, so a cell painted in any other colour is treated as editable
// here.
bool AppearanceIsGrey(const GridModel& grid, int row, int col)
{
    return grid.CellBackColorAt(row, col) == kGridReadOnlyColor;
}

} // namespace

void GridSetCellsBackColor(std::uint32_t color, int firstRow, int lastRow, int col, GridModel& grid)
{
    if (lastRow < firstRow || col < 0 || col >= grid.Cols())
        return;
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, grid.Rows() - 1);
    // Tested again because clamping can empty the range: in a grid of 10 rows, 8..14 becomes 8..9,
    // but 12..14 becomes 12..9 and returns without moving the cursor.
    if (lastRow < firstRow)
        return;
    for (int r = firstRow; r <= lastRow; ++r)
        grid.SetCellBackColorAt(r, col, color);
    grid.Select(lastRow, col);
}

void GridShadeCells(int editable, int firstRow, int lastRow, int col, GridModel& grid)
{
    GridSetCellsBackColor(editable == 1 ? kGridDefaultColor : kGridReadOnlyColor, firstRow, lastRow, col, grid);
}

void GridCopyRowShading(const int* lastRow, GridModel& grid)
{
    // From row 2 on, the row above is at least row 1, so the colours of row 0 are never copied
    // down.
    if (!lastRow || *lastRow < 2 || *lastRow >= grid.Rows())
        return;
    const int row = *lastRow;
    for (int c = 1; c < grid.Cols(); ++c) {
        if (AppearanceIsGrey(grid, row - 1, c))
            grid.SetCellBackColorAt(row, c, kGridReadOnlyColor);
    }
    grid.Select(row, grid.Cols() - 1);
}

bool GridIsCellReadOnly(const GridModel& grid, int row, int col)
{
    return AppearanceIsGrey(grid, row, col);
}

void GridSkipReadOnlyCells(GridModel& grid)
{
    const int lastRow = grid.Rows() - 1;
    const int lastCol = grid.Cols() - 1;
    // Needs a row and a column beyond index 0, since the moves below go to column 1 or one column
    // left.
    if (lastRow < 1 || lastCol < 1)
        return;
    int row = grid.Row();
    int col = grid.Col();
    // The last column is left in a single step; the cell landed on is not tested for grey.
    if (col == lastCol) {
        if (!AppearanceIsGrey(grid, row, col))
            return;
        if (row == lastRow)
            grid.Select(row, col - 1);
        else
            grid.Select(row + 1, 1);
        return;
    }
    if (!AppearanceIsGrey(grid, row, col))
        return;
    // Each pass advances one cell or breaks, so the loop ends even when everything ahead is grey.
    // With last column 3 and grey cells (2,1) to (2,3), a cursor on (2,1) ends on (3,1) if that
    // one is not grey.
    while (AppearanceIsGrey(grid, row, col)) {
        if (col < lastCol) {
            ++col;
        } else if (row < lastRow) {
            ++row;
            col = 1;
        } else {
            break; // the last row's last cell: stop even on grey
        }
    }
    grid.Select(row, col);
}

void GridSkipReadOnlyCellsOnKey(const int*, GridModel& grid)
{
    GridSkipReadOnlyCells(grid);
}

void GridSetColumnList(int itemCount, GridModel& grid, const std::vector<std::string>& items, int col)
{
    std::string list;
    // An empty vector gives -1, so the loop does not run and the column gets an empty list. With
    // itemCount 5 and three elements, only items[1] and items[2] are listed, numbered 0 and 1.
    const int available = static_cast<int>(items.size()) - 1;
    for (int i = 1; i <= itemCount && i <= available; ++i)
        list += "|#" + FormatInt(i - 1) + ";" + items[static_cast<size_t>(i)];
    grid.SetColComboList(col, list);
}

std::string GridIndexedComboList(const std::vector<std::string>& items)
{
    std::string list;
    for (size_t i = 0; i < items.size(); ++i)
        list += "|#" + FormatInt(static_cast<long long>(i)) + ";" + items[i];
    return list;
}

void GridSetColumnListFromVector(GridModel& grid, const std::vector<std::string>& items, int col)
{
    grid.SetColComboList(col, GridIndexedComboList(items));
}

std::string FormatGridNumber(double value, const std::string& decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    if (decimals == "0") {
        const double whole = std::trunc(value);
        // Clamped while still a double, because converting a double outside the integer's range is
        // undefined. -2.7 becomes -2, and 1e12 becomes INT_MAX.
        const double clamped = std::clamp(whole, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
        return FormatInt(static_cast<long long>(clamped));
    }
    const int places = std::clamp(CAtoi(decimals), 0, kAppearanceMaxDecimals);
    return FormatFixed(value, places);
}

void GridFormatNumberCell(GridModel& grid, int row, int col, const std::string& decimals)
{
    const std::string& text = grid.TextMatrix(row, col);
    // A cell that keeps a number behind its text shows the text written
    // with that number (a converted figure): written again from its rounded
    // text it would lose the number, and every reader would take the
    // rounded one.
    if (text.empty() || grid.ValueMatrix(row, col))
        return;
    const double value = IsNumeric(text) == 1 ? TextToDouble(text) : 0.0;
    grid.SetCompletedText(row, col, FormatGridNumber(value, decimals));
}

void GridSetNumberCell(GridModel& grid, int row, int col, const std::string& decimals, double value)
{
    grid.SetTextMatrix(row, col, FormatGridNumber(value, decimals));
}

void GridSetColumnAlignment(GridModel& grid, int col)
{
    for (int r = 0; r < grid.Rows(); ++r)
        grid.SetCellAlignmentAt(r, col, kGridAlignCenterCenter);
}

void GridSetRowBold(GridModel& grid, int row, int)
{
    for (int c = 0; c < grid.Cols(); ++c)
        grid.SetCellFontBoldAt(row, c, true);
}

void GridSetColumnBold(GridModel& grid, int col, int)
{
    for (int r = 0; r < grid.Rows(); ++r)
        grid.SetCellFontBoldAt(r, col, true);
}

void GridAutoSizeColumns(GridModel& grid)
{
    // Without columns the last index would be -1.
    if (grid.Cols() > 0)
        grid.AutoSize(0, grid.Cols() - 1);
}

int ComboDropItemRows(int itemCount)
{
    // An empty list still gets one row; 45 items get 30.
    return std::clamp(itemCount, 1, kAppearanceMaxDropRows);
}
