/*
 * Turns typed text into a number once, compares it with a fixed bound in one common unit, and
 * returns either an empty text or the message to show. Depth checks first produce a bare reason,
 * which the message function then wraps. No state is kept, so calls may come in any order.
 */
#include "base/InputLimits.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "base/Units.h"

#include <cmath>

namespace {

constexpr const char* kNotKept = ": the value is not kept.";

// The typed number, or no number (NaN) for a text that is none.
double LimitValue(const std::string& typed) {
    // Callers must test for NaN before comparing: the gradient check's <= is false for NaN, so a
    // word would be reported as too steep.
    return IsFiniteNumeric(typed, true) ? CAtof(typed) : std::nan("");
}

} // namespace

std::string DepthLimitReason(const std::string& typed, int lengthUnit) {
    const double value = LimitValue(typed);
    if (std::isnan(value))
        return {};
    if (value < 0.0)
        return kNegativeReason;
    // The half foot absorbs rounding in the conversion: 30,480.1 m is about 100,000.3 ft and
    // stands, while 30,481 m is about 100,003 ft and does not.
    if (value * Units::FeetPerLengthUnit(lengthUnit) > kDeepestWellFeet + 0.5)
        return kDeeperThanAnyWellReason;
    return {};
}

std::string DepthLimitMessage(const std::string& typed, int lengthUnit, const std::string& what) {
    const std::string reason = DepthLimitReason(typed, lengthUnit);
    if (reason.empty())
        return {};
    // A depth too deep is read with its unit; a negative one is wrong in any.
    return NotKeptMessage(what, reason == kNegativeReason ? typed : typed + " " + LengthUnitText(lengthUnit), reason);
}

std::string NotKeptMessage(const std::string& what, const std::string& typed, const std::string& reason) {
    return "Error: " + what + " " + typed + " is " + reason + kNotKept;
}

std::string ExcessLimitMessage(const std::string& typed) {
    const double value = LimitValue(typed);
    // Both ends stand: 0 and 1,000 give no message.
    if (std::isnan(value) || (value >= 0.0 && value <= kMostCementExcessPercent))
        return {};
    return "Error: Excess " + typed + " % is outside 0 to 1,000 %" + kNotKept;
}

std::string TemperatureGradientLimitMessage(const std::string& typed, bool celsius, double gradientLengthFeet) {
    const double value = LimitValue(typed);
    if (std::isnan(value) || !(gradientLengthFeet > 0.0))
        return {};
    // A gradient is a temperature difference, so Celsius takes the factor 1.8 without the 32
    // degree offset: 2.5 degC per 328.084 ft gives about 1.37.
    const double degFPer100Ft = value * (celsius ? 1.8 : 1.0) * 100.0 / gradientLengthFeet;
    if (std::fabs(degFPer100Ft) <= kSteepestTemperatureGradientDegFPer100Ft + 1e-9)
        return {};
    return "Error: A temperature gradient of " + typed +
           " is steeper than any well has (at most 20 degF per 100 ft, 36.5 degC per 100 m, either way)" + kNotKept;
}

std::string InnerDiameterMessage(const std::string& what) {
    return "Error: The ID of " + what + " is not below its OD" + kNotKept;
}
