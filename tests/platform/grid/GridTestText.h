/*
 * Turns lists of comma-separated rows into grid contents and back, so that a test can state and
 * compare a whole grid as plain strings. FillGridFromPicture sizes and fills a model through
 * SplitGridTestRow, and GridPicture joins the cells again with the same separator. A comma inside
 * a cell text would therefore split it in two.
 */
#pragma once
// Grids written as pictures for the grid tests: one text per row, cells
// separated by ',' (row 0 is the heading row).

#include "platform/grid/GridModel.h"

#include <string>
#include <vector>

inline std::vector<std::string> SplitGridTestRow(const std::string& row)
{
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        size_t comma = row.find(',', start);
        // Empty cells count: "a,,b" gives three cells, "a," gives two and an empty row gives one
        // empty cell.
        cells.push_back(row.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return cells;
        start = comma + 1;
    }
}

inline void FillGridFromPicture(GridModel& grid, const std::vector<std::string>& rows)
{
    grid.SetRows(static_cast<int>(rows.size()));
    // The heading row alone sets the column count, so no later row should be longer. An empty
    // picture throws here, from at(0).
    grid.SetCols(static_cast<int>(SplitGridTestRow(rows.at(0)).size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string> cells = SplitGridTestRow(rows[r]);
        for (size_t c = 0; c < cells.size(); ++c)
            grid.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), cells[c]);
    }
}

inline std::vector<std::string> GridPicture(const GridModel& grid)
{
    std::vector<std::string> rows;
    for (int r = 0; r < grid.Rows(); ++r) {
        std::string line;
        for (int c = 0; c < grid.Cols(); ++c)
            line += (c ? "," : "") + grid.TextMatrix(r, c);
        rows.push_back(line);
    }
    return rows;
}

// Columns firstCol..lastCol of `rows` rows from firstRow, row by row.
inline std::vector<std::vector<std::string>> GridCells(const GridModel& grid, int firstRow, size_t rows, int firstCol,
                                                       int lastCol)
{
    std::vector<std::vector<std::string>> cells(rows);
    for (size_t r = 0; r < rows; ++r)
        for (int c = firstCol; c <= lastCol; ++c)
            cells[r].push_back(grid.TextMatrix(firstRow + static_cast<int>(r), c));
    return cells;
}
