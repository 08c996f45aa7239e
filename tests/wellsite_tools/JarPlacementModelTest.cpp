#include "wellsite_tools/JarPlacementModel.h"
#include "wellsite_tools/JarPlacementCharts.h"

#include "tests/wellsite_tools/JarPlacementFixture.h"
#include "tests/support/TestUserInterface.h"
#include "base/LocaleFreeNumbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ScriptedSweep = ScriptedJarSweep;

// The steps of opening up to the checklist.
void FillChecklist(JarPlacementModel& model) {
    model.FillDrillStringGrid();
    model.FindHoleSize();
    model.FillJarDataGrid();
    model.FillDrillingDataGrid();
    model.FillJarChecklist();
}

double Cell(GridModel& grid, int row, int col) { return CAtof(grid.TextMatrix(row, col)); }

} // namespace

TEST(JarPlacementModel, NoJarWarnsAndStops) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    WellsiteSnapshot s = JarFixtureSnapshot();
    s.m_drillStringGrid[3][7] = "9";
    ScriptedSweep sweep;
    JarPlacementModel model(s, sweep.Runner());
    ui.ExpectMessage("Warning: No jar found in drill string", IDOK, "Jar Placement");
    EXPECT_FALSE(model.Open());
    EXPECT_EQ(sweep.calls, 0);
    SetUserInterface(nullptr);
}

TEST(JarPlacementModel, MissingStrokeAndAreaInOneMessageThenTheAnalysisRuns) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    WellsiteSnapshot s = JarFixtureSnapshot();
    SetJarFixtureProperty(s, 3, 9, "");
    SetJarFixtureProperty(s, 3, 10, "");
    ScriptedSweep sweep;
    JarPlacementModel model(s, sweep.Runner());
    // Each message names the place where the value is typed.
    ui.ExpectMessage("Error: No stroke length entered for jar impulse / impact will not be calculated - enter the "
                     "jar's Stroke Length (in) in its Component Details on the Drill String, Well Geometry and "
                     "Fluids page\n"
                     "Error: No mandrel area entered for jar, pump open force will not be calculated - enter the "
                     "jar's Pump Open Area (sqin) in its Component Details on the Drill String, Well Geometry and "
                     "Fluids page\n",
                     IDOK, "Jar Placement");
    ASSERT_TRUE(model.Open());
    EXPECT_EQ(sweep.calls, 100 + 101);
    EXPECT_EQ(model.ChecklistGrid().TextMatrix(6, 1), "0.00"); // pump open force without an area
    EXPECT_EQ(model.ResultsGrid().TextMatrix(50, 3), "0.00");  // no impact without a stroke
    EXPECT_EQ(model.JarringUpChart().impact[50][1], kJarMissingValue);
    SetUserInterface(nullptr);
}

