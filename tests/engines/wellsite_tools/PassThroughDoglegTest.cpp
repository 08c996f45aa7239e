#include "engines/wellsite_tools/PassThroughDogleg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

SurveyStation Station(double md, double inclination, double azimuth, double tvd) {
    SurveyStation s;
    s[kStationMd] = md;
    s[kStationInclination] = inclination;
    s[kStationAzimuth] = azimuth;
    s[kStationTvd] = tvd;
    return s;
}

PassThroughInputs Inputs(double hole, double tool, double length, int lengthUnit = 1, int diameterUnit = 1) {
    PassThroughInputs in;
    in.holeSize = hole;
    in.toolOD = tool;
    in.toolLength = length;
    in.lengthUnit = lengthUnit;
    in.diameterUnit = diameterUnit;
    return in;
}

} // namespace

TEST(PassThroughDogleg, ToolsAsChordsOfTheBend) {
    // The tool fits the bend as a chord, ends on the outer wall, middle on
    // the inner: R = (L^2 / (4c) - d) / 2 with c = D - d, all in inches,
    // DLS = 180 P / (pi R); and L = 2 sqrt(c (2R + d)).
    struct Case {
        const char* what;
        PassThroughInputs in;
        double critical; // deg per P
        double dls;      // a dogleg severity ...
        double longest;  // ... and the longest tool that passes it
    };
    const Case cases[] = {
        // 8 in x 30 ft in 12 1/4 in: c 4.25, L 360 in; 129,600 / 17 = 7,623.53,
        // R = (7,623.53 - 8) / 2 = 3,807.76 in = 317.31 ft; 5,729.58 / 3.1731
        // = 18.06 deg/100 ft. At 18.06 the tool itself is the longest.
        {"8 in x 30 ft in 12 1/4 in", Inputs(12.25, 8.0, 30.0), 18.06, 18.0566, 30.0},
        // 6 3/4 in x 45 ft in 8 1/2 in: c 1.75, L 540 in; 291,600 / 7 =
        // 41,657.14, R = 20,825.20 in = 1,735.43 ft: 3.30 deg/100 ft.
        // At 8 deg/100 ft R = 716.20 ft = 8,594.37 in:
        // L = 2 sqrt(1.75 x 17,195.49) = 346.94 in = 28.91 ft.
        {"6 3/4 in x 45 ft in 8 1/2 in", Inputs(8.5, 6.75, 45.0), 3.30, 8.0, 28.91},
        // 177.8 mm x 3 m in 215.9 mm: c 38.1 mm = 1.5 in, d 7 in, L 3 m =
        // 118.11 in (3.2808 ft/m); 13,949.7 / 6 = 2,324.95, R = 1,158.98 in
        // = 29.438 m: 180 x 30 / (pi x 29.438) = 58.39 deg/30 m.
        // At 2.5 deg/30 m R = 687.55 m = 27,068.6 in:
        // L = 2 sqrt(1.5 x 54,144.2) = 569.97 in = 14.48 m.
        {"177.8 mm x 3 m in 215.9 mm", Inputs(215.9, 177.8, 3.0, 3, 2), 58.39, 2.5, 14.48},
        // The same tool in feet and inches: 9.8424 ft long, P = 100 ft:
        // R = 96.58 ft, 59.32 deg/100 ft.
        {"7 in x 9.8424 ft in 8.5 in", Inputs(8.5, 7.0, 9.8424), 59.32, 2.5 * 100.0 / 30.0 / 3.2808, 47.50},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CriticalDoglegSeverity(c.in), c.critical, 0.005 * c.critical) << c.what;
        EXPECT_NEAR(MaxToolLength(c.in, c.dls), c.longest, 0.005 * c.longest) << c.what;
    }
}

TEST(PassThroughDogleg, ToolsThatPassAnyBendOrNone) {
    // 3 ft of 8 in tool in 12 1/4 in hole: L^2 / (4c) = 1,296 / 17 = 76.2 in,
    // R = (76.24 - 8) / 2 = 34.12 in = 2.843 ft: the tool turns a corner of
    // under 3 ft radius, 18,000 / (pi x 2.843) = 2,015.2 deg/100 ft, shown
    // at the chart's limit of 90.
    EXPECT_NEAR(CriticalDoglegSeverity(Inputs(12.25, 8.0, 3.0)), 2015.2, 0.1);
    // 6 in of 8 in tool with 4.25 in clearance: 36 / 17 = 2.1 in < d, it
    // turns in the hole itself: any bend.
    EXPECT_EQ(CriticalDoglegSeverity(Inputs(12.25, 8.0, 0.5)), std::numeric_limits<double>::infinity());
    // Wider than the hole, or as wide: no bend passes and no length does.
    for (const double tool : {8.5, 9.0}) {
        EXPECT_EQ(CriticalDoglegSeverity(Inputs(8.5, tool, 30.0)), 0.0) << tool;
        EXPECT_TRUE(std::isnan(MaxToolLength(Inputs(8.5, tool, 30.0), 3.0))) << tool;
    }
    // A straight hole limits no length.
    EXPECT_FALSE(std::isfinite(MaxToolLength(Inputs(12.25, 8.0, 3.0), 0.0)));
}

