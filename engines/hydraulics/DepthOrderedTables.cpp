/*
 * Reads depths and values from text cells afresh at each comparison, keeping nothing between
 * calls. The conflict search and the sort take a row's depth from the same helper, so both agree
 * on which rows share one. Row ranges are inclusive and clipped to the table first.
 */
#include "engines/hydraulics/DepthOrderedTables.h"

#include "base/LocaleFreeNumbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Short rows are accepted: a cell past the row's end counts as holding no number, like one of
// spaces only.
bool HoldsNumber(const std::vector<std::string>& row, int cell) {
    if (cell < 0 || static_cast<size_t>(cell) >= row.size())
        return false;
    const std::string& text = row[static_cast<size_t>(cell)];
    return text.find_first_not_of(' ') != std::string::npos && std::isfinite(CAtof(text));
}

// A missing value reads as 0, so a blank cell and a 0 do not conflict.
double CellNumber(const std::vector<std::string>& row, int cell) {
    return HoldsNumber(row, cell) ? CAtof(row[static_cast<size_t>(cell)]) : 0.0;
}

// An empty table gives -1, which leaves the callers' ranges empty.
int ClampedLast(const GridStringTable& table, int last) {
    return std::min(last, static_cast<int>(table.size()) - 1);
}

} // namespace

std::optional<double> DepthTableRowDepth(const std::vector<std::string>& row, const DepthTableLayout& layout) {
    for (int cell : layout.depthCells)
        if (HoldsNumber(row, cell))
            return CAtof(row[static_cast<size_t>(cell)]);
    return std::nullopt;
}

std::optional<double> ConflictingDepth(const GridStringTable& table, int first, int last,
                                       const DepthTableLayout& layout) {
    last = ClampedLast(table, last);
    for (int i = std::max(first, 0); i <= last; ++i) {
        const auto di = DepthTableRowDepth(table[static_cast<size_t>(i)], layout);
        if (!di)
            continue;
        // Compares with all later rows, not just the next, since the table may still be unsorted.
        for (int j = i + 1; j <= last; ++j) {
            const auto dj = DepthTableRowDepth(table[static_cast<size_t>(j)], layout);
            if (!dj || *dj != *di)
                continue;
            for (int cell : layout.valueCells)
                if (CellNumber(table[static_cast<size_t>(i)], cell) != CellNumber(table[static_cast<size_t>(j)], cell))
                    return *di;
        }
    }
    return std::nullopt;
}

bool SortByDepth(GridStringTable& table, int first, int last, const DepthTableLayout& layout) {
    last = ClampedLast(table, last);
    first = std::max(first, 0);
    if (last <= first)
        return false;
    const auto begin = table.begin() + first, end = table.begin() + last + 1;
    auto before = [&](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        const auto da = DepthTableRowDepth(a, layout), db = DepthTableRowDepth(b, layout);
        // Depths 500, none, 300 become 300, 500, none; two rows without a depth rank equal, as the
        // sort's ordering requires.
        if (!db)
            return da.has_value();
        return da && *da < *db;
    };
    if (std::is_sorted(begin, end, before))
        return false;
    std::stable_sort(begin, end, before);
    return true;
}
