#pragma once
// One depth column (MD or TVD) of a survey grid, rows 1 to the last, read
// once for many look-ups: whether a depth lies within the column's smallest
// to largest value, and the first row whose value reaches it. A window that
// interpolates thousands of depths on a long listing reads the column once
// and finds each depth by bisection instead of reading every row again.

#include "platform/grid/GridModel.h"

#include <vector>

class GridDepthIndex {
public:
    GridDepthIndex(const GridModel& grid, int col);

    // True when `target` lies within the column's smallest to largest
    // value; Place also moves a target within a millionth of a unit of
    // either end onto it (PlaceDepth).
    bool InRange(double target) const { return Place(target); }
    bool Place(double& target) const;
    // The first row whose value is at or past `target`, in row order even
    // where the column does not rise; 0 when no row reaches it.
    int FirstReaching(double target) const;

private:
    // Entry r - 1: the largest value of rows 1 to r. It never falls, so the
    // first row reaching a depth is where the bisection finds it.
    std::vector<double> m_reached;
    double m_dSmallest = 9999999.0;
    double m_dLargest = -9999999.0;
};
