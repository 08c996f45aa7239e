// The gas-kick burst load of a horizontal well, typed as an engineer types
// it: 13 3/8 in casing to 2,000 ft, the 12 1/4 in hole kicked off at
// 5,000 ft and built at 6 deg/100 ft to 90 deg, where the 9 5/8 in shoe
// stands at 6,500 ft MD, at the TVD of TD; the 8 1/2 in horizontal hole below
// it to 10,000 ft MD, drilled with a 6 3/4 in BHA. Beside it the same casing
// program in a vertical well. Field (ft, psi, ppg, in, bbl) and metric (m,
// kPa, kg/m3, mm, m3) projects.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "tests/casing/CasingModelFixture.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/casing/CasingTestProject.h"
#include "tests/casing/TextbookUnits.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using Row = CasingProgramModel;

using namespace textbook_units;

// The build: radius 100 ft x 180 / (6 pi) = 954.930 ft from the kick-off at
// 5,000 ft; 90 deg at 6,500 ft MD, TVD 5,954.930 ft, 954.930 ft north.
constexpr double kRadius = 5729.5780 / 6.0;
constexpr double kHorizontalTvd = 5000.0 + kRadius;

struct HorizontalWell : CasingModelFixture {
    // TVD (ft) at an MD (ft) of the well.
    static double TvdAt(bool horizontal, double md) {
        if (!horizontal || md <= 5000.0)
            return md;
        if (md >= 6500.0)
            return kHorizontalTvd;
        return 5000.0 + kRadius * std::sin((md - 5000.0) * 0.06 * M_PI / 180.0);
    }

    // A pore or fracture table of (MD ft, EMW ppg) rows with their TVDs.
    std::string Table(bool horizontal, std::initializer_list<std::pair<double, double>> rows) const {
        std::string text;
        for (const auto& [ft, ppg] : rows)
            text += Text(L(ft)) + "|" + Text(L(TvdAt(horizontal, ft))) + "||" + Text(Mw(ppg)) + "|$";
        return text + "||||#";
    }

    void Open(bool inMetric, bool horizontal) {
        metric = inMetric;
        doc = NewCasingTestProject(metric);
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        // Stations: MD, inclination, azimuth, TVD, north, east.
        if (horizontal)
            SetListing({{0.0, 0.0, 0.0, 0.0},
                        {5000.0, 0.0, 5000.0, 0.0},
                        {6500.0, 90.0, kHorizontalTvd, kRadius},
                        {10000.0, 90.0, kHorizontalTvd, kRadius + 3500.0}});
        else
            SetListing({{0.0, 0.0, 0.0, 0.0}, {12000.0, 0.0, 12000.0, 0.0}});
        doc->m_pressureGradients.m_strPoreTable = Table(horizontal, {{2000, 8.8}, {6500, 9.0}, {10000, 9.0}});
        doc->m_pressureGradients.m_strFracTable = Table(horizontal, {{2000, 13.0}, {6500, 14.5}, {10000, 14.5}});
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();

        TypeProgramRows({
            {17.5, 13.375, 9.5, 2000.0, 9.0},
            {12.25, 9.625, 8.0, 6500.0, 10.0},
            {8.5, 7.0, 6.75, 10000.0, 10.0},
        });
        model->OnCurrentStringChange(1, 2);
        model->m_gridCasingProgram.Select(2, 1);

        TypeNinePointFiveEighthsL80(6500.0);
        SetGasKickLoads(std::string());
    }

    const std::string& Cell(int row, int col) const { return model->m_gridCasingProgram.TextMatrix(row, col); }

    std::vector<std::string> ResultAtFeet(double ft) const {
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        for (size_t i = 1; i < rows.size(); ++i)
            if (std::fabs(CAtof(rows[i][0]) - ft) < 0.5)
                return rows[i];
        ADD_FAILURE() << "no results row at " << ft << " ft";
        return std::vector<std::string>(40);
    }
};

TEST_F(HorizontalWell, EveryShoeStandsAtItsTypedMd) {
    // The next shoe typed at 10,000 ft MD in the horizontal hole keeps that
    // MD beside the TVD it gives (5,954.93 ft, 1,815.06 m); looked back up
    // from that TVD it would stand at the end of the build, 6,500 ft.
    struct Case {
        bool metric, horizontal;
        const char *md, *tvd, *inc;
    } cases[] = {
        {false, true, "10000.00", "5954.93", "90.00"},
        {true, true, "3048.00", "1815.06", "90.00"},
        {false, false, "10000.00", "10000.00", "0.00"},
        {true, false, "3048.00", "3048.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric" : "field") + (c.horizontal ? ", horizontal" : ", vertical"));
        Open(c.metric, c.horizontal);
        EXPECT_EQ(Cell(3, Row::m_nColMD), c.md);
        EXPECT_EQ(Cell(3, Row::m_nColTVD), c.tvd);
        EXPECT_EQ(Cell(3, Row::m_nColInc), c.inc);
        // A later edit of any cell runs the pass again and leaves it there.
        TypeProgram(1, Row::m_nColMW, Text(Mw(9.2)));
        EXPECT_EQ(Cell(3, Row::m_nColMD), c.md);
        EXPECT_EQ(Cell(2, Row::m_nColMD), c.metric ? "1981.20" : "6500.00");
    }
}

