#include "input/PipeDataTables.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridRows.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kYieldOdColumn = 1;
constexpr int kYieldLimitColumn = 2;
constexpr int kYieldTorqueColumn = 3;
constexpr int kYieldColumns = 5; // row number, OD, yield limit, make-up torque, comments

int ClampedClassCount(int count) { return std::clamp(count, 0, kPipeClassSlots); }

} // namespace

PipeClassTexts DefaultPipeClasses() {
    return {"New", "100", "Premium Plus", "90", "Premium", "80", "Class 1", "70", "Class 2", "60"};
}

void LoadPipeClassGrid(GridModel& grid, const PipeClassTexts& classes, int count) {
    count = ClampedClassCount(count);
    grid.SetCols(2);
    grid.SetRows(count + 1);
    grid.SetTextMatrix(0, 0, "Class");
    grid.SetTextMatrix(0, 1, "Percentage Wall thickness (%)");
    for (int k = 1; k <= count; ++k) {
        grid.SetTextMatrix(k, 0, classes[static_cast<size_t>(2 * (k - 1))]);
        grid.SetTextMatrix(k, 1, classes[static_cast<size_t>(2 * (k - 1) + 1)]);
    }
}

void PipeClassAfterEdit(GridModel& grid, const PipeClassTexts& classes, int row, int col) {
    if (row < 1 || row > kPipeClassSlots || row >= grid.Rows() || col < 0 || col > 1)
        return;
    if (!IsFiniteNumeric(grid.TextMatrix(row, col), false))
        grid.SetTextMatrix(row, col, classes[static_cast<size_t>(2 * (row - 1) + col)]);
}

void StorePipeClasses(const GridModel& grid, PipeClassTexts& classes, int count) {
    count = std::min(ClampedClassCount(count), grid.Rows() - 1);
    for (int k = 1; k <= count; ++k) {
        classes[static_cast<size_t>(2 * (k - 1))] = grid.TextMatrix(k, 0);
        classes[static_cast<size_t>(2 * (k - 1) + 1)] = grid.TextMatrix(k, 1);
    }
}

void ResetPipeClasses(GridModel& grid, PipeClassTexts& classes) {
    classes = DefaultPipeClasses();
    LoadPipeClassGrid(grid, classes, kPipeClassSlots);
}

std::string PipeTotalLength(const std::string& jointLength, const std::string& jointCount) {
    // Lengths too large for a double have no product to show.
    const double total = CAtof(jointLength) * CAtof(jointCount);
    return std::isfinite(total) ? FormatFixed(total, 2) : std::string();
}

int LoadYieldLimitGrid(GridModel& grid, const YieldLimitTexts& limits, int diameterUnit, int weightUnit,
                       int torqueUnit) {
    grid.SetCols(kYieldColumns);
    grid.SetRows(1);
    grid.SetTextMatrix(0, 1, diameterUnit == 2 ? "Pipe OD (mm)" : "Pipe OD (in)");
    grid.SetTextMatrix(0, 2, weightUnit == 2   ? "Yield Limit (Tons)"
                             : weightUnit == 3 ? "Yield Limit (kdaN)"
                                               : "Yield Limit (klbs)");
    grid.SetTextMatrix(0, 3, torqueUnit == 2   ? "Make Up Tq (kNm)"
                             : torqueUnit == 3 ? "Make Up Tq (ftlbs)"
                                               : "Make Up Tq (kftlbs)");
    grid.SetTextMatrix(0, 4, "Comments");
    // Every row that holds something is shown, wherever it lies in the
    // table: rows the engineer cannot see would be lost on OK.
    for (int r = 1; r <= kYieldLimitRows; ++r) {
        const size_t base = static_cast<size_t>(r) * 5;
        if (std::all_of(&limits[base + 1], &limits[base + 5], [](const std::string& t) { return t.empty(); }))
            continue;
        grid.AddItem(std::string());
        for (int c = 1; c <= 4; ++c)
            grid.SetTextMatrix(grid.Rows() - 1, c, limits[base + static_cast<size_t>(c)]);
    }
    if (grid.Rows() - 1 < kYieldLimitRows)
        grid.AddItem(std::string());
    GridRenumberRows(grid);
    return grid.Rows() - 1;
}

void YieldLimitAfterEdit(GridModel& grid, int& rowCount, int row, int col) {
    if (row < 1 || row >= grid.Rows() || col < 1 || col > 4)
        return;
    if (col == kYieldLimitColumn || col == kYieldTorqueColumn) {
        const std::string text = grid.TextMatrix(row, col);
        grid.SetTextMatrix(row, col,
                           !text.empty() && IsFiniteNumeric(text, false) ? FormatFixed(CAtof(text), 2) : std::string());
    }
    const bool odEmpty = grid.TextMatrix(row, kYieldOdColumn).empty();
    const bool limitEmpty = grid.TextMatrix(row, kYieldLimitColumn).empty();
    const int last = grid.Rows() - 1;
    if (row == last && !odEmpty && !limitEmpty && last < kMaxTypedYieldLimitRows)
        grid.AddItem(std::string());
    else if (odEmpty && limitEmpty && row != last)
        grid.RemoveItem(row);
    rowCount = grid.Rows() - 1;
    GridRenumberRows(grid);
}

void StoreYieldLimits(const GridModel& grid, YieldLimitTexts& limits) {
    for (std::string& text : limits)
        text.clear();
    for (int r = 1; r < grid.Rows() && r <= kYieldLimitRows; ++r)
        for (int c = 1; c <= 4; ++c)
            limits[static_cast<size_t>(r) * 5 + static_cast<size_t>(c)] = grid.TextMatrix(r, c);
}
