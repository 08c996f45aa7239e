#include "base/Units.h"

#include "base/LocaleFreeNumbers.h"

#include <gtest/gtest.h>

#include <string>

// Every conversion must come back to where it started, for every code of its
// quantity (and for an unknown code, which falls back to the base unit).
TEST(Units, EveryConversionRoundTrips) {
    const double value = 1234.5678;
    for (int code = 0; code <= 7; ++code) {
        EXPECT_NEAR(Units::FeetToLength(Units::LengthToFeet(value, code), code), value, 1e-9) << code;
        EXPECT_NEAR(Units::PpgToMudWeight(Units::MudWeightToPpg(value, code), code), value, 1e-9) << code;
        EXPECT_NEAR(Units::PsiToPressure(Units::PressureToPsi(value, code), code), value, 1e-9) << code;
        EXPECT_NEAR(Units::GpmToFlow(Units::FlowToGpm(value, code), code), value, 1e-9) << code;
        EXPECT_NEAR(Units::InchesToDiameter(Units::DiameterToInches(value, code), code), value, 1e-9) << code;
        EXPECT_NEAR(Units::BarrelsToVolume(Units::VolumeToBarrels(value, code), code), value, 1e-9) << code;
        EXPECT_NEAR(Units::PoundsToWeight(Units::WeightToPounds(value, code), code), value, 1e-9) << code;
    }
    EXPECT_NEAR(Units::FahrenheitToCelsius(Units::CelsiusToFahrenheit(37.5)), 37.5, 1e-12);
}

// One value per unit, against independent physical figures. The foot
// (0.3048 m), the US gallon (3.785411784 litres) and the pound (0.45359237 kg,
// 4.4482216152605 N) are exact by definition, and so are their factors here.
TEST(Units, FactorsAgreeWithPhysicalDefinitions) {
    const struct {
        const char* what;
        double converted;
        double physical;
        double relativeTolerance;
    } cases[] = {
        {"1 m in ft", Units::LengthToFeet(1.0, 3), 1.0 / 0.3048, 1e-15},
        // The US survey foot is 1200/3937 m (NIST SP 811), 2 ppm longer than the foot.
        {"1 US survey ft in ft", Units::LengthToFeet(1.0, 2), 1200.0 / 3937.0 / 0.3048, 1e-15},
        {"1 m in US survey ft", Units::FeetToLength(Units::LengthToFeet(1.0, 3), 2), 3937.0 / 1200.0, 1e-15},
        {"1 bar in psi", Units::PressureToPsi(1.0, 2), 1e5 / 6894.757293168, 1e-15},
        {"1 kPa in psi", Units::PressureToPsi(1.0, 3), 1e3 / 6894.757293168, 1e-15},
        {"1 sg in ppg", Units::MudWeightToPpg(1.0, 2), 8.345404, 1e-5},
        {"1000 kg/m3 in ppg", Units::MudWeightToPpg(1000.0, 5), 8.345404, 1e-5},
        {"1 lbs/ft3 in ppg", Units::MudWeightToPpg(1.0, 4), 0.13368056, 1e-5},
        {"1 lpm in gpm", Units::FlowToGpm(1.0, 2), 1.0 / 3.785411784, 1e-15},
        {"1 m3/min in gpm", Units::FlowToGpm(1.0, 3), 1000.0 / 3.785411784, 1e-15},
        {"1 m3 in bbl", Units::VolumeToBarrels(1.0, 2), 6.2898108, 1e-5},
        {"25.4 mm in in", Units::DiameterToInches(25.4, 2), 1.0, 1e-12},
        {"100 C in F", Units::CelsiusToFahrenheit(100.0), 212.0, 1e-12},
        {"1 klbs in lbs", Units::WeightToPounds(1.0, 1), 1000.0, 1e-12},
        {"1 tonne in lbs", Units::WeightToPounds(1.0, 2), 1000.0 / 0.45359237, 1e-15},
        {"1 kdaN in lbs", Units::WeightToPounds(1.0, 3), 10000.0 / 4.4482216152605, 1e-15},
        // Mud-weight code 3 is the mud's pressure gradient: 0.052 psi/ft per ppg.
        {"0.52 psi/ft in ppg", Units::MudWeightToPpg(0.52, 3), 10.0, 1e-15},
        {"1 kN m in kft lbf", Units::kKiloFootPoundsPerKiloNewtonMetre, 0.7375621493, 1e-10},
        {"1 kftlbs in ft lbf", Units::TorqueToFootPounds(1.0, 1), 1000.0, 1e-12},
        {"1 kNm in ft lbf", Units::TorqueToFootPounds(1.0, 2), 1000.0 / 1.3558179483314, 1e-10},
        {"1 ftlbs in ft lbf", Units::TorqueToFootPounds(1.0, 3), 1.0, 1e-12},
        // The torque-and-drag run's factors, exact to their definitions: one
        // well typed in field and in metric units gives the same loads.
        {"T&D: 1 ft in m", Units::TorqueDragMetresPerLengthUnit(1), 0.3048, 1e-15},
        {"T&D: 1 US survey ft in m", Units::TorqueDragMetresPerLengthUnit(2), 1200.0 / 3937.0, 1e-15},
        {"T&D: 1 m in m", Units::TorqueDragMetresPerLengthUnit(3), 1.0, 1e-15},
        {"T&D: 1 lb/ft in kN/m", Units::TorqueDragKiloNewtonsPerMetrePerWeightUnit(1),
         0.45359237 * 9.80665 / 0.3048 / 1000.0, 1e-12},
        {"T&D: 1 kg/m in kN/m", Units::TorqueDragKiloNewtonsPerMetrePerWeightUnit(3), 9.80665 / 1000.0, 1e-12},
        {"T&D: 1 kN in klbs", Units::TorqueDragForcePerKiloNewton(1), 1.0 / 4.4482216152605, 1e-12},
        {"T&D: 1 kN in tonnes", Units::TorqueDragForcePerKiloNewton(2), 1.0 / 9.80665, 1e-12},
        {"T&D: 1 kN in kdaN", Units::TorqueDragForcePerKiloNewton(3), 0.1, 1e-12},
        {"T&D: 1 klbs in tonnes", Units::TorqueDragForcePerKip(2), 0.45359237, 1e-12},
        {"T&D: 1 klbs in kdaN", Units::TorqueDragForcePerKip(3), 0.44482216152605, 1e-12},
        {"T&D: 1 kN m in kftlbs", Units::TorqueDragTorquePerKiloNewtonMetre(1), 1.0 / 1.3558179483314, 1e-9},
        {"T&D: 1 kN m in kNm", Units::TorqueDragTorquePerKiloNewtonMetre(2), 1.0, 1e-12},
        {"T&D: 1 kN m in ftlbs", Units::TorqueDragTorquePerKiloNewtonMetre(3), 1000.0 / 1.3558179483314, 1e-6},
        {"T&D: 1 psi in bar", Units::TorqueDragPressurePerPsi(2), 6894.757293168 / 1e5, 1e-15},
        {"T&D: 1 psi in kPa", Units::TorqueDragPressurePerPsi(3), 6.894757293168, 1e-15},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.converted, c.physical, c.physical * c.relativeTolerance) << c.what;
}

