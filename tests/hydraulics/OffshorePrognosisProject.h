#pragma once
// An offshore horizontal well with its pore and fracture prognosis typed by
// TVD, the deepest rows below the well. Kicked off at 6,000 ft and built on
// a 2,000 ft radius (2.865 deg/100 ft) to 90 deg at 9,141.59 ft MD, TVD
// 8,000 ft; horizontal to TD at 16,000 ft. The 9 5/8 in shoe at 7,047.20 ft
// MD, 30 deg into the build: TVD 6,000 + 2,000 sin 30 deg = 7,000 ft. 8 1/2 in
// hole below, a 6 3/4 in motor above the bit, 12.5 ppg mud. Pore 8.7, 9.0 and
// 11.0 ppg and fracture 12.5, 14.0 and 16.25 ppg at 2,000, 6,000 and
// 8,500 ft TVD; the 8,500 ft rows lie below the well.

#include "document/ProjectDocument.h"
#include "tests/hydraulics/WellControlFixtureProject.h"

inline void FillOffshorePrognosisProject(ProjectDocument& doc) {
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    doc.m_surveysPage.m_actualSurveys = {headings,
                                         {"1", "0", "0", "0", "0", "0", "0"},
                                         {"2", "6000", "0", "0", "6000", "0", "0"},
                                         {"3", "9141.5927", "90", "0", "8000", "2000", "0"},
                                         {"4", "16000", "90", "0", "8000", "8858.4073", "0"}};
    DescribeWellForWellControl(doc, "7047.20", "8.681", "16000", "8.500", "12.5");
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_bDepthByMd = 0;
    g.m_strPoreTable = "|2000||8.700|NO$|6000||9.000|NO$|8500||11.000|NO$||||#";
    g.m_strFracTable = "|2000||12.500$|6000||14.000$|8500||16.250$|||#";
}
