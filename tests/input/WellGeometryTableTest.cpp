/*
 * Feeds text grids to GetWellGeometryTable and checks the table it fills, along with the last
 * column and row indexes it reports. The tests share one heading row, to which GridWith appends
 * the data rows of a case. They cover normal rows, type numbers turned into names, rows with
 * missing cells, and grids without data rows.
 */
#include "input/WellGeometryTable.h"

#include <gtest/gtest.h>

namespace {
const TextRows kHeadings{{"", "Type", "MD (ft)", "TVD (ft)", "ID (in)", "OD (in)"}};

TextRows GridWith(std::initializer_list<std::vector<std::string>> rows) {
    TextRows grid = kHeadings;
    grid.insert(grid.end(), rows);
    return grid;
}
} // namespace

TEST(WellGeometryTable, TwoSectionsAndTheBlankRow) {
    const TextRows grid = GridWith({{"1", "1", "2000", "1990", "12.415", "13.375"},
                                    {"2", "0", "10000", "9500", "8.5", "8.5"},
                                    {"3", "", "", "", "", ""}});
    TextRows table;
    int lastColumn = -1, lastRow = -1;
    GetWellGeometryTable(grid, table, lastColumn, lastRow);
    // Both indexes count from 0: six columns end at 5, and the heading plus three data rows end at
    // 3.
    EXPECT_EQ(lastColumn, 5);
    EXPECT_EQ(lastRow, 3);
    ASSERT_EQ(table.size(), 4u);
    // An expected row has seven cells, one more than the grid's six columns, and the row number in
    // column 0 is dropped.
    const TextRows expected{
        {"", "Type         ", "MD (ft)", "TVD (ft)", "ID (in)", "OD (in)", ""},
        {"", "Casing", "2000", "1990", "12.415", "13.375", ""},
        {"", "Open Hole", "10000", "9500", "8.5", "8.5", ""},
        {"", " ", " ", " ", " ", " ", ""},
    };
    EXPECT_EQ(table, expected);
}

TEST(WellGeometryTable, TypeNumbersBecomeNames) {
    // The last two numbers lie outside the named range 0 to 5 and must give a blank name instead
    // of failing.
    const struct {
        const char* typeCell;
        const char* name;
    } cases[] = {{"0", "Open Hole"}, {"1", "Casing"}, {"2", "Liner"}, {"3", "Air Gap"},
                 {"4", "Open Water"}, {"5", "Riser"}, {"9", " "}, {"-1", " "}};
    for (const auto& c : cases) {
        TextRows table;
        int lastColumn = 0, lastRow = 0;
        GetWellGeometryTable(GridWith({{"1", c.typeCell, "500", "500", "", "20"}}), table, lastColumn, lastRow);
        ASSERT_EQ(table.size(), 2u);
        EXPECT_EQ(table[1][1], c.name) << c.typeCell;
        EXPECT_EQ(table[1][4], " ") << "an empty ID cell prints as a blank";
    }
}

TEST(WellGeometryTable, IncompleteRowsPrintAsBlanks) {
    // A type without MD, an MD without type, and a short row.
    TextRows table;
    int lastColumn = 0, lastRow = 0;
    // TVD, ID and OD are filled in the first row, yet without an MD the whole row prints blank.
    GetWellGeometryTable(GridWith({{"1", "1", "", "1000", "8", "9"}, {"2", "", "3000", "", "", ""}, {"3"}}), table,
                         lastColumn, lastRow);
    ASSERT_EQ(table.size(), 4u);
    for (size_t r = 1; r < 4; ++r)
        EXPECT_EQ(table[r], (std::vector<std::string>{"", " ", " ", " ", " ", " ", ""})) << r;
}

TEST(WellGeometryTable, HeadingsOnlyAndEmptyGrid) {
    TextRows table;
    int lastColumn = 0, lastRow = 0;
    GetWellGeometryTable(kHeadings, table, lastColumn, lastRow);
    EXPECT_EQ(lastRow, 0);
    ASSERT_EQ(table.size(), 1u);
    TextRows none;
    GetWellGeometryTable({}, none, lastColumn, lastRow);
    EXPECT_TRUE(none.empty());
    // With no heading row both indexes drop to -1, while headings alone give row 0.
    EXPECT_EQ(lastRow, -1);
    EXPECT_EQ(lastColumn, -1);
}
