// The cement job pumped stroke by stroke, checked against hand calculations
// of small wells: one 7 in casing to 1000 ft in 8.5 in hole, vertical unless
// a test gives a survey.
#include "engines/hydraulics/CHydraulics.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/hydraulics/CementJobGrids.h"
#include "tests/engines/hydraulics/CementReferenceJob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Comparing doubles with == works because strokes are whole numbers, which a double holds exactly.
// A missing step records a failure but does not stop the test, so the caller must check for null
// before using the pointer. The pointer refers into the caller's vector and lasts only as long as
// that vector is alive and unchanged.
const CementJobStep* StepAt(const std::vector<CementJobStep>& steps, double strokes) {
    for (const CementJobStep& step : steps)
        if (step.m_dStrokes == strokes)
            return &step;
    ADD_FAILURE() << "no step at " << strokes << " strokes";
    return nullptr;
}

// Every slug of a column follows the one above without gap or overlap.
void ExpectColumnFromSurface(const std::vector<FluidSegment>& slugs, double bottom) {
    // Calling front() or back() on an empty vector is undefined, so an empty column must end the
    // helper here. ASSERT_FALSE returns from this helper only; the calling test goes on.
    ASSERT_FALSE(slugs.empty());
    EXPECT_NEAR(slugs.front().m_dTopMd, 0.0, 1e-9);
    // Starting at 1 gives each slug a predecessor. Together with the checks on the first top and
    // the last bottom, this proves the column covers the whole depth from 0 to bottom.
    for (size_t k = 1; k < slugs.size(); ++k)
        EXPECT_NEAR(slugs[k].m_dTopMd, slugs[k - 1].m_dBottomMd, 1e-6) << "slug " << k;
    EXPECT_NEAR(slugs.back().m_dBottomMd, bottom, 1e-6);
}

