/*
 * Checks both directions between a stored chart record and the settings that are drawn. Most tests
 * fill a ChartFormat from columns or a results file, pass it through Build with a window state and
 * a context, and inspect the series, axes, notes and annotations that come out; the read-back
 * tests then change those settings and write them into the record again. The record is passed by
 * reference because a first build stores its random colours there, so the order of builds on one
 * record matters. Series count from 1 in the record but from 0 in the settings.
 */
#include "charts/ChartBuilding.h"

#include "document/ProjectDocument.h"

#include "tests/charts/ChartTestRecords.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Channels 60, 61, ... so each random colour is known.
ChartChannelGenerator CountingChannels()
{
    // The count sits behind a shared pointer so that copies of the generator, made when a context
    // is passed by value, go on with one sequence. A new Context() starts again at 60.
    auto next = std::make_shared<int>(60);
    return [next] { return (*next)++; };
}

ChartBuildContext Context()
{
    ChartBuildContext context;
    context.randomChannel = CountingChannels();
    return context;
}

ChartBuild Build(ChartFormat& record, ChartWindowState state = {}, ChartBuildContext context = Context())
{
    // The record is the caller's own and may be changed by the build, while state and context are
    // copies. The default context is made anew for each call, so colours don't depend on earlier
    // builds.
    return BuildChartSettings(record, state, context);
}

// Chart type 1 is the hookload chart, which the colour, label and shading rules below depend on. A
// test for another type changes m_nChartType afterwards.
ChartFormat HookloadRecord(const std::vector<std::string>& names, const std::vector<std::vector<std::string>>& values)
{
    ChartFormat record;
    record.m_nChartType = 1;
    FillSeriesFromColumns(record, DepthColumns(names, values));
    return record;
}

// The result points into the annotations of `s`, in list order. The settings must stay alive and
// their list unchanged while the pointers are in use; a temporary will do only within one
// expression.
std::vector<const ChartAnnotation*> OfKind(const ChartSettings& s, ChartAnnotationKind kind)
{
    std::vector<const ChartAnnotation*> found;
    for (const ChartAnnotation& a : s.annotations)
        if (a.kind == kind)
            found.push_back(&a);
    return found;
}

} // namespace

TEST(ChartBuilding, Round10OfTheExtents)
{
    // Values go away from zero to the next ten, and an exact ten goes one further: 115 gives 120,
    // but 120 gives 130. Zero alone stays where it is, which keeps a depth axis starting at 0.
    const struct {
        double value, rounded;
    } cases[] = {{123, 130}, {120, 130}, {115, 120}, {-123, -130}, {0, 0}, {4, 10}, {-5, -10}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundChartExtent(c.value), c.rounded) << c.value;
}

TEST(ChartBuilding, HookloadFileGivesOneDepthSeriesPerColumnWithStoredRandomColours)
{
    ChartFormat record;
    record.m_nChartType = 1;
    FillSeriesFromResultsFile(record, FixturePath("charts/hookloads_3_series.txt"));
    ASSERT_EQ(record.m_nSeriesCount, 3);
    ChartWindowState state;
    // With the automatic colours off, the names no longer pick default colours and the random ones
    // show.
    state.m_bAutoColours = 0;
    ChartBuild build = Build(record, state);

    ASSERT_EQ(build.settings.series.size(), 3u);
    EXPECT_EQ(build.settings.series[1].name, "SO (klbs) @ CH 0.20 OH 0.30");
    EXPECT_TRUE(build.settings.yAxis.inverted);
    // An inverted Y axis means the depths are negated for drawing, so limits and label positions
    // in Y are negative too.
    EXPECT_EQ(build.ySign, -1);
    EXPECT_EQ(build.maxPoints, 11);
    EXPECT_EQ(build.settings.series[0].y[10], -10000.0); // depth downward
    EXPECT_EQ(build.settings.series[0].x[1], 59.0);
    // Channels 60.. in red, green, blue order: stored without alpha, drawn opaque.
    EXPECT_EQ(record.m_crSeriesColour[1][0], 0x003E3D3Cu);
    // Each series takes three channels, so the third gets 66, 67 and 68, which are 0x42, 0x43 and
    // 0x44, with red in the lowest byte.
    EXPECT_EQ(record.m_crSeriesColour[3][0], 0x00444342u);
    EXPECT_EQ(build.settings.series[0].colour, 0xFF3E3D3Cu);

    // The next build (first-build flag cleared) shows the stored colours.
    record.m_bAutoScale = 0;
    ChartBuildContext noRandom;
    // This generator fails the test as soon as it is asked for a channel, which proves that the
    // colours come from the record.
    noRandom.randomChannel = [] {
        ADD_FAILURE() << "no random colour after the first build";
        return 0;
    };
    ChartBuild again = Build(record, state, noRandom);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(again.settings.series[i].colour, build.settings.series[i].colour);
    // Extents: depth 0 stays at the top; 5 % margins rounded to 10.
    EXPECT_EQ(again.yExtent.max, 0.0);
    // The deepest point is -10000; a 5 % margin of 500 gives -10500, and as that is an exact ten,
    // rounding moves it on to -10510.
    EXPECT_EQ(again.yExtent.min, -10510.0);
}

