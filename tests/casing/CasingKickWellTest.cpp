// The casing loads of an HPHT intermediate string taken from the well as it
// stands: a vertical well with 13 3/8 in casing to 6,000 ft, 9 5/8 in
// 53.5 lb/ft P-110 to 13,800 ft in 12 1/4 in hole drilled with 14.6 ppg mud
// and a 8 in BHA, and 8 1/2 in hole below to 17,200 ft drilled with 16.2 ppg
// mud and a 6 3/4 in BHA. Each casing-program row carries the mud its own
// hole is drilled with. Every number typed in the project's units, field
// (ft, psi, ppg, in, bbl) or metric (m, kPa, kg/m3, mm, m3).

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "tests/casing/CasingModelFixture.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/casing/CasingTestProject.h"
#include "tests/casing/TextbookUnits.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Row = CasingProgramModel;

using namespace textbook_units;

struct KickWell : CasingModelFixture {
    // A pore or fracture table of (depth ft, EMW ppg) rows, in the order
    // given (MD = TVD in this vertical well).
    std::string Table(std::initializer_list<std::pair<double, double>> rows) const { return VerticalTable(rows); }

    // The well with the 8 1/2 in hole as the third casing-program row
    // (`nextRow`) or not there at all; the 9 5/8 in string current. Without
    // the third row the program knows no mud below this shoe but the row's
    // own, and the 9 5/8 in row then carries the 16.2 ppg the kick is taken
    // in.
    void Open(bool inMetric, bool nextRow, const std::string& pore = {}) {
        metric = inMetric;
        doc = NewCasingTestProject(metric);
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        // A vertical survey to 20,000 ft.
        SetListing({{0, 0, 0}, {20000, 0, 20000}});
        doc->m_pressureGradients.m_strPoreTable =
            pore.empty() ? Table({{6000, 9.0}, {13800, 14.0}, {17200, 15.4}}) : pore;
        doc->m_pressureGradients.m_strFracTable = Table({{6000, 14.0}, {13800, 17.0}, {17200, 17.5}});
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();

        GridModel& program = model->m_gridCasingProgram;
        program.SetRows(nextRow ? 5 : 4);
        TypeProgram(1, Row::m_nColHoleID, Text(D(17.5)));
        TypeProgram(1, Row::m_nColCsgOD, Text(D(13.375)));
        TypeProgram(1, Row::m_nColBhaOD, Text(D(9.5)));
        TypeProgram(1, Row::m_nColMD, Text(L(6000)));
        TypeProgram(1, Row::m_nColMW, Text(Mw(9.0)));
        TypeProgram(2, Row::m_nColHoleID, Text(D(12.25)));
        TypeProgram(2, Row::m_nColCsgOD, Text(D(9.625)));
        TypeProgram(2, Row::m_nColBhaOD, Text(D(8.0)));
        TypeProgram(2, Row::m_nColMD, Text(L(13800)));
        TypeProgram(2, Row::m_nColMW, Text(Mw(nextRow ? 14.6 : 16.2)));
        if (nextRow) {
            TypeProgram(3, Row::m_nColHoleID, Text(D(8.5)));
            TypeProgram(3, Row::m_nColCsgOD, Text(D(7.0)));
            TypeProgram(3, Row::m_nColBhaOD, Text(D(6.75)));
            TypeProgram(3, Row::m_nColMD, Text(L(17200)));
            TypeProgram(3, Row::m_nColMW, Text(Mw(16.2)));
        }
        model->OnCurrentStringChange(1, 2);
        program.Select(2, 1);

        GridModel& props = model->m_gridCasingProperties;
        props.SetTextMatrix(1, 1, "9 5/8 53.5# P-110");
        props.SetTextMatrix(1, Row::m_nColPropOD, Text(D(9.625)));
        props.SetTextMatrix(1, Row::m_nColPropID, Text(D(8.535)));
        // 53.5 lb/ft is 79.62 kg/m (1 lb/ft = 1.488164 kg/m).
        props.SetTextMatrix(1, Row::m_nColWeight, Text(metric ? 53.5 * 1.488164 : 53.5));
        props.SetTextMatrix(1, Row::m_nColPropMD, Text(L(13800)));
        // P-110: 110,000 psi (758,423 kPa).
        props.SetTextMatrix(1, Row::m_nColYield, Text(metric ? 110000.0 / kPsiPerKpa : 110000.0));
        props.Select(1, 1);
        SetLoad(Row::m_nRowKickVolume, Text(V(50.0)));
        SetLoad(Row::m_nRowKickIntensity, Text(Mw(0.5)));
        SetLoad(Row::m_nRowRunningSpeed, "0");
        SetLoad(Row::m_nRowExternalProfile, "Fluid Gradients w/Pore Pressure");
    }



