#pragma once
// Unit conversions the casing tests work their metric cases with, from the
// textbook definitions rather than the program's units module.

namespace textbook_units {

inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kKgPerM3PerPpg = 119.826427; // 1 ppg = 0.119826 sg
inline constexpr double kPsiPerKpa = 0.145037738;
inline constexpr double kCubicMetresPerBarrel = 0.158987295;
inline constexpr double kMmPerInch = 25.4;

} // namespace textbook_units
