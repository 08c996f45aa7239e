#include "engines/casing/ExternalProfiles.h"

#include "base/LocaleFreeNumbers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kHydrostatic = 0.052;     // psi per ft per ppg
// Every pressure of a profile is gauge, as the pore and fracture pressures it
// is set against: an emptied annulus holds the atmosphere, 0 psig, as an
// emptied pipe does (an absolute 14.5 psi there put a phantom 14.5 psi of
// collapse resistance behind the pipe).
constexpr double kAtmosphericPsi = 0.0;

// The depths a profile works with: the top of cement and the tail top stand
// at the shoe when no lead (or tail) slurry was given.
struct ProfileDepths {
    double tocMd, tocTvd, tailTopMd, tailTopTvd;
};

ProfileDepths ProfileDepthsOf(const LoadProfileWork& w) {
    ProfileDepths d{w.tocMd, w.tocTvd, w.tailTopMd, w.tailTopTvd};
    if (w.leadPresent == 0) {
        d.tocMd = w.shoeMd;
        d.tocTvd = w.shoeTvd;
    }
    if (w.tailPresent == 0) {
        d.tailTopMd = w.shoeMd;
        d.tailTopTvd = w.shoeTvd;
    }
    return d;
}

// Depths within a ten-thousandth of a foot are one depth: a shoe typed in
// metres and a depth point of the grid in feet stand at the same place
// though their numbers differ in the last digits, and a column must not
// change at a boundary with the unit the well was typed in.
constexpr double kSameDepthFt = 1e-4;
// Whether a measured depth lies above (shallower than) another, or below it.
bool Above(double md, double depth) { return md < depth - kSameDepthFt; }
bool Below(double md, double depth) { return md > depth + kSameDepthFt; }

// Whether the mud stands behind a record: above the top of cement.
bool AboveCement(const CasingDepthRecord& r, const LoadProfileWork&, const ProfileDepths& d) {
    return Above(r.md, d.tocMd);
}


// What a profile took for a value it was not given, for the run's results.
using ProfileNotes = std::vector<std::string>;

void AddNote(ProfileNotes& notes, const std::string& note) {
    if (std::find(notes.begin(), notes.end(), note) == notes.end())
        notes.push_back(note);
}

// A column of one fluid: its EMW is its density.
void SetExternal(CasingDepthRecord& r, double pressure, double emw, const char* fluid) {
    r.externalPressure = pressure;
    r.externalEmw = emw;
    r.externalDensity = emw;
    r.externalFluid = fluid;
}

// A pressure and the fluid that stands at the record: the EMW is the
// pressure over the column from the surface (at the surface the fluid's own
// density), while buoyancy takes the fluid's density, which a pressure held
// at the surface does not change.
void SetExternalFromPressure(CasingDepthRecord& r, double pressure, double density, const char* fluid) {
    SetExternal(r, pressure, r.tvd > 0.0 ? pressure / (kHydrostatic * r.tvd) : density, fluid);
    r.externalDensity = density;
}

// Where the annulus has fallen empty: the atmosphere presses and no fluid
// buoys the pipe. The surface EMW shown stays the mud's.
void SetExternalAtmospheric(CasingDepthRecord& r, double surfaceEmw) {
    SetExternalFromPressure(r, kAtmosphericPsi, surfaceEmw, "ATMOSPHERIC");
    r.externalDensity = 0.0;
}

// With no top of cement typed the cement's top stands at the shoe, and the
// column above it stands down to the shoe. At the shoe itself the rule's
// own value (the pore pressure of the open hole there, say) and that column
// meet: the one on the safe side of the load is taken, the higher for a
// collapse load and the lower for a burst load, the column for any other.
// A shoe where the rule's value is missing keeps it missing.
void ColumnToTheShoe(const LoadProfileWork& w, ExternalLoadSide side, std::vector<CasingDepthRecord>& records) {
    const CasingDepthRecord* above = nullptr;
    for (const CasingDepthRecord& r : records)
        if (Above(r.md, w.shoeMd))
            above = &r;
    if (!above)
        return;
    const double density = above->externalDensity;
    const std::string fluid = above->externalFluid;
    for (CasingDepthRecord& r : records) {
        if (Above(r.md, w.shoeMd) || !std::isfinite(r.externalPressure))
            continue;
        const double column = above->externalPressure + kHydrostatic * density * (r.tvd - above->tvd);
        const bool take = side == ExternalLoadSide::Collapse ? column > r.externalPressure
                          : side == ExternalLoadSide::Burst  ? column < r.externalPressure
                                                             : true;
        if (take)
            SetExternalFromPressure(r, column, density, fluid.c_str());
    }
}

