#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/BhaModelInputs.h"
#include "engines/surveys/SurveyAngles.h"
#include "tests/engines/surveys/HandBeamColumn.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A drill-string row: slot texts by number.
BhaRowTexts Row(const std::string& description, const std::string& type, const std::string& od, const std::string& id,
                const std::string& length, std::vector<std::pair<int, std::string>> properties = {}) {
    BhaRowTexts row(23);
    row[1] = description;
    row[2] = od;
    row[3] = id;
    row[7] = type;
    row[8] = length;
    for (auto& [slot, text] : properties)
        row[static_cast<size_t>(slot)] = text;
    return row;
}

const std::vector<std::pair<int, std::string>> kBlade{{13, "12.125"}, {14, "18"}, {15, "2"}};

// Bit, near-bit stabiliser, collar, string stabiliser, collar: 8 x 2.8125 in.
BhaRows PackedBha(const std::string& nearBitType = "8") {
    return {Row("Bit", "0", "12.25", "3", "1"), Row("NB Stab", nearBitType, "8", "2.8125", "6", kBlade),
            Row("DC", "9", "8", "2.8125", "30"), Row("String Stab", "8", "8", "2.8125", "6", kBlade),
            Row("DC", "9", "8", "2.8125", "30")};
}

// Bit, a near-bit stabiliser 2 ft up with an 18 in blade of the bit's gauge,
// and 90 ft of collar of the stabiliser body's size.
BhaRows SlickBha(const std::string& gauge, const std::string& od, const std::string& id) {
    return {Row("Bit", "0", gauge, "2", "1"), Row("NB Stab", "8", od, id, "6", {{13, gauge}, {14, "18"}, {15, "2"}}),
            Row("DC", "9", od, id, "90")};
}

SagInputs SingleCase() {
    SagInputs in;
    in.mudWeight = 10.0;
    in.sensorOffset = 50.0;
    in.holeSize = 12.25;
    in.weightOnBit = 0.0;
    in.singleInclination = 30.0;
    return in;
}

struct SagRun {
    int result = 0;
    std::vector<std::pair<BhaNotice, std::string>> notices;
    SagResults out;
    CSurveys surveys;
};

void RunSag(SagRun& run, const SagInputs& in, const BhaRows& rows, SurveyTable listing = {}) {
    BhaCallbacks callbacks;
    callbacks.notify = [&](BhaNotice kind, const std::string& text) { run.notices.emplace_back(kind, text); };
    run.result = run.surveys.RunSagCorrection(in, listing, rows, callbacks, &run.out);
}

} // namespace

