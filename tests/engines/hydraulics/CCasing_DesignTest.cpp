#include "engines/hydraulics/CCasing_Design.h"
#include "engines/hydraulics/TubularFormulas.h"

#include "tests/engines/hydraulics/ApiCollapseReference.h"
#include "tests/engines/hydraulics/ReferenceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace {
constexpr double kCasingBar = 1e5 / 6894.757293168; // psi per bar (NIST SP 811), 14.5037738

CCasing_Design Pipe(double od, double id, double yield) {
    CCasing_Design pipe;
    pipe.m_dOuterDiameter = od;
    pipe.m_dInnerDiameter = id;
    pipe.m_dYieldStrength = yield;
    return pipe;
}

constexpr double kCasingKpa = 6.894757293168; // per psi

// A pipe (in, psi) at an axial stress and a pressure inside (psi), in a
// field engine or in a metric one (mm, kPa, kdaN) holding the same loads.
CCasing_Design LoadedPipe(double od, double id, double yield, double axialStress, double inside, bool metric) {
    const double mm = metric ? 25.4 : 1.0;
    CCasing_Design pipe = Pipe(od * mm, id * mm, yield);
    if (metric)
        pipe.SetUnits(3, 3, 2, 2, 3);
    const double lbf = axialStress * 3.141592654 / 4.0 * (od * od - id * id);
    pipe.m_dAxialLoad = metric ? lbf / 2248.0894 : lbf;
    pipe.m_dInternalPressure = inside * (metric ? kCasingKpa : 1.0);
    return pipe;
}
} // namespace

TEST(CCasing_DesignTest, DefaultsAndTheirBurstRating) {
    CCasing_Design pipe;
    EXPECT_EQ(pipe.m_dOuterDiameter, 1.0);
    EXPECT_EQ(pipe.m_dInnerDiameter, 0.5);
    EXPECT_EQ(pipe.m_dYieldStrength, 10.0);
    EXPECT_EQ(pipe.m_dSeabedTemperature, -999.25);
    EXPECT_EQ(pipe.m_dPi, 3.141592654);
    EXPECT_EQ(pipe.m_dYoungsModulus, 30000000.0);
    EXPECT_NEAR(pipe.BurstRating(), 4.375, 1e-12);
}

TEST(CCasing_DesignTest, AgreesWithThePublishedApiRatings) {
    // Collapse and burst are published rounded to 10 psi, pipe-body yield to
    // 1 klbf: the engine must agree within half of that.
    const ReferenceTable table = ReadReferenceTable("engines/hydraulics/api_casing_ratings.csv");
    ASSERT_EQ(table.rows.size(), 6u);
    const std::map<std::string, std::string> regimes = {
        {"plastic", "Plastic"}, {"transition", "Transition"}, {"elastic", "Elastic"}};
    for (size_t row = 0; row < table.rows.size(); ++row) {
        const double od = table.Number(row, "od_in");
        const double yield = table.Number(row, "yp_psi");
        CCasing_Design pipe = Pipe(od, od - 2.0 * table.Number(row, "wall_in"), yield);
        const std::string name = table.Text(row, "od_in") + " " + table.Text(row, "grade");
        EXPECT_NEAR(pipe.CollapseRating(), table.Number(row, "collapse_psi"), 5.0) << name;
        EXPECT_EQ(pipe.m_strCollapseRegime, regimes.at(table.Text(row, "collapse_regime"))) << name;
        EXPECT_NEAR(pipe.BurstRating(), table.Number(row, "burst_psi"), 5.0) << name;

        // at the published body-yield load the axial stress is the yield strength
        const double bodyYield = table.Number(row, "body_yield_klbf");
        pipe.m_dAxialLoad = bodyYield * 1000.0;
        EXPECT_NEAR(pipe.AxialStressAtOD(), yield, yield * 0.5 / bodyYield) << name;
    }
}

TEST(CCasing_DesignTest, CollapseFactorsAndRegimes) {
    CCasing_Design pipe = Pipe(9.625, 8.681, 80000.0);
    EXPECT_NEAR(pipe.CollapseFactorA(), 3.0708, 0.00005);
    EXPECT_NEAR(pipe.CollapseFactorB(), 0.06672, 0.000005);
    EXPECT_NEAR(pipe.CollapseFactorC(), 1955.3, 0.05);
    EXPECT_NEAR(pipe.CollapseFactorF(), 1.9975, 0.00005);
    EXPECT_NEAR(pipe.CollapseFactorG(), 0.043402, 0.0000005);

    struct Case {
        double od, id, yield;
        const char* regime;
        double collapse;
    } cases[] = {
        {9.625, 8.681, 80000.0, "Plastic", 4754.0},
        {13.375, 12.415, 55000.0, "Transition", 1948.6},
        {20.0, 19.124, 55000.0, "Elastic", 515.5},
        // a thick wall yields before it buckles: 2 Y (D/t - 1) / (D/t)^2 at D/t = 5
        {5.0, 3.0, 80000.0, "Yield Strength", 25600.0},
    };
    for (const Case& c : cases) {
        CCasing_Design each = Pipe(c.od, c.id, c.yield);
        EXPECT_NEAR(each.CollapseRating(), c.collapse, 0.05) << c.od;
        EXPECT_EQ(each.m_strCollapseRegime, c.regime) << c.od;
    }
    // each regime's formula on its own
    EXPECT_NEAR(pipe.PlasticCollapse(), 4754.0, 0.05);
    EXPECT_NEAR(Pipe(20.0, 19.124, 55000.0).ElasticCollapse(), 515.5, 0.05);
    EXPECT_NEAR(Pipe(13.375, 12.415, 55000.0).TransitionCollapse(), 1948.6, 0.05);
    EXPECT_NEAR(Pipe(5.0, 3.0, 80000.0).YieldCollapse(), 25600.0, 1e-9);
}

TEST(CCasing_DesignTest, TensionCollapsesThePipeAsItsEquivalentGrade) {
    // API 5C3, collapse under axial stress: the grade becomes
    // Ypa = (sqrt(1 - 0.75 (sa/Yp)^2) - 0.5 sa/Yp) Yp, and A to G, the D/t
    // limits and the regime are those of Ypa. Worked by hand:
    // 9 5/8 in 47 lb/ft N-80 (t 0.472, As 13.5724 in^2) at 300,000 lbf:
    //   sa 22,104 psi, Ypa 66,624; A 3.02619, B 0.059951, C 1554.97,
    //   F 1.98233, G 0.039271; D/t 20.392 between the yield limit 14.03 and
    //   the plastic limit 23.71: plastic, 66,624 (3.02619/20.392 - 0.059951)
    //   - 1554.97 = 4,338 psi (the grade's own factors gave 3,635, transition)
    // 9 5/8 in 40 lb/ft N-80 (t 0.395, As 11.4538) at 400,000 lbf:
    //   sa 34,923, Ypa 56,601; A 2.99525, B 0.054878, C 1254.30; D/t 24.367
    //   below the plastic limit 24.82: plastic, 2,597 psi
    // 7 in 26 lb/ft N-80 (t 0.362, As 7.5491) at 250,000 lbf:
    //   sa 33,116, Ypa 58,124; A 2.99980, B 0.055649, C 1300.04; D/t 19.337:
    //   plastic, 4,482 psi (3,482 with the grade's factors)
    // 9 5/8 in 47 lb/ft N-80 at 20,000 psi: Ypa 68,102, A 3.03094, B 0.060699,
    //   C 1599.25: plastic, 4,389 psi
    struct Case {
        double od, wall, load, yieldA, collapse;
    } cases[] = {
        {9.625, 0.472, 300000.0, 3.02619, 4337.95},
        {9.625, 0.395, 400000.0, 2.99525, 2597.05},
        {7.0, 0.362, 250000.0, 2.99980, 4482.36},
        {9.625, 0.472, 20000.0 * 13.5723588, 3.03094, 4389.34},
    };
    for (const Case& c : cases) {
        CCasing_Design pipe = Pipe(c.od, c.od - 2.0 * c.wall, 80000.0);
        pipe.m_dAxialLoad = c.load;
        EXPECT_NEAR(pipe.CollapseRating(), c.collapse, 0.05) << c.od << " at " << c.load;
        EXPECT_EQ(pipe.m_strCollapseRegime, "Plastic") << c.od << " at " << c.load;
        EXPECT_NEAR(pipe.PlasticCollapse(), c.collapse, 0.05) << c.od;
        EXPECT_NEAR(pipe.CollapseFactorA(), c.yieldA, 0.000005) << c.od;
    }
    // The same pipe in kdaN: 300,000 lbf is 133.45 kdaN.
    CCasing_Design kdaN = Pipe(9.625, 8.681, 80000.0);
    kdaN.SetUnits(1, 1, 2, 1, 3);
    kdaN.m_dAxialLoad = 300000.0 / 2248.0;
    EXPECT_NEAR(kdaN.CollapseRating(), 4337.95, 0.05);
    // Compression, or no load, leaves the grade as it is: 4,754 psi.
    CCasing_Design compressed = Pipe(9.625, 8.681, 80000.0);
    compressed.m_dAxialLoad = -300000.0;
    EXPECT_NEAR(compressed.CollapseRating(), 4754.0, 0.05);
    EXPECT_NEAR(compressed.CollapseFactorA(), 3.0708, 0.00005);
}

