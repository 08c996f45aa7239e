#pragma once
// Typing a cement job's grids in tests: the texts of one row from column 1,
// the grid growing to hold it.

#include "platform/grid/GridModel.h"

#include <string>
#include <vector>

inline void CementJobRow(GridModel& grid, int row, const std::vector<std::string>& cells) {
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    for (size_t col = 0; col < cells.size(); ++col)
        grid.SetTextMatrix(row, static_cast<int>(col) + 1, cells[col]);
}
