/*
 * Exercises the grid model on its own: cell texts and looks, the selection, clip text, row
 * operations, kept values, merged spans and the link to an observing view. A test builds a small
 * grid, drives it through its public calls and reads the result back by row and column index,
 * where row 0 and column 0 are fixed unless the constructor or a setter says otherwise. Several
 * setters act on the current cell or the selection, so Select, SetRow or SetCol has to come before
 * them. RecordingObserver plays the view where notifications, dragging or sizing matter.
 */
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Column 0 of every row, top to bottom.
std::vector<std::string> FirstColumn(const GridModel& grid)
{
    // Fixed rows are read too, so the list expected from a grid with one heading row starts with
    // the heading's own text, as in {"h", "a", "b"}.
    std::vector<std::string> texts;
    for (int r = 0; r < grid.Rows(); ++r)
        texts.push_back(grid.TextMatrix(r, 0));
    return texts;
}

// Keeps what the model reports so that a test can check it afterwards, and answers a drag request
// with a row the test has chosen.
class RecordingObserver : public GridModelObserver {
public:
    // Notifications are kept in order of arrival, so the size of the list also shows how often the
    // model spoke, not just what it said.
    void GridModelChanged(GridChange change) override { changes.push_back(change); }
    // A negative dragTo hands the asked row back, meaning no move. Other values are returned
    // unchecked, so a test can also answer with an index the grid does not have.
    int GridDragRow(int row) override { return dragTo < 0 ? row : dragTo; }
    void GridAutoSize(int firstCol, int lastCol) override { autoSized = {firstCol, lastCol}; }
    void GridModelDestroyed() override { ++modelsDestroyed; }
    std::vector<GridChange> changes;
    int modelsDestroyed = 0;
    int dragTo = -1;
    std::pair<int, int> autoSized{-1, -1};
};

} // namespace

TEST(GridModel, NewGridHasFixedHeadingRowAndNumberColumnAndStartsOnFirstDataCell)
{
    // The arguments are rows, then columns. With one fixed row and one fixed column by default,
    // the first data cell is (1, 1), and that is where the current cell must start.
    GridModel grid(3, 4);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    EXPECT_EQ(grid.CellBackColorAt(2, 3), kGridDefaultColor);
    EXPECT_EQ(grid.CellAlignmentAt(2, 3), kGridAlignGeneral);
}

TEST(GridModel, HeadingRowAndNumberColumnAreOrdinaryCells)
{
    GridModel grid(3, 3);
    grid.SetTextMatrix(0, 1, "MD (ft)");
    grid.SetTextMatrix(2, 0, "2");
    // The four setters below take no index and act on the current cell, so the heading cell has to
    // be selected first. The neighbour (0, 2) is checked at the end to show that the bold font
    // stayed in one cell.
    grid.Select(0, 1);
    grid.SetCellFontBold(true);
    grid.SetCellBackColor(0x00FFFF);
    grid.SetCellForeColor(0x0000FF);
    grid.SetCellAlignment(kGridAlignCenterCenter);
    EXPECT_EQ(grid.TextMatrix(0, 1), "MD (ft)");
    EXPECT_EQ(grid.TextMatrix(2, 0), "2");
    EXPECT_TRUE(grid.CellFontBoldAt(0, 1));
    EXPECT_EQ(grid.CellBackColorAt(0, 1), 0x00FFFFu);
    EXPECT_EQ(grid.CellAt(0, 1)->foreColor, 0x0000FFu);
    EXPECT_EQ(grid.CellAlignmentAt(0, 1), kGridAlignCenterCenter);
    EXPECT_FALSE(grid.CellFontBoldAt(0, 2));
}

