// EMW interpolation in the pore and fracture tables, and the pore and
// fracture pressures at a depth.

#include "engines/casing/GradientTables.h"
#include "base/DepthPlacement.h"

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

// A prognosis as it comes, by TVD, in a well that lands horizontal at
// 8,000 ft TVD: the 8,500 ft row lies below the well and has no MD.
GridStringTable Prognosis(const char* deepestEmw) {
    return GridStringTable{{},
                           {"", "2000.00", "2000", "", "8.7"},
                           {"", "6000.00", "6000", "", "9.0"},
                           {"", "", "8500", "", deepestEmw},
                           {"", "", "", "", ""}};
}

TEST(GradientTablesTest, ATableTypedByTvdIsReadByTvdRowsBelowTheWellIncluded) {
    // Linear in TVD between the rows: at 7,000 ft, 9.0 + (11.0 - 9.0) x
    // 1,000 / 2,500 = 9.80 ppg; at 8,000 ft (TD's TVD), 9.0 + 2.0 x 2,000 /
    // 2,500 = 10.60 ppg; above the first row from 0 at the surface, at
    // 1,000 ft 8.7 / 2 = 4.35 ppg; on the deepest row 11.0, below it
    // nothing. The MD given beside the TVD plays no part (the MD column
    // ends at 6,000 ft: read by MD, TD at 16,000 ft would read nothing).
    const GridStringTable pore = Prognosis("11.0");
    ASSERT_TRUE(GradientTableReadByTvd(pore, true));
    struct Case {
        double md, tvd, emw;
    } cases[] = {
        {1000.0, 1000.0, 4.35}, {7047.20, 7000.0, 9.80}, {16000.0, 8000.0, 10.60},
        {16000.0, 8500.0, 11.0}, {16000.0, 8500.004, 11.0}, {16000.0, 8500.5, -999.25},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(InterpolateGradientAt(pore, true, c.md, c.tvd, PrognosisKind::Pore, kDepthToleranceFeet), c.emw, 1e-9) << c.tvd << " ft TVD";
    // Pressures at the TVD: 0.052 x 10.60 x 8,000 = 4,409.60 psi.
    const PoreFracturePressures at = PorePressuresAt(pore, Prognosis("16.25"), 16000.0, 8000.0, 1.0, 1.0, true);
    EXPECT_NEAR(at.poreEmw, 10.60, 1e-9);
    EXPECT_NEAR(at.porePressure, 4409.60, 1e-6);
    // The fracture table here is the same prognosis with 16.25 ppg at
    // 8,500 ft: 9.0 + 7.25 x 0.8 = 14.80 ppg at 8,000 ft.
    EXPECT_NEAR(at.fracEmw, 14.80, 1e-9);
}

TEST(GradientTablesTest, TablesTypedByMdOrWithoutTvdsAreReadByMd) {
    // Typed by MD, a table keeps its MD reading even where its rows carry
    // the TVDs the path gives them: along a horizontal hole many MDs share
    // one TVD. A table typed by TVD with a row lacking its TVD is read by
    // MD as well.
    const GridStringTable byMd = GridStringTable{{},
                                                 {"", "6000", "6000.00", "", "9.0"},
                                                 {"", "9141.59", "8000.00", "", "10.0"},
                                                 {"", "16000", "8000.00", "", "12.0"},
                                                 {"", "", "", "", ""}};
    EXPECT_FALSE(GradientTableReadByTvd(byMd, false));
    // Half way along the lateral, MD 12,570.80: 10.0 + 2.0 x 0.5 = 11.0.
    EXPECT_NEAR(InterpolateGradientAt(byMd, false, 12570.795, 8000.0, PrognosisKind::Pore, kDepthToleranceFeet), 11.0, 1e-6);
    GridStringTable missingTvd = Prognosis("11.0");
    missingTvd[2][2].clear();
    EXPECT_FALSE(GradientTableReadByTvd(missingTvd, true));
    EXPECT_FALSE(GradientTableReadByTvd(GridStringTable{{}, {"", "", "", "", ""}}, true));
}

} // namespace
