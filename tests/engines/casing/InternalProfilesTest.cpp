// Internal pressure profiles on a vertical 5000 ft string, checked against
// hand calculations (0.052 x ppg x ft).

#include "engines/casing/InternalProfiles.h"

#include "engines/casing/CasingLoadCases.h"
#include "engines/casing/ExternalProfiles.h"
#include "engines/hydraulics/CCasing_Design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Depth records every 250 ft (or step) to the 5000 ft shoe, TVD = MD, pore 9 ppg,
// fracture 14 ppg, 60 degF at the surface and 1.3 degF per 100 ft.
std::vector<CasingDepthRecord> InsideRecords(int shoe = 5000, int step = 250) {
    std::vector<CasingDepthRecord> records;
    for (int md = 0; md <= shoe; md += step) {
        CasingDepthRecord r;
        r.md = r.tvd = md;
        r.poreEmw = 9.0;
        r.fracEmw = 14.0;
        r.porePressure = 0.052 * 9.0 * md;
        r.fracPressure = 0.052 * 14.0 * md;
        r.temperature = 60.0 + 0.013 * md;
        records.push_back(r);
    }
    return records;
}

// MW 10 ppg; lead 13.5 from 3000 ft, tail 15.8 from 4500 ft, float collar at
// 4960 ft; packer at 3000 ft, perforations at 4800 ft; sea water 8.6 ppg.
LoadProfileWork InsideWork() {
    LoadProfileWork w;
    w.mudWeight = 10.0;
    w.tocMd = w.tocTvd = 3000.0;
    w.leadSlurryWeight = 13.5;
    w.tailTopMd = w.tailTopTvd = 4500.0;
    w.tailSlurryWeight = 15.8;
    w.leadPresent = w.tailPresent = 1;
    w.floatCollarMd = w.floatCollarTvd = 4960.0;
    w.displacementFluidWeight = 10.0;
    w.shoeMd = w.shoeTvd = 5000.0;
    w.nextShoeMd = w.nextShoeTvd = 8000.0;
    w.influxMd = w.influxTvd = 8000.0;
    w.seawaterDensity = 8.6;
    w.gasGradient = 0.1;
    w.kickIntensity = 0.5;
    w.kickVolume = 50.0;
    w.packerMd = w.packerTvd = 3000.0;
    w.packerPresent = 1;
    w.packerFluidWeight = 9.0;
    w.belowPackerFluidWeight = 8.6;
    w.perforationMd = w.perforationTvd = 4800.0;
    w.oilGasWeight = 1.92;
    w.shutInWellheadPressure = 2000.0;
    w.flowingBottomHolePressure = 3500.0;
    w.injectionPressure = 1500.0;
    w.injectionFluidWeight = 8.6;
    w.surfacePressure = 3000.0;
    w.drillingEcd = 0.5;
    w.waterDepth = 1000.0;
    w.casingEvacuation = w.tubingEvacuation = 100.0;
    w.atShoe = {0.052 * 9.0 * 5000.0, 9.0, 0.052 * 14.0 * 5000.0, 14.0};
    w.atInflux = {0.052 * 12.0 * 8000.0, 12.0, 0.052 * 15.0 * 8000.0, 15.0};
    w.atPerforation = {0.052 * 9.0 * 4800.0, 9.0, 0.052 * 14.0 * 4800.0, 14.0};
    return w;
}

const CasingDepthRecord& InsideAt(const std::vector<CasingDepthRecord>& records, double md) {
    for (const CasingDepthRecord& r : records)
        if (r.md == md)
            return r;
    ADD_FAILURE() << "no record at " << md;
    return records.front();
}

TEST(InternalProfilesTest, AnnulusAtShoeAndCementDisplacement) {
    const LoadProfileWork w = InsideWork();
    // 0.052 x (10 x 3000 + 13.5 x 1500 + 15.8 x 500) = 3023.8 psi
    EXPECT_NEAR(AnnulusPressureAtShoe(w), 3023.8, 1e-9);

    std::vector<CasingDepthRecord> records = InsideRecords();
    BuildInternalProfile(0, {.work = w, .testPressure = 500.0}, records);
    EXPECT_NEAR(InsideAt(records, 5000.0).internalPressure, 3023.8, 1e-9);
    EXPECT_EQ(InsideAt(records, 5000.0).internalFluid, "TAIL CMT");
    EXPECT_NEAR(InsideAt(records, 2500.0).internalPressure, 0.052 * 10.0 * 2500.0 + 500.0, 1e-9);
    EXPECT_EQ(InsideAt(records, 2500.0).internalFluid, "DISP FLUID");

    // A float collar of 0 stands at the shoe: displacement fluid everywhere.
    LoadProfileWork noCollar = w;
    noCollar.floatCollarMd = 0.0;
    BuildInternalProfile(0, {.work = noCollar}, records);
    for (const CasingDepthRecord& r : records)
        EXPECT_EQ(r.internalFluid, "DISP FLUID") << r.md;

    // A shallow collar: the shoe track's column outweighs the annulus and
    // the pressure stops at zero (3023.8 - 0.052 x 15.8 x 4250 < 0 at 750 ft).
    LoadProfileWork shallow = w;
    shallow.floatCollarMd = 500.0;
    BuildInternalProfile(0, {.work = shallow}, records);
    EXPECT_DOUBLE_EQ(InsideAt(records, 750.0).internalPressure, 0.0);
    EXPECT_NEAR(InsideAt(records, 4000.0).internalPressure, 3023.8 - 0.052 * 15.8 * 1000.0, 1e-9);
}

