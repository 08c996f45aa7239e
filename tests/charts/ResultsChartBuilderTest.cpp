/*
 * Runs the results-chart builder on small text files and checks the chart it shows, the record it
 * leaves in the project and the overlays it adds. A chart command or BuildResultsChart reads a
 * tab-separated file into a chart record, sizes the axes on a first build and hands the record
 * over for display, where CapturedCharts collects it. The project keeps the look of a chart
 * between openings but not its data rows, so the cells are read from the captured record. The
 * overlay tests call AddLimitSeries directly on a hand-made record, to check one overlay at a
 * time.
 */
#include "charts/ResultsChartBuilder.h"

#include "charts/GradientTablesHook.h"
#include "charts/ResultsChartCommands.h"
#include "document/ProjectDocument.h"

#include "tests/charts/CapturedCharts.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the hookload chart, which reads the file in m_strTndHlResults and uses chart record 10.
constexpr int kHookloadsCommand = 32829;

// Row 0 holds the headings and column 0 the depths, so the values start at row 1, column 1.
std::string Cell(const ChartFormat& record, int row, int column)
{
    return TextRowsCell(record.m_dataRows, row, column);
}

} // namespace

// Google Test builds a new fixture for each TEST_F, so changes to the project or the expected
// messages do not reach the next test.
struct BuilderTest : ::testing::Test {
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    TestUserInterface ui;

    // Returns the full path for the builder. Writing the same name again replaces the content,
    // which the loops over several file texts rely on.
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = folder.File(name);
        WriteWholeFile(path, text);
        return path;
    }
};

TEST_F(BuilderTest, HookloadsAreShownFromTheirFileAndEmptiedAfterwards)
{
    doc->m_strTndHlResults = FixturePath("charts/hookloads_3_series.txt");
    const struct {
        const char* name;
        const char* description;
        const char* title;
    } cases[] = {{"", "", "Hookloads"},
                 {"Well A", "Pad 3", "Well A - Pad 3 - Hookloads"},
                 {"Well A", "", "Well A - Hookloads"},
                 {"", "Pad 3", "Pad 3 - Hookloads"}};
    // Each case has a new project, so every title comes from a first build. Name, description and
    // chart name are joined by " - ", and an empty part takes its separator with it.
    for (const auto& c : cases) {
        auto project = std::make_unique<ProjectDocument>();
        project->m_strTndHlResults = doc->m_strTndHlResults;
        project->m_strProjectName = c.name;
        project->m_strProjectDescription = c.description;
        CapturedCharts charts;
        ASSERT_TRUE(RunResultsChartCommand(*project, kHookloadsCommand));
        ASSERT_EQ(charts.shown.size(), 1u);
        const ShownChart& shown = charts.shown[0];
        EXPECT_EQ(shown.record.m_strTitle, c.title);
        // The chart gets the address of the project's own record, which is how changes made in the
        // window reach the project. After the command the data rows in that record are empty
        // again, while the captured record still has them.
        EXPECT_EQ(shown.inputs.format, &project->m_chartFormats[10]);
        EXPECT_TRUE(project->m_chartFormats[10].m_dataRows.empty());
    }

    CapturedCharts charts;
    RunResultsChartCommand(*doc, kHookloadsCommand);
    const ShownChart& shown = charts.shown.at(0);
    const ChartFormat& r = shown.record;
    EXPECT_EQ(r.m_nChartType, 1);
    EXPECT_EQ(r.m_nSeriesCount, 3);
    EXPECT_EQ(Cell(r, 0, 1), "PU (klbs) @ CH 0.20 OH 0.30");
    // Row 11 is the last point: the headings are row 0 and the 11 depths follow.
    EXPECT_EQ(Cell(r, 11, 0), "10000.00");
    EXPECT_EQ(Cell(r, 11, 3), "185.00");
    // The rows are wider than the file's four columns, because overlays are written into the free
    // cells.
    EXPECT_EQ(r.m_dataRows[1].size(), 50u);
    // Series k plots column k as X against the depths in column 0, so the series share one depth
    // column.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(r.m_series[k][ChartSeriesWord::kPointCount], 11);
        EXPECT_EQ(r.m_series[k][ChartSeriesWord::kXColumn], k);
        EXPECT_EQ(r.m_series[k][ChartSeriesWord::kYColumn], 0);
        EXPECT_EQ(r.m_series[k][ChartSeriesWord::kLineStyle], 9);
    }
    EXPECT_EQ(r.m_nExtra[ChartOption::kStoredLimit], -999999);
    // The hookload chart offers the ton-mile calculator, its data table, not buckling.
    EXPECT_EQ(shown.inputs.tonMileAvailable, 1);
    EXPECT_EQ(shown.inputs.dataTableAvailable, 1);
    EXPECT_EQ(shown.inputs.bucklingAvailable, 0);
    EXPECT_EQ(shown.inputs.resultsFile, doc->m_strTndHlResults);
    EXPECT_EQ(shown.inputs.imageFile, doc->m_strHlBmp);
    EXPECT_EQ(shown.inputs.overlays.drillString.at(0).at(0), "Drill String");
}

