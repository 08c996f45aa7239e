#include "wellsite_tools/PackerSettingModel.h"

#include "base/LocaleFreeNumbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SurveyStation PackerStation(double md, double inclination, double tvd) {
    SurveyStation s;
    s[kStationMd] = md;
    s[kStationInclination] = inclination;
    s[kStationTvd] = tvd;
    return s;
}

// 10,000 ft of 5 in 19.5 lb/ft drill pipe in 8.5 in hole below 9 5/8 in
// casing, 10 ppg mud, block weight 40, two friction pairs and the blank
// entry row.
WellsiteSnapshot PackerSnapshot() {
    WellsiteSnapshot s;
    s.m_wellGeometryGrid = {{"", "Type", "MD", "OD", "ID"},
                            {"1", "Casing", "5000", "9.625", "8.681"},
                            {"2", "Open Hole", "10000", "", "8.5"},
                            {"3", "", "", "", ""}};
    s.m_drillStringGrid = {{"", "Description", "OD", "ID", "", "", "Weight", "Component", "Length", "Total"},
                           {"1", "Drill pipe", "5", "4.276", "", "", "19.5", "10", "10000", "10000"},
                           {"2", "", "", "", "", "", "", "", "", ""}};
    s.m_strMudWeight = "10";
    s.m_frictionFactorGrid = {{"", "Cased Hole", "Open Hole"}, {"1", "0.15", "0.25"}, {"2", "0.2", "0.3"}, {"3", "", ""}};
    s.m_strBlockWeight = "40";
    s.m_strTndCalcDepth = "10000";
    return s;
}

} // namespace

TEST(PackerSettingModel, OpensWithTheKeptValuesCaptionsAndOneColumnPerFrictionPair) {
    WellsiteSnapshot s = PackerSnapshot();
    s.m_nWeightUnit = 2;
    s.m_nLengthUnit = 3;
    PackerSettingModel model(std::move(s), 35.0, 12.5, {});
    model.OnInitDialog();
    EXPECT_EQ(model.SettingWeightText(), "35.00");
    EXPECT_EQ(model.DistanceFromBottomText(), "12.50");
    EXPECT_EQ(model.SettingWeightCaption(), "Packer Setting Weight (tons)");
    EXPECT_EQ(model.DistanceCaption(), "Packer Distance From Btm (m)");
    EXPECT_EQ(model.StringDepthCaption(), "String Depth (m)");
    EXPECT_EQ(model.StringDepthText(), "10000.00");
    GridModel& grid = model.ResultsGrid();
    ASSERT_EQ(grid.Cols(), 3); // the blank friction row makes no column
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), "CH 0.15, OH 0.25");
    EXPECT_EQ(grid.TextMatrix(0, 2), "CH 0.20, OH 0.30");
    EXPECT_EQ(grid.TextMatrix(1, 0), "Hookload (tons)");
    EXPECT_EQ(grid.TextMatrix(2, 0), "SO Weight (tons)");
}

TEST(PackerSettingModel, ResultsFromAScriptedSweep) {
    std::vector<PackerSweepRequest> calls;
    std::vector<std::size_t> stationCounts;
    PackerSweepRunner runner = [&](const PackerSweepRequest& request) {
        calls.push_back(request);
        stationCounts.push_back(request.stations->size());
        StringForceSweepResult r;
        r[kSweepSlackOffHookload] = 200.0 + 10.0 * static_cast<double>(calls.size());
        r[kSweepSetDownAboveOffset] = 20.0 + static_cast<double>(calls.size());
        return r;
    };
    struct Case {
        double distance;
        double offset;
    };
    for (const Case c : {Case{0.0, 0.01}, Case{90.0, 90.01}}) {
        calls.clear();
        PackerSettingModel model(PackerSnapshot(), 30.0, c.distance, runner);
        model.OnInitDialog();
        model.OnCalculate();
        ASSERT_EQ(calls.size(), 2u);
        const double pairs[2][2] = {{0.15, 0.25}, {0.2, 0.3}};
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_DOUBLE_EQ(calls[i].stringDepth, 10000.0);
            EXPECT_DOUBLE_EQ(calls[i].setDownLoad, 30.0);
            EXPECT_DOUBLE_EQ(calls[i].blockWeight, 40.0);
            EXPECT_DOUBLE_EQ(calls[i].casedHoleFriction, pairs[i][0]);
            EXPECT_DOUBLE_EQ(calls[i].openHoleFriction, pairs[i][1]);
            EXPECT_DOUBLE_EQ(calls[i].offsetAboveBottom, c.offset);
            // No surveys: a vertical well to 55,000 every 30 ft.
            EXPECT_GE(stationCounts[i], 1834u);
        }
        // Row 1 = r[1] - W, row 2 = 2W - r[8].
        EXPECT_EQ(model.ResultsGrid().TextMatrix(1, 1), "180.00"); // 210 - 30
        EXPECT_EQ(model.ResultsGrid().TextMatrix(2, 1), "39.00");  // 60 - 21
        EXPECT_EQ(model.ResultsGrid().TextMatrix(1, 2), "190.00");
        EXPECT_EQ(model.ResultsGrid().TextMatrix(2, 2), "38.00");
    }
}

