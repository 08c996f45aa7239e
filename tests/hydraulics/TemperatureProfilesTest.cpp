// The temperature profiles window's rules without the window: the static
// profile from one gradient, a sea-water section or a table of gradients,
// the lines derived from it, the temperatures at one depth, the typing rules
// and the store into the project's record.

#include "hydraulics/TemperatureProfiles.h"

#include "document/ProjectDocument.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridKeys.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

Points StaticPoints(const ChartSettings& chart) {
    Points points;
    const ChartSeries& series = chart.series.at(0);
    for (size_t i = 0; i < series.x.size(); ++i)
        points.emplace_back(series.x[i], series.y[i]);
    return points;
}

// The deepest well-geometry TVD is 10,000.
void DeepestGeometryTvd(ProjectDocument& doc, const char* tvd) {
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(3);
    geometry.SetTextMatrix(1, 3, "4000");
    geometry.SetTextMatrix(2, 3, tvd);
}

// The profiles worked by hand below: 60 at the surface and 1.3 per 100 ft.
void SixtyAndOnePointThree(ProjectDocument& doc) {
    doc.m_tempGradients.m_strSurfaceTemp = "60.0";
    doc.m_tempGradients.m_strTempGradient = "1.3";
}

struct ProfileCase {
    const char* what;
    std::function<void(TemperatureGradientData&)> record;
    Points points;
    std::vector<std::pair<const char*, const char*>> staticAt; // TVD typed, static temperature shown
    const char* gradientShown;
};

TEST(TemperatureProfilesTest, StaticProfileAndTemperatureAtDepth) {
    const ProfileCase cases[] = {
        {"one gradient onshore", [](TemperatureGradientData&) {}, {{60, 0}, {190, -10000}},
         {{"5000", "125.00"}, {"0", "60.00"}}, "1.3"},
        {"a sea-water section above the formation",
         [](TemperatureGradientData& r) {
             r.m_bOffshore = 1;
             r.m_strWaterDepth = "1000";
             r.m_strWaterGradient = "-1.0";
         },
         {{60, 0}, {50, -1000}, {167, -10000}},
         {{"500", "55.00"}, {"2000", "63.00"}}, "1.3"},
        {"a table of gradients",
         [](TemperatureGradientData& r) {
             r.m_bMultipleGradients = 1;
             r.m_strGradientTable = "2000|1.0$6000|2.0$|#";
         },
         {{60, 0}, {80, -2000}, {160, -6000}},
         {{"4000", "120.00"}, {"1000", "70.00"}, {"6000", "160.00"}, {"7000", "-999.25"}}, "1.667"},
        // Three layers, each adding its gradient over its part above the
        // depth: 60 + 20 at 1000, 60 + 40 + 14 at 3000, 60 + 40 + 42 + 30 at
        // 8000.
        {"a table of three layers",
         [](TemperatureGradientData& r) {
             r.m_bMultipleGradients = 1;
             r.m_strGradientTable = "2000|2.0$5000|1.4$10000|1.0$|#";
         },
         {{60, 0}, {100, -2000}, {142, -5000}, {192, -10000}},
         {{"1000", "80.00"}, {"3000", "114.00"}, {"8000", "172.00"}}, "1.320"},
        {"a table without a filled row",
         [](TemperatureGradientData& r) { r.m_bMultipleGradients = 1; }, {{60, 0}},
         {{"100", "-999.25"}, {"0", "60.00"}}, "0.0"},
        {"points are whole numbers",
         [](TemperatureGradientData& r) { r.m_strSurfaceTemp = "60.9"; }, {{60, 0}, {190, -10000}},
         {{"0", "60.90"}}, "1.3"},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectDocument doc;
        DeepestGeometryTvd(doc, "10000");
        SixtyAndOnePointThree(doc);
        c.record(doc.m_tempGradients);
        TempGradsState state;
        LoadTempGradsState(doc, state);
        const ChartSettings chart = UpdateTemperatureChart(state);
        EXPECT_EQ(StaticPoints(chart), c.points);
        EXPECT_EQ(state.m_strTempGradient, c.gradientShown);
        for (const auto& [tvd, expected] : c.staticAt) {
            TempFieldEdited(state, TempField::InterpTvd, tvd);
            InterpolateTemperatures(state);
            EXPECT_EQ(state.m_strStaticTemp, expected) << "at TVD " << tvd;
        }
    }
}

