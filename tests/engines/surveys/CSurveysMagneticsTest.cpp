/*
 * Estimates how steel in a drill string disturbs a magnetic survey and checks the numbers against
 * hand calculations. Component rows and a sensor offset are reduced to a spacing type, a set of
 * distances and pole strengths, and these give an axial error that is turned into azimuth, dip and
 * field changes for the listed stations. A small run object holds a valid set of inputs, so a test
 * changes only what it is about and then calls it. Failed input checks come back as lines of a
 * message, so most tests require an empty message before they read the numbers.
 */
#include "engines/surveys/CSurveys.h"

#include "base/Units.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Component-type indexes of the drill-string page.
constexpr int kBit = 0, kMotor = 6, kTurbine = 7, kStabilizer = 8, kDrillCollar = 9, kDrillPipe = 10;

// Cells are passed as text, as typed on the page. The non-magnetic flag is "-1" for yes and "0"
// for no.
DrillStringRowTexts Row(const char* od, int type, const char* length, const char* top, bool nonMagnetic,
                        const char* stabOd = "") {
    return {od, std::to_string(type), length, top, nonMagnetic ? "-1" : "0", stabOd};
}

// Bit, motor, non-magnetic collar with the sensor, steel collar.
std::vector<DrillStringRowTexts> SpacingBha() {
    return {Row("8.5", kBit, "1", "1", false), Row("6.75", kMotor, "34", "35", false),
            Row("6.75", kDrillCollar, "50", "85", true), Row("9.5", kDrillCollar, "30", "115", false)};
}

// Row 0 holds headings and is not read as a station. MD, inclination and azimuth follow an unused
// first column.
SurveyTable OneStation(const char* inclination, const char* azimuth) {
    return {{"", "MD", "Inc", "Azi"}, {"", "1000", inclination, azimuth}};
}

// The defaults pass the input checks and put the sensor at 55 ft, inside the non-magnetic collar
// that runs from 35 to 85 ft.
struct SpacingRun {
    std::vector<DrillStringRowTexts> bha = SpacingBha();
    std::string field = "50", dip = "65", offset = "55";
    SurveyTable listing = OneStation("60", "90");
    int listingIndex = kActualSurveysListing;
    double lengthFactor = 1.0, azimuthCorrection = 0.0, latitude = 0.0;
    // With 1 the pole strengths are looked up from component type and OD; with 0 they are taken
    // from the array below.
    int computePoles = 1;
    std::array<double, 4> given{};

    // A new engine object is made on each call, so runs share no state and one run can be changed
    // and called again.
    MagneticInterferenceResult operator()() const {
        CSurveys surveys;
        return surveys.CalcMagneticInterference(bha, field, dip, listing, listingIndex, offset, lengthFactor,
                                                azimuthCorrection, 1, latitude, computePoles, given);
    }
};

} // namespace

TEST(CSurveysMagnetics, PoleStrengthsFollowTheComponentTable) {
    // Very small and very large diameters still give a strength, and so do type numbers outside
    // the named ones, including -1. The lookup has no failure value.
    struct Case {
        double od;
        int type;
        double pole;
    } cases[] = {{12.0, kBit, 400},         {6.75, kBit, 415},           {12.0, kMotor, 620},
                 {3.0, kMotor, 250},        {20.0, kTurbine, 900},       {12.25, kStabilizer, 500},
                 {50.0, kStabilizer, 1000}, {8.0, kDrillCollar, 740},    {11.0, kDrillCollar, 850},
                 {5.5, kDrillPipe, 500},    {3.5, kDrillPipe, 350},      {6.0, 11, 450},
                 {6.0, 12, 450},            {6.0, 17, 415},              {6.0, -1, 400}};
    CSurveys surveys;
    for (const Case& c : cases)
        EXPECT_EQ(surveys.LookupPoleStrength(c.od, c.type), c.pole) << c.od << " in, type " << c.type;
}

