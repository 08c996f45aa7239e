// A flow rate at which the hole does not clean has no dirty figures: where
// the cuttings slip at least as fast as the mud rises there is no steady
// cuttings load, so no dirty mud weight and no dirty ECD. Every place that
// shows the dirty ECD says "not clean" there (the results files, the
// results page, the hydraulics summary table and its PDF section, the
// workbook), none shows the clean figure under the dirty heading, and
// nothing reads the text as 0 (the ECD chart draws no point for it).
//
// The fixture's well at 1,000 ft: 5 in drill pipe in 8.835 in casing from
// 600 ft up, 10 ppg mud of PV 15, 1/8 in cuttings of 21.7 ppg.
//   slip velocity (Moore): a = PV / (dc MW) = 15 / 1.25 = 12,
//     vs = 12 x 0.45 (sqrt(36,800 x 0.125 / 144 x (21.7 / 10 - 1) + 1) - 1) / 60
//        = 0.467 ft/s
//   annular velocity around the pipe, 24.5 Q / (8.835^2 - 5^2) / 60:
//     at 400 gpm 3.08 ft/s (cleans), at 50 gpm 0.385 ft/s (does not)
//   around the 6 1/2 in collars at 50 gpm: 0.570 ft/s (cleans), so the
//   steps down to 600 ft, where no drill pipe is in the hole yet, clean.

#include "charts/ChartBuilding.h"
#include "charts/ResultsChartCommands.h"
#include "document/ProjectDocument.h"
#include "hydraulics/HydraulicsCommand.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/Worksheet.h"
#include "reports/HydraulicsSummary.h"
#include "reports/WorkbookReport.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "tests/charts/CapturedCharts.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"
#include "tests/reports/ReportPictureStandIn.h"
#include "tests/reports/ReportSheetChecks.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr const char* kNotCleanText = "not clean";

class HydraulicsNotCleanTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillHydraulicsFixtureProject(doc, folder.Path().string(), 4);
        doc.m_engineeringPage.m_strHydCalcDepth = "1000";
        SetHydraulicsFixtureColumn(doc.m_engineeringPage.m_flowRateGrid, {"400.00", "50.00"});
        ui.ExpectMessage(kNoTripSpeedsWarning);
        ui.ExpectMessage("Hydraulics calculation complete!\nThe hole does not clean at 50.00(gpm) around Drill pipe in "
                         "Casing: the cuttings slip at least as fast as the mud rises");
        ASSERT_TRUE(OnHydraulics(doc));
    }

    std::vector<std::vector<std::string>> Rows(const std::string& path) const {
        std::vector<std::string> lines;
        EXPECT_TRUE(ReadTextFileLines(path, lines)) << path;
        std::vector<std::vector<std::string>> rows;
        for (const std::string& line : lines) {
            rows.emplace_back();
            SplitTabLine(line, rows.back());
        }
        return rows;
    }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
};

TEST_F(HydraulicsNotCleanTest, DirtyCellsOfTheFlowThatDoesNotCleanSayNotClean) {
    // The summary file: per flow rate SPP, clean ECD, dirty ECD from cell 2;
    // steps 100 to 1,000 ft on lines 3 to 12.
    const auto summary = Rows(doc.m_strHydResults);
    ASSERT_GE(summary.size(), 12u);
    for (size_t line = 2; line < 12; ++line) {
        const double depth = CAtof(summary[line].at(1));
        SCOPED_TRACE(summary[line].at(1));
        EXPECT_EQ(IsSignedNumeric(summary[line].at(4)), 1) << "400 gpm cleans: " << summary[line].at(4);
        if (depth > 650.0) {
            EXPECT_EQ(summary[line].at(9), kNotCleanText);
            EXPECT_EQ(IsSignedNumeric(summary[line].at(8)), 1) << "the clean ECD stays";
        } else {
            EXPECT_EQ(IsSignedNumeric(summary[line].at(9)), 1) << summary[line].at(9);
        }
    }

    // ECD_Results: depth, then clean and dirty ECD per flow rate.
    const auto ecd = Rows(doc.m_strEcdResults);
    ASSERT_EQ(ecd[0].at(4), "Dirty ECD(ppg)@50.00(gpm)");
    int deepRows = 0;
    for (const auto& row : ecd) {
        if (row.size() < 5 || IsSignedNumeric(row[0]) != 1)
            continue;
        const double depth = CAtof(row[0]);
        if (depth > 650.0) {
            ++deepRows;
            EXPECT_EQ(row[4], kNotCleanText) << row[0];
            EXPECT_EQ(IsSignedNumeric(row[2]), 1) << row[0];
        } else if (depth > 0.0) {
            EXPECT_EQ(IsSignedNumeric(row[4]), 1) << row[0];
        }
    }
    EXPECT_EQ(deepRows, 4);

    // The results page at the calculation depth: rows SPP, annular loss,
    // clean ECD, dirty ECD; column 2 is 50 gpm.
    const GridModel& grid = doc.m_engineeringPage.m_ecdAtDepthGrid;
    EXPECT_EQ(grid.TextMatrix(0, 2), "50.00");
    EXPECT_EQ(grid.TextMatrix(4, 2), kNotCleanText);
    EXPECT_EQ(IsSignedNumeric(grid.TextMatrix(3, 2)), 1);
    EXPECT_EQ(IsSignedNumeric(grid.TextMatrix(4, 1)), 1) << grid.TextMatrix(4, 1);
    EXPECT_NE(grid.TextMatrix(4, 1), grid.TextMatrix(3, 1)) << "at 400 gpm the cuttings weigh the mud";

    // The hydraulics summary table of the reports.
    int columns = 0, rows = 0;
    const TextRows table = GetHydraulicsSummaryTable(doc, columns, rows);
    ASSERT_EQ(rows, 2);
    EXPECT_EQ(table[0][4], "Dirty ECD (ppg)");
    EXPECT_EQ(table[2][4], kNotCleanText);
    EXPECT_EQ(IsSignedNumeric(table[1][4]), 1);

    // The hydraulics summary of the PDF report prints that table.
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    ReportPictureStandIn pictures;
    PrintDocument document("summary");
    document.SetAutoBreak(true);
    ASSERT_TRUE(WriteHydraulicsSummary(doc, 1, &document));
    int printed = 0;
    for (const PrintPage& printedPage : document.Pages())
        for (const PrintObject& object : printedPage.objects)
            if (object.text == kNotCleanText)
                ++printed;
    EXPECT_EQ(printed, 1) << "the 50 gpm row's dirty ECD";
}

