#pragma once
// One element's step of a chain of soft-string steps as the torque-and-drag
// run takes it up the string, summed for speed.

#include "engines/torque_drag/ElementState.h"

#include <cmath>

// The loads that do not depend on the chain's friction (the weight's axial
// term, the shoulder force, the drag against the motion, and what turns the
// tension into the effective tension) come summed in `load` and
// `toEffective`, so the chain waits on one addition, not six, between one
// element's square root and the next: the square roots and the additions
// around them are what the run spends its time on. Summed in this order the
// tensions can differ from the term-by-term step (CTorqueandDrag::
// StepSoftStringTerms) in the last bits, far below anything shown.
//   T  += load + F          Te = T + toEffective
//   N   = sqrt((lateralTerm + (Te + offset) dInc)^2 + ((Te + offset) azimuthTerm)^2)
//   F   = N signedFriction, 0 for a NaN
// `offset` shifts the tension that presses the pipe on the wall (the helical
// contact term, 0 without); `azimuthTerm` is the azimuth change times the
// sine of the inclination; `signedFriction` the friction factor with the
// direction of motion (+1 pulling, -1 slacking off) and the friction's
// share. Returns the normal force N.
inline double StepTorqueDragChain(ElementState& st, double load, double toEffective, double lateralTerm,
                                  double inclinationChange, double azimuthTerm, double signedFriction, double offset) {
    const double before = st.m_dTension + load;
    const double effectiveBefore = before + toEffective;
    const double friction = st.m_dFrictionForce;
    st.m_dTension = before + friction;
    st.m_dEffectiveTension = effectiveBefore + friction;
    const double shifted = (effectiveBefore + offset) + friction;
    const double inPlane = lateralTerm + shifted * inclinationChange;
    const double outOfPlane = shifted * azimuthTerm;
    const double normalForce = std::sqrt(inPlane * inPlane + outOfPlane * outOfPlane);
    const double newFriction = normalForce * signedFriction;
    st.m_dFrictionForce = std::isnan(newFriction) ? 0.0 : newFriction;
    return normalForce;
}
