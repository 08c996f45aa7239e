/*
 * Runs the results chart and hole-cleaning commands by number against a project built in memory
 * and checks the chart each run hands over. A test fills the document, writes a small
 * tab-separated file to a scratch folder, creates a CapturedCharts, runs the command and reads the
 * captured record, inputs and flags. The capture must exist before the command runs, and expected
 * messages are registered beforehand too. Some tests run several commands on one document, because
 * the titles and view requests kept there can reach the next opening. The hole-cleaning tests
 * build their input with two helpers that share a layout of twelve cells per flow rate.
 */
#include "charts/ResultsChartCommands.h"

#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"

#include "tests/charts/CapturedCharts.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A project whose every results file is one small chartable file.
std::unique_ptr<ProjectDocument> ProjectWithResults(const ScratchFolder& folder)
{
    auto doc = std::make_unique<ProjectDocument>();
    const std::string path = folder.File("results.xls");
    WriteWholeFile(path, "Depth (ft)\tValue\r\n0\t1\r\n1000\t2\r\n");
    // The results members of the listed commands get the same path, so a command added to
    // ResultsChartCommands() finds a readable file without a change here.
    for (const ResultsChartCommand& command : ResultsChartCommands())
        (*doc).*(command.resultsFile) = path;
    EngineeringPageData& e = doc->m_engineeringPage;
    // Titles quote these texts as they stand, so the decimals matter: "9000.0" comes out as "@
    // 9000.0ft" and "1.00" as "Wear Factor:1.00". The slide and rotating weights must differ for
    // the on-bottom title to name both.
    e.m_strTndCalcDepth = "10000.0";
    e.m_strHydCalcDepth = "9000.0";
    e.m_strTndRpm = "120";
    e.m_strPipeSpeed = "30.0";
    e.m_strWobSlide = "20";
    e.m_strWobRotating = "25";
    e.m_strOverpull = "50.0";
    e.m_strSideForceLength = "30";
    e.m_strCasingWearFactor = "1.00";
    e.m_strTndRop = "60.00";
    doc->m_strTndText = "500.00";
    return doc;
}

} // namespace

