#include "base/CurveUnits.h"

#include "base/Units.h"

#include <array>
#include <string_view>

namespace {

struct CurveUnitName {
    std::string_view name; // upper case, without separators
    CurveQuantity quantity;
    double toBase;
};

// The unit as it is looked up: upper case, the separators between symbols
// taken out. "KFT.LBS", "kft-lbs" and "KFTLBS" become "KFTLBS".
std::string CurveUnitKey(const std::string& unit) {
    std::string key;
    for (char c : unit) {
        if (c == '.' || c == '*' || c == '-' || c == ' ' || c == '\t' || c == '_')
            continue;
        key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return key;
}

const std::array<CurveUnitName, 53>& CurveUnitNames() {
    using namespace Units;
    const double feetPerMetre = FeetPerLengthUnit(3);
    const double kiloFootPounds = FootPoundsPerTorqueUnit(1);
    const double kiloNewtonMetres = FootPoundsPerTorqueUnit(2);
    static const std::array<CurveUnitName, 53> names{{
        // Lengths.
        {"FT", CurveQuantity::Length, 1.0},
        {"F", CurveQuantity::Length, 1.0},
        {"FEET", CurveQuantity::Length, 1.0},
        {"USFT", CurveQuantity::Length, FeetPerLengthUnit(2)},
        {"M", CurveQuantity::Length, feetPerMetre},
        {"METRES", CurveQuantity::Length, feetPerMetre},
        {"METERS", CurveQuantity::Length, feetPerMetre},
        // Rates of penetration (not "MPH", which may as well be miles).
        {"FT/H", CurveQuantity::Speed, 1.0},
        {"FT/HR", CurveQuantity::Speed, 1.0},
        {"F/HR", CurveQuantity::Speed, 1.0},
        {"FPH", CurveQuantity::Speed, 1.0},
        {"M/H", CurveQuantity::Speed, feetPerMetre},
        {"M/HR", CurveQuantity::Speed, feetPerMetre},
        // Forces: kips, metric tonnes weighing under standard gravity, kdaN.
        {"KLBS", CurveQuantity::Force, PoundsPerWeightUnit(1)},
        {"KLB", CurveQuantity::Force, PoundsPerWeightUnit(1)},
        {"KLBF", CurveQuantity::Force, PoundsPerWeightUnit(1)},
        {"KIPS", CurveQuantity::Force, PoundsPerWeightUnit(1)},
        {"KIP", CurveQuantity::Force, PoundsPerWeightUnit(1)},
        {"LBS", CurveQuantity::Force, 1.0},
        {"LBF", CurveQuantity::Force, 1.0},
        {"T", CurveQuantity::Force, PoundsPerWeightUnit(2)},
        {"TON", CurveQuantity::Force, PoundsPerWeightUnit(2)},
        {"TONS", CurveQuantity::Force, PoundsPerWeightUnit(2)},
        {"KDAN", CurveQuantity::Force, PoundsPerWeightUnit(3)},
        {"KN", CurveQuantity::Force, kPoundsPerKiloNewton},
        // Torques.
        {"KFTLBS", CurveQuantity::Torque, kiloFootPounds},
        {"KFTLB", CurveQuantity::Torque, kiloFootPounds},
        {"KFTLBF", CurveQuantity::Torque, kiloFootPounds},
        {"KLBFFT", CurveQuantity::Torque, kiloFootPounds},
        {"FTLBS", CurveQuantity::Torque, FootPoundsPerTorqueUnit(3)},
        {"FTLB", CurveQuantity::Torque, FootPoundsPerTorqueUnit(3)},
        {"FTLBF", CurveQuantity::Torque, FootPoundsPerTorqueUnit(3)},
        {"LBFFT", CurveQuantity::Torque, FootPoundsPerTorqueUnit(3)},
        {"KNM", CurveQuantity::Torque, kiloNewtonMetres},
        {"NM", CurveQuantity::Torque, kiloNewtonMetres / kPoundsPerKip},
        // Pressures.
        {"PSI", CurveQuantity::Pressure, PsiPerPressureUnit(1)},
        {"BAR", CurveQuantity::Pressure, PsiPerPressureUnit(2)},
        {"KPA", CurveQuantity::Pressure, PsiPerPressureUnit(3)},
        // Flow rates.
        {"GPM", CurveQuantity::Flow, GpmPerFlowUnit(1)},
        {"GAL/MIN", CurveQuantity::Flow, GpmPerFlowUnit(1)},
        {"LPM", CurveQuantity::Flow, GpmPerFlowUnit(2)},
        {"L/MIN", CurveQuantity::Flow, GpmPerFlowUnit(2)},
        {"M3/MIN", CurveQuantity::Flow, GpmPerFlowUnit(3)},
        // Mud densities.
        {"PPG", CurveQuantity::Density, MudWeightToPpg(1.0, 1)},
        {"LB/GAL", CurveQuantity::Density, MudWeightToPpg(1.0, 1)},
        {"SG", CurveQuantity::Density, MudWeightToPpg(1.0, 2)},
        {"G/CM3", CurveQuantity::Density, MudWeightToPpg(1.0, 2)},
        {"G/CC", CurveQuantity::Density, MudWeightToPpg(1.0, 2)},
        {"KG/M3", CurveQuantity::Density, MudWeightToPpg(1.0, 5)},
        // Angles and rotary speeds.
        {"DEG", CurveQuantity::Angle, 1.0},
        {"DEGA", CurveQuantity::Angle, 1.0},
        {"RPM", CurveQuantity::RotarySpeed, 1.0},
        {"REV/MIN", CurveQuantity::RotarySpeed, 1.0},
    }};
    return names;
}

} // namespace

std::optional<CurveUnitScale> CurveUnitScaleOf(const std::string& unit) {
    const std::string key = CurveUnitKey(unit);
    if (key.empty())
        return std::nullopt;
    for (const CurveUnitName& name : CurveUnitNames())
        if (name.name == key)
            return CurveUnitScale{name.quantity, name.toBase};
    return std::nullopt;
}

const char* CurveQuantityName(CurveQuantity quantity) {
    switch (quantity) {
    case CurveQuantity::Length:
        return "a length";
    case CurveQuantity::Speed:
        return "a rate of penetration";
    case CurveQuantity::Force:
        return "a weight";
    case CurveQuantity::Torque:
        return "a torque";
    case CurveQuantity::Pressure:
        return "a pressure";
    case CurveQuantity::Flow:
        return "a flow rate";
    case CurveQuantity::Density:
        return "a mud density";
    case CurveQuantity::Angle:
        return "an angle";
    case CurveQuantity::RotarySpeed:
        return "a rotary speed";
    }
    return "a quantity";
}
