/*
 * Exercises the playback of a calculated cement job and the data its drawings are built from. The
 * playback tests drive one state object through its handlers and read its fields after each call,
 * so the order of calls within a test matters. The colour and interval tests call the free builder
 * functions directly on small hand-made inputs. The last test joins both paths: it calculates the
 * fixture well's job, moves the slider and reads the fluids in the annulus at the step then shown.
 */
#include "cementing/CementingResultsState.h"

#include "cementing/CementingFluids.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "tests/cementing/CementingFixtureWell.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The interval is the time between ticks, so faster means a smaller number. The two directions are
// not inverses: 100 goes down to 98, but 98 goes up to 108.
TEST(CementingTimerLadder, PlusRunsDownTheLadderAndMinusUp) {
    std::vector<unsigned> faster;
    unsigned interval = kCementingDefaultInterval;
    // Sixteen presses are just enough to reach the floor of 4: one of 2, eight of 10 down to 18,
    // then seven of 2.
    for (int press = 0; press < 16; ++press)
        faster.push_back(interval = FasterTimerInterval(interval));
    EXPECT_EQ(faster, (std::vector<unsigned>{98, 88, 78, 68, 58, 48, 38, 28, 18, 16, 14, 12, 10, 8, 6, 4}));
    std::vector<unsigned> slower;
    interval = kCementingDefaultInterval;
    for (int press = 0; press < 3; ++press)
        slower.push_back(interval = SlowerTimerInterval(interval));
    EXPECT_EQ(slower, (std::vector<unsigned>{110, 160, 210}));

    // These starting values sit on both sides of each change of step size. Going down, 19 loses 2,
    // 20 loses 10, 100 loses 2 and 101 loses 50; going up, 100 gains 10 and 101 gains 50. The ends
    // clamp, so 5 gives 4 and 1990 gives 2000.
    const struct {
        unsigned from, faster, slower;
    } cases[] = {
        {4, 4, 14}, {5, 4, 15}, {19, 17, 29}, {20, 10, 30}, {99, 89, 109}, {100, 98, 110},
        {101, 51, 151}, {1990, 1940, 2000}, {2000, 1950, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(FasterTimerInterval(c.from), c.faster);
        EXPECT_EQ(SlowerTimerInterval(c.from), c.slower);
    }
}

// Steps differ only in their strokes, 0, 10, 20 and so on, which is enough for tests that care
// about the step index alone.
std::vector<CementJobStep> Steps(size_t count) {
    std::vector<CementJobStep> steps(count);
    for (size_t k = 0; k < count; ++k)
        steps[k].m_dStrokes = 10.0 * static_cast<double>(k);
    return steps;
}

TEST(CementingResultsState, PlayContinuesFromTheStepShownAndStartsAgainAtTheEnd) {
    ProjectDocument doc;
    CementingResultsState state(doc, Steps(3), {}, {});
    EXPECT_EQ(state.m_nStep, 0);
    EXPECT_EQ(state.m_bPlaying, 0);

    // Index 1 is the middle of three steps, so a Play that wrongly rewound would show 0 here.
    state.OnSliderReleased(1);
    state.OnPlay();
    EXPECT_EQ(state.m_bPlaying, 1);
    EXPECT_EQ(state.m_nStep, 1) << "continues from the step shown";
    state.OnTimer();
    EXPECT_EQ(state.m_nStep, 2);
    EXPECT_EQ(state.m_bPlaying, 1);
    // The tick that finds no further step is the one that stops playback; the tick before it
    // reached step 2 and left it playing.
    state.OnTimer();
    EXPECT_EQ(state.m_nStep, 2) << "the last step stays shown";
    EXPECT_EQ(state.m_bPlaying, 0);

    state.OnPlay();
    EXPECT_EQ(state.m_nStep, 0) << "at the last step Play starts again";
    EXPECT_EQ(state.m_bPlaying, 1);
    state.OnPlay();
    EXPECT_EQ(state.m_bPlaying, 0) << "Play while playing pauses";
    EXPECT_EQ(state.m_nStep, 0);
}

// The only step is both first and last, so Play takes the start-again path and still begins
// playing, and the first tick then has nowhere to advance.
TEST(CementingResultsState, AOneStepJobStopsAtTheFirstTick) {
    ProjectDocument doc;
    CementingResultsState state(doc, Steps(1), {}, {});
    state.OnPlay();
    EXPECT_EQ(state.m_bPlaying, 1);
    state.OnTimer();
    EXPECT_EQ(state.m_nStep, 0);
    EXPECT_EQ(state.m_bPlaying, 0);
}

// The return value tells the caller whether the key was used. While stopped it is false and the
// interval stays at 100.
TEST(CementingResultsState, SpeedKeysActOnlyWhilePlaying) {
    ProjectDocument doc;
    CementingResultsState state(doc, Steps(5), {}, {});
    EXPECT_FALSE(state.OnFasterKey());
    EXPECT_FALSE(state.OnSlowerKey());
    EXPECT_EQ(state.m_nTimerInterval, 100u);
    state.OnPlay();
    EXPECT_TRUE(state.OnFasterKey());
    EXPECT_EQ(state.m_nTimerInterval, 98u);
    EXPECT_TRUE(state.OnSlowerKey());
    EXPECT_EQ(state.m_nTimerInterval, 108u);
}

TEST(CementingResultsState, TheXAxisChoiceIsTheProjectsAndMarksItChanged) {
    ProjectDocument doc;
    // Set to saved first, so that the 0 read after the toggle can only come from the toggle.
    doc.m_bProjectSaved = 1;
    CementingResultsState state(doc, Steps(2), {}, {});
    EXPECT_TRUE(state.XAxisStrokes());
    state.OnXAxisStrokes();
    EXPECT_EQ(doc.m_nCementingChoice, 0);
    EXPECT_FALSE(state.XAxisStrokes());
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    state.OnXAxisStrokes();
    EXPECT_EQ(doc.m_nCementingChoice, 1);

    EXPECT_EQ(state.m_bShowFluidLabels, 1);
    state.OnShowFluidLabels();
    EXPECT_EQ(state.m_bShowFluidLabels, 0);
}

// A generator that hands out the channels it was given, in order.
ChartChannelGenerator ScriptedChannels(std::vector<int> channels) {
    // The position is held by shared pointer so that copies of the returned function go on from
    // one another instead of each starting over. Drawing more channels than were given makes at()
    // throw, which fails the test.
    auto next = std::make_shared<size_t>(0);
    return [channels, next] { return channels.at((*next)++); };
}

TEST(CementingFluidColours, StageWordsPickTheColourAndOtherNamesARandomOne) {
    GridModel schedule(1, 15);
    // The case variants are deliberate: "Spacer" gets its fixed colour while "SPACER" falls
    // through to a random one. The empty name stands for a row without a description, which is
    // skipped.
    const std::vector<std::string> names{"Lead Spacer", "tail spacer", "Spacer", "SPACER", "", "Lead Spacer",
                                         "Cement"};
    // Row 0 is not a fluid row, so the names start at row 1 and the grid needs one row more than
    // there are names.
    schedule.SetRows(static_cast<int>(names.size()) + 1);
    for (size_t k = 0; k < names.size(); ++k)
        schedule.SetTextMatrix(static_cast<int>(k) + 1, 1, names[k]);
    // Blue, green, red are drawn in this order, each 60 to 254.
    const std::vector<FluidColour> colours =
        BuildFluidColours(schedule, kCementingMudColour, ScriptedChannels({254, 60, 128, 61, 62, 63}));
    // Must be an ASSERT, since the loop below indexes the seven expected entries by the same k.
    ASSERT_EQ(colours.size(), 7u) << "Mud, then every described row, a name twice listed twice";
    const struct {
        const char* name;
        ChartColour colour;
    } expected[] = {
        {"Mud", 0xC813458Bu},         {"Lead Spacer", 0xC8696969u}, {"tail spacer", 0xC8C0C0C0u},
        {"Spacer", 0xC8FFBF00u},      {"SPACER", 0xC8FE3C80u},      {"Lead Spacer", 0xC8696969u},
        {"Cement", 0xC83D3E3Fu},
    };
    // Only "SPACER" and "Cement" draw channels. The first takes 254, 60, 128, which are FE, 3C, 80
    // behind the alpha C8; the second takes 61, 62, 63, or 3D, 3E, 3F. A draw spent on a fixed
    // colour would shift both.
    for (size_t k = 0; k < colours.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(colours[k].m_strName, expected[k].name);
        EXPECT_EQ(colours[k].m_colour, expected[k].colour);
    }
    EXPECT_EQ(FluidColourOf(colours, "Cement", kCementingMudColour), 0xC83D3E3Fu);
    EXPECT_EQ(FluidColourOf(colours, "cement", kCementingMudColour), kCementingMudColour) << "names match exactly";

    GridModel empty(1, 15);
    EXPECT_TRUE(BuildFluidColours(empty, kCementingMudColour, ScriptedChannels({})).empty())
        << "no rows: not even Mud";
}

// Each list has one point more than there are slugs: a first point at depth 0 carrying the first
// slug's name, then one at the bottom of each slug.
TEST(CementingFluidIntervals, SlugsStackByTheirLengthsInTheDisplayUnits) {
    std::vector<CementJobStep> steps(1);
    FluidSegment spacer;
    spacer.m_strName = "Spacer";
    spacer.m_dLength = 1000.0;
    spacer.m_dOuterDiameter = 8.5;
    spacer.m_dInnerDiameter = 7.0;
    FluidSegment mud = spacer;
    mud.m_strName = "Mud";
    mud.m_dLength = 500.0;
    mud.m_dTopMd = 99999.0; // only the lengths place a slug
    steps[0].m_annulusSegments = {spacer, mud};
    FluidSegment inside;
    inside.m_strName = "Cement";
    inside.m_dLength = 2000.0;
    inside.m_dPipeId = 6.276;
    steps[0].m_pipeSegments = {inside};

    const std::vector<FluidProfilePoint> annulus = BuildAnnulusFluidIntervals(steps, 0, 1, 1);
    ASSERT_EQ(annulus.size(), 3u);
    EXPECT_EQ(annulus[0].m_dMd, 0.0);
    EXPECT_EQ(annulus[0].m_strFluidName, "Spacer");
    EXPECT_EQ(annulus[1].m_dMd, 1000.0);
    // The running sum 1000 + 500; the mud's own top depth of 99999 has no effect.
    EXPECT_EQ(annulus[2].m_dMd, 1500.0);
    EXPECT_EQ(annulus[2].m_strFluidName, "Mud");
    EXPECT_EQ(annulus[2].m_dOuterDiameter, 8.5);
    EXPECT_EQ(annulus[2].m_dInnerDiameter, 7.0);

    // Metres and millimetres follow the hole sections' units.
    const std::vector<FluidProfilePoint> metric = BuildPipeFluidIntervals(steps, 0, 3, 2);
    ASSERT_EQ(metric.size(), 2u);
    // With unit arguments 3 and 2 the 2000 ft slug ends at 609.6 m, and the 6.276 in bore becomes
    // 6.276 x 25.4 = 159.4104 mm.
    EXPECT_NEAR(metric[1].m_dMd, 2000.0 * 0.3048, 1e-9);
    EXPECT_NEAR(metric[1].m_dPipeId, 159.4104, 1e-9);

    EXPECT_TRUE(BuildAnnulusFluidIntervals(steps, 1, 1, 1).empty()) << "no such step";
    EXPECT_TRUE(BuildAnnulusFluidIntervals(steps, -1, 1, 1).empty());
    steps[0].m_annulusSegments.clear();
    EXPECT_TRUE(BuildAnnulusFluidIntervals(steps, 0, 1, 1).empty()) << "no slugs";
}

TEST(CementingResultsState, TheFixtureJobShowsItsFirstAndLastStep) {
    TestUserInterface ui;
    ProjectDocument doc;
    // The well has to be entered before the job is calculated, because the calculation reads it
    // from the document.
    EnterCementingFixtureWell(doc);
    std::vector<CementJobStep> steps = CalculateCementingFixtureJob(doc);
    ASSERT_EQ(steps.size(), 401u);
    CementingResultsState state(doc, steps, {}, {});
    ASSERT_EQ(state.m_fluidColours.size(), 5u);
    EXPECT_EQ(state.m_fluidColours[1].m_colour, kLeadFluidColour);
    EXPECT_EQ(state.m_fluidColours[3].m_colour, kTailFluidColour);
    EXPECT_EQ(state.BuildScheduleChart().title, "Pumping Schedule");
    EXPECT_EQ(state.BuildEcdChart().title, "ECD Snapshot");

    // At the start the hole holds mud only; at the end the annulus holds the
    // cements that were pumped.
    const auto names = [](const std::vector<FluidProfilePoint>& points) {
        std::vector<std::string> out;
        // Starts at 1 because point 0 only repeats the first slug's name at depth 0.
        for (size_t k = 1; k < points.size(); ++k)
            out.push_back(points[k].m_strFluidName);
        return out;
    };
    for (const std::string& name : names(state.BuildAnnulusFluidIntervals()))
        EXPECT_EQ(name, "Mud");
    // With 401 steps, index 400 is the last one.
    state.OnSliderReleased(400);
    const std::vector<std::string> last = names(state.BuildAnnulusFluidIntervals());
    EXPECT_NE(std::find(last.begin(), last.end(), "Tail Cement"), last.end());
    const std::vector<FluidProfilePoint> annulus = state.BuildAnnulusFluidIntervals();
    EXPECT_NEAR(annulus.back().m_dMd, 8000.0, 1.0) << "the annulus reaches the string's depth";
}

} // namespace