TEST(GridModel, OutOfRangeIndexesAreIgnoredAndReadAsEmpty)
{
    GridModel grid(2, 2);
    // In a 2 x 2 grid the valid indexes are 0 and 1, so 2 is the first one past the end. Rows and
    // columns are tried separately, because a check on one alone would let the other through.
    struct Case {
        int row, col;
    } cases[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {100000, 100000}};
    for (const Case& c : cases) {
        grid.SetTextMatrix(c.row, c.col, "x");
        grid.SetCellBackColorAt(c.row, c.col, 1);
        grid.SetCellFontBoldAt(c.row, c.col, true);
        EXPECT_EQ(grid.TextMatrix(c.row, c.col), "") << c.row << "," << c.col;
        // The colour written above was 1, so reading 0 here shows that the write was dropped and
        // not stored somewhere else.
        EXPECT_EQ(grid.CellBackColorAt(c.row, c.col), 0u);
        EXPECT_FALSE(grid.CellFontBoldAt(c.row, c.col));
        EXPECT_EQ(grid.CellAt(c.row, c.col), nullptr);
    }
    // Column settings follow the same rule as cells: with two columns, 5, -1 and 9 are ignored
    // when written and read as the plain defaults.
    grid.SetColHidden(5, true);
    grid.SetColWidth(-1, 10);
    EXPECT_FALSE(grid.ColHidden(5));
    EXPECT_EQ(grid.ColComboList(9), "");
    EXPECT_EQ(grid.ColCellType(9), GridCellType::Text);
}

TEST(GridModel, RowAndColumnCountsGrowWithEmptyCellsAndShrinkFromTheEnd)
{
    GridModel grid(2, 2);
    grid.SetTextMatrix(1, 1, "keep");
    grid.SetCellBackColorAt(1, 1, kGridReadOnlyColor);
    grid.SetRows(4);
    grid.SetCols(3);
    EXPECT_EQ(grid.TextMatrix(1, 1), "keep");
    EXPECT_EQ(grid.CellBackColorAt(1, 1), kGridReadOnlyColor);
    EXPECT_EQ(grid.TextMatrix(3, 2), "");
    EXPECT_EQ(grid.CellBackColorAt(3, 2), kGridDefaultColor);

    // The current cell is put in the last row and column, both about to be cut off. After
    // shrinking to 2 x 2 it must be pulled back from (3, 2) to (1, 1), or it would point outside
    // the grid.
    grid.Select(3, 2);
    grid.SetRows(2);
    grid.SetCols(2);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.Row(), 1) << "the current cell follows the shrinking grid";
    EXPECT_EQ(grid.Col(), 1);

    grid.SetRows(0);
    EXPECT_EQ(grid.Rows(), 1) << "never fewer rows than fixed rows";
    // The fixed row count is the lower limit for SetRows, so it has to drop to 0 before the grid
    // can lose its last row.
    grid.SetFixedRows(0);
    grid.SetRows(0);
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.Clip(), "");
    // With no rows there is no cell to write to, so the paste must pass without effect. The
    // AddItem that follows then creates row 0, and "x\ty" puts "y" in column 1.
    grid.SetClip("a");
    grid.AddItem("x\ty");
    EXPECT_EQ(grid.TextMatrix(0, 1), "y");
}

TEST(GridModel, FixedCountsAreClampedToTheGrid)
{
    // The third and fourth arguments are the fixed rows and fixed columns. Later values are
    // limited to 0 up to the grid's own count: 9 becomes 3 for three rows, and -2 becomes 0.
    GridModel grid(3, 3, 2, 0);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.FixedCols(), 0);
    grid.SetFixedRows(9);
    grid.SetFixedCols(-2);
    EXPECT_EQ(grid.FixedRows(), 3);
    EXPECT_EQ(grid.FixedCols(), 0);
}

TEST(GridModel, AddItemSplitsAtTabAndAppendsOrInsertsBeforeTheIndex)
{
    // An index of -1 stands for appending, and an empty newRow marks the case where no row may be
    // added.
    struct Case {
        const char* name;
        std::string text;
        int index;
        std::vector<std::string> firstColumn;
        std::vector<std::string> newRow;
    } cases[] = {
        {"append", "x\t1\t2", -1, {"h", "a", "b", "x"}, {"x", "1", "2"}},
        {"insert at 1", "x\t1", 1, {"h", "x", "a", "b"}, {"x", "1", ""}},
        {"insert at end index", "x", 3, {"h", "a", "b", "x"}, {"x", "", ""}},
        {"too many cells are dropped", "x\t1\t2\t3\t4", -1, {"h", "a", "b", "x"}, {"x", "1", "2"}},
        {"empty text", "", -1, {"h", "a", "b", ""}, {"", "", ""}},
        {"bad index adds nothing", "x", 4, {"h", "a", "b"}, {}},
    };
    for (const Case& c : cases) {
        // After the heading, "a" and "b" the grid has three rows, so index 3 is just behind the
        // last row and still valid, while 4 would leave a gap and is refused.
        GridModel grid(1, 3);
        grid.SetTextMatrix(0, 0, "h");
        grid.AddItem("a");
        grid.AddItem("b");
        grid.AddItem(c.text, c.index);
        EXPECT_EQ(FirstColumn(grid), c.firstColumn) << c.name;
        if (!c.newRow.empty()) {
            // An appended row is found at the end; an inserted one takes the very index it was
            // given, because it goes in before the row that was there.
            int at = c.index < 0 ? grid.Rows() - 1 : c.index;
            for (int col = 0; col < 3; ++col)
                EXPECT_EQ(grid.TextMatrix(at, col), c.newRow[static_cast<size_t>(col)]) << c.name << " col " << col;
        }
    }
}

