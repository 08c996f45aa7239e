#include "base/BitUnits.h"

#include <gtest/gtest.h>

TEST(BitUnits, JetVelocityImpactForceAndPowerPerAreaInTheProjectsUnits) {
    // Hand values: 100 ft/s x 0.3048 m per ft = 30.480 m/s; 1000 lbs x
    // 0.45359237 kg per lb = 453.59 kg, x 0.44482216 daN per lbf = 444.82 daN;
    // 3.0 HHP per sq in / 6.4516 sq cm per sq in = 0.46500 HHP per sq cm.
    const struct {
        int unit;
        double velocity, force;
        const char* velocityText;
        const char* forceText;
    } cases[] = {
        {1, 100.0, 1000.0, "ft/s", "lbs"},
        {2, 100.0, 453.59237, "Usft/s", "kg"}, // the US survey foot is 2 ppm longer
        {3, 30.480, 444.82216152605, "m/s", "daN"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Units::FeetPerSecondToJetVelocity(100.0, c.unit), c.velocity, 1e-2) << c.unit;
        EXPECT_NEAR(Units::PoundsToImpactForce(1000.0, c.unit), c.force, 1e-6) << c.unit;
        EXPECT_EQ(JetVelocityUnitText(c.unit), c.velocityText);
        EXPECT_EQ(ImpactForceUnitText(c.unit), c.forceText);
    }
    EXPECT_NEAR(Units::PoundsToImpactForce(1000.0, 2), 453.59, 0.005);
    EXPECT_NEAR(Units::PoundsToImpactForce(1000.0, 3), 444.82, 0.005);
    EXPECT_NEAR(Units::PerSquareInchToPerDiameterArea(3.0, 2), 0.46500, 5e-6);
    EXPECT_EQ(Units::PerSquareInchToPerDiameterArea(3.0, 1), 3.0);
    EXPECT_EQ(PowerPerAreaUnitText(1), "/sqin");
    EXPECT_EQ(PowerPerAreaUnitText(2), "/sqcm");
}
