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

// The arc between two stations, prepared once for any number of depths on it
// (the arc continues beyond both ends).
class ArcSegment {
public:
    ArcSegment(const ArcStation& upper, const ArcStation& lower);

    // False when the two stations have the same MD and so define no arc.
    bool Defined() const { return m_courseLength != 0.0; }

    // The point at `md`; false, with `result` untouched, when not Defined().
    bool At(double md, ArcStation& result) const;

private:
    ArcStation m_upper;
    double m_courseLength = 0.0;
    double m_dogleg = 0.0;
    double m_sinDogleg = 0.0;
    double m_upperDir[3] = {0.0, 0.0, 1.0}; // north, east, down
    double m_lowerDir[3] = {0.0, 0.0, 1.0};
};

struct SurveyStation;
// The position and direction of a computed station, as the arc reads them.
ArcStation ArcStationOf(const SurveyStation& station);

// ArcSegment(upper, lower).At(md, result).
bool InterpolateOnArc(const ArcStation& upper, const ArcStation& lower, double md, ArcStation& result);
