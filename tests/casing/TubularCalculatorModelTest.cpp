// The tubular properties calculator without its window: the default drill
// pipe worked by hand, the API casing ratings of the reference table, the
// remaining wall, the units, the triaxial envelope and the edit rules.

#include "casing/TubularCalculatorModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "casing/CasingConnectionSelectorModel.h"
#include "document/ProjectDocument.h"
#include "tests/casing/ApiCasingRatings.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct CalculatorTest : ::testing::Test {
    TestUserInterface ui;
    ProjectDocument doc;
    void SetUp() override {
        doc.ApplyInitialRecordValues();
        doc.m_materialGrades = BuiltInMaterialGrades();
    }
    std::unique_ptr<TubularCalculatorModel> Open() {
        auto calculator = std::make_unique<TubularCalculatorModel>(doc);
        calculator->OnInitDialog();
        return calculator;
    }
    // Opened for casing in a project of these pressure, weight and diameter
    // units.
    std::unique_ptr<TubularCalculatorModel> OpenForCasing(int pressure, int weight, int diameter) {
        doc.m_nPressureUnit = pressure;
        doc.m_nWeightUnit = weight;
        doc.m_nDiameterUnit = diameter;
        auto calculator = Open();
        calculator->OnTubularTypeChanged(TubularCalculatorModel::m_nCasing);
        return calculator;
    }
};

// Every text the calculator shows.
std::vector<std::string> ShownTexts(const TubularCalculatorModel& m) {
    return {m.m_strCoeffA,          m.m_strCoeffB,           m.m_strCoeffC,         m.m_strCoeffF,
            m.m_strCoeffG,          m.m_strPolarMoment,      m.m_strWallThickness,  m.m_strDOverT,
            m.m_strTensileStrength, m.m_strTorsionalStrength, m.m_strBurstPressure, m.m_strCollapsePressure,
            m.m_strYieldCollapse,   m.m_strTransitionCollapse, m.m_strPlasticCollapse, m.m_strElasticCollapse,
            m.m_strCapacity,        m.m_strCloseDisp,        m.m_strOpenDisp};
}

TEST_F(CalculatorTest, DefaultDrillPipeWorkedByHand) {
    auto c = Open();
    EXPECT_EQ(c->m_nTubularType, TubularCalculatorModel::m_nDrillPipe);
    EXPECT_EQ(c->m_strOD, "5.5");
    EXPECT_EQ(c->m_strID, "4.876");
    EXPECT_EQ(TextRowsCell(c->GradeList(), c->m_nMaterialGrade, 0), "E-75");
    EXPECT_EQ(c->m_strYieldStrength, "75000");
    EXPECT_FALSE(c->m_bYieldEditable);
    // Body yield pi/4 (5.5^2 - 4.876^2) 75000; torsion 0.096167 J Y / OD with
    // J = pi/32 (5.5^4 - 4.876^4) = 34.341 in^4; burst 0.875 x 2 x 75000 x
    // 0.312 / 5.5; collapse plastic at D/t 17.63: Y (A / (D/t) - B) - C.
    EXPECT_EQ(c->m_strTensileStrength, "381386");
    EXPECT_EQ(c->m_strTorsionalStrength, "45033");
    EXPECT_EQ(c->m_strBurstPressure, "7445");
    EXPECT_EQ(c->m_strCollapsePressure, "6372");
    EXPECT_EQ(c->m_strCollapseMode, "Plastic");
    EXPECT_EQ(c->m_strPlasticCollapse, "6372");
    EXPECT_EQ(c->m_strWallThickness, "0.31200");
    EXPECT_EQ(c->m_strDOverT, "17.62821");
    // 4.876^2 / 1029.4, 5.5^2 / 1029.4 and their difference, bbl/ft
    EXPECT_EQ(c->m_strCapacity, "0.02310");
    EXPECT_EQ(c->m_strCloseDisp, "0.02939");
    EXPECT_EQ(c->m_strOpenDisp, "0.00629");
    EXPECT_EQ(c->m_strCapacityCaption, "Capacity (bbl/ft)");
    EXPECT_EQ(c->m_strTensileCaption, "Tensile Strength (lbs)");
    EXPECT_EQ(c->m_strConnectionTensileCaption, "Tensile Strength (klbs)");
}

