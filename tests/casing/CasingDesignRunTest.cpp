// The design calculation of the casing design window on a 9 5/8 in 47 lb/ft
// N-80 string (API ratings), written to the casing-loads results file and
// read back.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "base/TextFiles.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>

namespace {

using Row = CasingProgramModel;
constexpr const char* kVerticalMessage = "Shoe depth outwith survey range, assume vertical well";

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}


// The API ratings of 9 5/8 in 47 lb/ft N-80 from the reference table.
struct ApiRatings {
    double burst = 0.0, collapse = 0.0, tension = 0.0;
};
ApiRatings NinePointFiveEighths47() {
    std::ifstream in(FixturePath("casing/api_casing_ratings.csv"));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("9.625,47.0,", 0) != 0)
            continue;
        std::vector<std::string> f;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            f.push_back(cell);
        return {CAtof(f[8]), CAtof(f[7]), CAtof(f[9]) * 1000.0};
    }
    ADD_FAILURE() << "no 9 5/8 in 47 lb/ft row";
    return {};
}

// The units of a project and the display value of one base value in each.
struct ProjectUnits {
    const char* name;
    int pressure, weight;
};

struct CasingDesignRun : ::testing::Test {
    TestUserInterface ui;
    ScratchFolder scratch;
    std::unique_ptr<ProjectDocument> doc;
    std::unique_ptr<CasingProgramModel> model;

    // One 5000 ft string of 9 5/8 in 47 lb/ft N-80 in 10 ppg mud, typed in
    // the project's pressure and weight units.
    void Open(const ProjectUnits& units) {
        doc = std::make_unique<ProjectDocument>();
        doc->ApplyInitialRecordValues();
        doc->m_materialGrades = BuiltInMaterialGrades();
        doc->m_nPressureUnit = units.pressure;
        doc->m_nWeightUnit = units.weight;
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        doc->m_pressureGradients.m_nInterpTVD = 0;
        doc->m_pressureGradients.m_strPoreTable = "2000|2000||9.0|$6000|6000||11.0|$||||#";
        doc->m_pressureGradients.m_strFracTable = "2000|2000||14.0|$6000|6000||16.0|$||||#";
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();

        GridModel& program = model->m_gridCasingProgram;
        program.SetRows(3);
        program.SetTextMatrix(1, Row::m_nColMD, "5000");
        program.SetTextMatrix(1, Row::m_nColMW, "10");
        program.SetTextMatrix(2, Row::m_nColMD, "8000");
        program.SetTextMatrix(2, Row::m_nColMW, "12");
        program.Select(1, 1);

        const double psi = Units::PsiPerPressureUnit(units.pressure);
        const double lbf = units.weight == 2 ? Units::kPoundsPerTonne : units.weight == 3 ? Units::kPoundsPerKdaN : 1.0;
        const double ppf = units.weight == 1 ? 1.0 : Units::kKilogramsPerMetrePerPoundPerFoot;
        const ApiRatings api = NinePointFiveEighths47();
        GridModel& props = model->m_gridCasingProperties;
        props.SetTextMatrix(1, 1, "9 5/8 N-80");
        props.SetTextMatrix(1, Row::m_nColPropOD, "9.625");
        props.SetTextMatrix(1, Row::m_nColPropID, "8.681");
        props.SetTextMatrix(1, Row::m_nColWeight, FormatFixed(47.0 * ppf, 9));
        props.SetTextMatrix(1, Row::m_nColYield, FormatFixed(80000.0 / psi, 9)); // N-80 in the pressure unit
        props.SetTextMatrix(1, Row::m_nColPropMD, "5000");
        props.SetTextMatrix(1, Row::m_nColPipeBurst, FormatFixed(api.burst / psi, 9));
        props.SetTextMatrix(1, Row::m_nColPipeCollapse, FormatFixed(api.collapse / psi, 9));
        props.SetTextMatrix(1, Row::m_nColPipeTension, FormatFixed(api.tension / lbf, 9));
        props.SetTextMatrix(1, Row::m_nColConnBurst, FormatFixed(api.burst / psi, 9));
        props.SetTextMatrix(1, Row::m_nColConnTension, FormatFixed(api.tension / lbf, 9));
        props.Select(1, 1);
        model->m_gridLoadData.SetTextMatrix(Row::m_nRowSurfacePressure, 1, FormatFixed(3000.0 / psi, 9));
        model->m_gridLoadData.SetTextMatrix(Row::m_nRowOverpull, 1, FormatFixed(100000.0 / lbf, 9));
        model->m_gridLoadData.SetTextMatrix(Row::m_nRowRunningSpeed, 1, "100");
        // The load options read YES once the load data is shown; these runs
        // check the loads without them.
        for (int row : {Row::m_nRowIncBuckling, Row::m_nRowIncBending, Row::m_nRowTempDerating})
            model->m_gridLoadData.SetTextMatrix(row, 1, "NO");
    }

    // The string 40 % evacuated, 10 ppg mud outside and no cement typed.
    std::vector<std::vector<std::string>> CalculateFortyPercentEvacuated() {
        GridModel& load = model->m_gridLoadData;
        for (int row : {Row::m_nRowTocLead, Row::m_nRowLeadSlurryWt, Row::m_nRowTailLength, Row::m_nRowTailSlurryWt})
            load.SetTextMatrix(row, 1, "");
        load.SetTextMatrix(Row::m_nRowExternalProfile, 1, "Mud / Cement Slurry (Collapse Only)");
        load.SetTextMatrix(Row::m_nRowCasingEvacuation, 1, "40");
        return Calculate("Full / Partial Evacuation - Collapse");
    }

    // 10 ppg mud outside from the surface to the shoe for a burst case,
    // which the collapse-only mud and cement slurry profile may not serve:
    // mud over cement mix water with no cement typed (the top of cement at
    // the shoe) and the mix water typed as the mud, so that the shoe's own
    // depth point is buoyed by the mud too.
    void MudOutsideForABurstCase() {
        GridModel& load = model->m_gridLoadData;
        load.SetTextMatrix(Row::m_nRowExternalProfile, 1, "Mud / Cement Mix Water");
        load.SetTextMatrix(Row::m_nRowMixWaterWt, 1, "10");
    }

    std::vector<std::vector<std::string>> Calculate(const std::string& loadCase) {
        ui.ExpectMessage(kVerticalMessage);
        EXPECT_TRUE(model->OnCalculate(loadCase));
        return CasingResultRows(doc->m_strCasingLoads);
    }
};

