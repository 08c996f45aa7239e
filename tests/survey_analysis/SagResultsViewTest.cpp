/*
 * Checks how the tables of a sag run become a results grid, two charts, a list of critical speeds,
 * clipboard text and exported files. The tests start from result tables built in memory.
 * FillSagResultsGrid turns them into a GridModel, which the speed reader, the copy key and the
 * exports then work from, so the grid has to be filled first. The charts are built straight from
 * the tables. File names, messages and the clipboard go through TestUserInterface, which has to be
 * told of a dialog before the call that raises it.
 */
#include "survey_analysis/SagResultsView.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "survey_analysis/AnalysisGridExport.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three cases of an inclination range, the middle one's line without its
// inclination, two critical speeds; a graph of 101 points with the sensor at
// point `sensor`.
SagResultTables SmallTables(int sensor) {
    SagResultTables t;
    // The last row holds the awkward cells: a word where a number belongs and a negative speed.
    // The tests for the speeds and the workbook both read that row.
    t.results = {{"", "Inclination", "Sag Correction", "Bit SF (klbs)", "Crit RPM n=1", "Crit RPM n=2"},
                 {"1", "20.0000", "0.1000", "1.20", "85.50", "240.00"},
                 {"2", "", "0.1100", "1.30", "85.50", "240.00"},
                 {"3", "40.0000", "0.1200", "text", "-999.25", "250.00"}};
    // Rows are padded to the full cell count, so the cells past the sixth are empty but present.
    // The grid has 50 columns whatever the table uses.
    for (auto& row : t.results)
        row.resize(kSagResultsCells);
    t.columnCount = 6;
    // Point k lies at distance k with deflection 0.01k and slope -0.02k, so expected values can be
    // worked out by hand: point 10 gives 0.1 and -0.2.
    for (int k = 0; k <= 100; ++k)
        t.graph.push_back({FormatFixed(k, 1), FormatFixed(0.01 * k, 4), FormatFixed(-0.02 * k, 4)});
    t.sensorPoint = sensor;
    return t;
}

} // namespace

TEST(SagResultsView, GridKeepsABlankRowInPlaceAndHidesTheColumnsPastTheTable) {
    GridModel grid;
    FillSagResultsGrid(SmallTables(50), grid);
    ASSERT_EQ(grid.Rows(), 4);
    ASSERT_EQ(grid.Cols(), 50);
    EXPECT_EQ(grid.TextMatrix(1, 3), "1.20");
    // The middle case lost its inclination, and its whole row shows empty, even the 1.30 in column
    // 3. The row still takes its place, so case 3 stays on grid row 3.
    EXPECT_EQ(grid.TextMatrix(2, 0), "");
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    EXPECT_EQ(grid.TextMatrix(3, 1), "40.0000");
    EXPECT_FALSE(grid.ColHidden(5));
    // Six columns are in use, indexes 0 to 5, so hiding starts at index 6 and runs to the last,
    // 49.
    EXPECT_TRUE(grid.ColHidden(6));
    EXPECT_TRUE(grid.ColHidden(49));
}

