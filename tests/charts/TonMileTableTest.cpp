/*
 * Checks how a tab-separated hook-load file becomes a table of trip-in and trip-out choices, and
 * how ton-miles are summed from it down to a given depth. ReadTable sends the bytes through a real
 * file, so each case covers reading, heading layout and unit choice before the calculation.
 * Results are compared as text with two decimals, and an empty text means that no number can be
 * given.
 */
#include "charts/TonMileTable.h"

#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Rotating, two pick-up and two slack-off columns; loads in the weight unit.
const char* const kHookLoads = "MD (ft)\tRotating (klbs)\tPU 0.2 (klbs)\tPU 0.3 (klbs)\tSO 0.2 (klbs)\tSO 0.3 (klbs)\t\r\n"
                               "1000\t110\t120\t125\t100\t95\t\r\n"
                               "2000\t160\t170\t175\t150\t145\t\r\n";

// The defaults are feet and klbs. Reading is expected to succeed even for an empty file or
// unusable headings; whether the table can be used is a separate question, answered by IsLaidOut.
TonMileTable ReadTable(const std::string& bytes, int lengthUnit = 1, int weightUnit = 1) {
    ScratchFolder folder;
    WriteWholeFile(folder.File("TND_HL_Results0.txt"), bytes);
    TonMileTable table;
    EXPECT_TRUE(ReadTonMileTable(folder.File("TND_HL_Results0.txt"), lengthUnit, weightUnit, table));
    return table;
}

} // namespace

TEST(TonMileTable, ListsFromTheHeadings) {
    const TonMileTable table = ReadTable(kHookLoads);
    EXPECT_DOUBLE_EQ(table.m_dMaxDepth, 2000.0);
    // Rotating comes first in both lists, so index 0 means rotating either way and index 1 the
    // first slack-off or pick-up column. The round-trip cases rely on this.
    EXPECT_EQ(table.m_tripIn, (std::vector<std::string>{"Rotating (klbs)", "SO 0.2 (klbs)", "SO 0.3 (klbs)"}));
    EXPECT_EQ(table.m_tripOut, (std::vector<std::string>{"Rotating (klbs)", "PU 0.2 (klbs)", "PU 0.3 (klbs)"}));
}

// Round trip: (running-in + pulling-out load) x length / (2000 lb x 5280 ft).
TEST(TonMileTable, RoundTripSums) {
    // In each row the chosen pair adds up to twice the rotating load, 100 + 120 = 95 + 125 = 220,
    // which is why three column choices share 51.14. Changing one load in the file changes these
    // sums.
    const struct {
        const char* what;
        int lengthUnit, weightUnit, tripIn, tripOut;
        double depth;
        const char* expected;
    } cases[] = {
        {"whole trip", 1, 1, 1, 1, 2000.0, "51.14"},    // (220 x 1000 + 320 x 1000) / 10560
        {"between rows", 1, 1, 1, 1, 1500.0, "20.83"},  // the deeper row is left out, no part step
        {"equal to the first row", 1, 1, 1, 1, 1000.0, "20.83"},
        {"surface", 1, 1, 1, 1, 0.0, "0.00"},
        {"rotating both ways", 1, 1, 0, 0, 2000.0, "51.14"}, // (2 x 110 + 2 x 160) x 1000 / 10560
        {"second columns", 1, 1, 2, 2, 2000.0, "51.14"},     // 95 + 125, 145 + 175
        {"metres", 3, 1, 1, 1, 2000.0, "167.77"},
        {"tonnes", 1, 2, 1, 1, 2000.0, "112.74"}, // 51.136 x 2.2046226 lb a kg
        {"kdaN", 1, 3, 1, 1, 2000.0, "114.96"},   // 51.136 x 2.2480894 lbf a daN
    };
    for (const auto& c : cases) {
        const TonMileTable table = ReadTable(kHookLoads, c.lengthUnit, c.weightUnit);
        EXPECT_EQ(CalculateTonMiles(table, c.tripIn, c.tripOut, c.depth), c.expected) << c.what;
    }
}

// A usable depth comes back as typed, without reformatting. Text that is too deep, not a number or
// negative is replaced by the deepest row, 2000, with two decimals.
TEST(TonMileTable, DepthTextFallsBackToTheDeepestRow) {
    const TonMileTable table = ReadTable(kHookLoads);
    EXPECT_EQ(TonMileDepthText(table, "1500"), "1500");
    EXPECT_EQ(TonMileDepthText(table, "2000.00"), "2000.00");
    EXPECT_EQ(TonMileDepthText(table, "2500"), "2000.00");
    EXPECT_EQ(TonMileDepthText(table, "15a0"), "2000.00");
    EXPECT_EQ(TonMileDepthText(table, "-5"), "2000.00");
}

// A file the lists cannot be laid out from shows no ton-miles.
TEST(TonMileTable, FileWithoutTheHeadingsGivesNoNumber) {
    // In turn: no rotating column, slack-off ahead of pick-up, no slack-off column, and no
    // content.
    for (const char* bytes : {"MD\tPU\tSO\t\r\n1000\t1\t2\t\r\n", "MD\tRotating\tSO\tPU\t\r\n1000\t1\t2\t3\t\r\n",
                              "MD\tRotating\tPU\t\r\n1000\t1\t2\t\r\n", ""}) {
        const TonMileTable table = ReadTable(bytes);
        EXPECT_FALSE(table.IsLaidOut()) << bytes;
        EXPECT_EQ(CalculateTonMiles(table, 1, 1, 1000.0), "") << bytes;
    }
    TestUserInterface ui;
    ui.ExpectMessage("No results: press Calculate first");
    // Unlike a file with wrong headings, a missing file makes the read itself fail with a message
    // and leaves the lists empty.
    TonMileTable table;
    EXPECT_FALSE(ReadTonMileTable("/nonexistent/TND_HL_Results0.txt", 1, 1, table));
    EXPECT_TRUE(table.m_tripIn.empty());
}
