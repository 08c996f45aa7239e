// Centraliser lookup, running force, deflections, standoff rows, spacing
// search and summary, and the largest pull at the bottom of the string.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kCentPi = 3.141592654;
constexpr double kCentDeg = kCentPi / 180.0;

// 7 in x 6.276 in casing: I = pi/64 (7^4 - 6.276^4); 26 lb/ft = 2.16667 lb/in.
constexpr double kCasingInertia = 41.70324797761585;
constexpr double kCasingWeightPerInch = 26.0 / 12.0;

CentralizerInterval Interval(const char* type, double from, double to, int row) {
    CentralizerInterval interval;
    interval.m_strType = type;
    interval.m_dDepthFrom = from;
    interval.m_dDepthTo = to;
    interval.m_nComponentRow = row;
    return interval;
}

// One element of 7 in casing in an 8.5 in hole with its centraliser; the
// tests change what they need.
struct StandoffCall {
    std::string depth = "5000";
    double azimuthChange = 0.0, inclinationChange = 0.0;
    double upper = 30 * kCentDeg, lower = 30 * kCentDeg;
    double holeId = 8.5, spacing = 40.0, axialLoad = 100.0;
    double centralizerOd = 8.25, restoringForce = 0.0, runningForce = 1.5, bodyOd = 7.0;
    double depthFrom = 4000.0, depthTo = 6000.0;
    std::string type = "Rigid";
    double elementWeight = 0.78, elementLength = 360.0, lengthFactor = 0.30480370641307, diameterFactor = 1.0;
    bool optimise = false;
    double desired = 67.0, maxSpacing = 200.0, minStep = 2.0;
    int firstRow = 5;
    int forceUnit = 1;
};

void Standoff(const StandoffCall& c, TextRows& table, int row, TextRows& summary, int& summaryRows) {
    CTorqueandDrag::CalcCentralizerStandoff(table, row, c.depth, c.azimuthChange, c.inclinationChange,
                                            (c.upper + c.lower) / 2, c.upper, c.lower, 7.0, 6.276, c.holeId, c.spacing,
                                            c.axialLoad, c.centralizerOd, c.restoringForce, c.runningForce, c.bodyOd,
                                            c.depthFrom, c.depthTo, c.type, kCasingWeightPerInch, c.elementWeight, 1.0,
                                            c.elementLength, c.lengthFactor, c.diameterFactor, c.optimise, c.desired,
                                            c.maxSpacing, c.minStep, c.firstRow, summary, summaryRows, c.forceUnit);
}

std::vector<std::string> StandoffRow(const StandoffCall& c) {
    TextRows table;
    TextRows summary;
    int summaryRows = 0;
    Standoff(c, table, 1, summary, summaryRows);
    return table.at(1);
}

bool AnyNotANumber(const TextRows& rows) {
    for (const auto& cells : rows)
        for (const std::string& text : cells)
            if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos)
                return true;
    return false;
}

// Element table rows as the bottom-pull search reads them.
TorqueDragRow Element(double weightPerLength, double length, double od, double id, double tensileLimit) {
    TorqueDragRow row(kTndElementColumns, 0.0);
    row[kTndElementWeight] = weightPerLength;
    row[kTndElementCoveredLength] = length;
    row[kTndElementOd] = od;
    row[kTndElementId] = id;
    row[kTndElementContactFactor] = 1.0;
    row[kTndElementTensileLimit] = tensileLimit;
    return row;
}

} // namespace

