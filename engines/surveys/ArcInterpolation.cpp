#include "engines/surveys/ArcInterpolation.h"

#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/WellpathFormulas.h"

#include <cmath>

bool InterpolateOnArc(const ArcStation& upper, const ArcStation& lower, double md, ArcStation& result) {
    double courseLength = lower.md - upper.md;
    if (courseLength == 0.0)
        return false;
    double inc1 = upper.inclination * kDegToRad;
    double azi1 = upper.azimuth * kDegToRad;
    double inc2 = lower.inclination * kDegToRad;
    double azi2 = lower.azimuth * kDegToRad;

    double dogleg = DoglegFromCosine(DoglegCosine(inc1, inc2, azi2 - azi1));
    double partial = (md - upper.md) / courseLength * dogleg;

    // Direction at md: the unit vectors of the two stations blended along the
    // great circle between them.
    double upperN = std::sin(inc1) * std::cos(azi1);
    double upperE = std::sin(inc1) * std::sin(azi1);
    double upperV = std::cos(inc1);
    double dirN = upperN;
    double dirE = upperE;
    double dirV = upperV;
    if (dogleg != 0.0) {
        double sinDogleg = std::sin(dogleg);
        double wUpper = std::sin(dogleg - partial) / sinDogleg;
        double wLower = std::sin(partial) / sinDogleg;
        dirN = upperN * wUpper + std::sin(inc2) * std::cos(azi2) * wLower;
        dirE = upperE * wUpper + std::sin(inc2) * std::sin(azi2) * wLower;
        dirV = upperV * wUpper + std::cos(inc2) * wLower;
    }

    double horizontal = std::sqrt(dirN * dirN + dirE * dirE);
    double inclination = kSurveyHalfPi;
    if (dirV != 0.0) {
        inclination = std::atan(horizontal / dirV);
        if (inclination < 0.0)
            inclination += kSurveyPi;
    }
    double azimuth = std::atan2(dirE, dirN);
    if (azimuth < 0.0)
        azimuth += kSurveyTwoPi;

    double ratio = 1.0;
    if (partial >= 0.001)
        ratio = std::tan(partial / 2.0) * 360.0 / (partial * kRadToDeg * kSurveyPi);

    double half = (md - upper.md) / 2.0;
    result.md = md;
    result.inclination = inclination * kRadToDeg;
    result.azimuth = azimuth * kRadToDeg;
    result.tvd = upper.tvd + (std::cos(inclination) + upperV) * ratio * half;
    result.north = upper.north + (std::sin(inclination) * std::cos(azimuth) + upperN) * ratio * half;
    result.east = upper.east + (std::sin(inclination) * std::sin(azimuth) + upperE) * ratio * half;
    return true;
}
