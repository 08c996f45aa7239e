// The ECD against the fracture gradient in open hole only: behind casing or a
// riser the formation does not see the annulus, so only the depths below the
// deepest shoe count (API RP 13D; Bourgoyne et al., Applied Drilling
// Engineering ch. 6). Both lines are drawn straight between their points, so
// the crossings below are worked by straight-line interpolation by hand.

#include "engines/hydraulics/FractureMargin.h"

#include <gtest/gtest.h>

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
        {"no open hole", {{0, 12}, {3000, 12}}, {{1000, 11}, {3000, 11}}, 3000, {}, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FractureComparison result = CompareEcdWithFracture(c.ecd, c.fracture, c.openHoleTop);
        ASSERT_EQ(result.m_intervals.size(), c.intervals.size());
        for (size_t k = 0; k < c.intervals.size(); ++k) {
            EXPECT_NEAR(result.m_intervals[k].m_dTopMd, c.intervals[k].top, 1e-9);
            EXPECT_NEAR(result.m_intervals[k].m_dBottomMd, c.intervals[k].bottom, 1e-9);
            EXPECT_NEAR(result.m_intervals[k].m_dMaxExcess, c.intervals[k].excess, 1e-9);
        }
        EXPECT_EQ(result.m_bTableEndsAbove, c.tableEndsAbove);
        EXPECT_EQ(result.m_dTableEndMd, c.tableEnd);
    }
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