// The drilling rate is the first typed rate, or the middle of the five
// stepped ones. Where that row is empty (a project whose stepped rates were
// never filled in, or only two of them typed) the pump open force would read
// 0 as if pumping did not open the jar: the user is told which row to fill.
TEST(JarPlacementModel, NoDrillingFlowRateIsToldNotShownAsNoForce) {
    const struct {
        const char* name;
        int manual;
        TextRows flowRates;
        const char* message;
    } cases[] = {
        {"stepped rates, middle row empty", 0, {{"", "Flow"}, {"", "450"}, {"", "500"}, {"", ""}},
         "Warning: No flow rate in row 3 of the Flow Rates on the Engineering Parameters page, pump open force will "
         "not be calculated - enter the drilling flow rate there"},
        {"typed rates, none typed", 1, {{"", "Flow"}, {"", ""}},
         "Warning: No flow rate in row 1 of the Flow Rates on the Engineering Parameters page, pump open force will "
         "not be calculated - enter the drilling flow rate there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        SetUserInterface(&ui);
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_bManualFlowIncrement = c.manual;
        s.m_flowRateGrid = c.flowRates;
        ScriptedSweep sweep;
        JarPlacementModel model(s, sweep.Runner());
        ui.ExpectMessage(c.message, IDOK, "Jar Placement");
        ASSERT_TRUE(model.Open());
        ui.VerifyAllUsed();
        SetUserInterface(nullptr);
    }
    // Typed rates use the first: 450 gpm through the fixture's 0.75 sq in
    // of nozzles in 10 ppg, 450^2 x 10 / (0.75^2 x 10858) = 331.55 psi on its
    // 10 sq in mandrel = 3.32 klbs.
    TestUserInterface ui;
    SetUserInterface(&ui);
    WellsiteSnapshot s = JarFixtureSnapshot();
    s.m_bManualFlowIncrement = 1;
    s.m_flowRateGrid = {{"", "Flow"}, {"", "450"}, {"", "500"}, {"", ""}};
    ScriptedSweep sweep;
    JarPlacementModel model(s, sweep.Runner());
    ASSERT_TRUE(model.Open());
    EXPECT_EQ(model.DrillingDataGrid().TextMatrix(3, 1), "450");
    EXPECT_NEAR(CAtof(model.ChecklistGrid().TextMatrix(6, 1)), 3.32, 0.005);
    SetUserInterface(nullptr);
}

TEST(JarPlacementModel, PumpOpenAreaInEitherDiameterUnitGivesTheSameForce) {
    // The project keeps the area in square inches: 20 sq in typed in a
    // field project, 12,903 sq mm typed in a metric one (12,903 / 645.16 =
    // 19.99969 sq in). Bit drop 500^2 x 10 / (0.75^2 x 10858) = 409.32 psi,
    // no tool drops: 20 x 409.32 / 1000 = 8.19 klbs either way.
    struct Case {
        int diameterUnit;
        const char* stored;
        const char* label;
        const char* shown;
    };
    const Case cases[] = {{1, "20", "Mandrel Area (sqin)", "20"},
                          {2, "19.99969", "Mandrel Area (sqmm)", "12903"}};
    for (const Case& c : cases) {
        TestUserInterface ui;
        SetUserInterface(&ui);
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_nDiameterUnit = c.diameterUnit;
        SetJarFixtureProperty(s, 3, 9, c.stored);
        ScriptedSweep sweep;
        JarPlacementModel model(s, sweep.Runner());
        ASSERT_TRUE(model.Open());
        EXPECT_EQ(model.JarDataGrid().TextMatrix(9, 0), c.label);
        EXPECT_EQ(model.JarDataGrid().TextMatrix(9, 1), c.shown);
        EXPECT_EQ(model.ChecklistGrid().TextMatrix(6, 1), "8.19") << c.label;
        const ChartSettings chart = BuildPumpOpenForceChart(model);
        ASSERT_EQ(chart.series.size(), 1u);
        // 600 gpm, the largest flow: 409.32 x 1.44 = 589.42 psi, 11.79 klbs.
        EXPECT_NEAR(chart.series[0].y.back(), 11.79, 0.005) << c.label;
        SetUserInterface(nullptr);
    }
}

// The bit's flow area is the one the hydraulics run takes: with its nozzles
// listed, their own area, not the four decimals of the TFA text. Five 12/32 in
// jets are 5 x pi/4 x 0.375^2 = 0.552233 sq in (the text says 0.5522), and in
// a project whose jets are sized in mm a typed 500 mm^2 is 500 / 25.4^2 =
// 0.775001 sq in.
TEST(JarPlacementModel, TheBitsFlowAreaIsTheHydraulicsRunsOwn) {
    struct Case {
        const char* name;
        int jetSizeUnit;
        const char* tfaText;
        int nozzleRows;
        double squareInches;
    } cases[] = {
        {"five 12/32 in jets", 1, "0.5522", 1, 5.0 * M_PI / 4.0 * 0.375 * 0.375},
        {"a typed area in mm^2", 2, "500", 0, 500.0 / (25.4 * 25.4)},
    };
    for (const Case& c : cases) {
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_nJetSizeUnit = c.jetSizeUnit;
        SetJarFixtureProperty(s, 1, 3, c.tfaText);
        ComponentRecord& bit = s.m_componentRecords[1];
        bit[7] = "0"; // a bit
        bit[ComponentRecord::kNozzleRowCountSlot] = std::to_string(c.nozzleRows);
        bit[20] = "12";
        bit[41] = "5";
        ScriptedSweep sweep;
        JarPlacementModel model(s, sweep.Runner());
        model.FillDrillStringGrid();
        EXPECT_NEAR(model.BitTfa(), c.squareInches, 1e-9) << c.name;
    }
}

TEST(JarPlacementModel, DrillStringCopyMarksTheLowerJarAndTheAccelerator) {
    WellsiteSnapshot s = JarFixtureSnapshot();
    s.m_drillStringGrid[4][7] = "Accelerator";
    s.m_drillStringGrid[5][7] = "Jar"; // a second jar higher up
    ScriptedSweep sweep;
    JarPlacementModel model(s, sweep.Runner());
    model.FillDrillStringGrid();
    GridModel& grid = model.DrillStringGrid();
    EXPECT_EQ(model.JarRow(), 3);
    EXPECT_EQ(model.AcceleratorRow(), 4);
    EXPECT_EQ(grid.Rows(), 7); // the empty last row removed
    EXPECT_EQ(grid.TextMatrix(0, 4), "Component");
    EXPECT_EQ(grid.TextMatrix(3, 4), "Jar");
    EXPECT_EQ(grid.TextMatrix(1, 4), "Bit");
    EXPECT_EQ(grid.TextMatrix(6, 4), "Drill Pipe / HWDP");
    EXPECT_EQ(grid.TextMatrix(3, 5), "30");
    EXPECT_EQ(grid.TextMatrix(3, 6), "330");
    EXPECT_DOUBLE_EQ(model.BitTfa(), 0.75);
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(grid.CellBackColorAt(3, c), 0x00FF00u) << c;
        EXPECT_EQ(grid.CellBackColorAt(4, c), 0x00A5FFu) << c;
        EXPECT_EQ(grid.CellBackColorAt(5, c), kGridReadOnlyColor) << c; // the upper jar stays grey
        EXPECT_EQ(grid.CellBackColorAt(2, c), kGridReadOnlyColor) << c;
    }
}

