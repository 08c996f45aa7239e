// Every window of the pressure gradients reads the pore and fracture
// prognosis one way: the well-control panel and its kick-tolerance
// sensitivity, the casing seats both ways and the chart. The wells are
// worked by hand (tests/engines/hydraulics/PressurePrognosisTest.cpp shows
// their geometry): a toe-up lateral with tables typed by MD, a metric
// deviated well and an offshore horizontal well with the prognosis typed by
// TVD, its deepest rows below TD's TVD.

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
#include "tests/hydraulics/DrawnCurve.h"
#include "tests/hydraulics/OffshorePrognosisProject.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kPsiPerKpa = 1.0 / 6.894757293168;
constexpr double kPpgPerKgM3 = 8.3454 / 1000.0;

std::string Number(double value) { return FormatFixed(value, 6); }

SurveyTable PlaneListing(const std::vector<std::vector<double>>& stations) {
    SurveyTable table{{"", "MD", "Inc", "Azi", "TVD", "N", "E"}};
    int n = 1;
    for (const std::vector<double>& s : stations)
        table.push_back({std::to_string(n++), Number(s[0]), Number(s[1]), "0", Number(s[2]), "0", "0"});
    return table;
}

// ---- The toe-up lateral, field and metric ---------------------------------------
// Vertical to 5,000 ft, 3 deg/100 ft to 92 deg at 8,066.67 ft, on to TD at
// 14,000 ft; the 9 5/8 in shoe at 7,500 ft MD, 75 deg, TVD 5,000 + R sin 75
// = 6,844.78 ft (R = 1,909.859 ft); TD's TVD 6,701.63 ft lies above it.
// Fracture 13.0, 15.0, 16.5 ppg and pore 8.8, 9.6, 10.8 ppg at 2,000,
// 7,500 and 14,000 ft MD, typed by MD; 11.0 ppg mud.
struct ToeUpUnits {
    const char* name;
    int lengthUnit, mudWeightUnit, pressureUnit;
    double metresPerFoot; // 1 for feet
    double emwPerPpg;
};

void FillToeUpProject(ProjectDocument& doc, const ToeUpUnits& u) {
    const double radius = 18000.0 / std::numbers::pi / 3.0;
    const double endTvd = 5000.0 + radius * std::sin(92.0 * kDeg);
    const double tdTvd = endTvd + (14000.0 - 8066.0 - 2.0 / 3.0) * std::cos(92.0 * kDeg);
    const double f = u.metresPerFoot;
    doc.m_nLengthUnit = u.lengthUnit;
    doc.m_nMudWeightUnit = u.mudWeightUnit;
    doc.m_nPressureUnit = u.pressureUnit;
    doc.m_surveysPage.m_actualSurveys = PlaneListing(
        {{0, 0, 0}, {5000 * f, 0, 5000 * f}, {(8066.0 + 2.0 / 3.0) * f, 92, endTvd * f}, {14000 * f, 92, tdTvd * f}});
    doc.m_pressureGradients.m_nSurveyListing = 0;
    DescribeWellForWellControl(doc, Number(7500 * f).c_str(), "8.681", Number(14000 * f).c_str(), "8.500",
                               Number(11.0 * u.emwPerPpg).c_str());
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_bDepthByMd = 1;
    const auto row = [&](double md, double emw, const char* end) {
        return Number(md * f) + "|||" + Number(emw * u.emwPerPpg) + end;
    };
    g.m_strFracTable = row(2000, 13.0, "$") + row(7500, 15.0, "$") + row(14000, 16.5, "$") + "|||#";
    g.m_strPoreTable = row(2000, 8.8, "|NO$") + row(7500, 9.6, "|NO$") + row(14000, 10.8, "|NO$") + "||||#";
}

const ToeUpUnits kToeUpUnits[] = {{"field", 1, 1, 1, 1.0, 1.0}, {"metric", 3, 5, 3, 0.3048, 1.0 / kPpgPerKgM3}};