// The gas kick, Boyle's law for its top at depth x (Bourgoyne et al.,
// Applied Drilling Engineering, ch. 7) on absolute pressures (a = 14.696
// psi), shown gauge: Px = B/2 + sqrt(B^2/4 + Gm (Pf + a) h) - a,
// B = Pf + a - Gm (D - x), with the mud below the gas down to the influx at D,
// and never more than the formation pressure less the 0.1 psi/ft gas column
// from the influx up to x: gas cannot stand below the hole. 50 bbl taken
// with 0.5 ppg intensity under 10 ppg mud (Gm = 0.52 psi/ft) in the
// 8 1/2 x 6 3/4 in hole of the next string, (8.5^2 - 6.75^2) / 1029.4 =
// 0.0259253 bbl/ft: h = 1,928.62 ft where it enters.
//  - Horizontal, influx at 10,000 ft MD, D = 5,954.93 ft:
//    Pf = 0.052 x 10.5 x 5,954.93 = 3,251.39 psi (the 9.0 ppg pore
//    pressure gives less), Gm (Pf + a) h = 3,275,499. Surface: B = 169.52,
//    Px = 84.76 + sqrt(7,185 + 3,275,499) - 14.70 = 1,881.88 psi. At
//    6,000 ft MD (60 deg, TVD 5,000 + R sin 60 = 5,826.99 ft) and at the
//    shoe the gas fills the hole down to the influx: 3,251.39 - 0.1 x
//    127.94 = 3,238.60 psi and 3,251.39 psi (Boyle's law alone gives
//    4,000.62 and 4,056.04: 25 % above the formation pressure that drives
//    the kick). Sized in this string's 12 1/4 x 8 in hole (0.0836045
//    bbl/ft, where a next shoe put at the end of the build sends it) the
//    surface would read 1,081.45 psi, 42 % light.
//  - Vertical, D = 10,000 ft: Pf = 5,460.00, Gm (Pf + a) h = 5,490,471.
//    Surface: B = 274.70, Px = 137.35 + sqrt(18,864 + 5,490,471) - 14.70 =
//    2,469.85; 6,000 ft: B = 3,394.70, Px = 1,697.35 + sqrt(2,880,990 +
//    5,490,471) - 14.70 = 4,576.00; shoe: B = 3,654.70, Px = 1,827.35 +
//    sqrt(3,339,201 + 5,490,471) - 14.70 = 4,784.13 psi, the gas 2,200 ft
//    high above 3,500 ft of hole: Boyle's law alone.
// Without a typed influx the kick is taken where the next hole presses
// hardest: along the horizontal hole every point at the same pressure, so
// at the same TVD and in the same hole, the shallowest of them the first
// point searched below the shoe (6,600 ft MD, 2,011.68 m); at 10,000 ft in
// the vertical well. The results say where.
TEST_F(HorizontalWell, TheKickIsSizedInTheHoleAtTheTypedMdAndNeverStandsBelowIt) {
    const char* alongTheHole = "influx at 6,600 ft MD, 5,955 ft TVD: the highest formation pressure below the shoe";
    const char* alongTheHoleMetric =
        "influx at 2,012 m MD, 1,815 m TVD: the highest formation pressure below the shoe";
    const char* atTd = "influx at 10,000 ft MD, 10,000 ft TVD: the highest formation pressure below the shoe";
    struct Case {
        bool metric, horizontal, typedInflux;
        double surface, at6000, shoe;
        const char* note;
    } cases[] = {
        {false, true, true, 1881.88, 3238.60, 3251.39, ""},
        {true, true, true, 1881.88, 3238.60, 3251.39, ""},
        {false, true, false, 1881.88, 3238.60, 3251.39, alongTheHole},
        {true, true, false, 1881.88, 3238.60, 3251.39, alongTheHoleMetric},
        {false, false, true, 2469.85, 4576.00, 4784.13, ""},
        {true, false, true, 2469.85, 4576.00, 4784.13, ""},
        {false, false, false, 2469.85, 4576.00, 4784.13, atTd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric" : "field") + (c.horizontal ? ", horizontal" : ", vertical") +
                     (c.typedInflux ? ", influx typed" : ", influx by the pore table"));
        Open(c.metric, c.horizontal);
        SetLoad(Row::m_nRowInfluxDepth, c.typedInflux ? Text(L(10000)) : std::string());
        ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        // Psi in the file in either project; 0.2 % covers the metric inputs.
        for (const auto& [ft, psi] : {std::pair{0.0, c.surface}, {6000.0, c.at6000}, {6500.0, c.shoe}})
            EXPECT_NEAR(CAtof(ResultAtFeet(ft)[13]), psi, 0.002 * psi) << ft << " ft";
        EXPECT_EQ(NoteAtSurface(), c.note);
    }
}

} // namespace
