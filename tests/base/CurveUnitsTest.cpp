#include "base/CurveUnits.h"

#include <gtest/gtest.h>

#include <string>

// Each unit a log writes converted to the project's unit of its quantity.
// The expected values are worked by hand from the definitions: the foot
// 0.3048 m, the pound-force 4.4482216152605 N, the tonne weighing
// 1,000 kg x 9.80665 m/s^2 = 2,204.6226 lbf, the psi 6,894.757 Pa.
TEST(CurveUnits, LogUnitsConvertToTheProjectsUnits) {
    const struct {
        const char* from;
        const char* to;
        double value;
        double expected;
    } cases[] = {
        // 17.65 kN.m = 17,650 / (0.3048 x 4.4482216) ft.lbf = 13,018.0 ft.lbf
        {"KN.M", "kft.lbs", 17.65, 13.01799},
        {"kNm", "KFTLBS", 17.65, 13.01799},
        {"N.M", "kN.m", 17650.0, 17.65},
        {"KFT.LBS", "N.M", 1.0, 1355.8179},
        {"ft.lbf", "kft.lbs", 13018.0, 13.018},
        // 10 kdaN = 100,000 N / 4.4482216 = 22,480.9 lbf
        {"KDAN", "KLBS", 10.0, 22.48089},
        // 10 t = 22,046.226 lbf
        {"T", "klbs", 10.0, 22.04623},
        {"KLBS", "KDAN", 22.48089, 10.0},
        // 100 bar = 10 MPa / 6,894.757 Pa = 1,450.377 psi
        {"BAR", "PSI", 100.0, 1450.3774},
        {"KPA", "PSI", 1000.0, 145.03774},
        {"KPA", "BAR", 250.0, 2.5},
        {"M", "FT", 100.0, 328.08399},
        {"F", "M", 328.08399, 100.0},
        {"M/HR", "FT/HR", 30.0, 98.42520},
        {"ft/h", "m/h", 98.42520, 30.0},
        {"L/MIN", "GPM", 3785.411784, 1000.0},
        {"G/CM3", "PPG", 1.2, 10.01448},
        {"DEG", "DEGA", 45.0, 45.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const auto from = CurveUnitScaleOf(c.from);
        const auto to = CurveUnitScaleOf(c.to);
        ASSERT_TRUE(from && to);
        EXPECT_EQ(from->quantity, to->quantity);
        EXPECT_NEAR(ConvertCurveValue(c.value, *from, *to), c.expected, 1e-5 * c.expected + 1e-9);
    }
}

TEST(CurveUnits, AnEmptyOrUnknownUnitIsNoUnit) {
    for (const char* unit : {"", " ", ".", "FURLONG", "RAD", "KN.M.S", "MPH"})
        EXPECT_FALSE(CurveUnitScaleOf(unit).has_value()) << unit;
    // Quantities are told apart: a torque is no force.
    EXPECT_EQ(CurveUnitScaleOf("KN")->quantity, CurveQuantity::Force);
    EXPECT_EQ(CurveUnitScaleOf("KN.M")->quantity, CurveQuantity::Torque);
    EXPECT_EQ(CurveUnitScaleOf("M")->quantity, CurveQuantity::Length);
    EXPECT_EQ(CurveUnitScaleOf("M/H")->quantity, CurveQuantity::Speed);
}
