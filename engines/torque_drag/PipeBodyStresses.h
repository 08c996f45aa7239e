#pragma once
// Stresses in the pipe body at the lower end of one string element, from the
// loads a torque-and-drag run leaves there: the Lame hoop and radial stresses
// of the bore and annulus pressures, the torsional shear of the torque, the
// transverse shear of the side force, the axial stress with the bending of
// the dogleg and of a helical buckle, and the von Mises equivalent of them
// all (the tubular-strength engine, CCasing_Design).
//
// Oilfield units throughout: inches, psi, lbf, ft-lbf and degrees per 100 ft;
// every stress comes back in psi. Converting from and to the user's units is
// the caller's job.

struct PipeBodyLoads {
    double m_dOuterDiameter = 0.0;    // in
    double m_dInnerDiameter = 0.0;    // in
    double m_dHoleDiameter = 0.0;     // in
    double m_dInternalPressure = 0.0; // psi
    double m_dExternalPressure = 0.0; // psi
    double m_dAxialLoad = 0.0;        // lbf, tension positive
    double m_dTorque = 0.0;           // ft-lbf
    double m_dShearForce = 0.0;       // lbf
    double m_dDogleg = 0.0;           // degrees per 100 ft
    int m_nBuckled = 0;               // 1: helically buckled in the hole
};

struct PipeBodyStresses {
    double m_dHoop = 0.0;
    double m_dRadial = 0.0;
    double m_dTorsional = 0.0;
    double m_dShear = 0.0;
    double m_dAxial = 0.0; // the larger of the outer and inner wall
    double m_dBuckling = 0.0;
    double m_dBending = 0.0;
    double m_dVonMises = 0.0;
};

PipeBodyStresses CalcPipeBodyStresses(const PipeBodyLoads& loads);

// The bend of one element from its dogleg (the change of direction over the
// element, in degrees): its dogleg severity in degrees per `doglegBase`
// length units, and the length its side force is spread over. The first
// element, an element of no length and a straight element have none. An
// element shorter than 5 length units is taken as 10 long for both, so a
// survey station that cuts a short piece off an element does not turn its
// dogleg into an extreme severity.
struct ElementBend {
    double m_dDogleg = 0.0;
    double m_dLength = 0.0;
};
ElementBend ElementBendOf(double length, double doglegDegrees, double doglegBase, bool firstElement);
