// Liner shrinkage: the checks, the positions of the string, the strain law
// and the same liner in feet and in metres.
#include "engines/torque_drag/LinerShrinkage.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kShrinkageFoot = 0.3048; // metres per foot

TextRows ShrinkageRecords(const std::vector<std::vector<std::string>>& rows) {
    TextRows records(50, std::vector<std::string>(62));
    for (size_t r = 0; r < rows.size(); ++r) {
        records[r + 1][2] = rows[r][0]; // OD
        records[r + 1][3] = rows[r][1]; // ID
        records[r + 1][6] = rows[r][2]; // weight
        records[r + 1][8] = rows[r][3]; // length
    }
    return records;
}

// A 3000 ft well, vertical to 1000 ft then building 3 deg per 100 ft to
// 60 deg, in the given length factor (1 for feet).
LinerShrinkageInputs ShrinkageWell(double lengthScale) {
    LinerShrinkageInputs in;
    double md = 0.0, tvd = 0.0, inc = 0.0;
    for (; md <= 3000.0 + 1e-9; md += 100.0) {
        in.m_stations.push_back({md * lengthScale, inc, 45.0, tvd * lengthScale});
        const double next = md >= 1000.0 ? std::min(inc + 3.0, 60.0) : 0.0;
        tvd += 100.0 * std::cos((inc + next) / 2.0 * 3.141592654 / 180.0);
        inc = next;
    }
    in.m_holeSections = {{2000.0 * lengthScale, 8.835}, {4000.0 * lengthScale, 8.5}};
    in.m_componentRecords = ShrinkageRecords({{"5", "4.276", "19.5", FormatShortest(1000.0 * lengthScale)},
                                     {"5", "4.276", "19.5", FormatShortest(9000.0 * lengthScale)}});
    in.m_dMudWeight = 10.0;
    in.m_dCalcDepth = 3000.0 * lengthScale;
    in.m_dLinerLength = 600.0 * lengthScale;
    in.m_dLinerOd = 7.0;
    in.m_dLinerId = 6.276;
    in.m_dLinerWeight = 26.0;
    in.m_dPickUpFriction = 0.3;
    in.m_dSlackOffFriction = 0.3;
    in.m_dOverpull = 40.0;
    return in;
}

} // namespace

