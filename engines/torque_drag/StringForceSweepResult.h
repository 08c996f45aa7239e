#pragma once
// The numbers of one string-force sweep (CTorqueandDrag::SweepStringForces),
// all forces in the display force unit.

#include <array>
#include <cstddef>

enum StringForceSweepSlot : int {
    kSweepPickUpHookload = 0,        // pulling chain without load at the surface, plus block weight
    kSweepSlackOffHookload = 1,      // slack-off chain without load at the surface, plus block weight
    kSweepTransmittedBottomLoad = 2, // P - |(T1 - T2) - P|
    kSweepTransmittedSetDown = 3,    // S - |(T4 - T3) - S|
    kSweepUnused = 4,                // always 0
    kSweepSinusoidalBuckling = 5,    // lowest slack-off hookload at sinusoidal buckling, plus block weight
    kSweepHelicalBuckling = 6,       // the same at helical buckling
    kSweepSlackOffAboveOffset = 7,   // second sweep: slack-off hookload, plus block weight
    kSweepSetDownAboveOffset = 8,    // second sweep: transmitted set-down load
    // Second sweep: the fall of its slack-off hookload when the set-down load
    // rests on the string at the offset (T6 - T5, signed). Less than the load
    // where slacking off takes tension out of a build and with it friction,
    // more where the string is in compression there.
    kSweepSetDownFallAboveOffset = 9,
    // First sweep, with an offset: the fall of the whole string's slack-off
    // hookload when the set-down load rests on the string at the offset and
    // the string below it still hangs from it (T4 less the loaded chain).
    kSweepSetDownFallWholeString = 10,
};

inline constexpr int kStringForceSweepResults = 11;
// Results 5 and 6 when no element was stepped.
inline constexpr double kSweepNoBuckling = 9999999999.0;

struct StringForceSweepResult {
    std::array<double, kStringForceSweepResults> m_dValue{};

    double& operator[](int slot) { return m_dValue[static_cast<std::size_t>(slot)]; }
    double operator[](int slot) const { return m_dValue[static_cast<std::size_t>(slot)]; }
};
