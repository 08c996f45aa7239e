#include "platform/chart/ChartSeriesPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Data 0..100 both ways onto a 100 x 100 pixel area at (0, 0): pixel x = data
// x, pixel y = 100 - data y.
const ChartPlotArea kArea{0, 0, 100, 100};
const ChartMapping kMapping(kArea, {0, 100}, {0, 100});

ChartSeries Series(std::vector<double> x, std::vector<double> y)
{
    ChartSeries series;
    series.x = std::move(x);
    series.y = std::move(y);
    return series;
}

} // namespace

TEST(ChartSeriesPixels, ClipSegmentCutsToTheArea)
{
    struct Case {
        ChartPoint a, b;
        bool inside;
        ChartPoint clippedA, clippedB;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {{10, 10}, {90, 90}, true, {10, 10}, {90, 90}},       // wholly inside
        {{-50, 50}, {150, 50}, true, {0, 50}, {100, 50}},     // across
        {{50, -1e7}, {60, 1e7}, true, {55, 0}, {55.00005, 100}}, // far out both ways
        {{-10, -10}, {-5, 120}, false, {}, {}},               // left of the area
        {{110, 0}, {200, 100}, false, {}, {}},
        {{0, 0}, {0, 0}, true, {0, 0}, {0, 0}},               // a point on the corner
        {{nan, 0}, {50, 50}, false, {}, {}},
    };
    for (const Case& c : cases) {
        ChartPoint a = c.a;
        ChartPoint b = c.b;
        ASSERT_EQ(ClipSegment(a, b, kArea), c.inside) << c.a.x << "," << c.a.y;
        if (!c.inside)
            continue;
        EXPECT_NEAR(a.x, c.clippedA.x, 1e-9);
        EXPECT_NEAR(a.y, c.clippedA.y, 1e-9);
        EXPECT_NEAR(b.x, c.clippedB.x, 1e-9);
        EXPECT_NEAR(b.y, c.clippedB.y, 1e-9);
    }
    // Astronomically far: precision is lost, but what is drawn stays inside the area.
    ChartPoint a{50, -1e300};
    ChartPoint b{60, 1e300};
    ASSERT_TRUE(ClipSegment(a, b, kArea));
    for (const ChartPoint& p : {a, b}) {
        EXPECT_TRUE(p.x >= 0 && p.x <= 100 && p.y >= 0 && p.y <= 100) << p.x << " " << p.y;
    }
}

TEST(ChartSeriesPixels, LinesStopAtMissingPointsAndTheAreaEdge)
{
    // (0,0) (10,100) gap (30,300) (40,400) on a 0..500 Y range: two lines.
    const ChartMapping tall(kArea, {0, 50}, {0, 500});
    const ChartSeriesPixels gaps = SeriesLinePixels(
        Series({0, 10, kChartMissingValue, 30, 40}, {0, 100, kChartMissingValue, 300, 400}), tall, kArea);
    ASSERT_EQ(gaps.lines.size(), 2u);
    EXPECT_EQ(gaps.lines[0].size(), 2u);
    EXPECT_NEAR(gaps.lines[0][1].x, 20, 1e-9);
    EXPECT_NEAR(gaps.lines[1][0].x, 60, 1e-9);
    EXPECT_TRUE(gaps.lonePoints.empty());

    // A line leaving the area and coming back is two lines; a lone point stays a point.
    const ChartSeriesPixels out = SeriesLinePixels(
        Series({10, 50, 150, 60, 70, kChartMissingValue, 80, kChartMissingValue, 500},
               {10, 50, 50, 50, 60, kChartMissingValue, 80, kChartMissingValue, 500}),
        kMapping, kArea);
    ASSERT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(out.lines[0].size(), 3u); // (10,10) (50,50) to the right edge
    EXPECT_NEAR(out.lines[0][2].x, 100, 1e-9);
    EXPECT_EQ(out.lines[1].size(), 3u); // from the right edge to (60,50) and (70,60)
    EXPECT_NEAR(out.lines[1][0].x, 100, 1e-9);
    ASSERT_EQ(out.lonePoints.size(), 1u); // (80, 80); (500, 500) lies outside
    EXPECT_NEAR(out.lonePoints[0].y, 20, 1e-9);

    const auto markers = SeriesMarkerPixels(Series({10, 500, kChartMissingValue}, {10, 10, 5}), kMapping, kArea);
    EXPECT_EQ(markers.size(), 1u);
}
