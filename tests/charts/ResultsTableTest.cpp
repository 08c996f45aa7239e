#include "charts/ResultsTableContent.h"

#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "platform/spreadsheet/WorkbookFiles.h"

#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A table as ShowResultsTable fills it from the rows of a file.
ResultsTableContent TableOf(const TextRows& rows) {
    ResultsTableContent table;
    table.m_rows = rows;
    table.m_nLastRow = static_cast<int>(rows.size()) - 1;
    table.m_nLastCol = rows.empty() ? -1 : static_cast<int>(rows[0].size()) - 1;
    return table;
}

// Captures what the installed viewer is handed, for as long as it lives.
struct CapturedTable {
    CapturedTable() {
        m_previous = SetResultsTableViewer([this](ResultsTableContent& table) {
            shown.push_back(table);
        });
    }
    ~CapturedTable() { SetResultsTableViewer(m_previous); }
    std::vector<ResultsTableContent> shown;
    ResultsTableViewer m_previous;
};

} // namespace

// The tension check: a limit at or above the load marks it (the limits are
// negative compression loads); later columns are checked in turn and the
// last mark that held names the row.
TEST(ResultsTable, TensionCheckMarksEachLoadAgainstTheLimits) {
    ResultsTableContent table = TableOf({
        {"MD (ft)", "Tension (klbs)", "Sin (klbs)", "Hel (klbs)", "SO (klbs)", "Torque Tors", "Sliding (klbs)"},
        {"100", "-30", "-20", "-25", "10", "-90", "5"},   // column 1 beyond both: HEL
        {"200", "-22", "-20", "-25", "-26", "-90", "-21"}, // 1 SIN, SO HEL, then Sliding only SIN: ends SIN
        {"300", "5", "-20", "-25", "-19", "-90", "0"},     // nothing buckled; the torque column is never tested
        {"400", "-20", "-20", "-25", "1", "-90", "1"},     // equal to the sinusoidal limit: SIN
    });
    table.m_bTensionCheck = 1;
    GridModel grid;
    FillResultsTableGrid(table, grid);
    ASSERT_EQ(ResultsBucklingColumn(table), 7);
    EXPECT_EQ(grid.TextMatrix(0, 7), "Buckling");
    EXPECT_EQ(grid.TextMatrix(1, 7), "HEL");
    EXPECT_EQ(grid.CellBackColorAt(1, 1), kResultsRed);
    EXPECT_EQ(grid.TextMatrix(2, 7), "SIN");
    EXPECT_EQ(grid.CellBackColorAt(2, 1), kResultsOrange);
    EXPECT_EQ(grid.CellBackColorAt(2, 4), kResultsRed);
    EXPECT_EQ(grid.CellBackColorAt(2, 6), kResultsOrange);
    EXPECT_EQ(grid.TextMatrix(3, 7), "");
    EXPECT_EQ(grid.CellBackColorAt(3, 5), 0u);
    EXPECT_EQ(grid.TextMatrix(4, 7), "SIN");
    EXPECT_EQ(grid.Cols(), 50);
    EXPECT_FALSE(grid.ColHidden(7));
    EXPECT_TRUE(grid.ColHidden(8));
    EXPECT_TRUE(grid.ColHidden(49));
}

// The hook-load check tests column 1 and the slack-off columns against the
// last column; without a slack-off heading only column 1.
TEST(ResultsTable, HookloadCheckAgainstTheLastColumn) {
    const struct {
        const char* what;
        std::vector<std::string> headings;
        std::vector<std::uint32_t> marked; // columns 1..3 of the data row
    } cases[] = {
        {"slack-off heading", {"MD", "Rotating", "SO 0.2", "Hel Buckling"}, {kResultsRed, kResultsRed, 0}},
        {"sliding heading", {"MD", "Rotating", "Sliding", "Hel Buckling"}, {kResultsRed, kResultsRed, 0}},
        {"neither", {"MD", "Rotating", "PU 0.2", "Hel Buckling"}, {kResultsRed, 0, 0}},
    };
    for (const auto& c : cases) {
        ResultsTableContent table = TableOf({c.headings, {"1000", "50", "40", "60"}});
        table.m_bHookloadCheck = 1;
        GridModel grid;
        FillResultsTableGrid(table, grid);
        EXPECT_EQ(grid.TextMatrix(1, 4), "HEL") << c.what;
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(grid.CellBackColorAt(1, col), c.marked[col - 1]) << c.what << " column " << col;
    }
}

