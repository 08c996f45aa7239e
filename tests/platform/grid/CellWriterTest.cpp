// Who wrote a cell, the engineer or the program, is kept by the grid beside
// the cell's text and the number behind it: every way of writing a cell says
// which, and every way of moving one carries it.

#include "platform/grid/GridCellText.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Rows 1 to 3, columns 1 and 2: row 1 typed "3200" in column 1, row 2 a
// figure the program worked (3809.68 shown "3809") in column 1; row 3 empty.
void FillTwoRows(GridModel& grid) {
    grid.SetRows(4);
    grid.SetCols(3);
    grid.SetTypedText(1, 1, "3200");
    grid.SetValueMatrix(2, 1, 3809.68, "3809");
}

struct WritePath {
    const char* name;
    std::function<void(GridModel&)> write;
    // Who wrote (row, col) afterwards, and the number behind it (NaN: none).
    int row, col;
    CellWriter writer;
    const char* text;
};

TEST(CellWriter, EveryWayOfWritingACellSaysWhoWroteIt) {
    const WritePath paths[] = {
        {"typed", [](GridModel& g) { g.SetTypedText(2, 1, "3200"); }, 2, 1, CellWriter::Engineer, "3200"},
        {"typed as the cell read", [](GridModel& g) { g.SetTypedText(2, 1, "3809"); }, 2, 1, CellWriter::Engineer,
         "3809"},
        {"worked over a typed cell", [](GridModel& g) { g.SetValueMatrix(1, 1, 3809.68, "3809"); }, 1, 1,
         CellWriter::Program, "3809"},
        {"a default over a typed cell", [](GridModel& g) { g.SetTextMatrix(1, 1, "0.0"); }, 1, 1,
         CellWriter::Program, "0.0"},
        {"the same text again changes nothing", [](GridModel& g) { g.SetTextMatrix(1, 1, "3200"); }, 1, 1,
         CellWriter::Engineer, "3200"},
        {"a typed cell completed", [](GridModel& g) { g.SetCompletedText(1, 1, "3200.000"); }, 1, 1,
         CellWriter::Engineer, "3200.000"},
        {"a worked cell completed", [](GridModel& g) { g.SetCompletedText(2, 1, "3809.0"); }, 2, 1,
         CellWriter::Program, "3809.0"},
        {"a typed cell converted", [](GridModel& g) { g.SetConvertedValue(1, 1, 220.632, "220.63"); }, 1, 1,
         CellWriter::Engineer, "220.63"},
        {"a worked cell converted", [](GridModel& g) { g.SetConvertedValue(2, 1, 262.67, "262"); }, 2, 1,
         CellWriter::Program, "262"},
        {"pasted (SetClip)",
         [](GridModel& g) {
             g.Select(2, 1);
             g.SetClip("3809");
         },
         2, 1, CellWriter::Engineer, "3809"},
        {"pasted (the pages' paste)",
         [](GridModel& g) {
             g.Select(3, 1);
             TestUserInterface ui;
             ui.SetClipboardText("5500\t4754");
             GridPasteTable(g, GridPasteOptions());
         },
         3, 2, CellWriter::Engineer, "4754"},
        {"a row opened above", [](GridModel& g) { g.AddItem("", 1); }, 2, 1, CellWriter::Engineer, "3200"},
        {"a row removed", [](GridModel& g) { g.RemoveItem(1); }, 1, 1, CellWriter::Program, "3809"},
        {"rows moved", [](GridModel& g) { g.MoveRow(1, 2); }, 2, 1, CellWriter::Engineer, "3200"},
        {"a row copied down", [](GridModel& g) { g.CopyCellContent(1, 3, 1); }, 3, 1, CellWriter::Engineer, "3200"},
        {"rows swapped", [](GridModel& g) { g.SwapCellContents(1, 2, 1); }, 1, 1, CellWriter::Program, "3809"},
        {"a row inserted by the page's command",
         [](GridModel& g) {
             g.Select(2, 1);
             GridInsertRowBeforeNoCount(g);
         },
         3, 1, CellWriter::Program, "3809"},
        {"a row deleted by the page's command",
         [](GridModel& g) {
             TestUserInterface ui;
             ui.ExpectMessage("Delete selected rows ?", IDYES);
             g.Select(1, 1);
             GridDeleteSelectedRowsNoCount(g);
         },
         1, 1, CellWriter::Program, "3809"},
        {"a paste taken back",
         [](GridModel& g) {
             g.KeepUndoState();
             g.SetValueMatrix(1, 1, 1.0, "1");
             g.RestoreUndoState();
         },
         1, 1, CellWriter::Engineer, "3200"},
        {"an edit refused puts the cell back whole",
         [](GridModel& g) {
             GridModel::Content before = g.CellContent(2, 1);
             g.SetTypedText(2, 1, "abc");
             g.SetCellContent(2, 1, before);
         },
         2, 1, CellWriter::Program, "3809"},
    };
    for (const WritePath& path : paths) {
        SCOPED_TRACE(path.name);
        GridModel grid(2, 2);
        FillTwoRows(grid);
        path.write(grid);
        EXPECT_EQ(grid.TextMatrix(path.row, path.col), path.text);
        EXPECT_EQ(grid.CellWriterAt(path.row, path.col), path.writer);
    }
}

