#include "reports/HydraulicsReportTables.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/HydraulicsRun.h"
#include "hydraulics/HydraulicsResultsFiles.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/reports/ReportPrintObjects.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A diagnostics file of three flow rates (300, 400, 500) and one block per
// 100 ft step, written by the hydraulics run's own writer. Every value names
// its step, flow rate and row kind ("S3F2b5": step 3, flow rate 2, bit row,
// cell 5), so a test sees which block and which flow rate's cells it read.
// Block of step S: the "###" line, "Depth:", the interval headings, two
// intervals (block 1); an empty line, `bitRows` bit rows (block 2); an empty
// line, the summary line whose cell 1 is the flow rate (block 3); an empty
// line.
class HydraulicsReportTablesTest : public ::testing::Test {
protected:
    void Write(int steps, int bitRows = 2) {
        constexpr int kFlows = 3;
        const size_t width = 12 * kFlows + 1;
        HydraulicsRunResults results;
        TextRows& rows = results.m_diagnostics;
        rows.push_back(std::vector<std::string>(width));
        rows[0][0] = FormatInt(kFlows);
        results.m_depthIndex.assign(1, {});
        auto row = [&rows, width](const std::function<std::string(int v, int cell)>& text) {
            std::vector<std::string> cells(width);
            for (int v = 1; v <= kFlows; ++v)
                for (int i = 0; i < 12; ++i)
                    cells[static_cast<size_t>(12 * (v - 1) + 1 + i)] = text(v, i);
            rows.push_back(std::move(cells));
        };
        static const char* kHeadings[] = {"No.",       "Pipe Section", "Hole Section", "Bore Ploss",
                                          "Annular P_Loss", "Annular Velocity", "Flow Type", "Cutting %",
                                          "CCI",       "Top",          "Bottom"};
        for (int s = 1; s <= steps; ++s) {
            const std::string tag = "S" + FormatInt(s);
            row([](int, int i) { return i == 0 ? "###########" : ""; });
            row([s](int, int i) { return i == 0 ? "Depth:" : i == 1 ? FormatFixed(s * 100.0, 2) : ""; });
            row([](int, int i) { return i < 11 ? kHeadings[i] : ""; });
            results.m_depthIndex.push_back({s * 100.0, static_cast<double>(rows.size())});
            for (int interval = 1; interval <= 2; ++interval)
                row([&tag, interval](int v, int i) {
                    return i == 0 ? FormatInt(interval) : i < 11 ? tag + "F" + FormatInt(v) + "c" + FormatInt(i) : "";
                });
            row([](int, int) { return ""; });
            for (int b = 1; b <= bitRows; ++b)
                row([&tag, b](int v, int i) { return tag + "F" + FormatInt(v) + "b" + FormatInt(i) + "r" + FormatInt(b); });
            row([](int, int) { return ""; });
            row([&tag](int v, int i) { return i == 1 ? FormatInt(200 + 100 * v) : tag + "F" + FormatInt(v) + "s" + FormatInt(i); });
            row([](int, int) { return ""; });
        }
        HydraulicsResultsPaths paths;
        paths.m_strHydResults = folder.File("Hyd_Results.xls");
        paths.m_strHydDiagResults = folder.File("Hyd_Diag_Results.xls");
        paths.m_strEcdSsResults = folder.File("ECD_SS_Results.xls");
        paths.m_strHoleCleaningResults = folder.File("HOLE_CLEANING_Results.xls");
        ASSERT_TRUE(WriteHydraulicsRunFiles(results, paths));
        project.m_strHydDiagResults = paths.m_strHydDiagResults;
        EngineeringPageData& page = project.m_engineeringPage;
        page.m_hydDepthIndex.clear();
        for (const HydraulicsDepthIndexEntry& entry : results.m_depthIndex)
            page.m_hydDepthIndex.push_back({entry.m_dBitDepth, entry.m_dStartRow});
        page.m_resultFlowRates = {"300", "400", "500"};
        page.m_nResultFlowRateIndex = 0;
    }

