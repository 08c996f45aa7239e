// A casing string after it is set: the next section is drilled below its
// shoe with the next row's mud, in the next row's hole around the next row's
// BHA, and every kick below the shoe is taken there; the string itself was
// run in its own row's mud. Each casing-program row's MW is the mud its own
// hole is drilled with. Field (ft, psi, ppg, in, bbl) and metric (m, kPa,
// kg/m3, mm, m3) projects, every value typed in the project's units.
//
// Boyle's law for the top of a gas kick at depth x in a shut-in well
// (Bourgoyne et al., Applied Drilling Engineering, ch. 7; Rabia, Well
// Engineering and Construction, casing design, gas kick):
//   Px = B/2 + sqrt(B^2/4 + Gm Pf h),  B = Pf - Gm (D - x),
// the mud (Gm psi/ft) below the gas down to the influx at TVD D, the gas
// h ft high where it entered (volume / annular capacity, capacity
// (hole^2 - BHA^2) / 1029.4 bbl/ft), Pf the formation pressure: the larger
// of the pore pressure there and 0.052 x (mud + kick intensity) x D. The gas
// never stands below the hole: Px is at most Pf less the gas column
// (0.1 psi/ft here) from the influx up to x.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "tests/casing/CasingModelFixture.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/casing/CasingTestProject.h"
#include "tests/casing/TextbookUnits.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Row = CasingProgramModel;

using namespace textbook_units;

// A casing-program row in field units: hole, casing OD and BHA OD (in), shoe
// MD (ft) and the mud its hole is drilled with (ppg).
using ProgramRow = CasingModelFixture::StringRow;

using Station = CasingModelFixture::Station;

struct NextSection : CasingModelFixture {
    // A project with the survey, the casing program and the pore and
    // fracture tables as texts in the project's units; the string of row 2
    // current, one 9 5/8 in 47 lb/ft L-80 section to its shoe.
    void Open(bool inMetric, std::initializer_list<Station> stations, std::initializer_list<ProgramRow> rows,
              const std::string& pore, const std::string& frac, bool tablesByMd) {
        metric = inMetric;
        doc = NewCasingTestProject(metric);
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        SetListing(stations);
        doc->m_pressureGradients.m_strPoreTable = pore;
        doc->m_pressureGradients.m_strFracTable = frac;
        doc->m_pressureGradients.m_bDepthByMd = tablesByMd ? 1 : 0;
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();

        TypeProgramRows(rows);
        model->OnCurrentStringChange(1, 2);
        model->m_gridCasingProgram.Select(2, 1);

        TypeNinePointFiveEighthsL80(rows.size() > 1 ? rows.begin()[1].md : 0.0);
        SetLoad(Row::m_nRowKickIntensity, Text(Mw(0.5)));
        // 0.1 psi/ft of gas: 2.2621 kPa/m.
        SetLoad(Row::m_nRowGasGradient, Text(metric ? 0.1 / kPsiPerKpa / kMetresPerFoot : 0.1));
        SetLoad(Row::m_nRowRunningSpeed, "0");
        SetLoad(Row::m_nRowExternalProfile, "Mud / Cement Mix Water");
    }

    // A pore or fracture table of (depth ft, EMW ppg) rows: typed by MD with
    // the TVD beside it, or typed by TVD with the MD the path gives where it
    // gives one (`md` < 0: none, the row lies below the well).
    struct TableRow {
        double md, tvd, emw;
    };
    std::string Table(std::initializer_list<TableRow> rows) const {
        std::string text;
        for (const TableRow& row : rows)
            text += (row.md < 0.0 ? std::string() : Text(L(row.md))) + "|" + Text(L(row.tvd)) + "||" +
                    Text(Mw(row.emw)) + "|$";
        return text + "||||#";
    }

    std::vector<std::vector<std::string>> Results() const { return CasingResultRows(doc->m_strCasingLoads); }
    // The internal pressure (psi) at an MD (ft).
    double InsideAt(double ft) const {
        const auto rows = Results();
        const std::vector<std::string> row = CasingResultAtFeet(rows, ft);
        EXPECT_FALSE(row.empty()) << "no results row at " << ft << " ft";
        return CAtof(CasingResultCell(rows, row, "Internal Press (psi)"));
    }
};

// ---- The three-row program: each row's own mud differs ----
//
// 13 3/8 in casing to 3,000 ft in 17 1/2 in hole drilled with 9.0 ppg; the
// 9 5/8 in string to 9,000 ft in 12 1/4 in hole drilled with 10.5 ppg and a
// 8 in BHA; 8 1/2 in hole to 12,000 ft drilled with 12.0 ppg and a 6 1/2 in
// BHA. A vertical well. Pore 8.8, 10.0 and 11.0 ppg, fracture 13.5, 15.0
// and 16.0 ppg at the three shoes.
constexpr ProgramRow kThreeRows[] = {
    {17.5, 13.375, 9.5, 3000.0, 9.0},
    {12.25, 9.625, 8.0, 9000.0, 10.5},
    {8.5, 7.0, 6.5, 12000.0, 12.0},
};

