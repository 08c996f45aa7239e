#include "engines/casing/InternalProfiles.h"

#include "engines/hydraulics/CCasing_Design.h"
#include "engines/hydraulics/KickIntensity.h"
#include "engines/hydraulics/TubularFormulas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kInsideHydrostatic = 0.052; // psi per ft per ppg
// Every profile is a gauge pressure, as the pore and fracture pressures it
// meets are: an emptied pipe holds the atmosphere, 0 psig.
constexpr double kInsideAtmosphere = 0.0;

// A pressure and the fluid that stands at the record. The EMW is the
// pressure over the column from the surface (at the surface the fluid's own
// density); the density, which buoyancy and ballooning use, is the fluid's:
// a pressure held at the surface raises the EMW, never the fluid's weight.
void SetInside(CasingDepthRecord& r, double pressure, double density, const char* fluid) {
    r.internalPressure = pressure;
    r.internalEmw = r.tvd > 0.0 ? pressure / (kInsideHydrostatic * r.tvd) : density;
    r.internalDensity = density;
    r.internalFluid = fluid;
}

// A column of one fluid from the surface: the EMW is the density itself.
void SetInsideFluid(CasingDepthRecord& r, double pressure, double density, const char* fluid) {
    r.internalPressure = pressure;
    r.internalEmw = density;
    r.internalDensity = density;
    r.internalFluid = fluid;
}

class InsideColumns {
public:
    explicit InsideColumns(const InternalProfileInputs& in) : m_in(in), m_w(in.work) {}

    double Tvd(double md) const { return m_in.tvdAtMd ? m_in.tvdAtMd(md) : md; }

    // The gas gradient at a pressure and temperature (psi/ft).
    double Gas(double pressure, double temperature) const {
        if (!m_in.realGas)
            return m_w.gasGradient;
        // The profiles' pressures are gauge; the gas law takes them absolute.
        const double g = m_engine.GasGradientAtGauge(pressure, temperature, m_w.gasGradient);
        return std::isfinite(g) ? g : m_w.gasGradient;
    }

    // Top TVD of the string under design: a leak or an injection is taken
    // at the top of the string (at the hanger, where the tubing pressure
    // stands on the packer fluid), whatever section or grid row is current.
    double ReferenceTvd() const {
        if (m_in.sections == nullptr || m_in.sections->empty())
            return 0.0;
        return m_in.sections->front().topTvd;
    }

    void Build(int profile, std::vector<CasingDepthRecord>& records) const;

private:
    // The formation pressure the kick's columns hang from: the kick's mud
    // plus the kick intensity, raised to the pore pressure at the influx and
    // to the open hole's highest pore EMW above it where those press with
    // more, the one the gas kick and the panel take. The pore pressure alone would
    // hang a column too light wherever the mud and the intensity press with
    // more (12.5 ppg mud and 0.5 ppg over a 12.6 ppg pore at 12,000 ft:
    // 0.052 x 13.0 x 12,000 = 8,112 psi, not the pore's 7,862.4).
    // Where the pore table gives nothing at the influx, every kick load (the
    // gas kick, the displacement to gas, the gas over mud) takes the kick as
    // the kick intensity defines it: the next section's mud plus the
    // intensity (with the open hole's known underbalance above it); the run
    // names the table that does not reach.
    double InfluxFormationPressure() const {
        return KickFormationPressureAt(m_w, m_w.influxTvd, m_w.atInflux.porePressure);
    }
    void CementDisplacement(std::vector<CasingDepthRecord>& records) const;
    double GasColumn(double pressure, double fromTvd, double fromTemperature, double toTvd,
                     double toTemperature) const;
    double Column(bool gas, double mw, double pressure, double fromTvd, double fromTemperature, double toTvd,
                  double toTemperature) const;
    void MudOverGas(double shoePressure, double boundaryMd, double mw, std::vector<CasingDepthRecord>& records) const;
    void DisplacementToGas(std::vector<CasingDepthRecord>& records) const;
    void GasOverMud(std::vector<CasingDepthRecord>& records) const;
    void Evacuated(double evacuation, double density, const char* fluid, std::vector<CasingDepthRecord>& records) const;
    void TubingLeak(int profile, std::vector<CasingDepthRecord>& records) const;

