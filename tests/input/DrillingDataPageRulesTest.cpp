/*
 * Exercises the drilling-data page's rules on a live document, with a test interface supplying the
 * clipboard and the message-box answers. The rules act on the grid's current selection, so each
 * test selects cells before it runs a command. Results are read back from the cell text, the
 * grid's row count, the page's own count and the project's saved flag.
 */
#include "input/DrillingDataPageRules.h"

#include "document/DrillingDataPageData.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DrillingDataPageRulesTest : public ::testing::Test {
protected:
    TestUserInterface ui;
    ProjectDocument doc;
    // Members are built in declaration order, so the document must stay above the rules, grid and
    // count that refer to it.
    DrillingDataPageRules rules{doc};
    GridModel& grid = doc.m_drillingDataPage.m_drillingDataGrid;
    int& count = doc.m_drillingDataPage.m_nDrillingDataCount;

    void SetUp() override { doc.m_bProjectSaved = 1; }
    void Type(int row, int col, const std::string& text) {
        grid.Select(row, col);
        grid.SetTextMatrix(row, col, text);
        rules.OnGridAfterEdit(row, col);
    }
    // Three rows of depth, WOB and a comment, as a paste leaves them.
    void PasteThreeRows() {
        ui.SetClipboardText("1000\t20\n2000\t25\n3000\t30");
        grid.Select(1, 1);
        rules.PasteSelection();
        // Rows() is one higher than this count because of the heading row. A failed ASSERT here
        // leaves only this helper, not the calling test.
        ASSERT_EQ(count, 4);
    }
};

struct DrillingCellCase {
    int col;
    std::string typed, kept;
};

TEST_F(DrillingDataPageRulesTest, TypedNumbersLoseTheirCommasAndNonNumbersAreEmptied) {
    const std::vector<DrillingCellCase> cases{
        {2, "1,250", "1250"},   {2, "-5", ""},      {1, "12,345.5", "12345.5"}, {9, "10.2", "10.2"},
        {25, "abc", ""},        {3, "", ""},        {26, "Trip, 2 stands, -5", "Trip, 2 stands, -5"},
        {19, "1.2.3", ""}};
    for (const DrillingCellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << " \"" << c.typed << "\"");
        // Reset for each case, or the flag cleared by the previous one would satisfy the check
        // below.
        doc.m_bProjectSaved = 1;
        Type(1, c.col, c.typed);
        EXPECT_EQ(grid.TextMatrix(1, c.col), c.kept);
        EXPECT_EQ(doc.m_bProjectSaved, 0) << "typing is a change of the project";
    }
}

TEST_F(DrillingDataPageRulesTest, APasteLongerThanTheGridExtendsItAndCleansNumbersOnly) {
    ui.SetClipboardText("1,000\t20\tOn bottom, drilling\n2,000\t-25\tReaming, slow\n3,000\t30\t");
    grid.Select(1, 1);
    // Starting at column 24, the three fields of a line land in 24, 25 and 26.
    grid.Select(1, 24);
    rules.PasteSelection();
    EXPECT_EQ(grid.TextMatrix(1, 24), "1000");
    EXPECT_EQ(grid.TextMatrix(2, 25), "") << "no sign is accepted";
    EXPECT_EQ(grid.TextMatrix(3, 25), "30");
    EXPECT_EQ(grid.TextMatrix(1, 26), "On bottom, drilling");
    EXPECT_EQ(grid.TextMatrix(2, 26), "Reaming, slow");
    EXPECT_EQ(grid.TextMatrix(3, 0), "3");
    EXPECT_EQ(count, grid.Rows() - 1);
    EXPECT_GE(count, 3);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(DrillingDataPageRulesTest, DeleteKeyRemovesRowsAcrossEveryColumnAndClearsNarrowerSelections) {
    PasteThreeRows();
    // Columns 1 to 2 are less than a full row, so the cells empty and all five grid rows stay.
    grid.Select(1, 1, 1, 2);
    doc.m_bProjectSaved = 1;
    rules.OnDeleteKey();
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(doc.m_bProjectSaved, 0);

    ui.ExpectMessage("Delete selected rows ?", IDYES);
    // Removing rows 2 and 3 takes Rows() from 5 to 3, and the old row 4 is renumbered 2.
    grid.Select(2, 1, 3, kDrillingDataColumns);
    rules.OnGridKeyPress(kGridCharBackspace);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(grid.TextMatrix(2, 0), "2");

    // The codes of a typed "." and "-" neither delete nor insert.
    grid.Select(1, 1, 1, kDrillingDataColumns);
    // '.' is 46 and '-' is 45, the virtual-key codes of Delete and Insert.
    rules.OnGridKeyPress('.');
    rules.OnGridKeyPress('-');
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(DrillingDataPageRulesTest, RowCommandsKeepTheCountAndDeleteKeepsTheLastRow) {
    Type(1, 1, "1000");
    doc.m_bProjectSaved = 1;
    rules.DeleteRows();
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "1000") << "a page with one row keeps it";
    EXPECT_EQ(doc.m_bProjectSaved, 0);

    rules.InsertAfter();
    EXPECT_EQ(count, 2);
    Type(2, 1, "2000");
    grid.Select(2, 1);
    rules.InsertBefore();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(grid.TextMatrix(3, 1), "2000");
    grid.Select(3, 1);
    rules.OnInsertKey();
    EXPECT_EQ(count, 4);
    EXPECT_EQ(grid.TextMatrix(4, 1), "2000");
    EXPECT_EQ(grid.TextMatrix(4, 0), "4");

    grid.Select(2, 1);
    rules.DeleteRows(); // an empty row goes without a question
    EXPECT_EQ(count, 3);
    grid.Select(1, 1, 3, 1);
    // The rows now hold 1000, nothing and 2000, so the empty middle row shows as two adjacent
    // carriage returns.
    rules.CopySelection();
    EXPECT_EQ(ui.GetClipboardText(), "1000\r\r2000");
}

} // namespace
