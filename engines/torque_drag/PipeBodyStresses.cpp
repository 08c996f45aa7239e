/*
 * Hands one element's loads to the tubular-strength engine and collects its stresses, and works
 * out the dogleg severity that such loads need.
 */
#include "engines/torque_drag/PipeBodyStresses.h"

#include "engines/hydraulics/CCasing_Design.h"

#include <algorithm>

namespace {
constexpr double kStressShortElement = 5.0;
constexpr double kStressShortElementSpan = 10.0;
} // namespace

PipeBodyStresses CalcPipeBodyStresses(const PipeBodyLoads& loads) {
    // The engine's unit factors stay at 1: it works in the units it is given.
    CCasing_Design pipe;
    pipe.m_dOuterDiameter = loads.m_dOuterDiameter;
    pipe.m_dInnerDiameter = loads.m_dInnerDiameter;
    pipe.m_dHoleDiameter = loads.m_dHoleDiameter;
    pipe.m_dInternalPressure = loads.m_dInternalPressure;
    pipe.m_dExternalPressure = loads.m_dExternalPressure;
    pipe.m_dAxialLoad = loads.m_dAxialLoad;
    pipe.m_dTorque = loads.m_dTorque;
    pipe.m_dShearForce = loads.m_dShearForce;
    pipe.m_dDogleg = loads.m_dDogleg;
    pipe.m_nBuckling = loads.m_nBuckled;

    PipeBodyStresses s;
    s.m_dHoop = pipe.HoopStress();
    s.m_dRadial = pipe.RadialStress();
    s.m_dTorsional = pipe.TorsionalStress();
    s.m_dShear = pipe.ShearStress();
    // Bending can make either wall the more loaded one, so both are asked for; the larger is by
    // sign, so tension wins over compression.
    s.m_dAxial = std::max(pipe.AxialStressAtOD(), pipe.AxialStressAtID());
    s.m_dBuckling = pipe.BucklingStress();
    s.m_dBending = pipe.BendingStress();
    s.m_dVonMises = pipe.VonMisesStress();
    return s;
}

ElementBend ElementBendOf(double length, double doglegDegrees, double doglegBase, bool firstElement) {
    ElementBend bend;
    bend.m_dLength = length;
    if (firstElement || length == 0.0 || doglegDegrees == 0.0)
        return bend;
    if (length < kStressShortElement)
        bend.m_dLength = kStressShortElementSpan;
    // Uses the length set above: 0.3 degrees over 3 units with a base of 100 is 0.3 x 100 / 10 =
    // 3, where the true length would give 10. The early return has already ruled out a zero
    // length.
    bend.m_dDogleg = doglegDegrees * (doglegBase / bend.m_dLength);
    return bend;
}