TEST(PackerSettingModel, StationsFollowTheDeeperListing) {
    WellsiteSnapshot s = PackerSnapshot();
    s.m_actualStations = {PackerStation(0, 0, 0), PackerStation(3000, 0, 3000)};
    s.m_planStations = {PackerStation(0, 0, 0), PackerStation(6000, 0, 6000)};
    PackerSettingModel deeperPlan(s, 0, 0, {});
    EXPECT_DOUBLE_EQ(deeperPlan.CalculationStations().back()[kStationMd], 6000.0);
    s.m_planStations = {PackerStation(0, 0, 0), PackerStation(2000, 0, 2000)};
    PackerSettingModel shallowPlan(s, 0, 0, {});
    EXPECT_DOUBLE_EQ(shallowPlan.CalculationStations().back()[kStationMd], 3000.0);
    s.m_actualStations.clear();
    s.m_planStations.clear();
    PackerSettingModel none(s, 0, 0, {});
    const std::vector<SurveyStation> vertical = none.CalculationStations();
    EXPECT_DOUBLE_EQ(vertical.back()[kStationMd], 55000.0);
    EXPECT_DOUBLE_EQ(vertical.back()[kStationTvd], 55000.0);
}

TEST(PackerSettingModel, EditsKeepNumbersOnly) {
    PackerSettingModel model(PackerSnapshot(), 30.0, 10.0, {});
    model.OnInitDialog();
    EXPECT_FALSE(model.OnChangeSettingWeight("12a"));
    EXPECT_EQ(model.SettingWeightText(), "30.00");
    EXPECT_DOUBLE_EQ(model.SettingWeight(), 30.0);
    EXPECT_TRUE(model.OnChangeSettingWeight("45.5"));
    EXPECT_DOUBLE_EQ(model.SettingWeight(), 45.5);
    EXPECT_FALSE(model.OnChangeDistanceFromBottom("x"));
    EXPECT_EQ(model.DistanceFromBottomText(), "10.00");
    EXPECT_TRUE(model.OnChangeDistanceFromBottom("25"));
    EXPECT_DOUBLE_EQ(model.DistanceFromBottom(), 25.0);
}

TEST(PackerSettingModel, RealSweepOnAVerticalFrictionlessWell) {
    // The sweep buoys the pipe by the steel its weight holds, as the drill-
    // string page does: 19.5 lb/ft x 10,000 ft x (1 - 10 / 65.5) = 165.23
    // klbs; with the block of 40 the slack-off hookload is 205.23, less the
    // 30 set down 175.23. Without friction all of W reaches the packer.
    WellsiteSnapshot s = PackerSnapshot();
    s.m_frictionFactorGrid = {{"", "Cased Hole", "Open Hole"}, {"1", "0", "0"}};
    const PackerSweepRunner runner = EnginePackerSweepRunner(s);
    PackerSettingModel model(std::move(s), 30.0, 100.0, runner);
    model.OnInitDialog();
    model.OnCalculate();
    EXPECT_NEAR(CAtof(model.ResultsGrid().TextMatrix(1, 1)), 175.23, 0.15);
    EXPECT_NEAR(CAtof(model.ResultsGrid().TextMatrix(2, 1)), 30.0, 0.01);
}

TEST(PackerSettingModel, RealSweepInAnInclinedWellHoldsBackPartOfTheWeight) {
    // Vertical to 2000 ft, built to 60 deg by 3000 ft, held to 10,000 ft:
    // friction along the tangent holds back part of W on its way down, so
    // more than W must be slacked off at surface.
    WellsiteSnapshot s = PackerSnapshot();
    SurveyStation build = PackerStation(3000, 60, 2826.99);
    build[kStationNorth] = 477.46;
    SurveyStation bottom = PackerStation(10000, 60, 6326.99);
    bottom[kStationNorth] = 6539.71;
    s.m_actualStations = {PackerStation(0, 0, 0), PackerStation(2000, 0, 2000), build, bottom};
    const PackerSweepRunner runner = EnginePackerSweepRunner(s);
    PackerSettingModel model(std::move(s), 30.0, 100.0, runner);
    model.OnInitDialog();
    model.OnCalculate();
    for (int col = 1; col <= 2; ++col)
        EXPECT_GT(CAtof(model.ResultsGrid().TextMatrix(2, col)), 30.0) << col;
}
