#pragma once
// A project for the pressure gradients window's well-control panel: casing
// to 5,000 ft and open hole to 10,000 ft in the well geometry, and pore and
// fracture tables typed by MD (pore 8, 9 and 12 ppg, fracture 14, 15 and 16
// ppg at 5,000, 10,000 and 11,500 ft).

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
