/*
 * Checks the schematic as a flat list of annotations, in which a piece is known by its position
 * and kind. The list runs from walls, rock and hole bottom to strings and fluids, so the tests
 * work out offsets from the number of drawn sections before they read a colour, coordinate or
 * label. One test takes its chart from a results state built on the fixture well, while others
 * fill the inputs by hand. The inner string tests read their pieces from the document's cementing
 * page, bottom piece first, and the last one hands them on to the drawing.
 */
#include "cementing/CementingSchematic.h"

#include "cementing/CementingFluids.h"
#include "cementing/CementingResultsState.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "tests/cementing/CementingFixtureWell.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = ChartAnnotationKind;

// The depth is that of the section's bottom; its top is the bottom of the section before it.
// Sections must therefore be listed from the surface down.
HoleSection Section(const char* type, double md, double id) {
    HoleSection section;
    section.m_strTypeName = type;
    section.m_dBottomDepth = md;
    section.m_dInnerDiameter = id;
    return section;
}

// Sets just the bore and the length. The other values keep their defaults, so a test that needs
// one has to set it itself.
StringComponent Component(double id, double length) {
    StringComponent component;
    component.m_dValues[StringComponent::kId] = id;
    component.m_dValues[StringComponent::kLength] = length;
    return component;
}

// Uses the same colour constants that the tests compare with. Fluids and strings stay empty until
// a test adds them.
SchematicInputs Inputs(std::vector<HoleSection> sections) {
    SchematicInputs in;
    in.sections = std::move(sections);
    in.formationColour = kCementingFormationColour;
    in.mudColour = kCementingMudColour;
    return in;
}

// The annotations' kinds as the codes a schematic is built from.
std::vector<Kind> Kinds(const ChartSettings& chart, size_t from, size_t count) {
    std::vector<Kind> kinds;
    // Stops at the end of the list, so a chart that is too short gives a shorter result and a
    // failed comparison, not a read past the end.
    for (size_t k = from; k < from + count && k < chart.annotations.size(); ++k)
        kinds.push_back(chart.annotations[k].kind);
    return kinds;
}

// A path has one start and then an end for each further point. Four points cover two sections,
// each with a top and a bottom point.
const std::vector<Kind> kPath4{Kind::LineStart, Kind::LineEnd, Kind::LineEnd, Kind::LineEnd};
// Four corners and a text entry. The text entry is there even when the label is empty, and
// stepping through the boxes by 5 relies on that.
const std::vector<Kind> kBox{Kind::PolygonStart, Kind::PolygonPoint, Kind::PolygonPoint, Kind::PolygonClose,
                             Kind::Text};