TEST(InternalProfilesTest, HandCalculatedColumns) {
    const LoadProfileWork w = InsideWork();
    struct Case {
        int profile;
        double md, pressure;
        const char* fluid;
    } cases[] = {
        {1, 5000.0, 2600.0, "MUD"},
        {7, 0.0, 3000.0, "MUD + PRESSURE TEST"},
        {7, 2000.0, 0.052 * 10.0 * 2000.0 + 3000.0, "MUD + PRESSURE TEST"},
        {8, 4000.0, 0.052 * 10.5 * 4000.0, "MUD + ECD"},
        // an empty casing holds the atmosphere: 0 psig
        {9, 2500.0, 0.0, "ATM"},
        // sea water to the 1000 ft sea bed, then 1.92 ppg oil or gas below it
        {14, 500.0, 0.052 * 8.6 * 500.0, "WATER"},
        {14, 3000.0, 0.052 * 8.6 * 1000.0 + 0.052 * 1.92 * 2000.0, "OIL / GAS"},
        {16, 2000.0, 0.052 * 9.0 * 2000.0, "PACKER FLUID"},
        {16, 4000.0, 0.052 * 8.6 * 4000.0, "BELOW PACKER FLUID"},
        {19, 1000.0, 0.052 * 8.6 * 1000.0 + 1500.0, "INJECTION FLUID"},
        {21, 4000.0, 3500.0 - 0.052 * 1.92 * 800.0, "RESERVIOR FLUID"},
        // shut in: the wellhead pressure on top of the reservoir column
        {24, 0.0, 2000.0, "RESERVIOR FLUID"},
        {24, 5000.0, 2000.0 + 0.052 * 1.92 * 5000.0, "RESERVIOR FLUID"},
        {26, 4000.0, 0.052 * 9.0 * 4800.0 - 0.052 * 1.92 * 800.0, "RESERVIOR FLUID"},
        {27, 5000.0, 0.052 * 9.0 * 5000.0, "PACKER FLUID"},
        {3, 5000.0, 0.052 * 14.0 * 5000.0, "MUD"},
        {6, 2000.0, 3640.0 - 0.052 * 8.6 * 5000.0 + 0.1 * 2000.0, "GAS"},
        // tubing leak: the frac pressure at the perforations less the oil or
        // gas column to the surface, V = 0.052 x 14 x 4800 = 3494.4 psi, on
        // top of the 9 ppg packer fluid: 3494.4 + 0.052 x 9 x 2000 = 4430.4
        {17, 2000.0, 4430.4, "PACKER FLUID"},
        // below the packer the reservoir column up from the perforations:
        // 0.052 x 9 x 4800 - 0.052 x 1.92 x 800 = 2166.528
        {17, 4000.0, 2166.528, "OIL GAS"},
        // injection at 1500 psi: above the packer 1500 + 0.052 x 9 x 2000,
        // below it the 8.6 ppg injection column 1500 + 0.052 x 8.6 x 4000
        {18, 2000.0, 2436.0, "INJECTION FLUID"},
        {18, 4000.0, 3288.8, "OIL GAS"},
        // gas migration limited by the 3640 psi fracture pressure at the shoe
        // (0.052 x 10 x 5000 + 2246.4 exceeds it): 3640 - 0.052 x 10 x 1000
        {20, 4000.0, 3120.0, "RESERVIOR FLUID"},
    };
    for (const Case& c : cases) {
        std::vector<CasingDepthRecord> records = InsideRecords();
        BuildInternalProfile(c.profile, {.work = w}, records);
        const CasingDepthRecord& r = InsideAt(records, c.md);
        EXPECT_NEAR(r.internalPressure, c.pressure, 1e-9) << c.profile << " at " << c.md;
        EXPECT_EQ(r.internalFluid, c.fluid) << c.profile << " at " << c.md;
        if (r.tvd > 0.0) {
            EXPECT_NEAR(r.internalEmw, r.internalPressure / (0.052 * r.tvd), 1e-9) << c.profile;
        }
    }
}

TEST(InternalProfilesTest, DrillingAheadHoldsTheNextSectionsMud) {
    // The string's own hole was drilled with 10.0 ppg; the next section is
    // drilled with 12.0 ppg at 0.5 ppg of circulating ECD, so at 4,000 ft TVD
    // the string holds 0.052 x (12.0 + 0.5) x 4,000 = 2,600 psi, not the
    // 0.052 x 10.5 x 4,000 = 2,184 psi of its own mud.
    LoadProfileWork w = InsideWork();
    w.nextMudWeight = 12.0;
    std::vector<CasingDepthRecord> records = InsideRecords();
    BuildInternalProfile(8, {.work = w}, records);
    EXPECT_NEAR(InsideAt(records, 4000.0).internalPressure, 2600.0, 1e-9);
    EXPECT_NEAR(InsideAt(records, 4000.0).internalEmw, 12.5, 1e-9);
}

