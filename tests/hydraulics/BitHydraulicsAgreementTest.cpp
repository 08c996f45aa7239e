// The bit of the hydraulics run and the bit of Tools > Quick Bit Hydraulics
// are one computation: the same bit gives the same pressure drop,
// horsepower, jet velocity and impact force in both, in field and in metric
// units, and the pressure drop is the nozzle equation worked by hand.
//
// The bit: five 12/32 in (9.525 mm) jets, 1,320 kg/m^3 mud, 2,000 lpm.
//   A  = 5 x pi/4 x 0.375^2 = 0.552233 sq in (356.2787 mm^2)
//   Q  = 2,000 / 3.785411784 = 528.3441 gpm
//   MW = 1,320 x 8.3454 / 1,000 = 11.015928 ppg
//   dP = MW Q^2 / (12,031 Cd^2 A^2), Cd 0.95 (Bourgoyne et al., Applied
//        Drilling Engineering ch. 4)
//      = 11.015928 x 279,147.5 / (10,857.98 x 0.304961) = 928.67 psi
//      = 928.67 / 0.14503774 = 6,402.95 kPa
//   HHP = dP Q / 1,714 = 286.26 hp
// The run used to turn the 356.2787 mm^2 into 0.55 sq in before the
// equation, (0.552233 / 0.55)^2 = 1.0081 too much: 6,455.04 kPa.

#include "hydraulics/HydraulicsCalculators.h"
#include "hydraulics/HydraulicsCommand.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double kBitFoot = 0.3048;

// The hydraulics fixture with the bit above, typed in field or metric units
// (m, mm, kg/m^3, lpm, kPa, Tons, jets in mm).
void FillBitAgreementProject(ProjectDocument& doc, const std::string& folder, bool metric) {
    FillHydraulicsFixtureProject(doc, folder, 5);
    ComponentRecord& bit = doc.m_drillStringPage.m_componentRecords[1];
    // As the jet editor leaves them: one row of five nozzles, the area to
    // four decimals.
    bit[ComponentRecord::kNozzleRowCountSlot] = "1";
    bit[20] = metric ? "9.525" : "12";
    bit[41] = "5";
    bit[ComponentRecord::kFlowAreaSlot] = metric ? "356.2787" : "0.5522";
    doc.m_drillStringPage.m_strMudWeight = metric ? "1320" : "11.015928";
    SetHydraulicsFixtureColumn(doc.m_engineeringPage.m_flowRateGrid, {metric ? "2000" : "528.3441047"});
    if (metric)
        MakeHydraulicsFixtureMetric(doc);
}

// The bit row of the engineering page after a run: pressure drop, HHP,
// HHP per area, jet velocity, impact force.
struct BitAgreementRow {
    std::string drop, hhp, perArea, jetVelocity, impact;
};

BitAgreementRow RunBitAgreement(bool metric) {
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    FillBitAgreementProject(doc, folder.Path().string(), metric);
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Hydraulics calculation complete!");
    EXPECT_TRUE(OnHydraulics(doc));
    const GridModel& grid = doc.m_engineeringPage.m_bitResultsGrid;
    EXPECT_EQ(grid.TextMatrix(1, 1), std::string("Bit (TFA ") + (metric ? "356.2787" : "0.5522") + ")");
    return {grid.TextMatrix(1, 2), grid.TextMatrix(1, 3), grid.TextMatrix(1, 4), grid.TextMatrix(1, 5),
            grid.TextMatrix(1, 6)};
}

BitCalculatorResults BitAgreementCalculator(bool metric) {
    BitCalculatorInputs in;
    in.jetSizeUnit = metric ? 2 : 1;
    in.diameterUnit = metric ? 2 : 1;
    in.flowUnit = metric ? 2 : 1;
    in.mudWeightUnit = metric ? 5 : 1;
    in.pressureUnit = metric ? 3 : 1;
    in.lengthUnit = metric ? 3 : 1;
    in.weightUnit = metric ? 2 : 1;
    in.nozzles = {{metric ? "9.525" : "12", "5"}};
    in.flowText = metric ? "2000" : "528.3441047";
    in.mudWeightText = metric ? "1320" : "11.015928";
    in.bitSizeText = metric ? "215.9" : "8.5"; // the hole below the casing, the run's bit diameter
    return CalcBitCalculator(in);
}

} // namespace

TEST(BitHydraulicsAgreement, RunAndCalculatorGiveTheNozzleEquationsFigures) {
    const struct {
        const char* name;
        bool metric;
        double handDrop; // the nozzle equation by hand, psi or kPa
        double handHhp;
    } cases[] = {{"field", false, 928.67, 286.26}, {"metric", true, 6402.95, 286.26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BitAgreementRow run = RunBitAgreement(c.metric);
        const BitCalculatorResults calculator = BitAgreementCalculator(c.metric);
        // The constant 12,031 is given to five figures (2 in 10^5 of the
        // drop): the run's two decimals lie within 0.05 of the hand figure.
        EXPECT_NEAR(CAtof(run.drop), c.handDrop, 0.05) << run.drop;
        // The calculator shows one decimal: 0.05 more for its rounding.
        EXPECT_NEAR(CAtof(calculator.pressureDrop), c.handDrop, 0.1) << calculator.pressureDrop;
        EXPECT_EQ(calculator.pressureDrop, FormatFixed(CAtof(run.drop), 1));
        EXPECT_NEAR(CAtof(run.hhp), c.handHhp, 0.01);
        // Horsepower per area, jet velocity and impact force: the calculator's
        // three decimals round to the run's two.
        EXPECT_EQ(FormatFixed(CAtof(calculator.hhp), 2), run.hhp);
        EXPECT_EQ(FormatFixed(CAtof(calculator.hhpPerSqIn), 2), run.perArea);
        EXPECT_EQ(FormatFixed(CAtof(calculator.jetVelocity), 2), run.jetVelocity);
        EXPECT_EQ(FormatFixed(CAtof(calculator.impactForce), 2), run.impact);
    }
    // The metric bit is the field bit: ft/s x 0.3048 is m/s, lbs / 2.2046226
    // is kg, per sq in / 6.4516 is per sq cm.
    const BitAgreementRow field = RunBitAgreement(false);
    const BitAgreementRow metric = RunBitAgreement(true);
    EXPECT_NEAR(CAtof(metric.jetVelocity), CAtof(field.jetVelocity) * kBitFoot, 0.005 + 0.005 * kBitFoot);
    EXPECT_NEAR(CAtof(metric.impact), CAtof(field.impact) * 0.45359237, 0.005 + 0.005 * 0.45359237);
    EXPECT_NEAR(CAtof(metric.perArea), CAtof(field.perArea) / 6.4516, 0.005 + 0.005 / 6.4516);
}