// The results row at an MD ("1000.00"); when none, a failure and a row of
// empty cells as wide as the file's, so that a check of a cell fails
// plainly instead of reading past the rows.
const std::vector<std::string>& RowAtMd(const std::vector<std::vector<std::string>>& rows, const std::string& md) {
    for (const auto& row : rows)
        if (!row.empty() && row[0] == md)
            return row;
    ADD_FAILURE() << "no row at " << md;
    static const std::vector<std::string> kNoRow(64);
    return kNoRow;
}

constexpr int kColMd = 0, kColTvd = 1, kColBurstLimit = 10, kColCollapseLimit = 11, kColTensionLimit = 12,
              kColIntervalWeight = 15, kColTension = 16, kColShock = 19, kColLoadLine = 20, kColCalcDfPipe = 23,
              kColDfPipe = 25, kColTriaxialDf = 27, kColDfTriaxial = 28, kColCompressionDf = 29,
              kColDfCompression = 30, kColNote = 31;

TEST_F(CasingDesignRun, PressureTestAgainstTheApiBurstRatingInEveryUnit) {
    // 6870 psi burst against 3000 psi at the surface: 6870 / 3000 = 2.290.
    const ProjectUnits units[] = {{"psi, lbs", 1, 1}, {"bar, Tons", 2, 2}, {"kPa, kdaN", 3, 3}};
    for (const ProjectUnits& u : units) {
        Open(u);
        const auto rows = Calculate("Pressure Test (Drilling) - Burst");
        ASSERT_GE(rows.size(), 52u) << u.name;
        EXPECT_EQ(rows[1][kColMd], "0.00");
        EXPECT_EQ(rows[1][kColCalcDfPipe], "2.290") << u.name;
        EXPECT_EQ(rows[1][kColDfPipe], "1.250") << u.name;
        EXPECT_EQ(rows[1][kColTensionLimit], "1086.00") << u.name;
        EXPECT_EQ(rows.back()[kColMd], "5000.00");
        EXPECT_EQ(rows.back()[kColTvd], "5000.00") << "vertical: TVD = MD";
        // 9 5/8 in 47 lb/ft at 100 ft/min: 100/60 x sqrt(3e7 x 13.572 x 47 / 32.174)
        EXPECT_EQ(rows[1][kColShock], "41") << u.name;
    }
}

TEST_F(CasingDesignRun, TemperatureDeratingOfTheRatings) {
    // 50 degF at the surface and 4 degF per 100 ft: 250 degF at the 5000 ft
    // shoe, where every rating falls by 1 - 182 x 0.0003 = 0.9454: burst
    // 6870 x 0.9454 = 6494.90 psi. The shoe holds 0.052 x 10 x 5000 + 3000 =
    // 5600 psi inside against none outside (the smallest pore EMW from the
    // surface down is the surface's 0): 6870 / 5600 = 1.22679 without
    // derating, 6494.898 / 5600 = 1.15980 with it, each shown rounded down
    // as a limit: 6494.89, 1.226 and 1.159. At the surface (below
    // 68 degF) the grade's own 6870 psi against 3000 psi, 2.290.
    Open({"psi, lbs", 1, 1});
    doc->m_nTemperatureUnit = 2;
    doc->m_tempGradients.m_strSurfaceTemp = "50";
    doc->m_tempGradients.m_strTempGradient = "4";
    const auto plain = Calculate("Pressure Test (Drilling) - Burst");
    EXPECT_EQ(plain.back()[kColBurstLimit], "6870.00") << "derating NO keeps the grade's rating";
    EXPECT_EQ(plain.back()[kColCalcDfPipe], "1.226");
    model->m_gridLoadData.SetTextMatrix(Row::m_nRowTempDerating, 1, "YES");
    const auto rows = Calculate("Pressure Test (Drilling) - Burst");
    EXPECT_EQ(rows.back()[kColBurstLimit], "6494.89");
    EXPECT_EQ(rows.back()[kColCalcDfPipe], "1.159");
    EXPECT_EQ(rows.back()[kColTensionLimit], "1026.70");
    EXPECT_EQ(rows[1][kColBurstLimit], "6870.00");
    EXPECT_EQ(rows[1][kColCalcDfPipe], "2.290");
    EXPECT_EQ(rows[0].size(), 31u);
}

TEST_F(CasingDesignRun, ASetDownStringBucklesHelicallyBelowItsHelicalLoad) {
    // 100,000 lbf set down on the shoe in a vertical 12 1/4 in hole; 47 lb/ft
    // buoyed in 10 ppg weighs 39.82 lbf/ft. Helical buckling in a vertical
    // hole: 5.55 (3e7 x 142.510 x 3.3187^2)^(1/3) = 20,041 lbf of compression
    // (I = pi/64 (9.625^4 - 8.681^4), w = 47 x 0.84733 / 12 lb/in), reached
    // above the shoe at 5000 - 79,959 / 39.82 = 2992 ft: 3000 ft (20,351 lbf)
    // is buckled, 2900 ft (16,369 lbf) is not. At the shoe the helix bends
    // the pipe with 9.625 x 1.3125 x 100,000 / (4 x 142.510) = 2,216 psi, x
    // 13.5724 in^2 = 30,078 lbf, so the tension check carries 130,078 lbf:
    // 1,086,000 / 130,078.06 = 8.3489, shown rounded down, 8.348.
    Open({"psi, lbs", 1, 1});
    model->m_gridCasingProgram.SetTextMatrix(1, Row::m_nColHoleID, "12.25");
    model->m_gridLoadData.SetTextMatrix(Row::m_nRowSurfaceForce, 1, "100000");
    model->m_gridLoadData.SetTextMatrix(Row::m_nRowIncBuckling, 1, "YES");
    const auto rows = Calculate("Pre Cement Static Load - Axial");
    ASSERT_GE(rows.size(), 52u);
    ASSERT_EQ(rows[31][kColMd], "3000.00");
    EXPECT_EQ(rows[31][kColNote], "BUCKLED");
    EXPECT_EQ(rows[30][kColNote], "");
    EXPECT_EQ(rows[30][kColLoadLine], "-16368.70") << "not buckled: the string force as it stands";
    EXPECT_EQ(rows.back()[kColTension], "-100.00");
    EXPECT_EQ(rows.back()[kColNote], "BUCKLED");
    EXPECT_EQ(rows.back()[kColLoadLine], "130078.06");
    EXPECT_EQ(rows.back()[kColCalcDfPipe], "8.348");
}

