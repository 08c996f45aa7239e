// A real job through the casing design window: 9 5/8 in 47 lb/ft L-80
// casing to 2,900 m in a well surveyed to 4,150 m (vertical to 500 m, built
// to 45 deg at 1,040 m, held to the end), once in SI units with diameters in
// mm and once in field units, every number typed in the project's units.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace {

using Row = CasingProgramModel;

// Unit conversions of the test itself (textbook values).
constexpr double kFeetPerMetreExact = 1.0 / 0.3048;
constexpr double kPpgPerSgTextbook = 8.3454;
constexpr double kPsiPerBarTextbook = 14.5037738;
constexpr double kLbfPerTonneForce = 2204.62;
constexpr double kBarPerMetrePerSg = 0.0980665; // 9.80665 kPa/m for fresh water

// The survey in metres: MD, inclination, azimuth, TVD, north, east. From
// 500 m the hole builds 45 deg over 540 m on an arc of radius
// 540 / (pi/4) = 687.549 m: TVD 500 + 687.549 sin 45 = 986.17 m, north
// 687.549 (1 - cos 45) = 201.38 m; then 3,110 m straight at 45 deg:
// TVD 986.17 + 3110 cos 45 = 3,185.27 m, north 201.38 + 2,199.10 = 2,400.48 m.
struct JobStation {
    double md, inc, azi, tvd, north, east;
};
constexpr JobStation kJobSurvey[] = {
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {500.0, 0.0, 0.0, 500.0, 0.0, 0.0},
    {1040.0, 45.0, 0.0, 986.17, 201.38, 0.0},
    {4150.0, 45.0, 0.0, 3185.27, 2400.48, 0.0},
};
// TVD at the 2,900 m shoe: 986.17 + (2900 - 1040) cos 45 = 986.17 + 1315.22.
constexpr double kShoeTvdMetres = 2301.39;

struct JobUnits {
    const char* name;
    bool metric;
};

int JobGradeIndex(const std::vector<std::vector<std::string>>& grades, const std::string& name) {
    for (size_t i = 0; i < grades.size(); ++i)
        if (!grades[i].empty() && grades[i][0] == name)
            return static_cast<int>(i);
    ADD_FAILURE() << "no grade " << name;
    return 0;
}

struct CasingRealJob : ::testing::Test {
    TestUserInterface ui;
    ScratchFolder scratch;
    std::unique_ptr<ProjectDocument> doc;
    std::unique_ptr<CasingProgramModel> model;
    bool metric = true;
    // A metric project in kPa, kg/m3 and m3 instead of bar, sg and bbl.
    bool kpa = false;

    // The project's display value of a length in m, a density in sg, a
    // pressure in bar and a force in tonnes.
    double L(double m) const { return metric ? m : m * kFeetPerMetreExact; }
    double Mw(double sg) const { return metric ? (kpa ? sg * 1000.0 : sg) : sg * kPpgPerSgTextbook; }
    double P(double bar) const { return metric ? (kpa ? bar * 100.0 : bar) : bar * kPsiPerBarTextbook; }
    double F(double t) const { return metric ? t : t * kLbfPerTonneForce; }
    static std::string Text(double v) { return FormatFixed(v, 6); }