TEST(PrognosisReadersTest, ThePanelReadsTheToeUpShoesOwnRow) {
    // The shoe's rows say 15.0 and 9.6 ppg: MAASP (15.0 - 11.0) x 0.0519 x
    // 6,844.78 = 1,420.98 psi. A TVD-ordered copy read by MD gave 14.604
    // ppg and 1,278.88 psi. Metric: 1,797.40 kg/m3 and 9,797.4 kPa.
    for (const ToeUpUnits& u : kToeUpUnits) {
        SCOPED_TRACE(u.name);
        TestUserInterface ui;
        ProjectDocument doc;
        FillToeUpProject(doc, u);
        PressureGradsState state;
        LoadPressureGradsState(doc, state);
        const GridModel& depths = state.m_ktDepthGrid;
        EXPECT_NEAR(CAtof(depths.TextMatrix(1, 2)), 6844.78 * u.metresPerFoot, 0.006);
        EXPECT_EQ(depths.TextMatrix(1, 5), FormatFixedDown(15.0 * u.emwPerPpg, 2)) << "a limit, rounded down";
        EXPECT_EQ(depths.TextMatrix(1, 4), FormatFixedUp(9.6 * u.emwPerPpg, 2)) << "a need, rounded up";
        EXPECT_EQ(depths.TextMatrix(2, 5), FormatFixedDown(16.5 * u.emwPerPpg, 2)) << "TD's own row";
        const double maaspPsi = (15.0 - 11.0) * 0.0519 * 6844.78;
        EXPECT_NEAR(maaspPsi, 1420.98, 0.005);
        const double maasp = u.pressureUnit == 3 ? maaspPsi / kPsiPerKpa : maaspPsi;
        EXPECT_NEAR(CAtof(state.m_wellControlGrid.TextMatrix(3, 0)), maasp, 0.1);
        // The table's rows stay in MD order, as typed, and the chart draws
        // the fracture curve through them in that order on the MD axis.
        EXPECT_NEAR(CAtof(state.m_fracGrid.TextMatrix(2, 1)), 7500.0 * u.metresPerFoot, 1e-6);
        EXPECT_NEAR(CAtof(state.m_fracGrid.TextMatrix(3, 1)), 14000.0 * u.metresPerFoot, 1e-6);
        state.m_bChartByMd = 1;
        state.m_bChartByPressure = 0;
        const ChartSettings chart = BuildPressureChart(state);
        ASSERT_GE(chart.series.size(), 3u);
        const ChartSeries& fracture = chart.series[2];
        ASSERT_GE(fracture.x.size(), 4u);
        for (int p = 1; p <= 3; ++p) {
            const double mds[] = {2000.0, 7500.0, 14000.0}, emws[] = {13.0, 15.0, 16.5};
            EXPECT_NEAR(fracture.y[static_cast<size_t>(p)], -mds[p - 1] * u.metresPerFoot, 1e-6);
            EXPECT_NEAR(fracture.x[static_cast<size_t>(p)], emws[p - 1] * u.emwPerPpg, 1e-6);
        }
    }
}

// ---- The metric deviated well, prognosis typed by TVD ------------------------------
// Vertical to 1,500 m, 0.9 deg/30 m through 30 deg at the shoe (2,500 m MD,
// TVD 2,454.93 m) to 60 deg at 3,500 m, on to TD at 4,400 m MD, TVD
// 3,603.99 m. Pore 1.03, 1.08, 1.15, 1.30 sg and fracture 1.45, 1.60, 1.75,
// 1.90 sg at 500, 2,000, 3,000 and 3,750 m TVD (146 m below TD's TVD).
void FillMetricProject(ProjectDocument& doc) {
    const double radius = 1.0 / (0.03 * kDeg);
    const double shoeTvd = 1500.0 + radius * std::sin(30.0 * kDeg);
    const double endTvd = 1500.0 + radius * std::sin(60.0 * kDeg);
    doc.m_nLengthUnit = 3;
    doc.m_nMudWeightUnit = 2;
    doc.m_nPressureUnit = 3;
    doc.m_surveysPage.m_actualSurveys =
        PlaneListing({{0, 0, 0}, {1500, 0, 1500}, {2500, 30, shoeTvd}, {3500, 60, endTvd}, {4400, 60, endTvd + 450}});
    DescribeWellForWellControl(doc, "2500", "8.681", "4400", "8.500", "1.20");
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_nSurveyListing = 0;
    g.m_bDepthByMd = 0;
    g.m_strPoreTable = "|500||1.03|NO$|2000||1.08|NO$|3000||1.15|NO$|3750||1.30|NO$||||#";
    g.m_strFracTable = "|500||1.45$|2000||1.60$|3000||1.75$|3750||1.90$|||#";
    g.m_strTripMargin = "0.03";
    g.m_strKickTolerance = "0.0";
}

