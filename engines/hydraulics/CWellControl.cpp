#include "engines/hydraulics/CWellControl.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/hydraulics/EngineConstants.h"

#include <cmath>

namespace {
constexpr double kWellControlMissing = -999.25;
constexpr double kWellControlGradient = Units::kPsiPerFootPerPpgWellControl; // 0.0519
constexpr double kWellControlMudGradient = Units::kPsiPerFootPerPpg;         // 0.052
constexpr double kWellControlRadiansPerDegree = kEnginePi / 180.0;

// Feet per length unit; a code the program does not know leaves the value as it is.
double WellControlFeetPerUnit(int depthUnit) {
    return depthUnit >= 1 && depthUnit <= 3 ? Units::FeetPerLengthUnit(depthUnit) : 1.0;
}

// Along-hole length per vertical foot of an influx column in hole of this
// inclination. Hole at 90 degrees or beyond gives the column no height at
// all, so the vertical column is taken there, as the textbook formula does.
double AlongHolePerVertical(double inclinationDegrees) {
    return std::fabs(inclinationDegrees) < 90.0 ? 1.0 / std::cos(inclinationDegrees * kWellControlRadiansPerDegree)
                                                : 1.0;
}
} // namespace

std::string KickToleranceText(const KickToleranceVolume& kickTolerance) {
    switch (kickTolerance.outcome) {
    case KickToleranceOutcome::Volume: return FormatFixed(kickTolerance.volume, 2);
    case KickToleranceOutcome::ShoeBreaksDown: return kNoKickToleranceText;
    case KickToleranceOutcome::NoShoeFracture: return "not known: no fracture pressure at the shoe";
    case KickToleranceOutcome::NoAnnulus: return "not known: no annular capacity";
    case KickToleranceOutcome::InfluxNotLighter: return "not known: the influx is not lighter than the mud";
    case KickToleranceOutcome::MoreThanOpenHole: return "more than the open hole holds";
    case KickToleranceOutcome::NotFinite: break;
    }
    return "not known: the inputs give no finite volume";
}

int KillMudWeightDecimals(int mudWeightUnit) {
    switch (mudWeightUnit) {
    case 3: return 3; // psi/ft: 0.001 psi/ft is 0.02 ppg
    case 5: return 0; // kg/m^3
    default: return 2;
    }
}

double RoundKillMudWeightUp(double killMudWeight, int mudWeightUnit) {
    if (!std::isfinite(killMudWeight))
        return killMudWeight;
    const double scale = std::pow(10.0, KillMudWeightDecimals(mudWeightUnit));
    // A weight that is already a whole step (11.00 from 11.0000000001) stays.
    return std::ceil(killMudWeight * scale - 1e-6) / scale;
}

CWellControl::~CWellControl() = default;

double CWellControl::Feet(double length) const { return length * WellControlFeetPerUnit(m_nDepthUnit); }
double CWellControl::Ppg(double mudWeight) const { return Units::MudWeightToPpg(mudWeight, m_nMudWeightUnit); }
double CWellControl::Psi(double pressure) const { return Units::PressureToPsi(pressure, m_nPressureUnit); }
double CWellControl::PsiPerFoot(double gradient) const { return PerFoot(Psi(gradient)); }
double CWellControl::PerFoot(double capacity) const { return capacity / WellControlFeetPerUnit(m_nDepthUnit); }
double CWellControl::ToPressureUnit(double psi) const { return Units::PsiToPressure(psi, m_nPressureUnit); }
double CWellControl::ToMudWeightUnit(double ppg) const { return Units::PpgToMudWeight(ppg, m_nMudWeightUnit); }

double CWellControl::CalcHydrostaticPressure(double trueVerticalDepth, double mudWeight) const {
    if (trueVerticalDepth == 0.0 || mudWeight == 0.0)
        return kWellControlMissing;
    return ToPressureUnit(Ppg(mudWeight) * Feet(trueVerticalDepth) * kWellControlGradient);
}

double CWellControl::CalcMaasp(double fractureEmw, double mudWeight, double shoeTrueVerticalDepth,
                               double safetyMargin) const {
    if (fractureEmw == 0.0 || mudWeight == 0.0 || shoeTrueVerticalDepth < 0.0)
        return kWellControlMissing;
    const double psi = (Ppg(fractureEmw) - Ppg(mudWeight)) * Feet(shoeTrueVerticalDepth) * kWellControlGradient;
    return ToPressureUnit(psi) - safetyMargin;
}

