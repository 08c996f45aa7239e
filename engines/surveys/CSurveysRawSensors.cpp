// Raw accelerometer and magnetometer readings to survey values, and the
// short-collar correction of the axial magnetometer.
#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/WellpathFormulas.h"
#include "platform/grid/GridModel.h"

#include <cmath>

namespace {

// Gravity and field vectors in the tool frame, in the engine's units: g in g,
// h in microtesla / 100.
struct SensorVectors {
    double g1 = 0.0, g2 = 0.0, g3 = 0.0;
    double h1 = 0.0, h2 = 0.0, h3 = 0.0;
};

// Reads the six readings starting at `firstColumn` (accelerometer X, Y, Z,
// magnetometer X, Y, Z) and applies the tool's conventions.
SensorVectors RawSensorVectors(const GridModel& grid, int row, int firstColumn, int magUnit, int accelUnit,
                               int zAxisSign) {
    const double accelDivisor = accelUnit == 2 ? 1000.0 : 1.0;
    double gx = CAtof(grid.TextMatrix(row, firstColumn)) / accelDivisor;
    double gy = CAtof(grid.TextMatrix(row, firstColumn + 1)) / accelDivisor;
    double gz = CAtof(grid.TextMatrix(row, firstColumn + 2)) / accelDivisor * zAxisSign;

    // Per tool family: the sign of the X and Y magnetometers and the divisor
    // that brings the readings to microtesla / 100.
    double sign = 1.0;
    double divisor = 1.0;
    switch (magUnit) {
    case 2:
        sign = -1.0;
        divisor = 100.0;
        break;
    case 3:
        sign = -1.0;
        divisor = 100000.0;
        break;
    case 4:
        divisor = 100000.0;
        break;
    default:
        break;
    }
    double hx = CAtof(grid.TextMatrix(row, firstColumn + 3)) * sign / divisor;
    double hy = CAtof(grid.TextMatrix(row, firstColumn + 4)) * sign / divisor;
    double hz = CAtof(grid.TextMatrix(row, firstColumn + 5)) / divisor;

    SensorVectors v;
    if (magUnit == 5) {
        // These tools mount their sensors with the axes exchanged.
        v = {gy, gz, gx, -hy, -hz, hx};
    } else if (magUnit == 6) {
        v = {gx, gy, gz, hx, -hy, hz};
    } else {
        v = {gx, gy, gz, hx, hy, hz};
    }
    return v;
}

// An azimuth in degrees brought into 0..360 after the azimuth correction.
double RawSensorWrapAzimuth(double degrees) {
    if (degrees > 360.0)
        degrees -= 360.0;
    if (degrees < 0.0)
        degrees += 360.0;
    return degrees;
}

// Azimuth in degrees (0..360 before the correction is added) from the
// gravity vector and a field vector whose axial component is `axial`.
double RawSensorAzimuth(const SensorVectors& v, double axial, double totalGravity, double azimuthCorrection) {
    double azimuth = std::atan2((v.h1 * v.g2 - v.h2 * v.g1) * totalGravity,
                                (v.h1 * v.g1 + v.h2 * v.g2) * v.g3 + axial * (v.g1 * v.g1 + v.g2 * v.g2));
    if (azimuth < 0.0)
        azimuth += kSurveyTwoPi;
    return RawSensorWrapAzimuth(azimuth * kRadToDeg + azimuthCorrection);
}

struct ShortCollarResult {
    double axial = 0.0;          // the axial field value found
    double totalField = 0.0;     // |h| with that value
    double dip = 0.0;            // degrees
    double azimuth = 0.0;        // degrees, corrected
};

// Finds, on one side of zero (`direction` +1 or -1), the axial field value z
// that brings the field's magnitude and dip closest to the references: six
// passes of 100 steps, each ten times finer, each starting one step of the
// pass before below that pass's best value, so it brackets the minimum from
// below. Returns the last pass's best value less one step of that pass.
double ShortCollarHalfLineSearch(const SensorVectors& v, double totalGravity, double direction, double fieldRef,
                                 double dipRef, bool nonPositiveDistanceCountsAsOne) {
    static constexpr double kSteps[6] = {0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};
    const double horizontal2 = v.h1 * v.h1 + v.h2 * v.h2;
    const double crossTerm = v.h1 * v.g1 + v.h2 * v.g2;
    double best = 0.0;
    for (int pass = 0; pass < 6; ++pass) {
        const double step = kSteps[pass];
        const double start = pass == 0 ? 0.0 : best - direction * kSteps[pass - 1];
        best = 0.0;
        double bestDistance = 9999999.0;
        for (int k = 1; k <= 100; ++k) {
            const double z = start + k * direction * step;
            const double field = std::sqrt(z * z + horizontal2);
            const double q = (z * v.g3 - crossTerm) / (field * totalGravity);
            if (q > 1.0 || q < -1.0 || 1.0 - q * q <= 0.0)
                break;
            const double dip = std::asin(q);
            const double radicand =
                field * field + fieldRef * fieldRef - 2.0 * field * fieldRef * std::cos(std::fabs(dip - dipRef));
            double distance = radicand > 0.0 ? std::sqrt(radicand) : (nonPositiveDistanceCountsAsOne ? 1.0 : radicand);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = z;
            }
        }
    }
    return best - direction * kSteps[5];
}