TEST(PrognosisReadersTest, TheHydraulicsRunComparesTheOpenHoleToTd) {
    // 9 5/8 in casing to 2,500 m, 8 1/2 in hole to TD at 4,400 m. The
    // fracture EMW along the hole, read by TVD: 1.60 + 0.15 x 454.93 / 1,000
    // = 1.6682 sg at the shoe, 1.75 + 0.15 x 603.99 / 750 = 1.8708 sg at TD
    // (the 3,750 m row below the well counts). An ECD of 1.86 sg passes it
    // from the shoe down to where it reaches 1.86 sg, 3,550 m TVD, in the
    // tangent at 3,500 + (3,550 - 3,153.99) / cos 60 = 4,292.03 m MD, by up
    // to 1.86 - 1.6682 = 0.19 sg; the whole open hole is compared.
    ProjectDocument doc;
    FillMetricProject(doc);
    const TextRows snapshot = {{"Depth", "ECD Snapshot @ 2.00(m3/min)"},
                               {"2500.00", "1.8600"},
                               {"4400.00", "1.8600"}};
    EXPECT_EQ(HydraulicsFractureNotes(doc, snapshot, {}),
              std::vector<std::string>({"Warning: ECD Snapshot @ 2.00(m3/min) passes the fracture gradient in open "
                                        "hole from 2500.00 to 4292.03 m MD by up to 0.19 sg"}));
    const TextRows below = {{"Depth", "ECD Snapshot @ 2.00(m3/min)"}, {"2500.00", "1.4000"}, {"4400.00", "1.4000"}};
    EXPECT_TRUE(HydraulicsFractureNotes(doc, below, {}).empty());
}

std::vector<std::string> SeatRow(const GridModel& seats, int row) {
    return {seats.TextMatrix(row, 0), seats.TextMatrix(row, 1), seats.TextMatrix(row, 2), seats.TextMatrix(row, 3)};
}

TEST(PrognosisReadersTest, MetricSeatsReachTdBothWaysWithAPrognosisByTvd) {
    // The open hole from 500 m down needs at most the pore EMW at TD plus
    // the trip margin: 1.15 + 0.15 x 603.99 / 750 + 0.03 = 1.3008 sg, well
    // below the weakest fracture EMW (1.45 sg at 500 m): one section to TD,
    // 4,400 m MD and 3,603.99 m TVD, both ways. Its mud is shown rounded
    // up: 1.31 sg, never the 1.30 that would stand under the need.
    for (int analysis : {0, 1}) {
        SCOPED_TRACE(analysis == 0 ? "bottom up" : "top down");
        TestUserInterface ui;
        ProjectDocument doc;
        FillMetricProject(doc);
        doc.m_pressureGradients.m_nCasingSeatAnalysis = analysis;
        PressureGradsState state;
        LoadPressureGradsState(doc, state);
        ASSERT_TRUE(CalcCasingSeats(state));
        ASSERT_EQ(state.m_casingSeatGrid.Rows(), 2) << state.m_strCasingSeatNote;
        EXPECT_EQ(SeatRow(state.m_casingSeatGrid, 1),
                  (std::vector<std::string>{"Casing Seat #1", "4400.00", "3603.99", "1.31"}));
        EXPECT_EQ(state.m_strCasingSeatNote, "");
        // The panel reads the same prognosis at TD, a little over 1.27 sg,
        // shown rounded up: 1.28.
        EXPECT_EQ(state.m_ktDepthGrid.TextMatrix(2, 4), "1.28");
    }
}

TEST(PrognosisReadersTest, TheMetricChartDrawsThePrognosisThePanelReads) {
    // On the MD axis the chart draws the prognosis typed by TVD along the
    // hole: at the 30 deg shoe (2,500 m MD, 2,454.93 m TVD) fracture 1.60 +
    // 0.15 x 454.93 / 1,000 = 1.6682 sg, the panel's own; half way round the
    // build, 3,000 m MD at 45 deg, TVD 1,500 + R sin 45 = 2,850.47 m, pore
    // 1.08 + 0.07 x 850.47 / 1,000 = 1.1395 sg, where a straight line from
    // the 2,000 m row (MD 2,005.90 m) to the 3,000 m row (MD 3,225.25 m) read
    // 1.1371.
    TestUserInterface ui;
    ProjectDocument doc;
    FillMetricProject(doc);
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    state.m_bChartByMd = 1;
    state.m_bChartByPressure = 0;
    const ChartSettings chart = BuildPressureChart(state);
    ASSERT_GE(chart.series.size(), 3u);
    const double radius = 1.0 / (0.03 * kDeg);
    const double shoeFracture = 1.60 + 0.15 * (radius * 0.5 - 500.0) / 1000.0;
    EXPECT_NEAR(shoeFracture, 1.6682, 0.00005);
    EXPECT_NEAR(DrawnAtDepth(chart.series[2], 2500.0), shoeFracture, 1e-4);
    const double* panelFracture = state.m_ktDepthGrid.ValueMatrix(1, 5);
    ASSERT_NE(panelFracture, nullptr);
    EXPECT_NEAR(DrawnAtDepth(chart.series[2], 2500.0), *panelFracture, 1e-4);
    const double midPore = 1.08 + 0.07 * (radius * std::sin(45.0 * kDeg) - 500.0) / 1000.0;
    EXPECT_NEAR(midPore, 1.1395, 0.00005);
    EXPECT_NEAR(DrawnAtDepth(chart.series[0], 3000.0), midPore, 1e-4);
}

