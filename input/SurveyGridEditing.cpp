#include "input/SurveyGridEditing.h"

#include "input/PageGrid.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <vector>

namespace {

bool SurveyEditRowHoldsText(const GridModel& grid, int row) {
    return PageGrid::RowHoldsText(grid, row, 1, grid.Cols() - 1);
}

void SurveyEditCopyRowTexts(GridModel& grid, int from, int to) {
    for (int c = 1; c < grid.Cols(); ++c) grid.SetTextMatrix(to, c, grid.TextMatrix(from, c));
}

void SurveyEditEmptyRow(GridModel& grid, int row) {
    for (int c = 1; c < grid.Cols(); ++c) grid.SetTextMatrix(row, c, "");
}

// Appends a row that takes the grey cells of the row above it.
void SurveyEditAppendShadedRow(GridModel& grid) {
    grid.AddItem("");
    const int last = grid.Rows() - 1;
    if (last < 2) return;
    for (int c = 1; c < grid.Cols(); ++c)
        if (grid.CellBackColorAt(last - 1, c) == kGridReadOnlyColor) grid.SetCellBackColorAt(last, c, kGridReadOnlyColor);
}

// Lines of a clipboard text: CR, LF and CRLF each end a line, and a text that
// ends with a line break counts one line more than it shows.
struct SurveyEditClipShape {
    int lines = 1;
    int widest = 1; // cells of the widest line
};

SurveyEditClipShape SurveyEditMeasureClip(const std::string& text) {
    SurveyEditClipShape shape;
    int cells = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\t') {
            ++cells;
        } else if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++shape.lines;
            shape.widest = std::max(shape.widest, cells);
            cells = 1;
        }
    }
    shape.widest = std::max(shape.widest, cells);
    return shape;
}

constexpr int kSurveyEditMaxPasteLines = 5000;

} // namespace

