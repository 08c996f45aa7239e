#pragma once
// Reading back what the workbook report writers put into a sheet held in
// memory.

#include "platform/spreadsheet/Worksheet.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

// The cell's text; "" for no cell or a number.
inline std::string ReportSheetText(const Worksheet& sheet, int row, int column) {
    const Worksheet::Cell* cell = sheet.CellAt(row, column);
    return cell && cell->kind == Worksheet::Cell::Kind::Text ? cell->text : "";
}

// The cell's number; -12345 when the cell holds no number, so a text where a
// number belongs fails the comparison.
inline double ReportSheetNumber(const Worksheet& sheet, int row, int column) {
    const Worksheet::Cell* cell = sheet.CellAt(row, column);
    return cell && cell->kind == Worksheet::Cell::Kind::Number ? cell->number : -12345.0;
}

// The row's height in points (15 when never set).
inline double ReportRowHeight(const Worksheet& sheet, int row) {
    for (const auto& [at, setting] : sheet.RowSettings())
        if (at == row)
            return setting.height;
    return 15.0;
}

// Merged ranges as sortable tuples.
inline std::vector<std::tuple<int, int, int, int>> MergedRangeList(const std::vector<Worksheet::Range>& ranges) {
    std::vector<std::tuple<int, int, int, int>> out;
    for (const Worksheet::Range& r : ranges)
        out.emplace_back(r.firstRow, r.lastRow, r.firstColumn, r.lastColumn);
    std::sort(out.begin(), out.end());
    return out;
}
inline std::vector<std::tuple<int, int, int, int>> MergedRangeList(const Worksheet& sheet) {
    return MergedRangeList(sheet.MergedRanges());
}

inline bool HasMergedRange(const Worksheet& sheet, const Worksheet::Range& range) {
    const auto all = MergedRangeList(sheet);
    return std::find(all.begin(), all.end(),
                     std::make_tuple(range.firstRow, range.lastRow, range.firstColumn, range.lastColumn)) != all.end();
}

// True when no two merged ranges share a cell (spreadsheet programs refuse
// such files).
inline bool NoMergedRangesOverlap(const Worksheet& sheet) {
    const auto& ranges = sheet.MergedRanges();
    for (size_t i = 0; i < ranges.size(); ++i)
        for (size_t j = i + 1; j < ranges.size(); ++j) {
            const Worksheet::Range& a = ranges[i];
            const Worksheet::Range& b = ranges[j];
            if (a.firstRow <= b.lastRow && b.firstRow <= a.lastRow && a.firstColumn <= b.lastColumn &&
                b.firstColumn <= a.lastColumn)
                return false;
        }
    return true;
}

// True when nothing was written into the cell (no value, no format).
inline bool ReportCellUnwritten(const Worksheet& sheet, int row, int column) {
    const Worksheet::Cell* cell = sheet.CellAt(row, column);
    return !cell || (cell->kind == Worksheet::Cell::Kind::None && !cell->format);
}
