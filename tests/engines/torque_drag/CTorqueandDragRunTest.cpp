// The torque-and-drag run up to the elements: input checks and their
// messages, hole sections, buoyancy, effective diameters, bit depths, contact
// factor, pressure drops, viscous drag, the outer string and the elements of
// one string in oilfield and in metric units.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/torque_drag/TorqueDragRun.h"
#include "tests/engines/torque_drag/TorqueDragTestRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using torque_drag_test::Component;
using torque_drag_test::Station;

constexpr double kFt = 0.3048; // metres per foot
// kN/m per lb/ft: a pound-force of 4.4482216152605 N per foot of 0.3048 m.
constexpr double kKiloNewtonsPerMetrePerPoundPerFoot = 4.4482216152605 / 0.3048 / 1000.0;

// A vertical well to 12,000 ft with stations every 1,000 ft, 9 5/8 in casing
// to 5,500 ft and 8 1/2 in open hole below; bit, 500 ft of 6 1/2 in collars
// and 5 in drill pipe; 10 ppg mud; one friction-factor pair; the bit at
// 10,000 ft, reached in steps of 1,000 ft.
TorqueDragInputs BaseInputs() {
    TorqueDragInputs in;
    // Station 0 is the surface point and lies outside the count below: thirteen rows,
    // m_nStationCount 12. A test that swaps the stations has to set both, as the "no surveys" case
    // does with one row and a count of 0.
    in.m_stations.push_back(Station(0, 0, 0, 0));
    for (int k = 1; k <= 12; ++k)
        in.m_stations.push_back(Station(1000.0 * k, 0, 0, 1000.0 * k));
    in.m_nStationCount = 12;
    // Row 0 is a blank heading row, so the first component is row 1. The rows run from the bit
    // upwards. Their typed lengths come to 1 + 500 + 9,000 = 9,501 ft, 499 ft short of the bit
    // depth, so the base run needs the top component to be stretched to surface.
    in.m_components = {std::vector<std::string>(62), Component("8.5", "2", "100", 0, "1"),
                       Component("6.5", "2.8125", "91.8", 9, "500"), Component("5", "4.276", "19.5", 10, "9000")};
    // Row 0 holds headings. Type 1 is the cased section and type 0 the open hole, which starts
    // where the casing ends. The last row carries nothing but its number; it gives neither a
    // section nor a message, whereas a row without ID and depth ahead of filled rows is an error.
    in.m_wellGeometry = {{"", "Type", "MD (ft)", "TVD (ft)", "ID (in)"},
                         {"1", "1", "5500", "5500", "8.835"},
                         {"2", "0", "12000", "12000", "8.5"},
                         {"3", "", "", "", ""}};
    // The second row has a number and two empty cells and makes no pair, so the run holds one
    // pair, 0.2 and 0.3.
    in.m_frictionFactors = {{"", "Cased Hole FF", "Open Hole FF"}, {"1", "0.2", "0.3"}, {"2", "", ""}};
    in.m_strMudWeight = "10";
    in.m_strCalcDepth = "10000";
    in.m_strPipeSpeed = "0";
    in.m_strPv = "15";
    in.m_dYp = 10.0;
    in.m_dStepInterval = 1000.0;
    in.m_pipeClassPercentages = {90.0, 80.0, 70.0, 60.0};
    return in;
}

// A new engine for each run, so a test that changes its inputs and runs them again sees nothing
// left over from the run before.
TorqueDragRunResult RunSetup(const TorqueDragInputs& in) {
    CTorqueandDrag engine;
    return engine.RunTorqueAndDrag(in);
}

// The row number is the element number, which is also the number of the station at the element's
// lower end in the tests here. at() throws on a row that was not built instead of reading past the
// table. The reference points into the result, so the result must be a named object that outlives
// it.
const TorqueDragRow& ElementRow(const TorqueDragRunResult& result, int row) {
    return result.m_elements.m_table.at(static_cast<size_t>(row));
}

} // namespace

