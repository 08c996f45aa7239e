#include "wellsite_tools/PackerSettingModel.h"

#include "base/LocaleFreeNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(PackerSettingModel, ResultsFromAScriptedSweepAreOfOneStateOfTheString) {
    std::vector<PackerSweepRequest> calls;
    std::vector<std::size_t> stationCounts;
    PackerSweepRunner runner = [&](const PackerSweepRequest& request) {
        calls.push_back(request);
        stationCounts.push_back(request.stations->size());
        StringForceSweepResult r;
        const double n = static_cast<double>(calls.size() % 2 == 1 ? 1 : 2);
        // The whole string and the string above the packer, each with its
        // own slack-off hookload and fall; the clipped transmitted load must
        // play no part.
        r[kSweepSlackOffHookload] = 300.0 + 10.0 * n;
        r[kSweepSetDownFallWholeString] = n == 1 ? 26.0 : 33.5;
        r[kSweepSlackOffAboveOffset] = 200.0 + 10.0 * n;
        r[kSweepSetDownFallAboveOffset] = n == 1 ? 27.5 : 31.25;
        r[kSweepSetDownAboveOffset] = 1.0;
        return r;
    };
    struct Case {
        double distance;
        double offset;
        PackerStringState state;
        const char* rows[2][2]; // [column][Hookload, SO Weight]
    };
    const Case cases[] = {
        {0.0, 0.01, PackerStringState::HungOffBelow, {{"182.50", "27.50"}, {"188.75", "31.25"}}},
        {90.0, 90.01, PackerStringState::HungOffBelow, {{"182.50", "27.50"}, {"188.75", "31.25"}}},
        {90.0, 90.01, PackerStringState::WholeStringOnHook, {{"284.00", "26.00"}, {"286.50", "33.50"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PackerStringStateName(c.state));
        calls.clear();
        PackerSettingModel model(PackerSnapshot(), 30.0, c.distance, runner);
        model.OnInitDialog();
        model.SetStringState(c.state);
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
        // Row 1: the state's slack-off hookload less its fall; row 2: the fall.
        for (int col = 1; col <= 2; ++col) {
            EXPECT_EQ(model.ResultsGrid().TextMatrix(1, col), c.rows[col - 1][0]) << col;
            EXPECT_EQ(model.ResultsGrid().TextMatrix(2, col), c.rows[col - 1][1]) << col;
        }
    }
    // Choosing the other state once worked works the results again.
    calls.clear();
    PackerSettingModel model(PackerSnapshot(), 30.0, 90.0, runner);
    model.OnInitDialog();
    model.OnCalculate();
    model.SetStringState(PackerStringState::WholeStringOnHook);
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(model.ResultsGrid().TextMatrix(1, 1), "284.00");
}

TEST(PackerSettingModel, APackerAboveTheStringGivesNoResultsButSaysWhy) {
    int runs = 0;
    PackerSweepRunner runner = [&runs](const PackerSweepRequest&) {
        ++runs;
        return StringForceSweepResult{};
    };
    PackerSettingModel model(PackerSnapshot(), 30.0, 10000.0, runner);
    model.OnInitDialog();
    model.OnCalculate();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(model.Message(), "The packer's distance from the bottom reaches past the top of the string (10000.00).");
    EXPECT_EQ(model.ResultsGrid().TextMatrix(1, 1), "");
    EXPECT_EQ(model.ResultsGrid().TextMatrix(2, 1), "");
}

TEST(PackerSettingModel, StationsStandAtThePackerAndTheBottomOfTheString) {
    // Every 30 ft in every unit, with the packer and the bottom of the string
    // on stations of their own: 10,000 - 100.01 = 9,899.99 ft.
    WellsiteSnapshot s = PackerSnapshot();
    s.m_actualStations = {PackerStation(0, 0, 0), PackerStation(12000, 0, 12000)};
    PackerSettingModel model(s, 30.0, 100.0, {});
    const std::vector<SurveyStation> stations = model.CalculationStations();
    auto has = [&stations](double md) {
        return std::any_of(stations.begin(), stations.end(),
                           [md](const SurveyStation& st) { return std::fabs(st[kStationMd] - md) < 1e-9; });
    };
    EXPECT_TRUE(has(9899.99));
    EXPECT_TRUE(has(10000.0));
    EXPECT_TRUE(has(9900.0));
    // In metres the grid is 9.144 m, not 30 m.
    s.m_nLengthUnit = 3;
    PackerSettingModel metric(s, 30.0, 100.0, {});
    const std::vector<SurveyStation> metres = metric.CalculationStations();
    ASSERT_GE(metres.size(), 3u);
    EXPECT_NEAR(metres[1][kStationMd] - metres[0][kStationMd], 9.144, 1e-9);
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

TEST(PackerSettingModel, ARefusedEditKeepsTheExactValueBehindTheText) {
    // 20 t converted to klbs is 44.0925 klbs, shown 44.09: a letter typed
    // and refused puts the text back and leaves the number behind it.
    const double converted = 20.0 / 0.45359237;
    PackerSettingModel model(PackerSnapshot(), converted, 10.0, {});
    model.OnInitDialog();
    EXPECT_EQ(model.SettingWeightText(), "44.09");
    EXPECT_FALSE(model.OnChangeSettingWeight("44.09x"));
    EXPECT_DOUBLE_EQ(model.SettingWeight(), converted);
}

TEST(PackerSettingModel, RealSweepInAVerticalWellSlacksOffTheSettingWeight) {
    // Soft string, vertical: no side force, so every pound slacked off
    // reaches the packer whatever the friction, SO Weight = W, in both states
    // of the string. The buoyed pipe: 19.5 lb/ft x (65.5 - 10) / 65.5 =
    // 16.5229 lb/ft. The packer 100 ft off bottom (the tool pass 100.01 ft):
    // - hung off: the 9,899.99 ft above it, 163.576 klbs, + the block of 40
    //   = 203.58 before, 173.58 with the 30 down;
    // - all on the hook: 10,000 ft, 165.229 + 40 = 205.23, 175.23.
    const struct {
        PackerStringState state;
        double hookload;
    } states[] = {{PackerStringState::HungOffBelow, 173.58}, {PackerStringState::WholeStringOnHook, 175.23}};
    for (const auto& c : states) {
        SCOPED_TRACE(PackerStringStateName(c.state));
        WellsiteSnapshot s = PackerSnapshot();
        const PackerSweepRunner runner = EnginePackerSweepRunner(s);
        PackerSettingModel model(std::move(s), 30.0, 100.0, runner);
        model.OnInitDialog();
        model.SetStringState(c.state);
        model.OnCalculate();
        for (int col = 1; col <= 2; ++col) {
            EXPECT_NEAR(CAtof(model.ResultsGrid().TextMatrix(2, col)), 30.0, 0.01) << col;
            EXPECT_NEAR(CAtof(model.ResultsGrid().TextMatrix(1, col)), c.hookload, 0.05) << col;
        }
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
    // A packer at the bottom: nothing below it, both states are one string.
    for (PackerStringState state : {PackerStringState::HungOffBelow, PackerStringState::WholeStringOnHook}) {
        SCOPED_TRACE(PackerStringStateName(state));
        const PackerSweepRunner runner = EnginePackerSweepRunner(s);
        PackerSettingModel model(s, 30.0, 0.0, runner);
        model.OnInitDialog();
        model.SetStringState(state);
        model.OnCalculate();
        GridModel& grid = model.ResultsGrid();
        EXPECT_NEAR(CAtof(grid.TextMatrix(2, 1)), 27.71, 0.15);
        EXPECT_NEAR(CAtof(grid.TextMatrix(1, 1)), 54.66, 0.15);
        EXPECT_NEAR(CAtof(grid.TextMatrix(2, 2)), 30.0, 0.01);
        EXPECT_NEAR(CAtof(grid.TextMatrix(1, 2)), 79.94, 0.15);
    }
}

namespace {

// An independent soft-string run by hand (Johancsik, Friesen and Dawson,
// "Torque and drag in directional wells", 1984): a smooth well (vertical to
// the kick-off, a constant build, a tangent), the string's buoyed weight per
// length by section, and the slack-off tension integrated from the bottom
// up in small steps: going up by ds, T gains w cos I ds and loses the
// friction mu |w sin I - T dI/ds| ds of the string sliding down (tension
// in a build pulls the string to the high side). Nothing of the engine or
// its stations is used.
struct HandWell {
    double kickOff = 0.0;   // m
    double buildRate = 0.0; // rad per m
    double holdAngle = 0.0; // rad
    double shoe = 0.0;      // bottom of the casing, m
    double casedFriction = 0.0;
    double openFriction = 0.0;
    double Inclination(double md) const {
        return std::clamp((md - kickOff) * buildRate, 0.0, holdAngle);
    }
    double Curvature(double md) const {
        return md > kickOff && Inclination(md) < holdAngle ? buildRate : 0.0;
    }
    double Friction(double md) const { return md <= shoe ? casedFriction : openFriction; }
};

struct HandSection {
    double bottom = 0.0; // m
    double weight = 0.0; // buoyed, t per m
};

// The slack-off tension at the surface, the string running from `from` up,
// starting at `start` there and taking `load` off where it passes `loadAt`.
double HandSlackOff(const HandWell& well, const std::vector<HandSection>& string, double from, double start,
                    double load, double loadAt) {
    auto weightAt = [&string](double md) {
        for (const HandSection& section : string)
            if (md <= section.bottom)
                return section.weight;
        return string.back().weight;
    };
    auto slope = [&](double md, double t) {
        const double w = weightAt(md);
        const double incl = well.Inclination(md);
        return w * std::cos(incl) - well.Friction(md) * std::fabs(w * std::sin(incl) - t * well.Curvature(md));
    };
    const double h = 0.02;
    double t = start;
    bool loaded = false;
    for (double md = from; md > 0.0;) {
        if (!loaded && md <= loadAt + 1e-9) {
            t -= load;
            loaded = true;
        }
        const double step = std::min(h, md);
        // Midpoint rule, upwards.
        const double mid = t + 0.5 * step * slope(md - 0.25 * step, t);
        t += step * slope(md - 0.5 * step, mid);
        md -= step;
    }
    return t;
}

// A liner on a landing string in an offshore metric well, as a new user
// types it: 7 in 43.16 kg/m liner, 947.71 m, its shoe at 2,595 m; a 2.50 m
// running tool (165.1 x 69.85 mm, 130 kg/m) on 5 in 29.02 kg/m drill pipe;
// 1.30 sg mud; 9 5/8 in casing to 1,900 m and 8 1/2 in hole to 2,600 m;
// vertical to 400 m, built at 2.5 deg/30 m to 35 deg (820 m), held to TD.
// The liner-top packer in the hanger, 945.50 m above the bottom (1,649.50
// m), takes 20 t; block 15 t; friction 0.20 / 0.30 and 0.25 / 0.35.
constexpr double kLinerShoe = 2595.0;
constexpr double kLinerLength = 947.71;
constexpr double kRunningTool = 2.50;
constexpr double kPackerAboveBottom = 945.50;
constexpr double kSettingWeight = 20.0;
constexpr double kBlock = 15.0;

double Radians(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }

SurveyStation LinerJobStation(double md) {
    // Minimum curvature of the smooth well, worked here for the listing.
    const double kop = 400.0, rate = Radians(2.5) / 30.0, hold = Radians(35.0);
    const double endBuild = kop + hold / rate;
    SurveyStation s;
    s[kStationMd] = md;
    s[kStationAzimuth] = 0.0;
    if (md <= kop) {
        s[kStationTvd] = md;
        return s;
    }
    const double r = 1.0 / rate;
    const double a = std::min(md, endBuild) - kop;
    const double incl = a * rate;
    s[kStationInclination] = incl * 180.0 / 3.14159265358979323846;
    s[kStationTvd] = kop + r * std::sin(incl);
    s[kStationNorth] = r * (1.0 - std::cos(incl));
    if (md > endBuild) {
        s[kStationTvd] += (md - endBuild) * std::cos(hold);
        s[kStationNorth] += (md - endBuild) * std::sin(hold);
    }
    return s;
}

WellsiteSnapshot LinerOnLandingString() {
    WellsiteSnapshot s;
    s.m_nLengthUnit = 3;
    s.m_nWeightUnit = 2;
    s.m_nDiameterUnit = 2;
    s.m_nMudWeightUnit = 2;
    s.m_wellGeometryGrid = {{"", "Type", "MD", "TVD", "ID"},
                            {"1", "1", "1900", "", "220.5"},
                            {"2", "0", "2600", "", "215.9"},
                            {"3", "", "", "", ""}};
    s.m_drillStringGrid = {{"", "Description", "OD", "ID", "", "", "Weight", "Component", "Length", "Total"},
                           {"1", "7 in liner", "177.8", "157.1", "", "", "43.16", "", "947.71", ""},
                           {"2", "Running tool", "165.1", "69.85", "", "", "130", "", "2.50", ""},
                           {"3", "5 in drill pipe", "127", "108.6", "", "", "29.02", "", "1644.79", ""},
                           {"4", "", "", "", "", "", "", "", "", ""}};
    s.m_strMudWeight = "1.30";
    s.m_frictionFactorGrid = {{"", "Cased Hole", "Open Hole"}, {"1", "0.20", "0.30"}, {"2", "0.25", "0.35"},
                              {"3", "", ""}};
    s.m_strBlockWeight = "15";
    s.m_strTndCalcDepth = "2595";
    // Surveys every 30 m to TD, off the 9.144 m grid of the sweep.
    for (double md = 0.0; md <= 2600.0; md += 30.0)
        s.m_actualStations.push_back(LinerJobStation(md));
    s.m_actualStations.push_back(LinerJobStation(2600.0));
    return s;
}

struct HandLinerJob {
    HandWell well;
    std::vector<HandSection> string;
    double packer = kLinerShoe - kPackerAboveBottom;
};

HandLinerJob HandLinerJobFor(double cased, double open) {
    HandLinerJob job;
    job.well = HandWell{400.0, Radians(2.5) / 30.0, Radians(35.0), 1900.0, cased, open};
    const double buoyancy = 1.0 - 1.30 / 7.85; // steel 7.85 sg
    const double liner = kLinerShoe - kLinerLength;
    job.string = {{liner - kRunningTool, 29.02e-3 * buoyancy},
                  {liner, 130e-3 * buoyancy},
                  {kLinerShoe, 43.16e-3 * buoyancy}};
    return job;
}

} // namespace

TEST(PackerSettingModel, ALinerTopPackerIsSetInTheStateTheWindowNames) {
    // By hand (HandSlackOff) for each friction pair and state: the slack-off
    // hookload before setting, the fall dH that puts the 20 t on the packer,
    // and the hookload after (before - dH). The window's Hookload + SO
    // Weight is that state's slack-off hookload, and the hand string, slacked
    // off by the window's SO Weight, puts the 20 t on the packer.
    const double pairs[2][2] = {{0.20, 0.30}, {0.25, 0.35}};
    for (PackerStringState state : {PackerStringState::HungOffBelow, PackerStringState::WholeStringOnHook}) {
        SCOPED_TRACE(PackerStringStateName(state));
        WellsiteSnapshot s = LinerOnLandingString();
        const PackerSweepRunner runner = EnginePackerSweepRunner(s);
        PackerSettingModel model(std::move(s), kSettingWeight, kPackerAboveBottom, runner);
        model.OnInitDialog();
        model.SetStringState(state);
        model.OnCalculate();
        const GridModel& grid = model.ResultsGrid();
        ASSERT_EQ(grid.Cols(), 3);
        for (int col = 1; col <= 2; ++col) {
            SCOPED_TRACE(col);
            const HandLinerJob job = HandLinerJobFor(pairs[col - 1][0], pairs[col - 1][1]);
            const bool hungOff = state == PackerStringState::HungOffBelow;
            const double from = hungOff ? job.packer : kLinerShoe;
            auto hook = [&](double load) {
                return kBlock + HandSlackOff(job.well, job.string, from, 0.0, load, job.packer);
            };
            const double before = hook(0.0);
            const double fall = before - hook(kSettingWeight);
            const double hookload = CAtof(grid.TextMatrix(1, col));
            const double soWeight = CAtof(grid.TextMatrix(2, col));
            EXPECT_NEAR(soWeight, fall, 0.3);
            EXPECT_NEAR(hookload, before - fall, 0.3);
            EXPECT_NEAR(hookload + soWeight, before, 0.3);
            // The load on the packer when the hand string's hook falls by the
            // window's SO Weight (found by halving).
            double low = 0.0, high = 2.0 * kSettingWeight;
            for (int i = 0; i < 50; ++i) {
                const double mid = 0.5 * (low + high);
                (before - hook(mid) < soWeight ? low : high) = mid;
            }
            EXPECT_NEAR(low, kSettingWeight, 0.3);
        }
    }
}

TEST(PackerSettingModel, TheHandRunMatchesTheClosedFormsItStandsFor) {
    // The hand integration itself, on what has a closed form: the J-well of
    // the test above (82.37 and 54.66 klbs slack-off hookloads without and
    // with 30 klbs down at the bottom, mu 0.25, w 16.523 lb/ft), and a
    // vertical string of 10,000 ft, w 16.523 lb/ft: 165.23 whatever mu.
    const double feet = 0.3048;
    HandWell jWell{2000.0 * feet, Radians(3.0) / (100.0 * feet), Radians(60.0), 0.0, 0.25, 0.25};
    const std::vector<HandSection> pipe = {{10000.0 * feet, 16.523e-3 / feet}};
    const double bottom = 10000.0 * feet;
    EXPECT_NEAR(HandSlackOff(jWell, pipe, bottom, 0.0, 0.0, bottom), 82.37, 0.02);
    EXPECT_NEAR(HandSlackOff(jWell, pipe, bottom, 0.0, 30.0, bottom), 54.66, 0.02);
    HandWell vertical{1e9, 0.0, 0.0, 0.0, 0.3, 0.3};
    EXPECT_NEAR(HandSlackOff(vertical, pipe, bottom, 0.0, 0.0, bottom), 165.23, 0.01);
}

TEST(PackerSettingModel, AListingStartingBelowTheSurfaceHangsFromIt) {
    // The liner job's listing without its surface station and the stations
    // down to 300 m (vertical): the string above the first station still
    // hangs in the hole, as in torque and drag, so the results are those of
    // the listing from 0 m.
    std::string fromSurface[2][2], fromFirstStation[2][2];
    for (bool dropSurface : {false, true}) {
        WellsiteSnapshot s = LinerOnLandingString();
        if (dropSurface)
            s.m_actualStations.erase(s.m_actualStations.begin(), s.m_actualStations.begin() + 10);
        const PackerSweepRunner runner = EnginePackerSweepRunner(s);
        PackerSettingModel model(std::move(s), kSettingWeight, kPackerAboveBottom, runner);
        model.OnInitDialog();
        model.OnCalculate();
        auto& kept = dropSurface ? fromFirstStation : fromSurface;
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 2; ++col)
                kept[row - 1][col - 1] = model.ResultsGrid().TextMatrix(row, col);
    }
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            EXPECT_EQ(fromFirstStation[row][col], fromSurface[row][col]) << row << ", " << col;
}
