#include "engines/surveys/CSurveys.h"

#include "tests/engines/surveys/SurveyTestData.h"
#include "tests/support/TestUserInterface.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

NumericSurveyTable Resample(const SurveyTable& table, double step, int* count) {
    CSurveys surveys;
    NumericSurveyTable rows;
    *count = 0;
    surveys.ResampleSurveys(&table, &rows, count, &step, 0, 1);
    return rows;
}

std::vector<double> MdsOf(const NumericSurveyTable& rows) {
    std::vector<double> mds;
    for (size_t r = 1; r < rows.size(); ++r)
        mds.push_back(rows[r][1]);
    return mds;
}

} // namespace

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
        {"single station", MakeSurveyTable({{"500", "3", "45", "499", "10", "10"}}), 10, {500}},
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
    for (size_t i = 1; i < stations.size(); ++i)
        surveys.NextSurveyStation(stations[i - 1], &stations[i], 0, 0, 0, 100);
    SurveyTable table = MakeSurveyTable({});
    for (const auto& s : stations)
        table.push_back({"", FormatFixed(s[kStationMd], 2), FormatFixed(s[kStationInclination], 2),
                         FormatFixed(s[kStationAzimuth], 2), FormatFixed(s[kStationTvd], 8),
                         FormatFixed(s[kStationNorth], 8), FormatFixed(s[kStationEast], 8)});
    int count = 0;
    NumericSurveyTable rows = Resample(table, 10, &count);
    ASSERT_EQ(count, 101);
    for (int r : {51, 101}) {
        const SurveyStation& s = stations[r == 51 ? 1 : 2];
        EXPECT_NEAR(rows[r][2], s[kStationInclination], 1e-9);
        EXPECT_NEAR(rows[r][3], s[kStationAzimuth], 1e-9);
        EXPECT_NEAR(rows[r][4], s[kStationTvd], 1e-6);
        EXPECT_NEAR(rows[r][5], s[kStationNorth], 1e-6);
        EXPECT_NEAR(rows[r][6], s[kStationEast], 1e-6);
    }
    SurveyStation between;
    ASSERT_EQ(surveys.InterpolateStationAtMD(730, stations, &between), 1);
    EXPECT_NEAR(rows[74][4], between[kStationTvd], 1e-6);
    EXPECT_NEAR(rows[74][3], between[kStationAzimuth], 1e-9);
}

TEST(CSurveysResample, EmptyEntryRowStartsTheResamplingAtZeroAlongTheFirstArc) {
    // The first station at 500 ft; the trailing entry row reads as MD 0, so
    // the rows start at 0 and run up the first arc backwards: above the
    // vertical station the hole leans the other way (azimuth 180), its
    // inclination growing again towards the surface.
    int count = 0;
    NumericSurveyTable rows = Resample(
        MakeSurveyTable({{"500", "0", "0", "500", "0", "0"}, {"1000", "10", "0", "", "", ""}, {"", "", ""}}), 10,
        &count);
    ASSERT_EQ(count, 101);
    EXPECT_EQ(rows[1][1], 0.0);
    EXPECT_NEAR(rows[1][2], 10.0, 1e-9);
    EXPECT_NEAR(rows[1][3], 180.0, 1e-6);
    for (int r = 2; r <= 51; ++r) {
        EXPECT_GT(rows[r][4], rows[r - 1][4]) << r;
        EXPECT_LT(rows[r][2], rows[r - 1][2]) << r;
    }
    EXPECT_NEAR(rows[51][4], 500.0, 1e-9); // the station itself
    // Backwards the positions are taken without the ratio factor: within a
    // quarter percent of the mirror image of the arc below.
    EXPECT_NEAR(500.0 - rows[1][4], rows[101][4] - 500.0, 0.0026 * 500.0);
    EXPECT_NEAR(rows[1][5], rows[101][5], 0.0026 * rows[101][5]);
}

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
        ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        int count = 0;
        NumericSurveyTable rows = Resample(c.table, 10, &count);
        EXPECT_EQ(count, 0);
        EXPECT_TRUE(rows.empty());
    }
}
