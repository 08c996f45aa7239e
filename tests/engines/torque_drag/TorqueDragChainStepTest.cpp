// The summed chain step against the term-by-term element step: the same
// chain up a long string to rounding, and a friction that is not a number
// read as none.
#include "engines/torque_drag/TorqueDragChainStep.h"

#include "engines/torque_drag/CTorqueandDrag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One chain's settings: what it pulls or slacks off with, its friction's
// share, the load taken off its effective tension and its helical offset.
struct ChainCase {
    const char* name;
    int direction;
    double mu, share, subtracted, offset;
};

} // namespace

TEST(TorqueDragChainStep, FollowsTheTermByTermStepUpAStringToRounding) {
    // 3,000 elements of 10 ft of a well that builds, turns and drops again,
    // with shoulders, viscous and centraliser drag and pressure-area forces
    // at every element, as the run gives them.
    const ChainCase cases[] = {
        {"pick-up", 1, 0.25, 1.0, 0.0, 0.0},
        {"slack-off with a helical offset", -1, 0.3, 1.0, 0.0, -2.5},
        {"sliding with weight on the bit", -1, 0.3, 1.0, 20.0, 0.0},
        {"overpull", 1, 0.25, 1.0, -50.0, 0.0},
        {"reaming in with part of the friction along the hole", -1, 0.3, 0.37, 0.0, 0.0},
        {"without friction", 1, 0.0, 1.0, 0.0, 0.0},
    };
    for (const ChainCase& c : cases) {
        ElementState summed;
        double tension = 0.0, effective = 0.0, friction = 0.0, copy = 0.0;
        double largest = 0.0, worst = 0.0;
        for (int k = 0; k < 3000; ++k) {
            const double inclination = 1.2 * std::sin(k * 0.002) + 0.05;
            const double sine = std::sin(inclination);
            const double inclinationChange = 0.0024 * std::cos(k * 0.002);
            const double azimuthChange = 0.001 * std::sin(k * 0.01);
            const double axialTerm = 0.29 * std::cos(inclination);
            const double lateralTerm = 0.25 * sine;
            const double shoulder = k % 97 == 0 ? 1.7 : 0.0;
            const double viscous = 0.013, centraliser = k % 3 == 0 ? 0.02 : 0.0;
            const double pressureForce = 0.4 + 1e-4 * k, piston = 12.0;

            CTorqueandDrag::StepSoftStringTerms(tension, effective, axialTerm, lateralTerm, sine, friction, shoulder,
                                                viscous, piston, pressureForce, azimuthChange, inclinationChange, c.mu,
                                                copy, c.subtracted, c.direction, c.share, c.offset, centraliser);
            const double load = axialTerm + shoulder + c.direction * (viscous + centraliser);
            const double normal =
                StepTorqueDragChain(summed, load, pressureForce - piston - c.subtracted, lateralTerm, inclinationChange,
                                    azimuthChange * sine, c.mu * c.direction * c.share, c.offset);
            EXPECT_NEAR(normal * c.mu * c.direction * c.share, summed.m_dFrictionForce, 1e-15 * std::fabs(normal))
                << c.name << " at element " << k;
            largest = std::max({largest, std::fabs(tension), std::fabs(effective)});
            worst = std::max({worst, std::fabs(summed.m_dTension - tension),
                              std::fabs(summed.m_dEffectiveTension - effective),
                              std::fabs(summed.m_dFrictionForce - friction)});
        }
        EXPECT_GT(largest, 100.0) << c.name << ": the chain carries a real load";
        EXPECT_LT(worst, 1e-12 * largest) << c.name;
    }
}

TEST(TorqueDragChainStep, NormalForceIsTheSideForceOfTheNewTension) {
    ElementState st;
    st.m_dTension = 80.0;
    st.m_dFrictionForce = 0.6;
    const double sine = std::sin(0.8);
    const double normal = StepTorqueDragChain(st, 1.5, -4.0, 0.3 * sine, 0.002, 0.004 * sine, -0.3, 0.0);
    EXPECT_DOUBLE_EQ(st.m_dTension, 82.1);
    EXPECT_DOUBLE_EQ(st.m_dEffectiveTension, 78.1);
    EXPECT_NEAR(normal, CTorqueandDrag::CalcSideForceTerms(78.1, 0.004, sine, 0.002, 0.3 * sine), 1e-15);
    EXPECT_EQ(st.m_dFrictionForce, -0.3 * normal);
}

TEST(TorqueDragChainStep, FrictionThatIsNotANumberReadsNone) {
    ElementState st;
    st.m_dTension = 10.0;
    const double normal =
        StepTorqueDragChain(st, 1.0, 0.0, 0.2, std::numeric_limits<double>::quiet_NaN(), 0.0, 0.3, 0.0);
    EXPECT_TRUE(std::isnan(normal));
    EXPECT_EQ(st.m_dFrictionForce, 0.0);
    EXPECT_EQ(st.m_dTension, 11.0) << "the tension still gains its load";
}
