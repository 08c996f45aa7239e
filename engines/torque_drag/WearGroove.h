#pragma once
// Depth of the crescent-shaped groove that a rotating tool joint wears into
// the casing wall, from the volume worn away per unit length.

// Maximum number of trial depths of SolveWearGrooveDepth.
inline constexpr int kWearGrooveMaxIterations = 10000;

// The groove depth d at which a circle of radius toolJointRadius, standing
// d beyond the wall of a circle of radius casingRadius, cuts away the area
// volume / 12 (in^2, for a volume per foot in in^3). Trial depths start at
// 1e-7 with a step of 0.1, stepping on while the area is too small and
// backing off two steps and halving the step when it is too large; the search
// ends when the area is within 1e-4 of the volume, when the depth reaches the
// casing radius or after kWearGrooveMaxIterations trials. A volume of 0 or
// less gives 1e-7 without a trial. iterations receives the number of trials
// that moved the depth: kWearGrooveMaxIterations when the search ran out.
double SolveWearGrooveDepth(double volume, double toolJointRadius, double casingRadius, int& iterations);