TEST(CSurveysSag, HeadingsFollowTheUnits) {
    struct Case {
        int weightUnit, lengthUnit;
        const char* force;
        const char* build;
        const char* walk;
    } cases[] = {{1, 1, "Bit SF (klbs)", "BUR (deg/100)", "WR (deg/100)"},
                 {2, 2, "Bit SF (Tons)", "BUR (deg/100)", "WR (deg/100)"},
                 {3, 3, "Bit SF (kdaN)", "BUR (deg/30)", "WR (deg/30)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.force);
        SagInputs in = SingleCase();
        in.weightUnit = c.weightUnit;
        in.lengthUnit = c.lengthUnit;
        SagRun run;
        RunSag(run, in, PackedBha());
        ASSERT_EQ(run.result, 1) << (run.notices.empty() ? "" : run.notices[0].second);
        const auto& head = run.out.table[0];
        ASSERT_GE(head.size(), 7u);
        EXPECT_EQ(head[0], "");
        EXPECT_EQ(head[1], "Inclination");
        EXPECT_EQ(head[2], "Sag Correction");
        EXPECT_EQ(head[3], c.force);
        EXPECT_EQ(head[4], c.build);
        EXPECT_EQ(head[5], c.walk);
        EXPECT_EQ(head[6], c.lengthUnit == 3 ? "Span 2 (m)" : c.lengthUnit == 2 ? "Span 2 (Usft)" : "Span 2 (ft)");
        EXPECT_EQ(head[7], "Span 2 Crit RPM n=1");
        EXPECT_EQ(run.out.table[1][1], "30.0000");
    }
}

TEST(CSurveysSag, IncRangeCountsItsCasesOrSaysWhy) {
    struct Case {
        double start, stop, step;
        int cases;
        const char* message;
    } cases[] = {{10, 20, 5, 3, nullptr},
                 {10, 20, 15, 0, "Step size greater than inc range\n"},
                 {20, 10, 5, 0, "Inclination range error\n"},
                 {10, 20, 0, 0, "No inclinations to correct\n"},
                 {0, 90, 1e-9, 0, "Too many inclinations to correct, increase the step size\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SagInputs in = SingleCase();
        in.calculationType = kSagIncRange;
        in.incStart = c.start;
        in.incStop = c.stop;
        in.incStep = c.step;
        SagRun run;
        RunSag(run, in, PackedBha());
        if (!c.message) {
            ASSERT_EQ(run.result, 1);
            ASSERT_EQ(run.out.table.size(), 4u);
            EXPECT_EQ(run.out.table[1][1], "10.0000");
            EXPECT_EQ(run.out.table[2][1], "15.0000");
            EXPECT_EQ(run.out.table[3][1], "20.0000");
            EXPECT_EQ(run.out.table[3][0], "3");
            for (const auto& row : run.out.table)
                EXPECT_EQ(row.size(), run.out.table.back().size());
            continue;
        }
        EXPECT_EQ(run.result, 0);
        ASSERT_EQ(run.notices.size(), 1u);
        EXPECT_EQ(run.notices[0].first, BhaNotice::kInputMessages);
        EXPECT_NE(run.notices[0].second.find(c.message), std::string::npos) << run.notices[0].second;
        EXPECT_TRUE(run.out.table.empty());
    }
}

TEST(CSurveysSag, InputProblemsComeInOneJoinedMessage) {
    BhaRows fifty;
    for (int i = 0; i < 50; ++i)
        fifty.push_back(Row("Stab", "8", "8", "2.8125", "6", kBlade));
    BhaRows fatBody = PackedBha();
    fatBody[3][2] = "12.25"; // the string stabiliser's body as wide as the hole
    struct Case {
        const char* what;
        BhaRows rows;
        double mudWeight;
        const char* message;
    } cases[] = {
        {"no stabiliser, an untyped line", {Row("Bit", "0", "12.25", "3", "1"), Row("DC", "9", "8", "2.8125", "30"), Row("Jar", "", "", "", "")}, 10.0,
         "BHA Line 3 has no component type entered\nNo stabilisers\n"},
        {"51 supports", fifty, 10.0, "Max 50 stabilisers\n"},
        {"body as wide as the hole, no mud weight", fatBody, 0.0,
         "No MW entered\nStabiliser body OD same as hole size, ensure OD of stab body entered in drill string grid, "
         "gauge of stabiliser entered in properties\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SagInputs in = SingleCase();
        in.mudWeight = c.mudWeight;
        SagRun run;
        RunSag(run, in, c.rows);
        EXPECT_EQ(run.result, 0);
        ASSERT_EQ(run.notices.size(), 1u);
        EXPECT_EQ(run.notices[0].first, BhaNotice::kInputMessages);
        EXPECT_EQ(run.notices[0].second, c.message);
    }
}

TEST(CSurveysSag, NothingAboveTheTopStabiliserIsAnError) {
    BhaRows rows = PackedBha();
    rows.pop_back(); // the string stabiliser's upper body is still above its blade
    rows[3][8] = "3.5"; // now its blade ends at the top of the stabiliser
    for (const BhaRows& r : {rows, BhaRows{}}) {
        SagRun run;
        RunSag(run, SingleCase(), r);
        EXPECT_EQ(run.result, 0);
        ASSERT_FALSE(run.notices.empty());
        EXPECT_EQ(run.notices.back().first, BhaNotice::kError);
        EXPECT_EQ(run.notices.back().second,
                  "Error: No component above top stabiliser, at least one additional component required");
    }
}

TEST(CSurveysSag, ReamerBladesMakeOneStabiliserAndCircSubsNoLength) {
    SagRun stab, reamer, withCircSub;
    RunSag(stab, SingleCase(), PackedBha("8"));
    RunSag(reamer, SingleCase(), PackedBha("17"));
    BhaRows rows = PackedBha();
    rows.insert(rows.begin() + 1, Row("Circ sub", "2", "8", "2.5", "3"));
    RunSag(withCircSub, SingleCase(), rows);
    for (SagRun* run : {&stab, &reamer, &withCircSub}) {
        ASSERT_EQ(run->result, 1);
        const BhaSolution& b = run->surveys.BhaWorkArea();
        EXPECT_DOUBLE_EQ(b[4 * 2 + 2], 1.0 + 6.0 + 30.0 + 2.0 + 1.5); // string stabiliser, top of blade
        EXPECT_DOUBLE_EQ(b[4 * 3 + 2], 1.0 + 2.0 + 1.5);              // near-bit stabiliser
        EXPECT_EQ(b[4 * 4 + 2], 0.0);
        EXPECT_DOUBLE_EQ(b[4 * 3 + 3], (12.25 - 12.125) / 2.0 / 12.0);
    }
    EXPECT_EQ(reamer.out.table, stab.out.table);
    EXPECT_EQ(withCircSub.out.table, stab.out.table);
}

TEST(CSurveysSag, SensorAboveTheTangentPointIsNotCorrectedAndWarnedOnce) {
    SagInputs in = SingleCase();
    in.calculationType = kSagIncRange;
    in.incStart = 10;
    in.incStop = 20;
    in.incStep = 5;
    in.sensorOffset = 500.0;
    in.weightOnBit = 0.0;
    SagRun run;
    RunSag(run, in, PackedBha());
    ASSERT_EQ(run.result, 1);
    for (size_t r = 1; r < run.out.table.size(); ++r)
        EXPECT_EQ(run.out.table[r][2], "0.00");
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0].first, BhaNotice::kWarning);
    EXPECT_EQ(run.notices[0].second, "Warning: BHA Tangential point found before sensor for 1 or more surveys, no SAG "
                                     "correction to be applied for these stations");
}

TEST(CSurveysSag, ResultsAndGraphOfACase) {
    SagRun run;
    RunSag(run, SingleCase(), PackedBha());
    ASSERT_EQ(run.result, 1);
    const BhaSolution& b = run.surveys.BhaWorkArea();
    const auto& row = run.out.table[1];
    const double sag = CAtof(row[2]);
    EXPECT_NE(sag, 0.0);
    EXPECT_LT(std::fabs(sag), 1.0);
    EXPECT_EQ(row[3], FormatFixed(b[815] / 1000.0, 2));
    ASSERT_EQ(run.out.graphLines.size(), 101u);
    EXPECT_EQ(run.out.graphLines[0].substr(0, 7), "0.0000\t");
    const std::string sensorPoint = FormatInt(static_cast<long long>(b[816])) + "\t";
    EXPECT_EQ(run.out.graphLines[0].substr(run.out.graphLines[0].size() - sensorPoint.size()), sensorPoint);
    EXPECT_EQ(run.out.graphLines[1].back(), '\t');
    EXPECT_EQ(std::count(run.out.graphLines[1].begin(), run.out.graphLines[1].end(), '\t'), 3);
    // The sensor's point on the graph is where the correction was read: 50 ft
    // up, its slope the correction with the sign turned.
    const std::string& sensorLine = run.out.graphLines[static_cast<size_t>(b[816])];
    EXPECT_EQ(sensorLine.substr(0, 8), "50.0000\t");
    EXPECT_NEAR(CAtof(sensorLine.substr(sensorLine.rfind('\t', sensorLine.size() - 2) + 1)), -sag, 0.00015);
    for (const auto& r : run.out.table)
        for (const auto& cell : r)
            EXPECT_EQ(cell.find("nan"), std::string::npos);
}

TEST(CSurveysSag, RawListingGetsTheCorrectedInclination) {
    SurveyTable listing(4, SurveyTableRow(19));
    const char* md[] = {"1000", "1100", "1200"};
    const char* inc[] = {"20", "22", "0"};
    for (int r = 1; r <= 3; ++r) {
        listing[static_cast<size_t>(r)][1] = md[r - 1];
        listing[static_cast<size_t>(r)][8] = inc[r - 1];
        listing[static_cast<size_t>(r)][9] = "45";
    }
    SagInputs in = SingleCase();
    in.calculationType = kSagSurveys;
    in.inclinationColumn = 8;
    in.toolFaceColumn = 17;
    SagRun run;
    BhaCallbacks callbacks;
    run.result = run.surveys.RunSagCorrection(in, listing, PackedBha(), callbacks, &run.out);
    ASSERT_EQ(run.result, 1);
    ASSERT_EQ(run.out.table.size(), 4u);
    EXPECT_EQ(run.out.table[0][1], "MD");
    EXPECT_EQ(run.out.table[0][3], "Inc (Corr)");
    for (int r = 1; r <= 2; ++r) {
        const double sag = CAtof(run.out.table[static_cast<size_t>(r)][4]);
        EXPECT_EQ(listing[static_cast<size_t>(r)][10], FormatFixed(CAtof(inc[r - 1]) + sag, 3));
        EXPECT_EQ(listing[static_cast<size_t>(r)][18], FormatFixed(sag, 3));
        EXPECT_EQ(run.out.table[static_cast<size_t>(r)][3], listing[static_cast<size_t>(r)][10]);
    }
    EXPECT_EQ(listing[3][10], "0.0"); // a vertical station is not corrected
    EXPECT_EQ(run.out.table[2][1], "1100");
}

TEST(CSurveysSag, EmptyListingHasNoSurveys) {
    SagInputs in = SingleCase();
    in.calculationType = kSagSurveys;
    SagRun run;
    SurveyTable listing(3, SurveyTableRow(10));
    RunSag(run, in, PackedBha(), listing);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.notices.back().second, "No surveys, check tie on line is not blank\n");
}

