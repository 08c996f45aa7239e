// Many MD look-ups on one listing: a quarter circle of 1,000 ft from
// vertical to horizontal (radius 2,000 / pi ft), then 500 ft of lateral.
// At MD m on the arc the hole has turned m / 1,000 x 90 degrees: TVD = R
// sin, north = R (1 - cos); along the lateral the TVD stays R.

#include "engines/surveys/SurveyMdWalk.h"

#include "base/LocaleFreeNumbers.h"
#include "tests/engines/surveys/SurveyTestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const double kWalkArcRadius = 2000.0 / M_PI;

SurveyTable WalkQuarterCircle() {
    const std::string r = FormatFixed(kWalkArcRadius, 6);
    return MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}, {"1000", "90", "0", r, r, "0"},
                            {"1500", "90", "0", r, FormatFixed(kWalkArcRadius + 500, 6), "0"}});
}

struct WalkPoint {
    double md, inclination, tvd, north;
};

WalkPoint Expected(double md) {
    if (md >= 1000.0)
        return {md, 90.0, kWalkArcRadius, kWalkArcRadius + (md - 1000.0)};
    const double angle = md / 1000.0 * M_PI / 2.0;
    return {md, md / 1000.0 * 90.0, kWalkArcRadius * std::sin(angle), kWalkArcRadius * (1.0 - std::cos(angle))};
}

} // namespace

TEST(SurveyMdWalk, DepthsDownTheHoleAndBackUpGiveThePointsOnThePath) {
    // Down the hole in steps, then back up (the walk starts again), then
    // down once more past a station: the same points whatever the order.
    SurveyMdWalk walk(WalkQuarterCircle());
    for (double md : {0.0, 100.0, 500.0, 999.0, 1000.0, 1250.0, 1500.0, 300.0, 50.0, 700.0, 1400.0}) {
        SCOPED_TRACE(md);
        ArcStation at;
        ASSERT_TRUE(walk.At(md, at));
        const WalkPoint e = Expected(md);
        EXPECT_NEAR(at.md, md, 1e-9);
        EXPECT_NEAR(at.inclination, e.inclination, 1e-6);
        EXPECT_NEAR(at.tvd, e.tvd, 1e-4);
        EXPECT_NEAR(at.north, e.north, 1e-4);
    }
}

TEST(SurveyMdWalk, DepthsTheListingDoesNotReachLeaveTheResult) {
    SurveyMdWalk walk(WalkQuarterCircle());
    ArcStation at;
    at.tvd = -1.0;
    for (double md : {1500.5, -1.0, std::nan("")})
        EXPECT_FALSE(walk.At(md, at)) << md;
    EXPECT_EQ(at.tvd, -1.0);
    // After a depth beyond the end the walk still finds one above it.
    ASSERT_TRUE(walk.At(500.0, at));
    EXPECT_NEAR(at.tvd, Expected(500.0).tvd, 1e-4);
    // A listing of one station has no arc to walk.
    SurveyMdWalk single(MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}}));
    EXPECT_FALSE(single.At(0.0, at));
}

TEST(SurveyMdWalk, AListingBelowTheSurfaceHangsFromAVerticalSurfaceStation) {
    // First station at 1,000 ft MD, 20 deg: above it the hole is the arc
    // from a vertical station at MD 0; at it, that station's own values.
    SurveyMdWalk walk(MakeSurveyTable({{"1000", "20", "100", "950", "-30", "150"}, {"1200", "25", "110", "", "", ""}}));
    ArcStation at;
    ASSERT_TRUE(walk.At(0.0, at));
    EXPECT_NEAR(at.tvd, 0.0, 1e-9);
    ASSERT_TRUE(walk.At(1000.0, at));
    EXPECT_NEAR(at.inclination, 20.0, 1e-9);
    EXPECT_NEAR(at.tvd, 950.0, 1e-9);
    EXPECT_NEAR(at.east, 150.0, 1e-9);
}