TEST(CSurveysMagnetics, SensorInNonMagneticCollarBetweenMotorAndCollar) {
    SpacingRun run;
    run.latitude = 60.0;
    MagneticInterferenceResult r = run();
    ASSERT_EQ(r.message, "");
    EXPECT_EQ(r.geometry.type, 1);
    // Bit and motor touch and count as one steel run of 35 ft. The sensor is 55 - 35 = 20 ft above
    // it and 85 - 55 = 30 ft below the steel collar.
    const std::array<double, 7> l{35, 20, 30, 0, 0, 0, 0};
    // The lower run takes the strength of the motor, the component nearest the sensor, not that of
    // the bit. The unused places stay zero.
    const std::array<double, 4> p{415, 850, 0, 0};
    EXPECT_EQ(r.geometry.l, l);
    EXPECT_EQ(r.geometry.p, p);
    ASSERT_EQ(r.stations.size(), 1u);
    const AxialInterference& v = r.stations[0].values;
    // S = 415 / 20^2 - 415 / 55^2 + 850 / 30^2 = 1.844754 uWb/ft^2; with
    // 10.7639 ft^2 per m^2, Delta Bz = 19.8566 / (4 pi) = 1.5802 uT.
    EXPECT_NEAR(v.deltaBz, 1.5802, 0.0005);
    // atan(sin 60 x 1.5802 / (50 cos 65)) = 3.705 deg.
    EXPECT_NEAR(v.deltaAzimuth, 3.705, 0.0005);
    // 1.5802 / 50 x cos 60 x cos 65 = 0.006678 rad, which is 0.3826 deg.
    EXPECT_NEAR(v.deltaDip, 0.3826, 0.0005);
    // The axial error projected on the total field: 1.5802 x 22.658 / 50 = 0.7161 uT.
    EXPECT_NEAR(v.deltaHl, 0.7161, 0.0005);
    // 50 x sin 65 x cos 60 = 22.658 uT. The horizontal field adds nothing because the hole runs
    // due east, where cos 90 is zero.
    EXPECT_NEAR(v.theoreticalBz, 22.658, 0.0005);
    // K = 1000 B cos d (1 - sin^2 I) = 5282.73; q = H sin I / K = 7.4288e-5;
    // j = sin I (1000 B cos d cos I) / K x 1 degree = 0.030230;
    // sqrt((361 q)^2 + j^2 + (150 q)^2) = 0.041919 rad.
    EXPECT_NEAR(v.sccDeltaAzimuth, 2.4018, 0.0005);

    // The layout is compared character by character, including the tab before each line break and
    // the ##### line between the stations and the spacing. Values are rounded only here, so 1.5802
    // is written as 1.58.
    EXPECT_EQ(MagSpacingResultsText(r, 1.0),
              "\tMD\tInc\tAzi\tDelta Bz\tDelta Azimuth\tDelta Dip\tDelta HL\tTheoretical Bz\tSCC Delta Azi\t\r\n"
              "1\t1000.00\t60.00\t90.00\t1.58\t3.71\t0.38\t0.72\t22.66\t2.40\t\r\n"
              "#####\r\n"
              "L1\t35.00\tL2\t20.00\tL3\t30.00\tL4\t0.00\tL5\t0.00\tL6\t0.00\tL7\t0.00\t\r\n"
              "P1\t415.00\tP2\t850.00\tP3\t0.00\tP4\t0.00\t\r\n"
              "Dip\t65.000\tHL\t50.000\tCalc Type\t1\t\r\n");
}

