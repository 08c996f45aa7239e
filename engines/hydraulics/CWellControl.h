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

// What a kick tolerance volume below zero is shown as: the shoe fractures
// before a kick of the intensity can be shut in.
inline constexpr const char* kNoKickToleranceText = "no kick tolerance: the shoe breaks down first";
// A kick tolerance volume as shown: two decimals, kNoKickToleranceText below
// zero, nothing where the inputs gave no number.
std::string KickToleranceVolumeText(double volume);

class CWellControl {
public:
    virtual ~CWellControl();

    // -999.25 when the depth or the mud weight is 0.
    double CalcHydrostaticPressure(double trueVerticalDepth, double mudWeight) const;
    // -999.25 when the fracture EMW or the mud weight is 0 or the depth
    // negative; the safety margin is in the pressure unit.
    double CalcMaasp(double fractureEmw, double mudWeight, double shoeTrueVerticalDepth, double safetyMargin) const;
    // Surface pressure with influx of the given gradient from the depth up to
    // the rig floor, the column below the sea bed.
    double CalcColumnDifferential(double equivalentMudWeight, double trueVerticalDepth, double influxGradient,
                                  double waterDepth, double airGap) const;
    // Largest influx volume (in the capacity's volume unit) that keeps the
    // surface pressure within allowableSurfacePressure. A swabbed kick
    // (swabbed = 1) has no underbalance.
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