TEST_F(CasingDesignRun, OverpullHangsBelowTheStringWeightInEveryUnit) {
    // The deepest point holds the 100000 lbf overpull; each point above adds
    // the buoyed weight of the 100 ft below it, so the top holds the
    // overpull once plus the whole string.
    const ProjectUnits units[] = {{"psi, lbs", 1, 1}, {"bar, Tons", 2, 2}, {"kPa, kdaN", 3, 3}};
    std::vector<std::string> tensions;
    for (const ProjectUnits& u : units) {
        Open(u);
        const auto rows = Calculate("Overpull force - Axial");
        EXPECT_EQ(rows.back()[kColTension], "100.00") << u.name;
        // 47 lb/ft over 5000 ft, buoyed in 10 ppg mud on both sides:
        // 235 x (1 - 10 / 65.5) = 199.12 klbf, 3.98 klbf per 100 ft.
        const double buoyed = 1.0 - 10.0 / 65.5;
        EXPECT_NEAR(CAtof(rows[1][kColTension]), 100.0 + 235.0 * buoyed, 0.006) << u.name;
        EXPECT_NEAR(CAtof(rows[2][kColIntervalWeight]), 4.7 * buoyed, 0.006) << u.name;
        tensions.push_back(rows[1][kColTension]);
        // The collapse limit under that tension (API 5C3 equivalent grade,
        // worked by hand): 299.12 klbf at the top, with nothing inside,
        // leaves Ypa 66,670 psi and 4,339.6 psi. At the shoe the overpull,
        // Sa = 100,000 / 13.57236 = 7,367.92 psi, and the mud inside,
        // pi = 0.052 x 10 x 5000 = 2,600 psi, reduce the grade together
        // (API TR 5C3 / ISO 10400): r = 9,967.92 / 80,000 = 0.124599, Ypa
        // 74,548.93, A 3.052179, B 0.0639615, C 1,792.237, plastic
        // 74,548.93 (3.052179 / 20.39195 - 0.0639615) - 1,792.237 =
        // 4,597.67 psi (the overpull alone: 4,642.85). The collapse rating
        // typed, 4,750 (the API table's rounding of 4,754.04), falls in that
        // proportion: 4,335.89 at the top and 4,593.76 at the shoe.
        EXPECT_NEAR(CAtof(rows[1][kColCollapseLimit]), 4335.89, 0.02) << u.name;
        EXPECT_NEAR(CAtof(rows.back()[kColCollapseLimit]), 4593.76, 0.02) << u.name;
    }
    EXPECT_EQ(tensions[1], tensions[0]);
    EXPECT_EQ(tensions[2], tensions[0]);
}

TEST_F(CasingDesignRun, APressureHeldAtTheSurfaceBuoysNothing) {
    // A 3,000 psi test on 10 ppg mud inside, 10 ppg mud outside (no cement
    // typed). The test pressure presses on the plug, not along the pipe, so
    // each 100 ft still weighs 4.7 x (1 - 10 / 65.5) = 3.98 klbf and the top
    // holds the buoyed string, 235 x 0.84733 = 199.12 klbf. Taken as an EMW
    // (3,052 psi at 100 ft is 587 ppg) the pressure made the pipe 39 times
    // heavier near the surface. Under 199.12 klbf and the 3,000 psi test
    // inside, the collapse limit at the top is API TR 5C3's for the
    // equivalent grade of the axial stress and the pressure inside: axial
    // stress 199,122 / 13.5724 = 14,671 psi, r = (14,671 + 3,000) / 80,000 =
    // 0.220889, Ypa = (sqrt(1 - 0.75 x 0.220889^2) - 0.5 x 0.220889) x 80,000
    // = 69,687.0 psi; A 3.036081, B 0.0615009, C 1,646.709, F 1.984206,
    // G 0.0401934; D/t 20.392 lies between 13.87 and 23.41, so plastic:
    // 69,687.0 x (3.036081 / 20.392 - 0.0615009) - 1,646.709 = 4,442.9 psi
    // (4,507.1 for the tension alone), and the typed 4,750 falls with it:
    // 4,750 x 4,442.92 / 4,754.04 = 4,439.15.
    const ProjectUnits units[] = {{"psi, lbs", 1, 1}, {"bar, Tons", 2, 2}, {"kPa, kdaN", 3, 3}};
    for (const ProjectUnits& u : units) {
        Open(u);
        GridModel& load = model->m_gridLoadData;
        for (int row : {Row::m_nRowTocLead, Row::m_nRowLeadSlurryWt, Row::m_nRowTailLength, Row::m_nRowTailSlurryWt})
            load.SetTextMatrix(row, 1, "");
        MudOutsideForABurstCase();
        const auto rows = Calculate("Pressure Test (Drilling) - Burst");
        ASSERT_GE(rows.size(), 52u) << u.name;
        const double buoyed = 1.0 - 10.0 / 65.5;
        EXPECT_NEAR(CAtof(rows[2][kColIntervalWeight]), 4.7 * buoyed, 0.006) << u.name;
        EXPECT_NEAR(CAtof(rows[1][kColTension]), 235.0 * buoyed, 0.006) << u.name;
        EXPECT_EQ(rows.back()[kColTension], "0.00") << u.name;
        EXPECT_NEAR(CAtof(rows[1][kColCollapseLimit]), 4439.15, 0.1) << u.name;
    }
}