// Runs the listed commands one at a time and compares the captured chart with the row of the
// table. The slot is the command's index into m_chartFormats; later tests use such indexes
// directly, for example 25 for command 33084.
TEST(ResultsChartCommands, EachCommandTitlesAndFlagsItsOwnRecord)
{
    ScratchFolder folder;
    const struct {
        int id;
        int slot;
        // A type of -1 means the command leaves the chart type of its record alone; the check then
        // compares with the value read before the run.
        int type;
        const char* title;
        // Only 33019 and 33020 expect 0 here. They also start with labels yet do not count as an
        // open snapshot, so the last three columns cannot be derived from one another.
        int inverted;
        int labelsAtStart;
        int snapshot;
    } cases[] = {
        {32810, 1, 2, "Pump Pressures", 1, 0, 0},
        {32811, 3, 4, "Surge & Swab - Open ended - Ref: Bit", 1, 0, 0},
        {32812, 2, 3, "ECD's", 1, 0, 0},
        {33079, 24, -1, "Minimum Flowrate Required @ 9000.0ft", 1, 0, 0},
        {32829, 10, 1, "Hookloads", 1, 0, 0},
        {32830, 13, 0, "Drillers Torques", 1, 0, 0},
        {32831, 15, 10, "Reaming Hookloads @ 120rpm & 30.0ft/min", 1, 0, 0},
        {32979, 16, 11, "Reaming Torques @ 120rpm & 30.0ft/min", 1, 0, 0},
        {32980, 17, 5, "Pipe Stretch", 1, 0, 0},
        {32981, 18, 6, "Pipe Twist", 1, 0, 0},
        {33017, 22, 8, "Apparent WOB Chart - 20klbs Actual WOB", 1, 0, 0},
        {33018, 20, 9, "Apparent Overpull Chart - 50.0klbs Actual Overpull", 1, 0, 0},
        {33187, 9, -1, "Expandable Liners Loads", 1, 0, 0},
        {32832, 11, 1, "Off Btm Tensions @ 10000.0ft", 1, 1, 1},
        {32833, 12, 1, "On Btm Tensions @ 10000.0ft WOB 20klbs Slide, 25klbs Rot", 1, 1, 1},
        {32834, 14, 0, "Torque Snapshot @ 10000.0ft", 1, 1, 1},
        {32982, 19, 7, "Side Forces @ 10000.0ft", 1, 1, 1},
        {33019, 23, 8, "Apparent WOB Snapshot @ 10000.0ft", 0, 1, 0},
        {33020, 21, 9, "Apparent Overpull Snapshot @ 10000.0ft", 0, 1, 0},
        {33084, 25, -1, "Casing Wear @ 10000.0ft Wear Factor:1.00 ROP:60.00ft/hr RPM:120", 1, 0, 1},
        {33085, 26, -1, "Drill String Fatigue Prediction @ 10000.0ft", 1, 0, 1},
        {33093, 27, -1, "Pressure Gradient Data @ 10000.0ft @ Flow Rate 500.00gpm", 1, 0, 1},
        {33106, 28, -1, "Casing Standoff @10000.0ft", 1, 0, 1},
    };
    for (const auto& c : cases) {
        // A new project per row makes every run a first build. The document keeps the titles, and
        // a second opening may spell one differently, as 33106 does in the next test.
        auto doc = ProjectWithResults(folder);
        doc->m_strProjectName = "Well A"; // a first build: the builder puts it in front
        // Has to be read before the run, which may rewrite the type in this same record.
        const int typeBefore = doc->m_chartFormats[static_cast<size_t>(c.slot)].m_nChartType;
        CapturedCharts charts;
        ASSERT_TRUE(RunResultsChartCommand(*doc, c.id)) << c.id;
        // Fatal rather than EXPECT, since the next line takes element 0 of the list.
        ASSERT_EQ(charts.shown.size(), 1u) << c.id;
        const ShownChart& s = charts.shown[0];
        const ResultsChartCommand* command = FindResultsChartCommand(c.id);
        EXPECT_EQ(std::string("Well A - ") + c.title, s.record.m_strTitle);
        EXPECT_EQ(s.record.m_nChartType, c.type >= 0 ? c.type : typeBefore) << c.id;
        EXPECT_EQ(command->slot, c.slot);
        EXPECT_EQ(s.inputs.imageFile, (*doc).*(command->imageFile));
        EXPECT_EQ(s.record.m_bYFlags[ChartAxisFlag::kInverted], c.inverted) << c.id;
        EXPECT_EQ(s.record.m_nSpare, c.labelsAtStart) << c.id;
        EXPECT_EQ(s.snapshotOpen, c.snapshot) << c.id;
        // The flag lives in the document, not in the chart, so a value left set would still be
        // there when the next command runs.
        EXPECT_EQ(doc->m_nResultsFlags[3], 0) << c.id;
    }
    EXPECT_FALSE(RunResultsChartCommand(*ProjectWithResults(folder), 32906)); // no results chart of its own
}

// Opens the same chart three times on one project: without a name, with one, and with the name
// cleared again. Document and capture are shared by the runs because the state carried from one
// opening to the next is what is tested.
TEST(ResultsChartCommands, LaterOpeningsPutThePrefixInFrontThemselves)
{
    ScratchFolder folder;
    auto doc = ProjectWithResults(folder);
    CapturedCharts charts(DrawnByWindow);
    RunResultsChartCommand(*doc, 33106);
    doc->m_strProjectName = "Well A";
    RunResultsChartCommand(*doc, 33106);
    doc->m_strProjectName.clear();
    RunResultsChartCommand(*doc, 33106);
    ASSERT_EQ(charts.shown.size(), 3u);
    // The first build has no space after the @, the later openings have one. The third title has
    // lost "Well A - " again, so the prefix must come from the current project name and not from
    // the title stored by the second run.
    EXPECT_EQ(charts.shown[0].record.m_strTitle, "Casing Standoff @10000.0ft");
    EXPECT_EQ(charts.shown[1].record.m_strTitle, "Well A - Casing Standoff @ 10000.0ft");
    EXPECT_EQ(charts.shown[2].record.m_strTitle, "Casing Standoff @ 10000.0ft");
}