    const InternalProfileInputs& m_in;
    const LoadProfileWork& m_w;
    CCasing_Design m_engine;
};

void InsideColumns::CementDisplacement(std::vector<CasingDepthRecord>& records) const {
    const double collar = m_w.floatCollarMd > 0.0 ? m_w.floatCollarMd : m_w.shoeMd;
    const double annulus = AnnulusPressureAtShoe(m_w);
    const char* below = "MUD";
    double w = m_w.mudWeight;
    if (m_w.tailPresent != 0) {
        w = m_w.tailSlurryWeight;
        below = "TAIL CMT";
    } else if (m_w.leadPresent != 0) {
        w = m_w.leadSlurryWeight;
        below = "LEAD CMT";
    }
    for (CasingDepthRecord& r : records) {
        if (r.md <= collar)
            SetInsideFluid(r,
                           kInsideHydrostatic * m_w.displacementFluidWeight * r.tvd + m_in.testPressure,
                           m_w.displacementFluidWeight, "DISP FLUID");
        else // the shoe track balances the annulus at the shoe
            SetInsideFluid(r, std::max(0.0, annulus - kInsideHydrostatic * w * (m_w.shoeTvd - r.tvd)), w, below);
    }
}

// The pressure (psi) at the far end of a gas column, from a pressure at one
// TVD (ft) to another, up or down: the gas's weight changes with its
// pressure and temperature, so its gradient is integrated along the column
// (dP/dz = g(P, T(z)), fourth-order Runge-Kutta in steps of at most 10 ft,
// the temperature straight between the two ends). An ideal gas of the typed
// gradient needs no steps.
double InsideColumns::GasColumn(double pressure, double fromTvd, double fromTemperature, double toTvd,
                                double toTemperature) const {
    const double height = toTvd - fromTvd;
    if (!m_in.realGas || height == 0.0)
        return pressure + m_w.gasGradient * height;
    constexpr double kLongestStep = 10.0; // ft
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(height) / kLongestStep)));
    const double h = height / steps;
    const auto temperatureAt = [&](double z) {
        return fromTemperature + (toTemperature - fromTemperature) * (z - fromTvd) / height;
    };
    double p = pressure;
    for (int i = 0; i < steps; ++i) {
        const double z = fromTvd + i * h;
        const double k1 = Gas(p, temperatureAt(z));
        const double k2 = Gas(p + 0.5 * h * k1, temperatureAt(z + 0.5 * h));
        const double k3 = Gas(p + 0.5 * h * k2, temperatureAt(z + 0.5 * h));
        const double k4 = Gas(p + h * k3, temperatureAt(z + h));
        p += h / 6.0 * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
    }
    return p;
}

// The pressure at the far end of a column of gas or of mud of mw ppg.
double InsideColumns::Column(bool gas, double mw, double pressure, double fromTvd, double fromTemperature,
                             double toTvd, double toTemperature) const {
    if (gas)
        return GasColumn(pressure, fromTvd, fromTemperature, toTvd, toTemperature);
    return pressure + kInsideHydrostatic * mw * (toTvd - fromTvd);
}

// A static column inside the string hung from one pressure at the shoe: gas
// from the shoe up to the boundary MD, mud of mw ppg above it. Each stretch
// between two records takes the weight of what stands in it (split at the
// boundary where it falls between them), so the pressure is continuous
// through the column and the shoe reads the pressure it hangs from: no
// depth above a shoe held at its fracture pressure can read more than that
// pressure, and no gas column returns to less.
void InsideColumns::MudOverGas(double shoePressure, double boundaryMd, double mw,
                               std::vector<CasingDepthRecord>& records) const {
    if (records.empty())
        return;
    const auto gasAt = [boundaryMd](const CasingDepthRecord& r) { return r.md >= boundaryMd; };
    const auto set = [&](CasingDepthRecord& r, double p) {
        if (gasAt(r))
            SetInside(r, p, Gas(p, r.temperature) / kInsideHydrostatic, "GAS");
        else
            SetInside(r, p, mw, "MUD");
    };
    // From the shoe to the deepest record (the shoe itself in a run).
    CasingDepthRecord& deepest = records.back();
    double p = Column(gasAt(deepest), mw, shoePressure, m_w.shoeTvd, deepest.temperature, deepest.tvd,
                      deepest.temperature);
    set(deepest, p);
    for (size_t i = records.size() - 1; i > 0; --i) {
        const CasingDepthRecord& lower = records[i];
        CasingDepthRecord& upper = records[i - 1];
        if (gasAt(lower) == gasAt(upper)) {
            p = Column(gasAt(lower), mw, p, lower.tvd, lower.temperature, upper.tvd, upper.temperature);
        } else {
            // Gas below the boundary, mud above it.
            const double share = (boundaryMd - upper.md) / (lower.md - upper.md);
            const double boundaryTemperature = upper.temperature + share * (lower.temperature - upper.temperature);
            const double boundaryTvd = boundaryMd == lower.md ? lower.tvd : Tvd(boundaryMd);
            p = GasColumn(p, lower.tvd, lower.temperature, boundaryTvd, boundaryTemperature);
            p = Column(false, mw, p, boundaryTvd, boundaryTemperature, upper.tvd, upper.temperature);
        }
        set(upper, p);
    }
}

