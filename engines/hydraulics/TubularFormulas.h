#pragma once
// Free formulas of pipe connections, gas kicks and the cubic equations of
// state. Diameters in inches, strengths in psi, forces in lbf.

// API round-thread joint strength: the smaller of thread fracture and
// pull-out; L is the engaged thread length.
double RoundThreadJointStrength(double pipeOd, double pipeId, double ultimateStrength, double yieldStrength,
                                double engagedLength);

// API buttress joint strength: the smaller of the pipe thread and the
// coupling thread strength. d1 is the root diameter at the coupling. A pipe
// without an ultimate strength (no known grade) leaves the coupling thread's.
double ButtressJointStrength(double pipeOd, double pipeId, double couplingOd, double rootDiameter,
                             double pipeUltimateStrength, double pipeYieldStrength, double couplingUltimateStrength);

// Largest real root of a x^3 + b x^2 + c x + d. The cube root is taken as the
// power 0.333333, so a root from that branch carries an error near 1e-6.
double SolveCubicLargestRoot(double a, double b, double c, double d);

// Pressure (psi) at the top of a gas kick of kickVolume (bbl, in an annulus
// of annularCapacity bbl/ft) taken at depth (ft) with kickIntensity in mud of
// mudWeight (ppg) once it has risen to the depth of interest; pressure is the
// mud's hydrostatic pressure from surface to that depth (0 at surface).
// Boyle's law for the gas (on absolute pressures, gauge + 14.696 psi) and
// the mud column below it give the absolute pressure m + sqrt(m^2 + k),
// m half the absolute underbalance left at that depth; returned gauge.
// The formation pressure at the influx is KickFormationPressure's, 0.052 x
// (mudWeight + kickIntensity) x depth, or porePressure (psi) where that is
// more.
double GasColumnPressure(double depth, double kickIntensity, double mudWeight, double kickVolume,
                         double annularCapacity, double pressure, double porePressure = 0.0);

// Pressure (psi) at the top of the gas of a kick taken at depth (ft) once
// its top has risen to tvd (ft), in a hole whose vertical height below that
// top may be too short for the gas: GasColumnPressure where the mud below
// the gas still reaches the influx, and never more than the formation
// pressure less the gas column (gasGradient psi/ft) from the influx up to
// tvd. Gas cannot stand below the hole: in a horizontal hole the kick spreads
// along it at the influx's TVD, and at that TVD the pressure is the
// formation's. Below the influx's TVD (a well that rises towards TD) the gas
// has not come down: the mud stands between, the formation pressure plus
// 0.052 x mudWeight x (tvd - depth).
double GasKickPressureAt(double depth, double kickIntensity, double mudWeight, double kickVolume,
                         double annularCapacity, double tvd, double gasGradient, double porePressure);

