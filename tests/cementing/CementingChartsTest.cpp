// The pumping-schedule and ECD charts of the cementing results window and
// their data tables, the contact-time file and the report picture sizes.
#include "cementing/CementingResultsState.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "charts/ChartAnnotationCodes.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/hydraulics/CementJobGrids.h"
#include "tests/engines/hydraulics/CementReferenceJob.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

TEST(CementingScheduleChart, TheReferenceJobsTableInEachPressureUnit) {
    const std::vector<CementJobStep> steps = ReferenceJob().Steps();
    ASSERT_EQ(steps.size(), 21u) << "a step every 10 strokes to 200";
    const struct {
        int unit;
        Row heading;
        Row step0;
    } cases[] = {
        {1, {"Strokes", "Pump Pressure (psi)", "ECD (ppg)", "Annular Press (psi)", "Flow Rate (bbl/min)"},
         {"0.00", "57.53", "11.06", "520.00", "5.00"}},
        {2, {"Strokes", "Pump Pressure (bar)", "ECD (ppg)", "Annular Press (bar)", "Flow Rate (bbl/min)"},
         {"0.00", "3.97", "11.06", "35.85", "5.00"}},
        {3, {"Strokes", "Pump Pressure (Kpa)", "ECD (ppg)", "Annular Press (Kpa)", "Flow Rate (bbl/min)"},
         {"0.00", "396.68", "11.06", "3585.27", "5.00"}}, // 520 psi x 6.894757293168 kPa a psi
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        ProjectDocument doc;
        doc.m_nPressureUnit = c.unit;
        CementingResultsState state(doc, steps, {}, {});
        const ChartSettings chart = state.BuildScheduleChart();
        ASSERT_EQ(state.m_scheduleTable.size(), steps.size() + 1);
        EXPECT_EQ(state.m_scheduleTable[0], c.heading);
        EXPECT_EQ(state.m_scheduleTable[1], c.step0);
        ASSERT_EQ(chart.series.size(), 4u);
        ASSERT_EQ(chart.extraYAxes.size(), 3u);
        EXPECT_EQ(chart.yAxis.title, c.heading[1]);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(chart.series[k].yAxis, static_cast<int>(k));
            EXPECT_EQ(chart.series[k].x.size(), steps.size());
        }
        EXPECT_EQ(chart.extraYAxes[2].title, c.heading[4]);
    }
}

