// A depth meets a listing's end or a table's row within a millionth of its
// unit: 12,000 ft converted to metres (x 0.3048 exactly) is
// 3,657.6000000000004 m in binary, the same point of the well as a listing
// ending at 3,657.60 m; a depth a centimetre or a hundredth of a foot off
// is another depth.

#include "base/DepthPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(DepthPlacementTest, ADepthConvertedFromFeetMeetsTheSameDepthInMetres) {
    const double converted = 12000.0 * 0.3048;
    // The fault this guards against: the converted depth lies past the end.
    ASSERT_GT(converted, 3657.6);
    struct Case {
        const char* what;
        double depth, top, bottom;
        bool placed;
        double at;
    } cases[] = {
        {"12,000 ft in metres at a listing's end", converted, 0.0, 3657.6, true, 3657.6},
        {"the end itself", 3657.6, 0.0, 3657.6, true, 3657.6},
        {"between the ends", 1828.8, 0.0, 3657.6, true, 1828.8},
        {"a micrometre past the end", 3657.6 + 0.9e-6, 0.0, 3657.6, true, 3657.6},
        {"a hair above a listing's first station", 304.8 - 1e-10, 304.8, 3657.6, true, 304.8},
        {"a centimetre past the end", 3657.61, 0.0, 3657.6, false, 3657.61},
        {"a hundredth of a foot past 12,000 ft", 12000.01, 0.0, 12000.0, false, 12000.01},
        {"ten micrometres past the end", 3657.6 + 1e-5, 0.0, 3657.6, false, 3657.6 + 1e-5},
        {"above the first station", 304.79, 304.8, 3657.6, false, 304.79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double depth = c.depth;
        EXPECT_EQ(PlaceDepth(depth, c.top, c.bottom), c.placed);
        EXPECT_EQ(depth, c.at);
    }
    // No number is placed anywhere.
    double notANumber = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(PlaceDepth(notANumber, 0.0, 3657.6));
    double infinite = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(PlaceDepth(infinite, 0.0, std::numeric_limits<double>::infinity()));
}

TEST(DepthPlacementTest, OneDepthWithinAMillionthOfItsUnit) {
    EXPECT_TRUE(SameDepth(12000.0 * 0.3048, 3657.6));
    EXPECT_TRUE(SameDepth(3657.6, 12000.0 * 0.3048));
    EXPECT_FALSE(SameDepth(3657.6, 3657.601));
    // Reaching a depth: at it within the tolerance, or past it.
    EXPECT_TRUE(DepthReaches(3657.6, 12000.0 * 0.3048));
    EXPECT_TRUE(DepthReaches(3700.0, 3657.6));
    EXPECT_FALSE(DepthReaches(3657.59, 3657.6));
}