TEST(ChartBuilding, ExtentsWithoutPointsAndScalingRules)
{
    // With no points there is nothing to measure, so both extents fall back to -100..100 and the
    // axes still have a width.
    ChartFormat empty;
    ChartBuild none = Build(empty);
    EXPECT_EQ(none.xExtent.min, -100.0);
    EXPECT_EQ(none.xExtent.max, 100.0);
    EXPECT_EQ(none.yExtent.min, -100.0);
    EXPECT_EQ(none.yExtent.max, 100.0);

    // A fresh record: Y inverted, both axes automatic.
    EXPECT_TRUE(none.settings.yAxis.inverted);
    EXPECT_FALSE(none.settings.xAxis.inverted);
    EXPECT_TRUE(none.settings.xAxis.autoRange);
    EXPECT_TRUE(none.settings.yAxis.autoRange);

    // A fixed Y range holds only if min lies below max and, on an inverted axis, max is not above
    // 0, since drawn depths are negative. Otherwise the axis goes back to automatic.
    const struct {
        double yMin, yMax;
        int yInverted;
        bool automatic;
    } yCases[] = {
        {-5000, -1000, 1, false}, // fixed depth range in drawn units
        {-5000, 10, 1, true},     // inverted with max above 0
        {300, 200, 0, true},      // min above max
        {200, 300, 0, false},
    };
    for (const auto& c : yCases) {
        ChartFormat record;
        record.m_bYFlags[ChartAxisFlag::kAutoRange] = 0;
        record.m_bYFlags[ChartAxisFlag::kInverted] = c.yInverted;
        record.m_dYMin = c.yMin;
        record.m_dYMax = c.yMax;
        // A fixed X range is used as it stands, even upside down.
        record.m_bXFlags[ChartAxisFlag::kAutoRange] = 0;
        // X has no such check: 50 to -50 comes out unchanged, so a user can turn the axis round by
        // swapping its ends.
        record.m_dXMin = 50;
        record.m_dXMax = -50;
        const ChartSettings s = Build(record).settings;
        EXPECT_EQ(s.yAxis.autoRange, c.automatic) << c.yMin << " " << c.yMax;
        if (!c.automatic) {
            EXPECT_EQ(s.yAxis.min, c.yMin);
            EXPECT_EQ(s.yAxis.max, c.yMax);
        }
        EXPECT_FALSE(s.xAxis.autoRange);
        EXPECT_EQ(s.xAxis.min, 50.0);
        EXPECT_EQ(s.xAxis.max, -50.0);
    }
}