// Smallest pore EMW of the records with from <= MD <= to; `fallback` when none.
double SmallestPoreEmw(const std::vector<CasingDepthRecord>& records, double from, double to, double fallback) {
    double smallest = std::numeric_limits<double>::max();
    for (const CasingDepthRecord& r : records)
        if (!Above(r.md, from) && !Below(r.md, to))
            if (std::isfinite(r.poreEmw))
                smallest = std::min(smallest, r.poreEmw);
    return smallest == std::numeric_limits<double>::max() ? fallback : smallest;
}

void MudAndCementSlurry(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    const ProfileDepths d = ProfileDepthsOf(w);
    const double mudToToc = kHydrostatic * w.mudWeight * d.tocTvd;
    const double leadToTail = kHydrostatic * w.leadSlurryWeight * (d.tailTopTvd - d.tocTvd);
    for (CasingDepthRecord& r : records) {
        if (!Below(r.md, d.tocMd))
            SetExternal(r, kHydrostatic * w.mudWeight * r.tvd, w.mudWeight, "MUD");
        else if (!Below(r.md, d.tailTopMd))
            SetExternal(r, mudToToc + kHydrostatic * w.leadSlurryWeight * (r.tvd - d.tocTvd), w.leadSlurryWeight,
                        "LEAD CMT");
        else
            SetExternal(r, mudToToc + leadToTail + kHydrostatic * w.tailSlurryWeight * (r.tvd - d.tailTopTvd),
                        w.tailSlurryWeight, "TAIL CMT");
    }
}

void AboveBelowPriorShoe(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records, ProfileNotes& notes) {
    // The open hole's lowest pore pressure holds the annulus up. Where the
    // pore table gives no value between the prior shoe and the shoe, sea
    // water stands for it, or the lowest known value when that is lower: the
    // lighter column is the larger burst load. The results say so.
    double b = SmallestPoreEmw(records, w.priorShoeMd, w.shoeMd, std::numeric_limits<double>::quiet_NaN());
    bool missing = false;
    for (const CasingDepthRecord& r : records)
        missing = missing || (!Above(r.md, w.priorShoeMd) && !Below(r.md, w.shoeMd) && !std::isfinite(r.poreEmw));
    if (!std::isfinite(b)) {
        b = w.seawaterDensity;
        AddNote(notes, "no pore pressure known between the prior shoe and the shoe: sea water taken as the open "
                       "hole's lowest pore pressure");
    } else if (missing) {
        b = std::min(b, w.seawaterDensity);
        AddNote(notes, "pore pressure missing at some depths between the prior shoe and the shoe: the lower of the "
                       "lowest known pore pressure and sea water taken");
    }
    for (CasingDepthRecord& r : records) {
        if (Above(r.md, w.priorShoeMd))
            SetExternal(r,
                        kHydrostatic * b * w.priorShoeTvd -
                            kHydrostatic * (w.priorShoeTvd - r.tvd) * w.mixWaterWeight,
                        w.mixWaterWeight, "MIX WATER");
        else
            SetExternal(r, kHydrostatic * b * r.tvd, b, "MIN PORE");
    }
}

void FluidGradientsWithPorePressure(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    const ProfileDepths d = ProfileDepthsOf(w);
    for (CasingDepthRecord& r : records) {
        if (AboveCement(r, w, d))
            SetExternal(r, kHydrostatic * w.priorMudWeight * r.tvd, w.priorMudWeight, "PRIOR SHOE MUD");
        else
            SetExternal(r, kHydrostatic * r.poreEmw * r.tvd, r.poreEmw, "PORE PRESSURE");
    }
}

