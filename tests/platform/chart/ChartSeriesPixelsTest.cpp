#include "platform/chart/ChartSeriesPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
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

namespace {

double DistanceToPolyline(const ChartPoint& p, const std::vector<ChartPoint>& line)
{
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const ChartPoint& a = line[i - 1];
        const ChartPoint& b = line[i];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return best;
}

} // namespace

TEST(ChartSeriesPixels, SimplifyingKeepsTheEndsAndEveryBendLargerThanTheTolerance)
{
    struct Case {
        const char* what;
        std::vector<ChartPoint> line;
        std::vector<ChartPoint> kept;
    };
    const Case cases[] = {
        {"points along a straight line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 10}}, {{0, 0}, {10, 10}}},
        {"a right-angle corner", {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}}},
        {"a bump of 0.2 px", {{0, 0}, {5, 0.2}, {10, 0}}, {{0, 0}, {5, 0.2}, {10, 0}}},
        {"a bump of 0.05 px", {{0, 0}, {5, 0.05}, {10, 0}}, {{0, 0}, {10, 0}}},
        // Out along a line and back over it: the turn lies on the chord's
        // line but beyond its end, so it stays.
        {"a line doubling back", {{0, 0}, {10, 0}, {4, 0}}, {{0, 0}, {10, 0}, {4, 0}}},
        {"a closed loop", {{0, 0}, {10, 0}, {10, 10}, {0, 0}}, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
        {"two points", {{0, 0}, {0.01, 0}}, {{0, 0}, {0.01, 0}}},
        {"repeated points", {{3, 3}, {3, 3}, {3, 3}, {7, 3}}, {{3, 3}, {7, 3}}},
    };
    for (const Case& c : cases) {
        std::vector<ChartPoint> line = c.line;
        SimplifyPolyline(line, kChartLineTolerancePixels);
        ASSERT_EQ(line.size(), c.kept.size()) << c.what;
        for (std::size_t i = 0; i < line.size(); ++i) {
            EXPECT_EQ(line[i].x, c.kept[i].x) << c.what << ", point " << i;
            EXPECT_EQ(line[i].y, c.kept[i].y) << c.what << ", point " << i;
        }
    }
}

TEST(ChartSeriesPixels, ASimplifiedLineStaysWithinATenthOfAPixelOfEveryPoint)
{
    // A hookload line of 3,000 rows as a results file writes it (0.01 klbs,
    // 6 px per klbs, so steps of 0.06 px) on a 1,000 px depth axis, and the
    // same with a sawtooth of +-4 px every seven rows, kept point for point.
    for (const bool ragged : {false, true}) {
        std::vector<ChartPoint> line;
        for (int r = 0; r < 3000; ++r) {
            const double depth = r * 5.0;
            double load = std::round((68.0 + 0.012 * depth + 3.0 * std::sin(depth / 400.0)) * 100.0) / 100.0;
            if (ragged)
                load += (r % 7 - 3) / 4.5;
            line.push_back({50.0 + 6.0 * (load - 60.0), 10.0 + depth / 15.0});
        }
        std::vector<ChartPoint> simplified = line;
        SimplifyPolyline(simplified, kChartLineTolerancePixels);
        // Every point kept is one of the line's, in order, ends included.
        std::size_t at = 0;
        for (const ChartPoint& p : simplified) {
            while (at < line.size() && (line[at].x != p.x || line[at].y != p.y))
                ++at;
            ASSERT_LT(at, line.size()) << "a point not on the line, or out of order";
        }
        EXPECT_EQ(simplified.front().y, line.front().y);
        EXPECT_EQ(simplified.back().y, line.back().y);
        double farthest = 0.0;
        for (const ChartPoint& p : line)
            farthest = std::max(farthest, DistanceToPolyline(p, simplified));
        EXPECT_LE(farthest, kChartLineTolerancePixels + 1e-12) << (ragged ? "ragged" : "smooth");
        if (ragged) {
            // Every tooth's tip and root stays.
            EXPECT_GT(simplified.size(), 2u * 3000u / 7u);
        } else {
            // Smooth to the eye: the rounding's 0.06 px steps and the wave's
            // gentle bends need only a point every 10 px or so.
            EXPECT_LT(simplified.size(), 300u);
        }
    }
}
