/*
 * Checks the station series that GatherThreeDViewSeries collects from a project for the 3D view.
 * Listings that have stations fill the series list from the front, and the entries left over have
 * no name and no stations. Actual surveys and the well plan are resampled at a fixed step, while
 * raw surveys keep their own stations. The tests fill the surveys page, set the unit, step and
 * tortuosity, then compare the gathered series.
 */
#include "surveys/ThreeDViewData.h"

#include "document/ProjectDocument.h"
#include "tests/support/TestUserInterface.h"
#include "tests/surveys/SurveyListingSamples.h"

#include <gtest/gtest.h>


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
    // Unit 3 is metres. The step of 10 set next is deliberately different from 30, so the spacing
    // checked below can only come from the metric rule.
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
    // With no actual surveys the plan moves up to entry 0 and the raw surveys to entry 1. The plan
    // is resampled every 100 from 0 to 2000, which gives 21 stations, with MD 1000 at index 10.
    doc.m_surveysPage.m_wellPlan = ListingOfStations({{0, 0, 0}, {1000, 0, 0}, {2000, 30, 45}});
    doc.m_surveysPage.m_rawSurveys = {SurveyTableRow(29), RawListingRow("100", "1.5", "20", "99.9", "1.2", "0.4"),
                                      RawListingRow("200", "3", "22", "199.7", "4.8", "1.9")};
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

TEST(ThreeDViewData, TortuosityBendsTheActualSurveysAndThePlanWithItsPath)
{
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_dTndStepInterval = 50.0;
    doc.m_surveysPage.m_actualSurveys = ListingOfStations({{0, 0, 0}, {500, 10, 90}, {1000, 20, 90}});
    doc.m_surveysPage.m_wellPlan = doc.m_surveysPage.m_actualSurveys;
    // Gathered before tortuosity is switched on, as the baseline for the same listings.
    const ThreeDSeriesList smooth = GatherThreeDViewSeries(doc);
    doc.m_tortuosity.m_bTortuosityOn = 1;
    // With this period the sine at MD 1000 is that of 1200 degrees, about 0.87, so the last
    // station clearly deviates. A period of 500 would put it on a zero of the sine and the checks
    // would fail.
    doc.m_tortuosity.m_dTortuosityPeriod = 300.0;
    const ThreeDSeriesList bent = GatherThreeDViewSeries(doc);
    const auto& last = [](const ThreeDSeries& s) { return s.m_stations.back(); };
    for (size_t k : {0u, 1u}) {
        // Tortuosity changes values at the stations but neither adds nor removes any, so the last
        // stations of both runs can be compared.
        ASSERT_EQ(bent[k].m_stations.size(), smooth[k].m_stations.size());
        EXPECT_NE(last(bent[k])[kThreeDInclination], last(smooth[k])[kThreeDInclination]) << k;
    }
    // The actual surveys keep their positions; the plan's follow the bent hole.
    EXPECT_EQ(last(bent[0])[kThreeDTvd], last(smooth[0])[kThreeDTvd]);
    EXPECT_NE(last(bent[1])[kThreeDEast], last(smooth[1])[kThreeDEast]);
}