namespace {

BhaSegment Piece(int kind, double length, double od, double id, BhaMaterial material = BhaMaterial::kSteel) {
    return {kind, length, od, id, material};
}

// A two-stabiliser assembly in metres: bit 0.30 m; near-bit stabiliser of
// 6 3/4 x 2.813 in with its blade's top at 1.20 m; collars of that size to
// the string stabiliser, its blade's top at 21.50 m; then 6 1/2 x 2 13/16 in.
BhaModel TwoStabiliserModel(double unit) {
    BhaModel model;
    model.segments = {Piece(kBhaBitSegment, 0.30 / unit, 8.5, 2.0),
                      Piece(kBhaBodySegment, 0.50 / unit, 6.75, 2.813),
                      Piece(kBhaBladeSegment, 0.40 / unit, 8.5, 2.813),
                      Piece(kBhaBodySegment, 19.70 / unit, 6.75, 2.813),
                      Piece(kBhaBodySegment, 0.20 / unit, 6.75, 2.813),
                      Piece(kBhaBladeSegment, 0.40 / unit, 8.5, 2.813),
                      Piece(kBhaBodySegment, 1.00 / unit, 6.5, 2.8125),
                      Piece(kBhaBodySegment, 30.0 / unit, 6.5, 2.8125)};
    model.topBlade = 5;
    return model;
}

std::vector<double> Feet(std::vector<double> metres) {
    for (double& m : metres)
        m /= 0.3048;
    return metres;
}

} // namespace