TEST(GridModel, NewRowsHaveTheDefaultLookWhateverTheirNeighbours)
{
    GridModel grid(2, 3);
    grid.SetCellBackColorAt(1, 2, kGridReadOnlyColor);
    grid.SetCellFontBoldAt(1, 2, true);
    // The first call appends row 2 below the grey, bold row 1. The second inserts before row 1, so
    // the grey row moves to 2 and the appended one to 3. Neither new row may copy the look of its
    // neighbour.
    grid.AddItem("");
    grid.AddItem("", 1);
    EXPECT_EQ(grid.CellBackColorAt(1, 2), kGridDefaultColor);
    EXPECT_EQ(grid.CellBackColorAt(2, 2), kGridReadOnlyColor) << "the old row moved down with its look";
    EXPECT_TRUE(grid.CellFontBoldAt(2, 2));
    EXPECT_EQ(grid.CellBackColorAt(3, 2), kGridDefaultColor);
}

TEST(GridModel, RemoveItemRemovesTheIndexedOrTheLastRowAndNeverAFixedOne)
{
    struct Case {
        const char* name;
        int index;
        std::vector<std::string> firstColumn;
    } cases[] = {
        {"no index removes the last row", -1, {"h", "a", "b"}},
        {"index 1", 1, {"h", "b", "c"}},
        {"index 2", 2, {"h", "a", "c"}},
        {"bad index", 4, {"h", "a", "b", "c"}},
    };
    // Each grid holds the heading and three data rows, indexes 0 to 3, so 4 is the first index
    // that names no row.
    for (const Case& c : cases) {
        GridModel grid(1, 2);
        grid.SetTextMatrix(0, 0, "h");
        for (const char* t : {"a", "b", "c"})
            grid.AddItem(t);
        grid.RemoveItem(c.index);
        EXPECT_EQ(FirstColumn(grid), c.firstColumn) << c.name;
    }

    // With the heading alone, both the call without an index and the one with index 0 aim at a
    // fixed row, and the row count must stay 1.
    GridModel headingOnly(1, 2);
    headingOnly.RemoveItem();
    headingOnly.RemoveItem(0);
    EXPECT_EQ(headingOnly.Rows(), 1);
}

TEST(GridModel, SettingRowOrColCollapsesTheSelectionSelectSetsARange)
{
    GridModel grid(6, 5);
    // The first pair is the current cell, the second the far end of the selection. The end lies
    // above and to the left here, so Top and Left come from the second pair and Bottom and Right
    // from the first.
    grid.Select(4, 3, 2, 1);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.SelectionTop(), 2);
    EXPECT_EQ(grid.SelectionBottom(), 4);
    EXPECT_EQ(grid.SelectionLeft(), 1);
    EXPECT_EQ(grid.SelectionRight(), 3);
    EXPECT_TRUE(grid.IsSelected(3, 2));
    EXPECT_FALSE(grid.IsSelected(5, 2));

    // Setting the row collapses the range in both directions: RowSel becomes 5, and ColSel goes
    // from 1 back to the current column 3.
    grid.SetRow(5);
    EXPECT_EQ(grid.RowSel(), 5);
    EXPECT_EQ(grid.ColSel(), 3);
    grid.SetRowSel(1);
    grid.SetColSel(4);
    EXPECT_EQ(grid.Row(), 5) << "the selection end moves alone";
    EXPECT_EQ(grid.SelectionTop(), 1);
    EXPECT_EQ(grid.SelectionRight(), 4);

    // Indexes outside the grid are brought to the nearest edge, 99 to row 5 and -7 to column 0.
    // Column 0 is fixed, so fixed cells can become current this way.
    grid.Select(99, -7);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.Col(), 0);
}