    // The project as a new user sets it up: the units preset, the survey in
    // the actual surveys (the pressure-gradient record still names the well
    // plan, which is empty), the pore and fracture tables, the casing
    // program and one L-80 section to the shoe.
    void Open(bool inMetric, bool withPoreTable = true) {
        metric = inMetric;
        doc = std::make_unique<ProjectDocument>();
        doc->ApplyInitialRecordValues();
        doc->m_materialGrades = BuiltInMaterialGrades();
        if (metric) {
            OnUnitsSetSi(*doc);
            OnUnitsDiameterMm(*doc);
            if (kpa) {
                OnUnitsPressure(*doc, 3);
                OnUnitsMudWeight(*doc, 5);
                OnUnitsVolume(*doc, 2);
            }
        } else {
            OnUnitsSetApi(*doc);
        }
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        SurveyTable listing(1);
        for (const JobStation& s : kJobSurvey)
            listing.push_back({"", Text(L(s.md)), Text(s.inc), Text(s.azi), Text(L(s.tvd)), Text(L(s.north)),
                               Text(L(s.east))});
        listing.push_back(SurveyTableRow(7));
        doc->m_surveysPage.m_actualSurveys = listing;
        ASSERT_EQ(doc->m_pressureGradients.m_nSurveyListing, 1);
        // Pore 1.10 sg and fracture 1.60 sg from 1,000 m to 4,200 m.
        auto table = [&](double sg) {
            return Text(L(1000)) + "||" + "|" + Text(Mw(sg)) + "|$" + Text(L(4200)) + "||" + "|" + Text(Mw(sg)) +
                   "|$||||#";
        };
        doc->m_pressureGradients.m_strPoreTable = withPoreTable ? table(1.10) : std::string();
        doc->m_pressureGradients.m_strFracTable = table(1.60);
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();

        GridModel& program = model->m_gridCasingProgram;
        program.SetRows(3);
        TypeProgram(1, Row::m_nColHoleID, metric ? "311.15" : "12.25");
        TypeProgram(1, Row::m_nColCsgOD, metric ? "244.5" : "9.625");
        TypeProgram(1, Row::m_nColMD, Text(L(2900)));
        TypeProgram(1, Row::m_nColMW, Text(Mw(1.30)));
        TypeProgram(2, Row::m_nColMD, Text(L(4150)));
        TypeProgram(2, Row::m_nColMW, Text(Mw(1.40)));
        program.Select(1, 1);

        GridModel& props = model->m_gridCasingProperties;
        props.SetTextMatrix(1, 1, "9 5/8 47# L-80");
        props.SetTextMatrix(1, Row::m_nColPropOD, metric ? "244.5" : "9.625");
        props.SetTextMatrix(1, Row::m_nColPropID, metric ? "220.5" : "8.681");
        // 47 lb/ft is 69.96 kg/m (1 lb/ft = 1.48816 kg/m).
        props.SetTextMatrix(1, Row::m_nColWeight, metric ? "69.94" : "47");
        props.SetTextMatrix(1, Row::m_nColPipeGrade, std::to_string(JobGradeIndex(model->m_grades, "L-80")));
        props.SetTextMatrix(1, Row::m_nColConnGrade, std::to_string(JobGradeIndex(model->m_grades, "L-80")));
        props.SetTextMatrix(1, Row::m_nColPropMD, Text(L(2900)));
        model->OnValidateEditCasingProperties(1, Row::m_nColPipeGrade);
        model->OnAfterEditCasingProperties(1, Row::m_nColPipeGrade);
        props.Select(1, 1);
    }

    void TypeProgram(int row, int col, const std::string& text) {
        model->m_gridCasingProgram.SetTextMatrix(row, col, text);
        model->OnAfterEditCasingProgram(row, col);
    }

    void SetLoad(int row, const std::string& text) { model->m_gridLoadData.SetTextMatrix(row, 1, text); }

    // The results row at an MD in m (the file is in ft).
    std::vector<std::string> ResultAt(const std::vector<std::vector<std::string>>& rows, double md) const {
        for (size_t i = 1; i < rows.size(); ++i)
            if (std::fabs(CAtof(rows[i][0]) - md * kFeetPerMetreExact) < 0.05 * kFeetPerMetreExact)
                return rows[i];
        ADD_FAILURE() << "no results row at " << md << " m";
        return std::vector<std::string>(27);
    }
};

constexpr JobUnits kJobUnits[] = {{"SI, mm", true}, {"field", false}};

