#pragma once
// The state that one chain of soft-string element steps carries from element
// to element (CTorqueandDrag::StepSoftStringCompact). Zero for a chain that
// starts at the bottom of the string.

struct ElementState {
    double m_dTension = 0.0;
    double m_dEffectiveTension = 0.0;
    double m_dFrictionForce = 0.0;        // friction of the last element, added to the next one's tension
    double m_dEffectiveTensionCopy = 0.0; // the effective tension again, kept for the caller
};
