/*
 * Checks the helpers that format number cells, shade and skip read-only cells, and set column
 * lists, alignment and bold on a GridModel. Read-only is expressed by a cell's back colour alone,
 * so the shading tests paint a small text map with PaintGrey, run a helper and read the result
 * back with GreyMap. Several helpers move the current cell and others must leave it, which is why
 * Row() and Col() are checked next to the colours.
 */
#include "platform/grid/GridAppearance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Grey cells of a grid drawn as a picture: one text per row, 'g' grey, '.' other.
std::vector<std::string> GreyMap(const GridModel& grid)
{
    std::vector<std::string> map;
    for (int r = 0; r < grid.Rows(); ++r) {
        std::string line;
        for (int c = 0; c < grid.Cols(); ++c)
            line += grid.CellBackColorAt(r, c) == kGridReadOnlyColor ? 'g' : '.';
        map.push_back(line);
    }
    return map;
}

// Cells that are not 'g' are set to the default colour, so this wipes any other colour; a test
// that needs a coloured cell sets it after painting.
void PaintGrey(GridModel& grid, const std::vector<std::string>& map)
{
    for (int r = 0; r < static_cast<int>(map.size()); ++r)
        for (int c = 0; c < static_cast<int>(map[static_cast<size_t>(r)].size()); ++c)
            grid.SetCellBackColorAt(r, c, map[static_cast<size_t>(r)][static_cast<size_t>(c)] == 'g' ? kGridReadOnlyColor
                                                                                                   : kGridDefaultColor);
}

} // namespace

// With decimals the value is rounded, but with "0" it is cut: "7.9" gives "7". Only the leading
// plain number counts, so "12,5" gives 12.0, and a text that is no such number gives zero. An
// empty cell stays empty, and a whole number too large stops at 2147483647.
TEST(GridAppearance, FormatNumberCellUsesTheDecimalsText)
{
    struct Case {
        std::string text, decimals, expected;
    } cases[] = {
        {"12.345", "2", "12.35"},  {"7.9", "0", "7"},         {"-7.9", "0", "0"} /* no sign in a number cell */,     {"abc", "2", "0.00"},
        {"", "2", ""},             {"12,5", "1", "12.0"},      {"3", "3", "3.000"},     {"0.125", "2", "0.12"} /* exact half: as printf */,
        {"12%", "1", "12.0"},      {"1e5", "2", "0.00"},       {"99999999999", "0", "2147483647"},
    };
    for (const Case& c : cases) {
        GridModel grid(2, 2);
        grid.SetTextMatrix(1, 1, c.text);
        GridFormatNumberCell(grid, 1, 1, c.decimals);
        EXPECT_EQ(grid.TextMatrix(1, 1), c.expected) << c.text << " with " << c.decimals;
    }
}

TEST(GridAppearance, SetNumberCellWritesTheValueInTheSameFormat)
{
    GridModel grid(2, 2);
    GridSetNumberCell(grid, 1, 1, "3", 2.0 / 3.0);
    EXPECT_EQ(grid.TextMatrix(1, 1), "0.667");
    // Zero decimals cut here as well: 1234.99 is written as "1234", not "1235".
    GridSetNumberCell(grid, 1, 1, "0", 1234.99);
    EXPECT_EQ(grid.TextMatrix(1, 1), "1234");
}

TEST(GridAppearance, ShadeCellsGreysOrClearsARangeAndLeavesTheCursorOnItsLastRow)
{
    GridModel grid(6, 3);
    // The first argument is 0 to grey and 1 to clear; then come the first row, the last row and
    // the column.
    GridShadeCells(0, 2, 4, 1, grid);
    EXPECT_EQ(GreyMap(grid), (std::vector<std::string>{"...", "...", ".g.", ".g.", ".g.", "..."}));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 1);

    GridShadeCells(1, 3, 3, 1, grid);
    EXPECT_EQ(GreyMap(grid)[3], "...");

    grid.Select(1, 2);
    GridShadeCells(0, 5, 4, 1, grid);
    EXPECT_EQ(GreyMap(grid)[4], ".g.") << "rows 5 to 4: nothing changes";
    // An empty range leaves the cursor alone too, at the row selected above.
    EXPECT_EQ(grid.Row(), 1);

    GridShadeCells(0, 4, 50, 2, grid);
    EXPECT_EQ(GreyMap(grid)[5], "..g") << "a range past the grid stops at its last row";
    EXPECT_EQ(grid.Row(), 5);

    GridSetCellsBackColor(0x00FF00, 1, 1, 2, grid);
    EXPECT_EQ(grid.CellBackColorAt(1, 2), 0x00FF00u);
}

TEST(GridAppearance, CopyRowShadingGreysTheNewRowUnderGreyCellsOnly)
{
    GridModel grid(3, 5);
    PaintGrey(grid, {".....", "..g.g", "....."});
    grid.AddItem("");
    // AddItem appended row 3, so last is 3 and the row above it is row 2.
    int last = grid.Rows() - 1;
    PaintGrey(grid, {".....", "..g.g", ".g...", "....."});
    grid.SetCellBackColorAt(3, 3, 0x00FF00); // a coloured cell keeps its colour
    // Only column 1 is grey in row 2, so only column 1 turns grey in row 3; the greys of row 1
    // play no part. The cursor ends on the new row's last column.
    GridCopyRowShading(&last, grid);
    EXPECT_EQ(GreyMap(grid)[3], ".g...");
    EXPECT_EQ(grid.CellBackColorAt(3, 3), 0x00FF00u);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 4);

    int one = 1;
    GridCopyRowShading(&one, grid);
    EXPECT_EQ(GreyMap(grid)[1], "..g.g") << "row 1 has no data row above it";
    // A null row number must be accepted without a crash.
    GridCopyRowShading(nullptr, grid);
}