TEST(CementingSchematic, TheFixtureWellIsDrawnPieceByPiece) {
    TestUserInterface ui;
    ProjectDocument doc;
    EnterCementingFixtureWell(doc);
    CementingResultsState state(doc, CalculateCementingFixtureJob(doc), {}, {});
    const std::vector<FluidProfilePoint> annulus = state.BuildAnnulusFluidIntervals();
    const std::vector<FluidProfilePoint> pipe = state.BuildPipeFluidIntervals();
    // Two points bound one slug. The check is fatal because annulus[1] is read below and because
    // size() - 1 is unsigned and would wrap around for an empty list.
    ASSERT_GE(annulus.size(), 2u);
    ASSERT_GE(pipe.size(), 2u);
    const ChartSettings chart = state.BuildSchematicChart();

    EXPECT_EQ(chart.title, "Cementing Schematic");
    EXPECT_EQ(chart.xAxis.title, "MD (ft)");
    EXPECT_EQ(chart.yAxis.title, "OD (in)");
    EXPECT_TRUE(chart.series.empty()) << "no data is plotted";

    // Walls (2 paths of 4 points), rock (4 boxes), the bottom (a line and a
    // box), the casing (2 paths of 2 points), then every slug twice.
    const size_t walls = 0, rock = 8, bottom = 28, casing = 35, fluids = 39;
    // A slug takes two boxes of 5 entries, one on each side of the axis, and n points bound n - 1
    // slugs. A wrong count ends the test here, as the lines below index without a bounds check.
    ASSERT_EQ(chart.annotations.size(), fluids + 10 * (annulus.size() - 1 + pipe.size() - 1));
    EXPECT_EQ(Kinds(chart, walls, 4), kPath4);
    EXPECT_EQ(Kinds(chart, walls + 4, 4), kPath4);
    const ChartColour wallColours[] = {kChartBlack, kChartBlack, kCementingFormationColour, kCementingFormationColour};
    // 3000 stands twice because the wall steps there, from a radius of 8.835 / 2 = 4.4175 to 4.25
    // at the same depth.
    const double wallDepths[] = {0.0, 3000.0, 3000.0, 8100.0};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chart.annotations[walls + i].colour, wallColours[i]) << "cased walls black, open hole in rock colour";
        EXPECT_EQ(chart.annotations[walls + i].x, wallDepths[i]);
        EXPECT_EQ(chart.annotations[walls + i].y, i < 2 ? 8.835 / 2 : 4.25);
        EXPECT_EQ(chart.annotations[walls + 4 + i].y, -chart.annotations[walls + i].y);
    }
    // Each section has its upper box first and then its lower one, so box 2, at rock + 10, is the
    // upper side of the open hole.
    for (size_t box = 0; box < 4; ++box) {
        SCOPED_TRACE(box);
        EXPECT_EQ(Kinds(chart, rock + 5 * box, 5), kBox);
        EXPECT_EQ(chart.annotations[rock + 5 * box].colour, kCementingFormationColour);
        EXPECT_EQ(chart.annotations[rock + 5 * box + 4].text, "");
    }
    EXPECT_EQ(chart.annotations[rock + 10].x, 3000.0);
    EXPECT_EQ(chart.annotations[rock + 11].x, 8100.0);
    EXPECT_EQ(chart.annotations[rock + 10].y, 4.25);
    // The rock's outer edge lies at a radius of 1000, far beyond the axis limit of 6.62625, so the
    // colour fills the frame to its border.
    EXPECT_EQ(chart.annotations[rock + 12].y, 1000.0);
    EXPECT_EQ(Kinds(chart, bottom, 2), (std::vector<Kind>{Kind::LineStart, Kind::LineEnd}));
    EXPECT_EQ(chart.annotations[bottom].x, 8100.0);
    EXPECT_EQ(chart.annotations[bottom + 1].y, -4.25);
    EXPECT_EQ(Kinds(chart, bottom + 2, 5), kBox);
    // The box under the hole starts 0.1 below the bottom line at 8100.
    EXPECT_EQ(chart.annotations[bottom + 2].x, 8100.1);
    EXPECT_EQ(Kinds(chart, casing, 2), (std::vector<Kind>{Kind::LineStart, Kind::LineEnd}));
    EXPECT_EQ(chart.annotations[casing].colour, kSchematicStringColour);
    EXPECT_EQ(chart.annotations[casing + 1].x, 8000.0);
    // Entries 2 and 3 are the lower of the two casing lines, hence the negated radius.
    EXPECT_EQ(chart.annotations[casing + 3].y, -6.276 / 2);

    // The first slug of the annulus: mud between the casing and the hole,
    // labelled on the upper side only.
    EXPECT_EQ(Kinds(chart, fluids, 10), (std::vector<Kind>{Kind::PolygonStart, Kind::PolygonPoint, Kind::PolygonPoint,
                                                          Kind::PolygonClose, Kind::Text, Kind::PolygonStart,
                                                          Kind::PolygonPoint, Kind::PolygonPoint, Kind::PolygonClose,
                                                          Kind::Text}));
    EXPECT_EQ(chart.annotations[fluids].colour, kCementingMudColour);
    // A point describes the interval that ends at it, so the first slug takes its diameters from
    // annulus[1] and not from annulus[0].
    EXPECT_EQ(chart.annotations[fluids].y, annulus[1].m_dInnerDiameter / 2);
    EXPECT_EQ(chart.annotations[fluids + 2].y, annulus[1].m_dOuterDiameter / 2);
    EXPECT_EQ(chart.annotations[fluids + 4].text, "|lMud") << "read from the corner into the box";
    EXPECT_EQ(chart.annotations[fluids + 4].colour, kChartBlack);
    EXPECT_EQ(chart.annotations[fluids + 9].text, "");

    ASSERT_EQ(chart.verticalLines.size(), 2u);
    EXPECT_EQ(chart.verticalLines[0].x, 3000.0);
    EXPECT_EQ(chart.verticalLines[0].text, "8.835 Casing");
    EXPECT_EQ(chart.verticalLines[1].x, 8100.0);
    EXPECT_EQ(chart.verticalLines[1].text, "8.500 Open Hole");
    EXPECT_EQ(chart.verticalLines[1].lineStyle, 1);
    EXPECT_EQ(chart.verticalLines[1].colour, kChartBlack);

    EXPECT_FALSE(chart.xAxis.autoRange);
    EXPECT_EQ(chart.xAxis.min, 0.0);
    // The depth axis leaves 5 % below the hole, here up to 8505. The diameter axis reaches 1.5
    // times the largest drawn radius on both sides.
    EXPECT_DOUBLE_EQ(chart.xAxis.max, 8100.0 * 1.05);
    EXPECT_DOUBLE_EQ(chart.yAxis.min, -1.5 * 8.835 / 2);
    EXPECT_DOUBLE_EQ(chart.yAxis.max, 1.5 * 8.835 / 2);

    // Labels off: the same boxes in the same colours, without texts.
    state.OnShowFluidLabels();
    const ChartSettings unlabelled = state.BuildSchematicChart();
    // Hiding the labels empties the text entries but keeps them in the list. Equal sizes are also
    // what lets the loop index both charts with k.
    ASSERT_EQ(unlabelled.annotations.size(), chart.annotations.size());
    for (size_t k = 0; k < chart.annotations.size(); ++k) {
        EXPECT_EQ(unlabelled.annotations[k].kind, chart.annotations[k].kind);
        EXPECT_EQ(unlabelled.annotations[k].colour, chart.annotations[k].colour);
        EXPECT_EQ(unlabelled.annotations[k].x, chart.annotations[k].x);
        EXPECT_EQ(unlabelled.annotations[k].text, "");
    }
}