TEST(PrognosisReadersTest, OffshoreSeatsReachTdBothWays) {
    // The offshore horizontal well (tests/hydraulics/OffshorePrognosisProject.h)
    // in 1,000 ft of water with a 80 ft air gap: pore at TD's 8,000 ft TVD
    // 9.0 + 2.0 x 2,000 / 2,500 = 10.60 ppg, the weakest fracture below the
    // mudline 12.5 ppg: one section to TD at 16,000 ft MD.
    for (int analysis : {0, 1}) {
        SCOPED_TRACE(analysis == 0 ? "bottom up" : "top down");
        TestUserInterface ui;
        ProjectDocument doc;
        FillOffshorePrognosisProject(doc);
        doc.m_pressureGradients.m_strWaterDepth = "1000";
        doc.m_pressureGradients.m_strAirGap = "80";
        doc.m_pressureGradients.m_nCasingSeatAnalysis = analysis;
        PressureGradsState state;
        LoadPressureGradsState(doc, state);
        ASSERT_TRUE(CalcCasingSeats(state));
        const GridModel& seats = state.m_casingSeatGrid;
        ASSERT_GE(seats.Rows(), 2) << state.m_strCasingSeatNote;
        EXPECT_EQ(SeatRow(seats, seats.Rows() - 1),
                  (std::vector<std::string>{"Casing Seat #" + std::to_string(seats.Rows() - 1), "16000.00", "8000.00",
                                            "10.60"}));
        EXPECT_EQ(state.m_strCasingSeatNote, "");
    }
}

TEST(PrognosisReadersTest, SeatsSayWhyTheyStopAboveTd) {
    // Typed by MD and ending at 9,000 ft in the 14,000 ft toe-up well: no
    // pressure is known below it, and the note says so both ways.
    for (int analysis : {0, 1}) {
        TestUserInterface ui;
        ProjectDocument doc;
        FillToeUpProject(doc, kToeUpUnits[0]);
        doc.m_pressureGradients.m_strFracTable = "2000|||13.0$9000|||16.0$|||#";
        doc.m_pressureGradients.m_strPoreTable = "2000|||8.8|NO$9000|||9.6|NO$||||#";
        doc.m_pressureGradients.m_nCasingSeatAnalysis = analysis;
        PressureGradsState state;
        LoadPressureGradsState(doc, state);
        ASSERT_TRUE(CalcCasingSeats(state));
        EXPECT_EQ(state.m_strCasingSeatNote,
                  "The pore table ends at 9000.00 ft MD, above TD at 14000.00 ft MD: no pressures are known below "
                  "it, and the proposal stops there.");
        const GridModel& seats = state.m_casingSeatGrid;
        EXPECT_EQ(seats.TextMatrix(seats.Rows() - 1, 1), "9000.00");
    }
}

