#pragma once
// The kick intensity a kick is worked with. A kick is the formation pushing
// into the hole with more pressure than the mud column holds; its intensity
// is that excess as an EMW. Where the pore pressure the prognosis gives in
// the open hole already stands above the mud weight plus the intensity
// asked for (the one typed, the swabbed kick's 0, the operator's MW - PP),
// the formation presses with at least its pore pressure, and a kick worked
// with less is smaller than the well already holds: the kick is worked with
// the pore EMW less the mud weight instead (Bourgoyne et al., Applied
// Drilling Engineering, ch. 4 and 7). Every kick of the program takes its
// intensity here: the well-control panel's kick pressure and kick
// tolerances, its sensitivity table, the casing program's KT columns and
// the formation pressure of the casing loads' kicks.
//
// Mud weights and intensities in any one mud-weight unit: every unit is a
// multiple of ppg, so the comparison is the same in each.

#include "engines/hydraulics/PressurePrognosis.h"

#include <string>

// The intensity a kick is worked with, and whether the pore pressure set it.
struct GoverningKick {
    double intensity = 0.0;
    bool poreGoverns = false;
};

// The larger of the intensity asked for and the pore EMW less the mud
// weight. A pore EMW that is no number, or not above 0, is no pressure and
// leaves the intensity asked for.
GoverningKick GoverningKickIntensity(double intensity, double mudWeight, double poreEmw);

// The formation pressure (psi) of a kick taken at the bottom of an open
// hole, at `tvd` (ft), with `mudWeight` and the intensity asked for (ppg):
// the intensity is at least the open hole's largest underbalance, its
// highest pore EMW `openHolePoreEmw` (ppg, the bottom's own included) less
// the mud, so the formation presses with
//   0.052 x max(MW + KI, highest pore EMW of the open hole) x TVD
// (Rabia, Well Engineering and Construction, kick tolerance: the kick
// intensity covers the largest underbalance expected in the section and the
// kick is taken at the section's bottom). The one kick pressure of the
// program: the well-control panel's kick pressure and every kick tolerance,
// the casing program's KT and the casing loads' kicks all take it.
double KickFormationPressure(double tvd, double mudWeight, double kickIntensity, double openHolePoreEmw);

// The highest pore EMW of an open hole and the MD it stands at (the
// shallowest of equal ones); emw is kPrognosisMissing when no depth of it
// has one.
struct OpenHolePore {
    double emw = kPrognosisMissing;
    double md = 0.0;
    bool Known() const { return emw != kPrognosisMissing; }
    // Keeps the higher of this and an EMW at an MD (an EMW that is no
    // number or not above 0 is none).
    void Take(double otherEmw, double otherMd);
};

// The open hole from a shoe down to a kick at `kickMd`, read as every reader
// reads the prognosis: each depth of it on the open hole's side of a step
// (the shoe's too), every row and bend of the curve between, so that the
// highest EMW of the piecewise-straight curve is found.
OpenHolePore HighestPoreInOpenHole(const PressurePrognosis& prognosis, double shoeMd, double kickMd);

// What a kick worked with the pore's intensity says, naming the depth that
// set it: "Pore pressure 12.00 ppg at 10000.00 ft MD stands 1.00 ppg above
// the 11.00 ppg mud: <what> take a kick intensity of at least 1.00 ppg."
// The EMWs are shown to two decimals, the pore rounded up; the intensity is
// the one the figures are worked at, the pore EMW less the mud weight,
// worked from the exact values and shown to two decimals like the mud.
std::string PoreKickNote(const OpenHolePore& pore, double mudWeight, const std::string& mudWeightLabel,
                         const std::string& depthText, const std::string& what);