TEST_F(CasingRealJob, TheCasingProgramTakesTheShoeTvdFromTheSurveyInTheProjectLengthUnit) {
    for (const JobUnits& u : kJobUnits) {
        SCOPED_TRACE(u.name);
        Open(u.metric);
        const GridModel& program = model->m_gridCasingProgram;
        EXPECT_NEAR(CAtof(program.TextMatrix(1, Row::m_nColTVD)), L(kShoeTvdMetres), L(0.5));
        EXPECT_NEAR(CAtof(program.TextMatrix(1, Row::m_nColInc)), 45.0, 0.01);
        // 4,150 m is the last station: TVD 3,185.27 m. In feet its TVD
        // rounds up past the station's (10,450.37 against 10,450.361 ft);
        // the MD typed stays all the same.
        EXPECT_NEAR(CAtof(program.TextMatrix(2, Row::m_nColTVD)), L(3185.27), L(0.5));
        EXPECT_NEAR(CAtof(program.TextMatrix(2, Row::m_nColMD)), L(4150), L(0.01));
        EXPECT_NEAR(CAtof(program.TextMatrix(2, Row::m_nColInc)), 45.0, 0.01);
    }
}

TEST_F(CasingRealJob, EachLoadCaseGivesItsHandCalculatedLoadWithoutTheVerticalWellMessage) {
    // Loads in bar and tonnes, worked by hand with 0.0981 bar/m per sg and
    // steel of 7.85 sg; the file holds psi and lbf.
    //  - Overpull force - Axial, 50 t overpull, mud 1.30 sg inside and out:
    //    buoyancy factor 1 - 1.30 / 7.85 = 0.83439; hanging weight
    //    69.94 kg/m x 2,301.39 m x 0.83439 = 134.30 t; at the surface
    //    50 + 134.30 = 184.30 t.
    //  - Pressure Test (Drilling) - Burst, 200 bar at surface, outside the
    //    prior mud (1.30 sg) above the shoe and the pore pressure (1.10 sg)
    //    at it: at the surface 200 bar; at the shoe
    //    200 + 0.0981 x (1.30 - 1.10) x 2,301.39 = 245.14 bar.
    //  - Cementing - Collapse, displaced with 1.03 sg, mud 1.30 sg outside:
    //    the pressure inside acts on the bore only, so the load is the
    //    equivalent external pressure pe - (ID / OD) pi (API 5C3, ISO 10400,
    //    collapse with internal pressure): at the shoe
    //    0.0981 x 2,301.39 x (1.30 - 220.5 / 244.5 x 1.03) = 83.78 bar
    //    (field: 8.681 / 9.625 in, the same within 0.01 bar). The plain
    //    difference, 60.93 bar, would be 27 % light.
    struct Case {
        const char* loadCase;
        double md;      // m
        double load;    // bar, or t for the axial case
        bool force;
    };
    const double g = kBarPerMetrePerSg;
    const double hanging = 69.94 * kShoeTvdMetres * (1.0 - 1.30 / 7.85) / 1000.0;
    const Case cases[] = {
        {"Overpull force - Axial", 0.0, 50.0 + hanging, true},
        {"Pressure Test (Drilling) - Burst", 0.0, 200.0, false},
        {"Pressure Test (Drilling) - Burst", 2900.0, 200.0 + g * 0.20 * kShoeTvdMetres, false},
        {"Cementing - Collapse", 2900.0, g * (1.30 - 220.5 / 244.5 * 1.03) * kShoeTvdMetres, false},
    };
    // The collapse limit under the overpull's tension at the surface, as each
    // unit system rates it (psi in the file): the same pipe, the same limit.
    std::vector<double> collapseUnderTension;
    for (const JobUnits& u : kJobUnits) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(u.name) + ", " + c.loadCase + " at " + std::to_string(c.md));
            Open(u.metric);
            SetLoad(Row::m_nRowOverpull, Text(F(50.0)));
            SetLoad(Row::m_nRowSurfacePressure, Text(P(200.0)));
            SetLoad(Row::m_nRowDisplacementFluid, Text(Mw(1.03)));
            SetLoad(Row::m_nRowExternalProfile, "Fluid Gradients w/Pore Pressure");
            ASSERT_TRUE(model->OnCalculate(c.loadCase)); // no vertical-well message
            EXPECT_EQ(model->m_bVerticalWell, 0);
            const std::vector<std::string> row = ResultAt(CasingResultRows(doc->m_strCasingLoads), c.md);
            const double expected = c.force ? c.load * kLbfPerTonneForce : c.load * kPsiPerBarTextbook;
            EXPECT_NEAR(CAtof(row[20]), expected, 0.01 * expected);
            if (c.force)
                collapseUnderTension.push_back(CAtof(row[11]));
        }
    }
    // API 5C3 by hand: 184.3 t = 406,300 lbf on 13.586 sq in is
    // Sa = 29,906 psi; Ypa = [sqrt(1 - 0.75 (Sa/Yp)^2) - 0.5 Sa/Yp] Yp =
    // (0.946148 - 0.186910) x 80000 = 60,739 psi. At Ypa: A = 3.00774,
    // B = 0.056972, C = 1378.51, F = 1.98263, G = 0.037555; D/t = 20.375
    // lies between 14.39 and 24.34: plastic,
    // Ypa (A / (D/t) - B) - C = 60739 x 0.090648 - 1378.51 = 4,127 psi.
    ASSERT_EQ(collapseUnderTension.size(), 2u);
    for (double limit : collapseUnderTension)
        EXPECT_NEAR(limit, 4127.0, 0.005 * 4127.0);
}

