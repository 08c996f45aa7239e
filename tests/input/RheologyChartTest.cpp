/*
 * Checks the rheology chart in two stages: ComputeRheologyCurves turns PV, YP and six viscometer
 * readings into model points, and BuildRheologyChart turns the same input into axes, series and
 * reading markers. Series 0 is the Bingham line, which depends on PV and YP, and series 1 to 3 are
 * the models fitted to the readings, so either group can fail without the other. Tests start from
 * one sample fluid and spoil a single part of it. Points that cannot be computed are marked
 * missing and must not reach the axis range.
 */
#include "input/RheologyChart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Readings run from the highest speed to the lowest: 600, 300, 200, 100, 6 and 3 rpm. The speeds
// themselves are left at the input's defaults.
RheologyChartInput SampleFluid() {
    RheologyChartInput input;
    input.pv = 20;
    input.yp = 15;
    input.readings = {55, 35, 28, 20, 6, 5};
    input.readingPresent.fill(true);
    return input;
}

} // namespace

// The yield point tau0 is 2 x R3 - R6 = 2 x 5 - 6 = 4. The Bingham line needs only two points, YP
// = 15 at rest and 15 + 2 x 20 = 55 at 600 rpm, so its next slot is marked missing.
TEST(RheologyChart, ModelCurvesOfASampleFluid) {
    const RheologyCurves curves = ComputeRheologyCurves(SampleFluid());
    EXPECT_DOUBLE_EQ(curves.tau0, 4.0);
    ASSERT_TRUE(curves.bingham);
    EXPECT_DOUBLE_EQ(curves.x[0][0], 0.0);
    EXPECT_DOUBLE_EQ(curves.y[0][0], 15.0);
    EXPECT_DOUBLE_EQ(curves.x[0][1], 600.0);
    EXPECT_DOUBLE_EQ(curves.y[0][1], 55.0);
    EXPECT_EQ(curves.x[0][2], kChartMissingValue);

    ASSERT_TRUE(curves.fitted);
    // The Power Law exponent is 0.657 x log10(R100 / R3) = 0.657 x log10(20 / 5) = 0.39555.
    // Herschel-Bulkley first takes tau0 off: 3.32 x log10((55 - 4) / (35 - 4)) = 0.71781.
    EXPECT_NEAR(curves.powerLawN, 0.39555, 5e-6);
    EXPECT_NEAR(curves.herschelBulkleyN, 0.71781, 5e-5);
    EXPECT_NEAR(curves.robertsonStiffS, 0.6375, 1e-9);
    EXPECT_EQ(curves.robertsonStiffSteps, 19);
    // Each model meets the readings it is tied to: the first row gives 20.00 at 100 rpm and 5.00
    // at 3, the second 35.00 at 300, the third 55.00 at 600 and 28.00 at 200. Rows are offset by
    // one from the series numbers because Bingham has none here.
    const std::array<std::array<double, 6>, 3> expected{{{40.63, 30.89, 26.31, 20.00, 6.57, 5.00},
                                                         {54.98, 35.00, 27.17, 18.09, 5.87, 5.14},
                                                         {55.00, 35.81, 28.00, 18.66, 5.88, 5.25}}};
    const std::array<double, 6> speeds{600, 300, 200, 100, 6, 3};
    for (std::size_t series = 1; series <= 3; ++series)
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_DOUBLE_EQ(curves.x[series][k], speeds[k]);
            EXPECT_NEAR(curves.y[series][k], expected[series - 1][k], 0.005) << series << " " << k;
        }

    const ChartSettings chart = BuildRheologyChart(SampleFluid());
    EXPECT_EQ(chart.xAxis.title, "Rotor Speed (rpm)");
    EXPECT_FALSE(chart.yAxis.autoRange);
    EXPECT_DOUBLE_EQ(chart.yAxis.min, 0.0);
    // The top of the axis stands 10 above the largest reading, 55.
    EXPECT_NEAR(chart.yAxis.max, 65.0, 1e-9);
    EXPECT_DOUBLE_EQ(chart.xAxis.max, 600.0);
    ASSERT_EQ(chart.series.size(), 4u);
    EXPECT_EQ(chart.series[3].name, "Robertson Stiff");
    EXPECT_EQ(ChartColourChannels(chart.series[0].colour), (ChartRgba{0, 0, 255, 0xE6})); // Bingham blue
    EXPECT_EQ(ChartColourChannels(chart.series[3].colour), (ChartRgba{255, 150, 0, 0xE6}));
    EXPECT_EQ(chart.annotations.size(), 6u);
}

