#include "wellsite_tools/JarPlacementCharts.h"

#include "charts/ChartAnnotationCodes.h"
#include "tests/support/TestUserInterface.h"
#include "tests/wellsite_tools/JarPlacementFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The window's analysis on the fixture, with the scripted sweep.
struct OpenedJarModel {
    // `message`: the one message opening it shows, if any.
    explicit OpenedJarModel(WellsiteSnapshot snapshot, const std::string& message = {}) {
        SetUserInterface(&ui);
        if (!message.empty())
            ui.ExpectMessage(message, IDOK, "Jar Placement");
        model = std::make_unique<JarPlacementModel>(std::move(snapshot), sweep.Runner());
        EXPECT_TRUE(model->Open());
    }
    ~OpenedJarModel() { SetUserInterface(nullptr); }
    TestUserInterface ui;
    ScriptedJarSweep sweep;
    std::unique_ptr<JarPlacementModel> model;
};

// The fixture's 330 ft from the bit to the jar's top at 100 lb/ft, buoyed in
// its 10 ppg mud, (65.5 - 10) / 65.5 = 0.847328 (not the 0.85 the Drilling
// Data shows), in a vertical hole: 330 x 100 x 0.847328 / 1000 = 27.9618 klbs.
constexpr double kBelowJarTop = 330.0 * 100.0 * (65.5 - 10.0) / 65.5 / 1000.0;

WellsiteSnapshot WithHoleDepth(const std::string& depth) {
    WellsiteSnapshot s = JarFixtureSnapshot();
    s.m_wellGeometryGrid[2][2] = depth;
    return s;
}

// The corners of the polygons of a chart, polygon by polygon.
std::vector<std::vector<ChartAnnotation>> Polygons(const ChartSettings& chart) {
    std::vector<std::vector<ChartAnnotation>> polygons;
    for (const ChartAnnotation& a : chart.annotations) {
        if (a.kind == ChartAnnotationKind::PolygonStart)
            polygons.emplace_back();
        if (!polygons.empty())
            polygons.back().push_back(a);
    }
    return polygons;
}

} // namespace

