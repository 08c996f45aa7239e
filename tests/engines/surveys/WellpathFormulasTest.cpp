#include "engines/surveys/WellpathFormulas.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyAngles.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(WellpathFormulas, RatioFactorUsesTheSeriesOnlyBelowTwoHundredthsOfARadian) {
    // The four-factor product of the row computation is not the true series:
    // it drifts from tan(b/2)/(b/2) by about 2e-8 just below 0.02 rad, which
    // shows which form was taken. The nested series is the true one.
    struct Case {
        double dogleg;
        bool series;
    } cases[] = {{0.0, true}, {0.005, true}, {0.019, true}, {0.02, false}, {0.021, false}, {1.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dogleg);
        double exact = c.dogleg == 0.0 ? 1.0 : std::tan(c.dogleg / 2.0) / (c.dogleg / 2.0);
        EXPECT_NEAR(RatioFactorNested(c.dogleg), exact, 1e-12); // tan itself loses digits here
        if (c.series && c.dogleg > 0.01) {
            EXPECT_GT(RatioFactorProduct(c.dogleg) - exact, 1e-8);
        }
        if (!c.series) {
            EXPECT_EQ(RatioFactorProduct(c.dogleg), exact);
        }
    }
}

TEST(WellpathFormulas, AzimuthChangeKeepsItsSignThroughNorth) {
    struct Case {
        double from, to, change;
    } cases[] = {
        {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {180, 0, 180}, {90, 100, 10}, {100, 90, -10}, {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WrapAzimuthChange((c.to - c.from) * kDegToRad) * kRadToDeg, c.change, 1e-9)
            << c.from << " -> " << c.to;
}

TEST(WellpathFormulas, DoglegNeverBecomesNotANumber) {
    EXPECT_EQ(DoglegFromCosine(1.0), 0.0);
    EXPECT_EQ(DoglegFromCosine(1.0000000000000002), 0.0);
    EXPECT_NEAR(DoglegFromCosine(-1.0000000000000002), kSurveyPi, 1e-12);
    EXPECT_NEAR(DoglegFromCosine(0.0), kSurveyHalfPi, 1e-12);
    EXPECT_NEAR(DoglegFromCosine(std::cos(0.3)), 0.3, 1e-9);
}

TEST(WellpathFormulas, EightDecimalRoundingTestAgreesWithPrintingAndReadingBack) {
    // The values on either side of the two half-way points and a few others.
    std::vector<double> values{1.0, -1.0, 0.5, 0.99999999, 1.00000001, 0.999999994, 0.999999996, 1.000000004,
                               1.000000006};
    for (double edge : {0.999999995, 1.000000005}) {
        double v = edge;
        for (int i = 0; i < 3; ++i)
            v = std::nextafter(v, 0.0);
        for (int i = 0; i < 7; ++i, v = std::nextafter(v, 2.0))
            values.push_back(v);
    }
    for (double v : values) {
        for (double p : {v, -v}) {
            double readBack = CAtof(FormatFixed(p, 8));
            EXPECT_EQ(RoundsToOneAtEightDecimals(p), readBack == 1.0) << FormatFixed(p, 20);
            EXPECT_EQ(RoundsToMinusOneAtEightDecimals(p), readBack == -1.0) << FormatFixed(p, 20);
        }
    }
}

TEST(WellpathFormulas, ToolFaceCases) {
    struct Case {
        const char* what;
        double inc1, inc2, azi1, azi2; // degrees
        double grid, resampled;        // tool face, degrees
    } cases[] = {
        {"no change", 10, 10, 45, 45, 0, 0},
        {"leaving vertical", 0, 5, 0, 120, 120, 120},
        {"pure build", 10, 20, 45, 45, 0, 0},
        {"pure drop", 20, 10, 45, 45, 180, 180},
        {"arriving at vertical", 5, 0, 45, 60, 180, 180},
        // Turning at a constant inclination the great circle leaves at 90
        // degrees plus half the turn (94.9992 at 1 degree, from the vectors).
        {"right turn at 1 degree", 1, 1, 10, 20, 95, 95},
        {"left turn at 1 degree", 1, 1, 20, 10, -95, -95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double i1 = c.inc1 * kDegToRad, i2 = c.inc2 * kDegToRad, a1 = c.azi1 * kDegToRad, a2 = c.azi2 * kDegToRad;
        EXPECT_NEAR(GridRowToolFace(i1, i2, a1, a2), c.grid, 0.01);
        EXPECT_NEAR(ResampledRowToolFace(i1, i2, a1, a2), c.resampled, 0.01);
    }
}

TEST(WellpathFormulas, ResampledTableCallsATurnRightAtVerticalNinetyOrTwoSeventy) {
    double inc = 0.0001 * kDegToRad; // below 0.00001 rad
    EXPECT_EQ(ResampledRowToolFace(inc, inc, 10 * kDegToRad, 20 * kDegToRad), 90.0);
    EXPECT_EQ(ResampledRowToolFace(inc, inc, 20 * kDegToRad, 10 * kDegToRad), 270.0);
}

TEST(WellpathFormulas, TurnAtConstantInclinationHasAToolFaceNearNinetyDegrees) {
    // Holding 30 degrees and turning right by 10: 94.33 from the vectors
    // (the great circle dips below the constant inclination); left the mirror.
    double right = GridRowToolFace(30 * kDegToRad, 30 * kDegToRad, 40 * kDegToRad, 50 * kDegToRad);
    double left = GridRowToolFace(30 * kDegToRad, 30 * kDegToRad, 50 * kDegToRad, 40 * kDegToRad);
    EXPECT_NEAR(right, 94.333, 0.001);
    EXPECT_NEAR(left, -right, 1e-9);
    // Through north the direction of the turn is kept.
    EXPECT_NEAR(GridRowToolFace(30 * kDegToRad, 30 * kDegToRad, 355 * kDegToRad, 5 * kDegToRad), right, 1e-6);
}

TEST(WellpathFormulas, VerticalSectionAtZeroNorth) {
    // On a point due east of the origin, the section at azimuth 90 is the distance.
    EXPECT_NEAR(VerticalSectionOf(0.0, 100.0, 0.0, 0.0, 90 * kDegToRad), 100.0, 1e-6);
    EXPECT_NEAR(VerticalSectionOf(0.0, -100.0, 0.0, 0.0, 90 * kDegToRad), -100.0, 1e-6);
    // A point at the surface, origin elsewhere: minus the origin's projection.
    EXPECT_NEAR(VerticalSectionOf(0.0, 0.0, 30.0, 40.0, 0.0), -30.0, 1e-9);
}

TEST(WellpathFormulas, CellTextsNeverShowNotANumber) {
    EXPECT_EQ(FormatSurveyCell(1.23456, 2), "1.23");
    EXPECT_EQ(FormatSurveyCell(std::nan(""), 2), "");
    EXPECT_EQ(FormatSurveyCell(INFINITY, 8), "");
}
