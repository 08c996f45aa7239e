#pragma once
// Well-control formulas: hydrostatic pressure, MAASP, surface pressure of an
// influx column, kick tolerance as a volume and as an intensity, riser margin
// and kill mud weight. Inputs and results are in the project's units, given
// by the four codes (the main window's); the formulas compute in ft, ppg,
// psi, psi/ft and volume per ft.
//
// Where an input makes a result impossible (zero depth or capacity, 90 degree
// inclination, mud gradient equal to the influx gradient) the result is not a
// finite number and the caller shows it as such.

#include <string>

// What a kick tolerance volume of zero or less is shown as: the shoe
// fractures before a kick of the intensity can be shut in.
inline constexpr const char* kNoKickToleranceText = "no kick tolerance: the shoe breaks down first";

// What one kick tolerance volume came to: a volume, or why there is none to
// show. Only a volume is ever shown as a number.
enum class KickToleranceOutcome {
    Volume,           // the volume, which the open hole holds
    ShoeBreaksDown,   // zero or less: MAASP is used up before the kick is shut in
    NoShoeFracture,   // the fracture table does not reach the shoe
    NoAnnulus,        // no annular capacity to hold the influx
    InfluxNotLighter, // the influx weighs as much as the mud or more: no column
    NotFinite,        // the inputs give no finite volume
    MoreThanOpenHole, // the influx column would be longer than the open hole
    NoMudWeight,      // no mud weight: no MAASP to work from
    NoLimit,          // the hole at the bottom and below the shoe lies at 90 degrees or
                      // beyond: no influx column has height, so no volume loads the
                      // shoe while the intensity stays within the shoe's margin
};

// One kick tolerance at a shoe: the volume (or why there is none) and the
// kick-tolerance intensity for the pit gain.
struct KickTolerance {
    KickToleranceOutcome outcome = KickToleranceOutcome::NotFinite;
    double volume = 0.0; // in the capacity's volume unit; meaningful for Volume and ShoeBreaksDown
    // The largest formation pressure, as an EMW in the mud-weight unit (the
    // mud weight included), at which the pit gain meets both limits; not a
    // finite number when it cannot be worked (no fracture EMW at the shoe,
    // no mud weight, no annulus, an influx not lighter than the mud).
    double intensity = 0.0;
    // The kick intensity the volume was worked with (mud-weight unit): the
    // one asked for, or the open hole's pore EMW less the mud weight where
    // that is larger (poreGoverns).
    double kickIntensity = 0.0;
    bool poreGoverns = false;
};

// One kick tolerance at a shoe, in the project's units: the shoe (its
// fracture EMW, 0 or less when the fracture table does not reach it; its
// TVD; the inclination of the hole just below it, where a circulated influx
// arrives), MAASP's safety margin, the kick (its TVD, the mud it is taken
// in, the kick intensity, the influx gradient, the hole's inclination at
// the bottom), the annular capacity (one value for both places), the MD of
// open hole from the shoe to the kick (0 when not known: then the volume is
// not checked against it), the pit gain the intensity is worked for, and
// the highest pore EMW of the open hole from the shoe to the kick (0 when
// not known): the kick is worked with at least the intensity that pore
// pressure gives over the mud, whatever intensity is asked for.
struct KickToleranceInputs {
    double shoeFractureEmw = 0.0;
    double shoeTrueVerticalDepth = 0.0;
    double shoeInclination = 0.0;
    double safetyMargin = 0.0;
    double kickTrueVerticalDepth = 0.0;
    double mudWeight = 0.0;
    double kickIntensity = 0.0;
    double influxGradient = 0.0;
    double inclination = 0.0;
    double annularCapacity = 0.0;
    double openHoleLength = 0.0;
    double pitGain = 0.0;
    double poreEmw = 0.0;
};

// A kick tolerance as shown: the volume with two decimals, rounded down
// (the largest kick the shoe takes is never shown larger), or words.
std::string KickToleranceText(const KickTolerance& kickTolerance);

// Decimals the kill mud weight is shown with in a mud-weight unit (ppg,
// sg, lbs/ft3 and kpa/m two, psi/ft three, kg/m^3 none).
int KillMudWeightDecimals(int mudWeightUnit);
// The kill mud weight rounded up at those decimals: a kill sheet never
// mixes the mud lighter than the weight that balances the formation.
double RoundKillMudWeightUp(double killMudWeight, int mudWeightUnit);
// A kick-tolerance intensity rounded down at the decimals it is shown with:
// the largest kick the shoe takes is never shown larger than it is.
double RoundKickToleranceIntensityDown(double intensity, int decimals = 2);