TEST(TemperatureProfilesTest, ATypedWaterGradientOfZeroIsASeaOfOneTemperature) {
    // Offshore in 1,000 ft of water at 60 degF throughout, 1.3 degF per
    // 100 ft below the mudline: static at 5,000 ft TVD is
    // 60 + 0 x 10 + 1.3 x (5,000 - 1,000) / 100 = 112.00. Read as the
    // -1.0 per 100 ft of the offshore default it would be 60 - 10 + 52 =
    // 102.00, every static temperature below the mudline 10 degF low.
    ProjectDocument doc;
    DeepestGeometryTvd(doc, "10000");
    SixtyAndOnePointThree(doc);
    TempGradsState state;
    LoadTempGradsState(doc, state);
    TempOffshoreClicked(state, true);
    TempFieldEdited(state, TempField::WaterDepth, "1000");
    EXPECT_EQ(TempFieldEdited(state, TempField::WaterGradient, "0", true), "0");
    UpdateTemperatureChart(state);
    for (const auto& [tvd, expected] : {std::pair{"500", "60.00"}, std::pair{"5000", "112.00"}}) {
        TempFieldEdited(state, TempField::InterpTvd, tvd);
        InterpolateTemperatures(state);
        EXPECT_EQ(state.m_strStaticTemp, expected) << "at TVD " << tvd;
    }
    StoreTempGradients(state, doc);
    EXPECT_EQ(doc.m_tempGradients.m_strWaterGradient, "0");
}

TEST(TemperatureProfilesTest, ANewProjectHoldsItsDefaultsInTheUnitInForce) {
    // 60 degF and 1.3 degF per 100 ft in degC, the unit of a new project.
    ProjectDocument doc;
    ASSERT_EQ(doc.m_nTemperatureUnit, 1);
    DeepestGeometryTvd(doc, "10000");
    TempGradsState state;
    LoadTempGradsState(doc, state);
    EXPECT_EQ(state.m_strSurfaceTemp, "15.56");
    EXPECT_EQ(state.m_strTempGradient, "0.72");
    UpdateTemperatureChart(state);
    TempFieldEdited(state, TempField::InterpTvd, "10000");
    InterpolateTemperatures(state);
    EXPECT_EQ(state.m_strStaticTemp, "87.56") << "15.56 + 100 x 0.72, not 190";
    EXPECT_EQ(TempGradsState().m_strSurfaceTemp, "15.56") << "the window's own default";
}

TEST(TemperatureProfilesTest, ChartOfTheFourProfiles) {
    // The lines' correlations are Fahrenheit ones: 60 degF and 1.3 degF per
    // 100 ft, worked by hand below.
    ProjectDocument doc;
    doc.m_nTemperatureUnit = 2;
    DeepestGeometryTvd(doc, "10000");
    SixtyAndOnePointThree(doc);
    TempGradsState state;
    LoadTempGradsState(doc, state);
    const ChartSettings chart = UpdateTemperatureChart(state);
    EXPECT_EQ(chart.title, "Temperature Gradients");
    EXPECT_EQ(chart.xAxis.title, "Temperature (degF)");
    EXPECT_EQ(chart.yAxis.title, "TVD (ft)");
    EXPECT_TRUE(chart.yAxis.inverted) << "depth downward";
    ASSERT_EQ(chart.series.size(), 4u);
    const std::pair<const char*, ChartColour> looks[4] = {
        {"Static", 0xFF0000FFu}, {"Drilling", 0xFF00FF00u}, {"Cementing", 0xFFFF0000u}, {"Production", 0xFFFFFF00u}};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(chart.series[s].name, looks[s].first);
        EXPECT_EQ(chart.series[s].colour, looks[s].second);
    }
    // Drilling runs from 0.9 x 190 - 0.8 x 0.013 x 0.66666 x 10000 at the
    // surface to 0.95 x 190 at the bottom; production ends on the static line.
    EXPECT_NEAR(chart.series[1].x[0], 101.6672, 1e-3);
    EXPECT_NEAR(chart.series[1].x[1], 180.5, 1e-9);
    EXPECT_EQ(chart.series[1].y, (std::vector<double>{0.0, -10000.0}));
    EXPECT_NEAR(chart.series[3].x[1], 190.0, 1e-9);

    // Cementing: circulating (1.342 - 0.2228 x 1.3) x 190 + 33.54 x 1.3 -
    // 102.1 = 141.4504 at the bottom, cementing 141.4504 + 0.25 x (190 -
    // 141.4504) = 153.5878, at the surface 60 + 0.3 x 93.5878 = 88.07634;
    // half way down 120.83.
    TempFieldEdited(state, TempField::InterpTvd, "5000");
    InterpolateTemperatures(state);
    EXPECT_EQ(state.m_strDrillingTemp, "141.08");
    EXPECT_EQ(state.m_strProductionTemp, "163.58");
    EXPECT_EQ(state.m_strCementingTemp, "120.83");
}

