// Stick-up of the key events of a liner run, checked by hand: a BHA of 100
// with its last cone 20 below the top, cross-overs 5, corrected KB 30,
// setting depth 10000, tag depth 9000, a liner of 120 (118.80 expanded, its
// top at 9881.20 once set) and a work string of 400 joints of 31.25.

#include "engines/wellsite_tools/StickUp.h"

#include <gtest/gtest.h>

namespace {

std::vector<StringTallyRow> WorkString(int joints, double length) {
    return NumberStringTally(std::vector<TallyJoint>(static_cast<size_t>(joints), TallyJoint{length, false}), 0.0);
}

StickUpInputs LinerRun() {
    StickUpInputs in;
    in.settingDepth = 10000;
    in.bhaLength = 100;
    in.coneOffset = 20;
    in.correctedKb = 30;
    in.tagDepth = 9000;
    in.crossOvers = 5;
    in.linerLength = 120;
    in.topOfLiner = 10000 - 118.80; // the liner's top once expanded
    return in;
}

TEST(StickUp, KeyEventsOfALinerRunByHand) {
    StickUpInputs in = LinerRun();
    in.seals = {{"Anchor Jt", 9981, 9991}};
    const auto rows = CalcStickUpRows(in, WorkString(400, 31.25));
    struct Expect {
        const char* event;
        double value;
        int joint;
        double stickUp;
    };
    const Expect expects[] = {
        {"Latch In", 100, 4, 25.00},          // 4 x 31.25 = 125
        {"Tag Depth", 8865, 284, 10.00},      // 9000 - 100 - 5 - 30; 284 x 31.25 = 8875
        {"Setting Depth", 9945, 319, 23.75},  // 10000 - 20 - 5 - 30; 9968.75
        {"Pop Out", 9826.20, 315, 17.55},     // 10000 - 118.80 - 55; 9843.75
        {"Anchor Jt Top", 9926, 318, 11.50},  // 9981 - 55; 9937.50
        {"Anchor Jt Bottom", 9936, 318, 1.50},
    };
    ASSERT_EQ(rows.size(), std::size(expects));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expects[i].event);
        EXPECT_EQ(rows[i].event, expects[i].event);
        EXPECT_NEAR(rows[i].value, expects[i].value, 1e-9);
        EXPECT_EQ(rows[i].joint, expects[i].joint);
        EXPECT_NEAR(rows[i].stickUp, expects[i].stickUp, 1e-9);
    }
}

TEST(StickUp, TheJointFoundIsTheFirstWhoseTotalPassesTheValue) {
    const auto string = WorkString(3, 10.0);
    struct Case {
        double value;
        int joint;
        double stickUp;
    };
    for (const Case& c : {Case{0.0, 1, 10.0}, Case{10.0, 2, 10.0}, Case{29.99, 3, 0.01}, Case{30.0, -1, -30.0},
                          Case{-5.0, 1, 15.0}}) {
        SCOPED_TRACE(c.value);
        const StickUpRow row = FindStickUp(string, c.value);
        EXPECT_EQ(row.joint, c.joint);
        EXPECT_NEAR(row.stickUp, c.stickUp, 1e-9);
    }
    // No running string: every event gives -1 and its value negated.
    for (const StickUpRow& row : CalcStickUpRows(LinerRun(), {})) {
        EXPECT_EQ(row.joint, -1) << row.event;
        EXPECT_EQ(row.stickUp, -row.value) << row.event;
    }
    EXPECT_EQ(CalcStickUpRows(LinerRun(), {}).front().stickUp, -100.0);
}

TEST(StickUp, ExcludedJointsLeaveTheNumberingAndDepths) {
    std::vector<TallyJoint> joints = {{30, false}, {31, true}, {32, false}, {33, false}};
    const auto rows = NumberStringTally(joints, 530);
    ASSERT_EQ(rows.size(), 3u);
    struct Expect {
        int number;
        double length;
        int below;
        double depth;
    };
    const Expect expects[] = {{1, 30, 2, 560}, {2, 32, 1, 592}, {3, 33, 0, 625}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].jointNumber, expects[i].number);
        EXPECT_EQ(rows[i].length, expects[i].length);
        EXPECT_EQ(rows[i].jointsBelow, expects[i].below);
        EXPECT_EQ(rows[i].cumulativeDepth, expects[i].depth);
    }
}

TEST(StickUp, BhaLengthAndConeOffsetFromTheTable) {
    auto row = [](const char* name, const char* total) {
        return BhaLengthRow{name, *total != '\0', *total ? std::stod(total) : 0.0};
    };
    const std::vector<BhaLengthRow> bha = {row("Component Type", ""), row("Drill Bit(PDC)", "12"),
                                           row("Cone(MNS)", "20"), row("Jar", "50"), row("Cone(MNS)", "70"),
                                           row("Drill Collar", "100"), row("", "")};
    const BhaLengths lengths = WalkBhaLengths(bha, true);
    EXPECT_EQ(lengths.bhaLength, 100); // the last Total Length
    EXPECT_EQ(lengths.coneOffset, 50); // the tools above the last cone

    const std::vector<BhaLengthRow> coneFirst = {row("Component Type", ""), row("Cone(MNS)", "8"),
                                                 row("Drill Collar", "38")};
    EXPECT_EQ(WalkBhaLengths(coneFirst, true).coneOffset, 8);  // its own Total Length
    EXPECT_EQ(WalkBhaLengths(coneFirst, false).coneOffset, 0); // the heading's, which reads 0
    EXPECT_EQ(WalkBhaLengths(coneFirst, false).bhaLength, 38);
    EXPECT_EQ(WalkBhaLengths({}, true).bhaLength, 0);
}

} // namespace