TEST(JarPlacementCharts, PumpOpenForceAgainstFlowRate) {
    // Bit TFA 0.75 sq in, 10 ppg, mandrel area 10 sq in, no pressure tools:
    // the force at Q gpm is Q^2 x 10 / (0.75^2 x 10858) psi x 10 sq in.
    const struct {
        const char* name;
        TextRows flowRates;
        std::string area;
        double lastFlow;
        bool marker;
        double markerAt;
    } cases[] = {
        {"drilling rate below the grid's largest", {{"", "Flow"}, {"", "500"}, {"", "600"}, {"", "500"}}, "10", 600.0,
         true, 500.0},
        {"no flow rate at all", {{"", "Flow"}}, "10", 1000.0, false, 0.0},
        {"drilling at the largest rate", {{"", "Flow"}, {"", "600"}, {"", "600"}, {"", "600"}}, "10", 600.0, false,
         0.0},
        {"no mandrel area", {{"", "Flow"}, {"", "500"}, {"", "600"}, {"", "500"}}, "0", 0.0, false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_flowRateGrid = c.flowRates;
        SetJarFixtureProperty(s, 3, 9, c.area);
        const bool noRate = c.flowRates.size() < 4;
        OpenedJarModel opened(s, noRate ? "Warning: No flow rate in row 3 of the Flow Rates on the Engineering "
                                          "Parameters page, pump open force will not be calculated - enter the "
                                          "drilling flow rate there"
                                        : "");
        const ChartSettings chart = BuildPumpOpenForceChart(*opened.model);
        EXPECT_EQ(chart.xAxis.title, "Flow Rate (gpm)");
        EXPECT_EQ(chart.yAxis.title, "Pump Open Force (klbs)");
        EXPECT_EQ(chart.verticalLines.size(), c.marker ? 1u : 0u);
        if (c.marker) {
            EXPECT_DOUBLE_EQ(chart.verticalLines[0].x, c.markerAt);
            EXPECT_EQ(chart.verticalLines[0].colour, 0xFF00FF00u);
        }
        if (c.area == "0") {
            EXPECT_TRUE(chart.series.empty());
            continue;
        }
        ASSERT_EQ(chart.series.size(), 1u);
        const ChartSeries& curve = chart.series[0];
        EXPECT_EQ(curve.name, "Pump Open Force");
        EXPECT_EQ(curve.colour, 0xE60000FFu);
        ASSERT_EQ(curve.x.size(), 20u);
        EXPECT_DOUBLE_EQ(curve.x.front(), 0.0);
        EXPECT_DOUBLE_EQ(curve.y.front(), 0.0);
        EXPECT_DOUBLE_EQ(curve.x.back(), c.lastFlow);
        const double byHand = c.lastFlow * c.lastFlow * 10.0 / (0.75 * 0.75 * 10858.0) * 10.0 / 1000.0;
        EXPECT_NEAR(curve.y.back(), byHand, 1e-9); // 5.894 klbs at 600 gpm
    }
}

TEST(JarPlacementCharts, NeutralPointPointsEveryStepToTheHoleDepth) {
    // The 330 ft below the jar top weigh kBelowJarTop = 27.96 klbs at
    // every bit depth.
    const struct {
        const char* depth;
        std::size_t points;
        double last;
    } cases[] = {{"1000", 11u, 1000.0}, {"1050", 12u, 1050.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        OpenedJarModel opened(WithHoleDepth(c.depth));
        const ChartSettings chart = BuildNeutralPointChart(*opened.model);
        EXPECT_EQ(chart.xAxis.title, "WOB (klbs)");
        EXPECT_EQ(chart.yAxis.title, "MD (ft)");
        ASSERT_EQ(chart.series.size(), 5u);
        const ChartSeries& neutral = chart.series[0];
        ASSERT_EQ(neutral.y.size(), c.points);
        EXPECT_DOUBLE_EQ(neutral.y[0], 0.0);
        EXPECT_DOUBLE_EQ(neutral.y[1], -100.0);
        EXPECT_DOUBLE_EQ(neutral.y.back(), -c.last);
        for (double w : neutral.x)
            EXPECT_NEAR(w, kBelowJarTop, 1e-9);
        const double factors[5] = {1.0, 0.95, 0.90, 1.05, 1.10};
        for (std::size_t s = 0; s < 5; ++s) {
            EXPECT_EQ(chart.series[s].colour, 0xE60000FFu);
            EXPECT_NEAR(chart.series[s].x.back(), factors[s] * kBelowJarTop, 1e-9);
        }
        EXPECT_FALSE(chart.xAxis.autoRange);
        EXPECT_DOUBLE_EQ(chart.xAxis.min, 0.0);
        EXPECT_NEAR(chart.xAxis.max, 1.5 * kBelowJarTop, 1e-9);
        EXPECT_FALSE(chart.yAxis.autoRange);
        EXPECT_DOUBLE_EQ(chart.yAxis.min, -c.last);
        EXPECT_DOUBLE_EQ(chart.yAxis.max, 0.0);
    }
}

TEST(JarPlacementCharts, NeutralPointLastStepWeighsTheBitAtTheHoleDepth) {
    // Vertical to the 1050 ft hole depth, building to 60 degrees by 1100 ft:
    // the last point stands at 1050 ft and weighs the string with the bit
    // there, all vertical, not with the bit at the next whole step.
    WellsiteSnapshot s = WithHoleDepth("1050");
    SurveyStation top, bottom, deeper;
    bottom[kStationMd] = 1050.0;
    bottom[kStationTvd] = 1050.0;
    deeper[kStationMd] = 1100.0;
    deeper[kStationInclination] = 60.0;
    deeper[kStationTvd] = 1080.0;
    s.m_actualStations = {top, bottom, deeper};
    OpenedJarModel opened(s);
    const ChartSettings chart = BuildNeutralPointChart(*opened.model);
    ASSERT_EQ(chart.series[0].x.size(), 12u);
    EXPECT_DOUBLE_EQ(chart.series[0].y.back(), -1050.0);
    EXPECT_NEAR(chart.series[0].x.back(), kBelowJarTop, 1e-9);
    EXPECT_LT(opened.model->CalcBuoyedWeightToHeight(330.0, 1100.0), 28.0);
}

TEST(JarPlacementCharts, NeutralPointSeriesNamedAfterTheSafetyFactors) {
    const struct {
        double sf1, sf2;
        std::vector<std::string> names;
    } cases[] = {
        {5.0, 10.0, {"Neutral Point", "-5%", "-10%", "5%", "10%"}},
        {7.0, 15.0, {"Neutral Point", "-7%", "-15%", "7%", "15%"}},
    };
    for (const auto& c : cases) {
        WellsiteSnapshot s = WithHoleDepth("1000");
        s.m_dJarSafetyFactor1 = c.sf1;
        s.m_dJarSafetyFactor2 = c.sf2;
        OpenedJarModel opened(s);
        const ChartSettings chart = BuildNeutralPointChart(*opened.model);
        ASSERT_EQ(chart.series.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(chart.series[i].name, c.names[i]);
    }
}

TEST(JarPlacementCharts, NeutralPointBandsRunBetweenTheirCurves) {
    OpenedJarModel opened(WithHoleDepth("1000"));
    const ChartSettings chart = BuildNeutralPointChart(*opened.model);
    const std::vector<std::vector<ChartAnnotation>> polygons = Polygons(chart);
    ASSERT_EQ(polygons.size(), 6u);
    // Each band: 11 points down one curve, 11 back up its partner.
    const struct {
        double outX, backX;
        ChartColour colour;
    } bands[6] = {{kBelowJarTop, 0.95 * kBelowJarTop, 0xB40000FFu},
                  {kBelowJarTop, 1.05 * kBelowJarTop, 0xB40000FFu},
                  {0.95 * kBelowJarTop, 0.90 * kBelowJarTop, 0xB400A5FFu},
                  {1.05 * kBelowJarTop, 1.10 * kBelowJarTop, 0xB400A5FFu},
                  {0.90 * kBelowJarTop, 0.0, 0x5000FF00u},
                  {1.10 * kBelowJarTop, 500.0, 0x5000FF00u}};
    for (std::size_t b = 0; b < 6; ++b) {
        SCOPED_TRACE(b);
        const std::vector<ChartAnnotation>& p = polygons[b];
        ASSERT_EQ(p.size(), 22u);
        EXPECT_EQ(p.front().kind, ChartAnnotationKind::PolygonStart);
        EXPECT_EQ(p.back().kind, ChartAnnotationKind::PolygonClose);
        EXPECT_NEAR(p[0].x, bands[b].outX, 1e-9);
        EXPECT_DOUBLE_EQ(p[10].y, -1000.0);
        EXPECT_NEAR(p[11].x, bands[b].backX, 1e-9); // the partner of the deepest point
        EXPECT_DOUBLE_EQ(p[11].y, -1000.0);
        EXPECT_DOUBLE_EQ(p[21].y, 0.0);
        EXPECT_EQ(p.back().colour, bands[b].colour);
        EXPECT_TRUE(p.back().text.empty());
    }
}

TEST(JarPlacementCharts, NeutralPointWithoutDataLeavesTheChartEmpty) {
    const struct {
        const char* name;
        std::string jarTotalLength;
        std::string depth;
    } cases[] = {{"jar total length 0", "0", "1000"}, {"no hole depth", "330", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WellsiteSnapshot s = WithHoleDepth(c.depth);
        s.m_drillStringGrid[3][9] = c.jarTotalLength;
        OpenedJarModel opened(s);
        const ChartSettings chart = BuildNeutralPointChart(*opened.model);
        for (const ChartSeries& series : chart.series)
            EXPECT_TRUE(series.x.empty());
        EXPECT_TRUE(chart.annotations.empty());
    }
}

TEST(JarPlacementCharts, JarringChartsOnTwoAxes) {
    // The scripted sweep: pick-up 200, slack-off 180, 0.9 of the overpull and
    // half the set-down weight reach the jar, helical buckling at 150.
    const struct {
        const char* name;
        int hookloadAxis;
        std::string overpull;
        const char* upTitle;
        const char* downTitle;
        bool upMarker;
        double markerAt;
        double downStart;
    } cases[] = {
        {"hookload axis, overpull 50", 1, "50", "Hookload (klbs)", "Hookload (klbs)", true, 50.0, 120.0},
        {"load at the jar, overpull 0", 0, "0", "OverPull (klbs)", "Slack Off (klbs)", false, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_nJarChoice = c.hookloadAxis;
        s.m_strOverpull = c.overpull;
        OpenedJarModel opened(s);
        const JarPlacementModel& model = *opened.model;
        const ChartSettings up = BuildJarringUpChart(model);
        const ChartSettings down = BuildJarringDownChart(model);
        EXPECT_EQ(up.xAxis.title, c.upTitle);
        EXPECT_EQ(down.xAxis.title, c.downTitle);
        for (const ChartSettings* chart : {&up, &down}) {
            EXPECT_EQ(chart->yAxis.title, "Impact @ Jar(klbs)");
            EXPECT_EQ(chart->yAxis.colour, 0xFF0000FFu);
            ASSERT_EQ(chart->extraYAxes.size(), 1u);
            EXPECT_EQ(chart->extraYAxes[0].title, "Impulse @ Jar(klbs.s)");
            EXPECT_EQ(chart->extraYAxes[0].colour, 0xFFFF0000u);
            ASSERT_EQ(chart->series.size(), 2u);
            EXPECT_EQ(chart->series[0].name, "Impact");
            EXPECT_EQ(chart->series[0].colour, 0xE60000FFu);
            EXPECT_EQ(chart->series[0].yAxis, 0);
            EXPECT_EQ(chart->series[1].name, "Impulse");
            EXPECT_EQ(chart->series[1].colour, 0xE6FF0000u);
            EXPECT_EQ(chart->series[1].yAxis, 1);
            EXPECT_EQ(chart->series[0].x.size(), 100u);
            EXPECT_FALSE(chart->xAxis.autoRange);
            EXPECT_DOUBLE_EQ(chart->yAxis.min, 0.0);
            EXPECT_DOUBLE_EQ(chart->extraYAxes[0].min, 0.0);
        }
        EXPECT_DOUBLE_EQ(up.yAxis.max, model.JarringUpChart().maxImpact);
        EXPECT_DOUBLE_EQ(up.extraYAxes[0].max, model.JarringUpChart().maxImpulse);
        EXPECT_DOUBLE_EQ(up.xAxis.min, model.JarringUpChart().minX);
        EXPECT_DOUBLE_EQ(up.xAxis.max, model.JarringUpChart().maxX);
        ASSERT_EQ(up.verticalLines.size(), c.upMarker ? 1u : 0u);
        if (c.upMarker) {
            EXPECT_DOUBLE_EQ(up.verticalLines[0].x, c.markerAt);
            EXPECT_EQ(up.verticalLines[0].colour, 0xFF00FF00u);
        }
        EXPECT_DOUBLE_EQ(down.xAxis.min, c.downStart);
        EXPECT_DOUBLE_EQ(down.xAxis.max, model.JarringDownChart().maxX);
        EXPECT_DOUBLE_EQ(down.yAxis.max, model.JarringDownChart().maxImpact);
    }
}

TEST(JarPlacementCharts, BuckledRangeShadedOnTheJarringDownChart) {
    // With the hookload axis the band runs from the buckling hookload B = 150
    // down to E = 0; at the jar it runs from the first buckled load at the
    // jar to the largest X.
    for (int hookloadAxis : {1, 0}) {
        SCOPED_TRACE(hookloadAxis);
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_nJarChoice = hookloadAxis;
        OpenedJarModel opened(s);
        const JarSweepChartData& data = opened.model->JarringDownChart();
        const ChartSettings chart = BuildJarringDownChart(*opened.model);
        const double b = hookloadAxis == 1 ? 150.0 : data.bandEdge;
        const double e = hookloadAxis == 1 ? 0.0 : data.maxX;
        const std::vector<std::vector<ChartAnnotation>> polygons = Polygons(chart);
        ASSERT_EQ(polygons.size(), 1u);
        const std::vector<ChartAnnotation>& p = polygons[0];
        ASSERT_EQ(p.size(), 4u);
        const double corners[4][2] = {{b, 0.0}, {b, data.maxImpact}, {e, data.maxImpact}, {e, 0.0}};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(p[i].x, corners[i][0]);
            EXPECT_DOUBLE_EQ(p[i].y, corners[i][1]);
            EXPECT_EQ(p[i].colour, i < 3 ? 0x640000FFu : 0xB40000FFu);
        }
        EXPECT_GT(data.maxImpact, 0.0);
    }
}
