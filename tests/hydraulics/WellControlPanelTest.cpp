// The well-control panel's results from its depths and inputs, with MW 10 ppg.

#include "hydraulics/WellControlPanel.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/hydraulics/CWellControl.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(f.Cell(3, 1), "3571.00") << "MASP (Pore)";
    EXPECT_EQ(f.Cell(3, 4), "10.50") << "kick EMW";
    EXPECT_EQ(f.Cell(3, 3), "5449.50") << "kick pressure";
    EXPECT_EQ(f.Cell(5, 0), "361.65") << "kick tolerance";
    EXPECT_EQ(f.Cell(5, 1), "11.79") << "kick tolerance as a mud weight";
    EXPECT_EQ(f.Cell(5, 2), "482.20") << "swabbed";
    EXPECT_EQ(f.Cell(5, 3), "241.10") << "operator";
    EXPECT_EQ(f.edits.killMudWeight, "11.00");
    EXPECT_EQ(f.edits.icp, "920.00");
    EXPECT_EQ(f.edits.fcp, "440.00");
}

TEST(WellControlPanelTest, ClearedOpenHoleDepthAndLettersReadZero) {
    PanelFixture f;
    f.depths.SetTextMatrix(2, 2, "");
    f.panel.SetTextMatrix(1, 1, "abc");
    UpdateWellControlGrid(f.depths, f.panel, f.edits, f.formulas);
    EXPECT_EQ(f.Cell(1, 1), "0.0");
    for (int col = 0; col < 5; ++col)
        EXPECT_EQ(f.Cell(3, col), "0.0");
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(f.Cell(5, col), "0.0");
    EXPECT_EQ(f.Cell(5, 4), "50.000") << "the pit gain is an input";
    for (const std::string* edit : {&f.edits.killMudWeight, &f.edits.icp, &f.edits.fcp, &f.edits.riserMargin})
        EXPECT_EQ(*edit, "0.0");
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
    UpdateKtDepthGrid(f.depths, false, listing, pore, fracture, "10", f.formulas);
    EXPECT_EQ(f.depths.TextMatrix(1, 2), "2000.00");
    EXPECT_EQ(f.depths.TextMatrix(1, 4), "4.00") << "read from the surface bracket";
    EXPECT_EQ(f.depths.TextMatrix(1, 5), "7.00");
    EXPECT_EQ(f.depths.TextMatrix(2, 1), "0.0");
    EXPECT_EQ(f.depths.TextMatrix(2, 2), "0.0");
    EXPECT_EQ(f.depths.TextMatrix(2, 6), "0.0");
    const std::string hydrostatic = f.depths.TextMatrix(1, 6);
    EXPECT_NE(hydrostatic, "0.0");

    // Manual: the typed TVD stays, the mud column follows it.
    f.depths.SetTextMatrix(1, 2, "4000.00");
    f.depths.SetTextMatrix(1, 4, "abc");
    UpdateKtDepthGrid(f.depths, true, listing, pore, fracture, "10", f.formulas);
    EXPECT_EQ(f.depths.TextMatrix(1, 2), "4000.00");
    EXPECT_EQ(f.depths.TextMatrix(1, 1), "2000");
    EXPECT_EQ(f.depths.TextMatrix(1, 4), "0.0");
    EXPECT_DOUBLE_EQ(CAtof(f.depths.TextMatrix(1, 6)), 2 * CAtof(hydrostatic));
}