// Markers follow the readings present and curves follow the models, so the two are counted apart.
// An R3 of zero removes all three fitted curves yet keeps its marker, and a heading row draws six
// markers without a curve.
TEST(RheologyChart, SeriesShownOnlyWhenTheirModelIsComputed) {
    struct Case {
        const char* what;
        double pv;
        std::array<double, 6> readings;
        std::array<bool, 6> present;
        bool fluidRow;
        std::array<bool, 4> shown;
        std::size_t markers;
    };
    const std::array<Case, 4> cases{{
        {"R3 0", 20, {55, 35, 28, 20, 6, 0}, {true, true, true, true, true, true}, true, {true, false, false, false}, 6},
        {"PV 0", 0, {55, 35, 28, 20, 6, 5}, {true, true, true, true, true, true}, true, {false, true, true, true}, 6},
        {"no readings", 0, {0, 0, 0, 0, 0, 0}, {}, true, {false, false, false, false}, 0},
        {"heading row", 20, {55, 35, 28, 20, 6, 5}, {true, true, true, true, true, true}, false, {}, 6},
    }};
    for (const Case& c : cases) {
        RheologyChartInput input = SampleFluid();
        input.pv = c.pv;
        input.readings = c.readings;
        input.readingPresent = c.present;
        input.fluidRow = c.fluidRow;
        const ChartSettings chart = BuildRheologyChart(input);
        for (std::size_t s = 0; s < 4; ++s)
            EXPECT_EQ(chart.series[s].shown, c.shown[s]) << c.what << " series " << s;
        EXPECT_EQ(chart.annotations.size(), c.markers) << c.what;
    }
}

TEST(RheologyChart, PointsThatAreNotNumbersAreNotDrawn) {
    RheologyChartInput input = SampleFluid();
    input.readings = {55, 35, 28, 0, 6, 5}; // R100 0: the Power Law's logarithm has no value
    const ChartSettings chart = BuildRheologyChart(input);
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_TRUE(IsMissingChartPoint(chart.series[1].x[k], chart.series[1].y[k])) << k;
    // One unusable point taken into the range would spoil the whole axis, so the limit must stay
    // finite.
    EXPECT_TRUE(std::isfinite(chart.yAxis.max));
}

// A PV, YP or reading too large for a number (1e999 stored in the library)
// draws no line at all rather than a point at infinity.
TEST(RheologyChart, NumbersTooLargeToHoldDrawNoLine) {
    const double huge = std::numeric_limits<double>::infinity();
    const struct {
        double pv, yp, r600;
        bool bingham, fitted;
    } cases[] = {
        {huge, 15, 55, false, true},
        {20, huge, 55, false, true},
        {1e308, 1e308, 55, false, true}, // each holds, YP + 2 PV does not
        {20, 15, huge, true, false},
    };
    // PV and YP touch only the Bingham line and R600 only the fits, so each case loses one group.
    // In the third, 1e308 + 2 x 1e308 = 3e308 exceeds the largest double, about 1.8e308.
    for (const auto& c : cases) {
        RheologyChartInput input = SampleFluid();
        input.pv = c.pv;
        input.yp = c.yp;
        input.readings[0] = c.r600;
        const RheologyCurves curves = ComputeRheologyCurves(input);
        EXPECT_EQ(curves.bingham, c.bingham) << c.pv << " " << c.yp << " " << c.r600;
        EXPECT_EQ(curves.fitted, c.fitted) << c.pv << " " << c.yp << " " << c.r600;
        const ChartSettings chart = BuildRheologyChart(input);
        // Hidden series and missing points are skipped, since only what is drawn has to be finite.
        for (const ChartSeries& series : chart.series)
            for (std::size_t k = 0; k < series.y.size(); ++k)
                if (series.shown && !IsMissingChartPoint(series.x[k], series.y[k])) {
                    EXPECT_TRUE(std::isfinite(series.y[k])) << series.name << " " << k;
                }
        EXPECT_TRUE(std::isfinite(chart.yAxis.max));
    }
}

// A speed heading past a double's range ("6e308" reads as infinity) is no
// speed: no model has a point there and no reading is marked there, while
// the other speeds keep theirs (the 300 rpm Power Law point 30.89 of the
// sample fluid, and five markers).
TEST(RheologyChart, ASpeedHeadingPastRangeGivesNoPoint) {
    RheologyChartInput input = SampleFluid();
    input.speeds[0] = std::strtod("6e308", nullptr);
    ASSERT_TRUE(std::isinf(input.speeds[0]));
    const ChartSettings chart = BuildRheologyChart(input);
    for (std::size_t series = 1; series <= 3; ++series) {
        EXPECT_TRUE(IsMissingChartPoint(chart.series[series].x[0], chart.series[series].y[0])) << series;
        for (std::size_t k = 0; k < chart.series[series].x.size(); ++k)
            if (!IsMissingChartPoint(chart.series[series].x[k], chart.series[series].y[k])) {
                EXPECT_TRUE(std::isfinite(chart.series[series].x[k]) && std::isfinite(chart.series[series].y[k]));
            }
    }
    // The lost speed leaves its slot empty instead of shifting the rest, so 300 rpm is still at
    // index 1.
    EXPECT_DOUBLE_EQ(chart.series[1].x[1], 300.0);
    EXPECT_NEAR(chart.series[1].y[1], 30.89, 0.005);
    EXPECT_EQ(chart.annotations.size(), 5u);
    for (const ChartAnnotation& marker : chart.annotations)
        EXPECT_TRUE(std::isfinite(marker.x));
    EXPECT_TRUE(std::isfinite(chart.yAxis.max));
}
