#pragma once
// What an element of the string at one bit depth gives every operation
// alike: where it lies, its course, its weights, pressures and friction
// terms, and the rotating string's tension, side force and critical
// buckling loads. The operations fill one per element, deepest last.

struct TorqueDragElementLoads {
    int m_nRow = 0;                    // element row (lower station)
    double m_dTop = 0.0;               // m
    double m_dBottom = 0.0;            // m
    double m_dLength = 0.0;            // covered length, m
    double m_dLengthFeet = 0.0;        // the same in feet
    double m_dInclination = 0.0;       // mean, rad
    double m_dSin = 0.0, m_dCos = 1.0; // of the mean inclination
    double m_dInclinationChange = 0.0; // upper minus lower, rad
    double m_dAzimuthChange = 0.0;     // rad
    double m_dWeight = 0.0;            // buoyed, kN
    double m_dOuterWeight = 0.0;       // with the outer string, kN
    double m_dBuoyancyFactor = 0.0;
    double m_dShoulderForce = 0.0;   // force unit, at the element's bottom
    double m_dPressureForce = 0.0;   // force unit, at the element's top
    double m_dViscousDrag = 0.0;     // force unit
    double m_dCentralizerDrag = 0.0; // force unit
    double m_dFriction = 0.0;        // (1 - FR) x contact, times the pair's mixed factor
    double m_dOpenShare = 0.0;
    double m_dContactFactor = 1.0;
    double m_dOd = 0.0, m_dId = 0.0, m_dHoleId = 0.0, m_dContactOd = 0.0;
    // Where the fluids press: outside on the bore and the steel of the
    // typed weight, inside on the bore (in^2).
    double m_dOuterArea = 0.0, m_dBoreArea = 0.0;
    double m_dSinusoidalLoad = 0.0; // force unit, positive
    double m_dHelicalLoad = 0.0;
    // Whether the two loads above hold at the next bit depth too, which
    // keeps the element where it was (TorqueDragBucklingKept).
    int m_nBucklingKept = 0;
    double m_dInternalPressure = 0.0; // psi at the lower end
    double m_dExternalPressure = 0.0;
    double m_dRotatingOff = 0.0; // effective tension at the top, force unit
    double m_dRotatingSideForce = 0.0;
    double m_dRotatingToolFace = 0.0;
    double m_dHelicalTerm = 0.0; // helical contact term factor (x Te^2)
    // What every chain and side force of the element shares: the weight's
    // axial term w / (buoyancy factor) b cos and lateral term w b sin, of
    // the pipe alone and with the outer string; the torque of a unit of side
    // force and friction factor; and the shares of the reaming friction
    // along and around the hole.
    double m_dAxialWeightTerm = 0.0;
    double m_dLateralWeightTerm = 0.0;
    double m_dOuterAxialWeightTerm = 0.0;
    double m_dOuterLateralWeightTerm = 0.0;
    double m_dTorqueArm = 0.0;
    double m_dReamingAxialShare = 0.0;
    double m_dReamingTangentialShare = 0.0;
    // Stretch (in) per unit of tension, twist (turns) per unit of torque.
    double m_dStretchPerTension = 0.0;
    double m_dTwistPerTorque = 0.0;
};
