#include "input/WellGeometryEdits.h"

bool GeometryTvdAtMd(const ProjectDocument& doc, double md, double& tvd) {
    (void)doc;
    (void)md;
    tvd = 0.0;
    return false;
}