// The one job worked through in full: rheology first, then the list of steps, then the first step
// (mud only) and the last (all cement in the pipe). The looser tolerances match the digits the
// hand calculation was rounded to.
TEST(CementJobSteps, ReferenceJobAgreesWithTheHandCalculation) {
    ReferenceJob job;
    const CementJobData data = CHydraulics().ReadCementJob(job.inputs);
    // n is close to log2 of the 600 reading over the 300 reading, and K is the 300 reading over
    // 511^n. A plastic viscosity of 20 and a yield point of 10 give readings of 50 and 30, so n is
    // about 0.737 and K about 30 / 99.09 = 0.3028. The cement's 100 and 20 give 220 and 120.
    EXPECT_NEAR(data.m_mud[kStagePipeN], 0.736968, 1e-6);
    EXPECT_NEAR(data.m_mud[kStagePipeK], 0.302762, 1e-6);
    ASSERT_EQ(data.m_stages.size(), 1u);
    EXPECT_NEAR(data.m_stages[0].m_fluid[kStagePipeN], 0.874472, 1e-6);
    EXPECT_NEAR(data.m_stages[0].m_fluid[kStagePipeK], 0.513739, 1e-6);

    const std::vector<CementJobStep> steps = job.Steps();
    // 20 bbl at 0.1 bbl per stroke is 200 strokes; a step every 10 strokes, with stroke 0 counted,
    // makes 21.
    ASSERT_EQ(steps.size(), 21u);
    for (size_t k = 0; k < steps.size(); ++k) {
        EXPECT_EQ(steps[k].m_dStrokes, 10.0 * static_cast<double>(k));
        // Strokes times 0.1 bbl is the volume pumped, and dividing by 5 bbl/min gives minutes. The
        // same rate in gallons is 5 x 42 = 210 gpm.
        EXPECT_NEAR(steps[k].m_dTime, steps[k].m_dStrokes * 0.1 / 5.0, 1e-12);
        EXPECT_EQ(steps[k].m_dFlowRate, 210.0);
    }

    // Mud alone, balanced: the pump overcomes the friction, both laminar
    // (pipe 130.62 < 134.62 ft/min, annulus 221.29 < 337.49 ft/min).
    const CementJobStep& first = steps.front();
    ASSERT_EQ(first.m_pipeSegments.size(), 1u);
    ASSERT_EQ(first.m_annulusSegments.size(), 1u);
    const FluidSegment& pipe = first.m_pipeSegments[0];
    const FluidSegment& annulus = first.m_annulusSegments[0];
    EXPECT_EQ(pipe.m_strName, "Mud");
    EXPECT_NEAR(pipe.m_dCapacity, 0.0382632, 5e-8);
    EXPECT_NEAR(pipe.m_dFriction, 2.268, 5e-4);
    EXPECT_EQ(annulus.m_strName, "Mud");
    EXPECT_NEAR(annulus.m_dCapacity, 0.0225860, 5e-8);
    EXPECT_NEAR(annulus.m_dVelocity, 221.29, 5e-3);
    EXPECT_EQ(annulus.m_bTurbulent, 0);
    EXPECT_NEAR(annulus.m_dFriction, 55.266, 5e-4);
    EXPECT_NEAR(first.m_dPipeHydrostatic, 520.0, 1e-9);
    EXPECT_NEAR(first.m_dAnnulusHydrostatic, 520.0, 1e-9);
    // With 520 psi on both sides the hydrostatic terms cancel, leaving 2.268 + 55.266 = 57.534 psi
    // of friction.
    EXPECT_NEAR(first.m_dPumpPressure, 57.53, 5e-3);
    // Only the annulus friction counts towards the ECD: 10 + 55.266 / (0.052 x 1000) = 11.063 ppg.
    EXPECT_NEAR(first.m_dEcd, 11.06, 5e-3);
    EXPECT_EQ(first.m_bFreeFall, 0);

    // All 20 bbl of cement in the pipe over the mud it pushes down: the
    // heavier pipe column falls on its own.
    const CementJobStep& last = steps.back();
    ASSERT_EQ(last.m_pipeSegments.size(), 2u);
    const FluidSegment& cement = last.m_pipeSegments[0];
    const FluidSegment& mudBelow = last.m_pipeSegments[1];
    EXPECT_EQ(cement.m_strName, "Cement");
    EXPECT_NEAR(cement.m_dTopMd, 0.0, 1e-9);
    // 20 bbl over a capacity of 0.0382632 bbl/ft is 522.69 ft, and the mud keeps the remaining
    // 477.31 ft.
    EXPECT_NEAR(cement.m_dBottomMd, 522.69, 5e-3);
    EXPECT_NEAR(cement.m_dFriction, 3.154, 5e-4);
    EXPECT_EQ(mudBelow.m_strName, "Mud");
    EXPECT_NEAR(mudBelow.m_dTopMd, 522.69, 5e-3);
    EXPECT_NEAR(mudBelow.m_dBottomMd, 1000.0, 1e-9);
    EXPECT_NEAR(mudBelow.m_dFriction, 1.083, 5e-4);
    // 0.052 x (15.8 x 522.69 + 10 x 477.31) = 677.64 psi, each slug weighed with its own density.
    EXPECT_NEAR(last.m_dPipeHydrostatic, 677.64, 5e-3);
    // The reported pump pressure stops at zero, so the balance is summed again from its parts to
    // check the size of the deficit: 3.154 + 1.083 + 55.266 + 520 - 677.64 = -98.14 psi.
    const double raw = last.m_dPipeFriction + last.m_dAnnulusFriction + last.m_dAnnulusHydrostatic -
                       last.m_dPipeHydrostatic;
    EXPECT_NEAR(raw, -98.14, 5e-3);
    EXPECT_EQ(last.m_dPumpPressure, 0.0);
    EXPECT_EQ(last.m_bFreeFall, 1);
    // The ECD equals that of the first step because the pipe holds 38.26 bbl: after 20 bbl no
    // cement has reached the annulus, which is still all mud at the same rate.
    EXPECT_NEAR(last.m_dEcd, 11.06, 5e-3);
    EXPECT_NEAR(last.m_dTime, 4.0, 1e-12);
}

