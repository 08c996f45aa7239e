// The well-control panel: its results from its depths and inputs (MW 10 ppg),
// its tables in each unit system, its place in the window's state, and the
// kick-tolerance sensitivity table with its chart record.

#include "base/DepthPlacement.h"
#include "hydraulics/WellControlPanel.h"
#include "hydraulics/PressureGradients.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/CWellControl.h"
#include "engines/hydraulics/PressurePrognosis.h"
#include "engines/hydraulics/KickIntensity.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "tests/support/Fixtures.h"
#include "tests/hydraulics/HorizontalWellFixtureProject.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct PanelFixture {
    GridModel depths{kKtDepthRows, kKtDepthColumns};
    GridModel panel{kWellControlRows, kWellControlColumns};
    WellControlEdits edits;
    CWellControl formulas;

    PanelFixture() {
        // Shoe at 5,000 ft under 14 ppg; open hole at 10,000 ft, 9 ppg pore, 15 ppg fracture.
        depths.SetTextMatrix(1, 2, "5000.00");
        depths.SetTextMatrix(1, 5, "14.00");
        depths.SetTextMatrix(2, 2, "10000.00");
        depths.SetTextMatrix(2, 3, "0.00");
        depths.SetTextMatrix(2, 4, "9.00");
        depths.SetTextMatrix(2, 5, "15.00");
        const char* inputs[5] = {"0.110", "0.0", "0.500", "8.55", "0.190"};
        for (int col = 0; col < 5; ++col)
            panel.SetTextMatrix(1, col, inputs[col]);
        panel.SetTextMatrix(5, 4, "50.000");
        edits.mudWeight = "10";
        edits.waterDepth = "0.0";
        edits.airGap = "0.0";
        edits.scr = "400";
        edits.sidp = "520";
    }
    std::string Cell(int row, int col) const { return panel.TextMatrix(row, col); }
};

} // namespace

TEST(WellControlPanelTest, ResultsOfTheWorkedWell) {
    PanelFixture f;
    UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
    EXPECT_EQ(f.Cell(3, 0), "1038.00") << "MAASP";
    // MASP at the wellhead onshore: 0.052 x 9 x 10,000 - 0.11 x 10,000 and
    // 0.052 x 14 x 5,000 - 0.11 x 5,000 (Bourgoyne et al., ch. 4).
    EXPECT_EQ(f.Cell(3, 1), "3580.00") << "MASP (Pore)";
    EXPECT_EQ(f.Cell(3, 2), "3090.00") << "MASP (Frac)";
    EXPECT_EQ(f.Cell(3, 4), "10.50") << "kick EMW";
    // The kick pressure is the formation's, 0.052 x 10.5 x 10,000, as the
    // pore table and the casing loads give it.
    EXPECT_EQ(f.Cell(3, 3), "5460.00") << "kick pressure";
    // Kick tolerance by both limits (Grace, Blowout and Well Control
    // Handbook, ch. 2), vertical hole: H = (1,038 - 259.5) / 0.409 =
    // 1,903.42 ft, 361.65 bbl at the bottom; circulated below the shoe it
    // stands at 14 x 0.0519 x 5,000 = 3,633 psi against the kick pressure
    // shown, 5,460 psi in the formation, by Boyle's law on absolute
    // pressures (+ 14.696 psi): 361.65 x 3,647.70 / 5,474.70 = 240.96 bbl,
    // the smaller. Swabbed 482.20 x 3,647.70 / 5,214.70 = 337.30; operator
    // (KI 1.0) 241.10 x 3,647.70 / 5,734.70 = 153.35, each shown rounded
    // down. The intensity for 50 bbl (263.16 ft of influx): at the bottom
    // KI <= (1,038 - 263.16 x 0.409) / 519 = 1.7926 ppg, below the shoe KI
    // <= (1,038 x 3,647.70 - 263.16 x 0.409 x 5,214.70) / (10,000 x (0.0519
    // x 3,647.70 + 0.052 x 263.16 x 0.409)) = 1.6546 ppg: 11.6546, shown
    // rounded down.
    EXPECT_EQ(f.Cell(5, 0), "240.96") << "kick tolerance";
    EXPECT_EQ(f.Cell(5, 1), "11.65") << "kick tolerance as a mud weight";
    EXPECT_EQ(f.Cell(5, 2), "337.30") << "swabbed";
    EXPECT_EQ(f.Cell(5, 3), "153.35") << "operator";
    EXPECT_EQ(f.edits.killMudWeight, "11.00");
    EXPECT_EQ(f.edits.icp, "920.00");
    EXPECT_EQ(f.edits.fcp, "440.00");
}

TEST(WellControlPanelTest, ASmallMetricWellOnTheMetricDefaultsAsTheyRead) {
    // Shoe at 1,000 m (3,280.84 ft) under 1.60 sg (13.35264 ppg); open hole
    // at 1,500 m (4,921.26 ft), pore 1.20 sg (10.01448 ppg); mud 1.25 sg
    // (10.43175 ppg), vertical, an annulus of 0.1 bbl/m (0.03048 bbl/ft).
    // The panel's metric defaults as they read: influx 0.025 bar/m = 0.025 x
    // 14.50377 / 3.28084 = 0.1105188 psi/ft, kick intensity 0.060 sg =
    // 0.500724 ppg, pit gain 50 bbl.
    //   MAASP = (13.35264 - 10.43175) x 0.0519 x 3,280.84 = 497.36 psi
    //   = 34.29 bar.
    //   MASP (Pore) = 0.052 x 10.01448 x 4,921.26 - 0.1105188 x 4,921.26
    //   = 2,562.76 - 543.89 = 2,018.87 psi = 139.20 bar.
    //   MASP (Frac) = 0.052 x 13.35264 x 3,280.84 - 0.1105188 x 3,280.84
    //   = 2,278.01 - 362.59 = 1,915.42 psi = 132.063 bar, shown rounded up
    //   132.07 (what the wellhead must hold).
    //   Kick pressure, the formation's: (10.43175 + 0.500724) x 0.052 x
    //   4,921.26 = 2,797.68 psi = 192.893 bar, shown rounded up 192.90.
    //   H = (497.36 - 0.500724 x 0.0519 x 4,921.26) / (10.43175 x 0.0519 -
    //   0.1105188) = (497.36 - 127.89) / 0.430889 = 857.45 ft: 26.13 bbl at
    //   the bottom; below the shoe, expanded from the kick pressure, 26.13 x
    //   (497.36 + 10.43175 x 0.0519 x 3,280.84 + 14.696) / (2,797.68 +
    //   14.696) = 26.13 x 2,288.32 / 2,812.38 = 21.27 bbl, the smaller.
    //   Swabbed: H = 497.36 / 0.430889 = 1,154.26 ft, 35.18 bbl, below the
    //   shoe 35.18 x 2,288.32 / (0.052 x 10.43175 x 4,921.26 + 14.696 =
    //   2,684.24) = 29.99 bbl.
    //   Operator (KI = 1.25 - 1.20 sg = 0.41727 ppg): H = (497.36 - 106.58)
    //   / 0.430889 = 906.92 ft, 27.64 bbl, below the shoe 27.64 x 2,288.32 /
    //   (2,776.32 + 14.696) = 22.66 bbl.
    PanelFixture f;
    const GradientUnits metric{3, 2, 2, 1};
    f.formulas = WellControlFormulas(metric);
    SetUpWellControlTables(f.depths, f.panel, metric, "1.03");
    ASSERT_EQ(f.Cell(1, 0), "0.025");
    ASSERT_EQ(f.Cell(1, 2), "0.060");
    ASSERT_EQ(f.Cell(5, 4), "50.000");
    const char* rows[2][6] = {{"1000", "1000", "0", "1.10", "1.60"}, {"1500", "1500", "0", "1.20", "1.70"}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 5; ++col)
            f.depths.SetTypedText(row, col, rows[row - 1][col - 1]);
    f.panel.SetTypedText(1, 4, "0.1");
    f.edits.mudWeight = "1.25";
    UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
    EXPECT_EQ(f.Cell(3, 0), "34.29") << "MAASP";
    EXPECT_EQ(f.Cell(3, 1), "139.20") << "MASP (Pore)";
    EXPECT_EQ(f.Cell(3, 2), "132.07") << "MASP (Frac)";
    EXPECT_EQ(f.Cell(3, 3), "192.90") << "kick pressure";
    // 21.265, 29.993 and 22.664 bbl, shown rounded down.
    EXPECT_EQ(f.Cell(5, 0), "21.26") << "kick tolerance";
    EXPECT_EQ(f.Cell(5, 2), "29.99") << "swabbed";
    EXPECT_EQ(f.Cell(5, 3), "22.66") << "operator";
}

TEST(WellControlPanelTest, ClearedOpenHoleDepthLeavesTheResultsBlankAndLettersReadZero) {
    // Without the open hole's TVD nothing is worked: the results show no
    // figure (0.0 would read as a MAASP of nothing); an input of letters
    // reads 0.0.
    PanelFixture f;
    f.depths.SetTextMatrix(2, 2, "");
    f.panel.SetTextMatrix(1, 1, "abc");
    UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
    EXPECT_EQ(f.Cell(1, 1), "0.0");
    for (int col = 0; col < 5; ++col)
        EXPECT_EQ(f.Cell(3, col), "");
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(f.Cell(5, col), "");
    EXPECT_EQ(f.Cell(5, 4), "50.000") << "the pit gain is an input";
    for (const std::string* edit : {&f.edits.killMudWeight, &f.edits.icp, &f.edits.fcp, &f.edits.riserMargin})
        EXPECT_EQ(*edit, "");
}

TEST(WellControlPanelTest, ImpossibleKickTolerancesAreSaidInWords) {
    // An influx as heavy as the mud (10 ppg of 0.0519 psi/ft a ppg) leaves
    // no height for a kick: words, never "inf" or a number.
    PanelFixture f;
    f.panel.SetTextMatrix(1, 0, "0.519");
    UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
    EXPECT_EQ(f.Cell(3, 0), "1038.00");
    for (int col : {0, 2, 3})
        EXPECT_EQ(f.Cell(5, col), "not known: the influx is not lighter than the mud") << col;
}

