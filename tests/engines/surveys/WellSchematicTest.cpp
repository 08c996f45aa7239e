/*
 * Checks the shapes that BuildWellSchematic returns for small well tables, comparing exact pixel
 * positions, colours and label texts instead of rendering anything. Each test builds a table,
 * passes it with a unit code and the shared frame, then filters the returned list by kind and
 * compares points worked out by hand. Depths map to y = 60 + depth x 5 / 100 and diameters spread
 * evenly about x = 300, so a change to the sample wells or the frame moves nearly all the expected
 * numbers. No state is changed between tests, so they can run in any order.
 */
#include "tests/engines/surveys/WellSchematicSamples.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
const std::vector<std::string>& kHeadingRow = kSchematicHeadingRow;

WellSchematicTable Onshore() { return OnshoreSchematicSample(); }

// Frame 400 x 620 at (0, 0): s = 500 / 100 = 5 pixels per 100 ft at 10000 ft,
// h = 100 / 20 = 5 pixels per inch of OD, centre line at x = 300.
const WellSchematicFrame kFrame{0, 0, 400, 620};

// The filter keeps the drawing order, and tests that index into the result, such as fills[2] or
// shoes[0], rely on that.
std::vector<SchematicShape> Of(const std::vector<SchematicShape>& shapes, SchematicShape::Kind kind) {
    std::vector<SchematicShape> out;
    std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(out),
                 [kind](const SchematicShape& s) { return s.kind == kind; });
    return out;
}

std::vector<std::string> Texts(const std::vector<SchematicShape>& shapes) {
    std::vector<std::string> out;
    for (const SchematicShape& s : Of(shapes, SchematicShape::Kind::Text))
        out.push_back(s.text);
    return out;
}

// The text and its anchor must both match exactly. The kind is tested first, so points[0] is read
// only for text shapes.
bool HasText(const std::vector<SchematicShape>& shapes, const std::string& text, int x, int y) {
    return std::any_of(shapes.begin(), shapes.end(), [&](const SchematicShape& s) {
        return s.kind == SchematicShape::Kind::Text && s.text == text && s.points[0] == SchematicPoint{x, y};
    });
}
} // namespace

TEST(WellSchematic, HeadingsOnlyGiveFrameAndTitle) {
    // An empty table and one holding just the heading row must give the same three shapes.
    for (const WellSchematicTable& table : {WellSchematicTable{}, WellSchematicTable{kHeadingRow}}) {
        const auto shapes = BuildWellSchematic(table, 1, kFrame, 0);
        ASSERT_EQ(shapes.size(), 3u);
        EXPECT_EQ(shapes[0].colour, kSchematicBlack);
        // The frame line sits one pixel inside the 400 x 620 area on every side.
        EXPECT_EQ(shapes[1].points[0], (SchematicPoint{1, 1}));
        EXPECT_EQ(shapes[1].points[1], (SchematicPoint{399, 619}));
        EXPECT_EQ(shapes[2].text, "Well Schematic");
        EXPECT_TRUE(shapes[2].centred);
        // The title is centred, so its anchor is half the width, 400 / 2 = 200.
        EXPECT_EQ(shapes[2].points[0], (SchematicPoint{200, 10}));
    }
}

