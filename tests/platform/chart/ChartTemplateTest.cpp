/*
 * Checks that a chart's look can be written as template text or a template file and applied to
 * another chart while that chart keeps its own data. A fully styled chart is the source, and a
 * copy with the same series but default looks is the target, so a matching look can only have come
 * from the template. One helper compares the two field by field. The tests go from the good round
 * trip, through targets with fewer or more series, to damaged texts and to paths that cannot be
 * read or written.
 */
#include "platform/chart/ChartTemplate.h"

#include "platform/chart/ChartSettings.h"

#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

ChartSettings StyledDepthChart()
{
    ChartSettings settings;
    settings.title = "Hookload";
    settings.subtitle = "MPD Back Pressure: 250.00psi";
    settings.xAxis = {"Hookload (klbs)", false, 0.5, 420.25, false, 1};
    settings.yAxis = {"Depth (ft)", true, -12000, 0, true, 0};
    settings.gridMode = kChartGridLinesOff;
    settings.labelSize = 120;
    settings.backgroundColour = 0xFFF0F0F0u;
    settings.textColour = 0xFF202020u;
    settings.axesColour = kChartColourNotSet;
    settings.pictureWidth = 1600;
    settings.pictureHeight = 900;
    settings.display.startSettings = {0, 1, 1, 0, 0, 1, 0, 1};
    settings.display.displayMode = 7;
    settings.display.annotationDisplay = {0, 1};
    for (int i = 0; i < 3; ++i) {
        ChartSeries series;
        series.name = "Series " + std::to_string(i);
        series.x = {1.0 * i, 2.0 * i};
        series.y = {-1.0, -2.0};
        // The 0x40 moves up one byte per series, giving 0xFF000040, 0xFF004000 and 0xFF400000, so
        // swapped series would show. The first is 4278190144 in decimal, the text the
        // damaged-template test searches for; change both together.
        series.colour = 0xFF000000u | (0x40u << (8 * i));
        series.lineStyle = 16 + i;
        series.styleCode2 = i;
        series.markersOnly = i == 1;
        series.markerCode = 10;
        series.shown = i != 2;
        settings.series.push_back(series);
    }
    return settings;
}

// A chart with the same series but every look at its default.
ChartSettings PlainCopy(const ChartSettings& styled)
{
    ChartSettings plain;
    for (const ChartSeries& s : styled.series) {
        ChartSeries bare;
        bare.name = s.name;
        bare.x = s.x;
        bare.y = s.y;
        plain.series.push_back(bare);
    }
    return plain;
}

// Names and points of the series are left out because a template must not carry them over. The
// return type has to be void for ASSERT_EQ to be usable inside.
void ExpectSameLook(const ChartSettings& a, const ChartSettings& b)
{
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.subtitle, b.subtitle);
    for (auto [p, q] : {std::pair{&a.xAxis, &b.xAxis}, std::pair{&a.yAxis, &b.yAxis}}) {
        EXPECT_EQ(p->title, q->title);
        EXPECT_EQ(p->autoRange, q->autoRange);
        EXPECT_EQ(p->min, q->min);
        EXPECT_EQ(p->max, q->max);
        EXPECT_EQ(p->inverted, q->inverted);
        EXPECT_EQ(p->displayFlag, q->displayFlag);
    }
    EXPECT_EQ(a.gridMode, b.gridMode);
    EXPECT_EQ(a.labelSize, b.labelSize);
    EXPECT_EQ(a.backgroundColour, b.backgroundColour);
    EXPECT_EQ(a.textColour, b.textColour);
    EXPECT_EQ(a.axesColour, b.axesColour);
    EXPECT_EQ(a.pictureWidth, b.pictureWidth);
    EXPECT_EQ(a.pictureHeight, b.pictureHeight);
    EXPECT_EQ(a.pictureDpi, b.pictureDpi);
    EXPECT_EQ(a.display, b.display);
    // The loop below indexes both lists with one counter, so unequal counts must stop the
    // comparison here.
    ASSERT_EQ(a.series.size(), b.series.size());
    for (std::size_t i = 0; i < a.series.size(); ++i) {
        EXPECT_EQ(a.series[i].colour, b.series[i].colour);
        EXPECT_EQ(a.series[i].lineStyle, b.series[i].lineStyle);
        EXPECT_EQ(a.series[i].styleCode2, b.series[i].styleCode2);
        EXPECT_EQ(a.series[i].markersOnly, b.series[i].markersOnly);
        EXPECT_EQ(a.series[i].markerCode, b.series[i].markerCode);
        EXPECT_EQ(a.series[i].shown, b.series[i].shown);
    }
}

} // namespace

