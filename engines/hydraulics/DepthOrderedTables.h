#pragma once
// Tables of values by depth (pore and fracture pressures, temperature
// gradient layers) are read by interpolating between neighbouring rows, which
// only means something when the rows stand in depth order. These helpers put
// a table's rows in that order and find the one thing the order cannot
// mend: two rows at one depth that give different values.

#include "platform/grid/GridCellText.h"

#include <optional>
#include <vector>

struct DepthTableLayout {
    // The cells a row's depth is read from: the first that holds text, so
    // a table of MD and TVD orders by TVD and by MD where no TVD is given.
    std::vector<int> depthCells;
    // The cells that hold the row's values.
    std::vector<int> valueCells;
};

// The depth of a row by the layout; no value when none of its depth cells
// holds a number.
std::optional<double> DepthTableRowDepth(const std::vector<std::string>& row, const DepthTableLayout& layout);

// The depth (as the table holds it) of the first pair of rows among rows
// first..last that stand at one depth with different values; none when
// every depth has one set of values.
std::optional<double> ConflictingDepth(const GridStringTable& table, int first, int last,
                                       const DepthTableLayout& layout);

// Puts rows first..last in increasing depth; rows of equal depth keep their
// order and rows without a depth go after the others in theirs. True when a
// row moved.
bool SortByDepth(GridStringTable& table, int first, int last, const DepthTableLayout& layout);
