// Drill-string magnetic interference: the error that the steel above and
// below the non-magnetic spacing induces at the magnetometer, from a pole
// model of the bottom-hole assembly.
#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/surveys/SurveyAngles.h"

#include <cmath>

namespace {

// Component types of the drill-string page that the pole table tells apart.
enum PoleComponentType : int {
    kPoleMotor = 6,
    kPoleTurbine = 7,
    kPoleStabilizer = 8,
    kPoleDrillCollar = 9,
    kPoleDrillPipe = 10,
    kPoleJar = 11,
    kPoleAccelerator = 12,
};

inline constexpr double kOneOverFourPi = 0.07957747153555701; // 1 / (4 x 3.141592654)

// A pole's contribution P / x^2; a pole at distance 0 from the sensor adds
// nothing rather than an infinite field.
double PoleTerm(double pole, double distance) {
    return distance == 0.0 ? 0.0 : pole / (distance * distance);
}

// The first strength whose OD bound is at least the OD; `above` past the last.
template <size_t N>
double PoleFromTable(double od, const double (&bounds)[N], const double (&strengths)[N], double above) {
    for (size_t i = 0; i < N; ++i)
        if (bounds[i] >= od)
            return strengths[i];
    return above;
}

// A value that cannot be computed (a ratio of zeros) reads 0, so no
// not-a-number reaches the results.
double MagneticFiniteOr0(double value) {
    return std::isfinite(value) ? value : 0.0;
}

struct MagneticStringRow {
    double od = 0.0;     // inches
    int type = 0;
    double length = 0.0; // ft
    double top = 0.0;    // ft from the bit
    bool nonMagnetic = false;
    double stabOd = 0.0; // inches; 0 when the property is empty
    bool hasStabOd = false;
};

// One side of the sensor walked away from it: the summed lengths of the
// segments (0 the non-magnetic run at the sensor, 1 the first steel run, 2 the
// next non-magnetic run, 3 the second steel run) and the poles of the steel
// runs (segments 1 and 3).
struct MagneticSideSegments {
    std::array<double, 4> length{};
    double pole1 = 0.0, pole3 = 0.0;
};

} // namespace

double CSurveys::LookupPoleStrength(double odInches, int componentType) {
    static constexpr double kGeneralBounds[] = {3.125, 3.75, 4.75, 6.75, 8.0, 9.5, 11.25};
    static constexpr double kGeneralPoles[] = {290, 320, 380, 415, 480, 590, 620};
    static constexpr double kMotorPoles[] = {250, 290, 320, 415, 480, 590, 620};
    static constexpr double kStabBounds[] = {5, 6, 10, 12.25, 15, 16, 17.5, 20, 25, 26, 36, 42};
    static constexpr double kStabPoles[] = {320, 340, 400, 500, 680, 700, 700, 780, 800, 800, 900, 1000};
    static constexpr double kCollarBounds[] = {4.75, 6.75, 7.5, 8.0, 9.5};
    static constexpr double kCollarPoles[] = {450, 610, 670, 740, 850};
    static constexpr double kPipeBounds[] = {3.0, 3.5, 4.0, 5.0, 6.0};
    static constexpr double kPipePoles[] = {300, 350, 400, 450, 500};
    if (componentType < 0)
        return 400.0;
    switch (componentType) {
    case kPoleMotor:
        return PoleFromTable(odInches, kGeneralBounds, kMotorPoles, 620.0);
    case kPoleTurbine:
        return 900.0;
    case kPoleStabilizer:
        return PoleFromTable(odInches, kStabBounds, kStabPoles, 1000.0);
    case kPoleDrillCollar:
        return PoleFromTable(odInches, kCollarBounds, kCollarPoles, 850.0);
    case kPoleDrillPipe:
        return PoleFromTable(odInches, kPipeBounds, kPipePoles, 500.0);
    case kPoleJar:
    case kPoleAccelerator:
        return 450.0;
    default:
        return PoleFromTable(odInches, kGeneralBounds, kGeneralPoles, 400.0);
    }
}