TEST_F(CasingRealJob, WithoutAPoreTableCalculateNamesTheMissingPressureAndWritesNothing) {
    for (const JobUnits& u : kJobUnits) {
        SCOPED_TRACE(u.name);
        Open(u.metric, false);
        std::string before, programBefore;
        GridToCellText(before, model->m_gridCasingProperties, 1, 1);
        GridToCellText(programBefore, model->m_gridCasingProgram, 1, 1);
        const std::string where = u.metric ? "2,900 m" : "9,514 ft";
        // The pore pressure behind the pipe cannot be worked without the
        // table: the collapse case names where and writes nothing.
        SetLoad(Row::m_nRowExternalProfile, "Fluid Gradients w/Pore Pressure");
        ui.ExpectMessage("Pore pressure missing at " + where +
                         ": enter the pore pressure table or the load data");
        EXPECT_FALSE(model->OnCalculate("Full / Partial Evacuation - Collapse"));
        EXPECT_FALSE(std::filesystem::exists(doc->m_strCasingLoads));
        std::string after, programAfter;
        GridToCellText(after, model->m_gridCasingProperties, 1, 1);
        GridToCellText(programAfter, model->m_gridCasingProgram, 1, 1);
        EXPECT_EQ(after, before);
        EXPECT_EQ(programAfter, programBefore);
        // A kick load takes the kick from the next mud weight plus the kick
        // intensity where no pore table reaches the influx, as every kick
        // load does, and says so, naming the table.
        SetLoad(Row::m_nRowExternalProfile, "Above / Below Prior Shoe (Burst Only)");
        ASSERT_TRUE(model->OnCalculate("Displacement to Gas - Burst"));
        const auto rows = CasingResultRows(doc->m_strCasingLoads);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_NE(rows[1].back().find("the pore pressure table does not reach the influx at " + where +
                                      " MD: the kick is worked from the next section's mud weight plus the kick "
                                      "intensity"),
                  std::string::npos)
            << rows[1].back();
        // A load case that needs no pore pressure still runs.
        EXPECT_TRUE(model->OnCalculate("Overpull force - Axial"));
    }
}