TEST(CementingScheduleChart, FlowUnitsOfTheRateAxis) {
    CementJobStep step;
    step.m_dFlowRate = 420.0; // gpm = 10 bbl/min
    const struct {
        int asPumpRate, flowUnit, volumeUnit;
        const char* title;
        const char* value;
    } cases[] = {
        {0, 1, 1, "Flow Rate (bbl/min)", "10.00"}, {0, 1, 2, "Flow Rate (m^3/min)", "1.59"},
        {1, 1, 1, "Flow Rate (gpm)", "420.00"},    {1, 2, 1, "Flow Rate (lpm)", "1589.87"}, // 420 x 3.785411784
        {1, 3, 1, "Flow Rate (m3/min)", "1.59"},   {1, 4, 1, "Flow Rate (SCFM)", "56.15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ProjectDocument doc;
        doc.m_nCementFlowAsPumpRate = c.asPumpRate;
        doc.m_nFlowUnit = c.flowUnit;
        doc.m_nVolumeUnit = c.volumeUnit;
        CementingResultsState state(doc, {step}, {}, {});
        state.BuildScheduleChart();
        EXPECT_EQ(state.m_scheduleTable[0][4], c.title);
        EXPECT_EQ(state.m_scheduleTable[1][4], c.value);
    }
}

std::vector<CementJobStep> TimedSteps(int count) {
    std::vector<CementJobStep> steps(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        steps[static_cast<size_t>(k)].m_dStrokes = 10.0 * k;
        steps[static_cast<size_t>(k)].m_dTime = 0.2 * k;
        steps[static_cast<size_t>(k)].m_dPumpPressure = 100.0 + k;
        steps[static_cast<size_t>(k)].m_dEcd = 10.0;
        steps[static_cast<size_t>(k)].m_dAnnulusHydrostatic = 500.0;
        steps[static_cast<size_t>(k)].m_dFlowRate = 210.0;
    }
    return steps;
}

TEST(CementingScheduleChart, TheXAxisToggleSwapsDataTitlesAndStageMarkers) {
    ProjectDocument doc;
    GridModel& schedule = doc.m_cementingPage.m_pumpScheduleGrid;
    CementJobRow(schedule, 1, {"Spacer", "10", "100", "2"});
    CementJobRow(schedule, 2, {"Nothing", "0", "0", "0"});
    CementJobRow(schedule, 3, {"Cement", "20", "200", "4"});
    CementJobRow(schedule, 4, {"Displacement", "30", "300", "6"});
    CementingResultsState state(doc, TimedSteps(61), {}, {});
    const struct {
        int choice;
        const char* heading;
        const char* axis;
        std::vector<double> markers;
        const char* step10;
    } cases[] = {
        {1, "Strokes", "Strokes", {0, 100, 300}, "100.00"},
        {0, "Time (mins)", "Elapsed Time (min)", {0, 2, 6}, "2.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        doc.m_nCementingChoice = c.choice;
        const ChartSettings chart = state.BuildScheduleChart();
        EXPECT_EQ(state.m_scheduleTable[0][0], c.heading);
        EXPECT_EQ(state.m_scheduleTable[11][0], c.step10);
        EXPECT_EQ(chart.xAxis.title, c.axis);
        ASSERT_EQ(chart.verticalLines.size(), 3u) << "a stage of nothing has no marker";
        const char* names[] = {"Spacer", "Cement", "Displacement"};
        for (size_t m = 0; m < 3; ++m) {
            EXPECT_EQ(chart.verticalLines[m].x, c.markers[m]);
            EXPECT_EQ(chart.verticalLines[m].text, names[m]);
            EXPECT_EQ(chart.verticalLines[m].colour, 0xFF64A5FFu);
        }
        EXPECT_EQ(chart.series[0].x[10], c.choice == 1 ? 100.0 : 2.0);
        EXPECT_DOUBLE_EQ(chart.xAxis.max, c.choice == 1 ? 600.0 : 12.0);
    }
}

TEST(CementingScheduleChart, TheCurrentStepMarkerAndThePumpedShading) {
    const std::vector<CementJobStep> steps = ReferenceJob().Steps();
    ProjectDocument doc;
    CementingResultsState state(doc, steps, {}, {});
    ChartSettings chart = state.BuildScheduleChart();
    EXPECT_TRUE(chart.verticalLines.empty()) << "no marker at step 0";
    EXPECT_TRUE(chart.annotations.empty());
    EXPECT_EQ(chart.subtitle, "");

    // The step at 200 strokes, the last.
    ASSERT_EQ(steps[20].m_dStrokes, 200.0);
    state.m_nStep = 20;
    state.m_bPlaying = 1;
    chart = state.BuildScheduleChart();
    EXPECT_EQ(chart.subtitle, "Use +/- to speed up / slow down animation");
    ASSERT_EQ(chart.verticalLines.size(), 1u);
    EXPECT_EQ(chart.verticalLines[0].text, "|tSPP: 0psi\nECD: 11.06ppg\nAnn P: 520psi\nFlow Rate: 5bbl/min");
    EXPECT_EQ(chart.verticalLines[0].lineStyle, 9);
    EXPECT_EQ(chart.verticalLines[0].colour, 0xFF0000FFu);
    EXPECT_EQ(chart.verticalLines[0].x, steps[20].m_dStrokes);
    ASSERT_EQ(chart.annotations.size(), 5u);
    const double x = steps[20].m_dStrokes;
    const std::vector<std::pair<double, double>> corners{{0, 0}, {x, 0}, {x, 9999999}, {0, 9999999}, {0, 0}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(chart.annotations[k].x, corners[k].first);
        EXPECT_EQ(chart.annotations[k].y, corners[k].second);
        EXPECT_EQ(chart.annotations[k].colour, 0x8CC8C8C8u);
    }
    EXPECT_EQ(chart.annotations[0].kind, ChartAnnotationKind::PolygonStart);
    EXPECT_EQ(chart.annotations[4].kind, ChartAnnotationKind::PolygonClose);

    state.m_bReportPicture = 1;
    chart = state.BuildScheduleChart();
    EXPECT_EQ(chart.verticalLines.size(), 1u);
    EXPECT_TRUE(chart.annotations.empty()) << "no shading in a report's picture";
}

TEST(CementingScheduleChart, AJobWithoutStepsDrawsEmptyCharts) {
    ProjectDocument doc;
    CementingResultsState state(doc, {}, {}, {});
    const ChartSettings schedule = state.BuildScheduleChart();
    EXPECT_EQ(state.m_scheduleTable.size(), 1u);
    EXPECT_EQ(schedule.xAxis.min, 0.0);
    EXPECT_EQ(schedule.xAxis.max, 100.0);
    EXPECT_EQ(schedule.yAxis.max, 100.0);
    for (const ChartAxisSettings& axis : schedule.extraYAxes)
        EXPECT_EQ(axis.max, 100.0);
    const ChartSettings ecd = state.BuildEcdChart();
    EXPECT_EQ(state.m_ecdTable.size(), 1u);
    EXPECT_EQ(ecd.series.size(), 2u);
    EXPECT_EQ(ecd.series[0].x.size(), 0u);
    EXPECT_EQ(ecd.xAxis.max, 100.0);
}

TEST(CementingChartPicture, ReportSizesKeepTheWindowsProportions) {
    const struct {
        int w, h, ww, wh;
    } cases[] = {{2000, 600, 1500, 450}, {600, 2000, 450, 1500}, {3000, 2000, 1500, 1000}, {800, 600, 800, 600}};
    for (const auto& c : cases) {
        const ChartPictureSize size = ReportChartPictureSize(c.w, c.h);
        EXPECT_EQ(size.width, c.ww) << c.w << " x " << c.h;
        EXPECT_EQ(size.height, c.wh) << c.w << " x " << c.h;
    }
    // A failing write shrinks by 0.9 while both sides exceed 100.
    std::vector<std::pair<int, int>> tried;
    ChartPictureSize last;
    const bool written = WriteChartPictureSized(
        300, 200, [&](int w, int h) { return tried.emplace_back(w, h), false; }, &last);
    EXPECT_FALSE(written);
    EXPECT_EQ(tried, (std::vector<std::pair<int, int>>{{300, 200}, {270, 180}, {243, 162}, {218, 145},
                                                       {196, 130}, {176, 117}, {158, 105}, {142, 94}}));
    tried.clear();
    EXPECT_TRUE(WriteChartPictureSized(2000, 600, [&](int w, int h) { return tried.emplace_back(w, h), w < 1400; }));
    EXPECT_EQ(tried, (std::vector<std::pair<int, int>>{{1500, 450}, {1350, 405}}));
}

// A vertical well to 2000 ft and one annulus column of mud, spacer and
// cement, each slug 500 ft with its own velocity.
struct EcdWell {
    ProjectDocument doc;
    std::vector<CementJobStep> steps{CementJobStep{}};
    std::vector<SurveyStation> stations;

    explicit EcdWell(std::vector<double> velocities = {100, 150, 200}) {
        const char* names[] = {"Mud", "Spacer", "Cement"};
        const double densities[] = {10.0, 12.0, 15.8};
        for (size_t k = 0; k < 3; ++k) {
            FluidSegment slug;
            slug.m_strName = names[k];
            slug.m_dTopMd = 500.0 * static_cast<double>(k);
            slug.m_dBottomMd = slug.m_dTopMd + 500.0;
            slug.m_dLength = 500.0;
            slug.m_dHydrostatic = 0.052 * densities[k] * 500.0;
            slug.m_dFriction = 10.0;
            slug.m_dVelocity = velocities[k];
            slug.m_bTurbulent = k == 1 ? 1 : 0;
            slug.m_dOuterDiameter = 8.5;
            slug.m_dInnerDiameter = 7.0;
            slug.m_fluid[kStageDensity] = densities[k];
            steps[0].m_annulusSegments.push_back(slug);
        }
        steps[0].m_dStrokes = 200.0;
        steps[0].m_dTime = 4.0;
        for (double md : {0.0, 2000.0}) {
            SurveyStation station;
            station[kStationMd] = md;
            station[kStationTvd] = md;
            stations.push_back(station);
        }
        CementJobRow(doc.m_drillStringPage.m_wellGeometryGrid, 1, {"0", "1000", "1000", "8.5", ""});
    }
    CementingResultsState State(std::vector<GradientPoint> frac = {}) { return {doc, steps, stations, frac}; }
};

TEST(CementingEcdChart, TheProfileDownTheAnnulus) {
    EcdWell well;
    CementingResultsState state = well.State();
    const std::vector<FluidProfilePoint> profile = state.BuildAnnulusProfile();
    ASSERT_EQ(profile.size(), 4u);
    EXPECT_EQ(profile[0].m_dMd, 0.0);
    EXPECT_EQ(profile[0].m_dEcd, 10.0) << "the surface shows the first fluid's own density";
    EXPECT_EQ(profile[0].m_strFluidName, "Mud");
    // 1000 ft: 260 + 312 psi hydrostatic and 20 psi friction over 1000 ft TVD.
    EXPECT_NEAR(profile[2].m_dEcd, (260.0 + 312.0 + 20.0) / (1000.0 * 0.052), 1e-9);
    EXPECT_EQ(profile[2].m_strFluidName, "Cement") << "a point carries the fluid below it";
    EXPECT_EQ(profile[3].m_strFluidName, "Cement");
    EXPECT_EQ(profile[3].m_dAnnularVelocity, 200.0);

    const ChartSettings chart = state.BuildEcdChart();
    EXPECT_EQ(chart.subtitle, "200 Stks / 4 mins (Green = Turbulent / Red = Laminar)");
    ASSERT_EQ(chart.series.size(), 2u) << "no fracture points";
    for (const ChartSeries& series : chart.series)
        EXPECT_EQ(series.x.size(), 2 * profile.size() - 1);
    EXPECT_EQ(state.m_ecdTable[0], (Row{"Depth ft", "ECD ppg", "AV ft/min"}));
    EXPECT_EQ(state.m_ecdTable[1], (Row{"0.00", "10.00", "100.00"}));
    // The velocity step line: the fluid above, then the fluid below at each
    // interface, scaled by q = 1.15 x largest ECD / largest velocity.
    const double e = 1.15 * profile[3].m_dEcd;
    const double q = e / 200.0;
    const std::vector<double> avX{100 * q, 100 * q, 150 * q, 150 * q, 200 * q, 200 * q, kChartMissingValue};
    const std::vector<double> avY{0, -500, -500, -1000, -1000, -1500, kChartMissingValue};
    for (size_t k = 0; k < avX.size(); ++k) {
        EXPECT_NEAR(chart.series[1].x[k], avX[k], 1e-9) << k;
        EXPECT_EQ(chart.series[1].y[k], avY[k]) << k;
    }
    EXPECT_TRUE(chart.secondaryScale.shown);
    EXPECT_NEAR(chart.secondaryScale.divisor, q, 1e-12);
    EXPECT_EQ(chart.secondaryScale.title, "Annular Velocity ft/min");
    EXPECT_NEAR(chart.xAxis.max, e, 1e-12);
    EXPECT_DOUBLE_EQ(chart.yAxis.min, -1650.0);

    // Interfaces at 500 and 1000 ft; the one at the 1000 ft section bottom
    // has no marker but keeps its strip; the section has its own line.
    ASSERT_EQ(chart.horizontalLines.size(), 2u);
    EXPECT_EQ(chart.horizontalLines[0].y, -500.0);
    EXPECT_EQ(chart.horizontalLines[0].text, "Spacer 12.00(ppg)");
    EXPECT_EQ(chart.horizontalLines[1].y, -1000.0);
    EXPECT_EQ(chart.horizontalLines[1].text, "|r8.500 Open Hole");
    ASSERT_EQ(chart.annotations.size(), 15u) << "a strip for each fluid below the surface";
    EXPECT_EQ(chart.annotations[0].colour, 0x8C00C800u) << "turbulent spacer below 500 ft";
    EXPECT_EQ(chart.annotations[5].colour, 0x8C3333C8u);
    EXPECT_EQ(chart.annotations[10].colour, 0x8C3333C8u);
    EXPECT_EQ(chart.annotations[10].y, -1500.0);
    EXPECT_NEAR(chart.annotations[1].x, 0.9 * e, 1e-12);
    EXPECT_EQ(chart.annotations[2].y, 0.0);

    // Without a survey the well is vertical, as the job took it.
    well.stations.clear();
    const std::vector<FluidProfilePoint> vertical = well.State().BuildAnnulusProfile();
    EXPECT_EQ(vertical[2].m_dTvd, 1000.0);
    EXPECT_NEAR(vertical[2].m_dEcd, profile[2].m_dEcd, 1e-9);
}

TEST(CementingEcdChart, BackPressureFractureGradientAndEqualVelocities) {
    EcdWell well({120, 120, 120});
    well.doc.m_dMpdBackPressure = 150.0;
    CementingResultsState state = well.State({{500, 500, 0, 16.0}, {1500, 1500, 0, 17.0}, {0, 0, 0, 18.0}});
    const ChartSettings chart = state.BuildEcdChart();
    EXPECT_EQ(chart.subtitle,
              "200 Stks / 4 mins / MPD Press. 150.00psi (Green = Turbulent / Red = Laminar)");
    const std::vector<FluidProfilePoint> profile = state.BuildAnnulusProfile();
    EXPECT_NEAR(profile[1].m_dEcd, (260.0 + 10.0 + 150.0) / (500.0 * 0.052), 1e-9);
    ASSERT_EQ(chart.series.size(), 3u);
    EXPECT_EQ(chart.series[2].name, "Frac Gradient");
    EXPECT_EQ(chart.series[2].x[1], 17.0);
    EXPECT_EQ(chart.series[2].y[1], -1500.0);
    EXPECT_EQ(chart.series[2].x[2], kChartMissingValue) << "a point at MD 0 is left out";
    EXPECT_EQ(chart.series[1].x[0], 120.0) << "equal velocities: factor 1";
    EXPECT_EQ(chart.secondaryScale.divisor, 1.0);
}

TEST(CementingEcdChart, MetresAndAPointWithoutTvd) {
    EcdWell well;
    well.doc.m_nLengthUnit = 3;
    // Stations in metres reaching 1000 ft only (0.3048 m a foot): the
    // deepest point has no TVD.
    well.stations[1][kStationMd] = 1000.0 * 0.3048;
    well.stations[1][kStationTvd] = 1000.0 * 0.3048;
    CementingResultsState state = well.State();
    const std::vector<FluidProfilePoint> profile = state.BuildAnnulusProfile();
    EXPECT_NEAR(profile[1].m_dMd, 500.0 * 0.3048, 1e-9);
    EXPECT_NEAR(profile[1].m_dTvd, 500.0 * 0.3048, 1e-6);
    EXPECT_NEAR(profile[1].m_dAnnularVelocity, 150.0 * 0.3048, 1e-9);
    EXPECT_EQ(profile[3].m_dEcd, kChartMissingValue);
    const ChartSettings chart = state.BuildEcdChart();
    EXPECT_EQ(state.m_ecdTable[0], (Row{"Depth m", "ECD ppg", "AV m/min"}));
    EXPECT_EQ(state.m_ecdTable[2][0], "152.40");
    EXPECT_EQ(chart.yAxis.title, "MD (m)");
    EXPECT_EQ(chart.secondaryScale.title, "Annular Velocity m/min");
    EXPECT_EQ(chart.series[0].x[3], kChartMissingValue) << "no point without a TVD";
    EXPECT_GT(chart.xAxis.max, 0.0);
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CementingContactTime, TheResultsFileInTheLengthUnit) {
    TestUserInterface ui;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zz_contact_time_test";
    std::filesystem::create_directories(dir);
    EcdWell well;
    well.steps[0].m_dTime = 2.0;
    well.doc.m_strContactTimeResults = (dir / "contactTimeResults.xls").string();
    well.doc.m_strContactTimeBmp = (dir / "contactTime.bmp").string();
    well.doc.m_nLengthUnit = 3;
    CementingResultsState state = well.State();
    ASSERT_TRUE(state.OnAnnularContactTimeChart());
    const std::string bytes = FileBytes(well.doc.m_strContactTimeResults);
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n", bytes.find("\r\n") + 2) + 2),
              "Depth m\tMud\tSpacer\tCement\t\r\n0.00\t2.00\t0.00\t0.00\t\r\n");
    // 1500 ft is a whole hundred: the last point is at 1400 ft, in the cement.
    EXPECT_NE(bytes.find("\r\n426.72\t0.00\t0.00\t2.00\t\r\n"), std::string::npos) << bytes; // 1400 x 0.3048
    EXPECT_EQ(bytes.find("457.2"), std::string::npos);
    EXPECT_EQ(well.doc.m_chartFormats[0].m_strTitle, "Annular Contact Time");
    EXPECT_EQ(well.doc.m_chartFormats[0].m_strYAxisTitle, "Measured Depth m");
    EXPECT_EQ(well.doc.m_chartFormats[0].m_strXAxisTitle, "Contact Time (mins)");

    // A file that cannot be written is told and shows no chart.
    well.doc.m_chartFormats[0].m_strTitle = "untouched";
    well.doc.m_strContactTimeResults = (dir / "missing" / "contactTimeResults.xls").string();
    CementingResultsState failing = well.State();
    ui.ExpectMessage("Error: Could not open file");
    EXPECT_FALSE(failing.OnAnnularContactTimeChart());
    EXPECT_EQ(well.doc.m_chartFormats[0].m_strTitle, "untouched");
    std::filesystem::remove_all(dir);
}

} // namespace