// Tension earns no burst strength: up to yield the rating is API's, 0.875 x
// 2 Yp t / D whatever the tension. 9 5/8 in 43.5 lb/ft L-80 (t 0.435 in):
// 0.875 x 2 x 80,000 x 0.435 / 9.625 = 6,327.27 psi = 436.25 bar
// (14.5037738 psi/bar), where the ellipse's upper branch at 312,600 lbf
// (Sa 24,890.5 psi on As 12.55899 in^2, r 0.31113: factor 1.11859) read
// 7,077.57 psi; 9 5/8 in 47 lb/ft N-80 (t 0.472 in): 6,865.45 psi.
TEST(CCasing_DesignTest, TensionNeverRaisesTheBurstRating) {
    struct Case {
        double id, yield, axial, burst;
    } cases[] = {
        {8.755, 80000.0, 0.0, 6327.27},      {8.755, 80000.0, 100000.0, 6327.27},
        {8.755, 80000.0, 312600.0, 6327.27}, {8.755, 80000.0, 0.58 * 80000.0 * 12.558988, 6327.27},
        {8.755, 80000.0, 0.99 * 80000.0 * 12.558988, 6327.27}, {8.681, 80000.0, 271447.2, 6865.45},
        {8.755, 80000.0, -300000.0, 6327.27},
    };
    for (const Case& c : cases) {
        CCasing_Design pipe = Pipe(9.625, c.id, c.yield);
        pipe.m_dAxialLoad = c.axial;
        EXPECT_NEAR(pipe.BurstRating(), c.burst, 0.005) << c.id << " at " << c.axial << " lbf";
    }
    // In bar and tonnes: 141.79 t, 436 bar (not 488).
    CCasing_Design bar = Pipe(9.625, 8.755, 80000.0);
    bar.SetUnits(1, 2, 1, 1, 2);
    bar.m_dAxialLoad = 141.79;
    EXPECT_NEAR(bar.BurstRating(), 436.25, 0.005);
}

// The API ellipse of biaxial yield (API 5C3 / TR 5C3) to its ends, worked by
// hand for 9 5/8 in 47 lb/ft N-80 (t 0.472 in, As 13.57236 in^2, D/t
// 20.3919; 6,865.45 psi burst and 4,750 collapse unloaded), r = Sa / Yp:
//  - r 0.9 (977,210 lbf): Ypa = 80,000 (sqrt(0.3925) - 0.45) = 14,119.86;
//    A 2.89538, B 0.033379, C -32.078, yield limit 30.87 > D/t: yield
//    collapse 2 x 14,119.86 x 19.3919 / 20.3919^2 = 1,316.93 psi; burst
//    6,865.45, the upper branch's (0.62650 + 0.45) x 6,865.45 = 7,390.65
//    not taken (no credit for tension).
//  - r 1.0: the reduced yield is 0: collapse 0; burst 6,865.45 x (0.5 + 0.5).
//  - r 1.1: collapse 0 (the formula's -19,669 psi of yield is no yield);
//    burst (sqrt(0.0925) + 0.55) x 6,865.45 = 5,864.05.
//  - r 1.2: beyond 2 / sqrt(3) the ellipse has ended: burst 0, collapse 0.
// Once yielded, every collapse regime reads 0 and the regime says why.
// In a metric engine (mm, kPa, kdaN) the same pipe gives the same psi.
TEST(CCasing_DesignTest, RatingsAtAndBeyondYieldInTension) {
    struct Case {
        double ratio, collapse, burst;
        const char* regime;
    } cases[] = {
        {0.9, 1316.93, 6865.45, "Yield Strength"},
        {1.0, 0.0, 6865.45, "yielded in tension"},
        {1.1, 0.0, 5864.05, "yielded in tension"},
        {1.2, 0.0, 0.0, "yielded in tension"},
    };
    const double steel = 3.141592654 / 4.0 * (9.625 * 9.625 - 8.681 * 8.681);
    for (bool metric : {false, true})
        for (const Case& c : cases) {
            const double mm = metric ? 25.4 : 1.0;
            CCasing_Design pipe = Pipe(9.625 * mm, 8.681 * mm, 80000.0);
            const double kpa = metric ? 6.894757293168 : 1.0;
            if (metric)
                pipe.SetUnits(3, 3, 2, 2, 3);
            const double lbf = c.ratio * 80000.0 * steel;
            pipe.m_dAxialLoad = metric ? lbf / 2248.0894 : lbf;
            EXPECT_NEAR(pipe.TensionToYield(), c.ratio, 1e-6) << metric;
            EXPECT_NEAR(pipe.CollapseRating(), c.collapse * kpa, 0.01 * kpa) << c.ratio << (metric ? " metric" : "");
            EXPECT_EQ(pipe.m_strCollapseRegime, c.regime) << c.ratio;
            EXPECT_NEAR(pipe.BurstRating(), c.burst * kpa, 0.01 * kpa) << c.ratio << (metric ? " metric" : "");
            EXPECT_EQ(pipe.YieldedInTension(), c.ratio >= 1.0) << c.ratio;
            if (c.ratio >= 1.0) {
                for (double regime : {pipe.YieldCollapse(), pipe.PlasticCollapse(), pipe.TransitionCollapse(),
                                      pipe.ElasticCollapse()})
                    EXPECT_EQ(regime, 0.0) << c.ratio;
            }
        }
}

