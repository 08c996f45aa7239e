// The pipe-stretch results file gives the stretch in the project's diameter
// unit: the run works in inches, a millimetre project reads millimetres.
#include "engines/torque_drag/TorqueDragResults.h"
#include "engines/torque_drag/TorqueDragRun.h"
#include "torque_drag/TorqueDragResultsFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds the results of one bit depth and one friction pair by hand and checks the table made from
// them, so no engine run is involved.
TEST(TorqueDragStretchFile, StretchInTheDiameterUnit) {
    // 12 in of stretch at 3,000 m: 12 x 25.4 = 304.80 mm.
    const struct {
        // Inches are divided by this factor to reach the shown unit: 12 / (1 / 25.4) = 304.80.
        double diameterFactor; // in per diameter unit
        const char* label;
        const char* heading;
        const char* stretch;
    } cases[] = {{1.0, "(in)", "Stretch PU (in) @ ", "12.00"}, {1.0 / 25.4, "(mm)", "Stretch PU (mm) @ ", "304.80"}};
    for (const auto& c : cases) {
        TorqueDragResults results;
        TorqueDragDepthRow row;
        row.m_dBitDepth = 3000.0;
        TorqueDragPairSurface pair;
        pair.m_dStretchPickUp = 12.0;
        row.m_pairs.push_back(pair);
        results.m_depths.push_back(row);
        TorqueDragSetup setup;
        // One pair here matches the one entry in the row's m_pairs, which puts the pick-up stretch
        // in column 1.
        setup.m_frictionPairs = {{0.2, 0.3}};
        setup.m_dDiameterFactor = c.diameterFactor;
        setup.m_strDiameterLabel = c.label;
        setup.m_strLengthLabel = "(m)";
        TorqueDragResultsPaths paths;
        paths.m_strStretch = "stretch.txt";
        const auto tables = TorqueDragResultsTables(results, setup, paths, {}, 0);
        // Without this flag the test would pass with nothing checked if no table carried the
        // stretch path.
        bool found = false;
        for (const TorqueDragResultsTable& table : tables) {
            if (table.m_strPath != "stretch.txt")
                continue;
            found = true;
            // Asserted, not expected, because rows 0 and 2 are indexed below.
            ASSERT_EQ(table.m_rows.size(), 3u) << "headings, the surface and the one depth";
            ASSERT_GT(table.m_rows[0].size(), 1u);
            EXPECT_EQ(table.m_rows[0][1].rfind(c.heading, 0), 0u) << table.m_rows[0][1];
            ASSERT_GT(table.m_rows[2].size(), 1u);
            // Compared as text, so the two decimals are checked too.
            EXPECT_EQ(table.m_rows[2][1], c.stretch) << c.label;
        }
        EXPECT_TRUE(found) << c.label;
    }
}

} // namespace
