/*
 * Builds overlay choices, overlay series, annotation lines and the drill string table from small
 * in-memory sources, then compares the chart record cell by cell. The record ties the steps
 * together: ids in m_strSeriesName choose the curves, AddOverlaySeries puts them behind the two
 * results series, and RemoveLastSeries or ResetChartLook takes them off again. An overlay takes
 * one series number and two neighbouring columns, X and then depth, so the expected numbers depend
 * on the order of the ids. Depths are drawn negative, but the overlay cells keep them positive.
 */
#include "charts/ChartOverlays.h"

#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A drilling-data grid: depths in column 1, values in columns 2 and 5.
struct OverlayProject {
    // The positions used below fix the ids: liner 3 goes with id 33, gradient column 4 with 54,
    // and pipe 2 with 72 for its yield and 182 for its MUT. Moving an entry changes the id a test
    // has to use.
    OverlayProject()
    {
        drilling.SetRows(3);
        drilling.SetTextMatrix(0, 1, "MD(ft)");
        drilling.SetTextMatrix(0, 2, "WOB");
        drilling.SetTextMatrix(0, 5, "Torque");
        // Flow has a heading but no values, so id 6 can be stored and then yield no points.
        drilling.SetTextMatrix(0, 6, "Flow");
        for (int r = 1; r <= 2; ++r) {
            drilling.SetTextMatrix(r, 1, std::to_string(1000 * r));
            drilling.SetTextMatrix(r, 2, std::to_string(10 * r));
            drilling.SetTextMatrix(r, 5, std::to_string(5 * r));
        }
        // Points at the member grid: a copy of this struct would still read the grid of the
        // original.
        sources.drillingData = &drilling;
        sources.drillingDataCount = 2;
        sources.pumpLiners[3] = {"", "6.5", "5000"};
        sources.pumpLiners[20] = {"", "7", "4000"};
        // Five cells belong to each pipe, so pipe 2 starts at cell 10: its size is in 11, the
        // yield in 12 and the MUT in 13.
        sources.pipeLimits[2 * 5 + 1] = "5";
        sources.pipeLimits[2 * 5 + 2] = "560";
        sources.pipeLimits[2 * 5 + 3] = "32";
        sources.gradients.rowCount = 1;
        sources.gradients.headings = {"", "", "Pore Press(psi)", "Pore Press(ppg)", "Fracture Press(psi)",
                                      "Fracture Press(ppg)", "", "", "", ""};
        // Row 0 stays empty because the gradient data start at row 1; rowCount counts the data
        // rows alone.
        sources.gradients.rows.resize(2);
        sources.gradients.rows[1] = {"1000", "1500", "450", "8.7", "1100", "14.1", "", "", "", ""};
    }
    GridModel drilling{2, 27};
    ChartOverlaySources sources;
};

// A chart of two results series on depths 0 and 10000, as open in the window.
ChartFormat TwoSeriesChart()
{
    ChartFormat record;
    record.m_dataRows = {{"Depth", "PU", "SO"}, {"0", "40", "40"}, {"10000", "250", "130"}};
    // Overlays need cells to the right: with columns 0 to 2 in use, the first free pair is 3 and
    // 4, and the last column is 49.
    for (auto& row : record.m_dataRows)
        row.resize(50);
    for (int k = 1; k <= 2; ++k) {
        record.m_series[k][ChartSeriesWord::kPointCount] = 2;
        record.m_series[k][ChartSeriesWord::kXColumn] = k;
        record.m_series[k][ChartSeriesWord::kVisible] = 1;
        record.m_crSeriesColour[k] = {0x0000FFu, 0x0000FFu};
    }
    record.m_nSeriesCount = 2;
    return record;
}

// Replaces random colour channels by a rising count: Channels(100) gives 100, 101, 102. The
// counter is shared, so copies of the returned function go on with one sequence instead of each
// starting again.
ChartChannelGenerator Channels(int first)
{
    auto next = std::make_shared<int>(first);
    return [next] { return (*next)++; };
}

// Moves the choices with the given ids to Displayed.
void Choose(OverlayChoiceGroups& groups, const std::vector<int>& ids)
{
    for (OverlayChoiceGroup& group : groups)
        for (auto it = group.available.begin(); it != group.available.end();)
            if (std::find(ids.begin(), ids.end(), it->id) != ids.end()) {
                // Copied before the erase, which destroys the element; erase then returns the next
                // position, so no choice is skipped. Choices move in the order of the available
                // list, whatever the order of ids.
                group.displayed.push_back(*it);
                it = group.available.erase(it);
            } else {
                ++it;
            }
}

std::vector<std::string> Ids(const ChartFormat& record)
{
    std::vector<std::string> ids;
    // Empty slots are skipped, so a comparison checks the order of the ids and not the slots they
    // stand in.
    for (const std::string& id : record.m_strSeriesName)
        if (!id.empty())
            ids.push_back(id);
    return ids;
}

} // namespace

