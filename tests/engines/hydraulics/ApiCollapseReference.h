#pragma once
// An independent reference of the API collapse rating (API Bull 5C3 /
// TR 5C3, ISO 10400) for the tests, written apart from the engine.

#include <cmath>

// The factor fits of a yield y (psi), the D/t limits between the four
// regimes and the regime formulas; and the equivalent grade of the API
// ellipse of biaxial yield.
struct ApiCollapseReference {
    double yield = 0.0, psi = 0.0;
    int regime = 0; // 0 yield strength, 1 plastic, 2 transition, 3 elastic

    ApiCollapseReference(double y, double dt) : yield(y) {
        const double a = 2.8762 + 0.10679e-5 * y + 0.21301e-10 * y * y - 0.53132e-16 * y * y * y;
        const double b = 0.026233 + 0.50609e-6 * y;
        const double c = -465.93 + 0.030867 * y - 0.10483e-7 * y * y + 0.36989e-13 * y * y * y;
        const double ba = b / a;
        const double s = 3.0 * ba / (2.0 + ba);
        const double f = 46.95e6 * s * s * s / (y * (s - ba) * (1.0 - s) * (1.0 - s));
        const double g = f * ba;
        const double yieldToPlastic =
            (std::sqrt((a - 2.0) * (a - 2.0) + 8.0 * (b + c / y)) + (a - 2.0)) / (2.0 * (b + c / y));
        const double plasticToTransition = y * (a - f) / (c + y * (b - g));
        const double transitionToElastic = (2.0 + ba) / (3.0 * ba);
        if (dt <= yieldToPlastic) {
            regime = 0;
            psi = 2.0 * y * (dt - 1.0) / (dt * dt);
        } else if (dt <= plasticToTransition) {
            regime = 1;
            psi = y * (a / dt - b) - c;
        } else if (dt <= transitionToElastic) {
            regime = 2;
            psi = y * (f / dt - g);
        } else {
            regime = 3;
            psi = 46.95e6 / (dt * (dt - 1.0) * (dt - 1.0));
        }
    }
};

inline double EllipseGrade(double yield, double ratio) {
    return ratio <= 0.0 ? yield : ratio >= 1.0 ? 0.0 : yield * (std::sqrt(1.0 - 0.75 * ratio * ratio) - 0.5 * ratio);
}