// The displacement to gas and the gas over mud are kicks below this string's
// shoe, taken while the next section is drilled: the mud in the hole is the
// next section's (Bourgoyne et al., Applied Drilling Engineering, ch. 7;
// Rabia, Well Engineering and Construction, casing design: the kick loads
// take the mud in use when the kick is taken).
//
// Displacement to gas: the kick's formation pressure at the influx, the gas
// standing from there up to the gas/mud interface and the mud above it.
// The shoe reads the influx pressure less the open hole's column (at the
// deepest record's temperature); where that is above the shoe's fracture
// pressure and the limit is asked for, the shoe breaks down and holds its
// fracture pressure. The string's column then hangs from the shoe.
void InsideColumns::DisplacementToGas(std::vector<CasingDepthRecord>& records) const {
    const double mw = NextSectionMudWeight(m_w);
    const double pf = m_w.atShoe.fracPressure;
    const double t = records.empty() ? 0.0 : records.back().temperature;
    const double interface = m_w.gasMudInterfaceMd;
    double atShoe = InfluxFormationPressure();
    if (interface > m_w.shoeMd && interface < m_w.influxMd) {
        // The interface stands in the open hole: gas below it, mud above.
        const double interfaceTvd = Tvd(interface);
        atShoe = GasColumn(atShoe, m_w.influxTvd, t, interfaceTvd, t);
        atShoe = Column(false, mw, atShoe, interfaceTvd, t, m_w.shoeTvd, t);
    } else {
        atShoe = Column(interface <= m_w.shoeMd, mw, atShoe, m_w.influxTvd, t, m_w.shoeTvd, t);
    }
    if (m_w.limitToFracAtShoe != 0 && atShoe > pf)
        atShoe = pf;
    MudOverGas(atShoe, interface, mw, records);
}

// Gas over mud: the kick's formation pressure at the influx with the mud
// standing between the influx and the shoe; where that is above the shoe's
// fracture pressure and the limit is asked for, the shoe holds its fracture
// pressure. From the shoe the gas stands up to the level L, a share of the
// next shoe's MD, and the mud above it: each worked from the shoe's pressure
// with its own weight, so nothing above the shoe reads more than the shoe.
void InsideColumns::GasOverMud(std::vector<CasingDepthRecord>& records) const {
    const double mw = NextSectionMudWeight(m_w);
    const double pf = m_w.atShoe.fracPressure;
    double atShoe = InfluxFormationPressure() - kInsideHydrostatic * mw * (m_w.influxTvd - m_w.shoeTvd);
    if (m_w.limitToFracAtShoe != 0 && atShoe > pf)
        atShoe = pf;
    const double level = (1.0 - m_w.casingEvacuation / 100.0) * m_w.nextShoeMd;
    MudOverGas(atShoe, level, mw, records);
}

// An evacuation of e % empties the top e % of the pipe: the fluid level
// stands at e / 100 x the shoe's TVD, the pipe above it is empty and the
// column below it presses from that level down. 100 % is an empty pipe.
void InsideColumns::Evacuated(double evacuation, double density, const char* fluid,
                              std::vector<CasingDepthRecord>& records) const {
    const double lv = evacuation / 100.0 * m_w.shoeTvd;
    for (CasingDepthRecord& r : records) {
        if (r.tvd < lv)
            SetInside(r, kInsideAtmosphere, 0.0, "ATM");
        else
            SetInside(r, kInsideHydrostatic * density * (r.tvd - lv), density, fluid);
    }
}

