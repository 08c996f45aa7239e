// EMW interpolation in the pore and fracture tables, and the pore and
// fracture pressures at a depth.

#include "engines/casing/GradientTables.h"

#include <gtest/gtest.h>

namespace {

// A table as the pressure-gradients window keeps it: row 0 empty, cells
// 1 MD, 2 TVD, 3 pressure, 4 EMW.
GridStringTable GradientTable(const std::vector<std::pair<const char*, const char*>>& rows, bool blankRow) {
    GridStringTable table{{}};
    for (const auto& [md, emw] : rows)
        table.push_back({"", md, md, "", emw});
    if (blankRow)
        table.push_back({"", "", "", "", ""});
    return table;
}

TEST(GradientTablesTest, InterpolatesInMdBetweenRowsAndFromZeroAboveTheFirst) {
    const GridStringTable table = GradientTable({{"2000", "9.0"}, {"4000", "11.0"}, {"6000", "12.0"}}, true);
    struct Case {
        double md;
        double emw;
    };
    const Case cases[] = {
        {1000.0, 4.5}, {2000.0, 9.0}, {3000.0, 10.0}, {5000.0, 11.5}, {6000.0, 12.0}, {6000.5, -999.25}, {0.0, 0.0},
    };
    for (const Case& c : cases) {
        int start = 1;
        EXPECT_NEAR(InterpolateGradientAtMd(table, 0.0, &start, c.md), c.emw, 1e-9) << c.md;
    }
}

TEST(GradientTablesTest, OneRowNeedsItsBlankRowAndEmptyTablesAreMissing) {
    int start = 1;
    EXPECT_DOUBLE_EQ(InterpolateGradientAtMd(GradientTable({{"2000", "9.0"}}, false), 0.0, &start, 1000.0), -999.25);
    start = 1;
    EXPECT_DOUBLE_EQ(InterpolateGradientAtMd(GradientTable({{"2000", "9.0"}}, true), 0.0, &start, 1000.0), 4.5);
    start = 1;
    EXPECT_DOUBLE_EQ(InterpolateGradientAtMd(GridStringTable{}, 0.0, &start, 1000.0), -999.25);
    // A first row at the surface makes a bracket of no height.
    start = 1;
    EXPECT_DOUBLE_EQ(
        InterpolateGradientAtMd(GradientTable({{"0", "9.0"}, {"2000", "10.0"}}, true), 0.0, &start, 0.0), -999.25);
}

TEST(GradientTablesTest, TheStartRowStepsDownTheWellWithTheCaller) {
    const GridStringTable table = GradientTable({{"2000", "9.0"}, {"4000", "11.0"}, {"6000", "12.0"}}, true);
    int start = 1;
    InterpolateGradientAtMd(table, 0.0, &start, 3000.0);
    EXPECT_EQ(start, 3);
    EXPECT_DOUBLE_EQ(InterpolateGradientAtMd(table, 0.0, &start, 5000.0), 11.5);
    EXPECT_EQ(start, 4);
    // Once past a bracket, a shallower MD is not found again.
    EXPECT_DOUBLE_EQ(InterpolateGradientAtMd(table, 0.0, &start, 1000.0), -999.25);
    EXPECT_EQ(start, 4);
    // The depth offset moves the whole table down.
    start = 1;
    EXPECT_DOUBLE_EQ(InterpolateGradientAtMd(table, 1000.0, &start, 2000.0), 6.0);
}

TEST(GradientTablesTest, PressuresAreTheHydrostaticOfTheEmwsInBaseUnits) {
    const GridStringTable pore = GradientTable({{"2000", "9.0"}, {"4000", "11.0"}}, true);
    const GridStringTable frac = GradientTable({{"2000", "14.0"}, {"4000", "16.0"}}, true);
    const PoreFracturePressures at = PorePressuresAt(pore, frac, 3000.0, 2900.0);
    EXPECT_DOUBLE_EQ(at.poreEmw, 10.0);
    EXPECT_DOUBLE_EQ(at.fracEmw, 15.0);
    EXPECT_NEAR(at.porePressure, 0.052 * 10.0 * 2900.0, 1e-9);
    EXPECT_NEAR(at.fracPressure, 0.052 * 15.0 * 2900.0, 1e-9);

    // Tables in metres and sg: 914.4 m = 3000 ft (3.2808 ft/m), 1.2 sg = 10.01448 ppg.
    const GridStringTable poreMetric = GradientTable({{"609.6", "1.08"}, {"1219.2", "1.32"}}, true);
    const PoreFracturePressures metric = PorePressuresAt(poreMetric, frac, 3000.0, 3000.0, 3.2808, 8.3454);
    EXPECT_NEAR(metric.poreEmw, 1.2 * 8.3454, 1e-3);
    // Beyond the table the marker stays a marker.
    EXPECT_DOUBLE_EQ(PorePressuresAt(pore, frac, 9000.0, 9000.0).poreEmw, -999.25);
}

} // namespace
