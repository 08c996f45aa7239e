// The ECD against the fracture gradient in open hole only: behind casing or a
// riser the formation does not see the annulus, so only the depths below the
// deepest shoe count (API RP 13D; Bourgoyne et al., Applied Drilling
// Engineering ch. 6). Both lines are drawn straight between their points, so
// the crossings below are worked by straight-line interpolation by hand.

#include "engines/hydraulics/FractureMargin.h"
#include "base/DepthPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Expected {
    double top, bottom, excess;
};

} // namespace

TEST(FractureMarginTest, NamesEveryOpenHoleIntervalAndNothingBehindCasing) {
    struct Case {
        const char* name;
        std::vector<DepthValue> ecd;
        std::vector<DepthValue> fracture;
        double openHoleTop;
        std::vector<Expected> intervals;
        bool tableEndsAbove;
        double tableEnd;
        bool compared = true;
        bool noOpenHole = false;
        double tableStart = -1.0; // the table's first MD when it starts below the open hole's top
    };
    const Case cases[] = {
        // Behind the riser at 500 ft the ECD (10) passes the 9 ppg line:
        // not counted. In open hole from the 1,000 ft shoe the margin is -1
        // at 1,000 ft (10 against 11) and +1 at 2,000 ft (12 against 11): the
        // lines cross half way, at 1,500 ft, and stay apart (+1) to 3,000 ft.
        {"behind casing and open hole",
         {{0, 10}, {1000, 10}, {2000, 12}, {3000, 12}},
         {{500, 9}, {1000, 11}, {3000, 11}},
         1000,
         {{1500, 3000, 1.0}},
         false,
         0.0},
        // Two humps of 12 ppg at 1,500 and 2,500 ft over a flat 11 ppg line:
        // each crosses half way up and down its 10-12 ramps, 1,250-1,750 and
        // 2,250-2,750 ft, by 1 ppg at most.
        {"two open-hole crossings",
         {{1000, 10}, {1500, 12}, {2000, 10}, {2500, 12}, {3000, 10}},
         {{1000, 11}, {3000, 11}},
         1000,
         {{1250, 1750, 1.0}, {2250, 2750, 1.0}},
         false,
         0.0},
        // The table stops at 2,000 ft of a hole drilled to 3,000 ft: what
        // lies below is not compared, and the comparison says where it ends.
        {"table ends above the open hole's bottom",
         {{1000, 10}, {3000, 10}},
         {{1000, 11}, {2000, 11}},
         1000,
         {},
         true,
         2000.0},
        // The deepest point at the shoe: no open hole to compare.
        {"no open hole", {{0, 12}, {3000, 12}}, {{1000, 11}, {3000, 11}}, 3000, {}, false, 0.0, false, true},
        // The table starts at 4,000 ft, below the hole's 3,000 ft bottom:
        // nothing at all is compared, and the comparison says where it starts.
        {"table starts below the bottom", {{1000, 12}, {3000, 12}}, {{4000, 11}, {5000, 11}}, 1000, {}, false, 0.0,
         false, false, 4000.0},
        // The table starts at 2,000 ft, half way down the open hole: 1,000 to
        // 2,000 ft is not compared. Below, the ECD ramps from 11 at 2,000 ft
        // (10 + 2 x 1,000 / 2,000) to 12 at 3,000 ft over a flat 11 line: it
        // touches at 2,000 ft and passes to 3,000 ft by 1 ppg at most.
        {"table starts inside the open hole", {{1000, 10}, {3000, 12}}, {{2000, 11}, {3000, 11}}, 1000,
         {{2000, 3000, 1.0}}, false, 0.0, true, false, 2000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FractureComparison result = CompareEcdWithFracture(c.ecd, c.fracture, c.openHoleTop, kDepthToleranceFeet);
        ASSERT_EQ(result.m_intervals.size(), c.intervals.size());
        for (size_t k = 0; k < c.intervals.size(); ++k) {
            EXPECT_NEAR(result.m_intervals[k].m_dTopMd, c.intervals[k].top, 1e-9);
            EXPECT_NEAR(result.m_intervals[k].m_dBottomMd, c.intervals[k].bottom, 1e-9);
            EXPECT_NEAR(result.m_intervals[k].m_dMaxExcess, c.intervals[k].excess, 1e-9);
        }
        EXPECT_EQ(result.m_bTableEndsAbove, c.tableEndsAbove);
        EXPECT_EQ(result.m_dTableEndMd, c.tableEnd);
        EXPECT_EQ(result.m_bCompared, c.compared);
        EXPECT_EQ(result.m_bNoOpenHole, c.noOpenHole);
        EXPECT_EQ(result.m_bTableStartsBelow, c.tableStart > 0.0);
        if (c.tableStart > 0.0) {
            EXPECT_EQ(result.m_dTableStartMd, c.tableStart);
        }
    }
}

TEST(FractureMarginTest, WhatWasNotComparedIsSaidAndNeverReadsAsAnAllClear) {
    struct Case {
        const char* name;
        std::vector<DepthValue> ecd;
        std::vector<DepthValue> fracture;
        double openHoleTop;
        std::vector<std::string> notes; // with the MD each is drawn at, in the text
    };
    const double summedBottom = [] {
        double md = 1000.0;
        for (int slug = 0; slug < 11; ++slug)
            md += 2000.0 / 11.0;
        return md;
    }();
    const Case cases[] = {
        // Open hole 1,000 to 3,000 ft, table over all of it: nothing to add.
        {"all compared", {{0, 10}, {3000, 10}}, {{500, 11}, {3000, 11}}, 1000, {}},
        {"no open hole", {{0, 12}, {3000, 12}}, {{1000, 11}, {3000, 11}}, 3000,
         {"no open hole below the deepest shoe at 3000.00 ft MD: ECD not compared with the fracture gradient"}},
        {"table below the bottom", {{0, 12}, {3000, 12}}, {{4000, 11}, {5000, 11}}, 1000,
         {"fracture table starts at 4000.00 ft MD: not compared above"}},
        {"table above the shoe", {{0, 12}, {3000, 12}}, {{200, 11}, {800, 11}}, 1000,
         {"fracture table ends at 800.00 ft MD: not compared below"}},
        {"table inside the open hole", {{0, 10}, {3000, 10}}, {{1500, 11}, {2500, 11}}, 1000,
         {"fracture table starts at 1500.00 ft MD: not compared above",
          "fracture table ends at 2500.00 ft MD: not compared below"}},
        // A line whose depths are sums of lengths ends a hair past 3,000 ft
        // (eleven slugs of 2,000 / 11 ft under 1,000 ft add up to
        // 3,000.0000000000005): a table to 3,000 ft reaches its bottom, and
        // so does one a hundredth of a foot (3 mm) short, within the 5 mm a
        // depth meets another. One two hundredths (6 mm) short is named at
        // its depth.
        {"table to the bottom of a summed line", {{0, 10}, {1000, 10}, {summedBottom, 10}},
         {{500, 11}, {3000, 11}}, 1000, {}},
        {"table a hundredth short of it", {{0, 10}, {3000, 10}}, {{500, 11}, {2999.99, 11}}, 1000, {}},
        {"table two hundredths short of it", {{0, 10}, {3000, 10}}, {{500, 11}, {2999.98, 11}}, 1000,
         {"fracture table ends at 2999.98 ft MD: not compared below"}},
        // An ECD line without a single value (every point -999.25).
        {"no ECD values", {{0, -999.25}, {3000, -999.25}}, {{500, 11}, {3000, 11}}, 1000,
         {"ECD not compared with the fracture gradient in open hole"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> texts;
        for (const FractureNote& note :
             FractureCoverageNotes(CompareEcdWithFracture(c.ecd, c.fracture, c.openHoleTop, kDepthToleranceFeet), "ft MD"))
            texts.push_back(note.m_strText);
        EXPECT_EQ(texts, c.notes);
    }
    // Each note stands at the depth it names.
    const std::vector<FractureNote> notes =
        FractureCoverageNotes(CompareEcdWithFracture({{0, 10}, {3000, 10}}, {{1500, 11}, {2500, 11}}, 1000, kDepthToleranceFeet), "ft");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].m_dMd, 1500.0);
    EXPECT_EQ(notes[1].m_dMd, 2500.0);
}

TEST(FractureMarginTest, StepsTakenTogetherCompareWhereAnyOfThemDid) {
    // The first step's ECD reaches only the 1,000 ft shoe (the job has not
    // yet reached open hole), the second reaches 3,000 ft against a table
    // from 500 to 2,000 ft: together some open hole was compared, and the
    // table's end at 2,000 ft is all that is left to say.
    const std::vector<DepthValue> fracture{{500, 11}, {2000, 11}};
    const FractureComparison together = CombineFractureCoverage(
        {CompareEcdWithFracture({{0, 10}, {1000, 10}}, fracture, 1000, kDepthToleranceFeet),
         CompareEcdWithFracture({{0, 10}, {3000, 10}}, fracture, 1000, kDepthToleranceFeet)});
    EXPECT_TRUE(together.m_bCompared);
    EXPECT_TRUE(together.m_bOpenHole);
    EXPECT_FALSE(together.m_bNoOpenHole);
    const std::vector<FractureNote> notes = FractureCoverageNotes(together, "ft MD");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].m_strText, "fracture table ends at 2000.00 ft MD: not compared below");
}

