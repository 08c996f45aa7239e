/*
 * Checks how the hydraulics results display reads one depth block of a diagnostics file into the
 * section, bit and ECD grids of the engineering page. The fixture writes a synthetic file to a
 * scratch folder and fills the page's depth index, flow rates and starting depth to match it. Each
 * test calls Write first, since it also resets the chosen flow rate and depth, then shows, chooses
 * or moves and reads the grids back. The tagged cell texts show which block, flow rate and cell a
 * grid value came from.
 */
#include "hydraulics/HydraulicsResultsDisplay.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <string>
#include <vector>

namespace {

// A diagnostics file of `flows` flow rates and one block per 100 ft (30 m)
// step down to `steps` steps, laid out as the run writes it. Every value
// names its step and flow rate ("S97F2 ..."), so a test sees which block and
// which flow rate's cells were read.
class HydraulicsResultsDisplayTest : public ::testing::Test {
protected:
    // The file, depth index and page fields must agree, so they are all built here from the same
    // three arguments.
    void Write(int flows, int steps, double stepLength) {
        EngineeringPageData& page = doc.m_engineeringPage;
        doc.m_strHydDiagResults = folder.File("Hyd_Diag_Results0.txt");
        // Column 0 stands apart; each flow rate then owns 12 columns, so three flow rates make 37.
        const size_t width = static_cast<size_t>(12 * flows + 1);
        TextRows rows;
        rows.push_back(std::vector<std::string>(width));
        rows[0][0] = FormatInt(flows);
        // An empty entry fills index 0, so that step s stands at index s.
        page.m_hydDepthIndex.assign(1, {});
        page.m_resultFlowRates.clear();
        for (int v = 1; v <= flows; ++v)
            page.m_resultFlowRates.push_back(FormatFixed(100.0 * v, 2));
        // Lays one row out across all flow rates: cell i of flow rate v goes to column 12 * (v -
        // 1) + 1 + i, so cell 4 of the second lands in column 17.
        auto row = [&rows, width, flows](const std::function<std::string(int v, int cell)>& text) {
            std::vector<std::string> cells(width);
            for (int v = 1; v <= flows; ++v)
                for (int i = 0; i < 12; ++i)
                    cells[static_cast<size_t>(12 * (v - 1) + 1 + i)] = text(v, i);
            rows.push_back(std::move(cells));
        };
        for (int s = 1; s <= steps; ++s) {
            const std::string tag = "S" + FormatInt(s);
            row([](int, int i) { return i == 0 ? "###########" : ""; });
            row([s, stepLength](int, int i) { return i == 0 ? "Depth:" : i == 1 ? FormatFixed(s * stepLength, 2) : ""; });
            row([](int, int i) { return i < 11 ? "heading" : ""; });
            // Taken before the interval rows are added, rows.size() is the zero-based row of the
            // block's first interval. A block has 11 rows, so step 1 gives 4 and step 2 gives 15.
            page.m_hydDepthIndex.push_back({s * stepLength, static_cast<double>(rows.size())});
            for (int interval = 1; interval <= 2; ++interval)
                row([&tag, interval](int v, int i) {
                    return i == 0 ? FormatInt(interval) : i < 11 ? tag + "F" + FormatInt(v) + "c" + FormatInt(i) : "";
                });
            row([](int, int) { return ""; });
            row([&tag](int v, int i) { return tag + "F" + FormatInt(v) + "b" + FormatInt(i); });
            row([](int v, int i) { return i == 0 ? "Surface Losses" : i == 1 ? "25" : ""; });
            row([](int, int) { return ""; });
            row([&tag](int v, int i) { return tag + "F" + FormatInt(v) + "s" + FormatInt(i); });
            row([](int, int) { return ""; });
        }
        for (int i = 0; i < 11; ++i)
            rows.push_back(std::vector<std::string>(width));
        // A failed ASSERT returns only from this helper; the calling test runs on, already marked
        // as failed.
        ASSERT_TRUE(WriteTabbedFile(rows, doc.m_strHydDiagResults));
        page.m_nResultFlowRateIndex = 0;
        // Written without decimals, as "10000", which tells this starting text from a moved depth
        // such as "9700.00".
        page.m_strHydMaxDepth = FormatFixed(steps * stepLength, 0);
        page.m_strResultDepth = page.m_strHydMaxDepth;
    }
    const GridModel& Sections() const { return doc.m_engineeringPage.m_sectionResultsGrid; }
    const GridModel& Bit() const { return doc.m_engineeringPage.m_bitResultsGrid; }
    const GridModel& Ecd() const { return doc.m_engineeringPage.m_ecdAtDepthGrid; }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
};

TEST_F(HydraulicsResultsDisplayTest, TheChosenDepthAndFlowRateFillTheThreeGrids) {
    Write(3, 100, 100.0);
    // The index is zero-based, so 1 picks F2; the depth is still the deepest one set by Write,
    // hence S100.
    ChooseHydraulicsResultFlowRate(doc, 1);
    // Fields 13 to 22 of the interval rows: the second flow rate's cells from
    // the description on.
    ASSERT_EQ(Sections().Rows(), 3);
    EXPECT_EQ(Sections().TextMatrix(1, 0), "1");
    EXPECT_EQ(Sections().TextMatrix(1, 1), "S100F2c1");
    EXPECT_EQ(Sections().TextMatrix(2, 10), "S100F2c10");
    // The bit row and the surface-loss row.
    ASSERT_EQ(Bit().Rows(), 3);
    EXPECT_EQ(Bit().TextMatrix(1, 1), "S100F2b0");
    EXPECT_EQ(Bit().TextMatrix(1, 2), "S100F2b1");
    // The bit grid skips some of the file's cells: column 6 takes cell 9, not cell 5.
    EXPECT_EQ(Bit().TextMatrix(1, 6), "S100F2b9");
    EXPECT_EQ(Bit().TextMatrix(2, 1), "Surface Losses");
    // Every flow rate's SPP, annular loss, clean and dirty ECD at the depth.
    ASSERT_EQ(Ecd().Cols(), 4);
    for (int v = 1; v <= 3; ++v) {
        const std::string tag = "S100F" + FormatInt(v) + "s";
        EXPECT_EQ(Ecd().TextMatrix(0, v), FormatFixed(100.0 * v, 2));
        // The four values come from cells 3, 9, 5 and 7 of the summary row, in grid order rather
        // than file order.
        EXPECT_EQ(Ecd().TextMatrix(1, v), tag + "3");
        EXPECT_EQ(Ecd().TextMatrix(2, v), tag + "9");
        EXPECT_EQ(Ecd().TextMatrix(3, v), tag + "5");
        EXPECT_EQ(Ecd().TextMatrix(4, v), tag + "7");
    }
}

TEST_F(HydraulicsResultsDisplayTest, TheSpinWalksUpFromTheCalculationDepth) {
    // Each position is one step up from the maximum depth, 100 at length unit 1 and 30 at unit 3:
    // 10000 - 3 * 100 = 9700 and 3000 - 3 * 30 = 2910. Position 100 reaches 0 and is still
    // accepted; 101 would pass the surface, so the move is refused and the depth text stays.
    struct Case {
        int lengthUnit;
        double stepLength;
        int position;
        bool moves;
        const char* depth;
    } cases[] = {{1, 100.0, 3, true, "9700.00"}, {3, 30.0, 3, true, "2910.00"}, {1, 100.0, 100, true, "0.00"},
                 {1, 100.0, 101, false, "10000"}};
    for (const Case& c : cases) {
        doc.m_nLengthUnit = c.lengthUnit;
        Write(1, 100, c.stepLength);
        EXPECT_EQ(MoveHydraulicsResultDepth(doc, c.position), c.moves) << c.position;
        EXPECT_EQ(doc.m_engineeringPage.m_strResultDepth, c.depth);
    }
    doc.m_nLengthUnit = 1;
    Write(1, 100, 100.0);
    ASSERT_TRUE(MoveHydraulicsResultDepth(doc, 3));
    EXPECT_EQ(doc.m_engineeringPage.m_nDepthSpinPosition, 3);
    // The move also refills the grids, from the block at 9,700.
    EXPECT_EQ(Ecd().TextMatrix(1, 1), "S97F1s3");
}

TEST_F(HydraulicsResultsDisplayTest, ADepthPastEveryEntryTakesTheLast) {
    Write(1, 5, 100.0);
    ShowHydraulicsResults(doc, 20000.0);
    EXPECT_EQ(Sections().TextMatrix(1, 1), "S5F1c1");
    // A depth between entries takes the next deeper one: 250 reads the block at 300.
    ShowHydraulicsResults(doc, 250.0);
    EXPECT_EQ(Sections().TextMatrix(1, 1), "S3F1c1");
}

TEST_F(HydraulicsResultsDisplayTest, TwentyFlowRatesGiveTwentyColumns) {
    Write(20, 2, 100.0);
    ShowHydraulicsResults(doc, 200.0);
    // One label column and 20 flow rates.
    ASSERT_EQ(Ecd().Cols(), 21);
    EXPECT_EQ(Ecd().TextMatrix(0, 20), "2000.00");
    EXPECT_EQ(Ecd().TextMatrix(1, 20), "S2F20s3");
    EXPECT_EQ(Ecd().TextMatrix(4, 20), "S2F20s7");
    for (int col = 1; col <= 20; ++col)
        EXPECT_FALSE(Ecd().ColHidden(col)) << col;
}

TEST_F(HydraulicsResultsDisplayTest, AMissingFileIsReportedAndEmptiesTheEcdGrid) {
    Write(2, 3, 100.0);
    ShowHydraulicsResults(doc, 300.0);
    // Proves the grid was filled, so that the empty cell below is the result of the failed read.
    ASSERT_FALSE(Ecd().TextMatrix(1, 1).empty());
    std::remove(doc.m_strHydDiagResults.c_str());
    ui.ExpectMessage("Error: Could not open results file");
    ShowHydraulicsResults(doc, 300.0);
    EXPECT_EQ(Ecd().TextMatrix(1, 1), "");
    // Only the values are emptied; the flow rate headings remain.
    EXPECT_EQ(Ecd().TextMatrix(0, 2), "200.00");
    // The spin stays while there is nothing to read.
    EXPECT_FALSE(MoveHydraulicsResultDepth(doc, 1));
    EXPECT_EQ(doc.m_engineeringPage.m_strResultDepth, "300");
}

TEST_F(HydraulicsResultsDisplayTest, NothingIsShownWithoutAChosenFlowRate) {
    Write(1, 2, 100.0);
    // Set after Write, which chooses the first flow rate.
    doc.m_engineeringPage.m_nResultFlowRateIndex = -1;
    ShowHydraulicsResults(doc, 200.0);
    EXPECT_EQ(Sections().TextMatrix(1, 1), "");
}

} // namespace