TEST(CementingSchematic, ARiserWellStartsAtTheSurfaceWithWaterBesideTheRiser) {
    // Depths count from the bottom of the air gap, so 80 comes off each one: 500 becomes 420, 3000
    // becomes 2920 and 6000 becomes 5920.
    SchematicInputs in = Inputs({Section("Air Gap", 80, 21), Section("Riser", 500, 19.5), Section("Casing", 3000, 12.415),
                                 Section("Open Hole", 6000, 12.25)});
    const ChartSettings chart = BuildSchematicChart(in);
    // Walls: 3 drawn sections, 6 points a side.
    const double depths[] = {0, 420, 420, 2920, 2920, 5920};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(chart.annotations[i].x, depths[i]) << i;
    // Two sides of 6 wall points come first. The rock then takes 10 entries a section: riser at +
    // 0, casing at + 10, open hole at + 20.
    const size_t rock = 12;
    EXPECT_EQ(chart.annotations[rock].colour, kSchematicWaterColour) << "sea water beside the riser";
    EXPECT_EQ(chart.annotations[rock + 5].colour, kSchematicWaterColour);
    EXPECT_EQ(chart.annotations[rock + 10].colour, kCementingFormationColour);
    EXPECT_EQ(chart.annotations[rock + 20].colour, kCementingFormationColour);
    ASSERT_EQ(chart.verticalLines.size(), 3u);
    EXPECT_EQ(chart.verticalLines[0].x, 420.0);
    EXPECT_EQ(chart.verticalLines[0].text, "19.500 Riser");
    EXPECT_EQ(chart.xAxis.min, 0.0);
    EXPECT_DOUBLE_EQ(chart.xAxis.max, 5920.0 * 1.05);
    EXPECT_DOUBLE_EQ(chart.yAxis.max, 1.5 * 19.5 / 2);

    // A riser deeper down still colours the first section's rock.
    in = Inputs({Section("Casing", 1000, 12.415), Section("Riser", 1500, 19.5)});
    const ChartSettings later = BuildSchematicChart(in);
    // Two sections give 2 x 4 = 8 wall entries, so the first section's rock starts at 8 and the
    // second's at 8 + 10 = 18.
    EXPECT_EQ(later.annotations[8].colour, kSchematicWaterColour);
    EXPECT_EQ(later.annotations[18].colour, kCementingFormationColour);
}

