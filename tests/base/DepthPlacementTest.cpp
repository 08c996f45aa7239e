// A depth meets a listing's end, a station or a table's row within 5 mm
// (and a micrometre) whatever the unit in force: 0.005 m, 0.016404 ft
// (0.005 / 0.3048), and 0.016404 US ft less 2 in a million. 12,000 ft converted to metres (x 0.3048
// exactly) is 3,657.6000000000004 m in binary, the same point of the well as
// a listing ending at 3,657.60 m; a shoe 4 mm above a row meets it in metres
// and in feet alike; a depth 6 mm off is another depth in every unit.

#include "base/DepthPlacement.h"

#include "base/LocaleFreeNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr int kFeet = 1, kUsFeet = 2, kMetres = 3;
}

// 5 mm and a micrometre: strictly above half a hundredth of a metre.
TEST(DepthPlacementTest, FiveMillimetresInEveryLengthUnit) {
    EXPECT_NEAR(DepthTolerance(kMetres), 0.005001, 1e-15);
    EXPECT_GT(DepthTolerance(kMetres), 0.005);
    EXPECT_NEAR(DepthTolerance(kFeet), 0.005001 / 0.3048, 1e-12);
    EXPECT_GT(DepthTolerance(kFeet), 0.0164042);
    // A US survey foot is 1200 / 3937 m.
    EXPECT_NEAR(DepthTolerance(kUsFeet), 0.005001 * 3937.0 / 1200.0, 1e-9);
    EXPECT_NEAR(DepthToleranceOfUnit(1.0 / 0.3048), 0.005001, 1e-15);
}

// A depth typed as a listing shows its station is at the station: every
// quarter foot from 5,000 to 15,000 ft (40,001 stations) converted to
// metres, shown to the hundredth of a metre and typed back, compared as the
// torque-and-drag run compares it (in metres) and as the hydraulics run does
// (in feet), with the station converted by either factor. 8,056.25 ft is
// 2,455.545 m, shown 2,455.55: exactly half a hundredth off on paper, a
// hair more in binary, which a tolerance of 5 mm exactly refused (310 of
// the stations in metres, 202 in feet). Each depth shown in feet to the
// hundredth is at its station as well.
TEST(DepthPlacementTest, EveryDepthTypedAsShownIsAtItsStation) {
    int missedInMetres = 0, missedInFeet = 0, missedShownInFeet = 0;
    for (int quarter = 0; quarter <= 40000; ++quarter) {
        const double feet = 5000.0 + 0.25 * quarter;
        for (const double metres : {feet * 0.3048, feet / (1.0 / 0.3048)}) {
            const double typed = CAtof(FormatFixed(metres, 2));
            missedInMetres += SameDepth(typed, metres, kDepthToleranceMetres) ? 0 : 1;
            missedInFeet += SameDepth(typed * (1.0 / 0.3048), metres * (1.0 / 0.3048), kDepthToleranceFeet) ? 0 : 1;
            double placed = typed;
            missedInMetres += PlaceDepth(placed, 0.0, metres, DepthTolerance(kMetres)) && placed == metres ? 0 : 1;
        }
        missedShownInFeet += SameDepth(CAtof(FormatFixed(feet + 1.0 / 300.0, 2)), feet + 1.0 / 300.0,
                                       DepthTolerance(kFeet))
                                 ? 0
                                 : 1;
    }
    EXPECT_EQ(missedInMetres, 0);
    EXPECT_EQ(missedInFeet, 0);
    EXPECT_EQ(missedShownInFeet, 0);
    // The case named: 8,056.25 ft.
    EXPECT_TRUE(SameDepth(2455.55, 8056.25 * 0.3048, DepthTolerance(kMetres)));
}