TEST(JarPlacementModel, JarSizeCheck) {
    struct Case {
        double hole;
        const char* jarOd;
        int diameterUnit;
        const char* expected;
    };
    const Case cases[] = {
        {14.75, "8.5", 1, "OK"},               // rows 0 and 1 both hold 14.75; row 1 decides
        {14.75, "9.5", 1, kJarSizeFailText},
        {17.5, "9.75", 1, "OK"},               // |9.5 - 9.75| is the tolerance
        {17.5, "9.76", 1, kJarSizeFailText},
        {14.75 * 25.4, "215.9", 2, "OK"},      // 8.5 in
        {17.5 * 25.4, "247.65", 2, "OK"},      // 9.75 in within 6.35 mm
        {17.5 * 25.4, "248", 2, kJarSizeFailText},
        {40.0, "12", 1, "OK"},                 // above every range
        {5.0, "4.75", 1, "OK"},                // below every range
        {5.0, "5.5", 1, kJarSizeFailText},        // larger than the hole
    };
    for (const Case& c : cases) {
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_nDiameterUnit = c.diameterUnit;
        s.m_wellGeometryGrid[2][4] = FormatShortest(c.hole);
        s.m_wellGeometryGrid[1][4] = "";
        s.m_drillStringGrid[3][2] = c.jarOd;
        ScriptedSweep sweep;
        JarPlacementModel model(s, sweep.Runner());
        FillChecklist(model);
        EXPECT_EQ(model.ChecklistGrid().TextMatrix(0, 1), c.expected) << c.hole << " " << c.jarOd;
        EXPECT_EQ(model.ChecklistGrid().CellBackColorAt(0, 1),
                  std::string(c.expected) == "OK" ? 0x00FF00u : 0x0000FFu);
    }
}

TEST(JarPlacementModel, ChecklistOnAVerticalWellByHand) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    ScriptedSweep sweep;
    JarPlacementModel model(JarFixtureSnapshot(), sweep.Runner());
    ASSERT_TRUE(model.Open());
    GridModel& data = model.DrillingDataGrid();
    GridModel& check = model.ChecklistGrid();
    EXPECT_EQ(data.TextMatrix(0, 1), "10000.00");
    EXPECT_EQ(data.TextMatrix(2, 0), "Bouyancy Factor");
    EXPECT_EQ(data.TextMatrix(2, 1), "0.85");       // (65.5 - 10) / 65.5 = 0.847
    EXPECT_EQ(data.TextMatrix(3, 1), "500");        // flow row 3 without the manual increment
    EXPECT_EQ(data.TextMatrix(5, 1), "8.50");
    EXPECT_TRUE(data.RowHidden(6));
    EXPECT_EQ(data.TextMatrix(7, 1), "0.00");
    // 100 lb/ft x 0.847328 = 0.0847328 klbs per foot (the buoyancy factor
    // itself, not the 0.85 shown): 20 klbs need 236.04 feet.
    EXPECT_EQ(check.TextMatrix(7, 0), "Neutral Point (ft)");
    EXPECT_EQ(check.TextMatrix(7, 1), "9763.96");
    // Jar 330 ft above the bit, at 9670 ft, above the neutral point.
    EXPECT_EQ(check.TextMatrix(1, 1), "TENSION");
    EXPECT_EQ(check.CellBackColorAt(1, 1), 0x00FF00u);
    // 1 ft bit and 299 ft collars at 100 lb/ft below the jar: 30 klbs.
    EXPECT_EQ(check.TextMatrix(2, 1), "30.00");
    EXPECT_EQ(check.TextMatrix(3, 1), std::string("25.42")); // x 0.847328 (not the rounded BF)
    EXPECT_EQ(check.TextMatrix(4, 1), "30.00");
    // 500^2 x 10 / (0.75^2 x 10858) = 409.32 psi on 10 sq in: 4.09 klbs.
    EXPECT_EQ(check.TextMatrix(6, 1), "4.09");
    EXPECT_EQ(check.TextMatrix(8, 1), "330.00");
    EXPECT_EQ(check.TextMatrix(9, 1), "");
    EXPECT_EQ(model.JarSizeRangeTexts()[0], "36.00\" - 14.75\" Hole -> 9.50\" Jar");
    SetUserInterface(nullptr);
}

