/*
 * Checks the numbers and chart records behind the plan view, the section view and the dogleg
 * chart. Listings from the surveys page are turned into columns of text in a ChartFormat, and each
 * series names its X and Y column and its point count in its series words. The Fill functions
 * return how many series they made, and the On commands then show the chart or report that there
 * is nothing to show. The first tests cover the step before that, where plan stations are
 * resampled, bent by tortuosity and given new positions.
 */
#include "surveys/WellpathViews.h"

#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "tests/charts/CapturedCharts.h"
#include "tests/support/TestUserInterface.h"
#include "tests/surveys/SurveyListingSamples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A listing row of texts by grid column: MD, inclination, azimuth, TVD,
// north, east, vertical section.
SurveyTableRow ListingRow(std::initializer_list<const char*> texts)
{
    SurveyTableRow row(13);
    // Column 0, the station number, stays empty, as do the columns after the last text given.
    size_t c = 1;
    for (const char* text : texts)
        row[c++] = text;
    return row;
}

// Row 0 of the data rows holds the series names, so station k of a series is in row k.
const std::string& Cell(const ChartFormat& record, int row, int column)
{
    return record.m_dataRows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// Series are counted from 1 in these tests, as are the columns they name.
int Word(const ChartFormat& record, int series, int word)
{
    return record.m_series[static_cast<size_t>(series)][static_cast<size_t>(word)];
}

// A new project: every listing a tie-on row without a station.
struct ViewProject {
    ProjectDocument doc;
    // A shorthand bound to the doc declared above it. A copied ViewProject would still refer to
    // the first one's page, so tests use each project in place.
    SurveysPageData& page = doc.m_surveysPage;
};

} // namespace

TEST(WellpathViews, ComputePlotSurveysWithoutTortuosityKeepsTheResampledPath)
{
    ViewProject p;
    p.doc.m_nLengthUnit = 3;
    p.doc.m_dTndStepInterval = 10.0;
    p.page.m_wellPlan = ListingOfFixture("surveys/iscwsa1_survey.csv", 30.0);
    NumericSurveyTable resampled;
    int count = 0;
    CSurveys engine;
    const double step = 10.0;
    engine.ResampleSurveys(&p.page.m_wellPlan, &resampled, &count, &step, 0, 1);
    // Makes sure the loop below really compares a long path and does not pass on a handful of
    // stations.
    ASSERT_GT(count, 300);
    // ComputePlotSurveys overwrites positions in the table it is given, so it works on a copy and
    // the resampled one stays for comparison.
    NumericSurveyTable recomputed = resampled;
    ComputePlotSurveys(p.doc, &recomputed, count);
    for (int k = 1; k <= count; ++k)
        for (int v : {4, 5, 6})
            ASSERT_NEAR(recomputed[static_cast<size_t>(k)][static_cast<size_t>(v)],
                        resampled[static_cast<size_t>(k)][static_cast<size_t>(v)], 0.01)
                << "station " << k << " value " << v;
}