// One well in a Fahrenheit and in a Celsius project: 50 degF (10 degC) at
// the surface, 1.8 degF (1.0 degC) per 100 ft, profiles to 10,000 ft. By
// hand in degF: static 230 at the bottom; circulating (1.342 - 0.2228 x
// 1.8) x 230 + 33.54 x 1.8 - 102.1 = 174.6928, cementing 174.6928 + 0.25 x
// (230 - 174.6928) = 188.5196 at the bottom and 50 + 0.3 x 138.5196 =
// 91.55588 at the top; drilling 0.9 x 230 - 0.8 x 1.8 x 0.66666 x 100 =
// 111.00096 to 0.95 x 230 = 218.5; production 0.95 x 230 - 0.5 x 1.8 x
// 0.66666 x 100 = 158.50060 to 230; each line straight between. In degC
// every value is (T - 32) / 1.8.
TEST(TemperatureProfilesTest, TheSameWellInEitherTemperatureUnit) {
    struct Depth {
        const char* tvd;
        const char *staticAt, *drillingAt, *cementingAt, *productionAt;
    };
    struct Case {
        int unit;
        const char *surface, *gradient;
        std::vector<Depth> depths;
    } cases[] = {{2, "50", "1.8",
                  {{"1000", "68.00", "121.75", "101.25", "165.65"},
                   {"4000", "122.00", "154.00", "130.34", "187.10"},
                   {"8000", "194.00", "197.00", "169.13", "215.70"}}},
                 {1, "10", "1.0",
                  {{"1000", "20.00", "49.86", "38.47", "74.25"},
                   {"4000", "50.00", "67.78", "54.63", "86.17"},
                   {"8000", "90.00", "91.67", "76.18", "102.06"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit == 1 ? "degC" : "degF");
        ProjectDocument doc;
        doc.m_nTemperatureUnit = c.unit;
        DeepestGeometryTvd(doc, "10000");
        doc.m_tempGradients.m_strSurfaceTemp = c.surface;
        doc.m_tempGradients.m_strTempGradient = c.gradient;
        TempGradsState state;
        LoadTempGradsState(doc, state);
        UpdateTemperatureChart(state);
        for (const Depth& d : c.depths) {
            TempFieldEdited(state, TempField::InterpTvd, d.tvd);
            InterpolateTemperatures(state);
            EXPECT_EQ(state.m_strStaticTemp, d.staticAt) << d.tvd;
            EXPECT_EQ(state.m_strDrillingTemp, d.drillingAt) << d.tvd;
            EXPECT_EQ(state.m_strCementingTemp, d.cementingAt) << d.tvd;
            EXPECT_EQ(state.m_strProductionTemp, d.productionAt) << d.tvd;
        }
    }
}

TEST(TemperatureProfilesTest, UnitsAndTheProfilesBottom) {
    ProjectDocument doc;
    doc.m_nLengthUnit = 3;
    doc.m_nTemperatureUnit = 2;
    TempGradsState state;
    LoadTempGradsState(doc, state);
    EXPECT_EQ(state.m_dProfileTvd, 6000.0) << "no geometry: 6000 m";
    EXPECT_EQ(state.m_dGradientLength, 30.0);
    EXPECT_EQ(state.m_gradientGrid.TextMatrix(0, 1), "TVD (m)");
    EXPECT_EQ(state.m_gradientGrid.TextMatrix(0, 2), "Temp Gradient (degF / 30m)");
    EXPECT_EQ(UpdateTemperatureChart(state).xAxis.title, "Temperature (degF)");

    // A table sets the bottom; without it the metric default comes back.
    state.m_gradientGrid.SetTextMatrix(1, 1, "2500");
    TempGradientAfterEdit(state, 1, 1);
    TempMultipleGradientsClicked(state, true);
    EXPECT_EQ(state.m_dProfileTvd, 2500.0);
    TempMultipleGradientsClicked(state, false);
    EXPECT_EQ(state.m_dProfileTvd, 6000.0) << "6000 m, not 20000 m";

    // A profile of no depth has no lines to interpolate on.
    DeepestGeometryTvd(doc, "0");
    state.m_dProfileTvd = 0.0;
    InterpolateTemperatures(state);
    EXPECT_EQ(state.m_strDrillingTemp, "-999.25");
}

TEST(TemperatureProfilesTest, TypedInputsAreCleaned) {
    const struct {
        TempField field;
        const char* typed;
        bool finished;
        const char* shown;
    } cases[] = {
        // Water of one temperature down to the mudline is a real sea: a
        // typed 0 is a gradient, not a blank.
        {TempField::WaterGradient, "0", true, "0"},
        {TempField::WaterGradient, "", true, "-1.0"},
        {TempField::WaterGradient, "-", false, "-"}, // on the way to "-2"
        {TempField::WaterGradient, "abc", false, "-1.0"},
        {TempField::WaterGradient, "-2.5", true, "-2.5"},
        {TempField::SurfaceTemp, "1x5", false, "0.0"},
        {TempField::SurfaceTemp, "-5", false, "-5"},
        {TempField::TempGradient, "1.5", false, "1.5"},
        {TempField::WaterDepth, "5x", false, "0.0"},
        {TempField::InterpTvd, "12a", false, "0.0"},
    };
    for (const auto& c : cases) {
        TempGradsState state;
        EXPECT_EQ(TempFieldEdited(state, c.field, c.typed, c.finished), c.shown) << c.typed;
        EXPECT_EQ(state.m_bSaved, 0);
    }
}

TEST(TemperatureProfilesTest, MdGivesTheTvdOfTheSurveysOrZero) {
    ProjectDocument doc;
    TempGradsState state;
    LoadTempGradsState(doc, state);
    TempFieldEdited(state, TempField::InterpMd, "1500");
    EXPECT_EQ(state.m_strInterpTvd, "0.00") << "no surveys and no plan";

    // A 60-degree line of actual surveys to MD 2,000, a vertical plan below.
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    doc.m_surveysPage.m_actualSurveys = {headings, {"1", "0", "60", "0", "0", "0", "0"},
                                         {"2", "2000", "60", "0", "1000", "1732.05", "0"}};
    doc.m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                    {"2", "10000", "0", "0", "10000", "0", "0"}};
    LoadTempGradsState(doc, state);
    TempFieldEdited(state, TempField::InterpMd, "1000");
    EXPECT_EQ(state.m_strInterpTvd, "500.00");
    TempFieldEdited(state, TempField::InterpMd, "5000");
    EXPECT_EQ(state.m_strInterpTvd, "5000.00") << "below the surveys: the plan";
}

TEST(TemperatureProfilesTest, GradientTableTyping) {
    ProjectDocument doc;
    doc.m_tempGradients.m_bMultipleGradients = 1;
    TempGradsState state;
    LoadTempGradsState(doc, state);
    GridModel& grid = state.m_gradientGrid;
    auto type = [&](int row, int col, const char* text) {
        grid.SetTextMatrix(row, col, text);
        EXPECT_TRUE(TempGradientAfterEdit(state, row, col));
    };
    type(1, 1, "5000");
    EXPECT_EQ(grid.Rows(), 2) << "no new row before the gradient is typed";
    type(1, 2, "1.2");
    EXPECT_EQ(grid.Rows(), 3) << "a blank row for the next gradient";
    // A layer typed below a deeper one is kept as typed and, once its
    // gradient makes it complete, moves to its place by depth.
    type(2, 1, "3000");
    EXPECT_EQ(grid.TextMatrix(2, 1), "3000") << "kept as typed";
    type(2, 2, "1.0");
    EXPECT_EQ(grid.TextMatrix(1, 1), "3000");
    EXPECT_EQ(grid.TextMatrix(1, 2), "1.0");
    EXPECT_EQ(grid.TextMatrix(2, 1), "5000");
    EXPECT_EQ(grid.TextMatrix(2, 2), "1.2");
    {
        // Two gradients at one depth: refused with the depth named, the
        // grid keeping what was typed.
        TestUserInterface ui;
        ui.ExpectMessage("Two rows at 3000.00 ft give different gradients: one depth takes one gradient. "
                         "Correct one of them.");
        type(2, 1, "abc");
        EXPECT_EQ(grid.TextMatrix(2, 1), "3000") << "a letter takes the TVD above";
    }
    type(2, 1, "5000");
    type(1, 2, "ab");
    EXPECT_EQ(grid.TextMatrix(1, 2), "0.0");
    type(2, 1, "8000");
    type(2, 2, "2");
    EXPECT_EQ(state.m_dProfileTvd, 8000.0) << "the deepest row is the profiles' bottom";
    type(2, 1, "");
    EXPECT_EQ(grid.TextMatrix(2, 1), "") << "an emptied TVD is no depth, not the one above";
    type(2, 1, "8000");
    EXPECT_EQ(grid.TextMatrix(2, 0), "2");

    // One cell selected: Backspace empties it; whole rows: they are deleted.
    grid.Select(2, 2);
    EXPECT_TRUE(TempGradientKeyPress(state, 8));
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.Rows(), 4);
    TestUserInterface ui;
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    grid.Select(1, 1, 2, 2);
    EXPECT_TRUE(TempGradientKeyPress(state, 8));
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "");

    // The grey table of a single gradient takes no typing.
    TempMultipleGradientsClicked(state, false);
    grid.SetRow(1);
    EXPECT_FALSE(TempGradientKeyPress(state, 8));
}