void InsideColumns::TubingLeak(int profile, std::vector<CasingDepthRecord>& records) const {
    const double tr = ReferenceTvd();
    const double og = m_w.oilGasWeight;
    const double pf = m_w.packerFluidWeight;
    const double ppPerf = m_w.atPerforation.porePressure;
    if (profile == 17) {
        const double v = m_w.atPerforation.fracPressure - kInsideHydrostatic * og * tr;
        const double lmin = std::min(m_w.shoeMd, m_w.perforationMd);
        for (CasingDepthRecord& r : records) {
            if (r.md < m_w.packerMd)
                // the leak puts V on the packer fluid at Tr; the column
                // below it adds its weight downwards
                SetInside(r, v + kInsideHydrostatic * pf * (r.tvd - tr), pf, "PACKER FLUID");
            else if (r.md < lmin)
                SetInside(r, ppPerf - kInsideHydrostatic * og * (m_w.perforationTvd - r.tvd), og, "OIL GAS");
            else
                SetInside(r, kInsideHydrostatic * pf * (r.tvd - m_w.perforationTvd) + ppPerf, pf, "OIL GAS");
        }
    } else if (profile == 18) {
        const double inj = m_w.injectionFluidWeight;
        const double v = m_w.injectionPressure - kInsideHydrostatic * inj * tr;
        const double lmin = std::min(m_w.shoeMd, m_w.packerMd);
        for (CasingDepthRecord& r : records) {
            if (r.md < lmin)
                // the leak pressurises the packer fluid above the packer
                SetInside(r, v + kInsideHydrostatic * pf * (r.tvd - tr), pf, "INJECTION FLUID");
            else
                SetInside(r, m_w.injectionPressure + kInsideHydrostatic * inj * r.tvd, inj, "OIL GAS");
        }
    } else {
        const double mw = m_w.mudWeight;
        const double fracAtShoe = m_w.atShoe.fracPressure;
        const double c = kInsideHydrostatic * mw * (m_w.shoeTvd - tr) + ppPerf;
        const bool limited = m_w.limitToFracAtShoe != 0 && c > fracAtShoe;
        for (CasingDepthRecord& r : records)
            SetInside(r,
                      limited ? fracAtShoe - kInsideHydrostatic * mw * (m_w.shoeTvd - r.tvd)
                              : kInsideHydrostatic * mw * (r.tvd - tr) + ppPerf,
                      mw, "RESERVIOR FLUID");
    }
}

