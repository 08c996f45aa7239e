#pragma once
// A table of texts, row by row: how grids, results files and delimited files
// travel between readers, writers and the code that fills them.

#include <cstddef>
#include <string>
#include <vector>

using TextRows = std::vector<std::vector<std::string>>;

// The text of a cell; empty when the table has no such row or the row no such
// cell.
inline const std::string& TextRowsCell(const TextRows& table, int row, int column) {
    static const std::string kEmpty;
    if (row < 0 || static_cast<std::size_t>(row) >= table.size())
        return kEmpty;
    const std::vector<std::string>& cells = table[static_cast<std::size_t>(row)];
    return column >= 0 && static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                                          : kEmpty;
}
