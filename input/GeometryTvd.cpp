#include "input/WellGeometryEdits.h"

#include "document/ProjectDocument.h"
#include "engines/surveys/CSurveys.h"

namespace {

constexpr double kGeometryNoTvd = -999.0;

} // namespace

bool GeometryTvdAtMd(const ProjectDocument& doc, double md, double& tvd) {
    CSurveys surveys;
    double inclination = 0.0, azimuth = 0.0, north = 0.0, east = 0.0, mdOut = 0.0;
    tvd = kGeometryNoTvd;
    surveys.InterpolateAtMD(doc.m_surveysPage.m_actualSurveys, &md, &inclination, &azimuth, &tvd, &north, &east,
                            &mdOut);
    if (tvd == kGeometryNoTvd)
        surveys.InterpolateAtMD(doc.m_surveysPage.m_wellPlan, &md, &inclination, &azimuth, &tvd, &north, &east,
                                &mdOut);
    return tvd != kGeometryNoTvd;
}