// A collapse case rates each depth at its own pressure inside (API TR 5C3 /
// ISO 10400): the 5000 ft string 40 % evacuated, the 10 ppg mud standing
// from 2,000 ft inside, 10 ppg mud outside (no cement typed). Below the
// level the pipe is buoyed by 1 - 10 / 65.5 = 0.847328, so a depth hangs
// 47 x 0.847328 = 39.8244 lbf per ft of the string below it; As 13.57236
// in^2, ID / OD 0.901922, typed collapse 4,750 psi. Worked by hand:
//  - 2,000 ft: 3,000 ft below, 119,473.3 lbf, Sa 8,802.69; nothing inside:
//    r 0.110034, Ypa 75,234.60, plastic 4,618.33, as for the tension alone;
//    load 0.052 x 10 x 2000 = 1,040.
//  - 4,000 ft: 39,824.4 lbf, Sa 2,934.23; pi 0.052 x 10 x 2000 = 1,040:
//    r = 3,974.23 / 80,000 = 0.049678, Ypa 77,938.81, A 3.063668,
//    B 0.0656771, C 1,893.641: plastic 4,697.03 (4,712.59 empty); load
//    2,080 - 0.901922 x 1,040 = 1,142.00.
//  - 5,000 ft: no tension, pi 1,560: r 0.0195, Ypa 79,208.59, A 3.068025,
//    B 0.0663197, C 1,931.613: plastic 4,732.45; load 2,600 - 0.901922 x
//    1,560 = 1,193.00.
// The typed 4,750 (the API table's rounding of 4,754.04) falls as the API
// rating does: 4,750 / 4,754.04 of each, 4,614.406, 4,693.037 and 4,728.432
// psi, design factors 4.4369, 4.1095 and 3.9635. Limits both, they are
// shown rounded down: 4,614.40, 4,693.03 and 4,728.43; 4.436, 4.109, 3.963.
// The results say the limits are worked at each depth's internal pressure.
TEST_F(CasingDesignRun, ACollapseCaseRatesEachDepthAtItsPressureInside) {
    constexpr int kColInternal = 13, kColCalcDfConn = 24;
    struct Expected {
        const char* md;
        double internal, collapse, load;
        const char* factor;
    } expected[] = {
        {"2000.00", 0.0, 4614.40, 1040.0, "4.436"},
        {"4000.00", 1040.0, 4693.03, 1142.0, "4.109"},
        {"5000.00", 1560.0, 4728.43, 1193.0, "3.963"},
    };
    const ProjectUnits units[] = {{"psi, lbs", 1, 1}, {"bar, Tons", 2, 2}, {"kPa, kdaN", 3, 3}};
    for (const ProjectUnits& u : units) {
        SCOPED_TRACE(u.name);
        Open(u);
        const auto rows = CalculateFortyPercentEvacuated();
        ASSERT_GE(rows.size(), 2u) << "no results written";
        for (const Expected& e : expected) {
            const std::vector<std::string>& row = RowAtMd(rows, e.md);
            ASSERT_GT(row.size(), static_cast<size_t>(kColCalcDfConn)) << e.md;
            EXPECT_NEAR(CAtof(row[kColInternal]), e.internal, 0.005) << e.md;
            EXPECT_NEAR(CAtof(row[kColCollapseLimit]), e.collapse, 0.001) << e.md;
            EXPECT_NEAR(CAtof(row[kColLoadLine]), e.load, 0.01) << e.md;
            EXPECT_EQ(row[kColCalcDfPipe], e.factor) << e.md;
            EXPECT_EQ(row[kColCalcDfConn], e.factor) << e.md;
        }
        ASSERT_GT(rows[1].size(), static_cast<size_t>(kColNote));
        EXPECT_EQ(rows[1][kColNote], "collapse limits at each depth's internal pressure");
        // The chart names the limit by the pressure it is worked at, drawn
        // beside it: 4,693.037 psi at 4,000 ft in the project's unit.
        const char* unit = u.pressure == 1 ? "psi" : u.pressure == 2 ? "bar" : "Kpa";
        std::vector<CasingResultsCharts> shown;
        model->OnViewChart([&](const CasingResultsCharts& charts) { shown.push_back(charts); });
        ASSERT_EQ(shown.size(), 1u);
        const auto& series = shown[0].pressure.series;
        const auto limit = std::find_if(series.begin(), series.end(), [&](const ChartSeries& s) {
            return s.name == std::string("Pipe Collapse Limit at Internal Press (") + unit + ")";
        });
        ASSERT_NE(limit, series.end());
        const auto at = std::find(limit->y.begin(), limit->y.end(), -4000.0);
        ASSERT_NE(at, limit->y.end());
        EXPECT_NEAR(limit->x[static_cast<size_t>(at - limit->y.begin())] * Units::PsiPerPressureUnit(u.pressure),
                    4693.037, 0.01);
    }
}

// A collapse rating typed for a derated pipe keeps its share of the load
// (API TR 5C3 / ISO 10400 equivalent grade of Sa + pi): the string above,
// 40 % evacuated, with 4,000 psi typed for its collapse, is rated at each
// depth typed x API(Ypa) / API(Yp), the API figures worked by hand above:
// 4,000 x 4,618.327 / 4,754.037 = 3,885.815 at 2,000 ft, 4,000 x 4,697.026
// / 4,754.037 = 3,952.031 at 4,000 ft and, with 1,560 psi inside and no
// tension at the shoe, 4,000 x 4,732.450 / 4,754.037 = 3,981.837 (the least
// of the typed and the API figure kept 4,000 at every depth). The
// connection's collapse rating, the pipe's as typed, falls alike: design
// factors 3.7364, 3.4606 and 3.3377 against the loads 1,040, 1,142 and
// 1,193. All are limits, shown rounded down: 3,885.81, 3,952.03 and
// 3,981.83 psi; 3.736, 3.460 and 3.337.
TEST_F(CasingDesignRun, ATypedCollapseRatingFallsAsTheApiRatingDoes) {
    constexpr int kColCalcDfConn = 24;
    struct Expected {
        const char* md;
        double collapse;
        const char* factor;
    } expected[] = {
        {"2000.00", 3885.81, "3.736"},
        {"4000.00", 3952.03, "3.460"},
        {"5000.00", 3981.83, "3.337"},
    };
    const ProjectUnits units[] = {{"psi, lbs", 1, 1}, {"bar, Tons", 2, 2}, {"kPa, kdaN", 3, 3}};
    for (const ProjectUnits& u : units) {
        SCOPED_TRACE(u.name);
        Open(u);
        model->m_gridCasingProperties.SetTextMatrix(1, Row::m_nColPipeCollapse,
                                                    FormatFixed(4000.0 / Units::PsiPerPressureUnit(u.pressure), 9));
        const auto rows = CalculateFortyPercentEvacuated();
        for (const Expected& e : expected) {
            const std::vector<std::string>& row = RowAtMd(rows, e.md);
            ASSERT_GT(row.size(), static_cast<size_t>(kColCalcDfConn)) << e.md;
            EXPECT_NEAR(CAtof(row[kColCollapseLimit]), e.collapse, 0.001) << e.md;
            EXPECT_EQ(row[kColCalcDfPipe], e.factor) << e.md;
            EXPECT_EQ(row[kColCalcDfConn], e.factor) << e.md;
        }
    }
}