TEST(GridModel, CurrentCellPropertiesActOnTheCurrentCellOnly)
{
    GridModel grid(4, 4);
    // SetRow and SetCol together make (2, 3) the current cell, which SetText and SetCellBackColor
    // then write to.
    grid.SetRow(2);
    grid.SetCol(3);
    grid.SetText("7.5");
    grid.SetCellBackColor(kGridReadOnlyColor);
    EXPECT_EQ(grid.TextMatrix(2, 3), "7.5");
    EXPECT_EQ(grid.CellBackColorAt(2, 3), kGridReadOnlyColor);
    EXPECT_EQ(grid.CellBackColorAt(2, 2), kGridDefaultColor);
    grid.SetCellBackColorAt(1, 1, 0x123456);
    EXPECT_EQ(grid.Row(), 2) << "per-cell accessors leave the current cell";
    EXPECT_EQ(grid.CellBackColor(), kGridReadOnlyColor);
}

TEST(GridModel, ColumnSettings)
{
    GridModel grid(2, 4);
    grid.SetColWidth(1, 120);
    grid.SetColHidden(2, true);
    grid.SetColComboList(3, "|#0;A|#1;B");
    grid.SetColCellType(1, GridCellType::CheckBox);
    EXPECT_EQ(grid.ColWidth(1), 120);
    EXPECT_EQ(grid.ColWidth(2), 0) << "a hidden column takes no width";
    EXPECT_TRUE(grid.ColHidden(2));
    // Hiding must not overwrite the stored width: ColWidth reads 0 while the column is hidden and
    // is positive again once it is shown.
    grid.SetColHidden(2, false);
    EXPECT_GT(grid.ColWidth(2), 0) << "and gets its width back";
    EXPECT_EQ(grid.ColComboList(3), "|#0;A|#1;B");
    EXPECT_EQ(grid.ColCellType(1), GridCellType::CheckBox);
    EXPECT_EQ(grid.ColCellType(2), GridCellType::Text);
    grid.SetColWidth(1, -5);
    EXPECT_EQ(grid.ColWidth(1), 0);
}

TEST(GridModel, ClipOfTheSelectionHasTabsBetweenCellsAndCrBetweenRows)
{
    GridModel grid(4, 4);
    // Each text is its own row and column digit, "12" being row 1, column 2, so a clip string
    // shows directly which cells it came from and in which order.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            grid.SetTextMatrix(r, c, std::to_string(r) + std::to_string(c));
    struct Case {
        int row, col, rowSel, colSel;
        std::string clip;
    } cases[] = {
        {1, 1, 1, 1, "11"},
        {1, 1, 2, 3, "11\t12\t13\r21\t22\t23"},
        {2, 3, 1, 1, "11\t12\t13\r21\t22\t23"}, // drawn upward: same rectangle
        {0, 0, 3, 0, "00\r10\r20\r30"},
    };
    // No CR follows the last row and no tab the last cell of a row, so a single cell gives its
    // bare text.
    for (const Case& c : cases) {
        grid.Select(c.row, c.col, c.rowSel, c.colSel);
        EXPECT_EQ(grid.Clip(), c.clip);
    }
}

TEST(GridModel, WritingClipFillsTheSelectionFromItsTopLeftAndNeverBeyond)
{
    // The selection covers rows and columns 1 and 2, while row 3 and column 3 lie outside it. CR,
    // LF and CRLF each end one row: if CRLF counted as two breaks, row 2 would get an empty text
    // and "c\td" would fall outside the selection.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> expected; // rows 1..3, cells 1..3 joined by ','
    } cases[] = {
        {"exact fit", "a\tb\rc\td", {"a,b,.", "c,d,.", ".,.,."}},
        {"LF rows", "a\tb\nc\td", {"a,b,.", "c,d,.", ".,.,."}},
        {"CRLF rows", "a\tb\r\nc\td\r\n", {"a,b,.", "c,d,.", ".,.,."}},
        {"wider and longer than the selection", "a\tb\tX\rc\td\tX\rX", {"a,b,.", "c,d,.", ".,.,."}},
        {"short text leaves the rest", "a", {"a,.,.", ".,.,.", ".,.,."}},
        {"empty cells are written", "\tb\r\t", {",b,.", ",,.", ".,.,."}},
    };
    for (const Case& c : cases) {
        // The dots mark cells that were not written, which tells an untouched cell from one that
        // received an empty text.
        GridModel grid(4, 4);
        for (int r = 1; r < 4; ++r)
            for (int col = 1; col < 4; ++col)
                grid.SetTextMatrix(r, col, ".");
        // The range is drawn from bottom right to top left, so the current cell is (2, 2), yet the
        // text has to start filling at (1, 1).
        grid.Select(2, 2, 1, 1);
        grid.SetClip(c.text);
        for (int r = 1; r < 4; ++r) {
            std::string row = grid.TextMatrix(r, 1) + "," + grid.TextMatrix(r, 2) + "," + grid.TextMatrix(r, 3);
            EXPECT_EQ(row, c.expected[static_cast<size_t>(r - 1)]) << c.name << " row " << r;
        }
    }
}