void MinimumFormationPressure(const ExternalProfileInputs& in, std::vector<CasingDepthRecord>& records,
                              ProfileNotes& notes) {
    const LoadProfileWork& w = in.work;
    if (w.minOpenHoleEmwFromSeawater != 0)
        AddNote(notes, "no pore pressure known in the open hole interval: sea water taken as its lowest pore pressure");
    const ProfileDepths d = ProfileDepthsOf(w);
    const double emwMin = w.minOpenHoleEmw;
    const bool fromPriorShoe = w.minEmwFromPriorShoe != 0;
    const bool fromToc = w.minEmwFromToc != 0;
    auto minPore = [&](CasingDepthRecord& r, const char* fluid) {
        SetExternal(r, kHydrostatic * emwMin * r.tvd, emwMin, fluid);
    };
    auto mud = [&](CasingDepthRecord& r) { SetExternal(r, kHydrostatic * w.mudWeight * r.tvd, w.mudWeight, "MUD"); };

    if (w.cementAbovePriorShoe != 0) {
        for (CasingDepthRecord& r : records) {
            if (AboveCement(r, w, d))
                mud(r);
            else if (Above(r.md, w.priorShoeMd))
                SetExternal(r,
                            kHydrostatic * w.mudWeight * d.tocTvd +
                                kHydrostatic * (r.tvd - d.tocTvd) * w.mixWaterWeight,
                            w.mixWaterWeight, "CEMENT MIX WATER");
            else
                minPore(r, "MIN PORE");
        }
        return;
    }
    if (w.allowMudDrop != 0) {
        // The mud level falls until the column balances the weakest open-hole
        // pressure, never below the prior shoe.
        const double reference = fromPriorShoe ? emwMin * w.shoeTvd
                                 : fromToc     ? emwMin * d.tocTvd
                                               : w.shoeTvd * w.mudWeight;
        double dropTvd = w.mudWeight > 0.0 ? w.shoeTvd - reference / w.mudWeight : w.priorShoeTvd;
        dropTvd = std::max(dropTvd, w.priorShoeTvd);
        const double dropMd = in.mdAtTvd ? in.mdAtTvd(dropTvd) : 0.0;
        const double n = kHydrostatic * emwMin * (w.shoeTvd - dropTvd);
        const double o = kHydrostatic * emwMin * (d.tocTvd - dropTvd);
        for (CasingDepthRecord& r : records) {
            const bool dropped = fromPriorShoe ? Above(r.md, w.priorShoeMd) : AboveCement(r, w, d);
            if (!dropped) {
                minPore(r, "MIN PORE");
                continue;
            }
            const double dropPressure = fromPriorShoe ? n - kHydrostatic * w.mudWeight * (w.shoeTvd - r.tvd)
                                                      : o - kHydrostatic * w.mudWeight * (d.tocTvd - r.tvd);
            if (dropPressure < kAtmosphericPsi || Above(r.md, dropMd))
                SetExternalAtmospheric(r, w.mudWeight);
            else
                SetExternalFromPressure(r, dropPressure, w.mudWeight, "MUD DROP PRESSURE");
        }
        return;
    }
    for (CasingDepthRecord& r : records) {
        if (Above(r.md, w.priorShoeMd))
            mud(r);
        else if (fromPriorShoe)
            minPore(r, "MIN PORE PRESSURE");
        else if (fromToc && !AboveCement(r, w, d))
            minPore(r, "MIN PORE PRESSURE");
        else
            mud(r);
    }
}

void MudAndMixWater(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    const ProfileDepths d = ProfileDepthsOf(w);
    for (CasingDepthRecord& r : records) {
        if (AboveCement(r, w, d))
            SetExternal(r, kHydrostatic * w.mudWeight * r.tvd, w.mudWeight, "MUD");
        else
            SetExternal(r,
                        kHydrostatic * w.mudWeight * d.tocTvd + kHydrostatic * (r.tvd - d.tocTvd) * w.mixWaterWeight,
                        w.mixWaterWeight, "CEMENT MIX WATER");
    }
}

// A permeable zone: the top of a pore-table row marked "YES".
struct PermeableZone {
    double md, tvd, pressure, emw;
};