// The displacement to gas and the gas over mud are kicks taken while the
// next section is drilled, in its 12.0 ppg mud (the string's own hole was
// drilled with 10.0). Ideal gas at 0.1 psi/ft; shoe 5,000 ft (fracture
// 14 ppg: 3,640 psi), influx 8,000 ft at 12 ppg: Pp = 4,992 psi. The kick
// presses with the larger of that and the mud plus the 0.5 ppg intensity,
// 0.052 x 12.5 x 8,000 = 5,200 psi (Bourgoyne et al., Applied Drilling
// Engineering, ch. 7): both columns hang from it, never from the pore
// pressure alone (208 psi light). Each column hangs from the shoe's
// pressure, with the weight of what stands in it (0.052 x 12 = 0.624
// psi/ft of mud).
// Displacement to gas, gas/mud interface at 3,000 ft MD:
//  - limited at the shoe (5,200 - 0.1 x 3,000 = 4,900 > 3,640): the shoe
//    3,640; gas up to the interface: 4,000 ft 3,540, 3,000 ft 3,440; the
//    mud above: 2,000 ft 3,440 - 0.624 x 1,000 = 2,816, 1,000 ft 2,192 (the
//    string's own mud would stand 104 and 208 psi higher);
//  - not limited: the shoe 4,900, the interface 4,900 - 0.1 x 2,000 =
//    4,700, 2,000 ft 4,700 - 624 = 4,076 (the pore alone: 4,692 and 3,868).
// Gas over mud (X = 5,200 - 0.624 x 3,000 = 3,328 at the shoe; the pore
// alone gave 3,120):
//  - 100 % evacuation (gas from the surface), not limited (3,640 > 3,328):
//    2,000 ft 3,328 - 0.1 x 3,000 = 3,028;
//  - fracture at the shoe 11 ppg (2,860 < 3,328), 50 % evacuation (L =
//    4,000 ft): the shoe 2,860, gas up to L: 4,500 ft 2,810, 4,000 ft
//    2,760; mud above: 2,000 ft 2,760 - 0.624 x 2,000 = 1,512.
TEST(InternalProfilesTest, DisplacementToGasAndGasOverMudHoldTheNextSectionsMud) {
    struct Case {
        int profile;
        bool limit;
        double shoeFracEmw, evacuation, md, pressure;
        const char* fluid;
    } cases[] = {
        {2, true, 14.0, 100.0, 1000.0, 2192.0, "MUD"},
        {2, true, 14.0, 100.0, 2000.0, 2816.0, "MUD"},
        {2, true, 14.0, 100.0, 4000.0, 3540.0, "GAS"},
        {2, true, 14.0, 100.0, 5000.0, 3640.0, "GAS"},
        {2, false, 14.0, 100.0, 2000.0, 4076.0, "MUD"},
        {2, false, 14.0, 100.0, 5000.0, 4900.0, "GAS"},
        {12, true, 14.0, 100.0, 2000.0, 3028.0, "GAS"},
        {12, true, 14.0, 100.0, 5000.0, 3328.0, "GAS"},
        {12, true, 11.0, 50.0, 2000.0, 1512.0, "MUD"},
        {12, true, 11.0, 50.0, 4500.0, 2810.0, "GAS"},
        {12, true, 11.0, 50.0, 5000.0, 2860.0, "GAS"},
    };
    for (const Case& c : cases) {
        LoadProfileWork w = InsideWork();
        w.nextMudWeight = 12.0;
        w.gasMudInterfaceMd = 3000.0;
        w.limitToFracAtShoe = c.limit ? 1 : 0;
        w.casingEvacuation = c.evacuation;
        w.atShoe.fracEmw = c.shoeFracEmw;
        w.atShoe.fracPressure = 0.052 * c.shoeFracEmw * 5000.0;
        w.atInflux.porePressure = 4992.0;
        std::vector<CasingDepthRecord> records = InsideRecords();
        BuildInternalProfile(c.profile, {.work = w, .realGas = false}, records);
        const CasingDepthRecord& r = InsideAt(records, c.md);
        EXPECT_NEAR(r.internalPressure, c.pressure, 1e-9) << c.profile << " at " << c.md;
        EXPECT_EQ(r.internalFluid, c.fluid) << c.profile << " at " << c.md;
    }
}