TEST(LinerShrinkage, ChecksAreJoinedInTheirOrderAndStopTheCalculation) {
    struct Case {
        const char* name;
        void (*change)(LinerShrinkageInputs&);
        std::string firstLine;
    };
    const Case cases[] = {
        {"od without id", [](LinerShrinkageInputs& in) { in.m_componentRecords[1][3] = ""; },
         "One or more BHA components has no ID entered\n"},
        {"od without weight", [](LinerShrinkageInputs& in) { in.m_componentRecords[2][6] = ""; },
         "One or more BHA components has no weight entered\n"},
        {"calc depth below surveys", [](LinerShrinkageInputs& in) { in.m_dCalcDepth = 3100.0; },
         "Calculation depth exceeds maximum survey depth\n"},
        {"liner longer than calc depth", [](LinerShrinkageInputs& in) { in.m_dLinerLength = 3000.5; },
         "Liner length enxceeds calc depth\n"},
        {"pick-up friction 0", [](LinerShrinkageInputs& in) { in.m_dPickUpFriction = 0.0; },
         "Incomplete friction factors\n"},
        {"slack-off friction 0", [](LinerShrinkageInputs& in) { in.m_dSlackOffFriction = 0.0; },
         "Incomplete friction factors\n"},
        {"no string", [](LinerShrinkageInputs& in) { in.m_componentRecords.clear(); }, "No BHA\n"},
        {"no geometry", [](LinerShrinkageInputs& in) { in.m_holeSections.clear(); }, "No wellbore geometry\n"},
        {"no surveys", [](LinerShrinkageInputs& in) { in.m_stations.clear(); },
         "Calculation depth exceeds maximum survey depth\nNo surveys\n"},
        {"no mud", [](LinerShrinkageInputs& in) { in.m_dMudWeight = 0.0; }, "No mud weight entered\n"},
        {"no calc depth", [](LinerShrinkageInputs& in) { in.m_dCalcDepth = 0.0; in.m_dLinerLength = 0.0; },
         "No calculation depth entered\n"},
        {"liner without steel", [](LinerShrinkageInputs& in) { in.m_dLinerId = 7.0; },
         "Outer string OD must be larger than its ID\n"},
        {"no yield strength", [](LinerShrinkageInputs& in) { in.m_dYieldStrength = 0.0; },
         "No yield strength entered\n"},
    };
    for (const Case& c : cases) {
        LinerShrinkageInputs in = ShrinkageWell(1.0);
        c.change(in);
        const LinerShrinkageResult r = CalcLinerShrinkage(in);
        EXPECT_EQ(r.m_strMessages, c.firstLine) << c.name;
        EXPECT_TRUE(r.m_profile.empty()) << c.name;
    }
    // Several failures come back as one text, in order.
    LinerShrinkageInputs in = ShrinkageWell(1.0);
    in.m_componentRecords[1][3] = "";
    in.m_dPickUpFriction = 0.0;
    in.m_dMudWeight = 0.0;
    EXPECT_EQ(CalcLinerShrinkage(in).m_strMessages, "One or more BHA components has no ID entered\n"
                                                    "Incomplete friction factors\nNo mud weight entered\n");
    // A liner exactly as long as the calculation depth passes.
    in = ShrinkageWell(1.0);
    in.m_dLinerLength = 3000.0;
    EXPECT_EQ(CalcLinerShrinkage(in).m_strMessages, "");
    // A calculation depth at the deepest station as a conversion leaves it,
    // a hair past, is at that station; a depth 0.1 ft past is not.
    in = ShrinkageWell(1.0);
    in.m_dCalcDepth = 3000.0000004;
    const LinerShrinkageResult atStation = CalcLinerShrinkage(in);
    EXPECT_EQ(atStation.m_strMessages, "");
    EXPECT_DOUBLE_EQ(atStation.m_dTopOfLiner, 3000.0 - 600.0 + atStation.m_dShrinkage);
    in.m_dCalcDepth = 3000.1;
    EXPECT_EQ(CalcLinerShrinkage(in).m_strMessages, "Calculation depth exceeds maximum survey depth\n");
}

TEST(LinerShrinkage, PositionsEveryFiveUnitsAndTheRemainder) {
    const std::vector<double> feet = LinerShrinkagePositions(12.0 * kShrinkageFoot, 5.0 * kShrinkageFoot);
    ASSERT_EQ(feet.size(), 3u);
    EXPECT_NEAR(feet[0] / kShrinkageFoot, 5.0, 1e-9);
    EXPECT_NEAR(feet[1] / kShrinkageFoot, 10.0, 1e-9);
    EXPECT_NEAR(feet[2] / kShrinkageFoot, 12.0, 1e-9);
    EXPECT_EQ(LinerShrinkagePositions(12.0, 5.0), (std::vector<double>{5.0, 10.0, 12.0}));
    EXPECT_EQ(LinerShrinkagePositions(10.0, 5.0), (std::vector<double>{5.0, 10.0}));
    EXPECT_TRUE(LinerShrinkagePositions(0.0, 5.0).empty());
    EXPECT_TRUE(LinerShrinkagePositions(-3.0, 5.0).empty());
}