// Pairs of units that name one quantity must show one figure, to every digit
// shown. By hand (NIST SP 811): a psi is 6,894.757293168 Pa, so 16,640 psi
// (16 ppg over 20,000 ft) is 114,728.76 kPa and 1,147.2876 bar, and one bar,
// 100 kPa, is 14.503774 psi. A US survey foot is 1200/3937 m = 1.000002 ft:
// 10,000 US ft are 10,000.02 ft, 3,048.0061 m in the hydraulics' feet and in
// the torque-and-drag run's metres alike.
TEST(Units, UnitPairsAgreeToEveryDigitShown) {
    const struct {
        const char* what;
        std::string first, second, byHand;
    } cases[] = {
        {"1 bar and 100 kPa in psi", FormatFixed(Units::PressureToPsi(1.0, 2), 6),
         FormatFixed(Units::PressureToPsi(100.0, 3), 6), "14.503774"},
        {"16,640 psi in kPa and in bar x 100", FormatFixed(Units::PsiToPressure(16640.0, 3), 2),
         FormatFixed(Units::PsiToPressure(16640.0, 2) * 100.0, 2), "114728.76"},
        {"16,640 psi in bar, and in kPa / 100", FormatFixed(Units::PsiToPressure(16640.0, 2), 4),
         FormatFixed(Units::PsiToPressure(16640.0, 3) / 100.0, 4), "1147.2876"},
        {"10,000 US ft and 10,000.02 ft in ft", FormatFixed(Units::LengthToFeet(10000.0, 2), 2),
         FormatFixed(Units::LengthToFeet(10000.02, 1), 2), "10000.02"},
        {"10,000 US ft in m: hydraulics and torque and drag",
         FormatFixed(Units::LengthToFeet(10000.0, 2) / Units::kFeetPerMetre, 4),
         FormatFixed(10000.0 * Units::TorqueDragMetresPerLengthUnit(2), 4), "3048.0061"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.first, c.byHand) << c.what;
        EXPECT_EQ(c.second, c.byHand) << c.what;
    }
}

// The mud-weight codes the stored projects use, each from 10 ppg.
TEST(Units, MudWeightCodesFromTenPpg) {
    const struct {
        int code;
        double expected;
    } cases[] = {
        {1, 10.0}, {2, 10.0 / 8.3454}, {3, 0.52}, {4, 10.0 / 0.133681}, {5, 10000.0 / 8.3454}, {6, 11.756666},
        {0, 10.0}, {7, 10.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Units::PpgToMudWeight(10.0, c.code), c.expected, 1e-9) << c.code;
    EXPECT_TRUE(Units::IsKnownMudWeightUnit(6));
    EXPECT_FALSE(Units::IsKnownMudWeightUnit(0));
    EXPECT_FALSE(Units::IsKnownMudWeightUnit(7));
}

TEST(Units, StringWeightFactorTurnsUnitWeightTimesLengthIntoTheWeightUnit) {
    struct Case {
        int weightUnit;
        int lengthUnit;
        double factor;
    };
    // lb/ft x m needs the feet of a metre; kg/m x ft the metres of a foot;
    // kdaN weighs the tonnes at g = 9.80665 m/s2, 0.980665 kdaN per tonne.
    const Case cases[] = {{1, 1, 1.0},
                          {1, 2, 1.0},
                          {1, 3, 1.0 / 0.3048}, // 3.2808399 ft a metre
                          {2, 1, 0.3048},
                          {3, 1, 0.3048 * 0.980665},
                          {2, 2, 1200.0 / 3937.0}, // the US survey foot in metres
                          {2, 3, 1.0},
                          {3, 3, 0.980665}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Units::StringWeightFactor(c.weightUnit, c.lengthUnit), c.factor)
            << c.weightUnit << " " << c.lengthUnit;
}