TEST_F(HydraulicsNotCleanTest, NothingReadsNotCleanAsZero) {
    // The ECD chart: the dirty curve of 50 gpm has its points down to
    // 600 ft and none below, where a text read as 0 would draw it back to
    // the axis.
    {
        CapturedCharts charts;
        ASSERT_TRUE(RunResultsChartCommand(doc, 32812));
        ASSERT_EQ(charts.shown.size(), 1u);
        ChartFormat record = charts.shown[0].record;
        ChartWindowState state = ChartWindowStateOf(doc);
        ChartBuildContext context;
        context.randomChannel = [] { return 100; };
        const ChartBuild build = BuildChartSettings(record, state, context);
        int dirtySeries = 0;
        for (const ChartSeries& series : build.settings.series) {
            if (series.name != "Dirty ECD(ppg)@50.00(gpm)")
                continue;
            ++dirtySeries;
            int points = 0;
            for (size_t k = 0; k < series.x.size() && k < series.y.size(); ++k) {
                if (series.x[k] == kChartMissingValue || series.y[k] == kChartMissingValue)
                    continue;
                ++points;
                // Depths may be drawn negative on a downward axis.
                EXPECT_GT(std::fabs(series.x[k]), 9.9) << "at " << series.y[k];
                EXPECT_LT(std::fabs(series.y[k]), 650.0);
            }
            EXPECT_EQ(points, 6) << "100 to 600 ft";
        }
        EXPECT_EQ(dirtySeries, 1);
        int deepRows = 0;
        for (size_t r = 1; r < record.m_dataRows.size(); ++r)
            if (CAtof(TextRowsCell(record.m_dataRows, static_cast<int>(r), 0)) > 650.0) {
                ++deepRows;
                EXPECT_EQ(TextRowsCell(record.m_dataRows, static_cast<int>(r), 4), kNotCleanText);
            }
        EXPECT_EQ(deepRows, 4);
    }

    // The workbook: the ECD table's dirty cells of 50 gpm are texts, never
    // the number 0.
    ReportPictureStandIn pictures;
    doc.m_nReportSections.fill(0);
    doc.m_nReportSections[9] = 1; // "ECD's"
    Workbook book;
    BuildWorkbookReport(doc, kWorkbookHydraulicsReport, book);
    ASSERT_FALSE(book.Sheets().empty());
    const Worksheet& sheet = *book.Sheets()[0];
    int headingRow = -1, headingColumn = -1;
    for (int r = 0; r < 40 && headingRow < 0; ++r)
        for (int c = 0; c < 20; ++c)
            if (ReportSheetText(sheet, r, c) == "Dirty ECD(ppg)@50.00(gpm)") {
                headingRow = r;
                headingColumn = c;
                break;
            }
    ASSERT_GE(headingRow, 0) << "the ECD table's heading";
    int notClean = 0;
    for (int r = headingRow + 1; r <= headingRow + 12; ++r) {
        const Worksheet::Cell* cell = sheet.CellAt(r, headingColumn);
        if (!cell)
            continue;
        if (cell->kind == Worksheet::Cell::Kind::Number)
            EXPECT_GT(cell->number, 9.9) << "row " << r;
        else if (cell->text == kNotCleanText)
            ++notClean;
    }
    EXPECT_EQ(notClean, 4) << "700 to 1,000 ft";
}

} // namespace