// A kick at the bottom of an open hole whose highest pore stands above it:
// the influx at 8,000 ft where the pore is 12.0 ppg (4,992 psi), 13.0 ppg
// higher up the open hole, the next section's 12.0 ppg mud and 0.5 ppg of
// kick intensity. The kick is taken with at least the open hole's largest
// underbalance, 1.0 ppg (Rabia, Well Engineering and Construction, kick
// tolerance): Pf = 0.052 x 13.0 x 8,000 = 5,408 psi for every kick load,
// as the well-control panel takes it (the bottom's own formation,
// 0.052 x 12.5 x 8,000 = 5,200 psi, is 208 psi light). Ideal gas at 0.1
// psi/ft, interface 3,000 ft, shoe 5,000 ft (fracture 14 ppg: 3,640 psi).
//  - Gas over mud, 100 % evacuation: X = 5,408 - 0.624 x 3,000 = 3,536 at
//    the shoe (below 3,640), 2,000 ft 3,536 - 0.1 x 3,000 = 3,236.
//  - Displacement to gas, not limited: the shoe 5,408 - 0.1 x 3,000 =
//    5,108, 2,000 ft 5,108 - 0.1 x 2,000 - 0.624 x 1,000 = 4,284.
//  - Gas kick, 50 bbl in 0.0702 bbl/ft (h = 712.25 ft), Gm = 0.624 psi/ft,
//    at 2,500 ft: B = 5,422.696 - 0.624 x 5,500 = 1,990.696, Gm (Pf + a) h
//    = 2,410,087, Px = 995.348 + sqrt(990,718 + 2,410,087) - 14.696 =
//    2,824.78 psi (2,640.78 from 5,200).
TEST(InternalProfilesTest, EveryKickLoadTakesTheOpenHolesLargestUnderbalanceAtTheBottom) {
    struct Case {
        int profile;
        bool limit;
        double md, pressure, tolerance;
    } cases[] = {
        {12, true, 5000.0, 3536.0, 1e-9}, {12, true, 2000.0, 3236.0, 1e-9}, {2, false, 5000.0, 5108.0, 1e-9},
        {2, false, 2000.0, 4284.0, 1e-9}, {5, true, 2500.0, 2824.78, 0.01},
    };
    for (const Case& c : cases) {
        LoadProfileWork w = InsideWork();
        w.nextMudWeight = 12.0;
        w.gasMudInterfaceMd = 3000.0;
        w.limitToFracAtShoe = c.limit ? 1 : 0;
        w.atShoe.fracEmw = 14.0;
        w.atShoe.fracPressure = 0.052 * 14.0 * 5000.0;
        w.atInflux.poreEmw = 12.0;
        w.atInflux.porePressure = 4992.0;
        w.openHolePoreEmw = 13.0;
        std::vector<CasingDepthRecord> records = InsideRecords();
        BuildInternalProfile(c.profile, {.work = w, .annularCapacity = 0.0702, .realGas = false}, records);
        EXPECT_NEAR(InsideAt(records, c.md).internalPressure, c.pressure, c.tolerance)
            << c.profile << " at " << c.md;
    }
}

// An independent column for the displacement to gas (profile 2), the gas
// over mud (profile 12) and the fracture at the shoe with gas above it
// (profile 4, all gas from the shoe's fracture pressure) of the InsideWork
// string, vertical, with the next
// section's 12.0 ppg mud: the open hole's column from the influx to the
// shoe (at the shoe's temperature), the fracture pressure at the shoe where
// the limit governs, then up the string gas below the boundary MD (the
// gas/mud interface, or the gas over mud's level) and mud above it. Gas by
// Heun's rule in 1 ft steps on the gas law of the tubular engine, the
// temperature straight from the records' 60 degF at the surface.
struct ReferenceColumn {
    int profile;
    LoadProfileWork w;
    bool realGas;
    CCasing_Design gasLaw;

    static double TemperatureAt(double tvd, double shoeTvd) { return 60.0 + 0.013 * std::min(tvd, shoeTvd); }
    double Gradient(double p, double tvd) const {
        return realGas ? gasLaw.GasGradientAtGauge(p, TemperatureAt(tvd, w.shoeTvd), w.gasGradient) : w.gasGradient;
    }
    // From a pressure at one TVD to another through one fluid.
    double Through(double p, double from, double to, bool gas) const {
        if (!gas)
            return p + 0.052 * w.nextMudWeight * (to - from);
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from))));
        const double h = (to - from) / steps;
        for (int i = 0; i < steps; ++i) {
            const double z = from + i * h;
            const double k1 = Gradient(p, z);
            const double k2 = Gradient(p + h * k1, z + h);
            p += 0.5 * h * (k1 + k2);
        }
        return p;
    }
    double Boundary() const {
        if (profile == 4)
            return 0.0;
        return profile == 2 ? w.gasMudInterfaceMd : (1.0 - w.casingEvacuation / 100.0) * w.nextShoeMd;
    }
    double AtShoe() const {
        if (profile == 4)
            return w.atShoe.fracPressure;
        // The kick's formation: the pore pressure at the influx, or the next
        // section's mud plus the kick intensity where that presses more.
        double p = std::max(w.atInflux.porePressure, 0.052 * (w.nextMudWeight + w.kickIntensity) * w.influxTvd);
        if (profile == 12) {
            p -= 0.052 * w.nextMudWeight * (w.influxTvd - w.shoeTvd);
        } else {
            const double b = std::clamp(Boundary(), w.shoeTvd, w.influxTvd);
            p = Through(Through(p, w.influxTvd, b, true), b, w.shoeTvd, false);
        }
        return w.limitToFracAtShoe != 0 ? std::min(p, w.atShoe.fracPressure) : p;
    }
    // The pressure at every TVD of `tvds` (deepest last), walked up once.
    std::vector<double> Up(const std::vector<double>& tvds) const {
        std::vector<double> out(tvds.size());
        double p = AtShoe(), z = w.shoeTvd;
        const double b = Boundary();
        for (size_t i = tvds.size(); i-- > 0;) {
            const double to = tvds[i];
            if (z > b && to < b) {
                p = Through(p, z, b, true);
                z = b;
            }
            p = Through(p, z, to, z > b || (z == b && to >= b));
            z = to;
            out[i] = p;
        }
        return out;
    }
};

