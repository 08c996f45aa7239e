// External pressure profiles on a vertical 5000 ft string, checked against
// hand calculations (0.052 x ppg x ft).

#include "engines/casing/ExternalProfiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Depth records every 250 ft from the surface to the 5000 ft shoe; pore
// 9.0 ppg, fracture 14.0 ppg, TVD = MD.
std::vector<CasingDepthRecord> VerticalRecords() {
    std::vector<CasingDepthRecord> records;
    for (int md = 0; md <= 5000; md += 250) {
        CasingDepthRecord r;
        r.md = r.tvd = md;
        r.poreEmw = 9.0;
        r.fracEmw = 14.0;
        r.porePressure = 0.052 * 9.0 * md;
        r.fracPressure = 0.052 * 14.0 * md;
        records.push_back(r);
    }
    return records;
}

// MW 10, lead 13.5 from 3000 ft, tail 15.8 from 4500 ft, mix water 8.6,
// shoe 5000 ft, prior shoe 2000 ft with 9.5 ppg mud.
LoadProfileWork VerticalWork() {
    LoadProfileWork w;
    w.mudWeight = 10.0;
    w.priorMudWeight = 9.5;
    w.tocMd = w.tocTvd = 3000.0;
    w.leadSlurryWeight = 13.5;
    w.tailTopMd = w.tailTopTvd = 4500.0;
    w.tailSlurryWeight = 15.8;
    w.mixWaterWeight = 8.6;
    w.seawaterDensity = 8.6;
    w.shoeMd = w.shoeTvd = 5000.0;
    w.priorShoeMd = w.priorShoeTvd = 2000.0;
    w.leadPresent = 1;
    w.tailPresent = 1;
    w.gasGradient = 0.1;
    w.packerFluidWeight = 9.0;
    w.atShoe = {0.052 * 9.0 * 5000.0, 9.0, 0.052 * 14.0 * 5000.0, 14.0};
    w.atPriorShoe = {0.052 * 9.0 * 2000.0, 9.0, 0.052 * 14.0 * 2000.0, 14.0};
    return w;
}

const CasingDepthRecord& At(const std::vector<CasingDepthRecord>& records, double md) {
    for (const CasingDepthRecord& r : records)
        if (r.md == md)
            return r;
    ADD_FAILURE() << "no record at " << md;
    return records.front();
}

std::vector<CasingDepthRecord> Build(int profile, const LoadProfileWork& w, const GridStringTable& pore = {}) {
    std::vector<CasingDepthRecord> records = VerticalRecords();
    BuildExternalProfile(profile, ExternalProfileInputs{w, pore, [](double tvd) { return tvd; }}, records);
    return records;
}

struct Expected {
    double md;
    double pressure;
    double emw;
    const char* fluid;
};

void ExpectRecords(const std::vector<CasingDepthRecord>& records, const std::vector<Expected>& expected) {
    for (const Expected& e : expected) {
        const CasingDepthRecord& r = At(records, e.md);
        EXPECT_NEAR(r.externalPressure, e.pressure, 1e-6) << e.md;
        EXPECT_NEAR(r.externalEmw, e.emw, 1e-4) << e.md;
        EXPECT_EQ(r.externalFluid, e.fluid) << e.md;
    }
}

TEST(ExternalProfilesTest, MudAndCementColumnsBehindTheString) {
    const LoadProfileWork w = VerticalWork();
    // 0.052 x (10 x 3000 + 13.5 x 1500 + 15.8 x 500) = 1560 + 1053 + 410.8.
    ExpectRecords(Build(1, w), {{3000.0, 1560.0, 10.0, "MUD"},
                                {4000.0, 2262.0, 13.5, "LEAD CMT"},
                                {5000.0, 3023.8, 15.8, "TAIL CMT"}});

    LoadProfileWork noLead = w;
    noLead.leadPresent = 0;
    ExpectRecords(Build(1, noLead), {{5000.0, 2600.0, 10.0, "MUD"}});

    // Mix water below the top of cement: 1560 + 0.052 x 8.6 x 1000.
    ExpectRecords(Build(5, w), {{2750.0, 1430.0, 10.0, "MUD"}, {4000.0, 2007.2, 8.6, "CEMENT MIX WATER"}});
    ExpectRecords(Build(0, w), {{5000.0, 2600.0, 10.0, "MUD"}});
}

