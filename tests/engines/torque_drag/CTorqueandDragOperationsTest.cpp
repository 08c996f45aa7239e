// The operations of the torque-and-drag run against the textbook soft-string
// model: hook loads and torque in a straight inclined hole, a vertical
// frictionless string where every operation weighs the buoyed string,
// apparent loads, buckling detection, the operations summary and the pipe
// limits.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/torque_drag/TorqueDragRun.h"
#include "tests/engines/torque_drag/TorqueDragTestRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace {

using torque_drag_test::Component;
using torque_drag_test::Station;

constexpr double kDegree = 3.141592654 / 180.0;

// Pipe of 5 in OD whose air weight, 34.3712 lb/ft, is 3.406 lb/ft per sq in
// of steel: in 8.33 ppg mud it weighs 30 lb/ft buoyed, and the mud pressure
// on its bottom is exactly that buoyancy.
constexpr const char* kAirWeight = "34.3712";
const std::string kPipeId = FormatFixed(std::sqrt(25.0 - 34.3712 / 3.406 / 0.7853981635), 6);

// A straight hole of `length` ft at `inclination` degrees from the surface,
// stations every 100 ft, one string of that pipe, 8.5 in open hole, 8.33 ppg,
// no flow, tool joints and contact correction off; the bit at the bottom.
TorqueDragInputs StraightHole(double inclination, double length, const char* cased, const char* open) {
    TorqueDragInputs in;
    const int stations = static_cast<int>(length / 100.0);
    for (int k = 0; k <= stations; ++k)
        in.m_stations.push_back(Station(100.0 * k, inclination, 30.0, 100.0 * k * std::cos(inclination * kDegree)));
    in.m_nStationCount = stations;
    in.m_components = {std::vector<std::string>(62), Component("5", kPipeId.c_str(), kAirWeight, 10, "50000")};
    in.m_wellGeometry = {{"", "Type", "MD (ft)", "TVD (ft)", "ID (in)"}, {"1", "0", "50000", "", "8.5"}};
    in.m_frictionFactors = {{"", "Cased Hole FF", "Open Hole FF"}, {"1", cased, open}};
    in.m_strMudWeight = "8.33";
    in.m_strCalcDepth = FormatFixed(length, 2);
    in.m_strPipeSpeed = "0";
    in.m_strRpm = "100";
    in.m_strPv = "15";
    in.m_dYp = 10.0;
    in.m_bSnapshot = 1;
    return in;
}

TorqueDragRunResult RunOperationsCase(const TorqueDragInputs& in, int torqueUnit = 1) {
    CTorqueandDrag engine;
    engine.m_nTorqueUnit = torqueUnit;
    return engine.RunTorqueAndDrag(in);
}

const TorqueDragDepthRow& LastDepth(const TorqueDragRunResult& result) {
    return result.m_results.m_depths.back();
}

} // namespace

// The textbook model: PU = W (cos i + mu sin i), SO = W (cos i - mu sin i),
// rotating W cos i and torque mu W sin i r, each within 0.1 %.
TEST(CTorqueandDragOperations, StraightInclinedHoleGivesTheTextbookLoads) {
    const TorqueDragRunResult result = RunOperationsCase(StraightHole(60.0, 1000.0, "0.3", "0.3"));
    ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
    ASSERT_EQ(result.m_results.m_depths.size(), 1u);
    const TorqueDragDepthRow& row = LastDepth(result);
    ASSERT_EQ(row.m_pairs.size(), 1u);
    const TorqueDragPairSurface& pair = row.m_pairs[0];
    const double w = 30.0, mu = 0.3, c = std::cos(60.0 * kDegree), s = std::sin(60.0 * kDegree);
    EXPECT_NEAR(pair.m_dPickUp, w * (c + mu * s), 22.79 * 1e-3);                 // 22.79 klbs
    EXPECT_NEAR(pair.m_dSlackOff, w * (c - mu * s), 7.21 * 1e-3);                // 7.21 klbs
    EXPECT_NEAR(row.m_dRotatingOffBottom, w * c, 15.0 * 1e-3);                   // 15.00 klbs
    EXPECT_NEAR(pair.m_dOffBottomTorque, mu * w * s * 2.5 / 12.0, 1.624 * 1e-3); // 1.624 kftlbs
    // Without WOB on bottom is off bottom; without pipe speed reaming moves
    // the string along the hole without axial friction, and all the friction
    // turns it.
    EXPECT_DOUBLE_EQ(pair.m_dOnBottomTorque, pair.m_dOffBottomTorque);
    EXPECT_NEAR(pair.m_dReamingIn, row.m_dRotatingOffBottom, 1e-9);
    EXPECT_NEAR(pair.m_dReamingOut, row.m_dRotatingOffBottom, 1e-9);
    EXPECT_NEAR(pair.m_dReamingInTorque, pair.m_dOffBottomTorque, 1e-9);
    EXPECT_NEAR(pair.m_dReamingOutTorque, pair.m_dOffBottomTorque, 1e-9);

    // The same torque in kN m and ft lbs.
    const TorqueDragRunResult metric = RunOperationsCase(StraightHole(60.0, 1000.0, "0.3", "0.3"), 2);
    EXPECT_NEAR(LastDepth(metric).m_pairs[0].m_dOffBottomTorque, pair.m_dOffBottomTorque * 1.3558179483314, 1e-9);
    const TorqueDragRunResult footPounds = RunOperationsCase(StraightHole(60.0, 1000.0, "0.3", "0.3"), 3);
    EXPECT_NEAR(LastDepth(footPounds).m_pairs[0].m_dOffBottomTorque, pair.m_dOffBottomTorque * 1000.0, 1e-6);
}