// Each depth of the two columns against the reference over a sweep of the
// next section's mud (with the 0.5 ppg kick intensity from below the 12.8
// ppg pore at the influx to above it), the
// fracture pressure at the shoe (the limit governing and not), the
// interface or mud level (above the shoe, at it, below it, between two
// records), the limit on and off and the ideal and the real gas: the shoe
// always reads the pressure the column hangs from, nothing above a shoe
// held at its fracture pressure reads more, and a record is "GAS" below the
// boundary and "MUD" above it.
TEST(InternalProfilesTest, InsideColumnsHangFromTheShoeWithTheWeightOfWhatStandsInThem) {
    const double interfaces[] = {0.0, 1600.0, 3125.0, 5000.0, 6500.0};
    const double evacuations[] = {100.0, 70.0, 45.0, 37.5, 20.0, 0.0};
    for (int profile : {2, 4, 12})
      for (double nextMud : {11.0, 12.0, 12.3, 12.8, 13.5})
        for (bool realGas : {false, true})
            for (bool limit : {true, false})
                for (double fracEmw : {10.0, 11.5, 12.5, 14.0, 16.0, 19.0, 21.0})
                    for (size_t k = 0; k < (profile == 2 ? std::size(interfaces)
                                            : profile == 12 ? std::size(evacuations)
                                                            : 1);
                         ++k) {
                        LoadProfileWork w = InsideWork();
                        w.nextMudWeight = nextMud;
                        w.limitToFracAtShoe = limit ? 1 : 0;
                        w.atShoe.fracEmw = fracEmw;
                        w.atShoe.fracPressure = 0.052 * fracEmw * 5000.0;
                        w.atInflux.porePressure = 0.052 * 12.8 * 8000.0;
                        if (profile == 2)
                            w.gasMudInterfaceMd = interfaces[k];
                        else
                            w.casingEvacuation = evacuations[k];
                        std::vector<CasingDepthRecord> records = InsideRecords();
                        BuildInternalProfile(profile, {.work = w, .realGas = realGas}, records);
                        const ReferenceColumn reference{profile, w, realGas, {}};
                        std::vector<double> tvds;
                        for (const CasingDepthRecord& r : records)
                            tvds.push_back(r.tvd);
                        const std::vector<double> expected = reference.Up(tvds);
                        const double atShoe = reference.AtShoe();
                        SCOPED_TRACE("profile " + std::to_string(profile) + ", next mud " + std::to_string(nextMud) +
                                     (realGas ? ", real gas" : ", ideal gas") +
                                     (limit ? ", limited" : "") + ", fracture " + std::to_string(fracEmw) +
                                     " ppg, boundary " + std::to_string(reference.Boundary()) + " ft");
                        EXPECT_NEAR(records.back().internalPressure, atShoe, 1e-6);
                        for (size_t i = 0; i < records.size(); ++i) {
                            const CasingDepthRecord& r = records[i];
                            EXPECT_NEAR(r.internalPressure, expected[i], 0.01) << "at " << r.md;
                            EXPECT_LE(r.internalPressure, atShoe + 1e-6) << "at " << r.md;
                            EXPECT_EQ(r.internalFluid, r.md >= reference.Boundary() ? "GAS" : "MUD") << "at " << r.md;
                        }
                    }
}

TEST(InternalProfilesTest, TubingCasesCarryNoLoadBelowThePacker) {
    const LoadProfileWork w = InsideWork();
    const GridStringTable noPoreTable;
    const ExternalProfileInputs outside{.work = w, .poreTable = noPoreTable, .mdAtTvd = {}};
    for (int loadCase : {20, 21, 22, 23, 32, 34}) {
        const LoadCaseProfiles p = ProfilesForLoadCase(loadCase, w);
        std::vector<CasingDepthRecord> records = InsideRecords();
        BuildExternalProfile(p.externalProfile, outside, records);
        BuildInternalProfile(p.internalProfile, {.work = w}, records);
        for (const CasingDepthRecord& r : records) {
            if (r.md <= w.packerMd)
                continue;
            EXPECT_DOUBLE_EQ(r.internalPressure - r.externalPressure, 0.0) << loadCase << " at " << r.md;
            EXPECT_EQ(r.externalFluid, "RESERVIOR FLUID") << loadCase;
        }
    }
}

// A vertical 9 5/8 in string to 10,000 ft in 10.5 ppg mud, records every
// 1000 ft; tubing and packer at 9000 ft with 8.6 ppg packer fluid.
std::vector<CasingDepthRecord> DeepRecords() { return InsideRecords(10000, 1000); }

LoadProfileWork DeepWork() {
    LoadProfileWork w;
    w.mudWeight = 10.5;
    w.oilGasWeight = 2.5;
    w.shoeMd = w.shoeTvd = 10000.0;
    w.packerMd = w.packerTvd = 9000.0;
    w.packerFluidWeight = 8.6;
    w.perforationMd = w.perforationTvd = 9800.0;
    w.atPerforation = {0.052 * 9.0 * 9800.0, 9.0, 0.052 * 14.0 * 9800.0, 14.0};
    w.injectionPressure = 2000.0;
    w.injectionFluidWeight = 9.2;
    w.mudLossesMd = w.mudLossesTvd = 10000.0;
    w.atMudLosses = {0.052 * 8.6 * 10000.0, 8.6, 0.0, 0.0};
    return w;
}