TEST(CementingSchematic, AGeometryWithNothingDrawnGivesAnEmptyFrame) {
    // Neither an air gap nor open water is drawn, so the second list ends like the empty one. With
    // no depth or diameter to scale from, the axes take fixed ranges; scaled from zero they would
    // have no length.
    for (const std::vector<HoleSection>& sections :
         {std::vector<HoleSection>{}, std::vector<HoleSection>{Section("Air Gap", 80, 21), Section("Open Water", 500, 30)}}) {
        const ChartSettings chart = BuildSchematicChart(Inputs(sections));
        EXPECT_TRUE(chart.annotations.empty());
        EXPECT_TRUE(chart.verticalLines.empty());
        EXPECT_EQ(chart.xAxis.min, 0.0);
        EXPECT_EQ(chart.xAxis.max, 100.0);
        EXPECT_EQ(chart.yAxis.min, -1.0);
        EXPECT_EQ(chart.yAxis.max, 1.0);
    }
}

TEST(CementingSchematic, AFluidWithoutAColourIsDrawnAsMudAndUnitsNameTheAxes) {
    SchematicInputs in = Inputs({Section("Open Hole", 1000, 8.5)});
    // Colours are found by fluid name. "Gel" is left out on purpose so that its slug has to fall
    // back on the mud colour.
    in.fluidColours = {{kCementingMudColour, "Mud"}, {kSpacerFluidColour, "Spacer"}};
    FluidProfilePoint top;
    FluidProfilePoint spacer;
    spacer.m_dMd = 300;
    spacer.m_strFluidName = "Spacer";
    spacer.m_dPipeId = 6.0;
    FluidProfilePoint unknown = spacer;
    unknown.m_dMd = 1000;
    unknown.m_strFluidName = "Gel";
    // Three points bound two slugs: Spacer from 0 to 300 and Gel from 300 to 1000.
    in.pipe = {top, spacer, unknown};
    in.lengthUnit = 3;
    in.diameterUnit = 2;
    const ChartSettings chart = BuildSchematicChart(in);
    // The fluids come last, so two slugs of 10 entries are the final 20, whatever stands before
    // them.
    const size_t fluids = chart.annotations.size() - 20;
    EXPECT_EQ(chart.annotations[fluids].colour, kSpacerFluidColour);
    // Fluid in an empty pipe reaches from the axis to the bore's radius, 6.0 / 2 = 3. Entry 7 is
    // the third corner of the mirrored lower box.
    EXPECT_EQ(chart.annotations[fluids].y, 0.0);
    EXPECT_EQ(chart.annotations[fluids + 2].y, 3.0);
    EXPECT_EQ(chart.annotations[fluids + 7].y, -3.0);
    EXPECT_EQ(chart.annotations[fluids + 10].colour, kCementingMudColour) << "Gel is in no list";
    EXPECT_EQ(chart.annotations[fluids + 14].text, "|lGel");
    EXPECT_EQ(chart.xAxis.title, "MD (m)");
    EXPECT_EQ(chart.yAxis.title, "OD (mm)");
    in.lengthUnit = 2;
    EXPECT_EQ(BuildSchematicChart(in).xAxis.title, "MD (Usft)");
}

class InnerStringTest : public ::testing::Test {
protected:
    ProjectDocument doc;
    // Refers into doc, which must stay declared above it, since members are initialised in the
    // order of their declaration.
    CementingPageData& page = doc.m_cementingPage;
    // Bottom piece first. The lengths add up to 40 + 7960 = 8000, the string depth set below.
    std::vector<StringComponent> casing{Component(6.276, 40.0), Component(6.184, 7960.0)};