// Asks for the title text directly, without opening a chart. The edits to the document build on
// each other, so the order of the blocks matters: the units set halfway still apply to the surge
// and swab titles at the end.
TEST(ResultsChartCommands, TitlesFollowTheInputsAndUnits)
{
    ScratchFolder folder;
    auto doc = ProjectWithResults(folder);
    EngineeringPageData& e = doc->m_engineeringPage;
    // With equal weights the title gives one figure, "WOB 20klbs", in place of "20klbs Slide,
    // 25klbs Rot".
    e.m_strWobRotating = e.m_strWobSlide;
    EXPECT_EQ(ResultsChartTitle(*doc, 32833, false), "On Btm Tensions @ 10000.0ft WOB 20klbs");
    // The expected unit spellings vary by title: length unit 2 reads "Usft" in 32833 and 33093,
    // "UsFt" in 33106 and "USFt" in 32811. Drawing them from one shared label would break these
    // comparisons.
    doc->m_nLengthUnit = 2;
    doc->m_nWeightUnit = 2;
    doc->m_nFlowUnit = 4;
    EXPECT_EQ(ResultsChartTitle(*doc, 32833, false), "On Btm Tensions @ 10000.0Usft WOB 20tons");
    EXPECT_EQ(ResultsChartTitle(*doc, 33106, false), "Casing Standoff @ 10000.0UsFt");
    EXPECT_EQ(ResultsChartTitle(*doc, 33093, false), "Pressure Gradient Data @ 10000.0Usft @ Flow Rate 500.00SCFM");
    // With both boxes untouched the first test expects "Open ended" and "Ref: Bit"; the values 1
    // and 2 select "Close ended" and "Bottom Hole".
    e.m_surgeSwabPipeCombo = 1;
    e.m_surgeSwabRefCombo = 2;
    EXPECT_EQ(ResultsChartTitle(*doc, 32811, false), "Surge & Swab - Close ended - Ref: Bottom Hole");
    // A depth of the user's own wins over the reference box.
    e.m_bUserSurgeSwabDepth = 1;
    // The reference box still holds 2, yet "Bottom Hole" must give way to "User Defined @
    // 4500USFt".
    e.m_strSurgeSwabDepth = "4500";
    EXPECT_EQ(ResultsChartTitle(*doc, 32811, false), "Surge & Swab - Close ended - Ref: User Defined @ 4500USFt");
}

TEST(ResultsChartCommands, AxisTitlesTheCommandsOwn)
{
    ScratchFolder folder;
    const struct {
        int id;
        int weightUnit;
        int diameterUnit;
        // The rate of penetration decides the casing wear axis: "0" gives wear per 100 hours,
        // "60.00" gives plain wear. The diameter unit picks inches or millimetres there.
        const char* rop;
        const char* xTitle;
        const char* yTitle; // nullptr: not written
    } cases[] = {
        {32982, 2, 1, "60", "Sideforces (tons) / 30ft", nullptr},
        {33019, 1, 1, "60", "Apparent WOB (klbs)", "Actual WOB (klbs)"},
        {33019, 3, 1, "60", "Apparent WOB (kdaN)", "Actual WOB (kdaN)"},
        {33020, 2, 1, "60", "Apparent OP (Tons)", "Actual OP (Tons)"},
        {33084, 1, 1, "0", "Casing Wear (in)/100hrs", nullptr},
        {33084, 1, 2, "60.00", "Casing Wear (mm)", nullptr},
        {33106, 1, 1, "60", "", nullptr},
    };
    for (const auto& c : cases) {
        auto doc = ProjectWithResults(folder);
        doc->m_nWeightUnit = c.weightUnit;
        doc->m_nDiameterUnit = c.diameterUnit;
        doc->m_engineeringPage.m_strTndRop = c.rop;
        // A reference into the document, so it shows the titles as they are after the run. The y
        // title below is copied first, because a row with nullptr expects that old text to
        // survive.
        const ChartFormat& record = doc->m_chartFormats[static_cast<size_t>(FindResultsChartCommand(c.id)->slot)];
        const std::string yBefore = record.m_strYAxisTitle;
        CapturedCharts charts;
        RunResultsChartCommand(*doc, c.id);
        EXPECT_EQ(record.m_strXAxisTitle, c.xTitle) << c.id;
        EXPECT_EQ(record.m_strYAxisTitle, c.yTitle ? c.yTitle : yBefore) << c.id;
    }
}