TEST(FractureMarginTest, TheDeepestShoeIsTheTopOfTheOpenHole) {
    // Riser to 500, 13 3/8 in casing to 2,000, a liner to 4,000, open hole to
    // 6,000: the open hole starts at the liner shoe.
    EXPECT_EQ(DeepestShoeMd({5, 1, 2, 0}, {500, 2000, 4000, 6000}), 4000.0);
    EXPECT_EQ(DeepestShoeMd({0}, {6000}), 0.0);
}

TEST(FractureMarginTest, StepsThatPassTheSameDepthsAreOneInterval) {
    // Steps 5 and 3 pass overlapping depths, step 7 another interval: two
    // intervals, each first passed at its earliest step.
    std::vector<FractureExcess> intervals{{1000, 1200, 0.2}, {2000, 2100, 0.1}, {1100, 1500, 0.4}};
    std::vector<int> steps{5, 7, 3};
    MergeFractureIntervals(intervals, steps);
    ASSERT_EQ(intervals.size(), 2u);
    EXPECT_EQ(intervals[0].m_dTopMd, 1000.0);
    EXPECT_EQ(intervals[0].m_dBottomMd, 1500.0);
    EXPECT_EQ(intervals[0].m_dMaxExcess, 0.4);
    EXPECT_EQ(steps[0], 3);
    EXPECT_EQ(intervals[1].m_dTopMd, 2000.0);
    EXPECT_EQ(steps[1], 7);
}