struct ThreeRowProgram : NextSection {
    void Open(bool inMetric) {
        metric = inMetric;
        NextSection::Open(inMetric, {{0, 0, 0, 0}, {15000, 0, 15000, 0}},
                          {kThreeRows[0], kThreeRows[1], kThreeRows[2]},
                          Table({{3000, 3000, 8.8}, {9000, 9000, 10.0}, {12000, 12000, 11.0}}),
                          Table({{3000, 3000, 13.5}, {9000, 9000, 15.0}, {12000, 12000, 16.0}}), true);
        SetLoad(Row::m_nRowKickVolume, Text(V(25.0)));
        // The kick-tolerance inputs of the casing program: 0.5 ppg, no
        // safety margin, 0.1 psi/ft, 25 bbl.
        GridModel& kick = model->m_gridKickTolerance;
        kick.SetTextMatrix(1, Row::m_nColKickIntensity, Text(Mw(0.5)));
        kick.SetTextMatrix(1, Row::m_nColSafetyMargin, "0");
        kick.SetTextMatrix(1, Row::m_nColGasGradient, Text(metric ? 0.1 / kPsiPerKpa / kMetresPerFoot : 0.1));
        kick.SetTextMatrix(1, Row::m_nColKickVolume, Text(V(25.0)));
        // The grid's pass again, now with the kick-tolerance inputs.
        TypeProgram(3, Row::m_nColMW, Text(Mw(12.0)));
        model->m_gridCasingProgram.Select(2, 1);
    }
};

TEST_F(ThreeRowProgram, EveryReaderTakesTheMudOfTheRowItMeans) {
    // Gas kick of string 2, taken drilling the 8 1/2 in section: 12.0 ppg
    // mud (Gm = 0.624 psi/ft), intensity 0.5 ppg, influx at 12,000 ft:
    // Pf = 0.052 x 12.5 x 12,000 = 7,800 psi; 25 bbl in the 8 1/2 x 6 1/2 in
    // annulus (0.0291433 bbl/ft) is h = 857.83 ft, Gm Pf h = 4,175,246.
    //   surface: B = 7,800 - 0.624 x 12,000 = 312, Px = 156 +
    //     sqrt(24,336 + 4,175,246) = 2,205.29 psi;
    //   shoe (9,000 ft): B = 7,800 - 0.624 x 3,000 = 5,928, Px = 2,964 +
    //     sqrt(8,785,296 + 4,175,246) = 6,564.08 psi (under the bound
    //     7,800 - 0.1 x 3,000 = 7,500).
    //   With this row's own 10.5 ppg it reads 1,955.80 and 5,782.02 psi
    //   (11 % light), with row 1's 9.0 less again.
    // Running in hole: the string is run in its own row's 10.5 ppg,
    // buoyancy 1 - 10.5 / 65.5 = 0.839695 (steel 65.5 ppg; Bourgoyne et al.,
    // ch. 7): 47 x 9,000 x 0.839695 = 355,191 lbf at the top (in row 1's
    // 9.0 ppg 364,878 lbf, in row 3's 12.0 ppg 345,504 lbf).
    // Kick tolerance of each shoe, taken drilling the next section with the
    // next row's mud, hole and BHA (the guide's hydraulics chapter, after
    // the IWCF syllabus): MAASP = (fracture - MW) x shoe TVD x 0.0519, the
    // influx height H = (MAASP - 0.5 x 0.0519 x TVD) / (0.0519 MW - 0.1),
    // V1 = H x C at the bottom (C the annulus itself, which the grid shows
    // to four decimals) and V2 = V1 x (fracture pressure at the shoe +
    // 14.696) / (0.052 (MW + 0.5) TVD + 14.696), the influx circulated to
    // the shoe taken back to the bottom by Boyle's law on absolute
    // pressures; the smaller counts:
    //   shoe 1 (3,000 ft, 13.5 ppg) under 10.5 ppg, TVD 9,000 ft,
    //     C = (12.25^2 - 8^2) / 1029.4 = 0.0836045: MAASP 467.10, V1 =
    //     0.0836045 x 233.55 / 0.44495 = 43.88 bbl, V2 = 43.88 x 2,116.65 /
    //     5,162.70 = 17.99 bbl (more than 50 with row 1's own 9.0 ppg);
    //   shoe 2 (9,000 ft, 15.0 ppg) under 12.0 ppg, TVD 12,000 ft,
    //     C = (8.5^2 - 6.5^2) / 1029.4 = 0.0291432: MAASP 1,401.30, V1 =
    //     0.0291432 x 1,089.90 / 0.5228 = 60.76 bbl, V2 = 60.76 x 7,021.20
    //     / 7,814.70 = 54.59 bbl (over 117 with row 2's 10.5 ppg).
    for (bool metricProject : {false, true}) {
        SCOPED_TRACE(metricProject ? "metric" : "field");
        for (bool typed : {true, false}) {
            SCOPED_TRACE(typed ? "influx typed" : "influx by the pore table");
            Open(metricProject);
            SetLoad(Row::m_nRowInfluxDepth, typed ? Text(L(12000)) : std::string());
            ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
            EXPECT_NEAR(InsideAt(0.0), 2200.43, 0.002 * 2200.43);
            EXPECT_NEAR(InsideAt(9000.0), 6563.87, 0.002 * 6563.87);
        }
        ASSERT_TRUE(model->OnCalculate("Running In Hole - Axial"));
        const auto rows = Results();
        EXPECT_NEAR(CAtof(CasingResultCell(rows, CasingResultAtFeet(rows, 0.0), "String Tension (klbs)")), 355.19,
                    0.002 * 355.19);
        const GridModel& program = model->m_gridCasingProgram;
        // Shown rounded down at two decimals of the volume unit (2.8665 m^3
        // shows 2.86): within that step below the hand figure.
        EXPECT_NEAR(CAtof(program.TextMatrix(1, Row::m_nColKTVolume)), V(17.99), V(0.002 * 17.99) + 0.01);
        EXPECT_NEAR(CAtof(program.TextMatrix(2, Row::m_nColKTVolume)), V(54.59), V(0.002 * 54.59) + 0.01);
    }
}