namespace SurveyGridEditing {

void InsertRowBefore(GridModel& grid) {
    const int current = grid.Row();
    const int currentCol = grid.Col();
    const int last = grid.Rows() - 1;
    if (current < 1 || current > last) return;
    const bool insert = (current == last && SurveyEditRowHoldsText(grid, current)) ||
                        (current >= 2 && SurveyEditRowHoldsText(grid, current - 1));
    if (!insert) return;
    SurveyEditAppendShadedRow(grid);
    for (int r = last; r >= current; --r) SurveyEditCopyRowTexts(grid, r, r + 1);
    SurveyEditEmptyRow(grid, current);
    grid.Select(current, currentCol);
}

void InsertRowAfter(GridModel& grid) {
    const int current = grid.Row();
    const int currentCol = grid.Col();
    const int last = grid.Rows() - 1;
    if (current < 1 || current > last) return;
    const bool insert = (current == last && SurveyEditRowHoldsText(grid, current)) ||
                        (current < last && SurveyEditRowHoldsText(grid, current + 1));
    if (!insert) return;
    SurveyEditAppendShadedRow(grid);
    for (int r = last; r >= current + 1; --r) SurveyEditCopyRowTexts(grid, r, r + 1);
    SurveyEditEmptyRow(grid, current + 1);
    grid.Select(current, currentCol);
}

void DeleteSelectedRows(GridModel& grid) {
    if (grid.Row() < 1 || grid.RowSel() < 1) return;
    if (grid.Row() == grid.RowSel() + 1) grid.Select(grid.Row(), 1);
    const int top = grid.SelectionTop();
    const int bottom = std::min(grid.SelectionBottom(), grid.Rows() - 1);
    bool holdsData = false;
    for (int r = top; r <= bottom && !holdsData; ++r) holdsData = SurveyEditRowHoldsText(grid, r);
    if (holdsData && ShowMessage("Delete selected rows ?", kProductCaption, MessageButtons::YesNo) != IDYES) return;
    const int lastRow = grid.Rows() - 1;
    if (lastRow < 1) return;
    if (lastRow == 1) {
        SurveyEditEmptyRow(grid, 1);
        return;
    }
    int firstRemoved = top;
    if (top == 1) {
        SurveyEditEmptyRow(grid, 1);
        if (bottom - top + 1 >= lastRow) firstRemoved = 2;
    }
    if (firstRemoved > bottom) return;
    grid.Select(firstRemoved, grid.Col());
    for (int r = bottom; r >= firstRemoved; --r) grid.RemoveItem(r);
    grid.Select(std::min(firstRemoved, grid.Rows() - 1), grid.Col());
}

void ClearSelection(GridModel& grid) {
    int top = grid.SelectionTop();
    if (grid.Row() == 0 || grid.RowSel() == 0) top = 1;
    const int bottom = grid.SelectionBottom();
    for (int r = top; r <= bottom; ++r)
        for (int c = grid.SelectionLeft(); c <= grid.SelectionRight(); ++c) grid.SetTextMatrix(r, c, "");
}

void CopySelection(GridModel& grid) {
    const int lastRow = grid.Rows() - 1;
    const int lastCol = grid.Cols() - 1;
    const bool dataArea = grid.SelectionTop() == 1 && grid.SelectionLeft() == 1 && grid.SelectionBottom() == lastRow &&
                          grid.SelectionRight() == lastCol && grid.Rows() >= 2;
    const int row = grid.Row(), col = grid.Col(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    if (dataArea && grid.Cols() > 2) grid.Select(0, 0, lastRow, lastCol);
    const std::string text = grid.Clip();
    grid.Select(row, col, rowSel, colSel);
    UserInterface().SetClipboardText(text);
}

PasteResult TryPasteSelection(GridModel& grid) {
    const std::string text = UserInterface().GetClipboardText();
    if (text.empty()) return PasteResult::NothingToPaste;
    const SurveyEditClipShape shape = SurveyEditMeasureClip(text);
    if (shape.lines >= kSurveyEditMaxPasteLines) return PasteResult::TooLarge;
    const int current = grid.Row();
    const int currentCol = grid.Col();
    if (current < 1 || currentCol < 1 || grid.CellBackColorAt(current, currentCol) == kGridReadOnlyColor)
        return PasteResult::NothingToPaste;

    const int lastCol = grid.Cols() - 1;
    std::vector<int> readOnlyCols;
    for (int c = 1; c <= lastCol; ++c)
        if (grid.CellBackColorAt(current, c) == kGridReadOnlyColor) readOnlyCols.push_back(c);

    int colSel = grid.ColSel();
    if (colSel == 0) colSel = std::min(shape.widest + 1, lastCol);
    const int top = std::min(current, grid.RowSel());
    const int bottomSel = std::max(current, grid.RowSel());
    const int left = std::min(currentCol, colSel);
    int right = std::max(currentCol, colSel);

    bool holdsText = false;
    for (int r = top; r <= bottomSel && !holdsText; ++r)
        for (int c = left; c <= right && !holdsText; ++c) holdsText = !grid.TextMatrix(r, c).empty();
    if (holdsText && ShowMessage("Are you sure you want to replace the contents of selected cells?", kProductCaption,
                                 MessageButtons::YesNo) != IDYES)
        return PasteResult::Pasted;

    const int lastRow = grid.Rows() - 1;
    if (lastRow - current + 1 < shape.lines && top == bottomSel) grid.SetRows(lastRow + shape.lines);

    int bound = lastCol;
    for (int c : readOnlyCols) {
        if (c > left && c <= currentCol + shape.widest - 1) {
            bound = c - 1;
            break;
        }
    }
    if (left == right || bound < right) right = bound;
    const int bottom = std::min(top + shape.lines - 1, grid.Rows() - 1);
    grid.Select(top, left, bottom, right);
    grid.SetClip(text);
    return PasteResult::Pasted;
}

} // namespace SurveyGridEditing
