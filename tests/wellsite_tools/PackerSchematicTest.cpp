#include "wellsite_tools/PackerSchematic.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

HoleSection Section(const char* type, double depth, double id) {
    HoleSection s;
    s.m_strTypeName = type;
    s.m_dBottomDepth = depth;
    s.m_dInnerDiameter = id;
    return s;
}

StringComponent Component(double id, double length) {
    StringComponent c;
    c.m_dValues[StringComponent::kId] = id;
    c.m_dValues[StringComponent::kLength] = length;
    return c;
}

std::vector<const ChartAnnotation*> Texts(const ChartSettings& chart) {
    std::vector<const ChartAnnotation*> texts;
    for (const ChartAnnotation& a : chart.annotations)
        if (!a.text.empty())
            texts.push_back(&a);
    return texts;
}

} // namespace

TEST(PackerSchematic, SectionsLabelsAndScales) {
    const std::vector<HoleSection> sections = {Section("Air Gap", 80, 0), Section("Open Water", 500, 0),
                                               Section("Casing", 3000, 12.415), Section("Open Hole", 9000, 12.25)};
    const ChartSettings chart =
        BuildPackerSchematic(sections, {Component(2.8125, 600), Component(4.276, 8400)}, 1, 1);
    EXPECT_EQ(chart.title, "Well Schematic");
    EXPECT_EQ(chart.xAxis.title, "MD (ft)");
    EXPECT_EQ(chart.yAxis.title, "OD (in)");
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_EQ(chart.series[0].colour, 0xE60000FFu);
    EXPECT_EQ(chart.series[1].colour, 0xE6FF0000u);
    // Only the two drawn sections are labelled, at their bottoms.
    const auto texts = Texts(chart);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "12.415 Casing");
    EXPECT_DOUBLE_EQ(texts[0]->x, 3000.0);
    EXPECT_EQ(texts[1]->text, "12.250 Open Hole");
    EXPECT_DOUBLE_EQ(texts[1]->x, 9000.0);
    // The first drawn section starts below the open water; X runs to 1.05 x the deepest MD.
    EXPECT_FALSE(chart.xAxis.autoRange);
    EXPECT_DOUBLE_EQ(chart.xAxis.min, 500.0);
    EXPECT_DOUBLE_EQ(chart.xAxis.max, 9450.0);
    EXPECT_DOUBLE_EQ(chart.yAxis.max, 1.5 * 12.415 / 2.0);
    EXPECT_DOUBLE_EQ(chart.yAxis.min, -1.5 * 12.415 / 2.0);
    // The casing is boxed in the section colour, the open hole outlined in black;
    // the string in grey from the surface (its top component first).
    const auto has = [&chart](ChartColour colour) {
        return std::any_of(chart.annotations.begin(), chart.annotations.end(),
                           [colour](const ChartAnnotation& a) { return a.colour == colour; });
    };
    EXPECT_TRUE(has(kPackerSectionColour));
    EXPECT_FALSE(has(kPackerRiserFirstColour));
    const auto grey = std::find_if(chart.annotations.begin(), chart.annotations.end(),
                                   [](const ChartAnnotation& a) { return a.colour == kPackerStringColour; });
    ASSERT_NE(grey, chart.annotations.end());
    EXPECT_EQ(grey->kind, ChartAnnotationKind::LineStart);
    EXPECT_DOUBLE_EQ(grey->x, 0.0);
    EXPECT_DOUBLE_EQ(grey->y, 4.276 / 2.0);
    EXPECT_DOUBLE_EQ((grey + 2)->x, 8400.0);
    EXPECT_DOUBLE_EQ((grey + 2)->y, 2.8125 / 2.0);
}

TEST(PackerSchematic, ARiserColoursTheFirstSectionsBoxes) {
    const std::vector<HoleSection> sections = {Section("Riser", 1500, 19.5), Section("Casing", 4000, 8.681)};
    const ChartSettings chart = BuildPackerSchematic(sections, {}, 3, 2);
    EXPECT_EQ(chart.xAxis.title, "MD (m)");
    EXPECT_EQ(chart.yAxis.title, "OD (mm)");
    // The boxes of a section are two polygons; the first section's are red, the next ones the section colour.
    std::vector<ChartColour> boxColours;
    for (const ChartAnnotation& a : chart.annotations)
        if (a.kind == ChartAnnotationKind::PolygonStart)
            boxColours.push_back(a.colour);
    ASSERT_EQ(boxColours.size(), 5u); // two per section and the closing box
    EXPECT_EQ(boxColours[0], kPackerRiserFirstColour);
    EXPECT_EQ(boxColours[1], kPackerRiserFirstColour);
    EXPECT_EQ(boxColours[2], kPackerSectionColour);
    EXPECT_EQ(boxColours[4], kPackerSectionColour);
    EXPECT_DOUBLE_EQ(DeepestSectionMd(sections), 4000.0);
}
