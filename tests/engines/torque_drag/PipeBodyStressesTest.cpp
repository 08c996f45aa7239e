#include "engines/torque_drag/PipeBodyStresses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double kStressTestPi = 3.141592654;

// 5 in x 4.276 in drill pipe under 100,000 lbf and 10,000 ft-lbf, 5,000 psi
// inside and 4,000 psi outside, bent at 10 deg/100 ft.
PipeBodyLoads HandElement() {
    PipeBodyLoads loads;
    loads.m_dOuterDiameter = 5.0;
    loads.m_dInnerDiameter = 4.276;
    loads.m_dHoleDiameter = 8.5;
    loads.m_dInternalPressure = 5000.0;
    loads.m_dExternalPressure = 4000.0;
    loads.m_dAxialLoad = 100000.0;
    loads.m_dTorque = 10000.0;
    loads.m_dDogleg = 10.0;
    return loads;
}
} // namespace

// Worked by hand: A = pi/4 (5^2 - 4.276^2) = 5.2746 in2, J = pi/32 (5^4 -
// 4.276^4) = 28.538 in4; hoop at the bore (pi (ro2 + ri2) - 2 ro2 po) /
// (ro2 - ri2); torsion T 12 ro / J; bending E ro k with k = 10 deg/100 ft in
// radians per inch; axial F / A plus the bending.
TEST(PipeBodyStresses, HandElement) {
    const PipeBodyStresses s = CalcPipeBodyStresses(HandElement());
    EXPECT_NEAR(s.m_dHoop, 2445.4, 0.5);
    EXPECT_NEAR(s.m_dRadial, -5000.0, 1e-9);
    EXPECT_NEAR(s.m_dTorsional, 10512.0, 0.5);
    EXPECT_NEAR(s.m_dBending, 10908.3, 0.5);
    EXPECT_NEAR(s.m_dAxial, 29867.0, 0.5);
    EXPECT_EQ(s.m_dShear, 0.0);
    EXPECT_EQ(s.m_dBuckling, 0.0);
    EXPECT_GT(s.m_dVonMises, s.m_dAxial);
}

// A negative torque is largest at the bore; the side force shears the
// steel area at 2 V / A; a buckled string adds the helix's bending.
TEST(PipeBodyStresses, TorsionShearAndBuckling) {
    PipeBodyLoads loads = HandElement();
    loads.m_dTorque = -10000.0;
    loads.m_dShearForce = 1000.0;
    const PipeBodyStresses s = CalcPipeBodyStresses(loads);
    EXPECT_NEAR(s.m_dTorsional, -10512.0 * 4.276 / 5.0, 0.5);
    const double area = kStressTestPi / 4.0 * (25.0 - 4.276 * 4.276);
    EXPECT_NEAR(s.m_dShear, 2000.0 / area, 1e-6);

    loads = HandElement();
    loads.m_dAxialLoad = -50000.0;
    loads.m_nBuckled = 1;
    const PipeBodyStresses buckled = CalcPipeBodyStresses(loads);
    EXPECT_NEAR(buckled.m_dBuckling, 7665.0, 1.0);
    loads.m_nBuckled = 0;
    EXPECT_NEAR(buckled.m_dAxial - CalcPipeBodyStresses(loads).m_dAxial, 7665.0, 1.0);
}

TEST(PipeBodyStresses, ElementBend) {
    const double tenDegrees = 10.0;
    const struct {
        const char* what;
        double length, angle, base;
        bool first;
        double dogleg, spread;
    } cases[] = {
        {"100 ft element", 100.0, tenDegrees, 100.0, false, 10.0, 100.0},
        {"30 m element in metres", 30.0, tenDegrees, 30.0, false, 10.0, 30.0},
        {"first element", 100.0, tenDegrees, 100.0, true, 0.0, 100.0},
        {"no length", 0.0, tenDegrees, 100.0, false, 0.0, 0.0},
        {"straight element", 3.0, 0.0, 100.0, false, 0.0, 3.0},
        {"short element taken as 10", 3.0, 0.5, 100.0, false, 5.0, 10.0},
        {"5 is not short", 5.0, 0.5, 100.0, false, 10.0, 5.0},
    };
    for (const auto& c : cases) {
        const ElementBend bend = ElementBendOf(c.length, c.angle, c.base, c.first);
        EXPECT_NEAR(bend.m_dDogleg, c.dogleg, 1e-5) << c.what;
        EXPECT_EQ(bend.m_dLength, c.spread) << c.what;
    }
}