// A pipe speed shares the reaming friction between the axial and the
// tangential direction as the pipe's velocities do.
TEST(CTorqueandDragOperations, ReamingSplitsTheFrictionBySpeed) {
    TorqueDragInputs in = StraightHole(60.0, 1000.0, "0.3", "0.3");
    in.m_strPipeSpeed = "60";
    in.m_strRpm = "60";
    const TorqueDragRunResult result = RunOperationsCase(in);
    ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
    const TorqueDragDepthRow& row = LastDepth(result);
    const TorqueDragPairSurface& pair = row.m_pairs[0];
    // v = 60 ft/min in m/s; u = pi x 5 in x 60 rpm in m/s.
    const double v = 60.0 * 0.3048 / 60.0;
    const double u = 3.141592654 * 5.0 * 0.0254;
    const double axial = v / std::hypot(u, v);
    const double tangential = u / std::hypot(u, v);
    const double friction = pair.m_dPickUp - row.m_dRotatingOffBottom;
    EXPECT_NEAR(pair.m_dReamingOut - row.m_dRotatingOffBottom, axial * friction, 1e-9);
    EXPECT_NEAR(row.m_dRotatingOffBottom - pair.m_dReamingIn, axial * friction, 1e-9);
    EXPECT_NEAR(pair.m_dReamingOutTorque, tangential * pair.m_dOffBottomTorque, 1e-9);
}

// Vertical and frictionless: every operation weighs the buoyed string plus
// its block weight; the loads at the bit come back as they went in.
TEST(CTorqueandDragOperations, VerticalFrictionlessStringWeighsItsBuoyedWeight) {
    TorqueDragInputs in = StraightHole(0.0, 10000.0, "0", "0");
    in.m_strBlockPickUp = "5";
    in.m_strBlockSlackOff = "3";
    in.m_strBlockWeight = "4";
    in.m_strWobSliding = "20";
    in.m_strWobRotating = "15";
    in.m_strOverpull = "50";
    in.m_strBitTorque = "2";
    in.m_strPipeSpeed = "30";
    const TorqueDragRunResult result = RunOperationsCase(in);
    ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
    const TorqueDragDepthRow& row = LastDepth(result);
    const TorqueDragPairSurface& pair = row.m_pairs[0];
    const double w = row.m_dRotatingOffBottom - 4.0;
    EXPECT_NEAR(w, 300.0, 0.3);
    EXPECT_NEAR(pair.m_dPickUp, w + 5.0, 1e-9);
    EXPECT_NEAR(pair.m_dSlackOff, w + 3.0, 1e-9);
    EXPECT_NEAR(pair.m_dReamingIn, w + 3.0, 1e-9);
    EXPECT_NEAR(pair.m_dReamingOut, w + 5.0, 1e-9);
    EXPECT_NEAR(pair.m_dSliding, w + 3.0 - 20.0, 1e-9);
    EXPECT_NEAR(row.m_dRotatingOnBottom, w + 4.0 - 15.0, 1e-9);
    EXPECT_NEAR(pair.m_dApparentWob, 20.0, 1e-9);
    EXPECT_NEAR(pair.m_dApparentOverpull, 50.0, 1e-9);
    // RPM above 0: only the bit on bottom turns against the rock; no
    // friction adds any torque.
    EXPECT_EQ(pair.m_dOffBottomTorque, 0.0);
    EXPECT_NEAR(pair.m_dOnBottomTorque, 2.0, 1e-12);

    // Actual overpull 0, 20, ..., 180 and WOB 0, 5, ..., 45 come back alike.
    const TorqueDragResults& r = result.m_results;
    ASSERT_EQ(r.m_apparentOverpull.size(), 10u);
    ASSERT_EQ(r.m_apparentWob.size(), 10u);
    for (size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(r.m_apparentOverpull[k].m_dActual, 20.0 * k);
        EXPECT_EQ(r.m_apparentWob[k].m_dActual, 5.0 * k);
        ASSERT_EQ(r.m_apparentOverpull[k].m_apparent.size(), 1u);
        EXPECT_NEAR(r.m_apparentOverpull[k].m_apparent[0], 20.0 * k, 1e-9);
        EXPECT_NEAR(r.m_apparentWob[k].m_apparent[0], 5.0 * k, 1e-9);
    }

    // Along the string the effective tension falls to 0 at the bit, and the
    // mud pressure on the pipe is the hydrostatic head.
    ASSERT_EQ(r.m_profile.size(), 100u);
    EXPECT_NEAR(r.m_profile.front().m_dRotatingOffBottom, w, 1e-9);
    EXPECT_NEAR(r.m_profile.back().m_dTopDepth, 9900.0, 1e-9);
    EXPECT_NEAR(r.m_profile.back().m_dRotatingOffBottom, w / 100.0, 1e-3);
    EXPECT_NEAR(r.m_profile.back().m_dExternalPressure, 10000.0 * 8.33 * 0.052, 1e-6);
    EXPECT_NEAR(r.m_profile.back().m_dInternalPressure, 10000.0 * 8.33 * 0.052, 1e-6);
    for (const TorqueDragProfileRow& element : r.m_profile) {
        EXPECT_EQ(element.m_pairs[0].m_dOffBottomTorque, 0.0);
        EXPECT_EQ(element.m_pairs[0].m_dReamingInTorque, 0.0);
        EXPECT_NEAR(element.m_pairs[0].m_dOnBottomTorque, 2.0, 1e-12);
    }
}

