#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyAngles.h"
#include "tests/engines/surveys/HandBeamColumn.h"
#include "tests/engines/surveys/SurveyTestData.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// An 8 x 3 in collar, 60 ft between the bit and one support, in mud weight 0.
struct Beam {
    double od = 8.0 / 12.0, id = 3.0 / 12.0, hole = 12.25 / 12.0, inclination = 90.0 * kDegToRad;
    double radius = 0.0, axialLoad = 0.0, mudWeight = 0.0, lengthFactor = 1.0, sensor = 30.0, dogleg = 0.0;
};

int Solve(CSurveys& s, Beam beam, std::vector<std::pair<double, double>> supports, int wallContact) {
    BhaSolution& b = s.BhaWorkArea();
    std::fill(b.begin(), b.end(), 0.0);
    for (size_t k = 0; k < supports.size(); ++k) {
        b[4 * (k + 1) + 2] = supports[k].first;
        b[4 * (k + 1) + 3] = supports[k].second;
    }
    const CSurveys::BhaBeam solved{beam.od,        beam.id,        beam.hole,         beam.inclination,
                                   beam.radius,    beam.axialLoad, beam.mudWeight,    beam.lengthFactor,
                                   beam.sensor,    beam.dogleg};
    return s.SolveBhaSpan(solved, static_cast<int>(supports.size()), wallContact, CSurveys::BhaPoints::kEvery) ? 0
                                                                                                              : 1;
}

double Deflection(const BhaSolution& b, int v) { return b[static_cast<size_t>(802 + 8 * v)]; }

// A 6.75 x 2.8125 in collar in 8.5 in hole under 10 ppg mud; its buoyed weight
// (lbf/ft: the steel of 2,747 lb/bbl in (OD^2 - ID^2) / 1029.4 bbl/ft, buoyed
// by 1 - MW / 65.5) and its bending stiffness (lbf ft^2, E 29.0e6 psi).
Beam SlickCollar() {
    Beam beam;
    beam.od = 6.75 / 12.0;
    beam.id = 2.8125 / 12.0;
    beam.hole = 8.5 / 12.0;
    beam.mudWeight = 10.0;
    return beam;
}
double SlickCollarWeight() { return (6.75 * 6.75 - 2.8125 * 2.8125) / 1029.4 * 2747.0 * (65.5 - 10.0) / 65.5; }
double SlickCollarStiffness() {
    return (std::pow(6.75 / 12.0, 4) - std::pow(2.8125 / 12.0, 4)) * kSurveyPi / 64.0 * 4177086847.0;
}

} // namespace

// Horizontal, no axial load: the sine series (zero slope at the top support)
// makes it a beam pinned at the bit and built in at the support, the closed
// form of which gives the bit reaction 3wH/8 and the bit slope wH^3/(48EI).
TEST(CSurveysBhaDeflection, HorizontalSpanMatchesTheProppedCantilever) {
    CSurveys s;
    Beam beam;
    ASSERT_EQ(Solve(s, beam, {{60.0, 0.0}}, 0), 0);
    const BhaSolution& b = s.BhaWorkArea();
    const double H = 60.0;
    const double w = (8.0 * 8.0 - 3.0 * 3.0) / 1029.4 * 2747.0;
    const double EI = (std::pow(beam.od, 4) - std::pow(beam.id, 4)) * kSurveyPi / 64.0 * 4177086847.0;
    EXPECT_NEAR(b[815], 3301.6, 0.1);
    EXPECT_NEAR(b[815], 3.0 * w * H / 8.0, 0.001 * 3.0 * w * H / 8.0);
    EXPECT_NEAR(b[803], 0.016636, 0.000001);
    EXPECT_NEAR(b[803], w * H * H * H / (48.0 * EI), 0.0001 * w * H * H * H / (48.0 * EI));
    EXPECT_NEAR(b[805], b[803] * kRadToDeg, 1e-12);
    int largest = 0;
    for (int v = 0; v <= 100; ++v)
        if (std::fabs(Deflection(b, v)) > std::fabs(Deflection(b, largest)))
            largest = v;
    EXPECT_EQ(largest, 42);
    EXPECT_NEAR(std::fabs(Deflection(b, largest)), 0.2595, 0.00005);
    EXPECT_NEAR(b[804 + 8 * largest], Deflection(b, largest) * 12.0, 1e-12);
    EXPECT_NEAR(Deflection(b, 100), 0.0, 1e-9); // held at the support
    EXPECT_EQ(b[1601], 60.0);
    EXPECT_EQ(b[824], 0.0);
}

