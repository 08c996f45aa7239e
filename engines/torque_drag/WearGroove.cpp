#include "engines/torque_drag/WearGroove.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding can carry a sine a hair past 1 where the circles barely meet.
double ClampedAsin(double value) {
    return std::asin(std::clamp(value, -1.0, 1.0));
}

// Area of the part of the tool-joint circle outside the casing circle, times
// 12, with the tool-joint centre at e from the casing centre. The triangle of
// the two centres and a point where the circles cross has the sides e, Rc
// and Rj; Heron's formula gives 16 x its area squared, and from it the angle
// at the casing centre (alpha) and, by the law of sines, at the tool-joint
// centre (beta). Where the circles do not cross the angle is taken as 0.1.
// A tool joint that does not reach past the casing wall (d <= 0) cuts
// nothing: the search may try such depths when it backs off, and the angle
// formula there gives areas of no meaning, some of which the search would
// settle on as a groove of 0 or less.
double GrooveArea(double d, double rj, double rc) {
    if (d <= 0.0)
        return 0.0;
    const double e = d + (rc - rj);
    const double e2 = e * e;
    const double rj2 = rj * rj;
    const double rc2 = rc * rc;
    const double heron = 2.0 * (e2 * rc2 + rj2 * rc2 + e2 * rj2) - (e2 * e2 + rj2 * rj2 + rc2 * rc2);
    const double alpha = heron > 0.0 ? ClampedAsin(std::sqrt(heron) / (2.0 * rc * e)) : 0.1;
    const double beta = ClampedAsin(std::sin(alpha) * rc / rj);
    return (beta * rj2 + e * rc * std::sin(alpha) - alpha * rc2) * 12.0;
}

} // namespace

double SolveWearGrooveDepth(double volume, double toolJointRadius, double casingRadius, int& iterations) {
    double d = 1e-7;
    iterations = 0;
    if (volume <= 0.0)
        return d;
    double step = 0.1;
    while (casingRadius > d && iterations < kWearGrooveMaxIterations) {
        const double area = GrooveArea(d, toolJointRadius, casingRadius);
        if (std::fabs(area - volume) < 1e-4)
            break;
        if (area > volume) {
            d -= 2.0 * step;
            step /= 2.0;
        } else {
            d += step;
        }
        ++iterations;
    }
    return d;
}
