#pragma once
// The axes of a survey tool in a known attitude, in the earth frame north,
// east, down: z along the hole, x and y turned by the gravity tool face from
// high side and right side. A sensor on an axis reads the component of the
// earth's vector along it.

#include <cmath>

struct ToolFrame {
    double x[3], y[3], z[3];

    // Angles in degrees.
    ToolFrame(double inclination, double azimuth, double toolFace) {
        const double d = M_PI / 180.0;
        const double i = inclination * d, az = azimuth * d, tf = toolFace * d;
        const double hs[3] = {std::cos(i) * std::cos(az), std::cos(i) * std::sin(az), -std::sin(i)};
        const double rs[3] = {-std::sin(az), std::cos(az), 0.0};
        z[0] = std::sin(i) * std::cos(az);
        z[1] = std::sin(i) * std::sin(az);
        z[2] = std::cos(i);
        for (int k = 0; k < 3; ++k) {
            x[k] = std::cos(tf) * hs[k] + std::sin(tf) * rs[k];
            y[k] = -std::sin(tf) * hs[k] + std::cos(tf) * rs[k];
        }
    }

    static double Along(const double* axis, const double* v) {
        return axis[0] * v[0] + axis[1] * v[1] + axis[2] * v[2];
    }
};