// Only the lateral part of the buoyed weight, w sin(I), bends the beam: in a
// vertical hole the weight is all axial and, with every support on the hole's
// axis, the beam stays straight whatever the axial load. Supports held off
// the axis (stabiliser under-gauge, a collar lying on the wall) bend it at any
// inclination, and that geometry alone gives a slope at the sensor there.
TEST(CSurveysBhaDeflection, OnlyTheLateralWeightOrOffSupportsBendTheBeam) {
    using Supports = std::vector<std::pair<double, double>>;
    const Supports onAxis{{90.0, 0.0}, {40.5, 0.0}, {4.5, 0.0}};
    const Supports collarOnTheWall{{90.0, 0.177}, {40.5, 0.0052}, {4.5, 0.0052}};
    struct Case {
        const char* what;
        double inclinationDeg, axialLoad;
        const Supports* supports;
        bool straight;
    } cases[] = {{"vertical, no load", 0.0, 0.0, &onAxis, true},
                 {"vertical, 20 klbs on bit", 0.0, -20000.0, &onAxis, true},
                 {"vertical, in tension", 0.0, 10000.0, &onAxis, true},
                 {"vertical, supports off the axis", 0.0, 0.0, &collarOnTheWall, false},
                 {"half a degree", 0.5, 0.0, &onAxis, false},
                 {"two degrees with weight on bit", 2.0, -20000.0, &onAxis, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSurveys s;
        Beam beam;
        beam.od = 9.0 / 12.0;
        beam.id = 2.8125 / 12.0;
        beam.mudWeight = 10.0;
        beam.sensor = 50.0;
        beam.inclination = c.inclinationDeg * kDegToRad;
        beam.axialLoad = c.axialLoad;
        ASSERT_EQ(Solve(s, beam, *c.supports, 1), 0);
        const BhaSolution& b = s.BhaWorkArea();
        double largest = 0.0;
        for (int v = 0; v <= 100; ++v)
            largest = std::max({largest, std::fabs(Deflection(b, v)), std::fabs(b[static_cast<size_t>(803 + 8 * v)])});
        const double sensorSlope = std::fabs(b[static_cast<size_t>(805 + 8 * static_cast<int>(b[816]))]);
        if (c.straight) {
            EXPECT_EQ(largest, 0.0);
            EXPECT_EQ(b[815], 0.0); // no side force at the bit
        } else {
            EXPECT_GT(largest, 1e-4);
            EXPECT_GT(sensorSlope, 1e-3); // degrees
        }
    }
}

// The top-end sum is the curvature at the top support. A 6.75 x 2.8125 in
// collar lying horizontal in 10 ppg, pinned at the bit and held 0.875 in off
// at the top support, bends there by 3 delta / H^2 - w H^2 / (8 E I) (the
// end moments of a propped span moved at its built-in end, and under its own
// weight): zero at the tangent point, 25.29 ft, where w H^2 / 8 = 3 E I delta
// / H^2. The 46 terms of the series fall short of the beam by 3 to 4 % of
// the curvature away from it.
TEST(CSurveysBhaDeflection, TopSumIsTheCurvatureAtTheTopSupport) {
    Beam beam = SlickCollar();
    beam.sensor = 15.0;
    const double delta = 0.072917;
    const double w = SlickCollarWeight();
    const double EI = SlickCollarStiffness();
    struct Case {
        double span, sum;
    } cases[] = {{25.29, 6.2e-6}, {30.0, -2.285e-4}, {37.3, -5.708e-4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        CSurveys s;
        ASSERT_EQ(Solve(s, beam, {{c.span, delta}}, 0), 0);
        const double sum = s.BhaWorkArea()[1606];
        const double beamCurvature = 3.0 * delta / (c.span * c.span) - w * c.span * c.span / (8.0 * EI);
        EXPECT_NEAR(sum, c.sum, 0.0005 * std::fabs(c.sum) + 1e-7);
        EXPECT_NEAR(sum, beamCurvature, 0.04 * std::fabs(beamCurvature) + 1e-5);
    }
}

TEST(CSurveysBhaDeflection, WallContactFlagChangesNothingWithoutAContact) {
    CSurveys with, without;
    Beam beam;
    beam.hole = 2.0; // a foot of clearance each side
    ASSERT_EQ(Solve(with, beam, {{60.0, 0.0}}, 1), 0);
    ASSERT_EQ(Solve(without, beam, {{60.0, 0.0}}, 0), 0);
    EXPECT_EQ(with.BhaWorkArea(), without.BhaWorkArea());
}

TEST(CSurveysBhaDeflection, AContactHoldsTheBeamAtTheWallAndIsNotReturned) {
    CSurveys s;
    Beam beam;
    beam.od = 6.0 / 12.0;
    beam.id = 2.0 / 12.0;
    beam.hole = 6.5 / 12.0; // a quarter inch each side: a 120 ft span must touch
    ASSERT_EQ(Solve(s, beam, {{120.0, 0.0}}, 1), 0);
    const BhaSolution& b = s.BhaWorkArea();
    EXPECT_EQ(b[10], 0.0); // record 2 stays empty
    for (int v = 0; v <= 100; ++v)
        EXPECT_LE(std::fabs(Deflection(b, v)), (beam.hole - beam.od) / 2.0 + 0.1 + 1e-9) << v;
}

TEST(CSurveysBhaDeflection, SensorTakesTheOutputPointOfItsInterval) {
    struct Case {
        double sensor;
        int point;
    } cases[] = {{0.0, 0}, {30.3, 50}, {30.0, 50}, {0.6, 1}, {59.9, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sensor);
        CSurveys s;
        Beam beam;
        beam.sensor = c.sensor;
        ASSERT_EQ(Solve(s, beam, {{60.0, 0.0}}, 0), 0);
        const BhaSolution& b = s.BhaWorkArea();
        EXPECT_EQ(b[816], c.point);
        EXPECT_DOUBLE_EQ(b[801 + 8 * c.point], c.sensor);
    }
}

TEST(CSurveysBhaDeflection, MetreCallerGetsDistancesInMetres) {
    CSurveys s;
    Beam beam;
    beam.lengthFactor = 3.2808;
    ASSERT_EQ(Solve(s, beam, {{60.0, 0.0}}, 0), 0);
    EXPECT_NEAR(s.BhaWorkArea()[1601], 60.0 / 3.2808, 1e-12);
}

TEST(CSurveysBhaDeflection, SingularOrEmptySystemsFail) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> supports;
    } cases[] = {{"two supports at one distance", {{60.0, 0.0}, {30.0, 0.0}, {30.0, 0.0}}},
                 {"no support", {}},
                 {"a span of 0", {{0.0, 0.0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSurveys s;
        EXPECT_EQ(Solve(s, Beam{}, c.supports, 0), 1);
    }
}

TEST(CSurveysBhaDeflection, CurvedHoleAdjustsTheSideForceByTheAxialLoad) {
    Beam beam;
    beam.axialLoad = -20000.0;
    beam.radius = 1000.0;
    CSurveys straight, building, dropping;
    ASSERT_EQ(Solve(straight, beam, {{60.0, 0.0}}, 0), 0);
    beam.dogleg = 3.0;
    ASSERT_EQ(Solve(building, beam, {{60.0, 0.0}}, 0), 0);
    beam.dogleg = -3.0;
    ASSERT_EQ(Solve(dropping, beam, {{60.0, 0.0}}, 0), 0);
    EXPECT_NEAR(building.BhaWorkArea()[815] - straight.BhaWorkArea()[815], 60.0 / 1000.0 * -20000.0, 1e-6);
    EXPECT_NEAR(dropping.BhaWorkArea()[815] - straight.BhaWorkArea()[815], 60.0 / 1000.0 * 20000.0, 1e-6);
}

// The axial share of the weight holds the span straighter: the tension grows
// from the bit up, T(x) = P + w cos(I) x, as in a column under its own weight
// (Timoshenko and Gere, Theory of Elastic Stability, ch. 2). A 6.75 x 2.8125
// in collar in 10 ppg mud, pinned at the bit and held on the low side with no
// slope 60 ft up, against the beam-column integrated by hand: its slope at
// the bit, a quarter and half-way up. Without the weight's own axial term the
// slope at the bit came out 2.2 % too large at 10 deg, 2.0 % at 30 deg (2.4 %
// with 20 klbs on bit) and 1.1 % at 60 deg.
TEST(CSurveysBhaDeflection, AxialWeightHoldsTheSpanAsTheBeamColumn) {
    Beam beam = SlickCollar();
    const double w = SlickCollarWeight();
    const double EI = SlickCollarStiffness();
    struct Case {
        double inclinationDeg, weightOnBit;
    } cases[] = {{10.0, 0.0}, {30.0, 0.0}, {30.0, 20000.0}, {60.0, 0.0}, {90.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatShortest(c.inclinationDeg) + " deg, " + FormatShortest(c.weightOnBit) + " lbf on bit");
        const double inclination = c.inclinationDeg * kDegToRad;
        beam.inclination = inclination;
        beam.axialLoad = -c.weightOnBit;
        CSurveys s;
        ASSERT_EQ(Solve(s, beam, {{60.0, 0.0}}, 0), 0);
        // Heights up from the low side, the solver's deflection down toward it.
        HandBeam hand({{0.0, 0.0}}, 0.0, w * std::sin(inclination), EI, -c.weightOnBit, w * std::cos(inclination));
        hand.Solve(60.0);
        for (int v : {0, 25, 50}) {
            const double expected = -hand.SlopeDegrees(0.6 * v);
            EXPECT_NEAR(s.BhaWorkArea()[static_cast<size_t>(805 + 8 * v)], expected, 0.0002 * std::fabs(expected)) << v;
        }
    }
}

TEST(CSurveysDoglegByAngles, MatchesTheStationDoglegSeverity) {
    struct Case {
        double i1, i2, a1, a2, perLength, course;
    } cases[] = {{10, 12, 45, 47, 100, 93},  {0, 5, 0, 120, 100, 90},  {30, 30, 10, 20, 30, 30},
                 {60, 45, 350, 10, 100, 100}, {89, 91, 270, 271, 30, 27}, {20, 20.5, 100, 100, 100, 95}};
    CSurveys s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.i1);
        EXPECT_NEAR(s.CalcDoglegSeverityByAngles(c.i1, c.i2, c.a1, c.a2, c.perLength, c.course),
                    s.CalcDoglegSeverity(MakeStation(1000, c.i1, c.a1), MakeStation(1000 + c.course, c.i2, c.a2),
                                         c.perLength),
                    1e-6);
    }
}

TEST(CSurveysDoglegByAngles, NoChangeOrNoCourseGivesZero) {
    CSurveys s;
    EXPECT_EQ(s.CalcDoglegSeverityByAngles(30, 30, 120, 120, 100, 90), 0.0);
    EXPECT_EQ(s.CalcDoglegSeverityByAngles(30, 30, 120, 120, 100, 0), 0.0);
    EXPECT_EQ(s.CalcDoglegSeverityByAngles(10, 40, 0, 90, 100, 0), 0.0);
    EXPECT_EQ(s.CalcDoglegSeverityByAngles(0, 0, 0, 180, 100, 30), 0.0); // vertical both ends
}