TEST(ChartBuilding, EqualScalesForThePlanAndSectionViews)
{
    // East 0..1000 against north 0..100 in a window twice as wide as high.
    ChartFormat record;
    // North is plotted upward here, so the depth inversion of a fresh record has to be switched
    // off.
    record.m_bYFlags[ChartAxisFlag::kInverted] = 0;
    FillSeriesFromColumns(record, {{"North", "East"}, {"0", "0"}, {"100", "1000"}});
    // The columns are picked by these two words: X reads column 1, East, and Y reads column 0,
    // North.
    record.m_series[1][ChartSeriesWord::kXColumn] = 1;
    record.m_series[1][ChartSeriesWord::kYColumn] = 0;
    ChartWindowState state;
    state.m_bEqualAspect = 1;
    ChartBuildContext context = Context();
    context.outerWidth = 1000;
    context.outerHeight = 500;
    // The margins give -50..1050 and -5..105 before rounding. East then spans 1120, and 500 / 1000
    // of that is 560 for north, which has 120; the missing 440 is shared, 220 at each end, so
    // -10..110 becomes -230..330 around the same centre.
    const ChartBuild build = Build(record, state, context);
    // Extents -60..1060 and -10..110; the north span grows to half the east span.
    EXPECT_EQ(build.xExtent.min, -60.0);
    EXPECT_EQ(build.xExtent.max, 1060.0);
    EXPECT_EQ(build.yExtent.min, -230.0);
    EXPECT_EQ(build.yExtent.max, 330.0);
    EXPECT_EQ(build.aspect, 0.5);
    // Both axes must be fixed, because an automatic range on either would undo the equal scale.
    EXPECT_FALSE(build.settings.xAxis.autoRange);
    EXPECT_FALSE(build.settings.yAxis.autoRange);
    EXPECT_EQ(build.settings.yAxis.min, -230.0);
}

TEST(ChartBuilding, TheProjectHandsOverItsDefaults)
{
    ProjectDocument doc;
    // The document's colour list is indexed by role, so slot 3 has to arrive under
    // kHelicalBuckling. The roles checked below were not touched and show the document's own
    // defaults.
    doc.m_nDefaultSeriesColour[3] = 0xFF123456u; // helical buckling
    doc.m_nDefaultLineStyle[1] = 28;
    doc.m_bAutoChartLineStyles = 0;
    const ChartWindowState state = ChartWindowStateOf(doc);
    EXPECT_EQ(state.m_defaultColours[ChartRole::kHelicalBuckling], 0xFF123456u);
    EXPECT_EQ(state.m_defaultColours[ChartRole::kRotatingOnBottom], 0xFFFFFF00u);
    EXPECT_EQ(state.m_defaultColours[ChartRole::kSlidingAfterSlackOff], 0xFF009BFFu);
    EXPECT_EQ(state.m_defaultColours[ChartRole::kApparentWob], 0xFFFF0000u);
    EXPECT_EQ(state.m_nDefaultLineStyles[1], 28);
    EXPECT_EQ(state.m_bAutoLineStyles, 0);
    EXPECT_EQ(state.m_bAutoColours, 1);
}

TEST(ChartBuilding, ARecordReadFromAProjectFileHasNoRowsAndBuildsEmpty)
{
    ChartFormat record;
    // The counts and column numbers stored in a record say nothing about the rows in memory, so
    // the build has to limit them before using them as indexes. Here 1000 series become 49, and
    // the huge point count, negative column and 500 labels lead to empty series.
    record.m_nSeriesCount = 1000; // out of range: the 49 records there are
    record.m_series[1][ChartSeriesWord::kPointCount] = 2000000000;
    record.m_series[1][ChartSeriesWord::kXColumn] = -3;
    record.m_nExtra[ChartOption::kLabelCount] = 500;
    const ChartBuild build = Build(record);
    EXPECT_EQ(build.settings.series.size(), 49u);
    EXPECT_EQ(build.maxPoints, 0);
    EXPECT_TRUE(build.settings.series[0].x.empty());
    EXPECT_EQ(build.settings.series[0].name, "");
    EXPECT_EQ(build.yExtent.max, 100.0);
}

