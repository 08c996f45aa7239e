#include "charts/DataLabels.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "charts/ChartBuilding.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"

#include <algorithm>
#include <cmath>

namespace {

// A number typed with a decimal comma reads like one with a point.
double DataLabelNumber(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return CAtof(text);
}

bool DataLabelRowFilled(const GridModel& grid, int row) {
    for (int c = kDataLabelXColumn; c <= kDataLabelTextColumn; ++c)
        if (grid.TextMatrix(row, c).empty())
            return false;
    return true;
}

bool DataLabelRowEmpty(const GridModel& grid, int row) {
    for (int c = kDataLabelXColumn; c <= kDataLabelTextColumn; ++c)
        if (!grid.TextMatrix(row, c).empty())
            return false;
    return true;
}

// Exactly one blank row at the end (while the last filled row's number is
// below the limit).
void DataLabelKeepOneBlankRow(GridModel& grid) {
    while (grid.Rows() > 2 && DataLabelRowEmpty(grid, grid.Rows() - 1) && DataLabelRowEmpty(grid, grid.Rows() - 2))
        grid.RemoveItem();
    if (grid.Rows() < 2 || (!DataLabelRowEmpty(grid, grid.Rows() - 1) && grid.Rows() - 1 < kDataLabelLastRowNumber))
        grid.SetRows(grid.Rows() + 1);
    GridRenumberRows(grid);
}

} // namespace

DataLabelOptions DataLabelOptionsOf(const ChartFormat& record) {
    const auto& o = record.m_nExtra;
    return {o[ChartOption::kLabelsShown], o[ChartOption::kLabelBold], o[ChartOption::kLabelItalic],
            o[ChartOption::kLabelTetherLines], o[ChartOption::kLabelSize],
            static_cast<ChartColour>(o[ChartOption::kLabelColour])};
}

void FillDataLabelGrid(GridModel& grid, const ChartFormat& record, int xSign, int ySign) {
    const int count = std::clamp(record.m_nExtra[ChartOption::kLabelCount], 0, kChartLabelGroups - 1);
    grid.SetRows(1);
    grid.SetCols(4);
    grid.SetRows(count + 2);
    grid.SetTextMatrix(0, kDataLabelXColumn, "X Co-Ord");
    grid.SetTextMatrix(0, kDataLabelYColumn, "Y Co-Ord");
    grid.SetTextMatrix(0, kDataLabelTextColumn, "Text");
    for (int k = 1; k <= count; ++k) {
        const auto& group = record.m_strLabels[static_cast<size_t>(k)];
        grid.SetTextMatrix(k, kDataLabelXColumn, FormatFixed(CAtof(group[ChartLabelText::kX]) * xSign + 0.0, 2));
        grid.SetTextMatrix(k, kDataLabelYColumn, FormatFixed(CAtof(group[ChartLabelText::kY]) * ySign + 0.0, 2));
        grid.SetTextMatrix(k, kDataLabelTextColumn, group[ChartLabelText::kText]);
    }
    GridRenumberRows(grid);
    GridAutoSizeColumns(grid);
}

void DataLabelGridAfterEdit(GridModel& grid, int row, int col) {
    if (row < 1 || row >= grid.Rows())
        return;
    if (col == kDataLabelXColumn || col == kDataLabelYColumn) {
        const std::string& text = grid.TextMatrix(row, col);
        if (!text.empty())
            grid.SetTextMatrix(row, col, IsSignedNumeric(text) == 1 ? FormatFixed(DataLabelNumber(text), 2) : "");
    }
    const int last = grid.Rows() - 1;
    if (row == last && DataLabelRowFilled(grid, row) && row < kDataLabelLastRowNumber)
        grid.SetRows(grid.Rows() + 1);
    else if (row != last && DataLabelRowEmpty(grid, row))
        grid.RemoveItem(row);
    GridRenumberRows(grid);
    GridAutoSizeColumns(grid);
}

void DataLabelGridDelete(GridModel& grid) {
    if (grid.Row() < 1)
        return;
    const bool wholeRows = grid.Col() >= grid.ColSel() + (grid.Cols() - 1);
    if (wholeRows) {
        int counter = grid.Rows() - 1;
        GridDeleteSelectedRows(grid, &counter);
    } else {
        GridClearSelection(grid);
    }
    // Not through the numbered grids' after-edit rule: that would empty the
    // current cell when it holds a label text or a negative coordinate.
    DataLabelKeepOneBlankRow(grid);
}