// Running in hole the tension carries the stress wave of a sudden stop on
// top of the buoyed weight (Bourgoyne et al., Applied Drilling Engineering,
// ch. 7). 244.5 mm (9 5/8 in) 53.5 lb/ft P-110 (ID 8.535 in, As 15.54649
// sq in, body yield 1,710 klbf) vertical to 7,000 ft in 10 ppg mud, run at
// 100 ft/min: shock 100/60 x sqrt(3e7 x 15.54649 x 53.5 / 32.174) = 46,414.1
// lbf; buoyed weight 7000 x 53.5 x (1 - 10/65.5) = 317,324.4 lbf; at the
// top 1,710,000 / 363,738.5 = 4.701 (5.389 on the weight alone). At the
// surface nothing presses on the wall, so the triaxial factor is the same
// ratio: 110,000 x 15.54649 / 363,738.5 = 4.701.
TEST_F(CasingDesignRun, RunningInHoleCarriesTheShock) {
    Open({"psi, lbs", 1, 1});
    model->m_gridCasingProgram.SetTextMatrix(1, Row::m_nColMD, "7000");
    GridModel& props = model->m_gridCasingProperties;
    props.SetTextMatrix(1, 1, "9 5/8 P-110");
    props.SetTextMatrix(1, Row::m_nColPropID, "8.535");
    props.SetTextMatrix(1, Row::m_nColWeight, "53.5");
    props.SetTextMatrix(1, Row::m_nColYield, "110000");
    props.SetTextMatrix(1, Row::m_nColPropMD, "7000");
    props.SetTextMatrix(1, Row::m_nColPipeTension, "1710000");
    props.SetTextMatrix(1, Row::m_nColConnTension, "1710000");
    const auto rows = Calculate("Running In Hole - Axial");
    ASSERT_GE(rows.size(), 72u);
    EXPECT_EQ(rows[1][kColShock], "46");
    EXPECT_EQ(rows[1][kColTension], "317.32");
    EXPECT_EQ(rows[1][kColLoadLine], "363738.52");
    EXPECT_EQ(rows[1][kColCalcDfPipe], "4.701");
    EXPECT_EQ(rows[1][kColTriaxialDf], "4.701");
    EXPECT_EQ(rows.back()[kColMd], "7000.00");
    EXPECT_EQ(rows.back()[kColTension], "0.00");
    EXPECT_EQ(rows.back()[kColLoadLine], "46414.09");
    // Hanging still, the same string carries its weight alone.
    const auto still = Calculate("Post Cement Static Load - Axial");
    EXPECT_EQ(still[1][kColShock], "46") << "shown, not added";
    EXPECT_NEAR(CAtof(still[1][kColLoadLine]), CAtof(still[1][kColTension]) * 1000.0, 5.0) << "klbs to 0.01";
}

// Service loads of a string cemented from 3,000 ft (lead) to its 5,000 ft
// shoe in a Fahrenheit project, 60 degF at the surface and 1.3 degF/100 ft,
// service pressures as installed (no ballooning): the drilling temperatures
// lie 5 % below the static ones, so above the top of cement the string is
// pulled by 200 x 13.57236 x 0.05 x (60 + 1.3 x 15) = 10,790.0 lbf at every
// depth (the mean change over 0-3000 ft); below it each depth by its own,
// 200 x 13.57236 x 0.05 x (60 + 52) = 15,201.0 lbf at 4,000 ft. The
// running-in case hangs the same buoyed weight without these forces.
TEST_F(CasingDesignRun, ServiceLoadsAreHeldAtTheWellheadAndTheTopOfCement) {
    Open({"psi, lbs", 1, 1});
    doc->m_nTemperatureUnit = 2;
    doc->m_tempGradients.m_strSurfaceTemp = "60";
    doc->m_tempGradients.m_strTempGradient = "1.3";
    GridModel& load = model->m_gridLoadData;
    load.SetTextMatrix(Row::m_nRowTocLead, 1, "3000");
    load.SetTextMatrix(Row::m_nRowLeadSlurryWt, 1, "13.5");
    load.SetTextMatrix(Row::m_nRowTailLength, 1, "");
    load.SetTextMatrix(Row::m_nRowTailSlurryWt, 1, "");
    load.SetTextMatrix(Row::m_nRowServiceProfile, 1, "Running In Hole - Axial");
    // In service the string holds the mud the next section is drilled with:
    // the same 10 ppg here, so nothing balloons.
    model->m_gridCasingProgram.SetTextMatrix(2, Row::m_nColMW, "10");
    const auto hanging = Calculate("Running In Hole - Axial");
    const auto service = Calculate("Service Loads - Axial");
    ASSERT_EQ(service.size(), hanging.size());
    const std::pair<const char*, double> added[] = {
        {"100.00", 10.790}, {"1000.00", 10.790}, {"3000.00", 10.790}, {"4000.00", 15.201}};
    for (const auto& [md, klbf] : added)
        EXPECT_NEAR(CAtof(RowAtMd(service, md)[kColTension]) - CAtof(RowAtMd(hanging, md)[kColTension]), klbf, 0.011)
            << md;
}

// The results file's temperatures (degF) of one well held in degF and in
// degC: 50 degF (10 degC) at the surface, 1.8 degF (1.0 degC) per 100 ft;
// the drilling profile of the service loads is 0.95 x the static one below
// the surface, 0.9 x 50 = 45 at it: 0.95 x 68 = 64.60 at 1,000 ft, 0.95 x
// 95 = 90.25 at 2,500 ft, 0.95 x 140 = 133.00 at the 5,000 ft shoe.
TEST_F(CasingDesignRun, TemperaturesAreTheSameInEitherUnit) {
    const std::tuple<int, const char*, const char*> projects[] = {{2, "50", "1.8"}, {1, "10", "1.0"}};
    for (const auto& [unit, surface, gradient] : projects) {
        SCOPED_TRACE(unit);
        Open({"psi, lbs", 1, 1});
        doc->m_nTemperatureUnit = unit;
        doc->m_tempGradients.m_strSurfaceTemp = surface;
        doc->m_tempGradients.m_strTempGradient = gradient;
        const auto rows = Calculate("Service Loads - Axial");
        ASSERT_GE(rows.size(), 52u);
        constexpr int kColTemperature = 17;
        EXPECT_EQ(RowAtMd(rows, "0.00")[kColTemperature], "45.00");
        EXPECT_EQ(RowAtMd(rows, "1000.00")[kColTemperature], "64.60");
        EXPECT_EQ(RowAtMd(rows, "2500.00")[kColTemperature], "90.25");
        EXPECT_EQ(RowAtMd(rows, "5000.00")[kColTemperature], "133.00");
    }
}

