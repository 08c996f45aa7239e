#include "engines/wellsite_tools/JarChecklistFormulas.h"

#include "base/BitUnits.h"
#include "base/Units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SurveyStation Station(double md, double inclination) {
    SurveyStation s;
    s[kStationMd] = md;
    s[kStationInclination] = inclination;
    s[kStationTvd] = md;
    return s;
}

// Collars only, 100 lb/ft, 10,000 ft long: the weight is the same at every height.
JarWeightInputs CollarsInVerticalHole() {
    JarWeightInputs inputs;
    inputs.records = BuildJarStringRecords(
        {{"#"}, {"1", "Collars", "6.5", "2.8125", "", "", "100", "9", "10000", "10000"}}, 1.0, 1.0);
    inputs.buoyancyFactor = 0.85;
    inputs.holeDepth = 10000.0;
    return inputs;
}

} // namespace

TEST(JarComponentType, NamesAndStoredCodes) {
    struct Case {
        const char* text;
        int type;
    };
    const Case cases[] = {{"Bit", 1},  {"Jar", 12},  {"Accelerator", 13}, {"Reamer", 18}, {"11", 12},
                          {"0", 1},    {"jar", -1},  {"", -1},            {"Jar ", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(ComponentTypeIndex(c.text), c.type) << c.text;
    EXPECT_STREQ(ComponentTypeName(11), "Drill Pipe / HWDP");
    EXPECT_STREQ(ComponentTypeName(19), "");
}

TEST(JarStringRecords, WeightLookupAlongTheString) {
    const std::vector<JarStringRecord> records = BuildJarStringRecords(
        {{"#"},
         {"1", "Bit", "8.5", "2.5", "", "", "120", "0", "1", "1"},
         {"2", "No weight", "6.5", "2.5", "", "", "", "9", "50", "51"},
         {"3", "Collars", "6.5", "2.8125", "", "", "91.8", "9", "300", "301"},
         {"4", "HWDP", "5", "3", "", "", "49.3", "10", "900", "1201"}},
        1.0, 1.0);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_NEAR(records[1].area, (6.5 * 6.5 - 2.8125 * 2.8125) * 3.141592654 / 4, 1e-9);
    EXPECT_EQ(records[2].typeIndex, kJarTypeDrillPipe);
    struct Case {
        double height;
        double weight;
    };
    const Case cases[] = {{0, 120}, {1, 120}, {1.5, 91.8}, {301, 91.8}, {302, 49.3}, {5000, 49.3}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(JarUnitWeightAt(records, c.height), c.weight) << c.height;
    EXPECT_DOUBLE_EQ(JarUnitWeightAt({}, 5), 0.0);
}

TEST(JarChecklist, NeutralPointInAVerticalHole) {
    // 100 lb/ft x 0.85 = 0.085 klbs a foot: 20 klbs are carried by 20 /
    // 0.085 = 235.294 ft, the neutral point at MD 10,000 - 235.294 =
    // 9,764.706 ft (not at a whole foot: in metres a whole metre is 3.28 ft).
    const JarWeightInputs inputs = CollarsInVerticalHole();
    EXPECT_NEAR(CalcNeutralPoint(inputs, 20.0), 10000.0 - 20.0 / 0.085, 1e-9);
    EXPECT_DOUBLE_EQ(CalcNeutralPoint(inputs, 0.0), 10000.0);
    EXPECT_DOUBLE_EQ(CalcNeutralPoint(inputs, 5000.0), 0.0); // the string never carries it
    EXPECT_DOUBLE_EQ(CalcNeutralPoint(JarWeightInputs{}, 20.0), 0.0);
    // 200.5 ft of collars carry 200.5 x 0.085 = 17.0425 klbs; the other
    // 2.9575 on 49.3 lb/ft HWDP (0.041905 klbs a foot) take 70.576 ft more:
    // 10,000 - 271.076 = 9,728.924 ft.
    JarWeightInputs twoSizes = inputs;
    twoSizes.records = BuildJarStringRecords({{"#"},
                                              {"1", "Collars", "6.5", "2.8125", "", "", "100", "9", "200.5", "200.5"},
                                              {"2", "HWDP", "5", "3", "", "", "49.3", "10", "9799.5", "10000"}},
                                             1.0, 1.0);
    EXPECT_NEAR(CalcNeutralPoint(twoSizes, 20.0), 10000.0 - 200.5 - (20.0 - 17.0425) / 0.041905, 1e-9);
    EXPECT_NEAR(CalcNeutralPoint(twoSizes, 20.0), 9728.924, 0.0005);
}

TEST(JarChecklist, InclinationReducesTheCarriedWeight) {
    JarWeightInputs inputs = CollarsInVerticalHole();
    inputs.actual = {Station(0, 60), Station(20000, 60)};
    // cos 60 = 0.5: twice the length, 470.588 feet.
    EXPECT_NEAR(CalcNeutralPoint(inputs, 20.0), 10000.0 - 20.0 / 0.0425, 1e-6);
    EXPECT_NEAR(CalcBuoyedWeightToHeight(inputs, 100.0, 10000.0), 100 * 0.085 * 0.5, 1e-6);
    EXPECT_NEAR(CalcBuoyedWeightToHeight(CollarsInVerticalHole(), 100.0, 10000.0), 8.5, 1e-9);
    EXPECT_DOUBLE_EQ(CalcBuoyedWeightToHeight(CollarsInVerticalHole(), 20000.0, 10000.0), 0.0);
}

TEST(JarChecklist, TheBhaBelowTheLastSurveyCarriesWeightAtItsInclination) {
    // A metric hole at 30 deg whose last survey is 100 m above the bit at
    // 4,100 m; a 100 kg/m BHA in 1.20 sg mud (buoyancy factor (65.5 - 1.20 x
    // 8.3454) / 65.5 = 0.847, shown 0.85), 10 t on the bit, tonnes with metres
    // (u = 1). Lubinski: the bit weight is carried by the buoyed weight along
    // the hole axis, 0.100 x 0.85 x cos 30 = 0.073612 t/m, so by 10 /
    // 0.073612 = 135.847 m: MD 4,100 - 135.847 = 3,964.153 m. Read as
    // vertical below the last survey, the bottom 100 m carried 8.5 t and the
    // neutral point stood 15 m deeper.
    JarWeightInputs inputs;
    inputs.records = BuildJarStringRecords(
        {{"#"}, {"1", "Collars", "171.5", "71.4", "", "", "100", "9", "400", "400"}}, 1.0, 1.0);
    inputs.buoyancyFactor = 0.85;
    inputs.weightFactor = 1.0;
    inputs.holeDepth = 4100.0;
    inputs.sliceLength = 0.3048; // one foot in metres
    inputs.actual = {Station(0, 0), Station(1000, 0), Station(2000, 30), Station(4000, 30)};
    const double perMetre = 0.085 * std::cos(3.141592653589793 / 6.0);
    EXPECT_NEAR(CalcNeutralPoint(inputs, 10.0), 4100.0 - 10.0 / perMetre, 1e-6);
    EXPECT_NEAR(CalcNeutralPoint(inputs, 10.0), 3964.153, 0.0005);
    // The weight the chart needs to put the neutral point 135.847 m up: 10 t.
    EXPECT_NEAR(CalcBuoyedWeightToHeight(inputs, 10.0 / perMetre, 4100.0), 10.0, 1e-9);
}

TEST(JarChecklist, InclinationTakesTheDeeperList) {
    const std::vector<SurveyStation> actual = {Station(0, 10), Station(5000, 10)};
    const std::vector<SurveyStation> plan = {Station(0, 30), Station(8000, 30)};
    EXPECT_NEAR(InclinationAtMd(1000, actual, plan), 30.0, 1e-9);
    EXPECT_NEAR(InclinationAtMd(1000, actual, {}), 10.0, 1e-9);
    EXPECT_NEAR(InclinationAtMd(6000, actual, {}), 10.0, 1e-9) << "below the last station: its inclination";
    EXPECT_NEAR(InclinationAtMd(1000, {}, {}), 0.0, 1e-9);
}

TEST(JarChecklist, InclinationAboveAFirstStationBelowTheSurface) {
    // A listing starting at 1,000 ft at 20 deg hangs from a vertical surface
    // station: on the arc from 0 to 20 deg in one azimuth the inclination
    // grows evenly with MD, 10 deg halfway and 5 deg a quarter of the way
    // down, not the first station's 20 deg.
    const std::vector<SurveyStation> actual = {Station(1000, 20), Station(3000, 20)};
    const struct {
        double md, inclination;
    } cases[] = {{0.0, 0.0}, {250.0, 5.0}, {500.0, 10.0}, {1000.0, 20.0}, {2000.0, 20.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(InclinationAtMd(c.md, actual, {}), c.inclination, 1e-6) << c.md;
}

TEST(JarChecklist, PressureDrops) {
    // 500^2 x 10 / (0.75^2 x 10858) = 409.325 psi.
    EXPECT_NEAR(CalcBitPressureDrop(0.75, 10.0, 500.0, 1, 1), 409.3244, 5e-5);
    // The same from mm^2 (jets sized in mm), sg and lpm (3.785411784 litres a US gallon).
    EXPECT_NEAR(CalcBitPressureDrop(Units::NozzleAreaToSquareInches(0.75 * 645.16, 2), 10.0 / 8.3454,
                                    500.0 * 3.785411784, 2, 2),
                409.3244, 5e-3);
    EXPECT_DOUBLE_EQ(CalcBitPressureDrop(0.0, 10.0, 500.0, 1, 1), 0.0);
    // SCFM to gpm by 7.48 gallons a cubic foot.
    EXPECT_NEAR(CalcBitPressureDrop(1.0, 10.0, 10.0, 1, 4), 74.8 * 74.8 * 10 / 10858.0, 1e-9);

    const std::vector<JarToolPressure> tools = {{kJarTypeMwdLwd, 150, 0},
                                                {kJarTypeMotor, 100, 400},
                                                {kJarTypeRss, 50, 0},
                                                {kJarTypeDrillPipe, 999, 999},
                                                {kJarTypeAgitator, 200, 0}};
    EXPECT_DOUBLE_EQ(CalcToolPressureDrop(tools, 1), 900.0);
    EXPECT_NEAR(CalcToolPressureDrop(tools, 2), 900.0 * Units::kPsiPerBar, 1e-9);
}

TEST(JarChecklist, WeightBelowJar) {
    const TextRows string = {{"#"},
                             {"1", "Bit", "8.5", "2.5", "", "", "100", "0", "1", "1"},
                             {"2", "Collars", "6.5", "2.8125", "", "", "100", "9", "299", "300"},
                             {"3", "Jar", "6.5", "2.75", "", "", "92", "11", "30", "330"}};
    EXPECT_DOUBLE_EQ(CalcWeightBelowJarAir(string, 3, 1.0), 30.0);
    EXPECT_NEAR(CalcWeightBelowJarAir(string, 3, Units::StringWeightFactor(1, 3)), 30.0 / 0.3048, 1e-9);
    EXPECT_DOUBLE_EQ(CalcWeightBelowJarAir(string, -1, 1.0), 0.0);
    TextRows noWeight = string;
    noWeight[2][6] = "";
    EXPECT_DOUBLE_EQ(CalcWeightBelowJarAir(noWeight, 3, 1.0), 0.0);
}