// A TVD or gradient too large for a double (400 digits) or a word is no
// entry: left in the table, it would make the profiles' bottom infinite and
// the average gradient shown read "nan".
TEST(TemperatureProfilesTest, TextsThatAreNoFiniteNumbersAreNoEntries) {
    const std::string huge(400, '9');
    TestUserInterface ui;
    struct Entry {
        const char* what;
        std::string stored; // the project's table
        std::function<void(TempGradsState&)> enter;
        const char* tvdShown;
        const char* gradientShown;
    };
    const Entry entries[] = {
        {"pasted", "", [&](TempGradsState& s) {
             ui.SetClipboardText(huge + "\t1.5\r\nabc\t" + huge + "\r\n");
             s.m_gradientGrid.Select(1, 1);
             TempGradientKeyPress(s, kGridCharPaste);
         },
         "", "1.5"},
        {"typed", "", [&](TempGradsState& s) {
             s.m_gradientGrid.SetTextMatrix(1, 1, huge);
             TempGradientAfterEdit(s, 1, 1);
             s.m_gradientGrid.SetTextMatrix(1, 2, huge);
             TempGradientAfterEdit(s, 1, 2);
         },
         "0.0", "0.0"},
        {"stored", huge + "|1.5$abc|" + huge + "$|#", [](TempGradsState&) {}, "", "1.5"},
    };
    for (const Entry& e : entries) {
        ProjectDocument doc;
        doc.m_tempGradients.m_bMultipleGradients = 1;
        doc.m_tempGradients.m_strGradientTable = e.stored;
        TempGradsState state;
        LoadTempGradsState(doc, state);
        e.enter(state);
        EXPECT_EQ(state.m_gradientGrid.TextMatrix(1, 1), e.tvdShown) << e.what;
        EXPECT_EQ(state.m_gradientGrid.TextMatrix(1, 2), e.gradientShown) << e.what;
        EXPECT_EQ(state.m_gradientGrid.TextMatrix(2, 1), "") << e.what;
        EXPECT_EQ(state.m_gradientGrid.TextMatrix(2, 2), "") << e.what;
        EXPECT_EQ(state.m_dProfileTvd, 20000.0) << e.what;
        UpdateTemperatureChart(state);
        EXPECT_EQ(state.m_strTempGradient, "0.0") << e.what << ": no gradient row";
    }

    TempGradsState state;
    EXPECT_EQ(TempFieldEdited(state, TempField::SurfaceTemp, huge), "0.0");
    EXPECT_EQ(TempFieldEdited(state, TempField::WaterDepth, huge), "0.0");
}

