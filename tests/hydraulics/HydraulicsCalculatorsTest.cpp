#include "hydraulics/HydraulicsCalculators.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

TEST(HydraulicsCalculatorsTest, PumpOutputPerStroke) {
    // 6 in liner, 12 in stroke, 97 % (Lapeyrouse, Formulas and Calculations
    // for Drilling ch. 1; Bourgoyne et al., Applied Drilling Engineering
    // ch. 4). A cubic inch is 1 / 9702 bbl, so pi / 4 / 9702 = 0.000081 per
    // piston face.
    //  - Triplex, three single-acting pistons: 0.000243 x 36 x 12 x 0.97 =
    //    0.10183 bbl/stk; in m3 x 0.158987 = 0.016190.
    //  - Duplex, two double-acting pistons, a 2.5 in rod on the back faces:
    //    0.000162 x 12 x (2 x 36 - 6.25) x 0.97 = 0.12398 bbl/stk, shown
    //    0.1240 (with the unrounded pi / 2 / 9702 = 0.00016190 it is 0.12391);
    //    in m3 0.019712. The old 0.000162 d^2 L x 0.97 = 0.0679 counted one
    //    face of each piston.
    //  - A duplex without its rod OD has no output.
    const struct {
        int type;
        double rod, volumeFactor;
        const char* shown;
    } cases[] = {{1, 0.0, 1.0, "0.1018"},      {1, 0.0, 0.158987, "0.0162"}, {0, 2.5, 1.0, "0.1240"},
                 {0, 2.5, 0.158987, "0.0197"}, {0, 0.0, 1.0, "nan"}};
    for (const auto& c : cases) {
        const double output = PumpOutputPerStroke(c.type, 6.0, 12.0, 97.0, c.volumeFactor, c.rod);
        EXPECT_EQ(std::isfinite(output) ? FormatFixed(output, 4) : std::string("nan"), c.shown) << c.type << c.rod;
    }
    EXPECT_NEAR(PumpOutputPerStroke(0, 6.0, 12.0, 97.0, 1.0, 2.5), 0.12398, 5e-6);
}

TEST(HydraulicsCalculatorsTest, LinerTableGrowsToTwentyFourRowsAndDropsEmptiedOnes) {
    GridModel grid(2, 3);
    int count = 1;
    for (int row = 1; row <= 30 && row < grid.Rows(); ++row) {
        grid.SetTextMatrix(row, 1, "6");
        PumpLinerAfterEdit(grid, count, row, 1);
        grid.SetTextMatrix(row, 2, "5000");
        PumpLinerAfterEdit(grid, count, row, 2);
    }
    EXPECT_EQ(grid.Rows(), 25) << "rows 1 to 24, no 25th";
    EXPECT_EQ(count, 24);
    EXPECT_EQ(grid.TextMatrix(1, 1), "6.00");
    EXPECT_EQ(grid.TextMatrix(24, 2), "5000.00");
    grid.SetTextMatrix(3, 1, "x");
    PumpLinerAfterEdit(grid, count, 3, 1);
    EXPECT_EQ(grid.TextMatrix(3, 1), "");
    grid.SetTextMatrix(3, 2, "");
    PumpLinerAfterEdit(grid, count, 3, 2);
    EXPECT_EQ(grid.Rows(), 24);
    EXPECT_EQ(count, 23);
    EXPECT_EQ(grid.TextMatrix(23, 0), "23");
}

