#pragma once
// Position and direction at a measured depth on the minimum-curvature arc
// between two survey stations: the step every interpolation of the engine
// shares.

struct ArcStation {
    double md = 0.0;
    double inclination = 0.0; // degrees
    double azimuth = 0.0;     // degrees
    double tvd = 0.0;
    double north = 0.0;
    double east = 0.0;
};

// The point at `md` on the arc from `upper` to `lower` (the arc continues
// beyond both ends). False, with `result` untouched, when the two stations
// have the same MD and so define no arc.
bool InterpolateOnArc(const ArcStation& upper, const ArcStation& lower, double md, ArcStation& result);