TEST(JarPlacementModel, JarStateAroundTheNeutralPoint) {
    struct Case {
        const char* jarToBit;
        const char* state;
        std::uint32_t color;
    };
    // The neutral point is at 9,763.96 ft (236.04 ft above the bit): within
    // 10 ft of it a jar 227 ft above the bit, not one 225 ft above it.
    const Case cases[] = {{"300", "TENSION", 0x00FF00},  {"200", "COMPRESSION", 0x00FF00},
                          {"240", "NEUTRAL", 0x0000FF},  {"227", "NEUTRAL", 0x0000FF},
                          {"225", "COMPRESSION", 0x00FF00}};
    for (const Case& c : cases) {
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_drillStringGrid[3][9] = c.jarToBit;
        ScriptedSweep sweep;
        JarPlacementModel model(s, sweep.Runner());
        FillChecklist(model);
        EXPECT_EQ(model.ChecklistGrid().TextMatrix(1, 1), c.state) << c.jarToBit;
        EXPECT_EQ(model.ChecklistGrid().CellBackColorAt(1, 1), c.color) << c.jarToBit;
    }
}

TEST(JarPlacementModel, WeightUnitsConvertTheSameString) {
    // The same 300 ft of 100 lb/ft below the jar, typed in other units.
    struct Case {
        int weightUnit;
        int lengthUnit;
        const char* unitWeight; // of both rows below the jar
        double lengthFactor;    // typed length per foot
        double expected;        // weight below the jar in the weight unit
    };
    const double pounds = 300.0 * 100.0;
    const Case cases[] = {
        {1, 1, "100", 1.0, pounds / 1000.0},
        {1, 3, "100", 0.3048, pounds / 1000.0},                          // lb/ft with metres (0.3048 m a foot)
        {2, 1, "148.816", 1.0, 148.816 * 300.0 * 0.3048 / 1000.0},       // kg/m with feet, tonnes
        // kg/m with feet, kdaN: the tonnes weighed at 9.80665 m/s2
        {3, 1, "148.816", 1.0, 148.816 * 300.0 * 0.3048 / 1000.0 * 0.980665},
    };
    for (const Case& c : cases) {
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_nWeightUnit = c.weightUnit;
        s.m_nLengthUnit = c.lengthUnit;
        for (int row : {1, 2}) {
            s.m_drillStringGrid[static_cast<std::size_t>(row)][6] = c.unitWeight;
            const double feet = row == 1 ? 1.0 : 299.0;
            s.m_drillStringGrid[static_cast<std::size_t>(row)][8] = FormatShortest(feet * c.lengthFactor);
        }
        ScriptedSweep sweep;
        JarPlacementModel model(s, sweep.Runner());
        model.FillDrillStringGrid();
        EXPECT_NEAR(model.CalcWeightBelowJarAir(), c.expected, 1e-6) << c.weightUnit << " " << c.lengthUnit;
    }
    // klbs with metres and Tons with feet agree with each other, converted.
    EXPECT_NEAR(pounds * 0.45359237 / 1000.0, 148.816 * 300.0 * 0.3048 / 1000.0, 0.01);
}

TEST(JarPlacementModel, ResultsGridLayout) {
    ScriptedSweep sweep;
    JarPlacementModel model(JarFixtureSnapshot(), sweep.Runner());
    model.SetUpResultsGrid();
    GridModel& grid = model.ResultsGrid();
    EXPECT_EQ(grid.Rows(), 103);
    EXPECT_EQ(grid.Cols(), 14);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.TextMatrix(1, 0), "HKLD @ Fire(klbs)");
    EXPECT_EQ(grid.TextMatrix(2, 4), "Impulse @ Jar(klbs.s)");
    EXPECT_EQ(grid.TextMatrix(1, 13), "Impulse @ SP(klbs.s)");
    const GridSpan up = grid.MergedSpan(0, 3);
    EXPECT_EQ((std::array<int, 4>{up.top, up.left, up.bottom, up.right}), (std::array<int, 4>{0, 0, 0, 6}));
    const GridSpan down = grid.MergedSpan(0, 7);
    EXPECT_EQ((std::array<int, 4>{down.top, down.left, down.bottom, down.right}), (std::array<int, 4>{0, 7, 0, 13}));
    const GridSpan heading = grid.MergedSpan(2, 5);
    EXPECT_EQ((std::array<int, 4>{heading.top, heading.left, heading.bottom, heading.right}),
              (std::array<int, 4>{1, 5, 2, 5}));
    const GridSpan data = grid.MergedSpan(3, 5);
    EXPECT_EQ(data.top, 3);
    EXPECT_EQ(data.bottom, 3);
    ASSERT_EQ(grid.BlockBorders().size(), 4u);
    EXPECT_EQ(grid.BlockBorders()[1].left, 7);
    EXPECT_EQ(grid.BlockBorders()[1].bottom, 102);
    EXPECT_EQ(grid.BlockBorders()[1].color, 0xFF0000u);
    EXPECT_EQ(grid.CellBackColorAt(1, 9), kGridReadOnlyColor);
    EXPECT_TRUE(grid.CellFontBoldAt(50, 7));
}