TEST(WellpathViews, ComputePlotSurveysFollowsTheTortuousHoleToTheLastStation)
{
    ViewProject p;
    // A section azimuth of 90 makes the vertical section equal to the east coordinate, which is
    // compared at the end.
    p.page.m_strVsAzimuth = "90.00";
    p.page.m_wellPlan = ListingOfStations({{0, 0, 0}, {1000, 0, 0}, {3000, 60, 90}});
    p.doc.m_dTndStepInterval = 100.0;
    int smoothCount = 0;
    // The smooth path is taken while tortuosity is still off; the same call after switching it on
    // gives the bent one.
    const NumericSurveyTable smooth = PlotWellPlan(p.doc, 100.0, &smoothCount);
    p.doc.m_tortuosity.m_bTortuosityOn = 1;
    // MD 3000 is about 4.29 periods of 700, where the sine is close to 1, so the last station is
    // well off its smooth value.
    p.doc.m_tortuosity.m_dTortuosityPeriod = 700.0;
    int count = 0;
    const NumericSurveyTable bent = PlotWellPlan(p.doc, 100.0, &count);
    ASSERT_EQ(count, 31); // 0 to 3000 every 100
    ASSERT_EQ(smoothCount, 31);
    EXPECT_NE(bent[31][2], smooth[31][2]) << "the deepest station is bent too";
    EXPECT_NE(bent[31][4], smooth[31][4]) << "and its position follows the bent hole";
    EXPECT_NEAR(bent[31][7], bent[31][6], 1e-9) << "vertical section along east";
    // Each position is one minimum-curvature step from the one above.
    CSurveys engine;
    SurveyStation above, here;
    // A SurveyStation starts with MD, inclination and azimuth at index 0, while the table has them
    // in columns 1 to 3, hence the shift by one.
    for (int v = 0; v < 3; ++v)
        above[v] = bent[30][static_cast<size_t>(v) + 1];
    above[kStationTvd] = bent[30][4];
    above[kStationNorth] = bent[30][5];
    above[kStationEast] = bent[30][6];
    for (int v = 0; v < 3; ++v)
        here[v] = bent[31][static_cast<size_t>(v) + 1];
    // Uses the same section azimuth and course length as the plot, then compares the TVD it
    // computes for the last station with the one in the table.
    engine.NextSurveyStation(above, &here, 0.0, 0.0, 90.0, 100.0);
    EXPECT_NEAR(here[kStationTvd], bent[31][4], 1e-9);
}

TEST(WellpathViews, PlanViewOfOnlyAWellPlan)
{
    TestUserInterface ui;
    ViewProject p;
    p.doc.m_dTndStepInterval = 100.0;
    p.doc.m_strProjectName = "Well A";
    p.page.m_wellPlan = ListingOfStations({{0, 0, 0}, {500, 0, 0}, {1500, 30, 45}});
    ChartFormat& record = p.doc.m_chartFormats[kPlanViewSlot];
    ASSERT_EQ(FillPlanViewRecord(p.doc, record), 1);
    EXPECT_EQ(record.m_nSeriesCount, 1);
    // The well plan uses columns 5 and 2 even when it is the only series, while actual surveys use
    // 4 and 1, as the ranges test shows. East goes on X and north on Y.
    EXPECT_EQ(Word(record, 1, ChartSeriesWord::kXColumn), 5);
    EXPECT_EQ(Word(record, 1, ChartSeriesWord::kYColumn), 2);
    // 0 to 1500 every 100 gives 16 stations; the station at MD 500 is the sixth, in row 6.
    EXPECT_EQ(Word(record, 1, ChartSeriesWord::kPointCount), 16);
    EXPECT_EQ(Cell(record, 0, 5), "Well Plan Surveys");
    EXPECT_EQ(Cell(record, 1, 5), "0.00");
    EXPECT_EQ(Cell(record, 6, 2), "0.00") << "vertical to 500";
    EXPECT_EQ(record.m_nChartType, 13);
    EXPECT_EQ(record.m_strTitle, "Well A - Plan View");
    EXPECT_EQ(record.m_strXAxisTitle, "E/W (ft)");
    EXPECT_EQ(record.m_strYAxisTitle, "N/S (ft)");
    EXPECT_EQ(record.m_bYFlags[ChartAxisFlag::kInverted], 0);
    EXPECT_EQ(record.m_nExtra[ChartOption::kStoredLimit], kNoStoredLimit);
}

