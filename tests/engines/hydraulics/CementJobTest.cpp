/*
 * These tests run cement job inputs through CHydraulics and check what comes back: the error texts
 * of CalcCementJob, and the converted data of ReadCementJob. A shared fixture holds the grids and
 * the inputs that point at them, filled so that the job passes its checks. Each test changes that
 * job first and calls the engine afterwards, so a difference in the result comes from the change.
 * The later tests compare lengths, capacities and rates with values worked by hand in feet,
 * inches, barrels and ppg.
 */
#include "engines/hydraulics/CHydraulics.h"

#include "platform/grid/GridModel.h"
#include "tests/engines/hydraulics/CementJobGrids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// A 7" casing to 8000 ft in 8.5" hole, one cement stage, Bingham mud.
struct CementJobCase {
    // Row 0 is left unfilled by the rows written here; data starts at row 1. The values of a row
    // land from column 1 on, so the 14th value of a schedule row, the YP, sits in column 14, the
    // last of 15.
    GridModel geometry{2, 6};
    GridModel string{2, 11};
    GridModel schedule{2, 15};
    GridModel inner{2, 7};
    CementJobInputs inputs;

    // The inputs hold the addresses of this object's own grids, so a later change to a grid is
    // seen without setting the pointer again. A copy of the struct would still point at the first
    // object's grids, which must outlive any run.
    CementJobCase() {
        CementJobRow(geometry, 1, {"1", "3000", "", "8.835"});
        CementJobRow(geometry, 2, {"0", "9000", "", "8.5"});
        CementJobRow(string, 1, {"Casing", "7", "6.276", "", "", "26", "10", "8000"});
        CementJobRow(schedule, 1, {"Cement", "100", "", "", "15.8", "5", "", "", "", "", "", "", "30", "10"});
        inputs.m_wellGeometry = &geometry;
        inputs.m_drillString = &string;
        inputs.m_pumpSchedule = &schedule;
        inputs.m_innerString = &inner;
        inputs.m_dPumpOutput = 0.1;
        inputs.m_dStringDepth = 8000.0;
        // This assignment replaces the whole stage, so it has to come before the single mud values
        // are set.
        inputs.m_mud = NewCementFluidStage();
        inputs.m_mud[kStageDensity] = 10.0;
        inputs.m_mud[kStagePlasticViscosity] = 20.0;
        inputs.m_mud[kStageYieldPoint] = 10.0;
    }
    std::vector<std::string> Errors() const { return CHydraulics().CalcCementJob(inputs).m_errors; }
};

void EmptyGrid(GridModel& grid) { grid.SetRows(1); }

struct CheckCase {
    const char* name;
    // Takes the job by reference and runs on a job that passes, so it needs to set only what the
    // case is about.
    std::function<void(CementJobCase&)> change;
    // Compared as a whole vector: order and number of messages count, and an empty list means that
    // the job passes.
    std::vector<std::string> errors;
};