    void SetUp() override {
        page.m_strStringDepth = "8000";
        page.m_strShoeToFloat = "40";
    }
    std::vector<double> Ids() const {
        std::vector<double> ids;
        // Reads the page anew at each call, so the result follows whatever the test has entered by
        // then.
        for (const StringComponent& c : ReadInnerStringComponents(doc, casing))
            ids.push_back(c.m_dValues[StringComponent::kId]);
        return ids;
    }
    std::vector<double> Lengths() const {
        std::vector<double> lengths;
        for (const StringComponent& c : ReadInnerStringComponents(doc, casing))
            lengths.push_back(c.m_dValues[StringComponent::kLength]);
        return lengths;
    }
};

TEST_F(InnerStringTest, WithoutTheOptionThereIsNone) {
    CementJobRow(page.m_innerStringGrid, 1, {"DP", "5", "4.276", "7000"});
    page.m_bInnerString = 0;
    EXPECT_TRUE(ReadInnerStringComponents(doc, casing).empty());
    page.m_bInnerString = 1;
    page.m_strShoeToFloat = "0";
    // The blank second field makes the row incomplete, so it is passed over although its bore and
    // length are given.
    CementJobRow(page.m_innerStringGrid, 1, {"DP", "", "4.276", "7000"});
    EXPECT_TRUE(ReadInnerStringComponents(doc, casing).empty()) << "no complete row and no shoe track";
}

TEST_F(InnerStringTest, OnlyIncompleteRowsLeaveTheShoeTrackStretchedToTheSurface) {
    page.m_bInnerString = 1;
    CementJobRow(page.m_innerStringGrid, 1, {"DP", "5", "", "3000"});
    // The row without a bore is dropped, which leaves the 40 ft shoe track as the top piece as
    // well. The top piece is lengthened to the string depth, hence 8000.
    const std::vector<StringComponent> pieces = ReadInnerStringComponents(doc, casing);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].m_dValues[StringComponent::kId], 6.276) << "the casing's bottom bore";
    EXPECT_EQ(pieces[0].m_dValues[StringComponent::kLength], 8000.0);
    EXPECT_EQ(pieces[0].m_dValues[StringComponent::kCumulativeLength], 8000.0);
}

TEST_F(InnerStringTest, ATaperedStringHasItsLastRowAboveTheShoeTrack) {
    page.m_bInnerString = 1;
    CementJobRow(page.m_innerStringGrid, 1, {"DP", "5", "4.276", "7000"});
    CementJobRow(page.m_innerStringGrid, 2, {"Stinger", "3.5", "2.764", "900"});
    EXPECT_EQ(Ids(), (std::vector<double>{6.276, 2.764, 4.276}));
    // 40 + 900 + 7000 = 7940 falls 60 short of the string depth of 8000, and the top row takes up
    // the difference: 7060.
    EXPECT_EQ(Lengths(), (std::vector<double>{40.0, 900.0, 7060.0})) << "the top row reaches the surface";

    // Drawn from the top: the 5 in pipe's bore, then the stinger's, then the
    // shoe track's, down to the string depth.
    SchematicInputs in = Inputs({Section("Open Hole", 8100, 8.5)});
    in.innerString = ReadInnerStringComponents(doc, casing);
    const ChartSettings chart = BuildSchematicChart(in);
    // A single section has 2 x 2 wall points, two rock boxes of 5 entries and the bottom's 2 + 5,
    // so the inner string starts at 21.
    const size_t inner = 4 + 10 + 7; // walls, rock, bottom; no casing string given
    // The pieces are stored bottom first but drawn from the surface: 0 to 7060, then 900 more to
    // 7960, then 40 more to 8000. Each depth between two pieces appears twice, once for either
    // bore.
    const double depths[] = {0, 7060, 7060, 7960, 7960, 8000};
    const double radii[] = {2.138, 2.138, 1.382, 1.382, 3.138, 3.138};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chart.annotations[inner + i].x, depths[i]);
        EXPECT_DOUBLE_EQ(chart.annotations[inner + i].y, radii[i]);
        EXPECT_EQ(chart.annotations[inner + i].colour, kSchematicStringColour);
    }
}

} // namespace