// Calls the loss methods directly, without a job, so that one flow regime at a time can be set up
// by choosing the rate and the diameters.
TEST(CementJobSteps, PowerLawLossesSwitchToTurbulentAtTheCriticalVelocity) {
    CHydraulics engine;
    FluidStage mud = NewCementFluidStage();
    mud[kStageDensity] = 10.0;
    mud[kStagePlasticViscosity] = 20.0;
    mud[kStageYieldPoint] = 10.0;
    // The rheology has to be worked out before any loss is asked for, and its result taken back
    // into mud, since the stage starts with only density, plastic viscosity and yield point set.
    mud = engine.CalcFluidRheology(mud, kStageModelBingham);

    // 1000 ft at 600 gpm, each turbulent (closed forms of the hand
    // calculation).
    EXPECT_NEAR(engine.CalcPipeLossBingham(mud, 600.0, 2.75, 1000.0), 758.77, 5e-3);
    struct AnnulusCase {
        double hole, pipe, loss;
    };
    for (const AnnulusCase& c : {AnnulusCase{8.5, 6.5, 107.51}, AnnulusCase{6.0, 5.0, 1523.24}}) {
        SCOPED_TRACE(c.hole);
        const PressureLossResult state = engine.CalcAnnulusLossBingham(1000.0, mud, 600.0, c.hole, c.pipe);
        EXPECT_NEAR(state.m_dLoss, c.loss, 5e-3);
        // Velocity in ft/min from gpm and inches. For 8.5 x 6.5 in the divisor is 72.25 - 42.25 =
        // 30, so 24.5 x 600 / 30 = 490 ft/min.
        EXPECT_NEAR(state.m_dVelocity, 24.5 * 600.0 / (c.hole * c.hole - c.pipe * c.pipe), 1e-9);
        EXPECT_EQ(state.m_bTurbulent, 1);
        EXPECT_EQ(state.m_strRegime, "TUR");
    }

    // Around the annulus's critical velocity (337.49 ft/min in 8.5 x 7 in):
    // laminar just below, turbulent from it on, and the loss continuous.
    const double area = 8.5 * 8.5 - 7.0 * 7.0;
    // The velocity formula turned round to give the flow: 337.4947804 x 23.25 / 24.5 is about
    // 320.28 gpm. The factors 0.9999 and 1.0001 then put the two calls on either side of the
    // switch.
    const double criticalFlow = 337.4947804 * area / 24.5;
    const PressureLossResult below = engine.CalcAnnulusLossBingham(1000.0, mud, criticalFlow * 0.9999, 8.5, 7.0);
    const PressureLossResult above = engine.CalcAnnulusLossBingham(1000.0, mud, criticalFlow * 1.0001, 8.5, 7.0);
    EXPECT_EQ(below.m_bTurbulent, 0);
    EXPECT_EQ(below.m_strRegime, "LAM");
    EXPECT_EQ(above.m_bTurbulent, 1);
    // The flows differ by only 0.02 percent, so a loss difference above 0.1 percent would mean a
    // jump between the laminar and turbulent formulas.
    EXPECT_NEAR(above.m_dLoss, below.m_dLoss, 1e-3 * below.m_dLoss);

    // No length, no loss, in either model family.
    FluidSegment empty;
    // Fluid and diameters are filled in and only the length is left alone, so the zero loss must
    // come from the length and not from a missing bore or gap.
    empty.m_fluid = mud;
    empty.m_dPipeId = 6.276;
    empty.m_dOuterDiameter = 8.5;
    empty.m_dInnerDiameter = 7.0;
    for (int model : {kStageModelBingham, kStageModelPowerLaw}) {
        EXPECT_EQ(engine.CalcPipeSegmentFriction(empty, model, 210.0).m_dFriction, 0.0);
        EXPECT_EQ(engine.CalcAnnulusSegmentFriction(empty, model, 210.0).m_dFriction, 0.0);
    }
}

// Up to 10000 strokes the steps are 10 apart, beyond that 50. The last step falls on the job's
// final whole stroke even when that is off the grid: 1001 bbl is 10010 strokes, so 0 to 10000 by
// 50 gives 201 steps and the end adds one, 202 in all.
TEST(CementJobSteps, StrokesAreSteppedByTensThenByFiftiesOnLongJobs) {
    struct StrokeCase {
        const char* volume;
        double output;
        size_t steps;
        double lastWholeStep;
        double last;
    };
    const std::vector<StrokeCase> cases{
        {"100", 0.1, 101, 990, 1000},
        {"1000", 0.1, 1001, 9990, 10000},
        {"1001", 0.1, 202, 10000, 10010},
        {"1234.5", 0.1, 248, 12300, 12345},
        {"0.05", 0.1, 1, 0, 0},   // under one stroke: the job as it stands
        {"0.3", 0.1, 2, 0, 3},    // 0.3 / 0.1 is 2.9999... in binary
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.volume);
        ReferenceJob job;
        job.SetStages({{"Cement", c.volume, "15.8", "5", "100", "20"}});
        job.inputs.m_dPumpOutput = c.output;
        const std::vector<CementJobStep> steps = job.Steps();
        ASSERT_EQ(steps.size(), c.steps);
        EXPECT_EQ(steps.back().m_dStrokes, c.last);
        // The step before the last shows where the regular grid ended. A job with a single step
        // has none before it, so index 0 is used and compared with the last value instead of
        // running below zero.
        EXPECT_EQ(steps[steps.size() > 1 ? steps.size() - 2 : 0].m_dStrokes,
                  c.steps > 1 ? c.lastWholeStep : c.last);
        // The pumped volume follows the whole strokes and not the volume typed in: 0.05 bbl at 0.1
        // per stroke gives no stroke and therefore 0 bbl.
        EXPECT_NEAR(steps.back().m_dPumpedVolume, c.last * c.output, 1e-9);
    }
}