void PermeableZones(const ExternalProfileInputs& in, std::vector<CasingDepthRecord>& records) {
    const LoadProfileWork& w = in.work;
    const ProfileDepths d = ProfileDepthsOf(w);
    std::vector<PermeableZone> zones;
    for (size_t row = 1; row < in.poreTable.size(); ++row) {
        const std::vector<std::string>& cells = in.poreTable[row];
        if (cells.size() < 6 || cells[5] != "YES")
            continue;
        const PermeableZone zone{CAtof(cells[1]) * in.feetPerDepth, CAtof(cells[2]) * in.feetPerDepth,
                                 CAtof(cells[3]) * in.psiPerPressure, CAtof(cells[4]) * in.ppgPerEmw};
        if (Below(zone.md, w.priorShoeMd))
            zones.push_back(zone);
    }
    auto firstBelowToc = [&]() -> const PermeableZone* {
        for (const PermeableZone& zone : zones)
            if (Below(zone.md, d.tocMd))
                return &zone;
        return nullptr;
    };

    // Without a drop the mud stands to the surface, inside the prior casing
    // as in the open hole: the annulus reads the atmosphere only above the
    // level a drop leaves (the prior shoe as the level, with no drop, took
    // the whole mud column above it off the pipe's collapse resistance).
    double columnPressure = kHydrostatic * w.mudWeight * d.tocTvd;
    double dropMd = 0.0;
    const PermeableZone* used = nullptr;
    if (w.goodCementJob == 0) {
        if (w.allowMudDrop != 0 && w.cementAbovePriorShoe == 0) {
            // The weakest zone open above the cement sets the level the mud falls to.
            const PermeableZone* weakest = nullptr;
            for (const PermeableZone& zone : zones)
                if (Above(zone.md, d.tocMd) && (!weakest || zone.pressure < weakest->pressure))
                    weakest = &zone;
            if (weakest && w.mudWeight > 0.0) {
                double dropTvd = w.shoeTvd - weakest->emw * d.tocTvd / w.mudWeight;
                dropTvd = std::max(dropTvd, w.priorShoeTvd);
                dropMd = in.mdAtTvd ? in.mdAtTvd(dropTvd) : 0.0;
                columnPressure = kHydrostatic * w.mudWeight * (d.tocTvd - dropTvd);
            }
        }
        used = firstBelowToc();
    } else if (w.allowMudDrop != 0) {
        used = firstBelowToc();
        if (used)
            columnPressure = kHydrostatic * used->emw * used->tvd - kHydrostatic * w.mixWaterWeight * (used->tvd - d.tocTvd);
    }

    for (CasingDepthRecord& r : records) {
        if (AboveCement(r, w, d)) {
            const double dropPressure = columnPressure - kHydrostatic * w.mudWeight * (d.tocTvd - r.tvd);
            if (dropPressure < kAtmosphericPsi || Above(r.md, dropMd))
                SetExternalAtmospheric(r, w.mudWeight);
            else
                SetExternalFromPressure(r, dropPressure, w.mudWeight, "MUD DROP PRESSURE");
        } else if (!used) {
            SetExternalFromPressure(r, columnPressure + kHydrostatic * w.mixWaterWeight * (r.tvd - d.tocTvd),
                                    w.mixWaterWeight, "MIX WATER");
        } else if (!Below(r.md, used->md)) {
            const double zoneHead = kHydrostatic * used->emw * used->tvd;
            const double span = used->tvd - d.tocTvd;
            const double pressure =
                span != 0.0 ? columnPressure + (zoneHead - columnPressure) * (r.tvd - d.tocTvd) / span : zoneHead;
            SetExternalFromPressure(r, pressure, w.mixWaterWeight, "ABOVE PERMEABLE ZONE");
        } else {
            SetExternalFromPressure(r, kHydrostatic * used->emw * r.tvd, used->emw, "PERMEABLE ZONE");
        }
    }
}

void PorePressureWithSeaWater(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    // Sea water down to the mudline; below it the formation presses with
    // its own pore pressure at each depth. (A straight line from the
    // mudline to the shoe's pore pressure put pressure behind the pipe that
    // the formation above the shoe does not have, and took it off the burst
    // load.)
    for (CasingDepthRecord& r : records) {
        if (Above(r.md, w.waterDepth))
            SetExternal(r, kHydrostatic * w.seawaterDensity * r.tvd, w.seawaterDensity, "SEA WATER");
        else
            SetExternal(r, kHydrostatic * r.poreEmw * r.tvd, r.poreEmw, "PORE PRESSURE");
    }
}