TEST(ExternalProfilesTest, PorePressureProfiles) {
    const LoadProfileWork w = VerticalWork();
    // Profile 2: the smallest pore EMW from the prior shoe down, mix water above it.
    ExpectRecords(Build(2, w), {{1000.0, 0.052 * 9.0 * 2000.0 - 0.052 * 1000.0 * 8.6, 8.6, "MIX WATER"},
                                {3000.0, 1404.0, 9.0, "MIN PORE"}});
    LoadProfileWork deepPriorShoe = w;
    deepPriorShoe.priorShoeMd = deepPriorShoe.priorShoeTvd = 6000.0;
    EXPECT_EQ(At(Build(2, deepPriorShoe), 1000.0).externalEmw, 8.6); // sea water when no record qualifies

    ExpectRecords(Build(3, w), {{2750.0, 0.052 * 9.5 * 2750.0, 9.5, "PRIOR SHOE MUD"},
                                {3000.0, 1404.0, 9.0, "PORE PRESSURE"}});

    // Profile 8 with the cement above the prior shoe: the mud column's
    // pressure at the top of cement comes off the pore pressure.
    LoadProfileWork cementAbove = w;
    cementAbove.tocMd = cementAbove.tocTvd = 1000.0;
    cementAbove.cementAbovePriorShoe = 1;
    ExpectRecords(Build(8, cementAbove), {{500.0, 0.052 * 9.5 * 500.0, 9.5, "PRIOR SHOE MUD"},
                                          {1500.0, 0.052 * 9.0 * 1500.0 - 0.052 * 9.5 * 1000.0, 9.0,
                                           "PORE PRESSURE - MW PRESS"},
                                          {2000.0, 936.0, 9.0, "PORE PRESSURE"}});
    ExpectRecords(Build(8, w), {{500.0, 234.0, 9.0, "PORE PRESSURE"}});
}

TEST(ExternalProfilesTest, MinimumFormationPressureWithAMudDrop) {
    LoadProfileWork w = VerticalWork();
    w.allowMudDrop = 1;
    w.minEmwFromToc = 1;
    w.minOpenHoleEmw = 8.0;
    // Drop level 5000 - 8 x 3000 / 10 = 2600 ft; O = 0.052 x 8 x 400 = 166.4.
    // Above the level the annulus is empty: the atmosphere, 0 psi gauge like
    // every other pressure of the profiles and like the emptied pipe inside
    // (an absolute 14.5 psi there was 14.5 psi of collapse resistance that
    // an empty annulus does not give).
    const std::vector<CasingDepthRecord> records = Build(4, w);
    ExpectRecords(records, {{2750.0, 166.4 - 0.52 * 250.0, 36.4 / (0.052 * 2750.0), "MUD DROP PRESSURE"},
                            {3000.0, 0.052 * 8.0 * 3000.0, 8.0, "MIN PORE"},
                            {0.0, 0.0, 10.0, "ATMOSPHERIC"}});
    for (const CasingDepthRecord& r : records)
        if (r.md < 2600.0) {
            EXPECT_EQ(r.externalFluid, "ATMOSPHERIC") << r.md;
        }

    // The level never rises above the prior shoe: with the prior shoe at
    // 2800 ft the record at 2750 ft is atmospheric whatever its drop pressure.
    w.priorShoeMd = w.priorShoeTvd = 2800.0;
    ExpectRecords(Build(4, w), {{2750.0, 0.0, 0.0, "ATMOSPHERIC"}});
}

TEST(ExternalProfilesTest, PermeableZonesWithAMudDrop) {
    LoadProfileWork w = VerticalWork();
    w.allowMudDrop = 1;
    // Zones at 2500 ft (8.5 ppg, above the cement) and 4000 ft (9.5 ppg);
    // a zone above the prior shoe and an unmarked row are ignored.
    const GridStringTable pore = {{},
                                  {"", "1500", "1500", "600", "7.7", "YES"},
                                  {"", "2500", "2500", "1105", "8.5", "YES"},
                                  {"", "3500", "3500", "1600", "8.8", ""},
                                  {"", "4000", "4000", "1976", "9.5", "YES"},
                                  {"", "", "", "", "", ""}};
    // Drop level 5000 - 8.5 x 3000 / 10 = 2450 ft; Pc = 0.52 x 550 = 286.
    // Above it the emptied annulus reads the atmosphere, 0 psi gauge (not an
    // absolute 14.5 psi).
    const std::vector<CasingDepthRecord> records = Build(6, w, pore);
    ExpectRecords(records, {{2500.0, 26.0, 26.0 / (0.052 * 2500.0), "MUD DROP PRESSURE"},
                            {2750.0, 156.0, 156.0 / (0.052 * 2750.0), "MUD DROP PRESSURE"},
                            {2250.0, 0.0, 0.0, "ATMOSPHERIC"},
                            {3500.0, 286.0 + (1976.0 - 286.0) * 0.5, 1131.0 / (0.052 * 3500.0),
                             "ABOVE PERMEABLE ZONE"},
                            {4500.0, 0.052 * 9.5 * 4500.0, 9.5, "PERMEABLE ZONE"}});
    for (const CasingDepthRecord& r : records)
        if (r.md < 2450.0) {
            EXPECT_EQ(r.externalFluid, "ATMOSPHERIC") << r.md;
        }

    // Without zones below the cement: mix water on the column pressure.
    const GridStringTable shallowOnly(pore.begin(), pore.begin() + 3);
    ExpectRecords(Build(6, w, shallowOnly), {{4000.0, 286.0 + 0.052 * 8.6 * 1000.0,
                                              (286.0 + 0.052 * 8.6 * 1000.0) / (0.052 * 4000.0), "MIX WATER"}});
}

