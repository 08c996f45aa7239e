/*
 * Checks the row commands that work on top of the grid model: renumbering, keeping a blank row at
 * the end, and deleting, inserting, moving and dragging rows. A grid is filled from a picture, one
 * string per row with the cells separated by commas, and its picture is compared after the
 * command. Most commands start from the current cell or selection, so Select comes first. Where a
 * command takes a counter, the caller sets it to the index of the last row, and inserting or
 * deleting must keep it there. Questions and messages go through TestUserInterface, which has to
 * know them before the command runs.
 */
#include "platform/grid/GridRows.h"

#include "tests/platform/grid/GridTestText.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

namespace {
using Picture = std::vector<std::string>;
// Column 0 has an empty heading and holds the row numbers, followed by the data columns A, B and C
// at indexes 1 to 3.
const char* const kHead = ",A,B,C";
} // namespace

TEST(GridRows, RenumberWritesRowNumbersIntoColumnZeroOnly)
{
    GridModel grid;
    // Column 0 starts with "x", "y" and an empty cell, so the result shows that old contents are
    // overwritten and a blank is filled, while the heading "#" and column A stay.
    FillGridFromPicture(grid, {"#,A", "x,1", "y,2", ",3"});
    GridRenumberRows(grid);
    EXPECT_EQ(GridPicture(grid), (Picture{"#,A", "1,1", "2,2", "3,3"}));
}

TEST(GridRows, KeepBlankRowAfterEdit)
{
    // In a picture, "1,5,,7" is row 1 with 5 in A, nothing in B and 7 in C. maxLast is an index,
    // not a count of added rows: with 1, a full row 1 gets no row 2 and the message appears. With
    // 99 the limit plays no part.
    struct Case {
        const char* name;
        Picture before;
        int row, col;
        int skip;     // one skipped (text) column, 0 for none
        int keep;     // keep-emptied-rows flag
        int maxLast;  // largest last-row index
        Picture after;
        int counter;
        const char* message; // expected message, "" for none
    } cases[] = {
        {"number completes the last row: a blank row is added", {kHead, "1,5,6,7"}, 1, 3, 0, 0, 99,
         {kHead, "1,5,6,7", "2,,,"}, 2, ""},
        {"at the largest last-row index the message shows instead", {kHead, "1,5,6,7"}, 1, 3, 0, 0, 1,
         {kHead, "1,5,6,7"}, 1, "Maximum number of items"},
        {"partly filled last row does not grow", {kHead, "1,5,,7"}, 1, 3, 0, 0, 99, {kHead, "1,5,,7"}, 1, ""},
        {"a letter in a counted column is emptied", {kHead, "1,5,x,", "2,,,"}, 1, 2, 0, 0, 99,
         {kHead, "1,5,,", "2,,,"}, 2, ""},
        {"a letter in a skipped column is kept", {kHead, "1,5,x,", "2,,,"}, 1, 2, 2, 0, 99, {kHead, "1,5,x,", "2,,,"},
         2, ""},
        {"a skipped text column is not needed to complete a row", {kHead, "1,5,x,7"}, 1, 3, 2, 0, 99, {kHead, "1,5,x,7", "2,,,"}, 2, ""},
        {"an emptied middle row closes the gap", {kHead, "1,5,6,7", "2,,,", "3,8,9,1", "4,,,"}, 2, 1, 0, 0, 99,
         {kHead, "1,5,6,7", "2,8,9,1", "3,,,"}, 3, ""},
        {"unless emptied rows are kept", {kHead, "1,5,6,7", "2,,,", "3,8,9,1", "4,,,"}, 2, 1, 0, 1, 99,
         {kHead, "1,5,6,7", "2,,,", "3,8,9,1", "4,,,"}, 4, ""},
        {"an emptied row above the blank row takes its place", {kHead, "1,5,6,7", "2,,,", "3,,,"}, 2, 1, 0, 0, 99,
         {kHead, "1,5,6,7", "2,,,"}, 2, ""},
        {"the blank last row itself stays", {kHead, "1,5,6,7", "2,x,,"}, 2, 1, 0, 0, 99, {kHead, "1,5,6,7", "2,,,"},
         2, ""},
        {"a last row holding text is never trimmed", {kHead, "1,5,6,7", "2,,,", "3,,,", "4,1,,"}, 2, 1, 0, 0, 99,
         {kHead, "1,5,6,7", "2,,,", "3,,,", "4,1,,"}, 4, ""},
    };
    // A gap is closed only above a blank last row. With rows 1 to 4 and row 4 blank, emptying row
    // 2 moves "8,9,1" up and lowers the counter from 4 to 3; when row 4 holds a 1, the empty rows
    // 2 and 3 stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        // The message has to be announced before the command that shows it; an empty string in the
        // table means that none is expected.
        if (*c.message)
            ui.ExpectMessage(c.message, IDOK);
        GridModel grid;
        FillGridFromPicture(grid, c.before);
        // The counter holds the index of the last row, which equals the number of data rows
        // because row 0 is the heading. The command gets its address and changes it along with the
        // grid.
        int counter = grid.Rows() - 1;
        GridKeepBlankRow(grid, &counter, c.row, c.col, c.skip, 0, 0, c.keep, c.maxLast);
        EXPECT_EQ(GridPicture(grid), c.after);
        EXPECT_EQ(counter, c.counter);
    }
}

