#include "platform/ui/ScreenScale.h"

#include <gtest/gtest.h>

TEST(ScreenScale, FactorsForReferenceAndLargerScreens) {
    const struct {
        ScreenMetrics screen;
        double sx, sy, kx;
        int fontHeight;
    } cases[] = {
        {{1600, 900, 96, 96}, 1.0, 1.0, 1.0, 13},
        {{1920, 1080, 96, 96}, 1.2, 1.2, 1.0, 15},    // 13 x 1.2 = 15.6
        {{3840, 2160, 192, 192}, 1.2, 1.2, 0.5, 31},  // the dpi does not reduce the font
        {{1280, 800, 96, 96}, 0.8, 800.0 / 900.0, 1.0, 10}, // sy > sx: the width decides
        {{1600, 900, 0, -5}, 1.0, 1.0, 1.0, 13},       // a screen without dpi counts as 96
    };
    for (const auto& c : cases) {
        const ScreenScaleMeasurement m = ComputeScreenScale(c.screen);
        EXPECT_DOUBLE_EQ(m.scaleX, c.sx) << c.screen.width;
        EXPECT_DOUBLE_EQ(m.scaleY, c.sy) << c.screen.width;
        EXPECT_DOUBLE_EQ(m.dpiFactorX, c.kx) << c.screen.width;
        EXPECT_EQ(m.fontHeight, c.fontHeight) << c.screen.width;
    }
}

TEST(ScreenScale, InjectedScreenDrivesTheScaleFactorAndToolBar) {
    ScreenMetricsSource previous = SetScreenMetricsSource([] { return ScreenMetrics{1920, 1080, 96, 96}; });
    EXPECT_DOUBLE_EQ(GetScreenScaleFactor(), 1.2);
    EXPECT_TRUE(UseLargeToolBar(MeasureScreen()));
    SetScreenMetricsSource([] { return ScreenMetrics{1280, 1024, 96, 96}; });
    EXPECT_DOUBLE_EQ(GetScreenScaleFactor(), 1024.0 / 900.0);
    SetScreenMetricsSource(previous);
    EXPECT_FALSE(UseLargeToolBar({1600, 900, 96, 96}));
    EXPECT_TRUE(UseLargeToolBar({1601, 900, 96, 96}));
}

TEST(ScreenScale, RecordedValuesForScreenInfo) {
    ScreenScaleValues values;
    RecordScreenScale(ComputeScreenScale({3840, 2160, 192, 192}), values);
    EXPECT_DOUBLE_EQ(values.m_dDpiX, 192.0);
    EXPECT_DOUBLE_EQ(values.m_dDpiFactorY, 0.5);
    EXPECT_DOUBLE_EQ(values.m_dScaleX, 1.2);
    EXPECT_EQ(values.m_nFontHeight, 31);
    EXPECT_EQ(values.m_nNewFontHeight, 31);
}