TEST(CSurveysMagnetics, DistancesAreWorkedInFeetAndWrittenBackInTheProjectUnit) {
    SpacingRun run;
    run.bha = {Row("8.5", kBit, "1", "1", false), Row("6.75", kMotor, "10", "11", false),
               Row("6.75", kDrillCollar, "15", "26", true), Row("9.5", kDrillCollar, "9", "35", false)};
    run.offset = "17";
    // Typed lengths are multiplied by this factor on the way in and divided by it again for the
    // text. The geometry holds 11 x 3.2808 = 36.09 ft, while the text shows the 11.00 that was
    // typed.
    run.lengthFactor = 3.2808;
    MagneticInterferenceResult r = run();
    ASSERT_EQ(r.message, "");
    EXPECT_NEAR(r.geometry.l[0], 11 * 3.2808, 1e-9);
    // The sensor is at 17 and the collar's top at 26, which leaves 9 units to the steel above.
    EXPECT_NEAR(r.geometry.l[2], 9 * 3.2808, 1e-9);
    const std::string text = MagSpacingResultsText(r, run.lengthFactor);
    EXPECT_NE(text.find("L1\t11.00\tL2\t6.00\tL3\t9.00\tL4\t0.00\t"), std::string::npos) << text;
}

// One pole of 1000 uWb (the steel collar above; the given strength below is
// 0) stands 5 m above the sensor of a horizontal hole running magnetic east.
// Pole model (Grindrod and Wolff, SPE 11382; Bourgoyne et al., Applied
// Drilling Engineering, ch. 8 on non-magnetic collars): Delta Bz = P / (4 pi
// r^2) = 1000 / (4 pi 25) = 3.1831 uT. The axial error turns the horizontal
// field B cos(dip) = 50 cos 65 = 21.1309 uT by atan(3.1831 / 21.1309) =
// 8.5665 deg. The same string typed in metres and in feet gives both.
TEST(CSurveysMagnetics, OnePoleWorkedByHandInMetresAndInFeet) {
    struct Case {
        const char* unit;
        double lengthFactor;
        const char *bit, *collarLength, *collarTop, *steelLength, *steelTop, *offset;
    } cases[] = {
        {"m", Units::FeetPerLengthUnit(3), "0.3", "9.0", "9.3", "9.0", "18.3", "4.3"},
        {"ft", 1.0, "0.984251969", "29.527559055", "30.511811024", "29.527559055", "60.039370079", "14.107611549"},
    };
    for (const Case& c : cases) {
        SpacingRun run;
        run.bha = {Row("8.5", kBit, c.bit, c.bit, false), Row("6.75", kDrillCollar, c.collarLength, c.collarTop, true),
                   Row("8", kDrillCollar, c.steelLength, c.steelTop, false)};
        run.offset = c.offset;
        run.lengthFactor = c.lengthFactor;
        // Horizontal and due east is the direction in which the axial error acts fully on azimuth,
        // as both sines are 1.
        run.listing = OneStation("90", "90");
        run.computePoles = 0;
        // The first strength is zero so that the bit below adds nothing, leaving the collar above
        // as the single pole.
        run.given = {0, 1000, 0, 0};
        MagneticInterferenceResult r = run();
        ASSERT_EQ(r.message, "") << c.unit;
        ASSERT_EQ(r.geometry.type, 1) << c.unit;
        // The geometry is in feet for both units, so it is turned back into metres: 9.3 - 4.3 = 5.
        EXPECT_NEAR(r.geometry.l[2] * 0.3048, 5.0, 1e-9) << c.unit;
        const AxialInterference& v = r.stations[0].values;
        EXPECT_NEAR(v.deltaBz, 3.18310, 0.00001) << c.unit;
        EXPECT_NEAR(v.deltaAzimuth, 8.5665, 0.0001) << c.unit;
        EXPECT_NEAR(v.deltaDip, 0.0, 1e-9) << c.unit; // cos 90 deg with the engine's pi
    }
}