TEST(JarPlacementModel, SweepsFillTheResultsGrid) {
    struct Case {
        int jarChoice;
        double expectedX0;     // column 0 at point 10
        double expectedX7;     // column 7 at point 10
        const char* heading7;
    };
    const double overpull = 10 * 500.0 / 99.0;
    const double setDown = 10 * 180.0 / 99.0;
    const Case cases[] = {{1, 200.0 + overpull, 180.0 - setDown, "HKLD @ Fire(klbs)"},
                          {0, 0.9 * overpull, 0.5 * setDown, "Set Dn Wt @ Fire(klbs)"}};
    for (const Case& c : cases) {
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_nJarChoice = c.jarChoice;
        ScriptedSweep sweep;
        JarPlacementModel model(s, sweep.Runner());
        model.FillDrillStringGrid();
        model.FindHoleSize();
        model.FillJarDataGrid();
        model.SetUpResultsGrid();
        model.CalcJarringUp();
        model.CalcJarringDown();
        GridModel& grid = model.ResultsGrid();
        // Overpull 0: surface overpulls from 0 to 500 in steps of 500/99.
        EXPECT_EQ(grid.TextMatrix(3, 1), "0.00");
        EXPECT_NEAR(Cell(grid, 13, 1), overpull, 0.005);
        EXPECT_EQ(grid.TextMatrix(102, 1), "500.00");
        EXPECT_NEAR(Cell(grid, 13, 0), c.expectedX0, 0.005);
        EXPECT_NEAR(Cell(grid, 13, 2), 0.9 * overpull, 0.005);
        EXPECT_NEAR(Cell(grid, 13, 7), c.expectedX7, 0.005);
        EXPECT_NEAR(Cell(grid, 13, 8), setDown, 0.005);
        EXPECT_EQ(grid.TextMatrix(1, 7), c.heading7);
        EXPECT_EQ(grid.TextMatrix(2, 7), c.heading7);
        // The first point of each sweep has no load: no impact, shown as 0.00.
        EXPECT_EQ(grid.TextMatrix(3, 3), "0.00");
        EXPECT_EQ(grid.TextMatrix(3, 10), "0.00");
        EXPECT_EQ(model.JarringUpChart().impact[0][1], kJarMissingValue);
        // Point 10 against the impact model.
        const std::optional<JarImpactResult> impact = model.CalcJarImpact(0.9 * overpull);
        ASSERT_TRUE(impact.has_value());
        EXPECT_NEAR(Cell(grid, 13, 3), impact->impactAtJar, 0.005);
        EXPECT_NEAR(Cell(grid, 13, 6), impact->impulseAtStuckPoint, 0.005);
        EXPECT_EQ(model.JarringUpChart().impact.size(), 100u);
        EXPECT_DOUBLE_EQ(model.JarringUpChart().marker, 500.0);
    }
}

TEST(JarPlacementModel, BuckledSetDownRowsAreShaded) {
    ScriptedSweep sweep;
    sweep.bucklingHookload = 90.0; // buckled once 180 - SD falls below 90
    JarPlacementModel model(JarFixtureSnapshot(), sweep.Runner());
    model.FillDrillStringGrid();
    model.FindHoleSize();
    model.FillJarDataGrid();
    model.SetUpResultsGrid();
    model.CalcJarringDown();
    GridModel& grid = model.ResultsGrid();
    for (int k : {0, 49}) // SD up to 89.1: 180 - SD stays above 90
        EXPECT_EQ(grid.CellBackColorAt(k + 3, 10), 0xFFFFFFu) << k;
    for (int k : {51, 99})
        for (int c = 7; c <= 13; ++c)
            EXPECT_EQ(grid.CellBackColorAt(k + 3, c), 0x008CFFu) << k;
    EXPECT_EQ(grid.CellBackColorAt(60, 6), 0u); // jarring-up half untouched
    EXPECT_EQ(model.BucklingText(), "Hookload to Hel buckle - 90.00");
    EXPECT_DOUBLE_EQ(model.HelicalBucklingHookload(), 90.0);
    EXPECT_DOUBLE_EQ(model.JarringDownChart().bandEdge, 90.0);
    EXPECT_DOUBLE_EQ(model.JarringDownChart().axisStart, 72.0);
}

