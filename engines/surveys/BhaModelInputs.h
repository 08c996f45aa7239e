#pragma once
// Conversions and row reading shared by the BHA analysis runs.

#include "engines/surveys/BhaAnalysis.h"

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
// Critical rotary speeds (rpm) of a steel tube of the given OD and ID pinned
// over `spanFeet`, taken in metres whatever the project's unit: modes
// k = 1..20 while the speed is at most 500 rpm.
std::vector<double> BhaCriticalSpeeds(double odFeet, double idFeet, double spanFeet);
