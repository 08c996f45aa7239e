/*
 * Checks how CriticalRpmChartSettings turns vibration samples and critical speeds into chart
 * settings. A table of cases pins the axis ranges, the three series and the annotation pairs that
 * draw the critical speeds; a second test pins which reading goes to which series. Both tests
 * build their samples with one helper and share no other state.
 */
#include "survey_analysis/CriticalRpmChart.h"

#include "document/MainWindowRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

VibrationSample RpmSample(double rpm, double lateral, double axial, double torsional) {
    VibrationSample s;
    s.m_dRpm = rpm;
    s.m_dLateral = lateral;
    s.m_dAxial = axial;
    s.m_dTorsional = torsional;
    return s;
}

} // namespace

TEST(CriticalRpmChart, AxesFollowTheSamplesOrTheCriticalSpeeds) {
    struct Case {
        const char* name;
        std::vector<VibrationSample> samples;
        std::vector<double> speeds;
        // With samples, xMax is 1.1 times the fastest one: 1.1 * 150 = 165, even with 240 among
        // the speeds. Without samples the fastest critical speed serves: 1.1 * 240 = 264. yMax is
        // the largest reading plus 10, torsional counting by magnitude, so -16 gives 26.
        double xMax, yMax;
    } cases[] = {
        {"nothing", {}, {}, 110.0, 110.0},
        {"speeds only", {}, {85.5, 240.0}, 264.0, 110.0},
        // Span by span: the second span's first speed follows the first's second.
        {"speeds of two spans", {}, {54.52, 218.07, 104.5}, 1.1 * 218.07, 110.0},
        // The largest reading of any kind, the axial 60, sets the top.
        {"samples", {RpmSample(120, 50, 60, -12), RpmSample(150, 2, 3, 8)}, {85.5, 240.0}, 165.0, 70.0},
        {"lateral peak", {RpmSample(55, 35, 2, 6), RpmSample(80, 10, 3, 12)}, {54.52}, 88.0, 45.0},
        {"torsional largest", {RpmSample(55, 3, 2, -16)}, {}, 60.5, 26.0},
        {"no speed in any sample", {RpmSample(-1, -1, -1, -1)}, {}, 110.0, 11.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartSettings chart = CriticalRpmChartSettings(c.samples, c.speeds);
        EXPECT_EQ(chart.title, "Critical RPM");
        EXPECT_EQ(chart.xAxis.title, "RPM");
        EXPECT_EQ(chart.yAxis.title, "Vibration");
        EXPECT_FALSE(chart.xAxis.autoRange);
        EXPECT_EQ(chart.xAxis.min, 0.0);
        EXPECT_NEAR(chart.xAxis.max, c.xMax, 1e-9);
        EXPECT_EQ(chart.yAxis.min, 0.0);
        EXPECT_NEAR(chart.yAxis.max, c.yMax, 1e-9);
        // ASSERT stops the test here because series[2] is indexed next.
        ASSERT_EQ(chart.series.size(), 3u);
        EXPECT_EQ(chart.series[2].name, "Torsional Vib");
        EXPECT_EQ(chart.series[0].x.size(), c.samples.size());
        ASSERT_EQ(chart.annotations.size(), 2 * c.speeds.size());
        for (size_t i = 0; i < c.speeds.size(); ++i) {
            // Speed i owns annotations 2i and 2i + 1; the same x at both ends makes the line
            // vertical.
            const ChartAnnotation& start = chart.annotations[2 * i];
            const ChartAnnotation& end = chart.annotations[2 * i + 1];
            EXPECT_EQ(start.kind, ChartAnnotationKind::LineStart);
            EXPECT_EQ(end.kind, ChartAnnotationKind::LineEnd);
            EXPECT_EQ(start.x, c.speeds[i]);
            EXPECT_EQ(end.x, c.speeds[i]);
            EXPECT_EQ(ChartColourChannels(start.colour), (ChartRgba{255, 0, 0, 150}));
        }
    }
}

TEST(CriticalRpmChart, EverySamplePlotsItsThreeVibrationsAtItsSpeed) {
    const ChartSettings chart =
        CriticalRpmChartSettings({RpmSample(120, -1, 60, 12), RpmSample(150, 2, -1, 8)}, {});
    EXPECT_EQ(chart.series[0].x, (std::vector<double>{120, 150}));
    // The -1 readings are passed on unchanged, so x and y stay the same length.
    EXPECT_EQ(chart.series[0].y, (std::vector<double>{-1, 2}));
    EXPECT_EQ(chart.series[1].y, (std::vector<double>{60, -1}));
    EXPECT_EQ(chart.series[2].y, (std::vector<double>{12, 8}));
}