TEST(CementJobSteps, APumpedVolumeAtAStagesEndStaysWithThatStage) {
    struct StageCase {
        const char* volume;
        double strokes;
        double flowRate;
        double time;
    };
    // Two stages of equal volume, the first at 2 bbl/min, the second at 4.
    const std::vector<StageCase> cases{
        {"1", 10, 84.0, 0.5},       // exactly the first stage's volume
        {"1", 20, 168.0, 0.75},
        {"0.3", 6, 168.0, 0.15},    // 6 x 0.1 is 0.6000000000000001 in binary
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.strokes);
        ReferenceJob job;
        job.SetStages({{"Spacer", c.volume, "12", "2", "30", "15"}, {"Cement", c.volume, "15.8", "4", "100", "20"}});
        const std::vector<CementJobStep> steps = job.Steps();
        const CementJobStep* step = StepAt(steps, c.strokes);
        ASSERT_NE(step, nullptr);
        // At 10 strokes 1 bbl is in and the rate is still the first stage's, 2 x 42 = 84 gpm. At
        // 20 strokes the second stage's 4 bbl/min gives 168. In the 0.3 bbl case the pumped volume
        // comes out a hair above the stages' total, and the step must still belong to the last
        // stage.
        EXPECT_EQ(step->m_dFlowRate, c.flowRate);
        EXPECT_NEAR(step->m_dTime, c.time, 1e-12);
    }
}

// Spacer 10 bbl at 4 bbl/min, cement 20 bbl at 5, displacement 38.3 bbl at
// 6: after 680 strokes (68 bbl) the spacer has turned the corner and leads
// the cement up the annulus, the displacement fills the pipe.
TEST(CementJobSteps, StagesFollowOneAnotherDownThePipeAndUpTheAnnulus) {
    ReferenceJob job;
    job.SetStages({{"Spacer", "10", "12", "4", "30", "15"},
                   {"Cement", "20", "15.8", "5", "100", "20"},
                   {"Displacement", "38.3", "10", "6", "20", "10"}});
    const std::vector<CementJobStep> steps = job.Steps();
    // 10 + 20 + 38.3 = 68.3 bbl is 683 strokes, so the step at 680 is the last one on the grid of
    // ten, just before the end.
    ASSERT_EQ(steps.back().m_dStrokes, 683.0);
    const CementJobStep* step = StepAt(steps, 680);
    ASSERT_NE(step, nullptr);
    const double pipeCapacity = 6.276 * 6.276 / 1029.4;
    const double annulusCapacity = (8.5 * 8.5 - 49.0) / 1029.4;
    const double pipeVolume = 1000.0 * pipeCapacity;

    ASSERT_EQ(step->m_pipeSegments.size(), 2u);
    EXPECT_EQ(step->m_pipeSegments[0].m_strName, "Displacement");
    EXPECT_NEAR(step->m_pipeSegments[0].m_dBottomMd, 38.0 / pipeCapacity, 1e-6);
    EXPECT_EQ(step->m_pipeSegments[1].m_strName, "Cement");
    // The pipe holds 38.263 bbl and the displacement takes 38, so 0.263 bbl of cement, about 6.9
    // ft, is still above the shoe.
    EXPECT_NEAR(step->m_pipeSegments[1].m_dLength, (pipeVolume - 38.0) / pipeCapacity, 1e-6);

    ASSERT_EQ(step->m_annulusSegments.size(), 2u);
    const FluidSegment& spacer = step->m_annulusSegments[0];
    const FluidSegment& cement = step->m_annulusSegments[1];
    EXPECT_EQ(spacer.m_strName, "Spacer");
    // 10 bbl of spacer would need about 443 ft of annulus, but the cement below it takes 873.85 ft
    // of the 1000. Only 126.15 ft of spacer fits; the rest, like all the mud, has left at the
    // surface.
    EXPECT_NEAR(spacer.m_dLength, 126.15, 5e-3);
    EXPECT_EQ(cement.m_strName, "Cement");
    // Spacer and cement come to 30 bbl. Of the 68 bbl pumped, 58 followed the spacer, and what the
    // pipe cannot hold of those is the cement in the annulus: 58 - 38.263 = 19.737 bbl.
    EXPECT_NEAR(cement.m_dLength, (58.0 - pipeVolume) / annulusCapacity, 1e-6);
    ExpectColumnFromSurface(step->m_annulusSegments, 1000.0);
    EXPECT_NEAR(step->m_dAnnulusHydrostatic, 0.052 * (12.0 * spacer.m_dLength + 15.8 * cement.m_dLength), 1e-6);

    // 100 strokes at 4 bbl/min, 200 at 5, 380 at 6.
    EXPECT_NEAR(step->m_dTime, 2.5 + 4.0 + 38.0 / 6.0, 1e-9);
    EXPECT_EQ(step->m_dFlowRate, 252.0);
    EXPECT_NEAR(steps.back().m_dTime, 2.5 + 4.0 + 38.3 / 6.0, 1e-9);
}

