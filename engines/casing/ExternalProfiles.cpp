#include "engines/casing/ExternalProfiles.h"

#include "base/LocaleFreeNumbers.h"

#include <algorithm>
#include <limits>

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

// Smallest pore EMW of the records with from <= MD <= to; `fallback` when none.
double SmallestPoreEmw(const std::vector<CasingDepthRecord>& records, double from, double to, double fallback) {
    double smallest = std::numeric_limits<double>::max();
    for (const CasingDepthRecord& r : records)
        if (r.md >= from && r.md <= to)
            smallest = std::min(smallest, r.poreEmw);
    return smallest == std::numeric_limits<double>::max() ? fallback : smallest;
}

void MudAndCementSlurry(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    const ProfileDepths d = ProfileDepthsOf(w);
    const double mudToToc = kHydrostatic * w.mudWeight * d.tocTvd;
    const double leadToTail = kHydrostatic * w.leadSlurryWeight * (d.tailTopTvd - d.tocTvd);
    for (CasingDepthRecord& r : records) {
        if (r.md <= d.tocMd)
            SetExternal(r, kHydrostatic * w.mudWeight * r.tvd, w.mudWeight, "MUD");
        else if (r.md <= d.tailTopMd)
            SetExternal(r, mudToToc + kHydrostatic * w.leadSlurryWeight * (r.tvd - d.tocTvd), w.leadSlurryWeight,
                        "LEAD CMT");
        else
            SetExternal(r, mudToToc + leadToTail + kHydrostatic * w.tailSlurryWeight * (r.tvd - d.tailTopTvd),
                        w.tailSlurryWeight, "TAIL CMT");
    }
}

void AboveBelowPriorShoe(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    const double b = SmallestPoreEmw(records, w.priorShoeMd, w.shoeMd, w.seawaterDensity);
    for (CasingDepthRecord& r : records) {
        if (r.md < w.priorShoeMd)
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
        if (r.md < d.tocMd)
            SetExternal(r, kHydrostatic * w.priorMudWeight * r.tvd, w.priorMudWeight, "PRIOR SHOE MUD");
        else
            SetExternal(r, kHydrostatic * r.poreEmw * r.tvd, r.poreEmw, "PORE PRESSURE");
    }
}

void MinimumFormationPressure(const ExternalProfileInputs& in, std::vector<CasingDepthRecord>& records) {
    const LoadProfileWork& w = in.work;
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
            if (r.md < d.tocMd)
                mud(r);
            else if (r.md < w.priorShoeMd)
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
            const bool dropped = fromPriorShoe ? r.md < w.priorShoeMd : r.md < d.tocMd;
            if (!dropped) {
                minPore(r, "MIN PORE");
                continue;
            }
            const double dropPressure = fromPriorShoe ? n - kHydrostatic * w.mudWeight * (w.shoeTvd - r.tvd)
                                                      : o - kHydrostatic * w.mudWeight * (d.tocTvd - r.tvd);
            if (dropPressure < kAtmosphericPsi || r.md < dropMd)
                SetExternalAtmospheric(r, w.mudWeight);
            else
                SetExternalFromPressure(r, dropPressure, w.mudWeight, "MUD DROP PRESSURE");
        }
        return;
    }
    for (CasingDepthRecord& r : records) {
        if (r.md < w.priorShoeMd)
            mud(r);
        else if (fromPriorShoe)
            minPore(r, "MIN PORE PRESSURE");
        else if (fromToc && r.md >= d.tocMd)
            minPore(r, "MIN PORE PRESSURE");
        else
            mud(r);
    }
}

