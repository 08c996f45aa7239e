#include "engines/wellsite_tools/JarImpact.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Bit, collars, jar, collars, HWDP and drill pipe (both "Drill Pipe / HWDP",
// component code 10), lengths in ft, diameters in inches.
TextRows JarImpactString() {
    return {{"#", "Description", "OD", "ID", "", "", "Weight", "Component", "Length", "Total Length"},
            {"1", "Bit", "8.5", "2.5", "", "", "100", "0", "1", "1"},
            {"2", "Collars", "6.5", "2.8125", "", "", "91.8", "9", "300", "301"},
            {"3", "Jar", "6.5", "2.75", "", "", "92", "11", "30", "331"},
            {"4", "Collars", "6.5", "2.8125", "", "", "91.8", "9", "180", "511"},
            {"5", "HWDP", "5", "3", "", "", "49.3", "10", "900", "1411"},
            {"6", "Drill pipe", "5", "4.276", "", "", "19.5", "10", "9000", "10411"}};
}

JarImpactInputs ImpactInputs() {
    JarImpactInputs inputs;
    inputs.records = BuildJarStringRecords(JarImpactString(), 1.0, 1.0);
    inputs.jarRow = 3;
    inputs.jarStroke = 8.0;
    return inputs;
}

} // namespace

// Worked by hand: A_b = (51.8363 x 1 + 26.9703 x 300 + 27.2435 x 30) / 331,
// A_a = (26.9703 x 180 + 12.5664 x 900) / 1080, A_p = 5.2746; v_a = 4.0730
// ft/s, t = 0.122183 s; the first return (d = 0.9742 ft) closes the 0.6667 ft
// stroke: T = 0.16368 - 0.30758 / 7.9736 = 0.125109 s.
TEST(JarImpact, HandCalculatedStringAtOneHundredKlbs) {
    const std::optional<JarImpactResult> r = CalcJarImpact(ImpactInputs(), 100.0);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->areaBelowJar, 27.0703, 5e-4);
    EXPECT_NEAR(r->areaAboveJar, 14.9671, 5e-4);
    EXPECT_NEAR(r->drillPipeArea, 5.2746, 5e-4);
    EXPECT_NEAR(r->reflectionFactor, 0.478837, 5e-6);
    EXPECT_NEAR(r->strokeTime, 0.125109, 5e-6);
    EXPECT_EQ(r->wavePasses, 1);
    EXPECT_NEAR(r->impactAtJar, 90.46, 0.005);
    EXPECT_NEAR(r->impulseAtJar, 11.32, 0.005);
    EXPECT_NEAR(r->impactAtStuckPoint, 226.78, 0.005);
    EXPECT_NEAR(r->impulseAtStuckPoint, 28.37, 0.005);
}

TEST(JarImpact, LoadUnitScalesTheResultsBack) {
    // 45.37 Tons is 100 klbs: the same impact, in tonnes.
    JarImpactInputs inputs = ImpactInputs();
    inputs.poundsPerLoadUnit = 2204.0;
    const std::optional<JarImpactResult> r = CalcJarImpact(inputs, 100000.0 / 2204.0);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->impactAtJar * 2204.0, 90462.0, 5.0);
}

TEST(JarImpact, AcceleratorStrokeLengthensTheFreeStroke) {
    JarImpactInputs inputs = ImpactInputs();
    const double alone = CalcJarImpact(inputs, 100.0)->strokeTime;
    inputs.acceleratorStroke = 8.0;
    const double withAccelerator = CalcJarImpact(inputs, 100.0)->strokeTime;
    EXPECT_GT(withAccelerator, alone);
}

TEST(JarImpact, WithoutThinDrillPipeTheWaveReflectsWhole) {
    // Only HWDP above the jar: R = 1, and after n passes v = v_a (1 + 2n).
    TextRows string = JarImpactString();
    string.pop_back();
    JarImpactInputs inputs = ImpactInputs();
    inputs.records = BuildJarStringRecords(string, 1.0, 1.0);
    const std::optional<JarImpactResult> r = CalcJarImpact(inputs, 100.0);
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ(r->reflectionFactor, 1.0);
    EXPECT_DOUBLE_EQ(r->drillPipeArea, 0.0);
}

TEST(JarImpact, CasesThatWriteNothing) {
    struct Case {
        const char* name;
        double load;
        int jarRow;
        double stroke;
        int dropRecordsFrom; // records kept: the first n (-1 all)
    };
    const Case cases[] = {
        {"load of zero", 0.0, 3, 8.0, -1},
        {"no stroke", 100.0, 3, 0.0, -1},
        {"no jar", 100.0, -1, 8.0, -1},
        {"fewer records than the jar row", 100.0, 3, 8.0, 2},
        {"nothing above the jar", 100.0, 3, 8.0, 3},
    };
    for (const Case& c : cases) {
        JarImpactInputs inputs = ImpactInputs();
        inputs.jarRow = c.jarRow;
        inputs.jarStroke = c.stroke;
        if (c.dropRecordsFrom >= 0)
            inputs.records.resize(static_cast<std::size_t>(c.dropRecordsFrom));
        EXPECT_FALSE(CalcJarImpact(inputs, c.load).has_value()) << c.name;
    }
    // Only thin drill pipe above the jar: the mean area above it is 0 / 0.
    JarImpactInputs thin = ImpactInputs();
    thin.records.erase(thin.records.begin() + 3, thin.records.begin() + 5);
    EXPECT_FALSE(CalcJarImpact(thin, 100.0).has_value());
}