TEST(ChartBuilding, TypeSeriesHiddenAndTextCellsMissing)
{
    // The column named Type still becomes a series, which keeps the numbering in line with the
    // columns, but it is not shown.
    ChartFormat record = HookloadRecord({"Type", "PU (klbs) @ CH 0.20 OH 0.30"},
                                        {{"1", "2", "3"}, {"40", "n/a", "HEL"}});
    const ChartSettings s = Build(record).settings;
    EXPECT_FALSE(s.series[0].shown);
    EXPECT_TRUE(s.series[1].shown);
    EXPECT_EQ(s.series[1].x[0], 40.0);
    // Just the X value is marked missing; the point keeps its depth of -1000, so later points stay
    // at their own depths.
    EXPECT_EQ(s.series[1].x[1], kChartMissingValue); // a text, not a zero
    EXPECT_EQ(s.series[1].x[2], kChartMissingValue);
    EXPECT_EQ(s.series[1].y[1], -1000.0);
}

TEST(ChartBuilding, DefaultColoursByChartTypeAndName)
{
    const ChartWindowState defaults;
    // A case's last colour, 0xFF030201, is the stored colour made opaque and means that no default
    // matched. The match needs more than the start of a name: "On Btm Tq @ 0.2" has a default, "On
    // Btm Tq" has none. The Sliding column that follows SO gets 0xFF009BFF, the colour of
    // kSlidingAfterSlackOff, while the one ahead of SO does not.
    const struct {
        int chartType;
        std::vector<std::string> names;
        std::vector<ChartColour> colours;
    } cases[] = {
        {1,
         {"PU (klbs) @ CH 0.2 OH 0.3", "Sliding (klbs) @ CH 0.2 OH 0.3", "SO (klbs) @ CH 0.2 OH 0.3",
          "Sliding (klbs) @ CH 0.3 OH 0.4", "Rotating Off Bottom", "Rotating On Bottom", "Hel Buckling",
          "Sin Buckling", "SO Pumps On"},
         {0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu, 0xFF009BFFu, 0xFF00FF00u, 0xFFFFFF00u, 0xFFD670DAu, 0xFFFFFF00u,
          0xFF030201u}},
        {0, {"Off Btm Tq @ 0.2", "On Btm Tq @ 0.2", "On Btm Tq"}, {0xFFFF0000u, 0xFF0000FFu, 0xFF030201u}},
        {3, {"Dirty ECD @ 500", "Clean ECD @ 500"}, {0xFFFF0000u, 0xFF0000FFu}},
        {4, {"Surge @ 90", "Swab @ 90"}, {0xFF0000FFu, 0xFFFF0000u}},
        {10, {"Reaming Out @ 1", "Reaming In @ 1"}, {0xFFFF0000u, 0xFF0000FFu}},
        {7, {"Side Force @ 1"}, {0xFF030201u}},
    };
    for (const auto& c : cases) {
        ChartFormat record = HookloadRecord(c.names, std::vector<std::vector<std::string>>(c.names.size(), {"1"}));
        record.m_nChartType = c.chartType;
        record.m_bAutoScale = 0;
        // The first-build flag is cleared above, so these stored colours are not replaced by
        // random ones.
        for (size_t i = 1; i <= c.names.size(); ++i)
            record.m_crSeriesColour[i][0] = 0x00030201u;
        ChartWindowState state = defaults;
        const ChartSettings s = Build(record, state).settings;
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(s.series[i].colour, c.colours[i]) << c.chartType << " " << c.names[i];
    }
}

