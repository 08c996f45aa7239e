// The casing design calculation: depth grid, survey and section values,
// forces, tension sum and design check, checked against hand calculations
// and the API ratings of a 9 5/8 in string.

#include "engines/casing/CasingDesignCalculation.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/casing/ExternalProfiles.h"
#include "engines/casing/InternalProfiles.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

std::vector<double> Mds(const std::vector<CasingDepthRecord>& records) {
    std::vector<double> mds;
    for (const CasingDepthRecord& r : records)
        mds.push_back(r.md);
    return mds;
}

// 9 5/8 in 40 lb/ft: ID 8.835 in, steel area 11.454 sq in.
CasingStringRecord FortyPound(double topMd, double bottomMd) {
    CasingStringRecord s;
    s.topMd = topMd;
    s.bottomMd = bottomMd;
    s.od = 9.625;
    s.id = 8.835;
    s.unitWeight = 40.0;
    return s;
}

// The API ratings of one pipe from the reference table: burst and collapse
// in psi, body yield in lbf.
CasingStringRecord ApiRatedSection(const std::string& od, const std::string& weight, double bottomMd) {
    std::ifstream in(FixturePath("casing/api_casing_ratings.csv"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(od + "," + weight + ",", 0) != 0)
            continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');)
            f.push_back(cell);
        CasingStringRecord s;
        s.bottomMd = bottomMd;
        s.od = CAtof(f[0]);
        s.unitWeight = CAtof(f[1]);
        s.id = s.od - 2.0 * CAtof(f[2]);
        s.pipeCollapse = s.connectionCollapse = CAtof(f[7]);
        s.pipeBurst = s.connectionBurst = CAtof(f[8]);
        s.pipeTension = s.connectionTension = CAtof(f[9]) * 1000.0;
        return s;
    }
    ADD_FAILURE() << "no API row for " << od << " " << weight;
    return {};
}

