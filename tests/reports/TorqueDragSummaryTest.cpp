/*
 * Checks the torque and drag summary by drawing it into a PrintDocument and searching the finished
 * pages for the texts they should carry. A shared fixture builds a project in the state a run
 * leaves behind; a test then changes settings, the string or the results files, draws, and
 * inspects pages. Changes have to come before the drawing call, because a document that has been
 * returned does not follow later edits to the project.
 */
#include "reports/TorqueDragSummary.h"

#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/reports/ReportPrintObjects.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stops at the first page that holds the text, so a true result says nothing about which page it
// is on or how often it appears.
bool PlacedAnywhere(const PrintDocument& document, const std::string& text) {
    for (const PrintPage& page : document.Pages())
        if (FindText(page, text))
            return true;
    return false;
}

// A project after a torque-and-drag run: the run's six results files, its
// summary table with the two buckling columns after column 8, its buckling
// margins, and a short string.
class TorqueDragSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = std::make_unique<ProjectDocument>();
        doc->m_strTempFolder = folder.Path().string() + "/";
        doc->m_strLogoFile.clear();
        // Each member already holds a bare file name, which is turned into a path inside the
        // scratch folder and then given a one-line file. The files must exist because the summary
        // refuses to draw when the run's results are missing.
        for (std::string* file : {&doc->m_strTndWrapsResults, &doc->m_strTndStretchResults, &doc->m_strTndSfResults,
                                  &doc->m_strTndTqSsResults, &doc->m_strTndHlOnBtmSsResults,
                                  &doc->m_strTndHlOffBtmSsResults}) {
            *file = folder.File(*file);
            WriteWholeFile(*file, "Depth\r\n");
        }
        doc->m_tndSummary = {
            {"Operation", "FF Cased", "FF Open", "Hookload", "Torque", "Stretch", "Wraps", "Max SF", "Yield %",
             "WOB Sin Buck", "WOB Hel Buck"},
            {"Rotating", "0.20", "0.30", "180.5", "", "1.2", "3.4", "2.1", "45", "", ""}};
        doc->m_strTndNoteA = "12.50klbs @ 9500.00ft";
        doc->m_strTndNoteB = "20.10klbs @ 9800.00ft";
        doc->m_engineeringPage.m_strWobRotating = "25";
        doc->m_engineeringPage.m_strBitTorque = "5";
        GridModel& string = doc->m_drillStringPage.m_drillStringGrid;
        string.SetRows(3);
        string.SetTextMatrix(1, 1, "Bit");
        string.SetTextMatrix(2, 1, "Drill pipe");
    }
    // Draws with the project as it stands at the call. EXPECT_TRUE is used because the fatal
    // ASSERT macros return without a value and so cannot stand in a function that returns a
    // document.
    PrintDocument Write() {
        PrintDocument document("combined");
        document.SetAutoBreak(true);
        EXPECT_TRUE(WriteTorqueDragSummary(*doc, 1, &document));
        return document;
    }

    // Declared before scope, which is built from it. Members are destroyed in reverse order, so
    // the measurer outlives the scope that refers to it.
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope{measurer};
    TestUserInterface ui;
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc;
};

TEST_F(TorqueDragSummaryTest, TortuosityBoxFollowsTheSettings) {
    struct Case {
        int on, method;
        std::vector<std::string> lines;
    };
    // With the option off, the period and depths set below must still print as "-". With it on, a
    // period of 100.0 prints as "100.00ft". The last case differs in the method alone, so it
    // checks just that line.
    const Case cases[] = {
        {0, 0, {"Applied: No", "Method: -", "Period: -", "Start Depth: -", "End Depth: -"}},
        {1, 0, {"Applied: Yes", "Method: Sinousodal", "Period: 100.00ft", "Start Depth: 1000.00ft",
                "End Depth: 5000.00ft"}},
        {1, 1, {"Method: Random"}},
    };
    doc->m_tortuosity.m_dTortuosityPeriod = 100.0;
    doc->m_tortuosity.m_dTortuosityStartDepth = 1000.0;
    doc->m_tortuosity.m_dTortuosityEndDepth = 5000.0;
    for (const Case& c : cases) {
        doc->m_tortuosity.m_bTortuosityOn = c.on;
        doc->m_tortuosity.m_nTortuosityMethod = c.method;
        const PrintDocument document = Write();
        for (const std::string& line : c.lines)
            EXPECT_TRUE(PlacedAnywhere(document, line)) << line;
    }
}