// Collapse with the pressure inside (API TR 5C3 / ISO 10400): at the bore
// the radial stress is -pi, so the equivalent grade is that of Sa + pi,
// Ypa = Yp (sqrt(1 - 0.75 r^2) - 0.5 r) with r = (Sa + pi) / Yp, and A to G,
// the D/t limits and the regime follow from Ypa. Worked by hand:
//  - 7 in 29 lb/ft P-110 (t 0.408 in, As 8.44943 in^2, D/t 17.15686),
//    unloaded plastic 8,531.64 psi (A 3.180692, B 0.0819029, C 2,851.828):
//    Sa 44,000, pi 0: r 0.4, Ypa 81,189.15, A 3.074876, B 0.0673220,
//      C 1,990.830, limits 13.34 / 22.37: plastic 7,094.18;
//    Sa 44,000, pi 4,000: r 0.436364, Ypa 77,843.02, A 3.063341,
//      B 0.0656286, C 1,890.776, limits 13.48 / 22.66: plastic 6,899.29
//      (the tension alone's 7,094.18 is 2.8 % high);
//    Sa 44,000, pi 8,000: r 0.472727, Ypa 74,359.35, A 3.051543,
//      B 0.0638655, C 1,786.565: plastic 6,690.09 (6.0 % high);
//    no tension, pi 4,000: r 0.036364, Ypa 107,945.44, A 3.172849,
//      B 0.0808631, C 2,790.397: plastic 8,443.34.
//  - 9 5/8 in 47 lb/ft N-80 (t 0.472, As 13.57236, D/t 20.39195), unloaded
//    plastic 4,754.04:
//    Sa 20,000, pi 3,000: r 0.2875, Ypa 65,980.64, A 3.024132, B 0.0596251,
//      C 1,535.682, limits 14.07 / 23.78: plastic 4,315.16 (4,389.34
//      without the pressure inside);
//    Sa -10,000 (compression), pi 3,000: r -0.0875, no tension left to
//      reduce the grade: 4,754.04 as unloaded;
//    Sa -10,000, pi 15,000: r 0.0625, Ypa 77,382.73, A 3.061769,
//      B 0.0653956, C 1,877.009: plastic 4,681.20.
//  - 13 3/8 in 68 lb/ft J-55 (t 0.480, As 19.44520, D/t 27.86458),
//    unloaded transition 1,948.55 (F 1.989443, G 0.0359686):
//    Sa 15,000, pi 1,500: r 0.3, Ypa 44,861.32, F 2.026847, G 0.0334847,
//      limits 26.32 / 40.69: transition 44,861.32 (2.026847 / 27.86458 -
//      0.0334847) = 1,761.01 (1,782.42 at pi 0);
//    no tension, pi 3,000: r 0.054545, Ypa 53,438.60, F 1.992767,
//      G 0.0355561: transition 1,921.65.
//  - 7 in 38 lb/ft P-110 (t 0.540, As 10.95913, D/t 12.96296), plastic
//    13,851.19 at Sa 20,000 alone (yield limit 12.74): with pi 12,000,
//    r 0.290909, Ypa 90,451.87 moves the yield limit to 12.996, past the
//    pipe's D/t: yield strength collapse 2 x 90,451.87 x 11.96296 /
//    12.96296^2 = 12,878.87.
//  - 9 5/8 in 47 lb/ft N-80 at Sa 60,000 and pi 20,000: r 1, nothing left
//    to collapse against although the tension alone (r 0.75) has not
//    yielded the pipe.
// The burst rating and the mark of a pipe pulled to yield stay those of the
// axial stress alone. In a metric engine (mm, kPa, kdaN) the same pipes
// give the same pressures.
TEST(CCasing_DesignTest, CollapseUnderTheAxialStressAndThePressureInside) {
    struct Case {
        double od, id, yield, axialStress, inside, collapse;
        const char* regime;
    } cases[] = {
        {7.0, 6.184, 110000.0, 44000.0, 0.0, 7094.18, "Plastic"},
        {7.0, 6.184, 110000.0, 44000.0, 4000.0, 6899.29, "Plastic"},
        {7.0, 6.184, 110000.0, 44000.0, 8000.0, 6690.09, "Plastic"},
        {7.0, 6.184, 110000.0, 0.0, 4000.0, 8443.34, "Plastic"},
        {7.0, 6.184, 110000.0, 0.0, 0.0, 8531.64, "Plastic"},
        // a pressure inside below 0 is taken as none: never 7,231.61 (the
        // grade of r 0.372727 it would leave)
        {7.0, 6.184, 110000.0, 44000.0, -3000.0, 7094.18, "Plastic"},
        {9.625, 8.681, 80000.0, 20000.0, 3000.0, 4315.16, "Plastic"},
        {9.625, 8.681, 80000.0, -10000.0, 3000.0, 4754.04, "Plastic"},
        {9.625, 8.681, 80000.0, -10000.0, 15000.0, 4681.20, "Plastic"},
        {13.375, 12.415, 55000.0, 15000.0, 1500.0, 1761.01, "Transition"},
        {13.375, 12.415, 55000.0, 15000.0, 0.0, 1782.42, "Transition"},
        {13.375, 12.415, 55000.0, 0.0, 3000.0, 1921.65, "Transition"},
        {7.0, 5.920, 110000.0, 20000.0, 0.0, 13851.19, "Plastic"},
        {7.0, 5.920, 110000.0, 20000.0, 12000.0, 12878.87, "Yield Strength"},
        {9.625, 8.681, 80000.0, 60000.0, 20000.0, 0.0, "yielded: axial stress + pressure inside"},
    };
    for (bool metric : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.od) + " in at Sa " + std::to_string(c.axialStress) + ", pi " +
                         std::to_string(c.inside) + (metric ? ", metric" : ""));
            const double pressure = metric ? kCasingKpa : 1.0;
            CCasing_Design pipe = LoadedPipe(c.od, c.id, c.yield, c.axialStress, c.inside, metric);
            EXPECT_NEAR(pipe.CollapseRating(), c.collapse * pressure, 0.01 * pressure);
            EXPECT_EQ(pipe.m_strCollapseRegime, c.regime);
            // The mark and the burst rating know nothing of the pressure
            // inside: the same as with none.
            CCasing_Design empty = pipe;
            empty.m_dInternalPressure = 0.0;
            EXPECT_FALSE(pipe.YieldedInTension());
            EXPECT_NEAR(pipe.TensionToYield(), std::max(c.axialStress, 0.0) / c.yield, 1e-6);
            EXPECT_EQ(pipe.BurstRating(), empty.BurstRating());
        }
    // The 7 in example's regime formula and factors at pi 4,000: those of
    // Ypa 77,843.02, not of the grade or of the tension alone.
    CCasing_Design pipe = Pipe(7.0, 6.184, 110000.0);
    pipe.m_dAxialLoad = 44000.0 * 8.449426540;
    pipe.m_dInternalPressure = 4000.0;
    EXPECT_NEAR(pipe.PlasticCollapse(), 6899.29, 0.01);
    EXPECT_NEAR(pipe.CollapseFactorA(), 3.063341, 0.000001);
    EXPECT_NEAR(pipe.CollapseFactorC(), 1890.776, 0.001);
    // Where Sa + pi has reached yield every regime reads 0.
    CCasing_Design spent = Pipe(9.625, 8.681, 80000.0);
    spent.m_dAxialLoad = 60000.0 * 3.141592654 / 4.0 * (9.625 * 9.625 - 8.681 * 8.681);
    spent.m_dInternalPressure = 20000.0;
    for (double regime : {spent.YieldCollapse(), spent.PlasticCollapse(), spent.TransitionCollapse(),
                          spent.ElasticCollapse()})
        EXPECT_EQ(regime, 0.0);
}

TEST(CCasing_DesignTest, CollapseFallsSteadilyToZeroAsTensionNearsYield) {
    // 9 5/8 in 32.3 lb/ft H-40 (D/t 30.85, 1,370 psi unloaded by API) and
    // 47 lb/ft N-80: more tension never leaves more collapse resistance, and
    // none is left at yield (a low-grade string under a heavy hang read
    // -1,689.79 psi at one depth and 80.32 at another below it).
    for (const auto& [id, yield] : {std::pair{9.001, 40000.0}, std::pair{8.681, 80000.0}}) {
        CCasing_Design pipe = Pipe(9.625, id, yield);
        const double steel = 3.141592654 / 4.0 * (9.625 * 9.625 - id * id);
        double before = pipe.CollapseRating();
        for (int step = 1; step <= 1000; ++step) {
            pipe.m_dAxialLoad = step / 1000.0 * yield * steel;
            const double rating = pipe.CollapseRating();
            ASSERT_TRUE(std::isfinite(rating)) << yield << " at " << step;
            EXPECT_GE(rating, 0.0) << yield << " at " << step;
            EXPECT_LE(rating, before + 1e-9) << yield << " at " << step / 1000.0;
            before = rating;
        }
        EXPECT_EQ(before, 0.0) << yield;
    }
}