TEST(JarPlacementModel, RealSweepOnAVerticalWellPassesTheOverpullToTheJar) {
    // No surveys: a vertical well, where friction has no normal force to act on.
    TestUserInterface ui;
    SetUserInterface(&ui);
    const WellsiteSnapshot s = JarFixtureSnapshot();
    JarPlacementModel model(s, EngineJarSweepRunner(s));
    ASSERT_TRUE(model.Open());
    GridModel& grid = model.ResultsGrid();
    for (int row : {4, 40, 102})
        EXPECT_NEAR(Cell(grid, row, 2), Cell(grid, row, 1), 0.011) << row;
    // The hookload axis: pick-up hookload of the buoyed string plus the overpull.
    EXPECT_GT(Cell(grid, 3, 0), 100.0);
    EXPECT_GT(Cell(grid, 50, 3), 0.0);
    const std::vector<SurveyStation> stations = model.CalculationStations();
    ASSERT_FALSE(stations.empty());
    EXPECT_GE(stations.back()[kStationMd], 10000.0);
    EXPECT_LT(stations.size(), 400u);
    SetUserInterface(nullptr);
}

TEST(JarPlacementModel, RealSweepCountsTheStringAboveTheFirstStation) {
    // A vertical well surveyed from 0 ft or only from 3,000 ft: either way
    // the whole string hangs from the hook. Picking up without overpull,
    // frictionless in vertical hole: (100 x 1 + 100 x 299 + 100 x 30 + 100 x
    // 180 + 49.3 x 900 + 19.5 x 8,590) lb x (1 - 10 / 65.5) = 262,875 x
    // 0.847328 = 222.74 klbs (the 3,000 ft of pipe above the first station
    // alone are 49.57 klbs of it). The sweep's pressure-area buoyancy (steel
    // area w / 3.403 sq in, 0.052 psi/ft per ppg) comes out 0.02 % lighter.
    auto vertical = [](double md) {
        SurveyStation s;
        s[kStationMd] = md;
        s[kStationTvd] = md;
        return s;
    };
    const std::vector<SurveyStation> listings[] = {{vertical(0), vertical(10000)},
                                                   {vertical(3000), vertical(10000)}};
    for (const std::vector<SurveyStation>& listing : listings) {
        TestUserInterface ui;
        SetUserInterface(&ui);
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_actualStations = listing;
        JarPlacementModel model(s, EngineJarSweepRunner(s));
        ASSERT_TRUE(model.Open());
        EXPECT_NEAR(Cell(model.ResultsGrid(), 3, 0), 222.74, 0.1) << listing.front()[kStationMd];
        EXPECT_EQ(model.CalculationStations().front()[kStationMd], 0.0);
        SetUserInterface(nullptr);
    }
}

TEST(WellsiteSnapshot, CalculationStationChoice) {
    auto station = [](double md) {
        SurveyStation s;
        s[kStationMd] = md;
        return s;
    };
    const std::vector<SurveyStation> actual = {station(0), station(5000)};
    const std::vector<SurveyStation> deeperPlan = {station(0), station(8000)};
    const std::vector<SurveyStation> shallowPlan = {station(0), station(3000)};
    EXPECT_EQ(ChooseCalculationStations(actual, deeperPlan, 1000).back()[kStationMd], 8000.0);
    EXPECT_EQ(ChooseCalculationStations(actual, shallowPlan, 1000).back()[kStationMd], 5000.0);
    EXPECT_EQ(ChooseCalculationStations({}, shallowPlan, 1000).back()[kStationMd], 3000.0);
    EXPECT_EQ(ChooseCalculationStations(actual, {}, 1000).back()[kStationMd], 5000.0);
    const std::vector<SurveyStation> standIn = ChooseCalculationStations({}, {}, 55000);
    ASSERT_EQ(standIn.size(), 2u);
    EXPECT_EQ(standIn[1][kStationMd], 55000.0);
    EXPECT_EQ(standIn[1][kStationTvd], 55000.0);
    EXPECT_EQ(standIn[1][kStationInclination], 0.0);
    // A listing that starts below the surface hangs from a vertical surface
    // station at MD 0, so the jar, packer and pass-through sweeps step the
    // string above its first station too.
    SurveyStation first = station(450);
    first[kStationInclination] = 3;
    first[kStationTvd] = 449.8;
    for (const auto& chosen : {ChooseCalculationStations({first, station(900)}, {}, 1000),
                               ChooseCalculationStations({}, {first, station(1200)}, 1000)}) {
        ASSERT_EQ(chosen.size(), 3u);
        for (int slot : {kStationMd, kStationInclination, kStationAzimuth, kStationTvd, kStationNorth, kStationEast})
            EXPECT_EQ(chosen[0][slot], 0.0) << slot;
        EXPECT_EQ(chosen[1][kStationMd], 450.0);
        EXPECT_EQ(chosen[1][kStationTvd], 449.8);
    }

    const SurveyTable listing = {{"", "MD"}, {"1", "100", "2", "45", "99.9", "1", "2"}, {"2", ""}, {"3", "200", "4"}};
    const std::vector<SurveyStation> loaded = LoadSurveyStations(listing);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0][kStationAzimuth], 45.0);
    EXPECT_EQ(loaded[0][kStationTvd], 99.9);
    EXPECT_EQ(loaded[0][kStationEast], 2.0);
    EXPECT_EQ(loaded[1][kStationInclination], 4.0);
}