TEST(WellControlPanelTest, MaspAtTheWellheadOffshoreAndOnshore) {
    // MASP (Bourgoyne et al., Applied Drilling Engineering, ch. 4): the
    // formation pressure, EMW and TVD from the rig floor, less a 0.1 psi/ft
    // gas column from that depth to the wellhead. Open hole at 12,000 ft TVD
    // with pore 13.0 ppg, shoe at 9,000 ft TVD with fracture 15.5 ppg.
    //   offshore (1,500 ft of water, 80 ft air gap):
    //     8,112 - 0.1 x 10,420 = 7,070 psi; 7,254 - 0.1 x 7,420 = 6,512 psi
    //   onshore: 8,112 - 1,200 = 6,912 psi; 7,254 - 900 = 6,354 psi
    //   offshore in bar (14.5037738 psi a bar, lengths in m, EMWs in sg):
    //     487.46 and 448.99 bar
    struct Case {
        int mudWeightUnit, lengthUnit, pressureUnit;
        const char *poreTvd, *shoeTvd, *pore, *fracture, *gradient, *water, *gap;
        const char *maspPore, *maspFrac;
    } cases[] = {
        {1, 1, 1, "12000", "9000", "13.0", "15.5", "0.1", "1500", "80", "7070.00", "6512.00"},
        {1, 1, 1, "12000", "9000", "13.0", "15.5", "0.1", "0", "0", "6912.00", "6354.00"},
        {2, 3, 2, "3657.6", "2743.2", "1.5577443861288853", "1.8573106142305942", "0.022620594751781936",
         "457.2", "24.384", "487.46", "448.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.water) + " " + std::to_string(c.pressureUnit));
        PanelFixture f;
        f.formulas = WellControlFormulas({c.lengthUnit, c.mudWeightUnit, c.pressureUnit, 1});
        f.depths.SetTextMatrix(1, 2, c.shoeTvd);
        f.depths.SetTextMatrix(1, 5, c.fracture);
        f.depths.SetTextMatrix(2, 2, c.poreTvd);
        f.depths.SetTextMatrix(2, 4, c.pore);
        f.depths.SetTextMatrix(2, 5, c.fracture);
        f.panel.SetTextMatrix(1, 0, c.gradient);
        f.edits.mudWeight = c.pore;
        f.edits.waterDepth = c.water;
        f.edits.airGap = c.gap;
        UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
        EXPECT_EQ(f.Cell(3, 1), c.maspPore) << "MASP (Pore)";
        EXPECT_EQ(f.Cell(3, 2), c.maspFrac) << "MASP (Frac)";
    }
}

TEST(WellControlPanelTest, TheKillMudWeightIsRoundedUpAndTheScheduleUsesIt) {
    // Kill sheet (IWCF; API RP 59): MW 11.0 ppg, SIDPP 520 psi at 10,500 ft
    // TVD: 11.0 + 520 / (0.052 x 10,500) = 11.952 ppg, shown 11.96 (never
    // 11.95); FCP = SCR x KMW / MW = 400 x 11.96 / 11.0 = 434.91 psi.
    // In sg, MW 1.32: 1.32 + 0.95238 / 8.3454 = 1.43412, shown 1.44, FCP
    // 400 x 1.44 / 1.32 = 436.36. In kg/m^3, MW 1,320: 1,320 + 114.12 =
    // 1,434.12, shown 1,435, FCP 400 x 1,435 / 1,320 = 434.85. ICP = SCR +
    // SIDPP = 920 psi in each.
    struct Case {
        int mudWeightUnit;
        const char *mudWeight, *kill, *fcp;
    } cases[] = {{1, "11.0", "11.96", "434.91"}, {2, "1.32", "1.44", "436.36"}, {5, "1320", "1435", "434.85"}};
    for (const Case& c : cases) {
        PanelFixture f;
        f.formulas.m_nMudWeightUnit = c.mudWeightUnit;
        f.depths.SetTextMatrix(2, 2, "10500.00");
        f.edits.mudWeight = c.mudWeight;
        UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
        EXPECT_EQ(f.edits.killMudWeight, c.kill) << c.mudWeightUnit;
        EXPECT_EQ(f.edits.icp, "920.00");
        EXPECT_EQ(f.edits.fcp, c.fcp) << c.mudWeightUnit;
    }
}

TEST(WellControlPanelTest, AShoeThatBreaksDownFirstHasNoKickToleranceAndSaysSo) {
    // The shoe fractures at 14.0 ppg (5,000 ft); the kick is taken at
    // 10,000 ft (pore 9.0 ppg) with 0.5 ppg intensity, 0.11 psi/ft gas,
    // 0.19 bbl/ft (the panel's 0.0519 psi/ft a ppg). Each volume is
    //   V = C (MAASP - KI x 0.0519 x D) / (MW x 0.0519 - g),
    // the swabbed kick with KI = 0, the operator's with KI = MW - pore. A
    // volume below zero is no volume: the shoe breaks down before a kick of
    // that intensity is shut in, and the cell says so.
    //  - MW 14.5: MAASP = 0.0519 x (14.0 - 14.5) x 5,000 = -129.75 psi,
    //    below zero before any kick: all three volumes.
    //  - MW 13.5: MAASP = +129.75 psi; taken (129.75 - 259.5) x 0.19 /
    //    0.59065 = -41.74; swabbed 129.75 x 0.19 / 0.59065 = 41.74 bbl at
    //    the bottom, below the shoe x 3,647.70 / (7,020.0 + 14.696)
    //    (absolute, from the kick pressure 0.052 x 13.5 x 10,000) = 21.64
    //    bbl; operator (KI 4.5 ppg, 2,335.5 psi) below zero.
    //  - MW 10 (the worked well): 240.96, 337.30 and 153.35 bbl (rounded down).
    const std::string none = "no kick tolerance: the shoe breaks down first";
    struct Case {
        const char* mudWeight;
        const char* maasp;
        std::string taken, swabbed, operatorKt;
    } cases[] = {
        {"14.5", "-129.75", none, none, none},
        {"13.5", "129.75", none, "21.64", none},
        {"10", "1038.00", "240.96", "337.30", "153.35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("MW ") + c.mudWeight);
        PanelFixture f;
        f.edits.mudWeight = c.mudWeight;
        UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
        EXPECT_EQ(f.Cell(3, 0), c.maasp) << "MAASP";
        EXPECT_EQ(f.Cell(5, 0), c.taken);
        EXPECT_EQ(f.Cell(5, 2), c.swabbed);
        EXPECT_EQ(f.Cell(5, 3), c.operatorKt);
    }
}

TEST(WellControlPanelTest, DepthsFollowTheListingUnlessManual) {
    PanelFixture f;
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    const SurveyTable listing = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                 {"2", "20000", "0", "0", "20000", "0", "0"}};
    GridModel pore(4, 6), fracture(4, 5);
    const char* poreRows[2][2] = {{"4000.000", "8.000"}, {"12000.000", "12.000"}};
    const char* fracRows[2][2] = {{"4000.000", "14.000"}, {"12000.000", "16.000"}};
    for (int r = 1; r <= 2; ++r) {
        pore.SetTextMatrix(r, 1, poreRows[r - 1][0]);
        pore.SetTextMatrix(r, 4, poreRows[r - 1][1]);
        fracture.SetTextMatrix(r, 1, fracRows[r - 1][0]);
        fracture.SetTextMatrix(r, 4, fracRows[r - 1][1]);
    }
    f.depths.SetTextMatrix(1, 1, "2000");
    f.depths.SetTextMatrix(2, 1, "x");
    GridStringTable poreTable, fractureTable;
    GridToStringTable(pore, poreTable);
    GridToStringTable(fracture, fractureTable);
    const PressurePrognosis prognosis(poreTable, fractureTable, false, listing, kDepthToleranceFeet);
    UpdateKtDepthGrid(f.depths, false, prognosis, "10", f.formulas);
    EXPECT_EQ(f.depths.TextMatrix(1, 2), "2000.00");
    EXPECT_EQ(f.depths.TextMatrix(1, 4), "4.00") << "read from the surface bracket";
    EXPECT_EQ(f.depths.TextMatrix(1, 5), "7.00");
    // An MD that is no number reads 0.0; nothing is worked from it.
    EXPECT_EQ(f.depths.TextMatrix(2, 1), "0.0");
    EXPECT_EQ(f.depths.TextMatrix(2, 2), "");
    EXPECT_EQ(f.depths.TextMatrix(2, 6), "");
    const std::string hydrostatic = f.depths.TextMatrix(1, 6);
    EXPECT_NE(hydrostatic, "0.0");

    // Manual: the typed TVD stays, the mud column follows it.
    f.depths.SetTextMatrix(1, 2, "4000.00");
    f.depths.SetTextMatrix(1, 4, "abc");
    UpdateKtDepthGrid(f.depths, true, prognosis, "10", f.formulas);
    EXPECT_EQ(f.depths.TextMatrix(1, 2), "4000.00");
    EXPECT_EQ(f.depths.TextMatrix(1, 1), "2000");
    EXPECT_EQ(f.depths.TextMatrix(1, 4), "0.0");
    EXPECT_DOUBLE_EQ(CAtof(f.depths.TextMatrix(1, 6)), 2 * CAtof(hydrostatic));
}

// A US survey foot is 1200/3937 m, 1.000002 ft: 20,000 US ft are 20,000.04 ft,
// and the mud column of 16 ppg there is, by the panel's 0.0519 psi/ft a ppg,
// 0.0519 x 16 x 20,000.04 = 16,608.03 psi whichever foot the project uses.
TEST(WellControlPanelTest, AUsSurveyFootDepthHasTheMudColumnOfItsFeet) {
    const struct {
        int lengthUnit;
        const char* tvd;
    } cases[] = {{2, "20000.00"}, {1, "20000.04"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengthUnit);
        PanelFixture f;
        f.formulas = WellControlFormulas({c.lengthUnit, 1, 1, 1});
        f.depths.SetTextMatrix(1, 2, c.tvd);
        const PressurePrognosis none({}, {}, false, SurveyTable{}, kDepthToleranceFeet);
        UpdateKtDepthGrid(f.depths, true, none, "16", f.formulas);
        EXPECT_EQ(f.depths.TextMatrix(1, 6), "16608.03");
    }
}

struct PanelUnitsCase {
    const char* what;
    GradientUnits units;
    const char* influxGradient;
    const char* kickIntensity;
    const char* capacity;
    const char* pitGain;
    const char* influxHeading;
    const char* hydrostaticHeading;
};

class WellControlTablesTest : public ::testing::TestWithParam<PanelUnitsCase> {};

TEST_P(WellControlTablesTest, DefaultsAndHeadingsFollowTheUnits) {
    const PanelUnitsCase& c = GetParam();
    GridModel depths(kKtDepthRows, kKtDepthColumns);
    GridModel panel(kWellControlRows, kWellControlColumns, 1, 0);
    SetUpWellControlTables(depths, panel, c.units, "8.55");
    EXPECT_EQ(panel.TextMatrix(1, 0), c.influxGradient);
    EXPECT_EQ(panel.TextMatrix(1, 1), "0.0");
    EXPECT_EQ(panel.TextMatrix(1, 2), c.kickIntensity);
    EXPECT_EQ(panel.TextMatrix(1, 3), "8.55");
    EXPECT_EQ(panel.TextMatrix(1, 4), c.capacity);
    EXPECT_EQ(panel.TextMatrix(5, 4), c.pitGain);
    EXPECT_EQ(panel.TextMatrix(0, 0), c.influxHeading);
    EXPECT_EQ(depths.TextMatrix(0, 6), c.hydrostaticHeading);
    EXPECT_EQ(depths.TextMatrix(2, 0), "Open Hole");
    // A default is worked as the figure it shows: nothing is kept behind it.
    for (const auto& [row, col] : {std::pair{1, 0}, {1, 2}, {1, 4}, {5, 4}})
        EXPECT_EQ(panel.ValueMatrix(row, col), nullptr) << row << "," << col;
}

// The influx gradient is each unit's own round value of 0.11 psi/ft (one
// bar is 14.5037738 psi, one metre 3.2808399 ft): 0.0248835 bar/m is 0.025,
// 2.48835 kPa/m 2.5, 0.0075842 bar/ft 0.0076 (shown with the fourth decimal
// it needs), 0.3608924 psi/m 0.36.
INSTANTIATE_TEST_SUITE_P(
    Units, WellControlTablesTest,
    ::testing::Values(
        PanelUnitsCase{"oilfield", {1, 1, 1, 1}, "0.110", "0.500", "0.190", "50.000", "Influx Gradient (psi/ft)",
                       "Hydrostatic (psi)"},
        PanelUnitsCase{"bar", {1, 1, 2, 1}, "0.0076", "0.500", "0.190", "50.000", "Influx Gradient (bar/ft)",
                       "Hydrostatic (bar)"},
        PanelUnitsCase{"metric", {3, 2, 3, 2}, "2.500", "0.060", "0.099", "7.949", "Influx Gradient (Kpa/m)",
                       "Hydrostatic (Kpa)"},
        PanelUnitsCase{"m, sg, bar", {3, 2, 2, 1}, "0.025", "0.060", "0.623", "50.000", "Influx Gradient (bar/m)",
                       "Hydrostatic (bar)"},
        PanelUnitsCase{"m, psi", {3, 1, 1, 1}, "0.360", "0.500", "0.623", "50.000", "Influx Gradient (psi/m)",
                       "Hydrostatic (psi)"},
        PanelUnitsCase{"US ft, kg/m^3", {2, 5, 1, 1}, "0.110", "59.913", "0.190", "50.000",
                       "Influx Gradient (psi/Usft)", "Hydrostatic (psi)"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(WellControlTablesTest, ResultCellsAreGreyButThePitGain) {
    GridModel depths(kKtDepthRows, kKtDepthColumns);
    GridModel panel(kWellControlRows, kWellControlColumns, 1, 0);
    SetUpWellControlTables(depths, panel, {}, "8.55");
    EXPECT_FALSE(GridIsCellReadOnly(panel, 1, 0));
    EXPECT_TRUE(GridIsCellReadOnly(panel, 1, 3)) << "the engineering page's sea-water density";
    EXPECT_TRUE(GridIsCellReadOnly(panel, 3, 0));
    EXPECT_TRUE(GridIsCellReadOnly(panel, 5, 3));
    EXPECT_FALSE(GridIsCellReadOnly(panel, 5, 4));
    EXPECT_TRUE(GridIsCellReadOnly(depths, 1, 6)) << "the mud column is always worked";
}

TEST(WellControlTablesTest, DepthsFromTheLastTwoSectionsOfTheWellGeometry) {
    struct Case {
        std::vector<std::string> mds; // rows 1.. of the geometry grid
        const char* shoe;
        const char* openHole;
    };
    const Case cases[] = {{{"1500", "6000", "10000", ""}, "6000", "10000"},
                          {{"1500", "6000", "10000"}, "6000", "10000"},
                          {{"1500", ""}, "0.0", "0.0"}};
    for (const Case& c : cases) {
        GridModel geometry(static_cast<int>(c.mds.size()) + 1, 6);
        for (size_t i = 0; i < c.mds.size(); ++i)
            geometry.SetTextMatrix(static_cast<int>(i) + 1, 2, c.mds[i]);
        GridModel depths(kKtDepthRows, kKtDepthColumns);
        GridModel panel(kWellControlRows, kWellControlColumns, 1, 0);
        SetUpWellControlTables(depths, panel, {}, "8.55");
        KtDepthsFromWellGeometry(depths, geometry);
        EXPECT_EQ(depths.TextMatrix(1, 1), c.shoe);
        EXPECT_EQ(depths.TextMatrix(2, 1), c.openHole);
    }
}

namespace {

// The window's state opened on the panel's fixture project with a vertical
// plan to `planDepth`, MW 10 ppg, SCR 400 psi and SIDP 520 psi.
struct PanelProject {
    ProjectDocument doc;
    PressureGradsState state;

    explicit PanelProject(const char* planDepth = "12000") {
        const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
        if (planDepth)
            doc.m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                            {"2", planDepth, "0", "0", planDepth, "0", "0"}};
        FillWellControlFixtureProject(doc);
        PressureGradientData& g = doc.m_pressureGradients;
        g.m_strMudWeight = "10";
        g.m_strScr = "400";
        g.m_strSidp = "520";
        doc.m_bProjectSaved = 1;
    }
    void Open() { LoadPressureGradsState(doc, state); }
    std::string Cell(int row, int col) const { return state.m_wellControlGrid.TextMatrix(row, col); }
};

} // namespace

TEST(WellControlStateTest, OpeningWorksThePanelFromTheGeometryAndTheTables) {
    PanelProject p;
    p.doc.m_engineeringPage.m_strSeaWaterDensity = "8.60";
    // A stored panel from an earlier save, with its old sea-water density.
    p.doc.m_pressureGradients.m_strWellControlTable =
        "Influx Gradient (psi/ft)|Safety Margin (psi)|Kick IF (ppg)|SW Density (ppg)|Ann Cap (bbls/ft)$"
        "0.110|0.0|0.500|8.55|0.190$a|b|c|d|e$1|2|3|4|5$f|g|h|i|j$6|7|8|9|50.000$x|x|x|x|x#";
    p.Open();
    EXPECT_EQ(p.state.m_ktDepthGrid.TextMatrix(1, 1), "5000");
    EXPECT_EQ(p.state.m_ktDepthGrid.TextMatrix(2, 2), "10000.00");
    EXPECT_EQ(p.state.m_ktDepthGrid.TextMatrix(1, 5), "14.00");
    EXPECT_EQ(p.state.m_ktDepthGrid.TextMatrix(2, 6), "5190.00") << "10 ppg at 10,000 ft";
    EXPECT_EQ(p.Cell(3, 0), "1038.00");
    EXPECT_EQ(p.Cell(5, 0), "240.96") << "the worked well's, limited below the shoe";
    EXPECT_EQ(p.Cell(1, 3), "8.60") << "the page's density, not the stored copy";
    EXPECT_EQ(p.state.m_wellControlGrid.Rows(), kWellControlRows);
    EXPECT_EQ(p.state.m_strKillMudWeight, "11.00");
    EXPECT_EQ(p.state.m_strIcp, "920.00");
    EXPECT_EQ(p.state.m_nSaved, 1);
}

TEST(WellControlStateTest, EditsKeepNumbersOnlyAndSaveWithThePanel) {
    PanelProject p;
    p.Open();
    EXPECT_FALSE(ChangeWellControlEdit(p.state, WellControlEdit::Sidp, "52x"));
    EXPECT_EQ(p.state.m_strSidp, "520") << "the previous text back";
    EXPECT_EQ(p.state.m_nSaved, 0);
    EXPECT_TRUE(ChangeWellControlEdit(p.state, WellControlEdit::Sidp, "1040"));
    EXPECT_EQ(p.state.m_strKillMudWeight, "12.00");
    EXPECT_EQ(p.state.m_strFcp, "480.00");
    p.state.m_wellControlGrid.SetTextMatrix(5, 4, "25");
    AfterWellControlEdit(p.state);
    SaveToProject(p.state, p.doc);
    const PressureGradientData& g = p.doc.m_pressureGradients;
    EXPECT_EQ(g.m_strSidp, "1040");
    EXPECT_EQ(g.m_strKtDepthTable.substr(0, 14), "5000|5000.00|0");
    EXPECT_EQ(g.m_strWellControlTable.substr(0, 25), "Influx Gradient (psi/ft)|");
    EXPECT_NE(g.m_strWellControlTable.find("|25#"), std::string::npos);
}

TEST(WellControlStateTest, ManualDepthsAreKeptAndReopened) {
    PanelProject p;
    p.Open();
    SetManualDepths(p.state, true);
    EXPECT_EQ(p.state.m_nSaved, 0);
    EXPECT_FALSE(GridIsCellReadOnly(p.state.m_ktDepthGrid, 2, 2));
    // A typed TVD stays while the MD changes; the mud column follows the TVD.
    p.state.m_ktDepthGrid.SetTextMatrix(2, 2, "8000");
    p.state.m_ktDepthGrid.SetTextMatrix(2, 1, "11000");
    AfterWellControlEdit(p.state);
    EXPECT_EQ(p.state.m_ktDepthGrid.TextMatrix(2, 2), "8000");
    EXPECT_EQ(p.state.m_ktDepthGrid.TextMatrix(2, 6), "4152.00");
    // The open hole now reaches 11,000 ft MD, where the pore table gives
    // 9.0 + 3.0 x 1,000 / 1,500 = 11.0 ppg, 1.0 over the 10 ppg mud: the
    // kick is the formation's, 0.052 x 11.0 x 8,000 at the typed TVD.
    EXPECT_EQ(p.Cell(3, 3), "4576.00") << "the kick pressure at the typed TVD";
    SaveToProject(p.state, p.doc);
    p.doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(2, 2, "12000");
    PressureGradsState reopened;
    LoadPressureGradsState(p.doc, reopened);
    EXPECT_EQ(reopened.m_ktDepthGrid.TextMatrix(2, 1), "11000") << "typed depths, not the geometry";
    EXPECT_EQ(reopened.m_ktDepthGrid.TextMatrix(2, 2), "8000");
}

TEST(WellControlStateTest, AnotherListingMovesTheDepthsBeforeTheResults) {
    PanelProject p;
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    // Actual surveys: 60 degrees from the surface, TVD half the MD.
    p.doc.m_surveysPage.m_actualSurveys = {headings, {"1", "0", "60", "0", "0", "0", "0"},
                                           {"2", "12000", "60", "0", "6000", "10392.30", "0"}};
    p.Open();
    ChangeSurveyListing(p.state, 0);
    EXPECT_EQ(p.state.m_ktDepthGrid.TextMatrix(1, 2), "2500.00");
    EXPECT_EQ(p.Cell(3, 0), "519.00") << "MAASP at the shoe's new TVD";
}

namespace {

// A surveyed well that was never planned: a 40 degree slant from the surface,
// casing to 10,014.67 ft MD (7,671.68 ft TVD, fracture 14.39 ppg), 8 1/2 in
// open hole to 13,014.68 ft MD (9,969.82 ft TVD, pore 11.6 ppg, fracture
// 15.6 ppg), a 6 3/4 in motor above the bit and 12.5 ppg mud on the first
// page. The panel's record is a new project's.
struct SurveyedWell {
    ProjectDocument doc;
    PressureGradsState state;

    SurveyedWell() {
        const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
        doc.m_surveysPage.m_actualSurveys = {headings, {"1", "0", "40", "0", "0", "0", "0"},
                                             {"2", "20000", "40", "0", "15320.89", "12855.75", "0"}};
        DescribeWellForWellControl(doc, "10014.67", "9.625", "13014.68", "8.500", "12.5");
        PressureGradientData& g = doc.m_pressureGradients;
        g.m_bDepthByMd = 1;
        g.m_strPoreTable = "10014.67|||9.000|NO$13014.68|||11.600|NO$||||#";
        g.m_strFracTable = "10014.67|||14.390$13014.68|||15.600$|||#";
    }
    void Open() { LoadPressureGradsState(doc, state); }
    std::string Cell(int row, int col) const { return state.m_wellControlGrid.TextMatrix(row, col); }
};

} // namespace

TEST(WellControlStateTest, ANewPanelTakesTheMudAndTheAnnulusOfTheWell) {
    // Annulus (8.5^2 - 6.75^2) / 1029.4 = 0.0259253 bbl/ft, shown to the four
    // decimals the casing program's column has and worked as it is. MAASP
    // (14.39 - 12.5) x 0.0519 x 7671.68 = 752.52 psi lets (752.52 - 0.5 x
    // 0.0519 x 9969.82) / (12.5 x 0.0519 - 0.11) = 916.58 ft of influx rise,
    // 0.0259253 / cos 40 x 916.58 = 31.02 bbl at the bottom; below the 40
    // deg shoe it stands at 752.52 + 12.5 x 0.0519 x 7671.68 = 5,729.53 psi
    // against the kick pressure 0.052 x 13.0 x 9969.82 = 6,739.60 psi, by
    // Boyle's law on absolute pressures (+ 14.696 psi): 31.02 x 5,744.22 /
    // 6,754.29 = 26.38 bbl. Swabbed 47.27 x 5,744.22 / 6,495.08 = 41.807;
    // operator (KI 0.9) 18.02 x 5,744.22 / 6,961.67 = 14.867: shown rounded
    // down. The 50 bbl pit gain is more than the margin takes even with no
    // underbalance: 12.5 - 0.084 = 12.416 at the bottom, 12.2497 below the
    // shoe (the exact inverse of the volume), shown rounded down. The
    // default 0.190 bbl/ft would make the kick tolerance about 193 bbl.
    SurveyedWell w;
    w.Open();
    EXPECT_EQ(w.state.m_nSurveyListing, 0) << "the empty well plan gives way to the actual surveys";
    EXPECT_EQ(w.state.m_ktDepthGrid.TextMatrix(1, 2), "7671.68");
    EXPECT_EQ(w.state.m_ktDepthGrid.TextMatrix(2, 2), "9969.82");
    EXPECT_EQ(w.state.m_ktDepthGrid.TextMatrix(2, 3), "40.00");
    EXPECT_EQ(w.state.m_ktDepthGrid.TextMatrix(2, 4), "11.60");
    EXPECT_EQ(w.state.m_strMudWeight, "12.5");
    EXPECT_EQ(w.Cell(1, 4), "0.0259");
    EXPECT_EQ(w.Cell(3, 0), "752.52") << "MAASP";
    EXPECT_EQ(w.Cell(5, 0), "26.38") << "kick tolerance";
    EXPECT_EQ(w.Cell(5, 1), "12.24") << "kick tolerance as a mud weight";
    EXPECT_EQ(w.Cell(5, 2), "41.80") << "swabbed";
    EXPECT_EQ(w.Cell(5, 3), "14.86") << "operator";
    EXPECT_EQ(w.state.m_nSaved, 1) << "opening is no change";
    EXPECT_TRUE(ChangeWellControlEdit(w.state, WellControlEdit::Scr, "400"));
    EXPECT_TRUE(ChangeWellControlEdit(w.state, WellControlEdit::Sidp, "200"));
    // 12.5 + 200 / (0.052 x 9,969.82) = 12.8858, rounded up 12.89; FCP
    // 400 x 12.89 / 12.5.
    EXPECT_EQ(w.state.m_strKillMudWeight, "12.89");
    EXPECT_EQ(w.state.m_strIcp, "600.00");
    EXPECT_EQ(w.state.m_strFcp, "412.48");

    // What the engineer types and a stored panel stand.
    w.state.m_wellControlGrid.SetTypedText(1, 4, "0.190");
    EXPECT_TRUE(ChangeWellControlEdit(w.state, WellControlEdit::MudWeight, "13"));
    AfterWellControlEdit(w.state);
    SaveToProject(w.state, w.doc);
    PressureGradsState reopened;
    LoadPressureGradsState(w.doc, reopened);
    EXPECT_EQ(reopened.m_strMudWeight, "13");
    EXPECT_EQ(reopened.m_wellControlGrid.TextMatrix(1, 4), "0.190");
}

TEST(WellControlStateTest, TheAnnulusIsInThePanelsUnitsAndNeedsTheHoleAndTheString) {
    const struct {
        const char* what;
        void (*change)(ProjectDocument&);
        const char* capacity;
    } cases[] = {
        {"bbl/ft", [](ProjectDocument&) {}, "0.0259"},
        // 0.025925 bbl/ft x 0.158987 m^3/bbl x 3.2808399 ft/m = 0.013523
        {"m^3/m", [](ProjectDocument& d) { d.m_nVolumeUnit = 2, d.m_nLengthUnit = 3; }, "0.0135"},
        {"millimetres", [](ProjectDocument& d) {
             d.m_nDiameterUnit = 2;
             d.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(2, kGeometryColId, "215.9");
             d.m_drillStringPage.m_drillStringGrid.SetTextMatrix(2, kStringColOd, "171.45");
         }, "0.0259"},
        {"no string", [](ProjectDocument& d) { d.m_drillStringPage.m_drillStringGrid.SetRows(2); }, "0.190"},
        {"no hole size", [](ProjectDocument& d) {
             d.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(2, kGeometryColId, "");
         }, "0.190"},
        {"no geometry", [](ProjectDocument& d) {
             GridModel& geometry = d.m_drillStringPage.m_wellGeometryGrid;
             geometry.SetRows(2);
             for (int col = 1; col < geometry.Cols(); ++col)
                 geometry.SetTextMatrix(1, col, "");
         }, "0.190"},
        // (9.625^2 - 6.75^2) / 1029.4 = 0.04573 bbl/ft
        {"cased to the bottom", [](ProjectDocument& d) { d.m_drillStringPage.m_wellGeometryGrid.SetRows(2); }, "0.0457"},
        {"a component wider than the hole", [](ProjectDocument& d) {
             d.m_drillStringPage.m_drillStringGrid.SetTextMatrix(2, kStringColOd, "9.5");
         }, "0.190"},
    };
    for (const auto& c : cases) {
        SurveyedWell w;
        c.change(w.doc);
        w.Open();
        EXPECT_EQ(w.Cell(1, 4), c.capacity) << c.what;
    }
}

TEST(WellControlStateTest, AStoredMudWeightStandsAndAStoredPlanIsKept) {
    SurveyedWell w;
    w.doc.m_pressureGradients.m_strMudWeight = "11";
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    w.doc.m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                      {"2", "20000", "0", "0", "20000", "0", "0"}};
    w.Open();
    EXPECT_EQ(w.state.m_strMudWeight, "11");
    EXPECT_EQ(w.state.m_nSurveyListing, 1) << "a plan with stations is the listing the record names";
    EXPECT_EQ(w.state.m_ktDepthGrid.TextMatrix(1, 2), "10014.67");
}

TEST(KtSensitivityTest, WithoutSurveys99DepthsBelowTheShoe) {
    PanelProject p(nullptr);
    p.Open();
    // Without a listing the depths table has no TVDs: type them.
    SetManualDepths(p.state, true);
    p.state.m_ktDepthGrid.SetTextMatrix(1, 2, "5000");
    p.state.m_ktDepthGrid.SetTextMatrix(1, 5, "14");
    const TextRows table = KtSensitivityTable(p.state);
    ASSERT_EQ(table.size(), 100u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"MD (ft)", "KT @ MW 9.000(ppg)", "KT @ MW 9.500(ppg)",
                                                  "KT @ MW 10.000(ppg)", "KT @ MW 10.500(ppg)",
                                                  "KT @ MW 11.000(ppg)", "Kick Tolerance"}));
    EXPECT_EQ(table[1][0], "5100.00");
    EXPECT_EQ(table[99][0], "14900.00");
    EXPECT_EQ(table[1][6], "50.000");
    EXPECT_EQ(table[50][0], "10000.00");
    // The worked well at MW 10: 361.650 bbl at the bottom, 361.650 x
    // 3,647.696 / (0.052 x 10.5 x 10,000 + 14.696) = 240.961 below the shoe
    // (absolute pressures), the smaller.
    EXPECT_EQ(table[50][3], "240.961") << "the worked well's kick tolerance at MW 10";
}