TEST(CTorqueandDragRun, BaseInputsBuildTheElementsOfEveryBitDepth) {
    int calls = 0, lastPositions = 0;
    TorqueDragInputs in = BaseInputs();
    // The callback holds references to the two counters, which live as long as the run. The
    // pre-increment ties the position to the number of calls: it must start at 1 and rise by one,
    // with no step skipped or reported twice.
    in.m_callbacks.progress = [&](int position, int positions) {
        EXPECT_EQ(position, ++calls);
        lastPositions = positions;
    };
    const TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
    EXPECT_TRUE(result.m_errors.empty());
    // One call per bit depth: 10,000 ft in steps of 1,000 ft gives ten.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(lastPositions, 10);
    // The result keeps the elements of the last bit depth, where the bit sits on station 10. The
    // table has eleven rows for ten elements because row 0 comes before element 1.
    ASSERT_EQ(result.m_elements.m_nBitStation, 10);
    EXPECT_EQ(result.m_elements.m_table.size(), 11u);

    // Element 10 (9,000 to 10,000 ft): 1 ft of bit (with the collar's
    // diameters), 500 ft of collar, 499 ft of drill pipe, all in open hole.
    const TorqueDragRow& e = ElementRow(result, 10);
    // With the same mud inside and outside, the factor uses steel of 65.5 ppg: 55.5 / 65.5 =
    // 0.8473.
    const double bf = (65.5 - 10.0) / 65.5;
    const double lbPerFt = kKiloNewtonsPerMetrePerPoundPerFoot * bf;
    EXPECT_NEAR(e[kTndElementCoveredLength], 1000.0 * kFt, 1e-9);
    // Diameters are averaged by length over the element: (501 x 6.5 + 499 x 5) / 1000 = 5.7515 in
    // outside and 3.5428 in inside. The 501 is the collar's 500 ft plus the 1 ft of bit that
    // borrows its diameters.
    EXPECT_NEAR(e[kTndElementOd], (501 * 6.5 + 499 * 5.0) / 1000.0, 1e-9);
    EXPECT_NEAR(e[kTndElementId], (501 * 2.8125 + 499 * 4.276) / 1000.0, 1e-9);
    // The bit borrows the collar's diameters but keeps its own 100 lb/ft. The mean is (100 +
    // 45,900 + 9,730.5) / 1000 = 55.7305 lb/ft in air, 47.222 lb/ft in mud, about 0.689 kN/m.
    EXPECT_NEAR(e[kTndElementWeight], (100.0 + 500 * 91.8 + 499 * 19.5) / 1000.0 * lbPerFt, 1e-12);
    EXPECT_NEAR(e[kTndElementHoleId], 8.5, 1e-12);
    EXPECT_NEAR(e[kTndElementOpenHoleShare], 1.0, 1e-12);
    EXPECT_NEAR(e[kTndElementTvdChange], 1000.0 * kFt, 1e-6);
    EXPECT_EQ(e[kTndElementContactFactor], 1.0);
    EXPECT_EQ(e[kTndElementYoungsModulus], 3e7);
    EXPECT_NEAR(e[kTndElementBuoyancyFactor], bf, 1e-12);
    // No inner fluid is typed in the base string, so the density inside the pipe is that of the
    // mud.
    EXPECT_NEAR(e[kTndElementInnerDensity], 10.0, 1e-12);

    // Element 6 (5,000 to 6,000 ft) crosses the shoe at 5,500 ft.
    const TorqueDragRow& shoe = ElementRow(result, 6);
    // 500 ft of the element lie in casing and 500 ft in open hole, so the share is 0.5 and the
    // hole ID the mean of both, 8.6675 in.
    EXPECT_NEAR(shoe[kTndElementOpenHoleShare], 0.5, 1e-9);
    EXPECT_NEAR(shoe[kTndElementHoleId], (8.835 + 8.5) / 2.0, 1e-9);
    EXPECT_NEAR(ElementRow(result, 3)[kTndElementHoleId], 8.835, 1e-12);
    EXPECT_EQ(ElementRow(result, 3)[kTndElementOpenHoleShare], 0.0);

    // Stations in metres and radians; the top component reaches any depth.
    const TorqueDragSetup& s = result.m_setup;
    ASSERT_EQ(s.m_stations.size(), 13u);
    EXPECT_NEAR(s.m_stations[12][kTndStationMd], 12000 * kFt, 1e-9);
    EXPECT_NEAR(s.m_dDeepestStationMd, 12000 * kFt, 1e-9);
    ASSERT_EQ(s.m_components.size(), 3u);
    EXPECT_EQ(s.m_components.back().m_dLength, 999999999.0);
    EXPECT_EQ(s.m_components[0].m_dOd, 6.5); // the bit takes the collar's diameters
    EXPECT_EQ(s.m_components[0].m_dId, 2.8125);
    ASSERT_EQ(s.m_frictionPairs.size(), 1u);
    EXPECT_EQ(s.m_frictionPairs[0].m_dCasedHole, 0.2);
    EXPECT_EQ(s.m_frictionPairs[0].m_dOpenHole, 0.3);
}

// Every message of the geometry, string and input checks, joined in their
// order; a run that reports one computes nothing.
TEST(CTorqueandDragRun, InputErrorsAreJoinedAndStopTheRun) {
    using Change = std::function<void(TorqueDragInputs&)>;
    // Each case gets fresh base inputs and one change to them. The message is compared as a whole,
    // so the table fixes the wording, the order and the number of messages, and also that no other
    // check reports something.
    const struct Case {
        const char* name;
        Change change;
        const char* message;
    } cases[] = {
        {"no friction factors and no mud weight",
         [](TorqueDragInputs& in) {
             // Cutting the table down to its heading row is how these cases say that nothing was
             // entered.
             in.m_frictionFactors.resize(1);
             in.m_strMudWeight = "";
         },
         "No friction factors\nNo mud weight entered\n"},
        {"a friction-factor row needs both cells",
         [](TorqueDragInputs& in) { in.m_frictionFactors[1][2] = ""; }, "No friction factors\n"},
        {"calculation depth below the surveys", [](TorqueDragInputs& in) { in.m_strCalcDepth = "12000.5"; },
         "Calculation depth exceeds maximum survey depth\n"},
        {"no string",
         [](TorqueDragInputs& in) { in.m_components.resize(1); }, "No BHA\n"},
        {"no geometry",
         [](TorqueDragInputs& in) { in.m_wellGeometry.resize(1); }, "No wellbore geometry\n"},
        {"no surveys",
         [](TorqueDragInputs& in) {
             // Without surveys there is no depth to reach, so the 10,000 ft calculation depth is
             // also reported as too deep, and that message comes first.
             in.m_stations.resize(1);
             in.m_nStationCount = 0;
         },
         "Calculation depth exceeds maximum survey depth\nNo surveys\n"},
        {"no calculation depth", [](TorqueDragInputs& in) { in.m_strCalcDepth = ""; },
         "No calculation depth entered\n"},
        {"standoff of 100 %",
         [](TorqueDragInputs& in) {
             in.m_bOptimiseStandoff = 1;
             in.m_strDesiredStandoff = "100";
         },
         "Optimum standoff value cannot be 100%\n"},
        {"a step of nothing", [](TorqueDragInputs& in) { in.m_dStepInterval = 0.0; },
         "Step interval too small for the calculation depth\n"},
        {"geometry row 2 of 3 without ID",
         [](TorqueDragInputs& in) {
             in.m_wellGeometry.insert(in.m_wellGeometry.begin() + 2, {"2", "2", "7000", "7000", ""});
         },
         "Well geometry error: Line 2 Missing ID\n"},
        {"geometry row without depth",
         [](TorqueDragInputs& in) {
             in.m_wellGeometry.insert(in.m_wellGeometry.begin() + 2, {"2", "2", "", "", "8.6"});
         },
         "Well geometry error: Line 2 Missing depth\n"},
        {"geometry row with neither",
         [](TorqueDragInputs& in) { in.m_wellGeometry.insert(in.m_wellGeometry.begin() + 1, {"1", "1"}); },
         "Well geometry error: Line 1 Missing ID and depth\n"},
        {"two components without ID, reported once",
         [](TorqueDragInputs& in) {
             // Two faulty rows give one line here. The rigid centraliser check further down
             // differs: it adds a line for each component.
             in.m_components[1][3] = "";
             in.m_components[2][3] = "";
         },
         "One or more BHA components has no ID entered\n"},
        {"two components without weight, reported once",
         [](TorqueDragInputs& in) {
             in.m_components.push_back(Component("5", "3", "", 10, "100"));
             in.m_components.push_back(Component("5", "3", "", 10, "100"));
         },
         "One or more BHA components has no weight entered\n"},
        {"centraliser no wider than the casing, then a missing ID",
         [](TorqueDragInputs& in) {
             // The centraliser OD in cell 5 equals the pipe's 7 in, the limit that already counts
             // as an error. The component pushed on top has no ID, yet its message is not
             // expected: the centraliser error ends the checks of the string.
             in.m_components[3] = Component("7", "6.276", "26", 15, "9000", {{4, "40"}, {5, "7"}, {17, "1"}});
             in.m_components.push_back(Component("5", "", "19.5", 10, "100"));
         },
         "Centralizer OD must be larger than the casing OD\n"},
        {"each rigid centraliser wider than the hole",
         [](TorqueDragInputs& in) {
             // 8.9 in and 9 in are both wider than the 8.835 in casing as well as the 8.5 in open
             // hole. Both are also wider than their own pipe, so the check against the pipe OD
             // does not step in first.
             in.m_components[2] = Component("6.5", "5.9", "20", 14, "500", {{4, "40"}, {5, "8.9"}});
             in.m_components[3] = Component("7", "6.276", "26", 15, "9000", {{4, "40"}, {5, "9"}});
         },
         "One or more rigid centralizers greater than minimum hole ID\n"
         "One or more rigid centralizers greater than minimum hole ID\n"},
    };
    for (const Case& c : cases) {
        TorqueDragInputs in = BaseInputs();
        c.change(in);
        const TorqueDragRunResult result = RunSetup(in);
        EXPECT_EQ(result.m_bSuccess, 0) << c.name;
        EXPECT_EQ(result.m_strErrorMessage, c.message) << c.name;
        // The checks come before the bit depths are laid out, so a failed run has none, and no
        // elements either. Other parts of the setup may already be filled, such as the components
        // read in MissingIdIsEightTenthsOfTheOd.
        EXPECT_TRUE(result.m_setup.m_bitDepths.empty()) << c.name;
        EXPECT_TRUE(result.m_elements.m_table.empty()) << c.name;
    }
}

