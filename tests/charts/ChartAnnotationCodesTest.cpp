/*
 * Checks the helpers that write annotations and vertical marker lines into ChartSettings by index.
 * The caller owns a counter that names the next annotation slot; each added annotation uses that
 * slot and moves the counter on by one, and a box does so five times. Because the slot comes from
 * the counter and not from the list's size, the two must be kept in step by the caller.
 */
#include "charts/ChartAnnotationCodes.h"

#include <gtest/gtest.h>

namespace {

// Five codes have a kind of their own; 0, 12 and -1 show that other numbers, negative ones
// included, fall back to Text.
TEST(ChartAnnotationCodes, KindCodesBecomeTheComponentsKinds) {
    const struct {
        int code;
        ChartAnnotationKind kind;
    } cases[] = {
        {87, ChartAnnotationKind::LineStart},    {45, ChartAnnotationKind::LineEnd},
        {74, ChartAnnotationKind::PolygonStart}, {75, ChartAnnotationKind::PolygonPoint},
        {76, ChartAnnotationKind::PolygonClose}, {0, ChartAnnotationKind::Text},
        {12, ChartAnnotationKind::Text},         {-1, ChartAnnotationKind::Text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnnotationKindOfCode(c.code), c.kind) << c.code;
}

TEST(ChartAnnotationCodes, AnnotationsTakeTheCountersIndex) {
    ChartSettings chart;
    int counter = 0;
    AddChartAnnotation(chart, counter, 87, 1.0, 2.0, 0xFF0000FFu, "start");
    AddChartAnnotation(chart, counter, 45, 3.0, 4.0, 0xFF00FF00u, "");
    EXPECT_EQ(counter, 2);
    ASSERT_EQ(chart.annotations.size(), 2u);
    EXPECT_EQ(chart.annotations[0].kind, ChartAnnotationKind::LineStart);
    EXPECT_EQ(chart.annotations[0].text, "start");
    EXPECT_EQ(chart.annotations[1].x, 3.0);
    EXPECT_EQ(chart.annotations[1].y, 4.0);
    EXPECT_EQ(chart.annotations[1].colour, 0xFF00FF00u);

    // A counter set back overwrites; one set ahead leaves empty texts between.
    counter = 1;
    // Slot 1 held the line end, so its kind, place and text are all replaced and the list stays at
    // two entries.
    AddChartAnnotation(chart, counter, 0, 9.0, 9.0, kChartBlack, "over");
    EXPECT_EQ(chart.annotations.size(), 2u);
    EXPECT_EQ(chart.annotations[1].kind, ChartAnnotationKind::Text);
    counter = 4;
    // Writing slot 4 of a two-entry list grows it to five; slots 2 and 3 are the fillers.
    AddChartAnnotation(chart, counter, 0, 5.0, 5.0, kChartBlack, "far");
    ASSERT_EQ(chart.annotations.size(), 5u);
    EXPECT_EQ(chart.annotations[3].text, "");
    EXPECT_EQ(chart.annotations[4].text, "far");
}

TEST(ChartAnnotationCodes, ABoxIsAPolygonAndItsLabelInFiveIndexes) {
    ChartSettings chart;
    int counter = 3;
    // Three entries match the counter of 3, so the box lands in slots 3 to 7.
    chart.annotations.resize(3);
    // The numbers are two X values, then two Y values. The corners run (10,1), (20,1), (20,2),
    // (10,2), and the label sits on the first corner in black, not in the box's colour.
    AddRectAnnotation(chart, 0xC8FFBF00u, counter, "", 10.0, 20.0, 1.0, 2.0);
    EXPECT_EQ(counter, 8) << "an empty label still takes its index";
    ASSERT_EQ(chart.annotations.size(), 8u);
    const struct {
        ChartAnnotationKind kind;
        double x, y;
        ChartColour colour;
    } expected[] = {
        {ChartAnnotationKind::PolygonStart, 10, 1, 0xC8FFBF00u}, {ChartAnnotationKind::PolygonPoint, 20, 1, 0xC8FFBF00u},
        {ChartAnnotationKind::PolygonPoint, 20, 2, 0xC8FFBF00u}, {ChartAnnotationKind::PolygonClose, 10, 2, 0xC8FFBF00u},
        {ChartAnnotationKind::Text, 10, 1, kChartBlack},
    };
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const ChartAnnotation& a = chart.annotations[3 + k];
        EXPECT_EQ(a.kind, expected[k].kind);
        EXPECT_EQ(a.x, expected[k].x);
        EXPECT_EQ(a.y, expected[k].y);
        EXPECT_EQ(a.colour, expected[k].colour);
        EXPECT_EQ(a.text, "");
    }
    // The counter stands at 8 after the first box, so this one takes 8 to 12 with its label last.
    AddRectAnnotation(chart, 0xC8FFBF00u, counter, "Spacer", 0, 1, 0, 1);
    EXPECT_EQ(chart.annotations[12].text, "Spacer");
}

TEST(ChartAnnotationCodes, VerticalMarkerLinesAreSetByIndex) {
    ChartSettings chart;
    // Setting index 1 in an empty list makes two entries; index 0 is a filler until it is set
    // below.
    SetVerticalMarkerLine(chart, 1, 3000.0, "8.835 Casing", 1, kChartBlack);
    ASSERT_EQ(chart.verticalLines.size(), 2u);
    EXPECT_EQ(chart.verticalLines[1].x, 3000.0);
    EXPECT_EQ(chart.verticalLines[1].text, "8.835 Casing");
    EXPECT_EQ(chart.verticalLines[1].lineStyle, 1);
    SetVerticalMarkerLine(chart, 0, 10.0, "|tLead", 0, 0xFF64A5FFu);
    EXPECT_EQ(chart.verticalLines[0].colour, 0xFF64A5FFu);
    // A negative index is ignored: nothing is written and the list keeps its size.
    SetVerticalMarkerLine(chart, -1, 0.0, "", 0, kChartBlack);
    EXPECT_EQ(chart.verticalLines.size(), 2u);
}

} // namespace