TEST(CementJobTest, EachCheckReportsItsOwnText) {
    const std::string insufficient = "Insufficient mud data for hydraulic model selected";
    const std::string incompleteMud = "Error: Incomplete mud data for selected hydraulics model";
    const std::vector<CheckCase> cases{
        {"inputs that pass", [](CementJobCase&) {}, {}},
        {"Bingham without PV, YP or readings",
         [](CementJobCase& c) {
             // No 600 or 300 reading is entered to derive PV and YP from, so two messages are
             // expected, in this order.
             c.inputs.m_mud[kStagePlasticViscosity] = 0.0;
             c.inputs.m_mud[kStageYieldPoint] = 0.0;
         },
         {insufficient, incompleteMud}},
        {"a model of readings with one missing",
         [](CementJobCase& c) {
             c.inputs.m_nModel = 1;
             for (int reading = kStageR600; reading <= kStageR3; ++reading)
                 c.inputs.m_mud[reading] = 40.0 - 5.0 * reading;
             // Has to follow the loop, which would otherwise fill this reading again.
             c.inputs.m_mud[kStageR6] = 0.0;
             c.inputs.m_mud[kStagePlasticViscosity] = 0.0;
             c.inputs.m_mud[kStageYieldPoint] = 0.0;
             // The stage gets all six readings, so that the mud alone is at fault.
             CementJobRow(c.schedule, 1, {"Cement", "100", "", "", "15.8", "5", "60", "40", "30", "20", "8", "6", "20",
                                          "20"});
         },
         {insufficient}},
        {"no mud weight", [](CementJobCase& c) { c.inputs.m_mud[kStageDensity] = 0.0; }, {"Error: No mud weight entered"}},
        {"mud without n: equal 600 and 300 readings",
         [](CementJobCase& c) {
             c.inputs.m_mud[kStagePlasticViscosity] = 0.0;
             c.inputs.m_mud[kStageYieldPoint] = 0.0;
             // Equal readings have a ratio of 1, whose logarithm is 0, so no usable n follows from
             // them. The readings are present, though, so the message about insufficient data is
             // not expected.
             c.inputs.m_mud[kStageR600] = 10.0;
             c.inputs.m_mud[kStageR300] = 10.0;
         },
         {incompleteMud}},
        {"stages without PV and YP, reported once",
         [](CementJobCase& c) {
             CementJobRow(c.schedule, 1, {"Cement", "100", "", "", "15.8", "5", "", "", "", "", "", "", "0", "0"});
             // Two stages fail the same check, yet one message is expected.
             CementJobRow(c.schedule, 2, {"Tail", "50", "", "", "16.4", "5", "", "", "", "", "", "", "0", "0"});
         },
         {"Error: Incomplete fluid data in pumping schedule for selected hydraulics model"}},
        {"no string", [](CementJobCase& c) { EmptyGrid(c.string); }, {"Error: No Casing / BHA entered"}},
        {"a stage without its YP is no stage",
         [](CementJobCase& c) { c.schedule.SetTextMatrix(1, 14, ""); }, {"Error: No pumping schedule entered"}},
        {"no well geometry", [](CementJobCase& c) { EmptyGrid(c.geometry); }, {"Error: No well geometery entered"}},
        {"no pump output", [](CementJobCase& c) { c.inputs.m_dPumpOutput = 0.0; }, {"Error: No pump output entered"}},
        {"string depth 0", [](CementJobCase& c) { c.inputs.m_dStringDepth = 0.0; },
         {"Error: string depth equal to zero"}},
        {"inner string checked, none entered",
         [](CementJobCase& c) {
             // The inner grid's row 1 is still blank here.
             c.inputs.m_bInnerString = 1;
             c.inputs.m_dShoeToFloat = 80.0; // the shoe track alone is no inner string
         },
         {"Error: No inner string entered"}},
        {"a string with no bore",
         [](CementJobCase& c) { c.string.SetTextMatrix(1, 3, "0"); },
         {"Error: The string holds no volume: check the IDs of its components"}},
        {"an inner string with no bore",
         [](CementJobCase& c) {
             c.inputs.m_bInnerString = 1;
             c.string.SetTextMatrix(1, 3, "0"); // and so the shoe track
             // Both bores are zero, but only the inner string's message is expected, not the one
             // for the string.
             CementJobRow(c.inner, 1, {"DP", "5", "0", "3000"});
         },
         {"Error: The inner string holds no volume: check the IDs of its sections"}},
        {"a stage pumped at no rate",
         [](CementJobCase& c) {
             // The first stage still pumps at 5, so one stage without a rate is enough to fail the
             // job.
             CementJobRow(c.schedule, 2, {"Tail", "50", "", "", "16.4", "0", "", "", "", "", "", "", "30", "10"});
         },
         {"Error: Pump rate of zero in pumping schedule"}},
        {"a pump output typed far too small (100 bbl at 0.00001 bbl/stroke)",
         [](CementJobCase& c) { c.inputs.m_dPumpOutput = 0.00001; },
         {"Error: Too many pump strokes for the pumping schedule, check the pump output"}},
        {"string depth 0 and no schedule",
         [](CementJobCase& c) {
             // The depth is spoiled first but reported last: the order of messages follows the
             // engine's checks, not the changes.
             c.inputs.m_dStringDepth = 0.0;
             EmptyGrid(c.schedule);
         },
         {"Error: No pumping schedule entered", "Error: string depth equal to zero"}},
    };
    for (const CheckCase& check : cases) {
        SCOPED_TRACE(check.name);
        // A new job for each case, so no change carries over to the next.
        CementJobCase job;
        check.change(job);
        EXPECT_EQ(job.Errors(), check.errors);
        // True when exactly one of the two lists is empty: a failed check must leave no steps, and
        // a job that passes must have some.
        EXPECT_EQ(CHydraulics().CalcCementJob(job.inputs).m_steps.empty(), !check.errors.empty())
            << "steps exactly when every check passes";
    }
}