TEST(GridRows, NewBlankRowTakesTheGreyCellsOfTheRowAbove)
{
    TestUserInterface ui;
    GridModel grid;
    FillGridFromPicture(grid, {kHead, "1,5,6,7"});
    // The model gives a new row the default look, so a grey cell in row 2 can only come from the
    // row command copying it from row 1. Column A is checked as well, to show that just the grey
    // cell is copied.
    grid.SetCellBackColorAt(1, 2, kGridReadOnlyColor);
    int counter = 1;
    GridKeepBlankRow(grid, &counter, 1, 3, 0, 0, 0, 0, 99);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.CellBackColorAt(2, 2), kGridReadOnlyColor);
    EXPECT_EQ(grid.CellBackColorAt(2, 1), kGridDefaultColor);
}

TEST(GridRows, KeepBlankRowMasked)
{
    // The mask has one flag per column, starting with column 0, and a 1 leaves that column out of
    // the count. With {0, 0, 1, 0} column B is ignored: "1,5,,7" counts as filled, and "2,,x,"
    // counts as empty and is removed although B holds text.
    struct Case {
        const char* name;
        Picture before;
        int row;
        std::vector<int> mask;
        int maxLast;
        Picture after;
    } cases[] = {
        {"counted cells filled on the last row: a row is added", {kHead, "1,5,,7"}, 1, {0, 0, 1, 0}, 99,
         {kHead, "1,5,,7", "2,,,"}},
        {"not at the largest index", {kHead, "1,5,,7"}, 1, {0, 0, 1, 0}, 1, {kHead, "1,5,,7"}},
        {"an empty middle row is removed", {kHead, "1,5,,7", "2,,x,", "3,1,,2", "4,,,"}, 2, {0, 0, 1, 0}, 99,
         {kHead, "1,5,,7", "2,1,,2", "3,,,"}},
        {"an empty last row stays", {kHead, "1,5,,7", "2,,,"}, 2, {0, 0, 1, 0}, 99, {kHead, "1,5,,7", "2,,,"}},
        {"a short mask counts the missing flags as 0", {kHead, "1,5,6,7"}, 1, {0}, 99, {kHead, "1,5,6,7", "2,,,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        FillGridFromPicture(grid, c.before);
        // No row is passed to the masked command; it works on the current row, so this must be set
        // before the call.
        grid.Select(c.row, 1);
        GridKeepBlankRowMasked(grid, c.mask, c.maxLast);
        EXPECT_EQ(GridPicture(grid), c.after);
    }
}

TEST(GridRows, DeleteSelectedRows)
{
    const Picture four = {kHead, "1,a,,", "2,b,,", "3,c,,", "4,,,"};
    // row is the current row and rowSel the other end of the selection. Direction matters for two
    // rows: from 3 up to 2 deletes row 3 alone, while from 2 down to 3 deletes both. From 3 up to
    // 1 the whole range goes again.
    struct Case {
        const char* name;
        Picture before;
        int row, rowSel;
        int answer; // 0: no question expected
        Picture after;
        int counter;
    } cases[] = {
        {"two rows selected downward", four, 2, 3, IDYES, {kHead, "1,a,,", "2,,,"}, 2},
        {"upward by one row: only the current row", four, 3, 2, IDYES, {kHead, "1,a,,", "2,b,,", "3,,,"}, 3},
        {"upward by two rows: the whole selection", four, 3, 1, IDYES, {kHead, "1,,,"}, 1},
        {"No leaves everything", four, 2, 3, IDNO, four, 4},
        {"empty rows go without a question", {kHead, "1,a,,", "2,,,", "3,,,", "4,b,,"}, 2, 3, 0,
         {kHead, "1,a,,", "2,b,,"}, 2},
        {"a single data row is emptied, not removed", {kHead, "1,a,b,c"}, 1, 1, IDYES, {kHead, "1,,,"}, 1},
        {"every data row selected keeps row 1 empty", four, 1, 4, IDYES, {kHead, "1,,,"}, 1},
        {"row 1 among others goes with them", four, 1, 2, IDYES, {kHead, "1,c,,", "2,,,"}, 2},
        {"the heading row is never deleted", four, 0, 2, 0, four, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        // The question is announced only where an answer is given. IDYES and IDNO are both
        // nonzero, so 0 is free to mean that no question may come.
        if (c.answer)
            ui.ExpectMessage("Delete selected rows ?", c.answer, "Zaveza Dozudavidiz");
        GridModel grid;
        FillGridFromPicture(grid, c.before);
        // Only columns 1 to 3 are selected, yet whole rows are deleted, and the numbers in column
        // 0 are written anew.
        grid.Select(c.row, 1, c.rowSel, 3);
        int counter = grid.Rows() - 1;
        GridDeleteSelectedRows(grid, &counter);
        EXPECT_EQ(GridPicture(grid), c.after);
        EXPECT_EQ(counter, c.counter);
    }
}

TEST(GridRows, DeleteVariantsReportWhatTheyRemovedAndDoNotRenumber)
{
    TestUserInterface ui;
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    GridModel grid;
    FillGridFromPicture(grid, {kHead, "1,a,,", "2,b,,", "3,c,,", "4,d,,"});
    grid.Select(2, 1, 3, 1);
    int deleted = 0, first = -1, last = -1;
    // Rows 2 and 3 are removed and deleted still reads 1, so it tells whether rows went, not how
    // many. The number follows from the range: 3 - 2 + 1 = 2. Column 0 keeps the old numbers 1 and
    // 4.
    GridDeleteSelectedRowsEx(grid, &deleted, &first, &last);
    EXPECT_EQ(GridPicture(grid), (Picture{kHead, "1,a,,", "4,d,,"}));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 3);

    ui.ExpectMessage("Delete selected rows ?", IDYES);
    GridModel single;
    FillGridFromPicture(single, {kHead, "1,a,,"});
    single.Select(1, 1);
    deleted = 0;
    // -7 is a value no row index can have, so finding it afterwards shows that the command left
    // the range untouched.
    first = last = -7;
    GridDeleteSelectedRowsEx(single, &deleted, &first, &last);
    EXPECT_EQ(GridPicture(single), (Picture{kHead, "1,,,"}));
    EXPECT_EQ(deleted, 0) << "emptying is not a removal: the caller's values stay";
    EXPECT_EQ(first, -7);

    GridModel blank;
    FillGridFromPicture(blank, {kHead, "1,,,", "2,,,", "3,,,"});
    blank.Select(2, 1);
    // The selected row is blank, so it goes without a question, and the numbers 1 and 3 left in
    // column 0 show that nothing was renumbered.
    GridDeleteSelectedRowsNoCount(blank);
    EXPECT_EQ(GridPicture(blank), (Picture{kHead, "1,,,", "3,,,"}));
}

TEST(GridRows, InsertRowAfter)
{
    // A row is added only if the one below the current row is not already blank; otherwise the
    // grid stays as it is. This keeps repeated commands from piling up blank rows.
    struct Case {
        const char* name;
        Picture before;
        int row;
        Picture after;
    } cases[] = {
        {"after the last row holding data", {kHead, "1,a,,", "2,b,,"}, 2, {kHead, "1,a,,", "2,b,,", "3,,,"}},
        {"in the middle the rows below move down", {kHead, "1,a,,", "2,b,,", "3,,,"}, 1,
         {kHead, "1,a,,", "2,,,", "3,b,,", "4,,,"}},
        {"a blank row is already there", {kHead, "1,a,,", "2,,,", "3,b,,"}, 1, {kHead, "1,a,,", "2,,,", "3,b,,"}},
        {"before a blank last row", {kHead, "1,a,,", "2,,,"}, 1, {kHead, "1,a,,", "2,,,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        FillGridFromPicture(grid, c.before);
        // Column 2 is chosen so that the check at the end can tell a restored cursor from one left
        // in column 1 or on the new row.
        grid.Select(c.row, 2);
        int counter = grid.Rows() - 1;
        GridInsertRowAfter(grid, &counter);
        EXPECT_EQ(GridPicture(grid), c.after);
        EXPECT_EQ(counter, grid.Rows() - 1);
        EXPECT_EQ(grid.Row(), c.row) << "the cursor is put back";
        EXPECT_EQ(grid.Col(), 2);
    }
}

TEST(GridRows, InsertRowAfterWithoutNumberColumnMovesColumnZeroToo)
{
    // Column 0 holds names here and no row numbers, so it has to be shifted like the data: "b"
    // moves down to row 3, and the new row is blank in both columns.
    GridModel grid;
    FillGridFromPicture(grid, {"Name,Value", "a,1", "b,2"});
    grid.Select(1, 1);
    int inserted = 0, after = 0;
    GridInsertRowAfterEx(grid, &inserted, &after);
    EXPECT_EQ(GridPicture(grid), (Picture{"Name,Value", "a,1", ",", "b,2"}));
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(GridTryInsertRowAfter(grid), 0) << "the row below is blank now";
    // Row 3 is the last row and holds "b", so a blank row 4 can be added and the grid has 5 rows.
    // The next call finds that blank row below and adds nothing.
    grid.Select(3, 0);
    EXPECT_EQ(GridTryInsertRowAfter(grid), 1);
    GridInsertRowAfterNoCount(grid);
    EXPECT_EQ(grid.Rows(), 5) << "no second blank row";
}

TEST(GridRows, InsertRowBefore)
{
    // Inserting before row 1 is refused when there are several data rows and allowed when it is
    // the only one. Unlike inserting after, a blank current row does not stop it: "2,,," at the
    // end becomes two blank rows.
    struct Case {
        const char* name;
        Picture before;
        int row;
        Picture after;
    } cases[] = {
        {"in the middle", {kHead, "1,a,,", "2,b,,", "3,,,"}, 2, {kHead, "1,a,,", "2,,,", "3,b,,", "4,,,"}},
        {"before row 1 of several rows nothing", {kHead, "1,a,,", "2,b,,"}, 1, {kHead, "1,a,,", "2,b,,"}},
        {"before row 1 when it is the only row", {kHead, "1,a,,"}, 1, {kHead, "1,,,", "2,a,,"}},
        {"the blank last row after data", {kHead, "1,a,,", "2,,,"}, 2, {kHead, "1,a,,", "2,,,", "3,,,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        FillGridFromPicture(grid, c.before);
        grid.Select(c.row, 3);
        int counter = grid.Rows() - 1;
        GridInsertRowBefore(grid, &counter);
        EXPECT_EQ(GridPicture(grid), c.after);
        EXPECT_EQ(counter, grid.Rows() - 1);
        // The cursor keeps its index, not its data: after inserting before row 2 it stands on the
        // new blank row 2, and "b" is in row 3.
        EXPECT_EQ(grid.Row(), c.row);
    }
    GridModel grid;
    FillGridFromPicture(grid, {kHead, "1,a,,", "2,b,,"});
    grid.Select(2, 1);
    int inserted = 0, at = 0;
    // The second result is the index the new row takes, 2 here. The variant that inserts after a
    // row reports the row above the new one instead.
    GridInsertRowBeforeEx(grid, &inserted, &at);
    EXPECT_EQ(GridPicture(grid), (Picture{kHead, "1,a,,", "2,,,", "3,b,,"}));
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(at, 2);
}

TEST(GridRows, InsertedRowsTakeTheGreyCellsOfTheRowAboveAtTheEnd)
{
    GridModel grid;
    FillGridFromPicture(grid, {kHead, "1,a,,", "2,b,,"});
    // Row 2 is the last row and grey in column C. The insertion makes row 3 the last one, and it
    // must be grey in the same column.
    grid.SetCellBackColorAt(2, 3, kGridReadOnlyColor);
    grid.Select(2, 1);
    int counter = 2;
    GridInsertRowBefore(grid, &counter);
    EXPECT_EQ(grid.CellBackColorAt(3, 3), kGridReadOnlyColor);
}

TEST(GridRows, MoveRowUpAndDown)
{
    // newRow is where the cursor must end: it follows the moved row, from 2 to 1 going up and from
    // 2 to 3 going down.
    struct Case {
        const char* name;
        bool up;
        int row;
        Picture after;
        int newRow;
    } cases[] = {
        {"up", true, 2, {kHead, "1,b,2,", "2,a,1,", "3,c,3,"}, 1},
        {"down", false, 2, {kHead, "1,a,1,", "2,c,3,", "3,b,2,"}, 3},
        {"row 1 up does nothing", true, 1, {kHead, "1,a,1,", "2,b,2,", "3,c,3,"}, 1},
        {"the counter's row down does nothing", false, 3, {kHead, "1,a,1,", "2,b,2,", "3,c,3,"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        FillGridFromPicture(grid, {kHead, "1,a,1,", "2,b,2,", "3,c,3,"});
        grid.SetCellBackColorAt(1, 2, kGridReadOnlyColor);
        grid.Select(c.row, 1);
        // The counter is the lower limit: row 3 cannot move further down. It is constant here, as
        // swapping two rows leaves their number unchanged.
        const int counter = 3;
        if (c.up)
            GridMoveRowUp(0, &counter, grid);
        else
            GridMoveRowDown(0, &counter, grid);
        EXPECT_EQ(GridPicture(grid), c.after);
        EXPECT_EQ(grid.Row(), c.newRow);
        // These commands exchange the contents of two rows and leave the looks, unlike the model's
        // MoveRow, which carries the look along. The numbers in column 0 stay in sequence as well.
        EXPECT_EQ(grid.CellBackColorAt(1, 2), kGridReadOnlyColor) << "colours stay in place";
    }
}

// A value a program keeps behind a rounded cell (a TVD of 1,234.5678 shown
// "1234.57") belongs to its row: a row opened above it or a move up or down
// carries the value with the text, and a row whose text happens to read the
// same ("2.00" over 1.996 and over 2.004) takes the other row's value, not
// keeping its own under a text that now stands for another number.
TEST(GridRows, ValuesKeptBehindTextsMoveWithTheirRows)
{
    // Rows 1 and 2 both show "2.00" in column C over different values. Writing an equal text with
    // SetTextMatrix keeps the old value, so a command that copied the texts alone would leave
    // 1.996 in row 1 after moving row 2 up.
    const auto fill = [](GridModel& grid) {
        FillGridFromPicture(grid, {kHead, "1,a,,", "2,b,,", "3,c,,"});
        grid.SetValueMatrix(1, 2, 1234.5678, "1234.57");
        grid.SetValueMatrix(1, 3, 1.996, "2.00");
        grid.SetValueMatrix(2, 3, 2.004, "2.00");
        grid.SetValueMatrix(3, 2, 987.654, "987.65");
    };
    const auto kept = [](const GridModel& grid, int row, int col) {
        const double* value = grid.ValueMatrix(row, col);
        return value ? *value : -1.0; // -1: the text alone
    };
    // The commands are lambdas without captures, which convert to a plain function pointer; that
    // is why the counter is a local constant inside them. An example: with row 2 moved up, column
    // B must read -1, 1234.5678, 987.654, so row 1 has lost its former value and row 2 has gained
    // it.
    struct Case {
        const char* name;
        void (*command)(GridModel&);
        int selectedRow;
        // Column A's text, then the numbers behind columns B and C, of rows 1-4.
        std::vector<std::string> names;
        std::vector<double> b, c;
    } cases[] = {
        {"a row opened above row 2", [](GridModel& g) { GridInsertRowBeforeNoCount(g); }, 2,
         {"a", "", "b", "c"}, {1234.5678, -1, -1, 987.654}, {1.996, -1, 2.004, -1}},
        {"a row opened below row 1", [](GridModel& g) { GridInsertRowAfterNoCount(g); }, 1,
         {"a", "", "b", "c"}, {1234.5678, -1, -1, 987.654}, {1.996, -1, 2.004, -1}},
        {"row 2 moved up", [](GridModel& g) { const int n = 3; GridMoveRowUp(0, &n, g); }, 2,
         {"b", "a", "c"}, {-1, 1234.5678, 987.654}, {2.004, 1.996, -1}},
        {"row 2 moved down", [](GridModel& g) { const int n = 3; GridMoveRowDown(0, &n, g); }, 2,
         {"a", "c", "b"}, {1234.5678, 987.654, -1}, {1.996, -1, 2.004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        fill(grid);
        grid.Select(c.selectedRow, 1);
        c.command(grid);
        // The names start at row 1, so the heading adds one to the rows needed. Stopping here
        // keeps a grid that came out too short from filling the log with failures for rows it does
        // not have.
        ASSERT_GE(grid.Rows(), static_cast<int>(c.names.size()) + 1);
        for (size_t i = 0; i < c.names.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            SCOPED_TRACE(row);
            EXPECT_EQ(grid.TextMatrix(row, 1), c.names[i]);
            EXPECT_EQ(kept(grid, row, 2), c.b[i]);
            EXPECT_EQ(kept(grid, row, 3), c.c[i]);
        }
    }
}

namespace {
// Stands in for the user dragging a row to `target`, checking the row is red meanwhile.
class DraggingView : public GridModelObserver {
public:
    DraggingView(GridModel& grid, int target) : m_grid(grid), m_target(target) {}
    void GridModelChanged(GridChange) override {}
    void GridAutoSize(int, int) override {}
    int GridDragRow(int row) override
    {
        // The colours are read before the move, because afterwards another row stands at this
        // index. The first data column and the last one stand for the whole row.
        redWhileDragged = m_grid.CellBackColorAt(row, 1) == kGridDragColor &&
                          m_grid.CellBackColorAt(row, m_grid.Cols() - 1) == kGridDragColor;
        m_grid.MoveRow(row, m_target);
        // The row is already at its new place when this returns, and the index handed back is the
        // one where it now stands.
        return m_target;
    }
    bool redWhileDragged = false;

private:
    GridModel& m_grid;
    int m_target;
};
} // namespace

TEST(GridRows, DragRowRenumbersAndGivesTheRowItsGreyCellsBack)
{
    GridModel grid;
    FillGridFromPicture(grid, {kHead, "1,a,,", "2,b,,", "3,c,,", "4,d,,"});
    grid.SetCellBackColorAt(2, 3, kGridReadOnlyColor);
    DraggingView view(grid, 4);
    grid.SetObserver(&view);
    // The drag starts from the cell under the mouse, not from the current cell. Column 0 of row 2
    // is a number cell, so "b" is taken to row 4, "c" and "d" move up, and the numbers are written
    // again.
    grid.SetMouseCell(2, 0);
    GridDragRow(grid);
    EXPECT_TRUE(view.redWhileDragged);
    EXPECT_EQ(GridPicture(grid), (Picture{kHead, "1,a,,", "2,c,,", "3,d,,", "4,b,,"}));
    // The red of the drag has to be gone, with the earlier look back at the new place: column C
    // grey again and column A in the default colour.
    EXPECT_EQ(grid.CellBackColorAt(4, 3), kGridReadOnlyColor);
    EXPECT_EQ(grid.CellBackColorAt(4, 1), kGridDefaultColor);

    // The mouse is now over a data cell. If this started a drag, "c" from row 2 would end up in
    // row 4 and push "b" to row 3.
    grid.SetMouseCell(2, 1);
    GridDragRow(grid);
    EXPECT_EQ(grid.TextMatrix(4, 1), "b") << "only a number cell starts a drag";
    grid.SetObserver(nullptr);
}
