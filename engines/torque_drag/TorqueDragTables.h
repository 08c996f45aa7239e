#pragma once
// The numeric tables the torque-and-drag engine walks.
//
// Station rows: one row per survey station in measured-depth order, MD first:
// [0] measured depth, [1] inclination (radians), [2] azimuth (radians),
// [3] true vertical depth, [4] dogleg of the course above (radians).
//
// Element table: one row per element between two consecutive stations; row i
// lies between station i - 1 (upper) and station i (lower), so row 0 is never
// an element of its own. Columns as below; 7, 8 and 14 are unused. A row
// shorter than a column reads 0 there.

#include <cstddef>
#include <vector>

using TorqueDragRow = std::vector<double>;
using TorqueDragStationRows = std::vector<TorqueDragRow>;
using TorqueDragElementTable = std::vector<TorqueDragRow>;

enum TorqueDragStationColumn : int {
    kTndStationMd = 0,
    kTndStationInclination = 1,
    kTndStationAzimuth = 2,
    kTndStationTvd = 3,
    kTndStationDogleg = 4,
};

enum TorqueDragElementColumn : int {
    kTndElementWeight = 0,             // buoyed weight per length (kN/m)
    kTndElementOpenHoleShare = 1,      // 0 fully cased .. 1 fully open
    kTndElementOd = 2,                 // in
    kTndElementId = 3,                 // in
    kTndElementTvdChange = 4,          // m
    kTndElementContactFactor = 5,      // friction multiplier of the contact surface
    kTndElementHoleId = 6,             // in
    kTndElementSteelArea = 7,          // in^2, of the typed weight
    kTndElementBoreArea = 8,           // in^2, of the typed ID
    kTndElementCoveredLength = 9,      // m
    kTndElementContactOd = 10,         // in
    kTndElementFrictionReduction = 11, // %
    kTndElementYoungsModulus = 12,     // psi
    kTndElementInnerDensity = 13,      // ppg
    kTndElementFluidBoreArea = 14,     // in^2, the bore as the inner fluid weighs on it
    kTndElementTensileLimit = 15,
    kTndElementTorsionalLimit = 16,
    kTndElementOuterStringWeight = 17,
    kTndElementOuterStringOd = 18,
    kTndElementOuterStringId = 19,
    kTndElementViscousDrag = 20, // force output unit
    kTndElementBuoyancyFactor = 21,
};

inline constexpr int kTndElementColumns = 22;

// The string-force sweep keeps an element's inclination change (upper minus
// lower), azimuth change and mean inclination in these free slots of the
// SurveyStation at its lower end (CTorqueandDrag::StepSoftStringCompact).
enum TorqueDragSweepSlot : int {
    kTndSweepInclinationChange = 16,
    kTndSweepAzimuthChange = 17,
    kTndSweepInclination = 27,
};

// The number in a column of a row; 0 when the row is shorter.
inline double TorqueDragCell(const TorqueDragRow& row, int column) {
    return column >= 0 && static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)] : 0.0;
}
