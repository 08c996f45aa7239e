#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/BhaModelInputs.h"
#include "engines/surveys/SurveyAngles.h"
#include "tests/support/Fixtures.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

BhaRowTexts PointRow(const std::string& type, const std::string& od, const std::string& id, const std::string& length,
                     bool blade = false, const std::string& description = "x") {
    BhaRowTexts row(23);
    row[1] = description;
    row[2] = od;
    row[3] = id;
    row[7] = type;
    row[8] = length;
    if (blade) {
        row[13] = "12.125";
        row[14] = "18";
        row[15] = "2";
    }
    return row;
}

BhaRows PointBha(const std::string& nearBitType = "8", const std::string& formationIndex = "") {
    BhaRows rows{PointRow("0", "12.25", "3", "1"), PointRow(nearBitType, "8", "2.8125", "6", true),
                 PointRow("9", "8", "2.8125", "30"), PointRow("8", "8", "2.8125", "6", true),
                 PointRow("9", "8", "2.8125", "30")};
    rows[0][16] = formationIndex;
    return rows;
}

SensitivityInputs PointInputs() {
    SensitivityInputs in;
    in.mudWeight = 10.0;
    in.holeSize = 12.25;
    in.weightOnBit = 20.0;
    in.inclination = 30.0;
    in.topStabiliserSize = 12.125;
    return in;
}

struct PointRun {
    bool ok = false;
    SensitivityResults results{-1.0, -1.0, -1.0, -1.0};
    std::string messages;
    std::vector<std::string> errors;
};

PointRun RunPoint(const SensitivityInputs& in, const BhaRows& rows) {
    PointRun run;
    BhaCallbacks callbacks;
    callbacks.notify = [&](BhaNotice, const std::string& text) { run.errors.push_back(text); };
    CSurveys surveys;
    run.ok = surveys.RunSagSensitivity(in, rows, callbacks, &run.results, &run.messages);
    return run;
}

} // namespace

TEST(CSurveysSagSensitivity, OverGaugeHoleScalesTheRates) {
    PointRun gauge = RunPoint(PointInputs(), PointBha());
    SensitivityInputs wide = PointInputs();
    wide.holeSize = 12.25 * 1.2;
    PointRun over = RunPoint(wide, PointBha());
    ASSERT_TRUE(gauge.ok);
    ASSERT_TRUE(over.ok);
    EXPECT_NE(gauge.results.rotaryBuild, 0.0);
    EXPECT_TRUE(std::isfinite(gauge.results.rotaryBuild));
    EXPECT_NEAR(over.results.rotaryBuild, 0.9 * gauge.results.rotaryBuild, 1e-12);
    // No bend, no walk: the other three are 0.
    EXPECT_EQ(gauge.results.slidingBuild, 0.0);
    EXPECT_EQ(gauge.results.rotaryWalk, 0.0);
    EXPECT_EQ(gauge.results.slidingWalk, 0.0);
}

TEST(CSurveysSagSensitivity, FormationIndexTurnsBuildIntoWalk) {
    EXPECT_DOUBLE_EQ(BhaBitWalkAngle(1.5), 0.5 * 1.570796327);
    EXPECT_DOUBLE_EQ(BhaBitWalkAngle(0.3), 0.3 * 1.570796327);
    PointRun run = RunPoint(PointInputs(), PointBha("8", "1.5"));
    PointRun plain = RunPoint(PointInputs(), PointBha());
    ASSERT_TRUE(run.ok);
    EXPECT_NEAR(run.results.rotaryWalk / run.results.rotaryBuild, std::tan(0.5 * kSurveyHalfPi), 1e-12);
    EXPECT_NEAR(run.results.rotaryBuild, plain.results.rotaryBuild * std::cos(0.5 * kSurveyHalfPi), 1e-12);
}