TEST(ChartBuilding, DefaultLineStylesCycleAfterLine5)
{
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i)
        names.push_back("PU @ " + std::to_string(i));
    names.push_back("SO @ 1");
    names.push_back("Rotating Off Bottom");
    ChartFormat record = HookloadRecord(names, std::vector<std::vector<std::string>>(names.size(), {"1"}));
    // Style 28 is not in the automatic cycle, so it shows at once whether the record's style or an
    // automatic one was used.
    for (int i = 1; i <= 8; ++i)
        record.m_series[static_cast<size_t>(i)][ChartSeriesWord::kLineStyle] = 28;
    const ChartSettings s = Build(record).settings;
    // The six PU columns run through 9, 16, 17, 18, 19 and start again at 9. SO and Rotating Off
    // Bottom begin at 9 as well, so the count runs separately for them.
    const std::vector<int> expected{9, 16, 17, 18, 19, 9, 9, 9};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.series[i].lineStyle, expected[i]) << names[i];
        EXPECT_EQ(s.series[i].styleCode2, 3);
    }
    // Without the automatic styles (or on a side-force chart) the record's style stands.
    ChartWindowState own;
    own.m_bAutoLineStyles = 0;
    // Getting 28 here also shows that the earlier build with automatic styles did not write its
    // choice into the record.
    EXPECT_EQ(Build(record, own).settings.series[0].lineStyle, 28);
    record.m_nChartType = 7;
    EXPECT_EQ(Build(record).settings.series[0].lineStyle, 28);
}

TEST(ChartBuilding, LockUpNoteAndPressureNote)
{
    ChartFormat liner = HookloadRecord({"Liner SO (klbs) @ FF 0.30"}, {{"12", "-999.25", "4", "-2.5", "-8"}});
    // Row 0 holds the headings, so row 4 is the fourth value, -2.5. The -999.25 two rows earlier
    // is negative as well but does not count as a load; otherwise the note would give that row's
    // depth.
    liner.m_dataRows[4][0] = "1234"; // the first negative load
    ChartBuildContext context = Context();
    EXPECT_EQ(Build(liner, {}, context).settings.subtitle, "Lock Up Detected @ 1234.00ft");
    context.lengthUnit = 3;
    EXPECT_EQ(Build(liner, {}, context).settings.subtitle, "Lock Up Detected @ 1234.00m");

    ChartFormat spp = HookloadRecord({"SPP @ 500"}, {{"1000"}});
    spp.m_nChartType = 2;
    ChartBuildContext mpd = Context();
    EXPECT_EQ(Build(spp, {}, mpd).settings.subtitle, "");
    // Each part of the note appears when its value is not zero, and the comma only when both do.
    // The unit code changes the label, not the number: 300 stays 300.00 in m3/min.
    mpd.mpdBackPressure = 200;
    mpd.riserBoostRate = 300;
    EXPECT_EQ(Build(spp, {}, mpd).settings.subtitle, "MPD Back Pressure: 200.00psi, Riser Boost Rate: 300.00gpm");
    mpd.mpdBackPressure = 0;
    mpd.flowUnit = 3;
    EXPECT_EQ(Build(spp, {}, mpd).settings.subtitle, "Riser Boost Rate: 300.00m3/min");
    spp.m_nChartType = 1;
    EXPECT_EQ(Build(spp, {}, mpd).settings.subtitle, "");

    // The ECD chart says where the last run's ECD passes the fracture
    // gradient in open hole, also when drawn from a record no chart command
    // has typed yet (a report's picture, type -1); a chart handed no notes
    // (every other results file) says nothing.
    ChartBuildContext frac = Context();
    frac.fractureNotes = {"Warning: ECD Snapshot @ 500.00(gpm) passes the fracture gradient in open hole",
                          "Note: fracture table ends at 14000.00 ft MD: not compared below"};
    ChartFormat ecd = HookloadRecord({"ECD @ 500"}, {{"1000"}});
    ecd.m_nChartType = 3;
    EXPECT_EQ(Build(ecd, {}, frac).settings.subtitle, frac.fractureNotes[0] + "\n" + frac.fractureNotes[1]);
    ecd.m_nChartType = -1;
    EXPECT_EQ(Build(ecd, {}, frac).settings.subtitle, frac.fractureNotes[0] + "\n" + frac.fractureNotes[1]);
    ecd.m_nChartType = 2;
    EXPECT_EQ(Build(ecd, {}, Context()).settings.subtitle, "");
}

