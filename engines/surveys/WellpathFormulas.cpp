/*
 * Computes the angles, factors and cell texts that survey rows are built from, with no state
 * between calls. Both tool-face variants try a chain of special cases first and fall back on one
 * spherical-triangle formula, which would divide by zero for some of those cases. A flag selects
 * the extra cases of the resampled table. The clamped arc functions absorb rounding errors on the
 * way, and results turn into degrees only at the end.
 */
#include "engines/surveys/WellpathFormulas.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyAngles.h"

#include <cmath>

// With both inclinations at 90 degrees and a turn of 10 this is 1 - (1 - cos 10) = cos 10, a
// dogleg of 10 degrees. Rounding can push the result slightly past 1, so take the angle through
// DoglegFromCosine.
double DoglegCosine(double inc1, double inc2, double azimuthChange) {
    return std::cos(inc2 - inc1) - std::sin(inc1) * std::sin(inc2) * (1.0 - std::cos(azimuthChange));
}

// One correction is enough only while the change is within a turn and a half, as it is for two
// azimuths in 0..360 degrees. Exactly -pi comes back as +pi.
double WrapAzimuthChange(double azimuthChange) {
    if (azimuthChange > kSurveyPi)
        return azimuthChange - kSurveyTwoPi;
    if (azimuthChange <= -kSurveyPi)
        return azimuthChange + kSurveyTwoPi;
    return azimuthChange;
}

double RatioFactorProduct(double dogleg) {
    // This branch also covers a dogleg of 0, where the closed form would be 0/0; the series gives
    // exactly 1.
    if (dogleg < 0.02) {
        double b2 = dogleg * dogleg;
        return 1.0 + (b2 / 12.0) * (1.0 + b2 / 10.0) * (1.0 + b2 / 168.0) * (1.0 + 31.0 * b2 / 18.0);
    }
    return std::tan(dogleg / 2.0) / (dogleg / 2.0);
}

double VerticalSectionOf(double north, double east, double originNorth, double originEast, double sectionAzimuth) {
    return (north - originNorth) * std::cos(sectionAzimuth) + (east - originEast) * std::sin(sectionAzimuth);
}

double ClampedAsin(double x) {
    if (std::isnan(x))
        return 0.0;
    if (x >= 1.0)
        return kSurveyHalfPi;
    if (x <= -1.0)
        return -kSurveyHalfPi;
    return std::asin(x);
}

namespace {

// Sign of the tool face: right turns positive; a change past +-180 degrees
// is a turn the other way round.
double FormulasTurnSign(double azimuthChange) {
    // From 350 to 10 degrees the raw change is -340: the sign starts at -1 and is flipped to +1, a
    // right turn.
    double sign = azimuthChange > 0.0 ? 1.0 : -1.0;
    if (std::fabs(azimuthChange) > kSurveyPi)
        sign = -sign;
    return sign;
}

// The general tool-face formula from the angle between the two directions.
double FormulasGeneralToolFace(const CourseDirections& course) {
    // Needs an inclined upper station, since sinInc1 is a divisor; the rules have already taken
    // inc1 of 0. For two horizontal directions 10 degrees apart p is 0, so the tool face is 90
    // with the sign of the turn.
    double between =
        ClampedAcos(course.cosInc1 * course.cosInc2 + course.sinInc1 * course.sinInc2 * course.cosAzimuthChange);
    double p = (std::cos(between) * course.cosInc1 - course.cosInc2) / (std::sin(between) * course.sinInc1);
    return FormulasTurnSign(course.azi2 - course.azi1) * ClampedAcos(p);
}

// The tool-face cases before the general formula, true with `toolFace` set
// when one applies. The resampled table also treats arriving at vertical
// (180) and a turn at constant near-zero inclination (90 right, 270 left).
bool FormulasRuleToolFace(double inc1, double inc2, double azi1, double azi2, bool resampledRules,
                          double& toolFace) {
    double incChange = inc2 - inc1;
    double azimuthChange = azi2 - azi1;
    // The order matters: a course that stays vertical with the same azimuth must give 0 here
    // before the next case would return its azimuth.
    if (incChange == 0.0 && azimuthChange == 0.0)
        toolFace = 0.0;
    else if (inc1 == 0.0)
        toolFace = azi2 * kRadToDeg;
    else if (resampledRules && inc2 == 0.0)
        toolFace = 180.0;
    else if (azimuthChange == 0.0)
        toolFace = inc2 > inc1 ? 0.0 : (resampledRules ? 180.0 : kSurveyPi * kRadToDeg);
    else if (resampledRules && incChange == 0.0 && inc2 < 0.00001)
        toolFace = azimuthChange > 0.0 ? 90.0 : 270.0;
    else
        return false;
    return true;
}

double FormulasToolFace(double inc1, double inc2, double azi1, double azi2, bool resampledRules) {
    double toolFace = 0.0;
    if (FormulasRuleToolFace(inc1, inc2, azi1, azi2, resampledRules, toolFace))
        return toolFace;
    return FormulasGeneralToolFace(CourseDirectionsOf(inc1, inc2, azi1, azi2)) * kRadToDeg;
}

} // namespace

CourseDirections CourseDirectionsOf(double inc1, double inc2, double azi1, double azi2) {
    CourseDirections course;
    course.inc1 = inc1;
    course.inc2 = inc2;
    course.azi1 = azi1;
    course.azi2 = azi2;
    course.sinInc1 = std::sin(inc1);
    course.cosInc1 = std::cos(inc1);
    course.sinInc2 = std::sin(inc2);
    course.cosInc2 = std::cos(inc2);
    course.cosAzimuthChange = std::cos(azi2 - azi1);
    return course;
}

double GridRowToolFace(double inc1, double inc2, double azi1, double azi2) {
    return FormulasToolFace(inc1, inc2, azi1, azi2, false);
}

// Gives the same result as the overload above but reuses the sines and cosines already in the
// course.
double GridRowToolFace(const CourseDirections& course) {
    double toolFace = 0.0;
    if (FormulasRuleToolFace(course.inc1, course.inc2, course.azi1, course.azi2, false, toolFace))
        return toolFace;
    return FormulasGeneralToolFace(course) * kRadToDeg;
}

double ResampledRowToolFace(double inc1, double inc2, double azi1, double azi2) {
    return FormulasToolFace(inc1, inc2, azi1, azi2, true);
}

std::string FormatSurveyCell(double value, int decimals) {
    if (!std::isfinite(value))
        return std::string();
    return FormatFixed(value, decimals);
}
