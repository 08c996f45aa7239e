// Buckling loads, critical rotating dogleg, casing wear, stretch and twist.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/torque_drag/WearGroove.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kChecksPi = 3.141592654;

// 5 in x 4.276 in drill pipe: I = pi/64 (5^4 - 4.276^4).
constexpr double kPipeInertia = 14.269158405864047;

// Area of a circle of radius rj standing depth beyond the wall of a circle of
// radius rc, outside that circle: the circle minus the lens the two share.
double CrescentArea(double depth, double rj, double rc) {
    const double e = depth + rc - rj;
    const double a1 = std::acos((e * e + rc * rc - rj * rj) / (2 * e * rc));
    const double a2 = std::acos((e * e + rj * rj - rc * rc) / (2 * e * rj));
    const double lens =
        rc * rc * a1 + rj * rj * a2 - 0.5 * std::sqrt((-e + rc + rj) * (e + rc - rj) * (e - rc + rj) * (e + rc + rj));
    return M_PI * rj * rj - lens;
}

// A casing-wear call with the inputs the tests vary; the rest as 6 5/8 in
// tool joints (radius 3.3125 in) turning at 120 rpm in 9 5/8 in 47 lb/ft
// casing (ID 8.681 in), 2,000 lbf on a 30 ft element at 1,000 ft while the
// bit drills at 30 ft/h 3,000 ft below: 100 h of rotation.
struct WearCall {
    double rotatingSideForce = 2000.0; // lbf
    double sideForce = 2000.0;
    int frictionSet = 1;
    int setCount = 2;
    double divisor = 1.0;
    double openHole = 0.0;
    double rate = 30.0;
    double casingSize = 8.681 / 2.0;
    int row = 3;
    double wearFactor = 1.0;
    double metresPerUnit = 1.0 / 3.2808; // feet
};

void Wear(const WearCall& c, TextRows& table) {
    const double unitsPerFoot = 1.0 / 3.2808 / c.metresPerUnit;
    CTorqueandDrag::CalcCasingWear(c.rotatingSideForce, 30.0 * unitsPerFoot, c.metresPerUnit, c.frictionSet, 3.3125,
                                   4000.0 * unitsPerFoot, c.casingSize, c.divisor, c.setCount, table, 120.0,
                                   c.sideForce, c.openHole, "1100.456", c.row, c.rate * unitsPerFoot,
                                   1000.0 * unitsPerFoot, c.wearFactor);
}

// The worn volume per foot of the call's case by hand: WF x 1e-10 x 2000 /
// 30 lbf/ft x pi x 6.625 in x 60 x 120 rpm x 100 h = 0.0999 in^3/ft.
double WornVolume(double wearFactor) {
    return wearFactor * 1e-10 * 2000.0 / 30.0 * kChecksPi * 6.625 * 60.0 * 120.0 * 100.0;
}

} // namespace

