/*
 * Checks the table that sums up how much length buckles under each load column, and how far the
 * load passes its limit. BuildBuckleAnalysis takes rows already split into cells;
 * ReadBuckleAnalysis starts from a tab-separated file and ends in the same seven-row grid. Cells
 * are compared as text, so decimals and trailing spaces are part of the expected result.
 */
#include "charts/BuckleAnalysisTable.h"

#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The three texts reach the grid unchanged: 10000.0 fills the depth row, 5.0 the WOB cell under
// Rotating and 20.00 the WOB cells under the other loads.
BuckleAnalysisInputs Inputs(int lengthUnit = 1, int weightUnit = 1) {
    return {lengthUnit, weightUnit, "10000.0", "5.0", "20.00"};
}

} // namespace

// Limits are negative compression loads: below the helical limit is helical,
// else below the sinusoidal limit sinusoidal; a limit of 0 is none.
TEST(BuckleAnalysisTable, BuckledLengthsAndIndexes) {
    const TextRows rows = {
        {"MD (ft)", "Rotating (klbs)", "Sin (klbs)", "Hel (klbs)", "SO 0.2 (Tons)", "Sliding (kdaN)"},
        {"100", "-30", "-20", "-25", "-25", "0"},  // first row: its own depth; Rotating HEL 5; SO equal to helical: SIN 5
        {"250", "-21", "-20", "-25", "-10", "-30"}, // Rotating SIN 1 over 150; Sliding HEL 5
        {"300", "-40", "0", "0", "-40", "-40"},     // no limits: nothing
    };
    // The three loads get a grid column each after the labels; MD supplies interval lengths, Sin
    // and Hel the limits. In the second row 250 - 100 gives 150 ft, and Sliding at -30 is 5 past
    // the helical -25.
    const TextRows grid = BuildBuckleAnalysis(rows, 6, Inputs());
    ASSERT_EQ(grid.size(), 7u);
    ASSERT_EQ(grid[0].size(), 4u);
    EXPECT_EQ(grid[0], (std::vector<std::string>{"", "Rotating ", "SO 0.2 ", "Sliding (kdaN)"}));
    EXPECT_EQ(grid[1], (std::vector<std::string>{"HEL Buckle Length (ft)", "100.00", "0.00", "150.00"}));
    EXPECT_EQ(grid[2], (std::vector<std::string>{"SIN Buckle Length (ft)", "150.00", "100.00", "0.00"}));
    EXPECT_EQ(grid[3], (std::vector<std::string>{"HEL Index", "5.00", "0.00", "5.00"}));
    EXPECT_EQ(grid[4], (std::vector<std::string>{"SIN Index", "1.00", "5.00", "0.00"}));
    EXPECT_EQ(grid[5], (std::vector<std::string>{"Depth (ft)", "10000.0", "10000.0", "10000.0"}));
    EXPECT_EQ(grid[6], (std::vector<std::string>{"WOB (klbs)", "5.0", "20.00", "20.00"}));
}

TEST(BuckleAnalysisTable, UnitLabels) {
    const struct {
        int lengthUnit, weightUnit;
        const char* length;
        const char* weight;
    } cases[] = {{1, 1, "Depth (ft)", "WOB (klbs)"}, {2, 2, "Depth (UsFt)", "WOB (Tons)"}, {3, 3, "Depth (m)", "WOB (kdaN)"}};
    for (const auto& c : cases) {
        // Even with no rows and no columns the grid has its labels, so both cells exist.
        const TextRows grid = BuildBuckleAnalysis({}, 0, Inputs(c.lengthUnit, c.weightUnit));
        EXPECT_EQ(grid[5][0], c.length);
        EXPECT_EQ(grid[6][0], c.weight);
    }
}

// A file the table cannot be laid out from shows its labels and no numbers.
TEST(BuckleAnalysisTable, MissingOrIncompleteFileShowsNoNumbers) {
    TestUserInterface ui;
    ui.ExpectMessage("No results: press Calculate first");
    const TextRows missing = ReadBuckleAnalysis("/nonexistent/TND_HL_OFF_BTM_SS_Results0.txt", Inputs());
    ASSERT_EQ(missing.size(), 7u);
    EXPECT_EQ(missing[0].size(), 3u);
    EXPECT_EQ(missing[1][0], "HEL Buckle Length (ft)");
    EXPECT_EQ(missing[1][1], "");

    const TextRows noLimits = BuildBuckleAnalysis({{"MD", "Rotating", "SO"}, {"100", "-5", "-5"}}, 3, Inputs());
    EXPECT_EQ(noLimits[0], (std::vector<std::string>{"", "Rotating", "SO"}));
    EXPECT_EQ(noLimits[1][1], "");
    // The load of -5 is past the helical -2, yet without a slack-off column the cells stay blank.
    const TextRows noSlackOff = BuildBuckleAnalysis({{"MD", "Rotating", "Sin", "Hel"}, {"100", "-5", "-1", "-2"}}, 4, Inputs());
    EXPECT_EQ(noSlackOff[0].size(), 2u);
    EXPECT_EQ(noSlackOff[1][1], "");

    ScratchFolder folder;
    // The trailing tabs add no column and the blank line no row. Rotating at -30 is past -25 over
    // 100 ft; SO at -1 passes neither limit.
    WriteWholeFile(folder.File("t.txt"), "MD\tRotating\tSin\tHel\tSO\t\r\n\r\n100\t-30\t-20\t-25\t-1\t\r\n");
    const TextRows read = ReadBuckleAnalysis(folder.File("t.txt"), Inputs());
    EXPECT_EQ(read[1], (std::vector<std::string>{"HEL Buckle Length (ft)", "100.00", "0.00"}));
}
