// The soft-string element model: element step, side force and tool face,
// azimuth change, interval overlap, TVD between stations, guarded division.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "engines/surveys/SurveyStation.h"
#include "tests/engines/surveys/SurveyTestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Pi is rounded to nine decimals here, so a full turn is 360 * kDeg = 6.283185308. The azimuth
// cases below are held to 1e-12, finer than the 8e-10 between that and twice the exact pi, so a
// wrap by any other value of the turn would fail them.
constexpr double kDeg = 3.141592654 / 180.0;

// The inputs of one element step, the chain state included.
struct StepInputs {
    double tension = 0.0, friction = 0.0;
    // The defaults are neutral: a vertical, unbent element with divisor and factor 1 adds just its
    // weight of 10 to the tension and has no friction. A test sets only what it studies.
    double divisor = 1.0, inclination = 0.0, weightFactor = 1.0;
    double pointLoad = 0.0, directionalLoad = 0.0, subtracted = 0.0, added = 0.0;
    double azimuthChange = 0.0, inclinationChange = 0.0, mu = 0.3, subtractedM = 0.0;
    int direction = 1;
    // The share multiplies the friction and nothing else. The offset joins the effective tension
    // only while the side force is worked out and does not show in the effective tension handed
    // back.
    double share = 1.0, offset = 0.0, centralizerDrag = 0.0, weight = 10.0;
};

struct StepOutputs {
    // Step and the compact-twin test fill these by position, so the order of the members matters.
    double tension, effectiveTension, friction, copy;
};

// Tension and friction are read and then overwritten through references, so they start from copies
// and the caller's inputs stay as they were for another step.
StepOutputs Step(const StepInputs& in) {
    StepOutputs out{in.tension, 0.0, in.friction, 0.0};
    // Nearly all arguments are plain doubles passed by position, so two swapped ones would still
    // compile. This order must follow the engine's signature, not the order of the struct.
    CTorqueandDrag::StepSoftString(out.tension, out.effectiveTension, in.divisor, in.inclination, in.weightFactor,
                                   out.friction, in.pointLoad, in.directionalLoad, in.subtracted, in.added,
                                   in.azimuthChange, in.inclinationChange, in.mu, out.copy, in.subtractedM,
                                   in.direction, in.share, in.offset, in.centralizerDrag, in.weight);
    return out;
}

} // namespace