TEST(CementJobSteps, MudFillsWhatTheStagesHaveNotReached) {
    // A cased top to 300 ft over open hole, a 40 ft shoe joint under the
    // casing string.
    ReferenceJob job;
    // Cutting the grid to one row leaves only row 0 and drops the job's own data; CementJobRow
    // then grows it again from row 1.
    job.geometry.SetRows(1);
    CementJobRow(job.geometry, 1, {"1", "300", "", "8.835"});
    CementJobRow(job.geometry, 2, {"0", "1000", "", "8.5"});
    job.string.SetRows(1);
    // The string is listed from the bottom up: row 1 is the deepest component. The shoe joint
    // therefore lies from 960 to 1000 ft, and the casing above it comes first in the segments.
    CementJobRow(job.string, 1, {"Shoe joint", "7", "6.276", "7", "6.276", "26", "10", "40"});
    CementJobRow(job.string, 2, {"Casing", "7", "6.276", "7", "6.276", "26", "10", "960"});
    job.SetStages({{"Cement", "50", "15.8", "5", "100", "20"}});
    const std::vector<CementJobStep> steps = job.Steps();

    // Nothing pumped: one mud slug per pipe component and annulus stretch.
    const CementJobStep& first = steps.front();
    ASSERT_EQ(first.m_pipeSegments.size(), 2u);
    EXPECT_NEAR(first.m_pipeSegments[0].m_dBottomMd, 960.0, 1e-9);
    // The annulus is cut wherever the hole or the string changes, at 300 and at 960 ft, which
    // gives three stretches although each grid has two rows.
    ASSERT_EQ(first.m_annulusSegments.size(), 3u);
    for (const FluidSegment& slug : first.m_annulusSegments)
        EXPECT_EQ(slug.m_strName, "Mud");
    EXPECT_NEAR(first.m_annulusSegments[0].m_dBottomMd, 300.0, 1e-9);
    EXPECT_NEAR(first.m_annulusSegments[1].m_dBottomMd, 960.0, 1e-9);
    EXPECT_NEAR(first.m_dPipeHydrostatic, first.m_dAnnulusHydrostatic, 1e-9);

    // At the end, mud above the cement in the annulus, in every stretch the
    // cement has not reached, and the column closed from the surface.
    for (const CementJobStep& step : steps)
        ExpectColumnFromSurface(step.m_annulusSegments, 1000.0);
    const CementJobStep& last = steps.back();
    // 50 bbl less the pipe's 38.263 leaves 11.737 bbl of cement in the annulus, about 520 ft, so
    // its top is near 480 ft. That splits the middle stretch into mud above and cement below:
    // 0-300, 300-480, 480-960 and 960-1000 ft.
    ASSERT_EQ(last.m_annulusSegments.size(), 4u);
    EXPECT_EQ(last.m_annulusSegments[0].m_strName, "Mud");
    EXPECT_EQ(last.m_annulusSegments[1].m_strName, "Mud");
    EXPECT_EQ(last.m_annulusSegments[2].m_strName, "Cement");
    EXPECT_EQ(last.m_annulusSegments[3].m_strName, "Cement");
    const double annulusCement = 50.0 - 1000.0 * 6.276 * 6.276 / 1029.4;
    EXPECT_NEAR(last.m_annulusSegments[2].m_dVolume + last.m_annulusSegments[3].m_dVolume, annulusCement, 1e-9);
}