ShortCollarResult ShortCollarWithAxial(const SensorVectors& v, double totalGravity, double axial,
                                       double azimuthCorrection) {
    ShortCollarResult result;
    result.axial = axial;
    result.totalField = std::sqrt(axial * axial + v.h1 * v.h1 + v.h2 * v.h2);
    result.dip = ClampedAsin((axial * v.g3 - v.h1 * v.g1 - v.h2 * v.g2) / (result.totalField * totalGravity)) *
                 kRadToDeg;
    result.azimuth = RawSensorAzimuth(v, axial, totalGravity, azimuthCorrection);
    return result;
}

// Two corrected dips closer than this fit the reference equally: the results
// show dips to four decimals.
inline constexpr double kShortCollarEqualDipFit = 1e-4; // degrees

// The short-collar correction: the axial field z that, with the measured
// cross-axial field, fits the reference total field and dip. The total field
// alone is met by two axial values, +z and -z; an axial magnetisation larger
// than the earth's axial field flips the measured reading's sign, so its sign
// cannot choose between them. Each side of zero is searched, and the value
// whose corrected dip is nearer the reference dip is taken (the dip is the
// second reference the method has: Russell and Roesler, SPE 13476; the
// ISCWSA axial-interference correction). Where both dips fit equally, as at a
// horizontal station (gravity has no axial part, so the dip is blind to the
// sign of z), the measured reading's sign decides. Near horizontal and
// magnetic east-west the answer is ill-conditioned whichever value is taken:
// the grids that show it mark it (ShortCollarIllConditioned).
ShortCollarResult ShortCollarSearch(const SensorVectors& v, double totalGravity, double fieldRef, double dipRef,
                                    double azimuthCorrection, bool nonPositiveDistanceCountsAsOne) {
    const double measuredSign = v.h3 < 0.0 ? -1.0 : 1.0;
    const ShortCollarResult measuredSide = ShortCollarWithAxial(
        v, totalGravity,
        ShortCollarHalfLineSearch(v, totalGravity, measuredSign, fieldRef, dipRef, nonPositiveDistanceCountsAsOne),
        azimuthCorrection);
    const ShortCollarResult otherSide = ShortCollarWithAxial(
        v, totalGravity,
        ShortCollarHalfLineSearch(v, totalGravity, -measuredSign, fieldRef, dipRef, nonPositiveDistanceCountsAsOne),
        azimuthCorrection);
    const double dipRefDegrees = dipRef * kRadToDeg;
    const double measuredMiss = std::fabs(measuredSide.dip - dipRefDegrees);
    const double otherMiss = std::fabs(otherSide.dip - dipRefDegrees);
    return otherMiss < measuredMiss - kShortCollarEqualDipFit ? otherSide : measuredSide;
}

// Where a grid keeps the short-collar inputs and results.
struct ShortCollarColumns {
    int firstReading;   // accelerometer X; the other five readings follow
    int totalGravity;
    int results[4];     // corrected azimuth, field, dip; then the azimuth change
                        // (raw listing) or the axial value found (multi-station grid)
    bool multiStation;  // a non-positive distance counts as 1; the last result is the axial value
};

void ShortCollarClear(GridModel& grid, int row, const ShortCollarColumns& columns) {
    for (int col : columns.results)
        grid.SetTextMatrix(row, col, std::string());
}