TEST_F(CasingRealJob, TheResultsChartShowsEachKindInTheProjectUnitsOnItsOwnAxis) {
    // The hand values of the load cases above, read off the chart in bar or
    // psi and tonnes or klbs.
    struct Case {
        const char* loadCase;
        double md;   // m
        double load; // bar, or t
        bool force;
    };
    const double hanging = 69.94 * kShoeTvdMetres * (1.0 - 1.30 / 7.85) / 1000.0;
    const Case cases[] = {
        {"Overpull force - Axial", 0.0, 50.0 + hanging, true},
        {"Pressure Test (Drilling) - Burst", 2900.0, 200.0 + kBarPerMetrePerSg * 0.20 * kShoeTvdMetres, false},
    };
    for (const JobUnits& u : kJobUnits) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(u.name) + ", " + c.loadCase);
            Open(u.metric);
            SetLoad(Row::m_nRowOverpull, Text(F(50.0)));
            SetLoad(Row::m_nRowSurfacePressure, Text(P(200.0)));
            SetLoad(Row::m_nRowExternalProfile, "Fluid Gradients w/Pore Pressure");
            ASSERT_TRUE(model->OnCalculate(c.loadCase));
            std::vector<CasingResultsCharts> shown;
            model->OnViewChart([&](const CasingResultsCharts& charts) { shown.push_back(charts); });
            ASSERT_EQ(shown.size(), 1u);
            const CasingResultsCharts& charts = shown[0];
            const std::string p = u.metric ? "bar" : "psi";
            const std::string f = u.metric ? "Tons" : "klbs";
            EXPECT_EQ(charts.pressure.xAxis.title, "Pressure (" + p + ")");
            EXPECT_EQ(charts.force.xAxis.title, "Force (" + f + ")");
            EXPECT_EQ(charts.designFactor.xAxis.title, "Design Factor");
            EXPECT_EQ(charts.pressure.yAxis.title, u.metric ? "MD (m)" : "MD (ft)");
            const ChartSettings& loads = c.force ? charts.force : charts.pressure;
            const ChartSeries* line = nullptr;
            for (const ChartSeries& s : loads.series)
                if (s.name == "Load Line (" + (c.force ? f : p) + ")")
                    line = &s;
            ASSERT_NE(line, nullptr);
            // Depths negated down an inverted axis.
            size_t at = line->y.size();
            for (size_t i = 0; i < line->y.size(); ++i)
                if (std::fabs(-line->y[i] - L(c.md)) < L(0.05))
                    at = i;
            ASSERT_LT(at, line->y.size());
            const double expected = c.force ? (u.metric ? c.load : c.load * kLbfPerTonneForce / 1000.0)
                                            : (u.metric ? c.load : c.load * kPsiPerBarTextbook);
            EXPECT_NEAR(line->x[at], expected, 0.01 * expected);
            // Nothing of another kind shares the axis: no pressure series on
            // the force chart and the other way round.
            for (const ChartSeries& s : charts.force.series)
                EXPECT_NE(s.name.find("(" + f + ")"), std::string::npos) << s.name;
            for (const ChartSeries& s : charts.pressure.series)
                EXPECT_NE(s.name.find("(" + p + ")"), std::string::npos) << s.name;
            EXPECT_FALSE(std::filesystem::exists(doc->m_strCasingLoads)) << "View Chart uses the file up";
        }
    }
}

TEST_F(CasingRealJob, TheYieldIsShownInThePressureUnitAndTheRatingsFollowFromIt) {
    // L-80: 80,000 psi = 80000 / 14.5037738 = 5,515.8 bar. For 244.5 x
    // 220.5 mm (9.62598 x 8.68110 in, wall 0.47244 in): burst 0.875 x 2 x
    // 80000 x 0.47244 / 9.62598 = 6,871.17 psi = 473.750 bar; body yield
    // pi/4 (9.62598^2 - 8.68110^2) = 13.58584 sq in x 80000 = 1,086,868 lbf
    // = 492.995 t (2,204.623 lbf a tonne). In field units 9.625 x 8.681 in:
    // burst 0.875 x 2 x 80000 x 0.472 / 9.625 = 6,865.45 psi, body yield
    // 13.57236 sq in x 80000 = 1,085,788.7 lbf. Ratings are limits: shown
    // whole, rounded down (473, not 474; 492 t, not 493).
    struct Case {
        const char* name;
        bool metric;
        const char* yield;
        const char* burst;
        const char* tension;
    };
    const Case cases[] = {{"SI, mm", true, "5515.8", "473", "492"}, {"field", false, "80000", "6865", "1085788"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.metric);
        const GridModel& props = model->m_gridCasingProperties;
        EXPECT_EQ(props.TextMatrix(0, Row::m_nColYield), c.metric ? "Yield (bar)" : "Yield (psi)");
        EXPECT_EQ(props.TextMatrix(1, Row::m_nColYield), c.yield);
        EXPECT_EQ(props.TextMatrix(1, Row::m_nColPipeBurst), c.burst);
        EXPECT_EQ(props.TextMatrix(1, Row::m_nColPipeTension), c.tension);
    }
}

