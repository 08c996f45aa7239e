/*
 * Each selector function turns a unit code into a factor, and the paired conversions multiply by
 * it on the way to base units and divide by it on the way back, so both directions share one table
 * and one fallback. Mud weight has two mirrored switches instead, and temperature needs an offset.
 * The fallback differs by quantity: an unknown length, diameter or volume code is taken as metric,
 * the others as the oilfield unit. Nothing here keeps state.
 */
#include "base/Units.h"

namespace Units {

double FeetPerLengthUnit(int lengthUnit) {
    if (lengthUnit == 1)
        return 1.0;
    if (lengthUnit == 2)
        return kFeetPerUsSurveyFoot;
    return kFeetPerMetre;
}

double PsiPerPressureUnit(int pressureUnit) {
    switch (pressureUnit) {
    case 2: return kPsiPerBar;
    case 3: return kPsiPerKpa;
    default: return 1.0;
    }
}

double GpmPerFlowUnit(int flowUnit) {
    switch (flowUnit) {
    case 2: return kGallonsPerLitre;
    case 3: return kGallonsPerCubicMetre;
    // The factor multiplies SCFM: 100 SCFM gives 748 gpm.
    case 4: return kCubicFeetPerGallon;
    default: return 1.0;
    }
}

double InchesPerDiameterUnit(int diameterUnit) { return diameterUnit == 1 ? 1.0 : kInchesPerMillimetre; }

double BarrelsPerVolumeUnit(int volumeUnit) { return volumeUnit == 1 ? 1.0 : kBarrelsPerCubicMetre; }

double PoundsPerWeightUnit(int weightUnit) {
    switch (weightUnit) {
    case 2: return kPoundsPerTonne;
    case 3: return kPoundsPerKdaN;
    default: return kPoundsPerKip;
    }
}

// Differs from PoundsPerWeightUnit only for code 1 and unknown codes, where the figure is already
// in pounds: 250 stays 250 here and becomes 250,000 there.
double PoundsPerForceCaption(int weightUnit) {
    switch (weightUnit) {
    case 2: return kPoundsPerTonne;
    case 3: return kPoundsPerKdaN;
    default: return 1.0;
    }
}

double StringWeightFactor(int weightUnit, int lengthUnit) {
    const bool metres = lengthUnit != 1 && lengthUnit != 2;
    if (weightUnit == 2 || weightUnit == 3) {
        // The length factor below yields tonnes; this turns them into kdaN. For 30 kg/m over 1000
        // ft, 30 x 1000 x 0.3048 / 1000 is 9.144 tonnes, or 8.967 kdaN.
        const double force = weightUnit == 3 ? kKilodecanewtonsPerTonne : 1.0;
        if (lengthUnit == 1)
            return kMetresPerFoot * force;
        if (lengthUnit == 2)
            return kMetresPerUsSurveyFoot * force;
        return force;
    }
    // Here the unit weight is lb/ft, so a length in metres must become feet: 20 lb/ft over 1000 m
    // is 65.6 klbs.
    return metres ? kFeetPerMetre : 1.0;
}

double FootPoundsPerTorqueUnit(int torqueUnit) {
    switch (torqueUnit) {
    // The 1000 serves here as newton metres per kN m: 1000 / 1.3558 makes one kN m 737.56 ft lb.
    case 2: return kPoundsPerKip / kNewtonMetresPerFootPound;
    case 3: return 1.0;
    default: return kPoundsPerKip;
    }
}

double TorqueDragMetresPerLengthUnit(int lengthUnit) {
    if (lengthUnit == 1)
        return kMetresPerFoot;
    if (lengthUnit == 2)
        return kMetresPerUsSurveyFoot;
    return 1.0;
}

double TorqueDragKiloNewtonsPerMetrePerWeightUnit(int weightUnit) {
    // Codes 2 and 3 share a branch because the input is a mass per metre in both; they part only
    // when forces are turned back for display.
    return weightUnit == 2 || weightUnit == 3 ? kKiloNewtonsPerMetrePerKilogramPerMetre
                                              : kKiloNewtonsPerMetrePerPoundPerFoot;
}

// Applies to forces already in kN: 100 kN shows as 22.48 klbs, 10.197 tonnes or 10 kdaN.
double TorqueDragForcePerKiloNewton(int weightUnit) {
    switch (weightUnit) {
    case 2: return kTonnesPerKiloNewton;
    case 3: return kKilodecanewtonsPerKiloNewton;
    default: return kKipsPerKiloNewton;
    }
}

// Starts from klbs rather than kN, so the two force functions are not interchangeable: 100 klbs
// shows as 45.36 tonnes or 44.48 kdaN.
double TorqueDragForcePerKip(int weightUnit) {
    switch (weightUnit) {
    case 2: return kTonnesPerKip;
    case 3: return kKilodecanewtonsPerKip;
    default: return 1.0;
    }
}

double TorqueDragTorquePerKiloNewtonMetre(int torqueUnit) {
    // The torque is the friction force times the contact radius (half the
    // contact diameter), so the whole kN m factor applies once.
    switch (torqueUnit) {
    case 2: return 1.0;
    case 3: return kKiloFootPoundsPerKiloNewtonMetre * kPoundsPerKip;
    default: return kKiloFootPoundsPerKiloNewtonMetre;
    }
}

// One bar is 14.5037738 psi here too, not the 14.696 of one atmosphere.
double TorqueDragPressurePerPsi(int pressureUnit) {
    switch (pressureUnit) {
    case 2: return 1.0 / kPsiPerBar;
    case 3: return 1.0 / kPsiPerKpa;
    default: return 1.0;
    }
}

double LengthToFeet(double value, int lengthUnit) { return value * FeetPerLengthUnit(lengthUnit); }
double FeetToLength(double feet, int lengthUnit) { return feet / FeetPerLengthUnit(lengthUnit); }

// The two conversions below do not call this; they pass an unknown code's value through unchanged,
// so a caller that must tell the cases apart has to ask first.
bool IsKnownMudWeightUnit(int mudWeightUnit) { return mudWeightUnit >= 1 && mudWeightUnit <= 6; }

double MudWeightToPpg(double value, int mudWeightUnit) {
    switch (mudWeightUnit) {
    case 2: return value * kPpgPerSg;
    case 3: return value / kPsiPerFootPerPpg;
    case 4: return value * kPpgPerLbsPerFt3;
    // Goes through sg: 1200 kg/m^3 is 1.2 sg, or 10.014 ppg.
    case 5: return value * kPpgPerSg / kKgPerM3PerSg;
    case 6: return value / kKpaPerMPerPpg;
    default: return value;
    }
}

// Each case undoes the same case of MudWeightToPpg, so a changed factor or a new code must go into
// both.
double PpgToMudWeight(double ppg, int mudWeightUnit) {
    switch (mudWeightUnit) {
    case 2: return ppg / kPpgPerSg;
    case 3: return ppg * kPsiPerFootPerPpg;
    case 4: return ppg / kPpgPerLbsPerFt3;
    case 5: return ppg / kPpgPerSg * kKgPerM3PerSg;
    case 6: return ppg * kKpaPerMPerPpg;
    default: return ppg;
    }
}

double PressureToPsi(double value, int pressureUnit) { return value * PsiPerPressureUnit(pressureUnit); }
double PsiToPressure(double psi, int pressureUnit) { return psi / PsiPerPressureUnit(pressureUnit); }

double FlowToGpm(double value, int flowUnit) { return value * GpmPerFlowUnit(flowUnit); }
double GpmToFlow(double gpm, int flowUnit) { return gpm / GpmPerFlowUnit(flowUnit); }

double DiameterToInches(double value, int diameterUnit) { return value * InchesPerDiameterUnit(diameterUnit); }
double InchesToDiameter(double inches, int diameterUnit) { return inches / InchesPerDiameterUnit(diameterUnit); }

double VolumeToBarrels(double value, int volumeUnit) { return value * BarrelsPerVolumeUnit(volumeUnit); }
double BarrelsToVolume(double barrels, int volumeUnit) { return barrels / BarrelsPerVolumeUnit(volumeUnit); }

double WeightToPounds(double value, int weightUnit) { return value * PoundsPerWeightUnit(weightUnit); }
double PoundsToWeight(double pounds, int weightUnit) { return pounds / PoundsPerWeightUnit(weightUnit); }

double TorqueToFootPounds(double value, int torqueUnit) { return value * FootPoundsPerTorqueUnit(torqueUnit); }

// The offset is added after scaling and removed before it in the inverse: 100 C is 180 + 32 = 212
// F.
double CelsiusToFahrenheit(double celsius) { return celsius * 1.8 + 32.0; }
double FahrenheitToCelsius(double fahrenheit) { return (fahrenheit - 32.0) / 1.8; }

} // namespace Units