// Each span between contact points is a beam pinned at both ends, of its own
// section, in steel (E = 30e6 psi = 206.84 GPa, rho = 490 lb/ft3 = 7,849.05
// kg/m3): N_n = (n pi / L)^2 sqrt(E I / (rho A)) x 60 / (2 pi) rpm, where
// I / A = (D^2 + d^2) / 16. By hand, 6 3/4 x 2.813 in (0.17145 x 0.07145 m):
// I / A = 0.0021563 m2, sqrt(E / rho x I / A) = sqrt(26.352e6 x 0.0021563)
// = 238.37 m2/s; over 21.50 - 1.20 = 20.30 m, (pi / 20.30)^2 = 0.023950:
// 5.7090 rad/s = 54.52 rpm, then 4 and 9 times that. 6 1/2 x 2 13/16 in over
// 35.93 - 21.50 = 14.43 m: 104.50 and 417.99 rpm. The field rule 4.76e6
// sqrt(OD^2 + ID^2) / L^2 (inches) gives 54.50. The bit's 1.20 m span turns
// above 500 rpm (some 15,600). Lengths in feet give the same speeds.
TEST(CSurveysSag, CriticalSpeedsOfEverySpanBetweenContactPoints) {
    for (double unit : {1.0, 0.3048}) {
        SCOPED_TRACE(unit);
        const double lengthFactor = unit / 0.3048; // ft per length unit
        const std::vector<BhaSpanSpeeds> spans =
            BhaSpanCriticalSpeeds(TwoStabiliserModel(unit), Feet({0.0, 1.20, 21.50, 35.93}), lengthFactor);
        ASSERT_EQ(spans.size(), 3u);
        EXPECT_NEAR(spans[1].bottomFeet * 0.3048, 1.20, 1e-12);
        EXPECT_NEAR(spans[1].topFeet * 0.3048, 21.50, 1e-12);
        ASSERT_FALSE(spans[0].rpm.empty());
        EXPECT_GT(spans[0].rpm[0], 15000.0);
        ASSERT_GE(spans[1].rpm.size(), 3u);
        EXPECT_NEAR(spans[1].rpm[0], 54.52, 0.005);
        EXPECT_NEAR(spans[1].rpm[0], 54.5, 0.01 * 54.5);
        EXPECT_NEAR(spans[1].rpm[1], 218.07, 0.005);
        EXPECT_NEAR(spans[1].rpm[2], 490.66, 0.005);
        ASSERT_GE(spans[2].rpm.size(), 2u);
        EXPECT_NEAR(spans[2].rpm[0], 104.50, 0.005);
        EXPECT_NEAR(spans[2].rpm[1], 417.99, 0.005);
        EXPECT_EQ(spans[1].rpm.size(), static_cast<size_t>(kBhaCriticalModes));
    }
}

// A span of two sections is solved for its step, not averaged: 10 m of 8 x
// 2.8125 in below 10 m of 6 1/2 x 2.8125 in. A finite-element model of the
// span (80 cubic beam elements, consistent mass, inverse iteration) gives
// 56.935 and 242.525 rpm; a single sine shape (Rayleigh) would give 61.28,
// 8 % high. Aluminium drill pipe (10e6 psi, 2,780 kg/m3) of 5 x 4.276 in over
// 10 m: (pi / 10)^2 sqrt(68.948e9 / 2780 x (0.127^2 + 0.10861^2) / 16) x
// 60 / (2 pi) = 196.09 rpm, steel 202.13. A span past the top of the string
// carries the last section on; a tube with no wall has no speeds.
TEST(CSurveysSag, CriticalSpeedsOfASpanOfSeveralSectionsOrMaterials) {
    const double m = 1.0 / 0.3048; // ft per metre
    struct Case {
        const char* what;
        std::vector<BhaSegment> segments;
        double spanMetres;
        std::vector<double> rpm;
    } cases[] = {
        {"stepped", {Piece(kBhaBodySegment, 10.0, 8.0, 2.8125), Piece(kBhaBodySegment, 10.0, 6.5, 2.8125)}, 20.0,
         {56.935, 242.525}},
        {"aluminium", {Piece(kBhaBodySegment, 10.0, 5.0, 4.276, BhaMaterial::kAluminium)}, 10.0, {196.09}},
        {"steel", {Piece(kBhaBodySegment, 10.0, 5.0, 4.276)}, 10.0, {202.13}},
        {"carried on", {Piece(kBhaBodySegment, 3.0, 5.0, 4.276)}, 10.0, {202.13}},
        {"no wall", {Piece(kBhaBodySegment, 10.0, 5.0, 5.0)}, 10.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BhaModel model;
        model.segments = c.segments;
        const std::vector<BhaSpanSpeeds> spans = BhaSpanCriticalSpeeds(model, {0.0, c.spanMetres * m}, m);
        ASSERT_EQ(spans.size(), 1u);
        ASSERT_GE(spans[0].rpm.size(), c.rpm.size());
        if (c.rpm.empty()) {
            EXPECT_TRUE(spans[0].rpm.empty());
        }
        for (size_t k = 0; k < c.rpm.size(); ++k)
            EXPECT_NEAR(spans[0].rpm[k], c.rpm[k], 0.005) << k;
    }
}

// The search steps 2 ft at a time from 2 ft above the top stabiliser (6.5,
// 8.5, ... ft) and ends at the first pass within the tolerance once its step
// is below 1 ft. A gentle curvature, 2e-5 per ft falling through zero at
// 30.2 ft, is within 5e-5 from 27.7 ft: 28.5 is within (step back, 1 ft),
// 27.5 is not, 28.5 again (step 0.5): found in 14 passes. A steep one, 1000
// per ft, skips the band between any two passes: the turned sign tells the
// search it went past, and it closes in to 1e-7 ft. A pass at which the
// solver reached its wall-contact limit does not end the search.
TEST(CSurveysSag, TangentSearchClosesInOnTheZeroCurvature) {
    struct Case {
        const char* what;
        double slope;          // curvature per ft
        double limitAt;        // the span whose pass reports the solver's limit
        double span;
        double spanTolerance;
        int passes;
    } cases[] = {
        {"gentle", 2e-5, 0.0, 28.5, 1e-12, 14},
        {"steep: no pass lands in the band", 1e3, 0.0, 30.2, 1e-7, 48},
        {"a pass at the solver's limit does not end it", 2e-5, 28.5, 28.0, 1e-12, 15},
        {"never reaching the wall: 200 passes", 0.0, 0.0, 6.5 + 199 * 2.0, 1e-9, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int passes = 0;
        const std::optional<double> span = SearchBhaTangentPoint(4.5, 0.00005, [&](double h) {
            ++passes;
            const double curvature = c.slope == 0.0 ? 1e-3 : c.slope * (30.2 - h);
            return BhaTangentPass{true, curvature, h == c.limitAt};
        });
        ASSERT_TRUE(span.has_value());
        EXPECT_EQ(passes, c.passes);
        EXPECT_NEAR(*span, c.span, c.spanTolerance);
    }
    EXPECT_FALSE(SearchBhaTangentPoint(4.5, 0.00005, [](double) { return BhaTangentPass{}; }).has_value());
}

TEST(CSurveysSag, PositiveWeightOnBitWarnsAndGoesOn) {
    SagInputs in = SingleCase();
    in.weightOnBit = 20.0;
    SagRun run;
    RunSag(run, in, PackedBha());
    EXPECT_EQ(run.result, 1);
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0].first, BhaNotice::kWarning);
    EXPECT_EQ(run.notices[0].second, "Warning: WOB greater than zero, SAG correction values may be incorrect!");
}