// With the casing wear calculation switched off, the command tells the user and stops before it
// touches the chart. It still returns true: the id was recognised, unlike 32906 in the first test,
// which returns false.
TEST(ResultsChartCommands, CasingWearNotCalculatedIsTold)
{
    ScratchFolder folder;
    auto doc = ProjectWithResults(folder);
    doc->m_nCalcCasingWear = 0;
    // A copy of the title in slot 25, the casing wear record, to show that the refused run did not
    // rewrite it.
    const std::string title = doc->m_chartFormats[25].m_strTitle;
    TestUserInterface ui;
    ui.ExpectMessage("Error: Casing wear not calculated", IDOK, "Zaveza Dozudavidiz");
    CapturedCharts charts;
    EXPECT_TRUE(RunResultsChartCommand(*doc, 33084));
    EXPECT_TRUE(charts.shown.empty());
    EXPECT_EQ(doc->m_chartFormats[25].m_strTitle, title);
}

// The compare and limit columns are requests stored in the document. They must be in place while
// the chart is shown, which the captured 1 and 2 prove, and be back at -1 once the command
// returns, whether or not the file could be opened.
TEST(ResultsChartCommands, TheFatigueChartMarksItsTableWhileOpen)
{
    ScratchFolder folder;
    auto doc = ProjectWithResults(folder);
    CapturedCharts charts;
    RunResultsChartCommand(*doc, 33085);
    ASSERT_EQ(charts.shown.size(), 1u);
    EXPECT_EQ(charts.shown[0].compareColumn, 1);
    EXPECT_EQ(charts.shown[0].limitColumn, 2);
    EXPECT_EQ(doc->m_nResultsViewA, -1);
    EXPECT_EQ(doc->m_nResultsViewB, -1);

    // A missing file still ends the requests.
    doc->m_strFatigueResults = folder.File("none.xls");
    // The first run already left -1 here. Setting 7 makes sure that the -1 checked below was
    // written by the failed run itself.
    doc->m_nResultsViewA = 7;
    TestUserInterface ui;
    ui.ExpectMessage("No results: press Calculate first");
    RunResultsChartCommand(*doc, 33085);
    EXPECT_EQ(doc->m_nResultsViewA, -1);
    EXPECT_EQ(doc->m_nResultsFlags[3], 0);
}

// The expandable liners command has a results file of its own but takes the bitmap of the hookload
// chart, so a change to m_strHlBmp affects both.
TEST(ResultsChartCommands, ExpandableLinersUseTheHookloadPicture)
{
    ScratchFolder folder;
    auto doc = ProjectWithResults(folder);
    CapturedCharts charts;
    RunResultsChartCommand(*doc, 33187);
    ASSERT_EQ(charts.shown.size(), 1u);
    EXPECT_EQ(charts.shown[0].inputs.imageFile, doc->m_strHlBmp);
    EXPECT_EQ(charts.shown[0].inputs.resultsFile, doc->m_strTndExpandLinersResults);
}

// ---- Hole cleaning ----------------------------------------------------------

namespace {

// A diagnostics file: line 0 the flow-rate count, `lead` + 2 lines passed
// over, then the interval lines, a blank line and the totals line that names
// the flow rates. Flow rate i fills cells 12 (i - 1) ..; AV in + 5, cuttings
// % in + 7, CCI in + 8; top and bottom depth in cells 9 and 10.
std::string IntervalLine(const std::string& top, const std::string& bottom, const std::vector<int>& cci)
{
    // Twelve cells per flow rate plus one at the end. The list must hold at least one value,
    // otherwise the depth cells 9 and 10 written below would lie outside the vector.
    std::vector<std::string> cells(12 * cci.size() + 1);
    for (size_t i = 0; i < cci.size(); ++i) {
        const size_t c = 12 * i;
        cells[c] = std::to_string(i + 1);
        cells[c + 1] = "5in DP";
        // The three values differ so that a test can tell which column was read: a CCI of 100
        // comes with a velocity of 200 and cuttings of 10. The division is a whole-number one, so
        // 1 gives 0.
        cells[c + 5] = std::to_string(cci[i] * 2);
        cells[c + 7] = std::to_string(cci[i] / 10);
        cells[c + 8] = std::to_string(cci[i]);
    }
    // The depths stand once per line, in the group of the first flow rate; cells 21 and 22 of a
    // second group stay empty.
    cells[9] = top;
    cells[10] = bottom;
    std::string line;
    for (const std::string& cell : cells)
        line += cell + "\t";
    return line + "\r\n";
}

std::string TotalsLine(const std::vector<std::string>& rates)
{
    std::string line;
    // The nine tabs after 3000 pad the group to twelve cells, so the second rate stands in cell
    // 13, in step with the groups of the interval lines.
    for (const std::string& rate : rates)
        line += "Flow Rate:\t" + rate + "\tSPP:\t3000\t\t\t\t\t\t\t\t\t";
    return line + "\r\n";
}

} // namespace

