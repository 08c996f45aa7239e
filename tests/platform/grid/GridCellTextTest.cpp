/*
 * Checks the one-line text form of a grid, in which "|" parts cells, "$" parts rows and "#" ends
 * the text, in both directions. Grids are filled from and compared with pictures, one
 * comma-separated string per row, headings and row numbers included. The writers and readers must
 * agree on escaping, so one test sends awkward cells out and back through both the grid reader and
 * the table reader.
 */
#include "platform/grid/GridCellText.h"

#include "tests/platform/grid/GridTestText.h"

#include <gtest/gtest.h>

namespace {
using Picture = std::vector<std::string>;
} // namespace

TEST(GridCellText, GridIsWrittenRowsBySeparatorsAndSeparatorsInCellsAreEscaped)
{
    GridModel grid;
    FillGridFromPicture(grid, {",A,B,C", "1,A,B,C", "2,D,E,F"});
    std::string out;
    // The last two arguments are the first row and column written, here leaving out headings and
    // numbers. The text is both returned and left in out.
    EXPECT_EQ(GridToCellText(out, grid, 1, 1), "A|B|C$D|E|F#");
    EXPECT_EQ(out, "A|B|C$D|E|F#");
    EXPECT_EQ(GridToCellText(out, grid, 2, 2), "E|F#");
    EXPECT_EQ(GridToCellText(out, grid, 3, 1), "") << "no rows: the empty text";

    GridModel odd;
    FillGridFromPicture(odd, {",A,B", "1,A#1,x|y", "2,$5,"});
    // Each "#", "|" or "$" of a cell gets a TAB before it.
    EXPECT_EQ(GridToCellText(out, odd, 1, 1), "A\t#1|x\t|y$\t$5|#");
}

TEST(GridCellText, TextIsReadIntoTheGridAddingOneRowPerRowBreak)
{
    GridModel grid;
    FillGridFromPicture(grid, {",A,B,C", "1,,,"});
    // Reading starts at (1, 1). The one "$" adds a row, whose number cell stays empty.
    CellTextToGrid(grid, "A|B|C$D|E|F#");
    EXPECT_EQ(GridPicture(grid), (Picture{",A,B,C", "1,A,B,C", ",D,E,F"}));

    GridModel at;
    FillGridFromPicture(at, {",A,B,C", "1,,,", "2,,,"});
    // Starting at row 2, column 2, "x" lands under B and "y" under C; the row exists already, so
    // none is added.
    CellTextToGridAt(at, "x|y#", 2, 2);
    EXPECT_EQ(GridPicture(at), (Picture{",A,B,C", "1,,,", "2,,x,y"}));
}

TEST(GridCellText, OnlyANonEmptyTextEndingInHashIsRead)
{
    struct Case {
        const char* name;
        std::string text;
        std::string cell;
    } cases[] = {
        {"short but whole", "1|2#", "1"},
        {"no end mark", "123456789|2", ""},
        {"empty", "", ""},
        {"just the end mark", "#", ""},
    };
    // A text without its end mark is refused whole, so not even its first cell is written, and no
    // case may add a row.
    for (const Case& c : cases) {
        GridModel grid;
        FillGridFromPicture(grid, {",A,B", "1,,"});
        CellTextToGrid(grid, c.text);
        EXPECT_EQ(grid.TextMatrix(1, 1), c.cell) << c.name;
        EXPECT_EQ(grid.Rows(), 2) << c.name;
    }
}

TEST(GridCellText, WrittenGridReadsBackTheSame)
{
    // Casing descriptions and notes as engineers type them: the weight mark
    // "#", a tab pasted from a spreadsheet, and the cell text's own separators.
    GridModel source;
    source.SetCols(4);
    source.SetRows(4);
    const std::string cells[3][3] = {{"100.5", "9 5/8in 47# L-80 BTC", "top # 1"},
                                     {"2500", "a\tb", "$5 | \"x\""},
                                     {"", "", "#"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            source.SetTextMatrix(r, c, cells[r - 1][c - 1]);
    std::string text;
    GridToCellText(text, source, 1, 1);
    GridModel copy;
    copy.SetCols(4);
    // One data row to begin with: the two row breaks in the text have to grow the copy to four
    // rows.
    copy.SetRows(2);
    CellTextToGrid(copy, text);
    // The loops below index rows up to 3, so a wrong count has to stop the test here.
    ASSERT_EQ(copy.Rows(), 4);
    GridStringTable table;
    int rows = 0;
    CellTextToTable(table, text, rows);
    ASSERT_EQ(rows, 3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(copy.TextMatrix(r, c), cells[r - 1][c - 1]) << r << "," << c;
            EXPECT_EQ(table[static_cast<size_t>(r)][static_cast<size_t>(c)], cells[r - 1][c - 1]) << r << "," << c;
        }
}

TEST(GridCellText, TextsStoredBeforeReadAsTheyDid)
{
    // Before, separators inside cells were stored as "_": such a text holds no
    // TAB and reads exactly as it always did, backslashes included.
    GridModel grid;
    FillGridFromPicture(grid, {",A,B", "1,,"});
    CellTextToGrid(grid, "47_ L-80|C:\\logos\\#");
    EXPECT_EQ(grid.TextMatrix(1, 1), "47_ L-80");
    EXPECT_EQ(grid.TextMatrix(1, 2), "C:\\logos\\");
}

TEST(GridCellText, TableRowsAndCellsCountFromOne)
{
    GridStringTable table;
    int rows = 0;
    CellTextToTable(table, "1|2$3|4#", rows);
    EXPECT_EQ(rows, 2);
    // Row 0 and cell 0 of each row are empty fillers, so table[r][c] matches the grid's own
    // numbering.
    EXPECT_EQ(table, (GridStringTable{{}, {"", "1", "2"}, {"", "3", "4"}}));

    CellTextToTable(table, "a$b|c|d#", rows);
    EXPECT_EQ(rows, 2);
    // Rows keep their own lengths and are not padded to the widest.
    EXPECT_EQ(table, (GridStringTable{{}, {"", "a"}, {"", "b", "c", "d"}}));

    CellTextToTable(table, "", rows);
    // No text gives -1 rows, and the three entries left are the filler and the two rows read
    // before.
    EXPECT_EQ(rows, -1);
    EXPECT_EQ(table.size(), 3u) << "an empty text leaves the table as it was";
}

TEST(GridCellText, StringTableHoldsEveryCell)
{
    GridModel grid;
    FillGridFromPicture(grid, {"h0,h1", "1,a", "2,b"});
    GridStringTable table{{"old"}};
    // The old content is replaced, and here row 0 and column 0 hold the real headings and numbers.
    GridToStringTable(grid, table);
    EXPECT_EQ(table, (GridStringTable{{"h0", "h1"}, {"1", "a"}, {"2", "b"}}));
}