TEST_F(ThreeRowProgram, ReturnsLostBelowTheShoeDropTheNextSectionsMud) {
    // Returns lost at 12,000 ft (pore 11.0 ppg: 0.052 x 11.0 x 12,000 =
    // 6,864 psi) while the 8 1/2 in hole is drilled with 12.0 ppg: the mud
    // in the 9 5/8 in string falls until it balances the zone, 6,864 -
    // 0.624 x (12,000 - TVD): 4,992 psi at the 9,000 ft shoe, 1,248 at
    // 3,000 ft, empty above 12,000 - 6,864 / 0.624 = 1,000 ft. The string's
    // own 10.5 ppg stood higher, 5,226 and 1,950 psi (702 psi less collapse
    // load at 3,000 ft).
    for (bool metricProject : {false, true}) {
        SCOPED_TRACE(metricProject ? "metric" : "field");
        Open(metricProject);
        SetLoad(Row::m_nRowMudLossesDepth, Text(L(12000)));
        ASSERT_TRUE(model->OnCalculate("Lost Returns with mud drop - Collapse")) << model->m_strCalculationStatus;
        EXPECT_NEAR(InsideAt(9000.0), 4992.0, metricProject ? 0.05 : 0.01);
        EXPECT_NEAR(InsideAt(3000.0), 1248.0, metricProject ? 0.05 : 0.01);
        EXPECT_NEAR(InsideAt(0.0), 0.0, 1e-9);
    }
}

TEST_F(ThreeRowProgram, TheRunTakesTheShownStringsMudsWhereverTheCursorStands) {
    // The 9 5/8 in string (row 2) shown, the casing program's cursor moved
    // to row 1 without changing it (as a pass over the grid leaves it). The
    // loads are the shown string's, worked by hand above: run in its own
    // 10.5 ppg, 355.19 klbf at the top (row 1's 9.0 ppg gave 364.88); its
    // gas kick taken drilling the 8 1/2 in hole with 12.0 ppg, 2,205.29 psi
    // inside at the surface (row 2's 10.5 ppg as the next mud gave 1,955.80).
    for (bool metricProject : {false, true}) {
        SCOPED_TRACE(metricProject ? "metric" : "field");
        Open(metricProject);
        model->m_gridCasingProgram.Select(1, 1);
        ASSERT_EQ(model->m_nShownString, 2);
        SetLoad(Row::m_nRowInfluxDepth, Text(L(12000)));
        ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        EXPECT_NEAR(InsideAt(0.0), 2205.29, 0.005 * 2205.29);
        ASSERT_TRUE(model->OnCalculate("Running In Hole - Axial"));
        const auto rows = Results();
        EXPECT_NEAR(CAtof(CasingResultCell(rows, CasingResultAtFeet(rows, 0.0), "String Tension (klbs)")), 355.19,
                    0.002 * 355.19);
    }
}

TEST_F(ThreeRowProgram, ReturnsLostBuoyTheStringByTheMudThatFellInIt) {
    // The mud standing in the 9 5/8 in 47 lb/ft string below 1,000 ft is the
    // next section's 12.0 ppg, and it buoys the string as it presses: Ao =
    // pi/4 x 9.625^2 = 72.7610 in^2, Ai = pi/4 x 8.681^2 = 59.1868 in^2, with
    // the 10.5 ppg mud outside (steel 65.5 ppg; Bourgoyne et al., Applied
    // Drilling Engineering, ch. 7):
    //   BF = ((1 - 10.5/65.5) Ao - (1 - 12.0/65.5) Ai) / (Ao - Ai)
    //      = (61.0971 - 48.3434) / 13.5742 = 0.93955,
    // 47 x 100 x 0.93955 = 4.416 klbf for each 100 ft interval. Above 1,000
    // ft the string is empty: (61.0971 - 59.1868) / 13.5742 = 0.14073, 0.661
    // klbf. Buoyed by its own 10.5 ppg inside instead, the factor would read
    // 0.83970, 0.0999 lower, and the tension above understated.
    Open(false);
    SetLoad(Row::m_nRowMudLossesDepth, Text(L(12000)));
    ASSERT_TRUE(model->OnCalculate("Lost Returns with mud drop - Collapse")) << model->m_strCalculationStatus;
    const auto rows = Results();
    const auto weightAt = [&](double ft) {
        return CAtof(CasingResultCell(rows, CasingResultAtFeet(rows, ft), "Interval Weight (klbs)"));
    };
    EXPECT_NEAR(weightAt(500.0), 0.661, 0.006);
    EXPECT_NEAR(weightAt(3000.0), 4.416, 0.006);
    EXPECT_NEAR(weightAt(5000.0), 4.416, 0.006);
}

