/*
 * Checks that a survey listing held as text is turned into numeric rows at a fixed depth step.
 * Each test builds a listing, passes it through the shared Resample helper and inspects the
 * returned rows by index. Row 0 is a blank leading row, so with rows starting at the surface, row
 * r holds depth (r - 1) x step. Reference values come from the engine's own station stepping and
 * arc interpolation, or from figures worked by hand. Listings with no usable station, or with far
 * too great a depth, must give a message and no rows.
 */
#include "engines/surveys/CSurveys.h"

#include "tests/engines/surveys/SurveyTestData.h"
#include "tests/support/TestUserInterface.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Uses a fresh CSurveys for each call, so no object state passes from one case to the next. The
// count leaves out blank row 0: a successful run returns count + 1 rows.
NumericSurveyTable Resample(const SurveyTable& table, double step, int* count) {
    CSurveys surveys;
    NumericSurveyTable rows;
    *count = 0;
    surveys.ResampleSurveys(&table, &rows, count, &step, 0, 1);
    return rows;
}

// Starts at 1 to pass over the blank row and reads column 1, the measured depth. An empty table
// gives an empty list.
std::vector<double> MdsOf(const NumericSurveyTable& rows) {
    std::vector<double> mds;
    for (size_t r = 1; r < rows.size(); ++r)
        mds.push_back(rows[r][1]);
    return mds;
}

// The listing of `stations`, each position stepped from the one before as
// the surveys page computes it and written with `decimals` decimals.
SurveyTable SteppedListing(std::vector<SurveyStation>& stations, int decimals) {
    CSurveys surveys;
    // The loop must run upwards, as each call reads the position the previous one wrote; station 0
    // keeps what the caller gave it. Results land in the caller's own vector at full precision,
    // ready to compare with the rounded listing.
    for (size_t i = 1; i < stations.size(); ++i)
        surveys.NextSurveyStation(stations[i - 1], &stations[i], 0, 0, 0, 100);
    // Depth and angles get two decimals whatever `decimals` says, so test stations need angles
    // that two decimals hold exactly.
    SurveyTable table = MakeSurveyTable({});
    for (const auto& s : stations)
        table.push_back({"", FormatFixed(s[kStationMd], 2), FormatFixed(s[kStationInclination], 2),
                         FormatFixed(s[kStationAzimuth], 2), FormatFixed(s[kStationTvd], decimals),
                         FormatFixed(s[kStationNorth], decimals), FormatFixed(s[kStationEast], decimals)});
    return table;
}

} // namespace

