#pragma once
// A project for the pressure gradients window's well-control panel: casing
// to 5,000 ft and open hole to 10,000 ft in the well geometry, and pore and
// fracture tables typed by MD (pore 8, 9 and 12 ppg, fracture 14, 15 and 16
// ppg at 5,000, 10,000 and 11,500 ft).

#include "base/LocaleFreeNumbers.h"
#include "document/DrillStringPageData.h"
#include "document/ProjectDocument.h"
#include "hydraulics/PressureGradients.h"

#include <string>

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

// One well typed in the given units (length, mud-weight, pressure and volume
// codes), every depth and EMW to more digits than any window shows: a
// vertical plan to 3,500 m, 9 5/8 in casing (ID 8.681 in) to 2,000 m, 8 1/2
// in hole to 3,000 m around a 6 3/4 in motor, 1.30 sg mud; pore 1.10, 1.2318
// and 1.30 sg and fracture 1.5807, 1.70 and 1.75 sg at 2,000, 3,000 and
// 3,500 m, typed by MD.
inline void DescribeWellInUnits(ProjectDocument& doc, int lengthUnit, int mudWeightUnit, int pressureUnit,
                                int volumeUnit) {
    doc.m_nLengthUnit = lengthUnit;
    doc.m_nMudWeightUnit = mudWeightUnit;
    doc.m_nPressureUnit = pressureUnit;
    doc.m_nVolumeUnit = volumeUnit;
    const double perMetre = lengthUnit == 3 ? 1.0 : 1.0 / 0.3048;
    const double perSg = mudWeightUnit == 2 ? 1.0 : mudWeightUnit == 5 ? 1000.0 : 8.3454;
    auto depth = [perMetre](double metres) { return FormatFixed(metres * perMetre, 6); };
    auto emw = [perSg](double sg) { return FormatFixed(sg * perSg, 8); };
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    doc.m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                    {"2", depth(3500), "0", "0", depth(3500), "0", "0"}};
    const std::string shoe = depth(2000), td = depth(3000);
    DescribeWellForWellControl(doc, shoe.c_str(), "8.681", td.c_str(), "8.500", emw(1.30).c_str());
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_bDepthByMd = 1;
    g.m_strPoreTable = shoe + "|||" + emw(1.10) + "|NO$" + td + "|||" + emw(1.2318) + "|NO$" + depth(3500) + "|||" +
                       emw(1.30) + "|NO$||||#";
    g.m_strFracTable = shoe + "|||" + emw(1.5807) + "$" + td + "|||" + emw(1.70) + "$" + depth(3500) + "|||" +
                       emw(1.75) + "$|||#";
}

// The shipped metric liner job's prognosis, typed in sg by MD: pore 1.10
// and 1.25 sg, fracture 1.60 and 1.75 sg at 2,000 and 3,000 m.
inline void TypeLinerJobPrognosis(ProjectDocument& doc) {
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_bDepthByMd = 1;
    g.m_strPoreTable = "2000|||1.10|NO$3000|||1.25|NO$||||#";
    g.m_strFracTable = "2000|||1.60$3000|||1.75$|||#";
}

// The well-control panel opened and saved with the job: its inputs are the
// job's, not each unit's own round defaults (0.11 psi/ft of influx in field
// units, 0.025 bar/m in metric ones).
inline void SaveWellControlPanel(ProjectDocument& doc) {
    PressureGradsState panel;
    LoadPressureGradsState(doc, panel);
    SaveToProject(panel, doc);
}