TEST(CellWriter, AConversionOrACompletionKeepsTheNumberAsItsWriteSays) {
    GridModel grid(2, 2);
    FillTwoRows(grid);
    // A completion of a text drops the number behind the old text; a
    // conversion writes the exact figure behind the new one.
    grid.SetCompletedText(2, 1, "3809.0");
    EXPECT_EQ(grid.ValueMatrix(2, 1), nullptr);
    grid.SetConvertedValue(1, 1, 3200.0 / 14.503773773, "220.63");
    ASSERT_NE(grid.ValueMatrix(1, 1), nullptr);
    EXPECT_DOUBLE_EQ(*grid.ValueMatrix(1, 1), 3200.0 / 14.503773773);
    EXPECT_TRUE(grid.EngineerWrote(1, 1));
    // Outside the grid a cell is the program's and nothing is written.
    grid.SetCellWriterAt(9, 9, CellWriter::Engineer);
    EXPECT_EQ(grid.CellWriterAt(9, 9), CellWriter::Program);
}

TEST(CellWriter, AStoredTablesWritersComeBackWithItAndAnOlderTableSaysNothing) {
    // A table stored from row 0 and column 0 (as the well-control panel
    // stores its own): grid cell (1, 1) is stored cell 2.2.
    GridModel grid(4, 3);
    grid.SetTypedText(1, 1, "0.0021");
    grid.SetTypedText(3, 2, "50");
    grid.SetValueMatrix(2, 1, 0.00105, "0.0011");
    const std::string writers = EngineerCellsText(grid, 0, 0);
    EXPECT_EQ(writers, "typed 2.2 4.3");
    EXPECT_TRUE(EngineerCellsName(writers, 2, 2));
    EXPECT_FALSE(EngineerCellsName(writers, 3, 2));

    GridModel opened(4, 3);
    std::string stored;
    GridToCellText(stored, grid, 0, 0);
    CellTextToGridAt(opened, stored, 0, 0);
    opened.SetRows(4);
    // The texts alone are all the program's.
    EXPECT_FALSE(opened.EngineerWrote(1, 1));
    ASSERT_TRUE(MarkEngineerCells(opened, writers, 0, 0));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(opened.EngineerWrote(r, c), grid.EngineerWrote(r, c)) << r << "," << c;

    // Nothing typed is a list too; a table stored before its writers were
    // kept (an empty text) changes nothing, for its reader to judge.
    GridModel none(2, 2);
    EXPECT_EQ(EngineerCellsText(none, 0, 0), "typed");
    opened.SetTypedText(1, 1, "1");
    EXPECT_FALSE(MarkEngineerCells(opened, "", 0, 0));
    EXPECT_TRUE(opened.EngineerWrote(1, 1));
    EXPECT_TRUE(MarkEngineerCells(opened, "typed", 0, 0));
    EXPECT_FALSE(opened.EngineerWrote(1, 1));
}

} // namespace