// The two volumes lie on either side of the one-foot limit: 38.24 bbl leaves about 0.61 ft of pipe
// and 38.22 bbl about 1.13 ft.
TEST(CementJobSteps, ARestOfAFootOrLessHoldsNoMud) {
    const double capacity = 6.276 * 6.276 / 1029.4;
    struct RestCase {
        const char* volume;
        double rest; // ft of pipe left when all is pumped
    };
    for (const RestCase& c : {RestCase{"38.24", 1000.0 - 38.24 / capacity}, RestCase{"38.22", 1000.0 - 38.22 / capacity}}) {
        SCOPED_TRACE(c.volume);
        ReferenceJob job;
        job.SetStages({{"Cement", c.volume, "15.8", "5", "100", "20"}});
        // A finer stroke lets the whole volume be pumped: 38.24 bbl is 3824 strokes. At 0.1 bbl
        // per stroke both jobs would stop at 38.2 bbl, with more than a foot left in each.
        job.inputs.m_dPumpOutput = 0.01;
        const std::vector<FluidSegment> slugs = job.Steps().back().m_pipeSegments;
        if (c.rest <= 1.0) {
            ASSERT_EQ(slugs.size(), 1u);
            // The slug is stretched to the pipe's end, so dropping the thin rest of mud leaves no
            // gap in the column.
            EXPECT_NEAR(slugs[0].m_dBottomMd, 1000.0, 1e-9) << "the cement slug sits on the bottom";
        } else {
            ASSERT_EQ(slugs.size(), 2u);
            EXPECT_EQ(slugs[1].m_strName, "Mud");
            EXPECT_NEAR(slugs[1].m_dLength, c.rest, 1e-9);
        }
    }
}

// A component with an inner diameter of 0 has no capacity, so turning a volume into a length there
// would divide by zero. It has to keep its mud at every step, and the pressures have to stay
// finite.
TEST(CementJobSteps, APipeWithoutBoreHoldsOnlyMud) {
    ReferenceJob job;
    job.string.SetRows(1);
    CementJobRow(job.string, 1, {"Plug", "7", "0", "7", "", "26", "10", "100"});
    CementJobRow(job.string, 2, {"Casing", "7", "6.276", "7", "6.276", "26", "10", "900"});
    for (const CementJobStep& step : job.Steps()) {
        // The plug is row 1 of the string and so the deepest component, which makes it the last
        // pipe segment.
        const FluidSegment& plug = step.m_pipeSegments.back();
        EXPECT_EQ(plug.m_strName, "Mud");
        EXPECT_NEAR(plug.m_dTopMd, 900.0, 1e-9);
        EXPECT_NEAR(plug.m_dLength, 100.0, 1e-9);
        EXPECT_EQ(plug.m_dVolume, 0.0);
        EXPECT_TRUE(std::isfinite(step.m_dPumpPressure));
    }
}

// Pressure depends on vertical depth, while slugs are placed by measured depth; the survey turns
// one into the other, also where a slug reaches beyond its stations.
TEST(CementJobSteps, HydrostaticPressureFollowsTheSurvey) {
    SurveyStation start;
    SurveyStation end;
    start[kStationMd] = 100.0;
    start[kStationTvd] = 100.0;
    end[kStationMd] = 1000.0;
    end[kStationTvd] = 1000.0;
    const std::vector<SurveyStation> fromHundred{start, end};
    SurveyStation slanted0;
    SurveyStation slanted1;
    slanted0[kStationInclination] = slanted1[kStationInclination] = 60.0;
    slanted1[kStationMd] = 1000.0;
    slanted1[kStationTvd] = 500.0;
    const std::vector<SurveyStation> slanted{slanted0, slanted1};

    struct HydrostaticCase {
        const char* name;
        const std::vector<SurveyStation>* stations;
        double top, bottom;
        double topOut, tvdTop, tvdBottom, hydrostatic;
    };
    // In the first case the top comes back as 0.01 ft but counts as vertical depth 0, so the full
    // 500 ft weigh 312 psi. In the second, depths past the survey have no vertical depth and give
    // no pressure. On the slant cos 60 = 0.5 halves the 400 ft of slug to 200 ft, 124.8 psi.
    const std::vector<HydrostaticCase> cases{
        {"above the survey's first station", &fromHundred, 0, 500, 0.01, 0, 500, 0.052 * 12 * 500},
        {"wholly below the last station", &fromHundred, 1200, 1500, 1200, 0, 0, 0},
        {"along a 60 degree slant", &slanted, 200, 600, 200, 100, 300, 0.052 * 12 * 200},
    };
    for (const HydrostaticCase& c : cases) {
        SCOPED_TRACE(c.name);
        FluidSegment slug;
        slug.m_fluid[kStageDensity] = 12.0;
        slug.m_dTopMd = c.top;
        slug.m_dBottomMd = c.bottom;
        const FluidSegment out = CHydraulics().CalcSegmentHydrostatic(slug, *c.stations);
        EXPECT_NEAR(out.m_dTopMd, c.topOut, 1e-12);
        EXPECT_NEAR(out.m_dTvdTop, c.tvdTop, 1e-6);
        EXPECT_NEAR(out.m_dTvdBottom, c.tvdBottom, 1e-6);
        EXPECT_NEAR(out.m_dTvdLength, c.tvdBottom - c.tvdTop, 1e-6);
        EXPECT_NEAR(out.m_dHydrostatic, c.hydrostatic, 1e-6);
    }
}

