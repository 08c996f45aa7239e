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
#include <string>
#include <vector>

// The MD (ft) at a TVD (ft) along the well; 0 when the well does not reach it.
using MdAtTvdLookup = std::function<double(double tvd)>;

// The load the profile is read for: where two columns meet at one depth
// the one on its safe side is taken.
enum class ExternalLoadSide { Any, Burst, Collapse };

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
    ExternalLoadSide side = ExternalLoadSide::Any;
};

// Writes externalPressure, externalEmw and externalFluid of every record for
// the profile (0 to 10, 12 to 18); any other number writes nothing. Every
// profile is a column of what stands behind the pipe, from a known pressure
// at a known depth, gaining pressure downwards at its fluid's gradient, and
// never below the atmosphere (0 psi gauge). Returns what the profile took
// for a value it was not given (a depth with no pore pressure, an emptied
// annulus), for the run's results, and notes a blank top of cement in the
// shoe's record; a pore pressure the records hold as no number stays no
// number.
std::vector<std::string> BuildExternalProfile(int profile, const ExternalProfileInputs& inputs,
                                              std::vector<CasingDepthRecord>& records);
