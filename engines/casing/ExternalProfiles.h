#pragma once
// The pressures behind a casing string: for each depth record, the external
// pressure (psi), its equivalent mud weight (ppg) and the name of the fluid
// that acts there, by profile number. Profiles 1 to 10 are the engineer's
// choices of the load data (mud and cement columns, pore pressure, mud drop
// to a weak zone, permeable zones, sea water, gas below a fractured prior
// shoe, isolation depth); 0 and 12 to 18 are fixed by the load cases (mud,
// packer fluid, reservoir fluid below the packer).
//
// A hydrostatic pressure is 0.052 x density (ppg) x TVD (ft). Where an EMW is
// the pressure over 0.052 x TVD, a record at the surface (TVD 0) takes the
// density of the fluid named instead.

#include "engines/casing/CasingDepthRecord.h"
#include "engines/casing/LoadProfileWork.h"
#include "platform/grid/GridCellText.h"

#include <functional>
#include <vector>

// The MD (ft) at a TVD (ft) along the well; 0 when the well does not reach it.
using MdAtTvdLookup = std::function<double(double tvd)>;

struct ExternalProfileInputs {
    const LoadProfileWork& work;
    // The pore table (permeable zones are its rows marked "YES").
    const GridStringTable& poreTable;
    MdAtTvdLookup mdAtTvd;
    // The pore table in the engineer's units: depths, pressures and EMWs
    // times these are ft, psi and ppg.
    double feetPerDepth = 1.0;
    double psiPerPressure = 1.0;
    double ppgPerEmw = 1.0;
};

// Writes externalPressure, externalEmw and externalFluid of every record for
// the profile (0 to 10, 12 to 18); any other number writes nothing.
void BuildExternalProfile(int profile, const ExternalProfileInputs& inputs, std::vector<CasingDepthRecord>& records);