TEST(CSurveysMagnetics, TwoSteelRunsOnEachSideGiveTypeFour) {
    SpacingRun run;
    // From the bit upward, steel and non-magnetic parts alternate, with boundaries at 1, 11, 31,
    // 61, 91, 101 and 201 ft. The sensor at 41 lies between the motor and the steel collar.
    run.bha = {Row("8.5", kBit, "1", "1", false),          Row("6.75", kDrillCollar, "10", "11", true),
               Row("6.75", kMotor, "20", "31", false),     Row("6.75", kDrillCollar, "30", "61", true),
               Row("8", kDrillCollar, "30", "91", false),  Row("6.75", kDrillCollar, "10", "101", true),
               Row("5", kDrillPipe, "100", "201", false)};
    run.offset = "41";
    MagneticInterferenceResult r = run();
    ASSERT_EQ(r.message, "");
    EXPECT_EQ(r.geometry.type, 4);
    // The distances run from the bit up: bit 1, gap 10, motor 20, 41 - 31 = 10 to the sensor, 61 -
    // 41 = 20 to the steel above, collar 30, gap 10. What an index means thus depends on the type:
    // in type 1 the first distance is the steel run next to the sensor. The drill pipe's length is
    // not kept.
    const std::array<double, 7> l{1, 10, 20, 10, 20, 30, 10};
    // Strengths are in the same order: bit, motor, collar, drill pipe.
    const std::array<double, 4> p{590, 415, 740, 450};
    EXPECT_EQ(r.geometry.l, l);
    EXPECT_EQ(r.geometry.p, p);
}

TEST(CSurveysMagnetics, EdgesOfTheSpacing) {
    // Offset at the collar's top: the sensor is in the collar, 0 ft below
    // the steel above, whose pole then adds nothing.
    SpacingRun atTop;
    atTop.offset = "85";
    MagneticInterferenceResult r = atTop();
    ASSERT_EQ(r.message, "");
    EXPECT_EQ(r.geometry.l[1], 50.0);
    EXPECT_EQ(r.geometry.l[2], 0.0);
    // A distance of zero would make P / r^2 infinite, so that term has to be left out and not
    // divided.
    EXPECT_TRUE(std::isfinite(r.stations[0].values.deltaBz));
    EXPECT_EQ(MagSpacingResultsText(r, 1.0).find("nan"), std::string::npos);

    // Non-magnetic down to the bit: no steel below, the lower terms vanish.
    SpacingRun noSteelBelow;
    noSteelBelow.bha = {Row("8.5", kBit, "1", "1", true), Row("6.75", kDrillCollar, "84", "85", true),
                        Row("9.5", kDrillCollar, "30", "115", false)};
    r = noSteelBelow();
    ASSERT_EQ(r.message, "");
    EXPECT_EQ(r.geometry.l[0], 0.0);
    EXPECT_EQ(r.geometry.p[0], 0.0);
    // 850 uWb at 30 ft (9.144 m): 850 / (4 pi 9.144^2) = 0.80898 uT.
    EXPECT_NEAR(r.stations[0].values.deltaBz, 0.80898, 0.00001);

    // A stabilizer above: its Stab OD when typed, else its OD cell.
    for (const char* stabOd : {"", "16"}) {
        SpacingRun stab;
        stab.bha.back() = Row("12.25", kStabilizer, "30", "115", false, stabOd);
        EXPECT_EQ(stab().geometry.p[1], *stabOd ? 700.0 : 500.0) << "Stab OD '" << stabOd << "'";
    }
}

TEST(CSurveysMagnetics, AzimuthCorrectionWrapsOnce) {
    // 359 + 2 = 361 becomes 1, and 1 - 2 = -1 becomes 359. Exactly 360 is kept and does not turn
    // into 0.
    struct Case {
        const char* azimuth;
        double correction, expected;
    } cases[] = {{"359", 2, 1}, {"1", -2, 359}, {"358", 2, 360}, {"90", 0, 90}};
    for (const Case& c : cases) {
        SpacingRun run;
        run.listing = OneStation("60", c.azimuth);
        run.azimuthCorrection = c.correction;
        EXPECT_NEAR(run().stations[0].azimuth, c.expected, 1e-12) << c.azimuth << " + " << c.correction;
    }
}

