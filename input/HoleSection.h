#pragma once
// One well-geometry section as the calculations and drawings read it.

#include <string>

struct HoleSection {
    double m_dInnerDiameter = 0.0; // ID cell, in the page's diameter unit
    double m_dBottomDepth = 0.0;   // MD cell, in the length unit
    double m_dSpare1 = 0.0;        // for the callers' own values (a schematic keeps the section length here)
    double m_dSpare2 = 0.0;
    std::string m_strTypeName;     // "Open Hole", "Casing", ... or the type cell's own text
};
