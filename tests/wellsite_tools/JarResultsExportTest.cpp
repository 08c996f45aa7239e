#include "wellsite_tools/JarResultsExport.h"

#include "platform/grid/GridModel.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A results grid as the window has it: the group row, two heading rows,
// then the sweep rows.
void FillResults(GridModel& grid) {
    grid.SetRows(5);
    grid.SetCols(14);
    for (int c = 0; c < 14; ++c) {
        grid.SetTextMatrix(0, c, c < 7 ? "Jarring Up" : "Jarring Down");
        grid.SetTextMatrix(1, c, "H" + std::to_string(c));
        grid.SetTextMatrix(2, c, "H" + std::to_string(c));
        grid.SetTextMatrix(3, c, std::to_string(c) + ".00");
        grid.SetTextMatrix(4, c, std::to_string(c + 100) + ".50");
    }
    grid.SetTextMatrix(4, 13, "a\tb"); // a tab inside a cell cannot split the line
}

} // namespace

TEST(JarResultsExport, LinesOfTheTextFile) {
    GridModel grid(103, 14, 0, 0);
    FillResults(grid);
    const std::string text = JarResultsText(grid);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()); // every line ends in CRLF
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Jar Placement Results");
    EXPECT_EQ(lines[1], std::string(84, '-'));
    EXPECT_EQ(lines[2], "Jarring Up\t\t\t\t\t\t\t\t\t\tJarring Down");
    EXPECT_EQ(lines[3], std::string(84, '-'));
    // From the second heading row: the headings once, then the rows.
    std::string headings, first;
    for (int c = 0; c < 14; ++c) {
        headings += "H" + std::to_string(c) + "\t\t";
        first += std::to_string(c) + ".00\t\t";
    }
    EXPECT_EQ(lines[4], headings);
    EXPECT_EQ(lines[5], first);
    EXPECT_EQ(lines[6].substr(lines[6].size() - 5), "a b\t\t");
}

TEST(JarResultsExport, AskedPathCancelAndFailure) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    GridModel grid(103, 14, 0, 0);
    FillResults(grid);
    ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.Path();
    const std::string path = (folder / "results.txt").string();

    ui.ExpectSaveFileName(path);
    EXPECT_TRUE(OnPrintResultsToText(grid, folder.string()));
    EXPECT_EQ(ReadWholeFile(path), JarResultsText(grid));

    ui.ExpectSaveFileName("");
    EXPECT_FALSE(OnPrintResultsToText(grid, folder.string()));

    // A folder that does not exist: told, nothing written.
    const std::string missing = (folder / "no-such-folder" / "results.txt").string();
    ui.ExpectSaveFileName(missing);
    ui.ExpectMessage("Error: Could not save output file, check file is not already open");
    EXPECT_FALSE(OnPrintResultsToText(grid, folder.string()));
    EXPECT_FALSE(std::filesystem::exists(missing));
    SetUserInterface(nullptr);
}