TEST(HydraulicsCalculatorsTest, MpdBackPressure) {
    struct Case {
        int lengthUnit, mudWeightUnit, pressureUnit;
        double tvd, increase;
        const char* expected;
    } cases[] = {
        {1, 1, 1, 10000.0, 0.5, "260.00"},
        {1, 1, 2, 10000.0, 0.5, "17.93"}, // one bar is 14.5037738 psi
        {1, 1, 3, 10000.0, 0.5, "1792.64"},
        {3, 1, 1, 3048.0, 0.5, "260.00"},
        {1, 2, 1, 10000.0, 0.06, "260.38"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(MpdRequiredBackPressure(c.tvd, c.increase, c.lengthUnit, c.mudWeightUnit,
                                                      c.pressureUnit),
                              2),
                  c.expected)
            << c.lengthUnit << c.mudWeightUnit << c.pressureUnit;
}

BitCalculatorInputs ThreeTwelves() {
    BitCalculatorInputs in;
    in.nozzles = {{"12", "3"}};
    in.flowText = "400";
    in.mudWeightText = "10";
    in.bitSizeText = "8.5";
    return in;
}

// Three 12/32 in jets are 3 x pi/4 x 0.375^2 = 0.3313399 sq in. The jets'
// velocity is the flow over that area: 400 gpm is 400 x 231 = 92,400 cubic
// inches a minute, 92,400 / (60 x 12 x 0.3313399) = 387.316 ft/s; their
// impact the momentum they carry, 10 ppg x 400 / 60 = 66.667 lb/s at that
// velocity over g = 32.174049 ft/s^2: 802.544 lbf. The 313.236 hp over the
// 8 1/2 in hole's pi/4 x 8.5^2 = 56.745 sq in is 5.520 hp per sq in.
TEST(HydraulicsCalculatorsTest, BitHydraulicsOfThreeTwelves) {
    const BitCalculatorResults out = CalcBitCalculator(ThreeTwelves());
    EXPECT_EQ(out.tfaText, "0.3313");
    EXPECT_NEAR(out.tfa, 3.0 * M_PI / 4.0 * 0.375 * 0.375, 1e-12);
    EXPECT_EQ(out.pressureDrop, "1342.2");
    EXPECT_EQ(out.hhp, "313.236");
    EXPECT_EQ(out.hhpPerSqIn, "5.520");
    EXPECT_EQ(out.jetVelocity, "387.316");
    EXPECT_EQ(out.impactForce, "802.544");
}

TEST(HydraulicsCalculatorsTest, BitHydraulicsCases) {
    struct Case {
        const char* name;
        std::function<void(BitCalculatorInputs&)> edit;
        std::function<void(const BitCalculatorResults&)> check;
    } cases[] = {
        {"fixed TFA in sq in",
         [](BitCalculatorInputs& in) {
             in.fixedTfa = true;
             in.tfaText = "0.5";
         },
         [](const BitCalculatorResults& out) {
             // 92,400 cubic inches a minute through 0.5 sq in: 92,400 / 360 ft/s.
             EXPECT_EQ(out.jetVelocity, "256.667");
             EXPECT_EQ(out.tfaText, "") << "the typed text stays";
         }},
        {"10 mm nozzles",
         [](BitCalculatorInputs& in) {
             in.jetSizeUnit = 2;
             in.nozzles = {{"10", "1"}};
         },
         [](const BitCalculatorResults& out) {
             // A 10 mm jet is pi/4 x 10^2 = 78.5398 mm^2, 0.121737 sq in.
             EXPECT_EQ(FormatFixed(out.tfa, 6), "0.121737");
             EXPECT_EQ(out.tfaText, FormatFixed(out.tfa * 645.16, 4)) << "square millimetres";
         }},
        {"fixed TFA in mm^2",
         [](BitCalculatorInputs& in) {
             in.jetSizeUnit = 2;
             in.fixedTfa = true;
             in.tfaText = "500";
         },
         [](const BitCalculatorResults& out) {
             EXPECT_EQ(FormatFixed(out.tfa, 3), "0.775");
             EXPECT_EQ(out.tfaText, "500.0000");
         }},
        {"no flow",
         [](BitCalculatorInputs& in) { in.flowText = "0"; },
         [](const BitCalculatorResults& out) {
             EXPECT_EQ(out.pressureDrop, "");
             EXPECT_EQ(out.hhp, "");
             EXPECT_EQ(out.impactForce, "");
             EXPECT_EQ(out.jetVelocity, "");
         }},
        {"bar",
         [](BitCalculatorInputs& in) {
             in.pressureUnit = 2;
             in.nozzles = {{"12", "3"}};
             in.flowText = "415.805";
         },
         [](const BitCalculatorResults& out) { EXPECT_EQ(out.pressureDrop, "100.0"); }},
        // 500 gpm through the three 12/32 in jets, to every digit shown:
        // 115,500 / (720 x 0.3313399) = 484.145 ft/s, and 83.333 lb/s of
        // 10 ppg mud at that velocity, 83.333 x 484.145 / 32.174049 =
        // 1,253.975 lbf.
        {"500 gpm",
         [](BitCalculatorInputs& in) { in.flowText = "500"; },
         [](const BitCalculatorResults& out) {
             EXPECT_EQ(out.jetVelocity, "484.145");
             EXPECT_EQ(out.impactForce, "1253.975");
         }},
        {"no nozzle",
         [](BitCalculatorInputs& in) { in.nozzles.clear(); },
         [](const BitCalculatorResults& out) {
             EXPECT_EQ(out.tfaText, "0.0000");
             EXPECT_EQ(out.pressureDrop, "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitCalculatorInputs in = ThreeTwelves();
        c.edit(in);
        c.check(CalcBitCalculator(in));
    }
}

} // namespace

namespace {

TEST(HydraulicsCalculatorsTest, BuoyancyFactors) {
    EXPECT_EQ(FormatFixed(SingleFluidBuoyancyFactor(10.0, 1), 2), "0.85");
    EXPECT_EQ(FormatFixed(SingleFluidBuoyancyFactor(1.2, 2), 2), "0.85") << "1.2 sg is 10.01 ppg";
    const struct {
        const char* what;
        double od, id, external, internal;
        int diameterUnit;
        const char* expected;
    } cases[] = {
        {"heavier mud outside", 5.0, 4.276, 12.0, 10.0, 1, "0.73"},
        {"the same in millimetres", 127.0, 108.6104, 12.0, 10.0, 2, "0.73"},
        {"one fluid gives the single-fluid factor", 5.0, 4.276, 10.0, 10.0, 1, "0.85"},
        {"ID equal to the OD", 5.0, 5.0, 12.0, 10.0, 1, "0.00"},
        {"ID above the OD", 4.0, 5.0, 12.0, 10.0, 1, "0.00"},
        {"a negative factor shows 0", 5.0, 4.9, 70.0, 0.0, 1, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(MultiFluidBuoyancyFactor(c.od, c.id, c.external, c.internal, c.diameterUnit, 1), 2),
                  c.expected)
            << c.what;
}

TEST(HydraulicsCalculatorsTest, AutoFillPumpOutForce) {
    auto inputs = [](double ball, double id) {
        AutoFillInputs in;
        in.ballDiameter = ball;
        in.autoFillId = id;
        in.slotCount = 3.0;
        in.slotWidth = 2.0;
        in.flowRate = 200.0;
        in.mudWeight = 10.0;
        return in;
    };
    // (9 - 4) x 2 / (4 x 3) x 3 = 2.5 sq in past the ball of pi sq in.
    AutoFillResults out = CalcAutoFillForce(inputs(2.0, 3.0));
    EXPECT_EQ(FormatFixed(out.flowArea, 3), "2.500");
    EXPECT_EQ(FormatFixed(out.flowAreaNoBall, 3), "5.642");
    EXPECT_EQ(FormatFixed(out.pressureDrop, 2), "5.89");
    EXPECT_EQ(FormatFixed(out.force, 2), "18.52");

    // The project's pressure and force units, through the exact constants:
    // 200^2 x 10 / (10858 x 2.5^2) = 5.8943 psi is 0.4064 bar (14.5037738 psi)
    // and 40.64 kPa (0.145037681 psi); 18.517 lbf on the ball is 0.0084
    // tonnes (2,204.6226 lb) and 0.0082 kdaN (2,248.0894 lbf). The same well
    // typed in metric units (mm, lpm at 3.785411784 litres a gallon, sg) gives
    // the same figures.
    const struct {
        int pressureUnit, weightUnit;
        bool metricInputs;
        const char* pressure;
        const char* force;
    } units[] = {{2, 2, false, "0.406", "0.0084"},
                 {3, 3, false, "40.640", "0.0082"},
                 {3, 3, true, "40.640", "0.0082"},
                 {1, 1, true, "5.894", "18.5174"}};
    for (const auto& u : units) {
        AutoFillInputs in = u.metricInputs ? inputs(50.8, 76.2) : inputs(2.0, 3.0);
        if (u.metricInputs) {
            in.slotWidth = 50.8;
            in.diameterUnit = 2;
            in.flowRate = 200.0 * 3.785411784;
            in.flowUnit = 2;
            in.mudWeight = 10.0 / 8.3454;
            in.mudWeightUnit = 2;
        }
        in.pressureUnit = u.pressureUnit;
        in.weightUnit = u.weightUnit;
        out = CalcAutoFillForce(in);
        EXPECT_EQ(FormatFixed(out.pressureDrop, 3), u.pressure) << u.pressureUnit;
        EXPECT_EQ(FormatFixed(out.force, 4), u.force) << u.weightUnit;
    }
    EXPECT_EQ(AutoFillPressureCaption(3), "Pressure Drop (kPa)");
    EXPECT_EQ(AutoFillForceCaption(3), "Force (kdaN)");
    AutoFillInputs millimetres = inputs(50.8, 76.2);
    millimetres.slotWidth = 50.8;
    millimetres.diameterUnit = 2;
    EXPECT_EQ(FormatFixed(CalcAutoFillForce(millimetres).flowArea, 1), "1612.9") << "2.5 sq in in sq mm";

    // No way past the ball, or no bore or slot to flow through: nothing, and no "nan".
    for (const AutoFillInputs& in : {inputs(3.0, 3.0), inputs(4.0, 3.0), inputs(2.0, 0.0)}) {
        out = CalcAutoFillForce(in);
        EXPECT_EQ(out.flowArea, 0.0);
        EXPECT_EQ(out.pressureDrop, 0.0);
        EXPECT_EQ(out.force, 0.0);
    }
    AutoFillInputs noSlotWidth = inputs(2.0, 3.0);
    noSlotWidth.slotWidth = 0.0;
    EXPECT_EQ(CalcAutoFillForce(noSlotWidth).flowArea, 0.0);
}

} // namespace