// A geometry message is stored without a line end and gets one when the messages are joined; the
// friction-factor message brings its own. The single entries and the joined text are both
// compared, so a line end that is doubled or dropped shows up.
TEST(CTorqueandDragRun, GeometryErrorTextsAreTheRowsOwn) {
    TorqueDragInputs in = BaseInputs();
    in.m_wellGeometry.insert(in.m_wellGeometry.begin() + 2, {"2", "2", "7000", "7000", ""});
    in.m_frictionFactors.resize(1);
    const TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_errors.size(), 2u);
    EXPECT_EQ(result.m_errors[0], "Well geometry error: Line 2 Missing ID");
    EXPECT_EQ(result.m_errors[1], "No friction factors\n");
    EXPECT_EQ(result.m_strErrorMessage, "Well geometry error: Line 2 Missing ID\nNo friction factors\n");
}

// However many there are, every message is kept.
TEST(CTorqueandDragRun, EveryMessageIsKept) {
    TorqueDragInputs in = BaseInputs();
    in.m_wellGeometry.resize(1);
    for (int r = 1; r <= 60; ++r)
        in.m_wellGeometry.push_back({FormatInt(r), "1", FormatInt(100 * r), "", ""});
    // This closing row has a depth and an ID. Its missing TVD is no error, so the count stays at
    // the sixty rows above, and index 59 holds the message of row 60.
    in.m_wellGeometry.push_back({"61", "0", "12000", "", "8.5"});
    const TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_errors.size(), 60u);
    EXPECT_EQ(result.m_errors[59], "Well geometry error: Line 60 Missing ID");
    EXPECT_EQ(result.m_bSuccess, 0);
}

TEST(CTorqueandDragRun, SectionsOpenWaterAirGapAndTheDeepestBottom) {
    TorqueDragInputs in = BaseInputs();
    in.m_wellGeometry = {{"", "Type", "MD", "TVD", "ID"},
                         {"1", "3", "80", "80", ""},      // air gap without ID
                         {"2", "4", "500", "500", "5"},   // open water with an ID of its own
                         {"3", "5", "1000", "1000", "19.5"},
                         {"4", "1", "5500", "5500", "8.835"},
                         {"5", "0", "6000", "6000", "8.5"},
                         {"6", "", "", "", ""}};
    const TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
    const TorqueDragSetup& s = result.m_setup;
    // Sections are counted from 0 without the heading row, and the row holding just a number adds
    // none: five sections from seven rows.
    ASSERT_EQ(s.m_sections.size(), 5u);
    EXPECT_EQ(s.m_dLargestHoleId, 19.5);
    EXPECT_EQ(s.m_sections[0].m_dId, 19.5);
    EXPECT_EQ(s.m_sections[1].m_dId, 19.5);
    EXPECT_EQ(s.m_sections[3].m_dId, 8.835);
    // A section has no typed top; it begins at the bottom of the one before, here at the 80 ft
    // where the air gap ends.
    EXPECT_NEAR(s.m_sections[1].m_dTop, 80 * kFt, 1e-9);
    EXPECT_NEAR(s.m_sections[3].m_dBottom, 5500 * kFt, 1e-9);
    // The typed 6,000 ft bottom is replaced, which is why a bit at 10,000 ft still finds a hole
    // around it.
    EXPECT_EQ(s.m_sections[4].m_dBottom, 99999999.0); // the last row reaches any depth
    EXPECT_EQ(s.m_bOpenHole, 1);
    EXPECT_NEAR(s.m_dOpenHoleTop, 5500 * kFt, 1e-9);
}