namespace {

double BoreYieldCollapse(double yield, double dt) { return 2.0 * yield * (dt - 1.0) / (dt * dt); }

// The collapse rating past the fits as a running minimum: walking the
// equivalent grade down from the pipe's own in steps of `step` psi, the
// least API rating met so far, and at the grade reached the least of that,
// the grade's own API rating and the yield-strength collapse of that grade.
// The engine finds the exact least between the steps, so it may lie below
// this by what the curve falls within one step, never above it.
struct RunningLeast {
    double dt, yield, step, grade, least;
    RunningLeast(double dToT, double y, double stepPsi)
        : dt(dToT), yield(y), step(stepPsi), grade(y), least(ApiCollapseReference(y, dToT).psi) {}
    double At(double ratio) {
        const double reduced = EllipseGrade(yield, ratio);
        for (; grade - step > reduced; grade -= step)
            least = std::min(least, ApiCollapseReference(grade - step, dt).psi);
        if (!(ratio > 0.0))
            return least;
        if (!(reduced > 0.0))
            return 0.0;
        return std::min({least, ApiCollapseReference(reduced, dt).psi, BoreYieldCollapse(reduced, dt)});
    }
};

// API 5CT casing sizes: OD and wall (in).
constexpr std::pair<double, double> kApiCasingSizes[] = {
    {4.5, 0.205},    {4.5, 0.250},    {4.5, 0.290},    {4.5, 0.337},    {5.0, 0.220},    {5.0, 0.253},
    {5.0, 0.296},    {5.0, 0.362},    {5.0, 0.437},    {5.0, 0.478},    {5.5, 0.244},    {5.5, 0.275},
    {5.5, 0.304},    {5.5, 0.361},    {5.5, 0.415},    {6.625, 0.288},  {6.625, 0.352},  {6.625, 0.417},
    {6.625, 0.475},  {7.0, 0.231},    {7.0, 0.272},    {7.0, 0.317},    {7.0, 0.362},    {7.0, 0.408},
    {7.0, 0.453},    {7.0, 0.498},    {7.0, 0.540},    {7.625, 0.300},  {7.625, 0.328},  {7.625, 0.375},
    {7.625, 0.430},  {7.625, 0.500},  {8.625, 0.264},  {8.625, 0.304},  {8.625, 0.352},  {8.625, 0.400},
    {8.625, 0.450},  {8.625, 0.500},  {9.625, 0.312},  {9.625, 0.352},  {9.625, 0.395},  {9.625, 0.435},
    {9.625, 0.472},  {9.625, 0.545},  {9.625, 0.595},  {10.75, 0.279},  {10.75, 0.350},  {10.75, 0.400},
    {10.75, 0.450},  {10.75, 0.495},  {10.75, 0.545},  {11.75, 0.333},  {11.75, 0.375},  {11.75, 0.435},
    {11.75, 0.489},  {13.375, 0.330}, {13.375, 0.380}, {13.375, 0.430}, {13.375, 0.480}, {13.375, 0.514},
    {16.0, 0.375},   {16.0, 0.438},   {16.0, 0.495},   {16.0, 0.656},   {18.625, 0.435}, {20.0, 0.438},
    {20.0, 0.500},   {20.0, 0.635},
};
// H-40, J-55 / K-55, M-65, N-80 / L-80, C-90, T-95, P-110, Q-125.
constexpr double kApiGrades[] = {40000.0, 55000.0, 65000.0, 80000.0, 90000.0, 95000.0, 110000.0, 125000.0};

// The engine's rating with the axial stress and the pressure inside (psi)
// of a ratio (Sa + pi) / Yp: pi up to `inside`, the rest tension.
double RatingAt(CCasing_Design pipe, double ratio, double inside) {
    const double total = ratio * pipe.m_dYieldStrength;
    const double pi = std::min(inside, total);
    const double od = pipe.m_dOuterDiameter, id = pipe.m_dInnerDiameter;
    pipe.m_dInternalPressure = pi;
    pipe.m_dAxialLoad = (total - pi) * 3.141592654 / 4.0 * (od * od - id * id);
    return pipe.CollapseRating();
}

} // namespace

// Past the API fits the formula rose with the load: below an equivalent
// grade of about 17 ksi the regime limits lose their order (the yield
// limit passes the plastic one) and the plastic and transition formulas
// rise as the grade falls. Over every API size and grade, with 1,000 psi
// inside and the tension up to yield, the rating never rises as Sa + pi
// grows, follows the reference's running least of every smaller load
// capped by the yield-strength collapse of the equivalent grade, and falls
// continuously to 0 at (Sa + pi) = Yp.
TEST(CCasing_DesignTest, TheCollapseRatingNeverRisesWithLoadForEveryApiSizeAndGrade) {
    constexpr int kSteps = 200;
    for (const auto& [od, wall] : kApiCasingSizes)
        for (double yield : kApiGrades) {
            SCOPED_TRACE(std::to_string(od) + " x " + std::to_string(wall) + " in at " + std::to_string(yield));
            const CCasing_Design pipe = Pipe(od, od - 2.0 * wall, yield);
            const double dt = od / wall;
            RunningLeast reference(dt, yield, 5.0);
            double before = RatingAt(pipe, 0.0, 0.0);
            EXPECT_NEAR(before, ApiCollapseReference(yield, dt).psi, 1e-6) << "unloaded";
            for (int step = 1; step <= kSteps; ++step) {
                const double ratio = static_cast<double>(step) / kSteps;
                const double rating = RatingAt(pipe, ratio, 1000.0);
                const double expected = reference.At(ratio);
                ASSERT_TRUE(std::isfinite(rating)) << ratio;
                ASSERT_LE(rating, before + 1e-9) << "rose at " << ratio;
                ASSERT_LE(rating, expected + 1e-6) << ratio;
                ASSERT_GE(rating, expected - 0.5) << ratio;
                before = rating;
            }
            EXPECT_NEAR(before, 0.0, 1e-9) << "at yield";
            // Continuously to 0: a millionth short of yield the equivalent
            // grade is about 2e-6 Yp, and so is what is left to collapse.
            EXPECT_LT(RatingAt(pipe, 1.0 - 1e-6, 1000.0), 2.0 * 2.1e-6 * yield * (dt - 1.0) / (dt * dt));
        }
}