// The tangent point is where the beam meets the wall with no moment: the
// span and the sag at the sensor of a single-stabiliser assembly follow the
// inclination, and a packed and a slim assembly find theirs too. Horizontal,
// the beam pinned at the stabiliser and held 0.875 in off at the tangent
// point is tangent at (24 E I delta / w)^(1/4) above its support: 36.51 ft for
// the 6.75 in collar (w 85.14 lbf/ft, E I 1.991e7 lbf ft^2), 81.84 ft for the
// packed 8 in assembly.
TEST(CSurveysSag, TangentPointWhereTheTopCurvatureVanishes) {
    struct Case {
        const char* what;
        BhaRows rows;
        double hole, sensor, inclination;
        double span;
        const char* sag;
        std::vector<std::string> speeds;
    } cases[] = {
        // After the rates, each span that turns at or below 500 rpm: its
        // length (ft) and its speeds, pinned at both ends in steel,
        // (n pi / L)^2 sqrt(E / rho x (D^2 + d^2) / 16). The bit's span to
        // the near-bit blade's top (4.5 ft) turns far faster. 6.75 x 2.8125
        // in: sqrt(26.352e6 m2/s2 x 0.0021561 m2) = 238.36 m2/s; from the
        // blade to the tangent point 32 ft (9.7536 m): (pi / 9.7536)^2 x
        // 238.36 = 24.728 rad/s = 236.15 rpm; 37 ft 176.64; 47 ft 109.47 and
        // 4 x 109.47 = 437.88. Packed 8 x 2.8125 in (276.43 m2/s): 36 ft
        // between the blades 216.38, the 41 ft to the tangent point 166.82.
        // 4.75 x 2.25 in (171.33 m2/s) over 25 ft: 278.10.
        {"slick 6.75 in, horizontal", SlickBha("8.5", "6.75", "2.8125"), 8.5, 15.0, 90.0, 36.5, "-0.2240",
         {"32.00", "236.15"}},
        {"slick 6.75 in, 30 deg", SlickBha("8.5", "6.75", "2.8125"), 8.5, 15.0, 30.0, 41.5, "-0.1875",
         {"37.00", "176.64"}},
        {"slick 6.75 in, 10 deg", SlickBha("8.5", "6.75", "2.8125"), 8.5, 15.0, 10.0, 51.5, "-0.1344",
         {"47.00", "109.47", "437.88"}},
        {"packed 8 in, horizontal", PackedBha(), 12.25, 50.0, 90.0, 81.5, "-0.3983",
         {"36.00", "216.38", "41.00", "166.82"}},
        {"slick 4.75 in in 6 in hole", SlickBha("6", "4.75", "2.25"), 6.0, 15.0, 90.0, 29.5, "-0.1890",
         {"25.00", "278.10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SagInputs in = SingleCase();
        in.holeSize = c.hole;
        in.sensorOffset = c.sensor;
        in.singleInclination = c.inclination;
        SagRun run;
        RunSag(run, in, c.rows);
        ASSERT_EQ(run.result, 1) << (run.notices.empty() ? "" : run.notices[0].second);
        const BhaSolution& b = run.surveys.BhaWorkArea();
        EXPECT_NEAR(b[1601], c.span, 0.05);
        const auto& row = run.out.table[1];
        EXPECT_EQ(row[2], c.sag);
        std::vector<std::string> speeds(row.begin() + 6, row.end());
        EXPECT_EQ(speeds, c.speeds);
    }
}

namespace {

// The collar of the beam from the textbooks: weight in air 2.67 (OD^2 - ID^2)
// lbf/ft (inches), buoyed by 1 - MW / 65.5 (steel 65.5 ppg); E 200 GPa (29.0e6
// psi).
double CollarBuoyedWeight(double odInches, double idInches, double mudPpg) {
    return 2.67 * (odInches * odInches - idInches * idInches) * (1.0 - mudPpg / 65.5);
}
double CollarStiffness(double odInches, double idInches) {
    const double psi = 200e9 / 6894.757293168;
    const double inertia = 3.14159265358979323846 / 64.0 * (std::pow(odInches, 4) - std::pow(idInches, 4)); // in^4
    return psi * inertia / 144.0; // lbf ft^2
}

} // namespace

namespace {

// 6.75 x 2.8125 in collar in 8.5 in hole under 10 ppg mud: the bit (1 ft),
// a near-bit stabiliser whose 18 in blade starts 2 ft up its 6 ft body, and
// with two stabilisers 30 ft of MWD collar and a string stabiliser like the
// first; 90 ft of collar on top. Lengths in ft or m, diameters in inches or
// millimetres.
BhaRows GaugeBha(int stabilisers, double bit, double blade, bool metric) {
    const double l = metric ? 0.3048 : 1.0;
    const double d = metric ? 25.4 : 1.0;
    auto len = [&](double feet) { return FormatShortest(feet * l); };
    auto dia = [&](double inches) { return FormatShortest(inches * d); };
    const std::vector<std::pair<int, std::string>> stab{{13, dia(blade)}, {14, dia(18.0)}, {15, len(2.0)}};
    BhaRows rows{Row("Bit", "0", dia(bit), dia(2.0), len(1.0)),
                 Row("NB Stab", "8", dia(6.75), dia(2.8125), len(6.0), stab)};
    if (stabilisers == 2) {
        rows.push_back(Row("MWD", "5", dia(6.75), dia(2.8125), len(30.0)));
        rows.push_back(Row("String Stab", "8", dia(6.75), dia(2.8125), len(6.0), stab));
    }
    rows.push_back(Row("DC", "9", dia(6.75), dia(2.8125), len(90.0)));
    return rows;
}

// GaugeBha in an 8.5 in hole under 10 ppg mud and no weight on bit as the
// hand beam-column: the bit and the blades on the low side, the collar coming
// down to the wall, the lateral share of the collar's weight bending it and
// the axial share, the weight below x, w cos(inc) x, holding it in tension.
HandBeam HandGaugeBha(int stabilisers, double bit, double blade, double inclinationDeg) {
    const double hole = 8.5;
    std::vector<HandBeamSupport> supports{{0.0, std::min(bit, hole) / 24.0}};
    supports.push_back({4.5, blade / 24.0}); // 1 ft of bit, 2 ft of body, 1.5 ft of blade
    if (stabilisers == 2)
        supports.push_back({40.5, blade / 24.0}); // 6 + 30 ft, 2 + 1.5 ft up the string stabiliser
    const double w = CollarBuoyedWeight(6.75, 2.8125, 10.0);
    const double inclination = inclinationDeg * kDegToRad;
    return HandBeam(supports, 6.75 / 24.0, w * std::sin(inclination), CollarStiffness(6.75, 2.8125), 0.0,
                    w * std::cos(inclination));
}

} // namespace

// The sag at the sensor against the beam worked by hand, for one and two
// stabilisers, full-gauge and under-gauge bit and blades, in field and metric
// units: every height measured from the low side, so that an under-gauge bit
// lies on the wall and the collar at the tangent point does too. The hand
// beam carries the axial share of the collar's weight as the solver does; the
// solver finds the tangent point to its search's tolerance: within 0.5 % of
// the beam (0.3 % at 30 deg, 0.02 % horizontal). Measured from the
// hole's axis, the tangent point of an 8.25 in bit put the collar 1/8 in into
// the wall: -0.2418 deg at 15 ft for the single stabiliser horizontal, where
// the beam gives -0.2200, and 10 to 13 % too much at every under-gauge bit.
TEST(CSurveysSag, SagIsTheHandBeamsWithEveryOffsetFromTheLowSide) {
    {
        // The hand beam on one span, pinned at the bit and tangent to the
        // wall delta below it: u = u0 - q / (24 E I) (x^4 - 2 L x^3 + 2 L^3 x)
        // meets the wall with no slope and no moment where q L^4 / (24 E I) =
        // delta, and leaves the bit at a slope of 2 delta / L.
        const double q = 85.0, ei = 2.0e7, delta = 0.875 / 12.0;
        HandBeam single({{0.0, 0.5}}, 0.5 - delta, q, ei);
        const double span = single.TangentSpan();
        EXPECT_NEAR(span, std::pow(24.0 * ei * delta / q, 0.25), 1e-9);
        EXPECT_NEAR(single.SlopeDegrees(0.0), -2.0 * delta / span * 180.0 / 3.14159265358979323846, 1e-9);
    }
    const double hole = 8.5;
    for (int stabilisers : {1, 2}) {
        const double sensor = stabilisers == 1 ? 15.0 : 50.0;
        std::vector<double> bladeTops{4.5}; // 1 ft of bit, 2 ft of body, 1.5 ft of blade
        if (stabilisers == 2)
            bladeTops.push_back(40.5); // 6 + 30 ft, 2 + 1.5 ft up the string stabiliser
        for (double bit : {8.5, 8.25})
            for (double blade : {8.5, 8.25})
                for (double inclination : {30.0, 60.0, 90.0}) {
                    std::vector<HandBeamSupport> supports{{0.0, std::min(bit, hole) / 24.0}};
                    for (double x : bladeTops)
                        supports.push_back({x, blade / 24.0});
                    const double w = CollarBuoyedWeight(6.75, 2.8125, 10.0);
                    HandBeam beam(supports, 6.75 / 24.0, w * std::sin(inclination * kDegToRad),
                                  CollarStiffness(6.75, 2.8125), 0.0, w * std::cos(inclination * kDegToRad));
                    beam.TangentSpan();
                    const double expected = beam.SlopeDegrees(sensor);
                    for (bool metric : {false, true}) {
                        SCOPED_TRACE(FormatShortest(stabilisers) + " stabilisers, bit " + FormatShortest(bit) +
                                     " blade " + FormatShortest(blade) + " at " + FormatShortest(inclination) +
                                     (metric ? " deg, metric" : " deg, field"));
                        SagInputs in = SingleCase();
                        in.holeSize = metric ? hole * 25.4 : hole;
                        in.sensorOffset = metric ? sensor * 0.3048 : sensor;
                        in.singleInclination = inclination;
                        if (metric) {
                            in.lengthUnit = 3;
                            in.diameterUnit = 2;
                            in.mudWeightUnit = 5;
                            in.mudWeight = 10.0 / 8.3454 * 1000.0; // kg/m3 of 10 ppg
                        }
                        SagRun run;
                        RunSag(run, in, GaugeBha(stabilisers, bit, blade, metric));
                        ASSERT_EQ(run.result, 1) << (run.notices.empty() ? "" : run.notices[0].second);
                        const double sag = CAtof(run.out.table[1][2]);
                        EXPECT_NEAR(sag, expected, 0.005 * std::fabs(expected));
                    }
                }
    }
}

// A vertical hole has no low side and no weight across the assembly: the bit,
// the blades and the collar stand on the hole's axis and the sensor reads the
// hole's inclination, a correction of 0 and a straight shape, whatever the
// gauge of the bit and the blades. Off vertical, from a degree to past
// horizontal, the correction is the hand beam-column's with its top on the
// wall at the program's tangent point, where the beam's moment is within the
// search's tolerance of none (curvature below 0.00005 1/ft). The search
// stops short of the exact tangent point by up to 21 ft at 1 deg and 3 ft at
// 10 deg, which makes the correction 10 to 20 % and 1 % larger there than at
// the exact one.
TEST(CSurveysSag, NoSagAtVerticalAndTheHandBeamColumnsAboveIt) {
    struct Case {
        int stabilisers;
        double bit, blade, sensor;
    } assemblies[] = {{1, 8.25, 8.5, 15.0}, {2, 8.5, 8.25, 50.0}};
    for (const Case& a : assemblies) {
        for (double inclination : {0.0, 1.0, 10.0, 30.0, 60.0, 90.0, 95.0}) {
            SCOPED_TRACE(FormatShortest(a.stabilisers) + " stabilisers at " + FormatShortest(inclination) + " deg");
            SagInputs in = SingleCase();
            in.holeSize = 8.5;
            in.sensorOffset = a.sensor;
            in.singleInclination = inclination;
            SagRun run;
            RunSag(run, in, GaugeBha(a.stabilisers, a.bit, a.blade, false));
            ASSERT_EQ(run.result, 1) << (run.notices.empty() ? "" : run.notices[0].second);
            const std::string& sag = run.out.table[1][2];
            if (inclination == 0.0) {
                EXPECT_EQ(sag, "0.0000");
                EXPECT_EQ(run.out.table[1][3], "0.00"); // no side force at the bit
                for (const std::string& line : run.out.graphLines) {
                    const size_t deflection = line.find('\t') + 1;
                    EXPECT_EQ(CAtof(line.substr(deflection, line.find('\t', deflection) - deflection)), 0.0) << line;
                }
                EXPECT_TRUE(run.notices.empty()); // nothing to warn of: the sensor reads true anywhere
            } else {
                const double span = run.surveys.BhaWorkArea()[1601];
                HandBeam beam = HandGaugeBha(a.stabilisers, a.bit, a.blade, inclination);
                beam.Solve(span);
                EXPECT_LT(std::fabs(beam.Derivative(span, 2)), 0.00005) << span;
                const double expected = beam.SlopeDegrees(a.sensor);
                EXPECT_NEAR(CAtof(sag), expected, 0.0005 * std::fabs(expected) + 0.00005) << expected;
            }
        }
    }
}

namespace {

// A raw listing: tie-on and stations at the given MDs and inclinations.
SurveyTable SagRawListing(const std::vector<std::pair<const char*, const char*>>& stations) {
    SurveyTable listing(stations.size() + 2, SurveyTableRow(19));
    for (size_t r = 0; r < stations.size(); ++r) {
        listing[r + 1][1] = stations[r].first;
        listing[r + 1][8] = stations[r].second;
        listing[r + 1][9] = "45";
    }
    return listing;
}

} // namespace

// The "Single" run on the raw listing corrects the newest station at its own
// inclination, whatever the page's single inclination says (left at 0 here),
// and writes the corrected inclination and the correction beside it; the
// stations above keep theirs. On another listing it is a case at the page's
// inclination that changes no survey. With no station there is nothing to
// correct.
TEST(CSurveysSag, SingleRunOnTheRawListingCorrectsTheNewestStationAtItsInclination) {
    SagInputs in = SingleCase();
    in.holeSize = 8.5;
    in.sensorOffset = 15.0;
    in.singleInclination = 0.0;
    in.inclinationColumn = kSagRawInclinationColumn;
    in.toolFaceColumn = 17;
    SurveyTable listing = SagRawListing({{"1000", "58"}, {"1100", "59"}, {"1200", "60"}});
    SurveyTable before = listing;
    SagRun run;
    run.result = run.surveys.RunSagCorrection(in, listing, GaugeBha(1, 8.25, 8.5, false), BhaCallbacks{}, &run.out);
    ASSERT_EQ(run.result, 1);
    ASSERT_EQ(run.out.table.size(), 2u);
    EXPECT_EQ(run.out.table[1][1], "60.0000");
    const double sag = CAtof(run.out.table[1][2]);
    HandBeam beam = HandGaugeBha(1, 8.25, 8.5, 60.0);
    beam.Solve(run.surveys.BhaWorkArea()[1601]);
    const double expected = beam.SlopeDegrees(15.0); // -0.2099 deg, where 0 deg gives 0
    EXPECT_NEAR(sag, expected, 0.0005 * std::fabs(expected) + 0.00005);
    EXPECT_NEAR(CAtof(listing[3][10]), 60.0 + expected, 0.0006);
    EXPECT_EQ(listing[3][10], FormatFixed(60.0 + sag, 3));
    EXPECT_EQ(listing[3][18], FormatFixed(sag, 3));
    before[3][10] = listing[3][10];
    before[3][18] = listing[3][18];
    EXPECT_EQ(listing, before); // nothing else changed

    // The well plan: the page's inclination, no survey changed.
    in.inclinationColumn = 2;
    in.toolFaceColumn = 8;
    in.singleInclination = 60.0;
    SurveyTable plan = SagRawListing({{"1000", "58"}, {"1100", "59"}, {"1200", "30"}});
    const SurveyTable planBefore = plan;
    SagRun onPlan;
    ASSERT_EQ(onPlan.surveys.RunSagCorrection(in, plan, GaugeBha(1, 8.25, 8.5, false), BhaCallbacks{}, &onPlan.out), 1);
    EXPECT_EQ(onPlan.out.table[1][1], "60.0000");
    EXPECT_EQ(onPlan.out.table[1][2], run.out.table[1][2]);
    EXPECT_EQ(plan, planBefore);

    // A raw listing without a station.
    in.inclinationColumn = kSagRawInclinationColumn;
    in.toolFaceColumn = 17;
    SagRun empty;
    RunSag(empty, in, GaugeBha(1, 8.25, 8.5, false), SurveyTable(3, SurveyTableRow(19)));
    EXPECT_EQ(empty.result, 0);
    ASSERT_FALSE(empty.notices.empty());
    EXPECT_EQ(empty.notices.back().second, "No surveys, check tie on line is not blank\n");
}

// The same job typed in field units and in metres gives the same rates: a
// rate per 30 m is the rate per 100 ft x 30 / 30.48, and the critical speeds
// and span lengths are the same lengths. The two-stabiliser assembly with a
// 1.5 deg motor for the near-bit stabiliser (bend 4 ft, 1.2192 m, above the
// bit), at 30 deg, tool face 0. In metres the rotary rate read a third of the
// field figure (the tilt worked over feet and shown per 30 m as if over
// metres).
TEST(CSurveysSag, RatesAndSpeedsAreTheSameInFieldAndMetricUnits) {
    std::vector<std::vector<double>> numbers;
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "field");
        BhaRows rows = GaugeBha(2, 8.5, 8.5, metric);
        rows[1][7] = "6";
        rows[1][21] = "1.5";
        rows[1][22] = metric ? "1.2192" : "4";
        SagInputs in = SingleCase();
        in.holeSize = metric ? 8.5 * 25.4 : 8.5;
        in.sensorOffset = metric ? 50.0 * 0.3048 : 50.0;
        in.motorBendOption = 1;
        if (metric) {
            in.lengthUnit = 3;
            in.diameterUnit = 2;
            in.mudWeightUnit = 5;
            in.mudWeight = 10.0 / 8.3454 * 1000.0;
        }
        SagRun run;
        RunSag(run, in, rows);
        ASSERT_EQ(run.result, 1) << (run.notices.empty() ? "" : run.notices[0].second);
        const auto& head = run.out.table[0];
        const auto& row = run.out.table[1];
        EXPECT_EQ(head[6], metric ? "BUR Slide (deg/30)" : "BUR Slide (deg/100)");
        const double rate = metric ? 100.0 / (30.0 / 0.3048) : 1.0; // back to per 100 ft
        const double length = metric ? 1.0 / 0.3048 : 1.0;           // back to feet
        std::vector<double> n{CAtof(row[2]), CAtof(row[3]), CAtof(row[4]) * rate,
                              CAtof(row[6]) * rate, CAtof(row[8]) * length, CAtof(row[9])};
        EXPECT_EQ(head[8], metric ? "Span 2 (m)" : "Span 2 (ft)");
        EXPECT_EQ(head[9], "Span 2 Crit RPM n=1");
        numbers.push_back(n);
    }
    ASSERT_EQ(numbers.size(), 2u);
    const char* names[] = {"sag", "bit side force", "BUR", "BUR Slide", "span", "critical speed"};
    for (size_t k = 0; k < numbers[0].size(); ++k)
        EXPECT_NEAR(numbers[1][k], numbers[0][k], 0.002 * std::fabs(numbers[0][k]) + 0.0002) << names[k];
    // Field: sliding, the yield 200 x 1.5 / 40.5 = 7.407 over the rotary rate.
    EXPECT_NEAR(numbers[0][3] - numbers[0][2], 200.0 * 1.5 / 40.5, 0.0002);
    EXPECT_GT(numbers[0][3], 7.0);
}