void StoreDataLabels(ChartFormat& record, const GridModel& grid, const DataLabelGroups& kept, int xSign, int ySign,
                     const DataLabelOptions& options) {
    auto& o = record.m_nExtra;
    o[ChartOption::kLabelsShown] = options.shown;
    o[ChartOption::kLabelBold] = options.bold;
    o[ChartOption::kLabelItalic] = options.italic;
    o[ChartOption::kLabelTetherLines] = options.tetherLines;
    o[ChartOption::kLabelSize] = options.size;
    o[ChartOption::kLabelColour] = static_cast<int>(options.colour);
    for (auto& group : record.m_strLabels)
        group.fill(std::string());
    int count = 0;
    for (int r = 1; r < grid.Rows() && count < kChartLabelGroups - 1; ++r) {
        if (!DataLabelRowFilled(grid, r))
            continue;
        auto& group = record.m_strLabels[static_cast<size_t>(++count)];
        group[ChartLabelText::kX] = FormatFixed(DataLabelNumber(grid.TextMatrix(r, kDataLabelXColumn)) * xSign + 0.0, 2);
        group[ChartLabelText::kY] = FormatFixed(DataLabelNumber(grid.TextMatrix(r, kDataLabelYColumn)) * ySign + 0.0, 2);
        group[ChartLabelText::kText] = grid.TextMatrix(r, kDataLabelTextColumn);
        for (const auto& old : kept) {
            if (old[ChartLabelText::kText] == group[ChartLabelText::kText] && !old[ChartLabelText::kText].empty() &&
                old[ChartLabelText::kX] == group[ChartLabelText::kX] && old[ChartLabelText::kY] == group[ChartLabelText::kY]) {
                group[ChartLabelText::kPointerX] = old[ChartLabelText::kPointerX];
                group[ChartLabelText::kPointerY] = old[ChartLabelText::kPointerY];
                break;
            }
        }
    }
    o[ChartOption::kLabelCount] = count;
}

double HoldInsideRange(double value, ChartRange range) {
    const double low = std::min(range.min, range.max);
    const double high = std::max(range.min, range.max);
    return std::clamp(value, low, high);
}

bool AddDataLabelAt(ChartFormat& record, double x, double y, const std::string& text, ChartRange xExtent) {
    int& count = record.m_nExtra[ChartOption::kLabelCount];
    if (!std::isfinite(x) || !std::isfinite(y) || count < 0 || count >= kChartLabelGroups - 1)
        return false;
    x = HoldInsideRange(x, xExtent);
    auto& group = record.m_strLabels[static_cast<size_t>(++count)];
    group[0].clear();
    group[ChartLabelText::kX] = FormatFixed(x, 2);
    group[ChartLabelText::kY] = FormatFixed(y, 2);
    group[ChartLabelText::kText] = text;
    group[ChartLabelText::kPointerX] = FormatFixed(x, 2);
    group[ChartLabelText::kPointerY] = FormatFixed(y, 2);
    record.m_nExtra[ChartOption::kLabelsShown] = 1;
    return true;
}

std::string RecodedLabelText(const std::string& text, double x, double y, double pointerX, double pointerY) {
    const std::string rest = text.size() >= 2 && text[0] == '|' ? text.substr(2) : text;
    return LabelPlacementCode(x, y, pointerX, pointerY) + rest;
}

ChartColour SelectedAnnotationColour(ChartColour current) {
    return current == kSelectedAnnotationColour ? kReselectedAnnotationColour : kSelectedAnnotationColour;
}

std::string ScreenReaderValue(double value, int sign, ChartRange extent) {
    const double low = std::min(extent.min, extent.max);
    const double high = std::max(extent.min, extent.max);
    if (!std::isfinite(value) || value < low || value > high)
        return std::string(8, ' ');
    return FormatFixed(value * sign + 0.0, 2);
}

double ZoomedAspect(ChartRange x, ChartRange y) {
    const double width = x.max - x.min;
    return width != 0.0 ? (y.max - y.min) / width : 0.0;
}