TEST(CTorqueandDragChecks, BucklingLoads) {
    // 5 x 4.276 in pipe of 19.5 lb/ft in 10 ppg: 1.37691 lb/in; 8.5 in hole, 3.5 in clearance.
    struct Case {
        const char* name;
        double inclination, axialLoad, inclinationChange, clearance, factor;
        int mode;
        double sinusoidal, helical;
    } cases[] = {
        // Dawson and Paslay with the radial clearance 1.75 in: 2 sqrt(E I w / 1.75).
        {"horizontal", kChecksPi / 2, 0, 0, 3.5, 1, 1, 36.70486, 51.75385},
        {"horizontal, helical mode 2", kChecksPi / 2, 0, 0, 3.5, 1, 2, 36.70486, 103.79400},
        {"horizontal in tonnes", kChecksPi / 2, 0, 0, 3.5, 0.4537, 1, 36.70486 * 0.4537, 51.75385 * 0.4537},
        // Lubinski's vertical load 1.94 (E I w^2)^(1/3).
        {"vertical", 0, 0, 0, 3.5, 1, 1, 1.8095712, 1.41 * 1.8095712},
        // The curvature adds a lateral load: We = sqrt((w + F dInc)^2 + (F dInc)^4) = 2.578701.
        {"horizontal in a curve", kChecksPi / 2, 1000, 0.001, 3.5, 1, 1, 50.230941, 1.41 * 50.230941},
        {"no clearance", kChecksPi / 2, 0, 0, 0, 1, 2, 0, 0},
        {"pipe larger than the hole", kChecksPi / 2, 0, 0, -0.5, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        double fs = -1, fh = -1;
        CTorqueandDrag::CalcBucklingLoads(1.37691, c.inclination, c.axialLoad, c.inclinationChange, c.clearance, 3e7,
                                          kPipeInertia, c.factor, fs, fh, c.mode);
        EXPECT_NEAR(fs, c.sinusoidal, 5e-5) << c.name;
        EXPECT_NEAR(fh, c.helical, 5e-5) << c.name;
    }
}

TEST(CTorqueandDragChecks, BucklingAtLowInclinationTakesTheVerticalLoad) {
    // Below asin(0.97^2 x 3.5 x (w / E I)^0.3333) = 0.00487 rad the vertical
    // load holds; above it the inclined one, which starts higher by sqrt(2)
    // because the threshold takes the clearance passed for the radial one.
    double fsBelow = 0, fhBelow = 0, fsAbove = 0, fhAbove = 0;
    CTorqueandDrag::CalcBucklingLoads(1.37691, 0.0048, 0, 0, 3.5, 3e7, kPipeInertia, 1, fsBelow, fhBelow, 1);
    CTorqueandDrag::CalcBucklingLoads(1.37691, 0.00488, 0, 0, 3.5, 3e7, kPipeInertia, 1, fsAbove, fhAbove, 1);
    EXPECT_NEAR(fsBelow, 1.8095712, 1e-6);
    EXPECT_NEAR(fsAbove, 2 * std::sqrt(2 * 1.37691 * std::sin(0.00488) * 3e7 * kPipeInertia / 3.5) / 1000, 1e-9);
    EXPECT_NEAR(fsAbove / fsBelow, std::sqrt(2.0), 0.005);
}

TEST(CTorqueandDragChecks, CriticalRotatingDogleg) {
    struct Case {
        const char* name;
        int forceUnit;
        double axialLoad, inclinationChange, azimuthChange, dogleg, upper, lower;
        const char* actual;
        const char* critical;
    } cases[] = {
        // K = sqrt(100000 / (14.2692 x 3e7)) = 0.0152841.
        {"100 klbs", 1, 100, 0.01, 0, 0.01, 1000, 1030, "0.573", "5.746"},
        // 100 klbs in tonnes (0.45359237 kg a lb) and kdaN (0.44482216 daN a lbf)
        {"the same in tonnes", 2, 100 * 0.45359237, 0.01, 0, 0.01, 1000, 1030, "0.573", "5.746"},
        {"the same in kdaN", 3, 100 * 0.44482216152605, 0.01, 0, 0.01, 1000, 1030, "0.573", "5.746"},
        {"an unknown code takes pounds", 9, 100000, 0.01, 0, 0.01, 1000, 1030, "0.573", "5.746"},
        {"per 30 length units", 1, 100, 0.0, 0.02, 0.01, 1000, 1060, "0.286", "5.746"},
        {"no direction change", 1, 100, 0.0, 0.0, 0.01, 1000, 1030, "0.000", "5.746"},
        {"no course", 1, 100, 0.01, 0.0, 0.01, 1000, 1000, "0.000", "5.746"},
        {"compression", 1, -10, 0.01, 0, 0.01, 1000, 1030, "0.573", "999.000"},
        {"no load", 1, 0, 0.01, 0, 0.01, 1000, 1030, "0.573", "999.000"},
    };
    for (const Case& c : cases) {
        TextRows table(1);
        CTorqueandDrag::CalcCriticalRotatingDogleg(c.forceUnit, c.inclinationChange, c.azimuthChange, c.dogleg, 4,
                                                   "2345.678", table, c.axialLoad, 5.0, 4.276, c.upper, c.lower);
        ASSERT_EQ(table.size(), 5u) << c.name;
        EXPECT_EQ(table[4], (std::vector<std::string>{"2345.68", c.actual, c.critical})) << c.name;
    }
}

TEST(CTorqueandDragChecks, FatigueRowTwoAlsoFillsRowOne) {
    TextRows table = {{"Depth", "Actual Dogleg", "Critical Rotating Dogleg"}, {"100.00", "9.999", "9.999"}};
    CTorqueandDrag::CalcCriticalRotatingDogleg(1, 0.01, 0, 0.01, 2, "130", table, 100, 5.0, 4.276, 100, 130);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[2], (std::vector<std::string>{"130.00", "0.573", "5.746"}));
    EXPECT_EQ(table[1], (std::vector<std::string>{"100.00", "0.573", "5.746"}));
    EXPECT_EQ(table[0][0], "Depth");
}

