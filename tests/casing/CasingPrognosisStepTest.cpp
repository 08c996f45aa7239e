// A depth typed twice in the prognosis (a leak-off test at a shoe) is read
// by the casing program on the open hole's side: the shoe's Frac and Pore
// columns and the kick tolerance worked from them take the row typed second,
// the formation the next section drills.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "engines/casing/InternalProfiles.h"
#include "tests/casing/CasingModelFixture.h"
#include "tests/casing/CasingTestProject.h"
#include "tests/casing/TextbookUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using Row = CasingProgramModel;

// A vertical well: 13 3/8 in casing at 2,000 ft, 9 5/8 in at 8,000 ft with
// a step in the prognosis there, 7 in to 12,000 ft drilled with 11.0 ppg
// mud in 8 1/2 in hole around a 6 3/4 in BHA. Fracture 13.0 ppg at 2,000
// ft, the step at 8,000 ft, 16.0 ppg at 12,000 ft; pore 9.0, a step from 9.2
// to 10.5 ppg at 8,000 ft, 10.8 ppg at 12,000 ft; typed by MD.
struct SteppedProgram : CasingModelFixture {
    void Open(bool inMetric, double fractureAbove, double fractureBelow) {
        metric = inMetric;
        doc = NewCasingTestProject(metric);
        SetListing({{0.0, 0.0, 0.0}, {12000.0, 0.0, 12000.0}});
        PressureGradientData& g = doc->m_pressureGradients;
        g.m_bDepthByMd = 1;
        const auto row = [&](double md, double emw, const char* end) {
            return Text(L(md)) + "|||" + Text(Mw(emw)) + end;
        };
        g.m_strFracTable = row(2000, 13.0, "$") + row(8000, fractureAbove, "$") + row(8000, fractureBelow, "$") +
                           row(12000, 16.0, "$") + "|||#";
        g.m_strPoreTable = row(2000, 9.0, "|NO$") + row(8000, 9.2, "|NO$") + row(8000, 10.5, "|NO$") +
                           row(12000, 10.8, "|NO$") + "||||#";
        // The kick: 50 bbl, 0.5 ppg, 0.1 psi/ft of gas, no safety margin;
        // the Pore column from the table too.
        OpenThreeStrings(8000.0, 12000.0);
        model->m_bInterpFracPore = 1;
        model->OnAfterEditCasingProgram(1, 1);
    }
};

// The kick tolerance of the 8,000 ft shoe drilling to 12,000 ft with 11.0
// ppg mud (Bourgoyne et al., Applied Drilling Engineering ch. 4): MAASP =
// (F - 11.0) x 0.0519 x 8,000; the influx height H = (MAASP - 0.5 x 0.0519
// x 12,000) / (11.0 x 0.0519 - 0.1) in the annulus of C = (8.5^2 -
// 6.75^2) / 1029.4 = 0.025925 bbl/ft; at the bottom H x C, at the shoe by
// Boyle's law on absolute pressures H x C x (MAASP + 11.0 x 0.0519 x 8,000
// + 14.696) / (0.052 x 11.5 x 12,000 + 14.696); the smaller. F = 14.2
// ppg: MAASP 1,328.64 psi, H 2,160.20 ft, 56.00 and 46.03 bbl. F = 15.5:
// 1,868.40 psi, 3,306.43 ft, 85.72 and 76.89 bbl: read on the cased side,
// the 14.2 ppg open hole showed 76.89 bbl where it takes 46.03.
double HandKickTolerance(double fracture) {
    const double maasp = (fracture - 11.0) * 0.0519 * 8000.0;
    const double height = (maasp - 0.5 * 0.0519 * 12000.0) / (11.0 * 0.0519 - 0.1);
    const double capacity = (8.5 * 8.5 - 6.75 * 6.75) / 1029.4;
    const double atBottom = height * capacity;
    const double atShoe = atBottom * (maasp + 11.0 * 0.0519 * 8000.0 + 14.696) / (0.052 * 11.5 * 12000.0 + 14.696);
    return std::min(atBottom, atShoe);
}