TEST(ChartBuilding, BucklingShadingClosedToTheXMinimum)
{
    ChartFormat record = HookloadRecord({"Min wt to Hel (klbs)", "Hel Buckling (klbs)", "Sin Buckling (klbs)"},
                                        {{"10", "20", ""}, {"30", "40", "50"}, {"5", "6", "7"}});
    // This is the left edge to which each shaded area is closed.
    record.m_dXMin = -20;
    ChartWindowState state;
    EXPECT_TRUE(OfKind(Build(record, state).settings, ChartAnnotationKind::PolygonStart).empty());
    state.m_bBucklingShaded = 1;
    // The empty third cell of the first column ends its area at the second point, so it closes at
    // depth -1000 and not at -2000.
    const ChartSettings s = Build(record, state).settings;
    const auto starts = OfKind(s, ChartAnnotationKind::PolygonStart);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0]->colour, 0x640000FFu);
    EXPECT_EQ(starts[1]->colour, 0x8C0000FFu);
    EXPECT_EQ(starts[2]->colour, 0x8C00FFFFu);
    EXPECT_EQ(s.display.annotationDisplay[0], 1);
    // The first area: its two points, then to the left edge at the last depth, then up to 0.
    std::vector<std::pair<double, double>> first;
    // Collecting stops at the first closing point, which leaves just the four corners of the first
    // area.
    for (const ChartAnnotation& a : s.annotations) {
        first.emplace_back(a.x, a.y);
        if (a.kind == ChartAnnotationKind::PolygonClose)
            break;
    }
    const std::vector<std::pair<double, double>> expected{{10, 0}, {20, -1000}, {-20, -1000}, {-20, 0}};
    EXPECT_EQ(first, expected);
    // Only hookload charts are shaded.
    record.m_nChartType = 0;
    EXPECT_TRUE(OfKind(Build(record, state).settings, ChartAnnotationKind::PolygonStart).empty());
}