    // The well geometry and drill string of the drill string page: casing to
    // the shoe, 8 1/2 in open hole to 17,200 ft; bit, MWD and collars of
    // 6 3/4 in below 5 in drill pipe.
    void DescribeWellOnDrillStringPage() {
        DrillStringPageData& page = doc->m_drillStringPage;
        page.m_wellGeometryGrid.SetRows(4);
        auto geometry = [&](int r, int type, double ft, double id) {
            page.m_wellGeometryGrid.SetTextMatrix(r, kGeometryColType, std::to_string(type));
            page.m_wellGeometryGrid.SetTextMatrix(r, kGeometryColMd, Text(L(ft)));
            page.m_wellGeometryGrid.SetTextMatrix(r, kGeometryColId, Text(D(id)));
        };
        geometry(1, kSectionCasing, 13800, 8.535);
        geometry(2, kSectionOpenHole, 17200, 8.5);
        page.m_drillStringGrid.SetRows(6);
        auto component = [&](int r, int type, double od) {
            page.m_drillStringGrid.SetTextMatrix(r, kStringColOd, Text(D(od)));
            page.m_drillStringGrid.SetTextMatrix(r, kStringColComponent, std::to_string(type));
        };
        component(1, kComponentBit, 8.5);
        component(2, kComponentMwdLwd, 6.75);
        component(3, kComponentStabilizer, 8.375);
        component(4, kComponentDrillCollar, 6.75);
        component(5, kComponentDrillPipe, 5.0);
    }

    // The results column under a heading; -1 when the file has none.
    int Column(const std::string& heading) const {
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        for (size_t c = 0; !rows.empty() && c < rows[0].size(); ++c)
            if (rows[0][c] == heading)
                return static_cast<int>(c);
        return -1;
    }
    std::string NoteAtFeet(double ft) const {
        const int note = Column("Note");
        const std::vector<std::string> row = ResultAtFeet(ft);
        return note >= 0 && static_cast<size_t>(note) < row.size() ? row[static_cast<size_t>(note)] : std::string();
    }

    std::vector<std::string> ResultAtFeet(double ft) const {
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        for (size_t i = 1; i < rows.size(); ++i)
            if (std::fabs(CAtof(rows[i][0]) - ft) < 0.5)
                return rows[i];
        ADD_FAILURE() << "no results row at " << ft << " ft";
        return std::vector<std::string>(30);
    }
};

// Boyle's law for the top of a gas kick that has risen to depth x in a shut
// in well (Bourgoyne et al., Applied Drilling Engineering, ch. 4; the mud
// below the gas keeps the bottom hole at the formation pressure), on
// absolute pressures (a = 14.696 psi) and shown gauge:
//   Px = B/2 + sqrt(B^2/4 + Gm (Pf + a) h) - a,  B = Pf + a - Gm (D - x),
// h the kick's height where it entered, volume / annular capacity. Here
// D = 17,200 ft, mud 16.2 ppg (Gm = 0.8424 psi/ft), intensity 0.5 ppg:
// Pf = 0.052 x 16.7 x 17,200 = 14,936.48 psi, 14,951.18 psia.
//  - In the 8 1/2 x 6 3/4 in annulus where the kick enters:
//    C = (8.5^2 - 6.75^2) / 1029.4 = 0.0259253 bbl/ft, h = 50 / C =
//    1,928.6 ft. Surface: B = 14,951.18 - 14,489.28 = 461.90,
//    Gm (Pf + a) h = 24,290,698 -> Px = 230.95 + sqrt(53,337 + 24,290,698)
//    - 14.70 = 5,150.2 psi. Shoe (13,800 ft): B = 14,951.18 - 0.8424 x
//    3,400 = 12,087.02, Px = 6,043.51 + sqrt(36,523,989 + 24,290,698) -
//    14.70 = 13,827.2 psi.
//  - In the 12 1/4 x 8 in annulus of the string itself: C = 0.0836045,
//    h = 598.05 ft; surface Px = 230.95 + sqrt(53,337 + 7,532,410) -
//    14.70 = 2,970.5 psi (42 % low).
constexpr double kSurfaceInKickHole = 5150.2;
constexpr double kShoeInKickHole = 13827.2;
constexpr double kSurfaceInOwnHole = 2970.5;

