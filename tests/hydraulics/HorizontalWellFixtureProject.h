#pragma once
// A horizontal well whose 9 5/8 in shoe stands at the TVD of TD, for the
// well-control panel: vertical to the kick-off point, a build of 3 degrees
// per 100 ft (per 30 m) to 90 degrees at the shoe, then horizontal to TD.
// Field: kick-off 5,090.14 ft, 3,000 ft of build (radius 1,909.86 ft)
// landing at 8,090.14 ft MD and 7,000.00 ft TVD, TD 12,090.14 ft; MW 11.0
// ppg, shoe fracture 12.9 ppg, pore 10.0 ppg at TD. Metric: kick-off
// 1,500.04 m, 900 m of build (radius 572.96 m) landing at 2,400.04 m MD and
// 2,073.00 m TVD, TD 3,600.04 m; MW 1,320 kg/m^3, shoe fracture 1,547.86,
// pore 1,200 at TD; kPa and m^3. The pore and fracture tables are by MD.

#include "document/DrillStringPageData.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/SurveyTable.h"

inline void FillHorizontalWellProject(ProjectDocument& doc, bool metric) {
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_bDepthByMd = 1;
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(4);
    if (metric) {
        doc.m_nLengthUnit = 3;
        doc.m_nMudWeightUnit = 5;
        doc.m_nPressureUnit = 3;
        doc.m_nVolumeUnit = 2;
        doc.m_surveysPage.m_actualSurveys = {headings,
                                             {"1", "0", "0", "0", "0", "0", "0"},
                                             {"2", "1500.04", "0", "0", "1500.04", "0", "0"},
                                             {"3", "2400.04", "90", "0", "2073.00", "572.96", "0"},
                                             {"4", "3600.04", "90", "0", "2073.00", "1772.96", "0"}};
        geometry.SetTextMatrix(1, kGeometryColMd, "2400.04");
        geometry.SetTextMatrix(2, kGeometryColMd, "3600.04");
        g.m_strPoreTable = "1500|||1100|NO$2400.04|||1150|NO$3600.04|||1200|NO$4000|||1200|NO$||||#";
        g.m_strFracTable = "1500|||1450$2400.04|||1547.86$4000|||1600$|||#";
        g.m_strMudWeight = "1320";
    } else {
        doc.m_surveysPage.m_actualSurveys = {headings,
                                             {"1", "0", "0", "0", "0", "0", "0"},
                                             {"2", "5090.14", "0", "0", "5090.14", "0", "0"},
                                             {"3", "8090.14", "90", "0", "7000.00", "1909.86", "0"},
                                             {"4", "12090.14", "90", "0", "7000.00", "5909.86", "0"}};
        geometry.SetTextMatrix(1, kGeometryColMd, "8090.14");
        geometry.SetTextMatrix(2, kGeometryColMd, "12090.14");
        g.m_strPoreTable = "5000|||9.000|NO$8090.14|||9.500|NO$12090.14|||10.000|NO$13000|||10.000|NO$||||#";
        g.m_strFracTable = "5000|||12.000$8090.14|||12.900$13000|||13.500$|||#";
        g.m_strMudWeight = "11.0";
    }
}
