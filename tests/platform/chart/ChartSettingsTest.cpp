#include "platform/chart/ChartColour.h"
#include "platform/chart/ChartLineStyles.h"
#include "platform/chart/ChartPlacement.h"
#include "platform/chart/ChartScale.h"
#include "platform/chart/ChartSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

TEST(ChartColour, ChannelsFollowTheStoredByteOrder)
{
    struct Case {
        ChartColour stored;
        ChartRgba drawn;
    };
    const Case cases[] = {
        {0xFF0000FFu, {255, 0, 0, 255}},   // red in the lowest byte
        {0xFFFF0000u, {0, 0, 255, 255}},   // blue in the third
        {0xFF00FF00u, {0, 255, 0, 255}},
        {0x000000FFu, {255, 0, 0, 255}},   // stored without alpha: opaque
        {0x640000FFu, {255, 0, 0, 100}},   // translucent shading
        {0xFFD670DAu, {218, 112, 214, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChartColourChannels(c.stored), c.drawn) << std::hex << c.stored;
        const ChartRgba& d = c.drawn;
        if ((c.stored >> 24) != 0) {
            EXPECT_EQ(ChartColourFromChannels(d.red, d.green, d.blue, d.alpha), c.stored);
        }
    }
    EXPECT_EQ(ChartColourFromChannels(300, -5, 0), 0xFF0000FFu);
    EXPECT_EQ(OpaqueChartColour(0x00123456u), 0xFF123456u);
}

TEST(ChartLineStyles, ThirtyTwoCodesWhoseNamesGiveWidthAndDash)
{
    const auto styles = ChartLineStyles();
    ASSERT_EQ(styles.size(), 32u);
    std::set<int> codes;
    for (const ChartLineStyle& style : styles) {
        codes.insert(style.code);
        const std::string name = style.name;
        // The name's last word(s) name the dash, the words before it the width.
        const bool dashDotDot = name.ends_with("Dash Dot Dot");
        const bool dashDot = !dashDotDot && name.ends_with("Dash Dot");
        const bool dot = !dashDot && !dashDotDot && (name.ends_with("Dot") || name.ends_with("Dotted"));
        const bool dash = !dashDot && !dashDotDot && (name.ends_with("Dash") || name.ends_with("Dashed"));
        const ChartDash expected = dashDotDot ? ChartDash::DashDotDot
                                   : dashDot  ? ChartDash::DashDot
                                   : dot      ? ChartDash::Dot
                                   : dash     ? ChartDash::Dash
                                              : ChartDash::Solid;
        EXPECT_EQ(style.dash, expected) << name;
        EXPECT_EQ(&ChartLineStyleOf(style.code), &style);
    }
    EXPECT_EQ(codes.size(), 32u);
    EXPECT_STREQ(ChartLineStyleOf(9).name, "Medium Thin Solid");
    EXPECT_STREQ(ChartLineStyleOf(22).name, "Medium Dash Dot");
    for (int unknown : {-1, 7, 8, 14, 15, 36, 1000}) {
        EXPECT_FALSE(IsChartLineStyleCode(unknown));
        EXPECT_STREQ(ChartLineStyleOf(unknown).name, "Thin Solid");
    }
}

TEST(ChartLineStyles, WidthsGrowFromExtraExtraThinToExtraThick)
{
    const ChartLineWidth order[] = {ChartLineWidth::ExtraExtraThin, ChartLineWidth::ExtraThin,
                                    ChartLineWidth::Thin,           ChartLineWidth::MediumThin,
                                    ChartLineWidth::Medium,         ChartLineWidth::MediumThick,
                                    ChartLineWidth::Thick,          ChartLineWidth::ExtraThick};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(ChartLineWidthPixels(order[i - 1]), ChartLineWidthPixels(order[i]));
    EXPECT_TRUE(ChartDashPattern(ChartDash::Solid).empty());
    EXPECT_EQ(ChartDashPattern(ChartDash::DashDotDot).size(), 6u);
}

TEST(ChartLineStyles, MarkerCodesSixAndTenDiffer)
{
    EXPECT_NE(ChartMarkerOf(6).shape, ChartMarkerOf(10).shape);
    EXPECT_TRUE(ChartMarkerOf(99).filled);
}

TEST(ChartSettings, MissingPointsSplitASeriesIntoRuns)
{
    ChartSeries series;
    series.x = {0, 10, kChartMissingValue, 30, 40};
    series.y = {0, 100, kChartMissingValue, 300, 400};
    const auto runs = PresentPointRuns(series);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].begin, 0u);
    EXPECT_EQ(runs[0].end, 2u);
    EXPECT_EQ(runs[1].begin, 3u);
    EXPECT_EQ(runs[1].end, 5u);

    // Missing in one coordinate only, leading and trailing gaps, NaN, unequal lengths.
    series.x = {kChartMissingValue, 1, 2, 3, std::numeric_limits<double>::quiet_NaN(), 5, 6, 7};
    series.y = {0, 1, kChartMissingValue, 3, 4, 5, 6};
    const auto mixed = PresentPointRuns(series);
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[0].begin, 1u);
    EXPECT_EQ(mixed[0].end, 2u);
    EXPECT_EQ(mixed[1].begin, 3u);
    EXPECT_EQ(mixed[1].end, 4u);
    EXPECT_EQ(mixed[2].begin, 5u);
    EXPECT_EQ(mixed[2].end, 7u);

    series.x = {kChartMissingValue};
    series.y = {kChartMissingValue};
    EXPECT_TRUE(PresentPointRuns(series).empty());
}