TEST(PrognosisReadersTest, TopDownNamesTheSurfaceNeedItCannotCarry) {
    // Pore 8.0 ppg at the surface rising to 12.0 ppg 0.005 ft down, trip
    // margin 0.3: the surface hole needs 8.30 ppg, and a hair below it more
    // than fresh water (8.3454 ppg, no kick tolerance) carries. The note
    // names the 8.30 ppg the surface needs, not the 8.35 ppg where the
    // search met the limit; the limit, 8.3454 ppg, is shown rounded down.
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_surveysPage.m_actualSurveys = PlaneListing({{0, 0, 0}, {10000, 0, 10000}});
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_nSurveyListing = 0;
    g.m_bDepthByMd = 1;
    g.m_strPoreTable = "0|||8.0|NO$0.005|||12.0|NO$10000|||12.0|NO$||||#";
    g.m_strFracTable = "0|||20.0$10000|||20.0$|||#";
    g.m_strTripMargin = "0.3";
    g.m_nCasingSeatAnalysis = 1;
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    ASSERT_TRUE(CalcCasingSeats(state));
    EXPECT_EQ(state.m_strCasingSeatNote,
              "Just below the surface the pore EMW plus the trip margin rises from 8.30 ppg past the heaviest mud "
              "the surface hole takes, fresh water less the kick tolerance, 8.34 ppg: no casing seats are "
              "proposed.");
}

// ---- The kick-tolerance sensitivity table -------------------------------------------
// Vertical to 1,000 ft, 3 deg/100 ft to the shoe's inclination at the shoe;
// below it 30 and 60 deg hold on, and the 90 deg shoe's hole drops at 3
// deg/100 ft to 60 deg and holds. Fracture 15 ppg, pore 9 ppg, 10 ppg mud,
// kick intensity 0.5 ppg, influx 0.1 psi/ft, 0.05 bbl/ft, no safety margin.
// The kick 4,000 ft below the shoe (200 bbl of open hole), by hand:
//   MAASP = 5 x 0.0519 x TVDs; H = (MAASP - 0.5 x 0.0519 x TVD) / (10 x
//   0.0519 - 0.1); V1 = H x 0.05 / cos(inc); V2 = H x 0.05 / cos(shoe inc)
//   x (MAASP + 10 x 0.0519 x TVDs + 14.696) / (0.052 x 10.5 x TVD +
//   14.696), from the kick pressure; the smaller.
struct SensitivityWell {
    double shoeInclination, shoeMd, shoeTvd, kickMd, kickTvd, kickInclination;
    SurveyTable listing;
};

SensitivityWell SensitivityWellFor(double shoeInclination) {
    const double radius = 18000.0 / std::numbers::pi / 3.0;
    SensitivityWell w;
    w.shoeInclination = shoeInclination;
    w.shoeMd = 1000.0 + shoeInclination / 3.0 * 100.0;
    w.shoeTvd = 1000.0 + radius * std::sin(shoeInclination * kDeg);
    if (shoeInclination < 90.0) {
        w.kickMd = w.shoeMd + 4000.0;
        w.kickInclination = shoeInclination;
        w.kickTvd = w.shoeTvd + 4000.0 * std::cos(shoeInclination * kDeg);
        w.listing = PlaneListing(
            {{0, 0, 0}, {1000, 0, 1000}, {w.shoeMd, shoeInclination, w.shoeTvd}, {15000, shoeInclination,
                                                                                   w.shoeTvd + (15000 - w.shoeMd) *
                                                                                                   std::cos(shoeInclination * kDeg)}});
    } else {
        // Drop 90 -> 60 deg over 1,000 ft: R (1 - sin 60) deeper.
        const double dropTvd = w.shoeTvd + radius * (1.0 - std::sin(60.0 * kDeg));
        w.kickMd = w.shoeMd + 4000.0;
        w.kickInclination = 60.0;
        w.kickTvd = dropTvd + 3000.0 * 0.5;
        w.listing = PlaneListing({{0, 0, 0}, {1000, 0, 1000}, {w.shoeMd, 90, w.shoeTvd},
                                  {w.shoeMd + 1000, 60, dropTvd}, {15000, 60, dropTvd + (14000 - w.shoeMd) * 0.5}});
    }
    return w;
}

double HandKickTolerance(const SensitivityWell& w) {
    const double maasp = 5.0 * 0.0519 * w.shoeTvd;
    const double height = (maasp - 0.5 * 0.0519 * w.kickTvd) / (10.0 * 0.0519 - 0.1);
    const double atBottom = height * 0.05 / std::cos(w.kickInclination * kDeg);
    if (w.shoeInclination >= 90.0)
        return atBottom;
    // Circulated to the shoe and taken back to the bottom by Boyle's law on
    // absolute pressures (+ 14.696 psi).
    const double belowShoe = height * 0.05 / std::cos(w.shoeInclination * kDeg) *
                             (maasp + 10.0 * 0.0519 * w.shoeTvd + 14.696) / (0.052 * 10.5 * w.kickTvd + 14.696);
    return std::min(atBottom, belowShoe);
}