TEST(GridModel, ClipWrittenThenReadComesBackUnchanged)
{
    GridModel grid(5, 4);
    // Four rows by three columns, exactly the shape of the text below. A smaller selection would
    // drop cells, and a larger one would read back additional tabs and rows.
    grid.Select(1, 1, 4, 3);
    const std::string text = "1\t2.5\tx y\r\t\t\r-3\t\t4\r5\t6\t7";
    grid.SetClip(text);
    EXPECT_EQ(grid.Clip(), text);
}

TEST(GridModel, MoveRowCarriesTextsAndLooks)
{
    GridModel grid(1, 2);
    for (const char* t : {"a", "b", "c", "d"})
        grid.AddItem(std::string(t) + "\t" + t);
    grid.SetCellBackColorAt(1, 1, kGridReadOnlyColor);
    // The second argument is the index the row ends up at: "a" leaves row 1, "b" and "c" move up
    // to 1 and 2, and "a" lands on 3 with its grey cell.
    grid.MoveRow(1, 3);
    EXPECT_EQ(FirstColumn(grid), (std::vector<std::string>{"", "b", "c", "a", "d"}));
    EXPECT_EQ(grid.CellBackColorAt(3, 1), kGridReadOnlyColor);
    // The grid has rows 0 to 4, so a target of 9 leaves the order as it is.
    grid.MoveRow(3, 9);
    EXPECT_EQ(grid.TextMatrix(3, 0), "a");
}

// A computed value shown rounded keeps the value itself behind its text
// until the text changes: typed, pasted or read in, the text is all the
// cell holds. The value travels with its row.
TEST(GridModel, AValueKeptBehindItsTextLastsUntilTheTextChanges)
{
    GridModel grid(3, 3);
    // A null pointer means that the cell holds nothing but its text, so the result has to be
    // checked before it is read through.
    EXPECT_EQ(grid.ValueMatrix(1, 1), nullptr);
    grid.SetValueMatrix(1, 1, 1.5807, "1.58");
    ASSERT_NE(grid.ValueMatrix(1, 1), nullptr);
    EXPECT_EQ(*grid.ValueMatrix(1, 1), 1.5807);
    EXPECT_EQ(grid.TextMatrix(1, 1), "1.58");
    grid.SetTextMatrix(1, 1, "1.58"); // the same text read back in
    ASSERT_NE(grid.ValueMatrix(1, 1), nullptr);
    grid.SetTextMatrix(1, 1, "1.580"); // typed
    EXPECT_EQ(grid.ValueMatrix(1, 1), nullptr);
    EXPECT_EQ(grid.ValueMatrix(5, 5), nullptr) << "outside the grid";

    grid.SetValueMatrix(1, 2, 2.25, "2.3");
    grid.Select(1, 2);
    grid.SetClip("2.4");
    EXPECT_EQ(grid.ValueMatrix(1, 2), nullptr) << "pasted";

    // Typed or pasted, a text that reads as the cell did is what the cell
    // holds from then on: 0.025 typed over 0.0248835 shown as 0.025 is 0.025.
    grid.SetValueMatrix(1, 2, 0.0248835, "0.025");
    // SetTypedText drops the kept value even when the text is equal, where SetTextMatrix keeps it.
    // That difference is why user input and reading back in need separate calls.
    grid.SetTypedText(1, 2, "0.025");
    EXPECT_EQ(grid.ValueMatrix(1, 2), nullptr) << "typed";
    EXPECT_EQ(grid.TextMatrix(1, 2), "0.025");
    grid.SetValueMatrix(1, 2, 0.0248835, "0.025");
    grid.Select(1, 2);
    grid.SetClip("0.025");
    EXPECT_EQ(grid.ValueMatrix(1, 2), nullptr) << "pasted";

    grid.SetValueMatrix(2, 1, 7.125, "7.13");
    // Inserting before row 1 pushes the old row 2 to 3, so its value must be found there, while
    // the new row 1 has none.
    grid.AddItem("new", 1);
    ASSERT_NE(grid.ValueMatrix(3, 1), nullptr) << "moved down with its row";
    EXPECT_EQ(*grid.ValueMatrix(3, 1), 7.125);
    EXPECT_EQ(grid.ValueMatrix(1, 1), nullptr);
}

