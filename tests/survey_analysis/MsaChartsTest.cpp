/*
 * Checks the charts of the multi-station analysis in two stages. A chart function first reads the
 * dialog's fields and station grid into an MsaChart, whose data rows hold formatted text;
 * BuildMsaChartSettings then turns that into series, annotations and axis ranges for a given width
 * and height. Most tests open the dialog on prepared stations, change some fields or cells and
 * compare both stages. The range calculation is also tested alone, and a last test runs the charts
 * on a project without stations.
 */
#include "survey_analysis/MsaCharts.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "survey_analysis/MultiStationAnalysis.h"
#include "tests/support/TestUserInterface.h"
#include "tests/survey_analysis/MsaRawStations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

class MsaChartsTest : public ::testing::Test {
protected:
    // Stations must be in the document before the dialog is created and initialised, since
    // OnInitDialog fills the grid the tests go on to edit. A second call would replace the dialog
    // and leave earlier references to it dangling.
    MultiStationAnalysis& Open(int stations) {
        WriteMsaRawStations(doc, MsaTestAttitudes(stations), kMsaNoBias);
        msa = std::make_unique<MultiStationAnalysis>(doc);
        msa->OnInitDialog();
        return *msa;
    }
    // Counts the points that would be drawn; a series can hold missing points, so its size alone
    // does not tell.
    static int PresentPoints(const ChartSeries& series) {
        int n = 0;
        for (size_t i = 0; i < series.x.size(); ++i)
            n += IsMissingChartPoint(series.x[i], series.y[i]) ? 0 : 1;
        return n;
    }

    TestUserInterface ui;
    // Declared before msa so that it is destroyed after it: the dialog goes on reading the
    // document, as the tests that change units after Open show.
    ProjectDocument doc;
    std::unique_ptr<MultiStationAnalysis> msa;
};

TEST_F(MsaChartsTest, HlComparisonDrawsTheReferenceAndBothToleranceBandsOverTheDepths) {
    Open(4); // MD 1000 to 1090; no search yet
    msa->m_strHlRef = "50";
    msa->m_strQcHlTol = "0.3";
    msa->m_strMsaHlTol = "0.2";
    const MsaChart chart = MsaHlComparisonChart(*msa);
    const ChartFormat& f = chart.format;
    EXPECT_EQ(f.m_strTitle, "B Total Comparison");
    EXPECT_EQ(f.m_strYAxisTitle, "Measured Depth (ft)");
    EXPECT_EQ(f.m_nSeriesCount, 8);
    struct Line {
        // record is the 1-based series entry, cell its column in the data rows. They part after 6
        // because column 7 holds the depths, so record 7 reads column 8. The values are 50 -/+ 0.3
        // for the uncorrected tolerance and 50 -/+ 0.2 for the MSA one.
        int record, cell, style;
        const char *name, *value;
    } lines[] = {{4, 4, 9, "Reference HL", "50.0000"},
                 {5, 5, 22, "-ve Tol (Uncorr)", "49.7000"},
                 {6, 6, 22, "+ve Tol (Uncorr)", "50.3000"},
                 {7, 8, 21, "-ve Tol (MSA)", "49.8000"},
                 {8, 9, 21, "+ve Tol (MSA)", "50.2000"}};
    for (const Line& l : lines) {
        SCOPED_TRACE(l.name);
        const auto& words = f.m_series[static_cast<size_t>(l.record)];
        EXPECT_EQ(words[ChartSeriesWord::kXColumn], l.cell);
        EXPECT_EQ(words[ChartSeriesWord::kLineStyle], l.style);
        EXPECT_EQ(f.m_dataRows[0][static_cast<size_t>(l.cell)], l.name);
        EXPECT_EQ(f.m_dataRows[1][static_cast<size_t>(l.cell)], l.value);
        // Two data rows suffice for a straight line: the same value at the first and the last
        // depth.
        EXPECT_EQ(f.m_dataRows[2][static_cast<size_t>(l.cell)], l.value);
    }
    EXPECT_EQ(f.m_dataRows[1][7], "1000.00");
    EXPECT_EQ(f.m_dataRows[2][7], "1090.00");

    const MsaChartBuild build = BuildMsaChartSettings(chart, 1000, 700);
    const std::vector<ChartSeries>& series = build.settings.series;
    ASSERT_EQ(series.size(), 8u);
    EXPECT_EQ(PresentPoints(series[0]), 4) << "black: the raw field";
    EXPECT_EQ(PresentPoints(series[1]), 4) << "green: the short-collar field";
    EXPECT_EQ(PresentPoints(series[2]), 0) << "blue: no search yet";
    // The built series count from 0, so index 3 is record 4, the reference line. Depths are
    // negated, which puts 1000 above 1090.
    EXPECT_EQ(series[3].y, (std::vector<double>{-1000.0, -1090.0})) << "depth downward";
    EXPECT_EQ(series[3].x, (std::vector<double>{50.0, 50.0}));
    EXPECT_TRUE(build.settings.yAxis.inverted);
    EXPECT_TRUE(build.settings.xAxis.autoRange) << "a field against depth keeps its own scales";

    const MsaChart gt = MsaGtChart(*msa);
    EXPECT_EQ(gt.format.m_dataRows[0][4], "") << "the GT reference is unnamed";
    // The band lies 0.005 either side of 1, though this test sets no tolerance for it.
    EXPECT_EQ(gt.format.m_dataRows[1][5], "0.9950");
    EXPECT_EQ(gt.format.m_dataRows[1][6], "1.0050");
    const MsaChartBuild gtBuild = BuildMsaChartSettings(gt, 1000, 700);
    EXPECT_EQ(PresentPoints(gtBuild.settings.series[1]), 0);
    EXPECT_EQ(PresentPoints(gtBuild.settings.series[2]), 0);
}