void InsideColumns::Build(int profile, std::vector<CasingDepthRecord>& records) const {
    const LoadProfileWork& w = m_w;
    const double mw = w.mudWeight;
    const double og = w.oilGasWeight;
    const double sw = w.seawaterDensity;
    const double pfShoe = w.atShoe.fracPressure;
    const double ppPerf = w.atPerforation.porePressure;
    auto each = [&records](auto&& rule) {
        for (CasingDepthRecord& r : records)
            rule(r);
    };
    switch (profile) {
    case 0: CementDisplacement(records); break;
    case 1: each([&](CasingDepthRecord& r) { SetInsideFluid(r, kInsideHydrostatic * mw * r.tvd, mw, "MUD"); }); break;
    case 2: DisplacementToGas(records); break;
    case 3: {
        const double b = 0.33 * m_in.porePressureAtNextShoe;
        each([&](CasingDepthRecord& r) {
            const double p = w.shoeTvd > 0.0 ? r.tvd / w.shoeTvd * (pfShoe - b) + b : b;
            SetInside(r, p, mw, "MUD");
        });
        break;
    }
    case 4:
        // The shoe at its fracture pressure with gas above it to the
        // surface: the displacement to gas's column where the limit governs.
        MudOverGas(pfShoe, 0.0, mw, records);
        break;
    case 5:
        // The gas column never reaches below the hole: where the hole's
        // vertical height below a depth is too short for the gas (a
        // horizontal hole at the influx's TVD), the depth reads the
        // formation pressure less the gas column up to it.
        // The kick is taken while the next section is drilled: its mud
        // stands below the gas and over it in this string, and with the
        // kick intensity it sets the formation pressure (Bourgoyne et al.,
        // Applied Drilling Engineering, ch. 7; Rabia, Well Engineering and
        // Construction, casing design).
        each([&, kickMud = NextSectionMudWeight(w)](CasingDepthRecord& r) {
            const double p = GasKickPressureAt(w.influxTvd, w.kickIntensity, kickMud, w.kickVolume,
                                               m_in.annularCapacity, r.tvd, w.gasGradient, InfluxFormationPressure());
            SetInside(r, std::isfinite(p) ? p : 0.0, kickMud, "GAS KCIK");
        });
        break;
    case 6:
        each([&](CasingDepthRecord& r) {
            SetInside(r, pfShoe - kInsideHydrostatic * sw * w.shoeTvd + w.gasGradient * r.tvd,
                      w.gasGradient / kInsideHydrostatic, "GAS");
        });
        break;
    case 7:
        each([&](CasingDepthRecord& r) {
            SetInside(r, kInsideHydrostatic * mw * r.tvd + w.surfacePressure, mw, "MUD + PRESSURE TEST");
        });
        break;
    case 8:
        // Drilling ahead below this shoe, the string holds the mud the next
        // section is drilled with plus its circulating ECD; the string's own
        // hole mud would understate the burst load under a heavier next mud.
        each([&, ahead = NextSectionMudWeight(w) + w.drillingEcd](CasingDepthRecord& r) {
            SetInside(r, kInsideHydrostatic * ahead * r.tvd, ahead, "MUD + ECD");
        });
        break;
    case 9: each([&](CasingDepthRecord& r) { SetInside(r, kInsideAtmosphere, 0.0, "ATM"); }); break;
    case 10: Evacuated(w.casingEvacuation, mw, "MUD", records); break;
    case 11:
        // Returns are lost below this shoe while the next section is
        // drilled: its mud stands in the string and falls until it balances
        // the loss zone's pore pressure, and the heavier the mud, the lower
        // it stands (Bourgoyne et al., Applied Drilling Engineering, ch. 7;
        // Rabia, Well Engineering and Construction: the heaviest mud of the
        // next section). The string's own lighter mud stood higher and
        // understated the collapse load by 0.052 x the difference x the
        // column.
        each([&, lossMud = NextSectionMudWeight(w)](CasingDepthRecord& r) {
            const double p = w.atMudLosses.porePressure - kInsideHydrostatic * lossMud * (w.mudLossesTvd - r.tvd) +
                             kInsideAtmosphere;
            if (p < kInsideAtmosphere)
                SetInside(r, kInsideAtmosphere, 0.0, "ATM");
            else
                SetInside(r, p, lossMud, "MUD");
        });
        break;
    case 12: GasOverMud(records); break;
    case 13: {
        const double bw = pfShoe - kInsideHydrostatic * mw * (w.shoeTvd - w.mudWaterInterfaceTvd);
        each([&](CasingDepthRecord& r) {
            if (r.md < w.mudWaterInterfaceMd)
                SetInside(r, bw - kInsideHydrostatic * sw * (w.mudWaterInterfaceTvd - r.tvd), sw, "WATER");
            else
                SetInside(r, pfShoe - kInsideHydrostatic * mw * (w.shoeTvd - r.tvd), mw, "MUD");
        });
        break;
    }
    case 14: {
        // Sea water down to the sea bed, the oil or gas column below it.
        const double seabed = w.waterDepth > 0.0 ? kInsideHydrostatic * sw * w.waterDepth : 0.0;
        const double bed = std::max(0.0, w.waterDepth);
        each([&](CasingDepthRecord& r) {
            if (r.md < w.waterDepth)
                SetInside(r, kInsideHydrostatic * sw * r.tvd, sw, "WATER");
            else
                SetInside(r, seabed + kInsideHydrostatic * og * (r.tvd - bed), og, "OIL / GAS");
        });
        break;
    }
    case 16:
        each([&](CasingDepthRecord& r) {
            const double pf = w.packerFluidWeight;
            if (r.md > w.packerMd) {
                SetInside(r, kInsideHydrostatic * w.belowPackerFluidWeight * r.tvd, w.belowPackerFluidWeight,
                          "BELOW PACKER FLUID");
            } else if (w.allowPackerFluidDrop != 0) {
                const double p =
                    ppPerf - kInsideHydrostatic * pf * (w.perforationTvd - r.tvd) + kInsideAtmosphere;
                if (p < kInsideAtmosphere)
                    SetInside(r, kInsideAtmosphere, 0.0, "ATM");
                else
                    SetInside(r, p, pf, "PACKER FLUID");
            } else {
                SetInside(r, kInsideHydrostatic * pf * r.tvd, pf, "PACKER FLUID");
            }
        });
        break;
    case 17:
    case 18:
    case 20: TubingLeak(profile, records); break;
    case 19:
    case 22:
        each([&](CasingDepthRecord& r) {
            SetInside(r, kInsideHydrostatic * w.injectionFluidWeight * r.tvd + w.injectionPressure,
                      w.injectionFluidWeight, "INJECTION FLUID");
        });
        break;
    case 21:
        each([&](CasingDepthRecord& r) {
            SetInside(r, w.flowingBottomHolePressure - kInsideHydrostatic * og * (w.perforationTvd - r.tvd), og,
                      "RESERVIOR FLUID");
        });
        break;
    case 23:
        each([&](CasingDepthRecord& r) {
            const double test = r.md < w.plugMd ? w.surfacePressure : 0.0;
            SetInside(r, kInsideHydrostatic * w.packerFluidWeight * r.tvd + test, w.packerFluidWeight,
                      "PACKER FLUID");
        });
        break;
    case 24:
        // Shut in: the reservoir column hangs below the wellhead pressure.
        each([&](CasingDepthRecord& r) {
            SetInside(r, w.shutInWellheadPressure + kInsideHydrostatic * og * r.tvd, og, "RESERVIOR FLUID");
        });
        break;
    case 25: Evacuated(w.tubingEvacuation, og, "RESERVIOR FLUID", records); break;
    case 26:
        each([&](CasingDepthRecord& r) {
            SetInside(r, ppPerf - kInsideHydrostatic * og * (w.perforationTvd - r.tvd), og, "RESERVIOR FLUID");
        });
        break;
    case 27:
        each([&](CasingDepthRecord& r) {
            SetInsideFluid(r, kInsideHydrostatic * w.packerFluidWeight * r.tvd, w.packerFluidWeight, "PACKER FLUID");
        });
        break;
    default: return;
    }
    // Below the packer the tubing stands in the reservoir fluid.
    if ((profile >= 21 && profile <= 25) || profile == 27)
        for (CasingDepthRecord& r : records)
            if (r.md > w.packerMd) {
                r.externalPressure = r.internalPressure;
                r.externalEmw = r.internalEmw;
                r.externalDensity = r.internalDensity;
                r.externalFluid = "RESERVIOR FLUID";
            }
}

} // namespace

