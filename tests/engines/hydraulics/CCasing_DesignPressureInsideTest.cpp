// The collapse rating never takes credit for a pressure inside below
// atmospheric: a vacuum inside loads the wall, it does not strengthen it
// against tension (API TR 5C3 / ISO 10400 reduce the yield by (Sa + pi)/Yp
// for pi at or above zero only).

#include "engines/hydraulics/CCasing_Design.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 7 in 29 lb/ft P-110 (ID 6.184 in, t 0.408, D/t 17.15686) at an axial
// stress of 44,000 psi, by hand (API 5C3 factors of the equivalent grade):
// r = 44,000 / 110,000 = 0.4, Ypa = (sqrt(1 - 0.75 x 0.16) - 0.2) x 110,000
// = 81,189.15: A 3.074876, B 0.0673220, C 1,990.830, plastic 81,189.15 x
// (3.074876 / 17.15686 - 0.0673220) - 1,990.830 = 7,094.18 psi. Credited
// with pi = -3,000 the grade would be that of r = 41,000 / 110,000 =
// 0.372727, Ypa 83,611.72 (A 3.083346, B 0.0685481, C 2,063.248), and the
// rating 7,231.61: 1.9 % above the pipe's strength.
TEST(CCasing_DesignPressureInside, ANegativePressureInsideIsNotCredited) {
    const double od = 7.0, id = 6.184;
    const double steel = 3.141592654 / 4.0 * (od * od - id * id);
    const double kpaPerPsi = 6.894757293168;
    for (bool metric : {false, true})
        for (double inside : {0.0, -1.0, -3000.0, -20000.0}) {
            SCOPED_TRACE(std::string(metric ? "metric" : "field") + ", pi " + std::to_string(inside));
            const double mm = metric ? 25.4 : 1.0;
            const double pressure = metric ? kpaPerPsi : 1.0;
            CCasing_Design pipe;
            pipe.m_dOuterDiameter = od * mm;
            pipe.m_dInnerDiameter = id * mm;
            pipe.m_dYieldStrength = 110000.0;
            if (metric)
                pipe.SetUnits(3, 3, 2, 2, 3);
            const double lbf = 44000.0 * steel;
            pipe.m_dAxialLoad = metric ? lbf / 2248.0894 : lbf;
            pipe.m_dInternalPressure = inside * pressure;
            EXPECT_NEAR(pipe.CollapseRating(), 7094.18 * pressure, 0.01 * pressure);
            EXPECT_EQ(pipe.m_strCollapseRegime, "Plastic");
        }
}

} // namespace