// With 345 ft at step 100, the whole steps give 0 to 300 and a closing row lands on 345. A lone
// station at 500 still gets rows from 0, while a start at -50 is stepped from -50.
TEST(CSurveysResample, RowsEveryStepWithALastRowAtTheDeepestDepth) {
    struct Case {
        const char* what;
        SurveyTable table;
        double step;
        std::vector<double> mds;
    } cases[] = {
        {"three stations", MakeSurveyTable({{"0", "0", "0"}, {"500", "10", "20"}, {"1000", "30", "40"}}), 100,
         {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {"deepest not on a step", MakeSurveyTable({{"0", "0", "0"}, {"345", "10", "20"}}), 100,
         {0, 100, 200, 300, 345}},
        {"single station, from the surface", MakeSurveyTable({{"500", "3", "45", "499", "10", "10"}}), 100,
         {0, 100, 200, 300, 400, 500}},
        {"a first station above the surface", MakeSurveyTable({{"-50", "0", "0", "-50"}, {"100", "5", "20"}}), 50,
         {-50, 0, 50, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int count = 0;
        NumericSurveyTable rows = Resample(c.table, c.step, &count);
        EXPECT_EQ(MdsOf(rows), c.mds);
        EXPECT_EQ(count, static_cast<int>(c.mds.size()));
        for (const auto& row : rows)
            EXPECT_EQ(row.size(), 13u);
        EXPECT_EQ(rows[0], NumericSurveyRow{});
    }
}

TEST(CSurveysResample, StepTenOverAThousandFeetGivesOneHundredAndOneRows) {
    int count = 0;
    NumericSurveyTable rows =
        Resample(MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}, {"500", "10", "20"}, {"1000", "30", "40"}}), 10,
                 &count);
    // Stops the test on a wrong count, because reading rows[101] needs 102 rows to exist.
    ASSERT_EQ(count, 101);
    EXPECT_EQ(rows[1][1], 0.0);
    EXPECT_EQ(rows[2][1], 10.0);
    EXPECT_EQ(rows[100][1], 990.0);
    EXPECT_EQ(rows[101][1], 1000.0);
}

TEST(CSurveysResample, RowsLieOnTheArcsBetweenTheStations) {
    // Stations with positions computed by stepping: the resampled rows at the
    // stations' depths repeat them, and a row between follows the arc.
    CSurveys surveys;
    std::vector<SurveyStation> stations{MakeStation(0, 0, 0), MakeStation(500, 10, 20), MakeStation(1000, 30, 40)};
    SurveyTable table = SteppedListing(stations, 8);
    int count = 0;
    NumericSurveyTable rows = Resample(table, 10, &count);
    ASSERT_EQ(count, 101);
    // Row 51 is (51 - 1) x 10 = 500 ft, station 1; row 101 is 1000 ft, station 2. Angles survive
    // the listing exactly, hence 1e-9; positions were rounded to eight decimals, hence 1e-6.
    for (int r : {51, 101}) {
        const SurveyStation& s = stations[r == 51 ? 1 : 2];
        EXPECT_NEAR(rows[r][2], s[kStationInclination], 1e-9);
        EXPECT_NEAR(rows[r][3], s[kStationAzimuth], 1e-9);
        EXPECT_NEAR(rows[r][4], s[kStationTvd], 1e-6);
        EXPECT_NEAR(rows[r][5], s[kStationNorth], 1e-6);
        EXPECT_NEAR(rows[r][6], s[kStationEast], 1e-6);
    }
    SurveyStation between;
    // 730 ft falls between the last two stations and in row 74, (74 - 1) x 10.
    ASSERT_EQ(surveys.InterpolateStationAtMD(730, stations, &between), 1);
    EXPECT_NEAR(rows[74][4], between[kStationTvd], 1e-6);
    EXPECT_NEAR(rows[74][3], between[kStationAzimuth], 1e-9);
}

namespace {

// A well vertical to its first station at 2,000 ft, then building to 10 deg
// at 2,500 ft and 40 deg at 4,000 ft, holding 40 deg to 12,000 ft, its
// positions stepped as the surveys page computes them; with or without the
// page's blank entry row below.
SurveyTable VerticalToTheFirstStation(bool blankEntryRow) {
    std::vector<SurveyStation> stations{MakeStation(2000, 0, 0), MakeStation(2500, 10, 45),
                                        MakeStation(4000, 40, 46), MakeStation(12000, 40, 46)};
    // Must come before the stepping, since the later vertical depths build on this one.
    stations[0][kStationTvd] = 2000;
    SurveyTable table = SteppedListing(stations, 2);
    if (blankEntryRow)
        table.push_back({"", "", "", "", "", "", ""});
    return table;
}

} // namespace

TEST(CSurveysResample, AboveTheFirstStationTheHoleHangsVerticallyFromTheSurface) {
    // Rows from MD 0 every 10 ft; above 2,000 ft the hole is the arc from a
    // vertical surface station to the vertical first station: straight down.
    for (bool blank : {false, true}) {
        SCOPED_TRACE(blank ? "with the blank entry row" : "without");
        int count = 0;
        NumericSurveyTable rows = Resample(VerticalToTheFirstStation(blank), 10, &count);
        // 12000 / 10 + 1 rows in both passes: the blank entry row must not count as a station.
        ASSERT_EQ(count, 1201);
        // The last depth is 2000 plus the arc's 500 x sin(10 deg) / (10 deg in radians) = 497.47.
        struct Expected {
            size_t row;
            double md, inclination, tvd;
        } expected[] = {{1, 0, 0, 0}, {101, 1000, 0, 1000}, {201, 2000, 0, 2000}, {251, 2500, 10, 2497.47}};
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.md);
            EXPECT_EQ(rows[e.row][1], e.md);
            EXPECT_NEAR(rows[e.row][2], e.inclination, 1e-9);
            EXPECT_NEAR(rows[e.row][4], e.tvd, 0.005);
        }
        // Row 201 is the first station itself, at 2,000 ft.
        for (size_t r = 1; r <= 201; ++r) {
            EXPECT_EQ(rows[r][2], 0.0) << r;
            EXPECT_NEAR(rows[r][4], rows[r][1], 1e-9) << r;
            EXPECT_EQ(rows[r][5], 0.0) << r;
            EXPECT_EQ(rows[r][6], 0.0) << r;
        }
        EXPECT_EQ(rows[1201][1], 12000.0);
        EXPECT_NEAR(rows[1201][4], 9969.81, 0.01); // 2000 + 497.47 + 1343.99 + 8000 cos 40
    }
}

// The first listing has one row lacking its inclination and one wholly blank; the second would
// need about 1e11 rows at step 10.
TEST(CSurveysResample, ListingsThatCannotBeResampledAreRefusedWithAMessage) {
    struct Case {
        const char* what;
        SurveyTable table;
        const char* message;
    } cases[] = {
        {"no complete station", MakeSurveyTable({{"100", "", "5"}, {"", "", ""}}), "Error: No surveys"},
        {"a mistyped depth too deep to step through", MakeSurveyTable({{"0", "0", "0"}, {"1e12", "10", "20"}}),
         "Error: Survey too long to resample"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUserInterface ui;
        // Registered before the call, as the message is raised during it.
        ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        int count = 0;
        NumericSurveyTable rows = Resample(c.table, 10, &count);
        EXPECT_EQ(count, 0);
        EXPECT_TRUE(rows.empty());
    }
}