TEST(CasingDesignCalculationTest, DepthGridAndKeyDepths) {
    EXPECT_EQ(Mds(CasingDepthGrid(1000.0)),
              (std::vector<double>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    const std::vector<double> at1050 = Mds(CasingDepthGrid(1050.0));
    ASSERT_EQ(at1050.size(), 12u);
    EXPECT_EQ(at1050[10], 1000.0);
    EXPECT_EQ(at1050[11], 1050.0);
    EXPECT_TRUE(CasingDepthGrid(-5.0).empty());

    std::vector<CasingDepthRecord> records = CasingDepthGrid(5000.0);
    LoadProfileWork w;
    w.tocMd = 3000.0;         // already a depth point
    w.floatCollarMd = 4960.0; // inserted
    w.perforationMd = 6000.0; // below the shoe: left out
    AddKeyDepths(records, {FortyPound(0.0, 3050.0), FortyPound(3050.0, 5000.0)}, w);
    const std::vector<double> mds = Mds(records);
    EXPECT_EQ(mds.size(), 53u);
    EXPECT_EQ(std::count(mds.begin(), mds.end(), 3000.0), 1);
    EXPECT_EQ(std::count(mds.begin(), mds.end(), 3050.0), 1);
    EXPECT_EQ(std::count(mds.begin(), mds.end(), 4960.0), 1);
    EXPECT_TRUE(std::is_sorted(mds.begin(), mds.end()));
}

TEST(CasingDesignCalculationTest, DoglegSeverity) {
    struct Case {
        double inc1, inc2, azi1, azi2, course, dls;
    } cases[] = {
        {0.0, 3.0, 0.0, 0.0, 100.0, 3.0},      // build
        {90.0, 90.0, 0.0, 3.0, 100.0, 3.0},    // turn in a horizontal hole
        {30.0, 30.0, 45.0, 45.0, 100.0, 0.0},  // straight
        {10.0, 20.0, 0.0, 0.0, 0.0, 0.0},      // no course length
        {0.0, 180.0, 0.0, 0.0, 100.0, 180.0},  // turned back on itself
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DoglegSeverity(c.inc1, c.inc2, c.azi1, c.azi2, c.course), c.dls, 1e-6)
            << c.inc1 << " " << c.inc2 << " " << c.azi1 << " " << c.azi2;
    // Stations so close that the cosine rounds above 1 still give a number.
    EXPECT_TRUE(std::isfinite(DoglegSeverity(30.0, 30.0000000001, 45.0, 45.0, 100.0)));
}

TEST(CasingDesignCalculationTest, TemperatureAt) {
    CasingTemperatureInputs f; // 60 degF, 1.3 degF/100 ft
    f.surfaceTemperature = 60.0;
    f.gradient = 1.3;
    EXPECT_NEAR(TemperatureAt(10000.0, 0, f), 190.0, 1e-9);
    EXPECT_NEAR(TemperatureAt(10000.0, 4, f), 190.0, 1e-9);
    EXPECT_NEAR(TemperatureAt(10000.0, 1, f), 0.95 * 190.0, 1e-9);

    CasingTemperatureInputs c; // the same well held in degC
    c.surfaceTemperature = 15.56;
    c.gradient = 0.72;
    c.celsius = true;
    EXPECT_NEAR(TemperatureAt(10000.0, 0, c), (15.56 + 72.0) * 1.8 + 32.0, 1e-9);

    CasingTemperatureInputs metres = f; // 1.3 per 30 m
    metres.lengthUnit = 3;
    EXPECT_NEAR(TemperatureAt(3280.8, 0, metres), 60.0 + 1.3 * 1000.0 / 30.0, 1e-9);

    CasingTemperatureInputs offshore = f; // 1000 ft of water cooling 2 degF/100 ft
    offshore.offshore = true;
    offshore.waterDepth = 1000.0;
    offshore.waterGradient = -2.0;
    EXPECT_NEAR(TemperatureAt(500.0, 0, offshore), 50.0, 1e-9);
    EXPECT_NEAR(TemperatureAt(3000.0, 0, offshore), 40.0 + 1.3 * 20.0, 1e-9);
    EXPECT_NEAR(TemperatureAt(3000.0, 3, offshore), TemperatureAt(3000.0, 0, offshore), 1e-9);

    // 1 degF/100 ft to 5000 ft, 2 to 10000 ft: 60 + 50 + 100 = 210 degF, an
    // effective 1.5 degF/100 ft.
    CasingTemperatureInputs layered = f;
    layered.multipleGradients = true;
    layered.gradientTable = {{}, {"", "5000", "1.0"}, {"", "10000", "2.0"}, {"", "", ""}};
    EXPECT_NEAR(TemperatureAt(10000.0, 0, layered), 210.0, 1e-9);
}

TEST(CasingDesignCalculationTest, SectionSurveyAndForces) {
    std::vector<CasingDepthRecord> records = CasingDepthGrid(5000.0);
    std::vector<CasingStringRecord> sections = {FortyPound(0.0, 3050.0), FortyPound(3050.0, 5000.0)};
    sections[1].unitWeight = 47.0;
    AddKeyDepths(records, sections, LoadProfileWork{});

    // Vertical: TVD = MD, no doglegs; a 9 5/8 in 40 lb/ft string run at
    // 100 ft/min stops with a 34 klbf stress wave.
    CasingDepthValueInputs vertical;
    vertical.runningSpeed = 100.0;
    FillDepthValues(records, sections, vertical);
    for (const CasingDepthRecord& r : records) {
        EXPECT_EQ(r.tvd, r.md);
        EXPECT_EQ(r.bendingForce, 0.0);
        EXPECT_EQ(r.unitWeight, r.md <= 3050.0 ? 40.0 : 47.0) << r.md;
    }
    EXPECT_EQ(std::lround(records[10].shockForce / 1000.0), 34);

    // Building 3 deg/100 ft from the surface: 72 klbf of bending.
    CasingDepthValueInputs building;
    building.stationAt = [](double md) { return CasingStation{md, 3.0 * md / 100.0 > 60.0 ? 60.0 : 3.0 * md / 100.0, 0.0}; };
    FillDepthValues(records, sections, building);
    EXPECT_NEAR(records[5].doglegSeverity, 3.0, 1e-6);
    EXPECT_EQ(std::lround(records[5].bendingForce / 1000.0), 72);
}

TEST(CasingDesignCalculationTest, BuoyancyAndTension) {
    std::vector<CasingDepthRecord> records = CasingDepthGrid(1000.0);
    FillDepthValues(records, {FortyPound(0.0, 1000.0)}, CasingDepthValueInputs{});
    for (CasingDepthRecord& r : records)
        r.internalDensity = r.externalDensity = 10.0;
    ApplyBuoyancy(records);
    const double bf = 1.0 - 10.0 / 65.5;
    EXPECT_NEAR(records[3].buoyancyFactor, bf, 1e-12);
    EXPECT_NEAR(records[3].intervalWeight, 100.0 * 40.0 * bf, 1e-9);
    EXPECT_EQ(records[0].intervalWeight, 0.0);

    // The deepest record holds the end force, each record above adds the
    // buoyed weight of the interval below it.
    SumStringTension(records, -100000.0, nullptr);
    EXPECT_DOUBLE_EQ(records.back().stringTension, -100000.0);
    EXPECT_NEAR(records.front().stringTension, -100000.0 + 1000.0 * 40.0 * bf, 1e-6);

    // A pipe without a wall floats nothing.
    std::vector<CasingDepthRecord> hollow = CasingDepthGrid(200.0);
    for (CasingDepthRecord& r : hollow) {
        r.od = r.id = 5.0;
        r.externalDensity = 12.0;
        r.unitWeight = 10.0;
        r.tvd = r.md;
    }
    ApplyBuoyancy(hollow);
    EXPECT_EQ(hollow[1].buoyancyFactor, 1.0);
}

TEST(CasingDesignCalculationTest, ServiceLoads) {
    // 50 degF warmer: -200 x 11.454 x 50 = -114.5 klbf.
    EXPECT_NEAR(ServiceThermalForce(9.625, 8.835, 100.0, 150.0) / 1000.0, -114.5, 0.05);

    CasingTemperatureInputs temperature;
    temperature.surfaceTemperature = 60.0;
    temperature.gradient = 1.3;
    const ServiceLoadTerms service{&temperature};
    std::vector<CasingDepthRecord> records = CasingDepthGrid(1000.0);
    FillDepthValues(records, {FortyPound(0.0, 1000.0)}, CasingDepthValueInputs{});
    for (CasingDepthRecord& r : records) {
        r.internalPressure = r.serviceInternalPressure = 0.052 * 10.0 * r.tvd;
        r.internalDensity = r.serviceInternalDensity = 10.0;
    }
    ApplyBuoyancy(records);
    SumStringTension(records, 0.0, nullptr);
    const std::vector<CasingDepthRecord> plain = records;

    // Equal service and load profiles add only the thermal force.
    SumStringTension(records, 0.0, &service);
    const CasingDepthRecord& r = records[4];
    const double thermal =
        ServiceThermalForce(r.od, r.id, TemperatureAt(r.tvd, 0, temperature), TemperatureAt(r.tvd, 1, temperature));
    EXPECT_NEAR(r.stringTension, plain[4].stringTension + thermal, 1e-6);

    // 1000 psi more inside in service balloons the pipe: +36.8 klbf.
    for (CasingDepthRecord& d : records)
        d.serviceInternalPressure = d.internalPressure + 1000.0;
    SumStringTension(records, 0.0, &service);
    EXPECT_NEAR((records[4].stringTension - plain[4].stringTension - thermal) / 1000.0, 36.8, 0.05);
}

TEST(CasingDesignCalculationTest, DesignCheck) {
    struct Case {
        const char* type;
        double internal, external, tension;
        double pipeDf, connDf;
    } cases[] = {
        // a burst load of 0.1 psi or less shows the design factors
        {"BURST", 0.1, 0.0, 0.0, 1.1, 1.1},
        {"BURST", 1200.0, 1000.0, 0.0, 6870.0 / 200.0, 6000.0 / 200.0},
        // any positive collapse load gives ratios
        {"COLLAPSE", 1000.0, 1000.05, 0.0, 4750.0 / 0.05, 4750.0 / 0.05},
        {"COLLAPSE", 1000.0, 1000.0, 0.0, 1.0, 1.0},
        {"TENSION", 0.0, 0.0, 200000.0, 1086000.0 / 200000.0, 900000.0 / 200000.0},
        {"TENSION", 0.0, 0.0, -5000.0, 1.6, 1.5},
    };
    for (const Case& c : cases) {
        std::vector<CasingDepthRecord> records(1);
        CasingDepthRecord& r = records[0];
        r.pipeBurst = 6870.0;
        r.connectionBurst = 6000.0;
        r.pipeCollapse = r.connectionCollapse = 4750.0;
        r.pipeTension = 1086000.0;
        r.connectionTension = 900000.0;
        r.internalPressure = c.internal;
        r.externalPressure = c.external;
        r.stringTension = c.tension;
        const std::string type = c.type;
        const double df = type == "BURST" ? 1.1 : type == "TENSION" ? 1.6 : 1.0;
        const double connDf = type == "TENSION" ? 1.5 : df;
        CheckDesign(records, type, df, connDf);
        EXPECT_NEAR(r.calculatedPipeDesignFactor, c.pipeDf, 1e-6) << c.type << " " << c.internal;
        EXPECT_NEAR(r.calculatedConnectionDesignFactor, c.connDf, 1e-6) << c.type << " " << c.internal;
        EXPECT_NEAR(r.pipeDesignLine, df * r.loadLine, 1e-9);
    }
}

TEST(CasingDesignCalculationTest, CollapseRatingUnderTheStringTension) {
    // 9 5/8 in 47 lb/ft N-80, API collapse 4750 psi without axial load.
    // Under 300,000 lbf, API 5C3's equivalent grade (worked by hand: sa
    // 22,104 psi, Ypa 66,624 psi, A 3.02619, B 0.059951, C 1554.97, plastic)
    // leaves 4,338 psi; compression and a section without a yield keep the
    // rating, and a lower rating typed by the engineer stays.
    struct Case {
        double yield, tension, typed, expected;
    } cases[] = {
        {80000.0, 300000.0, 4750.0, 4337.95},
        {80000.0, 0.0, 4750.0, 4750.0},
        {80000.0, -300000.0, 4750.0, 4750.0},
        {0.0, 300000.0, 4750.0, 4750.0},
        {80000.0, 300000.0, 4000.0, 4000.0},
    };
    for (const Case& c : cases) {
        std::vector<CasingDepthRecord> records(1);
        CasingDepthRecord& r = records[0];
        r.od = 9.625;
        r.id = 8.681;
        r.yieldStrength = c.yield;
        r.stringTension = c.tension;
        r.pipeCollapse = r.connectionCollapse = c.typed;
        RateCollapseUnderTension(records);
        EXPECT_NEAR(r.pipeCollapse, c.expected, 0.05) << c.yield << " " << c.tension << " " << c.typed;
        EXPECT_NEAR(r.connectionCollapse, c.expected, 0.05) << c.yield << " " << c.tension;
    }
}

TEST(CasingDesignCalculationTest, HelicalBucklingLoads) {
    // 9 5/8 in 40 lb/ft (I = pi/64 (9.625^4 - 8.835^4) = 122.196 in^4) in
    // 10 ppg mud, buoyed 40 x (1 - 10/65.5) / 12 = 2.8244 lb/in, in a
    // 12 1/4 in hole (r = 1.3125 in). At 30 deg: 2 sqrt(2) sqrt(3e7 x 122.196
    // x 2.8244 x 0.5 / 1.3125) = 177,637 lbf. Up to 10 deg the vertical
    // pipe's 5.55 (3e7 x 122.196 x 2.8244^2)^(1/3) = 17,099 lbf.
    const double w = 40.0 * (1.0 - 10.0 / 65.5) / 12.0;
    EXPECT_NEAR(HelicalBucklingLoad(122.19593, w, 30.0, 1.3125), 177637.5, 1.0);
    EXPECT_NEAR(HelicalBucklingLoad(122.19593, w, 5.0, 1.3125), 17099.1, 1.0);
    EXPECT_NEAR(HelicalBucklingLoad(122.19593, w, 10.0, 1.3125), 17099.1, 1.0);
}

// A 1000 ft string of 9 5/8 in 40 lb/ft in a 30 deg hole of 12 1/4 in,
// 10 ppg mud inside and out, set down with 200,000 lbf at the shoe; every
// 100 ft of hole adds 86.60 ft x 40 x 0.84733 = 2,935.2 lbf upwards.
std::vector<CasingDepthRecord> SetDownString(double temperature) {
    std::vector<CasingDepthRecord> records = CasingDepthGrid(1000.0);
    CasingStringRecord s = FortyPound(0.0, 1000.0);
    s.pipeBurst = s.connectionBurst = 5750.0;
    s.pipeCollapse = s.connectionCollapse = 3090.0;
    s.pipeTension = 916000.0;
    s.connectionTension = 737000.0;
    CasingDepthValueInputs inclined;
    inclined.stationAt = [](double md) { return CasingStation{md * std::cos(30.0 / 57.29577950560105), 30.0, 0.0}; };
    inclined.temperatureDerating = true;
    FillDepthValues(records, {s}, inclined);
    for (CasingDepthRecord& r : records) {
        r.internalDensity = r.externalDensity = 10.0;
        r.temperature = temperature;
        r.temperatureDerating = std::min(1.0, 1.0 - (temperature - 68.0) * 0.0003);
    }
    ApplyBuoyancy(records);
    SumStringTension(records, -200000.0, nullptr);
    return records;
}

TEST(CasingDesignCalculationTest, LoadOptionsChangeTheDesignCheck) {
    const CasingBoreAtMd hole = [](double) { return 12.25; };
    // All options off: the ratings as entered and the string tension as the
    // tension load, whatever the temperature, bending and compression.
    std::vector<CasingDepthRecord> off = SetDownString(250.0);
    off.back().bendingForce = 72151.6;
    ApplyLoadOptions(off, {}, hole);
    CheckDesign(off, "TENSION", 1.6, 1.6, {});
    EXPECT_DOUBLE_EQ(off.back().pipeTension, 916000.0);
    EXPECT_DOUBLE_EQ(off.back().loadLine, -200000.0);
    EXPECT_FALSE(off.back().buckled);

    // Temperature derating at 250 degF: 1 - 182 x 0.0003 = 0.9454 on every
    // rating; below 68 degF the grade's own ratings.
    struct Derating {
        double temperature, burst, collapse, tension;
    } deratings[] = {{250.0, 5436.05, 2921.286, 865986.4}, {40.0, 5750.0, 3090.0, 916000.0}};
    for (const Derating& d : deratings) {
        std::vector<CasingDepthRecord> records = SetDownString(d.temperature);
        ApplyLoadOptions(records, {.temperatureDerating = true}, hole);
        EXPECT_NEAR(records[4].pipeBurst, d.burst, 1e-6) << d.temperature;
        EXPECT_NEAR(records[4].connectionBurst, d.burst, 1e-6) << d.temperature;
        EXPECT_NEAR(records[4].pipeCollapse, d.collapse, 1e-6) << d.temperature;
        EXPECT_NEAR(records[4].connectionCollapse, d.collapse, 1e-6) << d.temperature;
        EXPECT_NEAR(records[4].pipeTension, d.tension, 1e-3) << d.temperature;
    }

    // Bending in a 3 deg/100 ft build: 7.272e-6 x 3e7 x 3 x 11.4538 x 9.625
    // = 72,152 lbf on top of 250,000 lbf of tension: 322,152 lbf, 916,000 /
    // 322,152 = 2.843.
    std::vector<CasingDepthRecord> bent = CasingDepthGrid(1000.0);
    CasingStringRecord section = FortyPound(0.0, 1000.0);
    section.pipeTension = 916000.0;
    CasingDepthValueInputs building;
    building.stationAt = [](double md) { return CasingStation{md, 3.0 * md / 100.0, 0.0}; };
    FillDepthValues(bent, {section}, building);
    for (CasingDepthRecord& r : bent)
        r.stringTension = 250000.0;
    CheckDesign(bent, "TENSION", 1.6, 1.6, {.bending = true});
    EXPECT_NEAR(bent[5].bendingForce, 72151.6, 1.0);
    EXPECT_NEAR(bent[5].loadLine, 322151.6, 1.0);
    EXPECT_NEAR(bent[5].calculatedPipeDesignFactor, 2.8434, 0.0001);
    CheckDesign(bent, "TENSION", 1.6, 1.6, {});
    EXPECT_DOUBLE_EQ(bent[5].loadLine, 250000.0) << "bending NO";

    // Buckling: compression beyond the 177,637 lbf helical load from the
    // shoe up to 300 ft (179,453 lbf there, 176,518 at 200 ft). At the shoe
    // the helix bends the pipe with OD r F / (4 I) = 9.625 x 1.3125 x 200,000
    // / (4 x 122.196) = 5,169 psi, x 11.4538 in^2 = 59,205 lbf; the tension
    // load is 200,000 + 59,205 lbf.
    std::vector<CasingDepthRecord> setDown = SetDownString(60.0);
    ApplyLoadOptions(setDown, {.buckling = true}, hole);
    CheckDesign(setDown, "TENSION", 1.6, 1.6, {.buckling = true});
    for (const CasingDepthRecord& r : setDown)
        EXPECT_EQ(r.buckled, r.md >= 300.0) << r.md;
    EXPECT_NEAR(setDown.back().bucklingForce, 59205.5, 1.0);
    EXPECT_NEAR(setDown.back().loadLine, 259205.5, 1.0);
    EXPECT_NEAR(setDown[2].bucklingForce, 0.0, 1e-12);
    EXPECT_NEAR(setDown[2].loadLine, -176518.2, 0.1);
    // Without a clearance the pipe cannot buckle into the wall.
    std::vector<CasingDepthRecord> tight = SetDownString(60.0);
    ApplyLoadOptions(tight, {.buckling = true}, [](double) { return 9.625; });
    EXPECT_FALSE(tight.back().buckled);
}

TEST(CasingDesignCalculationTest, PressureTestAgainstApiBurstRating) {
    // 9 5/8 in 47 lb/ft N-80 (API: burst 6870 psi, collapse 4750 psi, body
    // yield 1086 klbf), 10 ppg mud inside and out, 3000 psi at the surface:
    // the load is 3000 psi at every depth, 6870 / 3000 = 2.290.
    const CasingStringRecord section = ApiRatedSection("9.625", "47.0", 5000.0);
    EXPECT_NEAR(section.id, 8.681, 1e-9);
    std::vector<CasingDepthRecord> records = CasingDepthGrid(5000.0);
    FillDepthValues(records, {section}, CasingDepthValueInputs{});
    LoadProfileWork w;
    w.mudWeight = 10.0;
    w.surfacePressure = 3000.0;
    w.shoeMd = w.shoeTvd = 5000.0;
    const GridStringTable noPoreTable;
    BuildExternalProfile(0, {.work = w, .poreTable = noPoreTable, .mdAtTvd = {}}, records);
    BuildInternalProfile(7, {.work = w}, records);
    CheckDesign(records, "BURST", 1.1, 1.1);
    EXPECT_NEAR(records.front().calculatedPipeDesignFactor, 2.290, 0.0005);
    EXPECT_NEAR(records.back().calculatedPipeDesignFactor, 2.290, 0.0005);
}

} // namespace