void FillSensitivityProject(ProjectDocument& doc, const SurveyTable& listing, const std::string& shoeMd) {
    doc.m_surveysPage.m_actualSurveys = listing;
    DescribeWellForWellControl(doc, shoeMd.c_str(), "8.681", "15000", "8.500", "10");
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_nSurveyListing = 0;
    g.m_bDepthByMd = 1;
    g.m_strFracTable = "1000|||15.0$15000|||15.0$|||#";
    g.m_strPoreTable = "1000|||9.0|NO$15000|||9.0|NO$||||#";
}

void SetPanelKick(PressureGradsState& state) {
    GridModel& panel = state.m_wellControlGrid;
    panel.SetTextMatrix(1, 0, "0.100");
    panel.SetTextMatrix(1, 1, "0.0");
    panel.SetTextMatrix(1, 2, "0.500");
    panel.SetTextMatrix(1, 4, "0.050");
    panel.SetTextMatrix(5, 4, "50.000");
    UpdateWellControlPanel(state);
}

const std::string* SensitivityCell(const TextRows& table, double md, int column) {
    for (const std::vector<std::string>& row : table)
        if (!row.empty() && row[0] == FormatFixed(md, 2) && row.size() > static_cast<size_t>(column))
            return &row[static_cast<size_t>(column)];
    return nullptr;
}

TEST(PrognosisReadersTest, TheSensitivityTakesTheShoesInclination) {
    // 30 deg: MAASP 507.30 psi, H 875.13 ft, V1 50.53, V2 26.11 bbl: the
    // shoe governs. 60 deg: V1 135.55, V2 110.36 bbl. 90 deg: no limit
    // below the shoe, V1 at 60 deg 151.32 bbl. Worked at 0 deg the shoe
    // term gives 22.55, 55.21 and 67.41 bbl.
    const double expectedThirty = 26.11, expectedSixty = 110.36, expectedNinety = 151.32;
    for (double inclination : {30.0, 60.0, 90.0}) {
        SCOPED_TRACE(inclination);
        const SensitivityWell w = SensitivityWellFor(inclination);
        const double expected = HandKickTolerance(w);
        const double byHand = inclination == 30.0 ? expectedThirty : inclination == 60.0 ? expectedSixty : expectedNinety;
        EXPECT_NEAR(expected, byHand, 0.01);
        TestUserInterface ui;
        ProjectDocument doc;
        FillSensitivityProject(doc, w.listing, FormatFixed(w.shoeMd, 4));
        PressureGradsState state;
        LoadPressureGradsState(doc, state);
        SetPanelKick(state);
        ASSERT_EQ(state.m_ktDepthGrid.TextMatrix(1, 3), FormatFixed(inclination, 2));
        const TextRows table = KtSensitivityTable(state);
        const std::string* cell = SensitivityCell(table, w.kickMd, 3); // MW 10.0, the middle column
        ASSERT_NE(cell, nullptr);
        EXPECT_NEAR(CAtof(*cell), expected, 0.005) << *cell;
    }
}

TEST(PrognosisReadersTest, WithoutAListingTheSensitivityGivesThePanelsFigure) {
    // No survey: a vertical hole, the shoe at 5,000 ft and the open hole at
    // 8,050 ft, off the table's 100 ft steps: the row at 8,050 ft is the
    // panel's own kick. By hand: MAASP 1,297.50 psi, H = (1,297.50 -
    // 208.90) / 0.419 = 2,598.10 ft, V1 129.90 bbl, V2 on absolute
    // pressures from the kick pressure 0.052 x 10.5 x 8,050 = 4,395.30 psi:
    // 129.90 x (1,297.50 + 2,595.00 + 14.696) / (4,395.30 + 14.696) =
    // 115.0939 bbl.
    TestUserInterface ui;
    ProjectDocument doc;
    FillSensitivityProject(doc, SurveyTable{}, "5000");
    doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(2, kGeometryColMd, "8050");
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    SetPanelKick(state);
    EXPECT_EQ(state.m_ktDepthGrid.TextMatrix(2, 2), "8050.00");
    EXPECT_EQ(state.m_wellControlGrid.TextMatrix(5, 0), "115.09");
    const TextRows table = KtSensitivityTable(state);
    const std::string* cell = SensitivityCell(table, 8050.0, 3);
    ASSERT_NE(cell, nullptr);
    // Written with three decimals, rounded down.
    EXPECT_EQ(*cell, "115.093");
}

} // namespace
