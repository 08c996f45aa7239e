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
} // namespace

std::string KickToleranceVolumeText(double volume) {
    if (!std::isfinite(volume))
        return {};
    return volume < 0.0 ? std::string(kNoKickToleranceText) : FormatFixed(volume, 2);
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
    const double depth = Feet(trueVerticalDepth - (waterDepth + airGap));
    const double psi = Ppg(equivalentMudWeight) * kWellControlGradient * depth - PsiPerFoot(influxGradient) * depth;
    return ToPressureUnit(psi);
}

double CWellControl::CalcKickToleranceVolume(double allowableSurfacePressure, double kickTrueVerticalDepth,
                                             double mudWeight, double kickIntensity, double influxGradient,
                                             double inclination, double annularCapacity, int swabbed) const {
    const double intensity = swabbed == 1 ? 0.0 : Ppg(kickIntensity);
    const double height = (Psi(allowableSurfacePressure) - intensity * kWellControlGradient * Feet(kickTrueVerticalDepth)) /
                          (Ppg(mudWeight) * kWellControlGradient - PsiPerFoot(influxGradient));
    const double alongHole = PerFoot(annularCapacity) / std::cos(inclination * kWellControlRadiansPerDegree);
    return alongHole * height;
}

double CWellControl::CalcKickToleranceIntensity(double allowableSurfacePressure, double kickTrueVerticalDepth,
                                                double mudWeight, double influxVolume, double influxGradient,
                                                double inclination, double annularCapacity) const {
    const double alongHole = PerFoot(annularCapacity) / std::cos(inclination * kWellControlRadiansPerDegree);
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
