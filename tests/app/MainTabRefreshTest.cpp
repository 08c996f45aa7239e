/*
 * Checks that recomputing the well geometry's TVD column reads each depth off the actual surveys,
 * and what becomes of a row for which no TVD can be had.
 */
#include "app/MainTabRefresh.h"

#include "document/ProjectDocument.h"

#include <gtest/gtest.h>

TEST(MainTabRefresh, WellGeometryTvdsFollowTheSurveys) {
    ProjectDocument doc;
    GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    grid.SetRows(5);
    const char* rows[][5] = {{"1", "1000", "", "12.415", "13.375"},
                             {"0", "", "stale", "8.5", "8.5"},
                             {"0", "4000", "old", "8.5", "8.5"},
                             {"0", "9000", "keep", "8.5", "8.5"}};
    // Row 0 and column 0 of the grid are skipped, so rows[2][1], "4000", lands in cell (3, 2) and
    // the TVD texts in column 3.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            grid.SetTextMatrix(r + 1, c + 1, rows[r][c]);
    // The survey is vertical down to 5000, so TVD equals MD that far; 9000 lies past the last
    // station and its old "keep" must go.
    doc.m_surveysPage.m_actualSurveys = {{"", "MD", "Inc", "Azi", "TVD", "N", "E"},
                                         {"1", "0", "0", "0", "0", "0", "0"},
                                         {"2", "5000", "0", "0", "5000", "0", "0"}};
    // The page counts four rows; a count past the grid must not overrun it.
    for (int count : {4, 40}) {
        doc.m_drillStringPage.m_nWellGeometryCount = count;
        RecomputeWellGeometryTvds(doc);
        EXPECT_EQ(grid.TextMatrix(1, 3), "1000.000");
        EXPECT_EQ(grid.TextMatrix(2, 3), "stale") << "a row without MD is left alone";
        EXPECT_EQ(grid.TextMatrix(3, 3), "4000.000");
        EXPECT_EQ(grid.TextMatrix(4, 3), "") << "below the surveys the TVD is unknown";
    }
}