// The well-control inputs a new panel or casing program starts from, as
// texts that are exactly the numbers worked: the influx gradient is 0.11
// psi/ft of gas in each unit's own round value (two significant figures:
// 0.110 psi/ft, 0.025 bar/m, 2.500 kPa/m, 0.0076 bar/ft), the kick
// intensity 0.5 ppg and the pit gain 50 bbl in the project's units, "%.3f".
struct WellControlDefaultTexts {
    std::string influxGradient;
    std::string kickIntensity;
    std::string pitGain;
};
WellControlDefaultTexts WellControlDefaults(int mudWeightUnit, int lengthUnit, int pressureUnit, int volumeUnit);

class CWellControl {
public:
    virtual ~CWellControl();

    // -999.25 when the depth or the mud weight is 0.
    double CalcHydrostaticPressure(double trueVerticalDepth, double mudWeight) const;
    // The pressure of a formation of the given EMW at a TVD, 0.052 psi/ft
    // per ppg as the pore and fracture tables and the casing loads give it
    // (the kick pressure: the formation a kick comes from); -999.25 when
    // the depth or the EMW is 0.
    double CalcFormationPressure(double trueVerticalDepth, double equivalentMudWeight) const;
    // The kick pressure of a kick at the open hole's bottom, in this
    // object's units: the formation pressure the kick intensity asked for
    // gives over the mud, raised to the open hole's highest pore EMW where
    // that stands above it (KickFormationPressure); -999.25 when the depth
    // or the mud weight is 0.
    double KickPressure(double trueVerticalDepth, double mudWeight, double kickIntensity,
                        double openHolePoreEmw) const;
    // -999.25 when the fracture EMW or the mud weight is 0 or the depth
    // negative; the safety margin is in the pressure unit.
    double CalcMaasp(double fractureEmw, double mudWeight, double shoeTrueVerticalDepth, double safetyMargin) const;
    // Pressure at the wellhead with influx of the given gradient from the
    // depth up to the wellhead: the formation pressure of the EMW at the TVD
    // (both from the rig floor) less the influx column below the wellhead,
    // which stands the water depth and the air gap below the rig floor
    // (at the surface onshore).
    double CalcColumnDifferential(double equivalentMudWeight, double trueVerticalDepth, double influxGradient,
                                  double waterDepth, double airGap) const;
    // Largest influx volume (in the capacity's volume unit) that keeps the
    // surface pressure within allowableSurfacePressure. A swabbed kick
    // (swabbed = 1) has no underbalance. The influx column's vertical height
    // comes from the TVDs; it runs along hole of the given inclination, and
    // hole at 90 degrees or beyond holds it as a vertical column (a column
    // has no height along horizontal hole: the textbook's vertical volume
    // is taken there).
    double CalcKickToleranceVolume(double allowableSurfacePressure, double kickTrueVerticalDepth, double mudWeight,
                                   double kickIntensity, double influxGradient, double inclination,
                                   double annularCapacity, int swabbed) const;
    // Formation pressure, as an equivalent mud weight, at which influxVolume
    // still keeps the surface pressure within allowableSurfacePressure.
    double CalcKickToleranceIntensity(double allowableSurfacePressure, double kickTrueVerticalDepth,
                                      double mudWeight, double influxVolume, double influxGradient,
                                      double inclination, double annularCapacity) const;
    double CalcRiserMargin(double trueVerticalDepth, double seaWaterDensity, double airGap, double waterDepth,
                           double mudWeight) const;
    double CalcKillMudWeight(double trueVerticalDepth, double shutInDrillPipePressure, double mudWeight) const;

    // The kick tolerance at a shoe, MAASP from the shoe's fracture EMW, by
    // both limits: the influx at the bottom, and the same influx circulated
    // to just below the shoe at constant bottom-hole pressure; with every way
    // it can fail to be a volume. The kick is worked with the intensity asked
    // for (0 for a swabbed kick), or with the open hole's pore EMW less the
    // mud weight where that is larger. The one computation behind the
    // well-control panel, the casing program and the kick-tolerance
    // sensitivity.
    KickTolerance KickToleranceAtShoe(const KickToleranceInputs& inputs, int swabbed) const;

    int m_nMudWeightUnit = 1; // 1 ppg, 2 sg, 3 psi/ft, 4 lbs/ft3, 5 kg/m^3, 6 kpa/m
    int m_nDepthUnit = 1;     // 1 ft, 2 US ft, 3 m
    int m_nPressureUnit = 1;  // 1 psi, 2 bar, 3 kPa
    int m_nVolumeUnit = 1;    // 1 bbl, 2 m^3 (volumes follow the capacity's unit)

private:
    double Feet(double length) const;
    double Ppg(double mudWeight) const;
    double Psi(double pressure) const;
    double PsiPerFoot(double gradient) const;
    double PerFoot(double capacity) const;
    double ToPressureUnit(double psi) const;
    double ToMudWeightUnit(double ppg) const;
};