// The paste of a 55-digit TVD and a 180-digit gradient (finite numbers, but
// 1e55 ft x 1e180 degF / 100 ft gives temperatures of 233 digits and a
// cementing line of inf - inf) is told and not kept; what the window then
// shows is numbers, never "nan" or "inf".
TEST(TemperatureProfilesTest, AValueNoWellHasIsToldAndNotKept) {
    const std::string tvd55 = "1" + std::string(54, '0');
    const std::string gradient180 = "2" + std::string(179, '0');
    for (const int celsius : {0, 1}) {
        SCOPED_TRACE(celsius ? "degC" : "degF");
        TestUserInterface ui;
        ProjectDocument doc;
        doc.m_nTemperatureUnit = celsius ? 1 : 2;
        doc.m_tempGradients.m_bMultipleGradients = 1;
        DeepestGeometryTvd(doc, "10000");
        TempGradsState state;
        LoadTempGradsState(doc, state);
        ui.SetClipboardText("5000\t1.2\r\n" + tvd55 + "\t" + gradient180 + "\r\n");
        state.m_gradientGrid.Select(1, 1);
        ui.ExpectMessage("Error: TVD " + tvd55 +
                         " ft is deeper than any well (at most 100,000 ft, 30,480 m): the value is not kept.");
        ASSERT_TRUE(TempGradientKeyPress(state, kGridCharPaste));
        EXPECT_EQ(state.m_gradientGrid.TextMatrix(1, 1), "5000");
        EXPECT_EQ(state.m_gradientGrid.TextMatrix(1, 2), "1.2");
        EXPECT_EQ(state.m_gradientGrid.TextMatrix(2, 1), "");
        EXPECT_EQ(state.m_gradientGrid.TextMatrix(2, 2), "");
        EXPECT_EQ(state.m_dProfileTvd, 5000.0);
        UpdateTemperatureChart(state);
        TempFieldEdited(state, TempField::InterpTvd, "5000");
        InterpolateTemperatures(state);
        for (const std::string* shown : {&state.m_strStaticTemp, &state.m_strDrillingTemp, &state.m_strCementingTemp,
                                         &state.m_strProductionTemp}) {
            EXPECT_LT(shown->size(), 10u) << *shown;
            EXPECT_EQ(shown->find_first_not_of("-.0123456789"), std::string::npos) << *shown;
        }
    }
}