TEST_F(ThreeRowProgram, TheChartDrawsEachRowsMudDownItsOwnHole) {
    // The chart's mud line in EMW: each row's MW as a vertical step from the
    // shoe above to its own; in pressure the line runs through each row's
    // hydrostatic at its own shoe: 0.052 x 10.5 x 9,000 = 4,914 psi.
    Open(false);
    for (int pressureAxis : {0, 1}) {
        model->m_nPressureAxis = pressureAxis;
        model->m_nDepthAxis = 0;
        const ChartSettings chart = model->DrawPressureGradientChart();
        const ChartSeries* mud = nullptr;
        for (const ChartSeries& s : chart.series)
            if (s.name == "Mud Weights")
                mud = &s;
        ASSERT_NE(mud, nullptr);
        ASSERT_GE(mud->x.size(), 6u);
        const double emw[6] = {9.0, 9.0, 10.5, 10.5, 12.0, 12.0};
        const double depth[6] = {0.0, -3000.0, -3000.0, -9000.0, -9000.0, -12000.0};
        for (size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(mud->y[i], depth[i], 1e-9) << i;
        if (pressureAxis == 0) {
            for (size_t i = 0; i < 6; ++i)
                EXPECT_NEAR(mud->x[i], emw[i], 1e-9) << i;
        } else {
            EXPECT_NEAR(mud->x[3], 4914.0, 1e-6);
        }
    }
}

// ---- The metric horizontal well ----
//
// Vertical to 1,500 m, built at 3 deg/30 m (radius 1,800 / pi =
// 572.958 m) to 90 deg at 2,400 m MD, TVD 2,072.958 m (6,801.04 ft), then
// horizontal to TD at 4,600 m. 13 3/8 in casing to 1,000 m (1,100 kg/m3);
// the 9 5/8 in shoe at 2,500 m in the horizontal hole, at the TVD of TD, its
// 12 1/4 in hole drilled with 1,180 kg/m3 and an 8 in BHA; the 8 1/2 in
// lateral drilled with 1,320 kg/m3 and a 6 3/4 in BHA. Pore 1,250 kg/m3
// from the shoe to 4,600 m. A kick of 8 m3 (50.318 bbl) with 60 kg/m3 of
// intensity.
//
// The kick is taken drilling the lateral, in its 1,320 kg/m3 (11.01597 ppg,
// Gm = 0.572830 psi/ft) with 60 kg/m3 more: 1,380 kg/m3 (11.51669 ppg) at
// D = 6,801.04 ft, Pf = 0.052 x 11.51669 x 6,801.04 = 4,072.91 psi, above
// the pore pressure 0.052 x 10.43182 x 6,801.04 = 3,689.23. In the
// 8 1/2 x 6 3/4 in annulus (0.0259253 bbl/ft) h = 1,940.90 ft,
// Gm Pf h = 4,528,286:
//   surface: B = 4,072.91 - 0.572830 x 6,801.04 = 177.08,
//     Px = 88.54 + sqrt(7,839 + 4,528,286) = 2,218.36 psi;
//   7,500 ft MD (2,286.0 m, 78.6 deg, TVD 1,500 + 572.958 sin 78.6 deg =
//     2,061.65 m, 6,763.96 ft): Boyle's law gives 4,963.91, more than the
//     formation less the gas column, 4,072.91 - 0.1 x 37.09 = 4,069.21 psi;
//   the shoe, at the influx's TVD: the formation pressure, 4,072.91 psi.
// In the 9 5/8 in row's own 1,180 kg/m3 the mud and intensity (1,240) fall
// below the pore pressure and the shoe read 3,689.23 psi, 9.4 % light.
struct MetricHorizontalWell : NextSection {
    static constexpr double kFeetPerMetre = 1.0 / 0.3048;
    static double Ft(double m) { return m * kFeetPerMetre; }

    void Open(bool inMetric, bool poreToTd) {
        metric = inMetric; // the tables are typed in the project's units
        const double radius = 1800.0 / M_PI;
        const double landed = 1500.0 + radius;
        const std::string pore =
            poreToTd ? Table({{Ft(1000), Ft(1000), 8.8}, {Ft(2500), Ft(landed), 10.43182}, {Ft(4600), Ft(landed), 10.43182}})
                     : Table({{Ft(1000), Ft(1000), 8.8}, {Ft(2500), Ft(landed), 10.43182}});
        NextSection::Open(inMetric,
                          {{0, 0, 0, 0},
                           {Ft(1500), 0, Ft(1500), 0},
                           {Ft(2400), 90, Ft(landed), Ft(radius)},
                           {Ft(4600), 90, Ft(landed), Ft(radius + 2200)}},
                          {{17.5, 13.375, 9.5, Ft(1000), 1100.0 / kKgPerM3PerPpg},
                           {12.25, 9.625, 8.0, Ft(2500), 1180.0 / kKgPerM3PerPpg},
                           {8.5, 7.0, 6.75, Ft(4600), 1320.0 / kKgPerM3PerPpg}},
                          pore, Table({{Ft(1000), Ft(1000), 13.0}, {Ft(4600), Ft(landed), 15.0}}), true);
        SetLoad(Row::m_nRowKickVolume, Text(V(8.0 / kCubicMetresPerBarrel)));
        SetLoad(Row::m_nRowKickIntensity, Text(Mw(60.0 / kKgPerM3PerPpg)));
    }
};

TEST_F(MetricHorizontalWell, TheKickTakesTheLateralsMudAndTheShoeSeesTheFormationPressure) {
    const std::string alongTheLateral =
        "influx at 8,302 ft MD, 6,801 ft TVD: the highest formation pressure below the shoe";
    const std::string alongTheLateralMetric =
        "influx at 2,530 m MD, 2,073 m TVD: the highest formation pressure below the shoe";
    const std::string atTheShoe = "influx at the shoe: the pore table holds nothing deeper";
    struct Case {
        bool metric;
        bool poreToTd;
        double influxFt; // 0: none typed
        std::string note;
    } cases[] = {
        {true, true, Ft(4600), ""},
        {false, true, Ft(4600), ""},
        // Along the lateral every point presses alike: the shallowest, the
        // first point searched below the shoe (100 ft on, 2,530.48 m), in
        // the lateral's own hole.
        {true, true, 0.0, alongTheLateralMetric},
        {false, true, 0.0, alongTheLateral},
        // A pore table that ends at the shoe: the kick is taken at the
        // shoe, still in the lateral's mud and hole, and the run says so.
        {true, false, 0.0, atTheShoe},
        {false, false, 0.0, atTheShoe},
        {true, false, Ft(2500), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric" : "field") + (c.poreToTd ? ", pore to TD" : ", pore to the shoe") +
                     (c.influxFt > 0.0 ? ", influx typed" : ", influx by the pore table"));
        Open(c.metric, c.poreToTd);
        SetLoad(Row::m_nRowInfluxDepth, c.influxFt > 0.0 ? Text(L(c.influxFt)) : std::string());
        // The annulus read with the pore pressures, down to the shoe.
        SetLoad(Row::m_nRowExternalProfile, "Fluid Gradients w/Pore Pressure");
        ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        EXPECT_NEAR(InsideAt(0.0), 2218.36, 0.002 * 2218.36);
        EXPECT_NEAR(InsideAt(7500.0), 4069.21, 0.002 * 4069.21);
        EXPECT_NEAR(InsideAt(Ft(2500)), 4072.91, 0.002 * 4072.91);
        EXPECT_EQ(NoteAtSurface(), c.note);
    }
}

// ---- Every rule over a sweep of well shapes ----
//
// One casing program in four wells: 13 3/8 in casing to 2,000 ft (9.0 ppg);
// the 9 5/8 in string to 6,500 ft MD in 12 1/4 in hole (10.0 ppg, 8 in
// BHA); 8 1/2 in hole to 10,000 ft MD drilled with 11.0 ppg and a 6 3/4 in
// BHA. Pore and fracture typed by TVD, as a prognosis comes: 8.8 and
// 13.0 ppg at 2,000 ft, 9.0 and 15.0 ppg at 12,500 ft TVD, below every
// well's TD, a row with no MD. A 50 bbl kick, 0.5 ppg intensity, 0.1 psi/ft
// gas, in the 8 1/2 x 6 3/4 in annulus (h = 1,928.62 ft). The pore pressure
// stays under the 11.5 ppg of the next section's mud and intensity, so
// Pf = 0.052 x 11.5 x D (D the influx's TVD), Gm = 0.572 psi/ft.
//  - vertical: D = 10,000 ft, Pf = 5,980.00; surface B = 260.00,
//    Px = 130.00 + sqrt(16,900 + 6,597,038) = 2,701.74 psi; shoe (6,500 ft)
//    B = 3,982.00, Px = 5,237.55 (the bound 5,630.00 is higher).
//  - deviated: kicked off at 2,000 ft, built at 3 deg/100 ft to 30 deg at
//    3,000 ft MD (TVD 2,954.93 ft), held at 30 deg: the shoe at 5,986.02 ft
//    TVD, TD at 9,017.11 ft TVD; Pf = 5,392.23, surface 2,559.00, shoe
//    4,877.93 psi.
//  - horizontal: kicked off at 5,000 ft, 6 deg/100 ft to 90 deg at the
//    shoe (TVD 5,954.93 ft), horizontal to TD: Pf = 3,561.05, surface
//    2,060.95; the shoe stands at the influx's TVD and sees Pf.
//  - climbing lateral: as the horizontal well to the shoe, then turned up
//    to 92 deg at TD (radius 100,268 ft, TVD 5,893.85 ft): taken at TD,
//    Pf = 3,524.53, surface 2,049.95, and the shoe, 61.08 ft below the
//    influx, carries the mud between: 3,524.53 + 0.572 x 61.08 =
//    3,559.46 psi. Without an influx typed the kick comes where the hole is
//    deepest below the shoe, the first point searched (6,600 ft MD, TVD
//    5,954.88 ft): surface 2,060.95, shoe 3,561.05 psi.
// Typed at TD or found by the pore table the kick is the same in the other
// three wells (the deepest TVD below the shoe; of equal pressures along the
// horizontal hole the shallowest). The shoe's fracture pressure, read by
// TVD: 13.0 + 2.0 x (TVD - 2,000) / 10,500: 13.857 (vertical), 13.759
// (deviated), 13.753 ppg (horizontal and climbing).
struct ShapeSweep : NextSection {
    enum Shape { kVertical, kDeviated, kHorizontal, kClimbing };

    void Open(bool inMetric, Shape shape) {
        metric = inMetric; // the tables are typed in the project's units
        const double built = 5000.0 + 5729.578 / 6.0; // 5,954.93 ft
        std::initializer_list<Station> stations = {{0, 0, 0, 0}, {12000, 0, 12000, 0}};
        const std::initializer_list<Station> deviated = {
            {0, 0, 0, 0}, {2000, 0, 2000, 0}, {3000, 30, 2954.929667, 255.872633}, {12000, 30, 10749.158267, 4755.872633}};
        const std::initializer_list<Station> horizontal = {
            {0, 0, 0, 0}, {5000, 0, 5000, 0}, {6500, 90, built, built - 5000.0}, {10000, 90, built, built - 1500.0}};
        const std::initializer_list<Station> climbing = {
            {0, 0, 0, 0}, {5000, 0, 5000, 0}, {6500, 90, built, built - 5000.0}, {10000, 92, 5893.849345, 4454.218936}};
        if (shape == kDeviated)
            stations = deviated;
        else if (shape == kHorizontal)
            stations = horizontal;
        else if (shape == kClimbing)
            stations = climbing;
        NextSection::Open(inMetric, stations,
                          {{17.5, 13.375, 9.5, 2000, 9.0}, {12.25, 9.625, 8.0, 6500, 10.0}, {8.5, 7.0, 6.75, 10000, 11.0}},
                          Table({{2000, 2000, 8.8}, {-1, 12500, 9.0}}), Table({{2000, 2000, 13.0}, {-1, 12500, 15.0}}),
                          false);
        SetLoad(Row::m_nRowKickVolume, Text(V(50.0)));
    }
};

TEST_F(ShapeSweep, TheKickAndTheTablesFollowTheWellWhateverItsShape) {
    struct Case {
        const char* name;
        Shape shape;
        double typedSurface, typedShoe;     // influx typed at TD
        double foundSurface, foundShoe;     // influx by the pore table
        const char *foundField, *foundMetric; // where the results say it was taken
        double shoeFt, shoeFracture;
    } cases[] = {
        {"vertical", kVertical, 2701.74, 5237.55, 2701.74, 5237.55, "10,000 ft MD, 10,000 ft TVD",
         "3,048 m MD, 3,048 m TVD", 6500.0, 13.857},
        {"deviated", kDeviated, 2559.00, 4877.93, 2559.00, 4877.93, "10,000 ft MD, 9,017 ft TVD",
         "3,048 m MD, 2,748 m TVD", 6500.0, 13.759},
        {"horizontal", kHorizontal, 2060.95, 3561.05, 2060.95, 3561.05, "6,600 ft MD, 5,955 ft TVD",
         "2,012 m MD, 1,815 m TVD", 6500.0, 13.753},
        {"climbing lateral", kClimbing, 2049.95, 3559.46, 2060.95, 3561.05, "6,600 ft MD, 5,955 ft TVD",
         "2,012 m MD, 1,815 m TVD", 6500.0, 13.753},
    };
    for (const Case& c : cases) {
        for (bool metricProject : {false, true}) {
            for (bool typed : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (metricProject ? ", metric" : ", field") +
                             (typed ? ", influx typed" : ", influx by the pore table"));
                Open(metricProject, c.shape);
                SetLoad(Row::m_nRowInfluxDepth, typed ? Text(L(10000)) : std::string());
                ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
                const double surface = typed ? c.typedSurface : c.foundSurface;
                const double shoe = typed ? c.typedShoe : c.foundShoe;
                EXPECT_NEAR(InsideAt(0.0), surface, 0.002 * surface);
                EXPECT_NEAR(InsideAt(c.shoeFt), shoe, 0.002 * shoe);
                EXPECT_EQ(NoteAtSurface(), typed ? std::string()
                                        : "influx at " + std::string(metricProject ? c.foundMetric : c.foundField) +
                                              ": the highest formation pressure below the shoe");
                // The results file holds ppg in either project.
                const auto rows = Results();
                EXPECT_NEAR(CAtof(CasingResultCell(rows, CasingResultAtFeet(rows, c.shoeFt), "Frac Press (EWM)")),
                            c.shoeFracture, 0.006);
            }
        }
    }
}