TEST_F(BuilderTest, ASecondOpeningRefreshesOnlyTheDataAndTheTitle)
{
    doc->m_strTndHlResults = FixturePath("charts/hookloads_3_series.txt");
    ChartFormat& record = doc->m_chartFormats[10];
    {
        // The callback plays the user at the open window. It works on the record by reference, so
        // the ranges and the style set here are in the project when the command ends.
        CapturedCharts charts([](ChartFormat& shown) {
            // The user fixes the ranges and restyles the first series.
            DrawnByWindow(shown);
            shown.m_dXMin = 30.0;
            shown.m_dXMax = 300.0;
            shown.m_series[1][ChartSeriesWord::kLineStyle] = 17;
            shown.m_crSeriesColour[1] = {0x123456u, 0x123456u};
        });
        RunResultsChartCommand(*doc, kHookloadsCommand);
    }
    // The first capture ended with its block, so the second opening has no user changes of its
    // own: the restyled series and the fixed ranges can only come from the record.
    const ChartFormat before = record;
    doc->m_strProjectName = "Well B";
    CapturedCharts charts;
    RunResultsChartCommand(*doc, kHookloadsCommand);
    const ChartFormat& again = charts.shown.at(0).record;
    EXPECT_EQ(again.m_strTitle, "Well B - Hookloads");
    EXPECT_EQ(again.m_dXMin, 30.0);
    EXPECT_EQ(again.m_dXMax, 300.0);
    EXPECT_EQ(again.m_dXStep, before.m_dXStep);
    EXPECT_EQ(again.m_series[1][ChartSeriesWord::kLineStyle], 17);
    EXPECT_EQ(again.m_crSeriesColour[1][0], 0x123456u);
    // The rows were emptied after the first opening, so this value was read from the file again.
    EXPECT_EQ(Cell(again, 11, 1), "251.62");
    EXPECT_TRUE(record.m_dataRows.empty());
}

// The command still returns true, but no chart opens. The marker row shows that the record is
// neither emptied nor rebuilt when there is nothing to read.
TEST_F(BuilderTest, AMissingFileIsToldAndLeavesTheRecord)
{
    doc->m_strTndHlOnBtmSsResults = folder.File("none.xls");
    ChartFormat& record = doc->m_chartFormats[12];
    record.m_dataRows = {{"kept"}};
    CapturedCharts charts;
    ui.ExpectMessage("No results: press Calculate first", IDOK, "Zaveza Dozudavidiz");
    EXPECT_TRUE(RunResultsChartCommand(*doc, 32833));
    EXPECT_TRUE(charts.shown.empty());
    EXPECT_EQ(record.m_dataRows, (TextRows{{"kept"}}));
    EXPECT_EQ(doc->m_nResultsFlags[3], 0); // the snapshot request ends with the command
}