TEST_F(CasingRealJob, TheLoadCaseShownOnOpeningIsOfTheTypeShown) {
    Open(true);
    // Type "BURST", operation "DRILLING": the list holds the drilling burst
    // cases only, the first of them chosen.
    ASSERT_EQ(model->m_nLoadTypeIndex, 0);
    ASSERT_FALSE(model->m_loadCaseList.empty());
    EXPECT_EQ(model->m_loadCaseList[static_cast<size_t>(model->m_nLoadCaseIndex)], "Displacement to Gas - Burst");
    for (const std::string& name : model->m_loadCaseList)
        EXPECT_NE(name.find("- Burst"), std::string::npos) << name;
}

TEST_F(CasingRealJob, TheGasKickRisesFromTheTypedInfluxDepthInAnAnnulusSizedInInches) {
    // Gas Kick Profile - Burst, worked in SI units. The kick is taken while
    // the next section is drilled, in its 1.40 sg mud (the next row's MW;
    // the 1.30 sg of this string's row drilled its own hole): 8 m3 with an
    // intensity of 0.06 sg, in the 311.15 mm hole around a 203.2 mm BHA (the
    // next row names no hole): C = pi/4 (0.31115^2 - 0.2032^2) =
    // 0.043609 m3/m (0.08360 bbl/ft). Taken at depth D with formation
    // pressure Pf = 0.0980665 x 1.46 x D, the top of the gas at depth x
    // holds Px = B/2 + sqrt(B^2/4 + A) (Boyle's law and the mud below the
    // gas), B = Pf - 0.0980665 x 1.40 x (D - x),
    // A = 0.0980665 x 1.40 x V x Pf / C.
    //  - Influx typed at 4,150 m (TVD 3,185.27 m): Pf = 456.06 bar; at the
    //    surface B = 18.74, A = 11,486.5, Px = 116.95 bar and the gas column
    //    is 8 x 456.06 / (116.95 x 0.043609) = 715.4 m high; at the shoe
    //    (TVD 2,301.39 m) B = 334.71, Px = 366.08 bar. (In this row's
    //    1.30 sg they were 109.49 and 341.25 bar, 6 % light.)
    //  - No influx typed: the highest pore pressure between this shoe and
    //    the next shoe at 4,150 m. The pore gradient is one 1.10 sg from
    //    1,000 to 4,200 m, so the pressure is highest at the deepest point,
    //    the next shoe: the kick is the one typed at 4,150 m, 116.95 bar.
    struct Case {
        const char* units;
        bool metric, kpa;
        bool typed;
        double md;      // m
        double bar;     // inside the casing
    };
    const Case cases[] = {
        {"kPa, kg/m3, mm", true, true, true, 0.0, 116.95},
        {"kPa, kg/m3, mm", true, true, true, 2900.0, 366.08},
        {"kPa, kg/m3, mm", true, true, false, 0.0, 116.95},
        {"bar, sg, mm", true, false, true, 0.0, 116.95},
        {"psi, ppg, in", false, false, true, 0.0, 116.95},
        {"psi, ppg, in", false, false, true, 2900.0, 366.08},
        {"psi, ppg, in", false, false, false, 0.0, 116.95},
    };
    constexpr double kBarrelsPerCubicMetre = 1.0 / 0.158987;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + (c.typed ? ", influx typed, " : ", no influx typed, ") +
                     std::to_string(c.md) + " m");
        kpa = c.kpa;
        Open(c.metric);
        TypeProgram(1, Row::m_nColBhaOD, c.metric ? "203.2" : "8");
        SetLoad(Row::m_nRowKickVolume, Text(doc->m_nVolumeUnit == 2 ? 8.0 : 8.0 * kBarrelsPerCubicMetre));
        SetLoad(Row::m_nRowKickIntensity, Text(Mw(0.06)));
        SetLoad(Row::m_nRowInfluxDepth, c.typed ? Text(L(4150)) : "");
        SetLoad(Row::m_nRowExternalProfile, "Fluid Gradients w/Pore Pressure");
        ASSERT_TRUE(model->OnCalculate("Gas Kick Profile - Burst"));
        const std::vector<std::string> row = ResultAt(CasingResultRows(doc->m_strCasingLoads), c.md);
        // Internal pressure in psi; the constant 0.052 psi/ft per ppg is
        // 0.1 % above 0.0980665 bar/m per sg.
        EXPECT_NEAR(CAtof(row[13]), c.bar * kPsiPerBarTextbook, 0.003 * c.bar * kPsiPerBarTextbook);
    }
}