// The survey ends at 800 ft, short of the string depth of 1000 ft, so there is no vertical depth
// to divide the annulus pressure by.
TEST(CementJobSteps, WithoutATvdAtTheStringDepthTheEcdIsMissing) {
    ReferenceJob job;
    SurveyStation top;
    SurveyStation end;
    end[kStationMd] = 800.0;
    end[kStationTvd] = 800.0;
    job.inputs.m_stations = {top, end};
    const std::vector<CementJobStep> steps = job.Steps();
    ASSERT_FALSE(steps.empty());
    for (const CementJobStep& step : steps) {
        // The marker for a missing value is assigned and not calculated, so it is compared
        // exactly.
        EXPECT_EQ(step.m_dEcd, -999.25);
        EXPECT_TRUE(std::isfinite(step.m_dPumpPressure));
    }
}

// With the flow flag at 1 the typed rate is read in the flow unit and divided by 42 gal/bbl, 420
// gpm becoming 10 bbl/min. With 0 it is read as the volume unit per minute and the flow unit plays
// no part.
TEST(CementJobSteps, PumpRatesAreReadInTheirUnits) {
    struct RateCase {
        int flowAsPumpRate;
        int flowUnit;
        int volumeUnit;
        const char* rate;
        double bblPerMin;
    };
    const std::vector<RateCase> cases{
        {1, 1, 1, "420", 10.0},          // gpm
        {1, 2, 1, "1589.873", 10.0},     // lpm: 420 gpm x 3.785411784
        {0, 1, 2, "1", 6.289822},        // m^3/min
        {0, 1, 1, "5", 5.0},             // bbl/min
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.rate);
        ReferenceJob job;
        job.inputs.m_nFlowAsPumpRate = c.flowAsPumpRate;
        job.inputs.m_nFlowUnit = c.flowUnit;
        job.inputs.m_nVolumeUnit = c.volumeUnit;
        // Column 6 of the schedule holds the pump rate; writing it after the job is built replaces
        // the reference rate and leaves the rest of the row alone.
        job.schedule.SetTextMatrix(1, 6, c.rate);
        EXPECT_NEAR(CHydraulics().ReadCementJob(job.inputs).m_stages[0].m_dPumpRate, c.bblPerMin, 1e-5);
    }
}