TEST(ChartBuilding, SeriesLabelTextsByChartType)
{
    // Types 0 and 1 keep what follows "OH ", type 2 keeps what follows the "@" with its space, and
    // types 5 and 13 keep the whole name. An empty text means the name has nothing to show for
    // that chart.
    const struct {
        std::string name;
        int chartType;
        std::string text;
    } cases[] = {
        {"PU (klbs) @ CH 0.20 OH 0.30", 1, "0.30"},
        {"PU (klbs) @ FF 0.30", 1, " (klbs) @ FF 0.30"}, // no "OH": from the third character
        {"Rotating Off Bottom", 1, ""},
        {"Off Btm Tq @ CH 0.2 OH 0.25", 0, "0.25"},
        {"SPP @ 500 gpm", 2, " 500 gpm"},
        {"Mud Weight", 3, ""},
        {"Stretch @ 1", 5, "Stretch @ 1"},
        {"North", 13, "North"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeriesLabelText(c.name, c.chartType), c.text) << c.name;
}

TEST(ChartBuilding, LabelPlacementCodes)
{
    // The letter gives the side: c within 100 units of the pointer end in X, l further right, r
    // further left. Lower case is above the pointer end and upper case below. For (150, 400)
    // against (100, 500) the label is 50 to the right and 100 below, so "|C". A label level with
    // the pointer end gets "|l", even right on top of it.
    const struct {
        double x, y, px, py;
        const char* code;
    } cases[] = {
        {50, 10, 0, 0, "|c"},  {-99, -10, 0, 0, "|C"}, {150, 10, 0, 0, "|l"}, {150, -10, 0, 0, "|L"},
        {-150, 10, 0, 0, "|r"}, {-150, -10, 0, 0, "|R"}, {0, 0, 0, 0, "|l"},   {100, 0, 0, 0, "|l"},
        // Pointer end at (100, 500).
        {150, 600, 100, 500, "|c"}, {150, 400, 100, 500, "|C"}, {300, 600, 100, 500, "|l"},
        {300, 400, 100, 500, "|L"}, {-100, 600, 100, 500, "|r"}, {-100, 400, 100, 500, "|R"},
        {300, 500, 100, 500, "|l"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LabelPlacementCode(c.x, c.y, c.px, c.py), c.code) << c.x << "," << c.y;
}

TEST(ChartBuilding, SeriesAndDataLabels)
{
    ChartFormat record = HookloadRecord({"PU (klbs) @ CH 0.20 OH 0.30", "SO (klbs) @ CH 0.20 OH 0.30"},
                                        {{"40", "60", "80", ""}, {"40", "50", "", ""}});
    record.m_series[2][ChartSeriesWord::kVisible] = 0;
    record.m_nExtra[ChartOption::kLabelCount] = 1;
    record.m_nExtra[ChartOption::kLabelTetherLines] = 1;
    // The fields after the unused first one are label X, label Y, text, tether X and tether Y, all
    // kept as text. Labels count from 1, like the series.
    record.m_strLabels[1] = {"", "150.00", "-2000.00", "Casing shoe", "20.00", "-2500.00"};
    ChartWindowState state;
    state.m_bSeriesLabels = 1;
    // The settings are held in a local, so the pointers from OfKind stay valid for the rest of the
    // checks.
    const ChartSettings s = Build(record, state).settings;
    const auto texts = OfKind(s, ChartAnnotationKind::Text);
    ASSERT_EQ(texts.size(), 2u); // the data label and the shown series' label
    // The label at (150, -2000) is 130 to the right of its tether start at (20, -2500) and above
    // it, which gives "|l".
    EXPECT_EQ(texts[0]->text, "|lCasing shoe");
    // Hidden labels are drawn in the background colour.
    EXPECT_EQ(texts[0]->colour, 0xFFFFFFFFu);
    const auto starts = OfKind(s, ChartAnnotationKind::LineStart);
    // One tether belongs to the data label and one to the series label; the hidden second series
    // adds neither.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0]->x, 20.0);
    EXPECT_EQ(starts[0]->y, -2500.0);
    // The series label: the last X and, separately, the last Y, 50 units
    // above, in the series colour.
    EXPECT_EQ(texts[1]->text, "|l0.30");
    // The fourth row has a depth but no load, so X 80 comes from the third row and Y -3000 from
    // the fourth.
    EXPECT_EQ(texts[1]->x, 80.0);
    EXPECT_EQ(texts[1]->y, -3000.0 + 50.0);
    EXPECT_EQ(texts[1]->colour, s.series[0].colour);
    EXPECT_EQ(s.display.annotationDisplay[0], 1);

    // At the first point, 150 units below.
    record.m_nSpare = 1;
    // The build must outlive the pointers OfKind hands back into it.
    const ChartBuild atStartBuild = Build(record, state);
    const auto atStart = OfKind(atStartBuild.settings, ChartAnnotationKind::Text);
    // With m_nSpare at 1 the anchor is the first point, X 40 at depth 0, so Y is 0 - 150.
    EXPECT_EQ(atStart[1]->x, 40.0);
    EXPECT_EQ(atStart[1]->y, -150.0);
}

TEST(ChartReadBack, TitlesRangesStylesAndLabels)
{
    ChartFormat record = HookloadRecord({"PU @ 1", "SO @ 1"}, {{"40", "60"}, {"30", "35"}});
    record.m_nExtra[ChartOption::kLabelCount] = 1;
    record.m_nExtra[ChartOption::kLabelTetherLines] = 1;
    // The tether fields are empty, so the build starts the tether at the label's own position,
    // (150, -2000); the read-back later stores those numbers.
    record.m_strLabels[1] = {"", "150.00", "-2000.00", "Casing shoe", "", ""};
    ChartWindowState state;
    ChartSettings shown = Build(record, state).settings;

    shown.title = std::string(300, 'T');
    shown.xAxis.title = "Hookload (kdaN)";
    shown.yAxis.autoRange = false;
    shown.yAxis.min = -3000;
    shown.yAxis.max = -500;
    shown.series[1].colour = 0xFF112233u;
    shown.series[1].lineStyle = 28;
    shown.series[1].shown = false;
    shown.gridMode = kChartGridLinesOff;
    shown.backgroundColour = 0xFFEEEEEEu;
    // The label dragged; its tether start stays.
    shown.annotations[2].x = 175.5;
    // The shading switch is read from the window state, not from the settings, and ends up in the
    // record's options.
    state.m_bBucklingShaded = 1;
    ReadBackChartSettings(shown, state, record);

    EXPECT_EQ(record.m_strTitle, std::string(255, 'T'));
    EXPECT_EQ(record.m_strXAxisTitle, "Hookload (kdaN)");
    EXPECT_EQ(record.m_bYFlags[ChartAxisFlag::kAutoRange], 0);
    EXPECT_EQ(record.m_dYMin, -3000.0);
    EXPECT_EQ(record.m_dYMax, -500.0);
    // The alpha byte is dropped when a series colour is stored, and both colour slots get the same
    // value. The background colour below keeps its alpha.
    EXPECT_EQ(record.m_crSeriesColour[2][0], 0x00112233u);
    EXPECT_EQ(record.m_crSeriesColour[2][1], 0x00112233u);
    EXPECT_EQ(record.m_series[2][ChartSeriesWord::kLineStyle], 28);
    EXPECT_EQ(record.m_series[2][ChartSeriesWord::kStyleCode2], 3);
    EXPECT_EQ(record.m_series[2][ChartSeriesWord::kVisible], 0);
    EXPECT_EQ(record.m_nExtra[ChartOption::kGridMode], kChartGridLinesOff);
    EXPECT_EQ(record.m_nExtra[ChartOption::kBucklingShaded], 1);
    EXPECT_EQ(record.m_nColourA, 0xFFEEEEEEu);
    // The new X of 175.5 is written with two decimals, while the last two fields hold the tether
    // start that stayed behind.
    const std::array<std::string, 6> label{"", "175.50", "-2000.00", "Casing shoe", "150.00", "-2000.00"};
    EXPECT_EQ(record.m_strLabels[1], label);
    EXPECT_EQ(record.m_nExtra[ChartOption::kLabelCount], 1);

    // A title of multi-byte characters is cut after 255 characters, not bytes.
    std::string degrees;
    for (int i = 0; i < 300; ++i)
        degrees += "\xC2\xB0";
    shown.title = degrees;
    ReadBackChartSettings(shown, state, record);
    // Each degree sign takes two bytes, so 255 characters are 510 bytes; a cut by bytes could
    // split a character in half.
    EXPECT_EQ(record.m_strTitle.size(), 510u);
    // A template load keeps the record's titles.
    shown.title = "From template";
    // The last argument, false, leaves the titles out of the read-back, so the 510 bytes from
    // before remain.
    ReadBackChartSettings(shown, state, record, false);
    EXPECT_EQ(record.m_strTitle.size(), 510u);
}

TEST(ChartReadBack, TitlesSwitchedOffKeepTheRecordsTitle)
{
    ChartFormat record;
    record.m_strTitle = "Drilling Hookloads";
    ChartWindowState state;
    state.m_bTitlesOn = 0;
    ChartSettings shown = Build(record, state).settings;
    EXPECT_EQ(shown.title, "");
    // The empty title on screen comes from the switch, not from the user, so the read-back has to
    // look at the state before it stores a title.
    ReadBackChartSettings(shown, state, record);
    EXPECT_EQ(record.m_strTitle, "Drilling Hookloads");
}

TEST(ChartFormatCopies, ACopysNewTitleLeavesTheSource)
{
    ChartFormat source;
    source.m_strTitle = "Pump Pressure";
    // Copying a record must give the copy its own texts, so that changing the copy leaves the
    // source alone.
    ChartFormat copy = source;
    copy.m_strTitle = "Report copy";
    EXPECT_EQ(source.m_strTitle, "Pump Pressure");
}
