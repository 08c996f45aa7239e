#include "engines/wellsite_tools/PassThroughDogleg.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(PassThroughDogleg, CriticalDoglegAgainstHandCalculation) {
    // c = 4.25 in; tilt 4.25 x 180 / (3 x pi x 12) = 6.7643 deg over 3 ft, per 100 ft.
    const PassThroughInputs in = Inputs(12.25, 8.0, 3.0);
    EXPECT_DOUBLE_EQ(ToolClearanceInches(in), 4.25);
    EXPECT_NEAR(CriticalDoglegSeverity(in), 225.47, 0.01);
    // Metres: P = 30 and the tilt uses the length in feet. 1 m tool, same hole:
    // 4.25 x 180 / (3.2808 x pi x 12) x 30 / 1 = 185.55 deg/30m.
    EXPECT_NEAR(CriticalDoglegSeverity(Inputs(12.25, 8.0, 1.0, 3)), 185.55, 0.01);
    // Millimetre diameters are turned into inches.
    EXPECT_NEAR(CriticalDoglegSeverity(Inputs(311.15, 203.2, 3.0, 1, 2)), 225.47, 0.01);
}

TEST(PassThroughDogleg, MaxToolLengthIsTheInverseOfTheCriticalDogleg) {
    // sqrt(4.25 x 180 x 100 / (12 pi x 2)) = sqrt(1014.6) = 31.85 ft.
    EXPECT_NEAR(MaxToolLength(Inputs(12.25, 8.0, 3.0), 2.0), 31.85, 0.01);
    struct Case {
        PassThroughInputs in;
    };
    const Case cases[] = {{Inputs(12.25, 8.0, 3.0)}, {Inputs(8.5, 6.75, 12.0)}, {Inputs(8.5, 6.75, 9.0, 3)},
                          {Inputs(215.9, 171.45, 30.0, 2, 2)}};
    for (const Case& c : cases) {
        const double dc = CriticalDoglegSeverity(c.in);
        EXPECT_NEAR(MaxToolLength(c.in, dc), c.in.toolLength, 1e-9 * c.in.toolLength);
    }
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
        EXPECT_DOUBLE_EQ(p.critical[k], 90.0); // 225.5 shown as 90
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
        EXPECT_NEAR(p.maxToolLength[k], 31.85, 0.01);
    }
    // A tall clearance caps the longest tool at 200; a tool wider than the
    // hole has no length that passes, and a critical dogleg below 0.
    const DoglegProfile wide =
        CalcDoglegProfile({Station(0, 0, 0, 0), Station(1000, 20, 0, tvdBottom)}, Inputs(1000.0, 8.0, 3.0));
    EXPECT_DOUBLE_EQ(wide.maxToolLength.back(), 200.0);
    const DoglegProfile tight =
        CalcDoglegProfile({Station(0, 0, 0, 0), Station(1000, 20, 0, tvdBottom)}, Inputs(8.0, 8.5, 3.0));
    EXPECT_EQ(tight.maxToolLength.back(), kPassThroughNull);
    EXPECT_LT(tight.critical.back(), 0.0);
    // No tool length: no critical dogleg.
    const DoglegProfile noLength =
        CalcDoglegProfile({Station(0, 0, 0, 0), Station(1000, 20, 0, tvdBottom)}, Inputs(12.25, 8.0, 0.0));
    EXPECT_EQ(noLength.critical.back(), kPassThroughNull);
}