// Both jobs are compared without converting the results, so the steps must come out in the same
// units whatever units the inputs are typed in.
TEST(CementJobSteps, TheJobTypedInMetricUnitsIsTheSameJob) {
    ReferenceJob api;
    ReferenceJob metric;
    CementJobInputs& in = metric.inputs;
    in.m_nLengthUnit = 3;
    in.m_nDiameterUnit = 2;
    in.m_nVolumeUnit = 2;
    in.m_nMudWeightUnit = 6; // kPa/m
    // Twelve decimals keep the rounding of the typed text far below the tolerances used in the
    // comparison.
    const auto length = [](double ft) { return FormatFixed(Units::FeetToLength(ft, 3), 12); };
    const auto diameter = [](double in) { return FormatFixed(Units::InchesToDiameter(in, 2), 12); };
    const auto volume = [](double bbl) { return FormatFixed(Units::BarrelsToVolume(bbl, 2), 12); };
    const auto weight = [](double ppg) { return FormatFixed(Units::PpgToMudWeight(ppg, 6), 12); };
    CementJobRow(metric.geometry, 1, {"0", length(1000), "", diameter(8.5)});
    CementJobRow(metric.string, 1,
             {"Casing", diameter(7), diameter(6.276), diameter(7), diameter(6.276), "26", "10", length(1000)});
    metric.SetStages({{"Cement", volume(20), weight(15.8), volume(5), "100", "20"}});
    // The pump output must change units along with the stage volume: strokes are their quotient,
    // and a mismatch would change the number of steps.
    in.m_dPumpOutput = Units::BarrelsToVolume(0.1, 2);
    in.m_dStringDepth = Units::FeetToLength(1000, 3);
    in.m_mud[kStageDensity] = Units::PpgToMudWeight(10, 6);

    const std::vector<CementJobStep> a = api.Steps();
    const std::vector<CementJobStep> b = metric.Steps();
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a[k].m_dStrokes, b[k].m_dStrokes);
        EXPECT_NEAR(a[k].m_dTime, b[k].m_dTime, 1e-9);
        EXPECT_NEAR(a[k].m_dPumpPressure, b[k].m_dPumpPressure, 1e-6);
        EXPECT_NEAR(a[k].m_dPipeHydrostatic, b[k].m_dPipeHydrostatic, 1e-6);
        EXPECT_NEAR(a[k].m_dEcd, b[k].m_dEcd, 1e-9);
        EXPECT_EQ(a[k].m_pipeSegments.size(), b[k].m_pipeSegments.size());
    }
}

TEST(CementJobSteps, EveryModelGivesFinitePressures) {
    ReferenceJob job;
    // The constants serve both as places in the fluid stage and as indices into the six readings,
    // so they must run from 0 to 5 without a gap, starting at kStageR600.
    for (int reading = kStageR600; reading <= kStageR3; ++reading)
        job.inputs.m_mud[reading] = std::vector<double>{50, 30, 23, 15, 5, 4}[static_cast<size_t>(reading)];
    // With plastic viscosity and yield point at zero, the mud's friction in these models has to
    // come from the dial readings just entered.
    job.inputs.m_mud[kStagePlasticViscosity] = 0.0;
    job.inputs.m_mud[kStageYieldPoint] = 0.0;
    CementJobRow(job.schedule, 1, {"Cement", "20", "", "", "15.8", "5", "220", "120", "90", "55", "12", "9", "100", "20"});
    for (int model : {kStageModelPowerLaw, kStageModelHerschelBulkley, kStageModelRobertsonStiff}) {
        SCOPED_TRACE(model);
        job.inputs.m_nModel = model;
        const std::vector<CementJobStep> steps = job.Steps();
        ASSERT_EQ(steps.size(), 21u);
        for (const CementJobStep& step : steps) {
            EXPECT_GT(step.m_dPipeFriction, 0.0);
            EXPECT_GT(step.m_dAnnulusFriction, 0.0);
            EXPECT_TRUE(std::isfinite(step.m_dPumpPressure));
            // The mud weighs 10 ppg and no fluid in the job is lighter, so annulus friction must
            // lift the ECD above 10.
            EXPECT_GT(step.m_dEcd, 10.0);
        }
        // These models use 24.51 in the velocity formula where the Bingham calls use 24.5, giving
        // 221.38 ft/min here against 221.29. The tolerance is tight enough to tell them apart.
        EXPECT_NEAR(steps.front().m_annulusSegments[0].m_dVelocity, 24.51 * 210.0 / 23.25, 1e-6);
    }
}

TEST(CementJobSteps, BackPressureAddsToPumpPressureAndEcd) {
    ReferenceJob job;
    const std::vector<CementJobStep> open = job.Run().m_steps;
    const std::vector<CementJobStep> held = job.Run(145.04).m_steps;
    ASSERT_EQ(open.size(), held.size());
    // The first step is not in free fall: the back pressure adds in full.
    EXPECT_NEAR(held.front().m_dPumpPressure - open.front().m_dPumpPressure, 145.04, 1e-9);
    // The back pressure is spread over 999.99 ft, just short of the string depth: 145.04 /
    // 51.99948 is about 2.789 ppg. Dividing by a full 1000 ft would miss the 1e-9 tolerance.
    EXPECT_NEAR(held.front().m_dEcd - open.front().m_dEcd, 145.04 / (0.052 * 999.99), 1e-9);
}

} // namespace
