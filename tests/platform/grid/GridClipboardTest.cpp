/*
 * Checks copying, pasting and clearing on a GridModel, with TestUserInterface standing in for the
 * clipboard and the message boxes. A test puts text on the clipboard, selects a target, runs one
 * command and compares the whole grid as a picture, so stray writes show up as well. Pasting is
 * checked at the selection, over the whole data area and as a table with a report, including grey
 * cells, growth, row limits and undo. Where a paste would overwrite text, the question and its
 * answer are set up before the command runs.
 */
#include "platform/grid/GridClipboard.h"

#include "platform/grid/PageGrid.h"

#include "tests/platform/grid/GridRowsHighWater.h"
#include "tests/platform/grid/GridTestText.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

namespace {
using Picture = std::vector<std::string>;
const char* const kReplaceQuestion = "Are you sure you want to replace the contents of selected cells?";
} // namespace

TEST(GridClipboard, CopyingTheDataAreaTakesHeadingsAndNumbersAlong)
{
    TestUserInterface ui;
    GridModel grid;
    FillGridFromPicture(grid, {",A,B,C", "1,a,b,c", "2,d,e,f"});
    // Selecting the whole data area is what brings row 0 and column 0 along. Cells are parted by
    // tabs and rows by a single CR.
    grid.Select(1, 1, 2, 3);
    GridCopySelection(grid);
    EXPECT_EQ(ui.GetClipboardText(), "\tA\tB\tC\r1\ta\tb\tc\r2\td\te\tf");
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 3) << "the selection stays on the data area";

    // Selected from the bottom right corner up: the copy still runs from top left, and a part of
    // the data goes without headings.
    grid.Select(2, 3, 1, 2);
    GridCopySelection(grid);
    EXPECT_EQ(ui.GetClipboardText(), "b\tc\re\tf");

    GridModel narrow;
    FillGridFromPicture(narrow, {",A", "1,a", "2,d"});
    narrow.Select(1, 1, 2, 1);
    GridCopySelection(narrow);
    EXPECT_EQ(ui.GetClipboardText(), "a\rd") << "a grid of two columns copies its data only";
}

