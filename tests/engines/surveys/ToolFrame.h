#pragma once
// The axes of a survey tool in a known attitude, in the earth frame north,
// east, down: z along the hole, x and y turned by the gravity tool face from
// high side and right side. A sensor on an axis reads the component of the
// earth's vector along it (the tool-frame model of the ISCWSA error model,
// Williamson, SPE 67616; Wolff and de Wardt, SPE 9223).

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

// A tool in a known attitude inside a known earth field, as its six sensors
// read it. Earth frame north, east, down; the tool's z axis along the hole,
// x and y turned by the gravity tool face from high side and right side. The
// accelerometers read the downward unit vector on each axis (times the
// gravity); the magnetometers read the field, their x and y axes pointing the
// opposite way to the accelerometers'.
struct ToolAttitude {
    double inclination, azimuth, toolFace; // degrees; azimuth magnetic
    double dip, field;                     // degrees, microtesla
    double gravity = 1.0;                  // g
};

struct SensorReadings {
    double g[3];
    double h[3]; // microtesla / 100, tool conventions of magnetics code 1
};

inline SensorReadings SensorReadingsOf(const ToolAttitude& a) {
    const ToolFrame tool(a.inclination, a.azimuth, a.toolFace);
    const double dip = a.dip * M_PI / 180.0;
    const double f = a.field / 100.0;
    const double b[3] = {f * std::cos(dip), 0.0, f * std::sin(dip)};
    SensorReadings r;
    r.g[0] = a.gravity * tool.x[2];
    r.g[1] = a.gravity * tool.y[2];
    r.g[2] = a.gravity * tool.z[2];
    r.h[0] = -ToolFrame::Along(tool.x, b);
    r.h[1] = -ToolFrame::Along(tool.y, b);
    r.h[2] = ToolFrame::Along(tool.z, b);
    return r;
}

