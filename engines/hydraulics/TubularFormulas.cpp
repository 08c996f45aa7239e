#include "engines/hydraulics/TubularFormulas.h"

#include "base/Units.h"
#include "engines/hydraulics/KickIntensity.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTubularQuarterPi = 0.7853981635;

// The formation pressure (psi) at the influx of a gas kick: the one kick
// pressure of the program, with the pore pressure `porePressure` (psi)
// known there taken as its EMW (none where it is no number).
double InfluxFormationPressure(double depth, double kickIntensity, double mudWeight, double porePressure) {
    const double poreEmw = std::isfinite(porePressure) && depth > 0.0
                               ? porePressure / (Units::kPsiPerFootPerPpg * depth)
                               : kPrognosisMissing;
    return KickFormationPressure(depth, mudWeight, kickIntensity, poreEmw);
}
} // namespace

double RoundThreadJointStrength(double pipeOd, double pipeId, double ultimateStrength, double yieldStrength,
                                double engagedLength) {
    const double od = pipeOd;
    const double area = kTubularQuarterPi * ((od - 0.1425) * (od - 0.1425) - pipeId * pipeId);
    const double fracture = 0.95 * area * ultimateStrength;
    const double pullOut = 0.95 * area * engagedLength *
                           (0.74 * std::pow(od, -0.59) * ultimateStrength / (0.5 * engagedLength + 0.14 * od) +
                            yieldStrength / (engagedLength + 0.14 * od));
    return std::min(fracture, pullOut);
}

double ButtressJointStrength(double pipeOd, double pipeId, double couplingOd, double rootDiameter,
                             double pipeUltimateStrength, double pipeYieldStrength, double couplingUltimateStrength) {
    const double couplingArea = kTubularQuarterPi * (couplingOd * couplingOd - rootDiameter * rootDiameter);
    const double couplingThread = 0.95 * couplingArea * couplingUltimateStrength;
    // A pipe of no known grade (no ultimate strength) has no pipe-thread
    // strength to compare (its yield-to-tensile ratio is 0 / 0): the coupling
    // thread is the rating.
    if (!(pipeUltimateStrength > 0.0))
        return couplingThread;
    const double pipeArea = kTubularQuarterPi * (pipeOd * pipeOd - pipeId * pipeId);
    const double pipeThread = 0.95 * pipeArea * pipeUltimateStrength *
                              (1.008 - 0.0396 * (1.083 - pipeYieldStrength / pipeUltimateStrength) * pipeOd);
    return std::min(pipeThread, couplingThread);
}

double SolveCubicLargestRoot(double a, double b, double c, double d) {
    b /= a;
    c /= a;
    d /= a;
    const double q = (c - b * b / 3.0) / 3.0;
    const double r = (9.0 * b * c - 2.0 * b * b * b - 27.0 * d) / 54.0;
    const double discriminant = q * q * q + r * r;
    if (discriminant > 0.0) {
        // one real root (Cardano)
        const double sum = std::sqrt(discriminant) + r;
        double s = std::pow(std::fabs(sum), 0.333333);
        if (sum < 0.0)
            s = -s;
        return s - q / s - b / 3.0;
    }
    // three real roots: one from the trigonometric form, the others from the
    // quadratic left after dividing it out
    const double angle = std::atan(std::sqrt(-discriminant) / r) / 3.0;
    double h = std::cos(angle);
    if (r < 0.0)
        h = (std::cos(angle) - std::sin(angle) * std::sqrt(3.0)) / 2.0;
    const double x1 = 2.0 * std::sqrt(-q) * h - b / 3.0;
    const double m = x1 + b;
    const double quadratic = m * m - 4.0 * (m * x1 + c);
    const double x2 = (-m - std::sqrt(quadratic)) / 2.0;
    const double x3 = (std::sqrt(quadratic) - m) / 2.0;
    return std::max({x1, x2, x3});
}

double GasColumnPressure(double depth, double kickIntensity, double mudWeight, double kickVolume,
                         double annularCapacity, double pressure, double porePressure) {
    // Boyle's law takes absolute pressures: the gas expands from the
    // formation's pressure plus the atmosphere to the top's plus the
    // atmosphere. Solved for the absolute pressure at the top, returned
    // gauge like every pressure of the well.
    const double formation =
        InfluxFormationPressure(depth, kickIntensity, mudWeight, porePressure) + Units::kPsiPerAtmosphere;
    const double mudColumn = mudWeight * Units::kPsiPerFootPerPpg * depth - pressure;
    const double half = (formation - mudColumn) / 2.0;
    const double k = formation * Units::kPsiPerFootPerPpg * mudWeight * kickVolume / annularCapacity;
    return half + std::sqrt(half * half + k) - Units::kPsiPerAtmosphere;
}

double GasKickPressureAt(double depth, double kickIntensity, double mudWeight, double kickVolume,
                         double annularCapacity, double tvd, double gasGradient, double porePressure) {
    const double formation = InfluxFormationPressure(depth, kickIntensity, mudWeight, porePressure);
    if (tvd > depth)
        return formation + mudWeight * Units::kPsiPerFootPerPpg * (tvd - depth);
    // Boyle's law puts the gas's height below its top; where that height
    // reaches past the influx the gas fills the hole from the top down to
    // it, and the top stands on the gas column alone.
    const double gas = std::isfinite(gasGradient) && gasGradient > 0.0 ? gasGradient : 0.0;
    const double ceiling = formation - gas * (depth - tvd);
    const double boyle = GasColumnPressure(depth, kickIntensity, mudWeight, kickVolume, annularCapacity,
                                           mudWeight * Units::kPsiPerFootPerPpg * tvd, porePressure);
    return std::isfinite(boyle) ? std::min(boyle, ceiling) : ceiling;
}