// A gradient table of three layers reaches the results file layer by layer:
// 60 degF at the surface, 2.0 degF/100 ft to 2,000 ft, 1.4 to 5,000 ft, 1.0
// below; static 80 at 1,000 ft, 60 + 40 + 7 = 107 at 2,500 ft, 60 + 40 + 42
// = 142 at the shoe; the service loads' drilling profile 0.95 x those:
// 76.00, 101.65, 134.90 (one effective gradient would give 60 + 1.32 x 25 =
// 93 and 88.35 at 2,500 ft); 0.9 x 60 = 54.00 at the surface. The layers
// are summed from the surface down whatever order the table was stored in:
// a project saved with its rows out of depth order gives the same figures
// (read in stored order, the deepest layer's 1.0 degF/100 ft would be
// counted from the surface).
TEST_F(CasingDesignRun, GradientTableLayersInTheResultsFile) {
    for (const char* table : {"2000|2.0$5000|1.4$10000|1.0$|#", "10000|1.0$2000|2.0$5000|1.4$|#",
                              "5000|1.4$10000|1.0$2000|2.0$|#"}) {
        SCOPED_TRACE(table);
        Open({"psi, lbs", 1, 1});
        doc->m_nTemperatureUnit = 2;
        doc->m_tempGradients.m_strSurfaceTemp = "60";
        doc->m_tempGradients.m_bMultipleGradients = 1;
        doc->m_tempGradients.m_strGradientTable = table;
        const auto rows = Calculate("Service Loads - Axial");
        constexpr int kColTemperature = 17;
        EXPECT_EQ(RowAtMd(rows, "0.00")[kColTemperature], "54.00");
        EXPECT_EQ(RowAtMd(rows, "1000.00")[kColTemperature], "76.00");
        EXPECT_EQ(RowAtMd(rows, "2500.00")[kColTemperature], "101.65");
        EXPECT_EQ(RowAtMd(rows, "5000.00")[kColTemperature], "134.90");
    }
}

// The triaxial factor of every depth (API TR 5C3 / ISO 10400 triaxial
// yield) in the pressure test of the string, no cement typed (mud outside):
// at the surface 3,000 psi inside, none outside and the buoyed string,
// 199,122.1 lbf: Lame hoop at the bore 3000 x 42.00010 / 4.32022 = 29,165.3
// psi, radial -3,000, axial 199,122.1 / 13.57236 = 14,671.2; von Mises
// 27,901.2 psi, 80,000 / 27,901.2 = 2.8673, shown rounded down, 2.867. At
// the shoe 5,600 psi inside, 2,600 outside, no tension: hoop 26,565.3,
// radial -5,600; von Mises 29,763.1 psi, 80,000 / 29,763.1 = 2.6879: 2.687. With 2.75 typed as the triaxial factor the shoe fails
// it while its burst, 6,870 / 3,000 = 2.290, passes 1.25: the note says so.
TEST_F(CasingDesignRun, TriaxialDesignFactorOfEveryDepth) {
    Open({"psi, lbs", 1, 1});
    GridModel& load = model->m_gridLoadData;
    for (int row : {Row::m_nRowTocLead, Row::m_nRowLeadSlurryWt, Row::m_nRowTailLength, Row::m_nRowTailSlurryWt})
        load.SetTextMatrix(row, 1, "");
    MudOutsideForABurstCase();
    model->m_gridDesignFactors.SetTextMatrix(5, 1, "2.75");
    const auto rows = Calculate("Pressure Test (Drilling) - Burst");
    ASSERT_GE(rows.size(), 52u);
    ASSERT_EQ(rows[0].size(), 32u);
    EXPECT_EQ(rows[0][kColNote], "Note");
    EXPECT_EQ(rows[1][kColTriaxialDf], "2.867");
    EXPECT_EQ(rows[1][kColDfTriaxial], "2.750");
    EXPECT_EQ(rows[1][kColNote], "");
    EXPECT_EQ(rows.back()[kColTriaxialDf], "2.687");
    EXPECT_EQ(rows.back()[kColCalcDfPipe], "2.290");
    EXPECT_EQ(rows.back()[kColDfPipe], "1.250");
    // The shoe says the cement's top was blank and where it failed.
    EXPECT_EQ(rows.back()[kColNote], "no top of cement (with its lead slurry) typed: mud taken behind the pipe down "
                                     "to the shoe, here the lower of it and the profile's pressure TRIAXIAL FAIL");
}

// The tubing-leak column of a string of two sections (0-3,000 ft and
// 3,000-5,000 ft, both from the surface string) hangs from the top of the
// string under design, whichever section row the cursor stands on. Worked by
// hand, vertical well, perforations at 4,800 ft, packer at 4,500 ft, 9.0 ppg
// packer fluid, 2.0 ppg oil or gas:
//   fracture EMW at 4,800 ft, linear in MD between 14.0 at 2,000 and 16.0
//   at 6,000: 14.0 + 2.0 x 2,800 / 4,000 = 15.4 ppg, 0.052 x 15.4 x 4,800
//   = 3,843.84 psi; pore EMW 9.0 + 2.0 x 0.7 = 10.4 ppg, 0.052 x 10.4 x
//   4,800 = 2,595.84 psi.
//   Above the packer the leak puts the fracture pressure at the
//   perforations, less the oil or gas column up to the top of the string
//   (none: it hangs from the surface), on the packer fluid:
//   0 ft 3,843.84; 2,000 ft 3,843.84 + 0.052 x 9.0 x 2,000 = 4,779.84;
//   4,000 ft 3,843.84 + 1,872 = 5,715.84.
//   Between packer and perforations the reservoir column up from them:
//   4,600 ft 2,595.84 - 0.052 x 2.0 x 200 = 2,575.04.
//   Below the perforations the packer fluid down from them:
//   5,000 ft 2,595.84 + 0.052 x 9.0 x 200 = 2,689.44.
TEST_F(CasingDesignRun, TubingLeakProfileOfTwoSectionsByHandOnEitherCursorRow) {
    Open({"psi, lbs", 1, 1});
    GridModel& props = model->m_gridCasingProperties;
    props.SetRows(4);
    for (int col = 1; col < props.Cols(); ++col)
        props.SetTextMatrix(2, col, props.TextMatrix(1, col));
    props.SetTextMatrix(1, Row::m_nColPropMD, "3000");
    GridModel& load = model->m_gridLoadData;
    load.SetTextMatrix(Row::m_nRowPackerDepth, 1, "4500");
    load.SetTextMatrix(Row::m_nRowPerforationDepth, 1, "4800");
    load.SetTextMatrix(Row::m_nRowPackerFluidWt, 1, "9.0");
    load.SetTextMatrix(Row::m_nRowOilGasWt, 1, "2.0");
    constexpr int kColInternal = 13;
    const struct {
        const char* md;
        const char* internal;
    } expected[] = {{"0.00", "3843.84"},   {"2000.00", "4779.84"}, {"4000.00", "5715.84"},
                    {"4600.00", "2575.04"}, {"5000.00", "2689.44"}};
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        props.Select(row, 1);
        const auto rows = Calculate("Tubing Leak - Burst");
        ASSERT_GE(rows.size(), 52u);
        EXPECT_EQ(rows[0][kColInternal], "Internal Press (psi)");
        for (const auto& e : expected)
            EXPECT_EQ(RowAtMd(rows, e.md)[kColInternal], e.internal) << e.md;
    }
}