// The groups have fixed places: drilling data 0, pump liners 1, gradients 2, pipe limits 3. The
// stored ids follow that order: 2 and 5, then 33, then 54, then 72 and 182.
TEST(ChartOverlays, TheChoicesAndTheOrderTheirIdsAreStoredIn)
{
    OverlayProject p;
    ChartFormat record = TwoSeriesChart();
    OverlayChoiceGroups groups = OverlayChoicesOf(record, p.sources);
    ASSERT_EQ(groups[1].available.size(), 1u); // liner 20 has no id of its own
    EXPECT_EQ(groups[1].available[0].text, "6.5 inch liners");
    EXPECT_EQ(groups[0].available.front().id, 2);
    EXPECT_EQ(groups[0].available.front().text, "WOB");
    // One choice for each of the four gradient headings that have text; the six blank headings
    // offer none.
    EXPECT_EQ(groups[2].available.size(), 4u);
    EXPECT_EQ(groups[3].available.size(), 2u);
    EXPECT_EQ(groups[3].available[0].text, "5 Pipe Yield");
    EXPECT_EQ(groups[3].available[1].text, "5 Pipe MUT");

    // Pipe MUT chosen before its yield and before the liner: stored by kind.
    Choose(groups, {182, 72, 54, 33, 5, 2});
    WriteOverlayIds(record, groups);
    EXPECT_EQ(Ids(record), (std::vector<std::string>{"2", "5", "33", "54", "72", "182"}));
    // Offered again, the stored ids show as displayed.
    EXPECT_EQ(OverlayChoicesOf(record, p.sources)[3].displayed.size(), 2u);
}

// Series 1 and 2 hold the results, so the overlays become series 3 to 6, with X in columns 3, 5, 7
// and 9 and the depths one column further right.
TEST(ChartOverlays, AddedOverlaysAndTheirRemoval)
{
    OverlayProject p;
    ChartFormat record = TwoSeriesChart();
    const auto columnsBefore = record.m_dataRows;
    // The id count is read again for each id and grows with it, so the ids fill slots 0 to 4 in
    // turn.
    for (const char* id : {"2", "6", "33", "54", "182"})
        record.m_strSeriesName[static_cast<size_t>(OverlayIdCount(record))] = id;
    // Series 4 will be the liner line, since id 6 in front of it gives no series; colour and line
    // style go by series number, not by id slot.
    record.m_crSeriesColour[4] = {0x00FF00u, 0x00FF00u}; // a colour of its own stays
    record.m_series[4][ChartSeriesWord::kLineStyle] = 16;
    // The range end of -11500 sets how deep the limit lines run: 0.95 x 11500 = 10925.00, the
    // second depth of the liner line and of the pipe line.
    AddOverlaySeries(record, 2, p.sources, -11500.0, Channels(100));

    // Column 6 of the drilling data is empty: no series, the choice forgotten.
    EXPECT_EQ(Ids(record), (std::vector<std::string>{"2", "33", "54", "182"}));
    EXPECT_EQ(record.m_nSeriesCount, 6);
    // x1 is the first X value and y2 the second depth. The fracture curve has one point, so its y2
    // is empty; WOB ends at its own depth of 2000.
    const struct {
        int k, x;
        const char* heading;
        int points;
        const char* x1;
        const char* y2;
    } cases[] = {{3, 3, "WOB", 2, "10", "2000"},
                 {4, 5, "6.5 Inch Liners", 2, "5000", "10925.00"},
                 {5, 7, "Fracture Press(psi)", 1, "1100", ""},
                 {6, 9, "5 Pipe MUT", 2, "32", "10925.00"}};
    for (const auto& c : cases) {
        const auto& words = record.m_series[c.k];
        EXPECT_EQ(words[ChartSeriesWord::kXColumn], c.x) << c.heading;
        EXPECT_EQ(words[ChartSeriesWord::kYColumn], c.x + 1) << c.heading;
        EXPECT_EQ(words[ChartSeriesWord::kPointCount], c.points) << c.heading;
        EXPECT_EQ(words[ChartSeriesWord::kVisible], 1);
        EXPECT_EQ(words[ChartSeriesWord::kFlag2], 1);
        EXPECT_EQ(TextRowsCell(record.m_dataRows, 0, c.x), c.heading);
        EXPECT_EQ(TextRowsCell(record.m_dataRows, 1, c.x), c.x1) << c.heading;
        EXPECT_EQ(TextRowsCell(record.m_dataRows, 2, c.x + 1), c.y2) << c.heading;
    }
    // New overlays without a colour get random channels (red 100, green 101,
    // blue 102 first) and line style 9; a colour of its own is kept.
    EXPECT_EQ(record.m_crSeriesColour[3][0], 0x666564u);
    EXPECT_EQ(record.m_series[3][ChartSeriesWord::kLineStyle], 9);
    EXPECT_EQ(record.m_crSeriesColour[4][0], 0x00FF00u);
    EXPECT_EQ(record.m_series[4][ChartSeriesWord::kLineStyle], 16);

    // Removing every overlay brings the chart back to the file's series.
    RemoveLastSeries(record, OverlayIdCount(record));
    EXPECT_EQ(record.m_nSeriesCount, 2);
    EXPECT_EQ(record.m_dataRows, columnsBefore);
    // Never a results series, whatever the ids say.
    RemoveLastSeries(record, 5);
    EXPECT_EQ(record.m_nSeriesCount, 2);
    EXPECT_EQ(record.m_dataRows, columnsBefore);
}

