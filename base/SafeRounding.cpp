#include "base/SafeRounding.h"

#include "base/LocaleFreeNumbers.h"

#include <algorithm>
#include <cmath>

namespace {
// 10^decimals; no more decimals than a double holds.
double SafeRoundingScale(int decimals) { return std::pow(10.0, std::clamp(decimals, 0, 15)); }
// Within a ten-thousandth of a step of the last decimal a value counts as
// on it: a figure worked through a survey interpolation or a unit's factor
// (519.0 psi coming out as 518.9999997) is not pushed a whole step off.
constexpr double kSafeRoundingSlack = 1e-4;
} // namespace

double RoundUpAt(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    const double scale = SafeRoundingScale(decimals);
    // + 0.0 turns a -0.0 (-0.001 rounded up) into 0.0.
    return std::ceil(value * scale - kSafeRoundingSlack) / scale + 0.0;
}

double RoundDownAt(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    const double scale = SafeRoundingScale(decimals);
    return std::floor(value * scale + kSafeRoundingSlack) / scale + 0.0;
}

std::string FormatFixedUp(double value, int decimals) { return FormatFixed(RoundUpAt(value, decimals), decimals); }

std::string FormatFixedDown(double value, int decimals) {
    return FormatFixed(RoundDownAt(value, decimals), decimals);
}

bool ShowsRoundedDown(const std::string& text, double value) {
    if (text.empty() || !std::isfinite(value))
        return false;
    const int decimals = DecimalsShown(text);
    return decimals <= 17 && FormatFixedDown(value, decimals) == text;
}