TEST(InternalProfilesTest, EvacuationEmptiesTheTopOfThePipe) {
    // Gauge pressures: an empty pipe reads 0 psig. e % evacuation leaves the
    // mud level at e/100 x 10,000 ft.
    struct Case {
        int profile;
        double evacuation, md, pressure;
        const char* fluid;
    } cases[] = {
        // 40 %: empty to 4000 ft, then 0.052 x 10.5 x (TVD - 4000)
        {10, 40.0, 3000.0, 0.0, "ATM"},
        {10, 40.0, 5000.0, 546.0, "MUD"},
        {10, 40.0, 8000.0, 2184.0, "MUD"},
        {10, 40.0, 10000.0, 3276.0, "MUD"},
        // 100 %: empty to the shoe
        {10, 100.0, 0.0, 0.0, "ATM"},
        {10, 100.0, 9000.0, 0.0, "ATM"},
        {10, 100.0, 10000.0, 0.0, "MUD"},
        // 0 %: the full mud column, 0.052 x 10.5 x 10,000 = 5460 at the shoe
        {10, 0.0, 6000.0, 3276.0, "MUD"},
        {10, 0.0, 10000.0, 5460.0, "MUD"},
        // the tubing's evacuation: 2.5 ppg below 7000 ft at 70 %
        {25, 70.0, 6000.0, 0.0, "ATM"},
        {25, 70.0, 8000.0, 0.052 * 2.5 * 1000.0, "RESERVIOR FLUID"},
        // lost returns into an 8.6 ppg zone at the shoe (4472 psi): the
        // 10.5 ppg mud falls to 4472 / 0.546 = 8190 ft above it, the level at
        // 1810 ft; at 5000 ft 4472 - 0.546 x 5000 = 1742 psig
        {11, 0.0, 1000.0, 0.0, "ATM"},
        {11, 0.0, 5000.0, 1742.0, "MUD"},
    };
    for (const Case& c : cases) {
        LoadProfileWork w = DeepWork();
        w.casingEvacuation = w.tubingEvacuation = c.evacuation;
        std::vector<CasingDepthRecord> records = DeepRecords();
        BuildInternalProfile(c.profile, {.work = w}, records);
        const CasingDepthRecord& r = InsideAt(records, c.md);
        EXPECT_NEAR(r.internalPressure, c.pressure, 1e-9) << c.profile << " " << c.evacuation << " % at " << c.md;
        EXPECT_EQ(r.internalFluid, c.fluid) << c.profile << " " << c.evacuation << " % at " << c.md;
    }
    // Full evacuation: nothing inside the casing anywhere.
    std::vector<CasingDepthRecord> records = DeepRecords();
    BuildInternalProfile(9, {.work = DeepWork()}, records);
    for (const CasingDepthRecord& r : records)
        EXPECT_DOUBLE_EQ(r.internalPressure, 0.0) << r.md;
}

TEST(InternalProfilesTest, LostReturnsDropTheNextSectionsMud) {
    // Returns lost into an 8.6 ppg zone at 10,000 ft (4,472 psi) while the
    // next section is drilled with 12.0 ppg: the mud falls to 4,472 / 0.624
    // = 7,166.67 ft above the zone, its level at 2,833.33 ft; at 5,000 ft
    // 4,472 - 0.624 x 5,000 = 1,352 psig, where the string's own 10.5 ppg
    // stood at 1,810 ft and read 1,742 (390 psi less collapse load); at
    // 2,000 ft the 12.0 ppg column is empty, the 10.5 ppg one read 104 psig.
    // Without a next row the string's own mud is the one in the hole.
    struct Case {
        double nextMud, md, pressure;
        const char* fluid;
    } cases[] = {
        {12.0, 2000.0, 0.0, "ATM"},
        {12.0, 5000.0, 1352.0, "MUD"},
        {12.0, 10000.0, 4472.0, "MUD"},
        {0.0, 2000.0, 104.0, "MUD"},
        {0.0, 5000.0, 1742.0, "MUD"},
    };
    for (const Case& c : cases) {
        LoadProfileWork w = DeepWork();
        w.nextMudWeight = c.nextMud;
        std::vector<CasingDepthRecord> records = DeepRecords();
        BuildInternalProfile(11, {.work = w}, records);
        const CasingDepthRecord& r = InsideAt(records, c.md);
        EXPECT_NEAR(r.internalPressure, c.pressure, 1e-9) << c.nextMud << " ppg at " << c.md;
        EXPECT_EQ(r.internalFluid, c.fluid) << c.nextMud << " ppg at " << c.md;
    }
}

TEST(InternalProfilesTest, LeakAndInjectionColumnsGainPressureDownwards) {
    const LoadProfileWork w = DeepWork();
    std::vector<CasingDepthRecord> records = DeepRecords();
    // Tubing leak: 8.6 ppg packer fluid above the 9000 ft packer gains
    // 0.052 x 8.6 x 7000 = 3130.4 psi from 1000 to 8000 ft.
    BuildInternalProfile(17, {.work = w}, records);
    EXPECT_NEAR(InsideAt(records, 8000.0).internalPressure - InsideAt(records, 1000.0).internalPressure, 3130.4,
                1e-9);
    // V = 0.052 x 14 x 9800 - 0.052 x 2.5 x 0 = 7134.4 psi at the surface
    EXPECT_NEAR(InsideAt(records, 0.0).internalPressure, 7134.4, 1e-9);
    // Injection: below the packer the 9.2 ppg column under 2000 psi,
    // 2000 + 0.052 x 9.2 x 10,000 = 6784 psi at the shoe.
    BuildInternalProfile(18, {.work = w}, records);
    EXPECT_NEAR(InsideAt(records, 10000.0).internalPressure, 6784.0, 1e-9);
    EXPECT_NEAR(InsideAt(records, 10000.0).internalPressure - InsideAt(records, 9000.0).internalPressure,
                0.052 * 9.2 * 1000.0, 1e-9);
}