TEST(CTorqueandDragChecks, WearGrooveSolver) {
    // The last case is a small volume (5 in pipe body in 8.835 in casing):
    // the search backs off below the wall there before it finds the groove.
    struct Case {
        double volume, toolJoint, casing, expected;
    } cases[] = {{0.5, 3.3125, 4.3125, 0.03278}, {2.0, 3.3125, 4.3125, 0.08383}, {0.0099, 2.5, 4.4175, 0.00322}};
    for (const Case& c : cases) {
        int iterations = 0;
        const double depth = SolveWearGrooveDepth(c.volume, c.toolJoint, c.casing, iterations);
        EXPECT_NEAR(depth, c.expected, 5e-5) << c.volume;
        EXPECT_LT(iterations, kWearGrooveMaxIterations);
        // Against the crescent cut by the two circles, by plain geometry.
        EXPECT_NEAR(CrescentArea(depth, c.toolJoint, c.casing) * 12, c.volume, 2e-4) << c.volume;
    }
    int iterations = -1;
    EXPECT_EQ(SolveWearGrooveDepth(0.0, 3.3125, 4.3125, iterations), 1e-7);
    EXPECT_EQ(iterations, 0);
    EXPECT_EQ(SolveWearGrooveDepth(-1.0, 3.3125, 4.3125, iterations), 1e-7);
    // A volume the tool joint cannot reach before the depth walks past 1000 in.
    SolveWearGrooveDepth(1e9, 3.3125, 5000.0, iterations);
    EXPECT_EQ(iterations, kWearGrooveMaxIterations);
}