TEST(JarPlacementModel, TheChecklistWeighsBelowTheJarInTheForceUnitItNames) {
    // 300 ft of 100 lb/ft below the jar, typed in each project's units: in
    // metres 91.44 m of 148.816 kg/m, 13,607.7 kg. In the air that is
    // 30.00 klbs, 13.61 tonnes and, at 9.80665 m/s2, 13.34 kdaN.
    struct Case {
        const char* name;
        int weightUnit, lengthUnit;
        const char* unitWeight;
        double perFoot; // typed length per foot
        const char* label;
        const char* air;
    };
    const Case cases[] = {
        {"klbs", 1, 1, "100", 1.0, "Weight Below Jar Vertical (Air) klbs", "30.00"},
        {"tonnes", 2, 3, "148.816", 0.3048, "Weight Below Jar Vertical (Air) Tons", "13.61"},
        {"kdaN", 3, 3, "148.816", 0.3048, "Weight Below Jar Vertical (Air) kdaN", "13.34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        SetUserInterface(&ui);
        WellsiteSnapshot s = JarFixtureSnapshot();
        s.m_nWeightUnit = c.weightUnit;
        s.m_nLengthUnit = c.lengthUnit;
        for (int row : {1, 2}) {
            s.m_drillStringGrid[static_cast<std::size_t>(row)][6] = c.unitWeight;
            const double feet = row == 1 ? 1.0 : 299.0;
            s.m_drillStringGrid[static_cast<std::size_t>(row)][8] = FormatShortest(feet * c.perFoot);
        }
        ScriptedSweep sweep;
        JarPlacementModel model(s, sweep.Runner());
        FillChecklist(model);
        EXPECT_EQ(model.ChecklistGrid().TextMatrix(2, 0), c.label);
        EXPECT_EQ(model.ChecklistGrid().TextMatrix(2, 1), c.air);
        SetUserInterface(nullptr);
    }
}

// The jarring-up columns the engineer reads, on the field example's string
// (bit 8.5 x 2.5 in 1 ft; 6 1/2 x 2.812 in collars 300 ft; 6 1/2 x 2.75 in
// jar 30 ft, 8 in stroke, no accelerator; collars 120 ft; 5 x 3 in HWDP
// 600 ft; 5 in 19.5 lb/ft drill pipe), at 50 and 99 klbs at the jar. The
// load at the jar is what the sweep hands over ("OP @ Jar"), here the surface
// overpull itself, so the blow alone is checked. Worked by hand with the
// stress waves of two elastic bars (Skeem, Friedman and Walker, 1979):
//   Areas (OD^2 - ID^2) x pi / 4: bit 51.836, collar 26.973, jar 27.243,
//   HWDP 12.566, drill pipe 5.275 sq in. Below the jar (bit to jar, 331 ft)
//   A_b = (51.836 + 300 x 26.973 + 30 x 27.243) / 331 = 27.072; the hammer
//   (collars and HWDP, 720 ft) A_a = (120 x 26.973 + 600 x 12.566) / 720 =
//   14.967; A_p = 5.275; R = (A_a - A_p) / (A_a + A_p) = 0.4788.
//   c = sqrt(30e6 x 144 x 32.174 / 490) = 16,842.1 ft/s; Z = E A / c:
//   Z_a 26,660.7, Z_b 48,222.6, Z_p 9,395.4 lbf.s/ft; Z_a Z_b / (Z_a + Z_b)
//   = 17,168.7. Round trips: hammer 2 x 720 / c = 0.08550 s, below the jar
//   2 x 331 / c = 0.03931 s.
//   Free stroke, 8 in = 0.6667 ft. The hammer end moves up at F / Z_a, after
//   0.0855 s at F / Z_a x (1 + 2R); the jar's lower end moves towards it at
//   F / Z_b and turns round every 0.03931 s.
//   99 klbs: 3.7133 and 2.0530 ft/s; closed 0.2267 ft by 0.03931 s (5.7663
//   ft/s), 0.2919 by 0.07861 (1.6603), 0.3316 by 0.0855 (5.7663), then at 7.2696
//   + 2.0530 = 9.3226 ft/s 0.6339 by 0.11792, the rest 0.0328 ft at 7.2696 -
//   2.0530 = 5.2166 ft/s: closed at 0.12421 s, contact force 17,168.7 x
//   5.2166 = 89.56 klbs. Then the force is 2 (Z_b a + Z_a b) / (Z_a + Z_b)
//   of the waves a (from above) and b (from below) arriving at the jar:
//   a 96.9, b -49.5 -> 89.6; b 49.5 (at 0.15723) -> 160.1; b 139.1 (0.16351)
//   -> 223.8; a 119.6 (0.17100, the step's echo) -> 253.1 until 0.19653;
//   then 232.8 and 214.4 until the hammer's pulse ends at 0.12421 + 0.0855 =
//   0.20971 s. Impact @ Jar 253.07; Impulse @ Jar the force over the pulse,
//   89.56 x 0.03302 + 160.06 x 0.00628 + 223.83 x 0.00749 + 253.07 x
//   0.02553 + 232.77 x 0.00629 + 214.40 x 0.00689 = 15.04 klbs.s. At the
//   stuck point twice the wave leaving the jar downwards: 2 x 139.06 =
//   278.12 klbs at most, 20.99 klbs.s over the pulse.
//   50 klbs: 1.8754 and 1.0369 ft/s, 3.6715 after 0.0855 s and 4.5315 after
//   0.1710 (the second echo, 1 + 2R + 2R^2); closed at 0.20682 s at 4.5315 -
//   1.0369 = 3.4947 ft/s: 60.00 klbs. Arrivals a 60.4, b -25.0 -> 60.0;
//   b 25.0 -> 95.6; b 85.0 -> 138.3; a 65.9 -> 145.4; then 135.1 and 122.8
//   to the pulse's end at 0.29232 s. Impact @ Jar 145.40, Impulse @ Jar 9.11
//   klbs.s; at the stuck point 2 x 85.0 = 170.00 klbs and 12.03 klbs.s.
TEST(JarPlacementModel, FieldExampleBlowByHandAtTwoLoads) {
    TestUserInterface ui;
    WellsiteSnapshot s = JarFixtureSnapshot();
    s.m_drillStringGrid = {
        {"#", "Description", "OD (in)", "ID (in)", "TJ OD (in)", "TJ ID (in)", "Weight (lb/ft)", "Component",
         "Length (ft)", "Total Length (ft)", "Non-Mag"},
        {"1", "8 1/2 PDC bit", "8.500", "2.500", "", "", "100.000", "0", "1.000", "1.00", ""},
        {"2", "6 1/2 drill collars", "6.500", "2.812", "", "", "92.000", "9", "300.000", "301.00", ""},
        {"3", "6 1/2 hydraulic jar", "6.500", "2.750", "", "", "92.000", "11", "30.000", "331.00", ""},
        {"4", "6 1/2 drill collars", "6.500", "2.812", "", "", "92.000", "9", "120.000", "451.00", ""},
        {"5", "5 HWDP", "5.000", "3.000", "", "", "49.300", "10", "600.000", "1051.00", ""},
        {"6", "5 DP 19.5 S-135", "5.000", "4.276", "6.625", "3.250", "19.500", "10", "8949.000", "10000.00", ""},
        {"", "", "", "", "", "", "", "", "", "", ""}};
    // An "Overpull" of 49.5 klbs: surface overpulls 0 to 99 in steps of 1,
    // each arriving whole at the jar.
    s.m_strOverpull = "49.5";
    JarSweepRunner runner = [](double setDown, double overpull, const std::vector<SurveyStation>&) {
        StringForceSweepResult r;
        r[kSweepPickUpHookload] = 250.0;
        r[kSweepSlackOffHookload] = 200.0;
        r[kSweepTransmittedBottomLoad] = overpull;
        r[kSweepTransmittedSetDown] = setDown;
        r[kSweepHelicalBuckling] = 0.0;
        return r;
    };
    JarPlacementModel model(s, runner);
    model.FillDrillStringGrid();
    model.FindHoleSize();
    model.FillJarDataGrid();
    model.SetUpResultsGrid();
    model.CalcJarringUp();
    GridModel& grid = model.ResultsGrid();
    EXPECT_EQ(grid.TextMatrix(1, 3), "Impact @ Jar(klbs)");
    EXPECT_EQ(grid.TextMatrix(1, 4), "Impulse @ Jar(klbs.s)");
    EXPECT_EQ(grid.TextMatrix(1, 5), "Impact @ SP(klbs)");
    EXPECT_EQ(grid.TextMatrix(1, 6), "Impulse @ SP(klbs.s)");
    const struct {
        int row;
        const char* load;
        const char* impact;
        const char* impulse;
        const char* stuckImpact;
        const char* stuckImpulse;
    } cases[] = {{53, "50.00", "145.40", "9.11", "170.00", "12.03"},
                 {102, "99.00", "253.07", "15.04", "278.12", "20.99"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        EXPECT_EQ(grid.TextMatrix(c.row, 2), c.load);
        EXPECT_EQ(grid.TextMatrix(c.row, 3), c.impact);
        EXPECT_EQ(grid.TextMatrix(c.row, 4), c.impulse);
        EXPECT_EQ(grid.TextMatrix(c.row, 5), c.stuckImpact);
        EXPECT_EQ(grid.TextMatrix(c.row, 6), c.stuckImpulse);
    }
}
