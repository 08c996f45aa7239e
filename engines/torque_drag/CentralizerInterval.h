#pragma once
// The centraliser data of one centralised casing or liner component of the
// string. Diameters in inches, forces in klbs; depths, spacing and length in
// the units the run works in. A record that no interval supplied keeps the
// defaults: an empty type, -1 everywhere and component row 999 (see
// CTorqueandDrag::FindCentralizerAtDepth).

#include <string>

// The component row of the record returned when no interval holds a depth.
inline constexpr int kNoCentralizerRow = 999;

struct CentralizerInterval {
    std::string m_strType;           // "Rigid", "Bow-Spring" or the user's own text
    double m_dRunningForce = -1.0;   // drag of one centraliser through the hole
    double m_dBodyOd = -1.0;         // centraliser body; at least the pipe OD
    double m_dCentralizerOd = -1.0;  // blades or bows
    double m_dSpacing = -1.0;        // between centralisers
    double m_dDepthFrom = -1.0;      // top of the component
    double m_dDepthTo = -1.0;        // bottom of the component
    double m_dLength = -1.0;         // component length
    double m_dRestoringForce = -1.0; // bow-spring restoring force
    double m_dRestrictionId = -1.0;  // hole size at or below which the full running force applies
    int m_nComponentRow = -1;        // row of the component in the drill-string grid
};