TEST(KtSensitivityTest, FollowsTheListingFromTheShoeInMetres) {
    PanelProject p("4000");
    p.doc.m_nLengthUnit = 3;
    p.doc.m_nMudWeightUnit = 2;
    p.doc.m_pressureGradients.m_strMudWeight = "1.2";
    p.doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(1, 2, "1500");
    p.doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(2, 2, "3000");
    p.Open();
    const TextRows table = KtSensitivityTable(p.state);
    EXPECT_EQ(table[0][0], "MD (m)");
    EXPECT_EQ(table[0][1], "KT @ MW 1.100(sg)");
    // One step below the 1,500 m shoe (a kick comes from the open hole) to
    // the plan's end at 4,000 m, 30 m apart.
    ASSERT_EQ(table.size(), 84u);
    EXPECT_EQ(table[1][0], "1530.00");
    EXPECT_EQ(table.back()[0], "3990.00");
}

TEST(KtSensitivityTest, WritesTheFileAndOnlyTheChartFieldsItOwns) {
    TestUserInterface ui;
    ScratchFolder folder;
    PanelProject p(nullptr);
    p.doc.m_strKtFile = folder.File("KT0.txt");
    ChartFormat& record = p.doc.m_chartFormats[kKtSensitivityChartSlot];
    record.m_dXMax = 123.0;
    record.m_strSeriesName[0] = "kept";
    record.m_series[7][ChartSeriesWord::kVisible] = 5;
    record.m_series[1][ChartSeriesWord::kXColumn] = 4;
    p.Open();
    SetManualDepths(p.state, true);
    p.state.m_ktDepthGrid.SetTextMatrix(1, 2, "5000");
    p.state.m_ktDepthGrid.SetTextMatrix(1, 5, "14");
    ASSERT_TRUE(WriteKtSensitivity(p.doc, p.state));
    const TextRows file = ReadTabbedTextFile(p.doc.m_strKtFile);
    ASSERT_EQ(file.size(), 100u);
    EXPECT_EQ(file[0][6], "Kick Tolerance");
    EXPECT_EQ(record.m_bAutoScale, 0);
    EXPECT_EQ(record.m_strXAxisTitle, "Kick Tolerance (bbls)");
    EXPECT_EQ(record.m_strYAxisTitle, "MD (ft)");
    EXPECT_EQ(record.m_bYFlags[ChartAxisFlag::kInverted], 1);
    // Below 10,000 ft the pore rises from 9.0 to 12.0 ppg at 11,500 ft: it
    // passes the lightest mud, 9.0 ppg, plus the 0.5 typed where 9.0 + 3.0 x
    // (MD - 10,000) / 1,500 > 9.5, MD > 10,250 ft: from the 10,300 ft row
    // that kick is the pore's, and the title says so.
    EXPECT_EQ(record.m_strTitle, "Kick Tolerance Sensitivity Analysis - Kick Intensity 0.500(ppg) (pore pressure "
                                 "sets the kick intensity from 10300.00 ft MD)");
    EXPECT_EQ(record.m_series[3][ChartSeriesWord::kFlag1], 3);
    EXPECT_EQ(record.m_series[3][ChartSeriesWord::kLineStyle], 9);
    EXPECT_EQ(record.m_series[6][ChartSeriesWord::kLineStyle], 22);
    // Each mud weight's curve in a colour of its own, none the pit gain's
    // red: blue, green, purple, teal, brown (red in the lowest byte).
    const ChartColour colours[6] = {0xFF0000u, 0x008000u, 0x800080u, 0x808000u, 0x004080u, 0x0000FFu};
    for (int series = 1; series <= 6; ++series)
        EXPECT_EQ(record.m_crSeriesColour[static_cast<size_t>(series)][0], colours[series - 1]) << series;
    EXPECT_DOUBLE_EQ(record.m_dXMax, 123.0);
    EXPECT_EQ(record.m_strSeriesName[0], "kept");
    EXPECT_EQ(record.m_series[7][ChartSeriesWord::kVisible], 5);
    EXPECT_EQ(record.m_series[1][ChartSeriesWord::kXColumn], 4);

    // A file that cannot be written leaves the record alone.
    p.doc.m_strKtFile = folder.File("no folder/KT0.txt");
    record.m_strTitle = "before";
    ui.ExpectMessage("Error: Could not open file");
    EXPECT_FALSE(WriteKtSensitivity(p.doc, p.state));
    EXPECT_EQ(record.m_strTitle, "before");
}

