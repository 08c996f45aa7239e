#pragma once
// Two terms the hydraulics run adds to the textbook annulus, and the cuttings
// transport they belong with. Oilfield units throughout: psi, ft, in, ppg,
// gpm, ft/hr, ft/s.
//
// - The rotation term: the extra annular pressure of a rotating string, an
//   empirical allowance R = RPM x 1e-5 x L x (17.982 - 1.0792) x Dp / Dh that
//   depends on neither the flow rate nor the mud; it counts in the pump
//   pressure and in the clean and dirty ECD.
// - The rotary-speed factor of the cuttings concentration: a string turning
//   fast stirs the cuttings back into the flow, a still one lets them settle.

// Extra annular pressure (psi) of a string turning at `rpm` over `length` ft
// of pipe of OD `od` in a hole of `hole` (inches).
double AnnularRotationLoss(int rpm, double length, double od, double hole);

// The factor the cuttings concentration is multiplied by at `rpm`: 1.8 below
// 40 rpm, 1.6 below 80, 1.4 below 100, 1.0 from 100 to 119, 0.8 from 120 to
// 149 and 0.6 from 150 on.
double CuttingsRotarySpeedFactor(int rpm);

struct CuttingsTransportInputs {
    double plasticViscosity = 0.0; // cP
    double mudWeight = 0.0;        // ppg
    double cuttingsDiameter = 0.0; // in
    double cuttingsDensity = 0.0;  // ppg
    double hole = 0.0;             // in
    double od = 0.0;               // in, the pipe in the hole
    double annularFlow = 0.0;      // gpm
    double bitDiameter = 0.0;      // in
    double rop = 0.0;              // ft/hr
    int rpm = 0;
    // The velocity that lifts the cuttings (ft/s); below 0 the mud's mean
    // annular velocity from the flow rate (air drilling hands the air's own).
    double liftingVelocity = -1.0;
};

struct CuttingsTransport {
    double slipVelocity = 0.0;    // ft/s (Moore's correlation, as the run takes it)
    double annularVelocity = 0.0; // ft/s, the lifting velocity
    double transportRatio = 0.0;  // Ft = 1 - vs / va
    bool lifted = false;          // Ft > 0: the cuttings rise
    bool fills = false;           // lifted, but too slowly: the concentration would reach 100 %
    bool cleans = false;          // lifted with a concentration below 100 %: a steady load of cuttings
    double concentration = 0.0;   // percent by volume, with the rotary-speed factor; 0 unless the hole cleans
    double dirtyMudWeight = 0.0;  // ppg, the mud with that share of cuttings
};

// Slip velocity, transport ratio Ft = 1 - vs / va, cuttings concentration
// Ca = ROP Db^2 / (14.71 Ft Q) x the rotary-speed factor, and the mud weight
// with the cuttings in it (Bourgoyne et al., Applied Drilling Engineering
// ch. 4; API RP 13D). The concentration is a volume fraction: where the
// formula reaches 100 % the annulus would hold nothing but cuttings, so the
// hole does not clean and there is no concentration nor dirty mud weight.
CuttingsTransport CalcCuttingsTransport(const CuttingsTransportInputs& in);