TEST(WellSchematic, OnshoreWellSectionsShoesAndLabels) {
    const auto shapes = BuildWellSchematic(Onshore(), 1, kFrame, 0);
    // Formation from the top line down to the bottom, painted once.
    const auto fills = Of(shapes, SchematicShape::Kind::FillRect);
    const auto formation = std::count_if(fills.begin(), fills.end(),
                                         [](const SchematicShape& s) { return s.colour == kSchematicFormation; });
    EXPECT_GE(formation, 1);
    // Index 2 also fixes the painting order: exactly two filled rectangles come before the
    // formation. Another fill added ahead of it would shift this index.
    EXPECT_EQ(fills[2].colour, kSchematicFormation);
    EXPECT_EQ(fills[2].points[0], (SchematicPoint{10, 60}));
    EXPECT_EQ(fills[2].points[1], (SchematicPoint{390, 614}));

    // Bores: casing 20 from 60 to 160 (2000 ft), 9 5/8 to 460, hole to 560.
    std::vector<SchematicShape> bores;
    std::copy_if(fills.begin(), fills.end(), std::back_inserter(bores),
                 [](const SchematicShape& s) { return s.colour == kSchematicBore; });
    ASSERT_EQ(bores.size(), 3u);
    // 20 in x 5 / 2 = 50 pixels either side of 300 gives 250 and 350; 2000 ft x 5 / 100 = 100
    // pixels below 60 gives 160.
    EXPECT_EQ(bores[0].points[0], (SchematicPoint{250, 60}));
    EXPECT_EQ(bores[0].points[1], (SchematicPoint{350, 160}));
    // Each bore begins where the section above ends, so the casing's table depth of 8000 ft sets
    // just its bottom, 60 + 400 = 460.
    EXPECT_EQ(bores[1].points[0].y, 160);
    EXPECT_EQ(bores[1].points[1].y, 460);
    EXPECT_EQ(bores[2].points[1].y, 560);
    EXPECT_EQ(bores[1].points[0].x, 275); // 9.625 x 5 / 2 = 24.06 either side, truncated
    EXPECT_EQ(bores[1].points[1].x, 324);
    EXPECT_LT(bores[2].points[1].x - bores[2].points[0].x, bores[1].points[1].x - bores[1].points[0].x);

    // Shoe marks at both walls of the two casings, none for the open hole.
    const auto shoes = Of(shapes, SchematicShape::Kind::Triangle);
    ASSERT_EQ(shoes.size(), 4u);
    // A shoe starts on the wall at the section's bottom, reaches 5 pixels outward and rises 10
    // pixels up the wall. The left wall comes before the right, so shoes[2] is the left mark of
    // the second casing.
    EXPECT_EQ(shoes[0].points, (std::vector<SchematicPoint>{{250, 160}, {245, 160}, {250, 150}}));
    EXPECT_EQ(shoes[1].points, (std::vector<SchematicPoint>{{350, 160}, {355, 160}, {350, 150}}));
    EXPECT_EQ(shoes[2].points[0].y, 460);

    // Three labels per section.
    EXPECT_EQ(Texts(shapes), (std::vector<std::string>{"Well Schematic", "20 Casing", "MD:2000ft", "TVD:2000ft",
                                                      "9.625 Casing", "MD:8000ft", "TVD:7900ft", "8.5 Open Hole",
                                                      "MD:10000ft", "TVD:9850ft"}));
    // The three lines of a label start at the section's bottom and step down 15 pixels: 160, 175,
    // 190. For the open hole, 560 + 2 x 15 = 590.
    EXPECT_TRUE(HasText(shapes, "MD:2000ft", 10, 175));
    EXPECT_TRUE(HasText(shapes, "TVD:9850ft", 10, 590));
}

TEST(WellSchematic, OffshoreWellSeaRiserAndMudline) {
    const WellSchematicTable table = OffshoreSchematicSample();
    const auto shapes = BuildWellSchematic(table, 2, kFrame, 3);
    // Air gap band across the full width from 60 to 65, water down to the mudline at 110.
    const auto fills = Of(shapes, SchematicShape::Kind::FillRect);
    // Looks for a fill by colour and both corners, wherever it stands in the list, so these checks
    // say nothing about painting order.
    auto has = [&](unsigned int colour, SchematicPoint a, SchematicPoint b) {
        return std::any_of(fills.begin(), fills.end(), [&](const SchematicShape& s) {
            return s.colour == colour && s.points[0] == a && s.points[1] == b;
        });
    };
    EXPECT_TRUE(has(kSchematicSea, {10, 65}, {390, 110})) << "open water";
    EXPECT_TRUE(has(kSchematicSea, {10, 60}, {300 - 50, 110})) << "sea left of the riser";
    EXPECT_TRUE(has(kSchematicSea, {300 + 50, 60}, {390, 110})) << "sea right of the riser";
    // The band has the same colour as the bores, so counting bores by colour, as the onshore test
    // does, would include it here.
    EXPECT_TRUE(has(kSchematicBore, {10, 60}, {390, 65})) << "grey air-gap band";
    EXPECT_TRUE(has(kSchematicFormation, {10, 110}, {390, 609})) << "formation below the mudline";

    EXPECT_TRUE(HasText(shapes, "MSL", 13, 65));
    EXPECT_TRUE(HasText(shapes, "Mudline", 13, 110));
    // The riser runs from 60 to 110, which puts its middle at 85. Its x stays 10, while the other
    // labels checked here move to 13 with the last argument of 3.
    EXPECT_TRUE(HasText(shapes, "20 Riser", 10, 85)) << "riser label at mid-height, not offset";
    EXPECT_TRUE(HasText(shapes, "MD:3000UsFt", 13, 225));
    EXPECT_TRUE(HasText(shapes, "13.625 Liner", 13, 360));

    // The riser and open hole get no shoe; casing and liner do.
    const auto shoes = Of(shapes, SchematicShape::Kind::Triangle);
    const auto at = [&](int y) {
        return std::count_if(shoes.begin(), shoes.end(), [y](const SchematicShape& s) { return s.points[0].y == y; });
    };
    // Two marks per depth, one for each wall: 3000 ft falls at 60 + 150 = 210 and 6000 ft at 60 +
    // 300 = 360.
    EXPECT_EQ(at(210), 2);
    EXPECT_EQ(at(360), 2);
    EXPECT_EQ(at(560), 0);
}

