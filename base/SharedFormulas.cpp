/*
 * Small calculations and texts for reports: a fluid column's pressure, mud weight unit labels,
 * dates with English month names whatever the locale, and a tolerance check. The date functions
 * without an argument pass the current local time to those that take one.
 */
#include "base/SharedFormulas.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"

#include <cmath>
#include <ctime>
#include <string>

namespace {

const char* const kSharedFormulasMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                                   "July",    "August",   "September", "October", "November", "December"};

std::string SharedFormulasDatePart(const std::tm& when) {
    // A month outside 0 to 11 would read past the table, so it is shown as January.
    const int month = when.tm_mon >= 0 && when.tm_mon < 12 ? when.tm_mon : 0;
    return FormatInt(when.tm_mday) + " " + kSharedFormulasMonthNames[month] + " " + FormatInt(when.tm_year + 1900);
}

std::tm SharedFormulasLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

double HydrostaticPressure(const double* depth, const double* mudWeight, const int* depthUnit,
                           const int* pressureUnit, const int* mudWeightUnit) {
    // Works in feet, ppg and psi, and converts only the result to the unit asked for. An unknown
    // mud weight unit counts as weight 0, so the psi figure is 0 too. All five pointers must be
    // valid.
    const double depthFeet = Units::LengthToFeet(*depth, *depthUnit);
    const double ppg = Units::IsKnownMudWeightUnit(*mudWeightUnit) ? Units::MudWeightToPpg(*mudWeight, *mudWeightUnit)
                                                                   : 0.0;
    const double psi = Units::kPsiPerFootPerPpg * depthFeet * ppg;
    return Units::PsiToPressure(psi, *pressureUnit);
}

std::string MudWeightUnitLabel(int mudWeightUnit) {
    switch (mudWeightUnit) {
    case 2: return "sg";
    case 3: return "psi/ft";
    case 4: return "lbs/ft3";
    case 5: return "kg/m^3";
    case 6: return "kpa/m";
    // Takes in every code not listed above, unknown ones included.
    default: return "ppg";
    }
}

// Ends in a space, as in "5 March 2024 ".
std::string FormatDateText(const std::tm& when) { return SharedFormulasDatePart(when) + " "; }

std::string FormatDateText() { return FormatDateText(SharedFormulasLocalNow()); }

std::string FormatDateTimeText(const std::tm& when) {
    // Only minutes are padded: hour 9, minute 5 gives "9:05".
    const std::string minutes = (when.tm_min < 10 ? "0" : "") + FormatInt(when.tm_min);
    return SharedFormulasDatePart(when) + " " + FormatInt(when.tm_hour) + ":" + minutes;
}

std::string FormatDateTimeText() { return FormatDateTimeText(SharedFormulasLocalNow()); }

bool WithinQcTolerance(double value, double reference, double tolerance, double slack) {
    // An infinite tolerance would let every finite value pass. With reference 100, tolerance 5 and
    // slack 0.5, values from 94.5 to 105.5 pass, both ends included.
    if (!std::isfinite(tolerance))
        return false;
    // Written so that a value or reference that is no number fails too.
    return value <= reference + tolerance + slack && value >= reference - tolerance - slack;
}
