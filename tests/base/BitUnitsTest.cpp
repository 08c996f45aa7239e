#include "base/BitUnits.h"

#include <gtest/gtest.h>

#include <vector>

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

TEST(BitUnits, BitFlowAreaIsTheNozzlesOwnWhereTheTextIsTheirsRounded) {
    // Five 12/32 in jets: 5 x pi/4 x 0.375^2 = 0.5522330 sq in; the same in
    // mm (9.525 mm) is 356.2787 mm^2, /645.16 = 0.5522330 sq in.
    const double fiveTwelves = 5.0 * 3.14159265358979 / 4.0 * 0.375 * 0.375;
    const struct {
        const char* name;
        const char* tfaText;
        std::vector<Units::NozzleRowTexts> nozzles;
        int jetSizeUnit;
        double area;
    } cases[] = {
        {"nozzles in 32nds, area to four decimals", "0.5522", {{"12", "5"}}, 1, fiveTwelves},
        {"nozzles in mm, area in mm^2", "356.2787", {{"9.525", "5"}}, 2, fiveTwelves},
        // The field text converted to mm^2 (0.5522 x 645.16 = 356.2574):
        // the same nozzles, whatever unit they are shown in.
        {"the four-decimal area converted to mm^2", "356.257352", {{"9.525", "5"}}, 2, fiveTwelves},
        {"two rows: 3 x 12/32 and 2 x 11/32 in", "0.5170", {{"12", "3"}, {"11", "2"}}, 1, 0.5169515},
        // A typed fixed area that is not the nozzles': the typed area.
        {"typed area beside old nozzles", "0.75", {{"12", "5"}}, 1, 0.75},
        {"typed mm^2, no nozzle row", "500", {}, 2, 500.0 / 645.16},
        {"no area at all", "", {}, 1, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Units::BitFlowAreaSquareInches(c.tfaText, c.nozzles, c.jetSizeUnit), c.area, 1e-6) << c.name;
}