TEST_F(KickWell, TheGasColumnIsSizedInTheHoleTheKickComesFrom) {
    struct Case {
        const char* name;
        bool metric;
        bool nextRow;     // the 8 1/2 in row in the casing program
        bool wellOnPage;  // the drill string page describes the well
        double surface, shoe;
        const char* note; // in the results' first row
    } cases[] = {
        {"field, next row", false, true, false, kSurfaceInKickHole, kShoeInKickHole, ""},
        {"metric, next row", true, true, false, kSurfaceInKickHole, kShoeInKickHole, ""},
        {"field, well geometry", false, false, true, kSurfaceInKickHole, kShoeInKickHole, ""},
        {"metric, well geometry", true, false, true, kSurfaceInKickHole, kShoeInKickHole, ""},
        {"field, nothing below", false, false, false, kSurfaceInOwnHole, 0.0, "kick annulus: this section's hole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.metric, c.nextRow);
        if (c.wellOnPage)
            DescribeWellOnDrillStringPage();
        SetLoad(Row::m_nRowInfluxDepth, Text(L(17200)));
        ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        const std::vector<std::string> top = ResultAtFeet(0.0);
        // The file holds psi in either project; 0.2 % covers the rounding
        // of the metric inputs.
        EXPECT_NEAR(CAtof(top[13]), c.surface, 0.002 * c.surface);
        if (c.shoe > 0.0) {
            EXPECT_NEAR(CAtof(ResultAtFeet(13800.0)[13]), c.shoe, 0.002 * c.shoe);
        }
        EXPECT_EQ(NoteAtFeet(0.0), c.note);
        if (c.metric) {
            // The pressure chart shows the surface pressure in kPa:
            // 5,150.2 / 0.145037738 = 35,510 kPa.
            const ChartSeries* inside = nullptr;
            CasingResultsCharts shown;
            model->OnViewChart([&](const CasingResultsCharts& charts) { shown = charts; });
            for (const ChartSeries& s : shown.pressure.series)
                if (s.name == "Internal Press (Kpa)")
                    inside = &s;
            ASSERT_NE(inside, nullptr);
            ASSERT_FALSE(inside->x.empty());
            EXPECT_EQ(inside->y.front(), 0.0);
            EXPECT_NEAR(inside->x.front(), 35510.0, 0.002 * 35510.0);
        }
    }
}

TEST_F(KickWell, TheKickIsNeverLoadedBelowThePorePressureTypedAtTheInflux) {
    // The formation at the influx presses with the larger of the mud plus
    // the kick intensity and the pore pressure the engineer typed there
    // (Bourgoyne et al., Applied Drilling Engineering, ch. 7: a kick load is
    // never below the formation pressure). Pore 16.8 ppg at 16,000 ft
    // against 16.2 + 0.5 = 16.7 ppg: Pf = 0.052 x 16.8 x 16,000 =
    // 13,977.6 psi (13,894.4 at 16.7 ppg). Boyle's law as above in the
    // 8 1/2 x 6 3/4 in annulus (h = 1,928.62 ft), Gm = 0.8424 psi/ft, on
    // absolute pressures (Pf + a = 13,992.30 psia):
    //   Gm (Pf + a) h = 0.8424 x 13,992.30 x 1,928.62 = 22,732,836;
    //   surface: B = 13,992.30 - 0.8424 x 16,000 = 513.90,
    //     Px = 256.95 + sqrt(66,022 + 22,732,836) - 14.70 = 5,017.1 psi;
    //   shoe (13,800 ft): B = 13,992.30 - 0.8424 x 2,200 = 12,139.02,
    //     Px = 6,069.51 + sqrt(36,838,927 + 22,732,836) - 14.70 = 13,773.1 psi,
    //     more than the formation pressure less the gas column up to the
    //     shoe (the load data's 0.11 psi/ft): no fluid between weighs less
    //     than gas, so the shoe reads 13,977.6 - 0.11 x 2,200 = 13,735.6 psi.
    // At 16.7 ppg the surface would read 4,959.2 psi, 58 psi light.
    // The kick at the open hole's bottom (17,200 ft, pore 15.4 ppg, below MW
    // + KI) is taken with at least the open hole's largest underbalance,
    // 16.8 - 16.2 = 0.6 ppg from 16,000 ft (Rabia, Well Engineering and
    // Construction, kick tolerance), as the well-control panel takes it:
    // Pf = 0.052 x 16.8 x 17,200 = 15,025.92 psi (Pf + a = 15,040.62 psia),
    //   Gm (Pf + a) h = 0.8424 x 15,040.62 x 1,928.62 = 24,436,008;
    //   surface: B = 15,040.62 - 0.8424 x 17,200 = 551.34,
    //     Px = 275.67 + sqrt(75,994 + 24,436,008) - 14.70 = 5,211.9 psi;
    //   shoe: B = 15,040.62 - 0.8424 x 3,400 = 12,176.46,
    //     Px = 6,088.23 + sqrt(37,066,545 + 24,436,008) - 14.70 = 13,915.9
    //     psi, below the formation less the gas column (14,651.9).
    // The mud and intensity alone, 16.7 ppg, loaded it with 5,150.2 and
    // 13,827.2 psi, 62 and 89 psi light.
    struct Case {
        const char* name;
        bool metric;
        double influxFt;
        double surface, shoe;
    } cases[] = {
        {"field, pore above MW + KI", false, 16000, 5017.1, 13735.6},
        {"metric, pore above MW + KI", true, 16000, 5017.1, 13735.6},
        {"field, the bottom under a higher pore above it", false, 17200, 5211.9, 13915.9},
        {"metric, the bottom under a higher pore above it", true, 17200, 5211.9, 13915.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        metric = c.metric; // the table is typed in the project's units
        Open(c.metric, true, Table({{6000, 9.0}, {13800, 14.0}, {16000, 16.8}, {17200, 15.4}}));
        SetLoad(Row::m_nRowInfluxDepth, Text(L(c.influxFt)));
        SetLoad(Row::m_nRowExternalProfile, "Mud / Cement Mix Water");
        ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        EXPECT_NEAR(CAtof(ResultAtFeet(0.0)[13]), c.surface, 0.002 * c.surface);
        EXPECT_NEAR(CAtof(ResultAtFeet(13800.0)[13]), c.shoe, 0.002 * c.shoe);
    }
}

TEST_F(KickWell, WithoutATypedInfluxTheKickComesFromTheHighestFormationPressureBelowTheShoe) {
    // The kick enters where the open hole presses hardest on it, in psi, not
    // in EMW, with the formation at 0.052 x max(16.2 ppg mud + 0.5 ppg kick
    // intensity, the highest pore EMW of the open hole down to the depth) x
    // the depth (Bourgoyne et al., Applied Drilling Engineering ch. 7;
    // Rabia, Well Engineering and Construction, kick tolerance: the kick
    // intensity covers the largest underbalance of the open hole):
    //  - 16.8 ppg at 16,000 ft (0.052 x 16.8 x 16,000 = 13,977.6 psi) raises
    //    the kick at the bottom to 0.052 x 16.8 x 17,200 = 15,025.92 psi: the
    //    kick is at 17,200 ft, surface 5,211.9 psi as in the test above (the
    //    mud and intensity alone gave 14,936.5 psi and 5,150.2);
    //  - 18.0 ppg at 16,000 ft (14,976.0 psi there) raises it to 0.052 x
    //    18.0 x 17,200 = 16,099.2 psi at 17,200 ft: B = 16,113.90 - 0.8424 x
    //    17,200 = 1,624.62, A = 0.8424 x 16,113.90 x 1,928.62 = 26,179,732,
    //    surface 812.31 + sqrt(659,845 + 26,179,732) - 14.70 = 5,978.3 psi
    //    (taken at 16,000 ft it was 5,738.0, 4 % light);
    //  - 16.0 ppg at 16,000 ft stands under the mud and intensity: 14,936.5
    //    psi at 17,200 ft, surface 5,150.2.
    // Without the next row the kick comes from the deepest pore point
    // (17,200 ft), in the annulus of the drill string page. A pore table that
    // ends at this shoe leaves the kick at the shoe, and the results say
    // why; it is still taken while the next section is drilled, in its
    // 8 1/2 x 6 3/4 in hole (1,928.62 ft high): Pf = 0.052 x 16.7 x 13,800 =
    // 11,983.92, B = 11,983.92 - 11,625.12 = 358.80, Px = 179.40 +
    // sqrt(32,188 + 0.8424 x 11,983.92 x 1,928.62 = 19,469,732) =
    // 4,595.5 psi (in this string's own 12 1/4 x 8 in hole, 598.05 ft high,
    // it was 2,643.1 psi, 42 % light). Where the kick is taken by the pore
    // table the results name the depth.
    const std::initializer_list<std::pair<double, double>> highestAbove = {
        {6000, 9.0}, {13800, 14.0}, {16000, 16.8}, {17200, 15.4}};
    const std::initializer_list<std::pair<double, double>> hardestAbove = {
        {6000, 9.0}, {13800, 14.0}, {16000, 18.0}, {17200, 15.4}};
    const std::initializer_list<std::pair<double, double>> highestDeepest = {
        {6000, 9.0}, {13800, 14.0}, {16000, 16.0}, {17200, 15.4}};
    const char* at17200 = "influx at 17,200 ft MD, 17,200 ft TVD: the highest formation pressure below the shoe";
    // 17,200 ft is 5,242.56 m.
    const char* at5243 = "influx at 5,243 m MD, 5,243 m TVD: the highest formation pressure below the shoe";
    struct Case {
        const char* name;
        bool metric;
        bool nextRow;
        std::initializer_list<std::pair<double, double>> pore;
        double surface;
        const char* note;
    } cases[] = {
        {"field, 16.8 ppg at 16,000 ft raises the bottom's kick", false, true, highestAbove, 5211.9, at17200},
        {"metric, 16.8 ppg at 16,000 ft raises the bottom's kick", true, true, highestAbove, 5211.9, at5243},
        {"field, 18.0 ppg at 16,000 ft raises the bottom's kick", false, true, hardestAbove, 5978.3, at17200},
        {"metric, 18.0 ppg at 16,000 ft raises the bottom's kick", true, true, hardestAbove, 5978.3, at5243},
        {"field, 16.0 ppg at 16,000 ft under the mud and intensity", false, true, highestDeepest, kSurfaceInKickHole, at17200},
        {"field, no next row", false, false, highestDeepest, kSurfaceInKickHole, at17200},
        {"field, table ends at the shoe", false, true, {{6000, 9.0}, {13800, 14.0}}, 4595.5,
         "influx at the shoe: the pore table holds nothing deeper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        metric = c.metric; // the table is typed in the project's units
        Open(c.metric, c.nextRow, Table(c.pore));
        if (!c.nextRow)
            DescribeWellOnDrillStringPage();
        SetLoad(Row::m_nRowInfluxDepth, "");
        // Mud outside: an annulus that needs no pore pressure below the shoe.
        SetLoad(Row::m_nRowExternalProfile, "Mud / Cement Mix Water");
        ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        const std::vector<std::string> top = ResultAtFeet(0.0);
        EXPECT_NEAR(CAtof(top[13]), c.surface, 0.002 * c.surface);
        EXPECT_EQ(NoteAtFeet(0.0), c.note);
    }
}

TEST_F(KickWell, PoreRowsTypedOutOfDepthOrderGiveTheLoadsOfTheSortedTable) {
    // The shoe's pore pressure is the 14.0 ppg typed for 13,800 ft, wherever
    // the row stands: 0.052 x 14.0 x 13,800 = 10,046.4 psi.
    for (bool metricProject : {false, true}) {
        SCOPED_TRACE(metricProject ? "metric" : "field");
        metric = metricProject; // the table is typed in the project's units
        Open(metricProject, true, Table({{17200, 15.4}, {6000, 9.0}, {13800, 14.0}}));
        SetLoad(Row::m_nRowInfluxDepth, Text(L(17200)));
        ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        const std::vector<std::string> shoe = ResultAtFeet(13800.0);
        EXPECT_NEAR(CAtof(shoe[3]), 14.0, 0.01);
        EXPECT_NEAR(CAtof(shoe[5]), 10046.4, 0.002 * 10046.4);
        // Half way between 6,000 and 13,800 ft: 11.5 ppg.
        EXPECT_NEAR(CAtof(ResultAtFeet(9900.0)[3]), 11.5, 0.01);
    }
}

TEST_F(KickWell, RunningInHoleTheStringIsBuoyedByTheMudItIsRunIn) {
    // The 9 5/8 in string is run in the 14.6 ppg mud of the 12 1/4 in hole,
    // its own row's (the next row's 16.2 ppg drills the hole below).
    // Buoyancy factor 1 - 14.6 / 65.5 = 0.777099 (steel 65.5 ppg;
    // Bourgoyne et al., Applied Drilling Engineering, ch. 7), hanging weight
    // at the top 53.5 x 13,800 x 0.777099 = 573,732 lbf, 573.73 klbs (in
    // 16.2 ppg it would be 555.70, 3 % light). No running speed: no shock.
    for (bool metricProject : {false, true}) {
        SCOPED_TRACE(metricProject ? "metric" : "field");
        Open(metricProject, true);
        ASSERT_TRUE(model->OnCalculate("Running In Hole - Axial"));
        EXPECT_NEAR(CAtof(ResultAtFeet(0.0)[16]), 573.73, 0.002 * 573.73);
    }
}

TEST_F(KickWell, ACompressedStringIsCheckedAgainstTheCompressionFactorAndNoYieldSaysSo) {
    // Pre Cement Static Load - Axial with 1,200,000 lbf set down at the
    // surface: the bottom of the string carries -1,200,000 lbf. 9 5/8 in
    // 53.5 lb/ft P-110: As = pi/4 (9.625^2 - 8.535^2) = 15.5465 in^2, yield
    // load 15.5465 x 110,000 = 1,710,113 lbf (API 5C3 pipe-body yield);
    // at the shoe 1,710,113 / 1,200,000 = 1.425 < 1.5: COMPRESSION FAIL.
    // At the surface the string's buoyed weight in the 14.6 ppg mud it was
    // run in (its own row's), 573,732 lbf, leaves -626,268 lbf: 1,710,113 /
    // 626,268 = 2.7306, shown rounded down as the limit it is: 2.730.
    // Without a yield strength neither check can be made and the results
    // say so, in the columns and for the section.
    struct Case {
        const char* yield;
        const char* shoeFactor;
        const char* shoeNote;
        const char* surfaceFactor;
        const char* surfaceNote;
    } cases[] = {
        {"110000", "1.425", "COMPRESSION FAIL", "2.730", ""},
        {"", "no yield: not checked", "", "no yield: not checked", "section 1: no yield: not checked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("yield '") + c.yield + "'");
        Open(false, true);
        model->m_gridCasingProperties.SetTextMatrix(1, Row::m_nColYield, c.yield);
        model->m_gridDesignFactors.SetTextMatrix(4, 1, "1.5");
        model->m_gridDesignFactors.SetTextMatrix(5, 1, "1.25");
        SetLoad(Row::m_nRowSurfaceForce, "1200000");
        for (int row : {Row::m_nRowTempDerating, Row::m_nRowIncBending, Row::m_nRowIncBuckling})
            SetLoad(row, "NO");
        ASSERT_TRUE(model->OnCalculate("Pre Cement Static Load - Axial"));
        const int factor = Column("Compression DF");
        ASSERT_GE(factor, 0);
        EXPECT_EQ(ResultAtFeet(13800.0)[static_cast<size_t>(factor)], c.shoeFactor);
        EXPECT_EQ(ResultAtFeet(0.0)[static_cast<size_t>(factor)], c.surfaceFactor);
        EXPECT_EQ(ResultAtFeet(13800.0)[static_cast<size_t>(Column("DF Compression"))], "1.500");
        EXPECT_EQ(NoteAtFeet(13800.0), c.shoeNote);
        EXPECT_EQ(NoteAtFeet(0.0), c.surfaceNote);
        if (c.yield[0] == '\0') {
            EXPECT_EQ(ResultAtFeet(13800.0)[static_cast<size_t>(Column("Triaxial DF"))], "no yield: not checked");
        }
    }
}

TEST_F(KickWell, TheServiceCasePrintsWhatItsForceComesFromAndTheForceIsTheHandOne) {
    // Two sections: 53.5 lb/ft (ID 8.535 in) to 7,000 ft and 47 lb/ft (ID
    // 8.681 in) to the 13,800 ft shoe, the lead cement's top at 10,000 ft.
    // Installed at the static temperature 60 + 1.3 / 100 ft x z (degF) with
    // the 14.6 ppg mud it was run in inside (its own row's: the 12 1/4 in
    // hole was drilled with it), served while drilling the next section at
    // 0.95 of the temperature, with the 0.5 ppg ECD on that section's
    // 16.2 ppg mud (the next row's):
    //   dT(z) = -0.05 (60 + 0.013 z) = -3 - 0.00065 z,
    //   dPi(z) = 0.052 (16.7 - 14.6) z = 0.1092 z.
    // Held at the wellhead and the top of cement, the free length cannot
    // change (Lubinski; Bourgoyne et al., Applied Drilling Engineering ch. 7;
    // E alpha = 200 psi/degF, Poisson 0.3), so one force F stands along it:
    //   F sum(L / As) = -200 int dT dz + 0.6 int Ai dPi / As dz.
    //   Section 1: As = 15.5465, Ai = 57.2133 in^2, 0 - 7,000 ft:
    //     int dT = -3 x 7,000 - 0.00065 x 7,000^2 / 2 = -36,925,
    //     int dPi = 0.1092 x 7,000^2 / 2 = 2,675,400.
    //   Section 2: As = 13.5724, Ai = 59.1874 in^2, 7,000 - 10,000 ft:
    //     int dT = -9,000 - 0.00065 x (10,000^2 - 7,000^2) / 2 = -25,575,
    //     int dPi = 0.1092 x 51,000,000 / 2 = 2,784,600.
    //   sum(L / As) = 7,000 / 15.5465 + 3,000 / 13.5724 = 671.30;
    //   thermal 200 x 62,500 / 671.30 = 18,620.6 lbf, ballooning
    //   0.6 x (3.68014 x 2,675,400 + 4.36088 x 2,784,600) / 671.30 = 19,653.6;
    //   F = 38,274.2 lbf, 38.27 klbs at every depth above the cement.
    // (With the 16.2 ppg of the next section taken as installed, the
    // ballooning was 4,679.4 lbf and F 23.30 klbs: 15 klbs light.)
    // Printed at 2,000 ft: installed 86.00 degF, service 0.95 x 86 = 81.70,
    // inside 0.052 x 14.6 x 2,000 = 1,518.40 psi installed and
    // 0.052 x 16.7 x 2,000 = 1,736.80 psi in service.
    Open(false, true);
    doc->m_nTemperatureUnit = 2;
    doc->m_tempGradients.m_strSurfaceTemp = "60";
    doc->m_tempGradients.m_strTempGradient = "1.3";
    GridModel& props = model->m_gridCasingProperties;
    if (props.Rows() < 4)
        props.SetRows(4);
    props.SetTextMatrix(1, Row::m_nColPropMD, "7000");
    props.SetTextMatrix(2, 1, "9 5/8 47# P-110");
    props.SetTextMatrix(2, Row::m_nColPropOD, "9.625");
    props.SetTextMatrix(2, Row::m_nColPropID, "8.681");
    props.SetTextMatrix(2, Row::m_nColWeight, "47");
    props.SetTextMatrix(2, Row::m_nColPropMD, "13800");
    SetLoad(Row::m_nRowTocLead, "10000");
    SetLoad(Row::m_nRowLeadSlurryWt, "16.5");
    SetLoad(Row::m_nRowDrillingEcd, "0.5");
    SetLoad(Row::m_nRowServiceProfile, "Drill Ahead - Burst");
    ASSERT_TRUE(model->OnCalculate("Service Loads - Axial"));
    const std::vector<std::string> at2000 = ResultAtFeet(2000.0);
    auto cell = [&](const std::vector<std::string>& row, const char* heading) {
        const int c = Column(heading);
        EXPECT_GE(c, 0) << heading;
        return c >= 0 && static_cast<size_t>(c) < row.size() ? CAtof(row[static_cast<size_t>(c)]) : -1.0;
    };
    EXPECT_NEAR(cell(at2000, "Installed Temp (degF)"), 86.00, 0.01);
    EXPECT_NEAR(cell(at2000, "Service Temp (degF)"), 81.70, 0.01);
    EXPECT_NEAR(cell(at2000, "Internal Press (psi)"), 1518.40, 0.01);
    EXPECT_NEAR(cell(at2000, "Service Internal Press (psi)"), 1736.80, 0.01);
    for (double ft : {0.0, 2000.0, 7000.0, 9900.0})
        EXPECT_NEAR(cell(ResultAtFeet(ft), "Service Force (klbs)"), 38.27, 0.01) << ft << " ft";
}

TEST_F(KickWell, TheShoeThatBreaksDownFirstShowsNoKickToleranceInTheCasingProgram) {
    // Drilling the 12 1/4 in hole with its row's 14.6 ppg mud below the
    // 13 3/8 in shoe at 6,000 ft, which fractures at 14.0 ppg: the shoe
    // takes 0.0519 x (14.0 - 14.6) x 6,000 = -186.8 psi before any kick, so
    // there is no kick volume it tolerates (a negative volume is no volume).
    // The 9 5/8 in shoe (17.0 ppg at 13,800 ft under the next row's
    // 16.2 ppg) keeps a number.
    for (bool metricProject : {false, true}) {
        SCOPED_TRACE(metricProject ? "metric" : "field");
        Open(metricProject, true);
        const GridModel& program = model->m_gridCasingProgram;
        EXPECT_EQ(program.TextMatrix(1, Row::m_nColKTVolume), "no kick tolerance: the shoe breaks down first");
        const std::string next = program.TextMatrix(2, Row::m_nColKTVolume);
        ASSERT_FALSE(next.empty());
        EXPECT_GT(CAtof(next), 0.0) << next;
    }
}

TEST_F(KickWell, AShoeTypedInMetresReadsAsTypedEverywhere) {
    // 3,600 m is 3,600 / 0.3048 = 11,811.02 ft: through the units module to
    // feet and back it is 3,600.00 m again, in the casing program, after the
    // window is saved and opened again, and on the results chart.
    EXPECT_EQ(FormatFixed(Units::FeetToLength(Units::LengthToFeet(3600.0, 3), 3), 2), "3600.00");
    Open(true, true);
    TypeProgram(2, Row::m_nColMD, "3600");
    EXPECT_EQ(FormatFixed(CAtof(model->m_gridCasingProgram.TextMatrix(2, Row::m_nColMD)), 2), "3600.00");
    EXPECT_EQ(FormatFixed(CAtof(model->m_gridCasingProgram.TextMatrix(2, Row::m_nColTVD)), 2), "3600.00");
    model->m_gridCasingProperties.SetTextMatrix(1, Row::m_nColPropMD, "3600");
    model->OnAfterEditCasingProperties(1, Row::m_nColPropMD);
    EXPECT_EQ(FormatFixed(CAtof(model->m_gridCasingProperties.TextMatrix(1, Row::m_nColPropMD)), 2), "3600.00");
    ASSERT_TRUE(model->OnCalculate("Overpull force - Axial"));
    double deepest = 0.0;
    model->OnViewChart([&](const CasingResultsCharts& charts) {
        for (double y : charts.force.series.at(0).y)
            deepest = std::min(deepest, y);
    });
    EXPECT_EQ(FormatFixed(-deepest, 2), "3600.00");
    model->SaveToMainWindow();
    CasingProgramModel reopened(*doc);
    reopened.OnInitDialog();
    reopened.OnCurrentStringChange(1, 2);
    EXPECT_EQ(FormatFixed(CAtof(reopened.m_gridCasingProgram.TextMatrix(2, Row::m_nColMD)), 2), "3600.00");
    EXPECT_EQ(FormatFixed(CAtof(reopened.m_gridCasingProperties.TextMatrix(1, Row::m_nColPropMD)), 2), "3600.00");
}

} // namespace