TEST(ChartTemplate, RoundTripsColoursStylesRangesAndSettings)
{
    ScratchFolder folder;
    const ChartSettings styled = StyledDepthChart();
    const std::string path = folder.File("look.ctf");
    ASSERT_TRUE(SaveChartTemplate(styled, path));

    // The target starts without any of the styling; a load that did nothing would fail the
    // comparison.
    ChartSettings loaded = PlainCopy(styled);
    ASSERT_TRUE(LoadChartTemplate(path, loaded));
    ExpectSameLook(loaded, styled);
    // The data stays the chart's own.
    EXPECT_EQ(loaded.series[1].name, "Series 1");
    EXPECT_EQ(loaded.series[2].x, styled.series[2].x);
}

TEST(ChartTemplate, SeriesStylesGoToTheSeriesTheChartHas)
{
    const ChartSettings styled = StyledDepthChart();
    ChartSettings fewer = PlainCopy(styled);
    // Styles are matched by position: with the third series dropped, series 1 still takes style 16
    // + 1 = 17 and the template's third entry goes unused.
    fewer.series.resize(2);
    ASSERT_TRUE(ApplyChartTemplateText(ChartTemplateText(styled), fewer));
    ASSERT_EQ(fewer.series.size(), 2u);
    EXPECT_EQ(fewer.series[1].lineStyle, 17);

    ChartSettings more = PlainCopy(styled);
    // The template describes three series, so this fourth one, at index 3, must keep its default
    // style 0 and the call must still succeed.
    more.series.push_back(ChartSeries{});
    ASSERT_TRUE(ApplyChartTemplateText(ChartTemplateText(styled), more));
    EXPECT_EQ(more.series[3].lineStyle, 0);
}

TEST(ChartTemplate, AMissingOrForeignTemplateChangesNothing)
{
    ScratchFolder folder;
    const ChartSettings styled = StyledDepthChart();
    const std::string good = ChartTemplateText(styled);
    // Only the first match is changed, which for "min" is the X axis. The expectation prints a
    // fragment that is no longer in the text, so a change of the written format shows up here.
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const std::string foreign[] = {
        "",
        "not json at all",
        "[1, 2, 3]",
        "{\"format\": \"something else\", \"version\": 1}",
        replaced("\"version\": 1", "\"version\": 2"),
        replaced("\"gridMode\": 3", "\"gridMode\": \"3\""),
        replaced("\"min\": 0.5", "\"min\": 500"),      // min above max
        replaced("\"labelSize\": 120,", ""),           // a member missing
        replaced("\"width\": 1600", "\"width\": -1"),
        replaced("\"colour\": 4278190144", "\"colour\": -4"),
        replaced("\"colour\": 4278190144", "\"colour\": 99999999999"),
        good.substr(0, good.size() / 2),               // cut short
    };
    for (const std::string& text : foreign) {
        ChartSettings target = PlainCopy(styled);
        // Applying works on the target in place, so a copy taken beforehand is what reveals a
        // template that was applied halfway before being refused.
        const ChartSettings before = target;
        EXPECT_FALSE(ApplyChartTemplateText(text, target)) << text;
        ExpectSameLook(target, before);
    }

    ChartSettings target = PlainCopy(styled);
    EXPECT_FALSE(LoadChartTemplate(folder.File("missing.ctf"), target));
    EXPECT_FALSE(LoadChartTemplate(folder.Path().string(), target)); // a folder, not a file
    EXPECT_EQ(target.title, "");
}

TEST(ChartTemplate, SavingIntoAMissingFolderFails)
{
    ScratchFolder folder;
    EXPECT_FALSE(SaveChartTemplate(StyledDepthChart(), folder.File("no/such/folder/look.ctf")));
}
