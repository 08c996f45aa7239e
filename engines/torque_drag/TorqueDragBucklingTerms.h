#pragma once
// The critical buckling terms of an element's pipe in its hole, and the
// loads from them.

#include <cmath>

// The critical buckling terms of one element that its tension does not
// change (CTorqueandDrag::CalcBucklingTerms), with what they were worked out
// from.
struct TorqueDragBucklingTerms {
    double m_dWeightPerLength = 0.0;
    double m_dStiffness = 0.0;
    double m_dClearance = 0.0;
    double m_dCrossover = 0.0;    // inclination below which the vertical load governs
    double m_dVerticalLoad = 0.0; // sinusoidal load of the vertical string
    // The inclined-hole load over the square root of the lateral load F
    // (lb/in): 2 sqrt(2 E I / r) / 1000 times the output factor.
    double m_dLoadPerRootLateral = 0.0;
    bool m_bSet = false;
    // The loads of an element whose course neither builds nor drops, which
    // its tension does not change, with the inclination, its sine, the
    // output factor and the helical mode they were worked out for.
    bool m_bLoadsKept = false;
    double m_dKeptInclination = 0.0;
    double m_dKeptSin = 0.0;
    double m_dKeptOutputFactor = 0.0;
    int m_nKeptHelicalMode = 0;
    double m_dKeptSinusoidalLoad = 0.0;
    double m_dKeptHelicalLoad = 0.0;

    // The sinusoidal and helical loads at an inclination (its sine given),
    // axial load (lb/in) and inclination change of the element: the
    // vertical load below the crossover, otherwise 2 sqrt(2 F E I / r) with
    // the lateral load F = sqrt((w sin + Fa dInc)^2 + (Fa dInc sin)^4). The
    // helical load is 2.8278 times the sinusoidal in helical mode 2,
    // otherwise 1.41 times.
    void LoadsAt(double inclination, double sinInclination, double axialLoad, double inclinationChange,
                 double& sinusoidalLoad, double& helicalLoad, int helicalMode) const {
        if (inclination < m_dCrossover) {
            sinusoidalLoad = m_dVerticalLoad;
        } else {
            const double outOfPlane = axialLoad * inclinationChange * sinInclination;
            const double inPlane = m_dWeightPerLength * sinInclination + axialLoad * inclinationChange;
            // The out-of-plane term enters to the fourth power: the square of its square.
            const double outOfPlaneSquared = outOfPlane * outOfPlane;
            const double lateralLoad = std::sqrt(inPlane * inPlane + outOfPlaneSquared * outOfPlaneSquared);
            // The pipe's part of the root is kept with the terms.
            sinusoidalLoad = std::sqrt(lateralLoad) * m_dLoadPerRootLateral;
        }
        helicalLoad = (helicalMode == 2 ? 2.8278 : 1.41) * sinusoidalLoad;
    }
};