// An interval becomes two rows with the same value, one at its top and one at its bottom, so the
// curve jumps where intervals meet: at 1000 the first flow rate goes from 100 to 90. A zero row
// comes first, which makes seven points from three intervals, and row 0 holds the column names.
TEST(HoleCleaningCharts, ProfilesAreStepCurvesPerFlowRate)
{
    ScratchFolder folder;
    auto doc = std::make_unique<ProjectDocument>();
    doc->m_nHydResultRow = 1; // intervals from line 4
    doc->m_strHydDiagResults = folder.File("diag.xls");
    WriteWholeFile(doc->m_strHydDiagResults, "2\r\nlead\r\nlead\r\nlead\r\n" + IntervalLine("0", "1000", {100, 200}) +
                                                 IntervalLine("1000", "5000", {90, 180}) +
                                                 IntervalLine("5000", "9000", {80, 160}) + "\r\n" +
                                                 IntervalLine("9000", "9500", {1, 1}) + // after the end: ignored
                                                 TotalsLine({"400", "500"}));
    doc->m_nFlowUnit = 4;
    doc->m_engineeringPage.m_strHydCalcDepth = "9000";
    CapturedCharts charts;
    ASSERT_TRUE(RunHoleCleaningChartCommand(*doc, kCciChartCommand));
    ASSERT_EQ(charts.shown.size(), 1u);
    const ChartFormat& r = charts.shown[0].record;
    EXPECT_EQ(r.m_strTitle, "CCI Profile @ 9000ft");
    EXPECT_EQ(r.m_strXAxisTitle, "CCI");
    EXPECT_EQ(TextRowsCell(r.m_dataRows, 0, 1), "CCI @ 400SCFM");
    EXPECT_EQ(TextRowsCell(r.m_dataRows, 0, 2), "CCI @ 500SCFM");
    const std::vector<std::vector<std::string>> expected = {
        {"0", "0", "0"},         {"0", "100", "200"},     {"1000", "100", "200"}, {"1000", "90", "180"},
        {"5000", "90", "180"},   {"5000", "80", "160"},   {"9000", "80", "160"}};
    for (size_t row = 0; row < expected.size(); ++row)
        for (size_t c = 0; c < 3; ++c)
            EXPECT_EQ(TextRowsCell(r.m_dataRows, static_cast<int>(row) + 1, static_cast<int>(c)), expected[row][c])
                << row << "," << c;
    // Row 8 would hold the interval from 9000 to 9500 if reading went on past the blank line.
    EXPECT_EQ(TextRowsCell(r.m_dataRows, 8, 0), "");
    EXPECT_EQ(r.m_series[1][ChartSeriesWord::kPointCount], 7);
    EXPECT_EQ(r.m_series[2][ChartSeriesWord::kXColumn], 2);
    EXPECT_EQ(r.m_nSeriesCount, 2);
    EXPECT_EQ(r.m_bYFlags[ChartAxisFlag::kInverted], 1);
    // The x range spans the interval values 80 to 200 and leaves out the zero of the first row.
    // The step of 6 is a twentieth of that span.
    EXPECT_DOUBLE_EQ(r.m_dXMax, 200.0);
    EXPECT_DOUBLE_EQ(r.m_dXMin, 80.0);
    EXPECT_DOUBLE_EQ(r.m_dYMax, 9000.0);
    EXPECT_DOUBLE_EQ(r.m_dXStep, 6.0);
    // The rows belong to the chart being shown; the document's own record must not keep them.
    EXPECT_TRUE(doc->m_chartFormats[4].m_dataRows.empty());
    EXPECT_EQ(charts.shown[0].inputs.imageFile, doc->m_strCciBmp);
}

