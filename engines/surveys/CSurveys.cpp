#include "engines/surveys/CSurveys.h"

#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/WellpathFormulas.h"

#include <cmath>

CSurveys::CSurveys() {}

CSurveys::~CSurveys() {}

std::string CSurveys::CalcVerticalSection(std::string& text, const double* vsAzimuth, const double* north,
                                          const double* east, const double* vsOriginNorth,
                                          const double* vsOriginEast) {
    double section = VerticalSectionOf(*north, *east, *vsOriginNorth, *vsOriginEast, *vsAzimuth * kDegToRad);
    text = FormatSurveyCell(section, 2);
    return text;
}

double CSurveys::CalcDogleg(SurveyStation from, SurveyStation to) {
    double inc1 = from[kStationInclination] * kDegToRad;
    double azi1 = from[kStationAzimuth] * kDegToRad;
    double inc2 = to[kStationInclination] * kDegToRad;
    double azi2 = to[kStationAzimuth] * kDegToRad;
    if (std::fabs(inc1 - inc2) == 0.0 && std::fabs(azi1 - azi2) == 0.0)
        return 0.0;
    return DoglegFromCosine(DoglegCosine(inc1, inc2, azi2 - azi1));
}

double CSurveys::CalcDoglegSeverity(SurveyStation from, SurveyStation to, double perLength) {
    double courseLength = to[kStationMd] - from[kStationMd];
    if (courseLength == 0.0)
        return 0.0;
    if (from[kStationInclination] == to[kStationInclination] && from[kStationAzimuth] == to[kStationAzimuth])
        return 0.0;
    return perLength / courseLength * CalcDogleg(from, to) * kRadToDeg;
}

double CSurveys::CalcToolFace(SurveyStation from, SurveyStation to) {
    double inc1 = from[kStationInclination] * kDegToRad;
    double azi1 = from[kStationAzimuth] * kDegToRad;
    double inc2 = to[kStationInclination] * kDegToRad;
    double azi2 = to[kStationAzimuth] * kDegToRad;
    double azimuthChange = azi2 - azi1;
    double incChange = inc2 - inc1;
    double sign = azimuthChange > 0.0 ? 1.0 : -1.0;
    if (std::fabs(azimuthChange) > kSurveyPi)
        sign = -sign;
    // Changes below a thousandth of a radian have no meaningful tool face.
    if (std::fabs(incChange) < 0.001 && std::fabs(azimuthChange) < 0.001)
        return 0.0;
    if (inc1 == 0.0)
        return azi2 * kRadToDeg;
    if (azimuthChange == 0.0)
        return inc2 > inc1 ? 0.0 : 180.0;
    double cosInc1 = std::cos(inc1);
    double cosInc2 = std::cos(inc2);
    double sinInc1 = std::sin(inc1);
    double between = ClampedAcos(std::cos(azimuthChange) * std::sin(inc2) * sinInc1 + cosInc2 * cosInc1);
    double p = (std::cos(between) * cosInc1 - cosInc2) / (std::sin(between) * sinInc1);
    // The cosine is judged at eight decimals: a pure build or drop that comes
    // out a hair off +-1 reads as exactly 0 or 180.
    if (RoundsToOneAtEightDecimals(p))
        return 0.0;
    if (RoundsToMinusOneAtEightDecimals(p))
        return 180.0;
    return sign * ClampedAcos(p) * kRadToDeg;
}

void CSurveys::NextSurveyStation(SurveyStation previous, SurveyStation* station, double vsOriginNorth,
                                 double vsOriginEast, double vsAzimuth, double perLength) {
    SurveyStation& s = *station;
    double courseLength = s[kStationMd] - previous[kStationMd];
    s[kStationCourseLength] = courseLength;
    if (courseLength == 0.0) {
        s = previous;
        return;
    }
    double dogleg = CalcDogleg(previous, s);
    double severity = 0.0;
    if (!(previous[kStationInclination] == s[kStationInclination] && previous[kStationAzimuth] == s[kStationAzimuth]))
        severity = perLength / courseLength * dogleg * kRadToDeg;

    double inc1 = previous[kStationInclination] * kDegToRad;
    double azi1 = previous[kStationAzimuth] * kDegToRad;
    double inc2 = s[kStationInclination] * kDegToRad;
    double azi2 = s[kStationAzimuth] * kDegToRad;
    double factor = RatioFactorNested(dogleg) * courseLength / 2.0;
    s[kStationTvd] = previous[kStationTvd] + factor * (std::cos(inc1) + std::cos(inc2));
    s[kStationNorth] =
        previous[kStationNorth] + factor * (std::sin(inc1) * std::cos(azi1) + std::sin(inc2) * std::cos(azi2));
    s[kStationEast] =
        previous[kStationEast] + factor * (std::sin(inc1) * std::sin(azi1) + std::sin(inc2) * std::sin(azi2));
    s[kStationVerticalSection] =
        VerticalSectionOf(s[kStationNorth], s[kStationEast], vsOriginNorth, vsOriginEast, vsAzimuth * kDegToRad);
    s[kStationDoglegSeverity] = severity;
    s[kStationToolFace] = CalcToolFace(previous, s);
}
