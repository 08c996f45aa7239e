#include "engines/surveys/GridDepthIndex.h"

#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A depth column as a listing can hold it: rising, then a mistyped row that
// falls back, then rising again, and the blank entry row (read as 0) last.
TEST(GridDepthIndex, FirstRowReachingADepthIsTheRowScanFromTheTop) {
    const std::vector<std::string> column = {"0", "100", "50", "200", "300", ""};
    GridModel grid(static_cast<int>(column.size()) + 1, 2);
    for (size_t r = 0; r < column.size(); ++r)
        grid.SetTextMatrix(static_cast<int>(r) + 1, 1, column[r]);
    const GridDepthIndex index(grid, 1);

    struct Case {
        double target;
        bool inRange;
        int firstReaching;
    } cases[] = {{0.0, true, 1},   {0.5, true, 2},    {75.0, true, 2},  {100.0, true, 2},
                 {150.0, true, 4}, {300.0, true, 5},  {300.5, false, 0}, {-1.0, false, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(index.InRange(c.target), c.inRange) << c.target;
        EXPECT_EQ(index.FirstReaching(c.target), c.firstReaching) << c.target;
    }
}

TEST(GridDepthIndex, AGridWithoutRowsReachesNothing) {
    const GridModel grid(1, 2);
    const GridDepthIndex index(grid, 1);
    EXPECT_FALSE(index.InRange(0.0));
    EXPECT_EQ(index.FirstReaching(0.0), 0);
}

} // namespace
