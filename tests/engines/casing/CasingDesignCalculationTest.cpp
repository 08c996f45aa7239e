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
#include <string>
#include <utility>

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
    EXPECT_NEAR(TemperatureAt(1000.0 / 0.3048, 0, metres), 60.0 + 1.3 * 1000.0 / 30.0, 1e-9); // 1000 m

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

// The correlations of the drilling and cementing temperatures hold
// Fahrenheit coefficients: a Celsius project's inputs reach them in degF,
// so the same well gives the same temperatures in either unit. By hand at
// 8,000 ft for 60 degF and 1.3 degF/100 ft: static 164; circulating
// (1.342 - 0.2228 x 1.3) x 164 + 33.54 x 1.3 - 102.1 = 114.08904; cementing
// 114.08904 + 0.25 x (164 - 114.08904) = 126.56678; drilling 0.95 x 164.
TEST(CasingDesignCalculationTest, TemperaturesAreTheSameInEveryUnit) {
    CasingTemperatureInputs f;
    f.surfaceTemperature = 60.0;
    f.gradient = 1.3;
    CasingTemperatureInputs c = f;
    c.celsius = true;
    c.surfaceTemperature = (60.0 - 32.0) / 1.8;
    c.gradient = 1.3 / 1.8;
    EXPECT_NEAR(TemperatureAt(8000.0, 0, f), 164.0, 1e-9);
    EXPECT_NEAR(TemperatureAt(8000.0, 1, f), 0.95 * 164.0, 1e-9);
    EXPECT_NEAR(TemperatureAt(8000.0, 2, f), 126.56678, 1e-9);
    for (double tvd : {1000.0, 4000.0, 8000.0})
        for (int profile : {0, 1, 2, 3})
            EXPECT_NEAR(TemperatureAt(tvd, profile, c), TemperatureAt(tvd, profile, f), 1e-9)
                << profile << " at " << tvd;
}

// A gradient table is a column of layers: each adds its own gradient over
// the part of it above the depth. 60 degF at the surface, 2.0 degF/100 ft to
// 2,000 ft, 1.4 to 5,000 ft, 1.0 to 10,000 ft: 60 + 20 = 80 at 1,000 ft,
// 60 + 40 + 14 = 114 at 3,000 ft, 60 + 40 + 42 + 30 = 172 at 8,000 ft, and
// below the table the last layer's gradient, 212 at 12,000 ft. One
// effective gradient (192 - 60) / 100 would give 99.6 at 3,000 ft. The
// cementing correlation reads the mean gradient above the depth, 54 / 30 =
// 1.8 at 3,000 ft: circulating (1.342 - 0.2228 x 1.8) x 114 + 33.54 x 1.8 -
// 102.1 = 65.54144, cementing 65.54144 + 0.25 x (114 - 65.54144) = 77.65608.
TEST(CasingDesignCalculationTest, GradientTableLayers) {
    CasingTemperatureInputs layered;
    layered.surfaceTemperature = 60.0;
    layered.multipleGradients = true;
    layered.gradientTable = {{}, {"", "2000", "2.0"}, {"", "5000", "1.4"}, {"", "10000", "1.0"}, {"", "", ""}};
    const std::pair<double, double> staticAt[] = {{0.0, 60.0}, {1000.0, 80.0}, {3000.0, 114.0}, {8000.0, 172.0},
                                                  {12000.0, 212.0}};
    for (const auto& [tvd, expected] : staticAt)
        EXPECT_NEAR(TemperatureAt(tvd, 0, layered), expected, 1e-9) << tvd;
    EXPECT_NEAR(TemperatureAt(3000.0, 2, layered), 77.65608, 1e-9);
    EXPECT_NEAR(TemperatureAt(3000.0, 1, layered), 0.95 * 114.0, 1e-9);
    // The same layers in degC (1.8 degF per degC) give the same temperatures.
    CasingTemperatureInputs celsius = layered;
    celsius.celsius = true;
    celsius.surfaceTemperature = (60.0 - 32.0) / 1.8;
    celsius.gradientTable = {{}, {"", "2000", FormatFixed(2.0 / 1.8, 12)}, {"", "5000", FormatFixed(1.4 / 1.8, 12)},
                             {"", "10000", FormatFixed(1.0 / 1.8, 12)}, {"", "", ""}};
    EXPECT_NEAR(TemperatureAt(3000.0, 2, celsius), 77.65608, 1e-6);
    EXPECT_NEAR(TemperatureAt(8000.0, 0, celsius), 172.0, 1e-6);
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

    // Equal service and load profiles on a string free to its deepest
    // point add the thermal force alone, one force along the free length.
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
    // The drilling profile runs 5 % below the static one: mean change over
    // 0-1000 ft -0.05 x (60 + 1.3 x 5) = -3.325 degF, 200 x 11.4538 x 3.325.
    SumStringTension(records, 0.0, &service);
    for (size_t k : {size_t{1}, size_t{4}, size_t{10}})
        EXPECT_NEAR(records[k].stringTension - plain[k].stringTension, 200.0 * 11.453776 * 3.325, 0.01) << k;

    // 1000 psi more inside in service balloons the pipe: +36.8 klbf.
    for (CasingDepthRecord& d : records)
        d.serviceInternalPressure = d.internalPressure + 1000.0;
    SumStringTension(records, 0.0, &service);
    EXPECT_NEAR((records[4].stringTension - plain[4].stringTension - 200.0 * 11.453776 * 3.325) / 1000.0, 36.78,
                0.01);
}