TEST(InternalProfilesTest, GasColumnsStayFinite) {
    LoadProfileWork w = InsideWork();
    w.gasMudInterfaceMd = 2000.0;
    w.casingEvacuation = 30.0;
    for (int limit : {0, 1}) {
        w.limitToFracAtShoe = limit;
        for (int profile : {2, 4, 5, 6, 12}) {
            std::vector<CasingDepthRecord> records = InsideRecords();
            BuildInternalProfile(profile, {.work = w, .annularCapacity = 0.0702}, records);
            for (const CasingDepthRecord& r : records) {
                EXPECT_TRUE(std::isfinite(r.internalPressure)) << profile << " at " << r.md;
                EXPECT_TRUE(std::isfinite(r.internalEmw)) << profile << " at " << r.md;
            }
        }
    }
    std::vector<CasingDepthRecord> records = InsideRecords();
    BuildInternalProfile(5, {.work = w, .annularCapacity = 0.0702}, records);
    EXPECT_EQ(InsideAt(records, 2500.0).internalFluid, "GAS KCIK");
}

// The gas kick at 2,500 ft by Boyle's law (Bourgoyne et al., Applied
// Drilling Engineering, ch. 7): 50 bbl taken at 8,000 ft in a 0.0702 bbl/ft
// annulus (h = 712.25 ft) under 10 ppg mud (Gm = 0.52 psi/ft), on absolute
// pressures (a = 14.696 psi) and shown gauge:
// Px = B/2 + sqrt(B^2/4 + Gm (Pf + a) h) - a, B = Pf + a - Gm (8,000 -
// 2,500). The formation presses with the larger of MW + KI and the pore
// pressure at the influx:
//  - pore 12.0 ppg above 10.5: Pf = 0.052 x 12 x 8,000 = 4,992.0,
//    B = 5,006.696 - 2,860.0 = 2,146.696, Gm (Pf + a) h = 1,854,332,
//    Px = 1,073.348 + sqrt(1,152,076 + 1,854,332) - 14.696 = 2,792.55 psi;
//  - pore 9.0 ppg below 10.5: Pf = 0.052 x 10.5 x 8,000 = 4,368.0,
//    B = 1,522.696, Gm (Pf + a) h = 1,623,221,
//    Px = 761.348 + sqrt(579,651 + 1,623,221) - 14.696 = 2,230.86 psi.
TEST(InternalProfilesTest, TheGasKickPressesWithThePorePressureWhereItExceedsMudAndIntensity) {
    struct Case {
        double poreEmw;
        double at2500;
    } cases[] = {{12.0, 2792.55}, {9.0, 2230.86}};
    for (const Case& c : cases) {
        LoadProfileWork w = InsideWork();
        w.atInflux.poreEmw = c.poreEmw;
        w.atInflux.porePressure = 0.052 * c.poreEmw * 8000.0;
        std::vector<CasingDepthRecord> records = InsideRecords();
        BuildInternalProfile(5, {.work = w, .annularCapacity = 0.0702}, records);
        EXPECT_NEAR(InsideAt(records, 2500.0).internalPressure, c.at2500, 0.01) << c.poreEmw << " ppg";
    }
}

// A horizontal well: vertical to the kick-off at 5,000 ft, built at
// 6 deg/100 ft (radius R = 5,729.578 / 6 = 954.930 ft) to 90 deg at the
// 6,500 ft shoe, TVD 5,000 + R = 5,954.930 ft, the TVD of the horizontal hole
// below it. On the build TVD = 5,000 + R sin(0.06 x (MD - 5,000)).
std::vector<CasingDepthRecord> HorizontalRecords() {
    constexpr double kRadius = 5729.5780 / 6.0;
    std::vector<CasingDepthRecord> records = InsideRecords(6500, 500);
    for (CasingDepthRecord& r : records)
        if (r.md > 5000.0)
            r.tvd = 5000.0 + kRadius * std::sin((r.md - 5000.0) * 0.06 * M_PI / 180.0);
    return records;
}