// The plan view puts one range and one step on both axes, so a single expected set is checked: the
// minimum on X, the maximum on Y and the step on both. A vertical well at the origin has no extent
// at all and gets 0 to 100.
TEST(WellpathViews, PlanViewRanges)
{
    const struct {
        std::vector<SurveyTableRow> rows;
        double min, max, step;
    } cases[] = {
        // A vertical well at the origin.
        {{ListingRow({"0", "0", "0", "0", "0.00", "0.00"}), ListingRow({"1000", "0", "0", "1000", "0.00", "0.00"})},
         0, 100, 10},
        // North-south from -500 to 1000: span 1000 - 500.
        {{ListingRow({"0", "0", "0", "0", "-500.00", "0.00"}), ListingRow({"3000", "40", "0", "2500", "1000.00", "20.00"})},
         -500, 1000, 33},
    };
    for (const auto& c : cases) {
        ViewProject p;
        // Starts with the blank row 0 that every listing has; the stations follow from row 1.
        p.page.m_actualSurveys = {SurveyTableRow(13)};
        for (const SurveyTableRow& row : c.rows)
            p.page.m_actualSurveys.push_back(row);
        ChartFormat& record = p.doc.m_chartFormats[kPlanViewSlot];
        ASSERT_EQ(FillPlanViewRecord(p.doc, record), 1);
        EXPECT_EQ(record.m_dXMin, c.min);
        EXPECT_EQ(record.m_dYMax, c.max);
        EXPECT_EQ(record.m_dXStep, c.step);
        EXPECT_EQ(record.m_dYStep, c.step);
        EXPECT_EQ(record.m_bXFlags[ChartAxisFlag::kAutoRange], 0);
        EXPECT_EQ(Word(record, 1, ChartSeriesWord::kXColumn), 4);
        EXPECT_EQ(Word(record, 1, ChartSeriesWord::kYColumn), 1);
    }
}

TEST(WellpathViews, SectionViewOfOnlyRawSurveysInMetres)
{
    ViewProject p;
    p.doc.m_nLengthUnit = 3;
    p.page.m_strVsAzimuth = "45.00";
    // Inclination and azimuth are blank because the section view draws the listed TVD and vertical
    // section as they are.
    p.page.m_rawSurveys = {SurveyTableRow(29), RawListingRow("0", "", "", "0.00", "0.00", "0.00", "0.00"),
                           RawListingRow("100", "", "", "99.50", "5.00", "5.00", "7.07"), RawListingRow("200", "", "", "198.00", "14.00", "14.00", "19.80")};
    ChartFormat& record = p.doc.m_chartFormats[kSectionViewSlot];
    ASSERT_EQ(FillSectionViewRecord(p.doc, record), 1);
    // TVD goes on Y and the vertical section on X, so the last station, in row 3, reads 198.00 and
    // 19.80.
    EXPECT_EQ(Word(record, 1, ChartSeriesWord::kYColumn), 1);
    EXPECT_EQ(Word(record, 1, ChartSeriesWord::kXColumn), 4);
    EXPECT_EQ(Word(record, 1, ChartSeriesWord::kPointCount), 3);
    EXPECT_EQ(Cell(record, 0, 4), "Raw Surveys");
    EXPECT_EQ(Cell(record, 3, 1), "198.00");
    EXPECT_EQ(Cell(record, 3, 4), "19.80");
    EXPECT_EQ(record.m_strXAxisTitle, "V/S (m) @ 45.00deg");
    EXPECT_EQ(record.m_strYAxisTitle, "TVD (m)");
    EXPECT_EQ(record.m_nChartType, 12);
    // Depth grows downwards, so the Y axis is inverted. It runs from 0 to the deepest TVD, here
    // 198.
    EXPECT_EQ(record.m_bYFlags[ChartAxisFlag::kInverted], 1);
    EXPECT_EQ(record.m_dYMin, 0.0);
    EXPECT_EQ(record.m_dYMax, 198.0);
    EXPECT_EQ(record.m_dYStep, 13.0);
}