TEST_F(TorqueDragSummaryTest, ValuesCarryTheirUnitsAndTheResultsTableStopsAtColumn8) {
    // Torque unit 3 prints as ftlbs, which turns the bit torque "5" into "5ftlbs".
    doc->m_nTorqueUnit = 3;
    const PrintDocument document = Write();
    for (const char* text : {"Weight On Bit (Rot): 25klbs", "Torque at Bit: 5ftlbs",
                             "Additional Side force for buckling:No", "Buckling Model: Conservative (Unloading Model)",
                             "Torque & Drag Summary\nWOB to Sin Buckle (Rot): 12.50klbs @ 9500.00ft\n"
                             "WOB to Hel Buckle (Rot): 20.10klbs @ 9800.00ft",
                             "Yield %", "180.5"})
        EXPECT_TRUE(PlacedAnywhere(document, text)) << text;
    // The table has 11 columns, 0 to 10, and "Yield %" is column 8. The two buckling columns, 9
    // and 10, are dropped because the margins already stand in the note under the title.
    EXPECT_FALSE(PlacedAnywhere(document, "WOB Sin Buck"));
    EXPECT_FALSE(PlacedAnywhere(document, "WOB Hel Buck"));
    // The empty torque cell of the results row prints "-".
    EXPECT_TRUE(PlacedAnywhere(document, "-"));
    // The summary ends by opening a fresh landscape page, so the last page is blank.
    EXPECT_EQ(document.Pages().back().orientation, PrintOrientation::Landscape);
    EXPECT_TRUE(document.Pages().back().objects.empty());
}

TEST_F(TorqueDragSummaryTest, MillimetreHeadingsAreShortened) {
    GridModel& string = doc->m_drillStringPage.m_drillStringGrid;
    // Rewrites the unit inside each heading and leaves a heading without one of these units as it
    // was. The texts now read metric whatever the diameter unit is.
    for (int col = 1; col < string.Cols(); ++col) {
        std::string heading = string.TextMatrix(0, col);
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"(lb/ft)", "(kg/m)"}, {"(ft)", "(m)"},
                                       {"(in)", "(mm)"}})
            if (const size_t at = heading.find(from); at != std::string::npos)
                heading.replace(at, from.size(), to);
        string.SetTextMatrix(0, col, heading);
    }
    // The grid headings stay the same for both drawings, so the short forms must come from the
    // diameter unit: 2 gives "Len. (m)" and 1 gives "Length (m)".
    doc->m_nDiameterUnit = 2;
    PrintDocument document = Write();
    for (const char* text : {"Wt (kg/m)", "Len. (m)", "Cum Len. (m)"})
        EXPECT_TRUE(PlacedAnywhere(document, text)) << text;
    doc->m_nDiameterUnit = 1;
    document = Write();
    for (const char* text : {"Weight (kg/m)", "Length (m)", "Total Length (m)"})
        EXPECT_TRUE(PlacedAnywhere(document, text)) << text;
}

TEST_F(TorqueDragSummaryTest, LongStringContinuesAtTheTopWithoutItsHeading) {
    GridModel& string = doc->m_drillStringPage.m_drillStringGrid;
    string.SetRows(51);
    for (int r = 1; r <= 50; ++r)
        string.SetTextMatrix(r, 1, "Joint " + std::to_string(r));
    // Adds 28 copies of the results row to the heading and the first row, enough to push the
    // report onto further pages.
    doc->m_tndSummary.resize(30, doc->m_tndSummary[1]);
    const PrintDocument document = Write();
    // Fatal, because the second page is indexed next.
    ASSERT_GE(document.PageCount(), 3);
    const PrintPage& second = document.Pages()[1];
    EXPECT_NE(FindText(second, "Torque & Drag Summary"), nullptr);
    EXPECT_EQ(FindText(second, "OD (in)"), nullptr);
    bool atTop = false;
    // Looks for a joint row whose top edge is at 2.5, where the continued table should begin now
    // that no heading row takes up that space.
    for (const PrintObject& object : second.objects)
        if (object.text.rfind("Joint ", 0) == 0 && std::abs(object.rect.top - 2.5) < 1e-9)
            atTop = true;
    EXPECT_TRUE(atTop);
    EXPECT_TRUE(PlacedAnywhere(document, "Joint 50"));
}

TEST_F(TorqueDragSummaryTest, WithoutARunNothingIsDrawn) {
    // One missing file out of the six is enough for the summary to be refused, with a message and
    // an untouched first page.
    std::filesystem::remove(doc->m_strTndSfResults);
    ui.ExpectMessage("Error: No data generated for selected report type");
    PrintDocument document("combined");
    EXPECT_FALSE(WriteTorqueDragSummary(*doc, 1, &document));
    EXPECT_TRUE(document.Pages().front().objects.empty());
}

} // namespace
