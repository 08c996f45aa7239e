#pragma once
// The units that logging and survey contractors write beside a curve (a LAS
// file's ~C section: "TQ .KN.M", "ROP .M/HR", "SPP .BAR"), read as a
// quantity and a factor to the program's oilfield base unit of that
// quantity. The factors are those of base/Units.h, so a log in kN.m and a
// project in kft.lbs meet at the same number as the rest of the program.

#include <optional>
#include <string>

enum class CurveQuantity {
    Length,      // base ft
    Speed,       // base ft/h (rate of penetration)
    Force,       // base lbf (weight on bit, hookload)
    Torque,      // base ft.lbf
    Pressure,    // base psi
    Flow,        // base gpm
    Density,     // base ppg
    Angle,       // base degrees
    RotarySpeed, // base rpm
};

struct CurveUnitScale {
    CurveQuantity quantity = CurveQuantity::Length;
    double toBase = 1.0; // multiply a value in this unit by it to get the base unit
};

// The quantity and factor of a unit as logs write it, letter case, blanks
// and the separators between unit symbols ('.', '*', '-', ' ') ignored:
// "KN.M", "kNm" and "kN*m" are one unit. Nothing for an empty or unknown
// unit, which the caller must not take as a number of any unit.
std::optional<CurveUnitScale> CurveUnitScaleOf(const std::string& unit);

// The name a quantity is called by in messages ("a torque").
const char* CurveQuantityName(CurveQuantity quantity);

// `value` in the unit of `from` expressed in the unit of `to` (the same
// quantity).
inline double ConvertCurveValue(double value, const CurveUnitScale& from, const CurveUnitScale& to) {
    return from.toBase == to.toBase ? value : value * from.toBase / to.toBase;
}