TEST(LinerShrinkage, StrainLaw) {
    EXPECT_DOUBLE_EQ(LinerShrinkageStrain(50000.0, 100000.0, 0.147), 0.0);
    EXPECT_DOUBLE_EQ(LinerShrinkageStrain(0.0, 100000.0, 0.147), -0.147 / 2.0);
    // One travel of 5 ft below the liner top at the reference position: the
    // stress is the overpull alone, f P k / A.
    for (double stressShare : {0.0, 0.5}) {
        LinerShrinkageInputs in = ShrinkageWell(1.0);
        in.m_dLinerLength = 2.5;
        const double area = 0.785 * (7.0 * 7.0 - 6.276 * 6.276);
        in.m_dOverpull = stressShare * 100000.0 * area / 1000.0;
        const LinerShrinkageResult r = CalcLinerShrinkage(in);
        ASSERT_EQ(r.m_profile.size(), 1u);
        EXPECT_NEAR(r.m_dShrinkage, 5.0 * LinerShrinkageStrain(stressShare * 100000.0, 100000.0, 0.147), 1e-9);
        EXPECT_NEAR(r.m_dTopOfLiner, 3000.0 - 2.5 + r.m_dShrinkage, 1e-9);
    }
    // The same overpull typed in tonnes or kilodecanewtons gives the same
    // stress: a tonne is 1,000 kg / 0.45359237 kg/lb = 2,204.6226 lb and a
    // kdaN 10,000 N / 4.4482216152605 N/lbf = 2,248.0894 lbf. Half the yield
    // on the liner's section (0.785 x (7^2 - 6.276^2) in^2) leaves no strain.
    for (const auto& [weightUnit, poundsPerUnit] :
         {std::pair{2, 1000.0 / 0.45359237}, std::pair{3, 10000.0 / 4.4482216152605}}) {
        SCOPED_TRACE(weightUnit);
        LinerShrinkageInputs in = ShrinkageWell(1.0);
        in.m_nWeightUnit = weightUnit;
        in.m_dLinerLength = 2.5;
        const double area = 0.785 * (7.0 * 7.0 - 6.276 * 6.276);
        in.m_dOverpull = 0.5 * 100000.0 * area / poundsPerUnit;
        const LinerShrinkageResult r = CalcLinerShrinkage(in);
        ASSERT_EQ(r.m_profile.size(), 1u);
        EXPECT_NEAR(r.m_dShrinkage, 0.0, 1e-9);
    }
}

TEST(LinerShrinkage, SameLinerInFeetAndMetres) {
    const LinerShrinkageResult feet = CalcLinerShrinkage(ShrinkageWell(1.0));
    LinerShrinkageInputs metric = ShrinkageWell(0.3048);
    metric.m_nLengthUnit = 3;
    const LinerShrinkageResult metres = CalcLinerShrinkage(metric);
    ASSERT_EQ(feet.m_strMessages, "");
    ASSERT_EQ(metres.m_strMessages, "");
    ASSERT_NE(feet.m_dShrinkage, 0.0);
    // The string travels 5 ft (1.524 m) at a time in either unit: one
    // liner, one shrinkage and one profile (in 5 m steps it came out up to
    // 2 % apart).
    EXPECT_NEAR(metres.m_dShrinkage / 0.3048, feet.m_dShrinkage, std::fabs(feet.m_dShrinkage) * 1e-9);
    EXPECT_NEAR(metres.m_dTopOfLiner / 0.3048, feet.m_dTopOfLiner, feet.m_dTopOfLiner * 1e-12);
    ASSERT_EQ(metres.m_profile.size(), feet.m_profile.size());
    for (size_t k = 0; k < feet.m_profile.size(); ++k) {
        EXPECT_NEAR(metres.m_profile[k][0] / 0.3048, feet.m_profile[k][0], feet.m_profile[k][0] * 1e-9) << k;
        EXPECT_NEAR(metres.m_profile[k][1], feet.m_profile[k][1], std::fabs(feet.m_profile[k][1]) * 1e-9) << k;
    }
    // US survey feet are feet to within rounding.
    LinerShrinkageInputs usFeet = ShrinkageWell(1.0);
    usFeet.m_nLengthUnit = 2;
    EXPECT_NEAR(CalcLinerShrinkage(usFeet).m_dShrinkage, feet.m_dShrinkage, std::fabs(feet.m_dShrinkage) * 1e-4);
}
