#pragma once
// The pressures inside a casing string (or inside the tubing for the
// production-tubing load cases): for each depth record, the internal
// pressure (psi), its equivalent mud weight (ppg) and the name of the fluid
// inside the pipe, by profile number 0 to 27.
//
// A hydrostatic pressure is 0.052 x density (ppg) x TVD (ft). Where an EMW is
// the pressure over 0.052 x TVD, a record at the surface (TVD 0) takes the
// density of the fluid standing there.

#include "engines/casing/CasingDepthRecord.h"
#include "engines/casing/CasingStringRecord.h"
#include "engines/casing/LoadProfileWork.h"

#include <functional>
#include <vector>

// The TVD (ft) at an MD (ft) along the well.
using TvdAtMdLookup = std::function<double(double md)>;

struct InternalProfileInputs {
    const LoadProfileWork& work;
    // Surface pressure of a green-cement pressure test (psi).
    double testPressure = 0.0;
    // Annulus capacity around the drilling assembly (bbl/ft) of the kick.
    double annularCapacity = 0.0;
    // Pore pressure (psi) at the next casing shoe.
    double porePressureAtNextShoe = 0.0;
    // The sections of the string under design, top first: the string's top
    // TVD is the reference of the tubing-leak and injection columns.
    const std::vector<CasingStringRecord>* sections = nullptr;
    // TVD along the well; empty for a vertical well (TVD = MD).
    TvdAtMdLookup tvdAtMd{};
    // Gas columns correct their gradient for compressibility.
    bool realGas = true;
};

// Writes internalPressure, internalEmw and internalFluid of every record for
// the profile; the tubing profiles 21 to 25 and 27 also set the outside below
// the packer to the same pressure ("RESERVIOR FLUID"). Any number outside 0
// to 27, and 15, which no load case uses, writes nothing.
void BuildInternalProfile(int profile, const InternalProfileInputs& inputs, std::vector<CasingDepthRecord>& records);

// The mud (ppg) the next section is drilled with once this string is set
// ("next mud weight"), the string's own where no next section is given: a
// kick below this string's shoe is taken in it, and the string carries it
// in service while the next section is drilled.
double NextSectionMudWeight(const LoadProfileWork& work);

// The formation pressure (psi) a kick below this string's shoe is taken
// against at a TVD (ft): the kick's mud plus the kick intensity, raised to
// the pore pressure there (psi) and to the open hole's highest pore EMW
// above it (`openHolePoreEmw`) where those press with more, the panel's
// kick pressure (KickFormationPressure). The one pressure of every kick
// load and of the search for the default influx depth.
double KickFormationPressureAt(const LoadProfileWork& work, double tvd, double porePressure);

// Hydrostatic pressure (psi) of the annulus at the shoe: mud above the top of
// cement, then the lead and the tail slurry.
double AnnulusPressureAtShoe(const LoadProfileWork& work);