TEST(CementJobTest, InputsAreReadInBaseUnits) {
    CementJobCase job;
    job.inputs.m_nMudWeightUnit = 6; // kpa/m
    job.inputs.m_mud[kStageDensity] = 1.2;
    job.inputs.m_nLengthUnit = 3;    // m
    job.inputs.m_dStringDepth = 1000.0;
    job.inputs.m_nVolumeUnit = 2;
    // 0.0158987 m3 x 6.289822 bbl/m3 = 0.1 bbl a stroke.
    job.inputs.m_dPumpOutput = 0.0158987;
    job.inputs.m_nDiameterUnit = 2;
    CementJobRow(job.geometry, 1, {"1", "300", "", "224.409"});
    // The hole is entered to 2000 m, but the section is expected to end 100 ft below the string:
    // 3280.84 + 100 = 3380.84 ft.
    CementJobRow(job.geometry, 2, {"0", "2000", "", "215.9"});
    CementJobRow(job.string, 1, {"Shoe joint", "177.8", "159.4", "", "", "26", "10", "12"});
    // Entered as 12 m like the joint below it, but expected to be stretched to 1000 - 12 = 988 m,
    // or 3241.47 ft.
    CementJobRow(job.string, 2, {"Casing", "177.8", "159.4", "", "", "26", "10", "12"});
    job.inputs.m_nFlowAsPumpRate = 1;
    job.inputs.m_nFlowUnit = 2; // lpm
    // Column 6 is the pump rate. 420 gpm / 42 gallons a barrel = 10 bbl/min.
    job.schedule.SetTextMatrix(1, 6, "1589.873"); // 420 gpm x 3.785411784 litres a gallon
    const CementJobData data = CHydraulics().ReadCementJob(job.inputs);

    EXPECT_NEAR(data.m_mud[kStageDensity], 1.02070, 5e-6);
    EXPECT_NEAR(data.m_dStringDepth, 1000.0 / 0.3048, 1e-9); // 1000 m
    EXPECT_NEAR(data.m_dPumpOutput, 0.1, 1e-6);
    // ASSERT rather than EXPECT, since the lines below index the vector and must not run when it
    // is shorter.
    ASSERT_EQ(data.m_sections.size(), 2u);
    EXPECT_NEAR(data.m_sections[0].m_dId, 8.835, 1e-4);
    EXPECT_NEAR(data.m_sections[1].m_dBottomMd, 1000.0 / 0.3048 + 100.0, 1e-9)
        << "the last section reaches below the string";
    ASSERT_EQ(data.m_string.size(), 2u);
    EXPECT_NEAR(data.m_string[0].m_dLength, 12.0 / 0.3048, 1e-9);
    EXPECT_NEAR(data.m_string[1].m_dLength, (1000.0 - 12.0) / 0.3048, 1e-9) << "the top component reaches the surface";
    // Capacity in bbl/ft is the bore in inches squared over 1029.4: 6.2756 squared / 1029.4 =
    // 0.03826.
    EXPECT_NEAR(data.m_string[0].m_dCapacity, std::pow(159.4 / 25.4, 2) / 1029.4, 1e-9);
    ASSERT_EQ(data.m_stages.size(), 1u);
    EXPECT_NEAR(data.m_stages[0].m_dPumpRate, 10.0, 1e-4) << "1589.873 lpm";
    EXPECT_NEAR(data.m_stages[0].m_dVolume, 100.0 * 6.289822, 1e-6);
    ASSERT_EQ(data.m_stations.size(), 2u) << "no survey: a vertical well";
    EXPECT_EQ(data.m_stations[1][kStationTvd], 99999999.0);
}

TEST(CementJobTest, InnerStringStartsWithTheShoeTrackAndReachesTheSurface) {
    CementJobCase job;
    job.inputs.m_bInnerString = 1;
    job.inputs.m_dShoeToFloat = 80.0;
    CementJobRow(job.inner, 1, {"DP", "5", "4", "3000"});
    CementJobRow(job.inner, 2, {"HWDP", "5", "3", "1000"});
    // Leaves row 3 blank. It must not count as a section, or the size below would be 4 instead of
    // 3.
    job.inner.SetRows(4);
    const CementJobData data = CHydraulics().ReadCementJob(job.inputs);
    ASSERT_EQ(data.m_innerString.size(), 3u);
    EXPECT_EQ(data.m_innerString[0].m_dLength, 80.0);
    EXPECT_EQ(data.m_innerString[0].m_dId, 6.276) << "the shoe track is the casing's bore";
    // The grid lists the inner string from the top: the HWDP of the last row
    // sits on the float, the DP of row 1 reaches the surface.
    EXPECT_EQ(data.m_innerString[1].m_dLength, 1000.0);
    EXPECT_NEAR(data.m_innerString[1].m_dCapacity, 9.0 / 1029.4, 1e-12);
    // The 3000 ft entered is not kept: the top section takes what is left of the string depth,
    // 8000 - 80 - 1000 = 6920 ft.
    EXPECT_EQ(data.m_innerString[2].m_dLength, 6920.0);
    EXPECT_NEAR(data.m_innerString[2].m_dCapacity, 16.0 / 1029.4, 1e-12);
    EXPECT_TRUE(job.Errors().empty());
}

} // namespace