TEST_F(SteppedProgram, TheShoeReadsTheOpenHolesSideOfAStep) {
    EXPECT_NEAR(HandKickTolerance(14.2), 46.03, 0.005);
    EXPECT_NEAR(HandKickTolerance(15.5), 76.89, 0.005);
    const struct {
        const char* name;
        double above, below;
    } cases[] = {{"fracture stepping down", 15.5, 14.2}, {"fracture stepping up", 14.2, 15.5}};
    for (const auto& c : cases) {
        for (bool inMetric : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inMetric ? ", metric" : ", field"));
            Open(inMetric, c.above, c.below);
            // The Frac column, a limit, is shown rounded down at three decimals.
            EXPECT_NEAR(Cell(2, Row::m_nColFrac), Mw(c.below), 0.001);
            // The Pore column, a need, is shown rounded up at three decimals.
            EXPECT_NEAR(Cell(2, Row::m_nColPore), Mw(10.5), 0.001);
            // At 12,000 ft the table's last rows.
            EXPECT_NEAR(Cell(3, Row::m_nColFrac), Mw(16.0), 0.001);
            EXPECT_NEAR(Cell(3, Row::m_nColPore), Mw(10.8), 0.001);
            const double kt = metric ? Cell(2, Row::m_nColKTVolume) / textbook_units::kCubicMetresPerBarrel
                                     : Cell(2, Row::m_nColKTVolume);
            // Shown rounded down: within one shown step (0.01 m^3 is 0.063 bbl).
            EXPECT_NEAR(kt, HandKickTolerance(c.below), metric ? 0.07 : 0.011)
                << model->m_gridCasingProgram.TextMatrix(2, Row::m_nColKTVolume);
        }
    }
}

// The gas kick's default influx, where the next open hole presses hardest: a
// vertical well, the 9 5/8 in shoe at 8,000 ft, the next at 12,000 ft drilled
// with 11.0 ppg mud. Pore 9.0 ppg at 2,000 ft, 9.5 at 8,000, 10.0 at 10,000
// ft where a formation top steps it to 14.0, then 10.0 again at 12,000 ft,
// typed by TVD. The kick at a depth is taken with at least the largest
// underbalance of the open hole down to it (Rabia, Well Engineering and
// Construction, kick tolerance; Bourgoyne et al., Applied Drilling
// Engineering ch. 7): 0.052 x max(11.5, highest pore EMW above) x d. The
// step is read on its deeper side, 14.0 ppg at 10,000 ft: 0.052 x 14.0 x
// 10,000 = 7,280 psi there, and the bottom's kick 0.052 x 14.0 x 12,000 =
// 8,736 psi, the highest, at 12,000 ft. Read on the row above the step the
// open hole's highest pore would be the 13.8 ppg 100 ft below it: 0.052 x
// 13.8 x 12,000 = 8,611.2 psi, 124.8 psi light.
struct SteppedInflux : CasingModelFixture {
    void Open(bool inMetric) {
        metric = inMetric;
        doc = NewCasingTestProject(metric);
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        SetListing({{0.0, 0.0, 0.0}, {14000.0, 0.0, 14000.0}});
        PressureGradientData& g = doc->m_pressureGradients;
        g.m_bDepthByMd = 0;
        g.m_strPoreTable =
            VerticalTable({{2000, 9.0}, {8000, 9.5}, {10000, 10.0}, {10000, 14.0}, {12000, 10.0}});
        g.m_strFracTable = VerticalTable({{2000, 14.0}, {14000, 17.0}});
        OpenThreeStrings(8000.0, 12000.0);
        model->OnCurrentStringChange(1, 2);
        model->m_gridCasingProgram.Select(2, 1);
        TypeNinePointFiveEighthsL80(8000.0);
        SetGasKickLoads(std::string());
    }
};

TEST_F(SteppedInflux, TheKickAtTheBottomTakesTheStepOnItsDeeperSide) {
    const struct {
        bool metric;
        const char* note;
    } cases[] = {
        {false, "influx at 12,000 ft MD, 12,000 ft TVD: the highest formation pressure below the shoe"},
        {true, "influx at 3,658 m MD, 3,658 m TVD: the highest formation pressure below the shoe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "field");
        Open(c.metric);
        EXPECT_EQ(GasKickInfluxNote(), c.note);
        const LoadProfileWork& w = model->m_profileWork;
        EXPECT_NEAR(KickFormationPressureAt(w, w.influxTvd, w.atInflux.porePressure), 8736.0, 0.01);
    }
}

} // namespace