void MudAndMixWater(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    const ProfileDepths d = ProfileDepthsOf(w);
    for (CasingDepthRecord& r : records) {
        if (r.md < d.tocMd)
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
        if (zone.md > w.priorShoeMd)
            zones.push_back(zone);
    }
    auto firstBelowToc = [&]() -> const PermeableZone* {
        for (const PermeableZone& zone : zones)
            if (zone.md > d.tocMd)
                return &zone;
        return nullptr;
    };

    double columnPressure = kHydrostatic * w.mudWeight * d.tocTvd;
    double dropMd = w.priorShoeMd;
    const PermeableZone* used = nullptr;
    if (w.goodCementJob == 0) {
        if (w.allowMudDrop != 0 && w.cementAbovePriorShoe == 0) {
            // The weakest zone open above the cement sets the level the mud falls to.
            const PermeableZone* weakest = nullptr;
            for (const PermeableZone& zone : zones)
                if (zone.md < d.tocMd && (!weakest || zone.pressure < weakest->pressure))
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
        if (r.md < d.tocMd) {
            const double dropPressure = columnPressure - kHydrostatic * w.mudWeight * (d.tocTvd - r.tvd);
            if (dropPressure < kAtmosphericPsi || r.md < dropMd)
                SetExternalAtmospheric(r, w.mudWeight);
            else
                SetExternalFromPressure(r, dropPressure, w.mudWeight, "MUD DROP PRESSURE");
        } else if (!used) {
            SetExternalFromPressure(r, columnPressure + kHydrostatic * w.mixWaterWeight * (r.tvd - d.tocTvd),
                                    w.mixWaterWeight, "MIX WATER");
        } else if (r.md <= used->md) {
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
    // Sea water down to the mudline, then a straight line from the sea-water
    // pressure at the mudline to the pore pressure at the shoe.
    const double mudline = kHydrostatic * w.seawaterDensity * w.waterDepth;
    const double span = w.shoeTvd - w.waterDepth;
    for (CasingDepthRecord& r : records) {
        if (r.md < w.waterDepth) {
            SetExternal(r, kHydrostatic * w.seawaterDensity * r.tvd, w.seawaterDensity, "SEA WATER");
            continue;
        }
        const double pressure =
            span > 0.0 ? mudline + (r.tvd - w.waterDepth) / span * (w.atShoe.porePressure - mudline)
                       : w.atShoe.porePressure;
        SetExternalFromPressure(r, pressure, w.atShoe.poreEmw, "PORE PRESSURE");
    }
}

void ShoeAndMudGradients(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    const ProfileDepths d = ProfileDepthsOf(w);
    for (CasingDepthRecord& r : records) {
        const double pore = kHydrostatic * r.poreEmw * r.tvd;
        if (w.cementAbovePriorShoe == 0)
            SetExternal(r, pore, r.poreEmw, "PORE PRESSURE");
        else if (r.md < d.tocMd)
            SetExternal(r, kHydrostatic * w.priorMudWeight * r.tvd, w.priorMudWeight, "PRIOR SHOE MUD");
        else if (r.md < w.priorShoeMd)
            SetExternal(r, pore - kHydrostatic * w.priorMudWeight * d.tocMd, r.poreEmw, "PORE PRESSURE - MW PRESS");
        else
            SetExternal(r, pore, r.poreEmw, "PORE PRESSURE");
    }
}

void FractureAtPriorShoeWithGas(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    const double fractured = kHydrostatic * w.atPriorShoe.fracEmw * w.priorShoeTvd;
    for (CasingDepthRecord& r : records) {
        const double pressure = r.md <= w.priorShoeMd
                                    ? fractured - (w.priorShoeTvd - r.tvd) * w.gasGradient
                                    : fractured - kHydrostatic * (r.tvd - w.priorShoeTvd) * w.mudWeight;
        SetExternalFromPressure(r, pressure, w.gasGradient / kHydrostatic, "GAS");
    }
}

void HydrostaticIsolationDepth(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    const ProfileDepths d = ProfileDepthsOf(w);
    if (w.priorShoeMd > w.isolationMd || w.priorShoeMd > d.tocMd) {
        // Closed intervals, deeper rules last: every record gets a column.
        for (CasingDepthRecord& r : records) {
            if (r.md > w.priorShoeMd)
                SetExternal(r, r.porePressure, r.poreEmw, "PORE PRESSURE");
            else if (r.md > w.isolationMd)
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
        if (r.md >= w.priorShoeMd && r.md <= w.shoeMd && r.fracEmw < weakest) {
            weakest = r.fracEmw;
            weakMd = r.md;
            weakTvd = r.tvd;
        }
    const double fractured = w.atPriorShoe.fracPressure;
    for (CasingDepthRecord& r : records) {
        if (r.md < weakMd)
            SetExternalFromPressure(r, fractured - kHydrostatic * w.mudWeight * (weakTvd - r.tvd), w.mudWeight,
                                    "ABOVE WEAK FORMATION");
        else if (r.md > weakMd && weakMd < w.isolationMd)
            SetExternalFromPressure(r, fractured + kHydrostatic * w.mudWeight * (r.tvd - weakTvd), w.mudWeight,
                                    "BELOW WEAK FORMATION");
        else
            SetExternal(r, r.porePressure, r.poreEmw, "PORE PRESSURE");
    }
}

void PackerFluidBelowOrReservoir(const LoadProfileWork& w, std::vector<CasingDepthRecord>& records) {
    for (CasingDepthRecord& r : records) {
        if (r.md < w.packerMd)
            SetExternal(r, kHydrostatic * w.packerFluidWeight * r.tvd, w.packerFluidWeight, "PACKER FLUID");
        else
            SetExternal(r, kHydrostatic * w.oilGasWeight * (w.perforationTvd - r.tvd), w.packerFluidWeight,
                        "RESERVIOR FLUID");
    }
}

} // namespace

void BuildExternalProfile(int profile, const ExternalProfileInputs& inputs, std::vector<CasingDepthRecord>& records) {
    const LoadProfileWork& w = inputs.work;
    switch (profile) {
    case 0:
        for (CasingDepthRecord& r : records)
            SetExternal(r, kHydrostatic * w.mudWeight * r.tvd, w.mudWeight, "MUD");
        break;
    case 1:
        MudAndCementSlurry(w, records);
        break;
    case 2:
        AboveBelowPriorShoe(w, records);
        break;
    case 3:
        FluidGradientsWithPorePressure(w, records);
        break;
    case 4:
        MinimumFormationPressure(inputs, records);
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
        break;
    }
}
