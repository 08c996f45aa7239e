#pragma once
// A casing program of two strings typed over the drill string page's well
// geometry: 9 5/8 in casing in 12 1/4 in hole to the geometry's first MD,
// drilled with an 8 1/2 in BHA and 10.0 ppg, then 7 in in 8 1/2 in hole to
// its second MD around a 6 3/4 in BHA with `mudWeight`; and the helpers
// that type such a program and its first string's section.

#include "casing/CasingProgramModel.h"
#include "document/DrillStringPageData.h"
#include "platform/grid/GridModel.h"

#include <string>

// Two strings typed row by row, each as {hole ID, casing OD, BHA OD, MD,
// MW}, and worked as the window works an edit of the second row's MW.
inline void TypeCasingStrings(CasingProgramModel& program, const char* const (&rows)[2][5]) {
    using Casing = CasingProgramModel;
    GridModel& grid = program.m_gridCasingProgram;
    grid.SetRows(3);
    for (int r = 1; r <= 2; ++r) {
        grid.SetTextMatrix(r, Casing::m_nColHoleID, rows[r - 1][0]);
        grid.SetTextMatrix(r, Casing::m_nColCsgOD, rows[r - 1][1]);
        grid.SetTextMatrix(r, Casing::m_nColBhaOD, rows[r - 1][2]);
        grid.SetTextMatrix(r, Casing::m_nColMD, rows[r - 1][3]);
        grid.SetTextMatrix(r, Casing::m_nColMW, rows[r - 1][4]);
        grid.SetTextMatrix(r, Casing::m_nColType, "0");
    }
    program.OnAfterEditCasingProgram(2, Casing::m_nColMW);
}

// String 1 shown with one section typed: 9 5/8 in 47 lb/ft L-80 (8.681 in
// ID, 80,000 psi) to 6,000 ft.
inline void TypeNineFiveEighthsSection(CasingProgramModel& program) {
    using Casing = CasingProgramModel;
    program.OnCurrentStringChange(2, 1);
    program.m_gridCasingProgram.Select(1, 1);
    GridModel& props = program.m_gridCasingProperties;
    props.SetTextMatrix(1, 1, "9 5/8 47# L-80");
    props.SetTextMatrix(1, Casing::m_nColPropOD, "9.625");
    props.SetTextMatrix(1, Casing::m_nColPropID, "8.681");
    props.SetTextMatrix(1, Casing::m_nColWeight, "47");
    props.SetTextMatrix(1, Casing::m_nColPropMD, "6000");
    props.SetTextMatrix(1, Casing::m_nColYield, "80000");
}

inline void TypeTwoStringCasingProgram(CasingProgramModel& program, const GridModel& geometry,
                                       const std::string& mudWeight) {
    using Casing = CasingProgramModel;
    GridModel& grid = program.m_gridCasingProgram;
    grid.SetRows(3);
    const char* rows[2][3] = {{"12.25", "9.625", "8.5"}, {"8.5", "7", "6.75"}};
    for (int r = 1; r <= 2; ++r) {
        grid.SetTextMatrix(r, Casing::m_nColHoleID, rows[r - 1][0]);
        grid.SetTextMatrix(r, Casing::m_nColCsgOD, rows[r - 1][1]);
        grid.SetTextMatrix(r, Casing::m_nColBhaOD, rows[r - 1][2]);
        grid.SetTextMatrix(r, Casing::m_nColMD, geometry.TextMatrix(r, kGeometryColMd));
        grid.SetTextMatrix(r, Casing::m_nColType, "0");
    }
    grid.SetTextMatrix(1, Casing::m_nColMW, "10.0");
    grid.SetTextMatrix(2, Casing::m_nColMW, mudWeight);
    program.OnAfterEditCasingProgram(2, Casing::m_nColMW);
}
