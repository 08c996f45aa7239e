#include "base/BitUnits.h"

#include <gtest/gtest.h>

TEST(BitUnits, JetVelocityImpactForceAndPowerPerAreaInTheProjectsUnits) {
    // Hand values: 100 ft/s / 3.2808 ft per m = 30.480 m/s; 1000 lbs / 2.204
    // lbs per kg = 453.72 kg, / 2.248 lbs per daN = 444.84 daN; 3.0 HHP per
    // sq in / 6.4516 sq cm per sq in = 0.46500 HHP per sq cm.
    const struct {
        int unit;
        double velocity, force;
        const char* velocityText;
        const char* forceText;
    } cases[] = {
        {1, 100.0, 1000.0, "ft/s", "lbs"},
        {2, 100.0, 1000.0 / 2.204, "Usft/s", "kg"}, // the US survey foot is 2 ppm longer
        {3, 30.480, 1000.0 / 2.248, "m/s", "daN"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Units::FeetPerSecondToJetVelocity(100.0, c.unit), c.velocity, 1e-2) << c.unit;
        EXPECT_NEAR(Units::PoundsToImpactForce(1000.0, c.unit), c.force, 1e-6) << c.unit;
        EXPECT_EQ(JetVelocityUnitText(c.unit), c.velocityText);
        EXPECT_EQ(ImpactForceUnitText(c.unit), c.forceText);
    }
    EXPECT_NEAR(Units::PoundsToImpactForce(1000.0, 2), 453.72, 0.005);
    EXPECT_NEAR(Units::PoundsToImpactForce(1000.0, 3), 444.84, 0.005);
    EXPECT_NEAR(Units::PerSquareInchToPerDiameterArea(3.0, 2), 0.46500, 5e-6);
    EXPECT_EQ(Units::PerSquareInchToPerDiameterArea(3.0, 1), 3.0);
    EXPECT_EQ(PowerPerAreaUnitText(1), "/sqin");
    EXPECT_EQ(PowerPerAreaUnitText(2), "/sqcm");
}