// Buoyancy with another fluid inside: the mud presses on the steel of the
// typed weight (19.5 lb/ft / 3.403 = 5.7302 sq in) and the bore of the typed
// ID, the inner fluid on the bore: w_b = w - rho_o (As + Ai) + rho_i Ai
// per unit length. By the gallon (231 cu in, 12 in a foot): 10 ppg outside,
// 8.33 inside, Ai = 14.3604 sq in: w_b = 19.5 - (10 x 20.0906 - 8.33 x
// 14.3604) x 12 / 231 = 15.2775 lb/ft, BF 0.78346; the run's 65.4 ppg steel
// gives 0.78310.
TEST(CTorqueandDragRun, BuoyancyFactors) {
    // The steel area comes from the weight and not from the diameters: 3.403 lb/ft is the weight
    // of one square inch of steel at 65.5 ppg (65.5 x 12 / 231 = 3.4026).
    const double steel = 19.5 / 3.403;
    const double bore = 4.276 * 4.276 * 0.7853981635;
    auto twoFluids = [&](double outside, double inside, double boreArea) {
        // The same balance as above, divided by the steel area: it equals 1 - (outside x (bore +
        // steel) - inside x bore) / (65.4 x steel). For 10 and 8.33 ppg that is 1 - 81.284 /
        // 374.755 = 0.78310. With equal fluids the bore cancels out. It divides by the steel area,
        // so a pipe of zero weight needs another rule, and its case expects the one-fluid factor.
        return ((1 - outside / 65.4) * (boreArea + steel) - (1 - inside / 65.4) * boreArea) / steel;
    };
    const struct Case {
        const char* name;
        const char* mudWeight;
        const char* innerFluid;
        const char* id;
        double expected;
        // Cases that stop before these last members take the defaults: unit 1 (ppg), 19.5 lb/ft
        // pipe and the narrow tolerance. Unit 2 is specific gravity, at 8.3454 ppg for 1.0.
        int mudWeightUnit = 1;
        const char* weight = "19.5";
        double tolerance = 5e-6;
    } cases[] = {
        {"8.33 ppg", "8.33", "", "4.276", 0.872824},
        // The gallon's figure and the run's 65.4 ppg steel differ by 4e-4.
        {"10 ppg outside, 8.33 inside", "10", "8.33", "4.276", 0.78346, 1, "19.5", 5e-4},
        {"an inner fluid within 0.1 ppg is the mud", "10", "10.05", "4.276", (65.5 - 10) / 65.5},
        {"an inner fluid below 0.01 ppg is an empty pipe", "10", "0", "4.276", twoFluids(10, 0.0105, bore)},
        // The typed weight holds the steel whatever the diameters say.
        {"a pipe whose OD and ID are equal still has its steel", "10", "8.33", "5",
         twoFluids(10, 8.33, 25 * 0.7853981635)},
        {"a pipe without weight has no steel to buoy", "10", "8.33", "4.276", (65.5 - 10) / 65.5, 1, "0"},
        // The inner fluid is typed in the mud-weight unit, as the mud is.
        {"1.2 SG outside, 0.998 SG inside", "1.2", "0.998", "4.276", twoFluids(1.2 * 8.3454, 0.998 * 8.3454, bore),
         2},
    };
    for (const Case& c : cases) {
        TorqueDragInputs in = BaseInputs();
        in.m_strMudWeight = c.mudWeight;
        in.m_nMudWeightUnit = c.mudWeightUnit;
        // Cell 10 holds the inner fluid. An empty cell and a typed 0 are different things: empty
        // means mud inside and the one-fluid factor, 0 means an empty pipe, which is counted with
        // 0.0105 ppg.
        in.m_components[3] = Component("5", c.id, c.weight, 10, "9000", {{10, c.innerFluid}});
        const TorqueDragRunResult result = RunSetup(in);
        ASSERT_EQ(result.m_bSuccess, 1) << c.name << result.m_strErrorMessage;
        // Input row 3 is component 2 of the setup, since the heading row is not carried over.
        const TorqueDragComponent& pipe = result.m_setup.m_components[2];
        EXPECT_NEAR(pipe.m_dBuoyancyFactor, c.expected, c.tolerance) << c.name;
        // The stored weight is already buoyed, so code that reads it must not apply the factor
        // again. For 8.33 ppg: 19.5 lb/ft x 0.0145939 x 0.872824 = 0.2484 kN/m.
        EXPECT_NEAR(pipe.m_dWeight, CAtof(c.weight) * kKiloNewtonsPerMetrePerPoundPerFoot * pipe.m_dBuoyancyFactor, 1e-12) << c.name;
    }
}

TEST(CTorqueandDragRun, MissingIdIsEightTenthsOfTheOd) {
    TorqueDragInputs in = BaseInputs();
    // Cell 3 is the ID and cell 2 the OD. The missing ID fails the run, yet the setup still lists
    // all three components, so the value put in its place can be read here.
    in.m_components[2][3] = "";
    in.m_components[2][2] = "6.73";
    const TorqueDragRunResult result = RunSetup(in);
    EXPECT_EQ(result.m_bSuccess, 0);
    ASSERT_EQ(result.m_setup.m_components.size(), 3u);
    EXPECT_EQ(result.m_setup.m_components[1].m_dId, 5.38); // 0.8 x 6.73 = 5.384, kept as "5.38"
}

TEST(CTorqueandDragRun, EffectiveDiametersOfWornPipeWithToolJoints) {
    // The pipe is taken as 95 % body and 5 % tool joint by length, for the outside and the bore
    // alike.
    const double body = 0.95 * 5 + 0.05 * 6.625;      // 5.08125
    const double bore = 0.95 * 4.276 + 0.05 * 3.25;   // 4.22470
    const struct Case {
        const char* name;
        // The class picks a percentage counted from 0: "Premium" is entry 1 (80 %), "2" is entry 2
        // (70 %). Text that is not known and a number out of range fall back to entry 0 (90 %). A
        // valid class whose entry is absent from a short list means no wear at all, which is a
        // different fallback.
        const char* pipeClass;
        int includeToolJoints;
        std::vector<double> percentages;
        // Wear thins the wall from the outside: od = bore + share x (body - bore), with the bore
        // unchanged. The contact OD stays at the unworn 6.625 in tool joint. With tool joints left
        // out, the typed 5 in stands for both diameters and the class has no effect.
        double od, id, contactOd;
    } cases[] = {
        {"Premium takes the second class", "Premium", 1, {90, 80, 70, 60}, body * 0.8 + bore * 0.2, bore, 6.625},
        {"a class number", "2", 1, {90, 80, 70, 60}, body * 0.7 + bore * 0.3, bore, 6.625},
        {"an unknown class text takes the first", "Used", 1, {90, 80, 70, 60}, body * 0.9 + bore * 0.1, bore,
         6.625},
        {"a class number out of range takes the first", "7", 1, {90, 80, 70, 60}, body * 0.9 + bore * 0.1, bore,
         6.625},
        {"a class missing from the list is not worn", "Class 2", 1, {90, 80}, body, bore, 6.625},
        {"tool joints left out", "Premium", 0, {90, 80, 70, 60}, 5.0, 4.276, 5.0},
    };
    for (const Case& c : cases) {
        TorqueDragInputs in = BaseInputs();
        in.m_nIncludeToolJoints = c.includeToolJoints;
        in.m_pipeClassPercentages = c.percentages;
        in.m_components[3] = Component("5", "4.276", "19.5", 10, "9000", {{4, c.pipeClass}}, "6.625", "3.25");
        const TorqueDragRunResult result = RunSetup(in);
        ASSERT_EQ(result.m_bSuccess, 1) << c.name << result.m_strErrorMessage;
        const TorqueDragComponent& pipe = result.m_setup.m_components[2];
        EXPECT_NEAR(pipe.m_dOd, c.od, 1e-12) << c.name;
        EXPECT_NEAR(pipe.m_dId, c.id, 1e-12) << c.name;
        EXPECT_NEAR(pipe.m_dContactOd, c.contactOd, 1e-12) << c.name;
    }
    // This compares the table's own arithmetic with a figure worked by hand, 5.08125 x 0.8 +
    // 4.2247 x 0.2, so that a slip in the two constants above does not go unnoticed.
    EXPECT_NEAR(body * 0.8 + bore * 0.2, 4.90994, 1e-9);
}