// The bounds, typed: 100,000 ft (30,480 m) deep at most, no negative depth,
// gradients up to 20 degF per 100 ft either way. In a metric project the
// gradient is per 30 m (98.424 ft): 20 degF / 100 ft is 20 / 1.8 x 0.98424
// = 10.94 degC per 30 m. A refused value keeps what the edit held.
TEST(TemperatureProfilesTest, TheBoundsOfTypedDepthsAndGradients) {
    struct Case {
        int lengthUnit;
        bool celsius;
        TempField field;
        const char* typed;
        bool kept;
    };
    const Case cases[] = {
        {1, false, TempField::InterpTvd, "100000", true},  {1, false, TempField::InterpTvd, "100001", false},
        {3, true, TempField::InterpTvd, "30480", true},    {3, true, TempField::InterpTvd, "30490", false},
        {1, false, TempField::WaterDepth, "-5", false},     {1, false, TempField::TempGradient, "20", true},
        {1, false, TempField::TempGradient, "20.5", false}, {1, false, TempField::WaterGradient, "-20", true},
        {1, false, TempField::WaterGradient, "-21", false}, {3, true, TempField::TempGradient, "10.9", true},
        {3, true, TempField::TempGradient, "11.0", false},  {1, true, TempField::TempGradient, "11.2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestUserInterface ui;
        ProjectDocument doc;
        doc.m_nLengthUnit = c.lengthUnit;
        doc.m_nTemperatureUnit = c.celsius ? 1 : 2;
        TempGradsState state;
        LoadTempGradsState(doc, state);
        const std::string before = c.field == TempField::InterpTvd      ? state.m_strInterpTvd
                                   : c.field == TempField::WaterDepth   ? state.m_strWaterDepth
                                   : c.field == TempField::TempGradient ? state.m_strTempGradient
                                                                        : state.m_strWaterGradient;
        if (!c.kept)
            ui.ExpectMessage("");
        EXPECT_EQ(TempFieldEdited(state, c.field, c.typed), c.kept ? std::string(c.typed) : before);
        if (!c.kept) {
            ASSERT_FALSE(ui.Shown().empty());
            EXPECT_NE(ui.Shown().back().find("not kept"), std::string::npos) << ui.Shown().back();
        }
    }
}

TEST(TemperatureProfilesTest, StoreAndOpenAgain) {
    ProjectDocument doc;
    SixtyAndOnePointThree(doc);
    doc.m_bProjectSaved = 1;
    doc.m_tempGradients.m_bOffshore = 1;
    doc.m_tempGradients.m_strWaterDepth = "800";
    doc.m_tempGradients.m_strWaterGradient = "-2.0";
    TempGradsState state;
    LoadTempGradsState(doc, state);
    EXPECT_EQ(state.m_strWaterGradient, "-2.0") << "opening keeps a stored water gradient";
    EXPECT_EQ(state.m_bSaved, 1);
    EXPECT_EQ(doc.m_bProjectSaved, 1);

    TempMultipleGradientsClicked(state, true);
    EXPECT_EQ(state.m_bOffshore, 0);
    EXPECT_EQ(state.m_strWaterGradient, "0.0");
    state.m_gradientGrid.SetTextMatrix(1, 1, "2000");
    TempGradientAfterEdit(state, 1, 1);
    state.m_gradientGrid.SetTextMatrix(1, 2, "1.0");
    TempGradientAfterEdit(state, 1, 2);
    UpdateTemperatureChart(state);
    StoreTempGradients(state, doc);
    EXPECT_EQ(state.m_bSaved, 1);
    EXPECT_EQ(doc.m_bProjectSaved, 0) << "a stored change is a change of the project";
    const TemperatureGradientData& record = doc.m_tempGradients;
    EXPECT_EQ(record.m_bMultipleGradients, 1);
    EXPECT_EQ(record.m_bOffshore, 0);
    EXPECT_EQ(record.m_strTempGradient, "1.000");
    EXPECT_EQ(record.m_strGradientTable, "2000|1.0$|#");

    TempGradsState reopened;
    LoadTempGradsState(doc, reopened);
    EXPECT_EQ(reopened.m_gradientGrid.Rows(), 3);
    EXPECT_EQ(reopened.m_gradientGrid.TextMatrix(1, 1), "2000");
    EXPECT_EQ(reopened.m_dProfileTvd, 2000.0);
}

TEST(TemperatureProfilesTest, AnOversizedStoredTableIsCut) {
    ProjectDocument doc;
    std::string table;
    for (int row = 1; row <= 80; ++row)
        table += std::to_string(row * 100) + "|1.0$";
    doc.m_tempGradients.m_strGradientTable = table + "|#";
    TempGradsState state;
    LoadTempGradsState(doc, state);
    EXPECT_EQ(state.m_gradientGrid.Rows(), kMaxTempGradientRows + 1);
}

} // namespace
