#pragma once
#include "engines/surveys/SurveyAngles.h"

#include <cmath>
#include <string>

// The formulas shared by the wellpath operations: dogleg, ratio factor,
// azimuth change, vertical section and tool face. Angles in radians unless a
// name says degrees.

// Arc cosine of a dogleg cosine in the engine's own form, pi/2 - atan(c /
// sqrt(1 - c^2)), 0 when c is 1. The cosine is clamped to [-1, 1] first, so
// rounding past 1 gives 0 and never a not-a-number.
inline double DoglegFromCosine(double cosine);
inline double DoglegFromCosineAndSine(double cosine, double sine);

// Dogleg cosine between two directions: cos(dI) - sin I1 sin I2 (1 - cos dA).
double DoglegCosine(double inc1, double inc2, double azimuthChange);

// Azimuth change wrapped into (-pi, pi]: a turn through north keeps its sign
// and its direction (350 -> 10 degrees is +20, 10 -> 350 is -20).
double WrapAzimuthChange(double azimuthChange);

// Ratio factor of the minimum-curvature method. Below a dogleg of 0.02 rad
// tan(b/2)/(b/2) loses digits, so a series is used there. The row computation
// multiplies four factors, the station stepping nests them; both are kept as
// they have always been computed.
double RatioFactorProduct(double dogleg);
inline double RatioFactorNested(double dogleg);

// Vertical section of the point (north, east) on the section azimuth V from
// the origin (originNorth, originEast): (N - N0) cos V + (E - E0) sin V.
double VerticalSectionOf(double north, double east, double originNorth, double originEast, double sectionAzimuth);

// The two directions of a course with the sines and cosines its dogleg and
// tool face take, worked out once for both.
struct CourseDirections {
    double inc1 = 0.0, inc2 = 0.0, azi1 = 0.0, azi2 = 0.0;
    double sinInc1 = 0.0, cosInc1 = 1.0, sinInc2 = 0.0, cosInc2 = 1.0;
    double cosAzimuthChange = 1.0; // of azi2 - azi1 as it is, not wrapped
};
CourseDirections CourseDirectionsOf(double inc1, double inc2, double azi1, double azi2);

// Tool face in degrees of the change from (inc1, azi1) to (inc2, azi2) as the
// survey grid shows it: 0 for no change, the new azimuth when leaving
// vertical, 0 / 180 for a pure build / drop, else signed -180..180.
double GridRowToolFace(double inc1, double inc2, double azi1, double azi2);
double GridRowToolFace(const CourseDirections& course);

// The same for the resampled survey-data table, which also treats arriving at
// vertical (180) and a turn at constant near-zero inclination (90 / 270).
double ResampledRowToolFace(double inc1, double inc2, double azi1, double azi2);

// True when p printed with eight decimals reads back as exactly 1 (or -1):
// decided on the number itself, so the hot paths format no text.
inline bool RoundsToOneAtEightDecimals(double p);
inline bool RoundsToMinusOneAtEightDecimals(double p);

// Clamped arc cosine and arc sine: an argument a rounding error pushed past
// +-1 gives the limit angle instead of a not-a-number; a not-a-number gives 0.
inline double ClampedAcos(double x);
double ClampedAsin(double x);

// A computed value as cell text with fixed decimals; an empty text when the
// value is not a finite number, so no "nan" or "inf" ever reaches a cell.
std::string FormatSurveyCell(double value, int decimals);

// ---- inline: on the station-stepping path ----

// The dogleg from its cosine c and sine s = sqrt(1 - c^2), for callers that
// need the sine too; c of 1 or more gives 0, -1 or less pi.
inline double DoglegFromCosineAndSine(double cosine, double sine) {
    if (!(cosine < 1.0))
        return 0.0; // also catches a not-a-number
    if (cosine <= -1.0)
        return kSurveyPi;
    if (cosine > 0.0) {
        // pi/2 - atan(c/s) = atan(s/c): the small argument is quicker and
        // keeps more digits of a small dogleg. The engine's pi/2 exceeds the
        // true one by 2.05e-10; that difference is kept.
        return std::atan(sine / cosine) + kSurveyHalfPiExcess;
    }
    return kSurveyHalfPi - std::atan(cosine / sine);
}

inline double DoglegFromCosine(double cosine) {
    return DoglegFromCosineAndSine(cosine, std::sqrt(std::fabs(1.0 - cosine * cosine)));
}

inline double RatioFactorNested(double dogleg) {
    if (dogleg < 0.02) {
        double b2 = dogleg * dogleg;
        // b2/12 (1 + b2/10 (1 + b2/168 (1 + 31 b2/18))), dividing by multiplying:
        // every term is below 4e-5, so the sum with 1 comes out the same.
        constexpr double kTwelfth = 1.0 / 12.0, kTenth = 1.0 / 10.0, k168th = 1.0 / 168.0;
        constexpr double k31Over18 = 31.0 / 18.0;
        return 1.0 + (b2 * kTwelfth) * (1.0 + (b2 * kTenth) * (1.0 + (b2 * k168th) * (1.0 + k31Over18 * b2)));
    }
    return std::tan(dogleg / 2.0) / (dogleg / 2.0);
}

// "%.8f" rounds the exact binary value. The half-way points 0.999999995 and
// 1.000000005 are not doubles: the double nearest the first lies just above it
// (prints "1.00000000"), the double nearest the second just below it (prints
// "1.00000000" too), so both literals belong to the closed range.
inline bool RoundsToOneAtEightDecimals(double p) { return p >= 0.999999995 && p <= 1.000000005; }

inline bool RoundsToMinusOneAtEightDecimals(double p) { return RoundsToOneAtEightDecimals(-p); }

inline double ClampedAcos(double x) {
    if (std::isnan(x))
        return 0.0;
    if (x >= 1.0)
        return 0.0;
    if (x <= -1.0)
        return kSurveyPi;
    return std::acos(x);
}
