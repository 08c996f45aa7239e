// External pressure profiles on a vertical 5000 ft string, checked against
// hand calculations (0.052 x ppg x ft).

#include "engines/casing/ExternalProfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

std::vector<CasingDepthRecord> Build(int profile, const LoadProfileWork& w, const GridStringTable& pore = {},
                                     std::vector<std::string>* notes = nullptr) {
    std::vector<CasingDepthRecord> records = VerticalRecords();
    const std::vector<std::string> said =
        BuildExternalProfile(profile, ExternalProfileInputs{w, pore, [](double tvd) { return tvd; }}, records);
    if (notes)
        *notes = said;
    return records;
}

bool Says(const std::vector<std::string>& notes, const std::string& words) {
    for (const std::string& note : notes)
        if (note.find(words) != std::string::npos)
            return true;
    return false;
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
    const std::vector<CasingDepthRecord> noCement = Build(1, noLead);
    ExpectRecords(noCement, {{5000.0, 2600.0, 10.0, "MUD"}});
    EXPECT_NE(At(noCement, 5000.0).externalNote.find("no top of cement"), std::string::npos)
        << "a blank top of cement is said at the shoe";
    EXPECT_TRUE(At(Build(1, w), 5000.0).externalNote.empty());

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
    std::vector<std::string> notes;
    EXPECT_EQ(At(Build(2, deepPriorShoe, {}, &notes), 1000.0).externalEmw, 8.6); // sea water when no record qualifies
    EXPECT_TRUE(Says(notes, "sea water taken")) << "the sea water stands in with a word";
    Build(2, w, {}, &notes);
    EXPECT_TRUE(notes.empty());

    ExpectRecords(Build(3, w), {{2750.0, 0.052 * 9.5 * 2750.0, 9.5, "PRIOR SHOE MUD"},
                                {3000.0, 1404.0, 9.0, "PORE PRESSURE"}});

    // Profile 8 with the cement above the prior shoe: inside the prior
    // casing the set cement's mix water hangs from the mud at the top of
    // cement, 0.052 x 9.5 x 1000 = 494 psi, + 0.052 x 8.6 x 500 = 223.6 at
    // 1500 ft (the pore pressure less the mud's gave 702 - 494 = 208).
    LoadProfileWork cementAbove = w;
    cementAbove.tocMd = cementAbove.tocTvd = 1000.0;
    cementAbove.cementAbovePriorShoe = 1;
    ExpectRecords(Build(8, cementAbove), {{500.0, 0.052 * 9.5 * 500.0, 9.5, "PRIOR SHOE MUD"},
                                          {1500.0, 494.0 + 223.6, 8.6, "CEMENT MIX WATER"},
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

TEST(ExternalProfilesTest, SeaWaterThenThePorePressureBelowTheMudline) {
    LoadProfileWork w = VerticalWork();
    w.waterDepth = 500.0;
    // Sea water to the mudline, 0.052 x 8.6 x 250 = 111.8 psi at 250 ft;
    // below it the formation's own pore pressure: 0.052 x 9.0 x 2750 =
    // 1287 psi at 2750 ft (a line from the mudline's 223.6 to the shoe's
    // 2340 psi gave 1281.8).
    ExpectRecords(Build(7, w), {{250.0, 111.8, 8.6, "SEA WATER"},
                                {500.0, 234.0, 9.0, "PORE PRESSURE"},
                                {2750.0, 1287.0, 9.0, "PORE PRESSURE"},
                                {5000.0, 2340.0, 9.0, "PORE PRESSURE"}});
}

TEST(ExternalProfilesTest, GasAboveAFracturedPriorShoeAndMudBelowIt) {
    LoadProfileWork w = VerticalWork();
    // F = 0.052 x 14 x 2000 = 1456; gas of 0.1 psi/ft above; below the
    // prior shoe the 10 ppg mud gains 0.52 psi/ft: 1456 + 520 = 1976 psi at
    // 3000 ft (the column losing pressure downwards read 936).
    ExpectRecords(Build(9, w), {{1000.0, 1456.0 - 1000.0 * 0.1, 1356.0 / 52.0, "GAS"},
                                {2000.0, 1456.0, 14.0, "GAS"},
                                {3000.0, 1456.0 + 520.0, 1976.0 / (0.052 * 3000.0), "MUD"},
                                {5000.0, 1456.0 + 1560.0, 3016.0 / (0.052 * 5000.0), "MUD"},
                                {0.0, 1456.0 - 200.0, 0.1 / 0.052, "GAS"}});
    // A prior shoe at the surface (the first string): the mud column from
    // the atmosphere, 0.052 x 10 x 5000 = 2600 psi at the shoe, whatever the
    // fracture table reads at the surface.
    w.priorShoeMd = w.priorShoeTvd = 0.0;
    w.atPriorShoe = {0.0, std::nan(""), 0.0, std::nan("")};
    ExpectRecords(Build(9, w), {{2500.0, 1300.0, 10.0, "MUD"}, {5000.0, 2600.0, 10.0, "MUD"}});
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
    // Below the packer the reservoir's 2600 psi at the 5000 ft perforations
    // less 0.052 x 2 x 500 = 52 psi of its fluid up to 4500 ft (the column
    // from 0 at the perforations read 52 psi).
    w.atPerforation = {2600.0, 10.0, 0.0, 0.0};
    ExpectRecords(Build(17, w), {{3000.0, 1404.0, 9.0, "PACKER FLUID"},
                                 {4500.0, 2548.0, 2548.0 / (0.052 * 4500.0), "RESERVIOR FLUID"}});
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
                EXPECT_GE(r.externalPressure, 0.0) << profile << " at " << r.md;
                EXPECT_TRUE(std::isfinite(r.externalEmw)) << profile << " at " << r.md;
                EXPECT_FALSE(r.externalFluid.empty()) << profile << " at " << r.md;
            }
        }
    // Profile 11 and numbers outside the list write nothing.
    for (int profile : {11, -1, 19})
        for (const CasingDepthRecord& r : Build(profile, w, pore))
            EXPECT_TRUE(r.externalFluid.empty());
}

// With no top of cement typed the mud stands to the shoe. At the shoe the
// mud column, 0.052 x 9.5 x 5000 = 2470 psi for profile 3, meets the pore
// pressure the rule gives there, 0.052 x 9.0 x 5000 = 2340: a collapse load
// takes the higher (the pore pressure alone understated it by 130 psi), a
// burst load the lower, any other the column.
TEST(ExternalProfilesTest, ABlankTopOfCementLeavesTheMudToTheShoeAndSaysSo) {
    LoadProfileWork w = VerticalWork();
    w.leadPresent = 0;
    struct Case {
        int profile;
        ExternalLoadSide side;
        Expected shoe, above; // at 5000 and 4750 ft
    };
    const Expected priorMud{4750.0, 0.052 * 9.5 * 4750.0, 9.5, "PRIOR SHOE MUD"};
    const Expected mud{4750.0, 0.052 * 10.0 * 4750.0, 10.0, "MUD"};
    for (const Case& c : {Case{3, ExternalLoadSide::Collapse, {5000.0, 2470.0, 9.5, "PRIOR SHOE MUD"}, priorMud},
                          Case{3, ExternalLoadSide::Any, {5000.0, 2470.0, 9.5, "PRIOR SHOE MUD"}, priorMud},
                          Case{3, ExternalLoadSide::Burst, {5000.0, 2340.0, 9.0, "PORE PRESSURE"}, priorMud},
                          Case{8, ExternalLoadSide::Collapse, {5000.0, 2470.0, 9.5, "PRIOR SHOE MUD"}, priorMud},
                          Case{5, ExternalLoadSide::Collapse, {5000.0, 2600.0, 8.6, "CEMENT MIX WATER"}, mud},
                          Case{1, ExternalLoadSide::Burst, {5000.0, 2600.0, 10.0, "MUD"}, mud}}) {
        SCOPED_TRACE(c.profile);
        LoadProfileWork cement = w;
        cement.cementAbovePriorShoe = c.profile == 8 ? 1 : 0;
        std::vector<CasingDepthRecord> records = VerticalRecords();
        ExternalProfileInputs inputs{cement, {}, [](double tvd) { return tvd; }};
        inputs.side = c.side;
        BuildExternalProfile(c.profile, inputs, records);
        ExpectRecords(records, {c.shoe, c.above});
        EXPECT_NE(At(records, 5000.0).externalNote.find("no top of cement"), std::string::npos);
        EXPECT_TRUE(At(records, 4750.0).externalNote.empty());
    }
    // Typed, the shoe stands in the cement: the pore pressure.
    ExpectRecords(Build(3, VerticalWork()), {{5000.0, 2340.0, 9.0, "PORE PRESSURE"}});
}

// Without a mud drop the mud stands to the surface, inside the prior casing
// too: 0.052 x 10 x 1000 = 520 psi at 1000 ft (it read the atmosphere above
// the prior shoe).
TEST(ExternalProfilesTest, PermeableZonesWithoutADropKeepTheMudToTheSurface) {
    const LoadProfileWork w = VerticalWork();
    const std::vector<CasingDepthRecord> records = Build(6, w);
    EXPECT_NEAR(At(records, 1000.0).externalPressure, 520.0, 1e-9);
    EXPECT_NEAR(At(records, 2750.0).externalPressure, 1430.0, 1e-9);
    EXPECT_NEAR(At(records, 4000.0).externalPressure, 1560.0 + 0.052 * 8.6 * 1000.0, 1e-9);
}

// No column holds less than the atmosphere, and where one would the results
// say so: mix water of 12 ppg above a prior shoe held at 9 ppg pore pressure
// (936 psi at 2000 ft) reaches 0 psi 1500 ft above it; higher up the
// annulus is empty.
TEST(ExternalProfilesTest, NoColumnFallsBelowTheAtmosphere) {
    LoadProfileWork w = VerticalWork();
    w.mixWaterWeight = 12.0;
    std::vector<std::string> notes;
    const std::vector<CasingDepthRecord> records = Build(2, w, {}, &notes);
    ExpectRecords(records, {{250.0, 0.0, 0.0, "ATMOSPHERIC"},
                            {1000.0, 936.0 - 0.052 * 12.0 * 1000.0, 12.0, "MIX WATER"}});
    EXPECT_TRUE(Says(notes, "below the surface")) << "the emptied annulus is said";
}

// A depth without a pore pressure in the open hole: profile 2 takes the
// lower of the known lowest and the sea water, and says so.
TEST(ExternalProfilesTest, APorePressureMissingInTheOpenHoleIsSaid) {
    LoadProfileWork w = VerticalWork();
    w.seawaterDensity = 8.5;
    std::vector<CasingDepthRecord> records = VerticalRecords();
    for (CasingDepthRecord& r : records)
        if (r.md == 3000.0)
            r.poreEmw = r.porePressure = std::nan("");
    const std::vector<std::string> notes =
        BuildExternalProfile(2, ExternalProfileInputs{w, {}, [](double tvd) { return tvd; }}, records);
    EXPECT_NEAR(At(records, 4000.0).externalPressure, 0.052 * 8.5 * 4000.0, 1e-9);
    EXPECT_TRUE(Says(notes, "pore pressure missing")) << "no pore value is filled without a word";
}

} // namespace