AxialInterference CSurveys::CalcAxialInterference(const MagneticGeometry& geometry, double totalField,
                                                  double inclination, double azimuth, double dip,
                                                  double latitude) {
    const auto& L = geometry.l;
    const auto& P = geometry.p;
    double sum = 0.0;
    switch (geometry.type) {
    case 3:
        sum = PoleTerm(P[0], L[1]) - PoleTerm(P[0], L[1] + L[0]) + PoleTerm(P[1], L[2]) -
              PoleTerm(P[1], L[2] + L[3]) + PoleTerm(P[2], L[2] + L[3] + L[4]);
        break;
    case 4:
        sum = PoleTerm(P[0], L[3] + L[2] + L[1]) - PoleTerm(P[0], L[3] + L[2] + L[1] + L[0]) +
              PoleTerm(P[1], L[3]) - PoleTerm(P[1], L[3] + L[2]) + PoleTerm(P[2], L[4]) -
              PoleTerm(P[2], L[4] + L[5]) + PoleTerm(P[3], L[4] + L[5] + L[6]);
        break;
    default:
        sum = PoleTerm(P[0], L[1]) - PoleTerm(P[0], L[1] + L[0]) + PoleTerm(P[1], L[2]);
        break;
    }
    const double i = inclination * kDegToRad, a = azimuth * kDegToRad, d = dip * kDegToRad;
    const double sinI = std::sin(i), cosI = std::cos(i), sinA = std::sin(a), cosA = std::cos(a);
    const double sinD = std::sin(d), cosD = std::cos(d);
    const double B = totalField;

    AxialInterference out;
    // Pole model of drill-string magnetisation (Grindrod and Wolff, SPE
    // 11382): a pole of P microweber at r metres gives P / (4 pi r^2)
    // microtesla along the axis. The distances here are in feet, so each term
    // P / d^2 takes the square feet in a square metre (10.7639), not a round
    // 10, which left the axial field 7 % low and the advised non-magnetic
    // spacing short.
    const double dBz = Units::kSquareFeetPerSquareMetre * sum * kOneOverFourPi;
    const double axial = cosD * sinI * cosA + sinD * cosI;
    out.deltaBz = dBz;
    out.theoreticalBz = B * axial;
    out.deltaAzimuth = MagneticFiniteOr0(std::fabs(std::atan(sinI * sinA * dBz / (B * cosD + sinI * cosA * dBz))) * kRadToDeg);
    out.deltaHl = axial * dBz;
    out.deltaDip = MagneticFiniteOr0(dBz / B * (cosI * cosD - sinI * sinD * cosA) * kRadToDeg);
    // Azimuth uncertainty of a short-collar corrected survey; undefined (0)
    // for a hole running magnetic east-west horizontally, where the axial
    // field says nothing about the azimuth.
    const double k = 1000.0 * B * cosD * (1.0 - sinI * sinI * sinA * sinA);
    const double q = axial * sinI * sinA / k;
    const double j = sinA * sinI * (1000.0 * B * cosD * cosI - 1000.0 * B * sinD * sinI * cosA) / k *
                     (latitude / 60.0 * kDegToRad);
    out.sccDeltaAzimuth =
        MagneticFiniteOr0(std::sqrt((361.0 * q) * (361.0 * q) + j * j + (150.0 * q) * (150.0 * q)) * kRadToDeg);
    return out;
}

