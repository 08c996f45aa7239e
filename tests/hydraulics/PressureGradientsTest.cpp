// The pore and fracture pressure tables: completion of their computed
// columns (stored and in the window), the depth chart's series, and saving.

#include "hydraulics/PressureGradients.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/GradientTablesHook.h"
#include "document/ProjectDocument.h"
#include "hydraulics/CasingSeats.h"
#include "hydraulics/WellControlPanel.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridKeys.h"
#include "platform/ui/UserInterface.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Vertical to 10,000 (the well plan) and a straight 60-degree line to MD
// 2,000, TVD 1,000 (the actual surveys): MD 1,000 there is TVD 500.
void FillListings(ProjectDocument& doc) {
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    doc.m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                    {"2", "10000", "0", "0", "10000", "0", "0"}};
    doc.m_surveysPage.m_actualSurveys = {headings, {"1", "0", "60", "0", "0", "0", "0"},
                                         {"2", "2000", "60", "0", "1000", "1732.05", "0"}};
}

struct CompletionCase {
    const char* what;
    int lengthUnit, mudWeightUnit, pressureUnit;
    int listing;    // 0 actual, 1 plan
    bool depthByMd; // else TVD typed
    bool byPressure;
    const char* typedDepth;
    const char* typedValue;
    // Expected MD, TVD, pressure, EMW after completion.
    const char* md;
    const char* tvd;
    const char* pressure;
    const char* emw;
    const char* windowEmw; // where the window's completion differs, else nullptr
};

const CompletionCase kCases[] = {
    {"EMW 10 at TVD 10,000 ft", 1, 1, 1, 1, false, false, "10000.000", "10.000", "10000.00", "10000.000", "5200.000",
     "10.000", nullptr},
    {"5200 psi at 10,000 ft in sg", 1, 2, 1, 1, false, true, "10000.000", "5200.000", "10000.00", "10000.000",
     "5200.000", "1.198", nullptr},
    {"bar", 1, 1, 2, 1, false, false, "10000.000", "10.000", "10000.00", "10000.000", "358.527", "10.000", nullptr},
    // 5,200 psi x 6.894757293168 kPa a psi
    {"kPa", 1, 1, 3, 1, false, false, "10000.000", "10.000", "10000.00", "10000.000", "35852.738", "10.000",
     nullptr},
    // 10,000 US ft are 10,000.02 ft (1200/3937 m each): 5,200 x 1.000002 psi
    {"US ft", 2, 1, 1, 1, false, false, "10000.000", "10.000", "10000.00", "10000.000", "5200.010", "10.000",
     nullptr},
    // 0.052 x (3048 / 0.3048 = 10,000 ft) x (1.2 x 8.3454 ppg) / 14.5037738 = 359.047 bar
    {"metres, bar and sg", 3, 2, 2, 1, false, false, "3048.000", "1.200", "3048.00", "3048.000", "359.047", "1.200",
     nullptr},
    {"typed MD takes its TVD from the chosen listing", 1, 1, 1, 0, true, false, "1000.000", "10.000", "1000.000",
     "500.00", "260.000", "10.000", nullptr},
    {"MD below the listing leaves TVD and pressure empty", 1, 1, 1, 0, true, false, "3000.000", "10.000",
     "3000.000", "", "", "10.000", nullptr},
    {"empty pressure and EMW stay empty", 1, 1, 1, 1, false, true, "5000.000", "", "5000.00", "5000.000", "", "",
     nullptr},
    {"pressure code outside 1 to 3", 1, 1, 4, 1, false, true, "10000.000", "5200.000", "10000.00", "10000.000",
     "5200.000", "0.000", "1.450"},
};

class PressureGradientsTest : public ::testing::TestWithParam<CompletionCase> {
protected:
    void SetUp() override {
        const CompletionCase& c = GetParam();
        FillListings(doc);
        doc.m_nLengthUnit = c.lengthUnit;
        doc.m_nMudWeightUnit = c.mudWeightUnit;
        doc.m_nPressureUnit = c.pressureUnit;
        PressureGradientData& g = doc.m_pressureGradients;
        g.m_nSurveyListing = c.listing;
        g.m_bDepthByMd = c.depthByMd ? 1 : 0;
        g.m_bPoreByPressure = c.byPressure ? 1 : 0;
        g.m_bFracByPressure = c.byPressure ? 1 : 0;
    }
    ProjectDocument doc;
};

void ExpectRow(const GridModel& grid, int row, const CompletionCase& c, const char* emw) {
    EXPECT_EQ(grid.TextMatrix(row, 1), c.md);
    EXPECT_EQ(grid.TextMatrix(row, 2), c.tvd);
    EXPECT_EQ(grid.TextMatrix(row, 3), c.pressure);
    EXPECT_EQ(grid.TextMatrix(row, 4), emw);
}

