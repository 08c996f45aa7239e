// The numbers kept behind rounded texts outside a grid: a field's, and a
// stored table's through a window's grid and back, as the readers parse
// them. 12 ppg is 12 / 8.3454 = 1.4379179... sg, shown "1.4379".

#include "platform/grid/KeptNumbers.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double kTwelvePpgInSg = 12.0 / 8.3454;

} // namespace

TEST(KeptNumbers, AFieldWorksItsKeptNumberWhileItShowsTheTextItWasKeptWith) {
    KeptNumbers kept;
    std::string field = "1.4379";
    kept.Keep(KeptNumbers::FieldPlace(field), {"1.4379", kTwelvePpgInSg, "12", 12.0, false});
    EXPECT_DOUBLE_EQ(kept.Number(field), kTwelvePpgInSg);
    EXPECT_DOUBLE_EQ(CAtof(kept.WorkingText(field)), kTwelvePpgInSg) << "the full number, read back exactly";
    std::string copy = field;
    kept.CopyField(field, copy);
    EXPECT_DOUBLE_EQ(kept.Number(copy), kTwelvePpgInSg);
    // Another text, or the same text typed over it, holds its text alone.
    copy = "1.44";
    EXPECT_DOUBLE_EQ(kept.Number(copy), 1.44);
    kept.ForgetField(field);
    EXPECT_DOUBLE_EQ(kept.Number(field), 1.4379);
    EXPECT_EQ(kept.WorkingText(field), "1.4379");
}

TEST(KeptNumbers, AStoredTableKeepsItsNumbersThroughAWindowsGridAndBack) {
    // Shown in a grid from row 1 and column 1 (table row r, cell c at grid
    // row r, column c), and from row 0, column 0.
    for (int first : {1, 0}) {
        SCOPED_TRACE(first);
        KeptNumbers kept;
        std::string stored = "3048.0|1.4379$3352.8|1.5578#";
        const KeptPlace table = TablePlace(stored);
        kept.Keep({&stored, 0, 1, 2}, {"1.4379", kTwelvePpgInSg, "12", 12.0, false});
        GridModel grid(3, 3);
        kept.TableToGrid(table, stored, grid, first, first);
        ASSERT_NE(grid.ValueMatrix(first, first + 1), nullptr);
        EXPECT_DOUBLE_EQ(*grid.ValueMatrix(first, first + 1), kTwelvePpgInSg);
        EXPECT_EQ(grid.ValueMatrix(first + 1, first + 1), nullptr) << "nothing kept there";
        // Written back, a cell worked again by the window keeps its number
        // too; a cell typed over keeps none.
        grid.SetValueMatrix(first + 1, first + 1, 1.5578, "1.5578");
        KeptNumbers copy = kept;
        copy.GridToTable(grid, first, first, table, stored);
        int rows = 0;
        const GridStringTable working = copy.WorkingTable(table, stored, rows);
        EXPECT_DOUBLE_EQ(CAtof(working[1][2]), kTwelvePpgInSg);
        EXPECT_EQ(working[2][2], "1.5578");
        EXPECT_EQ(working[1][1], "3048.0");
        ASSERT_NE(copy.Entry({&stored, 0, 1, 2}), nullptr);
        EXPECT_EQ(copy.Entry({&stored, 0, 1, 2})->typedText, "12") << "it keeps what it was typed as";
        grid.SetTypedText(first, first + 1, "1.4379");
        copy.GridToTable(grid, first, first, table, stored);
        EXPECT_EQ(copy.WorkingTable(table, stored, rows)[1][2], "1.4379");
    }
}

TEST(KeptNumbers, TheNumbersOfAListOfTablesMoveWithTheirTables) {
    // Three strings' tables; one opened above the second, then the first and
    // second taken out: the third's number follows it to index 3, then 1.
    KeptNumbers kept;
    const int list = 0;
    const std::string text = "1.4379";
    for (int index = 0; index < 3; ++index)
        kept.Keep({&list, index, 1, 1}, {text, index + 0.5, text, index + 0.5, false});
    kept.InsertTable(&list, 1);
    EXPECT_DOUBLE_EQ(*kept.Find({&list, 3, 1, 1}, text), 2.5);
    EXPECT_EQ(kept.Find({&list, 1, 1, 1}, text), nullptr);
    kept.EraseTables(&list, 0, 1);
    EXPECT_DOUBLE_EQ(*kept.Find({&list, 0, 1, 1}, text), 1.5);
    EXPECT_DOUBLE_EQ(*kept.Find({&list, 1, 1, 1}, text), 2.5);
    EXPECT_EQ(kept.Find({&list, 2, 1, 1}, text), nullptr);
}