// The two strings of the low-grade range, swept finely against the
// reference, and worked by hand:
//  - 20 in 94 lb/ft K-55 (t 0.438 in, D/t 45.6621, elastic 515.47 psi
//    unloaded) with 1,000 psi inside. At Sa 0.85 Yp, r 0.868182, Ypa
//    12,387.28: A 2.892596, B 0.0325021, C -85.110, F 3.341431,
//    G 0.0375453, limits 36.94 / 37.67 / 59.66: transition 441.38. At Sa
//    0.867 Yp, r 0.885182, Ypa 10,975.03, the yield limit 46.46 has passed
//    both the pipe's D/t and the plastic limit 36.70: yield strength 470.18
//    by the formula, 6.5 % above the lighter load's. The yield limit meets
//    the D/t at Ypa 11,060.87 (Sa 0.86598 Yp): there the transition formula
//    gives 11,060.87 (3.591802 / 45.6621 - 0.0395530) = 432.56, the least of
//    every smaller load, which the rating keeps until the yield-strength
//    collapse of the equivalent grade falls below it: 347.07 at Sa 0.9 Yp
//    (Ypa 8,101.35).
//  - 7 in x 6.76 in, 55 ksi (t 0.12, D/t 58.3333, elastic 244.85
//    unloaded): at Sa 0.9 Yp, Ypa 9,707.40, yield limit 66.02: yield
//    strength 327.12 by the formula, 34 % above its unloaded rating. On the
//    way the plastic limit's denominator C + Ypa (B - G) crosses 0 at Ypa
//    15,413.86 (Sa 0.82997 Yp; A 2.897527, B 0.0340338, C 7.494): the
//    plastic formula takes over from the elastic one at 15,413.86
//    (2.897527 / 58.3333 - 0.0340338) - 7.494 = 233.55, which holds at
//    0.9 Yp; at 0.95 Yp the yield-strength collapse of Ypa 5,139.25, 173.18,
//    below the transition formula's 233.35 there.
// Metric (mm, kPa, kdaN) gives the same pressures.
TEST(CCasing_DesignTest, TheLowGradeRangeKeepsTheLeastOfEverySmallerLoad) {
    struct Case {
        double od, id, inside, axialRatio, collapse, formula;
        const char* regime;
    } cases[] = {
        {20.0, 19.124, 1000.0, 0.85, 441.38, 441.38, "Transition"},
        {20.0, 19.124, 1000.0, 0.867, 432.56, 470.18, "Transition"},
        {20.0, 19.124, 1000.0, 0.9, 347.07, 347.07, "Yield Strength"},
        {7.0, 6.76, 0.0, 0.0, 244.85, 244.85, "Elastic"},
        {7.0, 6.76, 0.0, 0.9, 233.55, 327.12, "Plastic"},
        {7.0, 6.76, 0.0, 0.95, 173.18, 233.35, "Yield Strength"},
    };
    for (bool metric : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.od) + " in at Sa " + std::to_string(c.axialRatio) + " Yp" +
                         (metric ? ", metric" : ""));
            const double pressure = metric ? kCasingKpa : 1.0;
            CCasing_Design pipe = LoadedPipe(c.od, c.id, 55000.0, c.axialRatio * 55000.0, c.inside, metric);
            EXPECT_NEAR(pipe.CollapseRating(), c.collapse * pressure, 0.005 * pressure);
            EXPECT_EQ(pipe.m_strCollapseRegime, c.regime);
            const double dt = 2.0 * c.od / (c.od - c.id);
            EXPECT_NEAR(ApiCollapseReference(EllipseGrade(55000.0, c.axialRatio + c.inside / 55000.0), dt).psi,
                        c.formula, 0.005)
                << "the formula at that load";
        }
    // The sweeps, a 2,000th of yield at a time, against the reference
    // walked down a psi of equivalent grade at a time.
    for (const auto& [id, inside] : {std::pair{19.124, 1000.0}, std::pair{6.76, 0.0}}) {
        const double od = id > 10.0 ? 20.0 : 7.0;
        SCOPED_TRACE(std::to_string(od) + " in");
        const CCasing_Design pipe = Pipe(od, id, 55000.0);
        RunningLeast reference(2.0 * od / (od - id), 55000.0, 1.0);
        double before = RatingAt(pipe, 0.0, 0.0);
        for (int step = 1; step < 2000; ++step) {
            const double ratio = step / 2000.0;
            const double rating = RatingAt(pipe, ratio, inside);
            const double expected = reference.At(ratio);
            ASSERT_LE(rating, before + 1e-9) << ratio;
            ASSERT_LE(rating, expected + 1e-6) << ratio;
            ASSERT_GE(rating, expected - 0.05) << ratio;
            before = rating;
        }
    }
}

// A collapse rating typed for a derated pipe is reduced as the grade's API
// rating is, typed x rating(Ypa) / rating(Yp) (API TR 5C3 / ISO 10400
// equivalent grade of Sa + pi). 9 5/8 in 47 lb/ft N-80, API plastic
// 4,754.04 psi unloaded, typed 4,000:
//  - 3,000 psi inside, no tension: r 0.0375, Ypa 78,457.80, A 3.065446,
//    B 0.0659397, C 1,909.162: plastic 4,711.62; 4,000 x 4,711.62 /
//    4,754.04 = 3,964.31 (the least of the typed and the API figure kept
//    4,000, the load's share lost);
//  - Sa 20,000 and 3,000 inside: 4,315.16 by API, 4,000 x 4,315.16 /
//    4,754.04 = 3,630.73;
//  - compression outweighing the pressure inside: 4,000 as typed;
//  - Sa + pi at yield: 0.
// A figure typed above the API one (a proprietary high-collapse pipe)
// scales alike: 5,000 at 3,000 inside rates 4,955.39.
TEST(CCasing_DesignTest, ATypedCollapseRatingIsReducedAsTheGradesIs) {
    struct Case {
        double typed, axialStress, inside, collapse;
    } cases[] = {
        {4000.0, 0.0, 3000.0, 3964.31},   {4000.0, 20000.0, 3000.0, 3630.73}, {4000.0, -10000.0, 3000.0, 4000.0},
        {4000.0, 60000.0, 20000.0, 0.0},  {5000.0, 0.0, 3000.0, 4955.39},     {4000.0, 0.0, 0.0, 4000.0},
    };
    for (bool metric : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.typed) + " typed at Sa " + std::to_string(c.axialStress) + ", pi " +
                         std::to_string(c.inside) + (metric ? ", metric" : ""));
            const double pressure = metric ? kCasingKpa : 1.0;
            CCasing_Design pipe = LoadedPipe(9.625, 8.681, 80000.0, c.axialStress, c.inside, metric);
            EXPECT_NEAR(pipe.CollapseRatingFrom(c.typed * pressure), c.collapse * pressure, 0.005 * pressure);
        }
}

// 9 5/8 in 43.5 lb/ft L-80 (t 0.435 in, D/t 22.1264, As 12.55899 in^2; API
// plastic 3,809.68 psi unloaded) typed 3,200 psi, in a pressure test at
// 312,600 lbf with 3,000 psi inside: Sa 24,890.54, r (24,890.54 + 3,000) /
// 80,000 = 0.348632, Ypa 62,321.29: A 3.012624, B 0.0577732, C 1,425.98,
// still plastic (D/t limits 14.29 and 24.17): 3,458.87 psi by API; typed
// 3,200 x 3,458.87 / 3,809.68 = 2,905.34.
TEST(CCasing_DesignTest, ATypedCollapseRatingInAPressureTest) {
    CCasing_Design pipe = Pipe(9.625, 8.755, 80000.0);
    pipe.m_dAxialLoad = 312600.0;
    pipe.m_dInternalPressure = 3000.0;
    EXPECT_NEAR(pipe.CollapseRating(), 3458.87, 0.005);
    EXPECT_NEAR(pipe.CollapseRatingFrom(3200.0), 2905.34, 0.005);
}

// The triaxial collapse limit with a pressure inside (von Mises at the
// bore, API TR 5C3 / ISO 10400 triaxial yield), as the equivalent external
// pressure pe - (1 - 2t/D) pi it is set against. 9 5/8 in 47 lb/ft N-80
// (D/t 20.39195, e = (D/t)^2 / (2 (D/t - 1)) = 10.721758), no tension:
// empty, e^2 q^2 + 0 + (0 - Yp^2) = 0 gives 7,461.46 psi; with 3,000 psi
// inside the stresses less 3,000 all round are an empty pipe's under 3,000
// psi of axial stress: e^2 q^2 + 3,000 e q + 3,000^2 - Yp^2 = 0, q =
// 7,317.62 = pe - pi, so pe 10,317.62 and the equivalent external pressure
// 7,317.62 + 2 x 3,000 / 20.39195 = 7,611.86. At 300,000 lbf (Sa
// 22,103.75): 6,009.97 + 294.23 = 6,304.20 (6,213.92 empty). Where the
// rating says, the bore's von Mises stress is the yield: at pe 10,317.62
// and pi 3,000 the Lame hoop stress is -81,457.80, the radial -3,000.
TEST(CCasing_DesignTest, TheTriaxialCollapseLimitTakesThePressureInside) {
    struct Case {
        double load, inside, limit;
    } cases[] = {
        {0.0, 0.0, 7461.46}, {0.0, 3000.0, 7611.86}, {300000.0, 0.0, 6213.92}, {300000.0, 3000.0, 6304.20},
        {0.0, -3000.0, 7461.46}, // a pressure inside below 0 is taken as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.load) + " lbf, pi " + std::to_string(c.inside));
        CCasing_Design pipe = Pipe(9.625, 8.681, 80000.0);
        pipe.m_dAxialLoad = c.load;
        pipe.m_dInternalPressure = c.inside;
        const double burst = pipe.TriaxialBurstRating();
        EXPECT_NEAR(pipe.TriaxialCollapseRating(), c.limit, 0.005);
        pipe.m_dInternalPressure = 0.0;
        EXPECT_EQ(pipe.TriaxialBurstRating(), burst) << "the burst limit knows no pressure inside";
    }
    CCasing_Design pipe = Pipe(9.625, 8.681, 80000.0);
    pipe.m_dInternalPressure = 3000.0;
    pipe.m_dExternalPressure = 10317.62;
    EXPECT_NEAR(pipe.VonMisesAtID(), 80000.0, 0.1);
}