TEST(KtSensitivityTest, ImpossibleKickTolerancesAreWords) {
    // A mud gradient equal to the influx gradient (10 ppg of 0.0519 psi/ft
    // a ppg) leaves no room for influx: the cell says so, as the panel does.
    PanelProject p(nullptr);
    p.Open();
    p.state.m_wellControlGrid.SetTextMatrix(1, 0, "0.519");
    SetManualDepths(p.state, true);
    p.state.m_ktDepthGrid.SetTextMatrix(1, 2, "5000");
    p.state.m_ktDepthGrid.SetTextMatrix(1, 5, "14");
    const TextRows table = KtSensitivityTable(p.state);
    ASSERT_EQ(table.size(), 100u);
    // 9.5 and 10 ppg of mud weigh no more than the influx; 11 ppg does, by
    // 0.0519 psi/ft, and at 14,900 ft the column H = (778.5 - 386.66) /
    // 0.0519 = 7,550 ft is 586 bbl circulated below the shoe.
    for (size_t col : {2, 3})
        EXPECT_EQ(table[99][col], "not known: the influx is not lighter than the mud");
    EXPECT_EQ(IsSignedNumeric(table[99][5]), 1) << table[99][5];
    // 100 ft of open hole holds 19 bbl: less than any of them.
    EXPECT_EQ(table[1][5], "more than the open hole holds");
}

