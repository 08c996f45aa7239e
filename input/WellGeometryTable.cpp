/*
 * Builds a printable copy of the grid's cell texts without changing the grid. The widest row sets
 * the width of all output rows, and each row is then copied or blanked as a whole. Below the
 * heading row, the type numbers are replaced by names on the way.
 */
#include "input/WellGeometryTable.h"

#include "base/LocaleFreeNumbers.h"

#include <algorithm>
#include <array>

std::string WellSectionTypeName(int type) {
    static const std::array<const char*, 6> names{"Open Hole", "Casing", "Liner", "Air Gap", "Open Water", "Riser"};
    if (type < 0 || type >= static_cast<int>(names.size()))
        return {};
    return names[static_cast<size_t>(type)];
}

void GetWellGeometryTable(const TextRows& grid, TextRows& table, int& lastColumn, int& lastRow) {
    size_t columnCount = 0;
    for (const auto& row : grid)
        columnCount = std::max(columnCount, row.size());
    // An empty grid gives -1 for both indexes and appends nothing.
    lastColumn = static_cast<int>(columnCount) - 1;
    lastRow = static_cast<int>(grid.size()) - 1;

    auto cell = [&](size_t row, size_t column) -> std::string {
        return column < grid[row].size() ? grid[row][column] : std::string();
    };
    for (size_t r = 0; r < grid.size(); ++r) {
        std::vector<std::string> out(columnCount + 1);
        // The heading row takes the same test. A row with an MD of 1200 but no type prints as
        // blanks right across.
        const bool complete = !cell(r, 1).empty() && !cell(r, 2).empty();
        for (size_t c = 1; c < columnCount; ++c) {
            if (complete) {
                // A type "3" comes out as "Air Gap". A number without a name gives an empty text,
                // which the step below turns into one blank.
                if (r > 0 && c == 1)
                    out[c] = WellSectionTypeName(CAtoi(cell(r, 1)));
                else
                    out[c] = cell(r, c);
                if (r == 0 && c == 1)
                    out[c] += "         ";
            }
            // An empty cell shows one blank (appended: GCC 12 warns, wrongly,
            // of overlapping copies when a one-character literal is assigned).
            if (out[c].empty())
                out[c].push_back(' ');
        }
        table.push_back(std::move(out));
    }
}