// A section below the last survey has no TVD yet: its label says so with
// nothing after "TVD:", not a bare unit.
TEST(WellSchematic, UnknownTvdShowsNoUnit) {
    for (const char* unknown : {"", " "}) {
        WellSchematicTable table = Onshore();
        // Row 3 is the open hole and column 3 its TVD. The sample is returned by value, so this
        // edit reaches no other test.
        table[3][3] = unknown;
        const auto texts = Texts(BuildWellSchematic(table, 3, kFrame, 0));
        EXPECT_NE(std::find(texts.begin(), texts.end(), "TVD:"), texts.end());
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "TVD:m"), texts.end());
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "TVD: m"), texts.end());
        // The casing's known TVD must still carry its unit, so leaving the unit off everywhere
        // would not pass.
        EXPECT_NE(std::find(texts.begin(), texts.end(), "TVD:7900m"), texts.end());
    }
}

TEST(WellSchematic, LengthUnitTexts) {
    EXPECT_EQ(SchematicLengthUnitText(1), "ft");
    EXPECT_EQ(SchematicLengthUnitText(2), "UsFt");
    EXPECT_EQ(SchematicLengthUnitText(3), "m");
    // Code 0 gives metres, the same text as code 3.
    EXPECT_EQ(SchematicLengthUnitText(0), "m");
}

TEST(WellSchematic, BadNumbersDoNotBreakTheDrawing) {
    // In turn: text that is not a number, zero and negative sizes, values far too large or too
    // small, and rows with missing cells.
    const WellSchematicTable tables[] = {
        {kHeadingRow, {"", "Casing", "abc", "x", " ", "9 5/8", ""}},
        {kHeadingRow, {"", "Casing", "0", "0", " ", "0", ""}, {"", "Open Hole", "-500", " ", " ", "-8", ""}},
        {kHeadingRow, {"", "Casing", "1e300", "1e300", " ", "1e300", ""}, {"", "Open Hole", "1e-300", "", " ", "1e-300", ""}},
        {kHeadingRow, {"", "Riser"}, {}},
    };
    for (const auto& table : tables) {
        const auto shapes = BuildWellSchematic(table, 1, kFrame, 0);
        // Three is the count that a table with headings alone gives.
        EXPECT_GE(shapes.size(), 3u);
        for (const auto& s : shapes)
            for (const auto& p : s.points)
                EXPECT_LE(std::abs(p.x) + std::abs(p.y), 30000000);
    }
    // A frame too small for the drawing still gives shapes without failing.
    EXPECT_FALSE(BuildWellSchematic(Onshore(), 1, {0, 0, 3, 3}, 0).empty());
}

TEST(WellSchematic, LabelsMoveApartForATallerFont) {
    // With a pitch of 19 the lines fall at 160, 179 and 198; the first stays at the section's
    // bottom.
    const auto shapes = BuildWellSchematic(Onshore(), 1, kFrame, 0, 19);
    EXPECT_TRUE(HasText(shapes, "20 Casing", 10, 160));
    EXPECT_TRUE(HasText(shapes, "MD:2000ft", 10, 179));
    EXPECT_TRUE(HasText(shapes, "TVD:2000ft", 10, 198));
    // A pitch below 15 keeps the usual spacing.
    EXPECT_TRUE(HasText(BuildWellSchematic(Onshore(), 1, kFrame, 0, 9), "MD:2000ft", 10, 175));
}