TEST(ExternalProfilesTest, SeaWaterThenALineToTheShoePorePressure) {
    LoadProfileWork w = VerticalWork();
    w.waterDepth = 500.0;
    // Mudline 0.052 x 8.6 x 500 = 223.6; shoe pore 2340.
    const double at2750 = 223.6 + (2250.0 / 4500.0) * (2340.0 - 223.6);
    ExpectRecords(Build(7, w), {{250.0, 111.8, 8.6, "SEA WATER"},
                                {2750.0, at2750, at2750 / (0.052 * 2750.0), "PORE PRESSURE"},
                                {5000.0, 2340.0, 9.0, "PORE PRESSURE"}});
}

TEST(ExternalProfilesTest, GasBelowAFracturedPriorShoe) {
    const LoadProfileWork w = VerticalWork();
    // F = 0.052 x 14 x 2000 = 1456.
    ExpectRecords(Build(9, w), {{1000.0, 1456.0 - 1000.0 * 0.1, 1356.0 / 52.0, "GAS"},
                                {3000.0, 1456.0 - 520.0, 936.0 / (0.052 * 3000.0), "GAS"},
                                {0.0, 1456.0 - 200.0, 0.1 / 0.052, "GAS"}});
}

TEST(ExternalProfilesTest, HydrostaticIsolationDepth) {
    LoadProfileWork w = VerticalWork();
    w.isolationMd = w.isolationTvd = 1000.0;
    // Isolation above the prior shoe: closed intervals, every record filled.
    ExpectRecords(Build(10, w), {{1000.0, 520.0, 10.0, "MUD"},
                                 {2000.0, 0.052 * 9.5 * 2000.0, 9.5, "PRIOR SHOE MUD"},
                                 {2250.0, 0.052 * 9.0 * 2250.0, 9.0, "PORE PRESSURE"}});

    // Isolation below both: the weakest formation at 3500 ft (12 ppg).
    w.isolationMd = w.isolationTvd = 4000.0;
    std::vector<CasingDepthRecord> records = VerticalRecords();
    for (CasingDepthRecord& r : records)
        if (r.md == 3500.0)
            r.fracEmw = 12.0;
    BuildExternalProfile(10, ExternalProfileInputs{w, {}, [](double tvd) { return tvd; }}, records);
    ExpectRecords(records, {{3000.0, 1456.0 - 260.0, 1196.0 / (0.052 * 3000.0), "ABOVE WEAK FORMATION"},
                            {3500.0, 0.052 * 9.0 * 3500.0, 9.0, "PORE PRESSURE"},
                            {4000.0, 1456.0 + 260.0, 1716.0 / (0.052 * 4000.0), "BELOW WEAK FORMATION"}});
}

TEST(ExternalProfilesTest, PackerFluidProfiles) {
    LoadProfileWork w = VerticalWork();
    w.packerMd = 4000.0;
    w.oilGasWeight = 2.0;
    w.perforationTvd = 5000.0;
    w.surfacePressure = 1000.0;
    ExpectRecords(Build(14, w), {{4000.0, 1872.0, 9.0, "PACKER FLUID"}});
    ExpectRecords(Build(17, w), {{3000.0, 1404.0, 9.0, "PACKER FLUID"}, {4500.0, 52.0, 9.0, "RESERVIOR FLUID"}});
    ExpectRecords(Build(18, w), {{3000.0, 2404.0, 9.0, "PACKER FLUID"}});
}

TEST(ExternalProfilesTest, EveryProfileLeavesEveryRecordFiniteAndNamed) {
    LoadProfileWork w = VerticalWork();
    w.allowMudDrop = 1;
    w.minEmwFromPriorShoe = 1;
    w.minOpenHoleEmw = 9.0;
    w.isolationMd = w.isolationTvd = 2000.0;
    const GridStringTable pore = {{}, {"", "3500", "3500", "1638", "9.0", "YES"}, {"", "", "", "", "", ""}};
    for (int goodCement : {0, 1})
        for (int profile : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18}) {
            w.goodCementJob = goodCement;
            for (const CasingDepthRecord& r : Build(profile, w, pore)) {
                EXPECT_TRUE(std::isfinite(r.externalPressure)) << profile << " at " << r.md;
                EXPECT_TRUE(std::isfinite(r.externalEmw)) << profile << " at " << r.md;
                EXPECT_FALSE(r.externalFluid.empty()) << profile << " at " << r.md;
            }
        }
    // Profile 11 and numbers outside the list write nothing.
    for (int profile : {11, -1, 19})
        for (const CasingDepthRecord& r : Build(profile, w, pore))
            EXPECT_TRUE(r.externalFluid.empty());
}

} // namespace
