/*
 * Finds points on a circular arc between two stations. The constructor works out the dogleg and
 * both unit direction vectors once; At then blends those vectors for the direction and steps from
 * the upper station for the position. Angles come in and go out in degrees but are radians in
 * between.
 */
#include "engines/surveys/ArcInterpolation.h"

#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/SurveyStation.h"
#include "engines/surveys/WellpathFormulas.h"

#include <cmath>

ArcSegment::ArcSegment(const ArcStation& upper, const ArcStation& lower)
    : m_upper(upper), m_courseLength(lower.md - upper.md) {
    if (!Defined())
        return;
    const double inc1 = upper.inclination * kDegToRad;
    const double azi1 = upper.azimuth * kDegToRad;
    const double inc2 = lower.inclination * kDegToRad;
    const double azi2 = lower.azimuth * kDegToRad;
    m_dogleg = DoglegFromCosine(DoglegCosine(inc1, inc2, azi2 - azi1));
    m_sinDogleg = std::sin(m_dogleg);
    m_upperDir[0] = std::sin(inc1) * std::cos(azi1);
    m_upperDir[1] = std::sin(inc1) * std::sin(azi1);
    m_upperDir[2] = std::cos(inc1);
    m_lowerDir[0] = std::sin(inc2) * std::cos(azi2);
    m_lowerDir[1] = std::sin(inc2) * std::sin(azi2);
    m_lowerDir[2] = std::cos(inc2);
}

bool ArcSegment::At(double md, ArcStation& result) const {
    if (!Defined())
        return false;
    // Angle turned since the upper station, in proportion to the length drilled: with 4 degrees
    // over 100, a point 25 along has turned 1 degree.
    const double partial = (md - m_upper.md) / m_courseLength * m_dogleg;

    // Direction at md: the unit vectors of the two stations blended along the
    // great circle between them.
    double dir[3] = {m_upperDir[0], m_upperDir[1], m_upperDir[2]};
    // Without a dogleg the sine below is zero and the blend would divide by it; the upper
    // direction then holds all along.
    if (m_dogleg != 0.0) {
        const double wUpper = std::sin(m_dogleg - partial) / m_sinDogleg;
        const double wLower = std::sin(partial) / m_sinDogleg;
        for (int k = 0; k < 3; ++k)
            dir[k] = m_upperDir[k] * wUpper + m_lowerDir[k] * wLower;
    }

    const double horizontal = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1]);
    double inclination = kSurveyHalfPi;
    // atan gives a negative angle for a direction pointing upwards; half a turn brings it above 90
    // degrees, so -45 becomes 135.
    if (dir[2] != 0.0) {
        inclination = std::atan(horizontal / dir[2]);
        if (inclination < 0.0)
            inclination += kSurveyPi;
    }
    double azimuth = std::atan2(dir[1], dir[0]);
    if (azimuth < 0.0)
        azimuth += kSurveyTwoPi;

    // Sines and cosines of the direction found, from the direction itself.
    const double length = std::sqrt(horizontal * horizontal + dir[2] * dir[2]);
    const double cosInc = dir[2] / length;
    const double sinInc = horizontal / length;
    // A vertical direction has no azimuth, and dividing by horizontal would fail; sinInc is 0
    // there, so the values chosen do not reach the position.
    const double cosAzi = horizontal > 0.0 ? dir[0] / horizontal : 1.0;
    const double sinAzi = horizontal > 0.0 ? dir[1] / horizontal : 0.0;

    double ratio = 1.0;
    // This is tan(partial / 2) / (partial / 2), which stretches the averaged directions onto the
    // arc. It tends to 0/0 at small angles; at 0.001 rad it exceeds 1 by only about 8e-8.
    if (partial >= 0.001)
        ratio = std::tan(partial / 2.0) * 360.0 / (partial * kRadToDeg * kSurveyPi);

    const double half = (md - m_upper.md) / 2.0;
    // m_upper is a copy, so result may be the same object the arc was built from.
    result.md = md;
    result.inclination = inclination * kRadToDeg;
    result.azimuth = azimuth * kRadToDeg;
    result.tvd = m_upper.tvd + (cosInc + m_upperDir[2]) * ratio * half;
    result.north = m_upper.north + (sinInc * cosAzi + m_upperDir[0]) * ratio * half;
    result.east = m_upper.east + (sinInc * sinAzi + m_upperDir[1]) * ratio * half;
    return true;
}

// Repeats the constructor's trigonometry on each call; for many depths between the same stations,
// keep one ArcSegment.
bool InterpolateOnArc(const ArcStation& upper, const ArcStation& lower, double md, ArcStation& result) {
    return ArcSegment(upper, lower).At(md, result);
}

ArcStation ArcStationOf(const SurveyStation& station) {
    ArcStation s;
    s.md = station[kStationMd];
    s.inclination = station[kStationInclination];
    s.azimuth = station[kStationAzimuth];
    s.tvd = station[kStationTvd];
    s.north = station[kStationNorth];
    s.east = station[kStationEast];
    return s;
}