TEST(CCasing_DesignTest, RatingsFollowTheDisplayUnits) {
    CCasing_Design inches = Pipe(9.625, 8.681, 80000.0);
    CCasing_Design millimetres = Pipe(9.625 * 25.4, 8.681 * 25.4, 80000.0);
    millimetres.SetUnits(1, 1, 2, 2, 1);
    EXPECT_NEAR(millimetres.CollapseRating(), inches.CollapseRating(), 1e-9);
    EXPECT_NEAR(millimetres.BurstRating(), inches.BurstRating(), 1e-9);

    CCasing_Design bar = Pipe(9.625, 8.681, 80000.0);
    bar.SetUnits(1, 2, 2, 1, 1);
    EXPECT_NEAR(bar.CollapseRating(), inches.CollapseRating() / kCasingBar, 1e-9);
    EXPECT_NEAR(bar.BurstRating(), inches.BurstRating() / kCasingBar, 1e-9);
}

TEST(CCasing_DesignTest, SetUnits) {
    struct Case {
        int depth, pressure, temperature, diameter, force, torque;
        double depthFactor, pressureFactor, temperatureFactor, diameterFactor, forceFactor, shearFactor, torqueFactor;
    } cases[] = {
        {1, 1, 2, 1, 1, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
        // a tonne is 1000 / 0.45359237 lb, a kdaN 10000 / 4.4482216152605 lbf,
        // a metre 1 / 0.3048 ft, a US survey foot 1200/3937 m, a psi
        // 6,894.757293168 Pa, all exact by definition
        {2, 2, 1, 2, 2, 2, 1200.0 / 3937.0 / 0.3048, kCasingBar, 5.0 / 9.0, 1.0 / 25.4, 1000.0 / 0.45359237, 4.4482216152605,
         0.7375621492772654},
        {3, 3, 1, 2, 3, 3, 1.0 / 0.3048, 1.0 / 6.894757293168, 5.0 / 9.0, 1.0 / 25.4, 10000.0 / 4.4482216152605,
         4.4482216152605, 0.001},
        // 0 and unknown codes leave the defaults
        {0, 0, 0, 0, 0, 0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
        {9, 9, 9, 9, 9, 9, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        CCasing_Design pipe;
        pipe.m_nTorqueUnit = c.torque;
        pipe.SetUnits(c.depth, c.pressure, c.temperature, c.diameter, c.force);
        EXPECT_DOUBLE_EQ(pipe.m_dDepthFactor, c.depthFactor) << c.depth;
        EXPECT_DOUBLE_EQ(pipe.m_dPressureFactor, c.pressureFactor) << c.pressure;
        EXPECT_DOUBLE_EQ(pipe.m_dTemperatureFactor, c.temperatureFactor) << c.temperature;
        EXPECT_DOUBLE_EQ(pipe.m_dDiameterFactor, c.diameterFactor) << c.diameter;
        EXPECT_DOUBLE_EQ(pipe.m_dForceFactor, c.forceFactor) << c.force;
        EXPECT_DOUBLE_EQ(pipe.m_dShearForceFactor, c.shearFactor) << c.force;
        EXPECT_DOUBLE_EQ(pipe.m_dTorqueFactor, c.torqueFactor) << c.torque;
    }
}

TEST(CCasing_DesignTest, TorsionalYieldOfDrillPipe) {
    // 5 in 19.50 lb/ft grade E drill pipe, new: 41,167 ft-lbf published
    CCasing_Design pipe = Pipe(5.0, 4.276, 75000.0);
    EXPECT_NEAR(pipe.TorsionalYield(), 41167.0, 0.5);
    EXPECT_NEAR(pipe.PolarMoment(), 3.141592654 / 32.0 * (625.0 - std::pow(4.276, 4)), 1e-9);
    // under tension the yield in shear falls to sqrt(Y^2 - sa^2)
    pipe.m_dAxialLoad = 395595.0 * 0.6; // 60 % of the body yield, 45,000 psi
    EXPECT_NEAR(pipe.TorsionalYield(), 41167.0 * 0.8, 1.0);
    // the body yields at 395,595 lbf (published)
    pipe.m_dAxialLoad = 395595.0;
    EXPECT_NEAR(pipe.AxialStressAtOD(), 75000.0, 0.5 * 75000.0 / 395595.0);
    // in kNm: 41,167 ft-lbf x 1.3558179 N m per ft-lbf = 55,815.0 (in the program's thousandths)
    CCasing_Design metric = Pipe(5.0, 4.276, 75000.0);
    metric.m_nTorqueUnit = 2;
    metric.SetUnits(1, 1, 2, 1, 1);
    EXPECT_NEAR(metric.TorsionalYield(), 55815.0, 1.0);
}

TEST(CCasing_DesignTest, LameStressesOfAThickWall) {
    CCasing_Design pipe = Pipe(10.0, 8.0, 80000.0);
    pipe.m_dInternalPressure = 1000.0;
    // internal pressure alone: largest hoop stress at the bore, p (ro^2 + ri^2) / (ro^2 - ri^2)
    EXPECT_NEAR(pipe.HoopStress(), 1000.0 * 41.0 / 9.0, 1e-9);
    EXPECT_EQ(pipe.RadialStress(), -1000.0);
    pipe.m_dExternalPressure = 3000.0;
    EXPECT_EQ(pipe.RadialStress(), -3000.0);
    // external pressure alone: compressive hoop stress, least negative at the OD
    pipe.m_dInternalPressure = 0.0;
    EXPECT_NEAR(pipe.HoopStress(), -3000.0 * 41.0 / 9.0, 1e-9);

    // the same pipe in bar gives the same stress in bar
    CCasing_Design bar = Pipe(10.0, 8.0, 80000.0);
    bar.SetUnits(1, 2, 2, 1, 1);
    bar.m_dExternalPressure = 3000.0 / kCasingBar;
    EXPECT_NEAR(bar.HoopStress(), -3000.0 * 41.0 / 9.0 / kCasingBar, 1e-9);
}

TEST(CCasing_DesignTest, BendingAndBuckling) {
    // 10 deg/100 ft bends 5 in pipe to E r k = 30e6 x 2.5 x (10 pi/180 / 1200)
    CCasing_Design pipe = Pipe(5.0, 4.276, 75000.0);
    pipe.m_dDogleg = 10.0;
    const double bending = 30e6 * 2.5 * (10.0 * 3.141592654 / 180.0 / 1200.0);
    EXPECT_NEAR(pipe.BendingStress(), bending, 0.01);
    EXPECT_NEAR(pipe.AxialStressAtOD(), bending, 0.01);
    EXPECT_NEAR(pipe.AxialStressAtID(), bending * 4.276 / 5.0, 0.01);
    EXPECT_EQ(pipe.BucklingStress(), 0.0);

    // helically buckled in 8 1/2 in hole under 50,000 lbf: the bending stress
    // of the helix is D rc F / (4 I) at the OD
    CCasing_Design buckled = Pipe(5.0, 4.276, 75000.0);
    buckled.m_nBuckling = 1;
    buckled.m_dHoleDiameter = 8.5;
    buckled.m_dAxialLoad = -50000.0;
    const double inertia = 3.141592654 / 64.0 * (625.0 - std::pow(4.276, 4));
    const double helix = 5.0 * 1.75 * 50000.0 / (4.0 * inertia);
    EXPECT_NEAR(helix, 7665.0, 1.0);
    EXPECT_NEAR(buckled.BucklingStress(), helix, 1e-6);
    const double compression = -50000.0 / (3.141592654 / 4.0 * (25.0 - 4.276 * 4.276));
    EXPECT_NEAR(buckled.AxialStressAtOD(), compression + helix, 1e-6);
    EXPECT_NEAR(buckled.AxialStressAtID(), compression - helix * 4.276 / 5.0, 1e-6);
}

TEST(CCasing_DesignTest, VonMisesEquivalentStress) {
    // pure tension: the equivalent stress is the axial stress
    CCasing_Design tension = Pipe(5.0, 4.276, 75000.0);
    tension.m_dAxialLoad = 395595.0 * 0.5;
    EXPECT_NEAR(tension.VonMisesStress(), tension.AxialStressAtOD(), 1e-6);

    // pure torsion: sqrt(3) times the shear stress at the OD
    CCasing_Design torsion = Pipe(5.0, 4.276, 75000.0);
    torsion.m_dTorque = 20000.0; // ft-lbf
    const double shear = 2.5 * 12.0 * 20000.0 / torsion.PolarMoment();
    EXPECT_NEAR(torsion.VonMisesAtOD(), std::sqrt(3.0) * shear, 1e-6);
    EXPECT_NEAR(torsion.VonMisesStress(), std::sqrt(3.0) * shear, 1e-6);

    // at the triaxial burst rating the bore is at yield
    CCasing_Design pressured = Pipe(9.625, 8.681, 80000.0);
    pressured.m_dAxialLoad = 100000.0;
    pressured.m_dInternalPressure = pressured.TriaxialBurstRating();
    EXPECT_NEAR(pressured.VonMisesAtID(), 80000.0, 1.0);
    // and at the triaxial collapse rating the bore is at yield too
    CCasing_Design squeezed = Pipe(9.625, 8.681, 80000.0);
    squeezed.m_dAxialLoad = 100000.0;
    squeezed.m_dExternalPressure = squeezed.TriaxialCollapseRating();
    EXPECT_NEAR(squeezed.VonMisesAtID(), 80000.0, 1.0);
}

// The von Mises equivalent stress sqrt(0.5 x ((sa - sh)^2 + (sh - sr)^2 +
// (sr - sa)^2)) (distortion energy; API TR 5C3 / ISO 10400 triaxial yield),
// worked by hand at the bore of 9 5/8 in 47 lb/ft (ro^2 23.16016, ri^2
// 18.83994 sq in, As 13.57236 sq in) with 5,000 psi inside, 1,000 outside
// and 300,000 lbf of tension: Lame hoop (5000 x 42.00010 - 2 x 23.16016 x
// 1000) / 4.32022 = 37,887.0 psi, radial -5,000, axial 22,103.7; the
// equivalent stress 37,570.1 psi. Half the square root of the sum, as some
// write it, would be 26,566 psi: 29 % low, a pipe a third from yield shown
// at half of it.
TEST(CCasing_DesignTest, VonMisesFormOfTheEquivalentStress) {
    CCasing_Design pipe = Pipe(9.625, 8.681, 80000.0);
    pipe.m_dInternalPressure = 5000.0;
    pipe.m_dExternalPressure = 1000.0;
    pipe.m_dAxialLoad = 300000.0;
    EXPECT_NEAR(pipe.VonMisesAtID(), 37570.09, 0.01);
}

TEST(CCasing_DesignTest, VonMisesIsTheSameStressInEveryPressureUnit) {
    CCasing_Design psi = Pipe(9.625, 8.681, 80000.0);
    psi.m_dInternalPressure = 3000.0;
    psi.m_dAxialLoad = 200000.0;
    psi.m_dTorque = 10000.0;
    psi.m_dShearForce = 20000.0;
    CCasing_Design bar = Pipe(9.625, 8.681, 80000.0);
    bar.SetUnits(1, 2, 2, 1, 1);
    bar.m_dInternalPressure = 3000.0 / kCasingBar;
    bar.m_dAxialLoad = 200000.0;
    bar.m_dTorque = 10000.0;
    bar.m_dShearForce = 20000.0;
    EXPECT_NEAR(bar.VonMisesAtOD() * kCasingBar, psi.VonMisesAtOD(), 1e-6);
    EXPECT_NEAR(bar.VonMisesAtID() * kCasingBar, psi.VonMisesAtID(), 1e-6);
    // the transverse shear adds 2 V / A, independent of the unit
    CCasing_Design noShear = Pipe(9.625, 8.681, 80000.0);
    noShear.m_dShearForce = 20000.0;
    const double area = 3.141592654 / 4.0 * (9.625 * 9.625 - 8.681 * 8.681);
    EXPECT_NEAR(noShear.VonMisesAtOD(), std::sqrt(3.0) * 2.0 * 20000.0 / area, 1e-6);
}

TEST(CCasing_DesignTest, ShockAndBending) {
    CCasing_Design pipe = Pipe(9.625, 8.681, 80000.0);
    const double area = 3.141592654 / 4.0 * (9.625 * 9.625 - 8.681 * 8.681);
    EXPECT_NEAR(pipe.BendingForce(30000000.0, 3.0), 218.16 * 3.0 * area * 9.625, 1e-6);
    EXPECT_NEAR(pipe.ShockLoad(60.0, 47.0, 30000000.0), std::sqrt(30000000.0 * area * 47.0 / 32.174), 1e-6);

    // 9 5/8 in 40 lb/ft (ID 8.835 in, steel area 11.454 sq in), worked by hand:
    // the stress wave at 100 ft/min is 100/60 x sqrt(3e7 x 11.454 x 40 / 32.174)
    // = 34.4 klbf; 3 deg/100 ft bends it with 72.2 klbf.
    CCasing_Design forty = Pipe(9.625, 8.835, 80000.0);
    EXPECT_NEAR(forty.ShockLoad(100.0, 40.0, 30000000.0) / 1000.0, 34.45, 0.01);
    EXPECT_NEAR(forty.BendingForce(30000000.0, 3.0) / 1000.0, 72.2, 0.05);
}

TEST(CCasing_DesignTest, TemperatureProfiles) {
    CCasing_Design onshore;
    EXPECT_NEAR(onshore.StaticTemperature(10000.0), 205.0, 1e-9);
    // Circulating, degF: (1.342 - 0.2228 x 1.4) x 205 + 33.54 x 1.4 - 102.1
    // = 1.03008 x 205 + 46.956 - 102.1 = 211.1664 - 55.144 = 156.0224.
    EXPECT_NEAR(onshore.CirculatingTemperature(10000.0), 156.0224, 1e-9);
    EXPECT_NEAR(onshore.CementingBottomTemperature(10000.0), 156.0224 + 0.25 * (205.0 - 156.0224), 1e-9);
    EXPECT_NEAR(onshore.CementingSurfaceTemperature(10000.0),
                65.0 + 0.3 * (156.0224 + 0.25 * (205.0 - 156.0224) - 65.0), 1e-9);
    EXPECT_NEAR(onshore.DrillingBottomTemperature(10000.0), 0.95 * 205.0, 1e-9);
    EXPECT_NEAR(onshore.DrillingSurfaceTemperature(10000.0), 0.9 * 205.0 - 0.8 * 1.4 * 0.66666 * 100.0, 1e-9);
    EXPECT_NEAR(onshore.ProductionSurfaceTemperature(10000.0), 0.95 * 205.0 - 0.5 * 1.4 * 0.66666 * 100.0, 1e-9);

    CCasing_Design offshore;
    offshore.m_dSeabedTemperature = 40.0; // any value but -999.25 means offshore
    offshore.m_dWaterDepth = 1000.0;
    EXPECT_NEAR(offshore.StaticTemperature(500.0), 60.0, 1e-9);
    EXPECT_NEAR(offshore.StaticTemperature(10000.0), 181.0, 1e-9);
}

TEST(CCasing_DesignTest, CubicLargestRoot) {
    struct Case {
        double a, b, c, d, root, tolerance;
    } cases[] = {
        {1, -6, 11, -6, 3.0, 1e-12},        // roots 1, 2, 3
        {1, 0, -7, 6, 2.0, 1e-12},          // roots -3, 1, 2
        {2, 0, -14, 12, 2.0, 1e-12},        // the same scaled
        {1, 0, 0, -8, 1.9999986, 5e-8},     // one real root, cube root as the power 0.333333
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SolveCubicLargestRoot(c.a, c.b, c.c, c.d), c.root, c.tolerance) << c.b << " " << c.c << " " << c.d;
}

TEST(CCasing_DesignTest, GasGradientFromRedlichKwong) {
    const CCasing_Design engine;
    // a gas of air's gravity (given as the gradient of a liquid of relative
    // density 1, 0.052 x 8.3454 psi/ft) at 14.696 psia and 60 F weighs
    // 0.0764 lb/ft^3 as an ideal gas; Z of the methane constants there is
    // 0.997, within the 0.5 % tolerance
    const double airGravity = 0.052 * 8.3454;
    const double airGradient = 0.0764 * 0.133681 * 0.052;
    EXPECT_NEAR(engine.GasZFactor(14.696, 60.0, airGravity), airGradient, 0.005 * airGradient);

    // against the ideal gas the gradient carries 1/Z: Z = 0.998 at 14.5 psi
    // and 60 F, 1.032 at 5000 psi and 200 F
    struct Case {
        double pressure, temperature, z;
    } cases[] = {{14.5, 60.0, 0.998}, {5000.0, 200.0, 1.032}};
    for (const Case& c : cases) {
        const double ideal =
            0.1 / 0.052 / 8.3454 * 28.967 * c.pressure / (10.732 * (c.temperature + 459.67)) * 0.133681 * 0.052;
        EXPECT_NEAR(engine.GasZFactor(c.pressure, c.temperature, 0.1) * c.z / ideal, 1.0, 0.0005 / c.z) << c.pressure;
    }
    // heavier with pressure, lighter with heat
    EXPECT_GT(engine.GasZFactor(5000.0, 200.0, 0.1), engine.GasZFactor(1000.0, 200.0, 0.1));
    EXPECT_LT(engine.GasZFactor(1000.0, 300.0, 0.1), engine.GasZFactor(1000.0, 100.0, 0.1));
}

TEST(CCasing_DesignTest, GasColumnPressureBalancesTheMudColumnBelowTheExpandedGas) {
    // 20 bbl of gas taken at 10,000 ft with 1 ppg intensity in 10 ppg mud,
    // 0.0459 bbl/ft annulus. At surface the gas at gauge pressure P fills
    // V (Pf + 14.696) / (P + 14.696) (Boyle, on absolute pressures); the mud
    // below it must hold the formation pressure. By hand: B = 5,734.696 -
    // 5,200 = 534.696, k = 0.52 x 5,734.696 x 20 / 0.0459 = 1,299,364.7,
    // P = 267.348 + sqrt(71,474.95 + 1,299,364.7) - 14.696 = 1,423.48 psi
    // (1,427.75 on gauge pressures, which let the gas expand into a vacuum).
    const double atmosphere = 14.696;
    const double formation = 0.052 * 11.0 * 10000.0;
    const double surface = GasColumnPressure(10000.0, 1.0, 10.0, 20.0, 0.0459, 0.0);
    const double gasHeight = 20.0 * (formation + atmosphere) / (surface + atmosphere) / 0.0459;
    EXPECT_NEAR(surface + 0.052 * 10.0 * (10000.0 - gasHeight), formation, 1e-6);
    EXPECT_NEAR(surface, 1423.48, 0.01);

    // at 4000 ft (the mud above weighs 0.052 x 10 x 4000 psi) the gas top
    // pressure less that column balances the same way
    const double above = 0.052 * 10.0 * 4000.0;
    const double atDepth = GasColumnPressure(10000.0, 1.0, 10.0, 20.0, 0.0459, above);
    const double height = 20.0 * (formation + atmosphere) / (atDepth + atmosphere) / 0.0459;
    EXPECT_NEAR(atDepth + 0.052 * 10.0 * (10000.0 - 4000.0 - height), formation, 1e-6);
}

TEST(CCasing_DesignTest, RoundThreadJointStrengthsOfThePublishedApiTables) {
    // API 5C3 round-thread joint strength with the engaged thread lengths
    // L = L4 - M of API 5B (9 5/8 in LTC 4.046, STC 2.671; 7 in LTC 3.296;
    // 5 1/2 in LTC 2.796 in) against the published API joint strengths, klbs.
    // Worked by hand for 9 5/8 in 47 lb/ft: Ajp = pi/4 (9.4825^2 - 8.681^2)
    // = 11.4338 in^2; pull-out 0.95 x 11.4338 x 4.046 x (0.74 x 9.625^-0.59
    // x Up / 3.3705 + 80,000 / 5.3935) governs: 905.5 klbs with N-80's Up of
    // 100,000 psi, 892.9 with L-80's 95,000 psi (the table's 893).
    struct Case {
        const char* row;
        double od, id, ultimate, yield, length, published;
    } cases[] = {
        {"9 5/8 in 47 lb/ft L-80 LTC", 9.625, 8.681, 95000.0, 80000.0, 4.046, 893.0},
        {"9 5/8 in 40 lb/ft J-55 STC", 9.625, 8.835, 75000.0, 55000.0, 2.671, 452.0},
        {"9 5/8 in 40 lb/ft J-55 LTC", 9.625, 8.835, 75000.0, 55000.0, 4.046, 520.0},
        {"7 in 26 lb/ft N-80 LTC", 7.0, 6.276, 100000.0, 80000.0, 3.296, 519.0},
        {"5 1/2 in 17 lb/ft N-80 LTC", 5.5, 4.892, 100000.0, 80000.0, 2.796, 348.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RoundThreadJointStrength(c.od, c.id, c.ultimate, c.yield, c.length) / 1000.0, c.published, 0.5)
            << c.row;
    EXPECT_NEAR(RoundThreadJointStrength(9.625, 8.681, 100000.0, 80000.0, 4.046) / 1000.0, 905.5, 0.05);
}

TEST(CCasing_DesignTest, JointStrengthsTakeTheWeakerFailure) {
    // 9 5/8 in 47 lb/ft N-80, 80,000 / 100,000 psi
    const double area = 0.7853981635 * ((9.625 - 0.1425) * (9.625 - 0.1425) - 8.681 * 8.681);
    const double fracture = 0.95 * area * 100000.0;
    const auto pullOut = [&](double length) {
        return 0.95 * area * length *
               (0.74 * std::pow(9.625, -0.59) * 100000.0 / (0.5 * length + 0.14 * 9.625) +
                80000.0 / (length + 0.14 * 9.625));
    };
    // a short engagement pulls out, a long one breaks the thread
    EXPECT_NEAR(RoundThreadJointStrength(9.625, 8.681, 100000.0, 80000.0, 2.0), pullOut(2.0), 1e-6);
    EXPECT_LT(pullOut(2.0), fracture);
    EXPECT_NEAR(RoundThreadJointStrength(9.625, 8.681, 100000.0, 80000.0, 40.0), fracture, 1e-6);
    EXPECT_LT(fracture, pullOut(40.0));

    const double pipeThread = 0.95 * 0.7853981635 * (9.625 * 9.625 - 8.681 * 8.681) * 100000.0 *
                              (1.008 - 0.0396 * (1.083 - 0.8) * 9.625);
    EXPECT_NEAR(ButtressJointStrength(9.625, 8.681, 10.625, 9.5, 100000.0, 80000.0, 100000.0), pipeThread, 1e-6);
    EXPECT_NEAR(ButtressJointStrength(9.625, 8.681, 9.7, 9.5, 100000.0, 80000.0, 100000.0),
                0.95 * 0.7853981635 * (9.7 * 9.7 - 9.5 * 9.5) * 100000.0, 1e-6);
    // a pipe of no known grade: the coupling thread, never 0 / 0
    EXPECT_NEAR(ButtressJointStrength(9.625, 8.681, 10.625, 9.5, 0.0, 0.0, 100000.0),
                0.95 * 0.7853981635 * (10.625 * 10.625 - 9.5 * 9.5) * 100000.0, 1e-6);
}