TEST(CTorqueandDragRun, BitDepthsStepDownToTheCalculationDepth) {
    TorqueDragInputs in = BaseInputs();
    in.m_strCalcDepth = "10005";
    in.m_dStepInterval = 10.0;
    TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
    const std::vector<double>& depths = result.m_setup.m_bitDepths;
    // 10,005 ft in steps of 10 ft gives a thousand full steps, 10 to 10,000 ft, and one shorter
    // step to the calculation depth itself.
    ASSERT_EQ(depths.size(), 1001u);
    EXPECT_NEAR(depths[0], 10 * kFt, 1e-9);
    EXPECT_NEAR(depths[999], 10000 * kFt, 1e-9);
    EXPECT_NEAR(depths[1000], 10005 * kFt, 1e-9);
    // The last element ends at the bit, 5 ft below station 10.
    EXPECT_EQ(result.m_elements.m_nBitStation, 11);
    EXPECT_NEAR(ElementRow(result, 11)[kTndElementCoveredLength], 5 * kFt, 1e-9);
    EXPECT_NEAR(ElementRow(result, 11)[kTndElementTvdChange], 5 * kFt, 1e-9);

    // A snapshot leaves out the steps and runs the calculation depth alone.
    in.m_bSnapshot = 1;
    result = RunSetup(in);
    ASSERT_EQ(result.m_setup.m_bitDepths.size(), 1u);
    EXPECT_NEAR(result.m_setup.m_bitDepths[0], 10005 * kFt, 1e-9);
}

TEST(CTorqueandDragRun, ComponentRowsFiftyAndOnAreNotRead) {
    TorqueDragInputs in = BaseInputs();
    // Rows added here are blank, and the blank rows between the base string and row 49 are passed
    // over. Rows 50 and 51 are filled so that reading them would show: row 50 as a fifth
    // component, row 51 as a pressure drop of 300.
    in.m_components.resize(53, std::vector<std::string>(62));
    in.m_components[50] = Component("5", "4", "20", 10, "100");
    in.m_components[51] = Component("", "", "", 4, "", {{7, "300"}});
    in.m_components[49] = Component("5.5", "4.67", "21.9", 10, "100");
    // The flow must be on for this check to mean anything, since without flow the BHA pressure
    // drop is 0 whatever the rows hold.
    in.m_dFlowRate = 400.0;
    const TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
    ASSERT_EQ(result.m_setup.m_components.size(), 4u);
    // The component keeps its input row number, 49, although it is the fourth in the setup.
    EXPECT_EQ(result.m_setup.m_components.back().m_nRow, 49);
    EXPECT_EQ(result.m_setup.m_components.back().m_dOd, 5.5);
    EXPECT_EQ(result.m_setup.m_dBhaPressureDrop, 0.0);
}

TEST(CTorqueandDragRun, ContactFactor) {
    EXPECT_NEAR(CTorqueandDrag::ContactFactor(5.0, 8.5), 1.16385, 5e-6);
    // With no clearance, a hole narrower than the pipe or a hole ID of 0, the factor is 1, so the
    // contact force is left as it is.
    EXPECT_EQ(CTorqueandDrag::ContactFactor(5.0, 5.0), 1.0);
    EXPECT_EQ(CTorqueandDrag::ContactFactor(5.0, 4.9), 1.0);
    EXPECT_EQ(CTorqueandDrag::ContactFactor(5.0, 0.0), 1.0);

    // In the run: only with the option on (1).
    for (int option : {1, 2}) {
        TorqueDragInputs in = BaseInputs();
        in.m_nContactSurfaceCorrection = option;
        // Pipe of 5 in from the bit upwards keeps the element at exactly 5 in, so the figure of
        // the direct call applies. The base string would average 5.7515 in over this element.
        in.m_components = {std::vector<std::string>(62), Component("5", "4.276", "19.5", 10, "100"),
                           Component("5", "4.276", "19.5", 10, "9000")};
        const TorqueDragRunResult result = RunSetup(in);
        ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
        EXPECT_NEAR(ElementRow(result, 10)[kTndElementContactFactor], option == 1 ? 1.16385 : 1.0, 5e-6);
    }
}