    ReportTableCall Bit() {
        std::vector<ReportTableCall> calls;
        EXPECT_TRUE(ReportBitPressureLossCalls(project, furniture, calls));
        return calls.size() == 1 ? calls[0] : ReportTableCall{};
    }
    ReportTableCall String() {
        std::vector<ReportTableCall> calls;
        EXPECT_TRUE(ReportStringHydraulicsCalls(project, "Drill string Hydraulics Summary", furniture, calls));
        return calls.size() == 1 ? calls[0] : ReportTableCall{};
    }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument project;
    ReportPageFurniture furniture{1, 1, 1, "Hydraulics Report"};
};

TEST_F(HydraulicsReportTablesTest, TheCalculationDepthChoosesTheBlock) {
    Write(4);
    struct Case {
        const char* depth;
        int step;
    };
    const Case cases[] = {{"0", 1}, {"100", 1}, {"100.5", 2}, {"300", 3}, {"400", 4}, {"99999", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        project.m_engineeringPage.m_strHydCalcDepth = c.depth;
        const std::string tag = "S" + FormatInt(c.step) + "F1";
        EXPECT_EQ(HydraulicsReportStartLine(project), project.m_engineeringPage.m_hydDepthIndex[static_cast<size_t>(c.step)].m_dStartRow);
        const ReportTableCall bit = Bit();
        ASSERT_EQ(bit.cells.size(), 3u);
        EXPECT_EQ(bit.cells[1], (std::vector<std::string>{"", tag + "b0r1", tag + "b1r1", tag + "b3r1", tag + "b5r1",
                                                          tag + "b7r1", tag + "b9r1"}));
        EXPECT_EQ(bit.cells[2][1], tag + "b0r2");
        const ReportTableCall string = String();
        ASSERT_EQ(string.cells.size(), 3u);
        EXPECT_EQ(string.cells[1][1], tag + "c1");
        EXPECT_EQ(string.cells[2][10], tag + "c10");
    }
}

TEST_F(HydraulicsReportTablesTest, WithoutAUsableIndexReadingStartsAtTheThirdLine) {
    Write(3);
    project.m_engineeringPage.m_strHydCalcDepth = "250";
    const std::vector<HydraulicsDepthEntry> steps = project.m_engineeringPage.m_hydDepthIndex;
    struct Case {
        const char* what;
        std::vector<HydraulicsDepthEntry> index;
    };
    const Case cases[] = {{"no entries", {}},
                          {"entry 0 only", {{}}},
                          {"first depth 0", {{}, {0.0, steps[2].m_dStartRow}, steps[3]}},
                          {"row 0", {{}, {300.0, 0.0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.m_engineeringPage.m_hydDepthIndex = c.index;
        EXPECT_EQ(HydraulicsReportStartLine(project), 4.0);
        // The third line is step 1's "Depth:" line.
        EXPECT_EQ(Bit().cells.at(1).at(1), "S1F1b0r1");
        EXPECT_EQ(String().cells.at(1).at(1), "S1F1c1");
    }
    // An index ended by a depth of 0: its last entry stands for the rest.
    project.m_engineeringPage.m_hydDepthIndex = {{}, steps[1], steps[2], {0.0, 0.0}, steps[3]};
    project.m_engineeringPage.m_strHydCalcDepth = "99999";
    EXPECT_EQ(Bit().cells.at(1).at(1), "S2F1b0r1");
}

TEST_F(HydraulicsReportTablesTest, TheChosenFlowRateNamesTheTitleAndItsFieldsFill) {
    Write(2);
    project.m_engineeringPage.m_strHydCalcDepth = "200";
    struct Case {
        int choice;
        int flowUnit;
        const char* bitTitle;
        const char* stringTitle;
        const char* tag;
    };
    const Case cases[] = {{-1, 1, "Bit pressure losses @ 300gpm", "Drill string Hydraulics Summary @ 300gpm", "S2F1"},
                          {0, 2, "Bit pressure losses @ 300lpm", "Drill string Hydraulics Summary @ 300lpm", "S2F1"},
                          {2, 3, "Bit pressure losses @ 500m3/min", "Drill string Hydraulics Summary @ 500m3/min", "S2F3"},
                          {1, 4, "Bit pressure losses @ 400SCFM", "Drill string Hydraulics Summary @ 400SCFM", "S2F2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitTitle);
        project.m_engineeringPage.m_nResultFlowRateIndex = c.choice;
        project.m_nFlowUnit = c.flowUnit;
        const ReportTableCall bit = Bit();
        EXPECT_EQ(bit.title, c.bitTitle);
        EXPECT_EQ(bit.cells.at(1).at(6), std::string(c.tag) + "b9r1");
        const ReportTableCall string = String();
        EXPECT_EQ(string.title, c.stringTitle);
        EXPECT_EQ(string.cells.at(1).at(1), std::string(c.tag) + "c1");
    }
}

TEST_F(HydraulicsReportTablesTest, TablesTakeTheirHeadingsAndArguments) {
    Write(2, 25);
    project.m_engineeringPage.m_strHydCalcDepth = "200";
    project.m_engineeringPage.m_nResultFlowRateIndex = 1;
    const ReportTableCall bit = Bit();
    std::vector<std::string> headings{""};
    for (int c = 1; c <= 6; ++c)
        headings.push_back(project.m_engineeringPage.m_bitResultsGrid.TextMatrix(0, c));
    EXPECT_EQ(headings[1], "Type");
    EXPECT_EQ(bit.cells[0], headings);
    // More bit rows than the 19 the run writes print whole.
    EXPECT_EQ(bit.span.lastRow, 25);
    EXPECT_EQ(bit.cells[25][1], "S2F2b0r25");
    EXPECT_EQ(bit.columnWidths, (std::vector<double>{0.5, 6.0, 2.5, 2.5, 2.5, 2.5, 2.5}));
    EXPECT_EQ(bit.span.lastColumn, 6);
    EXPECT_EQ(bit.x0, 1.0);
    EXPECT_EQ(bit.y0, 3.0);
    EXPECT_EQ(bit.breakFlag, 1);
    EXPECT_EQ(bit.furniture.headerTitle, "Hydraulics Report");

    // The first component line, the interval headings, is the heading row.
    const ReportTableCall string = String();
    EXPECT_EQ(string.cells[0], (std::vector<std::string>{"", "Pipe Section", "Hole Section", "Bore Ploss",
                                                         "Annular P_Loss", "Annular Velocity", "Flow Type", "Cutting %",
                                                         "CCI", "Top", "Bottom"}));
    EXPECT_EQ(string.span.lastRow, 2);
    EXPECT_EQ(string.span.lastColumn, 10);
    EXPECT_EQ(string.columnWidths, (std::vector<double>{0.3, 4.0, 2.0, 2.0, 2.3, 2.3, 1.3, 1.3, 0.75, 1.3, 1.3}));

    // Laid out: the heading row in bold, the bit rows below it.
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    PrintDocument document = LandscapeDocument();
    WriteReportStringHydraulics(document, project, "Drill string Hydraulics Summary", furniture);
    const PrintObject* heading = FindText(document.Pages()[0], "Pipe Section");
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->properties.font.bold);
    EXPECT_TRUE(FindText(document.Pages()[0], "Drill string Hydraulics Summary @ 400gpm"));
}

TEST_F(HydraulicsReportTablesTest, AMissingFileIsReportedAndPrintsNothing) {
    project.m_strHydDiagResults = folder.File("none.xls");
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    PrintDocument document = LandscapeDocument();
    ui.ExpectMessage("Error: Could not open results file", IDOK, "Zaveza Dozudavidiz");
    WriteReportBitPressureLosses(document, project, furniture);
    ui.ExpectMessage("Error: Could not open results file", IDOK, "Zaveza Dozudavidiz");
    WriteReportStringHydraulics(document, project, "Drill string Hydraulics Summary", furniture);
    EXPECT_EQ(document.PageCount(), 1);
    EXPECT_TRUE(document.Pages()[0].objects.empty());
}

} // namespace