namespace {

// The fixture project on a listing vertical to the 5,000 ft shoe that
// builds to 60 degrees over the next 100 ft (a circle of radius 300 / pi
// ft: 82.6993 ft of TVD) and holds 60 degrees to 15,100 ft MD.
struct BuiltWell : PanelProject {
    BuiltWell() : PanelProject(nullptr) {
        const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
        doc.m_surveysPage.m_wellPlan = {headings,
                                        {"1", "0", "0", "0", "0", "0", "0"},
                                        {"2", "5000", "0", "0", "5000", "0", "0"},
                                        {"3", "5100", "60", "0", "5082.6993", "47.7465", "0"},
                                        {"4", "15100", "60", "0", "10082.6993", "8708.0005", "0"}};
    }
};

} // namespace

TEST(KtSensitivityTest, EachDepthIsThePanelsKickToleranceAtItsInclination) {
    // At 10,000 ft MD the kick stands in the 60 degree tangent, 5,082.6993
    // + 4,900 x 0.5 = 7,532.70 ft TVD, under a vertical shoe (IWCF
    // well-control syllabus; Santos, SPE kick-tolerance papers). At MW 10,
    // MAASP 1,038 psi: H = (1,038 - 0.5 x 0.0519 x 7,532.70) / 0.409 =
    // 2,059.97 ft; at the bottom 2,059.97 x 0.19 / cos 60 = 782.787 bbl;
    // below the shoe 2,059.97 x 0.19 x (3,633 + 14.696) / (0.052 x 10.5 x
    // 7,532.70 + 14.696 = 4,127.47) = 345.8917 bbl, the kick tolerance
    // (shown rounded down, 345.89 and 345.891). At MW
    // 11: H = (778.5 - 195.47) / 0.4609 = 1,264.97 ft, 480.690 and 193.993
    // bbl. A table at inclination 0 would have shown about 391 bbl for MW 10.
    BuiltWell w;
    w.Open();
    EXPECT_EQ(w.state.m_ktDepthGrid.TextMatrix(2, 2), "7532.70");
    EXPECT_EQ(w.state.m_ktDepthGrid.TextMatrix(2, 3), "60.00");
    EXPECT_EQ(w.Cell(5, 0), "345.89") << "the panel";
    const TextRows table = KtSensitivityTable(w.state);
    // From one step below the shoe at 5,000 ft to the listing's end at
    // 15,100 ft, 100 ft apart: no row at the shoe itself.
    ASSERT_EQ(table.size(), 102u);
    EXPECT_EQ(table[1][0], "5100.00");
    ASSERT_EQ(table[50][0], "10000.00");
    EXPECT_EQ(table[50][3], "345.891") << "MW 10, as the panel";
    EXPECT_EQ(table[50][5], "193.993") << "MW 11";
}

TEST(KtSensitivityTest, AWeakShoeAnUnknownFractureAndNoMudAreWordsNeverNumbers) {
    // The shoe typed at 10.6 ppg: MAASP (10.6 - MW) x 0.0519 x 5,000.
    //  MW 9.0: 415.2 psi, H = (415.2 - 195.47) / 0.3571 = 615.31 ft, below
    //    the shoe 615.31 x 0.19 x 2,765.40 / (0.052 x 9.5 x 7,532.70 +
    //    14.696 = 3,735.85) (absolute) = 86.5394 bbl, written rounded down
    //    86.539;
    //  MW 9.5: 285.45 psi, H = 234.89 ft, 31.390 bbl;
    //  MW 10.0: 155.7 psi against 195.47 psi of kick intensity: the shoe
    //    breaks down before the kick is shut in, and at 10.5 and 11 too.
    const std::string breaks = "no kick tolerance: the shoe breaks down first";
    BuiltWell w;
    w.Open();
    SetManualDepths(w.state, true);
    w.state.m_ktDepthGrid.SetTextMatrix(1, 5, "10.6");
    AfterWellControlEdit(w.state);
    EXPECT_EQ(w.Cell(5, 0), breaks) << "the panel";
    TextRows table = KtSensitivityTable(w.state);
    ASSERT_EQ(table[50][0], "10000.00");
    EXPECT_EQ(table[50], (std::vector<std::string>{"10000.00", "86.539", "31.390", breaks, breaks, breaks, "50.000"}));

    // No fracture EMW at the shoe (the table does not reach it), and no mud
    // weight: words in the panel and in every cell, never a figure worked
    // from the missing-value marker.
    for (const char* what : {"fracture", "mud"}) {
        SCOPED_TRACE(what);
        BuiltWell u;
        u.Open();
        if (std::string(what) == "fracture") {
            SetManualDepths(u.state, true);
            u.state.m_ktDepthGrid.SetTextMatrix(1, 5, "0.0");
            AfterWellControlEdit(u.state);
        } else {
            ASSERT_TRUE(ChangeWellControlEdit(u.state, WellControlEdit::MudWeight, "0"));
        }
        const std::string words =
            std::string(what) == "fracture" ? "not known: no fracture pressure at the shoe" : "not known: no mud weight";
        for (int col : {0, 2, 3})
            EXPECT_EQ(u.Cell(5, col), words) << col;
        for (int row : {3, 5})
            for (int col = 0; col < kWellControlColumns; ++col)
                EXPECT_EQ(u.Cell(row, col).find("999"), std::string::npos) << row << "," << col;
        table = KtSensitivityTable(u.state);
        ASSERT_GT(table.size(), 50u);
        for (size_t row = 1; row < table.size(); ++row)
            for (size_t col = 1; col <= 5; ++col) {
                const std::string& cell = table[row][col];
                EXPECT_TRUE(IsSignedNumeric(cell) != 1 || CAtof(cell) > 0.0) << row << "," << col << " " << cell;
                EXPECT_EQ(cell.find("999"), std::string::npos) << row << "," << col;
            }
    }
}

// A number of hundreds of digits is too large for a double: typed into the
// panel it reads as no number, rather than carrying infinity into the mud
// column, the sensitivity's depths or its pit gain.
TEST(KtSensitivityTest, NumbersTooLargeForADoubleAreNoNumbers) {
    const std::string huge(400, '9');
    struct Case {
        const char* what;
        void (*type)(PressureGradsState&, const std::string&);
    };
    const Case cases[] = {
        {"the shoe's MD", [](PressureGradsState& s, const std::string& t) { s.m_ktDepthGrid.SetTextMatrix(1, 1, t); }},
        {"the open hole's TVD", [](PressureGradsState& s, const std::string& t) { s.m_ktDepthGrid.SetTextMatrix(2, 2, t); }},
        {"the pit gain", [](PressureGradsState& s, const std::string& t) { s.m_wellControlGrid.SetTextMatrix(5, 4, t); }},
    };
    for (const Case& c : cases) {
        PanelProject p(nullptr);
        p.Open();
        SetManualDepths(p.state, true);
        p.state.m_ktDepthGrid.SetTextMatrix(1, 2, "5000");
        p.state.m_ktDepthGrid.SetTextMatrix(1, 5, "14");
        c.type(p.state, huge);
        AfterWellControlEdit(p.state);
        EXPECT_FALSE(ChangeWellControlEdit(p.state, WellControlEdit::MudWeight, huge)) << c.what;
        EXPECT_EQ(p.state.m_strMudWeight, "10") << c.what;
        for (int row = 1; row < kKtDepthRows; ++row)
            for (int col = 1; col < kKtDepthColumns; ++col)
                EXPECT_EQ(p.state.m_ktDepthGrid.TextMatrix(row, col).find("inf"), std::string::npos) << c.what;
        for (int col = 0; col < kWellControlColumns; ++col)
            EXPECT_EQ(p.Cell(1, col).find("inf"), std::string::npos) << c.what;
        for (const std::vector<std::string>& row : KtSensitivityTable(p.state))
            for (const std::string& cell : row)
                EXPECT_EQ(cell.find("inf"), std::string::npos) << c.what;
    }
}

TEST(WellControlPanelTest, TheCellsKeptAsDensitiesAreTheOnesHeadedInTheMudWeightUnit) {
    // A project file of the old mud-gradient form has these cells converted
    // (document/MainWindowRecords.h): they must be exactly the panel's cells
    // under a heading in the mud-weight unit, here "sg".
    GridModel depths{kKtDepthRows, kKtDepthColumns};
    GridModel panel{kWellControlRows, kWellControlColumns};
    GradientUnits units;
    units.mudWeightUnit = 2;
    SetUpWellControlTables(depths, panel, units, "1.025");
    std::vector<std::pair<int, int>> headed;
    for (int row = 0; row + 1 < kWellControlRows; row += 2)
        for (int col = 0; col < kWellControlColumns; ++col)
            if (panel.TextMatrix(row, col).find("(sg)") != std::string::npos)
                headed.push_back({row + 1, col});
    std::vector<std::pair<int, int>> listed;
    for (const auto& cell : kWellControlDensityCells)
        listed.push_back({cell[0], cell[1]});
    EXPECT_EQ(headed, listed);
}

namespace {

// The horizontal well of the fixture project, its panel opened.
struct HorizontalWell {
    ProjectDocument doc;
    PressureGradsState state;
    bool metric;

    explicit HorizontalWell(bool metricProject) : metric(metricProject) {
        FillHorizontalWellProject(doc, metric);
    }
    // Opens the panel and types the annulus around the BHA: 8 1/2 in hole
    // round 6 3/4 in collars, 0.026 bbl/ft (0.0135 m^3/m).
    void Open() {
        LoadPressureGradsState(doc, state);
        state.m_wellControlGrid.SetTextMatrix(1, 4, metric ? "0.0135" : "0.026");
        AfterWellControlEdit(state);
    }
    std::string Depth(int row, int col) const { return state.m_ktDepthGrid.TextMatrix(row, col); }
    std::string Cell(int row, int col) const { return state.m_wellControlGrid.TextMatrix(row, col); }
};

} // namespace

TEST(WellControlStateTest, KickToleranceOfAHorizontalWellWhoseShoeIsAtTheTvdOfTd) {
    // Kick tolerance by both limits (IWCF well-control syllabus; Grace,
    // Blowout and Well Control Handbook, ch. 2): the influx's height H =
    // (MAASP - KI x 0.0519 x TVD) / (MW x 0.0519 - Gi) limits it at the
    // bottom and again circulated below the shoe; hole at 90 degrees gives
    // it no height. The shoe at the end of the build and TD both stand in
    // the lateral (90.00 deg): neither place limits the volume, which the
    // three cells say in words. The intensity is the shoe's own margin:
    // field MAASP = (12.9 - 11.0) x 0.0519 x 7,000 = 690.27 psi, the
    // intensity that uses it up with no column, 11.0 + 690.27 / (0.0519 x
    // 7,000) = 12.90 ppg; metric MAASP 4,627.92 kPa = 671.22 psi, 1,320 +
    // 671.22 / (0.0519 x 6,801.10 ft) / 0.0083454 = 1,547.86 kg/m^3, both
    // the shoe's fracture EMW and above
    // the mud (the vertical-column volume put it at 1,255.99, below the
    // 1,320 mud).
    const std::string noLimit =
        "no limit while the kick is within the shoe's margin";
    struct Case {
        bool metric;
        const char *tvd, *maasp, *intensity;
    } cases[] = {{false, "7000.00", "690.27", "12.90"}, {true, "2073.00", "4627.92", "1547.86"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "field");
        HorizontalWell w(c.metric);
        w.Open();
        EXPECT_EQ(w.Depth(1, 2), c.tvd) << "shoe TVD";
        EXPECT_EQ(w.Depth(2, 2), c.tvd) << "TD's TVD";
        EXPECT_EQ(w.Depth(1, 3), "90.00");
        EXPECT_EQ(w.Depth(2, 3), "90.00");
        EXPECT_EQ(w.Cell(3, 0), c.maasp) << "MAASP";
        for (int col : {0, 2, 3})
            EXPECT_EQ(w.Cell(5, col), noLimit) << col;
        EXPECT_EQ(w.Cell(5, 1), c.intensity);
    }
}