// The bit torque belongs to drilling on bottom: off bottom and reaming the
// surface torque is mu x sum of (buoyed weight x sin i) x contact radius, at
// every bit depth; on bottom it adds the bit torque when the pipe turns.
TEST(CTorqueandDragOperations, OnlyRotatingOnBottomCarriesTheBitTorque) {
    struct Case {
        const char* what;
        double inclination;
        const char* friction;
        const char* rpm;
        double bitTorque; // expected on top of the friction on bottom
    } cases[] = {
        {"vertical, no friction", 0.0, "0", "100", 3.54},
        {"vertical, friction", 0.0, "0.3", "100", 3.54},
        {"30 deg", 30.0, "0.3", "100", 3.54},
        {"30 deg, not turning", 30.0, "0.3", "0", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TorqueDragInputs in = StraightHole(c.inclination, 2000.0, c.friction, c.friction);
        in.m_bSnapshot = 0;
        in.m_strBitTorque = "3.54";
        in.m_strRpm = c.rpm;
        const TorqueDragRunResult result = RunOperationsCase(in);
        ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
        ASSERT_EQ(result.m_results.m_depths.size(), 200u);
        for (const TorqueDragDepthRow& row : result.m_results.m_depths) {
            const TorqueDragPairSurface& pair = row.m_pairs[0];
            // 30 lb/ft buoyed over the hanging length, at a 2.5 in radius.
            const double friction =
                CAtof(c.friction) * 30.0 * row.m_dBitDepth / 1000.0 * std::sin(c.inclination * kDegree) * 2.5 / 12.0;
            EXPECT_NEAR(pair.m_dOffBottomTorque, friction, 1e-3 * friction + 1e-12) << row.m_dBitDepth;
            EXPECT_NEAR(pair.m_dOnBottomTorque, pair.m_dOffBottomTorque + c.bitTorque, 1e-9) << row.m_dBitDepth;
            // No pipe speed: reaming turns the string against all its
            // friction, and without rotation it has no torque at all.
            const double reaming = CAtof(c.rpm) > 0.0 ? pair.m_dOffBottomTorque : 0.0;
            EXPECT_NEAR(pair.m_dReamingInTorque, reaming, 1e-9) << row.m_dBitDepth;
            EXPECT_NEAR(pair.m_dReamingOutTorque, reaming, 1e-9) << row.m_dBitDepth;
        }
    }
}

// A hand case in a curve, where friction makes the hook see more or less
// than is applied at the bit: apparent = applied + |seen - applied|.
TEST(CTorqueandDragOperations, ApparentLoadsInABuild) {
    TorqueDragInputs in = StraightHole(0.0, 3000.0, "0.3", "0.3");
    // Build 3 deg/100 ft from 1,000 ft.
    double tvd = 0.0, inclination = 0.0;
    in.m_stations.clear();
    in.m_stations.push_back(Station(0, 0, 30, 0));
    for (int k = 1; k <= 30; ++k) {
        const double next = k <= 10 ? 0.0 : 3.0 * (k - 10);
        tvd += 50.0 * (std::cos(inclination * kDegree) + std::cos(next * kDegree));
        inclination = next;
        in.m_stations.push_back(Station(100.0 * k, inclination, 30.0, tvd));
    }
    in.m_strWobSliding = "20";
    in.m_strOverpull = "40";
    const TorqueDragRunResult result = RunOperationsCase(in);
    ASSERT_EQ(result.m_bSuccess, 1);
    const TorqueDragPairSurface& pair = LastDepth(result).m_pairs[0];
    const double seenWob = pair.m_dSlackOff - pair.m_dSliding;
    const double seenOverpull = pair.m_dNominalExpansion - pair.m_dPickUp;
    EXPECT_GT(std::fabs(seenWob - 20.0), 0.01);
    EXPECT_GT(std::fabs(seenOverpull - 40.0), 0.01);
    EXPECT_NEAR(pair.m_dApparentWob, 20.0 + std::fabs(seenWob - 20.0), 1e-9);
    EXPECT_NEAR(pair.m_dApparentOverpull, 40.0 + std::fabs(seenOverpull - 40.0), 1e-9);
    // Pulling in a build presses the pipe into the high side: more than the
    // straight-hole friction, less than the weight alone would give.
    EXPECT_GT(pair.m_dPickUp, LastDepth(result).m_dRotatingOffBottom);
    EXPECT_LT(pair.m_dSlackOff, LastDepth(result).m_dRotatingOffBottom);
}

// Buckling detection: the last test that holds names the cell; no WOB, no
// buckling. 5 in pipe in 8.5 in hole at 85 degrees buckles sinusoidally
// near 63 klbs of compression and helically near 2.83 times that.
TEST(CTorqueandDragOperations, BucklingDetectionCells) {
    const struct Case {
        const char* name;
        const char* wobSliding;
        const char* wobRotating;
        const char* cell;
        const char* slideMark;
        const char* onBottomMark;
    } cases[] = {
        {"nothing on the bit", "0", "0", "-", "", ""},
        {"sliding, sinusoidal", "80", "0", "SIN w/ Sliding", "SIN", ""},
        {"sliding, helical", "200", "0", "HEL w/ Sliding", "HEL", ""},
        {"rotating on bottom too", "200", "200", "HEL w/ Rot on Btm", "HEL", "HEL"},
    };
    for (const Case& c : cases) {
        TorqueDragInputs in = StraightHole(85.0, 3000.0, "0.2", "0.2");
        in.m_strWobSliding = c.wobSliding;
        in.m_strWobRotating = c.wobRotating;
        const TorqueDragRunResult result = RunOperationsCase(in);
        ASSERT_EQ(result.m_bSuccess, 1) << c.name;
        EXPECT_EQ(LastDepth(result).m_pairs[0].m_strBuckling, c.cell) << c.name;
        const TextRows& summary = result.m_results.m_tndSummary;
        ASSERT_GE(summary.size(), 6u) << c.name;
        EXPECT_EQ(summary[2][5], c.onBottomMark) << c.name;
        EXPECT_EQ(summary[5][5], c.slideMark) << c.name;
        EXPECT_EQ(summary[4][5], "") << c.name; // Tripping Out is never marked
    }
}

// The summary: rotating rows, then each operation once per pair, the
// friction factors of the pair, and the margins to buckling.
TEST(CTorqueandDragOperations, SummaryRowsPerOperationAndPair) {
    TorqueDragInputs in = StraightHole(60.0, 1000.0, "0.2", "0.3");
    in.m_frictionFactors.push_back({"2", "0.15", "0.25"});
    in.m_strBitTorque = "3.5";
    const TorqueDragRunResult result = RunOperationsCase(in);
    ASSERT_EQ(result.m_bSuccess, 1);
    const TextRows& summary = result.m_results.m_tndSummary;
    ASSERT_EQ(summary.size(), 13u);
    EXPECT_EQ(summary[0][0], "Operation                ");
    EXPECT_EQ(summary[0][1], "Surface Wt (klbs)");
    EXPECT_EQ(summary[0][2], "Surface Tq (kftlbs)");
    const char* names[] = {"Rotating Off Bottom", "Rotating On Bottom", "Tripping In",    "Tripping In",
                           "Tripping Out",        "Tripping Out",       "Slide Drilling", "Slide Drilling",
                           "Reaming In",          "Reaming In",         "Reaming Out",    "Reaming Out"};
    for (size_t r = 1; r < summary.size(); ++r) {
        ASSERT_EQ(summary[r].size(), 11u);
        EXPECT_EQ(summary[r][0], names[r - 1]) << r;
    }
    EXPECT_EQ(summary[1][6], "-");
    EXPECT_EQ(summary[2][7], "-");
    EXPECT_EQ(summary[3][6], "0.30"); // open hole, then cased hole
    EXPECT_EQ(summary[3][7], "0.20");
    EXPECT_EQ(summary[4][6], "0.25");
    EXPECT_EQ(summary[4][7], "0.15");
    EXPECT_EQ(summary[7][2], "3.50"); // slide drilling turns with the bit torque
    const double offBottom = LastDepth(result).m_pairs[0].m_dOffBottomTorque;
    EXPECT_EQ(summary[1][2], FormatFixed(offBottom, 2)); // friction alone
    EXPECT_EQ(summary[2][2], FormatFixed(offBottom + 3.5, 2));
    EXPECT_EQ(summary[1][8], "100.00");
    EXPECT_EQ(summary[1][1], FormatFixed(LastDepth(result).m_dRotatingOffBottom, 2));
    EXPECT_EQ(summary[5][1], FormatFixed(LastDepth(result).m_pairs[0].m_dPickUp, 2));

    const std::regex margin(R"(-?\d+\.\d\d\(klbs\) @ \d+\.\d\d\(ft\))");
    EXPECT_TRUE(std::regex_match(result.m_results.m_strTndSinBucklingMargin, margin))
        << result.m_results.m_strTndSinBucklingMargin;
    EXPECT_TRUE(std::regex_match(result.m_results.m_strTndHelBucklingMargin, margin));

    // Component tops at the last bit depth: the one string reaches the surface.
    ASSERT_EQ(result.m_results.m_tndComponentDepths.size(), 2u);
    EXPECT_EQ(result.m_results.m_tndComponentDepths[1][1], "0.00");
}

// The outer string's own factors: the slack-off factor in both cells of the
// running-in rows, the pick-up factor in those of the pulling rows.
TEST(CTorqueandDragOperations, SummaryShowsTheOuterStringFactors) {
    TorqueDragInputs in = StraightHole(60.0, 1000.0, "0.2", "0.3");
    in.m_outerString.m_dPickUpFriction = 0.4;
    in.m_outerString.m_dSlackOffFriction = 0.25;
    const TorqueDragRunResult result = RunOperationsCase(in);
    ASSERT_EQ(result.m_bSuccess, 1);
    const TextRows& summary = result.m_results.m_tndSummary;
    ASSERT_EQ(summary.size(), 8u);
    const struct {
        size_t row;
        const char* factor;
    } expected[] = {{3, "0.25"}, {4, "0.40"}, {5, "0.25"}, {6, "0.25"}, {7, "0.40"}};
    for (const auto& e : expected) {
        EXPECT_EQ(summary[e.row][6], e.factor) << summary[e.row][0];
        EXPECT_EQ(summary[e.row][7], e.factor) << summary[e.row][0];
    }
    // Pick-up takes the pick-up factor, slack-off the slack-off factor.
    const TorqueDragDepthRow& row = LastDepth(result);
    // W = 30 klbs buoyed (see kAirWeight): PU - ROT = 0.4 W sin 60 = 10.392,
    // ROT - SO = 0.25 W sin 60 = 6.495, within 0.1 %.
    const double w = 30.0;
    EXPECT_NEAR(row.m_pairs[0].m_dPickUp - row.m_dRotatingOffBottom, 0.4 * w * std::sin(60.0 * kDegree), 0.0104);
    EXPECT_NEAR(row.m_dRotatingOffBottom - row.m_pairs[0].m_dSlackOff, 0.25 * w * std::sin(60.0 * kDegree), 0.0065);
}

// Tensile limits: none typed is -999.25 and never warns; one below the
// pick-up load warns.
TEST(CTorqueandDragOperations, TensileLimitWarning) {
    const struct Case {
        const char* limit;
        double expected;
        const char* warning;
    } cases[] = {
        {"0", -999.25, ""},
        {"500", 500.0, ""},
        {"10", 10.0, "Warning pipe tensile limit exceeded"},
    };
    for (const Case& c : cases) {
        TorqueDragInputs in = StraightHole(30.0, 1000.0, "0.2", "0.2");
        in.m_components[1][5 + 11] = c.limit; // drill pipe "Tensile Yield (klbs)"
        const TorqueDragRunResult result = RunOperationsCase(in);
        ASSERT_EQ(result.m_bSuccess, 1) << c.limit;
        ASSERT_FALSE(result.m_results.m_profile.empty());
        EXPECT_EQ(result.m_results.m_profile.front().m_dTensileLimit, c.expected) << c.limit;
        EXPECT_EQ(result.m_results.m_strTensileWarning, c.warning) << c.limit;
    }
}

// Drilling mode: one row of surface loads per bit depth, deeper is heavier.
TEST(CTorqueandDragOperations, DrillingModeGivesOneRowPerBitDepth) {
    TorqueDragInputs in = StraightHole(30.0, 1000.0, "0.2", "0.2");
    in.m_bSnapshot = 0;
    in.m_dStepInterval = 250.0;
    const TorqueDragRunResult result = RunOperationsCase(in);
    ASSERT_EQ(result.m_bSuccess, 1);
    const std::vector<TorqueDragDepthRow>& depths = result.m_results.m_depths;
    ASSERT_EQ(depths.size(), 4u);
    for (size_t k = 0; k < depths.size(); ++k) {
        EXPECT_NEAR(depths[k].m_dBitDepth, 250.0 * (k + 1), 1e-9);
        if (k > 0) {
            EXPECT_GT(depths[k].m_pairs[0].m_dPickUp, depths[k - 1].m_pairs[0].m_dPickUp);
        }
    }
}

// An empty annulus down to the fluid level: no mud pressure outside above it.
TEST(CTorqueandDragOperations, FluidLevelEmptiesTheAnnulusAboveIt) {
    TorqueDragInputs in = StraightHole(0.0, 5000.0, "0.2", "0.2");
    in.m_dFluidLevel = 2000.0;
    const TorqueDragRunResult result = RunOperationsCase(in);
    ASSERT_EQ(result.m_bSuccess, 1);
    const std::vector<TorqueDragProfileRow>& profile = result.m_results.m_profile;
    ASSERT_EQ(profile.size(), 50u);
    EXPECT_EQ(profile[9].m_dExternalPressure, 0.0); // 1,000 ft
    EXPECT_NEAR(profile.back().m_dExternalPressure, 3000.0 * 8.33 * 0.052, 1e-6);
    EXPECT_NEAR(profile.back().m_dInternalPressure, 5000.0 * 8.33 * 0.052, 1e-6);
}

// 7 in casing with one centraliser every 40 ft, each dragging 1 klbs
// through the hole: 25 of them over 1,000 ft add 25 klbs to pick-up and take
// 25 klbs off slack-off; the standoff table has a row for every element.
TEST(CTorqueandDragOperations, CentralisersDragAndStandOff) {
    TorqueDragInputs in = StraightHole(60.0, 1000.0, "0.2", "0.2");
    in.m_components[1] = Component("7", "6.276", "26", 15, "50000",
                                   {{4, "40"}, {5, "9"}, {15, "7"}, {17, "1"}, {18, "Bow-Spring"}, {19, "9"}});
    CTorqueandDrag plain;
    const TorqueDragRunResult without = plain.RunTorqueAndDrag(in);
    CTorqueandDrag bowSprings;
    bowSprings.m_bBowSpringForce = 1;
    const TorqueDragRunResult with = bowSprings.RunTorqueAndDrag(in);
    ASSERT_EQ(without.m_bSuccess, 1) << without.m_strErrorMessage;
    ASSERT_EQ(with.m_bSuccess, 1);
    EXPECT_NEAR(LastDepth(with).m_pairs[0].m_dPickUp - LastDepth(without).m_pairs[0].m_dPickUp, 25.0, 1e-3);
    EXPECT_NEAR(LastDepth(without).m_pairs[0].m_dSlackOff - LastDepth(with).m_pairs[0].m_dSlackOff, 25.0, 1e-3);
    EXPECT_NEAR(LastDepth(with).m_dRotatingOffBottom, LastDepth(without).m_dRotatingOffBottom, 1e-9);

    const TextRows& standoff = with.m_results.m_standoff;
    ASSERT_EQ(standoff.size(), 11u);
    EXPECT_EQ(standoff[0][0], "Depth(ft)");
    EXPECT_EQ(standoff[0][10], "Side Force (klbs)/40ft");
    for (size_t r = 1; r < standoff.size(); ++r) {
        ASSERT_GE(standoff[r].size(), 7u) << r;
        const double midJoint = CAtof(standoff[r][5]);
        EXPECT_GE(midJoint, 0.0) << r;
        EXPECT_LE(midJoint, 100.0) << r;
    }
    ASSERT_EQ(with.m_results.m_tndCentralizers.size(), 1u);
    EXPECT_EQ(with.m_results.m_tndCentralizers[0][0], "Centralizer Type");
}

// With an outer string the largest pull at the bottom before a tensile
// limit is reached; none without one.
TEST(CTorqueandDragOperations, MaxPullAtTheBottomOfAnOuterString) {
    TorqueDragInputs in = StraightHole(30.0, 2000.0, "0.2", "0.2");
    in.m_components[1][5 + 11] = "300";
    const TorqueDragRunResult plain = RunOperationsCase(in);
    ASSERT_EQ(plain.m_bSuccess, 1);
    EXPECT_EQ(LastDepth(plain).m_dMaxPullAtBottom, -999.25);
    in.m_outerString = {500.0, 7.0, 6.276, 26.0, 0.0, 0.0};
    const TorqueDragRunResult outer = RunOperationsCase(in);
    ASSERT_EQ(outer.m_bSuccess, 1);
    const double pull = LastDepth(outer).m_dMaxPullAtBottom;
    // 300 klbs less the buoyed string hanging above the bottom.
    EXPECT_GT(pull, 150.0);
    EXPECT_LT(pull, 300.0);
    // The string with the outer string inside it pulls heavier.
    EXPECT_GT(LastDepth(outer).m_pairs[0].m_dPickUp, LastDepth(outer).m_pairs[0].m_dInnerPickUp);
}

// Fatigue and casing wear rows, one per element under a heading.
TEST(CTorqueandDragOperations, FatigueAndCasingWearTables) {
    TorqueDragInputs in = StraightHole(30.0, 1000.0, "0.2", "0.3");
    in.m_wellGeometry = {
        {"", "Type", "MD (ft)", "TVD (ft)", "ID (in)"}, {"1", "1", "600", "", "8.835"}, {"2", "0", "50000", "", "8.5"}};
    in.m_nCalcCasingWear = 1;
    in.m_strRop = "50";
    in.m_strCasingWearFactor = "5";
    in.m_strSideForceLength = "30";
    const TorqueDragRunResult result = RunOperationsCase(in);
    ASSERT_EQ(result.m_bSuccess, 1);
    const TextRows& fatigue = result.m_results.m_fatigue;
    ASSERT_EQ(fatigue.size(), 11u);
    EXPECT_EQ(fatigue[0][1], "Actual Dogleg");
    EXPECT_EQ(fatigue[10][0], "1000.00");
    EXPECT_EQ(fatigue[10][1], "0.000"); // a straight hole
    const TextRows& wear = result.m_results.m_casingWear;
    ASSERT_EQ(wear.size(), 11u);
    EXPECT_EQ(wear[0][1], "Casing Wear Rotating");
    EXPECT_EQ(wear[0][2], "Casing Wear SO @ CH 0.20 OH 0.30");
    EXPECT_EQ(wear[3][0], "300.00");
    // In the casing at 300 ft: 15 lbf/ft (30 lb/ft at 30 deg) against the 5
    // in pipe turning at 100 rpm for (1000 - 300) / 50 = 14 h with the wear
    // factor 5 wear 5e-10 x 15 x pi x 5 x 60 x 100 x 14 = 0.0099 in^3/ft, a
    // groove of 0.00322 in in the 8.835 in casing; rotating or slacking off,
    // a straight hole presses the pipe alike.
    EXPECT_NEAR(CAtof(wear[3][1]), 0.00322, 5e-5);
    EXPECT_NEAR(CAtof(wear[3][2]), 0.00322, 5e-5);
    EXPECT_EQ(CAtof(wear[10][2]), 0.0); // open hole wears no casing
    // Side forces in kdaN (the pipe's weight in kg/m) wear the same groove.
    TorqueDragInputs metricForce = in;
    metricForce.m_nWeightUnit = 3;
    metricForce.m_components[1][6] = FormatFixed(34.3712 * 0.45359237 / 0.3048, 4);
    const TorqueDragRunResult kdaN = RunOperationsCase(metricForce);
    ASSERT_EQ(kdaN.m_bSuccess, 1);
    EXPECT_NEAR(CAtof(kdaN.m_results.m_casingWear[3][2]), 0.00322, 5e-5);
    // The wear does not depend on the length the side forces are shown per.
    in.m_strSideForceLength = "0";
    const TorqueDragRunResult unscaled = RunOperationsCase(in);
    ASSERT_EQ(unscaled.m_bSuccess, 1);
    EXPECT_EQ(unscaled.m_results.m_casingWear[3], wear[3]);
}

// Resampled survey rows start with a row of zeros before the station at the
// surface: the element between them has no length and changes nothing.
TEST(CTorqueandDragOperations, LeadingZeroRowIsNoElement) {
    const TorqueDragInputs plain = StraightHole(60.0, 1000.0, "0.3", "0.3");
    TorqueDragInputs zeroRow = plain;
    zeroRow.m_stations.insert(zeroRow.m_stations.begin(), NumericSurveyRow{});
    zeroRow.m_nStationCount += 1;
    const TorqueDragRunResult a = RunOperationsCase(plain);
    const TorqueDragRunResult b = RunOperationsCase(zeroRow);
    ASSERT_EQ(b.m_bSuccess, 1);
    EXPECT_NEAR(LastDepth(b).m_pairs[0].m_dPickUp, LastDepth(a).m_pairs[0].m_dPickUp, 1e-9);
    EXPECT_NEAR(LastDepth(b).m_pairs[0].m_dSlackOff, LastDepth(a).m_pairs[0].m_dSlackOff, 1e-9);
    EXPECT_NEAR(LastDepth(b).m_pairs[0].m_dOffBottomTorque, LastDepth(a).m_pairs[0].m_dOffBottomTorque, 1e-9);
    // The top row of the profile holds the load at the hook.
    EXPECT_NEAR(b.m_results.m_profile.front().m_pairs[0].m_dPickUp, LastDepth(b).m_pairs[0].m_dPickUp, 1e-9);
}

// With buckling friction, a helically buckled string in a curve presses
// harder on the wall: sliding in a build hangs up more.
TEST(CTorqueandDragOperations, HelicalBucklingAddsContactFriction) {
    TorqueDragInputs in = StraightHole(0.0, 3000.0, "0.3", "0.3");
    double tvd = 0.0, inclination = 0.0;
    in.m_stations.clear();
    in.m_stations.push_back(Station(0, 0, 30, 0));
    for (int k = 1; k <= 30; ++k) {
        const double next = k <= 10 ? 0.0 : 4.0 * (k - 10);
        tvd += 50.0 * (std::cos(inclination * kDegree) + std::cos(next * kDegree));
        inclination = next;
        in.m_stations.push_back(Station(100.0 * k, inclination, 30.0, tvd));
    }
    in.m_strWobSliding = "200";
    const TorqueDragRunResult without = RunOperationsCase(in);
    in.m_nBucklingFriction = 1;
    const TorqueDragRunResult with = RunOperationsCase(in);
    ASSERT_EQ(with.m_bSuccess, 1);
    EXPECT_EQ(LastDepth(with).m_pairs[0].m_strBuckling.substr(0, 3), "HEL");
    EXPECT_LT(LastDepth(with).m_pairs[0].m_dSliding, LastDepth(without).m_pairs[0].m_dSliding - 0.01);
    // Pulling does not buckle.
    EXPECT_DOUBLE_EQ(LastDepth(with).m_pairs[0].m_dPickUp, LastDepth(without).m_pairs[0].m_dPickUp);
}

// The same string in metres, millimetres, kg/m, SG and kdaN gives the same
// loads in kdaN and kN m.
TEST(CTorqueandDragOperations, MetricTwinGivesTheSameLoads) {
    constexpr double kMetresPerFoot = 0.3048;
    const TorqueDragInputs oilfield = StraightHole(60.0, 1000.0, "0.3", "0.3");
    TorqueDragInputs metric = oilfield;
    for (NumericSurveyRow& row : metric.m_stations) {
        row[1] *= kMetresPerFoot;
        row[4] *= kMetresPerFoot;
    }
    metric.m_nLengthUnit = 3;
    metric.m_nDiameterUnit = 2;
    metric.m_nWeightUnit = 3;
    metric.m_nMudWeightUnit = 2;
    metric.m_components[1][2] = FormatFixed(5.0 * 25.4, 9);
    metric.m_components[1][3] = FormatFixed(CAtof(kPipeId) * 25.4, 9);
    metric.m_components[1][6] = FormatFixed(34.3712 * 0.45359237 / 0.3048, 9); // lb/ft in kg/m
    metric.m_wellGeometry[1][4] = FormatFixed(8.5 * 25.4, 9);
    metric.m_strMudWeight = FormatFixed(8.33 / 8.3454, 12);
    metric.m_strCalcDepth = FormatFixed(1000.0 * kMetresPerFoot, 9);
    const TorqueDragRunResult a = RunOperationsCase(oilfield);
    const TorqueDragRunResult b = RunOperationsCase(metric, 2);
    ASSERT_EQ(b.m_bSuccess, 1) << b.m_strErrorMessage;
    const double kdaNPerKlbs = 0.44482216152605;
    const TorqueDragPairSurface& pa = LastDepth(a).m_pairs[0];
    const TorqueDragPairSurface& pb = LastDepth(b).m_pairs[0];
    EXPECT_NEAR(pb.m_dPickUp, pa.m_dPickUp * kdaNPerKlbs, 1e-5);
    EXPECT_NEAR(pb.m_dSlackOff, pa.m_dSlackOff * kdaNPerKlbs, 1e-5);
    EXPECT_NEAR(LastDepth(b).m_dRotatingOffBottom, LastDepth(a).m_dRotatingOffBottom * kdaNPerKlbs, 1e-5);
    EXPECT_NEAR(pb.m_dOffBottomTorque, pa.m_dOffBottomTorque * 1.3558179483314, 1e-6);
    EXPECT_NEAR(LastDepth(b).m_dBitDepth, 1000.0 * kMetresPerFoot, 1e-6);
    EXPECT_NEAR(b.m_results.m_profile.back().m_dOd, 127.0, 1e-9);
}

// Circulating: at the bit the pressure inside exceeds the annulus pressure
// by the bit's pressure drop; up the string the pipe and annulus losses add
// to the pressure the pumps hold at the top.
TEST(CTorqueandDragOperations, CirculatingPressures) {
    TorqueDragInputs in = StraightHole(0.0, 5000.0, "0.2", "0.2");
    in.m_dFlowRate = 400.0;
    in.m_dBitNozzleArea = 0.5;
    const TorqueDragRunResult result = RunOperationsCase(in);
    ASSERT_EQ(result.m_bSuccess, 1);
    const double bitDrop = result.m_setup.m_dBitPressureDrop;
    ASSERT_GT(bitDrop, 100.0);
    const TorqueDragResults& r = result.m_results;
    const TorqueDragProfileRow& bit = r.m_profile.back();
    const double hydrostatic = 5000.0 * 8.33 * 0.052;
    EXPECT_NEAR(bit.m_dInternalPressure - bit.m_dExternalPressure, bitDrop, 1e-6);
    EXPECT_GT(bit.m_dExternalPressure, hydrostatic + 1.0); // the annular losses above the bit
    EXPECT_GT(r.m_dSurfaceInternalPressure, bitDrop + (bit.m_dExternalPressure - hydrostatic) + 1.0);
    EXPECT_EQ(r.m_dSurfaceExternalPressure, 0.0);
}

// A liner run on drill pipe with another fluid inside it than the mud
// outside. By hand, per foot of string (Lubinski's effective weight, the
// pressure-area method per unit length): w_e = w - 0.052 (rho_o Ao - rho_i Ai)
// lb/ft, the steel of the typed weight (w / 3.403 sq in) and the bore of the
// typed ID, Ao = steel + bore:
//   7 in 29 lb/ft liner, ID 6.184 in: steel 8.52189, bore 30.03508 sq in;
//     full of the 10 ppg mud 29 - 0.52 x 8.52189 = 24.56862 lb/ft;
//     9.0 ppg inside: 24.56862 - 0.052 x 1 x 30.03508 = 23.00679 lb/ft;
//     14.0 ppg inside: 24.56862 + 0.052 x 4 x 30.03508 = 30.81591 lb/ft;
//   5 in 19.5 lb/ft drill pipe (mud inside): 19.5 - 0.52 x 5.73024
//     = 16.52028 lb/ft.
// So the other fluid moves the hook by (rho_o - rho_i) x 0.052 x bore x the
// TVD it fills: 1.5618 klbs lighter (9.0 ppg) and 6.2473 klbs heavier
// (14.0 ppg) per 1,000 ft of vertical liner.
// Vertical, 1,000 ft of liner under 1,000 ft of pipe: 24.56862 + 16.52028 =
// 41.0889 klbs mud-full, 39.5271 (9.0), 47.3362 (14.0). 1,050 ft of liner
// under 950 ft of pipe (the crossover inside an element): 41.4913, 39.8514,
// 48.0510. In a straight hole at 60 deg with friction mu, W the vertical
// figure: rotating W cos 60, PU = W (cos 60 + mu sin 60), SO = W (cos 60 -
// mu sin 60); mu 0.3: 41.0889 gives 20.5444, 31.2197, 9.8692; 39.5271 gives
// 19.7635, 30.0330, 9.4941; 47.3362 gives 23.6681, 35.9664, 11.3698.
TEST(CTorqueandDragOperations, ALinerWithAnotherFluidInsideWeighsWhatItsFluidsLeave) {
    const struct Case {
        const char* name;
        const char* innerFluid; // the liner's "Internal Fluid Wt", ppg
        double inclination;
        const char* linerLength;
        const char* friction;
        double rotating, pickUp, slackOff; // klbs, by hand above
    } cases[] = {
        {"vertical, mud inside", "", 0.0, "1000", "0", 41.0889, 41.0889, 41.0889},
        {"vertical, 9.0 ppg inside", "9.0", 0.0, "1000", "0", 39.5271, 39.5271, 39.5271},
        {"vertical, 14.0 ppg inside", "14.0", 0.0, "1000", "0", 47.3362, 47.3362, 47.3362},
        {"vertical, 9.0 ppg inside, crossover within an element", "9.0", 0.0, "1050", "0", 39.8514, 39.8514,
         39.8514},
        {"vertical, 14.0 ppg inside, crossover within an element", "14.0", 0.0, "1050", "0", 48.0510, 48.0510,
         48.0510},
        {"60 deg, 9.0 ppg inside, no friction", "9.0", 60.0, "1000", "0", 19.7635, 19.7635, 19.7635},
        {"60 deg, 14.0 ppg inside, no friction", "14.0", 60.0, "1000", "0", 23.6681, 23.6681, 23.6681},
        {"60 deg, mud inside, friction 0.3", "", 60.0, "1000", "0.3", 20.5444, 31.2197, 9.8692},
        {"60 deg, 9.0 ppg inside, friction 0.3", "9.0", 60.0, "1000", "0.3", 19.7635, 30.0330, 9.4941},
        {"60 deg, 14.0 ppg inside, friction 0.3", "14.0", 60.0, "1000", "0.3", 23.6681, 35.9664, 11.3698},
    };
    for (const Case& c : cases) {
        TorqueDragInputs in = StraightHole(c.inclination, 2000.0, c.friction, c.friction);
        in.m_strMudWeight = "10";
        in.m_components = {std::vector<std::string>(62),
                           Component("7", "6.184", "29", 14, c.linerLength, {{9, c.innerFluid}}),
                           Component("5", "4.276", "19.5", 10, "50000")};
        const TorqueDragRunResult result = RunOperationsCase(in);
        ASSERT_EQ(result.m_bSuccess, 1) << c.name << result.m_strErrorMessage;
        const TorqueDragDepthRow& row = LastDepth(result);
        // Friction adds a little: the lateral weight takes the buoyancy
        // factor's 65.4 ppg steel.
        const double tolerance = std::string(c.friction) == "0" ? 0.001 : 0.01;
        EXPECT_NEAR(row.m_dRotatingOffBottom, c.rotating, tolerance) << c.name;
        EXPECT_NEAR(row.m_pairs[0].m_dPickUp, c.pickUp, tolerance) << c.name;
        EXPECT_NEAR(row.m_pairs[0].m_dSlackOff, c.slackOff, tolerance) << c.name;
        // The liner at the bottom of the string is no bit: it keeps its
        // own diameters.
        ASSERT_FALSE(result.m_results.m_profile.empty()) << c.name;
        EXPECT_EQ(result.m_results.m_profile.back().m_dOd, 7.0) << c.name;
        EXPECT_EQ(result.m_results.m_profile.back().m_dId, 6.184) << c.name;
    }
}

// An outer string (an expandable liner) run over the pipe from the surface
// hangs its buoyed weight on the hook, whatever the pipe inside holds: 500
// ft of 26 lb/ft in 8.33 ppg mud in a vertical hole without friction, by
// hand 26 x 500 x (1 - 8.33 / 65.5) = 11.3467 klbs more than the pipe
// alone, whether the pipe is full of mud or typed empty.
TEST(CTorqueandDragOperations, AnOuterStringHangsItsBuoyedWeight) {
    for (const char* inner : {"", "0"}) {
        TorqueDragInputs in = StraightHole(0.0, 2000.0, "0", "0");
        in.m_components[1] = Component("5", kPipeId.c_str(), kAirWeight, 10, "50000", {{10, inner}});
        in.m_outerString = {500.0, 7.0, 6.276, 26.0, 0.0, 0.0};
        const TorqueDragRunResult result = RunOperationsCase(in);
        ASSERT_EQ(result.m_bSuccess, 1) << inner << result.m_strErrorMessage;
        const TorqueDragPairSurface& pair = LastDepth(result).m_pairs[0];
        EXPECT_NEAR(pair.m_dPickUp - pair.m_dInnerPickUp, 11.3467, 1e-4) << inner;
        EXPECT_NEAR(pair.m_dSlackOff - pair.m_dInnerSlackOff, 11.3467, 1e-4) << inner;
    }
}