TEST(PassThroughDogleg, UnitTexts) {
    EXPECT_EQ(DoglegUnitText(1), "deg/100ft");
    EXPECT_EQ(DoglegUnitText(2), "deg/100UsFt");
    EXPECT_EQ(DoglegUnitText(3), "deg/30m");
    EXPECT_EQ(DoglegPerLength(2), 100.0);
    EXPECT_EQ(DoglegPerLength(3), 30.0);
}

TEST(PassThroughDogleg, ProfileOfAVerticalWellHasNoMaxToolLength) {
    const DoglegProfile p = CalcDoglegProfile({Station(0, 0, 0, 0), Station(1000, 0, 0, 1000)}, Inputs(12.25, 8.0, 3.0));
    ASSERT_GE(p.md.size(), 34u); // every 30 ft from 0 to 1000
    EXPECT_DOUBLE_EQ(p.md.front(), 0.0);
    EXPECT_DOUBLE_EQ(p.md.back(), 1000.0);
    for (std::size_t k = 0; k < p.md.size(); ++k) {
        EXPECT_DOUBLE_EQ(p.dls[k], 0.0);
        EXPECT_DOUBLE_EQ(p.critical[k], 90.0); // 2,015 shown as 90
        EXPECT_EQ(p.maxToolLength[k], kPassThroughNull);
    }
}

TEST(PassThroughDogleg, ProfileOfABuildSection) {
    // Build from 0 to 20 deg over 1000 ft: 2 deg/100 ft all along.
    const double tvdBottom = 1000.0 * std::sin(20.0 * M_PI / 180.0) / (20.0 * M_PI / 180.0);
    const DoglegProfile p =
        CalcDoglegProfile({Station(0, 0, 0, 0), Station(1000, 20, 0, tvdBottom)}, Inputs(12.25, 8.0, 3.0));
    ASSERT_GT(p.md.size(), 2u);
    EXPECT_DOUBLE_EQ(p.dls[0], 0.0);
    EXPECT_EQ(p.maxToolLength[0], kPassThroughNull);
    for (std::size_t k = 1; k < p.md.size(); ++k) {
        EXPECT_NEAR(p.dls[k], 2.0, 1e-6) << "MD " << p.md[k];
        // R = 2,864.79 ft = 34,377.5 in: L = 2 sqrt(4.25 x 68,763.0)
        // = 1,081.2 in = 90.10 ft.
        EXPECT_NEAR(p.maxToolLength[k], 90.10, 0.01);
    }
    // A tall clearance caps the longest tool at 200; a tool wider than the
    // hole has no length that passes and a critical dogleg of 0.
    const DoglegProfile wide =
        CalcDoglegProfile({Station(0, 0, 0, 0), Station(1000, 20, 0, tvdBottom)}, Inputs(1000.0, 8.0, 3.0));
    EXPECT_DOUBLE_EQ(wide.maxToolLength.back(), 200.0);
    const DoglegProfile tight =
        CalcDoglegProfile({Station(0, 0, 0, 0), Station(1000, 20, 0, tvdBottom)}, Inputs(8.0, 8.5, 3.0));
    EXPECT_EQ(tight.maxToolLength.back(), kPassThroughNull);
    EXPECT_EQ(tight.critical.back(), 0.0);
    // A tool too short to touch both walls passes any bend: shown at 90.
    const DoglegProfile stubby =
        CalcDoglegProfile({Station(0, 0, 0, 0), Station(1000, 20, 0, tvdBottom)}, Inputs(12.25, 8.0, 0.5));
    EXPECT_EQ(stubby.critical.back(), 90.0);
    // No tool length: no critical dogleg.
    const DoglegProfile noLength =
        CalcDoglegProfile({Station(0, 0, 0, 0), Station(1000, 20, 0, tvdBottom)}, Inputs(12.25, 8.0, 0.0));
    EXPECT_EQ(noLength.critical.back(), kPassThroughNull);
}