TEST(SagResultsView, ChartsDrawAHundredPointsAndMarkTheSensor) {
    struct Case {
        int diameterUnit;
        int sensor;
        const char* yTitle;
        double deflectionAt10;
    } cases[] = {{1, 50, "Deflection from Center(in)", 0.1}, {2, 50, "Deflection from Center(mm)", 2.54},
                 {1, 0, "Deflection from Center(in)", 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yTitle + std::to_string(c.sensor));
        const SagResultTables tables = SmallTables(c.sensor);
        const ChartSettings shape = SagDeflectedShapeChart(tables, 3, c.diameterUnit);
        const ChartSettings slope = SagSlopeChart(tables, 3);
        EXPECT_EQ(shape.title, "BHA Deflected Shape");
        EXPECT_EQ(slope.title, "BHA Slope");
        EXPECT_EQ(shape.xAxis.title, "Distance From Bit(m)");
        EXPECT_EQ(shape.yAxis.title, c.yTitle);
        EXPECT_EQ(slope.yAxis.title, "Slope (deg)");
        EXPECT_EQ(shape.series.at(0).name, "Deflected Shape");
        EXPECT_EQ(slope.series.at(0).name, "Slope");
        for (const ChartSettings* chart : {&shape, &slope}) {
            ASSERT_EQ(chart->series.size(), 1u);
            // The table has 101 points, 0 to 100, but the series takes the first 100, so its last
            // x is 99.
            EXPECT_EQ(chart->series[0].x.size(), 100u);
            EXPECT_EQ(chart->series[0].x[99], 99.0);
            // Sensor point 0 means no sensor, hence no annotation.
            EXPECT_EQ(chart->annotations.size(), c.sensor == 0 ? 0u : 1u);
        }
        EXPECT_NEAR(shape.series[0].y[10], c.deflectionAt10, 1e-9);
        EXPECT_NEAR(slope.series[0].y[10], -0.2, 1e-9); // the slope is never scaled
        if (c.sensor != 0) {
            EXPECT_EQ(shape.annotations[0].x, 50.0);
            // The mark sits on the curve itself: at point 50 the slope is -0.02 * 50 = -1.0.
            EXPECT_NEAR(slope.annotations[0].y, -1.0, 1e-9);
        }
    }
}

TEST(SagResultsView, AShortGraphLeavesMissingPointsAndAnOutOfRangeSensorNoMark) {
    SagResultTables tables = SmallTables(300);
    // Indexes 0 to 19 remain. The series still has an entry at 20, filled with the missing value
    // rather than read past the end of the table.
    tables.graph.resize(20);
    const ChartSettings shape = SagDeflectedShapeChart(tables, 1, 1);
    EXPECT_EQ(shape.series[0].y[19], 0.19);
    EXPECT_EQ(shape.series[0].y[20], kChartMissingValue);
    EXPECT_TRUE(shape.annotations.empty());
}

TEST(SagResultsView, CriticalSpeedsComeFromTheLastRowsShownColumns) {
    GridModel grid;
    FillSagResultsGrid(SmallTables(50), grid);
    // The speeds stand in columns 4 and 5 of the last row. The negative value is passed on as it
    // is, not filtered out.
    EXPECT_EQ(ReadCriticalRpms(grid), (std::vector<double>{-999.25, 250.0}));
    // Hiding a column takes its speed out of the list, so what the user sees decides what is read.
    grid.SetColHidden(5, true);
    EXPECT_EQ(ReadCriticalRpms(grid), (std::vector<double>{-999.25}));
    grid.SetColHidden(4, true);
    EXPECT_TRUE(ReadCriticalRpms(grid).empty());
    // A speed too large to hold is none, never an infinite speed.
    grid.SetColHidden(4, false);
    grid.SetColHidden(5, false);
    // 1e999 is beyond the range of a double. The entry stays in the list as 0.0, so the other
    // speeds keep their positions.
    grid.SetTextMatrix(grid.Rows() - 1, 5, "1e999");
    EXPECT_EQ(ReadCriticalRpms(grid), (std::vector<double>{-999.25, 0.0}));
}

// Each span's length stands before its speeds; the chart takes the speeds
// alone, span by span, and an empty cell is no speed.
TEST(SagResultsView, CriticalSpeedsSkipTheSpanLengths) {
    SagResultTables t;
    t.results = {{"", "Inclination", "Span 2 (m)", "Span 2 Crit RPM n=1", "Span 2 Crit RPM n=2", "Span 3 (m)",
                  "Span 3 Crit RPM n=1", "Span 3 Crit RPM n=2"},
                 {"1", "30.0000", "20.30", "54.52", "218.07", "14.43", "104.50", ""}};
    for (auto& row : t.results)
        row.resize(kSagResultsCells);
    t.columnCount = 8;
    // The graph plays no part here; it is given its usual 101 points with constant values.
    t.graph.assign(101, {"0", "0", "0"});
    GridModel grid;
    FillSagResultsGrid(t, grid);
    // Columns 2 and 5 hold the lengths 20.30 and 14.43 and are passed over. Column 7 is empty and
    // adds no entry, not even a zero, which leaves columns 3, 4 and 6.
    EXPECT_EQ(ReadCriticalRpms(grid), (std::vector<double>{54.52, 218.07, 104.50}));
}

