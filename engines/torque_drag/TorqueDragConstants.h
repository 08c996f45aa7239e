#pragma once
// Constants of the torque-and-drag formulas, written as the engine's results
// have always been computed: pi is 3.141592654 (kEnginePi) and its multiples
// are rounded the same way.

#include "base/Units.h"
#include "engines/hydraulics/EngineConstants.h"

inline constexpr double kTndTwoPi = 6.283185308;
inline constexpr double kTndHalfPi = 1.570796327;
inline constexpr double kTndQuarterPi = 0.7853981635;             // area = pi/4 D^2
inline constexpr double kTndPiOver64 = 0.04908738521875;          // I = pi/64 (OD^4 - ID^4)
inline constexpr double kTndDegreesPerRadian = 57.29577950560105; // 180 / 3.141592654
inline constexpr double kTndSteelYoungsModulus = 30000000.0;      // psi

// Steel density in ppg: the buoyancy factor is 1 - mud weight / 65.5; the
// two-fluid buoyancy of pipe with another fluid inside uses 65.4.
inline constexpr double kTndSteelDensity = 65.5;
inline constexpr double kTndSteelDensityTwoFluids = 65.4;

// Pounds per foot of steel (490 lb/ft^3) in one square inch of section:
// buoyancy acts on the steel that the typed weight per length holds, tool
// joints, upsets and couplings included, so a string buoys as its weight
// x (1 - mud weight / 65.5) whatever its body's OD and ID give.
inline constexpr double kTndPoundsPerFootPerSteelSquareInch = 3.403;

// Steel area (in^2) of a pipe weighing `airWeight` kN/m in air.
inline double TndSteelArea(double airWeight) {
    return airWeight / Units::kKiloNewtonsPerMetrePerPoundPerFoot / kTndPoundsPerFootPerSteelSquareInch;
}

// Contact surface correction: 1 + (2/pi) ((4 - pi)/pi) atan(...).
inline constexpr double kTndTwoOverPi = 0.6366197722844561;
inline constexpr double kTndContactSurfaceShare = 0.2732395445689122;