MagneticInterferenceResult CSurveys::CalcMagneticInterference(
    const std::vector<DrillStringRowTexts>& drillString, const std::string& totalFieldText,
    const std::string& dipText, SurveyTable listing, int listingIndex, const std::string& sensorOffsetText,
    double lengthFactor, double azimuthCorrection, int diameterUnit, double latitude, int computePoles,
    std::array<double, 4> givenPoles, const SurveyProgress& progress) {
    MagneticInterferenceResult result;
    const double diameterFactor = diameterUnit == 1 ? 1.0 : Units::kInchesPerMillimetre;
    const int n = static_cast<int>(drillString.size());

    // Rows 1..n, bit first; rows[0] is the surface at the bit (top 0).
    std::vector<MagneticStringRow> rows(static_cast<size_t>(n) + 1);
    for (int r = 1; r <= n; ++r) {
        const DrillStringRowTexts& t = drillString[static_cast<size_t>(r - 1)];
        MagneticStringRow& row = rows[static_cast<size_t>(r)];
        row.od = CAtof(t.od) * diameterFactor;
        row.type = CAtoi(t.component);
        row.length = CAtof(t.length) * lengthFactor;
        row.top = CAtof(t.totalLength) * lengthFactor;
        row.nonMagnetic = t.nonMagnetic == "-1" || t.nonMagnetic == "1";
        row.hasStabOd = !t.stabOd.empty();
        row.stabOd = CAtof(t.stabOd) * diameterFactor;
    }

    std::string& message = result.message;
    const double totalField = CAtof(totalFieldText);
    const double dip = CAtof(dipText);
    if (totalField == 0.0)
        message += "No reference HL entered\n";
    if (dip == 0.0)
        message += "No reference Dip entered\n";
    if (listing.empty())
        message += "No surveys\n";
    const double offset = CAtof(sensorOffsetText) * lengthFactor;
    if (offset == 0.0)
        message += "No sensor offset entered\n";
    if (n <= 1)
        message += "Not enough drill string components\n";
    for (int r = 1; r < n; ++r) {
        const MagneticStringRow& row = rows[static_cast<size_t>(r)];
        if (row.od <= 0.0 || row.type < 0 || CAtof(drillString[static_cast<size_t>(r - 1)].totalLength) <= 0.0)
            message += "Error with BHA line " + FormatInt(r) + "\n";
    }
    int s = 0;
    for (int r = 1; r <= n && s == 0; ++r)
        if (rows[static_cast<size_t>(r - 1)].top <= offset && offset <= rows[static_cast<size_t>(r)].top)
            s = r;
    if (s == 0)
        message += "Sensor not in BHA\n";
    else if (!rows[static_cast<size_t>(s)].nonMagnetic)
        message += "Sensor inside steel component\n";
    if (!message.empty())
        return result;

    // Walks one side from the sensor, counting changes between steel and
    // non-magnetic runs and summing the segments they bound.
    auto walk = [&](int first, int last, int direction, int& transitions) {
        MagneticSideSegments side;
        bool nonMagnetic = true;
        int k = 0;
        transitions = 0;
        for (int r = first; direction > 0 ? r <= last : r >= last; r += direction) {
            const MagneticStringRow& row = rows[static_cast<size_t>(r)];
            if (row.nonMagnetic != nonMagnetic) {
                nonMagnetic = row.nonMagnetic;
                ++transitions;
                ++k;
                if (k == 1 || k == 3) {
                    double od = row.od;
                    if (row.type == kPoleStabilizer && row.hasStabOd)
                        od = row.stabOd;
                    (k == 1 ? side.pole1 : side.pole3) = LookupPoleStrength(od, row.type);
                }
            }
            if (k < static_cast<int>(side.length.size()))
                side.length[static_cast<size_t>(k)] += row.length;
        }
        return side;
    };
    int down = 0, up = 0;
    const MagneticSideSegments below = walk(s - 1, 1, -1, down);
    const MagneticSideSegments above = walk(s + 1, n, 1, up);
    const MagneticStringRow& sensorRow = rows[static_cast<size_t>(s)];
    const double up0 = sensorRow.top - offset;
    const double down0 = sensorRow.length - up0;

    MagneticGeometry& g = result.geometry;
    g.type = down <= 1 ? (up <= 1 ? 1 : 3) : (up <= 1 ? 2 : 4);
    std::array<bool, 4> usedPoles{true, true, false, false};
    if (g.type == 4) {
        g.l[3] = down0 + below.length[0];
        g.l[2] = below.length[1];
        g.p[1] = below.pole1;
        g.l[1] = below.length[2];
        g.l[0] = below.length[3];
        g.p[0] = below.pole3;
        g.l[4] = up0 + above.length[0];
        g.l[5] = above.length[1];
        g.p[2] = above.pole1;
        g.l[6] = above.length[2];
        g.p[3] = above.pole3;
        usedPoles = {true, true, true, true};
    } else {
        g.l[1] = down0 + below.length[0];
        g.l[0] = below.length[1];
        g.p[0] = below.pole1;
        g.l[2] = up0 + above.length[0];
        g.p[1] = above.pole1;
        if (g.type == 3) {
            g.l[3] = above.length[1];
            g.l[4] = above.length[2];
            g.p[2] = above.pole3;
            usedPoles[2] = true;
        }
    }
    if (computePoles == 0)
        for (size_t i = 0; i < g.p.size(); ++i)
            if (usedPoles[i])
                g.p[i] = givenPoles[i];

    result.dip = dip;
    result.totalField = totalField;
    const bool raw = listingIndex == kRawSurveysListing;
    const int stationCount = listing.empty() ? 0 : static_cast<int>(listing.size()) - 1;
    result.stations.reserve(static_cast<size_t>(stationCount));
    for (int i = 1; i <= stationCount; ++i) {
        const SurveyTableRow& row = listing[static_cast<size_t>(i)];
        if (SurveyTableText(row, 1).empty())
            continue; // no depth, no station: the page's blank entry row
        MagneticInterferenceStation station;
        station.md = CAtof(SurveyTableText(row, 1));
        station.inclination = CAtof(SurveyTableText(row, raw ? 8 : 2));
        double azimuth = CAtof(SurveyTableText(row, raw ? 9 : 3)) + azimuthCorrection;
        if (azimuth < 0.0)
            azimuth += 360.0;
        else if (azimuth > 360.0)
            azimuth -= 360.0;
        station.azimuth = azimuth;
        station.values = CalcAxialInterference(g, totalField, station.inclination, azimuth, dip, latitude);
        result.stations.push_back(station);
        if (progress)
            progress(i, stationCount);
    }
    return result;
}
