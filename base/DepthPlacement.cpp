/*
 * Compares depths within a tolerance in their own unit, which is one fixed length in feet divided
 * by the unit's feet factor.
 */
#include "base/DepthPlacement.h"

#include "base/Units.h"

#include <cmath>

double DepthTolerance(int lengthUnit) { return DepthToleranceOfUnit(Units::FeetPerLengthUnit(lengthUnit)); }

double DepthToleranceOfUnit(double feetPerUnit) {
    // A zero, negative or non-finite factor is treated as feet; for metres, about 0.0164 / 3.2808
    // gives 0.005.
    return feetPerUnit > 0.0 && std::isfinite(feetPerUnit) ? kDepthToleranceFeet / feetPerUnit : kDepthToleranceFeet;
}

bool SameDepth(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

bool DepthReaches(double depth, double reference, double tolerance) { return depth >= reference - tolerance; }

bool PlaceDepth(double& depth, double top, double bottom, double tolerance) {
    if (!std::isfinite(depth))
        return false;
    // The top is tested first, so a depth within the tolerance of both ends becomes the top.
    if (SameDepth(depth, top, tolerance)) {
        depth = top;
        return true;
    }
    if (SameDepth(depth, bottom, tolerance)) {
        depth = bottom;
        return true;
    }
    return depth >= top && depth <= bottom;
}