TEST(CSurveysSagSensitivity, ReamerBladesAndCircSubsModelAsStabilisersAndNothing) {
    PointRun stab = RunPoint(PointInputs(), PointBha());
    PointRun reamer = RunPoint(PointInputs(), PointBha("17"));
    BhaRows withCircSub = PointBha();
    withCircSub.insert(withCircSub.begin() + 1, PointRow("2", "8", "2.5", "3"));
    PointRun circ = RunPoint(PointInputs(), withCircSub);
    BhaRows bareReamer = PointBha("17");
    bareReamer[1][13].clear(); // without blade data it is a plain body: one stabiliser left
    PointRun bare = RunPoint(PointInputs(), bareReamer);
    ASSERT_TRUE(stab.ok);
    ASSERT_TRUE(reamer.ok);
    ASSERT_TRUE(circ.ok);
    ASSERT_TRUE(bare.ok);
    EXPECT_EQ(reamer.results.rotaryBuild, stab.results.rotaryBuild);
    EXPECT_EQ(circ.results.rotaryBuild, stab.results.rotaryBuild);
    EXPECT_NE(bare.results.rotaryBuild, stab.results.rotaryBuild);
}

TEST(CSurveysSagSensitivity, IncompleteInputGivesMessagesAndLeavesTheResults) {
    BhaRows noStab{PointRow("0", "12.25", "3", "1"), PointRow("9", "8", "2.8125", "30"), PointRow("", "", "", "", false, "Jar")};
    SensitivityInputs noMud = PointInputs();
    noMud.mudWeight = 0.0;
    noMud.holeSize = 0.0;
    struct Case {
        const char* what;
        SensitivityInputs in;
        BhaRows rows;
        const char* messages;
    } cases[] = {{"no mud weight, no hole", noMud, PointBha(), "No MW entered\nNo hole size entered\n"},
                 {"no stabiliser", PointInputs(), noStab, "BHA Line 3 has no component type entered\nNo stabilisers\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointRun run = RunPoint(c.in, c.rows);
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.messages, c.messages);
        EXPECT_EQ(run.results.rotaryBuild, -1.0);
        EXPECT_EQ(run.results.slidingWalk, -1.0);
        EXPECT_TRUE(run.errors.empty());
    }
}

TEST(CSurveysSagSensitivity, NothingAboveTheTopStabiliserIsAnErrorBox) {
    BhaRows rows = PointBha();
    rows.pop_back();
    rows[3][8] = "3.5";
    PointRun run = RunPoint(PointInputs(), rows);
    EXPECT_FALSE(run.ok);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_EQ(run.errors[0], "Error: No component above top stabiliser, at least one additional component required");
    EXPECT_EQ(run.results.rotaryBuild, -1.0);
}

TEST(CSurveysSagSensitivity, BentMotorSlides) {
    BhaRows rows = PointBha("6");
    rows[1][21] = "1.5";
    rows[1][22] = "4";
    SensitivityInputs in = PointInputs();
    in.bendAngle = 1.5;
    in.unmodelledBendAngle = 1.5;
    PointRun run = RunPoint(in, rows);
    ASSERT_TRUE(run.ok);
    EXPECT_TRUE(std::isfinite(run.results.slidingBuild));
    EXPECT_NE(run.results.slidingBuild, 0.0);
    EXPECT_NE(run.results.slidingBuild, run.results.rotaryBuild);
}