TEST(DepthPlacementTest, ADepthMeetsAListingsEndWithinFiveMillimetresInMetresAndInFeet) {
    const double converted = 12000.0 * 0.3048;
    // The fault this guards against: the converted depth lies past the end.
    ASSERT_GT(converted, 3657.6);
    struct Case {
        const char* what;
        int unit;
        double depth, top, bottom;
        bool placed;
        double at;
    } cases[] = {
        {"12,000 ft in metres at a listing's end", kMetres, converted, 0.0, 3657.6, true, 3657.6},
        {"the end itself", kMetres, 3657.6, 0.0, 3657.6, true, 3657.6},
        {"between the ends", kMetres, 1828.8, 0.0, 3657.6, true, 1828.8},
        {"4 mm past the end", kMetres, 3657.604, 0.0, 3657.6, true, 3657.6},
        {"4 mm above a listing's first station", kMetres, 304.796, 304.8, 3657.6, true, 304.8},
        {"6 mm past the end", kMetres, 3657.606, 0.0, 3657.6, false, 3657.606},
        {"a centimetre past the end", kMetres, 3657.61, 0.0, 3657.6, false, 3657.61},
        {"a hundredth of a foot (3 mm) past 12,000 ft", kFeet, 12000.01, 0.0, 12000.0, true, 12000.0},
        {"two hundredths of a foot (6 mm) past 12,000 ft", kFeet, 12000.02, 0.0, 12000.0, false, 12000.02},
        {"4 mm past 12,000 US ft", kUsFeet, 12000.0 + 0.004 * 3937.0 / 1200.0, 0.0, 12000.0, true, 12000.0},
        {"above the first station by 6 mm", kMetres, 304.794, 304.8, 3657.6, false, 304.794},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double depth = c.depth;
        EXPECT_EQ(PlaceDepth(depth, c.top, c.bottom, DepthTolerance(c.unit)), c.placed);
        EXPECT_EQ(depth, c.at);
    }
    // No number is placed anywhere.
    double notANumber = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(PlaceDepth(notANumber, 0.0, 3657.6, DepthTolerance(kMetres)));
    double infinite = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(PlaceDepth(infinite, 0.0, std::numeric_limits<double>::infinity(), DepthTolerance(kMetres)));
}

TEST(DepthPlacementTest, AShoeFourMillimetresAboveARowMeetsItInEveryUnit) {
    // 2,438.396 m under a row at 2,438.40 m; in feet 7,999.987 under
    // 8,000.000 (2,438.40 m is 8,000 ft exactly).
    const double shoeMetres = 2438.396, rowMetres = 2438.40;
    EXPECT_TRUE(SameDepth(shoeMetres, rowMetres, DepthTolerance(kMetres)));
    EXPECT_TRUE(SameDepth(shoeMetres / 0.3048, rowMetres / 0.3048, DepthTolerance(kFeet)));
    EXPECT_NEAR(rowMetres / 0.3048, 8000.0, 1e-9);
    // 6 mm above it, it is another depth in both.
    EXPECT_FALSE(SameDepth(2438.394, rowMetres, DepthTolerance(kMetres)));
    EXPECT_FALSE(SameDepth(2438.394 / 0.3048, rowMetres / 0.3048, DepthTolerance(kFeet)));
    // Reaching a depth: at it within 5 mm, or past it.
    EXPECT_TRUE(DepthReaches(3657.596, 3657.6, DepthTolerance(kMetres)));
    EXPECT_TRUE(DepthReaches(3700.0, 3657.6, DepthTolerance(kMetres)));
    EXPECT_FALSE(DepthReaches(3657.594, 3657.6, DepthTolerance(kMetres)));
}

TEST(DepthPlacementTest, TheSurveyEnginesOwnStepsTakeTwoNumbersAMillionthApartAsOne) {
    // Resampling and interpolating a listing whose unit the engine is not
    // told: a depth converted from feet is the station it names.
    EXPECT_TRUE(SameDepth(12000.0 * 0.3048, 3657.6));
    EXPECT_FALSE(SameDepth(3657.6, 3657.601));
    EXPECT_TRUE(DepthReaches(3657.6, 12000.0 * 0.3048));
    EXPECT_FALSE(DepthReaches(3657.59, 3657.6));
    double depth = 12000.0 * 0.3048;
    EXPECT_TRUE(PlaceDepth(depth, 0.0, 3657.6));
    EXPECT_EQ(depth, 3657.6);
}