// A step is a twentieth of its range, rounded up: in the second case (60 + 999.25) / 20 = 52.96,
// which gives 53. The -999.25 there is taken as a value like the others. With 300 as the deepest
// depth, Y runs from -345 to 300 and its step is 645 / 20 = 32.25, so 33.
TEST_F(BuilderTest, AFirstBuildSizesTheAxesFromEveryCell)
{
    const struct {
        const char* text;
        double xMin, xMax, xStep, yMax;
    } cases[] = {
        // Cells past a short line count as 0, so X always reaches 0.
        {"Depth\tA\n100\t10\n300\t20\n", 0.0, 20.0, 1.0, 300.0},
        {"Depth\tA\tB\n100\t-999.25\t40\n200\t15\t60\n", -999.25, 60.0, 53.0, 200.0},
        // Numbers too large for a double are no points, not infinite axes.
        {"Depth\tA\n100\t1e999\n300\t20\n1e999\t5\n", 0.0, 20.0, 1.0, 300.0},
    };
    for (const auto& c : cases) {
        auto project = std::make_unique<ProjectDocument>();
        ChartFormat& record = project->m_chartFormats[1];
        record.m_dXMin = record.m_dXMax = 15.0; // a range that the data must widen
        record.m_dYMin = record.m_dYMax = 150.0;
        record.m_strTitle = "Pump Pressures";
        CapturedCharts charts;
        BuildResultsChart(*project, Write("first.xls", c.text), &record, "SPP.bmp");
        EXPECT_DOUBLE_EQ(record.m_dXMin, c.xMin) << c.text;
        EXPECT_DOUBLE_EQ(record.m_dXMax, c.xMax) << c.text;
        EXPECT_DOUBLE_EQ(record.m_dXStep, c.xStep) << c.text;
        EXPECT_DOUBLE_EQ(record.m_dYMax, c.yMax) << c.text;
        // The depth margin then reaches 15 % below the deepest depth (drawn negative).
        EXPECT_DOUBLE_EQ(record.m_dYMin, -1.15 * c.yMax) << c.text;
        EXPECT_DOUBLE_EQ(record.m_dYStep, std::ceil((record.m_dYMax - record.m_dYMin) / 20.0)) << c.text;
    }
}

// Empty lines and the line of two spaces are dropped on reading, so depth 200 is in row 2 and not
// in row 4. The point count follows the rows that remain; a blank row kept by mistake would put a
// false point into the curve.
TEST_F(BuilderTest, BlankLinesLeaveNoGapInTheData)
{
    ChartFormat& record = doc->m_chartFormats[1];
    CapturedCharts charts;
    BuildResultsChart(*doc, Write("gaps.xls", "Depth\tA\n\n100\t1\n  \n200\t2\n\n"), &record, "SPP.bmp");
    const ChartFormat& shown = charts.shown.at(0).record;
    EXPECT_EQ(Cell(shown, 1, 0), "100");
    EXPECT_EQ(Cell(shown, 2, 0), "200");
    EXPECT_EQ(shown.m_series[1][ChartSeriesWord::kPointCount], 2);
    EXPECT_EQ(shown.m_nSeriesCount, 1);
}

// A chart without a record of its own uses a slot that other charts use too, so the slot has to be
// reset first. The overlay id 52 and the 7.0 are gone. The 500.0 comes from the reset, since the
// one X value in the file, 5, is too small to widen the range to it.
TEST_F(BuilderTest, NoRecordDrawsIntoTheResetSharedSlot)
{
    ChartFormat& shared = doc->m_chartFormats[kSharedChartSlot];
    shared.m_bAutoScale = 0;
    shared.m_strSeriesName[0] = "52";
    shared.m_dXMax = 7.0;
    CapturedCharts charts;
    BuildResultsChart(*doc, Write("stress.xls", "Depth\tStress\n100\t5\n"), nullptr, "stress.bmp");
    ASSERT_EQ(charts.shown.size(), 1u);
    EXPECT_EQ(charts.shown[0].inputs.format, &shared);
    EXPECT_EQ(charts.shown[0].record.m_strSeriesName[0], ""); // reset: no overlay, a first build
    EXPECT_EQ(charts.shown[0].record.m_dXMax, 500.0);
    EXPECT_EQ(charts.shown[0].record.m_nSeriesCount, 1);
}

// Component k takes its note from cell 29 of component record k, put after " - ". Component 2 has
// no note and row 3 no component name, so both stay as they are. The texts are joined in the
// chart's own table; joined in the project's table, the note would be added again at each opening.
TEST_F(BuilderTest, ComponentMarkersCarryTheComponentNote)
{
    doc->m_tndComponentDepths = {{}, {"8in Drill Collar", "9500"}, {"5in Drill Pipe", "0"}, {}};
    doc->m_drillStringPage.m_componentRecords[1][29] = "Jar";
    doc->m_drillStringPage.m_componentRecords[3][29] = "unused";
    CapturedCharts charts;
    BuildResultsChart(*doc, Write("hl.xls", "Depth\tPU\n100\t5\n"), &doc->m_chartFormats[10], "HL.bmp");
    const ChartOverlaySources& o = charts.shown.at(0).inputs.overlays;
    EXPECT_EQ(o.componentDepths, (TextRows{{}, {"8in Drill Collar - Jar", "9500"}, {"5in Drill Pipe", "0"}, {}}));
    // Four rows less the heading row; the blank last row is counted.
    EXPECT_EQ(o.componentCount, 3);
    EXPECT_EQ(doc->m_tndComponentDepths[1][0], "8in Drill Collar"); // the run's table stays as it was
}

