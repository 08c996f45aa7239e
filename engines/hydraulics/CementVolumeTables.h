#pragma once
// The three result tables of the cementing page: capacities and
// displacements per string component, volumes per hole section, and
// circulation times and strokes.

#include "engines/hydraulics/VolumeTable.h"

struct CementVolumeTables {
    VolumeTable m_stringTable;
    VolumeTable m_sectionTable;
    VolumeTable m_circulationTable;

    // Totals as computed (the tables show them rounded).
    double m_dTotalStringCapacity = 0.0;   // section table, column 5
    double m_dStringCapacity = 0.0;        // string table, totals of column 3: the bore to the string depth
    double m_dTotalAnnularVolume = 0.0;    // section table, column 4
    double m_dTotalSteelDisplacement = 0.0;
};