TEST(WellControlStateTest, KickTolerancesThatAreNoVolumeInTheHorizontalWellAreWords) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "field");
        {
            // The fracture table stops above the shoe: no MAASP to work from.
            HorizontalWell w(metric);
            w.doc.m_pressureGradients.m_strFracTable =
                metric ? "1500|||1450$1800|||1480$|||#" : "5000|||12.000$6000|||12.300$|||#";
            w.Open();
            EXPECT_EQ(w.Depth(1, 5), "") << "no fracture EMW at the shoe";
            for (int col : {0, 2, 3})
                EXPECT_EQ(w.Cell(5, col), "not known: no fracture pressure at the shoe") << col;
        }
        {
            // 410 ft (125 m) of open hole holds 10.66 bbl (1.69 m^3), less
            // than the 28.69 bbl (4.41 m^3) a vertical column of the height
            // would be; but in the lateral the influx has no height at all,
            // so however short the open hole no volume loads the shoe. The
            // operator's kick at this shallower TD, against the pore EMW
            // there, 9.5 + 0.5 x 410 / 4,000 = 9.55125 ppg, shown rounded up
            // 9.56 (1,155.208 kg/m^3, 1,155.21), has a column too (KI 1.45
            // ppg, H = (690.27 - 526.79) / 0.4609 = 354.71 ft) and the same
            // words.
            HorizontalWell w(metric);
            w.doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(2, kGeometryColMd, metric ? "2525.04" : "8500.14");
            w.Open();
            EXPECT_EQ(w.Depth(2, 4), metric ? "1155.21" : "9.56");
            for (int col : {0, 2, 3})
                EXPECT_EQ(w.Cell(5, col), "no limit while the kick is within the shoe's margin") << col;
        }
        {
            // Mud heavier than the shoe's fracture EMW: MAASP below zero.
            HorizontalWell w(metric);
            w.Open();
            EXPECT_TRUE(ChangeWellControlEdit(w.state, WellControlEdit::MudWeight, metric ? "1600" : "13.5"));
            for (int col : {0, 2, 3})
                EXPECT_EQ(w.Cell(5, col), "no kick tolerance: the shoe breaks down first") << col;
        }
    }
}

namespace {

// The well of DescribeWellInUnits in one unit system, with the panel's
// defaults as each unit shows them: influx 0.110 psi/ft, 0.025 bar/m or
// 2.500 kPa/m; kick intensity 0.500 ppg, 0.060 sg or 59.913 kg/m^3; no
// safety margin; pit gain 50.000 bbl or 7.949 m^3.
struct UnitSystemCase {
    const char* name;
    int length, mudWeight, pressure, volume;
    // MAASP, MASP (Pore), MASP (Frac), kick pressure, kick tolerance, its
    // intensity, swabbed and operator KT, as the panel shows them.
    const char* shown[8];
};

} // namespace

TEST(WellControlStateTest, OneWellGivesOneResultInEveryUnitSystemFromTheValuesBehindTheCellsAndTheInputsShown) {
    // By hand in field units (shoe 6,561.68 ft, open hole 9,842.52 ft TVD;
    // fracture at the shoe 1.5807 x 8.3454 = 13.19157 ppg, MW 10.84902 ppg,
    // pore 10.27986 ppg in the open hole; annulus (8.5^2 - 6.75^2) / 1029.4
    // = 0.0259253 bbl/ft):
    //   MAASP = (13.19157 - 10.84902) x 0.0519 x 6,561.68 = 797.76 psi
    //   (55.00 bar); MASP (Pore) = 0.052 x 10.27986 x 9,842.52 - 0.11 x
    //   9,842.52 = 4,178.670 psi; MASP (Frac) = 0.052 x 13.19157 x 6,561.68
    //   - 0.11 x 6,561.68 = 3,779.277 psi; the kick pressure, the
    //   formation's, 0.052 x 11.34902 x 9,842.52 = 5,808.553 psi.
    //   H = (797.76 - 0.5 x 0.0519 x 9,842.52) / (10.84902 x 0.0519 - 0.11)
    //   = 1,197.06 ft, 31.03 bbl at the bottom; below the shoe the influx
    //   has expanded from the kick pressure, 5,808.55 + 14.696 psia, to
    //   797.76 + 10.84902 x 0.0519 x 6,561.68 + 14.696 = 4,507.10 psia:
    //   31.03 x 4,507.10 / 5,823.25 = 24.020 bbl. Swabbed 36.956 bbl,
    //   operator (KI 0.56916 ppg) 22.320 bbl.
    //   Intensity for the 50 bbl pit gain (1,928.64 ft of influx, a =
    //   0.45306 psi/ft), the exact inverse of the volumes: at the bottom
    //   (797.76 - 1,928.64 x 0.45306) / (0.0519 x 9,842.52) = -0.1489 ppg,
    //   below the shoe (797.76 x 4,507.10 - 1,928.64 x 0.45306 x (0.052 x
    //   10.84902 x 9,842.52 + 14.696)) / (9,842.52 x (0.0519 x 4,507.10 +
    //   0.052 x 1,928.64 x 0.45306)) = -0.4616 ppg: 10.38746 ppg, shown
    //   rounded down 10.38.
    // In metric units the same well takes the metric defaults as shown:
    // 0.025 bar/m (= 2.5 kPa/m) is 0.025 x 14.50377 / 3.28084 = 0.1105188
    // psi/ft, 0.060 sg of kick intensity 0.500724 ppg:
    //   MAASP 55.00 bar as above (no influx in it); MASP (Pore) = 4,188.73
    //   - 0.1105188 x 9,842.52 = 4,173.56 psi = 287.757 bar (28,775.715
    //   kPa); MASP (Frac) = 3,779.28 + (0.11 - 0.1105188) x 6,561.68 =
    //   3,775.87 psi = 260.337 bar (26,033.729 kPa); kick pressure 0.052 x
    //   (10.84902 + 0.500724) x 9,842.52 = 5,808.92 psi = 400.511 bar; with
    //   59.913 kg/m^3 (0.499998 ppg) 5,808.55 psi = 40,048.560 kPa.
    //   H = (797.76 - 0.500724 x 0.0519 x 9,842.52) / (0.563064 - 0.1105188)
    //   = 1,197.46 ft; the influx taken in from 5,823.62 psia: 24.030 bbl
    //   (3.820 m^3); swabbed 36.998 bbl (5.882 m^3); operator (KI 0.56916
    //   ppg) 22.345 bbl (3.553 m^3).
    //   Intensity for 50 bbl: 1.244925 sg, shown 1.24; for 7.949 m^3
    //   (49.9978 bbl) 1,244.934 kg/m^3, shown 1,244.93.
    // Shown as the panel shows them: MAASP and the kick tolerances rounded
    // down (797.755 psi shows 797.75, 24.0199 bbl 24.01), what the wellhead must hold rounded up: MASP
    // (Pore) 4,178.670 psi shows 4,178.68, 28,775.715 kPa 28,775.72, the
    // kick pressure 5,808.553 psi 5,808.56, 400.511 bar 400.52.
    const UnitSystemCase cases[] = {
        {"ft, ppg, psi, bbl", 1, 1, 1, 1,
         {"797.75", "4178.68", "3779.28", "5808.56", "24.01", "10.38", "36.95", "22.31"}},
        {"m, sg, bar, bbl", 3, 2, 2, 1, {"55.00", "287.76", "260.34", "400.52", "24.02", "1.24", "36.99", "22.34"}},
        {"m, sg, bar, m^3", 3, 2, 2, 2, {"55.00", "287.76", "260.34", "400.52", "3.82", "1.24", "5.88", "3.55"}},
        {"m, kg/m^3, kPa, m^3", 3, 5, 3, 2,
         {"5500.35", "28775.72", "26033.73", "40048.56", "3.82", "1244.93", "5.88", "3.55"}},
    };
    const int cells[8][2] = {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {5, 0}, {5, 1}, {5, 2}, {5, 3}};
    for (const UnitSystemCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectDocument doc;
        DescribeWellInUnits(doc, c.length, c.mudWeight, c.pressure, c.volume);
        PressureGradsState state;
        LoadPressureGradsState(doc, state);
        // The depths table shows two decimals, the fracture rounded down and
        // the pore up, and keeps the values.
        if (c.mudWeight == 2) {
            EXPECT_EQ(state.m_ktDepthGrid.TextMatrix(1, 5), "1.58");
            EXPECT_EQ(state.m_ktDepthGrid.TextMatrix(2, 4), "1.24");
        }
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(state.m_wellControlGrid.TextMatrix(cells[i][0], cells[i][1]), c.shown[i])
                << "cell (" << cells[i][0] << "," << cells[i][1] << ")";

        // Ticking Manual moves no figure: each cell keeps the value behind
        // its rounded text (1.5807 behind 1.58, 1.2318 behind 1.24), and the
        // project saved so opens again on the same figures. A number typed
        // over a cell is worked as typed, even where it reads as the cell
        // did: the shoe's 1.58 sg gives (1.58 - 1.30) x 8.3454 x 0.0519 x
        // 6,561.68 = 795.77 psi = 54.87 bar. Unticked, the depths are
        // derived again at once: 55.00 bar.
        if (c.mudWeight == 2) {
            SetManualDepths(state, true);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(state.m_wellControlGrid.TextMatrix(cells[i][0], cells[i][1]), c.shown[i])
                    << "ticked: cell (" << cells[i][0] << "," << cells[i][1] << ")";
            SaveToProject(state, doc);
            PressureGradsState reopened;
            LoadPressureGradsState(doc, reopened);
            ASSERT_EQ(reopened.m_bManualDepths, 1);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(reopened.m_wellControlGrid.TextMatrix(cells[i][0], cells[i][1]), c.shown[i])
                    << "reopened: cell (" << cells[i][0] << "," << cells[i][1] << ")";

            state.m_ktDepthGrid.SetTypedText(1, 5, "1.58");
            AfterWellControlEdit(state);
            EXPECT_EQ(state.m_wellControlGrid.TextMatrix(3, 0), "54.86") << "54.866 bar, rounded down";
            SetManualDepths(state, false);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(state.m_wellControlGrid.TextMatrix(cells[i][0], cells[i][1]), c.shown[i])
                    << "unticked: cell (" << cells[i][0] << "," << cells[i][1] << ")";
        }
    }
}

