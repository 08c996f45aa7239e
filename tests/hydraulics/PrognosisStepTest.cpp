// A depth typed twice in the pore or fracture table is a step (a leak-off
// test at a shoe, a formation top). The well-control panel, its kick
// tolerance sensitivity, the pressure chart and the hydraulics fracture note
// read it on the side each stands on: the shoe and the open hole below it
// the deeper row, never the cased side above the shoe. Worked by hand in a
// vertical, a deviated and a toe-up well, tables typed by MD and by TVD,
// field and metric.

#include "hydraulics/PressureGradients.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SafeRounding.h"
#include "base/NumberText.h"
#include "base/TextRows.h"
#include "document/ProjectDocument.h"
#include "hydraulics/CasingSeats.h"
#include "hydraulics/HydraulicsCommand.h"
#include "hydraulics/WellControlPanel.h"
#include "platform/chart/ChartSettings.h"
#include "platform/grid/GridModel.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

// Named: the test sources are built together, and their file-local helpers
// must not meet.
namespace prognosis_step_test {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kPsiPerKpa = 1.0 / 6.894757293168;
constexpr double kPpgPerKgM3 = 8.3454 / 1000.0;
// R of a 3 deg/100 ft build.
const double kRadius = 18000.0 / std::numbers::pi / 3.0;

std::string Number(double value) { return FormatFixed(value, 6); }

// The three wells, in feet. Vertical: the shoe at 8,000 ft, TD 10,000 ft.
// Deviated: vertical to 2,000 ft, 3 deg/100 ft to 30 deg at 3,000 ft
// (2,954.93 ft TVD), straight on: the shoe at 8,000 ft MD, 2,954.93 +
// 5,000 cos 30 = 7,285.06 ft TVD; TD 10,000 ft MD. Toe-up: vertical to
// 5,000 ft, 3 deg/100 ft to 92 deg at 8,066.67 ft, on to TD at 14,000 ft;
// the shoe at 7,500 ft MD, 75 deg, 5,000 + R sin 75 = 6,844.78 ft TVD.
// Each table has rows at three depths, the middle one the shoe's, typed
// twice.
struct Well {
    const char* name;
    std::vector<std::vector<double>> stations; // MD, inclination, TVD
    double shoeMd, shoeTvd, tdMd;
    double rowMds[3], rowTvds[3];
};

std::vector<Well> Wells() {
    const double buildEnd = 2000.0 + kRadius * 0.5;
    const double cos30 = std::cos(30.0 * kDeg);
    const double toeUpEnd = 5000.0 + kRadius * std::sin(92.0 * kDeg);
    const double toeUpTd = toeUpEnd + (14000.0 - 8066.0 - 2.0 / 3.0) * std::cos(92.0 * kDeg);
    const double toeUpShoe = 5000.0 + kRadius * std::sin(75.0 * kDeg);
    return {
        {"vertical", {{0, 0, 0}, {12000, 0, 12000}}, 8000.0, 8000.0, 10000.0, {2000, 8000, 12000}, {2000, 8000, 12000}},
        {"deviated",
         {{0, 0, 0}, {2000, 0, 2000}, {3000, 30, buildEnd}, {12000, 30, buildEnd + 9000.0 * cos30}},
         8000.0,
         buildEnd + 5000.0 * cos30,
         10000.0,
         {2000, 8000, 12000},
         {2000, buildEnd + 5000.0 * cos30, buildEnd + 9000.0 * cos30}},
        {"toe-up",
         {{0, 0, 0}, {5000, 0, 5000}, {8066.0 + 2.0 / 3.0, 92, toeUpEnd}, {14000, 92, toeUpTd}},
         7500.0,
         toeUpShoe,
         14000.0,
         {2000, 7500, 14000},
         {2000, toeUpShoe, toeUpTd}},
    };
}

struct Units {
    const char* name;
    int lengthUnit, mudWeightUnit, pressureUnit;
    double perFoot, perPpg, perPsi;
};
const Units kField{"field", 1, 1, 1, 1.0, 1.0, 1.0};
const Units kMetric{"metric", 3, 5, 3, 0.3048, 1.0 / kPpgPerKgM3, 1.0 / kPsiPerKpa};

// The steps at the shoe: fracture 13.0 ppg at the top row and 16.0 at the
// bottom one, pore 9.0 and 10.8; at the shoe the EMW typed first, then the
// one typed second.
struct Step {
    const char* name;
    double fractureFirst, fractureSecond, poreFirst, poreSecond;
};
const Step kSteps[] = {
    {"fracture stepping down", 15.5, 14.2, 9.6, 9.6},
    {"fracture stepping up", 14.2, 15.5, 9.6, 9.6},
    {"pore stepping up", 14.8, 14.8, 9.2, 10.5},
};

void FillSteppedWell(ProjectDocument& doc, const Well& w, const Units& u, const Step& s, bool byTvd) {
    doc.m_nLengthUnit = u.lengthUnit;
    doc.m_nMudWeightUnit = u.mudWeightUnit;
    doc.m_nPressureUnit = u.pressureUnit;
    SurveyTable listing{{"", "MD", "Inc", "Azi", "TVD", "N", "E"}};
    int n = 1;
    for (const std::vector<double>& st : w.stations)
        listing.push_back({std::to_string(n++), Number(st[0] * u.perFoot), Number(st[1]), "0",
                           Number(st[2] * u.perFoot), "0", "0"});
    doc.m_surveysPage.m_actualSurveys = listing;
    DescribeWellForWellControl(doc, Number(w.shoeMd * u.perFoot).c_str(), "8.681",
                               Number(w.tdMd * u.perFoot).c_str(), "8.500", Number(11.0 * u.perPpg).c_str());
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_nSurveyListing = 0;
    g.m_bDepthByMd = byTvd ? 0 : 1;
    // A table typed by TVD holds its TVDs as the window shows them, with
    // two decimals.
    const auto row = [&](int depth, double emw, const char* end) {
        const std::string md = byTvd ? "" : Number(w.rowMds[depth] * u.perFoot);
        const std::string tvd = byTvd ? FormatFixed(w.rowTvds[depth] * u.perFoot, 2) : "";
        return md + "|" + tvd + "||" + Number(emw * u.perPpg) + end;
    };
    g.m_strFracTable = row(0, 13.0, "$") + row(1, s.fractureFirst, "$") + row(1, s.fractureSecond, "$") +
                       row(2, 16.0, "$") + "|||#";
    g.m_strPoreTable = row(0, 9.0, "|NO$") + row(1, s.poreFirst, "|NO$") + row(1, s.poreSecond, "|NO$") +
                       row(2, 10.8, "|NO$") + "||||#";
}

TEST(PrognosisStepTest, ThePanelReadsTheOpenHolesSideOfAStepAtTheShoe) {
    // MAASP = (F - 11.0) x 0.0519 x shoe TVD with F the fracture EMW typed
    // second: vertical, 14.2 ppg, 3.2 x 0.0519 x 8,000 = 1,328.64 psi (the
    // cased side's 15.5 gave 1,868.40); 15.5 ppg stepping up, 1,868.40 psi.
    EXPECT_NEAR(3.2 * 0.0519 * 8000.0, 1328.64, 1e-9);
    EXPECT_NEAR(4.5 * 0.0519 * 8000.0, 1868.40, 1e-9);
    for (const Well& w : Wells()) {
        for (const Units& u : {kField, kMetric}) {
            for (const Step& s : kSteps) {
                for (bool byTvd : {false, true}) {
                    // In the toe-up well only the MD tells the shoe's row
                    // from TD's, which lies above it by TVD.
                    if (byTvd && std::string(w.name) == "toe-up")
                        continue;
                    SCOPED_TRACE(std::string(w.name) + ", " + u.name + ", " + s.name + (byTvd ? ", by TVD" : ", by MD"));
                    TestUserInterface ui;
                    ProjectDocument doc;
                    FillSteppedWell(doc, w, u, s, byTvd);
                    PressureGradsState state;
                    LoadPressureGradsState(doc, state);
                    const GridModel& depths = state.m_ktDepthGrid;
                    EXPECT_NEAR(CAtof(depths.TextMatrix(1, 2)), w.shoeTvd * u.perFoot, 0.006);
                    EXPECT_EQ(depths.TextMatrix(1, 5), FormatFixedDown(s.fractureSecond * u.perPpg, 2));
                    // The pore, what the mud must reach, rounded up.
                    EXPECT_EQ(depths.TextMatrix(1, 4), FormatFixedUp(s.poreSecond * u.perPpg, 2));
                    const double maasp = (s.fractureSecond - 11.0) * 0.0519 * w.shoeTvd * u.perPsi;
                    EXPECT_NEAR(CAtof(state.m_wellControlGrid.TextMatrix(3, 0)), maasp, maasp * 1e-5 + 0.01);
                    // The chart draws the step at the shoe: the row typed
                    // first, then the second, at one depth.
                    state.m_bChartByMd = 1;
                    state.m_bChartByPressure = 0;
                    const ChartSettings chart = BuildPressureChart(state);
                    ASSERT_GE(chart.series.size(), 3u);
                    const ChartSeries& fracture = chart.series[2];
                    bool drawn = s.fractureFirst == s.fractureSecond;
                    for (size_t i = 1; i < fracture.y.size(); ++i)
                        drawn = drawn || (std::fabs(fracture.y[i - 1] + w.shoeMd * u.perFoot) < 0.01 &&
                                          fracture.y[i] == fracture.y[i - 1] &&
                                          std::fabs(fracture.x[i - 1] - s.fractureFirst * u.perPpg) < 1e-6 &&
                                          std::fabs(fracture.x[i] - s.fractureSecond * u.perPpg) < 1e-6);
                    EXPECT_TRUE(drawn);
                    // The note says how the step is read.
                    EXPECT_NE(state.m_strDepthNote.find(" step at "), std::string::npos) << state.m_strDepthNote;
                }
            }
        }
    }
}

TEST(PrognosisStepTest, TheSensitivityTakesThePanelsShoe) {
    // The kick tolerance sensitivity works each kick below the shoe with the
    // panel's MAASP: at the open hole's MD, with the panel's mud, it gives
    // the panel's own kick tolerance, the shoe read on the open hole's side.
    for (const Well& w : Wells()) {
        for (const Step& s : kSteps) {
            SCOPED_TRACE(std::string(w.name) + ", " + s.name);
            TestUserInterface ui;
            ProjectDocument doc;
            FillSteppedWell(doc, w, kField, s, false);
            PressureGradsState state;
            LoadPressureGradsState(doc, state);
            EXPECT_NEAR(CAtof(state.m_wellControlGrid.TextMatrix(3, 0)),
                        (s.fractureSecond - 11.0) * 0.0519 * w.shoeTvd, 0.01);
            const std::string& panel = state.m_wellControlGrid.TextMatrix(5, 0);
            const TextRows table = KtSensitivityTable(state);
            const std::string* cell = nullptr;
            for (const std::vector<std::string>& row : table)
                if (row.size() > 3 && row[0] == FormatFixed(w.tdMd, 2))
                    cell = &row[3];
            ASSERT_NE(cell, nullptr);
            EXPECT_NEAR(CAtof(*cell), CAtof(panel), 0.006) << *cell << " against the panel's " << panel;
        }
    }
}

TEST(PrognosisStepTest, TheHydraulicsNoteComparesTheOpenHoleWithTheDeeperRow) {
    // Vertical, the fracture stepping from 15.5 to 14.2 ppg at the 8,000 ft
    // shoe, 16.0 ppg at 12,000 ft; an ECD of 14.5 ppg from the shoe to TD.
    // Below the shoe the fracture EMW is 14.2 + 1.8 x (d - 8,000) / 4,000:
    // the ECD passes it from the shoe to 8,000 + 0.3 / 1.8 x 4,000 =
    // 8,666.67 ft by up to 0.30 ppg. Read on the cased side (15.5) the open
    // hole seemed safe. Stepping up to 15.5 the open hole is safe, the
    // cased side's 14.2 no concern.
    const TextRows snapshot = {{"Depth", "ECD Snapshot @ 500.00(gpm)"}, {"8000.00", "14.5000"}, {"10000.00", "14.5000"}};
    {
        ProjectDocument doc;
        FillSteppedWell(doc, Wells()[0], kField, kSteps[0], false);
        EXPECT_EQ(HydraulicsFractureNotes(doc, snapshot, {}),
                  std::vector<std::string>({"Warning: ECD Snapshot @ 500.00(gpm) passes the fracture gradient in "
                                            "open hole from 8000.00 to 8666.67 ft MD by up to 0.30 ppg"}));
    }
    ProjectDocument doc;
    FillSteppedWell(doc, Wells()[0], kField, kSteps[1], false);
    EXPECT_TRUE(HydraulicsFractureNotes(doc, snapshot, {}).empty());
}

TEST(PrognosisStepTest, AStoredEmwOfZeroIsLeftOutByEveryReader) {
    // Fracture 10.1 ppg at 500 ft, a stored row of 0 at 700 ft, 16.0 ppg at
    // 10,000 ft. Without the 0 row: at a shoe of 600 ft 10.1 + 5.9 x 100 /
    // 9,500 = 10.16 ppg, drawn there too; the 0 row gave the panel 5.05 ppg.
    TestUserInterface ui;
    ProjectDocument doc;
    FillSteppedWell(doc, Wells()[0], kField, kSteps[0], false);
    doc.m_pressureGradients.m_strFracTable = "500|||10.1$700|||0$10000|||16.0$|||#";
    doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(1, kGeometryColMd, "600");
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    EXPECT_EQ(state.m_ktDepthGrid.TextMatrix(1, 5), "10.16");
    state.m_bChartByMd = 1;
    state.m_bChartByPressure = 0;
    const ChartSettings chart = BuildPressureChart(state);
    ASSERT_GE(chart.series.size(), 3u);
    for (size_t i = 0; i < chart.series[2].y.size(); ++i)
        EXPECT_NE(chart.series[2].y[i], -700.0) << "no point of " << chart.series[2].x[i] << " ppg at 700 ft";
}

TEST(PrognosisStepTest, TheSeatsLeaveOutAStoredEmwOfZeroAsThePanelDoes) {
    // Pore 8.5, 9.0 and 13.0 ppg and fracture 12.0, 14.0 and 16.5 ppg at
    // 1,000, 6,000 and 10,000 ft of a vertical well. A stored fracture row
    // of 0 mid-table (4,000 ft) or below the rest (10,500 ft) is no
    // pressure: both ways the seats are those of the table without it.
    const auto seatsOf = [](const std::string& fracture, int analysis) {
        TestUserInterface ui;
        ProjectDocument doc;
        doc.m_surveysPage.m_actualSurveys = {{"", "MD", "Inc", "Azi", "TVD", "N", "E"},
                                             {"1", "0", "0", "0", "0", "0", "0"},
                                             {"2", "10000", "0", "0", "10000", "0", "0"}};
        PressureGradientData& g = doc.m_pressureGradients;
        g.m_nSurveyListing = 0;
        g.m_bDepthByMd = 1;
        g.m_strPoreTable = "1000|||8.5|NO$6000|||9.0|NO$10000|||13.0|NO$||||#";
        g.m_strFracTable = fracture;
        g.m_nCasingSeatAnalysis = analysis;
        PressureGradsState state;
        LoadPressureGradsState(doc, state);
        EXPECT_TRUE(CalcCasingSeats(state));
        std::vector<std::string> seats;
        for (int r = 1; r < state.m_casingSeatGrid.Rows(); ++r)
            seats.push_back(state.m_casingSeatGrid.TextMatrix(r, 1) + " " + state.m_casingSeatGrid.TextMatrix(r, 3));
        return seats;
    };
    for (int analysis : {0, 1}) {
        SCOPED_TRACE(analysis == 0 ? "bottom up" : "top down");
        const std::vector<std::string> without = seatsOf("1000|||12.0$6000|||14.0$10000|||16.5$|||#", analysis);
        ASSERT_FALSE(without.empty());
        EXPECT_EQ(seatsOf("1000|||12.0$4000|||0$6000|||14.0$10000|||16.5$|||#", analysis), without);
        EXPECT_EQ(seatsOf("1000|||12.0$6000|||14.0$10000|||16.5$10500|||0.000$|||#", analysis), without);
    }
}

} // namespace prognosis_step_test