TEST_F(CasingDesignRun, TheResultsFile) {
    Open({"psi, lbs", 1, 1});
    // A past run's file is gone even when the next run writes nothing.
    { std::ofstream(doc->m_strCasingLoads) << "old"; }
    model->m_gridCasingProgram.Select(0, 1);
    EXPECT_FALSE(model->OnCalculate("Pressure Test (Drilling) - Burst"));
    EXPECT_FALSE(std::filesystem::exists(doc->m_strCasingLoads));
    model->m_gridCasingProgram.Select(1, 1);
    EXPECT_FALSE(model->OnCalculate("No such load case"));

    for (const std::string loadCase : {"Pressure Test (Drilling) - Burst", "Displacement to Gas - Burst",
                                       "Full / Partial Evacuation - Collapse", "Service Loads - Axial"}) {
        // The window opened on the burst list, whose first profile is for
        // burst only; the collapse case takes the collapse cases' own.
        if (loadCase == "Full / Partial Evacuation - Collapse")
            model->m_gridLoadData.SetTextMatrix(Row::m_nRowExternalProfile, 1, "Fluid Gradients w/Pore Pressure");
        ui.ExpectMessage(kVerticalMessage);
        ASSERT_TRUE(model->OnCalculate(loadCase)) << loadCase;
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        ASSERT_FALSE(rows.empty());
        for (const auto& row : rows)
            for (const std::string& cell : row)
                EXPECT_TRUE(cell.find("nan") == std::string::npos && cell != "inf" && cell != "-inf")
                    << loadCase << ": " << cell;
        // Service loads add what their force comes from: the installed and
        // service temperatures, the service pressure inside and the force;
        // a kick taken where no influx depth is typed says where, and a
        // profile read with no top of cement typed says so at the shoe, in a
        // last "Note" column.
        const size_t columns = loadCase == "Service Loads - Axial"                  ? 35u
                               : loadCase == "Displacement to Gas - Burst"          ? 32u
                               : loadCase == "Full / Partial Evacuation - Collapse" ? 32u
                                                                                    : 31u;
        ASSERT_EQ(rows[0].size(), columns);
        EXPECT_EQ(rows[0][0], "MD (ft)");
        EXPECT_EQ(rows[0][4], "Frac Press (EWM)");
        EXPECT_EQ(rows[0][26], "DF Conn");
        EXPECT_EQ(rows[0][kColTriaxialDf], "Triaxial DF");
        EXPECT_EQ(rows[0][kColDfTriaxial], "DF Triaxial");
        EXPECT_EQ(rows[0][kColCompressionDf], "Compression DF");
        EXPECT_EQ(rows[0][kColDfCompression], "DF Compression");
        for (const auto& row : rows)
            EXPECT_EQ(row.size(), columns) << loadCase;
    }
    // With buckling included a last column marks the buckled depths; a
    // hanging string in a vertical hole has none.
    model->m_gridLoadData.SetTextMatrix(Row::m_nRowIncBuckling, 1, "YES");
    const auto marked = Calculate("Running In Hole - Axial");
    ASSERT_EQ(marked[0].size(), 32u);
    EXPECT_EQ(marked[0][kColNote], "Note");
    for (size_t i = 1; i < marked.size(); ++i) {
        ASSERT_EQ(marked[i].size(), 32u);
        EXPECT_EQ(marked[i][kColNote], "");
    }
    // Every line, the heading included, ends with a TAB and CR LF.
    const std::string text = FileText(doc->m_strCasingLoads);
    size_t lines = 0;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ASSERT_GE(at, 2u);
        EXPECT_EQ(text.substr(at - 2, 3), "\t\r\n");
        ++lines;
    }
    EXPECT_EQ(lines, CasingResultRows(doc->m_strCasingLoads).size());
}

TEST_F(CasingDesignRun, ACompressionFactorIsShownOnlyWhereTheForceShowsCompression) {
    // Pre Cement Static Load - Axial with a force set down at the surface:
    // the shoe carries it as compression. The factor is the smaller of the
    // pipe-body yield load, pi/4 (9.625^2 - 8.681^2) x 80,000 = 1,085,789 lbf
    // (API 5C3), and the connection's tension rating (the same here), over
    // the force. The results give the force in klbs to two decimals:
    //  - 10 lbf, -0.01 klbs: 1,085,789 / 10 = 108,578.9;
    //  - 3 lbf, -0.00 klbs, and none at all: no compression to rate (a
    //    rating over a force of nothing read 3,505,915,964,067.668);
    // and a string hanging in tension above the shoe is not in compression.
    struct Case {
        const char* surfaceForce;
        const char* shoeTension;
        const char* shoeFactor;
    } cases[] = {
        {"10", "-0.01", ""},
        {"3", "-0.00", "no compression"},
        {"0", "0.00", "no compression"},
    };
    Open({"psi, lbs", 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("surface force ") + c.surfaceForce + " lbf");
        model->m_gridLoadData.SetTextMatrix(Row::m_nRowSurfaceForce, 1, c.surfaceForce);
        const auto rows = Calculate("Pre Cement Static Load - Axial");
        const std::vector<std::string>& shoe = RowAtMd(rows, "5000.00");
        EXPECT_EQ(shoe[kColTension], c.shoeTension);
        if (c.shoeFactor[0] == '\0') {
            EXPECT_NEAR(CAtof(shoe[kColCompressionDf]), 108578.9, 0.5) << shoe[kColCompressionDf];
        } else {
            EXPECT_EQ(shoe[kColCompressionDf], c.shoeFactor);
        }
        EXPECT_EQ(RowAtMd(rows, "1000.00")[kColCompressionDf], "no compression");
    }
}