// ---- A prognosis typed by TVD in the casing design window ----
//
// An offshore horizontal well kicked off at 6,000 ft and built on a
// 2,000 ft radius to 90 deg at 9,141.59 ft MD (TVD 8,000 ft), horizontal to
// TD at 16,000 ft; the 9 5/8 in shoe at 7,047.20 ft MD, 30 deg into the
// build, TVD 7,000 ft. Pore 8.7, 9.0 and 11.0 ppg and fracture 12.5, 14.0
// and 16.25 ppg at 2,000, 6,000 and 8,500 ft TVD, the last below the well
// (no MD). Read by TVD: fracture at the shoe 14.0 + 2.25 x 1,000 / 2,500 =
// 14.90 ppg, pore at TD 9.0 + 2.0 x 2,000 / 2,500 = 10.60 ppg; the chart on
// the MD axis runs on to TD with them: pore 10.60 ppg, in pressure
// 0.052 x 10.60 x 8,000 = 4,409.60 psi, at 16,000 ft.
TEST_F(NextSection, APrognosisTypedByTvdIsReadByTvdInTheCasingWindow) {
    for (bool metricProject : {false, true}) {
        SCOPED_TRACE(metricProject ? "metric" : "field");
        metric = metricProject; // the tables are typed in the project's units
        Open(metricProject,
             {{0, 0, 0, 0}, {6000, 0, 6000, 0}, {9141.5927, 90, 8000, 2000}, {16000, 90, 8000, 8858.4073}},
             {{17.5, 13.375, 9.5, 2000, 9.0}, {12.25, 9.625, 8.0, 7047.20, 10.0}, {8.5, 7.0, 6.75, 16000, 12.5}},
             Table({{2000, 2000, 8.7}, {6000, 6000, 9.0}, {-1, 8500, 11.0}}),
             Table({{2000, 2000, 12.5}, {6000, 6000, 14.0}, {-1, 8500, 16.25}}), false);
        const GridModel& program = model->m_gridCasingProgram;
        EXPECT_NEAR(CAtof(program.TextMatrix(2, Row::m_nColTVD)), L(7000.0), L(0.01));
        EXPECT_NEAR(CAtof(program.TextMatrix(2, Row::m_nColFrac)), Mw(14.90), Mw(0.001));
        EXPECT_NEAR(CAtof(program.TextMatrix(3, Row::m_nColFrac)), Mw(15.80), Mw(0.001));
        EXPECT_NEAR(CAtof(program.TextMatrix(1, Row::m_nColFrac)), Mw(12.50), Mw(0.001));
        SetLoad(Row::m_nRowKickVolume, Text(V(50.0)));
        ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        const auto rows = Results();
        const std::vector<std::string> shoe = CasingResultAtFeet(rows, 7047.20);
        EXPECT_NEAR(CAtof(CasingResultCell(rows, shoe, "Frac Press (EWM)")), 14.90, 0.006);
        model->m_nDepthAxis = 1;
        model->m_nPressureAxis = 0;
        const ChartSettings emw = model->DrawPressureGradientChart();
        model->m_nPressureAxis = 1;
        const ChartSettings pressure = model->DrawPressureGradientChart();
        for (const auto& [chart, value] : {std::pair{&emw, Mw(10.60)}, std::pair{&pressure, metric ? 4409.60 / kPsiPerKpa : 4409.60}}) {
            // The curve runs on from the 6,000 ft row along the hole to TD,
            // its last point.
            const ChartSeries& pore = chart->series[0];
            size_t last = 0;
            for (size_t i = 0; i < pore.y.size(); ++i)
                if (pore.y[i] != -999.25)
                    last = i;
            if (chart == &emw) {
                bool atTheRow = false;
                for (size_t i = 0; i < pore.y.size(); ++i)
                    atTheRow = atTheRow || (std::abs(pore.y[i] + L(6000.0)) < L(0.01) && std::abs(pore.x[i] - Mw(9.0)) < Mw(0.001));
                EXPECT_TRUE(atTheRow) << "the 6,000 ft row's 9.0 ppg";
            }
            EXPECT_NEAR(pore.x[last], value, 0.001 * value);
            EXPECT_NEAR(pore.y[last], -L(16000.0), L(0.01));
        }
    }
}

