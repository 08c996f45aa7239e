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

TEST(PackerSettingModel, BlankFrictionRowsBelowThePairsMakeNoColumn) {
    // As the metric example job stores it: two pairs, then two blank rows.
    WellsiteSnapshot s = PackerSnapshot();
    s.m_frictionFactorGrid = {{"", "Cased Hole", "Open Hole"}, {"1", "0.20", "0.30"}, {"2", "0.25", "0.35"},
                              {"3", "", ""}, {"4", "", ""}};
    PackerSettingModel model(std::move(s), 20.0, 0.0, {});
    model.OnInitDialog();
    GridModel& grid = model.ResultsGrid();
    ASSERT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 2), "CH 0.25, OH 0.35");
}

TEST(PackerSettingModel, ResultsFromAScriptedSweep) {
    std::vector<PackerSweepRequest> calls;
    std::vector<std::size_t> stationCounts;
    PackerSweepRunner runner = [&](const PackerSweepRequest& request) {
        calls.push_back(request);
        stationCounts.push_back(request.stations->size());
        StringForceSweepResult r;
        r[kSweepSlackOffHookload] = 200.0 + 10.0 * static_cast<double>(calls.size());
        // The fall of the hook: less than W in the first pair, more in the
        // second; the clipped transmitted load must play no part.
        r[kSweepSetDownFallAboveOffset] = calls.size() == 1 ? 27.5 : 31.25;
        r[kSweepSetDownAboveOffset] = 1.0;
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
        // Row 1: the slack-off hookload less the fall; row 2: the fall.
        EXPECT_EQ(model.ResultsGrid().TextMatrix(1, 1), "182.50"); // 210 - 27.5
        EXPECT_EQ(model.ResultsGrid().TextMatrix(2, 1), "27.50");
        EXPECT_EQ(model.ResultsGrid().TextMatrix(1, 2), "188.75"); // 220 - 31.25
        EXPECT_EQ(model.ResultsGrid().TextMatrix(2, 2), "31.25");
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

TEST(PackerSettingModel, RealSweepInAVerticalWellSlacksOffTheSettingWeight) {
    // Soft string, vertical: no side force, so every pound slacked off
    // reaches the packer whatever the friction, SO Weight = W. The hook
    // carries the buoyed string: 19.5 lb/ft x (65.5 - 10) / 65.5 = 16.523
    // lb/ft x 10,000 ft = 165.23 klbs, plus the block of 40, less the 30
    // set down: 175.23.
    WellsiteSnapshot s = PackerSnapshot();
    const PackerSweepRunner runner = EnginePackerSweepRunner(s);
    PackerSettingModel model(std::move(s), 30.0, 100.0, runner);
    model.OnInitDialog();
    model.OnCalculate();
    for (int col = 1; col <= 2; ++col) {
        EXPECT_NEAR(CAtof(model.ResultsGrid().TextMatrix(2, col)), 30.0, 0.01) << col;
        EXPECT_NEAR(CAtof(model.ResultsGrid().TextMatrix(1, col)), 175.23, 0.05) << col;
    }
}

namespace {

SurveyStation JWellStation(double md, double inclination, double tvd, double north) {
    SurveyStation s = PackerStation(md, inclination, tvd);
    s[kStationNorth] = north;
    return s;
}

} // namespace

TEST(PackerSettingModel, RealSweepInAJWellSlacksOffTheFallOfTheHook) {
    // J-well: vertical to 2,000 ft, built at 3 deg/100 ft (R = 1,909.86 ft)
    // to 60 deg at 4,000 ft (TVD 2,000 + R sin 60 = 3,653.99, north
    // R (1 - cos 60) = 954.93), held to 10,000 ft (TVD 6,653.99, north
    // 954.93 + 6,000 sin 60 = 6,151.08). 5 in 19.5 lb/ft in 10 ppg:
    // w = 16.523 lb/ft buoyed; W = 30 klbs at the bottom; block 0.
    //
    // Soft string slacking off, tension T from the bottom up (Johancsik):
    // dT/ds = -w cos a + mu |T / R - w sin a|.
    // Tangent (mu 0.25): T rises 6,000 x 16.523 x (cos 60 - 0.25 sin 60)
    //   = 28.10 klbs; with W down it starts at -30: -1.90 at the build's foot.
    // Build, in a: dT/da = mu T - w R (cos a + mu sin a) where T/R > w sin a
    //   (string on the high side), dT/da = -mu T - w R (cos a - mu sin a)
    //   below it; each is T = A cos a + B sin a + C exp(+-mu a) with
    //   A = +-2 mu w R / (1 + mu^2), B = w R (mu^2 - 1) / (1 + mu^2).
    //   Without W: high side all the way, T(0) = 49.33.
    //   With W: low side up to a = 20.99 deg (T = 11.30), then high side,
    //   T(0) = 21.62.
    // Vertical: + 2,000 x 16.523 = 33.05 on both.
    // Slack-off hookload 82.37; fall with W down 49.33 - 21.62 = 27.71
    // (the weight to slack off, less than W); hook 82.37 - 27.71 = 54.66.
    // Frictionless (mu 0): the hook carries w x TVD = 16.523 x 6,653.99
    // = 109.94 and falls by W: 79.94 and 30.
    // The engine steps 30 ft chords, the hand value is the smooth curve:
    // they agree to about 0.1 klbs.
    WellsiteSnapshot s = PackerSnapshot();
    s.m_frictionFactorGrid = {{"", "Cased Hole", "Open Hole"}, {"1", "0.25", "0.25"}, {"2", "0", "0"}};
    s.m_strBlockWeight = "0";
    s.m_actualStations = {JWellStation(0, 0, 0, 0), JWellStation(2000, 0, 2000, 0),
                          JWellStation(4000, 60, 3653.99, 954.93), JWellStation(10000, 60, 6653.99, 6151.08)};
    const PackerSweepRunner runner = EnginePackerSweepRunner(s);
    PackerSettingModel model(std::move(s), 30.0, 0.0, runner);
    model.OnInitDialog();
    model.OnCalculate();
    GridModel& grid = model.ResultsGrid();
    EXPECT_NEAR(CAtof(grid.TextMatrix(2, 1)), 27.71, 0.15);
    EXPECT_NEAR(CAtof(grid.TextMatrix(1, 1)), 54.66, 0.15);
    EXPECT_NEAR(CAtof(grid.TextMatrix(2, 2)), 30.0, 0.01);
    EXPECT_NEAR(CAtof(grid.TextMatrix(1, 2)), 79.94, 0.15);
}

namespace {

// Liner hanger packer, metric units (m, mm, sg, tonnes). Vertical to
// 300 m, built at 3 deg/30 m (R = 572.96 m) to 45 deg at 750 m (TVD
// 705.14, north 167.81), held to 1,400 m (TVD 1,164.76, north 627.43).
// 9 5/8 in casing to 1,000 m (cased friction 0.25), open hole below
// (0.30). String from the bottom: 400 m of 177.8 mm 38.69 kg/m liner,
// then 127 mm 29.02 kg/m drill pipe; 1.2 sg = 10.0145 ppg, BF = 0.84711:
// liner 32.775 kg/m, pipe 24.583 kg/m buoyed. The packer on top of the
// liner, 400 m above the bottom, takes W = 10 t.
//
// Slack-off hookload without W, soft string from the bottom up:
//   liner in open hole: 400 x 32.775 x (cos 45 - 0.30 sin 45) = 6.489 t;
//   pipe to the build's foot: 250 x 24.583 x (cos 45 - 0.25 sin 45)
//   = 3.259 t, T = 9.748 t; the build (closed form of dT/da as in the
//   J-well above, the string sliding along the low side and then
//   lying on it) brings it to 18.008 t at 300 m; + 300 x 24.583
//   = 7.375: 25.38 t.
// Above the packer (from 990 m, the station the second sweep starts
// at; a straight course passes any load change unchanged): without W
// 3.129 t at the build's foot, 19.47 t at the hook; with W -6.871 t,
// in compression on the low side of the build, 8.77 t at the hook.
// Fall 10.70 t: more than W, the compressed string presses harder into
// the low side. Hook 25.38 - 10.70 = 14.68 t. Within 2 %.
WellsiteSnapshot MetricLinerJob() {
    WellsiteSnapshot s;
    s.m_nLengthUnit = 3;
    s.m_nWeightUnit = 2;
    s.m_nDiameterUnit = 2;
    s.m_nMudWeightUnit = 2;
    s.m_wellGeometryGrid = {{"", "Type", "MD", "TVD", "ID"},
                            {"1", "1", "1000", "", "220.5"},
                            {"2", "0", "1400", "", "215.9"},
                            {"3", "", "", "", ""}};
    s.m_drillStringGrid = {{"", "Description", "OD", "ID", "", "", "Weight", "Component", "Length", "Total"},
                           {"1", "Liner", "177.8", "157.1", "", "", "38.69", "", "400", "400"},
                           {"2", "Drill pipe", "127", "108.6", "", "", "29.02", "", "1000", "1400"},
                           {"3", "", "", "", "", "", "", "", "", ""}};
    s.m_strMudWeight = "1.2";
    s.m_frictionFactorGrid = {{"", "Cased Hole", "Open Hole"}, {"1", "0.25", "0.30"}, {"2", "", ""}};
    s.m_strBlockWeight = "0";
    s.m_strTndCalcDepth = "1400";
    s.m_actualStations = {JWellStation(0, 0, 0, 0), JWellStation(300, 0, 300, 0),
                          JWellStation(750, 45, 705.14, 167.81), JWellStation(1400, 45, 1164.76, 627.43)};
    return s;
}

} // namespace

TEST(PackerSettingModel, RealSweepOnAMetricLinerJob) {
    WellsiteSnapshot s = MetricLinerJob();
    const PackerSweepRunner runner = EnginePackerSweepRunner(s);
    PackerSettingModel model(std::move(s), 10.0, 400.0, runner);
    model.OnInitDialog();
    model.OnCalculate();
    GridModel& grid = model.ResultsGrid();
    ASSERT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.TextMatrix(2, 0), "SO Weight (tons)");
    EXPECT_NEAR(CAtof(grid.TextMatrix(2, 1)), 10.70, 0.02 * 10.70);
    EXPECT_NEAR(CAtof(grid.TextMatrix(1, 1)), 14.68, 0.02 * 14.68);
}

TEST(PackerSettingModel, AListingStartingBelowTheSurfaceHangsFromIt) {
    // The liner job's listing without its surface station, first station at
    // 300 m (vertical): the string above it still hangs in the hole, as in
    // torque and drag, so the results are those of the listing from 0 m, the
    // hand values above (the 300 m of pipe above the first station weigh
    // 300 x 24.583 = 7.375 t buoyed, which a sweep from 300 m left out).
    std::string fromSurface[2], fromFirstStation[2];
    for (bool dropSurface : {false, true}) {
        WellsiteSnapshot s = MetricLinerJob();
        if (dropSurface)
            s.m_actualStations.erase(s.m_actualStations.begin());
        const PackerSweepRunner runner = EnginePackerSweepRunner(s);
        PackerSettingModel model(std::move(s), 10.0, 400.0, runner);
        model.OnInitDialog();
        model.OnCalculate();
        GridModel& grid = model.ResultsGrid();
        EXPECT_NEAR(CAtof(grid.TextMatrix(2, 1)), 10.70, 0.02 * 10.70) << dropSurface;
        EXPECT_NEAR(CAtof(grid.TextMatrix(1, 1)), 14.68, 0.02 * 14.68) << dropSurface;
        std::string* kept = dropSurface ? fromFirstStation : fromSurface;
        kept[0] = grid.TextMatrix(1, 1);
        kept[1] = grid.TextMatrix(2, 1);
    }
    EXPECT_EQ(fromFirstStation[0], fromSurface[0]);
    EXPECT_EQ(fromFirstStation[1], fromSurface[1]);
}
