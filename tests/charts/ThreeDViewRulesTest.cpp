/*
 * Checks the 3D view in two layers: free functions that turn survey stations into axis limits,
 * plot points, box proportions and text, and a state object that answers menu items, keys and
 * timer ticks. The wells are built in memory and ticks are made by calling OnTimer, so the tests
 * need no window, file or clock. A station's numbers run MD, INC, AZI, TVD, NS, EW; the plot takes
 * x from EW, y from minus TVD and z from NS, so depths appear as negative y. The state tests are
 * sequences: an expected value depends on the mode, station and zoom left by the calls before it.
 */
#include "charts/ThreeDViewRules.h"
#include "charts/ThreeDViewState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A straight vertical well of `count` stations 100 apart, from the surface.
ThreeDSeries VerticalWell(const char* name, int count) {
    ThreeDSeries series{name, {}};
    // MD and TVD are equal and the rest is zero, so station i lies i x 100 straight down. A count
    // of 31 ends at 3000, and a count of 0 gives a named series without stations.
    for (int i = 0; i < count; ++i)
        series.m_stations.push_back({i * 100.0, 0.0, 0.0, i * 100.0, 0.0, 0.0});
    return series;
}

// The other two entries stay empty, so the reference starts at 0 and moving to entry 1 or 2 tests
// the behaviour without stations.
ThreeDSeriesList OnlyFirst(int count) { return {VerticalWell("Actual Surveys", count), {}, {}}; }

} // namespace

TEST(ThreeDViewRules, AxisLimitRoundsAwayFromZeroWithHalfAStepToSpare) {
    // A value already on a multiple of 50 still moves out, 100 to 150, so a curve does not end on
    // the edge of its axis. Zero is the exception and stays 0.
    const struct {
        double value, limit;
    } cases[] = {{120, 150}, {-120, -150}, {0, 0}, {3521.06, 3550}, {25, 50}, {24.9, 50}, {100, 150}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ThreeDAxisLimit(c.value), c.limit) << c.value;
}

TEST(ThreeDViewRules, ReferenceIsTheLongestSeriesTheEarlierOnATie) {
    // The {0, 2, 2} case shows that an empty entry in front does not win the tie between the two
    // after it. With nothing in any entry the answer is still a valid index, 0.
    const struct {
        int counts[3];
        int reference;
    } cases[] = {{{3, 5, 4}, 1}, {{5, 5, 2}, 0}, {{0, 2, 2}, 1}, {{0, 0, 0}, 0}, {{1, 0, 7}, 2}};
    for (const auto& c : cases) {
        const ThreeDSeriesList list{VerticalWell("a", c.counts[0]), VerticalWell("b", c.counts[1]),
                                    VerticalWell("c", c.counts[2])};
        EXPECT_EQ(ThreeDReferenceSeries(list), c.reference);
    }
}

TEST(ThreeDViewRules, MissingValuesAndBlankStationsAreNotDrawn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A zero depth is accepted at index 0 only, so the order of these rows matters: moving the
    // first row down would turn it into a blank one.
    const ThreeDSeries series{"s",
                              {{0, 0, 0, 0, 0, 0},          // the first station at the surface is drawn
                               {100, 1, 2, 100, 5, -7},     // an ordinary station
                               {200, 1, 2, 0.0, 0, 0},      // zero depth past the first: a blank row
                               {300, 1, 2, -0.0005, 0, 0},  // within a thousandth of zero
                               {400, 1, 2, -999.25, 1, 1},  // the null value
                               {500, 1, 2, 500, nan, 1},    // not a number
                               {600, 1, 2, 600, 1, inf},    // not finite
                               {700, 1, 2, 0.002, 3, 4}}};  // just deep enough
    const bool drawn[] = {true, true, false, false, false, false, false, true};
    for (size_t i = 0; i < std::size(drawn); ++i) {
        // A fresh point for each station keeps a rejected one from passing on coordinates to the
        // next.
        ThreeDPoint p;
        EXPECT_EQ(ThreeDDrawnPoint(series, i, &p), drawn[i]) << "station " << i;
    }
    ThreeDPoint p;
    ASSERT_TRUE(ThreeDDrawnPoint(series, 1, &p));
    EXPECT_EQ(p.x, -7.0) << "x is east/west";
    EXPECT_EQ(p.y, -100.0) << "y is minus the TVD";
    EXPECT_EQ(p.z, 5.0) << "z is north/south";
    // Index 8 equals the station count, the first one out of range; it must be refused, not read.
    EXPECT_FALSE(ThreeDDrawnPoint(series, 8, &p)) << "nothing past the end";
}