TEST_F(MsaChartsTest, ScatterPlotsEachIncludedStationAgainstTheReference) {
    Open(3);
    // Grid row 0 is the heading, so row 2 is the second station, at MD 1030. Dropping it leaves
    // 1000 and 1060.
    msa->m_stationGrid.SetTextMatrix(2, kMsaInclude, "0");
    msa->m_bShowScatterLabels = 1;
    msa->m_strQcHlTol = "0.3";
    const MsaChart chart = MsaScatterChart(*msa);
    const ChartFormat& f = chart.format;
    EXPECT_EQ(f.m_nSeriesCount, 4);
    EXPECT_EQ(f.m_series[2][ChartSeriesWord::kPointCount], 2) << "the excluded station is left out";
    EXPECT_EQ(chart.m_pointLabels, (std::vector<std::string>{"MD: 1000.00", "MD: 1060.00"}));
    // The readings match the reference field: the raw points sit at the origin
    // (within the rounding of the four-decimal references).
    for (size_t row : {1u, 2u})
        for (int cell : {2, 3})
            EXPECT_NEAR(CAtof(f.m_dataRows[row][static_cast<size_t>(cell)]), 0.0, 0.1) << row << " " << cell;
    // The tolerance 0.3 is plotted in nT, as 300 either side of the reference.
    EXPECT_EQ(f.m_dataRows[1][0], "300.0000");
    EXPECT_EQ(f.m_dataRows[2][1], "-300.0000");

    const MsaChartBuild build = BuildMsaChartSettings(chart, 1000, 700);
    const std::vector<ChartAnnotation>& markers = build.settings.annotations;
    // Markers come as all raw points, then all corrected ones: with two included stations, 0 and 1
    // are raw, 2 and 3 corrected.
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[0].text, " ") << "the first raw marker carries no label";
    EXPECT_EQ(markers[1].text, "MD: 1060.00");
    EXPECT_EQ(markers[1].markerCode, 6);
    EXPECT_EQ(markers[2].text, " ") << "corrected markers never do";
    EXPECT_EQ(markers[3].markerCode, 10);
    EXPECT_FALSE(build.settings.xAxis.autoRange);
    // The ratio is the y range over the x range; equal scales need it to match 700 / 1000.
    EXPECT_NEAR(build.ratio, 0.7, 1e-9) << "one nT as long on both axes";
}