TEST(ChartSettings, ExtentsLeaveOutMissingPointsAndHiddenSeries)
{
    ChartSettings settings;
    ChartSeries shown;
    shown.x = {5, kChartMissingValue, -3};
    shown.y = {-10, 7000, -250};
    ChartSeries hidden;
    hidden.x = {1000};
    hidden.y = {1000};
    hidden.shown = false;
    settings.series = {shown, hidden};
    const ChartDataExtents extents = DataExtentsOfShownSeries(settings);
    ASSERT_TRUE(extents.found);
    EXPECT_EQ(extents.xMin, -3);
    EXPECT_EQ(extents.xMax, 5);
    EXPECT_EQ(extents.yMin, -250);
    EXPECT_EQ(extents.yMax, -10);
    settings.series.pop_back();
    settings.series[0].x.assign(3, kChartMissingValue);
    EXPECT_FALSE(DataExtentsOfShownSeries(settings).found);
}

TEST(ChartSettings, ComponentColoursOfOneMeanTheDefaults)
{
    ChartSettings settings;
    EXPECT_EQ(EffectiveBackgroundColour(settings), kChartWhite);
    EXPECT_EQ(EffectiveTextColour(settings), kChartBlack);
    settings.backgroundColour = 0xFFEEEEEEu;
    settings.axesColour = 0xFF0000FFu;
    EXPECT_EQ(EffectiveBackgroundColour(settings), 0xFFEEEEEEu);
    EXPECT_EQ(EffectiveAxesColour(settings), 0xFF0000FFu);
}

TEST(ChartPlacement, CodesPlaceTheBoxAgainstItsPoint)
{
    struct Case {
        const char* text;
        const char* shown;
        double left, top; // box of 40 x 10 against the point (100, 50), gap 2
    };
    const Case cases[] = {
        {"|lLabel", "Label", 102, 38}, {"|LLabel", "Label", 102, 52}, {"|rLabel", "Label", 58, 38},
        {"|RLabel", "Label", 58, 52},  {"|cLabel", "Label", 80, 38},  {"|CLabel", "Label", 80, 52},
        {"Label", "Label", 80, 45},    {"|xLabel", "|xLabel", 80, 45}, {"|", "|", 80, 45},
        {"|l", "", 102, 38},
    };
    for (const Case& c : cases) {
        const ChartPlacedText placed = SplitPlacementCode(c.text);
        EXPECT_EQ(placed.text, c.shown) << c.text;
        const ChartBoxCorner corner = PlaceTextBox(placed, 100, 50, 40, 10, 2);
        EXPECT_DOUBLE_EQ(corner.left, c.left) << c.text;
        EXPECT_DOUBLE_EQ(corner.top, c.top) << c.text;
    }
}

TEST(ChartScale, AutomaticRangesEndOnWholeTicks)
{
    struct Case {
        bool found;
        double min, max;
        double expectMin, expectMax;
    };
    const Case cases[] = {
        {true, 0, 1000, 0, 1000},    {true, 3, 97, 0, 100},        {true, -12.5, 12.5, -15, 15},
        {true, 0.013, 0.047, 0.01, 0.05}, {true, 50, 50, 44, 56}, {true, 0, 0, -1, 1},
        {false, 0, 0, 0, 100},       {true, 400, 100, 100, 400},
        {true, 1e6, 1e6 + 1e-6, 900000, 1100000}, // too close to tell apart: room around them
    };
    for (const Case& c : cases) {
        const ChartRange range = AutomaticRange(c.found, c.min, c.max);
        EXPECT_NEAR(range.min, c.expectMin, 1e-9) << c.min << " " << c.max;
        EXPECT_NEAR(range.max, c.expectMax, 1e-9) << c.min << " " << c.max;
    }
    EXPECT_DOUBLE_EQ(NiceTickStep(1000), 200);
    EXPECT_DOUBLE_EQ(NiceTickStep(0), 1);
}

TEST(ChartScale, InvertedDepthsReadDownwardAndMapBackNegated)
{
    // Depths 0 to 1000 handed negated. The axis writes 0 at the top and 1000
    // at the bottom; the pixel at the bottom reads back as -1000.
    const ChartRange shown = ShownRange(-1000, 0, true);
    EXPECT_EQ(shown.min, 0);
    EXPECT_EQ(shown.max, 1000);
    const ChartMapping mapping({50, 20, 400, 500}, {0, 100}, {-1000, 0});
    EXPECT_NEAR(mapping.ToPixel(0, 0).y, 20, 1e-9);        // depth 0 at the top edge
    EXPECT_NEAR(mapping.ToPixel(0, -1000).y, 520, 1e-9);   // depth 1000 at the bottom edge
    EXPECT_NEAR(mapping.ToData(50, 520).y, -1000, 1e-9);
    EXPECT_NEAR(mapping.ToData(450, 270).x, 100, 1e-9);
    EXPECT_NEAR(mapping.ToData(250, 270).y, -500, 1e-9);
    for (double depth : {0.0, -1.5, -333.3, -999.0}) {
        const ChartPoint pixel = mapping.ToPixel(42.0, depth);
        const ChartPoint back = mapping.ToData(pixel.x, pixel.y);
        EXPECT_NEAR(back.x, 42.0, 1e-9);
        EXPECT_NEAR(back.y, depth, 1e-9);
    }
    // A degenerate area or range does not divide by zero.
    const ChartMapping flat({0, 0, 0, 0}, {5, 5}, {1, 1});
    EXPECT_TRUE(std::isfinite(flat.ToData(3, 3).x));
}
