// The survey grid's rows computed and interpolated by the engine.
#include "engines/surveys/CSurveys.h"

#include "platform/grid/GridModel.h"
#include "tests/engines/surveys/SurveyTestData.h"
#include "tests/support/TestUserInterface.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

const double kGridArcRadius = 2000.0 / M_PI;

// A survey grid of the actual-survey layout (13 columns) or the raw layout
// (29), one row per station: MD, inclination, azimuth; row 1 is the tie-on at
// TVD, north and east 0.
struct SurveyGrid {
    explicit SurveyGrid(const std::vector<std::vector<double>>& rows, int listing = kActualSurveysListing)
        : grid(1, listing == kRawSurveysListing ? 29 : 13), listing(listing) {
        const int inc = listing == kRawSurveysListing ? 8 : 2;
        const int out = listing == kRawSurveysListing ? 20 : 4;
        for (const auto& row : rows) {
            int r = grid.Rows();
            grid.SetRows(r + 1);
            grid.SetTextMatrix(r, 1, FormatShortest(row[0]));
            grid.SetTextMatrix(r, inc, FormatShortest(row[1]));
            grid.SetTextMatrix(r, inc + 1, FormatShortest(row[2]));
        }
        for (int c = out; c < out + 3; ++c)
            grid.SetTextMatrix(1, c, "0");
    }

    void Compute(int method, int perLength = 100, double vsAzimuth = 0, double originN = 0, double originE = 0,
                 int useSag = 0) {
        CSurveys surveys;
        int computeFlag = 1;
        for (int r = 2; r < grid.Rows(); ++r)
            surveys.CalcWellpathRow(&vsAzimuth, &originN, &originE, &perLength, grid, &method, &r, &listing,
                                    &computeFlag, useSag);
    }

    // A computed value of row r: 0 TVD, 1 north, 2 east, 3 VS, 4 tool face,
    // 5 DLS, 6 build, 7 turn, 8 course length.
    const std::string& Text(int r, int item) const {
        return grid.TextMatrix(r, (listing == kRawSurveysListing ? 20 : 4) + item);
    }
    double Value(int r, int item) const { return CAtof(Text(r, item)); }

    GridModel grid;
    int listing;
};

} // namespace