TEST_F(MsaChartsTest, ScatterUnitFactorByMagnetometerCode) {
    Open(2);
    GridModel& grid = msa->m_stationGrid;
    // Keeps the heading and a single station, so data row 1 is the only point to check.
    grid.SetRows(2);
    // The cells are written to kMsaHx + k, which relies on the HX, HY and HZ columns being
    // adjacent.
    const char* cells[] = {"0.3", "0.4", "0"}; // HX, HY, HZ: 0.5 in the tool's unit
    for (int k = 0; k < 3; ++k)
        grid.SetTextMatrix(1, kMsaHx + k, cells[k]);
    grid.SetTextMatrix(1, kMsaUncorDip, "0");
    grid.SetTextMatrix(1, kMsaCorrDip, "0");
    // With the dips and these reference values at 0, the plotted cell shows the whole field
    // instead of a difference: 0.5 times the unit factor.
    msa->m_strHlX = msa->m_strHlY = msa->m_strHlZ = "0";
    // The bias stays in nT whatever the tool's unit, so it is scaled down before it is taken off
    // HX. For code 2 the factor is 1000: HX becomes 0.3 - 0.0003 = 0.2997, the total 0.49982006,
    // and the plotted value 499.82006. For code 3 the factor is 1, HX drops to 0 and HY alone
    // leaves 0.4.
    msa->m_strBiasX = "0.3"; // nT
    struct Case {
        int code;
        const char *raw, *corrected;
    } cases[] = {{1, "50000.00000", "49999.82000"}, {2, "500.00000", "499.82006"}, {3, "0.50000", "0.40000"},
                 {4, "0.50000", "0.72111"},         {6, "50000.00000", "49999.82000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The unit is read from the document when the chart is made, so the dialog need not be
        // reopened for each code.
        doc.m_nMagUnit = c.code;
        const MsaChart chart = MsaScatterChart(*msa);
        EXPECT_EQ(chart.format.m_dataRows[1][2], c.raw);
        EXPECT_EQ(chart.format.m_dataRows[1][4], c.corrected);
    }
}

TEST_F(MsaChartsTest, PlanAndSectionViewsCarryOnePointMoreThanStations) {
    Open(3);
    for (bool plan : {true, false}) {
        SCOPED_TRACE(plan ? "plan" : "section");
        const MsaChart chart = MsaPlanSectionChart(*msa, plan);
        const MsaChartBuild build = BuildMsaChartSettings(chart, 1000, 700);
        const std::vector<ChartSeries>& series = build.settings.series;
        ASSERT_EQ(series.size(), 2u);
        EXPECT_EQ(series[0].name, "Uncorrected Surveys");
        EXPECT_EQ(series[0].colour, 0xFF0000FFu);
        EXPECT_EQ(series[1].colour, 0xFFFF0000u);
        ASSERT_EQ(series[0].x.size(), 4u);
        // The extra fourth point must count as missing, or the path would run on to a place where
        // there is no station.
        EXPECT_TRUE(IsMissingChartPoint(series[0].x[3], series[0].y[3]));
        EXPECT_EQ(build.settings.yAxis.inverted, !plan) << "north up, depth down";
        if (!plan) {
            EXPECT_DOUBLE_EQ(series[0].y[0], -1000.0);
        }
        EXPECT_FALSE(build.settings.yAxis.autoRange);
    }
}

// Pins the range calculation alone. Margins come first: 0 to 100 becomes -10 to 110, and 0 to 1000
// becomes -60 to 1060. Then one axis is widened about its middle until y range / x range equals
// height / width. In the second case y spans 1120, so x needs 1120 / 0.5 = 2240 and runs from
// -1070 to 1170.
TEST(MsaChartRanges, MarginsTensAndEqualUnits) {
    struct Case {
        ChartDataExtents extents;
        bool inverted;
        int width, height;
        // Outside 0.5 to 5 the ratio is pulled back by widening the other axis too. In the fourth
        // case x grows to 1200 against 120 for y, a ratio of 0.1; y then gains 1200 / 2 + 20 =
        // 620, or 310 at each end, giving -320 to 420. In the third, x gains 11200 / 5 + 20 =
        // 2260.
        double xMin, xMax, yMin, yMax, ratio;
    } cases[] = {
        {{true, 0, 100, 0, 100}, false, 1000, 1000, -10, 110, -10, 110, 1.0},
        {{true, 0, 100, 0, 1000}, false, 1000, 500, -1070, 1170, -60, 1060, 0.5},
        {{true, 0, 1000, 0, 10}, false, 100, 1000, -1190, 2190, -5595, 5605, 11200.0 / 3380.0}, // over 5
        {{true, 0, 100, 0, 100}, false, 1000, 100, -550, 650, -320, 420, 740.0 / 1200.0},       // under 0.5
        {{true, 49.7, 50.3, -1570, -1000}, true, 800, 600, -1130.0 / 3.0, 1430.0 / 3.0, -1610, -970, 0.75},
        {{true, -50, 50, -1000, 0}, true, 1000, 1000, -530, 530, -1060, 0, 1.0}, // depth from 0: no margin at 0
        {{false, 0, 0, 0, 0}, false, 1000, 1000, -120, 120, -120, 120, 1.0},      // no data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.extents.xMax) + " " + std::to_string(c.height));
        const MsaChartBuild b = MsaChartRanges(c.extents, c.inverted, c.width, c.height);
        EXPECT_NEAR(b.x.min, c.xMin, 1e-9);
        EXPECT_NEAR(b.x.max, c.xMax, 1e-9);
        EXPECT_NEAR(b.y.min, c.yMin, 1e-9);
        EXPECT_NEAR(b.y.max, c.yMax, 1e-9);
        EXPECT_NEAR(b.ratio, c.ratio, 1e-9);
    }
}

TEST_F(MsaChartsTest, CorrectionPlotsOfTheAzimuthChange) {
    Open(3);
    GridModel& grid = msa->m_stationGrid;
    // An azimuth pair on either side of north: the turn is 1 degree, but the plain difference is
    // 359, which shows whether a chart wraps it.
    grid.SetTextMatrix(1, kMsaUncorAzi, "359.5");
    grid.SetTextMatrix(1, kMsaCorrAzi, "0.5");
    grid.SetTextMatrix(2, kMsaInclude, "0");
    grid.SetTextMatrix(3, kMsaCorrAzi, "");
    grid.SetTextMatrix(3, kMsaSccAzi, "");
    const MsaChart tf = MsaTfAziCorrectionChart(*msa);
    EXPECT_EQ(tf.m_bMarkersOnly, 1);
    EXPECT_EQ(tf.format.m_dataRows[0][0], "0.000000");
    EXPECT_EQ(tf.format.m_dataRows[0][1], "HSTF");
    // Corrected minus uncorrected, 0.5 - 359.5; the delta chart below subtracts the other way
    // round and gets +359.
    EXPECT_EQ(tf.format.m_dataRows[1][0], "-359.000000");
    EXPECT_EQ(tf.format.m_dataRows[2][1], grid.TextMatrix(3, kMsaHstf)) << "the excluded station is passed over";
    // Two included stations, yet the count is 3: the heading row, with its 0.000000, is counted as
    // well.
    EXPECT_EQ(tf.format.m_series[1][ChartSeriesWord::kPointCount], 3);
    const MsaChartBuild tfBuild = BuildMsaChartSettings(tf, 1000, 700);
    EXPECT_TRUE(tfBuild.settings.series[0].markersOnly);
    EXPECT_EQ(tfBuild.settings.series[0].styleCode2, 3);

    doc.m_nLengthUnit = 3;
    const MsaChart delta = MsaDeltaAziChart(*msa);
    const auto& rows = delta.format.m_dataRows;
    EXPECT_EQ(delta.format.m_strYAxisTitle, "MD (m)");
    EXPECT_EQ(rows[0][1], "MSA Delta Azi");
    EXPECT_EQ(rows[0][2], "SCC Delta Azi");
    EXPECT_EQ(rows[1][1], "359.000000") << "not wrapped";
    // Here data row n is station n, because excluded stations keep their rows; the toolface chart
    // above closes the gap instead.
    EXPECT_FALSE(rows[2][1].empty()) << "excluded stations are kept";
    EXPECT_EQ(rows[3][1], FormatFixed(CAtof(grid.TextMatrix(3, kMsaUncorAzi)), 6)) << "an empty MSA Azi counts 0";
    EXPECT_EQ(delta.format.m_nSeriesCount, 2);
}

TEST_F(MsaChartsTest, WithoutStationsEveryCommandAnswersAndNothingBreaks) {
    doc.m_surveysPage.m_nListingSelection = 2;
    doc.m_surveysPage.m_strTotalFieldRef = "50";
    doc.m_surveysPage.m_strDipRef = "65";
    doc.m_surveysPage.m_strDeclination = "10";
    // Built directly rather than through Open, which would write stations into the document.
    MultiStationAnalysis empty(doc);
    empty.OnInitDialog();
    EXPECT_EQ(empty.m_stationGrid.Rows(), 2) << "the blank first row of a new listing, left out";
    EXPECT_EQ(empty.m_stationGrid.TextMatrix(1, kMsaInclude), "0");
    ui.ExpectMessage("Error: At least 2 included stations are needed for Multi-Station Analysis");
    EXPECT_FALSE(empty.OnCalculateMsa());
    // Unlike the search, recalculating the surveys succeeds with no included station and shows no
    // message.
    EXPECT_TRUE(empty.OnCalculateSurveys());
    const MsaChart charts[] = {MsaAzimuthComparisonChart(empty), MsaHlComparisonChart(empty),
                               MsaDipComparisonChart(empty),     MsaGtChart(empty),
                               MsaScatterChart(empty),           MsaPlanSectionChart(empty, true),
                               MsaPlanSectionChart(empty, false), MsaTfAziCorrectionChart(empty),
                               MsaDeltaAziChart(empty)};
    for (const MsaChart& chart : charts) {
        const MsaChartBuild build = BuildMsaChartSettings(chart, 1280, 800);
        // Without data the ranges must still be in order, with min not above max, for each of the
        // nine charts.
        EXPECT_LE(build.x.min, build.x.max) << chart.format.m_strTitle;
        EXPECT_LE(build.y.min, build.y.max) << chart.format.m_strTitle;
    }
}