TEST_P(PressureGradientsTest, StoredTablesAreCompleted) {
    const CompletionCase& c = GetParam();
    const std::string depthCells = c.depthByMd ? std::string(c.typedDepth) + "|" : "|" + std::string(c.typedDepth);
    const std::string valueCells = c.byPressure ? std::string(c.typedValue) + "|" : "|" + std::string(c.typedValue);
    doc.m_pressureGradients.m_strPoreTable = depthCells + "|" + valueCells + "|NO$||||#";
    doc.m_pressureGradients.m_strFracTable = depthCells + "|" + valueCells + "$|||#";
    CompleteGradientTables(doc);
    GridModel pore(2, kPoreColumns), fracture(2, kFractureColumns);
    CellTextToGrid(pore, doc.m_pressureGradients.m_strPoreTable);
    CellTextToGrid(fracture, doc.m_pressureGradients.m_strFracTable);
    ExpectRow(pore, 1, c, c.emw);
    ExpectRow(fracture, 1, c, c.emw);
    EXPECT_EQ(pore.TextMatrix(1, 5), "NO");
    // The blank entry row stays blank: an empty typed depth computes nothing.
    EXPECT_EQ(doc.m_pressureGradients.m_strPoreTable.substr(doc.m_pressureGradients.m_strPoreTable.size() - 6),
              "$||||#");
    EXPECT_EQ(fracture.Rows(), 3);
}