TEST(ThreeDViewRules, VerticalWellGetsAWidenedBoxAndDepthLimits) {
    // 0 to 3000 ft straight down: both horizontal extents are 0, counted as
    // 1, and widened by 3000 / 4 at both ends; the depth range is the largest.
    const ThreeDAxes axes = ThreeDAxesOf(OnlyFirst(31));
    EXPECT_DOUBLE_EQ(axes.range[0].min, -750.0);
    EXPECT_DOUBLE_EQ(axes.range[0].max, 750.0);
    EXPECT_DOUBLE_EQ(axes.range[2].min, -750.0);
    EXPECT_DOUBLE_EQ(axes.range[1].min, -3000.0);
    EXPECT_DOUBLE_EQ(axes.proportion[1], 1.0);
    // The extent counted as 1 stays in the proportion: 1 + 750 + 750 = 1501 against a depth of
    // 3000, although the range itself spans 1500.
    EXPECT_NEAR(axes.proportion[0], 1501.0 / 3000.0, 1e-12);
    // r is ThreeDAxisLimit: -750 goes out to -800, and a further 50 gives -850. In the same way
    // 3000 becomes 3050 and the lower depth limit -3100.
    EXPECT_DOUBLE_EQ(axes.limits[0].min, -850.0); // r(-750) - 50
    EXPECT_DOUBLE_EQ(axes.limits[0].max, 850.0);
    EXPECT_DOUBLE_EQ(axes.limits[1].min, -3100.0); // -r(3000) - 50
    // The surface end gets neither the rounding nor the extra 50, so the box starts exactly at
    // depth 0.
    EXPECT_DOUBLE_EQ(axes.limits[1].max, 0.0);
}

TEST(ThreeDViewRules, ShallowLongWellWidensItsDepthAtTheDeepEnd) {
    // A horizontal well 4000 ft east at 1000 ft TVD: depth extent 1000 is
    // below half of 4000, so it gains 1000 below; north/south gains 1000 both ways.
    ThreeDSeries well{"w", {{0, 0, 0, 0, 0, 0}, {1000, 0, 0, 1000, 0, 0}, {5000, 90, 90, 1000, 0, 4000}}};
    const ThreeDAxes axes = ThreeDAxesOf({well, {}, {}});
    // The deep end is the minimum because y is minus the TVD: -1000 - 4000 / 4 = -2000. The
    // maximum stays at the surface.
    EXPECT_DOUBLE_EQ(axes.range[1].min, -2000.0);
    EXPECT_DOUBLE_EQ(axes.range[1].max, 0.0);
    EXPECT_DOUBLE_EQ(axes.range[0].min, 0.0) << "the longest extent is not widened";
    EXPECT_DOUBLE_EQ(axes.range[2].min, -1000.0);
    // Taken after the widening: a depth of 2000 against the longest extent of 4000.
    EXPECT_DOUBLE_EQ(axes.proportion[1], 0.5);
}

// With no point to take a minimum or maximum from, each axis must still have a width above zero
// and a finite, positive proportion, or the scene could not be scaled.
TEST(ThreeDViewRules, NoDrawnPointStillGivesABox) {
    const ThreeDAxes axes = ThreeDAxesOf({});
    for (int a = 0; a < 3; ++a) {
        EXPECT_LT(axes.limits[a].min, axes.limits[a].max);
        EXPECT_TRUE(std::isfinite(axes.proportion[a]) && axes.proportion[a] > 0.0);
    }
}

