#pragma once
// A project for the pressure gradients window's well-control panel: casing
// to 5,000 ft and open hole to 10,000 ft in the well geometry, and pore and
// fracture tables typed by MD (pore 8, 9 and 12 ppg, fracture 14, 15 and 16
// ppg at 5,000, 10,000 and 11,500 ft).

#include "document/DrillStringPageData.h"
#include "document/ProjectDocument.h"

inline void FillWellControlFixtureProject(ProjectDocument& doc) {
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(4);
    geometry.SetTextMatrix(1, 2, "5000");
    geometry.SetTextMatrix(2, 2, "10000");
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_bDepthByMd = 1;
    g.m_strPoreTable = "5000|||8.000|NO$10000|||9.000|NO$11500|||12.000|NO$||||#";
    g.m_strFracTable = "5000|||14.000$10000|||15.000$11500|||16.000$|||#";
}

// The well the panel takes its depths and annulus from: a cased section
// (ID in in) to the shoe's MD and the open hole (its size in in) to TD, an
// 8 1/2 in bit below a 6 3/4 in motor, and the mud weight on the first page.
inline void DescribeWellForWellControl(ProjectDocument& doc, const char* shoeMd, const char* casingId,
                                       const char* tdMd, const char* hole, const char* mudWeight) {
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(4);
    const char* sections[2][3] = {{"1", shoeMd, casingId}, {"0", tdMd, hole}};
    for (int row = 1; row <= 2; ++row) {
        geometry.SetTextMatrix(row, kGeometryColType, sections[row - 1][0]);
        geometry.SetTextMatrix(row, kGeometryColMd, sections[row - 1][1]);
        geometry.SetTextMatrix(row, kGeometryColId, sections[row - 1][2]);
    }
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    string.SetRows(4);
    string.SetTextMatrix(1, kStringColOd, "8.500");
    string.SetTextMatrix(2, kStringColOd, "6.750");
    doc.m_drillStringPage.m_strMudWeight = mudWeight;
}