TEST(CementingEcdChart, TheResultsSayWhereAndWhenTheEcdPassesTheFractureGradient) {
    // The well above (no back pressure) with its job pumped in two steps: at
    // 100 Stks / 2 mins the bottom slug still weighs 12 ppg, at 200 Stks /
    // 4 mins it is the 15.8 ppg cement. ECD down the annulus at 200 Stks:
    // 500 ft (260 + 10) / 26 = 10.385, 1000 ft (260 + 312 + 20) / 52 =
    // 11.385, 1500 ft (260 + 312 + 410.8 + 30) / 78 = 12.985 ppg; at
    // 100 Stks the bottom is (260 + 312 + 312 + 30) / 78 = 11.718 ppg.
    //  - Fracture gradient 11 ppg at 500 ft and 12 ppg at 1500 ft: at
    //    100 Stks the margins ECD - frac are -0.615, -0.115 (frac 11.5 at
    //    1000 ft) and -0.282: below. At 200 Stks the last is +0.985, and the
    //    lines cross at 1000 + 500 x 0.1154 / (0.1154 + 0.9846) = 1052.45 ft.
    //    The excess is largest at 1500 ft, 12.985 - 12 = 0.98 ppg.
    //  - Fracture gradient 13 and 14 ppg: the ECD stays below throughout.
    //  - Casing to 1000 ft and 9.5 ppg at 500 ft behind it (11.5 at 1000,
    //    12 at 1500): the ECD of 10.385 at 500 ft passes the 9.5 line behind
    //    the casing, where the formation does not see it (the first crossing
    //    from the top); in the open hole below the shoe the lines cross at
    //    the same 1052.45 ft, and only that is named (API RP 13D).
    //  - A fracture table to 1000 ft only: the ECD stays below it there
    //    (10.385 against 11, 11.385 against 11.5) and nothing is said of the
    //    open hole below 1000 ft but that it was not compared.
    //  - A fracture table from 2000 ft, below the job's 1500 ft bottom:
    //    no depth is compared, and the results say where the table starts,
    //    never that the ECD stays below.
    //  - Casing to the 1500 ft bottom: no open hole at all to compare.
    // The casing shoe is at 500 ft, where the tables start, unless a case
    // says otherwise; a table starting below the shoe would leave the open
    // hole above its first point uncompared, and the results would say so.
    struct Case {
        const char* name;
        std::vector<GradientPoint> frac;
        double shoe; // ft, the casing shoe above the open hole
        const char* text;
        double crossingAtLastStep; // ft, negative for none
        const char* chartNote;     // the dashed line of the last step, if any
    };
    const Case cases[] = {
        {"crossing", {{500, 500, 0, 11.0}, {1500, 1500, 0, 12.0}}, 500.0,
         "Warning: ECD passes the fracture gradient in open hole from 1052.45 to 1500.00 ft MD by up to 0.98 ppg, "
         "first at 200 Stks / 4 mins",
         1052.45, ""},
        {"below", {{500, 500, 0, 13.0}, {1500, 1500, 0, 14.0}}, 500.0,
         "ECD stays below the fracture gradient in open hole throughout the job", -1.0, ""},
        {"behind casing and in open hole", {{500, 500, 0, 9.5}, {1000, 1000, 0, 11.5}, {1500, 1500, 0, 12.0}}, 1000.0,
         "Warning: ECD passes the fracture gradient in open hole from 1052.45 to 1500.00 ft MD by up to 0.98 ppg, "
         "first at 200 Stks / 4 mins",
         1052.45, ""},
        {"table ends above the open hole", {{500, 500, 0, 11.0}, {1000, 1000, 0, 11.5}}, 500.0,
         "Note: fracture table ends at 1000.00 ft MD: not compared below", -1.0,
         "|lfracture table ends at 1000.00 ft: not compared below"},
        {"table starts below the bottom", {{2000, 2000, 0, 15.0}, {3000, 3000, 0, 16.0}}, 500.0,
         "Note: fracture table starts at 2000.00 ft MD: not compared above", -1.0,
         "|lfracture table starts at 2000.00 ft: not compared above"},
        {"cased to the bottom", {{500, 500, 0, 11.0}, {1500, 1500, 0, 12.0}}, 1500.0,
         "Note: no open hole below the deepest shoe at 1500.00 ft MD: ECD not compared with the fracture gradient",
         -1.0, "|lno open hole below the deepest shoe at 1500.00 ft: ECD not compared with the fracture gradient"},
        {"no fracture points", {}, 0.0, "", -1.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EcdWell well;
        if (c.shoe > 0.0) {
            const std::string shoe = FormatFixed(c.shoe, 0);
            CementJobRow(well.doc.m_drillStringPage.m_wellGeometryGrid, 1, {"1", shoe, shoe, "8.835", "9.625"});
            CementJobRow(well.doc.m_drillStringPage.m_wellGeometryGrid, 2, {"0", "1500", "1500", "8.5", ""});
        }
        CementJobStep early = well.steps[0];
        early.m_annulusSegments[2].m_dHydrostatic = 0.052 * 12.0 * 500.0;
        early.m_annulusSegments[2].m_fluid[kStageDensity] = 12.0;
        early.m_dStrokes = 100.0;
        early.m_dTime = 2.0;
        well.steps.insert(well.steps.begin(), early);
        CementingResultsState state = well.State(c.frac);
        EXPECT_EQ(state.FractureCrossingText(), c.text);
        // What the results text is made of: the interval where the ECD
        // passes, first passed at the second step (200 strokes).
        FractureComparison coverage;
        const auto findings = state.FindFractureExcesses(coverage);
        const bool crosses = c.crossingAtLastStep > 0.0;
        ASSERT_EQ(findings.size(), crosses ? 1u : 0u);
        if (crosses) {
            EXPECT_EQ(findings.front().m_dStrokes, 200.0);
            EXPECT_NEAR(findings.front().m_interval.m_dTopMd, c.crossingAtLastStep, 0.005);
        }
        // The chart marks the crossing of the step it shows, in red, and
        // nothing at a step whose ECD stays below.
        for (int step : {0, 1}) {
            state.m_nStep = step;
            const ChartSettings chart = state.BuildEcdChart();
            const ChartHorizontalLine* mark = nullptr;
            for (const ChartHorizontalLine& line : chart.horizontalLines)
                if (line.text.find("Frac Gradient") != std::string::npos)
                    mark = &line;
            if (step == 1 && crosses) {
                ASSERT_NE(mark, nullptr);
                EXPECT_NEAR(mark->y, -c.crossingAtLastStep, 0.005);
                EXPECT_EQ(mark->text, "|lECD passes Frac Gradient at 1052.45 ft (to 1500.00, +0.98 ppg)");
                EXPECT_EQ(mark->colour, 0xFF0000FFu) << "opaque red";
            } else {
                EXPECT_EQ(mark, nullptr) << "step " << step;
            }
            // What the step could not compare, as a dashed line in the words
            // of the results text.
            std::string note;
            for (const ChartHorizontalLine& line : chart.horizontalLines)
                if (line.text.find("compared") != std::string::npos)
                    note = line.text;
            EXPECT_EQ(note, c.chartNote) << "step " << step;
        }
    }
}