TEST(GridModel, ObserverIsToldOfChangesOnceWhileRedrawIsOff)
{
    GridModel grid(2, 2);
    RecordingObserver view;
    grid.SetObserver(&view);
    grid.SetTextMatrix(1, 1, "x");
    grid.SetTextMatrix(1, 1, "x"); // unchanged: no repaint
    ASSERT_EQ(view.changes.size(), 1u);
    EXPECT_EQ(view.changes[0], GridChange::Cells);

    view.changes.clear();
    // While redraw is off, changes are gathered. A hundred added rows then lead to a single Layout
    // notification when it is switched on again, and the rows themselves are there: 2 + 100 = 102.
    grid.SetRedraw(false);
    for (int i = 0; i < 100; ++i)
        grid.AddItem("row");
    EXPECT_TRUE(view.changes.empty());
    grid.SetRedraw(true);
    ASSERT_EQ(view.changes.size(), 1u);
    EXPECT_EQ(view.changes[0], GridChange::Layout);
    EXPECT_EQ(grid.Rows(), 102);
}

TEST(GridModel, DragAndAutoSizeGoThroughTheView)
{
    GridModel grid(5, 3);
    EXPECT_EQ(grid.DragRow(2), 2) << "without a view the row stays";
    RecordingObserver view;
    grid.SetObserver(&view);
    view.dragTo = 4;
    EXPECT_EQ(grid.DragRow(2), 4);
    // Row 99 does not exist in a grid of five, so DragRow falls back to the row it was asked about
    // and the caller can use the result as an index.
    view.dragTo = 99;
    EXPECT_EQ(grid.DragRow(2), 2) << "an index outside the grid is not believed";
    // Without a second argument the range runs to the last column, here 2. With a view attached
    // the request is passed on to it, which the recorded pair shows.
    grid.AutoSize(1);
    EXPECT_EQ(view.autoSized, (std::pair<int, int>{1, 2}));
}

// Model and view may be destroyed in either order: the one left behind is
// never told anything through the other's dead pointer.
TEST(GridModel, ModelAndObserverSurviveEitherDestructionOrder)
{
    GridModel grid(3, 3);
    {
        // The inner scope ends the view's life before the grid's. The write and the drag after it
        // would go through a dangling pointer if the view had not detached itself.
        RecordingObserver view;
        grid.SetObserver(&view);
        EXPECT_EQ(view.ObservedModel(), &grid);
    }
    EXPECT_EQ(grid.Observer(), nullptr) << "a view destroyed first detaches itself";
    grid.SetTextMatrix(1, 1, "after the view");
    EXPECT_EQ(grid.DragRow(2), 2);

    RecordingObserver view;
    {
        GridModel first(2, 2);
        GridModel second(2, 2);
        first.SetObserver(&view);
        // Attaching the view to the second model must also clear the first model's pointer.
        // Otherwise both would report their destruction, and the count below would be 2.
        second.SetObserver(&view);
        EXPECT_EQ(first.Observer(), nullptr) << "a view observes one model at a time";
        EXPECT_EQ(view.ObservedModel(), &second);
    }
    EXPECT_EQ(view.modelsDestroyed, 1) << "only the observed model says goodbye";
    EXPECT_EQ(view.ObservedModel(), nullptr);
}

TEST(GridModel, AutoSizeWithoutViewFollowsTheLongestText)
{
    GridModel grid(3, 3);
    grid.SetTextMatrix(0, 1, "Short");
    grid.SetTextMatrix(2, 2, "A much longer heading text");
    // With no view to measure the texts, the widths follow their lengths: column 2 has the
    // longest, column 1 has "Short" and column 0 is empty, so the widths must fall in that order.
    grid.AutoSize(0, 2);
    EXPECT_GT(grid.ColWidth(2), grid.ColWidth(1));
    EXPECT_GT(grid.ColWidth(1), grid.ColWidth(0));
}