TEST_P(PressureGradientsTest, WindowCompletesTypedCells) {
    const CompletionCase& c = GetParam();
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    for (bool pore : {true, false}) {
        GridModel& grid = pore ? state.m_poreGrid : state.m_fracGrid;
        grid.SetTextMatrix(1, c.depthByMd ? 1 : 2, c.typedDepth);
        AfterGradientEdit(state, pore, 1, c.depthByMd ? 1 : 2);
        grid.SetTextMatrix(1, c.byPressure ? 3 : 4, c.typedValue);
        AfterGradientEdit(state, pore, 1, c.byPressure ? 3 : 4);
        ExpectRow(grid, 1, c, c.windowEmw ? c.windowEmw : c.emw);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PressureGradientsTest, ::testing::ValuesIn(kCases));

TEST(PressureGradientsWindowTest, TypingKeepsOneBlankRowAndEmptiesNonNumbers) {
    ProjectDocument doc;
    FillListings(doc);
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    EXPECT_EQ(state.m_nSaved, 1);
    GridModel& pore = state.m_poreGrid;
    pore.SetTextMatrix(1, 2, "abc");
    EXPECT_FALSE(AfterGradientEdit(state, true, 1, 2));
    EXPECT_EQ(pore.TextMatrix(1, 2), "");
    EXPECT_EQ(state.m_nSaved, 1) << "a refused text is no change";

    // Hundreds of digits are no depth: emptied, not written as "inf".
    pore.SetTextMatrix(1, 2, std::string(400, '9'));
    EXPECT_FALSE(AfterGradientEdit(state, true, 1, 2));
    EXPECT_EQ(pore.TextMatrix(1, 2), "");

    pore.SetTextMatrix(1, 2, "4000");
    ASSERT_TRUE(AfterGradientEdit(state, true, 1, 2));
    pore.SetTextMatrix(1, 4, "9.5");
    ASSERT_TRUE(AfterGradientEdit(state, true, 1, 4));
    EXPECT_EQ(pore.TextMatrix(1, 2), "4000.000");
    EXPECT_EQ(pore.TextMatrix(1, 1), "4000.00");
    EXPECT_EQ(pore.TextMatrix(1, 3), "1976.000");
    EXPECT_EQ(pore.Rows(), 3) << "one blank row after the typed one";
    EXPECT_EQ(pore.TextMatrix(2, 0), "2");
    EXPECT_EQ(state.m_nSaved, 0);
    // The permeable zone keeps its text as typed.
    pore.SetTextMatrix(1, 5, "YES");
    ASSERT_TRUE(AfterGradientEdit(state, true, 1, 5));
    EXPECT_EQ(pore.TextMatrix(1, 5), "YES");
    // Computed columns are grey, typed ones editable.
    EXPECT_EQ(pore.CellBackColorAt(1, 1), 0xF0F0F0u);
    EXPECT_EQ(pore.CellBackColorAt(1, 2), 0u);
    EXPECT_EQ(pore.CellBackColorAt(1, 3), 0xF0F0F0u);
    EXPECT_EQ(pore.CellBackColorAt(1, 4), 0u);
    FlipPoreInput(state);
    EXPECT_EQ(pore.CellBackColorAt(1, 3), 0u);
    EXPECT_EQ(pore.CellBackColorAt(1, 4), 0xF0F0F0u);
}

// A window state with three pore rows typed as TVD and EMW on the vertical plan.
void OpenWithThreePoreRows(ProjectDocument& doc, PressureGradsState& state) {
    FillListings(doc);
    doc.m_pressureGradients.m_strPoreTable = "|2000||8.5|NO$|4000||9.0|YES$|6000||9.5|NO$|||||#";
    doc.m_pressureGradients.m_strFracTable = "|2000||13.0$|6000||15.0$||||#";
    LoadPressureGradsState(doc, state);
}

TEST(PressureTableEditingTest, BackspaceDeletesWholeRowsAndClearsSomeColumns) {
    TestUserInterface ui;
    ProjectDocument doc;
    PressureGradsState state;
    OpenWithThreePoreRows(doc, state);
    GridModel& pore = state.m_poreGrid;
    ASSERT_EQ(pore.Rows(), 5);

    // TVD and EMW of row 2 selected: emptied, its computed cells with them.
    pore.Select(2, 2, 2, 4);
    EXPECT_TRUE(HandleGridKey(state, kGridCharBackspace, true));
    EXPECT_EQ(pore.TextMatrix(2, 2), "");
    EXPECT_EQ(pore.TextMatrix(2, 1), "") << "no TVD, no MD";
    EXPECT_EQ(pore.TextMatrix(2, 5), "YES");
    EXPECT_EQ(state.m_bPoreGridActive, 1);
    EXPECT_EQ(state.m_nSaved, 0);

    // Every data column of rows 1 and 2: a typed "." is only a character;
    // Backspace (or the Delete key) removes the rows, after the question.
    pore.Select(1, 1, 2, 5);
    EXPECT_FALSE(HandleGridKey(state, '.', true));
    EXPECT_EQ(pore.Rows(), 5);
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    EXPECT_TRUE(HandleGridKey(state, kGridCharBackspace, true));
    EXPECT_EQ(pore.Rows(), 3);
    EXPECT_EQ(pore.TextMatrix(1, 2), "6000");
    EXPECT_EQ(state.m_fracGrid.Rows(), 4) << "the other table is untouched";
}

TEST(PressureTableEditingTest, SpaceInsertsAndPasteEmptiesWordsThenCompletes) {
    TestUserInterface ui;
    ProjectDocument doc;
    PressureGradsState state;
    OpenWithThreePoreRows(doc, state);
    GridModel& pore = state.m_poreGrid;
    pore.Select(2, 2);
    EXPECT_TRUE(HandleGridKey(state, ' ', true));
    EXPECT_EQ(pore.Rows(), 6);
    EXPECT_EQ(pore.TextMatrix(2, 2), "");
    EXPECT_EQ(pore.TextMatrix(3, 5), "YES");

    // Two TVDs pasted over the blank row and the next: a word is no depth.
    // The rows then stand in depth order, the row left without a depth
    // after those with one (2,000, 3,000, 6,000 ft, then the 9.0 ppg row).
    UserInterface().SetClipboardText("3000\r\nabc\r\n");
    pore.Select(2, 2);
    EXPECT_TRUE(HandleGridKey(state, kGridCharPaste, true));
    EXPECT_EQ(pore.TextMatrix(2, 2), "3000");
    EXPECT_EQ(pore.TextMatrix(2, 1), "3000.00") << "completed after the paste";
    EXPECT_EQ(pore.TextMatrix(3, 2), "6000");
    EXPECT_EQ(pore.TextMatrix(4, 2), "");
    EXPECT_EQ(pore.TextMatrix(4, 1), "");
    EXPECT_EQ(pore.TextMatrix(4, 4), "9.0");

    // The space also starts the edit of the row it inserts: a blank left
    // there is no depth of 0, and the empty row goes again.
    pore.Select(2, 2);
    ASSERT_TRUE(HandleGridKey(state, ' ', true));
    pore.SetTextMatrix(2, 2, " ");
    EXPECT_TRUE(AfterGradientEdit(state, true, 2, 2));
    EXPECT_EQ(pore.TextMatrix(2, 2), "3000");
    EXPECT_EQ(pore.Rows(), 6);
}

// A row pasted into the blank last row of the pore table: the table keeps a
// blank row for the next depth, and the well-control panel and the chart
// read the pasted row as any other. By hand (vertical well plan, pore EMW
// linear in MD): 9.0 ppg at 4,000 ft and 9.5 at 6,000 ft give 9.25 ppg at a
// shoe at 5,000 ft and 9.50 at TD 6,000 ft; the pore curve ends at 6,000 ft.
// A table saved without the blank row (as the paste left it before, or an
// older project) reads the same after opening, and a reader handed such a
// table takes its last row too.
TEST(PressureTableEditingTest, ARowPastedIntoTheLastRowIsReadByEveryReader) {
    TestUserInterface ui;
    ProjectDocument doc;
    FillListings(doc);
    doc.m_pressureGradients.m_nSurveyListing = 1;
    doc.m_pressureGradients.m_strPoreTable = "|2000||8.5|NO$|4000||9.0|YES$|||||#";
    doc.m_pressureGradients.m_strFracTable = "|2000||13.0$|6000||15.0$||||#";
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    GridModel& pore = state.m_poreGrid;
    ASSERT_EQ(pore.Rows(), 4);

    UserInterface().SetClipboardText("6000\t\t9.5\r\n");
    pore.Select(3, 2);
    ASSERT_TRUE(HandleGridKey(state, kGridCharPaste, true));
    ASSERT_EQ(pore.Rows(), 5) << "a blank row kept for the next depth";
    EXPECT_EQ(pore.TextMatrix(3, 1), "6000.00");
    for (int col = 1; col < pore.Cols(); ++col)
        EXPECT_EQ(pore.TextMatrix(4, col), "") << col;

    const auto panelPore = [](PressureGradsState& s) {
        s.m_bManualDepths = 0;
        s.m_ktDepthGrid.SetTextMatrix(1, 1, "5000");
        s.m_ktDepthGrid.SetTextMatrix(2, 1, "6000");
        UpdateWellControlPanel(s);
        return std::pair<std::string, std::string>{s.m_ktDepthGrid.TextMatrix(1, 4), s.m_ktDepthGrid.TextMatrix(2, 4)};
    };
    const auto chartEnd = [](const GridModel& poreTable, const GridModel& fractureTable) {
        PressureChartInput input;
        input.pore = &poreTable;
        input.fracture = &fractureTable;
        input.byMd = true;
        input.byPressure = false;
        const ChartSettings chart = BuildPressureChartSettings(input);
        double deepest = 0.0;
        for (size_t i = 0; i < chart.series[0].y.size(); ++i)
            if (chart.series[0].x[i] != -999.25)
                deepest = std::min(deepest, chart.series[0].y[i]);
        return deepest;
    };
    EXPECT_EQ(panelPore(state), std::make_pair(std::string("9.25"), std::string("9.50")));
    EXPECT_DOUBLE_EQ(chartEnd(pore, state.m_fracGrid), -6000.0);

    // Saved and opened again; and the same table stored without its blank row.
    SaveToProject(state, doc);
    for (const std::string& stored : {doc.m_pressureGradients.m_strPoreTable,
                                     std::string("|2000||8.5|NO$|4000||9.0|YES$|6000||9.5|NO#")}) {
        SCOPED_TRACE(stored);
        doc.m_pressureGradients.m_strPoreTable = stored;
        PressureGradsState opened;
        LoadPressureGradsState(doc, opened);
        ASSERT_EQ(opened.m_poreGrid.Rows(), 5);
        EXPECT_EQ(opened.m_poreGrid.TextMatrix(3, 1), "6000.00");
        EXPECT_EQ(panelPore(opened), std::make_pair(std::string("9.25"), std::string("9.50")));
        EXPECT_DOUBLE_EQ(chartEnd(opened.m_poreGrid, opened.m_fracGrid), -6000.0);
    }

    // The readers themselves, handed a table that ends on its last data row.
    GridModel noBlankRow(4, 6), fracture(3, 5);
    const char* rows[3][2] = {{"2000.000", "8.5"}, {"4000.000", "9.0"}, {"6000.000", "9.5"}};
    for (int r = 1; r <= 3; ++r) {
        noBlankRow.SetTextMatrix(r, 1, rows[r - 1][0]);
        noBlankRow.SetTextMatrix(r, 2, rows[r - 1][0]);
        noBlankRow.SetTextMatrix(r, 4, rows[r - 1][1]);
    }
    fracture.SetTextMatrix(1, 1, "2000.000");
    fracture.SetTextMatrix(1, 4, "13.0");
    fracture.SetTextMatrix(2, 1, "6000.000");
    fracture.SetTextMatrix(2, 4, "15.0");
    int row = 1;
    EXPECT_DOUBLE_EQ(InterpolateInTable(noBlankRow, 4, 1, 0.0, &row, kSearchDown, 5000.0), 9.25);
    EXPECT_DOUBLE_EQ(chartEnd(noBlankRow, fracture), -6000.0);
}

TEST(PressureTableEditingTest, MenuCommandsActOnTheMarkedTableOnly) {
    TestUserInterface ui;
    ProjectDocument doc;
    PressureGradsState state;
    OpenWithThreePoreRows(doc, state);
    EXPECT_TRUE(MarkTableForMenu(state, false, true));
    EXPECT_EQ(state.m_bFracGridActive, 1);
    state.m_fracGrid.Select(2, 1);
    EXPECT_TRUE(InsertRowBeforeActive(state));
    EXPECT_EQ(state.m_fracGrid.Rows(), 5);
    EXPECT_EQ(state.m_poreGrid.Rows(), 5);

    // A right click outside both tables clears the marks: nothing to act on.
    state.m_nSaved = 1;
    EXPECT_FALSE(MarkTableForMenu(state, false, false));
    EXPECT_EQ(state.m_bPoreGridActive + state.m_bFracGridActive, 0);
    EXPECT_FALSE(InsertRowAfterActive(state));
    EXPECT_FALSE(DeleteRowsActive(state));
    EXPECT_FALSE(PasteActive(state));
    EXPECT_EQ(state.m_nSaved, 1);
}

TEST(PressureGradientsWindowTest, StoredValuesTooLargeToHoldLeaveTheirPartnersEmpty) {
    ProjectDocument doc;
    FillListings(doc);
    doc.m_pressureGradients.m_strPoreTable = "|10000||1e999|NO$|1e999||10|NO$||||#";
    CompleteGradientTables(doc);
    EXPECT_EQ(doc.m_pressureGradients.m_strPoreTable, "10000.00|10000||1e999|NO$|1e999||10|NO$||||#");
}

TEST(PressureGradientsWindowTest, SavingWritesTheRecordAndMarksTheProjectChanged) {
    ProjectDocument doc;
    FillListings(doc);
    doc.m_bProjectSaved = 1;
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    state.m_poreGrid.SetTextMatrix(1, 2, "4000");
    AfterGradientEdit(state, true, 1, 2);
    state.m_poreGrid.SetTextMatrix(1, 4, "9.5");
    AfterGradientEdit(state, true, 1, 4);
    ChangeSurveyListing(state, 0);
    FlipChartValue(state);
    SaveToProject(state, doc);
    const PressureGradientData& g = doc.m_pressureGradients;
    EXPECT_EQ(g.m_nPoreRows, state.m_poreGrid.Rows() - 1);
    EXPECT_EQ(g.m_nPoreRows, 2);
    EXPECT_EQ(g.m_nFracRows, 1);
    EXPECT_EQ(g.m_nSurveyListing, 0);
    EXPECT_EQ(g.m_bChartByPressure, 0);
    // TVD 4,000 lies below the actual surveys: its MD stays empty.
    EXPECT_EQ(g.m_strPoreTable, "|4000.000|1976.000|9.500|$||||#");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST(PressureGradientsWindowTest, ChangingTheListingRecomputesBothTables) {
    ProjectDocument doc;
    FillListings(doc);
    doc.m_pressureGradients.m_bDepthByMd = 1;
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    state.m_fracGrid.SetTextMatrix(1, 1, "1000");
    AfterGradientEdit(state, false, 1, 1);
    EXPECT_EQ(state.m_fracGrid.TextMatrix(1, 2), "1000.00") << "well plan: vertical";
    ChangeSurveyListing(state, 0);
    EXPECT_EQ(state.m_fracGrid.TextMatrix(1, 2), "500.00") << "actual surveys: 60 degrees";
}

TEST(PressureGradientsWindowTest, HeadingsFollowTheUnits) {
    ProjectDocument doc;
    doc.m_nLengthUnit = 3;
    doc.m_nPressureUnit = 2;
    doc.m_nMudWeightUnit = 2;
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    EXPECT_EQ(state.m_poreGrid.TextMatrix(0, 1), "MD (m)");
    EXPECT_EQ(state.m_poreGrid.TextMatrix(0, 3), "Pore Press(bar)");
    EXPECT_EQ(state.m_fracGrid.TextMatrix(0, 4), "Fracture Press(sg)");
    const ChartSettings chart = BuildPressureChart(state);
    EXPECT_EQ(chart.xAxis.title, "Pressure (bar)");
    EXPECT_EQ(chart.yAxis.title, "MD (m)");
    ProjectDocument oilfield;
    PressureGradsState plain;
    LoadPressureGradsState(oilfield, plain);
    EXPECT_EQ(plain.m_poreGrid.TextMatrix(0, 3), "Pore Press (psi)");
    EXPECT_EQ(plain.m_fracGrid.TextMatrix(0, 4), "Frac Press (ppg)");
}

TEST(PressureGradientsWindowTest, OverlayCompletesTheStoredTablesOnceInstalled) {
    ProjectDocument doc;
    FillListings(doc);
    doc.m_pressureGradients.m_strPoreTable = "|10000||10|NO$||||#";
    CompleteGradientTablesForOverlay(doc);
    EXPECT_EQ(doc.m_pressureGradients.m_strPoreTable, "|10000||10|NO$||||#") << "nothing installed";
    InstallGradientTablesCompletion();
    CompleteGradientTablesForOverlay(doc);
    SetGradientTablesCompletion({});
    EXPECT_EQ(doc.m_pressureGradients.m_strPoreTable, "10000.00|10000|5200.000|10|NO$||||#");
}

// ---- The depth chart ------------------------------------------------------------

struct ChartRows {
    GridModel pore{2, kPoreColumns};
    GridModel fracture{2, kFractureColumns};
    ChartRows() {
        // MD, TVD, pressure, EMW.
        CellTextToGrid(pore, "12000|10000|5200|10||$5000|4000||9||$|||||#");
        CellTextToGrid(fracture, "12000|10000|7800|15|$|||#");
    }
};

TEST(PressureChartTest, EmptyTablesGiveOnePointAtTheSurfacePerCurve) {
    GridModel pore(2, kPoreColumns), fracture(2, kFractureColumns);
    PressureChartInput input;
    input.pore = &pore;
    input.fracture = &fracture;
    input.tripMargin = 0.5;
    input.kickTolerance = 0.5;
    const ChartSettings chart = BuildPressureChartSettings(input);
    ASSERT_EQ(chart.series.size(), 4u);
    for (const ChartSeries& s : chart.series) {
        ASSERT_EQ(s.x.size(), 1u) << s.name;
        EXPECT_EQ(s.x[0], 0.0) << s.name;
        EXPECT_EQ(s.y[0], 0.0) << s.name;
    }
    EXPECT_EQ(chart.series[1].name, "Pore + SF");
    EXPECT_EQ(chart.series[3].name, "Fracture - SF");
    EXPECT_EQ(chart.series[0].colour, 0xFF0000FFu);
    EXPECT_EQ(chart.series[2].colour, 0xFF00FF00u);
    EXPECT_NE(chart.series[1].lineStyle, chart.series[0].lineStyle);
    EXPECT_TRUE(chart.yAxis.inverted);
    EXPECT_EQ(chart.xAxis.title, "Pressure (psi)");
    EXPECT_EQ(chart.yAxis.title, "MD (ft)");
}

TEST(PressureChartTest, AxesFollowTheRadiosAndEmptyCellsAreGaps) {
    ChartRows rows;
    struct AxisCase {
        bool byMd, byPressure;
        double poreDepth, poreValue, secondDepth, secondValue;
    } const cases[] = {
        {true, true, -12000, 5200, -999.25, -999.25}, // row 2 has no pressure: a gap
        {false, true, -10000, 5200, -999.25, -999.25},
        {true, false, -12000, 10, -5000, 9},
        {false, false, -10000, 10, -4000, 9},
    };
    for (const AxisCase& c : cases) {
        PressureChartInput input;
        input.pore = &rows.pore;
        input.fracture = &rows.fracture;
        input.byMd = c.byMd;
        input.byPressure = c.byPressure;
        const ChartSettings chart = BuildPressureChartSettings(input);
        const ChartSeries& pore = chart.series[0];
        ASSERT_EQ(pore.x.size(), 3u) << "the longer table's rows less its heading";
        EXPECT_EQ(pore.y[1], c.poreDepth);
        EXPECT_EQ(pore.x[1], c.poreValue);
        EXPECT_EQ(pore.y[2], c.secondDepth);
        EXPECT_EQ(pore.x[2], c.secondValue);
        EXPECT_EQ(chart.series[2].x[2], kChartMissingValue) << "the fracture table's blank row";
    }
}

TEST(PressureChartTest, MarginsAreMudWeightsTurnedIntoPressureAtTheRowsTvd) {
    ChartRows rows;
    PressureChartInput input;
    input.pore = &rows.pore;
    input.fracture = &rows.fracture;
    input.tripMargin = 0.5;
    input.kickTolerance = 1.0;
    ChartSettings chart = BuildPressureChartSettings(input);
    // 0.5 ppg at TVD 10,000 ft is 260 psi; 1 ppg is 520.
    EXPECT_NEAR(chart.series[1].x[1] - chart.series[0].x[1], 260.0, 1e-9);
    EXPECT_NEAR(chart.series[2].x[1] - chart.series[3].x[1], 520.0, 1e-9);
    EXPECT_EQ(chart.series[1].y[1], -12000.0);
    input.byPressure = false;
    chart = BuildPressureChartSettings(input);
    EXPECT_NEAR(chart.series[1].x[1], 10.5, 1e-12);
    EXPECT_NEAR(chart.series[3].x[1], 14.0, 1e-12);
    EXPECT_EQ(chart.xAxis.title, "EMW (ppg)");
}

TEST(PressureChartTest, ClickingTheCheckedRadioFlipsThePair) {
    ProjectDocument doc;
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    FlipChartDepth(state);
    EXPECT_EQ(state.m_bChartByMd, 0);
    EXPECT_EQ(BuildPressureChart(state).yAxis.title, "TVD (ft)");
    FlipChartDepth(state);
    EXPECT_EQ(state.m_bChartByMd, 1);
    FlipChartValue(state);
    EXPECT_EQ(BuildPressureChart(state).xAxis.title, "EMW (ppg)");
    FlipDepthInput(state);
    EXPECT_EQ(state.m_bDepthByMd, 1);
    EXPECT_EQ(state.m_bDepthByTvd, 0);
    EXPECT_EQ(state.m_nSaved, 0);
}

} // namespace

// Stored tables and fields with no finite number in them ("nan", a number
// too large to hold): the window shows no such text anywhere, neither in the
// gradient tables nor in the kick-tolerance panel worked from them.
TEST(PressureGradientsWindowTest, StoredNonNumbersAreShownEmptyNeverAsInfOrNan) {
    ProjectDocument doc;
    FillListings(doc);
    doc.m_pressureGradients.m_bDepthByMd = 1;
    doc.m_pressureGradients.m_bPoreByPressure = 0; // the gradients typed as EMW
    doc.m_pressureGradients.m_bFracByPressure = 0;
    doc.m_pressureGradients.m_strPoreTable = "1000|||nan|NO$2000|||1e999|NO$3000|||10|NO$||||#";
    doc.m_pressureGradients.m_strFracTable = "nan|||14$1e999|||15$|||#";
    doc.m_pressureGradients.m_strMudWeight = "1e999";
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    for (const GridModel* grid : {&state.m_poreGrid, &state.m_fracGrid, &state.m_ktDepthGrid, &state.m_wellControlGrid})
        for (int row = 0; row < grid->Rows(); ++row)
            for (int col = 0; col < grid->Cols(); ++col) {
                const std::string& text = grid->TextMatrix(row, col);
                EXPECT_EQ(text.find("inf"), std::string::npos) << row << "," << col << ": " << text;
                EXPECT_EQ(text.find("nan"), std::string::npos) << row << "," << col << ": " << text;
                EXPECT_EQ(text.find("1e999"), std::string::npos) << row << "," << col << ": " << text;
            }
    EXPECT_EQ(state.m_poreGrid.TextMatrix(1, 4), "");
    EXPECT_EQ(state.m_poreGrid.TextMatrix(2, 4), "");
    EXPECT_EQ(state.m_poreGrid.TextMatrix(3, 4), "10");
    EXPECT_EQ(state.m_fracGrid.TextMatrix(1, 1), "");
}

namespace {

// Types one row (TVD, EMW) into the last row of the pore or fracture table.
void TypeGradientRow(PressureGradsState& state, bool pore, const char* tvd, const char* emw) {
    GridModel& grid = pore ? state.m_poreGrid : state.m_fracGrid;
    const int row = grid.Rows() - 1;
    grid.SetTextMatrix(row, 2, tvd);
    AfterGradientEdit(state, pore, row, 2);
    grid.SetTextMatrix(row, 4, emw);
    AfterGradientEdit(state, pore, row, 4);
}

void TypePoreRow(PressureGradsState& state, const char* tvd, const char* emw) {
    TypeGradientRow(state, true, tvd, emw);
}

} // namespace

TEST(PressureGradientsWindowTest, RowsTypedOutOfDepthOrderStandInDepthOrder) {
    // Interpolation between neighbouring rows only means something in depth
    // order: a row typed after deeper ones moves up to its place, and the
    // stored table reads 9.0 ppg at 4,000 ft where 9.0 was typed (in typed
    // order the 4,000 ft row sat below the 6,000 ft one).
    ProjectDocument doc;
    FillListings(doc);
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    TypePoreRow(state, "2000", "8.5");
    TypePoreRow(state, "6000", "9.5");
    TypePoreRow(state, "4000", "9.0");
    const GridModel& pore = state.m_poreGrid;
    const char* depths[] = {"2000.000", "4000.000", "6000.000"};
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(pore.TextMatrix(r, 2), depths[r - 1]) << "row " << r;
    EXPECT_EQ(pore.TextMatrix(2, 4), "9.000");
    // Hydrostatic 0.052 x 9.0 x 4,000 = 1,872 psi beside its own depth.
    EXPECT_EQ(pore.TextMatrix(2, 3), "1872.000");
    EXPECT_TRUE(pore.TextMatrix(4, 2).empty()) << "the blank row stays last";

    // A stored table typed before the rows were kept in order is put in
    // order when it is completed for the window and the charts.
    doc.m_pressureGradients.m_strPoreTable = "|6000||9.5|NO$|2000||8.5|NO$|4000||9.0|YES$|||||#";
    CompleteGradientTables(doc);
    GridStringTable stored;
    int rows = 0;
    CellTextToTable(stored, doc.m_pressureGradients.m_strPoreTable, rows);
    ASSERT_GE(stored.size(), 4u);
    EXPECT_EQ(CAtof(stored[1][2]), 2000.0);
    EXPECT_EQ(CAtof(stored[2][2]), 4000.0);
    EXPECT_EQ(stored[2][5], "YES") << "a row moves whole";
    EXPECT_EQ(CAtof(stored[3][2]), 6000.0);
}

TEST(PressureGradientsWindowTest, TwoPressuresAtOneDepthAreAStepKeptAsTyped) {
    // Pore 8.5 ppg at 2,000 ft, 9.5 at 6,000, then 9.0 at 2,000 again: a
    // step (a formation top), kept without a message, its second row below
    // the first, and said in the window's note.
    TestUserInterface ui;
    ProjectDocument doc;
    FillListings(doc);
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    TypePoreRow(state, "2000", "8.5");
    TypePoreRow(state, "6000", "9.5");
    TypePoreRow(state, "2000", "9.0");
    GridModel& pore = state.m_poreGrid;
    EXPECT_EQ(pore.TextMatrix(1, 2), "2000.000");
    EXPECT_EQ(pore.TextMatrix(1, 4), "8.500");
    EXPECT_EQ(pore.TextMatrix(2, 2), "2000.000");
    EXPECT_EQ(pore.TextMatrix(2, 4), "9.000");
    EXPECT_EQ(pore.TextMatrix(3, 2), "6000.000");
    EXPECT_EQ(state.m_strDepthNote,
              "Pore step at 2000.00 ft TVD: 8.500 ppg above, 9.000 ppg below. A depth at the step reads 9.000 ppg.");
    // The same values at one depth are one depth, not a step.
    pore.SetTextMatrix(2, 4, "8.5");
    AfterGradientEdit(state, true, 2, 4);
    EXPECT_EQ(state.m_strDepthNote, "");
}

TEST(PressureGradientsWindowTest, AnEmwOfZeroIsRefusedAsTyped) {
    // Typed or pasted, a pressure of 0 is refused with a message and the
    // cell left empty; the panel reads the table as if it were not there.
    TestUserInterface ui;
    ProjectDocument doc;
    FillListings(doc);
    PressureGradsState state;
    LoadPressureGradsState(doc, state);
    TypeGradientRow(state, false, "1000", "10.0");
    ui.ExpectMessage("A fracture pressure of 0 is no pressure: type a value above 0, or delete the row.");
    TypeGradientRow(state, false, "3000", "0");
    EXPECT_EQ(state.m_fracGrid.TextMatrix(2, 4), "");
    EXPECT_EQ(state.m_fracGrid.TextMatrix(2, 3), "");
    ui.ExpectMessage("A pore pressure of 0 is no pressure: type a value above 0, or delete the row.");
    TypePoreRow(state, "3000", "0.000");
    EXPECT_EQ(state.m_poreGrid.TextMatrix(1, 4), "");
}

namespace {

// A vertical well plan to 20,000 ft, the listing the window converts on.
void OpenOnAVerticalPlan(ProjectDocument& doc, PressureGradsState& state) {
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    doc.m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                    {"2", "20000", "0", "0", "20000", "0", "0"}};
    doc.m_pressureGradients.m_nSurveyListing = 1;
    LoadPressureGradsState(doc, state);
}

// The pore and fracture EMWs the well-control panel reads at an MD.
std::pair<std::string, std::string> PanelReadingAt(PressureGradsState& state, const char* md) {
    state.m_bManualDepths = 0;
    state.m_ktDepthGrid.SetTextMatrix(1, 1, md);
    UpdateWellControlPanel(state);
    return {state.m_ktDepthGrid.TextMatrix(1, 4), state.m_ktDepthGrid.TextMatrix(1, 5)};
}

} // namespace