TEST_F(CasingRealJob, TheTailFillsTheTypedLengthAboveTheShoe) {
    // Green Cement Pressure Test - Burst puts mud, lead and tail behind the
    // pipe. Top of cement at 1,500 m MD (TVD 986.17 + 460 cos 45 =
    // 1,311.44 m), a 300 m tail: its top at 2,900 - 300 = 2,600 m MD (TVD
    // 986.17 + 1,560 cos 45 = 2,089.26 m). Mud 1.30, lead 1.50, tail 1.90 sg,
    // 0.0980665 bar/m per sg:
    //  - at the shoe 0.0980665 x (1.30 x 1,311.44 + 1.50 x 777.82 +
    //    1.90 x 212.13) = 321.13 bar;
    //  - at the tail's top 0.0980665 x (1.30 x 1,311.44 + 1.50 x 777.82) =
    //    281.61 bar.
    //  - A tail of 2,000 m, longer than the cement column, fills it from the
    //    top of cement: at the shoe 0.0980665 x (1.30 x 1,311.44 + 1.90 x
    //    989.95) = 351.64 bar.
    struct Case {
        const char* units;
        bool metric, kpa;
        double tail; // m
        double md;   // m
        double bar;  // behind the pipe
    };
    const Case cases[] = {
        {"kPa, kg/m3, mm", true, true, 300.0, 2900.0, 321.13},
        {"kPa, kg/m3, mm", true, true, 300.0, 2600.0, 281.61},
        {"kPa, kg/m3, mm", true, true, 2000.0, 2900.0, 351.64},
        {"psi, ppg, in", false, false, 300.0, 2900.0, 321.13},
        {"psi, ppg, in", false, false, 300.0, 2600.0, 281.61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + ", tail " + std::to_string(c.tail) + " m, at " + std::to_string(c.md));
        kpa = c.kpa;
        Open(c.metric);
        SetLoad(Row::m_nRowTocLead, Text(L(1500)));
        SetLoad(Row::m_nRowLeadSlurryWt, Text(Mw(1.50)));
        SetLoad(Row::m_nRowTailLength, Text(L(c.tail)));
        SetLoad(Row::m_nRowTailSlurryWt, Text(Mw(1.90)));
        ASSERT_TRUE(model->OnCalculate("Green Cement Pressure Test - Burst"));
        const std::vector<std::string> row = ResultAt(CasingResultRows(doc->m_strCasingLoads), c.md);
        EXPECT_NEAR(CAtof(row[14]), c.bar * kPsiPerBarTextbook, 0.003 * c.bar * kPsiPerBarTextbook);
    }
}

} // namespace