// 10 - 350 gives -340 degrees, and adding a turn gives 20. The inclination decides too: a change
// of 3.1 rad counts as a swing through the vertical at 0.5 rad and gives 0, but is kept as a real
// turn at 1.2 rad.
TEST(CTorqueandDragElement, AzimuthChangeTakesTheShorterArc) {
    struct Case {
        const char* name;
        double azimuth, previous, inclination, expected;
    } cases[] = {
        {"350 to 10 turns right", 10 * kDeg, 350 * kDeg, 0.5, 20 * kDeg},
        {"10 to 350 turns left", 350 * kDeg, 10 * kDeg, 0.5, -20 * kDeg},
        {"a plain turn", 40 * kDeg, 30 * kDeg, 0.5, 10 * kDeg},
        {"vertical has no azimuth", 40 * kDeg, 30 * kDeg, 0.0, 0.0},
        {"a swing through the vertical", 3.1, 0.0, 0.5, 0.0},
        {"a real near-reversal when inclined", 3.1, 0.0, 1.2, 3.1},
        {"wrapped when inclined", 3.5, 0.0, 1.2, -(6.283185308 - 3.5)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CTorqueandDrag::AzimuthChange(c.azimuth, c.previous, c.inclination), c.expected, 1e-12) << c.name;
}

// The expected length is the smaller bottom less the larger top, never below 0: 200 - 150 = 50,
// touching intervals give 200 - 200 = 0, and 200 - 300 is cut off at 0.
TEST(CTorqueandDragElement, IntervalOverlap) {
    struct Case {
        double top1, bottom1, top2, bottom2, expected;
    } cases[] = {
        {100, 200, 150, 300, 50}, {100, 200, 200, 300, 0}, {100, 200, 0, 500, 100},
        {100, 200, 120, 180, 60}, {100, 200, 50, 150, 50}, {100, 200, 300, 400, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTorqueandDrag::IntervalOverlap(c.top1, c.bottom1, c.top2, c.bottom2), c.expected)
            << c.top1 << "-" << c.bottom1 << " with " << c.top2 << "-" << c.bottom2;
}

TEST(CTorqueandDragElement, InterpolateTvdOnTheTwoStationExample) {
    auto rows = ReadSurveyFixture("surveys/mcm_two_station_example.csv");
    // This must stop the test, since rows[0] is read next.
    ASSERT_EQ(rows.size(), 1u);
    const auto& r = rows[0]; // md1 inc1 azi1 md2 inc2 azi2 dogleg rf dN dE dTVD
    const double tvd1 = 3400.0;
    // The lower station's TVD is left at 0, so the right answer can come only from the upper TVD
    // and the angles.
    TorqueDragStationRows stations = {{r[0], r[1] * kDeg, r[2] * kDeg, tvd1}, {r[3], r[4] * kDeg, r[5] * kDeg, 0.0}};
    EXPECT_NEAR(CTorqueandDrag::InterpolateTvd(stations, r[3], 1), tvd1 + r[10], 0.005);
    EXPECT_DOUBLE_EQ(CTorqueandDrag::InterpolateTvd(stations, r[0], 1), tvd1);
    // Half way down the course the TVD lies between, nearer the flatter end's share.
    const double half = CTorqueandDrag::InterpolateTvd(stations, (r[0] + r[3]) / 2, 1);
    EXPECT_GT(half, tvd1 + r[10] / 2);
    // The bound is the gain of 50 ft drilled straight at 15 degrees, about 48.30.
    EXPECT_LT(half, tvd1 + 50.0 * std::cos(15 * kDeg));
}

TEST(CTorqueandDragElement, InterpolateTvdAlongAnArcAndATangent) {
    // A build from vertical to horizontal on a 1000 ft radius: TVD = R sin(angle turned).
    const double radius = 1000.0;
    TorqueDragStationRows arc = {{0.0, 0.0, 0.0, 0.0}, {radius * M_PI / 2, 90 * kDeg, 0.0, radius}};
    // At 45 degrees the measured depth is 785.4, half the course, and the TVD 707.1. Sharing out
    // the 1000 ft of TVD by length would give 500, so this tells the arc from a straight line.
    for (double turned : {10.0, 45.0, 80.0})
        EXPECT_NEAR(CTorqueandDrag::InterpolateTvd(arc, radius * turned * M_PI / 180, 1),
                    radius * std::sin(turned * M_PI / 180), 0.01)
            << turned;

    // A straight course at 30 degrees: TVD grows by cos 30 per foot, beyond the lower station too.
    TorqueDragStationRows straight = {{1000, 30 * kDeg, 1.0, 900}, {1100, 30 * kDeg, 1.0, 986.6}};
    // No angle is turned here, so there is no radius to work with and the tangent has to serve.
    // The tolerance also rules out interpolating towards the rounded 986.6, which gives 943.3000
    // instead of 943.3013.
    EXPECT_NEAR(CTorqueandDrag::InterpolateTvd(straight, 1050, 1), 900 + 50 * std::cos(30 * kDeg), 1e-9);
    EXPECT_NEAR(CTorqueandDrag::InterpolateTvd(straight, 1200, 1), 900 + 200 * std::cos(30 * kDeg), 1e-9);
}

TEST(CTorqueandDragElement, InterpolateTvdWithoutACourseGivesZero) {
    // The third argument of InterpolateTvd is the index of the lower station, and the course runs
    // from the row before it. With three rows, 3 is one past the end.
    TorqueDragStationRows stations = {{1000, 0.2, 1.0, 990}, {1000, 0.3, 1.0, 990}, {1100, 0.3, 1.0, 1085}};
    EXPECT_EQ(CTorqueandDrag::InterpolateTvd(stations, 1000, 1), 0.0); // one MD for both stations
    EXPECT_EQ(CTorqueandDrag::InterpolateTvd(stations, 1000, 0), 0.0); // no station above
    EXPECT_EQ(CTorqueandDrag::InterpolateTvd(stations, 1000, 3), 0.0); // no such station
    EXPECT_EQ(CTorqueandDrag::InterpolateTvd({}, 1000, 1), 0.0);
    // Two horizontal stations facing opposite ways: the dogleg is half a turn, never "nan".
    TorqueDragStationRows reversal = {{0, 90 * kDeg, 0.0, 500}, {100, 90 * kDeg, 3.141592654, 500}};
    // Rounding can carry the cosine of a half-turn dogleg just past -1, where std::acos returns
    // NaN. Only that is ruled out here; the depth itself is not checked.
    EXPECT_FALSE(std::isnan(CTorqueandDrag::InterpolateTvd(reversal, 50, 1)));
}

TEST(CTorqueandDragElement, StepCarriesTensionAndFriction) {
    // Every input at work, worked by hand: w' = 4 / 0.8 = 5;
    // T = 10 + 5 x 2 x cos 0.5 + 0.5 + 1 - 0.3 - 0.7 = 19.2758256;
    // Te = T + 0.4 - 0.2 - 0.1; N from Te + 0.5 = 19.8758256 and the undivided weight:
    // sqrt((8 sin 0.5 + 19.8758 x 0.02)^2 + (19.8758 x 0.01 x sin 0.5)^2) = 4.2339932;
    // F = N x 0.25 x -1 x 1.
    StepInputs in;
    in.tension = 10;
    // This is the friction of the element below. It enters the tension first and is then replaced
    // by this element's own, so 0.5 goes in and -1.058 comes out.
    in.friction = 0.5;
    in.divisor = 0.8;
    in.inclination = 0.5;
    in.weightFactor = 2;
    in.pointLoad = 1;
    in.directionalLoad = 0.3;
    in.subtracted = 0.2;
    in.added = 0.4;
    in.azimuthChange = 0.01;
    in.inclinationChange = 0.02;
    in.mu = 0.25;
    in.subtractedM = 0.1;
    // The sign goes onto the friction: 4.2339932 x 0.25 = 1.0584983 becomes negative and would
    // lower the tension of the next element up.
    in.direction = -1;
    in.offset = 0.5;
    in.centralizerDrag = 0.7;
    in.weight = 4;
    StepOutputs out = Step(in);
    EXPECT_NEAR(out.tension, 19.275825618903728, 1e-12);
    EXPECT_NEAR(out.effectiveTension, 19.375825618903725, 1e-12);
    EXPECT_EQ(out.copy, out.effectiveTension);
    EXPECT_NEAR(out.friction, -1.0584983119255298, 1e-12);
}

TEST(CTorqueandDragElement, StepEdgeCases) {
    StepInputs vertical;
    vertical.tension = 50;
    vertical.inclinationChange = 0;
    // The azimuth term is multiplied by the sine of the inclination, so at 0 even this turn under
    // a tension of 60 gives no side force.
    vertical.azimuthChange = 0.3;
    StepOutputs out = Step(vertical);
    EXPECT_EQ(out.friction, 0.0) << "a vertical element presses on no wall, whatever the tension";
    EXPECT_EQ(out.tension, 60.0);

    StepInputs notANumber;
    notANumber.inclination = 0.5;
    notANumber.inclinationChange = std::numeric_limits<double>::quiet_NaN();
    out = Step(notANumber);
    // The friction feeds the next element's tension, so a NaN let through here would spread up the
    // rest of the chain.
    EXPECT_EQ(out.friction, 0.0);

    StepInputs noAxialShare;
    noAxialShare.inclination = 1.0;
    noAxialShare.inclinationChange = 0.01;
    noAxialShare.pointLoad = 2;
    noAxialShare.share = 0.0;
    out = Step(noAxialShare);
    EXPECT_EQ(std::fabs(out.friction), 0.0);
    EXPECT_NEAR(out.tension, 10 * std::cos(1.0) + 2, 1e-12) << "the tension still gains weight and loads";
}

TEST(CTorqueandDragElement, WeightDivisorActsOnTheAxialTermOnly) {
    StepInputs in;
    in.inclination = 0.6;
    in.inclinationChange = 0.01;
    in.divisor = 1.0;
    const StepOutputs whole = Step(in);
    in.divisor = 0.5;
    const StepOutputs halved = Step(in);
    // Doubling is exact only because the step starts from no tension, friction or point load: 10
    // cos 0.6 = 8.253 becomes 16.507.
    EXPECT_NEAR(halved.tension, 2 * whole.tension, 1e-12) << "the axial term doubles";
    // The normal force grows only through the larger tension, not the weight.
    const double expectedNormal = std::sqrt(std::pow(10 * std::sin(0.6) + halved.effectiveTension * 0.01, 2));
    // With no azimuth change just the build term is left: 10 sin 0.6 + 16.507 x 0.01 = 5.811,
    // times 0.3 = 1.743. Dividing the weight here as well would nearly double it.
    EXPECT_NEAR(halved.friction, expectedNormal * 0.3, 1e-12);
    in.divisor = 0.0;
    EXPECT_EQ(Step(in).tension, whole.tension) << "a divisor of 0 leaves the weight as it is";
}

TEST(CTorqueandDragElement, CompactTwinGivesTheSameChain) {
    // Three elements of a build-and-turn, stepped by both forms from the bit up.
    StepInputs in;
    in.divisor = 0.85;
    in.weightFactor = 0.2248;
    in.pointLoad = 0.4;
    in.directionalLoad = 0.2;
    in.subtracted = 3.0;
    in.added = 1.5;
    in.subtractedM = -2.0;
    in.direction = -1;
    in.share = 0.8;
    in.offset = -1.0;
    in.centralizerDrag = 0.3;
    StepOutputs full{0, 0, 0, 0};
    ElementState state;
    // The inclination falls by 0.2 per element going up, which matches the change of -0.2 given to
    // both forms.
    const double inclinations[] = {0.9, 0.7, 0.5};
    for (double inclination : inclinations) {
        SurveyStation station;
        station[kTndSweepInclinationChange] = -0.2;
        station[kTndSweepAzimuthChange] = 0.05;
        station[kTndSweepInclination] = inclination;
        // The running tension and friction live in full, not in the inputs, so each pass continues
        // from the element before. The literal 0.05 and -0.2 must equal the station slots set
        // above.
        CTorqueandDrag::StepSoftString(full.tension, full.effectiveTension, in.divisor, inclination, in.weightFactor,
                                       full.friction, in.pointLoad, in.directionalLoad, in.subtracted, in.added, 0.05,
                                       -0.2, in.mu, full.copy, in.subtractedM, in.direction, in.share, in.offset,
                                       in.centralizerDrag, in.weight);
        CTorqueandDrag::StepSoftStringCompact(station, state, in.divisor, in.weightFactor, in.pointLoad,
                                              in.directionalLoad, in.subtracted, in.added, in.mu, in.subtractedM,
                                              in.direction, in.share, in.offset, in.centralizerDrag, in.weight);
        // The comparison is exact and made at each element, so both forms must do their arithmetic
        // in the same order; a regrouped sum could differ in the last bit.
        EXPECT_EQ(state.m_dTension, full.tension);
        EXPECT_EQ(state.m_dEffectiveTension, full.effectiveTension);
        EXPECT_EQ(state.m_dFrictionForce, full.friction);
        EXPECT_EQ(state.m_dEffectiveTensionCopy, full.copy);
    }
    // Zero friction throughout would let both forms agree without testing the side force.
    EXPECT_NE(state.m_dFrictionForce, 0.0);
}

// The force is the length of (X, Y) and so is positive even when the tension lifts the pipe. In
// the last case Y = -20 + 4.79 = -15.21 and X = 0, so the angle is -90 + 90 = 0.
TEST(CTorqueandDragElement, SideForceAndToolFace) {
    struct Case {
        const char* name;
        double tension, azimuthChange, inclination, inclinationChange, weight, weightFactor;
        double force, toolFace;
    } cases[] = {
        // Y = T dInc + w b sin(theta), X = T dAzi sin(theta); tool face = atan2(Y, X) + 90.
        {"pure build", 100, 0.0, 0.5, 0.02, 10, 1, 100 * 0.02 + 10 * std::sin(0.5), 180},
        {"weight only, low side", 0, 0.0, 1.0, 0.0, 10, 0.5, 5 * std::sin(1.0), 180},
        {"pure right turn, weightless", 100, 0.03, 3.141592654 / 2, 0.0, 0, 1, 3.0, 90},
        {"tension lifting harder than the weight", 100, 0.0, 0.5, -0.2, 10, 1, 20 - 10 * std::sin(0.5), 0},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a tool face that was never written shows up.
        double toolFace = -1;
        EXPECT_NEAR(CTorqueandDrag::CalcSideForce(c.tension, c.azimuthChange, c.inclination, c.inclinationChange,
                                                  c.weight, c.weightFactor, &toolFace),
                    c.force, 1e-9)
            << c.name;
        EXPECT_NEAR(toolFace, c.toolFace, 1e-6) << c.name;
        // The tool face pointer may be left out, and the force must not depend on it.
        EXPECT_NEAR(CTorqueandDrag::CalcSideForce(c.tension, c.azimuthChange, c.inclination, c.inclinationChange,
                                                  c.weight, c.weightFactor),
                    c.force, 1e-9)
            << c.name << " without a tool face";
    }
}

TEST(CTorqueandDragElement, SafeDivide) {
    EXPECT_EQ(CTorqueandDrag::SafeDivide(10.0, 4.0), 2.5);
    EXPECT_EQ(CTorqueandDrag::SafeDivide(10.0, -4.0), -2.5);
    // A zero divisor hands back the numerator, as if it were 1, rather than infinity. Negative
    // zero compares equal to zero and goes the same way.
    EXPECT_EQ(CTorqueandDrag::SafeDivide(10.0, 0.0), 10.0);
    EXPECT_EQ(CTorqueandDrag::SafeDivide(10.0, -0.0), 10.0);
}