TEST(SagResultsView, CopyFromTheHeadingRowCopiesNothing) {
    TestUserInterface ui;
    GridModel grid;
    FillSagResultsGrid(SmallTables(50), grid);
    // The clipboard is seeded first, so that a copy which does nothing can be told from one that
    // puts an empty text there.
    ui.SetClipboardText("before");
    grid.Select(0, 1, 0, 3);
    OnResultsGridCopyKey(grid, kGridCharCopy);
    EXPECT_EQ(ui.GetClipboardText(), "before");
    grid.Select(1, 1, 1, 2);
    OnResultsGridCopyKey(grid, kGridCharCopy);
    // The 14 characters are 7 for the first cell, 1 tab and 6 for the second. What follows them is
    // not compared.
    EXPECT_EQ(ui.GetClipboardText().substr(0, 14), "20.0000\t0.1000");
}

TEST(SagResultsView, TextExportWritesEveryColumnWithTwoTabs) {
    TestUserInterface ui;
    ScratchFolder folder;
    GridModel grid;
    FillSagResultsGrid(SmallTables(50), grid);
    // The number is the file type picked in the dialog: 1 gives the text file, 2 the workbook.
    ui.ExpectSaveFileName(folder.File("out.txt"), 1);
    ExportSagResults(grid, folder.Path().string());
    const std::string text = ReadWholeFile(folder.File("out.txt"));
    const std::string firstRow = "1\t\t20.0000\t\t0.1000\t\t1.20\t\t85.50\t\t240.00\t\t" + [] {
        std::string rest;
        // Columns 6 to 49 are hidden and empty, yet the text file still writes two tabs for each
        // of these 44.
        for (int c = 6; c < 50; ++c)
            rest += "\t\t";
        return rest;
    }() + "\r\n";
    // The heading is 9 characters with its line end, and the rule is 84 dashes plus 2 for its line
    // end, 86 in all.
    EXPECT_EQ(text.substr(0, 9 + 86), "Results\r\n" + std::string(84, '-') + "\r\n");
    EXPECT_NE(text.find("\r\n" + firstRow), std::string::npos);
}

TEST(SagResultsView, WorkbookDropsTheLineNumbersAndWritesNumbers) {
    TestUserInterface ui;
    ScratchFolder folder;
    GridModel grid;
    FillSagResultsGrid(SmallTables(50), grid);
    ui.ExpectSaveFileName(folder.File("out.xlsx"), 2);
    ExportSagResults(grid, folder.Path().string());
    // A saved workbook is handed to the desktop to open, under the name it was saved as.
    ASSERT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{folder.File("out.xlsx")});
    SheetCells sheet;
    ASSERT_TRUE(ReadWorkbookSheetCells(sheet, folder.File("out.xlsx")));
    ASSERT_EQ(sheet.cells.size(), 4u);
    EXPECT_EQ(sheet.cells[0][0].text, "Inclination");
    EXPECT_EQ(sheet.cells[0][0].kind, SheetCellKind::Text);
    // With the line numbers gone, grid column 1 is sheet column 0. The cell holds a number, so
    // 40.0000 reads back as 40.
    EXPECT_EQ(sheet.cells[3][0].text, "40");
    EXPECT_EQ(sheet.cells[3][2].kind, SheetCellKind::Number); // "text" written as 0
    EXPECT_EQ(sheet.cells[3][2].text, "0");
    EXPECT_EQ(sheet.cells[3][3].kind, SheetCellKind::Number);
    EXPECT_EQ(sheet.cells[3][3].text, "-999.25");
}

TEST(SagResultsView, AFailedExportIsTold) {
    for (int entry : {1, 2}) {
        TestUserInterface ui;
        GridModel grid;
        FillSagResultsGrid(SmallTables(50), grid);
        // The folder does not exist, so the save fails for the text file and for the workbook, and
        // both must give the same message and open nothing.
        ui.ExpectSaveFileName("/nonexistent-folder/out", entry);
        ui.ExpectMessage("Error: Could not save output");
        ExportSagResults(grid, "/tmp");
        EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    }
}