TEST(ResultsTable, BucklingDetectionMarksAndYellowLimit) {
    ResultsTableContent table = TableOf({
        {"MD", "Sliding", "Tripping In", "Stress", "Yield"},
        {"100", "SIN w/ Sliding", "HEL w/ Tripping In", "10", "10"},
        {"200", "", "SIN HEL", "11", "10"},
    });
    table.m_bBucklingMarks = 1;
    table.m_nCompareCol = 3;
    table.m_nLimitCol = 4;
    GridModel grid;
    FillResultsTableGrid(table, grid);
    EXPECT_EQ(grid.CellBackColorAt(1, 1), kResultsOrange);
    EXPECT_EQ(grid.CellBackColorAt(1, 2), kResultsRed);
    EXPECT_EQ(grid.CellAt(1, 2)->foreColor, kResultsWhite);
    EXPECT_EQ(grid.CellBackColorAt(2, 2), kResultsRed); // both: red wins
    EXPECT_EQ(grid.CellBackColorAt(2, 1), 0u);
    EXPECT_EQ(grid.CellBackColorAt(1, 4), 0u); // equal is no mark
    EXPECT_EQ(grid.CellBackColorAt(2, 4), kResultsYellow);
}

// Each row's component: the one whose top is the deepest at or above the row.
TEST(ResultsTable, ComponentNamesByDepth) {
    ResultsTableContent table = TableOf({{"MD (ft)", "Tension"}, {"0", "1"}, {"5000", "1"}, {"9950", "1"}, {"10000", "1"}});
    table.m_bComponentColumn = 1;
    table.m_componentList = {{}, {"Bit", "9950"}, {"Drill Collar", "9000"}, {"Drill Pipe", "0"}};
    table.m_nComponentCount = 3;
    GridModel grid;
    FillResultsTableGrid(table, grid);
    EXPECT_EQ(grid.TextMatrix(0, 2), "Component");
    EXPECT_EQ(grid.TextMatrix(1, 2), "Drill Pipe");
    EXPECT_EQ(grid.TextMatrix(2, 2), "Drill Pipe");
    EXPECT_EQ(grid.TextMatrix(3, 2), "Bit");
    EXPECT_EQ(grid.TextMatrix(4, 2), "Bit");
    // Beside a Buckling column it moves one on.
    table.m_bTensionCheck = 1;
    EXPECT_EQ(ResultsComponentColumn(table), 3);
}

// A file of 50 columns leaves no room in 50: the added columns widen the grid
// and never overwrite a file column.
TEST(ResultsTable, AddedColumnsWidenAFullGrid) {
    std::vector<std::string> headings, data;
    for (int c = 0; c < 50; ++c) {
        headings.push_back("H" + std::to_string(c));
        data.push_back(std::to_string(c));
    }
    ResultsTableContent table = TableOf({headings, data});
    table.m_bTensionCheck = 1;
    table.m_bComponentColumn = 1;
    table.m_componentList = {{}, {"Bit", "0"}};
    table.m_nComponentCount = 1;
    GridModel grid;
    FillResultsTableGrid(table, grid);
    EXPECT_EQ(grid.Cols(), 52);
    EXPECT_EQ(grid.TextMatrix(0, 49), "H49");
    EXPECT_EQ(grid.TextMatrix(0, 50), "Buckling");
    EXPECT_EQ(grid.TextMatrix(0, 51), "Component");
    EXPECT_EQ(grid.TextMatrix(1, 51), "Bit");
}

TEST(ResultsTable, EmptyTableHidesEveryColumn) {
    GridModel grid;
    FillResultsTableGrid(TableOf({}), grid);
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.Cols(), 50);
    for (int c = 0; c < 50; ++c)
        EXPECT_TRUE(grid.ColHidden(c));
}

TEST(ResultsTable, TextExportWritesFiftyCellsALine) {
    TestUserInterface ui;
    ScratchFolder folder;
    GridModel grid;
    FillResultsTableGrid(TableOf({{"MD", "A", "B"}, {"100", "-999.25", "x"}}), grid);
    ASSERT_TRUE(ExportResultsTableText(grid, folder.File("out.txt")));
    std::string expected = "Results\r\n" + std::string(84, '-') + "\r\n";
    for (const std::vector<std::string>& row : TextRows{{"MD", "A", "B"}, {"100", "-999.25", "x"}}) {
        for (int c = 0; c < 50; ++c)
            expected += (c < 3 ? row[static_cast<size_t>(c)] : "") + "\t\t";
        expected += "\r\n";
    }
    EXPECT_EQ(ReadWholeFile(folder.File("out.txt")), expected);
}

