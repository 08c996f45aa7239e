#include "engines/hydraulics/CWellControl.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SafeRounding.h"
#include "base/Units.h"
#include "engines/hydraulics/EngineConstants.h"
#include "engines/hydraulics/KickIntensity.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kWellControlMissing = -999.25;
constexpr double kWellControlGradient = Units::kPsiPerFootPerPpgWellControl; // 0.0519
constexpr double kWellControlMudGradient = Units::kPsiPerFootPerPpg;         // 0.052
constexpr double kWellControlAtmosphere = Units::kPsiPerAtmosphere;          // gauge to absolute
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
// Vertical height of influx per unit of along-hole length in hole of this
// inclination; 0 where the hole lies at 90 degrees or beyond, where an
// influx column has no height and so sets no limit.
double VerticalPerAlongHole(double inclinationDegrees) {
    const double inclination = std::fabs(inclinationDegrees);
    return inclination < 90.0 ? std::cos(inclination * kWellControlRadiansPerDegree) : 0.0;
}
} // namespace

std::string KickToleranceText(const KickTolerance& kickTolerance) {
    switch (kickTolerance.outcome) {
    // The largest kick the shoe takes, never shown larger than it is.
    case KickToleranceOutcome::Volume: return FormatFixedDown(kickTolerance.volume, 2);
    case KickToleranceOutcome::ShoeBreaksDown: return kNoKickToleranceText;
    case KickToleranceOutcome::NoShoeFracture: return "not known: no fracture pressure at the shoe";
    case KickToleranceOutcome::NoAnnulus: return "not known: no annular capacity";
    case KickToleranceOutcome::InfluxNotLighter: return "not known: the influx is not lighter than the mud";
    case KickToleranceOutcome::MoreThanOpenHole: return "more than the open hole holds";
    case KickToleranceOutcome::NoMudWeight: return "not known: no mud weight";
    case KickToleranceOutcome::NoLimit: return "no limit while the kick is within the shoe's margin";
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
    // A weight that is already a whole step (11.00 from 11.0000000001) stays.
    return RoundUpAt(killMudWeight, KillMudWeightDecimals(mudWeightUnit));
}

double RoundKickToleranceIntensityDown(double intensity, int decimals) {
    // A whole step (1.33 from 1.3299999999) stays.
    return RoundDownAt(intensity, decimals);
}

WellControlDefaultTexts WellControlDefaults(int mudWeightUnit, int lengthUnit, int pressureUnit, int volumeUnit) {
    constexpr double kInfluxPsiPerFoot = 0.11, kKickIntensityPpg = 0.5, kPitGainBarrels = 50.0;
    WellControlDefaultTexts texts;
    // A gas gradient is known to a couple of figures: each unit gets its own
    // round value rather than the field value converted to many decimals and
    // shown rounded, so that the cell reads as the number the kick is worked
    // with in every window.
    const double gradient = Units::PsiToPressure(kInfluxPsiPerFoot, pressureUnit) * WellControlFeetPerUnit(lengthUnit);
    const int roundDecimals = std::max(0, 1 - static_cast<int>(std::floor(std::log10(gradient))));
    const double scale = std::pow(10.0, roundDecimals);
    texts.influxGradient = FormatFixed(std::round(gradient * scale) / scale, std::max(3, roundDecimals));
    texts.kickIntensity = FormatFixed(Units::PpgToMudWeight(kKickIntensityPpg, mudWeightUnit), 3);
    texts.pitGain = FormatFixed(Units::BarrelsToVolume(kPitGainBarrels, volumeUnit == 2 ? 2 : 1), 3);
    return texts;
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

double CWellControl::CalcFormationPressure(double trueVerticalDepth, double equivalentMudWeight) const {
    if (trueVerticalDepth == 0.0 || equivalentMudWeight == 0.0)
        return kWellControlMissing;
    return ToPressureUnit(Ppg(equivalentMudWeight) * Feet(trueVerticalDepth) * kWellControlMudGradient);
}

double CWellControl::KickPressure(double trueVerticalDepth, double mudWeight, double kickIntensity,
                                  double openHolePoreEmw) const {
    if (trueVerticalDepth == 0.0 || mudWeight == 0.0)
        return kWellControlMissing;
    return ToPressureUnit(
        KickFormationPressure(Feet(trueVerticalDepth), Ppg(mudWeight), Ppg(kickIntensity), Ppg(openHolePoreEmw)));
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

KickTolerance CWellControl::KickToleranceAtShoe(const KickToleranceInputs& in, int swabbed) const {
    // Kick tolerance by both limits (IWCF well-control syllabus; Grace,
    // Blowout and Well Control Handbook, ch. 2; Santos, SPE kick-tolerance
    // papers). Shut in with the influx at the bottom, the shoe reaches its
    // limit (fracture pressure less the safety margin) when the influx's
    // vertical height is
    //   H = (MAASP - KI x 0.0519 x TVD) / (MW x 0.0519 - Gi).
    // The same height limits the influx again when it has been circulated,
    // at constant bottom-hole pressure, to just below the shoe: the shoe is
    // then at its limit with the influx's top at the shoe's pressure
    //   Ps = MAASP + MW x 0.0519 x TVD shoe,
    // and the influx there has expanded from the kick pressure the panel
    // shows, the formation's,
    //   Pf = 0.052 x (MW + KI) x TVD
    // by Boyle's law, which takes absolute pressures (gauge + 14.696 psi:
    // the well's pressures are gauge). Taken back to bottom-hole conditions:
    //   V1 = H x C / cos(inc at the bottom)
    //   V2 = H x C / cos(inc below the shoe) x (Ps + 14.696) / (Pf + 14.696)
    // and the kick tolerance is the smaller. Hole at 90 degrees or beyond
    // gives an influx no height: it sets no limit there.
    using Outcome = KickToleranceOutcome;
    constexpr double kNotKnown = std::numeric_limits<double>::quiet_NaN();
    if (!(in.shoeFractureEmw > 0.0))
        return {Outcome::NoShoeFracture, 0.0, kNotKnown, 0.0, false};
    if (!(in.mudWeight > 0.0))
        return {Outcome::NoMudWeight, 0.0, kNotKnown, 0.0, false};
    if (!(in.annularCapacity > 0.0))
        return {Outcome::NoAnnulus, 0.0, kNotKnown, 0.0, false};
    const double mud = Ppg(in.mudWeight);
    const double column = mud * kWellControlGradient - PsiPerFoot(in.influxGradient);
    if (!(column > 0.0))
        return {Outcome::InfluxNotLighter, 0.0, kNotKnown, 0.0, false};

    const double maasp = Psi(CalcMaasp(in.shoeFractureEmw, in.mudWeight, in.shoeTrueVerticalDepth, in.safetyMargin));
    const double depth = Feet(in.kickTrueVerticalDepth);
    const double capacity = PerFoot(in.annularCapacity); // per foot along hole
    const double shoeLimit = maasp + mud * kWellControlGradient * Feet(in.shoeTrueVerticalDepth);
    const double bottomVertical = VerticalPerAlongHole(in.inclination);
    const double shoeVertical = VerticalPerAlongHole(in.shoeInclination);

    // The kick-tolerance intensity: the largest intensity KI whose pit gain
    // V meets both limits, the exact inverse of the volumes below, so that
    // the pit gain still fits at the intensity shown rounded down. At the
    // bottom the influx stands h1 = V cos(inc) / C high, and H >= h1 gives
    //   KI <= (MAASP - h1 a) / (0.0519 TVD),  a = MW x 0.0519 - Gi.
    // Below the shoe it stands k (Pf + atm) / (Ps + atm) high, k = V
    // cos(inc below the shoe) / C, Pf = 0.052 (MW + KI) TVD; (MAASP - KI x
    // 0.0519 x TVD) (Ps + atm) >= k a (Pf + atm) gives
    //   KI <= (MAASP (Ps + atm) - k a (0.052 MW TVD + atm))
    //         / (TVD (0.0519 (Ps + atm) + 0.052 k a)).
    const double pitHeightAtBottom = in.pitGain / capacity * bottomVertical;
    const double pitHeightBelowShoe = in.pitGain / capacity * shoeVertical;
    const double shoeAbsolute = shoeLimit + kWellControlAtmosphere;
    const double bottomIntensity = (maasp - pitHeightAtBottom * column) / (kWellControlGradient * depth);
    const double shoeIntensity =
        (maasp * shoeAbsolute -
         pitHeightBelowShoe * column * (mud * kWellControlMudGradient * depth + kWellControlAtmosphere)) /
        (depth * (kWellControlGradient * shoeAbsolute + kWellControlMudGradient * pitHeightBelowShoe * column));
    double intensity = ToMudWeightUnit(mud + std::min(bottomIntensity, shoeIntensity));
    if (!(in.pitGain >= 0.0) || !(shoeLimit > 0.0) || !(depth > 0.0) || !std::isfinite(intensity))
        intensity = kNotKnown;

    // The kick asked for (none for a swabbed one), raised to the pore EMW
    // less the mud where the open hole already presses with more: a kick is
    // never worked smaller than the well holds (Bourgoyne et al., Applied
    // Drilling Engineering, ch. 4).
    const GoverningKick governing =
        GoverningKickIntensity(swabbed == 1 ? 0.0 : in.kickIntensity, in.mudWeight, in.poreEmw);
    const double kick = Ppg(governing.intensity);
    const double height = (maasp - kick * kWellControlGradient * depth) / column;
    // The kick pressure the panel shows: the formation's, 0.052 psi/ft per
    // ppg as the pore table gives it, with at least the open hole's largest
    // underbalance.
    const double formation =
        KickFormationPressure(depth, mud, Ppg(swabbed == 1 ? 0.0 : in.kickIntensity), Ppg(in.poreEmw));
    auto result = [&](Outcome outcome, double volume) {
        return KickTolerance{outcome, volume, intensity, governing.intensity, governing.poreGoverns};
    };
    if (!std::isfinite(height) || !std::isfinite(shoeLimit) || !(depth > 0.0))
        return result(Outcome::NotFinite, height);
    if (height <= 0.0)
        return result(Outcome::ShoeBreaksDown, height * capacity);
    if (bottomVertical == 0.0 && shoeVertical == 0.0)
        return result(Outcome::NoLimit, 0.0);
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    const double atBottom = bottomVertical > 0.0 ? height * capacity / bottomVertical : kNoLimit;
    const double belowShoe = shoeVertical > 0.0 ? height * capacity / shoeVertical *
                                                      (shoeLimit + kWellControlAtmosphere) /
                                                      (formation + kWellControlAtmosphere)
                                                : kNoLimit;
    // Capacity per foot times feet: the capacity's own volume unit.
    const double volume = std::min(atBottom, belowShoe);
    if (!std::isfinite(volume) || !(formation > 0.0))
        return result(Outcome::NotFinite, volume);
    if (volume <= 0.0)
        return result(Outcome::ShoeBreaksDown, volume);
    if (in.openHoleLength > 0.0 && volume > in.annularCapacity * in.openHoleLength)
        return result(Outcome::MoreThanOpenHole, volume);
    return result(Outcome::Volume, volume);
}