// Headings in columns 3 to 47 leave one free pair, 48 and 49. Id 2 takes it; id 5 finds none, so
// its id is dropped as well and the rows are not widened.
TEST(ChartOverlays, AnOverlayWithoutRoomIsLeftOut)
{
    OverlayProject p;
    ChartFormat record = TwoSeriesChart();
    for (int c = 3; c < 48; ++c)
        record.m_dataRows[0][static_cast<size_t>(c)] = "taken";
    record.m_strSeriesName[0] = "2";
    record.m_strSeriesName[1] = "5";
    AddOverlaySeries(record, 2, p.sources, -100.0, Channels(60));
    EXPECT_EQ(Ids(record), (std::vector<std::string>{"2"})); // columns 48 and 49, then none
    EXPECT_EQ(record.m_nSeriesCount, 3);
    for (const auto& row : record.m_dataRows)
        EXPECT_EQ(row.size(), 50u);
}

// Entry 0 of the list belongs to series 1. "1" and "-1" show a series; "0" and a text such as
// "yes" hide it.
TEST(ChartOverlays, ShowHideReadsTickedAndOneAsVisible)
{
    ChartFormat record = TwoSeriesChart();
    record.m_nSeriesCount = 4;
    ApplySeriesVisibility(record, {"1", "0", "-1", "yes"});
    EXPECT_EQ(record.m_series[1][ChartSeriesWord::kVisible], 1);
    EXPECT_EQ(record.m_series[2][ChartSeriesWord::kVisible], 0);
    EXPECT_EQ(record.m_series[3][ChartSeriesWord::kVisible], 1);
    EXPECT_EQ(record.m_series[4][ChartSeriesWord::kVisible], 0);
    EXPECT_EQ(TextRowsCell(record.m_dataRows, 1, 2), "40"); // hidden, its data stays
}

// Sets a look by hand and resets it. Visibility, line style, table position, BHA lines and the
// automatic flags go back, and the overlays are taken off.
TEST(ChartOverlays, ResetKeepsTitlesRangesAndInversion)
{
    OverlayProject p;
    ChartFormat record = TwoSeriesChart();
    record.m_strSeriesName[0] = "2";
    // Adds series 3 in columns 3 and 4, so the reset has an overlay to remove.
    AddOverlaySeries(record, 2, p.sources, -100.0, Channels(60));
    record.m_strTitle = "Hookloads";
    record.m_dXMin = 30.0;
    record.m_dXMax = 300.0;
    record.m_bXFlags[ChartAxisFlag::kAutoRange] = 0;
    record.m_bYFlags[ChartAxisFlag::kInverted] = 1;
    record.m_series[1][ChartSeriesWord::kVisible] = 0;
    record.m_series[2][ChartSeriesWord::kLineStyle] = 17;
    record.m_nExtra[ChartOption::kTableX] = 40;
    record.m_nExtra[ChartOption::kBhaShown] = 1;
    record.m_bAutoScale = 0;

    ResetChartLook(record);
    EXPECT_EQ(record.m_dXStep, 10.0);
    EXPECT_EQ(record.m_dYStep, 100.0);
    EXPECT_EQ(record.m_strTitle, "Hookloads");
    EXPECT_EQ(record.m_dXMin, 30.0);
    EXPECT_EQ(record.m_dXMax, 300.0);
    // Automatic range is on again although the ends 30 and 300 stay in the record.
    EXPECT_EQ(record.m_bXFlags[ChartAxisFlag::kAutoRange], 1);
    EXPECT_EQ(record.m_bYFlags[ChartAxisFlag::kInverted], 1);
    EXPECT_EQ(record.m_nSeriesCount, 2);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(record.m_series[k][ChartSeriesWord::kVisible], 1);
        EXPECT_EQ(record.m_series[k][ChartSeriesWord::kLineStyle], 9);
    }
    EXPECT_EQ(Ids(record), std::vector<std::string>{});
    EXPECT_EQ(TextRowsCell(record.m_dataRows, 0, 3), "");
    EXPECT_EQ(record.m_nExtra[ChartOption::kTableX], -1);
    EXPECT_EQ(record.m_nExtra[ChartOption::kTableY], -1);
    EXPECT_EQ(record.m_nExtra[ChartOption::kBhaShown], 0);
    EXPECT_EQ(record.m_bAutoScale, 1);
}

