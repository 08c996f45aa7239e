#include "reports/HydraulicsReportTables.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/reports/HydraulicsDiagnosticsFixture.h"
#include "tests/reports/ReportPrintObjects.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The report readers' shared diagnostics fixture (HydraulicsDiagnosticsFixture.h).
class HydraulicsReportTablesTest : public ::testing::Test {
protected:
    void Write(int steps, int bitRows = 2) { WriteHydraulicsDiagnosticsFixture(project, folder, steps, bitRows); }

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