// A 50 bbl kick of 0.5 ppg intensity under 10 ppg mud (Gm = 0.52 psi/ft) in
// the 8 1/2 x 6 3/4 in hole (0.0259253 bbl/ft: h = 1,928.62 ft where it
// enters), gas 0.1 psi/ft. By Boyle's law (Bourgoyne et al., Applied
// Drilling Engineering, ch. 7) on absolute pressures the top at depth x reads
// Px = B/2 + sqrt(B^2/4 + Gm (Pf + a) h) - a, B = Pf + a - Gm (D - x),
// a = 14.696 psi, with the mud below
// the gas down to the influx at D; where the gas would need more height than
// the hole has below x, it fills the hole down to the influx and
// Px = Pf - 0.1 (D - x): never more than the formation pressure less the gas
// column.
//  - Horizontal, D = 5,954.930 ft: Pf = 0.052 x 10.5 x 5,954.930 =
//    3,251.39 psi. Surface: B = 169.52, Gm (Pf + a) h = 3,275,499,
//    Px = 84.76 + sqrt(7,185 + 3,275,499) - 14.70 = 1,881.88 psi (the gas,
//    3,327 ft high there, has the mud below it). At 6,000 ft MD (60 deg,
//    TVD 5,000 + R sin 60 = 5,826.993 ft) and at the shoe the gas would
//    reach below the hole (Boyle's law gives 4,000.62 and 4,056.04 psi, 25 %
//    above the formation pressure at the shoe): 3,251.39 - 0.1 x 127.94 =
//    3,238.60 and 3,251.39 psi.
//  - The same well drilled vertically to 10,000 ft, shoe at 6,500 ft:
//    Pf = 5,460.00, Gm (Pf + a) h = 5,490,471. Surface: B = 274.70,
//    Px = 137.35 + sqrt(18,864 + 5,490,471) - 14.70 = 2,469.85 psi; shoe:
//    B = 3,654.70, Px = 1,827.35 + sqrt(3,339,201 + 5,490,471) - 14.70 =
//    4,784.13 psi (the gas 2,200 ft high, 3,500 ft of mud-filled hole
//    below): Boyle's law alone, as before.
//  - A well that rises to TD with the influx at 5,900 ft TVD, above the
//    shoe: Pf = 0.052 x 10.5 x 5,900 = 3,221.40 psi; the gas does not come
//    down to the shoe, where the mud below the influx adds
//    0.52 x 54.93 = 28.56: 3,249.96 psi.
TEST(InternalProfilesTest, TheGasKickNeverStandsBelowTheHole) {
    const double capacity = (8.5 * 8.5 - 6.75 * 6.75) / 1029.4;
    struct Case {
        const char* what;
        bool horizontal;
        double influxTvd;
        std::vector<std::pair<double, double>> mdAndPressure;
    } cases[] = {
        {"horizontal", true, 5000.0 + 5729.5780 / 6.0, {{0.0, 1881.88}, {6000.0, 3238.60}, {6500.0, 3251.39}}},
        {"vertical", false, 10000.0, {{0.0, 2469.85}, {6500.0, 4784.13}}},
        {"rising to TD", true, 5900.0, {{6500.0, 3249.96}}},
    };
    for (const Case& c : cases) {
        LoadProfileWork w = InsideWork();
        w.shoeMd = 6500.0;
        w.influxTvd = c.influxTvd;
        w.atInflux.porePressure = 0.052 * 9.0 * c.influxTvd;
        std::vector<CasingDepthRecord> records = c.horizontal ? HorizontalRecords() : InsideRecords(6500, 500);
        BuildInternalProfile(5, {.work = w, .annularCapacity = capacity}, records);
        for (const auto& [md, pressure] : c.mdAndPressure)
            EXPECT_NEAR(InsideAt(records, md).internalPressure, pressure, 0.01) << c.what << " at " << md;
    }
}

// The gas-migration column is measured from the top of the string under
// design: with 10 ppg mud and 9 ppg oil/gas to the 4,800 ft perforations,
// 0.052 x 10 x (4000 - Tr) + 0.052 x 9 x 4800 at 4,000 ft. Which section or
// grid row is current takes no part.
TEST(InternalProfilesTest, ReferenceSectionOfTheLeakColumns) {
    LoadProfileWork w = InsideWork();
    w.limitToFracAtShoe = 0;
    struct Case {
        const char* what;
        std::vector<CasingStringRecord> sections;
        double tr;
    } cases[] = {
        {"a string from the surface",
         {{.topMd = 0.0, .bottomMd = 3000.0, .topTvd = 0.0}, {.topMd = 3000.0, .bottomMd = 5000.0, .topTvd = 3000.0}},
         0.0},
        {"one section", {{.topMd = 0.0, .bottomMd = 5000.0, .topTvd = 0.0}}, 0.0},
        {"a string hung at 2,000 ft",
         {{.topMd = 2000.0, .bottomMd = 3000.0, .topTvd = 2000.0}, {.topMd = 3000.0, .bottomMd = 5000.0, .topTvd = 3000.0}},
         2000.0},
        {"no sections", {}, 0.0},
    };
    for (const Case& c : cases) {
        std::vector<CasingDepthRecord> records = InsideRecords();
        BuildInternalProfile(20, {.work = w, .sections = &c.sections}, records);
        EXPECT_NEAR(InsideAt(records, 4000.0).internalPressure, 0.052 * 10.0 * (4000.0 - c.tr) + 0.052 * 9.0 * 4800.0,
                    1e-9)
            << c.what;
    }
}

TEST(InternalProfilesTest, NumbersOutsideTheTableWriteNothing) {
    const LoadProfileWork w = InsideWork();
    for (int profile : {-1, 15, 28}) {
        std::vector<CasingDepthRecord> records = InsideRecords();
        BuildInternalProfile(profile, {.work = w}, records);
        for (const CasingDepthRecord& r : records)
            EXPECT_TRUE(r.internalFluid.empty()) << profile;
    }
}

} // namespace