TEST(CTorqueandDragCentralizers, FindCentralizerAtDepth) {
    const std::vector<CentralizerInterval> intervals = {Interval("Rigid", 1000, 2000, 3),
                                                        Interval("Bow-Spring", 1500, 3000, 4)};
    struct Case {
        double depth;
        const char* type;
        int row;
    } cases[] = {{1000, "Rigid", 3},      {1600, "Rigid", 3}, {2000, "Rigid", 3}, {2500, "Bow-Spring", 4},
                 {3000, "Bow-Spring", 4}, {999, "", 999},     {3000.5, "", 999}};
    for (const Case& c : cases) {
        const CentralizerInterval found = CTorqueandDrag::FindCentralizerAtDepth(intervals, c.depth);
        EXPECT_EQ(found.m_strType, c.type) << c.depth;
        EXPECT_EQ(found.m_nComponentRow, c.row) << c.depth;
    }
    const CentralizerInterval none = CTorqueandDrag::FindCentralizerAtDepth({}, 100);
    EXPECT_EQ(none.m_strType, "");
    EXPECT_EQ(none.m_nComponentRow, 999);
    EXPECT_EQ(none.m_dCentralizerOd, -1.0);
    EXPECT_EQ(none.m_dRunningForce, -1.0);
    EXPECT_EQ(none.m_dRestoringForce, -1.0);
    EXPECT_EQ(none.m_dDepthFrom, -1.0);
}

