#include "document/ProjectPrognosis.h"

#include "base/DepthPlacement.h"

#include "document/DepthConversionListing.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/KeptNumbers.h"

#include <algorithm>

PressurePrognosis ProjectPressurePrognosis(const ProjectDocument& doc) {
    const PressureGradientData& g = doc.m_pressureGradients;
    // The tables as stored, each converted cell at its exact value.
    int rows = 0;
    const GridStringTable pore = doc.m_keptNumbers.WorkingTable(TablePlace(g.m_strPoreTable), g.m_strPoreTable, rows);
    const GridStringTable fracture =
        doc.m_keptNumbers.WorkingTable(TablePlace(g.m_strFracTable), g.m_strFracTable, rows);
    return PressurePrognosis(pore, fracture, g.m_bDepthByMd != 1,
                             DepthConversionWorkingListing(doc.m_surveysPage, g.m_nSurveyListing, doc.m_keptNumbers),
                             DepthTolerance(doc.m_nLengthUnit));
}

std::vector<PrognosisPoint> ProjectFractureAlongHole(const ProjectDocument& doc, double deepestMd) {
    const PressurePrognosis prognosis = ProjectPressurePrognosis(doc);
    double firstMd = 0.0;
    if (!prognosis.FirstRowMd(PressurePrognosis::Curve::Fracture, firstMd))
        return {};
    // A table that starts below `deepestMd` keeps its first row, so that a
    // comparison can say where it starts.
    return prognosis.AlongHole(PressurePrognosis::Curve::Fracture, firstMd, std::max(firstMd, deepestMd));
}
