#pragma once
// A casing program of two strings typed over the drill string page's well
// geometry: 9 5/8 in casing in 12 1/4 in hole to the geometry's first MD,
// drilled with an 8 1/2 in BHA and 10.0 ppg, then 7 in in 8 1/2 in hole to
// its second MD around a 6 3/4 in BHA with `mudWeight`.

#include "casing/CasingProgramModel.h"
#include "document/DrillStringPageData.h"
#include "platform/grid/GridModel.h"

#include <string>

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