TEST(CTorqueandDragRun, PressureDropsOfTheBitAndTheBha) {
    TorqueDragInputs in = BaseInputs();
    in.m_dFlowRate = 400.0;
    in.m_dBitNozzleArea = 0.5;
    // Types 4, 5, 6, 7 and 16 add their cell 7: 100 + 50 + 400 + 300 + 20 = 870. Types 17 and 9
    // carry 999 to show that they are left out. For type 16, cell 4 is a percentage taken off the
    // slack-off, 25 giving the multiplier 0.75.
    in.m_components.insert(in.m_components.begin() + 2,
                           {Component("6.75", "3", "90", 4, "30", {{7, "100"}}),
                            Component("6.75", "3", "90", 5, "30", {{7, "50"}}),
                            Component("6.75", "3", "90", 6, "30", {{7, "400"}}),
                            Component("6.75", "3", "90", 7, "30", {{7, "300"}}),
                            Component("6.75", "3", "90", 16, "30", {{7, "20"}, {4, "25"}}),
                            Component("6.75", "3", "90", 17, "30", {{7, "999"}}),
                            Component("6.75", "3", "90", 9, "30", {{7, "999"}})});
    TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
    // Agrees with the usual nozzle formula: 10 ppg x 400^2 / (10858 x 0.5^2) = 589.43 psi.
    EXPECT_NEAR(result.m_setup.m_dBitPressureDrop, 589.43, 0.005);
    EXPECT_NEAR(result.m_setup.m_dBhaPressureDrop, 870.0, 1e-9);
    EXPECT_NEAR(result.m_setup.m_dSlackOffMultiplier, 0.75, 1e-12);

    // Typed in bar, 14.5037738 psi each (100 kPa of 6.894757293168 kPa a psi).
    in.m_nPressureUnit = 2;
    // The unit number and the factor are separate inputs, so a caller that changes one has to set
    // the other too. The setup holds psi throughout: the 870 now read as bar becomes about 12,618
    // psi, and the output factor turns it back for display.
    in.m_dPressureFactor = Units::PsiPerPressureUnit(2);
    result = RunSetup(in);
    const double psiPerBar = 1e5 / 6894.757293168;
    EXPECT_NEAR(result.m_setup.m_dBhaPressureDrop, 870.0 * psiPerBar, 1e-6);
    EXPECT_NEAR(result.m_setup.m_dPressureOutputFactor, 1.0 / psiPerBar, 1e-15);
    EXPECT_EQ(result.m_setup.m_strPressureLabel, "Bar");

    // The rows still hold their pressure drops; the missing flow alone makes the sum 0.
    in.m_dFlowRate = 0.0;
    result = RunSetup(in);
    EXPECT_EQ(result.m_setup.m_dBhaPressureDrop, 0.0);
}

TEST(CTorqueandDragRun, PlasticViscosityZeroIsTwentyOne) {
    TorqueDragInputs in = BaseInputs();
    in.m_strPv = "0";
    // The yield point of 9 gives whole readings with the substituted viscosity: 300 rpm = 21 + 9 =
    // 30, 600 rpm = 30 + 21 = 51, so n = 3.32 x log10(1.7) = 0.765.
    in.m_dYp = 9.0;
    const TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_bSuccess, 1);
    EXPECT_EQ(result.m_setup.m_dPv, 21.0);
    // Power law from the 600 and 300 readings 51 and 30.
    EXPECT_NEAR(result.m_setup.m_dPowerLawN, 3.32 * std::log10(51.0 / 30.0), 1e-9);
}

TEST(CTorqueandDragRun, ViscousDrag) {
    // On without a pipe speed: a warning, the run goes on, no drag.
    TorqueDragInputs in = BaseInputs();
    in.m_nViscousDrag = 1;
    TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_bSuccess, 1);
    ASSERT_EQ(result.m_warnings.size(), 1u);
    EXPECT_EQ(result.m_warnings[0], "Warning: no pipe speed entered, viscous drag will not be calculated");
    for (const TorqueDragRow& row : result.m_elements.m_table)
        EXPECT_EQ(row[kTndElementViscousDrag], 0.0);

    // 5 in pipe alone at 100 ft/min through 8.5 in hole, 10 ppg, PV 15:
    // K = 0.588235, clinging factor 1.391274, mud velocity Vm = 2.318790
    // ft/s, Re = Vm x 10 x 3.5 / 15 x 926.4 = 5012.3, turbulent f = 0.0791 /
    // Re^0.25 = 0.0094009; gradient Vm^2 f 10 / (3.5 x 25.78) = 0.0056019
    // psi/ft on 19.635 sq in over 1,000 ft: 109.994 lbf = 0.109994 klbs (a
    // wall shear of f rho Vm^2 / 2 on the pipe's surface gives 0.077 klbs).
    in.m_strPipeSpeed = "100";
    // One pipe size from the bit upwards, so the element has the 5 in OD of the worked figure. The
    // mud velocity in it is 1.391274 x 100 / 60 ft/s.
    in.m_components = {std::vector<std::string>(62), Component("5", "4.276", "19.5", 10, "100"),
                       Component("5", "4.276", "19.5", 10, "9000")};
    result = RunSetup(in);
    ASSERT_EQ(result.m_bSuccess, 1);
    EXPECT_TRUE(result.m_warnings.empty());
    EXPECT_NEAR(ElementRow(result, 10)[kTndElementViscousDrag], 0.109994, 1e-6);

    // The pipe speed is still 100, so the zero comes from the option, where 2 means off, and no
    // warning rule is involved.
    in.m_nViscousDrag = 2;
    result = RunSetup(in);
    EXPECT_EQ(ElementRow(result, 10)[kTndElementViscousDrag], 0.0);
}

TEST(CTorqueandDragRun, ComponentWiderThanTheHoleStopsTheRun) {
    TorqueDragInputs in = BaseInputs();
    // 8.75 in passes the 8.835 in casing but not the 8.5 in open hole, so the inputs are accepted
    // and the error arises while the elements are built. With 1,000 ft of it, collar and bit fill
    // a whole element, which then has 8.75 in undiluted by drill pipe. At 6,000 ft that element
    // crosses the shoe, where the mean hole ID is 8.6675 in.
    in.m_components[2][2] = "8.75";
    in.m_components[2][8] = "1000";
    const TorqueDragRunResult result = RunSetup(in);
    EXPECT_EQ(result.m_bSuccess, 0);
    EXPECT_EQ(result.m_strErrorMessage,
              "Error: One or more drill string components have a greater OD than the wellbore ID\n");
    // Stopped at the first bit depth that takes the collar into open hole.
    EXPECT_EQ(result.m_elements.m_nBitStation, 6);
}

