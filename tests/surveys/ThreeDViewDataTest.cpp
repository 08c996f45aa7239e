#include "surveys/ThreeDViewData.h"

#include "document/ProjectDocument.h"
#include "tests/support/TestUserInterface.h"
#include "tests/surveys/SurveyListingSamples.h"

#include <gtest/gtest.h>

namespace {

// A raw listing row: MD in column 1, inclination and azimuth in 8 and 9,
// TVD, north/south and east/west in 20 to 22.
SurveyTableRow RawRow(const char* md, const char* inc, const char* azi, const char* tvd, const char* ns,
                      const char* ew) {
    SurveyTableRow row(29);
    row[1] = md;
    row[8] = inc;
    row[9] = azi;
    row[20] = tvd;
    row[21] = ns;
    row[22] = ew;
    return row;
}

} // namespace

TEST(ThreeDViewData, NewProjectShowsNoSeriesAndAsksNothing) {
    TestUserInterface ui;
    ProjectDocument doc;
    const ThreeDSeriesList series = GatherThreeDViewSeries(doc);
    for (const ThreeDSeries& entry : series) {
        EXPECT_TRUE(entry.m_strName.empty());
        EXPECT_TRUE(entry.m_stations.empty());
    }
}

TEST(ThreeDViewData, ReferenceWellInMetresIsResampledEvery30) {
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_nLengthUnit = 3;
    doc.m_dTndStepInterval = 10.0; // metres always step 30
    doc.m_surveysPage.m_actualSurveys = ListingOfFixture("surveys/iscwsa1_survey.csv", 30.0);
    const ThreeDSeriesList series = GatherThreeDViewSeries(doc);
    EXPECT_EQ(series[0].m_strName, "Actual Surveys");
    EXPECT_TRUE(series[1].m_stations.empty());
    EXPECT_TRUE(series[2].m_stations.empty());
    const std::vector<ThreeDStation>& stations = series[0].m_stations;
    ASSERT_GT(stations.size(), 100u);
    EXPECT_EQ(stations[0][kThreeDMd], 0.0);
    EXPECT_EQ(stations[1][kThreeDMd], 30.0);
    EXPECT_NEAR(stations.back()[kThreeDTvd], 3521.06, 0.02) << "the published TVD at TD";
}

TEST(ThreeDViewData, ListingsShownTakeTheNextEntry) {
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_dTndStepInterval = 100.0;
    doc.m_surveysPage.m_wellPlan = ListingOfStations({{0, 0, 0}, {1000, 0, 0}, {2000, 30, 45}});
    doc.m_surveysPage.m_rawSurveys = {SurveyTableRow(29), RawRow("100", "1.5", "20", "99.9", "1.2", "0.4"),
                                      RawRow("200", "3", "22", "199.7", "4.8", "1.9")};
    const ThreeDSeriesList series = GatherThreeDViewSeries(doc);
    EXPECT_EQ(series[0].m_strName, "Well Plan Surveys");
    EXPECT_EQ(series[0].m_stations.size(), 21u);
    EXPECT_EQ(series[0].m_stations[10][kThreeDMd], 1000.0);
    EXPECT_NEAR(series[0].m_stations[20][kThreeDInclination], 30.0, 1e-9);
    EXPECT_EQ(series[1].m_strName, "Raw Surveys");
    ASSERT_EQ(series[1].m_stations.size(), 2u) << "three rows: two stations";
    EXPECT_EQ(series[1].m_stations[1], (ThreeDStation{200, 3, 22, 199.7, 4.8, 1.9}));
    EXPECT_TRUE(series[2].m_strName.empty());
}

TEST(ThreeDViewData, TortuosityBendsTheActualSurveysOnly) {
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_dTndStepInterval = 50.0;
    doc.m_surveysPage.m_actualSurveys = ListingOfStations({{0, 0, 0}, {500, 10, 90}, {1000, 20, 90}});
    doc.m_surveysPage.m_wellPlan = doc.m_surveysPage.m_actualSurveys;
    const ThreeDSeriesList smooth = GatherThreeDViewSeries(doc);
    doc.m_tortuosity.m_bTortuosityOn = 1;
    doc.m_tortuosity.m_dTortuosityPeriod = 300.0;
    const ThreeDSeriesList bent = GatherThreeDViewSeries(doc);
    ASSERT_EQ(bent[0].m_stations.size(), smooth[0].m_stations.size());
    int changed = 0;
    for (size_t i = 0; i < bent[0].m_stations.size(); ++i) {
        changed += bent[0].m_stations[i][kThreeDInclination] != smooth[0].m_stations[i][kThreeDInclination];
        EXPECT_EQ(bent[0].m_stations[i][kThreeDTvd], smooth[0].m_stations[i][kThreeDTvd]) << "positions stay";
    }
    EXPECT_GT(changed, 10);
    EXPECT_EQ(bent[1].m_stations, smooth[1].m_stations) << "the plan is shown without tortuosity";
}