// When the lines reach past the last row, the grid grows by as many rows as there are lines: three
// lines at row 3 of a grid ending at row 4 fill rows 3 to 5 and leave 6 and 7 empty, so the
// counter reads 7. A grey cell drops its own text and does not shift the later cells.
TEST(GridClipboard, PasteAtTheSelection)
{
    const Picture sixColumns = {",A,B,C,D,E,F", "1,,,,,,", "2,,,,,,", "3,,,,,,", "4,,,,,,"};
    const std::string threeByFour = "1\t2\t3\t4\r5\t6\t7\t8\r9\t10\t11\t12";
    struct Case {
        const char* name;
        Picture before;
        std::string clipboard;
        int row, col, rowSel, colSel;
        int greyRow, greyCol; // -1: none
        Picture after;
        int counter;
    } cases[] = {
        {"3 lines of 4 cells at the second-to-last row add 3 rows; a grey cell alone is passed over", sixColumns,
         threeByFour, 3, 1, 3, 1, 3, 4,
         {",A,B,C,D,E,F", "1,,,,,,", "2,,,,,,", "3,1,2,3,,,", "4,5,6,7,8,,", ",9,10,11,12,,", ",,,,,,", ",,,,,,"}, 7},
        {"without grey cells the 4 cells all land", sixColumns, threeByFour, 3, 1, 3, 1, -1, -1,
         {",A,B,C,D,E,F", "1,,,,,,", "2,,,,,,", "3,1,2,3,4,,", "4,5,6,7,8,,", ",9,10,11,12,,", ",,,,,,", ",,,,,,"}, 7},
        {"LF line ends", sixColumns, "1\t2\n3\t4", 1, 1, 1, 1, -1, -1,
         {",A,B,C,D,E,F", "1,1,2,,,,", "2,3,4,,,,", "3,,,,,,", "4,,,,,,"}, 4},
        {"CRLF line ends", sixColumns, "1\t2\r\n3\t4", 1, 1, 1, 1, -1, -1,
         {",A,B,C,D,E,F", "1,1,2,,,,", "2,3,4,,,,", "3,,,,,,", "4,,,,,,"}, 4},
        {"a final line break ends the last line and adds no row", sixColumns, "1\t2\r\n", 4, 1, 4, 1, -1, -1,
         {",A,B,C,D,E,F", "1,,,,,,", "2,,,,,,", "3,,,,,,", "4,1,2,,,,"}, 4},
        {"a spreadsheet's rows, each ended by a line break", sixColumns, "1\t2\r\n3\t4\r\n", 4, 1, 4, 1, -1, -1,
         {",A,B,C,D,E,F", "1,,,,,,", "2,,,,,,", "3,,,,,,", "4,1,2,,,,", ",3,4,,,,", ",,,,,,"}, 6},
        {"two lines over two columns: the grey cell of the first row is passed over, the second row fills",
         sixColumns, "x\ty\rz\tw", 1, 1, 2, 2, 1, 2,
         {",A,B,C,D,E,F", "1,x,,,,,", "2,z,w,,,,", "3,,,,,,", "4,,,,,,"}, 4},
        {"a wide selection keeps its right column", sixColumns, "x\ty\tv", 1, 1, 1, 2, -1, -1,
         {",A,B,C,D,E,F", "1,x,y,,,,", "2,,,,,,", "3,,,,,,", "4,,,,,,"}, 4},
        {"pasting on a grey cell does nothing", sixColumns, threeByFour, 2, 2, 2, 2, 2, 2, sixColumns, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ui.SetClipboardText(c.clipboard);
        GridModel grid;
        FillGridFromPicture(grid, c.before);
        if (c.greyRow >= 0)
            grid.SetCellBackColorAt(c.greyRow, c.greyCol, kGridReadOnlyColor);
        grid.Select(c.row, c.col, c.rowSel, c.colSel);
        // The counter holds the last row's index, 4 at the start, and the paste must raise it
        // along with the grid.
        int counter = grid.Rows() - 1;
        GridPasteSelection(grid, &counter);
        EXPECT_EQ(GridPicture(grid), c.after);
        EXPECT_EQ(counter, c.counter);
    }
}

TEST(GridClipboard, APastedTextReplacesTheValueKeptBehindACellThatReadsTheSame)
{
    // 0.11 psi/ft kept behind "0.025" bar/m: the engineer who pastes 0.025
    // means 0.025, as one who types it does.
    TestUserInterface ui;
    ui.SetClipboardText("0.025\t2.5");
    GridModel grid;
    FillGridFromPicture(grid, {",A,B", "1,,", "2,,"});
    // The number behind the cell is 0.0248835 and only its text reads "0.025", so comparing texts
    // alone would miss the change.
    grid.SetValueMatrix(1, 1, 0.0248835, "0.025");
    grid.SetValueMatrix(1, 2, 2.48835, "2.488");
    grid.Select(1, 1);
    // Both target cells already show text, so the paste asks first.
    ui.ExpectMessage(kReplaceQuestion, IDYES, "Zaveza Dozudavidiz");
    GridPasteSelectionNoCount(grid);
    // With no number kept behind it, the cell's text is the only value left.
    EXPECT_EQ(grid.ValueMatrix(1, 1), nullptr);
    EXPECT_EQ(grid.ValueMatrix(1, 2), nullptr);
    EXPECT_EQ(GridPicture(grid), (Picture{",A,B", "1,0.025,2.5", "2,,"}));
}

TEST(GridClipboard, PastingOverTextAsksFirst)
{
    // Each answer gets a fresh interface and grid, so the first paste cannot affect the second.
    for (int answer : {IDNO, IDYES}) {
        TestUserInterface ui;
        ui.ExpectMessage(kReplaceQuestion, answer, "Zaveza Dozudavidiz");
        ui.SetClipboardText("new");
        GridModel grid;
        FillGridFromPicture(grid, {",A", "1,old", "2,"});
        grid.Select(1, 1);
        GridPasteSelectionNoCount(grid);
        EXPECT_EQ(grid.TextMatrix(1, 1), answer == IDYES ? "new" : "old");
    }
}

TEST(GridClipboard, PasteAllFillsFromTheFirstDataCellWithoutAsking)
{
    TestUserInterface ui;
    ui.SetClipboardText("1\t2\r3\t4\t5");
    GridModel grid;
    FillGridFromPicture(grid, {",A,B", "1,x,x", "2,x,x", "3,x,x"});
    // The selection is put on the last cell to show that it does not matter: filling starts at (1,
    // 1). The "5" has no column and is dropped.
    grid.Select(3, 2);
    GridPasteAll(grid);
    EXPECT_EQ(GridPicture(grid), (Picture{",A,B", "1,1,2", "2,3,4", "3,x,x"}));
}

TEST(GridClipboard, ClearSelectionEmptiesTheCellsButNeverTheHeadings)
{
    TestUserInterface ui;
    GridModel grid;
    FillGridFromPicture(grid, {",A,B", "1,a,b", "2,c,d", "3,e,f"});
    // The selection runs from bottom right to top left and must clear the same cells as one drawn
    // the other way.
    grid.Select(2, 2, 1, 1);
    GridClearSelection(grid);
    EXPECT_EQ(GridPicture(grid), (Picture{",A,B", "1,,", "2,,", "3,e,f"}));
    // This selection takes in the heading row, yet only the data cells of column 2 are emptied and
    // "B" stays.
    grid.Select(0, 2, 3, 2);
    GridClearSelection(grid);
    EXPECT_EQ(GridPicture(grid), (Picture{",A,B", "1,,", "2,,", "3,e,"}));
}

// A break ends a line and does not start another, so "a\tb\r" is one line of two cells, and CR LF
// counts as one break. The counts never fall below 1, even for an empty text.
TEST(GridClipboard, ClipShapeCountsLinesAndTheWidestLine)
{
    struct Case {
        std::string text;
        int lines, widest;
    } cases[] = {
        {"a", 1, 1},      {"a\tb\rc", 2, 2}, {"a\tb\r", 1, 2}, {"a\r\nb\r\n", 2, 1}, {"a\nb\tc\td", 2, 3},
        {"\r\r", 2, 1}, {"\r", 1, 1},      {"", 1, 1},       {"a\r\n\r\n", 2, 1},
    };
    for (const Case& c : cases) {
        const GridClipShape shape = MeasureGridClipText(c.text);
        EXPECT_EQ(shape.lines, c.lines) << c.text;
        EXPECT_EQ(shape.widestCells, c.widest) << c.text;
    }
}


TEST(GridClipboard, APasteNeverGrowsAGridPastItsLimit)
{
    // 3 MB of line breaks: unbounded, a grid of three million rows.
    const std::string breaks(3000000, '\n');
    // A limit of 50 leaves room to grow, while 3 is just one row past the grid's last row.
    for (int maxLastRow : {50, 3}) {
        SCOPED_TRACE(maxLastRow);
        TestUserInterface ui;
        ui.SetClipboardText(breaks);
        GridModel grid;
        FillGridFromPicture(grid, {",A,B", "1,,", "2,,"});
        grid.Select(2, 1);
        int counter = 2;
        // Has to be in place before the paste, since the final row count would not show a grid
        // that grew too far and was trimmed afterwards.
        GridRowsHighWater watch(grid);
        PageGrid::PasteSelection(grid, &counter, maxLastRow);
        EXPECT_LE(watch.most, maxLastRow + 1) << "the grid grew past its limit while pasting";
        // The limit is the index of the last row, and the heading row comes on top: 50 allows 51
        // rows.
        EXPECT_EQ(grid.Rows(), maxLastRow + 1);
        EXPECT_EQ(counter, maxLastRow);
    }
    TestUserInterface ui;
    ui.SetClipboardText("1\r2\r3\r4\r5");
    GridModel grid;
    FillGridFromPicture(grid, {",A", "1,"});
    grid.Select(1, 1);
    GridPasteSelectionNoCount(grid, 3);
    EXPECT_EQ(GridPicture(grid), (Picture{",A", "1,1", ",2", ",3"})) << "lines past the limit are not pasted";
}

// A copied table lands cell by cell where it was copied from; what the grid
// cannot take is named, and the undo state gives the grid back as it was.
TEST(GridClipboard, APasteNamesWhatItLeftOutAndCanBeTakenBack)
{
    TestUserInterface ui;
    GridModel grid;
    FillGridFromPicture(grid, {",Name,Size,Type,Total", "1,,,,", "2,,,,"});
    // The cell stores an item's number, not its name, so a pasted "Bit" ends up as "0" in the
    // picture below.
    grid.SetColComboList(3, "|#0;Bit|#1;Drill Pipe");
    grid.SetCellBackColorAt(1, 4, kGridReadOnlyColor);
    grid.SetCellBackColorAt(2, 4, kGridReadOnlyColor);
    // Two rows of five cells: the fifth has no column, "Total" is grey, the
    // second row's type is no item of the list; "drill pipe" is (any case).
    ui.SetClipboardText("bit\t8.5\tBit\t30\textra\r\npipe\t5\tPipe\t1030\t\r\n");
    grid.Select(1, 1);
    const GridPasteReport report = GridPasteTable(grid, {});
    // The checks that follow depend on a paste having taken place.
    ASSERT_TRUE(report.pasted);
    EXPECT_EQ(GridPicture(grid), (Picture{",Name,Size,Type,Total", "1,bit,8.5,0,", "2,pipe,5,,"}));
    // Neighbouring rows with the same reason are joined into one line, "rows 1 to 2". The second
    // row's fifth cell is empty, so nothing is lost there and it is not named.
    EXPECT_EQ(GridPasteLeftOutMessage(grid, report),
              "Some copied cells were not pasted:\n"
              "Total, rows 1 to 2: read-only there\n"
              "copied column 5, row 1 (\"extra\"): the grid has no column for it\n"
              "Type, row 2 (\"Pipe\"): not an item of its list");

    // The test never calls KeepUndoState itself: the paste has to keep the state before its first
    // write.
    ASSERT_TRUE(grid.RestoreUndoState());
    EXPECT_EQ(GridPicture(grid), (Picture{",Name,Size,Type,Total", "1,,,,", "2,,,,"}));
    EXPECT_EQ(grid.CellBackColorAt(2, 4), kGridReadOnlyColor) << "the looks come back too";
    EXPECT_FALSE(grid.RestoreUndoState()) << "one step only";

    // A paste that grows the grid is taken back to its rows.
    ui.SetClipboardText("a\r\nb\r\nc\r\nd\r\n");
    // Four lines from row 2 run past the last row, so the three rows grow by four to seven.
    grid.Select(2, 1);
    const GridPasteReport grown = GridPasteTable(grid, {});
    // With nothing left out the message is empty.
    EXPECT_EQ(GridPasteLeftOutMessage(grid, grown), "");
    EXPECT_EQ(grid.Rows(), 7);
    ASSERT_TRUE(grid.RestoreUndoState());
    EXPECT_EQ(grid.Rows(), 3);
}