TEST(CTorqueandDragRun, OuterStringSplitsTheComponentAcrossItsLength) {
    TorqueDragInputs in = BaseInputs();
    // The first values are the depth of the outer string in ft, its OD, its ID and its weight in
    // lb/ft; the last two are its friction factors for cased and open hole.
    in.m_outerString = {7000.0, 7.0, 6.276, 26.0, 0.0, 0.0};
    const TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
    const std::vector<TorqueDragStringPiece>& outer = result.m_elements.m_outerString;
    const double bf = (65.5 - 10.0) / 65.5;
    // Bit and collar below the shoe, the drill pipe split at 7,000 ft.
    ASSERT_EQ(outer.size(), 4u);
    // Pieces run from the bit upwards. The drill pipe starts at 10,000 - 501 = 9,499 ft and is cut
    // at 7,000 ft: below the cut it keeps its own size, above it takes the outer string's
    // diameters.
    EXPECT_NEAR(outer[2].m_dTop, 7000 * kFt, 1e-9);
    EXPECT_NEAR(outer[2].m_dBottom, 9499 * kFt, 1e-9);
    EXPECT_EQ(outer[2].m_dOd, 5.0);
    EXPECT_NEAR(outer[3].m_dBottom, 7000 * kFt, 1e-9);
    EXPECT_EQ(outer[3].m_dOd, 7.0);
    EXPECT_EQ(outer[3].m_dId, 6.276);
    // Both strings hang together above the cut, so their weights add up before buoyancy: 45.5
    // lb/ft, about 0.563 kN/m in the mud.
    EXPECT_NEAR(outer[3].m_dWeight, (19.5 + 26.0) * kKiloNewtonsPerMetrePerPoundPerFoot * bf, 1e-12);

    // Element 7 (6,000 to 7,000 ft) inside, element 8 below; the string's
    // own columns unchanged.
    EXPECT_EQ(ElementRow(result, 7)[kTndElementOuterStringOd], 7.0);
    EXPECT_EQ(ElementRow(result, 8)[kTndElementOuterStringOd], 5.0);
    EXPECT_EQ(ElementRow(result, 7)[kTndElementOd], 5.0);
    EXPECT_NEAR(ElementRow(result, 7)[kTndElementOuterStringWeight], (19.5 + 26.0) * kKiloNewtonsPerMetrePerPoundPerFoot * bf, 1e-12);

    // Without an outer string the columns repeat the string's.
    const TorqueDragRunResult plain = RunSetup(BaseInputs());
    EXPECT_EQ(ElementRow(plain, 7)[kTndElementOuterStringOd], 5.0);
    EXPECT_EQ(ElementRow(plain, 7)[kTndElementOuterStringWeight], ElementRow(plain, 7)[kTndElementWeight]);
}

TEST(CTorqueandDragRun, OuterStringFrictionFactorsMakeTheOnePair) {
    TorqueDragInputs in = BaseInputs();
    in.m_outerString = {7000.0, 7.0, 6.276, 26.0, 0.25, 0.35};
    // A second filled row, to show that the outer string's factors replace the typed pairs and are
    // not added to them.
    in.m_frictionFactors.push_back({"2", "0.1", "0.1"});
    const TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_setup.m_frictionPairs.size(), 1u);
    EXPECT_EQ(result.m_setup.m_bOuterStringFriction, 1);
    EXPECT_EQ(result.m_setup.m_frictionPairs[0].m_dCasedHole, 0.25);
    EXPECT_EQ(result.m_setup.m_frictionPairs[0].m_dOpenHole, 0.35);
}

TEST(CTorqueandDragRun, CentralisersOfACasingString) {
    TorqueDragInputs in = BaseInputs();
    // For casing, cell 4 is the spacing, 5 the centraliser OD, 14 the restoring force, 15 the body
    // OD, 16 the friction reduction in percent, 18 the type and 19 the restriction ID. The body OD
    // of 6.9 in is narrower than the 7 in pipe on purpose.
    in.m_components[3] = Component("7", "6.276", "26", 15, "9000",
                                   {{4, "40"}, {5, "8.2"}, {14, "2.5"}, {15, "6.9"}, {16, "20"}, {18, "Bow-Spring"},
                                    {19, "8.6"}});
    const TorqueDragRunResult result = RunSetup(in);
    ASSERT_EQ(result.m_bSuccess, 1) << result.m_strErrorMessage;
    ASSERT_EQ(result.m_setup.m_centralizers.size(), 1u);
    const CentralizerInterval& c = result.m_setup.m_centralizers[0];
    EXPECT_EQ(c.m_strType, "Bow-Spring");
    EXPECT_EQ(c.m_dCentralizerOd, 8.2);
    EXPECT_EQ(c.m_dBodyOd, 7.0); // raised to the pipe OD
    EXPECT_EQ(c.m_dSpacing, 40.0);
    EXPECT_EQ(c.m_dRestoringForce, 2.5);
    EXPECT_EQ(c.m_dRunningForce, 2.5); // none typed: the restoring force
    EXPECT_EQ(c.m_dRestrictionId, 8.6);
    // This is the input row, counted with the heading row; the same casing is component 2 in the
    // setup.
    EXPECT_EQ(c.m_nComponentRow, 3);
    EXPECT_NEAR(c.m_dDepthTo, 9499 * kFt, 1e-9);
    EXPECT_EQ(result.m_setup.m_components[2].m_dFrictionReduction, 20.0);
}