TEST(CSurveysMagnetics, RawListingReadsItsOwnColumnsAndRowZeroHoldsNoStation) {
    SpacingRun run;
    run.listingIndex = kRawSurveysListing;
    // The raw listing has inclination and azimuth in columns 8 and 9. The 1 and 2 in columns 2 and
    // 3 of the first station would show up if the other listing's columns were read.
    run.listing = {{"h"}, {"", "500", "1", "2", "", "", "", "", "30", "45"}, {"", "600", "", "", "", "", "", "", "40", "50"}};
    MagneticInterferenceResult r = run();
    ASSERT_EQ(r.stations.size(), 2u);
    EXPECT_EQ(r.stations[0].inclination, 30.0);
    EXPECT_EQ(r.stations[1].azimuth, 50.0);

    // A listing with only its heading row is accepted and gives no stations and no message. A
    // listing with no rows at all is reported, as the next test shows.
    run.listing = {{"h"}};
    r = run();
    EXPECT_EQ(r.message, "");
    EXPECT_TRUE(r.stations.empty());
}

TEST(CSurveysMagnetics, EveryFailedCheckAddsItsLine) {
    SpacingRun run;
    run.field = "";
    run.dip = "0";
    run.listing = {};
    run.offset = "500";
    run.bha = {Row("8.5", kBit, "1", "1", false), Row("0", kMotor, "34", "35", false),
               Row("6.75", kDrillCollar, "50", "", true), Row("", 0, "", "", false)};
    MagneticInterferenceResult r = run();
    // The checks do not stop at the first failure, and the lines come in a fixed order. A dip of
    // "0" counts as not entered.
    EXPECT_EQ(r.message, "No reference HL entered\nNo reference Dip entered\nNo surveys\n"
                         "Error with BHA line 2\nError with BHA line 3\nSensor not in BHA\n");
    EXPECT_TRUE(r.stations.empty());

    // The other inputs keep their valid defaults, so only the offset and the string are reported.
    // The sensor's place is still judged without an offset, and it falls in the steel bit.
    SpacingRun fewRows;
    fewRows.offset = "";
    fewRows.bha = {Row("8.5", kBit, "1", "1", false)};
    EXPECT_EQ(fewRows().message,
              "No sensor offset entered\nNot enough drill string components\nSensor inside steel component\n");
}

TEST(CSurveysMagnetics, GivenPolesReplaceThoseTheTypeUses) {
    SpacingRun run;
    run.computePoles = 0;
    run.given = {100, 200, 300, 400};
    MagneticInterferenceResult r = run();
    // Type 1 has one steel run on each side and so uses two strengths. The given 300 and 400 are
    // dropped and do not reach the geometry.
    const std::array<double, 4> p{100, 200, 0, 0};
    EXPECT_EQ(r.geometry.p, p);
    // (100 / 20^2 - 100 / 55^2 + 200 / 30^2) uWb/ft^2 x 10.7639 ft^2/m^2 / (4 pi)
    // = 0.43944 x 10.7639 / 12.5664 = 0.37617 uT.
    EXPECT_NEAR(r.stations[0].values.deltaBz, 0.37617, 0.00001);
}

TEST(CSurveysMagnetics, ProgressStepsOncePerStation) {
    SpacingRun run;
    run.listing.push_back({"", "1100", "61", "91"});
    std::vector<std::pair<int, int>> steps;
    CSurveys surveys;
    // Called directly because the run object does not pass a progress callback. The callback gets
    // the count of stations done, starting at 1, and the total.
    surveys.CalcMagneticInterference(run.bha, run.field, run.dip, run.listing, 0, run.offset, 1.0, 0.0, 1, 0.0, 1,
                                     {}, [&](int done, int total) { steps.emplace_back(done, total); });
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
}