// ---- The guide's worked gas kick ----

// The casing chapter as one line: the guide wraps its sentences anywhere.
std::string CasingChapter() {
    std::ifstream in(std::string(ZZ_GUIDE_DIR) + "/11-casing-design.md");
    std::stringstream text;
    text << in.rdbuf();
    return std::regex_replace(text.str(), std::regex(R"(\s+)"), " ");
}

// A number as the guide writes it: "12,000", "0.5" or "8 1/2".
double GuideValue(const std::string& text) {
    std::smatch mixed;
    if (std::regex_match(text, mixed, std::regex(R"((\d+) (\d+)/(\d+))")))
        return CAtof(mixed[1].str()) + CAtof(mixed[2].str()) / CAtof(mixed[3].str());
    return CAtof(std::regex_replace(text, std::regex(","), ""));
}

// A pressure as the guide writes it: thousands grouped, two decimals.
std::string GuidePsi(double psi) {
    std::string text = FormatFixed(psi, 2);
    for (size_t at = text.find('.'); at > 3;) {
        at -= 3;
        text.insert(at, ",");
    }
    return text;
}

TEST_F(NextSection, TheGuidesWorkedGasKickIsTheProgramsFigure) {
    // The example's well, mud, hole, kick and results as the guide gives
    // them, run through the program in a field and a metric project.
    const std::string guide = CasingChapter();
    std::smatch well, surface, shoe;
    const std::string n = R"(([\d,]+(?:\.\d+)?))";
    const std::string size = R"((\d+ \d+/\d+|[\d.]+))";
    ASSERT_TRUE(std::regex_search(
        guide, well,
        std::regex("the " + size + " in string to " + n + " ft TVD of a vertical well whose next row is " + size +
                   " in hole to " + n + " ft, drilled with " + n + " ppg and a " + size + " in BHA; a " + n +
                   " bbl kick with " + n + " ppg intensity taken at " + n + " ft, pore pressure " + n +
                   " ppg there, gas gradient " + n + " psi/ft")))
        << "the guide no longer gives the example's well";
    ASSERT_TRUE(std::regex_search(guide, surface, std::regex(R"(Surface, x = 0: .*? = )" + n + " psi")));
    ASSERT_TRUE(std::regex_search(guide, shoe, std::regex("Shoe, x = " + n + R"( ft: .*? = )" + n + " psi")));
    // The guide and the MW column's tool tip say which mud a row's MW is.
    EXPECT_NE(guide.find("the mud the row's hole is drilled with (MW)"), std::string::npos);
    EXPECT_NE(guide.find("Each row's MW is the mud its own hole section is drilled with."), std::string::npos);
    EXPECT_EQ(std::string(Row::kMudWeightColumnTip).rfind("The mud the row's hole is drilled with.", 0), 0u);
    const double casing = GuideValue(well[1]), shoeFt = GuideValue(well[2]), hole = GuideValue(well[3]);
    const double td = GuideValue(well[4]), mud = GuideValue(well[5]), bha = GuideValue(well[6]);
    const double volume = GuideValue(well[7]), intensity = GuideValue(well[8]), influx = GuideValue(well[9]);
    const double pore = GuideValue(well[10]), gas = GuideValue(well[11]);
    ASSERT_EQ(GuideValue(shoe[1]), shoeFt);
    for (bool metricProject : {false, true}) {
        SCOPED_TRACE(metricProject ? "metric" : "field");
        metric = metricProject; // the tables are typed in the project's units
        Open(metricProject, {{0, 0, 0, 0}, {td + 3000.0, 0, td + 3000.0, 0}},
             {{17.5, 13.375, 9.5, 3000.0, 9.0}, {12.25, casing, 8.0, shoeFt, 10.5}, {hole, 7.0, bha, td, mud}},
             Table({{3000, 3000, 8.8}, {td, td, pore}}), Table({{3000, 3000, 13.5}, {td, td, 16.0}}), true);
        SetLoad(Row::m_nRowKickVolume, Text(V(volume)));
        SetLoad(Row::m_nRowKickIntensity, Text(Mw(intensity)));
        SetLoad(Row::m_nRowGasGradient, Text(metric ? gas / kPsiPerKpa / kMetresPerFoot : gas));
        SetLoad(Row::m_nRowInfluxDepth, Text(L(influx)));
        ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        // The results file holds psi to two decimals in either project; the
        // metric project's typed inputs round within a hundredth of a psi
        // or so.
        const double tolerance = metric ? 0.05 : 0.0;
        EXPECT_NEAR(InsideAt(0.0), GuideValue(surface[1]), tolerance + 1e-9) << GuidePsi(InsideAt(0.0));
        EXPECT_NEAR(InsideAt(shoeFt), GuideValue(shoe[2]), tolerance + 1e-9) << GuidePsi(InsideAt(shoeFt));
    }
}