double CWellControl::CalcColumnDifferential(double equivalentMudWeight, double trueVerticalDepth,
                                            double influxGradient, double waterDepth, double airGap) const {
    // The formation pressure at the TVD (EMW and TVD from the rig floor, as
    // the pore and fracture tables give them) less a column of influx from
    // that depth up to the wellhead, which is the water depth and the air gap
    // below the rig floor: MASP at the wellhead (Bourgoyne et al., Applied
    // Drilling Engineering, ch. 4).
    const double formation = Ppg(equivalentMudWeight) * kWellControlMudGradient * Feet(trueVerticalDepth);
    const double column = PsiPerFoot(influxGradient) * Feet(trueVerticalDepth - (waterDepth + airGap));
    return ToPressureUnit(formation - column);
}

double CWellControl::CalcKickToleranceVolume(double allowableSurfacePressure, double kickTrueVerticalDepth,
                                             double mudWeight, double kickIntensity, double influxGradient,
                                             double inclination, double annularCapacity, int swabbed) const {
    const double intensity = swabbed == 1 ? 0.0 : Ppg(kickIntensity);
    const double height = (Psi(allowableSurfacePressure) - intensity * kWellControlGradient * Feet(kickTrueVerticalDepth)) /
                          (Ppg(mudWeight) * kWellControlGradient - PsiPerFoot(influxGradient));
    return PerFoot(annularCapacity) * AlongHolePerVertical(inclination) * height;
}

double CWellControl::CalcKickToleranceIntensity(double allowableSurfacePressure, double kickTrueVerticalDepth,
                                                double mudWeight, double influxVolume, double influxGradient,
                                                double inclination, double annularCapacity) const {
    const double alongHole = PerFoot(annularCapacity) * AlongHolePerVertical(inclination);
    const double height = influxVolume / alongHole;
    const double mud = Ppg(mudWeight);
    const double ppg = mud + (Psi(allowableSurfacePressure) -
                              height * (mud * kWellControlGradient - PsiPerFoot(influxGradient))) /
                                 (kWellControlMudGradient * Feet(kickTrueVerticalDepth));
    return ToMudWeightUnit(ppg);
}

double CWellControl::CalcRiserMargin(double trueVerticalDepth, double seaWaterDensity, double airGap,
                                     double waterDepth, double mudWeight) const {
    const double gap = Feet(airGap);
    const double water = Feet(waterDepth);
    const double ppg = ((gap + water) * Ppg(mudWeight) * kWellControlGradient -
                        water * kWellControlMudGradient * Ppg(seaWaterDensity)) /
                       ((Feet(trueVerticalDepth) - water - gap) * kWellControlGradient);
    return ToMudWeightUnit(ppg);
}

double CWellControl::CalcKillMudWeight(double trueVerticalDepth, double shutInDrillPipePressure,
                                       double mudWeight) const {
    const double ppg =
        Psi(shutInDrillPipePressure) / (kWellControlMudGradient * Feet(trueVerticalDepth)) + Ppg(mudWeight);
    return ToMudWeightUnit(ppg);
}

KickToleranceVolume CWellControl::KickToleranceAtShoe(const KickToleranceInputs& in, int swabbed) const {
    // The largest influx, taken at the kick's TVD, whose column brings the
    // shoe to its fracture pressure once the well is shut in: the column's
    // height is H = (MAASP - KI x 0.0519 x TVD) / (MW x 0.0519 - Gi), and
    // the volume H times the annular capacity along the hole (Bourgoyne et
    // al., Applied Drilling Engineering, ch. 4). Only the TVDs enter, so a
    // horizontal well whose shoe stands at the TVD of TD is worked the same.
    using Outcome = KickToleranceOutcome;
    if (!(in.shoeFractureEmw > 0.0))
        return {Outcome::NoShoeFracture, 0.0};
    if (!(in.annularCapacity > 0.0))
        return {Outcome::NoAnnulus, 0.0};
    if (!(Ppg(in.mudWeight) * kWellControlGradient - PsiPerFoot(in.influxGradient) > 0.0))
        return {Outcome::InfluxNotLighter, 0.0};
    const double maasp = CalcMaasp(in.shoeFractureEmw, in.mudWeight, in.shoeTrueVerticalDepth, in.safetyMargin);
    const double volume = CalcKickToleranceVolume(maasp, in.kickTrueVerticalDepth, in.mudWeight, in.kickIntensity,
                                                  in.influxGradient, in.inclination, in.annularCapacity, swabbed);
    if (!std::isfinite(volume))
        return {Outcome::NotFinite, volume};
    if (volume <= 0.0)
        return {Outcome::ShoeBreaksDown, volume};
    if (in.openHoleLength > 0.0 && volume > in.annularCapacity * in.openHoleLength)
        return {Outcome::MoreThanOpenHole, volume};
    return {Outcome::Volume, volume};
}
