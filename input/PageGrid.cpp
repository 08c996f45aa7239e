#include "input/PageGrid.h"

#include "app/LocaleFreeNumbers.h"
#include "app/NumberText.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>

namespace PageGrid {

void RenumberRows(GridModel& grid) {
    for (int row = 1; row < grid.Rows(); ++row)
        grid.SetTextMatrix(row, 0, FormatInt(row));
}

bool RowHoldsText(const GridModel& grid, int row, int firstCol, int lastCol) {
    for (int col = firstCol; col <= lastCol; ++col)
        if (!grid.TextMatrix(row, col).empty())
            return true;
    return false;
}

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

void SetNumberCell(GridModel& grid, int row, int col, const std::string& decimals, double value) {
    const int places = CAtoi(decimals);
    if (places <= 0)
        grid.SetTextMatrix(row, col, FormatInt(static_cast<long long>(value)));
    else
        grid.SetTextMatrix(row, col, FormatFixed(value, places));
}

void FormatNumberCell(GridModel& grid, int row, int col, const std::string& decimals) {
    const std::string& text = grid.TextMatrix(row, col);
    if (text.empty())
        return;
    const double value = IsNumeric(text) == 1 ? CAtof(text) : 0.0;
    SetNumberCell(grid, row, col, decimals, value);
}

void ShadeCells(bool editable, int firstRow, int lastRow, int col, GridModel& grid) {
    for (int row = firstRow; row <= lastRow; ++row)
        grid.SetCellBackColorAt(row, col, editable ? kGridDefaultColor : kGridReadOnlyColor);
}

bool IsCellReadOnly(const GridModel& grid, int row, int col) {
    return grid.CellBackColorAt(row, col) == kGridReadOnlyColor;
}

void CopyRowShading(int row, GridModel& grid) {
    if (row < 2)
        return;
    for (int col = 1; col < grid.Cols(); ++col)
        if (IsCellReadOnly(grid, row - 1, col))
            grid.SetCellBackColorAt(row, col, kGridReadOnlyColor);
}

void SetColumnList(GridModel& grid, int col, const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i)
        list += "|#" + FormatInt(static_cast<long long>(i)) + ";" + items[i];
    grid.SetColComboList(col, list);
}

void ClearSelection(GridModel& grid) {
    for (int row = std::max(grid.SelectionTop(), grid.FixedRows()); row <= grid.SelectionBottom(); ++row)
        for (int col = std::max(grid.SelectionLeft(), grid.FixedCols()); col <= grid.SelectionRight(); ++col)
            if (!IsCellReadOnly(grid, row, col))
                grid.SetTextMatrix(row, col, std::string());
}

void CopySelection(GridModel& grid) { UserInterface().SetClipboardText(grid.Clip()); }

void PasteSelection(GridModel& grid) {
    std::string text = UserInterface().GetClipboardText();
    if (text.empty() || IsCellReadOnly(grid, grid.Row(), grid.Col()))
        return;
    int lines = 1;
    int widest = 1;
    int cells = 1;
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
    const int top = grid.SelectionTop();
    const int left = grid.SelectionLeft();
    bool holdsText = false;
    for (int row = top; row <= grid.SelectionBottom(); ++row)
        holdsText = holdsText || RowHoldsText(grid, row, left, grid.SelectionRight());
    if (holdsText && ShowMessage("Are you sure you want to replace the contents of selected cells?", kProductCaption,
                                 MessageButtons::YesNo, MessageIcon::Question) != IDYES)
        return;
    const int bottom = std::min(top + lines - 1, grid.Rows() - 1);
    const int right = std::min(left + widest - 1, grid.Cols() - 1);
    grid.Select(top, left, bottom, right);
    grid.SetClip(text);
}

} // namespace PageGrid