// The linear wear-factor model: 0.0999 in^3/ft (wear factor 1) cuts a groove
// of 0.01121 in (0.2846 mm, 2.4 % of the 0.472 in wall), ten times the factor
// 0.05265 in, the crescent of the tool joint's circle in the casing's. "W"
// stands for that groove divided by the result divisor, "%.8f".
TEST(CTorqueandDragChecks, CasingWearRows) {
    struct Case {
        const char* name;
        WearCall call;
        double groove; // in
        std::vector<std::string> row;
    } cases[] = {
        {"set 1 and rotating", {}, 0.01121, {"1100.46", "W", "W", "", ""}},
        {"set 2 leaves rotating alone", {.frictionSet = 2}, 0.01121, {"1100.46", "", "", "W", ""}},
        {"no rate of penetration: 100 h", {.rate = 0.0}, 0.01121, {"1100.46", "W", "W", "", ""}},
        {"wear factor 10", {.wearFactor = 10.0}, 0.05265, {"1100.46", "W", "W", "", ""}},
        {"metres, mm", {.divisor = 0.03937007874015748, .metresPerUnit = 1.0}, 0.01121, {"1100.46", "W", "W", "", ""}},
        {"no rotating side force", {.rotatingSideForce = 0.0}, 0.01121, {"1100.46", "0.0", "W", "", ""}},
        {"open hole", {.openHole = 1.0}, 0.0, {"1100.46", "0.0", "0.00000000", "", ""}},
        {"open hole, set 2", {.frictionSet = 2, .openHole = 0.5}, 0.0, {"1100.46", "0.0", "", "0.00000000", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int iterations = 0;
        const double groove =
            c.groove == 0.0 ? 0.0 : SolveWearGrooveDepth(WornVolume(c.call.wearFactor), 3.3125, 8.681 / 2.0, iterations);
        EXPECT_NEAR(groove, c.groove, 5e-5);
        // The groove's crescent holds the volume, by plain geometry.
        if (c.groove > 0.0) {
            EXPECT_NEAR(CrescentArea(groove, 3.3125, 8.681 / 2.0) * 12.0, WornVolume(c.call.wearFactor), 1e-4);
        }
        std::vector<std::string> expected = c.row;
        for (std::string& text : expected)
            if (text == "W")
                text = FormatFixed(groove / c.call.divisor, 8);
        TextRows table(1);
        Wear(c.call, table);
        ASSERT_EQ(table.size(), 4u);
        EXPECT_EQ(table[3], expected);
    }
    // The metric groove in mm.
    TextRows metric(1);
    Wear({.divisor = 0.03937007874015748, .metresPerUnit = 1.0}, metric);
    EXPECT_EQ(metric[3][1].substr(0, 6), "0.2846");
}

TEST(CTorqueandDragChecks, CasingWearUnsolvedRotatingIsZero) {
    // A casing so large that 10,000 steps of 0.1 in never reach the worn volume.
    WearCall call;
    call.casingSize = 5000.0;
    call.rotatingSideForce = 1e15;
    TextRows table;
    Wear(call, table);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[3][1], "0.00000000");
}

TEST(CTorqueandDragChecks, CasingWearRowTwoAlsoFillsRowOne) {
    TextRows table = {{"Depth", "Casing Wear Rotating", "SO 1", "SO 2"}, {"1070.00", "x", "x", "x", "keep"}};
    WearCall call;
    call.row = 2;
    Wear(call, table);
    call.frictionSet = 2;
    Wear(call, table);
    int iterations = 0;
    const std::string w = FormatFixed(SolveWearGrooveDepth(WornVolume(1.0), 3.3125, 8.681 / 2.0, iterations), 8);
    EXPECT_EQ(table[2], (std::vector<std::string>{"1100.46", w, w, w, ""}));
    EXPECT_EQ(table[1], (std::vector<std::string>{"1070.00", w, w, w, "keep"}));
}

TEST(CTorqueandDragChecks, StretchAndTwist) {
    // 100 klbs on 1000 ft of 5 x 4.276 in pipe: T L / (A E) = 100000 x 12000 / (5.27457 x 3e7).
    EXPECT_NEAR(CTorqueandDrag::CalcStretchIncrement(0.0, 1000.0, 100.0, 0.224808943, 25.0, 4.276 * 4.276), 7.5835,
                5e-5);
    EXPECT_NEAR(CTorqueandDrag::CalcStretchIncrement(1.0, 1000.0, 100.0, 0.224808943, 25.0, 4.276 * 4.276), 8.5835,
                5e-5);
    // 10 kftlbs over 10,000 ft: 10 x 1000 / (290.689 x 50.16) x 10 wraps.
    EXPECT_NEAR(CTorqueandDrag::CalcTwistIncrement(0.0, 10.0, 0.737562, 10000.0, 625.0, std::pow(4.276, 4)), 6.858,
                5e-4);
    EXPECT_NEAR(CTorqueandDrag::CalcTwistIncrement(2.0, 10.0, 0.737562, 10000.0, 625.0, std::pow(4.276, 4)), 8.858,
                5e-4);
}