TEST(ResultsTable, WorkbookExportHoldsNumbersAndNoEmptyCells) {
    TestUserInterface ui;
    ScratchFolder folder;
    GridModel grid;
    FillResultsTableGrid(TableOf({{"MD", "A", "", "C"}, {"100", "-999.25", "", "HEL w/ Sliding"}}), grid);
    ASSERT_TRUE(ExportResultsTableWorkbook(grid, folder.File("out.xls")));
    const std::string written = folder.File("out.xlsx");
    ASSERT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{written});
    SheetCells sheet;
    ASSERT_TRUE(ReadWorkbookSheetCells(sheet, written));
    ASSERT_EQ(sheet.cells.size(), 2u);
    EXPECT_EQ(sheet.cells[0][0].kind, SheetCellKind::Text);
    EXPECT_EQ(sheet.cells[1][0].kind, SheetCellKind::Number);
    EXPECT_EQ(sheet.cells[1][1].kind, SheetCellKind::Number);
    EXPECT_EQ(sheet.cells[1][1].text, "-999.25");
    EXPECT_EQ(sheet.cells[1][2].kind, SheetCellKind::Empty);
    EXPECT_EQ(sheet.cells[1][3].kind, SheetCellKind::Text);
    TextRows table;
    ASSERT_TRUE(ReadWorkbookSheet(table, written, 2));
    EXPECT_EQ(table[1][1], "-999.25");
}

TEST(ResultsTable, ExportToAnUnwritableFolderIsTold) {
    for (int entry : {1, 2}) {
        TestUserInterface ui;
        ui.ExpectSaveFileName("/nonexistent-folder/out", entry);
        ui.ExpectMessage("Error: Could not save output");
        GridModel grid;
        FillResultsTableGrid(TableOf({{"MD"}, {"1"}}), grid);
        ExportResultsTable(grid, "/tmp");
        EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    }
    TestUserInterface ui;
    ui.ExpectSaveFileName("");
    GridModel grid;
    ExportResultsTable(grid, "/tmp"); // cancelled: nothing
}

// The entry reads the file, takes and clears the project's requests.
TEST(ResultsTable, ShowResultsTableTakesAndClearsTheRequests) {
    ScratchFolder folder;
    ProjectDocument doc;
    doc.m_strTndHlResults = folder.File("TND_HL_Results0.txt");
    doc.m_strMsaData2 = folder.File("Buckling_Table0.txt");
    doc.m_strLastFolder = "/data/wells";
    doc.m_tndComponentDepths = {{}, {"Bit", "900"}, {"Pipe", "0"}};
    const std::string tension = folder.File("TND_HL_OFF_BTM_SS_Results0.txt");
    WriteWholeFile(tension, "MD (ft)\tTension\tSin\tHel\t\r\n100\t-30\t-20\t-25\t\r\n\r\n");
    WriteWholeFile(doc.m_strTndHlResults, "MD\tRotating\tSO\tHel\t\r\n100\t1\t2\t3\t\r\n");
    WriteWholeFile(doc.m_strMsaData2, "MD\tMark\t\r\n100\tSIN w/ Sliding\t\r\n");
    TestUserInterface ui;
    CapturedTable captured;

    doc.m_nResultsFlags[0] = 1;
    doc.m_nResultsFlags[1] = 1;
    ASSERT_TRUE(ShowResultsTable(doc, tension));
    ASSERT_TRUE(ShowResultsTable(doc, tension)); // the tension request ended with the table
    ASSERT_TRUE(ShowResultsTable(doc, doc.m_strTndHlResults));
    ASSERT_TRUE(ShowResultsTable(doc, doc.m_strMsaData2));
    ASSERT_EQ(captured.shown.size(), 4u);
    const ResultsTableContent& first = captured.shown[0];
    EXPECT_EQ(first.m_nLastRow, 1);
    EXPECT_EQ(first.m_nLastCol, 3);
    EXPECT_EQ(first.m_rows.size(), 2u);
    EXPECT_EQ(first.m_bTensionCheck, 1);
    EXPECT_EQ(first.m_bComponentColumn, 1);
    EXPECT_EQ(first.m_nComponentCount, 2);
    EXPECT_EQ(first.m_strExportFolder, "/data/wells");
    EXPECT_EQ(captured.shown[1].m_bTensionCheck, 0);
    EXPECT_EQ(ResultsBucklingColumn(captured.shown[1]), -1);
    EXPECT_EQ(captured.shown[2].m_bHookloadCheck, 1);
    EXPECT_EQ(captured.shown[3].m_bBucklingMarks, 1);
    EXPECT_EQ(captured.shown[3].m_bHookloadCheck, 0);
    EXPECT_EQ(doc.m_nResultsFlags[0], 0);
    EXPECT_EQ(doc.m_nResultsFlags[2], 0);

    // A missing file is told, shows nothing and clears the tension request.
    ui.ExpectMessage("No results: press Calculate first", IDOK, kProductCaption);
    doc.m_nResultsFlags[0] = 1;
    EXPECT_FALSE(ShowResultsTable(doc, folder.File("none.txt")));
    EXPECT_EQ(doc.m_nResultsFlags[0], 0);
    EXPECT_EQ(captured.shown.size(), 4u);

    // An empty file shows an empty table without a message.
    WriteWholeFile(folder.File("empty.txt"), "");
    EXPECT_TRUE(ShowResultsTable(doc, folder.File("empty.txt")));
    ASSERT_EQ(captured.shown.size(), 5u);
    EXPECT_EQ(captured.shown[4].m_nLastRow, -1);
}