TEST_F(CasingDesignRun, ViewChartShowsTheRunOnceAndDeletesItsFile) {
    Open({"psi, lbs", 1, 1});
    Calculate("Pressure Test (Drilling) - Burst");
    std::vector<CasingResultsCharts> shown;
    model->OnViewChart([&](const CasingResultsCharts& charts) { shown.push_back(charts); });
    ASSERT_EQ(shown.size(), 1u);
    // The burst case's load and design lines are pressures: 3000 psi at the
    // surface, the burst load line of the pressure test.
    const ChartSettings& pressure = shown[0].pressure;
    EXPECT_EQ(pressure.xAxis.title, "Pressure (psi)");
    EXPECT_EQ(pressure.yAxis.title, "MD (ft)");
    EXPECT_TRUE(pressure.yAxis.inverted);
    const auto line = std::find_if(pressure.series.begin(), pressure.series.end(),
                                   [](const ChartSeries& s) { return s.name == "Load Line (psi)"; });
    ASSERT_NE(line, pressure.series.end());
    EXPECT_EQ(line->y.front(), 0.0);
    EXPECT_NEAR(line->x.front(), 3000.0, 0.01);
    EXPECT_EQ(shown[0].force.xAxis.title, "Force (klbs)");
    EXPECT_EQ(shown[0].designFactor.xAxis.title, "Design Factor");
    // The triaxial factor beside the one required of it (1.25 by default).
    std::vector<std::string> factors;
    for (const ChartSeries& s : shown[0].designFactor.series)
        factors.push_back(s.name);
    EXPECT_EQ(factors, (std::vector<std::string>{"Calc DF Pipe", "Calc DF Conn", "DF Pipe", "DF Conn", "Triaxial DF",
                                                 "DF Triaxial"}));
    EXPECT_EQ(shown[0].designFactor.series.back().x.front(), 1.25);
    EXPECT_FALSE(std::filesystem::exists(doc->m_strCasingLoads));

    ui.ExpectMessage("No results: press Calculate first");
    model->OnViewChart([&](const CasingResultsCharts& charts) { shown.push_back(charts); });
    EXPECT_EQ(shown.size(), 1u) << "no second chart without a new Calculate";
}

// A Calculate ends with a status line: the load case and the first depth
// point that fails, or that all pass; a connection typed without a rating
// is "not rated", never a design factor of 0. The pressure test holds 3000
// psi at the surface plus 0.052 x 10 ppg x MD of mud inside against none
// outside: 5548 psi at 4,900 ft, where the API burst of 6870 psi gives
// 6870 / 5548 = 1.2383, the first point below the required 1.25 (at 4,800
// ft 6870 / 5496 = 1.250), shown rounded down as a limit: 1.23. Rated 8000
// psi, pipe and connection pass everywhere (8000 / 5600 = 1.43 at the
// 5,000 ft shoe; 8000 / 3000 = 2.6667 at the surface, shown 2.666); a pipe
// rated 3000 psi fails at the surface, 3000 / 3000 = 1.00.
// A section without a yield strength has no triaxial check: the line names
// it rather than saying that all records pass.
TEST_F(CasingDesignRun, CalculateEndsWithAStatusLineAndAnUnratedConnectionReadsNotRated) {
    struct Case {
        const char* what;
        const char* pipeBurst;
        const char* connectionBurst;
        const char* status;
        const char* calcDfConn; // at the surface
        const char* yield = nullptr; // typed over the N-80 of the fixture
    };
    const Case cases[] = {
        {"rated 8000 psi", "8000", "8000", "Pressure Test (Drilling) - Burst: all records pass", "2.666"},
        {"connection not rated", "8000", "",
         "Pressure Test (Drilling) - Burst: all records pass (connection not rated)", "not rated"},
        {"API burst", nullptr, nullptr,
         "Pressure Test (Drilling) - Burst: first failing record at 4,900 ft MD, pipe design factor 1.23 below 1.25",
         "2.290"},
        {"pipe rated 3000 psi", "3000", nullptr,
         "Pressure Test (Drilling) - Burst: first failing record at 0 ft MD, pipe design factor 1.00 below 1.25",
         "2.290"},
        {"no yield", "8000", "8000",
         "Pressure Test (Drilling) - Burst: no record fails the checks made; section 1: no yield: not checked",
         "2.666", ""},
        {"no yield, pipe rated 3000 psi", "3000", nullptr,
         "Pressure Test (Drilling) - Burst: first failing record at 0 ft MD, pipe design factor 1.00 below 1.25; "
         "section 1: no yield: not checked",
         "2.290", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open({"psi, lbs", 1, 1});
        std::filesystem::remove(doc->m_strCasingLoads);
        EXPECT_FALSE(model->CanViewReport());
        if (c.pipeBurst)
            model->m_gridCasingProperties.SetTextMatrix(1, Row::m_nColPipeBurst, c.pipeBurst);
        if (c.connectionBurst)
            model->m_gridCasingProperties.SetTextMatrix(1, Row::m_nColConnBurst, c.connectionBurst);
        if (c.yield)
            model->m_gridCasingProperties.SetTextMatrix(1, Row::m_nColYield, c.yield);
        const auto rows = Calculate("Pressure Test (Drilling) - Burst");
        EXPECT_EQ(model->m_strCalculationStatus, c.status);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[1][kColMd], "0.00");
        EXPECT_EQ(rows[1][24], c.calcDfConn);
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_NE(rows[i][24], "0.000");
        EXPECT_TRUE(model->CanViewReport()) << "the results are there to view";
    }
    // A Calculate that writes nothing says so, and there is nothing to view.
    model->m_gridCasingProgram.Select(0, 1);
    EXPECT_FALSE(model->OnCalculate("Pressure Test (Drilling) - Burst"));
    EXPECT_EQ(model->m_strCalculationStatus, "Pressure Test (Drilling) - Burst: no results");
    EXPECT_FALSE(model->CanViewReport());
}

} // namespace