void ShortCollarRow(GridModel& grid, int row, const ShortCollarColumns& columns, double totalFieldRef,
                    double dipRef, double azimuthCorrection, int magUnit, int accelUnit, int zAxisSign) {
    const SensorVectors v = RawSensorVectors(grid, row, columns.firstReading, magUnit, accelUnit, zAxisSign);
    const double gravity = CAtof(grid.TextMatrix(row, columns.totalGravity));
    if (!(gravity > 0.0)) {
        // No gravity reading to orient the field by: no correction.
        ShortCollarClear(grid, row, columns);
        return;
    }
    const ShortCollarResult found = ShortCollarSearch(v, gravity, totalFieldRef / 100.0, dipRef * kDegToRad,
                                                      azimuthCorrection, columns.multiStation);
    grid.SetTextMatrix(row, columns.results[0], FormatSurveyCell(found.azimuth, 2));
    grid.SetTextMatrix(row, columns.results[1], FormatSurveyCell(found.totalField * 100.0, 4));
    grid.SetTextMatrix(row, columns.results[2], FormatSurveyCell(found.dip, 4));
    if (columns.multiStation) {
        grid.SetTextMatrix(row, columns.results[3], FormatSurveyCell(found.axial, 5));
    } else {
        const double measuredAzimuth = CAtof(grid.TextMatrix(row, 9));
        grid.SetTextMatrix(row, columns.results[3], FormatSurveyCell(measuredAzimuth - found.azimuth, 4));
    }
}

} // namespace

void CSurveys::CalcRawSurvey(GridModel& grid, const int* row, const int* computeFlag,
                             const double* azimuthCorrection, int magUnit, int accelUnit, int zAxisSign) {
    const int r = *row;
    if (r < 1 || r >= grid.Rows())
        return;
    if (*computeFlag != 1) {
        // The first row keeps its inclination and azimuth: it is the tie-on.
        for (int col = r == 1 ? 10 : 8; col <= 17; ++col)
            grid.SetTextMatrix(r, col, std::string());
        return;
    }
    const SensorVectors v = RawSensorVectors(grid, r, 2, magUnit, accelUnit, zAxisSign);
    const double gravity = std::sqrt(std::fabs(v.g1 * v.g1 + v.g2 * v.g2 + v.g3 * v.g3));
    double inclination = ClampedAsin(std::sqrt(std::fabs(v.g1 * v.g1 + v.g2 * v.g2)) / gravity) * kRadToDeg;
    if (v.g3 < 0.0)
        inclination = 180.0 - inclination;
    const double azimuth = RawSensorAzimuth(v, v.h3, gravity, *azimuthCorrection);
    const double field = std::sqrt(v.h1 * v.h1 + v.h2 * v.h2 + v.h3 * v.h3);
    double toolFace = std::atan2(v.g2, -v.g1) * kRadToDeg;
    if (toolFace < 0.0)
        toolFace += 360.0;
    if (toolFace > 360.0)
        toolFace -= 360.0;
    const double dip = ClampedAsin((v.h3 * v.g3 - v.h1 * v.g1 - v.h2 * v.g2) / (field * gravity)) * kRadToDeg;
    // Zero gravity or field leaves no direction: the cells stay empty.
    const bool defined = gravity > 0.0 && field > 0.0;
    grid.SetTextMatrix(r, 8, defined ? FormatSurveyCell(inclination, 2) : std::string());
    grid.SetTextMatrix(r, 9, defined ? FormatSurveyCell(azimuth, 2) : std::string());
    grid.SetTextMatrix(r, 14, FormatSurveyCell(field * 100.0, 4));
    grid.SetTextMatrix(r, 15, FormatSurveyCell(gravity, 4));
    grid.SetTextMatrix(r, 16, defined ? FormatSurveyCell(dip, 4) : std::string());
    grid.SetTextMatrix(r, 17, gravity > 0.0 ? FormatSurveyCell(toolFace, 4) : std::string());
}

void CSurveys::CalcShortCollarCorrection(GridModel& grid, const int* row, const int* computeFlag,
                                         const double* totalFieldRef, const double* dipRef,
                                         const double* azimuthCorrection, int magUnit, int accelUnit,
                                         int zAxisSign) {
    const int r = *row;
    if (r < 1 || r >= grid.Rows() || grid.Cols() <= 18)
        return;
    const ShortCollarColumns columns{2, 15, {11, 12, 13, 19}, false};
    if (*computeFlag != 1) {
        ShortCollarClear(grid, r, columns);
        return;
    }
    ShortCollarRow(grid, r, columns, *totalFieldRef, *dipRef, *azimuthCorrection, magUnit, accelUnit, zAxisSign);
}

void CSurveys::CalcMsaShortCollar(GridModel& grid, const int* row, const double* totalFieldRef,
                                  const double* dipRef, const double* azimuthCorrection, int magUnit,
                                  int accelUnit, int zAxisSign) {
    const int r = *row;
    if (r < 0 || r >= grid.Rows())
        return;
    const ShortCollarColumns columns{3, 14, {15, 16, 17, 18}, true};
    ShortCollarRow(grid, r, columns, *totalFieldRef, *dipRef, *azimuthCorrection, magUnit, accelUnit, zAxisSign);
}