TEST(CSurveysGrid, ReferenceWellsByMinimumCurvature) {
    struct Case {
        const char* file;
        int perLength;
        double tolerance;
    } cases[] = {{"surveys/iscwsa1_survey.csv", 30, 0.01}, {"surveys/iscwsa2_survey.csv", 100, 0.04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto rows = ReadSurveyFixture(c.file);
        SurveyGrid g(rows);
        g.Compute(kMinimumCurvature, c.perLength);
        for (size_t i = 1; i < rows.size(); ++i)
            ASSERT_NEAR(g.Value(static_cast<int>(i) + 1, 0), rows[i][3], c.tolerance) << "MD " << rows[i][0];
    }
}

TEST(CSurveysGrid, TwoStationHandExample) {
    auto r = ReadSurveyFixture("surveys/mcm_two_station_example.csv").at(0);
    SurveyGrid g({{r[0], r[1], r[2]}, {r[3], r[4], r[5]}});
    g.Compute(kMinimumCurvature);
    EXPECT_NEAR(g.Value(2, 1), r[8], 0.005);
    EXPECT_NEAR(g.Value(2, 2), r[9], 0.005);
    EXPECT_NEAR(g.Value(2, 0), r[10], 0.005);
    EXPECT_NEAR(g.Value(2, 5), r[6], 0.005); // dogleg over a 100 ft course
    EXPECT_EQ(g.Text(2, 6), "10.0000");    // build 15 -> 25
    EXPECT_EQ(g.Text(2, 7), "25.0000");    // turn 20 -> 45
}

TEST(CSurveysGrid, PositionsByEachMethod) {
    // Shapes with known answers: a hold (every method exact), a quarter
    // circle in a vertical plane (exact for minimum curvature and radius of
    // curvature), a quarter circle in the horizontal plane (exact for minimum
    // curvature; radius of curvature uses the average angle at a constant
    // inclination), and a horizontal turn through north.
    const double r = kGridArcRadius, h = 1000 * std::sqrt(0.5);
    struct Case {
        const char* what;
        std::vector<std::vector<double>> rows;
        int method;
        double tvd, north, east;
    } cases[] = {
        {"hold, min. curvature", {{0, 30, 60}, {100, 30, 60}}, kMinimumCurvature, 86.6025, 25, 43.3013},
        {"hold, tangential", {{0, 30, 60}, {100, 30, 60}}, kTangential, 86.6025, 25, 43.3013},
        {"hold, average angle", {{0, 30, 60}, {100, 30, 60}}, kAverageAngle, 86.6025, 25, 43.3013},
        {"hold, radius of curvature", {{0, 30, 60}, {100, 30, 60}}, kRadiusOfCurvature, 86.6025, 25, 43.3013},
        {"build, min. curvature", {{0, 0, 0}, {1000, 90, 0}}, kMinimumCurvature, r, r, 0},
        {"build, radius of curvature", {{0, 0, 0}, {1000, 90, 0}}, kRadiusOfCurvature, r, r, 0},
        {"build at azimuth 30, radius of curvature", {{0, 0, 30}, {1000, 90, 30}}, kRadiusOfCurvature, r,
         r * std::sqrt(0.75), r * 0.5},
        {"build, average angle", {{0, 0, 0}, {1000, 90, 0}}, kAverageAngle, h, h, 0},
        {"build, tangential", {{0, 0, 0}, {1000, 90, 0}}, kTangential, 0, 1000, 0},
        {"horizontal turn, min. curvature", {{0, 90, 0}, {1000, 90, 90}}, kMinimumCurvature, 0, r, r},
        {"horizontal turn, radius of curvature", {{0, 90, 0}, {1000, 90, 90}}, kRadiusOfCurvature, 0, h, h},
        {"turn through north, average angle", {{0, 90, 350}, {100, 90, 10}}, kAverageAngle, 0, 100, 0},
        {"turn through north, radius of curvature", {{0, 90, 350}, {100, 90, 10}}, kRadiusOfCurvature, 0, 100, 0},
        {"build and turn through north, radius of curvature", {{0, 0, 350}, {1000, 90, 10}}, kRadiusOfCurvature,
         r, r * std::sin(10 * M_PI / 180) / (10 * M_PI / 180), 0},
        {"unknown method", {{0, 30, 60}, {100, 30, 60}}, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurveyGrid g(c.rows);
        g.Compute(c.method);
        EXPECT_NEAR(g.Value(2, 0), c.tvd, 0.01);
        EXPECT_NEAR(g.Value(2, 1), c.north, 0.01);
        EXPECT_NEAR(g.Value(2, 2), c.east, 0.01);
    }
}

TEST(CSurveysGrid, UnknownMethodWritesZeroPositions) {
    SurveyGrid g({{0, 30, 60}, {100, 30, 60}});
    g.Compute(5);
    EXPECT_EQ(g.Text(2, 0), "0.00000000");
    EXPECT_EQ(g.Text(2, 1), "0.00000000");
    EXPECT_EQ(g.Text(2, 2), "0.00000000");
}

TEST(CSurveysGrid, RowTexts) {
    SurveyGrid g({{1000, 10, 45}, {1100, 10, 45}});
    g.Compute(kMinimumCurvature, 100, 45);
    // North = east = 100 sin 10 cos 45 = 12.2787803969 with pi to full
    // precision; the engine's ten-digit pi moves it to 12.2787803972.
    const char* expected[] = {"98.48077530", "12.27878040", "12.27878040", "17.36481777", "0.00",
                              "0.0000",      "0.0000",      "0.0000",      "100.00"};
    for (int item = 0; item < 9; ++item)
        EXPECT_EQ(g.Text(2, item), expected[item]) << item;
}

TEST(CSurveysGrid, RatesOverACourse) {
    struct Case {
        const char* what;
        double inc1, azi1, inc2, azi2, courseLength;
        int perLength;
        double build, turn, dls;
    } cases[] = {
        {"right through north", 20, 350, 20, 10, 200, 100, 0, 10, 3.4049},
        {"left through north", 20, 10, 20, 350, 200, 100, 0, -10, 3.4049},
        {"per 30 m", 20, 10, 26, 10, 60, 30, 3, 0, 3},
        {"from vertical no turn rate", 0, 0, 4, 90, 100, 100, 4, 0, 4},
        {"no course length", 20, 10, 26, 30, 0, 100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurveyGrid g({{1000, c.inc1, c.azi1}, {1000 + c.courseLength, c.inc2, c.azi2}});
        g.grid.SetTextMatrix(1, 4, "900");
        g.Compute(kMinimumCurvature, c.perLength);
        EXPECT_NEAR(g.Value(2, 6), c.build, 0.0001);
        EXPECT_NEAR(g.Value(2, 7), c.turn, 0.0001);
        EXPECT_NEAR(g.Value(2, 5), c.dls, 0.0001);
        if (c.courseLength == 0) {
            EXPECT_EQ(g.Value(2, 0), 900.0); // the position stays that of the row above
        }
    }
}

TEST(CSurveysGrid, ComputeFlagOtherThanOneEmptiesTheWellpathCells) {
    for (int listing : {kActualSurveysListing, kRawSurveysListing}) {
        SurveyGrid g({{0, 0, 0}, {100, 5, 5}}, listing);
        g.Compute(kMinimumCurvature);
        ASSERT_FALSE(g.Text(2, 0).empty());
        CSurveys surveys;
        double zero = 0;
        int perLength = 100, method = 1, row = 2, flag = 0;
        surveys.CalcWellpathRow(&zero, &zero, &zero, &perLength, g.grid, &method, &row, &listing, &flag, 0);
        for (int item = 0; item < 9; ++item)
            EXPECT_EQ(g.Text(2, item), "") << listing << " " << item;
        EXPECT_EQ(g.grid.TextMatrix(2, 1), "100"); // the inputs stay
    }
}

TEST(CSurveysGrid, RawListingTakesCorrectedAnglesWhereThereAreAny) {
    // Columns 8/9 hold the measured angles; column 10 a SAG-corrected
    // inclination, column 11 a corrected azimuth.
    struct Case {
        const char* what;
        const char* sagInc;
        const char* correctedAzi;
        int useSag;
        double build, turn;
    } cases[] = {
        {"measured angles", "", "", 1, 10, 20},
        {"SAG inclination used", "27", "", 1, 12, 20},
        {"SAG inclination not asked for", "27", "", 0, 10, 20},
        {"corrected azimuth used regardless", "", "50", 0, 10, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurveyGrid g({{1000, 15, 20}, {1100, 25, 40}}, kRawSurveysListing);
        g.grid.SetTextMatrix(2, 10, c.sagInc);
        g.grid.SetTextMatrix(2, 11, c.correctedAzi);
        g.Compute(kMinimumCurvature, 100, 0, 0, 0, c.useSag);
        EXPECT_NEAR(g.Value(2, 6), c.build, 1e-4);
        EXPECT_NEAR(g.Value(2, 7), c.turn, 1e-4);
    }
}

TEST(CSurveysGrid, TheTieOnRowAndTheHeadingsAreNeverWritten) {
    SurveyGrid g({{1000, 10, 45}, {1100, 12, 45}});
    g.grid.SetTextMatrix(1, 4, "987.65");
    g.grid.SetTextMatrix(0, 4, "TVD (ft)");
    CSurveys surveys;
    double zero = 0;
    int perLength = 100, method = 1, listing = 0, flag = 1;
    for (int row : {1, 0, -1, 3}) {
        surveys.CalcWellpathRow(&zero, &zero, &zero, &perLength, g.grid, &method, &row, &listing, &flag, 0);
        flag = 0;
    }
    EXPECT_EQ(g.grid.TextMatrix(1, 4), "987.65");
    EXPECT_EQ(g.grid.TextMatrix(0, 4), "TVD (ft)");
}

TEST(CSurveysGrid, NoNotANumberReachesACell) {
    SurveyGrid g({{0, 0, 0}, {100, 5, 5}});
    g.grid.SetTextMatrix(2, 1, "1e999"); // reads as infinity
    g.Compute(kMinimumCurvature);
    for (int item = 0; item < 9; ++item) {
        EXPECT_EQ(g.Text(2, item).find("nan"), std::string::npos) << item;
        EXPECT_EQ(g.Text(2, item).find("inf"), std::string::npos) << item;
    }
}

TEST(CSurveysGrid, VerticalSectionOnTheSectionAzimuth) {
    SurveyGrid g({{0, 0, 0}, {1000, 90, 90}});
    g.Compute(kMinimumCurvature, 100, 90, 0, 0);
    EXPECT_NEAR(g.Value(2, 3), kGridArcRadius, 1e-6); // due east, north exactly 0
    g.Compute(kMinimumCurvature, 100, 90, 10, 100);
    EXPECT_NEAR(g.Value(2, 3), kGridArcRadius - 100, 1e-6);
}

TEST(CSurveysGrid, InterpolateAtMeasuredDepth) {
    SurveyGrid g({{0, 0, 0}, {1000, 90, 0}});
    g.Compute(kMinimumCurvature);
    CSurveys surveys;
    double inc = -999, azi = -999, tvd = -999, north = -999, east = -999, md = -999;
    double target = 500;
    surveys.InterpolateGridAtMD(g.grid, &target, &inc, &azi, &tvd, &north, &east, &md);
    EXPECT_NEAR(inc, 45, 1e-6);
    EXPECT_NEAR(tvd, kGridArcRadius * std::sqrt(0.5), 1e-4);
    EXPECT_EQ(md, 500);
    // At the first row's MD 0 the zero station of row 0 has the same MD: nothing.
    inc = -999;
    target = 0;
    surveys.InterpolateGridAtMD(g.grid, &target, &inc, &azi, &tvd, &north, &east, &md);
    EXPECT_EQ(inc, -999);
}

TEST(CSurveysGrid, InterpolateAboveADeepFirstRowStartsFromTheVerticalOrigin) {
    // The empty entry row at the end reads as MD 0, so the range starts at 0
    // and depths above the first row lie on the arc from the origin.
    SurveyGrid g({{1000, 0, 0}, {2000, 10, 0}});
    g.grid.SetTextMatrix(1, 4, "1000");
    g.Compute(kMinimumCurvature);
    g.grid.SetRows(g.grid.Rows() + 1);
    CSurveys surveys;
    double inc = -999, azi = -999, tvd = -999, north = -999, east = -999, md = -999;
    double target = 400;
    surveys.InterpolateGridAtMD(g.grid, &target, &inc, &azi, &tvd, &north, &east, &md);
    EXPECT_NEAR(inc, 0, 1e-9);
    EXPECT_NEAR(tvd, 400, 1e-9);
    // At the first row's own MD the arc from the origin is used too, not the
    // row's typed position: a row at 1000 ft and 10 degrees is reached by
    // building from vertical over the whole 1000 ft.
    SurveyGrid built({{1000, 10, 0}, {2000, 10, 0}});
    built.grid.SetTextMatrix(1, 4, "990");
    target = 1000;
    surveys.InterpolateGridAtMD(built.grid, &target, &inc, &azi, &tvd, &north, &east, &md);
    SurveyStation origin = MakeStation(0, 0, 0), first = MakeStation(1000, 10, 0);
    surveys.NextSurveyStation(origin, &first, 0, 0, 0, 100);
    EXPECT_NEAR(inc, 10, 1e-9);
    EXPECT_NEAR(tvd, first[kStationTvd], 1e-6);
}

TEST(CSurveysGrid, InterpolateOutsideTheGridTellsTheUser) {
    SurveyGrid g({{0, 0, 0}, {1000, 90, 0}});
    g.Compute(kMinimumCurvature);
    TestUserInterface ui;
    ui.ExpectMessage("Error: Depth outwith survey range", IDOK, "Zaveza Dozudavidiz");
    CSurveys surveys;
    double inc = -999, azi = -999, tvd = -999, north = -999, east = -999, md = -999;
    double target = 1001;
    surveys.InterpolateGridAtMD(g.grid, &target, &inc, &azi, &tvd, &north, &east, &md);
    EXPECT_EQ(tvd, -999);
    // A grid of the headings and one row: nothing, and no message.
    SurveyGrid one({{500, 3, 3}});
    surveys.InterpolateGridAtMD(one.grid, &target, &inc, &azi, &tvd, &north, &east, &md);
    EXPECT_EQ(tvd, -999);
}

TEST(CSurveysGrid, InterpolateAtTrueVerticalDepth) {
    SurveyGrid g({{0, 0, 0}, {1000, 90, 0}});
    g.Compute(kMinimumCurvature);
    CSurveys surveys;
    double inc = -999, azi = -999, tvd = -999, north = -999, east = -999, md = -999;
    double target = kGridArcRadius * std::sqrt(0.5);
    surveys.InterpolateGridAtTVD(g.grid, &target, &inc, &azi, &tvd, &north, &east, &md);
    EXPECT_NEAR(tvd, target, 0.0005);
    EXPECT_NEAR(md, 500, 0.01);
    EXPECT_NEAR(inc, 45, 0.001);
    double below = kGridArcRadius + 1;
    inc = -999;
    surveys.InterpolateGridAtTVD(g.grid, &below, &inc, &azi, &tvd, &north, &east, &md);
    EXPECT_EQ(inc, -999);
}

TEST(CSurveysGrid, RowsDownTheGridShowTheRowByRowPositionsWithTwoDecimals) {
    // A wandering survey: vertical at the top, a repeated station, turns
    // through north, drops and builds. Computed row by row, every row shows
    // its position with eight decimals and the next row reads it back;
    // computed down the grid in one pass, the same positions with two
    // decimals and the same rates.
    std::mt19937 random(4242);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::vector<double>> stations{{0, 0, 0}, {150, 0, 0}};
    double md = 150, inc = 0, azi = 0;
    for (int k = 0; k < 400; ++k) {
        md += k == 57 ? 0.0 : std::round(unit(random) * 9000) / 100;
        inc = std::clamp(inc + (unit(random) - 0.35) * 4, 0.0, 120.0);
        azi = std::fmod(azi + (unit(random) - 0.5) * 30 + 360.0, 360.0);
        stations.push_back({md, std::round(inc * 100) / 100, std::round(azi * 100) / 100});
    }
    for (int listing : {kActualSurveysListing, kRawSurveysListing}) {
        for (int method : {kMinimumCurvature, kTangential, kAverageAngle, kRadiusOfCurvature}) {
            SCOPED_TRACE(testing::Message() << "listing " << listing << ", method " << method);
            SurveyGrid byRow(stations, listing), downTheGrid(stations, listing);
            byRow.Compute(method, 100, 37.5, 12.0, -8.0);
            CSurveys surveys;
            surveys.CalcWellpathRows(37.5, 12.0, -8.0, 100, downTheGrid.grid, method, 2, downTheGrid.grid.Rows() - 1,
                                     listing, 1, 0, [](int) { return true; });
            for (int r = 2; r < byRow.grid.Rows(); ++r) {
                for (int item = 0; item < 9; ++item) {
                    const std::string& eightDecimals = byRow.Text(r, item);
                    const std::string expected =
                        item < 4 && !eightDecimals.empty() ? FormatFixed(CAtof(eightDecimals), 2) : eightDecimals;
                    ASSERT_EQ(downTheGrid.Text(r, item), expected) << "row " << r << ", item " << item;
                }
            }
        }
    }
}