// A 1.5 deg bent motor sliding at tool face 0 builds. Three-point geometry
// of the bend: the bit, the motor's stabiliser at the bend and the string
// stabiliser lie on the arc of the hole; the two straight pieces of the
// assembly (L1 from the bit to the bend, L2 from the bend to the string
// stabiliser) meet at the bend angle theta, and the angle between two chords
// of a circle is half the arc they span: theta = (L1 + L2) / (2 R), so the
// curvature 1 / R = 2 theta / (L1 + L2), or 200 theta / (L1 + L2) deg/100 ft
// with theta in degrees. Here L1 + L2 runs from the bit to the top of the
// string stabiliser's blade: bit 1 ft, motor 6 ft, collar 30 ft, the
// stabiliser's body below its blade 2 ft and the blade 1.5 ft, 40.5 ft, so
// the motor yields 200 x 1.5 / 40.5 = 7.407 deg/100 ft. Sliding adds it to
// the assembly's rotary tendency (in gauge hole, a bit without walk).
// Signed by the rotary bit side force, it came out -7.12 to -7.45 (a drop)
// where the assembly leans to the low side.
TEST(CSurveysSagSensitivity, ABentMotorSlidingAtToolFaceZeroBuildsByItsThreePointYield) {
    BhaRows rows = PointBha("6");
    rows[1][21] = "1.5";
    rows[1][22] = "4";
    const double yield = 200.0 * 1.5 / 40.5;
    for (double inclination : {10.0, 30.0, 60.0, 90.0}) {
        SCOPED_TRACE(inclination);
        SensitivityInputs in = PointInputs();
        in.bendAngle = 1.5;
        in.unmodelledBendAngle = 1.5;
        in.inclination = inclination;
        PointRun run = RunPoint(in, rows);
        ASSERT_TRUE(run.ok) << run.messages;
        EXPECT_NEAR(run.results.slidingBuild - run.results.rotaryBuild, yield, 1e-9);
        EXPECT_GT(run.results.slidingBuild, 0.0);
        EXPECT_LT(std::fabs(run.results.rotaryBuild), 2.0) << "a packed assembly's own tendency is small";
        EXPECT_EQ(run.results.slidingWalk, 0.0) << "no walk without a formation index";
    }
}

// The sensitivity point finds the tangent point the SAG run finds: for a
// single-stabiliser assembly it moves up the hole as the hole turns
// vertical (36.5, 41.5 and 51.5 ft at 90, 30 and 10 deg for a 6.75 in collar
// in 8.5 in hole), where a stop on a flattening curvature once held it at
// 24.5 ft for all three.
TEST(CSurveysSagSensitivity, TangentPointAsTheSagRunFindsIt) {
    BhaRows rows{PointRow("0", "8.5", "2", "1"), PointRow("8", "6.75", "2.8125", "6", true),
                 PointRow("9", "6.75", "2.8125", "90")};
    rows[1][13] = "8.5";
    for (const auto& [inclination, tangent] : {std::pair{90.0, 36.5}, std::pair{30.0, 41.5}, std::pair{10.0, 51.5}}) {
        SCOPED_TRACE(inclination);
        SensitivityInputs point = PointInputs();
        point.holeSize = 8.5;
        point.topStabiliserSize = 8.5;
        point.weightOnBit = 0.0;
        point.inclination = inclination;
        CSurveys sensitivity;
        SensitivityResults results{};
        std::string messages;
        ASSERT_TRUE(sensitivity.RunSagSensitivity(point, rows, BhaCallbacks{}, &results, &messages)) << messages;

        SagInputs sag;
        sag.mudWeight = 10.0;
        sag.sensorOffset = 15.0;
        sag.holeSize = 8.5;
        sag.singleInclination = inclination;
        SurveyTable listing;
        CSurveys run;
        ASSERT_EQ(run.RunSagCorrection(sag, listing, rows, BhaCallbacks{}, nullptr), 1);

        const double span = sensitivity.BhaWorkArea()[1601];
        EXPECT_EQ(span, run.BhaWorkArea()[1601]);
        EXPECT_NEAR(span, tangent, 0.05);
    }
}

