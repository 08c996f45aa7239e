#pragma once
// Conversions and row reading shared by the BHA analysis runs.

#include "engines/surveys/BhaAnalysis.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Mud weight in ppg from the mud-weight unit code (1 ppg, 2 SG, 3 psi/ft,
// 4 lb/ft3, 5 kg/m3, 6 kPa/m); an unknown code leaves the value as it is.
double BhaMudWeightToPpg(double mudWeight, int unitCode);
// Weight on bit in lbf, compression negative (1 klbs, 2 Tons, 3 kdaN); an
// unknown code leaves the value as it is.
double BhaWeightOnBitToLbf(double weightOnBit, int unitCode);
// Text of record slot `slot` of drill-string row `row` (1-based); empty when
// the row or slot is missing.
const std::string& BhaRowText(const BhaRows& rows, int row, int slot);
// Walk angle (radians) of a bit of formation index v: (v - 1 when v > 1, else v) x pi/2.
double BhaBitWalkAngle(double formationIndex);
// Critical rotary speeds (rpm) of a steel tube of the given OD and ID over
// `spanFeet`, taken in metres whatever the project's unit, as the lateral
// modes of a span pinned at both ends: (k pi)^2 / L^2 sqrt(E I / (rho A)),
// k = 1..20 while the speed is at most 500 rpm.
std::vector<double> BhaCriticalSpeeds(double odFeet, double idFeet, double spanFeet);

// What one pass of the tangent-point search learns from the deflection
// solver run with the top support at the trial span.
struct BhaTangentPass {
    bool solved = false;         // false: the solver failed, the search stops
    double curvature = 0.0;      // the solver's top-end curvature sum
    bool iterationLimit = false; // the solver's wall-contact iteration limit was reached
};

// The tangent point above the top stabiliser: the span at which the beam
// meets the wall with no moment, so that its curvature at the top support
// vanishes. The trial span starts 2 ft above the top stabiliser
// (`topStabiliserFeet`) and advances in steps of 2 ft; a pass whose curvature
// is within `tolerance` of zero, or has turned sign since the first pass (the
// span went past the tangent point), steps back and halves the step. The
// search ends at a pass within the tolerance once the step is below 1 ft
// (and the solver did not reach its iteration limit), or after 200 passes.
// Returns the span of the last pass, or nothing when a solve failed.
std::optional<double> SearchBhaTangentPoint(double topStabiliserFeet, double tolerance,
                                            const std::function<BhaTangentPass(double spanFeet)>& solveAt);
