// The pipe wear classes, the pipe length product and the pipe tensile yield
// limits as their dialogs edit them.

#include "input/PipeDataTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An entry that is not a usable percentage puts the previous text back, while an accepted one
// stays exactly as typed, decimal comma included. The grid has one heading row, so five classes
// make six rows.
TEST(PipeDataTablesTest, WearClassPercentagesRevertUnlessNumbers) {
    const std::string huge(400, '9');
    PipeClassTexts classes = DefaultPipeClasses();
    GridModel grid(2, 2);
    LoadPipeClassGrid(grid, classes, 5);
    ASSERT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Percentage Wall thickness (%)");
    EXPECT_EQ(grid.TextMatrix(2, 0), "Premium Plus");
    const struct {
        int row;
        const char* typed;
        const char* kept;
    } cases[] = {{3, "abc", "80"}, {3, "85.5", "85.5"}, {5, "-10", "60"}, {1, "95,5", "95,5"},
                 {4, huge.c_str(), "70"}}; // too large for a double
    // The cases share one grid and run in order: row 3 first rejects "abc" and returns to 80, then
    // takes 85.5, which the store below relies on.
    for (const auto& c : cases) {
        grid.SetTextMatrix(c.row, 1, c.typed);
        PipeClassAfterEdit(grid, classes, c.row, 1);
        EXPECT_EQ(grid.TextMatrix(c.row, 1), c.kept) << c.typed;
    }
    // Grid rows and text indexes differ: row 1 lands in text 1 and row 3 in text 5, which fits 2 x
    // row - 1.
    StorePipeClasses(grid, classes, 5);
    EXPECT_EQ(classes[5], "85.5");
    EXPECT_EQ(classes[1], "95,5");

    // Reset puts the defaults into the texts themselves.
    ResetPipeClasses(grid, classes);
    EXPECT_EQ(classes, DefaultPipeClasses());
    EXPECT_EQ(grid.TextMatrix(3, 1), "80");
    // A count beyond the five stored classes reads only those.
    LoadPipeClassGrid(grid, classes, 9);
    EXPECT_EQ(grid.Rows(), 6);
}

// An empty field counts as zero, giving "0.00", whereas a product past the range of a double gives
// an empty text. Two numbers of 200 nines multiply to about 1e400, and a double ends near 1.8e308.
TEST(PipeDataTablesTest, PipeLength) {
    EXPECT_EQ(PipeTotalLength("31.5", "40"), "1260.00");
    EXPECT_EQ(PipeTotalLength("31.5", ""), "0.00");
    EXPECT_EQ(PipeTotalLength("", ""), "0.00");
    const std::string huge(200, '9');
    EXPECT_EQ(PipeTotalLength(huge, huge), "") << "no double holds the product";
}

// Each unit code picks its own heading independently of the other two; the third case mixes inches
// with kdaN and ftlbs to show it.
TEST(PipeDataTablesTest, YieldLimitHeadingsFollowTheUnits) {
    const struct {
        int diameter, weight, torque;
        const char *od, *limit, *torqueHeading;
    } cases[] = {
        {1, 1, 1, "Pipe OD (in)", "Yield Limit (klbs)", "Make Up Tq (kftlbs)"},
        {2, 2, 2, "Pipe OD (mm)", "Yield Limit (Tons)", "Make Up Tq (kNm)"},
        {1, 3, 3, "Pipe OD (in)", "Yield Limit (kdaN)", "Make Up Tq (ftlbs)"},
    };
    for (const auto& c : cases) {
        YieldLimitTexts limits;
        GridModel grid(2, 5);
        EXPECT_EQ(LoadYieldLimitGrid(grid, limits, c.diameter, c.weight, c.torque), 1) << "one blank row";
        EXPECT_EQ(grid.TextMatrix(0, 1), c.od);
        EXPECT_EQ(grid.TextMatrix(0, 2), c.limit);
        EXPECT_EQ(grid.TextMatrix(0, 3), c.torqueHeading);
        EXPECT_EQ(grid.TextMatrix(0, 4), "Comments");
    }
}