// Two kinds of chart read the same file: its single interval gives 200 for velocity and 10 for
// cuttings. The last two runs share a project name and expect the same title, so the prefix may
// not pile up.
TEST(HoleCleaningCharts, TheKindPicksTheValueAndTheTitleIsNewEveryTime)
{
    ScratchFolder folder;
    auto doc = std::make_unique<ProjectDocument>();
    doc->m_strHydDiagResults = folder.File("diag.xls");
    WriteWholeFile(doc->m_strHydDiagResults,
                   "1\r\nx\r\nx\r\n" + IntervalLine("0", "1000", {100}) + "\r\n" + TotalsLine({"450"}));
    doc->m_engineeringPage.m_strHydCalcDepth = "1000";
    doc->m_engineeringPage.m_strHydRop = "50";
    doc->m_engineeringPage.m_strHydRpm = "90";
    CapturedCharts charts(DrawnByWindow);
    RunHoleCleaningChartCommand(*doc, kAnnularVelocityChartCommand);
    RunHoleCleaningChartCommand(*doc, kCuttingsChartCommand);
    doc->m_strProjectName = "Well A";
    RunHoleCleaningChartCommand(*doc, kCuttingsChartCommand);
    RunHoleCleaningChartCommand(*doc, kCuttingsChartCommand);
    ASSERT_EQ(charts.shown.size(), 4u);
    EXPECT_EQ(charts.shown[0].record.m_strTitle, "Annular Velocity Profile @ 1000ft");
    EXPECT_EQ(TextRowsCell(charts.shown[0].record.m_dataRows, 2, 1), "200");
    EXPECT_EQ(TextRowsCell(charts.shown[0].record.m_dataRows, 0, 1), "AV @ 450gpm");
    // Without a project name the rate unit is expected as "ft / hr", with one as "ft/hr".
    EXPECT_EQ(charts.shown[1].record.m_strTitle, "Cuttings % @ 1000ft ROP 50ft / hr RPM 90");
    EXPECT_EQ(TextRowsCell(charts.shown[1].record.m_dataRows, 2, 1), "10");
    EXPECT_EQ(charts.shown[1].record.m_strXAxisTitle, "Cuttings %");
    EXPECT_EQ(charts.shown[2].record.m_strTitle, "Well A - Cuttings % @ 1000ft ROP 50ft/hr RPM 90");
    EXPECT_EQ(charts.shown[3].record.m_strTitle, "Well A - Cuttings % @ 1000ft ROP 50ft/hr RPM 90");
}

TEST(HoleCleaningCharts, AMissingFileIsTold)
{
    auto doc = std::make_unique<ProjectDocument>();
    ScratchFolder folder;
    doc->m_strHydDiagResults = folder.File("none.xls");
    TestUserInterface ui;
    ui.ExpectMessage("Error: Could not open results file", IDOK, "Zaveza Dozudavidiz");
    CapturedCharts charts;
    RunHoleCleaningChartCommand(*doc, kCciChartCommand);
    EXPECT_TRUE(charts.shown.empty());
}

TEST(HoleCleaningCharts, OverlaysStartPastEveryFlowRateColumn)
{
    ScratchFolder folder;
    auto doc = std::make_unique<ProjectDocument>();
    doc->m_strHydDiagResults = folder.File("diag.xls");
    // The first interval names no component: its flow rates are still series.
    std::string first = IntervalLine("0", "2000", {100, 200});
    // Replaces the eight characters with two tabs, which empties cell 1 but keeps the cell count,
    // so the later cells stay in place. Only the first flow rate's group loses its component name.
    first.replace(first.find("\t5in DP\t"), 8, "\t\t");
    WriteWholeFile(doc->m_strHydDiagResults, "2\r\nx\r\nx\r\n" + first + "\r\n" + TotalsLine({"400", "500"}));
    doc->m_strPumpLinerTable[1] = {"", "6", "4500"};
    doc->m_chartFormats[4].m_strSeriesName[0] = "31";
    CapturedCharts charts;
    RunHoleCleaningChartCommand(*doc, kCciChartCommand);
    ASSERT_EQ(charts.shown.size(), 1u);
    const ChartFormat& r = charts.shown[0].record;
    EXPECT_EQ(r.m_nSeriesCount, 3);
    EXPECT_EQ(TextRowsCell(r.m_dataRows, 2, 2), "200"); // flow rate 2 kept
    // Column 0 holds the depths and columns 1 and 2 the flow rates, so the overlay starts at
    // column 3 and brings its own y column, 4. Counting series by component name would put it on
    // top of flow rate 2.
    EXPECT_EQ(TextRowsCell(r.m_dataRows, 0, 3), "6 Inch Liners");
    EXPECT_EQ(r.m_series[3][ChartSeriesWord::kXColumn], 3);
    EXPECT_EQ(r.m_series[3][ChartSeriesWord::kYColumn], 4);
}