void ShoeAndMudGradients(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    const ProfileDepths d = ProfileDepthsOf(w);
    for (CasingDepthRecord& r : records) {
        const double pore = kHydrostatic * r.poreEmw * r.tvd;
        if (w.cementAbovePriorShoe == 0)
            SetExternal(r, pore, r.poreEmw, "PORE PRESSURE");
        else if (AboveCement(r, w, d))
            SetExternal(r, kHydrostatic * w.priorMudWeight * r.tvd, w.priorMudWeight, "PRIOR SHOE MUD");
        else if (Above(r.md, w.priorShoeMd))
            // Inside the prior casing no formation stands behind the pipe:
            // the set cement holds its mix water, a column hanging from the
            // mud's pressure at the top of cement (by its TVD).
            SetExternal(r,
                        kHydrostatic * w.priorMudWeight * d.tocTvd +
                            kHydrostatic * w.mixWaterWeight * (r.tvd - d.tocTvd),
                        w.mixWaterWeight, "CEMENT MIX WATER");
        else
            SetExternal(r, pore, r.poreEmw, "PORE PRESSURE");
    }
}

void FractureAtPriorShoeWithGas(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    // The prior shoe fractured: gas above it at the fracture pressure less
    // the gas column, the mud below it hanging from the fracture pressure and
    // gaining pressure downwards (Bourgoyne et al., Applied Drilling
    // Engineering, ch. 7). A prior shoe at the surface holds the atmosphere.
    const double fractured = w.priorShoeTvd > 0.0 ? kHydrostatic * w.atPriorShoe.fracEmw * w.priorShoeTvd : 0.0;
    for (CasingDepthRecord& r : records) {
        if (!Below(r.md, w.priorShoeMd))
            SetExternalFromPressure(r, fractured - (w.priorShoeTvd - r.tvd) * w.gasGradient,
                                    w.gasGradient / kHydrostatic, "GAS");
        else
            SetExternalFromPressure(r, fractured + kHydrostatic * (r.tvd - w.priorShoeTvd) * w.mudWeight,
                                    w.mudWeight, "MUD");
    }
}

void HydrostaticIsolationDepth(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    const ProfileDepths d = ProfileDepthsOf(w);
    if (w.priorShoeMd > w.isolationMd || w.priorShoeMd > d.tocMd) {
        // Closed intervals, deeper rules last: every record gets a column.
        for (CasingDepthRecord& r : records) {
            if (Below(r.md, w.priorShoeMd))
                SetExternal(r, r.porePressure, r.poreEmw, "PORE PRESSURE");
            else if (Below(r.md, w.isolationMd))
                SetExternal(r, kHydrostatic * w.priorMudWeight * r.tvd, w.priorMudWeight, "PRIOR SHOE MUD");
            else
                SetExternal(r, kHydrostatic * w.mudWeight * r.tvd, w.mudWeight, "MUD");
        }
        return;
    }
    // The weakest formation in the open hole, the shoe when there is none.
    double weakMd = w.shoeMd, weakTvd = w.shoeTvd;
    double weakest = std::numeric_limits<double>::max();
    for (const CasingDepthRecord& r : records)
        if (!Above(r.md, w.priorShoeMd) && !Below(r.md, w.shoeMd) && r.fracEmw < weakest) {
            weakest = r.fracEmw;
            weakMd = r.md;
            weakTvd = r.tvd;
        }
    const double fractured = w.atPriorShoe.fracPressure;
    for (CasingDepthRecord& r : records) {
        if (Above(r.md, weakMd))
            SetExternalFromPressure(r, fractured - kHydrostatic * w.mudWeight * (weakTvd - r.tvd), w.mudWeight,
                                    "ABOVE WEAK FORMATION");
        else if (Below(r.md, weakMd) && Above(weakMd, w.isolationMd))
            SetExternalFromPressure(r, fractured + kHydrostatic * w.mudWeight * (r.tvd - weakTvd), w.mudWeight,
                                    "BELOW WEAK FORMATION");
        else
            SetExternal(r, r.porePressure, r.poreEmw, "PORE PRESSURE");
    }
}