TEST_F(NextSection, TheGuidesShoeLevelWithTheInfluxIsTheProgramsFigure) {
    // The guide's kick again with the 9 5/8 in shoe level with the influx: a
    // horizontal well built at 6 deg/100 ft (R = 954.93 ft) from 11,045.07 ft
    // to 90 deg at 12,000 ft TVD, 12,545.07 ft MD, where the shoe stands; the
    // 8 1/2 in hole runs on at that TVD to TD at 15,545.07 ft, the influx.
    const std::string guide = CasingChapter();
    const std::string n = R"(([\d,]+(?:\.\d+)?))";
    std::smatch level, surface;
    ASSERT_TRUE(std::regex_search(guide, level,
                                  std::regex("Shoe level with the influx, x = " + n + R"( ft: .*? the shoe reads the )"
                                             R"(formation pressure of the kick, )" + n + " psi")))
        << "the guide no longer gives the shoe level with the influx";
    ASSERT_TRUE(std::regex_search(guide, surface, std::regex("The surface reads the same " + n + " psi")));
    const double tvd = GuideValue(level[1]);
    const double radius = 5729.5780 / 6.0;
    const double kop = tvd - radius, shoe = kop + 1500.0, td = shoe + 3000.0;
    for (bool metricProject : {false, true}) {
        SCOPED_TRACE(metricProject ? "metric" : "field");
        metric = metricProject;
        Open(metricProject,
             {{0, 0, 0, 0}, {kop, 0, kop, 0}, {shoe, 90.0, tvd, radius}, {td, 90.0, tvd, radius + 3000.0}},
             {{17.5, 13.375, 9.5, 3000.0, 9.0}, {12.25, 9.625, 8.0, shoe, 10.5}, {8.5, 7.0, 6.5, td, 12.0}},
             Table({{3000, 3000, 8.8}, {shoe, tvd, 11.0}, {td, tvd, 11.0}}),
             Table({{3000, 3000, 13.5}, {shoe, tvd, 16.0}, {td, tvd, 16.0}}), true);
        SetLoad(Row::m_nRowKickVolume, Text(V(25.0)));
        SetLoad(Row::m_nRowInfluxDepth, Text(L(td)));
        ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        const double tolerance = metric ? 0.05 : 0.0;
        EXPECT_NEAR(InsideAt(shoe), GuideValue(level[2]), tolerance + 0.005) << GuidePsi(InsideAt(shoe));
        EXPECT_NEAR(InsideAt(0.0), GuideValue(surface[1]), tolerance + 0.005) << GuidePsi(InsideAt(0.0));
    }
}

} // namespace