TEST(FractureMarginTest, AStepInTheFractureLineIsComparedOnTheOpenHolesSide) {
    // A leak-off step at 8,000 ft: the fracture line 13.0 ppg at 2,000 ft,
    // 15.5 ppg down to 8,000 ft, then 14.2 ppg below it rising to 16.0 at
    // 12,000 ft; an ECD of 14.5 ppg. Below the step the margin is 0.3 - 1.8
    // x (d - 8,000) / 4,000: the ECD passes the line from 8,000 to 8,666.67
    // ft by up to 0.30 ppg. With the shoe at the step only the side below
    // it is open hole; with the shoe at 6,000 ft the open hole meets both
    // sides and the excess still starts at the step. Stepping up instead
    // (14.2 above, 15.5 below) the open hole below a shoe at the step is
    // safe; from a shoe at 6,000 ft the line above the step, 13.0 + 1.2 x
    // (d - 2,000) / 6,000, lies below the ECD all the way down to the step
    // (13.80 ppg at 6,000 ft, 0.70 under it), and the excess ends there.
    const std::vector<DepthValue> down = {{2000, 13.0}, {8000, 15.5}, {8000, 14.2}, {12000, 16.0}};
    const std::vector<DepthValue> up = {{2000, 13.0}, {8000, 14.2}, {8000, 15.5}, {12000, 16.0}};
    const std::vector<DepthValue> ecd = {{6000, 14.5}, {10000, 14.5}};
    for (double shoe : {8000.0, 6000.0}) {
        SCOPED_TRACE(shoe);
        const FractureComparison atStep = CompareEcdWithFracture(ecd, down, shoe, kDepthToleranceFeet);
        ASSERT_EQ(atStep.m_intervals.size(), 1u);
        EXPECT_NEAR(atStep.m_intervals[0].m_dTopMd, 8000.0, 1e-9);
        EXPECT_NEAR(atStep.m_intervals[0].m_dBottomMd, 8000.0 + 0.3 / 1.8 * 4000.0, 1e-6);
        EXPECT_NEAR(atStep.m_intervals[0].m_dMaxExcess, 0.3, 1e-9);
    }
    EXPECT_TRUE(CompareEcdWithFracture(ecd, up, 8000.0, kDepthToleranceFeet).m_intervals.empty());
    const FractureComparison above = CompareEcdWithFracture(ecd, up, 6000.0, kDepthToleranceFeet);
    ASSERT_EQ(above.m_intervals.size(), 1u);
    EXPECT_NEAR(above.m_intervals[0].m_dTopMd, 6000.0, 1e-9);
    EXPECT_NEAR(above.m_intervals[0].m_dBottomMd, 8000.0, 1e-9);
    EXPECT_NEAR(above.m_intervals[0].m_dMaxExcess, 0.7, 1e-9);
}
