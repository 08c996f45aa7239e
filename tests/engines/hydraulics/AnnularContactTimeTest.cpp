#include "engines/hydraulics/AnnularContactTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

FluidSegment Slug(const std::string& name, double top, double bottom) {
    FluidSegment segment;
    segment.m_strName = name;
    segment.m_dTopMd = top;
    segment.m_dBottomMd = bottom;
    segment.m_dLength = bottom - top;
    return segment;
}

CementJobStep StepAt(double minutes, std::vector<FluidSegment> annulus) {
    CementJobStep step;
    step.m_dTime = minutes;
    step.m_annulusSegments = std::move(annulus);
    return step;
}

std::vector<double> Depths(const ContactTimeSeries& series) {
    std::vector<double> out;
    for (const ContactTimePoint& point : series.m_points)
        out.push_back(point.m_dMd);
    return out;
}

TEST(AnnularContactTime, PointsEveryHundredFeetAndOneAtTheDeepestDepth) {
    const struct {
        double deepest;
        size_t count;
        double last;
    } cases[] = {{1234.0, 13, 1234.0}, {1200.0, 12, 1100.0}, {50.0, 1, 50.0}, {100.0, 1, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deepest);
        const std::vector<ContactTimeSeries> series = CalcAnnularContactTime({StepAt(1.0, {Slug("Mud", 0, c.deepest)})});
        ASSERT_EQ(series.size(), 1u);
        const std::vector<double> depths = Depths(series[0]);
        ASSERT_EQ(depths.size(), c.count);
        if (c.count > 1) {
            EXPECT_EQ(depths.front(), 0.0);
        }
        EXPECT_EQ(depths.back(), c.last);
        if (c.count > 2) {
            EXPECT_EQ(depths[c.count - 2], 100.0 * static_cast<double>(c.count - 2));
        }
    }
}

TEST(AnnularContactTime, EachFluidCountsTheMinutesItCoveredADepth) {
    // Mud fills the annulus, then spacer and cement rise from the shoe at
    // 1000 ft; "Plug" stays in the pipe and never reaches the annulus.
    CementJobStep first = StepAt(2.0, {Slug("Mud", 0, 1000)});
    first.m_pipeSegments = {Slug("Plug", 0, 1000)};
    const std::vector<CementJobStep> steps{
        first,
        StepAt(5.0, {Slug("Mud", 0, 800), Slug("Spacer", 800, 1000)}),
        StepAt(9.0, {Slug("Mud", 0, 500), Slug("Spacer", 500, 700), Slug("Cement", 700, 1000)}),
    };
    const std::vector<ContactTimeSeries> series = CalcAnnularContactTime(steps);
    ASSERT_EQ(series.size(), 3u) << "no column for a fluid that never reached the annulus";
    EXPECT_EQ(series[0].m_points[0].m_strFluidName, "Mud");
    EXPECT_EQ(series[1].m_points[0].m_strFluidName, "Spacer");
    EXPECT_EQ(series[2].m_points[0].m_strFluidName, "Cement");
    auto at = [&](size_t fluid, size_t point) { return series[fluid].m_points[point].m_dContactTime; };
    // The surface is mud in every step: the whole job time, the first step
    // counting with its own time.
    EXPECT_DOUBLE_EQ(at(0, 0), 9.0);
    // 800 ft: mud 2 min, then on the boundary of mud and spacer 3 min for
    // both, then spacer 4 min (500 to 700 is spacer, 700 to 1000 cement).
    EXPECT_DOUBLE_EQ(at(0, 8), 2.0 + 3.0);
    EXPECT_DOUBLE_EQ(at(1, 8), 3.0);
    EXPECT_DOUBLE_EQ(at(2, 8), 4.0);
    // 700 ft: on the spacer / cement boundary in the last step.
    EXPECT_DOUBLE_EQ(at(1, 7), 4.0);
    EXPECT_DOUBLE_EQ(at(2, 7), 4.0);
    EXPECT_DOUBLE_EQ(at(0, 7), 5.0);
}

TEST(AnnularContactTime, AJobThatNeverFilledTheAnnulusHasNoSeries) {
    EXPECT_TRUE(CalcAnnularContactTime({}).empty());
    CementJobStep step;
    step.m_pipeSegments = {Slug("Mud", 0, 100)};
    EXPECT_TRUE(CalcAnnularContactTime({step}).empty());
}

ContactTimeSeries Values(const std::vector<double>& values) {
    ContactTimeSeries series;
    for (size_t k = 0; k < values.size(); ++k)
        series.m_points.push_back({100.0 * static_cast<double>(k), values[k], 0.0, "Mud"});
    return series;
}

TEST(AnnularContactTimeSpikes, ALoneSpikeTakesTheMeanOfItsNeighbours) {
    const struct {
        const char* name;
        std::vector<double> values;
        std::vector<double> expected;
        double score5;
    } cases[] = {
        {"point 7 exists", {5, 5, 5, 5, 5, 50, 6, 8}, {5, 5, 5, 5, 5, 6.5, 6, 8}, 2.2360680},
        {"no point 7", {5, 5, 5, 5, 5, 50, 6}, {5, 5, 5, 5, 5, 50, 6}, 2.2360680},
        {"a zero in the window", {0, 5, 5, 5, 5, 50, 6, 8}, {0, 5, 5, 5, 5, 50, 6, 8}, 0.0},
        {"all equal", {7, 7, 7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7, 7, 7}, 0.0},
        {"a gentle rise", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, 1.4638501},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ContactTimeSeries> series{Values(c.values)};
        FilterContactTimeSpikes(series);
        std::vector<double> got;
        for (const ContactTimePoint& point : series[0].m_points)
            got.push_back(point.m_dContactTime);
        EXPECT_EQ(got, c.expected);
        EXPECT_NEAR(series[0].m_points[5].m_dDeviation, c.score5, 1e-6);
    }
}

TEST(AnnularContactTimeSpikes, ASmoothedValueCountsForThePointsBelowIt) {
    // Point 5 becomes (point 7 + point 4) / 2 = 5; point 6 then sees five 5s
    // and its own 60 (score 2.236) and becomes (point 8 + point 5) / 2 = 5.
    // Had point 5 kept its 60, point 6 would score 1.41 and stay.
    std::vector<ContactTimeSeries> series{Values({5, 5, 5, 5, 5, 60, 60, 5, 5})};
    FilterContactTimeSpikes(series);
    EXPECT_EQ(series[0].m_points[5].m_dContactTime, 5.0);
    EXPECT_EQ(series[0].m_points[6].m_dContactTime, 5.0);
    EXPECT_NEAR(series[0].m_points[6].m_dDeviation, 2.2360680, 1e-6);
}

} // namespace