TEST_F(CalculatorTest, GradeListsFollowTheTubularType) {
    auto c = Open();
    ASSERT_EQ(c->GradeList().size(), 5u);
    const std::vector<std::string> names = {"E-75", "X-95", "G-105", "S-135", "User Defined"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(c->GradeList()[i][0], names[i]);
    EXPECT_FALSE(c->m_bConnectionGradeEnabled);
    EXPECT_TRUE(c->m_bSelectConnectionEnabled) << "as the window opens";
    c->OnMaterialGradeChanged(4);
    EXPECT_EQ(c->m_strYieldStrength, "100000");
    EXPECT_TRUE(c->m_bYieldEditable);
    c->OnChangeYieldStrength("120000");
    EXPECT_EQ(c->m_strTensileStrength, "610218"); // 381,386.8 x 120,000 / 75,000, rounded down

    c->OnTubularTypeChanged(TubularCalculatorModel::m_nCasing);
    EXPECT_EQ(c->GradeList().size(), doc.m_materialGrades.size());
    EXPECT_EQ(c->m_nMaterialGrade, 0);
    EXPECT_EQ(c->m_strYieldStrength, "40000"); // H-40
    EXPECT_TRUE(c->m_bConnectionGradeEnabled);
    EXPECT_TRUE(c->m_bSelectConnectionEnabled);
    c->OnTubularTypeChanged(TubularCalculatorModel::m_nTubing);
    EXPECT_EQ(c->GradeList().size(), doc.m_materialGrades.size());
    EXPECT_FALSE(c->m_bSelectConnectionEnabled);
    EXPECT_FALSE(c->m_bConnectionGradeEnabled);
}

// The six casings of the API reference table (API Bull 5C3): burst, collapse
// with its regime and body yield within half the table's rounding (10 psi,
// 1 klbf).
TEST_F(CalculatorTest, MatchesTheApiCasingRatings) {
    auto c = Open();
    c->OnTubularTypeChanged(TubularCalculatorModel::m_nCasing);
    int checked = 0;
    for (const std::vector<std::string>& f : ApiCasingRatings()) {
        const std::string line = f[0] + " x " + f[2] + " " + f[3];
        ASSERT_EQ(f.size(), 10u) << line;
        const double od = CAtof(f[0]);
        const double wall = CAtof(f[2]);
        c->OnChangeOD(f[0]);
        c->OnChangeID(FormatFixed(od - 2.0 * wall, 4));
        c->OnChangeYieldStrength(f[4]);
        std::string regime = c->m_strCollapseMode;
        for (char& ch : regime)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(regime, f[6]) << line;
        EXPECT_NEAR(CAtof(c->m_strCollapsePressure), CAtof(f[7]), 5.0) << line;
        EXPECT_NEAR(CAtof(c->m_strBurstPressure), CAtof(f[8]), 5.0) << line;
        EXPECT_NEAR(CAtof(c->m_strTensileStrength) / 1000.0, CAtof(f[9]), 0.5) << line;
        EXPECT_NEAR(CAtof(c->m_strDOverT), CAtof(f[5]), 0.005) << line;
        ++checked;
    }
    EXPECT_EQ(checked, 6);
}

TEST_F(CalculatorTest, RemainingWallKeepsTheBore) {
    auto c = Open();
    const std::string fullBurst = c->m_strBurstPressure;
    c->OnChangeWallPercent("87.5");
    EXPECT_NEAR(c->WornOD(), 5.422, 1e-12);
    EXPECT_NEAR(c->WornID(), 4.876, 1e-12);
    EXPECT_EQ(c->m_strWallThickness, "0.27300");
    // 0.875 x 2 x 75000 x 0.273 / 5.422
    EXPECT_EQ(c->m_strBurstPressure, "6608");
    // Capacities belong to the tube as entered.
    EXPECT_EQ(c->m_strCapacity, "0.02310");
    EXPECT_EQ(c->m_strCloseDisp, "0.02939");
    c->OnChangeWallPercent("100");
    EXPECT_EQ(c->m_strBurstPressure, fullBurst);
}

TEST_F(CalculatorTest, UnitsOfForcesPressuresAndCapacities) {
    struct Case {
        int weight, pressure, volume, length, diameter;
        const char* tensile;
        const char* tensileCaption;
        const char* burst;
        const char* capacityCaption;
        const char* capacity;
        const char* chartX;
    };
    // 381,386.8 lbf: 172.99 tonnes (2,204.6226 lb), 169.65 kdaN (2,248.0894 lbf),
    // shown rounded down as every rating is; 7445.45
    // psi: 513.35 bar, 51,334.9 kPa; 0.023096 bbl/ft: 0.012047 m^3/m.
    const Case cases[] = {
        {1, 1, 1, 1, 1, "381386", "Tensile Strength (lbs)", "7445", "Capacity (bbl/ft)", "0.02310", "Tension (lbs)"},
        {2, 2, 2, 3, 1, "172", "Tensile Strength (Tons)", "513", "Capacity (m^3/m)", "0.01205", "Tension (Tons)"},
        {3, 3, 1, 2, 1, "169", "Tensile Strength (kdaN)", "51334", "Capacity (bbl/Usft)", "0.02310", "Tension (kdaN)"},
        {1, 1, 1, 1, 2, "381386", "Tensile Strength (lbs)", "7445", "Capacity (bbl/ft)", "0.02310", "Tension (lbs)"},
    };
    for (const Case& u : cases) {
        doc.m_nWeightUnit = u.weight;
        doc.m_nPressureUnit = u.pressure;
        doc.m_nVolumeUnit = u.volume;
        doc.m_nLengthUnit = u.length;
        doc.m_nDiameterUnit = u.diameter;
        auto c = Open();
        if (u.diameter == 2) { // the same tube typed in millimetres
            c->OnChangeOD("139.7");
            c->OnChangeID("123.8504");
            EXPECT_EQ(c->m_strOdCaption, "OD (mm)");
        }
        EXPECT_EQ(c->m_strTensileStrength, u.tensile);
        EXPECT_EQ(c->m_strTensileCaption, u.tensileCaption);
        EXPECT_EQ(c->m_strBurstPressure, u.burst);
        EXPECT_EQ(c->m_strCapacityCaption, u.capacityCaption);
        EXPECT_EQ(c->m_strCapacity, u.capacity);
        EXPECT_EQ(c->m_chart.xAxis.title, u.chartX);
    }
    // Torque: ft lbf under "ftlbs" for units 1 and 3, N m under "Nm".
    doc.m_nDiameterUnit = 1;
    for (const auto& [unit, text, caption] : {std::tuple{1, "45033", "Torsional Strength (ftlbs)"},
                                             std::tuple{2, "61057", "Torsional Strength (Nm)"},
                                             std::tuple{3, "45033", "Torsional Strength (ftlbs)"}}) {
        doc.m_nTorqueUnit = unit;
        auto c = Open();
        EXPECT_EQ(c->m_strTorsionalStrength, text) << unit;
        EXPECT_EQ(c->m_strTorsionCaption, caption) << unit;
    }
}

TEST_F(CalculatorTest, TensionReducesTheYieldThatChoosesTheCollapseRegime) {
    // 200,000 lbs on the 5 1/2 in E-75 drill pipe (As 5.0852 in^2): sa 39,330
    // psi. API 5C3 equivalent grade Ypa = (sqrt(1 - 0.75 x 0.52440^2) - 0.5 x
    // 0.52440) x 75,000 = 47,154 psi: A 2.96835, B 0.050097, C 970.16; D/t
    // 17.628 still plastic, 47,154 (2.96835 / 17.628 - 0.050097) - 970.16 =
    // 4,608 psi. Torsion with sqrt(75,000^2 - 39,330^2) = 63,859 psi:
    // 45,034 x 63,859 / 75,000 = 38,345 ft lbf. Ratings are shown rounded
    // down: 4,607.x psi reads 4607, 38,344.x ft lbf 38344.
    auto c = Open();
    c->OnChangeAxialTension("200000");
    EXPECT_EQ(c->m_strCollapsePressure, "4607");
    EXPECT_EQ(c->m_strCollapseMode, "Plastic");
    EXPECT_EQ(c->m_strCoeffA, "2.96835");
    EXPECT_EQ(c->m_strTorsionalStrength, "38344");
    c->OnChangeAxialTension("0");
    EXPECT_EQ(c->m_strCollapsePressure, "6372");
    EXPECT_EQ(c->m_strTorsionalStrength, "45033");
}

TEST_F(CalculatorTest, CasingUnderTensionCollapsesAsItsEquivalentGrade) {
    // 9 5/8 in 47 lb/ft N-80 at 300,000 lbs, worked by hand with API 5C3:
    // sa 22,104 psi, Ypa 66,624, A 3.02619, B 0.059951, C 1554.97, plastic
    // between the D/t limits 14.03 and 23.71: 4,337.95 psi, shown rounded
    // down as the rating it is, 4337 (API 4,754.04 with no tension: 4754).
    auto c = Open();
    c->OnTubularTypeChanged(TubularCalculatorModel::m_nCasing);
    c->OnChangeOD("9.625");
    c->OnChangeID("8.681");
    c->OnChangeYieldStrength("80000");
    EXPECT_EQ(c->m_strCollapsePressure, "4754");
    c->OnChangeAxialTension("300000");
    EXPECT_EQ(c->m_strCollapsePressure, "4337");
    EXPECT_EQ(c->m_strCollapseMode, "Plastic");
    EXPECT_EQ(c->m_strPlasticCollapse, "4337");
    EXPECT_EQ(c->m_strCoeffA, "3.02619");
}

// The pressure inside the tube reduces the yield the collapse rating is
// worked with, together with the axial stress: r = (Sa + pi) / Yp (API TR
// 5C3 / ISO 10400). 7 in 29 lb/ft P-110 (t 0.408 in, As 8.44943 in^2, D/t
// 17.157) at 371,775 lbs, Sa 44,000 psi, worked by hand: 7,094.18 psi
// empty (r 0.4, Ypa 81,189.15), 6,899.29 with 4,000 psi inside (r
// 0.436364, Ypa 77,843.02, A 3.063341), 6,690.09 with 8,000 (r 0.472727,
// Ypa 74,359.35), all plastic. The burst stays API's, 0.875 x 2 x 110,000
// x 0.408 / 7 = 11,220 psi, whatever the tension. With no tension the
// API load window's collapse side (at point 300) is the collapse with
// 4,000 psi inside alone: r 0.036364, Ypa 107,945.44, 8,443.34 psi.
// In kPa, kdaN and mm the same tube: 4,000 psi is 27,579.03 kPa, 371,774.8
// lbf 165.37366 kdaN; 6,899.29 psi is 47,568.93 kPa, 6,690.09 psi 46,126.54
// and 7,094.18 psi 48,912.66. Ratings are shown rounded down: 48912, 47568
// and 46126 kPa (to nearest 48913, 47569 and 46127, a kPa above the limit).
TEST_F(CalculatorTest, ThePressureInsideReducesTheCollapseRating) {
    struct Case {
        const char* inside;
        const char* collapse;
    };
    const struct Units {
        const char* name;
        int pressure, weight, diameter;
        const char *od, *id, *tension, *caption;
        std::vector<Case> cases;
    } units[] = {
        {"psi, lbs, in", 1, 1, 1, "7", "6.184", "371775", "Pressure Inside (psi)",
         {{"0.0", "7094"}, {"4000", "6899"}, {"8000", "6690"}}},
        {"kPa, kdaN, mm", 3, 3, 2, "177.8", "157.0736", "165.37366", "Pressure Inside (Kpa)",
         {{"0.0", "48912"}, {"27579.03", "47568"}, {"55158.06", "46126"}}},
    };
    for (const Units& u : units) {
        SCOPED_TRACE(u.name);
        auto c = OpenForCasing(u.pressure, u.weight, u.diameter);
        EXPECT_EQ(c->m_strPressureInside, "0.0");
        EXPECT_EQ(c->m_strPressureInsideCaption, u.caption);
        c->OnMaterialGradeChanged(9); // P-110
        ASSERT_EQ(TextRowsCell(c->GradeList(), 9, 0), "P-110");
        c->OnChangeOD(u.od);
        c->OnChangeID(u.id);
        c->OnChangeAxialTension(u.tension);
        const std::string burst = c->m_strBurstPressure;
        for (const Case& k : u.cases) {
            c->OnChangePressureInside(k.inside);
            EXPECT_EQ(c->m_strCollapsePressure, k.collapse) << k.inside;
            EXPECT_EQ(c->m_strPlasticCollapse, k.collapse) << k.inside;
            EXPECT_EQ(c->m_strCollapseMode, "Plastic") << k.inside;
            EXPECT_EQ(c->m_strBurstPressure, burst) << k.inside;
        }
    }
    doc.m_nPressureUnit = doc.m_nWeightUnit = doc.m_nDiameterUnit = 1;
    auto c = Open();
    c->OnTubularTypeChanged(TubularCalculatorModel::m_nCasing);
    c->OnMaterialGradeChanged(9);
    c->OnChangeOD("7");
    c->OnChangeID("6.184");
    c->OnChangeAxialTension("371775");
    c->OnChangePressureInside("4000");
    EXPECT_EQ(c->m_strBurstPressure, "11220");
    EXPECT_EQ(c->m_strCoeffA, "3.06334");
    EXPECT_NEAR(c->m_chart.series[1].y[300], -8443.34, 0.01);
    // A text that is no pressure inside is replaced by none.
    for (const char* typed : {"-500", "4ooo", "1.2.3"}) {
        c->OnChangePressureInside(typed);
        EXPECT_EQ(c->m_strPressureInside, "0.0") << typed;
        EXPECT_EQ(c->m_strCollapsePressure, "7094") << typed;
    }
}

TEST_F(CalculatorTest, EnvelopeHas401PointsAndClosesOnItself) {
    auto c = Open();
    const ChartSettings& chart = c->m_chart;
    EXPECT_EQ(chart.title, "Triaxial Altered Strengths");
    EXPECT_EQ(chart.yAxis.title, "Pressure (psi)");
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_EQ(chart.series[0].name, "Triaxial Altered Loads");
    EXPECT_EQ(chart.series[1].name, "API Load Window");
    EXPECT_EQ(chart.backgroundColour, 0xFFE5E5E5u);
    for (const ChartSeries& s : chart.series) {
        ASSERT_EQ(s.x.size(), 401u);
        ASSERT_EQ(s.y.size(), 401u);
        int first = -1;
        for (int i = 0; i < 200 && first < 0; ++i)
            if (s.x[i] != -999.25)
                first = i;
        ASSERT_GE(first, 0) << s.name;
        EXPECT_EQ(s.x[400], s.x[first]) << s.name;
        EXPECT_EQ(s.y[400], s.y[first]) << s.name;
        for (std::size_t i = 0; i < s.x.size(); ++i)
            EXPECT_TRUE(std::isfinite(s.x[i]) && std::isfinite(s.y[i])) << s.name << " " << i;
    }
    // The triaxial curve runs from -1.5 to +1.5 body yields; the API window
    // only within one body yield, at API's internal yield pressure above
    // (Barlow on 87.5 % of the wall, the burst the calculator rates).
    const double span = 1.5 * 381387.0;
    EXPECT_NEAR(chart.series[0].x[150], 0.5 * span, 1.0);
    EXPECT_EQ(chart.series[0].x[199], -999.25) << "past von Mises yield in tension alone";
    EXPECT_NEAR(chart.series[0].x[300], span - 100 * span / 100, 1.0);
    EXPECT_NEAR(chart.series[1].x[150], 0.5 * span, 1.0);
    EXPECT_EQ(chart.series[1].x[199], -999.25) << "beyond the body's yield load";
    EXPECT_NEAR(chart.series[1].y[100], 0.875 * 2.0 * 75000 * 0.312 / 5.5, 1e-6);
    EXPECT_NEAR(chart.series[1].y[300], -6372.0, 0.5) << "the API collapse at no tension";
    EXPECT_GT(chart.series[0].y[100], 0.0);
    EXPECT_LT(chart.series[0].y[300], 0.0);

    // In Tons the tensions are in tonnes.
    doc.m_nWeightUnit = 2;
    auto tons = Open();
    EXPECT_NEAR(tons->m_chart.series[0].x[150], 0.5 * span * 0.45359237 / 1000.0, 0.01); // 0.45359237 kg a lb
}

// The triaxial envelope drawn at the pressure inside typed: every point of
// its collapse side is a state whose bore stands at yield by von Mises,
// worked here from the Lame stresses at the bore (radial -pi, hoop
// (pi (ro^2 + ri^2) - 2 ro^2 pe) / (ro^2 - ri^2), axial F / As) with the
// outside pressure pe = -y + (1 - 2t/D) pi that the equivalent external
// pressure on the chart stands for (the figure the API window's collapse
// side, the collapse rating, is set against); the burst side is the empty
// pipe's and does not move. 9 5/8 in 47 lb/ft L-80 (As 13.57236 in^2,
// D/t 20.39195) with 3,000 psi inside, no tension: 7,611.86 psi, against
// the empty pipe's 7,461.46 (the engine's hand-worked case). In kPa, kdaN
// and mm the same points in those units.
TEST_F(CalculatorTest, TheTriaxialEnvelopeIsDrawnAtThePressureInside) {
    const struct Units {
        const char* name;
        int pressure, weight, diameter;
        double psiPer, lbfPer;
        const char *od, *id, *inside;
    } units[] = {
        {"psi, lbs, in", 1, 1, 1, 1.0, 1.0, "9.625", "8.681", "3000"},
        {"kPa, kdaN, mm", 3, 3, 2, 0.1450377377, 2248.0894, "244.475", "220.4974", "20684.2719"},
    };
    const double ro = 9.625 / 2.0, ri = 8.681 / 2.0;
    const double steel = 3.141592654 * (ro * ro - ri * ri);
    const double share = 1.0 - (9.625 - 8.681) / 9.625; // 1 - 2t/D
    for (const Units& u : units) {
        SCOPED_TRACE(u.name);
        auto c = OpenForCasing(u.pressure, u.weight, u.diameter);
        c->OnMaterialGradeChanged(3); // L-80
        ASSERT_EQ(TextRowsCell(c->GradeList(), 3, 0), "L-80");
        c->OnChangeOD(u.od);
        c->OnChangeID(u.id);
        const std::vector<double> emptyBurst = c->m_chart.series.at(0).y;
        EXPECT_NEAR(c->m_chart.series.at(0).y.at(300) * u.psiPer, -7461.46, 0.01);
        c->OnChangePressureInside(u.inside);
        const double pi = 3000.0;
        const ChartSeries& envelope = c->m_chart.series.at(0);
        ASSERT_EQ(envelope.x.size(), 401u);
        EXPECT_NEAR(envelope.y.at(300) * u.psiPer, -7611.86, 0.01) << "no tension, 3,000 psi inside";
        int checked = 0;
        for (int i = 0; i < 400; ++i) {
            if (envelope.x[i] == TubularCalculatorModel::m_dChartNull)
                continue;
            const double axial = envelope.x[i] * u.lbfPer / steel;
            const double y = envelope.y[i] * u.psiPer;
            const bool collapse = i >= 200;
            if (!collapse) {
                EXPECT_EQ(envelope.y[i], emptyBurst[i]) << i;
                continue;
            }
            const double outside = -y + share * pi;
            const double radial = -pi;
            const double hoop = (pi * (ro * ro + ri * ri) - 2.0 * ro * ro * outside) / (ro * ro - ri * ri);
            const double vonMises = std::sqrt(0.5 * ((axial - radial) * (axial - radial) + (radial - hoop) * (radial - hoop) +
                                                     (hoop - axial) * (hoop - axial)));
            EXPECT_NEAR(vonMises, 80000.0, 0.5) << "point " << i << " at " << envelope.x[i];
            ++checked;
        }
        EXPECT_GT(checked, 100);
        // The API window's collapse side beside it: the collapse rating
        // shown, which is that figure rounded down (4,711.x psi reads 4711).
        EXPECT_EQ(FormatFixed(std::floor(-c->m_chart.series.at(1).y.at(300)), 0), c->m_strCollapsePressure);
    }
}

// The API load window's burst side is the API burst rating (API TR 5C3 /
// ISO 10400 internal yield, 12.5 % wall tolerance): 9 5/8 in 47 lb/ft N-80,
// wall 0.472 in: 0.875 x 2 x 80,000 x 0.472 / 9.625 = 6,865.5 psi, the
// table's 6,870, and the calculator's own burst; 2 Yp t / D would draw
// 7,846 psi, 14 % above the rating.
TEST_F(CalculatorTest, TheApiLoadWindowBurstsAtTheBurstRating) {
    auto c = Open();
    c->OnTubularTypeChanged(TubularCalculatorModel::m_nCasing);
    c->OnChangeOD("9.625");
    c->OnChangeID("8.681");
    c->OnChangeYieldStrength("80000");
    const ChartSeries& window = c->m_chart.series.at(1);
    for (int i : {60, 100, 140}) {
        EXPECT_NEAR(window.y.at(i), 6865.45, 0.01) << i;
        EXPECT_NEAR(window.y.at(i), 6870.0, 5.0) << i;
    }
    EXPECT_EQ(FormatFixed(window.y.at(100), 0), c->m_strBurstPressure);
}

TEST_F(CalculatorTest, ImpossibleTubesShowNoNumberAndNoPoint) {
    for (const auto& [od, id] : {std::pair{"5.5", "5.5"}, std::pair{"0", "4.876"}, std::pair{"4", "4.876"}}) {
        auto c = Open();
        c->OnChangeOD(od);
        c->OnChangeID(id);
        for (const std::string& text : ShownTexts(*c)) {
            EXPECT_EQ(text.find("nan"), std::string::npos) << od << " x " << id;
            EXPECT_EQ(text.find("inf"), std::string::npos) << od << " x " << id;
        }
        for (const ChartSeries& s : c->m_chart.series)
            for (std::size_t i = 0; i < s.x.size(); ++i)
                EXPECT_TRUE(std::isfinite(s.x[i]) && std::isfinite(s.y[i])) << od << " x " << id;
    }
    auto c = Open();
    c->OnChangeID("5.5");
    EXPECT_EQ(c->m_strBurstPressure, "0") << "no wall, no burst";
    EXPECT_EQ(c->m_strDOverT, "-");
    for (const ChartSeries& s : c->m_chart.series)
        for (double x : s.x)
            EXPECT_EQ(x, -999.25) << "OD = ID: every point null";
}

TEST_F(CalculatorTest, BadInputIsReplaced) {
    struct Case {
        void (TubularCalculatorModel::*edit)(const std::string&);
        const char* typed;
        std::string TubularCalculatorModel::*text;
        const char* kept;
    };
    const Case cases[] = {
        {&TubularCalculatorModel::OnChangeOD, "5.5x", &TubularCalculatorModel::m_strOD, "4.9760"},
        {&TubularCalculatorModel::OnChangeID, "abc", &TubularCalculatorModel::m_strID, "5.4000"},
        {&TubularCalculatorModel::OnChangeWallPercent, "0", &TubularCalculatorModel::m_strWallPercent, "100.0"},
        {&TubularCalculatorModel::OnChangeWallPercent, "101", &TubularCalculatorModel::m_strWallPercent, "100.0"},
        {&TubularCalculatorModel::OnChangeWallPercent, "9o", &TubularCalculatorModel::m_strWallPercent, "100.0"},
        {&TubularCalculatorModel::OnChangeWallPercent, "99.5", &TubularCalculatorModel::m_strWallPercent, "99.5"},
        {&TubularCalculatorModel::OnChangeAxialTension, "1-2-3", &TubularCalculatorModel::m_strAxialTension, "0.0"},
        {&TubularCalculatorModel::OnChangeAxialTension, "-5000", &TubularCalculatorModel::m_strAxialTension, "-5000"},
        {&TubularCalculatorModel::OnChangeYieldStrength, "7e4", &TubularCalculatorModel::m_strYieldStrength, "0.0"},
    };
    for (const Case& k : cases) {
        auto c = Open();
        ((*c).*(k.edit))(k.typed);
        EXPECT_EQ((*c).*(k.text), k.kept) << k.typed;
    }
}

// Tension earns no burst strength (API 5C3): 9 5/8 in 43.5 lb/ft L-80 (t
// 0.435 in, As 12.55899 in^2, body yield 1,004,719 lbs) shows API's 0.875 x
// 2 x 80,000 x 0.435 / 9.625 = 6,327.27 psi (436.25 bar at 14.5037738
// psi/bar) at every tension up to yield; the ellipse's upper branch gave
// 7,077.57 psi, 488 bar, at 312,600 lbs (141.79 t). The triaxial envelope
// keeps its von Mises burst, which does rise with tension up to a point.
TEST_F(CalculatorTest, TheBurstStrengthIsTheApiRatingWhateverTheTension) {
    const struct Units {
        const char* name;
        int pressure, weight;
        const char* burst;
        std::vector<const char*> tensions;
    } units[] = {
        {"psi, lbs", 1, 1, "6327", {"0.0", "100000", "312600", "800000", "-300000"}},
        {"bar, Tons", 2, 2, "436", {"0.0", "45.36", "141.79", "362.87", "-136.08"}},
    };
    for (const Units& u : units) {
        SCOPED_TRACE(u.name);
        auto c = OpenForCasing(u.pressure, u.weight, 1);
        c->OnMaterialGradeChanged(3); // L-80
        ASSERT_EQ(TextRowsCell(c->GradeList(), 3, 0), "L-80");
        c->OnChangeOD("9.625");
        c->OnChangeID("8.755");
        std::vector<double> envelope;
        for (const char* tension : u.tensions) {
            c->OnChangeAxialTension(tension);
            EXPECT_EQ(c->m_strBurstPressure, u.burst) << tension;
            envelope = c->m_chart.series.at(0).y;
        }
        // The envelope's upper half is the von Mises burst along the tension
        // axis: above API's at some tension, so it is not flattened with it.
        const double api = CAtof(u.burst);
        EXPECT_TRUE(std::any_of(envelope.begin(), envelope.begin() + 200, [api](double y) { return y > 1.05 * api; }));
    }
}

TEST_F(CalculatorTest, BeyondYieldInTensionTheRatingsAreTheEllipsesEnds) {
    // The default 5 1/2 in E-75 drill pipe, body yield 381,387 lbs (As
    // 5.08516 in^2): at 1.1 times it (419,526 lbs) the collapse rating is 0
    // and the burst 7,445.45 x (sqrt(1 - 0.75 x 1.21) + 0.55) = 6,359 psi; at
    // 1.2 times (457,664 lbs), beyond 2 / sqrt(3), the burst is 0 too. The
    // collapse mode says why, and no rating is negative or missing.
    struct Case {
        const char* tension;
        const char* burst;
    } cases[] = {{"419526", "6359"}, {"457664", "0"}};
    for (const Case& k : cases) {
        auto c = Open();
        c->OnChangeAxialTension(k.tension);
        EXPECT_EQ(c->m_strBurstPressure, k.burst) << k.tension;
        EXPECT_EQ(c->m_strCollapsePressure, "0") << k.tension;
        EXPECT_EQ(c->m_strCollapseMode, "yielded in tension") << k.tension;
        for (const std::string* regime : {&c->m_strYieldCollapse, &c->m_strPlasticCollapse,
                                          &c->m_strTransitionCollapse, &c->m_strElasticCollapse})
            EXPECT_EQ(*regime, "0") << k.tension;
    }
}

TEST_F(CalculatorTest, BeyondYieldInTensionTheCollapseFactorsAreOfNoYieldLeft) {
    // Past yield in tension the ellipse leaves the pipe no yield for
    // collapse (API TR 5C3: Ypa = 0 from Sa = Yp on), so the factors shown
    // are the API fits at a yield of 0: A = 2.8762, B = 0.026233, C =
    // -465.93, and F and G, whose fit divides by the yield, none. The E-75
    // pipe's own yield gives A = 2.8762 + 0.080093 + 0.119818 - 0.022415 =
    // 3.05370, which a pipe beyond yield must not show.
    for (const char* tension : {"419526", "457664"}) {
        auto c = Open();
        c->OnChangeAxialTension(tension);
        EXPECT_EQ(c->m_strCoeffA, "2.87620") << tension;
        EXPECT_EQ(c->m_strCoeffB, "0.02623") << tension;
        EXPECT_EQ(c->m_strCoeffC, "-465.93000") << tension;
        EXPECT_EQ(c->m_strCoeffF, "-") << tension;
        EXPECT_EQ(c->m_strCoeffG, "-") << tension;
    }
    auto c = Open();
    EXPECT_EQ(c->m_strCoeffA, "3.05370") << "unloaded";
}

TEST_F(CalculatorTest, TakesTheConnectionOnlyWhenTheSelectorAccepted) {
    auto c = Open();
    c->OnTubularTypeChanged(TubularCalculatorModel::m_nCasing);
    c->OnConnectionGradeChanged(4);
    EXPECT_EQ(c->m_strConnectionYield, "80000");
    CasingConnectionSelectorModel selector(doc);
    c->PrepareConnectionSelector(selector);
    EXPECT_EQ(selector.m_nPipeGradeIndex, 4);
    EXPECT_EQ(selector.m_strPipeOD, "5.5");
    EXPECT_EQ(selector.m_strPipeID, "4.876");
    EXPECT_EQ(selector.m_strPreselectName, "-");
    selector.m_strName = "API BTC";
    selector.m_strTensileRating = "428";
    selector.m_nGradeIndex = 9;
    c->TakeSelectedConnection(selector);
    EXPECT_EQ(c->m_strConnectionName, "-") << "not accepted";
    selector.m_bAccepted = 1;
    c->TakeSelectedConnection(selector);
    EXPECT_EQ(c->m_strConnectionName, "API BTC");
    EXPECT_EQ(c->m_strConnectionTensile, "428");
    EXPECT_EQ(c->m_nConnectionGrade, 9);
    EXPECT_EQ(c->m_strConnectionYield, "110000"); // P-110
}

} // namespace