TEST(WellControlPanelTest, EveryKickTakesAtLeastTheIntensityTheOpenHolesPoreGives) {
    // Vertical, the shoe at 6,000 ft under 15.0 ppg, the open hole at 10,000
    // ft with pore 12.0 ppg, mud 11.0 ppg, kick intensity 0.5, influx 0.10
    // psi/ft, annulus 0.0291 bbl/ft, no safety margin. The pore stands 1.0
    // ppg above the mud: the kick pressure is the formation's, 0.052 x 12.0
    // x 10,000 = 6,240.00 psi, not 0.0519 x 11.5 x 10,000 = 5,968.50; and
    // every kick tolerance takes 1.0 ppg (Bourgoyne et al., ch. 4): MAASP =
    // 4.0 x 0.0519 x 6,000 = 1,245.6 psi, H = (1,245.6 - 519.0) / (11.0 x
    // 0.0519 - 0.10) = 1,543.00 ft, V1 = 44.90 bbl; the influx expands from
    // the kick pressure shown: V2 = 44.90 x (4,671.0 + 14.696) / (6,240.0 +
    // 14.696) = 33.6378 bbl, shown 33.63 for the kick tolerance, the
    // swabbed one and the operator's alike (they read 47.63, 62.89 and
    // 97.98 with 0.5, 0 and MW - PP = -1.0).
    // In m, sg, bar and m^3 the same well typed exactly: 6,240 psi =
    // 430.2329 bar, shown rounded up 430.24 (the formation the well must
    // hold), MAASP 85.8811 bar (shown rounded down), 33.6378 bbl x 0.158987
    // = 5.3480 m^3 (the volume is the capacity's, typed as 0.0291 bbl/ft in
    // m^3/m), the kick EMW 12.0 / 8.3454 = 1.4379 sg.
    struct Case {
        const char* name;
        GradientUnits units;
        double perFoot, perPpg, psiPerUnit, capacityPerBblFt;
        const char *maasp, *kickPressure, *kickEmw, *kt, *note;
    } cases[] = {
        {"ft, ppg, psi, bbl", {1, 1, 1, 1}, 1.0, 1.0, 1.0, 1.0, "1245.60", "6240.00", "12.00", "33.63",
         "Pore pressure 12.00 ppg at 10000.00 ft MD stands 1.00 ppg above the 11.00 ppg mud: the kick pressure, "
         "the kick tolerance, the swabbed kick tolerance and the operator's kick tolerance take a kick intensity "
         "of at least 1.00 ppg."},
        {"m, sg, bar, m^3", {3, 2, 2, 2}, 0.3048, 1.0 / 8.3454, 100.0 / 6.894757293168, 0.158987 / 0.3048,
         "85.88", "430.24", "1.44", "5.34",
         "Pore pressure 1.44 sg at 3048.00 m MD stands 0.12 sg above the 1.32 sg mud: the kick pressure, the kick "
         "tolerance, the swabbed kick tolerance and the operator's kick tolerance take a kick intensity of at least "
         "0.12 sg."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelFixture f;
        f.formulas = WellControlFormulas(c.units);
        auto depth = [&](double ft) { return FormatFixed(ft * c.perFoot, 8); };
        auto emw = [&](double ppg) { return FormatFixed(ppg * c.perPpg, 10); };
        const std::string rows[2][5] = {{depth(6000), depth(6000), "0", emw(8.6), emw(15.0)},
                                        {depth(10000), depth(10000), "0", emw(12.0), emw(16.0)}};
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 5; ++col)
                f.depths.SetTypedText(row, col, rows[row - 1][col - 1]);
        f.panel.SetTypedText(1, 0, FormatFixed(0.10 / c.psiPerUnit / c.perFoot, 12));
        f.panel.SetTypedText(1, 2, emw(0.5));
        f.panel.SetTypedText(1, 4, FormatFixed(0.0291 * c.capacityPerBblFt, 12));
        f.edits.mudWeight = emw(11.0);
        UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
        EXPECT_EQ(f.Cell(3, 0), c.maasp) << "MAASP";
        EXPECT_EQ(f.Cell(3, 3), c.kickPressure) << "kick pressure";
        EXPECT_EQ(f.Cell(3, 4), c.kickEmw) << "kick EMW";
        EXPECT_EQ(f.Cell(5, 0), c.kt) << "kick tolerance";
        EXPECT_EQ(f.Cell(5, 2), c.kt) << "swabbed";
        EXPECT_EQ(f.Cell(5, 3), c.kt) << "operator";
        EXPECT_EQ(f.edits.kickNote, c.note);
    }
}

TEST(WellControlPanelTest, TheOperatorsMwLessPpIsKeptWhereTheMudStandsAboveThePore) {
    // The same well with 12.8 ppg mud over the 12.0 ppg pore: no kick is
    // raised and nothing is said. MAASP = 2.2 x 0.0519 x 6,000 = 685.08
    // psi; 12.8 x 0.0519 - 0.10 = 0.56432 psi/ft; Ps + 14.696 = 4,685.70;
    // each influx expands from its kick pressure 0.052 x (MW + KI) x 10,000.
    //   Kick tolerance (0.5): H = (685.08 - 259.5) / 0.56432 = 754.15 ft,
    //   V1 = 21.95 bbl, V2 = 21.95 x 4,685.70 / (6,916.0 + 14.696) =
    //   14.8370, shown 14.83.
    //   Swabbed: H = 1,213.99 ft, V1 = 35.33, V2 = 35.33 x 4,685.70 /
    //   (6,656.0 + 14.696) = 24.8148, shown 24.81.
    //   Operator's (MW - PP = 0.8): H = 478.24 ft, V1 = 13.92, V2 = 13.92 x
    //   4,685.70 / (7,072.0 + 14.696) = 9.2017, shown 9.20.
    //   Kick pressure 0.052 x 13.3 x 10,000 = 6,916.00 psi.
    PanelFixture f;
    const char* rows[2][5] = {{"6000", "6000", "0", "8.6", "15.0"}, {"10000", "10000", "0", "12.0", "16.0"}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 5; ++col)
            f.depths.SetTypedText(row, col, rows[row - 1][col - 1]);
    f.panel.SetTypedText(1, 0, "0.10");
    f.panel.SetTypedText(1, 4, "0.0291");
    f.edits.mudWeight = "12.8";
    UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
    EXPECT_EQ(f.Cell(3, 3), "6916.00");
    EXPECT_EQ(f.Cell(5, 0), "14.83");
    EXPECT_EQ(f.Cell(5, 2), "24.81");
    EXPECT_EQ(f.Cell(5, 3), "9.20");
    EXPECT_EQ(f.edits.kickNote, "");
}

TEST(KtSensitivityTest, EachKickTakesAtLeastThePoreOfItsOpenHoleAndTheTitleSaysFromWhere) {
    // The well of the kick the panel worked too small: a vertical plan to
    // 12,000 ft, casing to 6,000 ft, open hole to 10,000 ft; pore 8.6, 10.5
    // and 12.0 ppg and fracture 15.0 and 16.0 ppg at 6,000, 8,000 and 10,000
    // ft; mud 11.0 ppg, kick intensity 0.5, 0.10 psi/ft of gas, 0.0291
    // bbl/ft of annulus. At 10,000 ft with 11.0 ppg the kick takes the 1.0
    // ppg the pore stands above the mud: 33.6378 bbl (the panel's, by hand
    // above), written 33.637. The lightest mud, 10.0 ppg, is outweighed
    // with the 0.5 typed where the pore passes 10.5 ppg, below 8,000 ft:
    // from 8,100 ft.
    TestUserInterface ui;
    ScratchFolder folder;
    PanelProject p;
    PressureGradientData& g = p.doc.m_pressureGradients;
    p.doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(1, 2, "6000");
    p.doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(2, 2, "10000");
    g.m_strPoreTable = "6000|||8.6|NO$8000|||10.5|NO$10000|||12.0|NO$||||#";
    g.m_strFracTable = "6000|||15.0$10000|||16.0$|||#";
    g.m_strMudWeight = "11.0";
    p.doc.m_strKtFile = folder.File("KT0.txt");
    p.Open();
    p.state.m_wellControlGrid.SetTypedText(1, 0, "0.10");
    p.state.m_wellControlGrid.SetTypedText(1, 4, "0.0291");
    AfterWellControlEdit(p.state);
    EXPECT_EQ(p.Cell(5, 0), "33.63");
    EXPECT_NE(p.state.m_strKickNote.find("at 10000.00 ft MD"), std::string::npos) << p.state.m_strKickNote;

    std::string note;
    const TextRows table = KtSensitivityTable(p.state, &note);
    EXPECT_EQ(note, "pore pressure sets the kick intensity from 8100.00 ft MD");
    bool found = false;
    for (const std::vector<std::string>& row : table)
        if (row[0] == "10000.00") {
            found = true;
            EXPECT_EQ(row[3], "33.637") << "11.0 ppg";
        }
    EXPECT_TRUE(found);
    ASSERT_TRUE(WriteKtSensitivity(p.doc, p.state));
    EXPECT_EQ(p.doc.m_chartFormats[kKtSensitivityChartSlot].m_strTitle,
              "Kick Tolerance Sensitivity Analysis - Kick Intensity 0.500(ppg) (pore pressure sets the kick "
              "intensity from 8100.00 ft MD)");
}

TEST(WellControlPanelTest, TheKickToleranceIntensityShowsItsFloorWhereThePitGainStillFits) {
    // The worked well (shoe 5,000 ft under 14 ppg, open hole 10,000 ft, 10
    // ppg mud, 0.11 psi/ft, 0.19 bbl/ft, no safety margin) for a pit gain of
    // 27 bbl. MAASP = 4 x 0.0519 x 5,000 = 1,038.0 psi; a = 10 x 0.0519 -
    // 0.11 = 0.409 psi/ft; Ps + 14.696 = 1,038.0 + 0.519 x 5,000 + 14.696 =
    // 3,647.696 psia; the pit gain stands 27 / 0.19 = 142.105 ft high.
    //   At the bottom: KI <= (1,038.0 - 142.105 x 0.409) / 519 = 1.8880 ppg.
    //   Below the shoe, the influx expanded from the kick pressure 0.052 x
    //   (10 + KI) x 10,000: KI <= (1,038.0 x 3,647.696 - 142.105 x 0.409 x
    //   (5,200 + 14.696)) / (10,000 x (0.0519 x 3,647.696 + 0.052 x 142.105
    //   x 0.409)) = 3,483,224 / 1,923,377 = 1.8110 ppg: 11.8110 ppg, shown
    //   at its floor 11.81 (worked over 0.052 x TVD against a volume of
    //   0.0519 x TVD it read 11.8079 and showed 11.80, a whole step low).
    //   At 11.81 the pit gain still fits: H = (1,038.0 - 1.81 x 519) / 0.409
    //   = 241.10 ft, V1 = 45.81 bbl, V2 = 45.81 x 3,647.696 / (0.052 x 11.81
    //   x 10,000 + 14.696) = 27.14 bbl; at 11.82 it does not: 25.69 bbl.
    //   The same well typed in sg, bar and m with a 20.9 bbl pit gain: the
    //   intensity 1.42032 sg shows 1.42 (the old working 1.41993, shown
    //   1.41); at 1.42 sg (1.84047 ppg over the mud) the kick tolerance is
    //   21.29 bbl, at 1.43 only 9.34. In kg/m^3, kPa, m and m^3 with 1.003
    //   m^3: 1,432.5616 kg/m^3 shows 1,432.56, which still takes 1.00330
    //   m^3; 1,432.57 takes 1.00142.
    struct Case {
        const char* name;
        GradientUnits units;
        double perFoot, perPpg, psiPerUnit, capacityPerBblFt;
        const char *pitGain, *intensity;
        double atFloor, aboveFloor, fits; // kick tolerance at the shown intensity and a step above it
    } cases[] = {
        {"ft, ppg, psi, bbl", {1, 1, 1, 1}, 1.0, 1.0, 1.0, 1.0, "27.000", "11.81", 27.144, 25.694, 27.0},
        {"m, sg, bar, bbl", {3, 2, 2, 1}, 0.3048, 1.0 / 8.3454, 100.0 / 6.894757293168, 1.0 / 0.3048, "20.900",
         "1.42", 21.290, 9.342, 20.9},
        {"m, kg/m^3, kPa, m^3", {3, 5, 3, 2}, 0.3048, 1.0 / 0.0083454, 1.0 / 6.894757293168, 0.158987 / 0.3048,
         "1.003", "1432.56", 1.00330, 1.00142, 1.003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelFixture f;
        f.formulas = WellControlFormulas(c.units);
        auto depth = [&](double ft) { return FormatFixed(ft * c.perFoot, 8); };
        auto emw = [&](double ppg) { return FormatFixed(ppg * c.perPpg, 10); };
        const std::string rows[2][5] = {{depth(5000), depth(5000), "0", emw(8.0), emw(14.0)},
                                        {depth(10000), depth(10000), "0", emw(9.0), emw(15.0)}};
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 5; ++col)
                f.depths.SetTypedText(row, col, rows[row - 1][col - 1]);
        f.panel.SetTypedText(1, 0, FormatFixed(0.11 / c.psiPerUnit / c.perFoot, 12));
        f.panel.SetTypedText(1, 4, FormatFixed(0.19 * c.capacityPerBblFt, 12));
        f.panel.SetTypedText(5, 4, c.pitGain);
        f.edits.mudWeight = emw(10.0);
        UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
        ASSERT_EQ(f.Cell(5, 1), c.intensity);
        // The kick at the shown intensity still fits the pit gain; a step
        // above it does not.
        constexpr double kStep = 0.01; // the last decimal the intensity shows, in each unit
        const double shown = CAtof(c.intensity), mud = 10.0 * c.perPpg;
        const double atKick[2] = {shown - mud, shown + kStep - mud};
        const double expected[2] = {c.atFloor, c.aboveFloor};
        for (int i = 0; i < 2; ++i) {
            f.panel.SetTypedText(1, 2, FormatFixed(atKick[i], 10));
            UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
            const double volume = GridCellNumber(f.panel, 5, 0);
            EXPECT_NEAR(volume, expected[i], 0.0005 * expected[i]) << "kick intensity " << atKick[i];
            EXPECT_EQ(volume >= c.fits, i == 0) << "kick intensity " << atKick[i];
        }
    }
}

