/*
 * Checks that fitting a grid to the screen scales the column widths and the font by one factor.
 * That factor follows the logical screen width against 1600 pixels: 3840 at 192 dpi counts as
 * 1920, and 1920 / 1600 = 1.2 turns 100 pixels into 120 and 9 points into 10.8.
 */
#include "platform/grid/GridScreenScale.h"

#include "platform/grid/GridModel.h"
#include "platform/ui/ScreenScale.h"

#include <gtest/gtest.h>

TEST(GridScreenScale, GridColumnsAndFontFollowTheScreenWidth) {
    const struct {
        ScreenMetrics screen;
        int width;      // of a 100-pixel column
        double points;  // of a 9-point font
    } cases[] = {
        {{1600, 900, 96, 96}, 100, 9.0},
        {{1920, 1080, 96, 96}, 120, 10.8},
        {{3840, 2160, 192, 192}, 120, 10.8},
        {{1280, 1024, 96, 96}, 80, 7.2},
    };
    for (const auto& c : cases) {
        ScreenMetricsSource previous = SetScreenMetricsSource([c] { return c.screen; });
        GridModel grid(3, 3);
        for (int col = 0; col < 3; ++col)
            grid.SetColWidth(col, 100);
        grid.SetFontSize(9.0);
        grid.SetColHidden(2, true);
        ScaleGridColumns(grid);
        // Put back before the first expectation, so that no later case starts from this one's
        // screen.
        SetScreenMetricsSource(previous);
        EXPECT_EQ(grid.ColWidth(0), c.width) << c.screen.width;
        EXPECT_EQ(grid.ColWidth(2), 0) << "still hidden";
        grid.SetColHidden(2, false);
        EXPECT_EQ(grid.ColWidth(2), c.width) << "a hidden column is scaled too";
        EXPECT_NEAR(grid.FontSize(), c.points, 1e-9) << c.screen.width;
    }
}
