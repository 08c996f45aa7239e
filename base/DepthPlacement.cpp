#include "base/DepthPlacement.h"

#include <cmath>

bool SameDepth(double a, double b) { return std::fabs(a - b) <= kDepthTolerance; }

bool DepthReaches(double depth, double reference) { return depth >= reference - kDepthTolerance; }

bool SameShownDepth(double typed, double depth) { return std::fabs(typed - depth) <= kShownDepthTolerance; }

bool DepthReachesShown(double depth, double typed) { return depth >= typed - kShownDepthTolerance; }

bool PlaceDepth(double& depth, double top, double bottom) {
    if (!std::isfinite(depth))
        return false;
    if (SameDepth(depth, top)) {
        depth = top;
        return true;
    }
    if (SameDepth(depth, bottom)) {
        depth = bottom;
        return true;
    }
    return depth >= top && depth <= bottom;
}