// ---- Overlays -------------------------------------------------------------

namespace {

// A record as the builder leaves it before the overlays: depths in column 0,
// one results column, the Y range drawn negative down to the deepest depth.
ChartFormat RecordWithDepths(const std::vector<std::string>& depths)
{
    ChartFormat record;
    record.m_dataRows.push_back({"Depth", "A"});
    for (const std::string& d : depths)
        record.m_dataRows.push_back({d, "1"});
    // Overlays find room from column 2 on, since the depths and the one results column use 0 and
    // 1.
    for (auto& row : record.m_dataRows)
        row.resize(50);
    // An empty range at zero, so the lower end found later comes from the depths alone.
    record.m_dYMin = 0.0;
    record.m_dYMax = 0.0;
    return record;
}

} // namespace

// AddLimitSeries takes count as the next series number and raises it by one for each overlay
// drawn; here it is also the first free column. Forgetting an overlay clears its slot without
// moving the others, so 75 stays in slot 1.
TEST_F(BuilderTest, ADrillingDataOverlayWithoutPointsIsForgotten)
{
    ChartFormat record = RecordWithDepths({"1000"});
    record.m_strSeriesName[0] = "5";
    record.m_strSeriesName[1] = "75"; // pipe 5 has no yield limit: kept, nothing drawn
    int count = 2;
    AddLimitSeries(*doc, record, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(record.m_strSeriesName[0], "");
    EXPECT_EQ(record.m_strSeriesName[1], "75");
    EXPECT_EQ(Cell(record, 0, 2), "");

    // With a row that has the column and a depth it is drawn.
    GridModel& grid = doc->m_drillingDataPage.m_drillingDataGrid;
    grid.SetTextMatrix(1, 1, "2500");
    grid.SetTextMatrix(1, 5, "42");
    // Set again because the first call cleared it. The count is still 2, so the overlay becomes
    // series 2, with X in column 2 and its depths in column 3.
    record.m_strSeriesName[0] = "5";
    AddLimitSeries(*doc, record, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Cell(record, 0, 2), grid.TextMatrix(0, 5));
    EXPECT_EQ(Cell(record, 1, 2), "42");
    EXPECT_EQ(Cell(record, 1, 3), "2500");
    EXPECT_EQ(record.m_series[2][ChartSeriesWord::kXColumn], 2);
    EXPECT_EQ(record.m_series[2][ChartSeriesWord::kYColumn], 3);
    EXPECT_EQ(record.m_series[2][ChartSeriesWord::kPointCount], 1);
    EXPECT_EQ(record.m_series[2][ChartSeriesWord::kFlag2], 1); // the overlay style
}

TEST_F(BuilderTest, GradientOverlaysTakeTheirOwnDepthColumn)
{
    PressureGradientData& g = doc->m_pressureGradients;
    // Rows are parted by $, cells by |, and # ends the table. The first two cells are depths, the
    // third is the pressure and the fourth its ppg value.
    g.m_strPoreTable = "1000|1000|450|8.7$2000|2000|900|8.7#";
    g.m_nPoreRows = 2;
    g.m_strFracTable = "1500|1500|1100|14.1#";
    g.m_nFracRows = 1;
    g.m_strPorePressLabel = "Pore Press(psi)";
    g.m_strPoreEmwLabel = "Pore Press(ppg)";
    g.m_strFracPressLabel = "Fracture Press(psi)";
    g.m_strFracEmwLabel = "Fracture Press(ppg)";
    const struct {
        const char* id;
        const char* heading;
        int points;
        const char* x1;
        const char* depth1;
    } cases[] = {{"52", "Pore Press(psi)", 2, "450", "1000"},
                 {"53", "Pore Press(ppg)", 2, "8.7", "1000"},
                 {"54", "Fracture Press(psi)", 1, "1100", "1500"},
                 {"55", "Fracture Press(ppg)", 1, "14.1", "1500"}};
    // The record's own depth is 3000, so a first depth of 1000 or 1500 shows that the points come
    // from the gradient tables. The two tables differ in depths and row counts, so mixing them up
    // would fail here.
    for (const auto& c : cases) {
        ChartFormat record = RecordWithDepths({"3000"});
        // The slots before this one are empty: a gap in the list of ids must not end the search
        // for overlays.
        record.m_strSeriesName[3] = c.id;
        int count = 2;
        AddLimitSeries(*doc, record, count);
        ASSERT_EQ(count, 3) << c.id;
        EXPECT_EQ(Cell(record, 0, 2), c.heading);
        EXPECT_EQ(record.m_series[2][ChartSeriesWord::kPointCount], c.points) << c.id;
        EXPECT_EQ(Cell(record, 1, 2), c.x1) << c.id;
        EXPECT_EQ(Cell(record, 1, 3), c.depth1) << c.id;
    }
    // A gradient column without data is forgotten.
    ChartFormat record = RecordWithDepths({"3000"});
    record.m_strSeriesName[0] = "57";
    int count = 2;
    AddLimitSeries(*doc, record, count);
    EXPECT_EQ(record.m_strSeriesName[0], "");
}

TEST_F(BuilderTest, AGradientRowOfNoPressureIsNoOverlayPoint)
{
    // A stored fracture row of 0 ppg at 2,000 ft (0 psi) gives no pressure:
    // the fracture curve runs from 14.1 ppg at 1,500 ft to 15.0 at 3,000 ft.
    PressureGradientData& g = doc->m_pressureGradients;
    g.m_strFracTable = "1500|1500|1100|14.1$2000|2000|0|0.000$3000|3000|2340|15.0#";
    g.m_nFracRows = 3;
    for (const char* id : {"54", "55"}) {
        ChartFormat record = RecordWithDepths({"3000"});
        record.m_strSeriesName[3] = id;
        int count = 2;
        AddLimitSeries(*doc, record, count);
        ASSERT_EQ(count, 3) << id;
        // Three rows go in and two points come out. The rest close up, so 3000 stands in row 2
        // right after 1500, in the psi curve as in the ppg curve.
        EXPECT_EQ(record.m_series[2][ChartSeriesWord::kPointCount], 2) << id;
        EXPECT_EQ(Cell(record, 1, 3), "1500") << id;
        EXPECT_EQ(Cell(record, 2, 3), "3000") << id;
    }
}

TEST_F(BuilderTest, GradientOverlaysSeeTheCompletedTables)
{
    // The completion function is shared by the whole program, so the earlier one is kept and put
    // back below; otherwise later tests would run this lambda on their own projects. The test sets
    // no pore table itself, so the value 220 shows that the function ran before the table was
    // read.
    const GradientTablesCompletion before = SetGradientTablesCompletion([](ProjectDocument& d) {
        d.m_pressureGradients.m_strPoreTable = "500|500|220|8.5#";
        d.m_pressureGradients.m_nPoreRows = 1;
    });
    ChartFormat record = RecordWithDepths({"3000"});
    record.m_strSeriesName[0] = "52";
    int count = 2;
    AddLimitSeries(*doc, record, count);
    SetGradientTablesCompletion(before);
    EXPECT_EQ(Cell(record, 1, 2), "220");
    EXPECT_EQ(Cell(record, 1, 3), "500");
}

// A limit line is two points of the same value, one at the surface and one near the bottom of the
// range. The deepest depth gives the range, 10000 x 1.15 = 11500, whatever the shallower rows
// hold. Id 33 reads row 3 of the liner table, and 72 and 182 read the yield and the MUT of pipe 2.
TEST_F(BuilderTest, LimitLinesRunFromSurfaceToNinetyFivePercentOfTheRange)
{
    doc->m_strPumpLinerTable[3] = {"", "6.5", "5000"};
    doc->m_strYieldLimits[2 * 5 + 1] = "5";
    doc->m_strYieldLimits[2 * 5 + 2] = "560";
    doc->m_strYieldLimits[2 * 5 + 3] = "32";
    const struct {
        const char* id;
        const char* heading;
        const char* value;
    } cases[] = {{"33", "6.5 Inch Liners", "5000"}, {"72", "5 Pipe Yield Limit", "560"}, {"182", "5 Pipe MUT", "32"}};
    // A new record for each id, since the line is expected in series 2 and columns 2 and 3 each
    // time.
    for (const auto& c : cases) {
        ChartFormat record = RecordWithDepths({"2000", "10000"});
        record.m_strSeriesName[0] = c.id;
        int count = 2;
        AddLimitSeries(*doc, record, count);
        // The depth margin first: Y min -11500; the line ends at 0.95 x 11500.
        EXPECT_DOUBLE_EQ(record.m_dYMin, -11500.0);
        EXPECT_EQ(Cell(record, 0, 2), c.heading);
        EXPECT_EQ(Cell(record, 1, 2), c.value);
        EXPECT_EQ(Cell(record, 1, 3), "0");
        EXPECT_EQ(Cell(record, 2, 2), c.value);
        EXPECT_EQ(Cell(record, 2, 3), "10925.00");
        EXPECT_EQ(record.m_series[2][ChartSeriesWord::kPointCount], 2);
    }
}

// The rows have columns 0 to 49 and an overlay needs two side by side. The first liner takes 47
// and 48, which leaves column 49 alone, so the second is dropped together with its id and the rows
// are not widened.
TEST_F(BuilderTest, AnOverlayPastTheLastDataColumnIsNotAdded)
{
    doc->m_strPumpLinerTable[1] = {"", "6", "4500"};
    doc->m_strPumpLinerTable[2] = {"", "7", "4000"};
    ChartFormat record = RecordWithDepths({"1000"});
    record.m_strSeriesName[0] = "31";
    record.m_strSeriesName[1] = "32";
    int count = 47; // one pair fits: columns 47 and 48
    AddLimitSeries(*doc, record, count);
    EXPECT_EQ(count, 48);
    EXPECT_EQ(Cell(record, 0, 47), "6 Inch Liners");
    EXPECT_EQ(record.m_strSeriesName[1], ""); // no room: left out like an empty overlay
    for (const auto& row : record.m_dataRows)
        EXPECT_LE(row.size(), 50u);
}

// Both tables begin with a title row and a heading row. The string table ends with a blank row,
// while the blank third row of the geometry grid gives no row at all.
TEST_F(BuilderTest, StringAndGeometryTables)
{
    DrillStringPageData& page = doc->m_drillStringPage;
    page.m_drillStringGrid.SetRows(3);
    page.m_drillStringGrid.SetTextMatrix(1, kStringColDescription, "Bit");
    page.m_drillStringGrid.SetTextMatrix(1, kStringColTotalLength, "1.00");
    page.m_wellGeometryGrid.SetRows(4);
    page.m_wellGeometryGrid.SetTextMatrix(1, kGeometryColType, "1");
    page.m_wellGeometryGrid.SetTextMatrix(1, kGeometryColMd, "3000");
    page.m_wellGeometryGrid.SetTextMatrix(1, kGeometryColOd, "9.625");
    page.m_wellGeometryGrid.SetTextMatrix(2, kGeometryColType, "0");
    page.m_wellGeometryGrid.SetTextMatrix(2, kGeometryColMd, "9000");
    TextRows string;
    TextRows geometry;
    int sections = 1;
    GetStringAndGeometryRows(*doc, string, geometry, sections);
    ASSERT_EQ(string.size(), 4u);
    // The second heading is compared with the grid's own heading, so the test does not fix its
    // wording.
    EXPECT_EQ(string[1], (std::vector<std::string>{"Component", page.m_drillStringGrid.TextMatrix(0, kStringColTotalLength)}));
    EXPECT_EQ(string[2], (std::vector<std::string>{"Bit", "1.00"}));
    EXPECT_EQ(string[3], (std::vector<std::string>{"", ""}));
    ASSERT_EQ(geometry.size(), 4u);
    EXPECT_EQ(geometry[0], (std::vector<std::string>{"Well Geometry", "", ""}));
    EXPECT_EQ(geometry[2], (std::vector<std::string>{"Casing", "9.625", "3000"}));
    EXPECT_EQ(geometry[3], (std::vector<std::string>{"Open Hole", "", "9000"}));
    // One more than the two sections found.
    EXPECT_EQ(sections, 3);
}

// A file without points is treated differently from a missing one: no message is expected and the
// chart still opens. Headings alone make the series, here two for A and B, and an empty file makes
// none.
TEST_F(BuilderTest, AnEmptyFileOrOneWithOnlyHeadingsOpensAChartWithoutPoints)
{
    const struct {
        const char* text;
        int series;
    } cases[] = {{"", 0}, {"Depth\tA\tB\r\n", 2}};
    for (const auto& c : cases) {
        auto project = std::make_unique<ProjectDocument>();
        CapturedCharts charts;
        BuildResultsChart(*project, Write("headings.xls", c.text), &project->m_chartFormats[1], "SPP.bmp");
        ASSERT_EQ(charts.shown.size(), 1u) << c.text;
        const ChartFormat& shown = charts.shown[0].record;
        EXPECT_EQ(shown.m_nSeriesCount, c.series) << c.text;
        // Goes through the unused series records as well, since a count left in one of them would
        // stand for points that the file does not have.
        for (int k = 0; k < 50; ++k)
            EXPECT_EQ(shown.m_series[k][ChartSeriesWord::kPointCount], 0) << c.text;
    }
}