TEST(WellpathViews, DoglegChart)
{
    // Unit 1 is feet and unit 3 metres; the dogleg is then given per 100 ft or per 30 m.
    for (int unit : {1, 3}) {
        ViewProject p;
        p.doc.m_nLengthUnit = unit;
        p.doc.m_dTndStepInterval = 50.0;
        // A change of 10 degrees over a length of 100 is a dogleg of 10.00 per 100 and, since 10 x
        // 30 / 100 = 3, of 3.00 per 30.
        p.page.m_actualSurveys = {SurveyTableRow(13), ListingRow({"0", "0", "0"}), ListingRow({"100", "10", "0"}),
                                  SurveyTableRow(13)};
        p.page.m_wellPlan = ListingOfStations({{0, 0, 0}, {200, 0, 0}, {500, 30, 60}});
        ChartFormat& record = p.doc.m_chartFormats[kSharedChartSlot];
        // Set beforehand to show that filling the shared slot leaves its labels alone; checked at
        // the end of the loop.
        record.m_strLabels[1][ChartLabelText::kText] = "kept";
        ASSERT_EQ(FillDoglegRecord(p.doc, record), 3);
        EXPECT_EQ(Cell(record, 0, 4), "Actual Surveys");
        EXPECT_EQ(Cell(record, 0, 5), "Well Plan");
        EXPECT_EQ(Cell(record, 0, 6), "Well Plan + Tortuosity");
        // The first station has none above it to bend from, so every series starts at zero.
        for (int column : {4, 5, 6})
            EXPECT_EQ(Cell(record, 1, column), "0.0");
        EXPECT_EQ(Cell(record, 2, 1), "100");
        EXPECT_EQ(Cell(record, 2, 4), unit == 3 ? "3.00" : "10.00");
        // 0 to 500 every 50 gives 11 stations. Columns 1 to 3 hold the depths of the three series
        // and columns 4 to 6 their doglegs.
        for (int row = 1; row <= 11; ++row) {
            EXPECT_EQ(Cell(record, row, 2), Cell(record, row, 3)) << "tortuosity off: the same plan";
            EXPECT_EQ(Cell(record, row, 5), Cell(record, row, 6));
        }
        EXPECT_EQ(Cell(record, 11, 2), "500.00");
        EXPECT_EQ(Word(record, 2, ChartSeriesWord::kPointCount), 11);
        EXPECT_EQ(record.m_nChartType, 14);
        EXPECT_EQ(record.m_strTitle, "Dogleg Comparison");
        EXPECT_EQ(record.m_strXAxisTitle, unit == 3 ? "Dogleg (Deg/30m)" : "Dogleg (Deg/100ft)");
        EXPECT_EQ(record.m_strYAxisTitle, unit == 3 ? "MD (m)" : "MD (ft)");
        EXPECT_EQ(record.m_strLabels[1][ChartLabelText::kText], "kept") << "the shared slot is not reset";
    }
}

TEST(WellpathViews, CommandsShowTheViewsAndSayWhenThereIsNothingToShow)
{
    TestUserInterface ui;
    ViewProject p;
    CapturedCharts charts;
    // Each command has its own message for an empty project, so each is announced just before its
    // command runs.
    ui.ExpectMessage("Error: No surveys entered");
    OnPlanView(p.doc);
    ui.ExpectMessage("Error: No surveys present");
    OnSectionView(p.doc);
    ui.ExpectMessage("Error: No dogleg data");
    OnDoglegChart(p.doc);
    EXPECT_TRUE(charts.shown.empty());

    // One listing with two stations is enough for all three commands to open a chart.
    p.page.m_actualSurveys = ListingOfStations({{0, 0, 0}, {1000, 20, 30}});
    p.doc.m_strPlanBmp = "/tmp/PLAN.bmp";
    OnPlanView(p.doc);
    OnSectionView(p.doc);
    OnDoglegChart(p.doc);
    ASSERT_EQ(charts.shown.size(), 3u);
    EXPECT_EQ(charts.shown[0].inputs.imageFile, "/tmp/PLAN.bmp");
    // Plan and section views have lengths on both axes and keep them at equal scale; the dogleg
    // chart sets degrees against depth and does not.
    EXPECT_EQ(charts.shown[0].inputs.state.m_bEqualAspect, 1);
    EXPECT_EQ(charts.shown[1].inputs.state.m_bEqualAspect, 1);
    EXPECT_EQ(charts.shown[2].inputs.state.m_bEqualAspect, 0);
    EXPECT_EQ(charts.shown[2].inputs.imageFile, p.doc.m_strDoglegBmp);
    // The project has no name, so the title stands without the "name - " prefix seen in the plan
    // view test.
    EXPECT_EQ(charts.shown[1].record.m_strTitle, "Section View");
    for (int slot : {kPlanViewSlot, kSectionViewSlot, kSharedChartSlot})
        EXPECT_TRUE(p.doc.m_chartFormats[static_cast<size_t>(slot)].m_dataRows.empty()) << "emptied after the window";
}