namespace {

// FNV-1a over the bytes of the solver's output block (points, result scalars).
std::uint64_t SweepOutputDigest(const BhaSolution& b) {
    std::uint64_t hash = 1469598103934665603ull;
    for (size_t i = 801; i <= 1608; ++i) {
        unsigned char bytes[sizeof(double)];
        std::memcpy(bytes, &b[i], sizeof bytes);
        for (unsigned char c : bytes)
            hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

struct SweepCase {
    const char* name;
    BhaRows rows;
    SensitivityInputs base;
    std::function<void(SensitivityInputs&, double)> vary;
    double start, stop, step;
};

// One line per point: the varied value, every rate at full precision, the
// digest of the output block the point leaves, and any box or message.
std::string SweepLines(const SweepCase& c) {
    std::string lines;
    for (double v = c.start; v <= c.stop + 1e-9; v += c.step) {
        SensitivityInputs in = c.base;
        c.vary(in, v);
        PointRun run;
        BhaCallbacks callbacks;
        callbacks.notify = [&](BhaNotice, const std::string& text) { run.errors.push_back(text); };
        CSurveys surveys;
        run.ok = surveys.RunSagSensitivity(in, c.rows, callbacks, &run.results, &run.messages);
        const SensitivityResults& r = run.results;
        lines += std::string(c.name) + " " + FormatShortest(v) + (run.ok ? " ok " : " failed ") +
                 FormatShortest(r.rotaryBuild) + " " + FormatShortest(r.slidingBuild) + " " +
                 FormatShortest(r.rotaryWalk) + " " + FormatShortest(r.slidingWalk) + " " +
                 std::to_string(SweepOutputDigest(surveys.BhaWorkArea()));
        for (const std::string& e : run.errors)
            lines += " " + e;
        lines += run.messages + "\n";
    }
    return lines;
}

} // namespace

// Sweeps of the sensitivity point against a copy kept in
// tests/fixtures/engines/surveys/golden/, to the last bit: every way a point
// ends (a final solve with wall contacts after a search in a curving hole or
// with a bent motor, a straight hole, and a hole turning down, whose rates
// come from the last pass of the search). ZZ_WRITE_GOLDEN=1 writes the copy
// instead of comparing (after a change that is meant to show).
TEST(CSurveysSagSensitivity, SweepsGiveTheKeptRatesAndSolverOutput) {
    BhaRows packed = PointBha(); // the sweep benchmark's assembly: 300 ft of collar on top
    packed[4][8] = "300";
    BhaRows motor = PointBha("6", "0.3"); // a bent motor with a stabilised housing, a walking bit
    motor[1][8] = "25";
    motor[1][21] = "1.5";
    motor[1][22] = "4";
    auto conditions = [](double dogleg) {
        SensitivityInputs in = PointInputs();
        in.bendAngle = 1.0;
        in.unmodelledBendAngle = 1.0;
        in.doglegSeverity = dogleg;
        in.topStabiliserSize = 12.0;
        return in;
    };
    auto inclination = [](SensitivityInputs& in, double v) { in.inclination = v; };
    auto weightOnBit = [](SensitivityInputs& in, double v) { in.weightOnBit = v; };
    auto topStabiliser = [](SensitivityInputs& in, double v) { in.topStabiliserSize = v; };
    const SweepCase cases[] = {
        {"packed_curving_up", packed, conditions(2.0), inclination, 0.0, 90.0, 1.0},
        {"packed_straight", packed, conditions(0.0), inclination, 0.0, 90.0, 1.0},
        {"packed_turning_down", packed, conditions(-2.0), inclination, 0.0, 90.0, 1.0},
        {"motor_straight", motor, conditions(0.0), inclination, 0.0, 90.0, 5.0},
        {"motor_turning_down_wob", motor, conditions(-3.0), weightOnBit, 0.0, 60.0, 5.0},
        {"packed_top_stabiliser", packed, conditions(-1.0), topStabiliser, 11.0, 12.25, 0.125},
    };
    std::string lines;
    for (const SweepCase& c : cases)
        lines += SweepLines(c);
    const std::string golden = FixturePath("engines/surveys/golden/sensitivity_sweeps.txt");
    if (std::getenv("ZZ_WRITE_GOLDEN"))
        WriteWholeFile(golden, lines);
    EXPECT_TRUE(lines == ReadWholeFile(golden)) << "sweep results differ from " << golden;
}

// The sensitivity point and the SAG correction build one model of the BHA and
// solve it one way: at the correction's inputs (its sensor 2 ft up, where the
// point reads the bit tilt; the top stabiliser at its own gauge) the point
// leaves the correction's deflected shape in its work area, with the same
// span, the same sag at the sensor and the same bit side force, and its
// rotary build is the correction's BUR scaled by its over-gauge factor: 1 in
// gauge hole, 1 - 0.125 / 8.25 for an 8.25 in bit in 8.5 in hole.
TEST(CSurveysSagSensitivity, PointAtTheCorrectionsInputsGivesTheCorrectionsSag) {
    for (bool metric : {false, true})
        for (int stabilisers : {1, 2})
            for (double bit : {8.5, 8.25})
                for (double inclination : {30.0, 90.0}) {
                    SCOPED_TRACE(FormatShortest(stabilisers) + " stabilisers, bit " + FormatShortest(bit) + " at " +
                                 FormatShortest(inclination) + (metric ? " deg, metric" : " deg, field"));
                    const double l = metric ? 0.3048 : 1.0;
                    const double d = metric ? 25.4 : 1.0;
                    auto len = [&](double feet) { return FormatShortest(feet * l); };
                    auto dia = [&](double inches) { return FormatShortest(inches * d); };
                    auto stabiliser = [&] {
                        BhaRowTexts row = PointRow("8", dia(6.75), dia(2.8125), len(6.0), true);
                        row[13] = dia(8.5);
                        row[14] = dia(18.0);
                        row[15] = len(2.0);
                        return row;
                    };
                    BhaRows rows{PointRow("0", dia(bit), dia(2.0), len(1.0)), stabiliser()};
                    if (stabilisers == 2) {
                        rows.push_back(PointRow("5", dia(6.75), dia(2.8125), len(30.0)));
                        rows.push_back(stabiliser());
                    }
                    rows.push_back(PointRow("9", dia(6.75), dia(2.8125), len(90.0)));

                    SensitivityInputs point = PointInputs();
                    point.diameterUnit = metric ? 2 : 1;
                    point.lengthUnit = metric ? 3 : 1;
                    point.holeSize = 8.5 * d;
                    point.topStabiliserSize = 8.5 * d;
                    point.weightOnBit = 0.0;
                    point.inclination = inclination;
                    CSurveys sensitivity;
                    SensitivityResults rates{};
                    std::string messages;
                    ASSERT_TRUE(sensitivity.RunSagSensitivity(point, rows, BhaCallbacks{}, &rates, &messages))
                        << messages;

                    SagInputs sag;
                    sag.diameterUnit = point.diameterUnit;
                    sag.lengthUnit = point.lengthUnit;
                    sag.mudWeight = 10.0;
                    sag.holeSize = point.holeSize;
                    sag.sensorOffset = 2.0 * l;
                    sag.singleInclination = inclination;
                    SurveyTable listing;
                    CSurveys correction;
                    SagResults out;
                    ASSERT_EQ(correction.RunSagCorrection(sag, listing, rows, BhaCallbacks{}, &out), 1);

                    const BhaSolution& p = sensitivity.BhaWorkArea();
                    const BhaSolution& c = correction.BhaWorkArea();
                    EXPECT_NEAR(p[1601], c[1601], 1e-9);
                    EXPECT_NEAR(p[815], c[815], 1e-6);
                    const size_t sensorSlope = static_cast<size_t>(801 + 8 * p[816] + 4);
                    EXPECT_EQ(FormatFixed(-p[sensorSlope], 4), out.table[1][2]);
                    const double overGauge = 1.0 - (8.5 - bit) / 2.0 / bit;
                    EXPECT_NEAR(rates.rotaryBuild, overGauge * CAtof(out.table[1][4]), 0.00006);
                }
}
