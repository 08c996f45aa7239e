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

// The string's two bars worked by hand: A_b = (51.8363 x 1 + 26.9703 x 300 +
// 27.2435 x 30) / 331 = 27.0703 sq in over L_b = 331 ft; A_a = (26.9703 x 180
// + 12.5664 x 900) / 1080 = 14.9671 sq in over L_a = 1,080 ft; A_p = 5.2746
// (the 9,000 ft of 0.362 in wall pipe), R = 0.478837. With c = 16,842.117
// ft/s: Z_a = 26,660.04, Z_b = 48,218.97 lbf s/ft, v_a = 3.750932, v_b =
// 2.073872 ft/s, 2 L_a / c = 0.128250 s, 2 L_b / c = 0.039306 s. Closing
// speeds and travel (ft), 8 in stroke:
//   0        - 0.039306  v_a + v_b       = 5.824805   0.228951
//   0.039306 - 0.078612  v_a - v_b       = 1.677060   0.294870
//   0.078612 - 0.117919  v_a + v_b                    0.523821
//   0.117919 - 0.128250  v_a - v_b                    0.541147
//   0.128250 -           v_a (1 + 2R) - v_b = 5.269232: closes at
// T = 0.128250 + 0.125520 / 5.269232 = 0.152071 s; closing force Z_a Z_b /
// (Z_a + Z_b) x 5.269232 = 90,462 lbf. A 16 in stroke (an 8 in accelerator too)
// runs on: 0.157225 - 0.196531 at v_a (1 + 2R) + v_b = 9.416977 reaches
// 1.063969, 0.196531 - 0.235837 at 5.269232 reaches 1.271082, and the last
// 0.062251 ft at 9.416977 close at T = 0.242448 s: closing force 161,670
// lbf.
TEST(JarImpact, HandCalculatedStringAtOneHundredKlbs) {
    struct Case {
        const char* name;
        double acceleratorStroke, strokeTime, closingForce;
    } cases[] = {
        {"jar alone", 0.0, 0.152071, 90.462},
        {"jar and accelerator", 8.0, 0.242448, 161.670},
    };
    for (const Case& c : cases) {
        JarImpactInputs inputs = ImpactInputs();
        inputs.acceleratorStroke = c.acceleratorStroke;
        const std::optional<JarImpactResult> r = CalcJarImpact(inputs, 100.0);
        ASSERT_TRUE(r.has_value()) << c.name;
        EXPECT_NEAR(r->areaBelowJar, 27.0703, 5e-4) << c.name;
        EXPECT_NEAR(r->lengthBelowJar, 331.0, 1e-9) << c.name;
        EXPECT_NEAR(r->areaAboveJar, 14.9671, 5e-4) << c.name;
        EXPECT_NEAR(r->lengthAboveJar, 1080.0, 1e-9) << c.name;
        EXPECT_NEAR(r->drillPipeArea, 5.2746, 5e-4) << c.name;
        EXPECT_NEAR(r->reflectionFactor, 0.478837, 5e-6) << c.name;
        EXPECT_NEAR(r->strokeTime, c.strokeTime, 2e-6) << c.name;
        EXPECT_NEAR(r->closingForceAtJar, c.closingForce, 0.002) << c.name;
    }
}

TEST(JarImpact, LoadUnitScalesTheResultsBack) {
    // A tonne is 1,000 kg / 0.45359237 kg/lb = 2,204.6226 lb, so 100 klbs
    // is 45.359 Tons: the same blow, in tonnes and tonne-seconds.
    constexpr double kPoundsPerTonne = 1000.0 / 0.45359237;
    const std::optional<JarImpactResult> klbs = CalcJarImpact(ImpactInputs(), 100.0);
    JarImpactInputs inputs = ImpactInputs();
    inputs.poundsPerLoadUnit = kPoundsPerTonne;
    const std::optional<JarImpactResult> r = CalcJarImpact(inputs, 100000.0 / kPoundsPerTonne);
    ASSERT_TRUE(r.has_value() && klbs.has_value());
    EXPECT_NEAR(r->closingForceAtJar * kPoundsPerTonne, 90462.0, 1.0);
    EXPECT_NEAR(r->impactAtJar * kPoundsPerTonne, klbs->impactAtJar * 1000.0, 1e-6);
    EXPECT_NEAR(r->impulseAtJar * kPoundsPerTonne, klbs->impulseAtJar * 1000.0, 1e-6);
    EXPECT_NEAR(r->impactAtStuckPoint * kPoundsPerTonne, klbs->impactAtStuckPoint * 1000.0, 1e-6);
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