// The search runs right and then on to column 1 of the next row. From (1, 2) with "..gg" it passes
// column 3, reaches (2, 1) and, finding that grey, goes on to (2, 3). Starting in the last column
// is different: from (1, 3) it stops at (2, 1) even if that is grey.
TEST(GridAppearance, SkipReadOnlyCellsMovesTheCursorOffGreyCells)
{
    // Grid of 3 data rows and 4 columns (column 0 numbers).
    struct Case {
        const char* name;
        std::vector<std::string> grey;
        int row, col;
        int expectedRow, expectedCol;
    } cases[] = {
        {"editable cell stays", {"....", "....", "....", "...."}, 1, 2, 1, 2},
        {"rightward over grey", {"....", ".gg.", "....", "...."}, 1, 1, 1, 3},
        {"wraps to the next row", {"....", "..gg", "....", "...."}, 1, 2, 2, 1},
        {"wraps and keeps skipping", {"....", "..gg", ".gg.", "...."}, 1, 2, 2, 3},
        {"last column grey: next row, column 1, not examined", {"....", "...g", ".g..", "...."}, 1, 3, 2, 1},
        {"last column of last row: one left even if grey", {"....", "....", "....", "..gg"}, 3, 3, 3, 2},
        {"stops on the last cell", {"....", "....", "....", "..gg"}, 3, 2, 3, 3},
    };
    for (const Case& c : cases) {
        GridModel grid(4, 4);
        PaintGrey(grid, c.grey);
        grid.Select(c.row, c.col);
        GridSkipReadOnlyCellsOnKey(nullptr, grid);
        EXPECT_EQ(grid.Row(), c.expectedRow) << c.name;
        EXPECT_EQ(grid.Col(), c.expectedCol) << c.name;
    }
}

TEST(GridAppearance, ReadOnlyTestLeavesTheCurrentCell)
{
    GridModel grid(3, 3);
    grid.SetCellBackColorAt(2, 2, kGridReadOnlyColor);
    // A selection of several cells shows that the query moves neither the current cell nor the
    // selection's end.
    grid.Select(1, 1, 2, 2);
    EXPECT_TRUE(GridIsCellReadOnly(grid, 2, 2));
    EXPECT_FALSE(GridIsCellReadOnly(grid, 1, 2));
    EXPECT_FALSE(GridIsCellReadOnly(grid, 7, 7));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.RowSel(), 2);
}

TEST(GridAppearance, ColumnListsAreNumberedFromZero)
{
    GridModel grid(2, 3);
    // The item at index 0 is skipped and the rest are numbered from zero, so "A" at index 1
    // becomes #0.
    GridSetColumnList(2, grid, {"unused", "A", "B"}, 1);
    EXPECT_EQ(grid.ColComboList(1), "|#0;A|#1;B");
    GridSetColumnList(5, grid, {"unused", "A"}, 1);
    EXPECT_EQ(grid.ColComboList(1), "|#0;A") << "a count beyond the items reads no further";
    // The vector form has no unused first item: element 0 is #0.
    GridSetColumnListFromVector(grid, {"Drill Pipe", "HWDP", "Casing / Tubing"}, 2);
    EXPECT_EQ(grid.ColComboList(2), "|#0;Drill Pipe|#1;HWDP|#2;Casing / Tubing");
}

TEST(GridAppearance, AlignmentAndBoldCoverHeadingsAndNumbers)
{
    GridModel grid(3, 3);
    grid.Select(2, 2);
    GridSetColumnAlignment(grid, 1);
    GridSetRowBold(grid, 0);
    GridSetColumnBold(grid, 0);
    // The grid is 3 by 3, so r serves as a row for the number column and as a column for the
    // heading row.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(grid.CellAlignmentAt(r, 1), kGridAlignCenterCenter);
        EXPECT_EQ(grid.CellAlignmentAt(r, 2), kGridAlignGeneral);
        EXPECT_TRUE(grid.CellFontBoldAt(r, 0));
        EXPECT_TRUE(grid.CellFontBoldAt(0, r));
    }
    EXPECT_FALSE(grid.CellFontBoldAt(1, 1));
    EXPECT_EQ(grid.Row(), 2) << "the current cell is put back";
    EXPECT_EQ(grid.Col(), 2);
}

TEST(GridAppearance, DropDownListsShowAtMostThirtyItems)
{
    struct Case {
        int items, rows;
    } cases[] = {{40, 30}, {30, 30}, {3, 3}, {0, 1}};
    // The row count is kept between 1 and 30, so an empty list still opens with one row.
    for (const Case& c : cases)
        EXPECT_EQ(ComboDropItemRows(c.items), c.rows) << c.items;
}