// The unit number changes only the suffix of the four lengths. The values are not converted, and
// the two angles keep their degree sign, written here as its two UTF-8 bytes.
TEST(ThreeDViewRules, AnnotationByLengthUnit) {
    const ThreeDStation station{1000.0, 12.345, 271.5, 987.654, -12.0, 3.456};
    const struct {
        int unit;
        const char* text;
    } cases[] = {
        {1, "MD:1000.00 ft\nINC:12.35\xC2\xB0\nAZI:271.50\xC2\xB0\nTVD:987.65 ft\nNS:-12.00 ft\nEW:3.46 ft\n"},
        {2, "MD:1000.00 Usft\nINC:12.35\xC2\xB0\nAZI:271.50\xC2\xB0\nTVD:987.65 Usft\nNS:-12.00 Usft\nEW:3.46 Usft\n"},
        {3, "MD:1000.00 m\nINC:12.35\xC2\xB0\nAZI:271.50\xC2\xB0\nTVD:987.65 m\nNS:-12.00 m\nEW:3.46 m\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThreeDStationAnnotation(station, c.unit), c.text);
    EXPECT_EQ(ThreeDMainTitle("Well A"), "3D View: Well A");
}

TEST(ThreeDViewState, LeftAndRightCycleThroughAllThreeEntriesAndRestartTheStation) {
    ThreeDViewState state(OnlyFirst(10));
    state.OnMenuItem(kThreeDStepMenuItem);
    state.OnKey(ThreeDKey::Down);
    state.OnKey(ThreeDKey::Down);
    // The station must be away from 0 before the cycling starts, or the return to 0 after the
    // first Right would prove nothing.
    ASSERT_EQ(state.StationIndex(), 2);
    // From entry 0 the path is 1, 2, 0 to the right, then 2, 1, 0 to the left, so both directions
    // cross the end of the list.
    const struct {
        ThreeDKey key;
        int reference;
    } steps[] = {{ThreeDKey::Right, 1}, {ThreeDKey::Right, 2}, {ThreeDKey::Right, 0}, {ThreeDKey::Left, 2},
                 {ThreeDKey::Left, 1},  {ThreeDKey::Left, 0}};
    for (const auto& s : steps) {
        EXPECT_TRUE(state.OnKey(s.key));
        EXPECT_EQ(state.ReferenceSeries(), s.reference);
        EXPECT_EQ(state.StationIndex(), 0);
        // An empty entry shows no highlight and reads nothing out.
        EXPECT_EQ(state.HighlightShown(), s.reference == 0);
        EXPECT_EQ(state.Annotation().empty(), s.reference != 0);
        EXPECT_EQ(state.ReferenceCaption().empty(), s.reference != 0);
    }
    // Stepping on an empty entry stays at station 0.
    state.OnKey(ThreeDKey::Right);
    state.OnKey(ThreeDKey::Down);
    EXPECT_EQ(state.StationIndex(), 0);
    EXPECT_FALSE(state.HighlightShown());
}

// Down slows the animation and Up speeds it up. The step depends on the current interval: 100 goes
// to 110 by 10, but 110 goes to 160 by 50. On the way back 110 drops by 50 to 60, then the steps
// are 10, so the way up does not pass 100 again. The interval stops at 20.
TEST(ThreeDViewState, AnimationSpeedSteps) {
    ThreeDViewState state(OnlyFirst(5));
    state.OnMenuItem(kThreeDAnimateMenuItem);
    ASSERT_EQ(state.TimerInterval(), 100);
    for (int expected : {110, 160, 210}) {
        EXPECT_TRUE(state.OnKey(ThreeDKey::Down));
        EXPECT_EQ(state.TimerInterval(), expected);
    }
    for (int expected : {160, 110, 60, 50, 40, 30, 20, 20}) {
        EXPECT_TRUE(state.OnKey(ThreeDKey::Up));
        EXPECT_EQ(state.TimerInterval(), expected);
    }
    EXPECT_EQ(state.StationIndex(), 0) << "Up and Down change the speed, not the station";
}

// Three stations make the wrap visible at once: the third tick goes from station 2 to 0. Space
// switches between running and paused, and a tick that arrives while paused leaves the station
// alone.
TEST(ThreeDViewState, AnimationRunsPausesAndWraps) {
    ThreeDViewState state(OnlyFirst(3));
    EXPECT_FALSE(state.OnKey(ThreeDKey::Space)) << "Space means nothing outside the animation";
    state.OnMenuItem(kThreeDAnimateMenuItem);
    EXPECT_TRUE(state.TimerRunning()) << "turning the animation on starts it";
    EXPECT_TRUE(state.HighlightShown());
    const int stations[] = {1, 2, 0, 1};
    for (int expected : stations) {
        state.OnTimer();
        EXPECT_EQ(state.StationIndex(), expected);
    }
    EXPECT_TRUE(state.OnKey(ThreeDKey::Space));
    state.OnTimer();
    EXPECT_EQ(state.StationIndex(), 1) << "paused";
    state.OnKey(ThreeDKey::Space);
    state.OnTimer();
    EXPECT_EQ(state.StationIndex(), 2);
    EXPECT_TRUE(state.Annotation().empty()) << "nothing is read out at the last station";
    state.OnMenuItem(kThreeDAnimateMenuItem);
    EXPECT_FALSE(state.TimerRunning());
    state.OnTimer();
    EXPECT_EQ(state.StationIndex(), 2) << "ticks after the animation ends change nothing";
}

// Stepping stops at both ends, where the animation would wrap: Up at station 0 stays at 0, and
// Down at station 2 stays at 2.
TEST(ThreeDViewState, StepModeMovesWithinTheSeriesAndExcludesAnimation) {
    ThreeDViewState state(OnlyFirst(3));
    EXPECT_FALSE(state.OnKey(ThreeDKey::Down)) << "outside the modes the key is not used";
    EXPECT_TRUE(state.Annotation().empty());
    state.OnMenuItem(kThreeDStepMenuItem);
    // A search from the back limited to position 0 can match only at the start, so this asks
    // whether the text begins with the first station's depth.
    EXPECT_EQ(state.Annotation().rfind("MD:0.00 ft\n", 0), 0u);
    EXPECT_EQ(state.ReferenceCaption(), "UD Arrow speed up / slow down animation||Ref Well: Actual Surveys");
    const struct {
        ThreeDKey key;
        int station;
    } steps[] = {{ThreeDKey::Up, 0}, {ThreeDKey::Down, 1}, {ThreeDKey::Down, 2}, {ThreeDKey::Down, 2},
                 {ThreeDKey::Up, 1}};
    for (const auto& s : steps) {
        state.OnKey(s.key);
        EXPECT_EQ(state.StationIndex(), s.station);
    }
    EXPECT_EQ(state.Annotation().rfind("MD:100.00 ft\n", 0), 0u);

    // The step mode is still on at station 1 here. Choosing the animation has to end it and go
    // back to station 0; choosing the step item again has to stop the timer too.
    state.OnMenuItem(kThreeDAnimateMenuItem);
    EXPECT_TRUE(state.AnimationMode());
    EXPECT_FALSE(state.StepMode());
    EXPECT_EQ(state.StationIndex(), 0);
    state.OnMenuItem(kThreeDStepMenuItem);
    EXPECT_TRUE(state.StepMode());
    EXPECT_FALSE(state.AnimationMode());
    EXPECT_FALSE(state.TimerRunning());
    // The same item chosen while its mode is on turns it off, which leaves neither mode and
    // removes highlight, readout and caption together.
    state.OnMenuItem(kThreeDStepMenuItem);
    EXPECT_FALSE(state.StepMode());
    EXPECT_FALSE(state.HighlightShown());
    EXPECT_TRUE(state.Annotation().empty());
    EXPECT_TRUE(state.ReferenceCaption().empty());
}

// A key press changes the size by 0.05. From 0.07 a hundred presses would reach 5.07, so the upper
// limit of 3.0 must hold; the way down ends at 0.05. The sizes are compared with a tolerance
// because repeated 0.05 steps are not exact in binary.
TEST(ThreeDViewState, HighlightSizeStaysWithinItsLimits) {
    ThreeDViewState state(OnlyFirst(2));
    EXPECT_DOUBLE_EQ(state.HighlightSize(), 0.07);
    for (int i = 0; i < 100; ++i)
        state.OnKey(ThreeDKey::BracketClose);
    EXPECT_NEAR(state.HighlightSize(), 3.0, 1e-9);
    state.OnKey(ThreeDKey::BracketOpen);
    EXPECT_NEAR(state.HighlightSize(), 2.95, 1e-9);
    for (int i = 0; i < 100; ++i)
        state.OnKey(ThreeDKey::BracketOpen);
    EXPECT_NEAR(state.HighlightSize(), 0.05, 1e-9);
}

TEST(ThreeDViewState, ModesZoomInAndOutInWholeNotches) {
    ThreeDViewState state(OnlyFirst(4));
    EXPECT_EQ(state.ZoomNotches(), 0);
    state.OnKey(ThreeDKey::Plus);
    state.OnKey(ThreeDKey::Plus);
    state.OnKey(ThreeDKey::Minus);
    EXPECT_EQ(state.ZoomNotches(), 1);
    // Turning a mode on sends notches forward while the zoom read before the
    // notch was below 5; off, backward while it was above -20.
    state.OnMenuItem(kThreeDStepMenuItem);
    // The zoom is read before each notch, so the one that starts at 5 is still made: 1, 2, 3, 4,
    // 5, 6.
    EXPECT_EQ(state.ZoomNotches(), 6);
    state.OnMenuItem(kThreeDStepMenuItem);
    // Likewise the notch that starts at -20 is still made and ends at -21. Turning a mode on and
    // off therefore does not restore the earlier zoom.
    EXPECT_EQ(state.ZoomNotches(), -21);
    // Brings -21 to 9, above the bound, so that turning on the animation makes its single notch to
    // 10.
    state.Zoom(30);
    state.OnMenuItem(kThreeDAnimateMenuItem);
    EXPECT_EQ(state.ZoomNotches(), 10) << "already past 5: one notch";
}