TEST(PressureGradientsWindowTest, FractureRowsStandInDepthOrderAndTwoAtOneDepthMakeAStep) {
    // Fracture 15.0 ppg at 10,000 ft typed before 10.0 ppg at 1,000 ft: the
    // rows stand in depth order and the panel reads, at 8,000 ft,
    // 10.0 + (15.0 - 10.0) x 7,000 / 9,000 = 13.89 ppg, as from the table
    // typed in order.
    TestUserInterface ui;
    for (bool inOrder : {true, false}) {
        SCOPED_TRACE(inOrder ? "typed in order" : "typed out of order");
        ProjectDocument doc;
        PressureGradsState state;
        OpenOnAVerticalPlan(doc, state);
        TypeGradientRow(state, false, inOrder ? "1000" : "10000", inOrder ? "10.0" : "15.0");
        TypeGradientRow(state, false, inOrder ? "10000" : "1000", inOrder ? "15.0" : "10.0");
        const GridModel& fracture = state.m_fracGrid;
        EXPECT_EQ(fracture.TextMatrix(1, 2), "1000.000");
        EXPECT_EQ(fracture.TextMatrix(2, 2), "10000.000");
        // 13.889 ppg, a limit: shown rounded down.
        EXPECT_EQ(PanelReadingAt(state, "8000").second, "13.88");

        // A second fracture pressure at 1,000 ft is a step below the first:
        // at 8,000 ft 11.0 + 4.0 x 7,000 / 9,000 = 14.11 ppg; a shoe at
        // 1,000 ft reads the deeper row, 11.0.
        TypeGradientRow(state, false, "1000", "11.0");
        EXPECT_EQ(fracture.TextMatrix(2, 2), "1000.000");
        EXPECT_EQ(fracture.TextMatrix(2, 4), "11.000");
        EXPECT_EQ(PanelReadingAt(state, "8000").second, "14.11");
        EXPECT_EQ(PanelReadingAt(state, "1000").second, "11.00");
    }

    // A stored table with two fracture pressures at one depth opens without
    // a message, the step in its note.
    ProjectDocument doc;
    doc.m_pressureGradients.m_strFracTable = "|2000||13.0$|2000||14.0$|6000||15.0$||||#";
    PressureGradsState state;
    OpenOnAVerticalPlan(doc, state);
    EXPECT_EQ(state.m_strDepthNote,
              "Fracture step at 2000.00 ft TVD: 13.000 ppg above, 14.000 ppg below. A shoe there and the open hole "
              "below it read 14.000 ppg, any other depth there the lower, 13.000 ppg.");
}