// Typing is followed from an empty table to the 24-row limit, then through clean-up of bad cells,
// removal of a row and the final store. The steps build on each other, so their order matters.
TEST(PipeDataTablesTest, YieldLimitTyping) {
    YieldLimitTexts limits;
    GridModel grid(2, 5);
    int rows = LoadYieldLimitGrid(grid, limits, 1, 1, 1);
    // The edit handler updates rows as it adds or removes lines, so the lambda captures it by
    // reference and the checks below see the current count.
    auto type = [&](int row, int col, const char* text) {
        grid.SetTextMatrix(row, col, text);
        YieldLimitAfterEdit(grid, rows, row, col);
    };
    // The grid grows only as its last row is filled, so the bound on grid.Rows() keeps the loop
    // from writing to a row that does not exist once growth stops at 24.
    for (int row = 1; row <= 30 && row < grid.Rows(); ++row) {
        type(row, 1, "5");
        type(row, 2, "123");
    }
    EXPECT_EQ(rows, 24) << "typing fills 24 rows, no more";
    EXPECT_EQ(grid.TextMatrix(1, 2), "123.00");
    type(3, 3, "x");
    EXPECT_EQ(grid.TextMatrix(3, 3), "") << "a torque that is no number is emptied";
    type(3, 3, std::string(400, '9').c_str());
    EXPECT_EQ(grid.TextMatrix(3, 3), "") << "so is one too large for a double";
    type(3, 4, "S-135, new");
    EXPECT_EQ(grid.TextMatrix(3, 4), "S-135, new") << "comments as typed";

    // All 24 rows were full, so taking out row 5 leaves 23 filled ones, renumbered without a gap.
    type(5, 1, "");
    type(5, 2, "");
    EXPECT_EQ(rows, 23) << "an emptied middle row is removed";
    EXPECT_EQ(grid.TextMatrix(23, 0), "23");

    // OK writes the rows shown and nothing of what was there before.
    limits[40 * 5 + 1] = "stale";
    // Texts are addressed as row x 5 + column, so row 23's pipe OD is at 116.
    StoreYieldLimits(grid, limits);
    EXPECT_EQ(limits[1 * 5 + 2], "123.00");
    EXPECT_EQ(limits[23 * 5 + 1], "5");
    EXPECT_EQ(limits[24 * 5 + 1], "");
    EXPECT_EQ(limits[40 * 5 + 1], "");
}

// The 24-row limit applies to typing; loading shows deeper rows as well, and storing them again
// must lose none.
TEST(PipeDataTablesTest, EveryStoredYieldLimitRowIsShownAndKept) {
    const struct {
        const char* what;
        int filled;       // rows 1..filled hold a pipe
        int gapRow;       // a row whose pipe OD is empty, 0 for none
        int shownRows;    // data rows shown, the blank one included
    } cases[] = {
        {"thirty rows", 30, 0, 31},
        {"a gap in the table", 30, 10, 30},
        {"a full table has no blank row", 49, 0, 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        YieldLimitTexts limits;
        for (int r = 1; r <= c.filled; ++r) {
            if (r == c.gapRow)
                continue;
            // The pipe OD is the original row number, which lets a pipe be recognised after it has
            // moved.
            limits[static_cast<size_t>(r) * 5 + 1] = std::to_string(r);
            limits[static_cast<size_t>(r) * 5 + 2] = "100.00";
        }
        GridModel grid(2, 5);
        EXPECT_EQ(LoadYieldLimitGrid(grid, limits, 1, 1, 1), c.shownRows);
        // Storing into a copy of the old texts also tests clearing: with the gap at row 10 closed,
        // old row 30 must be emptied, or 30 pipes would be counted instead of 29.
        YieldLimitTexts stored = limits;
        StoreYieldLimits(grid, stored);
        int kept = 0;
        for (int r = 1; r <= kYieldLimitRows; ++r)
            kept += stored[static_cast<size_t>(r) * 5 + 1].empty() ? 0 : 1;
        EXPECT_EQ(kept, c.gapRow ? c.filled - 1 : c.filled);
        // With the gap, pipe 30 has moved up to row 29; without one it stays in its own row.
        EXPECT_EQ(stored[static_cast<size_t>(c.filled - (c.gapRow ? 1 : 0)) * 5 + 1], std::to_string(c.filled))
            << "the deepest pipe is kept";
    }
}

} // namespace