// The same well and string typed in metres, mm, kg/m with kdaN and sg give
// the elements of their oilfield twin.
TEST(CTorqueandDragRun, MetricTwinGivesTheSameElements) {
    TorqueDragInputs api = BaseInputs();
    api.m_strSideForceLength = "100";
    // A snapshot at 9,750 ft, between two stations of a deviated well, makes the last element a
    // partial one and brings in inclination, contact factor and viscous drag, so that each
    // conversion has something to act on.
    api.m_bSnapshot = 1;
    api.m_strCalcDepth = "9750";
    api.m_nContactSurfaceCorrection = 1;
    api.m_nViscousDrag = 1;
    api.m_strPipeSpeed = "90";
    api.m_stations = {Station(0, 0, 0, 0), Station(3000, 0, 0, 3000), Station(5000, 40, 30, 4763.7),
                      Station(8000, 60, 50, 6396.2), Station(10000, 60, 50, 7396.2)};
    api.m_nStationCount = 4;
    const TorqueDragRunResult apiResult = RunSetup(api);
    ASSERT_EQ(apiResult.m_bSuccess, 1) << apiResult.m_strErrorMessage;

    const double m = 0.3048; // typed metres per foot
    // Nine decimals keep the rounding of the typed text far below the 1e-4 tolerance of the
    // comparison.
    auto metres = [m](double feet) { return FormatFixed(feet * m, 9); };
    auto millimetres = [](double inches) { return FormatFixed(inches * 25.4, 9); };
    auto kgPerMetre = [](double poundsPerFoot) { return FormatFixed(poundsPerFoot * 1.48816394, 9); };
    // The copy keeps the step interval of 1,000 unconverted; as a snapshot the run has a single
    // bit depth, so the different step does not change the elements compared.
    TorqueDragInputs metric = api;
    metric.m_nLengthUnit = 3;
    metric.m_nDiameterUnit = 2;
    metric.m_nWeightUnit = 3;
    metric.m_nMudWeightUnit = 2;
    for (NumericSurveyRow& row : metric.m_stations) {
        // Cells 1 and 4 are MD and TVD; the angles between them have no length unit and stay as
        // they are.
        row[1] *= m;
        row[4] *= m;
    }
    metric.m_components = {std::vector<std::string>(62),
                           Component(millimetres(8.5).c_str(), millimetres(2).c_str(), kgPerMetre(100).c_str(), 0,
                                     metres(1).c_str()),
                           Component(millimetres(6.5).c_str(), millimetres(2.8125).c_str(), kgPerMetre(91.8).c_str(),
                                     9, metres(500).c_str()),
                           Component(millimetres(5).c_str(), millimetres(4.276).c_str(), kgPerMetre(19.5).c_str(),
                                     10, metres(9000).c_str())};
    metric.m_wellGeometry = {{"", "Type", "MD (m)", "TVD (m)", "ID (mm)"},
                             {"1", "1", metres(5500), "", millimetres(8.835)},
                             {"2", "0", metres(12000), "", millimetres(8.5)}};
    // The specific gravity of the same 10 ppg mud, about 1.19826.
    metric.m_strMudWeight = FormatFixed(10.0 / 8.3454, 9);
    metric.m_strCalcDepth = metres(9750);
    metric.m_strPipeSpeed = metres(90);
    const TorqueDragRunResult metricResult = RunSetup(metric);
    ASSERT_EQ(metricResult.m_bSuccess, 1) << metricResult.m_strErrorMessage;

    const TorqueDragElementTable& a = apiResult.m_elements.m_table;
    const TorqueDragElementTable& b = metricResult.m_elements.m_table;
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.size(), 5u);
    // Row 0 is no element, so the comparison starts at 1.
    for (size_t i = 1; i < a.size(); ++i) {
        for (int column = 0; column < kTndElementColumns; ++column) {
            double x = a[i][static_cast<size_t>(column)];
            double y = b[i][static_cast<size_t>(column)];
            if (column == kTndElementViscousDrag) { // each in its own force unit
                x /= apiResult.m_setup.m_dForceFactor;
                y /= metricResult.m_setup.m_dForceFactor;
            }
            // The relative part suits columns of very different size; the small fixed part lets
            // columns that are 0 in both runs pass.
            EXPECT_NEAR(x, y, 1e-4 * std::fabs(x) + 1e-9) << "element " << i << " column " << column;
        }
    }
    // Without these two checks the comparison would also pass if viscous drag and contact
    // correction had no effect in either run.
    EXPECT_GT(a[4][kTndElementViscousDrag], 0.0);
    EXPECT_GT(a[3][kTndElementContactFactor], 1.0);

    const TorqueDragSetup& apiSetup = apiResult.m_setup;
    const TorqueDragSetup& metricSetup = metricResult.m_setup;
    EXPECT_EQ(apiSetup.m_strLengthLabel + apiSetup.m_strDiameterLabel + apiSetup.m_strForceLabel, "(ft)(in)(klbs)");
    EXPECT_EQ(apiSetup.m_strSideForceLabel, "klbs/100(ft)");
    EXPECT_EQ(metricSetup.m_strLengthLabel + metricSetup.m_strDiameterLabel + metricSetup.m_strForceLabel,
              "(m)(mm)(kdaN)");
    EXPECT_EQ(metricSetup.m_strSideForceLabel, "");
}

TEST(CTorqueandDragRun, TheBitStationIsTheFirstStationFromOneNotAboveTheBit) {
    // The station at or below the bit is found by halving over the stations'
    // reach; it must be the one a walk down the list stops at, also where a
    // station's MD is out of order or not a number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<double> mds; // of stations 1 to 12, ft
    } cases[] = {
        {"in order", {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000}},
        {"one MD typed too deep", {1000, 2000, 3000, 9500, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000}},
        {"one MD typed too shallow", {1000, 2000, 3000, 4000, 500, 6000, 7000, 8000, 9000, 10000, 11000, 12000}},
        {"repeated MDs", {1000, 2000, 2000, 2000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000}},
        {"an MD that is not a number", {1000, 2000, 3000, 4000, nan, 6000, 7000, 8000, 9000, 10000, 11000, 12000}},
    };
    for (const Case& c : cases) {
        TorqueDragInputs in = BaseInputs();
        for (size_t k = 0; k < c.mds.size(); ++k)
            in.m_stations[k + 1][1] = c.mds[k];
        const TorqueDragRunResult result = RunSetup(in);
        ASSERT_EQ(result.m_bSuccess, 1) << c.name << ": " << result.m_strErrorMessage;
        const TorqueDragSetup& halving = result.m_setup;
        ASSERT_EQ(halving.m_stationReach.size(), halving.m_stations.size()) << c.name;
        // With the reach list emptied, BuildElements walks down the stations, which makes the copy
        // the reference. MDs out of order cannot be halved directly: with station 4 typed as 9,500
        // ft, a bit at 6,000 ft must stop at station 4 and not at station 6.
        TorqueDragSetup walking = halving;
        walking.m_stationReach.clear();
        // Depths above the surface, at it, not a number and far below the last station, where the
        // two searches could most easily differ at their ends. The loop below adds the MD of each
        // station and one metre to either side, so exact hits and near misses are both tried.
        std::vector<double> bitDepths = {-1.0, 0.0, nan, 1e9};
        for (const TorqueDragRow& station : halving.m_stations)
            for (double shift : {-1.0, 0.0, 1.0})
                bitDepths.push_back(station[kTndStationMd] + shift);
        for (double bitDepth : bitDepths) {
            TorqueDragElements byHalving, byWalking;
            CTorqueandDrag::BuildElements(halving, bitDepth, byHalving);
            CTorqueandDrag::BuildElements(walking, bitDepth, byWalking);
            EXPECT_EQ(byHalving.m_nBitStation, byWalking.m_nBitStation) << c.name << " at " << bitDepth << " m";
        }
    }
}