double NextSectionMudWeight(const LoadProfileWork& w) { return w.nextMudWeight > 0.0 ? w.nextMudWeight : w.mudWeight; }

double KickFormationPressureAt(const LoadProfileWork& w, double tvd, double porePressure) {
    OpenHolePore pore;
    pore.Take(w.openHolePoreEmw, 0.0);
    if (std::isfinite(porePressure) && tvd > 0.0)
        pore.Take(porePressure / (kInsideHydrostatic * tvd), 0.0);
    return KickFormationPressure(tvd, NextSectionMudWeight(w), w.kickIntensity, pore.emw);
}

double AnnulusPressureAtShoe(const LoadProfileWork& w) {
    const double tail = w.tailPresent != 0 ? w.shoeTvd - w.tailTopTvd : 0.0;
    const double lead = w.leadPresent != 0 ? (w.tailPresent != 0 ? w.tailTopTvd : w.shoeTvd) - w.tocTvd : 0.0;
    return kInsideHydrostatic *
           (w.mudWeight * (w.shoeTvd - lead - tail) + w.leadSlurryWeight * lead + w.tailSlurryWeight * tail);
}

void BuildInternalProfile(int profile, const InternalProfileInputs& inputs, std::vector<CasingDepthRecord>& records) {
    InsideColumns(inputs).Build(profile, records);
}