TEST(PressureTableEditingTest, PastedRowsStandInDepthOrderForEveryReader) {
    // Pore 7.0 ppg at 1,000 and 6,000 ft and 12.0 ppg at 10,000 ft;
    // fracture 10.0 ppg at 1,000 ft and 15.0 ppg at 10,000 ft, pasted as
    // TVD and pressure (0.052 psi/ft a ppg) deepest first. In depth order:
    //  - the panel at 8,000 ft reads pore 7.0 + 5.0 x 2,000 / 4,000 = 9.50
    //    and fracture 10.0 + 5.0 x 7,000 / 9,000 = 13.89 ppg;
    //  - the casing seats from the bottom up (no margins): 12.0 ppg mud for
    //    the deepest section, whose top is where the fracture reaches 12.0,
    //    1,000 + 2.0 / 5.0 x 9,000 = 4,600 ft; above it the 7.0 ppg pore
    //    pressure needs no more than fresh water (8.35 ppg).
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_pressureGradients.m_bPoreByPressure = 1;
    doc.m_pressureGradients.m_bFracByPressure = 1;
    PressureGradsState state;
    OpenOnAVerticalPlan(doc, state);
    // 0.052 x 12 x 10,000 = 6,240; 0.052 x 7 x 1,000 = 364; x 6,000 = 2,184.
    UserInterface().SetClipboardText("10000\t6240\r\n1000\t364\r\n6000\t2184\r\n");
    state.m_poreGrid.Select(1, 2);
    ASSERT_TRUE(HandleGridKey(state, kGridCharPaste, true));
    // 0.052 x 15 x 10,000 = 7,800; 0.052 x 10 x 1,000 = 520.
    UserInterface().SetClipboardText("10000\t7800\r\n1000\t520\r\n");
    state.m_fracGrid.Select(1, 2);
    ASSERT_TRUE(HandleGridKey(state, kGridCharPaste, false));

    const GridModel& pore = state.m_poreGrid;
    const char* depths[] = {"1000", "6000", "10000"};
    const char* emws[] = {"7.000", "7.000", "12.000"};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(CAtof(pore.TextMatrix(r, 2)), CAtof(depths[r - 1])) << "row " << r;
        EXPECT_EQ(pore.TextMatrix(r, 4), emws[r - 1]) << "row " << r;
    }
    EXPECT_EQ(CAtof(state.m_fracGrid.TextMatrix(1, 2)), 1000.0);
    const auto [poreEmw, fractureEmw] = PanelReadingAt(state, "8000");
    EXPECT_EQ(poreEmw, "9.50");
    EXPECT_EQ(fractureEmw, "13.88") << "13.889, a limit shown rounded down";

    state.m_nCasingSeatAnalysis = 0;
    ASSERT_TRUE(CalcCasingSeats(state));
    const GridModel& seats = state.m_casingSeatGrid;
    ASSERT_GE(seats.Rows(), 3);
    EXPECT_EQ(seats.TextMatrix(1, 2), "4600.00");
    EXPECT_EQ(seats.TextMatrix(1, 3), "8.35");
    EXPECT_EQ(seats.TextMatrix(2, 2), "10000.00");
    EXPECT_EQ(seats.TextMatrix(2, 3), "12.00");
}