TEST(WellControlStateTest, TheKickAtTheBottomTakesTheOpenHolesLargestUnderbalance) {
    // A vertical well cased to 6,000 ft (pore 9.0, fracture 16.0 ppg) and
    // drilled to 11,000 ft, the pore 13.0 ppg at 10,000 ft and 12.3 ppg at
    // 11,000 ft; 12.0 ppg mud, 0.5 ppg of kick intensity, 0.10 psi/ft of
    // gas, 0.0291 bbl/ft of annulus, no safety margin.
    //   The kick is taken at the open hole's bottom with an intensity of at
    //   least the open hole's largest underbalance, 13.0 - 12.0 = 1.0 ppg
    //   (Rabia, Well Engineering and Construction, kick tolerance): the
    //   kick pressure is 0.052 x 13.0 x 11,000 = 7,436.00 psi, not the
    //   bottom's own 0.052 x max(12.3, 12.5) x 11,000 = 7,150.00.
    //   MAASP = 4.0 x 0.0519 x 6,000 = 1,245.6 psi; a = 12.0 x 0.0519 - 0.10
    //   = 0.5228 psi/ft; Ps + 14.696 = 1,245.6 + 0.6228 x 6,000 + 14.696 =
    //   4,997.096 psia (Bourgoyne et al., ch. 4; Boyle's law absolute).
    //   H = (1,245.6 - 1.0 x 0.0519 x 11,000) / 0.5228 = 674.7 / 0.5228 =
    //   1,290.55 ft, V1 = 1,290.55 x 0.0291 = 37.555 bbl at the bottom, V2
    //   = 37.555 x 4,997.096 / (7,436 + 14.696) = 25.1877 bbl below the
    //   shoe: 25.18 shown. The swabbed kick (0) and the operator's (MW - PP
    //   = -0.3 at the bottom) are raised to the same 1.0 ppg: 25.18 too.
    //   The bottom's own formation with the 13.0 ppg kick of 10,000 ft
    //   worked apart gave 29.83 bbl, a kick tolerance too large.
    PanelProject p;
    p.doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(1, 2, "6000");
    p.doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(2, 2, "11000");
    PressureGradientData& g = p.doc.m_pressureGradients;
    g.m_strPoreTable = "6000|||9.0|NO$10000|||13.0|NO$11000|||12.3|NO$||||#";
    g.m_strFracTable = "6000|||16.0$11000|||17.0$|||#";
    g.m_strMudWeight = "12.0";
    p.Open();
    p.state.m_wellControlGrid.SetTypedText(1, 0, "0.10");
    p.state.m_wellControlGrid.SetTypedText(1, 4, "0.0291");
    AfterWellControlEdit(p.state);
    EXPECT_EQ(p.Cell(3, 3), "7436.00") << "kick pressure";
    EXPECT_EQ(p.Cell(3, 4), "13.00") << "kick EMW";
    EXPECT_EQ(p.Cell(5, 0), "25.18") << "kick tolerance";
    EXPECT_EQ(p.Cell(5, 2), "25.18") << "swabbed";
    EXPECT_EQ(p.Cell(5, 3), "25.18") << "operator's";
    EXPECT_EQ(p.state.m_strKickNote,
              "Pore pressure 13.00 ppg at 10000.00 ft MD stands 1.00 ppg above the 12.00 ppg mud: the kick pressure, "
              "the kick tolerance, the swabbed kick tolerance and the operator's kick tolerance take a kick "
              "intensity of at least 1.00 ppg.");
    // The casing loads take their kick at the bottom from the same function:
    // one formation pressure.
    EXPECT_NEAR(KickFormationPressure(11000.0, 12.0, 0.5, 13.0), 7436.0, 1e-9);
    // The sensitivity's row at the open hole with the panel's mud is the
    // panel's kick tolerance, written with three decimals rounded down.
    bool found = false;
    for (const std::vector<std::string>& row : KtSensitivityTable(p.state))
        if (row[0] == "11000.00") {
            found = true;
            EXPECT_EQ(row[3], "25.187");
        }
    EXPECT_TRUE(found);
}

TEST(WellControlStateTest, NeedsAreShownRoundedUpInEveryUnitSystem) {
    // The well of DescribeWellInUnits offshore (300 m of water, 25 m air
    // gap, sea water 1.03 sg), each unit system's pore, fracture and mud
    // just above a step of the last decimal shown. What the mud or the
    // wellhead must reach is shown rounded up: the open hole's pore EMW,
    // MASP (Pore) and (Frac) and the riser margin; to nearest each read a
    // step low. By hand (TVDs 6,561.68 and 9,842.52 ft from the rig floor,
    // the wellhead 1,066.27 ft below it; 0.052 psi/ft per ppg for the
    // formation, the unit's own influx gradient):
    //   field (pore 1.23188 x 8.3454 = 10.28053 ppg, fracture 1.58072 sg =
    //   13.19174 ppg, mud 10.84902 ppg, 0.110 psi/ft): MASP (Pore) = 0.052
    //   x 10.28053 x 9,842.52 - 0.110 x 8,776.25 = 4,296.302 psi, MASP
    //   (Frac) = 0.052 x 13.19174 x 6,561.68 - 0.110 x 5,495.41 = 3,896.624
    //   psi; riser margin ((1,066.27 x 10.84902 x 0.0519) - 984.25 x 0.052
    //   x 8.59576) / (8,776.25 x 0.0519) = 0.35224 ppg.
    //   SI (pore 1.2318, fracture 1.5807, mud 1.30 sg, 0.025 bar/m): MASP
    //   (Pore) 295.882 bar, MASP (Frac) 268.462 bar, riser margin 0.04221 sg.
    //   Canadian (pore 1,231.8013, fracture 1,580.7017, mud 1,300.033
    //   kg/m^3, 2.5 kPa/m): MASP (Pore) 29,588.253 kPa, MASP (Frac)
    //   26,846.263 kPa, riser margin 42.2113 kg/m^3.
    struct Case {
        const char* name;
        int length, mudWeight, pressure, volume;
        double poreSg, fractureSg, mudSg;
        const char *pore, *maspPore, *maspFrac, *riserMargin;
    } cases[] = {
        {"field", 1, 1, 1, 1, 1.23188, 1.58072, 1.30, "10.29", "4296.31", "3896.63", "0.36"},
        {"SI", 3, 2, 2, 1, 1.2318, 1.5807, 1.30, "1.24", "295.89", "268.47", "0.05"},
        {"Canadian", 3, 5, 3, 2, 1.2318013, 1.5807017, 1.300033, "1231.81", "29588.26", "26846.27", "42.22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectDocument doc;
        DescribeWellInUnits(doc, c.length, c.mudWeight, c.pressure, c.volume);
        const double perMetre = c.length == 3 ? 1.0 : 1.0 / 0.3048;
        const double perSg = c.mudWeight == 2 ? 1.0 : c.mudWeight == 5 ? 1000.0 : 8.3454;
        auto depth = [&](double metres) { return FormatFixed(metres * perMetre, 6); };
        auto emw = [&](double sg) { return FormatFixed(sg * perSg, 8); };
        PressureGradientData& g = doc.m_pressureGradients;
        g.m_strPoreTable = depth(2000) + "|||" + emw(1.10) + "|NO$" + depth(3000) + "|||" + emw(c.poreSg) + "|NO$" +
                           depth(3500) + "|||" + emw(1.30) + "|NO$||||#";
        g.m_strFracTable = depth(2000) + "|||" + emw(c.fractureSg) + "$" + depth(3000) + "|||" + emw(1.70) + "$" +
                           depth(3500) + "|||" + emw(1.75) + "$|||#";
        g.m_strMudWeight = emw(c.mudSg);
        g.m_strWaterDepth = depth(300);
        g.m_strAirGap = depth(25);
        doc.m_engineeringPage.m_strSeaWaterDensity = emw(1.03);
        PressureGradsState state;
        LoadPressureGradsState(doc, state);
        EXPECT_EQ(state.m_ktDepthGrid.TextMatrix(2, 4), c.pore) << "open hole pore";
        EXPECT_EQ(state.m_wellControlGrid.TextMatrix(3, 1), c.maspPore) << "MASP (Pore)";
        EXPECT_EQ(state.m_wellControlGrid.TextMatrix(3, 2), c.maspFrac) << "MASP (Frac)";
        EXPECT_EQ(state.m_strRiserMargin, c.riserMargin) << "riser margin";
    }
}

// Which of the panel's inputs the engineer typed is kept with the project:
// a kick intensity typed (1.0 ppg) stays his, the defaults (0.11 psi/ft,
// the 50 bbl pit gain) and the capacity worked from the well (0.0259
// bbl/ft) stay the program's. A panel saved before that was kept is
// judged once as it was then read: an input other than its default, or a
// capacity that is not this well's, was typed.
TEST(WellControlStateTest, ThePanelKeepsWhoWroteEachInputAndJudgesAnOlderPanelOnce) {
    SurveyedWell w;
    w.Open();
    w.state.m_wellControlGrid.SetTypedText(1, 2, "1.0");
    AfterWellControlEdit(w.state);
    SaveToProject(w.state, w.doc);
    const struct {
        const char* what;
        const char* writers;
        bool kickIntensity, capacity;
    } cases[] = {
        {"kept with the panel", nullptr, true, false},
        {"an older panel", "", true, false},
        {"an older panel with a capacity that is not the well's", "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PressureGradientData& g = w.doc.m_pressureGradients;
        if (c.writers)
            g.m_strWellControlWriters = c.writers;
        if (c.capacity) {
            PressureGradsState typed;
            LoadPressureGradsState(w.doc, typed);
            typed.m_wellControlGrid.SetTypedText(1, 4, "0.0300");
            SaveToProject(typed, w.doc);
            g.m_strWellControlWriters.clear();
        }
        PressureGradsState reopened;
        LoadPressureGradsState(w.doc, reopened);
        const GridModel& panel = reopened.m_wellControlGrid;
        EXPECT_EQ(panel.TextMatrix(1, 2), "1.0");
        EXPECT_EQ(panel.EngineerWrote(1, 2), c.kickIntensity);
        EXPECT_FALSE(panel.EngineerWrote(1, 0));
        EXPECT_FALSE(panel.EngineerWrote(5, 4));
        EXPECT_EQ(panel.EngineerWrote(1, 4), c.capacity);
        EXPECT_EQ(panel.TextMatrix(1, 4), c.capacity ? "0.0300" : "0.0259");
    }
}