// A string held at the wellhead and cemented from 6,000 ft to its 8,000 ft
// shoe cannot change its length between the two, so its warming and its
// ballooning add one force along that free length, from the mean changes
// over it (Bourgoyne et al., Applied Drilling Engineering, ch. 7; Lubinski's
// ballooning with Poisson's ratio 0.3); below the top of cement each depth
// keeps its own. 9 5/8 in 40 lb/ft: As 11.45378, Ai 61.30600 sq in.
TEST(CasingDesignCalculationTest, ServiceLoadsBetweenTheWellheadAndTheTopOfCement) {
    struct Case {
        const char* what;
        bool cooling;         // 60 degF + the gradient static, 5 % cooler in service
        double surfacePressure, serviceWeight; // service: this column over 10 ppg
        bool twoSections;     // 47 lb/ft below 3000 ft
        std::vector<std::pair<double, double>> forceAt; // MD, added force (lbf)
        double gradient = 1.3; // degF/100 ft
    } cases[] = {
        // mean change over 0-6000 ft: -0.05 x (60 + 1.3 x 30) = -4.95 degF;
        // -200 x 11.45378 x -4.95 = 11,339.2 lbf; at 7000 ft its own
        // -0.05 x (60 + 91) = -7.55 degF, 17,295.2 lbf.
        {"a cooled string", true, 0.0, 10.0, false,
         {{100.0, 11339.24}, {1000.0, 11339.24}, {3000.0, 11339.24}, {6000.0, 11339.24}, {7000.0, 17295.20}}},
        // 12 ppg with 500 psi over 10 ppg inside: dPi = 500 + 0.104 z, mean
        // 812 psi over 0-6000 ft; 0.6 x 61.306 x 812 = 29,868.3 lbf; at 7000
        // ft 0.6 x 61.306 x 1228 = 45,170.3 lbf.
        {"ballooning", false, 500.0, 12.0, false,
         {{100.0, 29868.28}, {1000.0, 29868.28}, {3000.0, 29868.28}, {7000.0, 45170.26}}},
        // The same cooling over 3000 ft of 40 lb/ft (As 11.45378) and 3000 ft
        // of 47 lb/ft (As 13.57236): the force that holds the length is
        // 200 x 4.95 x 6000 / (3000 / 11.45378 + 3000 / 13.57236) =
        // 5,940,000 / 482.960 = 12,299.2 lbf, the same in both sections.
        {"a cooled string of two sections", true, 0.0, 10.0, true,
         {{1000.0, 12299.16}, {4000.0, 12299.16}}},
        // 1.6 degF/100 ft: mean change -0.05 x (60 + 1.6 x 30) = -5.4 degF,
        // 200 x 11.45378 x 5.4 = 12,370.1 lbf at 100 ft as at 3,000 ft; the
        // change at 100 ft alone, -0.05 x 61.6, would give 7,055.5.
        {"a cooled string at 1.6 degF/100 ft", true, 0.0, 10.0, false, {{100.0, 12370.08}, {3000.0, 12370.08}},
         1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CasingTemperatureInputs temperature;
        temperature.surfaceTemperature = c.cooling ? 60.0 : 0.0;
        temperature.gradient = c.cooling ? c.gradient : 0.0;
        std::vector<CasingStringRecord> sections = {FortyPound(0.0, 8000.0)};
        if (c.twoSections) {
            sections = {FortyPound(0.0, 3000.0), FortyPound(3000.0, 8000.0)};
            sections[1].id = 8.681;
            sections[1].unitWeight = 47.0;
        }
        std::vector<CasingDepthRecord> records = CasingDepthGrid(8000.0);
        FillDepthValues(records, sections, CasingDepthValueInputs{});
        for (CasingDepthRecord& r : records) {
            r.internalPressure = 0.052 * 10.0 * r.tvd;
            r.serviceInternalPressure = c.surfacePressure + 0.052 * c.serviceWeight * r.tvd;
        }
        ServiceLoadTerms service{&temperature};
        service.topOfCementMd = 6000.0;
        const std::vector<double> forces = ServiceForces(records, service);
        ASSERT_EQ(forces.size(), records.size());
        for (const auto& [md, force] : c.forceAt) {
            const size_t k = static_cast<size_t>(md / 100.0);
            ASSERT_EQ(records[k].md, md);
            EXPECT_NEAR(forces[k], force, 0.02) << "at " << md;
        }
        // The tension sum carries the hanging weight and adds the force once.
        SumStringTension(records, 0.0, &service);
        EXPECT_NEAR(records[10].stringTension - records[11].stringTension - records[11].intervalWeight, 0.0, 1e-6);
    }
}

// Running in hole a sudden stop sends a stress wave down the string on top
// of its buoyed weight (Bourgoyne et al., Applied Drilling Engineering,
// ch. 7): 244.5 mm (9 5/8 in) 53.5 lb/ft P-110, ID 8.535 in, As 15.54649
// sq in, run at 100 ft/min: 100/60 x sqrt(3e7 x 15.54649 x 53.5 / 32.174) =
// 46,414.1 lbf. Vertical to 7,000 ft in 10 ppg: buoyed weight 7000 x 53.5 x
// (1 - 10/65.5) = 317,324.4 lbf; API body yield 1,710 klbf: 1,710,000 /
// 363,738.5 = 4.701 at the top (5.389 without the shock); at the shoe the
// shock alone, 36.84.
TEST(CasingDesignCalculationTest, RunningInHoleCarriesTheShock) {
    CasingStringRecord section = FortyPound(0.0, 7000.0);
    section.id = 8.535;
    section.unitWeight = 53.5;
    section.pipeTension = section.connectionTension = 1710000.0;
    std::vector<CasingDepthRecord> records = CasingDepthGrid(7000.0);
    CasingDepthValueInputs values;
    values.runningSpeed = 100.0;
    FillDepthValues(records, {section}, values);
    for (CasingDepthRecord& r : records)
        r.internalDensity = r.externalDensity = 10.0;
    ApplyBuoyancy(records);
    SumStringTension(records, 0.0, nullptr);
    EXPECT_NEAR(records.front().shockForce, 46414.09, 0.01);
    EXPECT_NEAR(records.front().stringTension, 317324.43, 0.01);

    CasingLoadOptions running;
    running.runningShock = true;
    CheckDesign(records, "TENSION", 1.6, 1.6, running);
    EXPECT_NEAR(records.front().loadLine, 363738.52, 0.01);
    EXPECT_NEAR(records.front().calculatedPipeDesignFactor, 4.7012, 0.0001);
    EXPECT_NEAR(records.back().loadLine, 46414.09, 0.01);
    EXPECT_NEAR(records.back().calculatedPipeDesignFactor, 36.842, 0.001);
    // The other axial cases hang the weight alone.
    CheckDesign(records, "TENSION", 1.6, 1.6);
    EXPECT_NEAR(records.front().calculatedPipeDesignFactor, 5.3888, 0.0001);
}

// The triaxial check (API TR 5C3 / ISO 10400 triaxial yield): yield over the
// von Mises stress at the bore. 9 5/8 in 47 lb/ft N-80 (ID 8.681 in, As
// 13.57236 sq in) with 6,000 psi inside and 200,000 lbf of compression:
// Lame hoop at the bore 6000 x (23.16016 + 18.83994) / 4.32022 = 58,330.6
// psi, radial -6,000, axial -14,735.8; von Mises sqrt(0.5 x ((-14735.8 -
// 58330.6)^2 + (58330.6 + 6000)^2 + (-6000 + 14735.8)^2)) = 69,113.8 psi,
// 80,000 / 69,113.8 = 1.158. The API burst 6,870 / 6,000 = 1.145 passes 1.1,
// the collapse and the tension carry no load, the triaxial 1.25 fails.
TEST(CasingDesignCalculationTest, TriaxialDesignFactor) {
    std::vector<CasingDepthRecord> records(1);
    CasingDepthRecord& r = records[0];
    r.od = 9.625;
    r.id = 8.681;
    r.yieldStrength = 80000.0;
    r.pipeBurst = r.connectionBurst = 6870.0;
    r.pipeCollapse = r.connectionCollapse = 4750.0;
    r.pipeTension = r.connectionTension = 1086000.0;
    r.internalPressure = 6000.0;
    r.stringTension = -200000.0;
    struct Check {
        const char* type;
        double factor;
    } checks[] = {{"BURST", 1.1}, {"COLLAPSE", 1.0}, {"TENSION", 1.6}};
    for (const Check& c : checks) {
        CheckDesign(records, c.type, c.factor, c.factor, {}, 1.25);
        EXPECT_GE(r.calculatedPipeDesignFactor, c.factor) << c.type << " passes";
        EXPECT_NEAR(r.triaxialDesignFactor, 1.15751, 0.00001) << c.type;
        EXPECT_EQ(r.triaxialRequiredFactor, 1.25);
        EXPECT_TRUE(r.triaxialFailed) << c.type;
    }
    // Without a required factor nothing fails; without a load the factor
    // required stands, as for the other checks; without a yield no number.
    CheckDesign(records, "BURST", 1.1, 1.1, {}, 0.0);
    EXPECT_FALSE(r.triaxialFailed);
    CasingDepthRecord idle = r;
    idle.internalPressure = 0.0;
    idle.stringTension = 0.0;
    EXPECT_EQ(TriaxialDesignFactor(idle, 0.0, 0.0, false, 1.25), 1.25);
    idle.yieldStrength = 0.0;
    EXPECT_TRUE(std::isnan(TriaxialDesignFactor(idle, 100000.0, 0.0, false, 1.25)));
    // Bending loads both fibres: 100,000 lbf of tension with a 50,000 lbf
    // bending force is checked at 150,000 lbf, 80,000 x 13.57236 / 150,000.
    CasingDepthRecord bent = idle;
    bent.yieldStrength = 80000.0;
    EXPECT_NEAR(TriaxialDesignFactor(bent, 100000.0, 50000.0, false, 1.25), 80000.0 * 13.572359 / 150000.0, 1e-5);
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

// The pressure inside a pipe acts on its bore, the pressure outside on its
// larger outer surface: what collapses the wall is the equivalent external
// pressure pe - (1 - 2t/D) pi = pe - (d/D) pi (API 5C3, ISO 10400, collapse
// with internal pressure), more than the plain difference by 2t/D of the
// pressure inside. Worked by hand for common strings, empty, part full and
// full; a record without its geometry keeps the plain difference.
TEST(CasingDesignCalculationTest, CollapseLoadIsTheEquivalentExternalPressure) {
    struct Case {
        const char* what;
        double od, id, external, internal;
        double load; // psi, by hand
    };
    const Case cases[] = {
        // d/D = 8.681 / 9.625 = 0.901922
        {"9 5/8 in 47 lb/ft, evacuated", 9.625, 8.681, 5000.0, 0.0, 5000.0},
        {"9 5/8 in 47 lb/ft, part full", 9.625, 8.681, 5000.0, 3000.0, 5000.0 - 2705.766},
        // d/D = 6.276 / 7 = 0.896571: equal pressures still load the wall
        {"7 in 26 lb/ft, equal pressures", 7.0, 6.276, 6000.0, 6000.0, 620.571},
        // d/D = 12.415 / 13.375 = 0.928224
        {"13 3/8 in 72 lb/ft, lighter inside", 13.375, 12.415, 4200.0, 3900.0, 4200.0 - 3620.074},
        {"no geometry", 0.0, 0.0, 4200.0, 3900.0, 300.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CasingDepthRecord> records(1);
        CasingDepthRecord& r = records[0];
        r.od = c.od;
        r.id = c.id;
        r.pipeCollapse = 4750.0;
        r.connectionCollapse = 4000.0;
        r.externalPressure = c.external;
        r.internalPressure = c.internal;
        CheckDesign(records, "COLLAPSE", 1.0, 1.0);
        EXPECT_NEAR(r.loadLine, c.load, 0.01);
        EXPECT_NEAR(r.calculatedPipeDesignFactor, 4750.0 / c.load, 1e-4 * 4750.0 / c.load);
        EXPECT_NEAR(r.calculatedConnectionDesignFactor, 4000.0 / c.load, 1e-4 * 4000.0 / c.load);
    }
}

TEST(CasingDesignCalculationTest, CollapseRatingUnderTheStringTension) {
    // 9 5/8 in 47 lb/ft N-80, API collapse 4,754.04 psi without axial load
    // (typed 4,750, the API table's rounding). Under 300,000 lbf, API 5C3's
    // equivalent grade (worked by hand: sa 22,104 psi, Ypa 66,624 psi,
    // A 3.02619, B 0.059951, C 1554.97, plastic) leaves 4,337.95 psi, 91.25 %
    // of the unloaded rating; a typed rating falls in that proportion:
    // 4,750 x 4,337.95 / 4,754.04 = 4,334.27, and a derated pipe typed 4,000
    // rates 3,649.91 (the least of the typed and the loaded API figure kept
    // the whole 4,000). Compression and a section without a yield keep the
    // rating.
    struct Case {
        double yield, tension, typed, expected;
    } cases[] = {
        {80000.0, 300000.0, 4750.0, 4334.27},
        {80000.0, 0.0, 4750.0, 4750.0},
        {80000.0, -300000.0, 4750.0, 4750.0},
        {0.0, 300000.0, 4750.0, 4750.0},
        {80000.0, 300000.0, 4000.0, 3649.91},
    };
    for (const Case& c : cases) {
        std::vector<CasingDepthRecord> records(1);
        CasingDepthRecord& r = records[0];
        r.od = 9.625;
        r.id = 8.681;
        r.yieldStrength = c.yield;
        r.stringTension = c.tension;
        r.pipeCollapse = r.connectionCollapse = c.typed;
        RateUnderTension(records, false);
        EXPECT_NEAR(r.pipeCollapse, c.expected, 0.05) << c.yield << " " << c.tension << " " << c.typed;
        EXPECT_NEAR(r.connectionCollapse, c.expected, 0.05) << c.yield << " " << c.tension;
    }
}

// Each record's collapse rating is worked at its own pressure inside as well
// as its string tension: API TR 5C3 / ISO 10400 reduce the grade by
// r = (Sa + pi) / Yp (the engine's hand-worked cases give the figures):
//  - 7 in 29 lb/ft P-110 typed 8,530 psi at Sa 44,000 psi (371,774.8 lbf
//    on 8.44943 in^2): 7,094.18 empty, 6,899.29 with 4,000 psi inside,
//    6,690.09 with 8,000; with no tension and 4,000 inside, 8,443.34.
//  - 9 5/8 in 47 lb/ft N-80 typed 4,750 psi: at Sa 20,000 and 3,000 inside
//    4,315.16; in compression (Sa -10,000) 3,000 inside reduces nothing
//    (r < 0) and the typed rating stays; 15,000 inside leaves r 0.0625 and
//    4,681.20. At Sa 60,000 and 20,000 inside, r 1: collapse 0, yet the
//    pipe has not yielded in tension (Sa / Yp 0.75) and is not marked so.
//  - Hot (derated 0.9, yield 72,000), typed 4,750 x 0.9 = 4,275: at Sa
//    20,000 and 3,000 inside r = 23,000 / 72,000 = 0.319444, Ypa 57,689.96,
//    A 2.998498, B 0.0554293, C 1,286.999: plastic 3,998.20 (4,086.39
//    empty); the API rating of the hot pipe unloaded is 72,000 (3.043682 /
//    20.39195 - 0.0626715) - 1,715.956 = 4,518.34.
// The typed ratings (8,530 and 4,750 are the API tables' roundings of
// 8,531.64 and 4,754.04) fall in the proportion the API rating falls,
// typed x API(Ypa) / API(Yp): 4,750 x 4,315.16 / 4,754.04 = 4,311.50, and
// hot 4,275 x 3,998.20 / 4,518.34 = 3,782.87.
// Burst is that of the tension alone: below yield the typed 6,870 stays.
TEST(CasingDesignCalculationTest, CollapseRatingAtTheRecordsPressureInside) {
    struct Case {
        double od, id, yield, typed, axialStress, inside;
        bool derate;
        double collapse, unloaded; // API, loaded and unloaded (at temperature)
    } cases[] = {
        {7.0, 6.184, 110000.0, 8530.0, 44000.0, 0.0, false, 7094.18, 8531.64},
        {7.0, 6.184, 110000.0, 8530.0, 44000.0, 4000.0, false, 6899.29, 8531.64},
        {7.0, 6.184, 110000.0, 8530.0, 44000.0, 8000.0, false, 6690.09, 8531.64},
        {7.0, 6.184, 110000.0, 8530.0, 0.0, 4000.0, false, 8443.34, 8531.64},
        {9.625, 8.681, 80000.0, 4750.0, 20000.0, 3000.0, false, 4315.16, 4754.04},
        {9.625, 8.681, 80000.0, 4750.0, -10000.0, 3000.0, false, 4754.04, 4754.04},
        {9.625, 8.681, 80000.0, 4750.0, -10000.0, 15000.0, false, 4681.20, 4754.04},
        {9.625, 8.681, 80000.0, 4750.0, 60000.0, 20000.0, false, 0.0, 4754.04},
        {9.625, 8.681, 80000.0, 4750.0, 20000.0, 3000.0, true, 3998.20, 4518.34},
        {9.625, 8.681, 80000.0, 4750.0, 20000.0, 0.0, true, 4086.39, 4518.34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.od) + " in at Sa " + std::to_string(c.axialStress) + ", pi " +
                     std::to_string(c.inside) + (c.derate ? ", hot" : ""));
        std::vector<CasingDepthRecord> records(1);
        CasingDepthRecord& r = records[0];
        r.od = c.od;
        r.id = c.id;
        r.yieldStrength = c.yield;
        r.temperatureDerating = 0.9;
        r.stringTension = c.axialStress * 3.141592654 / 4.0 * (c.od * c.od - c.id * c.id);
        r.internalPressure = c.inside;
        r.pipeCollapse = r.connectionCollapse = c.typed;
        r.pipeBurst = 6870.0;
        ApplyLoadOptions(records, {.temperatureDerating = c.derate}, [](double) { return 12.25; });
        RateUnderTension(records, c.derate);
        const double typed = c.typed * (c.derate ? 0.9 : 1.0);
        EXPECT_NEAR(r.pipeCollapse, typed * c.collapse / c.unloaded, 0.01);
        EXPECT_NEAR(r.connectionCollapse, typed * c.collapse / c.unloaded, 0.01);
        EXPECT_NEAR(r.pipeBurst, c.derate ? 6870.0 * 0.9 : 6870.0, 1e-9);
        EXPECT_FALSE(r.yieldedInTension);
    }
}

TEST(CasingDesignCalculationTest, HotPipeIsRatedOnTheEllipseOfItsDeratedYield) {
    // 9 5/8 in 47 lb/ft N-80 (As 13.57236 in^2, D/t 20.39195, (D/t - 1) /
    // (D/t)^2 = 0.0466341), ratings typed 4,750 psi collapse and 6,870 psi
    // burst, derated by 0.9 where hot: the yield there is 72,000 psi. Worked
    // by hand on API TR 5C3's ellipse, r = Sa / Yp:
    //  - Sa 68,400 psi (0.855 of 80,000): cold, Ypa = 80,000 (sqrt(1 -
    //    0.75 x 0.855^2) - 0.4275) = 19,568.76, yield-strength collapse
    //    (D/t under its limit 23.06) 2 x 19,568.76 x 0.0466341 = 1,825.15.
    //    Hot, r = 0.95: Ypa = 72,000 (0.568441 - 0.475) = 6,727.74, whose
    //    bore yields at 2 x 6,727.74 x 0.0466341 = 627.48 psi (not the cold
    //    1,825.15 x 0.9 = 1,642.63); burst not lowered, 6,870 x 0.9.
    //  - Sa 79,200 psi (0.99): cold, not yet yielded (Ypa 1,576.69, 147.06
    //    psi) and the burst branch 1.0097 leaves 6,870. Hot, r = 1.1: yielded,
    //    collapse 0, burst 6,183 x (0.55 + sqrt(0.0925)) = 5,281.14.
    // The typed collapse ratings fall as the API rating does at their
    // temperature: cold 4,750 x 1,825.15 / 4,754.04 = 1,823.60 and
    // 4,750 x 147.06 / 4,754.04 = 146.93; hot 4,275 x 627.48 / 4,518.34
    // (the API rating of 72,000 psi unloaded) = 593.69.
    struct Case {
        double axialStress;
        bool derate;
        double collapse, burst;
        bool yielded;
    } cases[] = {
        {68400.0, false, 1823.60, 6870.0, false},
        {68400.0, true, 593.69, 6183.0, false},
        {79200.0, false, 146.93, 6870.0, false},
        {79200.0, true, 0.0, 5281.14, true},
    };
    const double steel = 3.141592654 / 4.0 * (9.625 * 9.625 - 8.681 * 8.681);
    for (const Case& c : cases) {
        std::vector<CasingDepthRecord> records(1);
        CasingDepthRecord& r = records[0];
        r.od = 9.625;
        r.id = 8.681;
        r.yieldStrength = 80000.0;
        r.temperatureDerating = 0.9;
        r.stringTension = c.axialStress * steel;
        r.pipeCollapse = r.connectionCollapse = 4750.0;
        r.pipeBurst = 6870.0;
        ApplyLoadOptions(records, {.temperatureDerating = c.derate}, [](double) { return 12.25; });
        RateUnderTension(records, c.derate);
        EXPECT_NEAR(r.pipeCollapse, c.collapse, 0.01) << c.axialStress << (c.derate ? " hot" : " cold");
        EXPECT_NEAR(r.connectionCollapse, c.collapse, 0.01) << c.axialStress << (c.derate ? " hot" : " cold");
        EXPECT_NEAR(r.pipeBurst, c.burst, 0.01) << c.axialStress << (c.derate ? " hot" : " cold");
        EXPECT_EQ(r.yieldedInTension, c.yielded) << c.axialStress << (c.derate ? " hot" : " cold");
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