TEST(GridModel, HiddenRowsFollowTheirRowThroughRowOperations)
{
    GridModel grid(5, 2);
    grid.SetTextMatrix(3, 1, "stuck depth");
    grid.SetRowHidden(3, true);
    EXPECT_TRUE(grid.HasHiddenRows());
    grid.AddItem("\tnew", 1);            // row 3 moves to 4
    EXPECT_FALSE(grid.RowHidden(3));
    EXPECT_TRUE(grid.RowHidden(4));
    EXPECT_EQ(grid.TextMatrix(4, 1), "stuck depth");
    // The hidden mark travels with the row from 4 to 2 and must not stay behind at 4. Removing row
    // 2 then takes the mark away with it.
    grid.MoveRow(4, 2);
    EXPECT_TRUE(grid.RowHidden(2));
    EXPECT_FALSE(grid.RowHidden(4));
    grid.RemoveItem(2);
    EXPECT_FALSE(grid.HasHiddenRows());
    grid.SetRowHidden(1, true);
    grid.SetRows(1);                      // the hidden row goes with the rows dropped
    EXPECT_FALSE(grid.HasHiddenRows());
    // Rows that come back after shrinking are new ones, so row 1 must be visible although a hidden
    // row once had that index.
    grid.SetRows(4);
    EXPECT_FALSE(grid.RowHidden(1));
    grid.SetRowHidden(99, true);          // outside the grid: ignored
    EXPECT_FALSE(grid.RowHidden(-1));
}

TEST(GridModel, MergedSpansJoinEqualNeighboursWhereAllowed)
{
    // Row 0: a group heading over three columns; rows 1 and 2 repeat each
    // column's heading; row 3 holds equal data that must not merge.
    GridModel grid(4, 4, 0, 0);
    for (int c = 0; c < 3; ++c) {
        grid.SetTextMatrix(0, c, "Group");
        grid.SetTextMatrix(1, c, "H" + std::to_string(c));
        grid.SetTextMatrix(2, c, "H" + std::to_string(c));
        grid.SetTextMatrix(3, c, "1.00");
        grid.SetMergeCol(c, true);
    }
    grid.SetTextMatrix(0, 3, "Group"); // column 3 may not merge
    for (int r = 0; r < 3; ++r)
        grid.SetMergeRow(r, true);
    // Turns the span into an array in the order top, left, bottom, right, so that it can be
    // compared in one step with the expected values.
    auto span = [&grid](int r, int c) {
        const GridSpan s = grid.MergedSpan(r, c);
        return std::array<int, 4>{s.top, s.left, s.bottom, s.right};
    };
    EXPECT_EQ(span(0, 1), (std::array<int, 4>{0, 1, 0, 1})); // merge mode 0: nothing joins
    grid.SetMergeCells(1);
    struct Case {
        int row, col;
        std::array<int, 4> expected;
    };
    // A join needs the merge flag of both the row and the column. The whole block is returned
    // whichever of its cells is asked: (2, 1) reports rows 1 to 2, because "H1" stands in both.
    const Case cases[] = {
        {0, 1, {0, 0, 0, 2}},  // along the row
        {0, 3, {0, 3, 0, 3}},  // its column does not merge
        {2, 1, {1, 1, 2, 1}},  // down the column
        {3, 0, {3, 0, 3, 0}},  // its row does not merge
    };
    for (const Case& c : cases)
        EXPECT_EQ(span(c.row, c.col), c.expected) << c.row << " " << c.col;
    grid.SetTextMatrix(1, 0, "");
    EXPECT_EQ(span(1, 0), (std::array<int, 4>{1, 0, 1, 0})); // empty cells never join
}

TEST(GridModel, BlockBordersAreKeptInOrder)
{
    GridModel grid(5, 5);
    grid.AddBlockBorder({0, 0, 4, 2, 0xFF0000, 1});
    grid.AddBlockBorder({0, 3, 4, 4, 0x00FF00, 2});
    // The list keeps the order of adding, so index 1 is the second border; its last two values are
    // the colour and the width checked here.
    ASSERT_EQ(grid.BlockBorders().size(), 2u);
    EXPECT_EQ(grid.BlockBorders()[1].color, 0x00FF00u);
    EXPECT_EQ(grid.BlockBorders()[1].width, 2);
    grid.ClearBlockBorders();
    EXPECT_TRUE(grid.BlockBorders().empty());
}