TEST(CTorqueandDragCentralizers, RunningForce) {
    struct Case {
        const char* name;
        double hole, restriction, share;
    } cases[] = {
        // Restriction 8.5 in, centraliser 9.5 in: 1.585^(p/10) / 100 of the force.
        {"at the restriction", 8.49, 8.5, 1.0},
        {"half compressed", 9.0, 8.5, 0.10003370},
        {"a tenth compressed", 9.4, 8.5, 0.01585},
        {"just touching", 9.5, 8.5, 0.01},
        {"hole larger than the centraliser", 9.6, 8.5, 0.0},
        // Without a restriction, body 8.0 in: all or nothing at half compression.
        {"a third compressed", 9.0, 0.0, 0.0},
        {"exactly half compressed", 8.75, 0.0, 1.0},
        {"two thirds compressed", 8.5, 0.0, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CTorqueandDrag::CalcCentralizerRunningForce(c.hole, 2.0, 9.5, 8.0, c.restriction), 2.0 * c.share,
                    1e-7)
            << c.name;
}

TEST(CTorqueandDragCentralizers, DeflectionAtTheCentralizer) {
    struct Case {
        const char* name;
        double hole, od, restoring, elementLength, lengthFactor, spacing, sideForcePerFoot, expected;
    } cases[] = {
        {"rigid, smaller than the hole", 8.5, 8.0, 0.0, 360, 0.3048, 40, 2.0, 0.25},
        {"rigid, larger than the hole", 8.5, 9.0, 0.0, 360, 0.3048, 40, 2.0, 0.0},
        // k = 12 / (0.3048 x 40) = 0.98425; ratio = 2 / (k x 5) = 0.4064.
        {"bow spring, metres", 8.5, 9.5, 5.0, 360, 1.0, 40, 2.0, (8.5 - 7.0) * 0.5 * 0.4064},
        {"bow spring, feet", 8.5, 9.5, 5.0, 360, 0.3048, 40, 2.0, (8.5 - 7.0) * 0.5 * 2.0 / (12 / (0.3048 * 40) * 5.0)},
        {"bow spring fully pressed", 8.5, 9.5, 0.5, 360, 0.3048, 40, 2.0, (8.5 - 7.0) * 0.5},
        // Without a spacing the stiffness is the element length / 12 = 30.
        {"bow spring without spacing", 8.5, 9.5, 5.0, 360, 0.3048, 0, 2.0, (8.5 - 7.0) * 0.5 * 2.0 / 150.0},
        {"bow spring in a hole wider than the bows", 10.0, 9.5, 5.0, 360, 0.3048, 0, 2.0,
         (9.5 - 7.0) * 0.5 * 2.0 / 150.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CTorqueandDrag::CalcCentralizerDeflection(c.hole, c.od, c.restoring, c.elementLength,
                                                              c.lengthFactor, c.spacing, 7.0, c.sideForcePerFoot),
                    c.expected, 1e-9)
            << c.name;
}

TEST(CTorqueandDragCentralizers, LoadAndMidJointDeflection) {
    // sqrt((2 x 480 x 0.5 + 2000 x 100 x sin 0.01)^2 + (2 x 480 x 0.1)^2)
    EXPECT_NEAR(CTorqueandDrag::CalcCentralizerLoad(2, 480, 0.5, 100, 0.02, 1, 0.1), 2481.8240607674898, 1e-8);
    EXPECT_NEAR(CTorqueandDrag::CalcCentralizerLoad(2, 480, 0.0, 100, 0.02, -1, 0.0), 1999.9666667, 1e-6);

    // A straight joint sags by the beam formula sin(theta) w L^4 / (384 E I):
    // 0.5 x 2.16667 x 480^4 / (384 x 3e7 x 41.7032) = 0.1197029 in.
    struct Case {
        const char* name;
        double inclinationChange, inclination, clearance, deflectionAtCentralizer, expected;
    } cases[] = {
        {"straight joint", 0.0, 30 * kCentDeg, 0.75, 0.0, 0.11970290665800051},
        {"straight joint on a deflected centraliser", 0.0, 30 * kCentDeg, 0.75, 0.125, 0.24470290665800051},
        {"sag limited by the wall", 0.0, 30 * kCentDeg, 0.1, 0.125, 0.1},
        {"vertical", 0.0, 0.0, 0.75, 0.125, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CTorqueandDrag::CalcMidJointDeflection(1000, 480, 3e7, kCasingInertia, c.inclinationChange, 0.0,
                                                           c.inclination, 2.0, kCasingWeightPerInch, c.clearance,
                                                           c.deflectionAtCentralizer),
                    c.expected, 1e-9)
            << c.name;

    // In a curve, with u = 2: A = 480^3 x 1000 / (384 E I) = 0.2302152;
    // B = 24 / 16; C = 2 - 2 (cosh 2 - 1) / sinh 2 = 0.4768116.
    const double curved = CTorqueandDrag::CalcMidJointDeflection(1000, 480, 3e7, kCasingInertia, 0.01, 0.0,
                                                                 30 * kCentDeg, 2.0, kCasingWeightPerInch, 0.75, 0.0);
    EXPECT_NEAR(curved, 480.0 * 480 * 480 * 1000 / (384 * 3e7 * kCasingInertia) * 1.5 * 0.47681164, 1e-7);
}

TEST(CTorqueandDragCentralizers, StandoffRowOfARigidCentralizer) {
    // Straight element at 30 degrees, rigid 8.25 in centraliser every 40 ft:
    // the centraliser stands (8.5 - 8.25) / 2 = 0.125 in off its wall side, the
    // joint sags 0.1197 in more midway; clearance 0.75 in.
    // Side force per foot: 0.78 x sin 30 / (360 / 12).
    const std::vector<std::string> expected = {"5000.00", "30.00", "8.250", "0.245", "0.125", "67.4", "83.3",
                                               "40.00",   "",      "1.50",  "0.01",  "Rigid", ""};
    EXPECT_EQ(StandoffRow(StandoffCall{}), expected);

    StandoffCall millimetres;
    millimetres.diameterFactor = 0.03937007874015748;
    const std::vector<std::string> row = StandoffRow(millimetres);
    EXPECT_EQ(row[2], "209.550");
    EXPECT_EQ(row[3], FormatFixed(0.24470290665800051 / 0.03937007874015748, 3));
    EXPECT_EQ(row[4], "3.175");

    StandoffCall metres;
    metres.lengthFactor = 1.0;
    EXPECT_EQ(StandoffRow(metres)[7], "12.19") << "40 ft shown in metres";
}

TEST(CTorqueandDragCentralizers, StandoffRowEdgeCases) {
    StandoffCall vertical;
    vertical.upper = 0.0;
    vertical.lower = 0.0;
    std::vector<std::string> row = StandoffRow(vertical);
    EXPECT_EQ(std::vector<std::string>(row.begin() + 1, row.begin() + 7),
              (std::vector<std::string>{"0.00", "8.250", "0.000", "0.000", "100.0", "100.0"}));

    StandoffCall noSpacing;
    noSpacing.spacing = 0.0;
    row = StandoffRow(noSpacing);
    ASSERT_EQ(row.size(), 13u);
    EXPECT_EQ(row[0], "5000.00");
    EXPECT_EQ(row[1], "30.00");
    EXPECT_EQ(std::vector<std::string>(row.begin() + 2, row.end()), std::vector<std::string>(11, ""));

    // Restoring force in the user's force unit.
    struct Case {
        int forceUnit;
        const char* restoring;
    } units[] = {{1, "4.00"}, {2, "1.81"}, {3, "1.78"}};
    for (const Case& c : units) {
        StandoffCall bowSpring;
        bowSpring.type = "Bow-Spring";
        bowSpring.restoringForce = 4.0;
        bowSpring.centralizerOd = 9.5;
        bowSpring.forceUnit = c.forceUnit;
        row = StandoffRow(bowSpring);
        EXPECT_EQ(row[8], c.restoring) << c.forceUnit;
        EXPECT_EQ(row[11], "Bow-Spring");
    }
}

TEST(CTorqueandDragCentralizers, StandoffRowsNeverShowNotANumber) {
    // Two ends at one inclination with a hair of turn: the cosine of the
    // dogleg rounds past 1. A string without tension gives u = 0. A curve
    // in compression.
    StandoffCall hairTurn;
    hairTurn.upper = 0.08;
    hairTurn.lower = 0.08;
    hairTurn.azimuthChange = 1e-9;
    // Held to a dogleg of 0, the hair of turn loads the centralisers with
    // nothing: the mid joint stands as far off as the centraliser.
    EXPECT_EQ(StandoffRow(hairTurn)[5], "83.3");
    StandoffCall noTension;
    noTension.axialLoad = 0.0;
    noTension.inclinationChange = 0.01;
    noTension.lower = 30.57 * kCentDeg;
    StandoffCall compression = noTension;
    compression.axialLoad = -50.0;
    // Casing as large as the hole: no clearance to stand off in.
    StandoffCall noClearance;
    noClearance.holeId = 7.0;
    noClearance.restoringForce = 4.0;
    noClearance.centralizerOd = 9.5;
    for (StandoffCall call : {hairTurn, noTension, compression, noClearance}) {
        for (bool optimise : {false, true}) {
            call.optimise = optimise;
            TextRows table;
            TextRows summary;
            int summaryRows = 0;
            Standoff(call, table, 5, summary, summaryRows);
            EXPECT_FALSE(AnyNotANumber(table)) << table[5][3] << " " << table[5][5];
            EXPECT_FALSE(AnyNotANumber(summary));
        }
    }
}

TEST(CTorqueandDragCentralizers, SpacingSearchFindsTheDesiredStandoff) {
    // A rigid centraliser as large as the hole holds the pipe at the centre;
    // the joint then sags 0.33 x 0.75 in at 67 % standoff, at the spacing
    // L = (0.2475 x 384 E I / (sin 30 w))^(1/4) = 575.58 in = 47.965 ft.
    StandoffCall call;
    call.centralizerOd = 8.5;
    call.optimise = true;
    TextRows table;
    TextRows summary;
    int summaryRows = 0;
    Standoff(call, table, 5, summary, summaryRows);
    const std::vector<std::string>& row = table[5];
    EXPECT_NEAR(CAtof(row[7]), 47.965, 0.05);
    EXPECT_NEAR(CAtof(row[5]), 67.0, 0.1);
    EXPECT_EQ(row[6], "100.0");
    EXPECT_EQ(row[12], "47");
    ASSERT_EQ(summaryRows, 1);
    EXPECT_EQ(summary, (TextRows{{"Rigid", "8.500", "47", "13123.200", "19684.800", "Rigid", ""}}));
}

TEST(CTorqueandDragCentralizers, SpacingSearchThatAlwaysMeetsTheTargetShowsDash) {
    // Nearly vertical pipe held at the centre keeps its standoff at any
    // spacing: the search widens past 5000 in and shows "-".
    StandoffCall call;
    call.upper = 1e-5;
    call.lower = 1e-5;
    call.centralizerOd = 8.5;
    call.optimise = true;
    call.restoringForce = 3.0;
    call.type = "";
    TextRows table;
    TextRows summary;
    int summaryRows = 0;
    Standoff(call, table, 5, summary, summaryRows);
    EXPECT_EQ(table[5][7], "-");
    EXPECT_EQ(table[5][12], "-");
    ASSERT_EQ(summaryRows, 1);
    EXPECT_EQ(summary[0],
              (std::vector<std::string>{"Bow-Spring", "8.500", "-", "13123.200", "19684.800", "3.000", ""}));
}

TEST(CTorqueandDragCentralizers, SpacingSummaryJoinsAndSplitsIntervals) {
    // Bottom-up through four elements: two alike, one steeper (shorter
    // spacing), one beyond the maximum spacing.
    StandoffCall call;
    call.centralizerOd = 8.5;
    call.optimise = true;
    call.depthFrom = 0.0;
    TextRows table;
    TextRows summary = {{"Centralizer Type", "Cent. OD (in)", "Cent. Spacing (ft)", "Depth From (ft)", "Depth To (ft)",
                         "Restoring Force (klbs)"}};
    int summaryRows = 0;

    call.depth = "5400";
    Standoff(call, table, 5, summary, summaryRows);
    call.depth = "5350";
    Standoff(call, table, 4, summary, summaryRows);
    EXPECT_EQ(table[4][12], table[5][12]) << "same spacing, same interval";
    EXPECT_EQ(summaryRows, 1);

    call.depth = "5300";
    call.upper = call.lower = 80 * kCentDeg;
    Standoff(call, table, 3, summary, summaryRows);
    EXPECT_EQ(table[3][12], FormatInt(static_cast<int>(CAtof(table[3][7]))));
    EXPECT_LT(CAtof(table[3][12]), CAtof(table[4][12]) - 2);
    ASSERT_EQ(summaryRows, 2);

    call.depth = "5250";
    call.upper = call.lower = 2 * kCentDeg;
    call.maxSpacing = 60.0;
    Standoff(call, table, 2, summary, summaryRows);
    EXPECT_EQ(table[2][12], "-") << "beyond the maximum spacing";
    ASSERT_EQ(summaryRows, 3);
    ASSERT_EQ(summary.size(), 4u);
    EXPECT_EQ(summary[0][0], "Centralizer Type");
    EXPECT_EQ(summary[1], (std::vector<std::string>{"Rigid", "8.500", table[5][12], "5300", "19684.800", "Rigid", ""}));
    EXPECT_EQ(summary[2], (std::vector<std::string>{"Rigid", "8.500", table[3][12], "5250", "5300.00", "Rigid", ""}));
    EXPECT_EQ(summary[3], (std::vector<std::string>{"Rigid", "8.500", "-", "0.0", "5250.00", "Rigid", ""}));
}

TEST(CTorqueandDragCentralizers, MaxPullAtBottom) {
    CTorqueandDrag engine;
    double pull = -1;
    engine.FindMaxPullAtBottom({}, {}, 0, 10.0, 5.0, 4.276, 1, 1, 0.2, 0.3, 1.0, 1.0, 1.0, pull);
    EXPECT_EQ(pull, 20000.0) << "nothing to walk: every trial holds";
    TorqueDragElementTable one = {Element(0.1, 100, 5, 4.276, 10)};
    engine.FindMaxPullAtBottom(one, {{0, 0, 0, 0}}, 1, 10.0, 5.0, 4.276, 1, 1, 0.2, 0.3, 1.0, 1.0, 1.0, pull);
    EXPECT_EQ(pull, 20000.0);

    // Vertical, 900 m of 5 x 4.276 in (27 klbs) over 100 m of 6.5 x 2.8125 in
    // collars (30 klbs) in 10 ppg. At the top element the effective tension
    // is its air weight plus the collars' buoyed weight: the collars' steel
    // area 26.9698 in^2 times the pressure over their length,
    // (1000 - 900) / 0.3048 x 0.52 = 170.604 psi, is 4.6012 klbs. Limit 100.
    TorqueDragStationRows stations = {{0, 0, 0, 0}, {900, 0, 0, 900}, {1000, 0, 0, 1000}};
    TorqueDragElementTable elements = {TorqueDragRow(kTndElementColumns, 0.0), Element(0.03, 900, 5, 4.276, 100),
                                       Element(0.3, 100, 6.5, 2.8125, 1000)};
    engine.FindMaxPullAtBottom(elements, stations, 3, 10.0, 6.5, 2.8125, 1, 1, 0.2, 0.3, 1.0, 1.0, 1.0, pull);
    EXPECT_NEAR(pull, 100 - (27 + 30 - 4.6012), 0.2);
}

TEST(CTorqueandDragCentralizers, MaxPullAtBottomWithFriction) {
    // Horizontal: the bottom element's friction mu x 30 klbs reaches the
    // element above, whose limit is 100; no pressure (mud weight 0).
    TorqueDragStationRows stations = {{0, kCentPi / 2, 0, 0}, {900, kCentPi / 2, 0, 0}, {1000, kCentPi / 2, 0, 0}};
    struct Case {
        const char* name;
        double openShare, frictionReduction, contact, viscousDrag, override;
        int switch1, switch2;
        double expected;
    } cases[] = {
        {"cased hole", 0.0, 0.0, 1.0, 0.0, 0.0, 1, 1, 100 - 0.2 * 30},
        {"open hole", 1.0, 0.0, 1.0, 0.0, 0.0, 1, 1, 100 - 0.3 * 30},
        {"half open, friction halved", 0.5, 50.0, 1.0, 0.0, 0.0, 1, 1, 100 - 0.125 * 30},
        {"contact factor", 0.0, 0.0, 2.0, 0.0, 0.0, 1, 1, 100 - 0.4 * 30},
        {"contact factor switched off", 0.0, 0.0, 2.0, 0.0, 0.0, 1, 2, 100 - 0.2 * 30},
        {"override friction", 1.0, 50.0, 1.0, 0.0, 0.5, 1, 1, 100 - 0.5 * 30},
        {"viscous drag", 0.0, 0.0, 1.0, 4.0, 0.0, 1, 1, 100 - 0.2 * 30 - 2 * 4.0},
        {"viscous drag switched off", 0.0, 0.0, 1.0, 4.0, 0.0, 2, 1, 100 - 0.2 * 30},
    };
    for (const Case& c : cases) {
        TorqueDragElementTable elements = {TorqueDragRow(kTndElementColumns, 0.0), Element(0.03, 900, 5, 4.276, 100),
                                           Element(0.3, 100, 5, 4.276, 1000)};
        for (int i : {1, 2}) {
            elements[i][kTndElementOpenHoleShare] = c.openShare;
            elements[i][kTndElementFrictionReduction] = c.frictionReduction;
            elements[i][kTndElementContactFactor] = c.contact;
            elements[i][kTndElementViscousDrag] = c.viscousDrag;
        }
        CTorqueandDrag engine;
        engine.m_dOverrideFrictionFactor = c.override;
        double pull = -1;
        engine.FindMaxPullAtBottom(elements, stations, 3, 0.0, 5.0, 4.276, c.switch1, c.switch2, 0.2, 0.3, 1.0, 1.0,
                                   1.0, pull);
        EXPECT_NEAR(pull, c.expected, 0.2) << c.name;
    }
}