void PackerFluidBelowOrReservoir(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    for (CasingDepthRecord& r : records) {
        if (Above(r.md, w.packerMd))
            SetExternal(r, kHydrostatic * w.packerFluidWeight * r.tvd, w.packerFluidWeight, "PACKER FLUID");
        else
            // The reservoir's pressure at the perforations less the
            // reservoir fluid's column up to the record.
            SetExternalFromPressure(r,
                                    w.atPerforation.porePressure -
                                        kHydrostatic * w.oilGasWeight * (w.perforationTvd - r.tvd),
                                    w.oilGasWeight, "RESERVIOR FLUID");
    }
}

} // namespace

std::vector<std::string> BuildExternalProfile(int profile, const ExternalProfileInputs& inputs,
                                              std::vector<CasingDepthRecord>& records) {
    const LoadProfileWork& w = inputs.work;
    ProfileNotes notes;
    for (CasingDepthRecord& r : records)
        r.externalNote.clear();
    switch (profile) {
    case 0:
        for (CasingDepthRecord& r : records)
            SetExternal(r, kHydrostatic * w.mudWeight * r.tvd, w.mudWeight, "MUD");
        break;
    case 1:
        MudAndCementSlurry(w, records);
        break;
    case 2:
        AboveBelowPriorShoe(w, records, notes);
        break;
    case 3:
        FluidGradientsWithPorePressure(w, records);
        break;
    case 4:
        MinimumFormationPressure(inputs, records, notes);
        break;
    case 5:
        MudAndMixWater(w, records);
        break;
    case 6:
        PermeableZones(inputs, records);
        break;
    case 7:
        PorePressureWithSeaWater(w, records);
        break;
    case 8:
        ShoeAndMudGradients(w, records);
        break;
    case 9:
        FractureAtPriorShoeWithGas(w, records);
        break;
    case 10:
        HydrostaticIsolationDepth(w, records);
        break;
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        for (CasingDepthRecord& r : records)
            SetExternal(r, kHydrostatic * w.packerFluidWeight * r.tvd, w.packerFluidWeight, "PACKER FLUID");
        break;
    case 17:
        PackerFluidBelowOrReservoir(w, records);
        break;
    case 18:
        for (CasingDepthRecord& r : records)
            SetExternal(r, kHydrostatic * w.packerFluidWeight * r.tvd + w.surfacePressure, w.packerFluidWeight,
                        "PACKER FLUID");
        break;
    default:
        return notes;
    }
    // The profiles that stand the cement at the shoe when no top of cement
    // (with its lead slurry) was given: the mud then stands to the shoe.
    constexpr int kCementProfiles[] = {1, 3, 4, 5, 6, 8, 10};
    if (w.leadPresent == 0 && std::find(std::begin(kCementProfiles), std::end(kCementProfiles), profile) !=
                                  std::end(kCementProfiles)) {
        // Said where the cement's top was placed: at the shoe.
        ColumnToTheShoe(w, inputs.side, records);
        const std::string note =
            std::string("no top of cement (with its lead slurry) typed: mud taken behind the pipe down to the shoe") +
            (inputs.side == ExternalLoadSide::Collapse ? ", here the higher of it and the profile's pressure"
             : inputs.side == ExternalLoadSide::Burst  ? ", here the lower of it and the profile's pressure"
                                                       : "");
        for (CasingDepthRecord& r : records)
            if (!Above(r.md, w.shoeMd))
                r.externalNote = note;
    }
    bool mixWater = false, belowAtmosphere = false;
    for (CasingDepthRecord& r : records) {
        mixWater = mixWater || r.externalFluid.find("MIX WATER") != std::string::npos;
        // No fluid column holds less than the atmosphere: where a column
        // worked from a pressure below would read below 0 psi gauge, its
        // level stands below the record and the annulus above it is empty.
        if (r.externalPressure < kAtmosphericPsi) {
            belowAtmosphere = true;
            SetExternalAtmospheric(r, r.externalDensity);
        }
    }
    if (mixWater && !(w.mixWaterWeight > 0.0))
        AddNote(notes, "no mix water weight typed: the cement's mix water column taken weightless");
    if (belowAtmosphere)
        AddNote(notes, "the column behind the pipe stands below the surface: 0 psi gauge taken above its level");
    return notes;
}