namespace {

TEST_F(CalculatorTest, OpenedInMillimetresTheDefaultTubeAndItsResultsAreTheInchOnesConverted) {
    // The same casing, L-80, in field units and in SI with millimetres.
    doc.m_materialGrades = BuiltInMaterialGrades();
    auto inch = Open();
    inch->OnTubularTypeChanged(TubularCalculatorModel::m_nCasing);
    inch->OnMaterialGradeChanged(3); // L-80
    ASSERT_EQ(TextRowsCell(inch->GradeList(), 3, 0), "L-80");

    doc.m_nDiameterUnit = 2;
    doc.m_nPressureUnit = 2;
    doc.m_nWeightUnit = 2;
    doc.m_nTorqueUnit = 2;
    auto mm = Open();
    // 5 1/2 in x 4.876 in: 139.70 x 123.85 mm.
    EXPECT_EQ(mm->m_strOD, "139.70");
    EXPECT_EQ(mm->m_strID, "123.85");
    EXPECT_EQ(mm->m_strOdCaption, "OD (mm)");
    mm->OnTubularTypeChanged(TubularCalculatorModel::m_nCasing);
    mm->OnMaterialGradeChanged(3);
    // 80,000 psi / 14.5037738 = 5,515.8 bar; the wall (139.70 - 123.85) / 2.
    EXPECT_EQ(mm->m_strYieldCaption, "Yield Strength (bar)");
    EXPECT_EQ(mm->m_strYieldStrength, "5515.8");
    EXPECT_EQ(mm->m_strWallThickness, "7.92500");
    EXPECT_EQ(inch->m_strWallThickness, "0.31200");

    // Each result of the millimetre tube is the inch tube's in its unit
    // (within the shown digits and the 0.0003 % the rounded ID differs by).
    const double psiPerBar = 14.5037738, lbfPerTonne = 1000.0 / 0.45359237, nmPerFtLbf = 1.3558179483314004;
    struct Result {
        const char* name;
        std::string TubularCalculatorModel::*text;
        double inchPerMm; // inch-case value per mm-case value
    };
    const Result results[] = {
        {"tensile", &TubularCalculatorModel::m_strTensileStrength, lbfPerTonne},
        {"torsion", &TubularCalculatorModel::m_strTorsionalStrength, 1.0 / nmPerFtLbf},
        {"burst", &TubularCalculatorModel::m_strBurstPressure, psiPerBar},
        {"collapse", &TubularCalculatorModel::m_strCollapsePressure, psiPerBar},
        {"D/t", &TubularCalculatorModel::m_strDOverT, 1.0},
        {"A", &TubularCalculatorModel::m_strCoeffA, 1.0},
    };
    for (const Result& r : results) {
        const double inchValue = CAtof((*inch).*r.text);
        const double mmValue = CAtof((*mm).*r.text);
        EXPECT_NEAR(mmValue * r.inchPerMm, inchValue, 0.001 * inchValue + 0.5 * r.inchPerMm) << r.name;
    }
    EXPECT_EQ(mm->m_strCollapseMode, inch->m_strCollapseMode);
}

} // namespace
