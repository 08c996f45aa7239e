/*
 * Finds the true vertical depth at a measured depth by interpolating the actual surveys first, and
 * the well plan only when they give none.
 */
#include "input/WellGeometryEdits.h"

#include "document/ProjectDocument.h"
#include "engines/surveys/CSurveys.h"
#include "platform/grid/KeptNumbers.h"

namespace {

// A tvd still at this value after a lookup means no answer; when the function returns false the
// caller is left holding it.
constexpr double kGeometryNoTvd = -999.0;

} // namespace

bool GeometryTvdAtMd(const ProjectDocument& doc, double md, double& tvd) {
    CSurveys surveys;
    double inclination = 0.0, azimuth = 0.0, north = 0.0, east = 0.0, mdOut = 0.0;
    tvd = kGeometryNoTvd;
    // Each listing with its converted depths at their exact values.
    const KeptNumbers& kept = doc.m_keptNumbers;
    surveys.InterpolateAtMD(kept.WorkingRows(doc.m_surveysPage.m_actualSurveys), &md, &inclination, &azimuth, &tvd,
                            &north, &east, &mdOut);
    if (tvd == kGeometryNoTvd)
        surveys.InterpolateAtMD(kept.WorkingRows(doc.m_surveysPage.m_wellPlan), &md, &inclination, &azimuth, &tvd,
                                &north, &east, &mdOut);
    return tvd != kGeometryNoTvd;
}