TEST(ChartOverlays, BhaLinesAndTable)
{
    const TextRows depths = {{}, {"8in Drill Collar", "9500"}, {"5in Drill Pipe", "0"}};
    // Row 0 of the depths is a heading row and gives no line. The last argument is the sign of the
    // depth axis: 9500 x -1 = -9500.
    const std::vector<ChartHorizontalLine> lines = BhaDepthLines(depths, -1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].y, -9500.0);
    EXPECT_EQ(lines[0].text, "|r8in Drill Collar");
    EXPECT_EQ(lines[0].colour, kChartBlack);

    OverlayProject p;
    ChartOverlaySources& s = p.sources;
    s.mudWeightLabel = "Mud Weight (ppg)";
    s.mudWeight = "10.5";
    // Without a component nothing is drawn.
    s.drillString = {{"Drill String", ""}, {"Component", "Total Length (ft)"}, {"", ""}};
    EXPECT_FALSE(BhaTable(s, 2, 200.0, 1, 0.0, 0.0).shown);

    s.drillString = {{"Drill String", ""}, {"Component", "Total Length (ft)"}, {"Bit", "1.00"}, {"", ""}};
    s.wellGeometry = {{"Well Geometry", "", ""}, {"Description", "OD (in)", "MD (ft)"}, {"Casing", "9.625", "3000"}};
    // The table stacks its sources: four drill string rows (0 to 3), three geometry rows (4 to 6),
    // then the mud weight in row 8, nine rows in total. The back pressure makes it eleven and
    // stands in row 10, for chart types 2 and 4 but not for 1 and 5.
    const struct {
        int chartType;
        bool mpdRow;
    } cases[] = {{2, true}, {4, true}, {1, false}, {5, false}};
    for (const auto& c : cases) {
        const ChartTableAnnotation table = BhaTable(s, c.chartType, 200.0, 1, 12.0, -34.0);
        ASSERT_TRUE(table.shown);
        EXPECT_EQ(table.x, 12.0);
        EXPECT_EQ(table.y, -34.0);
        EXPECT_EQ(table.rows[2][0].text, "Bit ");
        EXPECT_EQ(table.rows[2][1].text, "1.00");
        EXPECT_EQ(table.rows[2][0].colour, 0xFFFF0000u);
        EXPECT_EQ(table.rows[6][0].text, "Casing 9.625 ");
        EXPECT_EQ(table.rows[6][1].text, "3000");
        EXPECT_EQ(table.rows[8][0].text, "Mud Weight (ppg)");
        EXPECT_EQ(table.rows[8][1].text, "10.5");
        ASSERT_EQ(table.rows.size(), c.mpdRow ? 11u : 9u) << c.chartType;
        if (c.mpdRow) {
            EXPECT_EQ(table.rows[10][0].text, "MPD Back Press");
            EXPECT_EQ(table.rows[10][1].text, "200.00 psi");
            EXPECT_EQ(table.rows[10][1].colour, 0xFF000000u);
        }
    }
    EXPECT_EQ(BhaTable(s, 3, 0.0, 1, 0.0, 0.0).rows.size(), 9u); // no back pressure, no row
}

// The grid has three data rows and the last stays blank, so two sections come out: type 1 is a
// casing, type 0 an open hole. The casing line is at 3000, the second cell, for chart type 1 and
// at 2950, the third, for chart type 12.
TEST(ChartOverlays, CasingLinesAtTheSectionDepths)
{
    auto doc = std::make_unique<ProjectDocument>();
    GridModel& grid = doc->m_drillStringPage.m_wellGeometryGrid;
    grid.SetRows(4);
    const char* rows[][5] = {{"1", "3000", "2950", "8.835", "9.625"}, {"0", "9000", "8400", "8.5", ""}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            grid.SetTextMatrix(r + 1, c + 1, rows[r][c]);
    const std::vector<HoleSection> sections = HoleSectionsOf(*doc);
    ASSERT_EQ(sections.size(), 2u);
    const std::vector<ChartHorizontalLine> byMd = CasingLines(sections, 1, -1);
    EXPECT_EQ(byMd[0].text, "|l9.625 Casing");
    EXPECT_EQ(byMd[0].y, -3000.0);
    EXPECT_EQ(byMd[1].text, "|lOpen Hole");
    EXPECT_EQ(CasingLines(sections, 12, -1)[0].y, -2950.0); // the section view draws TVD
}
