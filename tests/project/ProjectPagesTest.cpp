// A project that arrives all at once (File > Open, the command line, File >
// New) must leave the input pages exactly as typing it would have.
#include "document/ProjectDocument.h"
#include "document/CementingPageData.h"
#include "input/CementingPageRules.h"
#include "input/DrillStringEntry.h"
#include "input/DrillingDataPageRules.h"
#include "input/EngineeringPageRules.h"
#include "input/OptionCommands.h"
#include "input/UnitCommands.h"
#include "input/WellGeometryEdits.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"
#include "tests/project/PageLookCompare.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Ends every entry with a newline, so an empty list gives "" and the tests can compare with "".
// When they differ, gtest prints the whole list of differences, one to a line.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The typed well saved, then opened into a document that held another
// project, scrolled sideways and down.
std::unique_ptr<ProjectDocument> OpenedCopy(TestUserInterface& ui, const std::string& path,
                                            const std::string* fileText = nullptr) {
    // With no text given, the file already at the path is opened. Otherwise the text is written
    // there first, which lets a test open a file that no save would produce.
    if (fileText)
        WriteWholeFile(path, *fileText);
    // The receiving document already holds a typed well, so whatever opening fails to replace or
    // clear shows up as a difference from the typed project.
    auto opened = StartedDocument();
    TypeSmallWell(*opened);
    // Both scroll positions are moved away from 1, the value expected after opening. Left at the
    // start, they would prove nothing about opening.
    opened->m_drillStringPage.m_drillStringGrid.SetLeftCol(7);
    opened->m_surveysPage.m_surveyGrid.SetTopRow(3);
    // Typing leaves the document unsaved. Marking it saved here keeps the save question away, for
    // which no answer has been queued.
    opened->m_bProjectSaved = 1;
    // The file name must be queued before OpenProject runs, since that is when the open dialog
    // asks for it.
    ui.ExpectOpenFileName(path);
    OpenProject(*opened);
    return opened;
}

} // namespace

// Types a well, saves it, opens it into a used document and compares the two. It runs once with
// tool joints and once without, because that option decides which drill string cells may be
// edited.
TEST(ProjectPages, AnOpenedProjectLooksAndBehavesAsTheSameProjectTyped) {
    for (const bool toolJoints : {true, false}) {
        SCOPED_TRACE(toolJoints ? "with tool joints" : "without tool joints");
        TestUserInterface ui;
        ScratchFolder folder;
        auto typed = StartedDocument();
        if (!toolJoints)
            OnOptionsToolJointsNo(*typed); // chosen before typing
        TypeSmallWell(*typed);
        // SaveProjectFile takes no path: the document's own m_strProjectPath names the file. The
        // same path then answers the open dialog.
        typed->m_strProjectPath = folder.File("small well.peng");
        ASSERT_TRUE(SaveProjectFile(*typed));
        auto opened = OpenedCopy(ui, typed->m_strProjectPath);

        PageLookComparison how;
        how.currentCells = false; // the typist's cursor stays where the last cell was typed
        // Returning true leaves a cell out of the comparison. Just the one heading cell is exempt,
        // so the rest of the survey grid is still compared.
        how.skip = [](const std::string& grid, int row, int col) {
            // The survey grid's tool-face heading too: the listing switch an
            // opened project runs writes the listing's own.
            return grid == "m_surveyGrid" && row == 0 && col == 8;
        };
        // The differences are compared as text and not counted, so a failure names the cells that
        // differ.
        EXPECT_EQ(Joined(PageLookDifferences(*typed, *opened, how)), "");

        // What the first edit after opening used to repair, one by one.
        const DrillStringPageData& page = opened->m_drillStringPage;
        const GridModel& string = page.m_drillStringGrid;
        const GridModel& geometry = page.m_wellGeometryGrid;
        EXPECT_EQ(string.TextMatrix(3, 0), "3") << "rows are numbered";
        EXPECT_EQ(geometry.TextMatrix(2, 0), "2");
        // Rows() counts the heading row as well: row 0 is the heading, rows 1 to 3 are components
        // and row 4 is the entry row, which makes 5.
        EXPECT_EQ(string.Rows(), 5) << "the completed drill pipe row is followed by the entry row";
        // The before-edit handlers return true to refuse an edit. Row 2 is the drill collar, which
        // is refused with either tool-joint setting.
        EXPECT_TRUE(OnDrillStringBeforeEdit(page, 2, kStringColTjOd)) << "a drill collar has no tool joints";
        // Row 3 is drill pipe, so here the option decides: with tool joints the handler returns
        // false and the cell can be typed in, without them it returns true.
        EXPECT_EQ(OnDrillStringBeforeEdit(page, 3, kStringColTjOd), !toolJoints);
        EXPECT_TRUE(OnDrillStringBeforeEdit(page, 3, kStringColTotalLength));
        EXPECT_TRUE(OnWellGeometryBeforeEdit(page, 2, kGeometryColTvd)) << "the TVD is computed";
        EXPECT_EQ(geometry.TextMatrix(2, kGeometryColTvd),
                  typed->m_drillStringPage.m_wellGeometryGrid.TextMatrix(2, 3));
        // The comparison with the typed project would also accept two blank cells, so this one is
        // checked for having a value at all.
        EXPECT_FALSE(page.m_rheometerGrid.TextMatrix(6, 1).empty()) << "n from the readings";
        EXPECT_EQ(page.m_rheometerGrid.TextMatrix(7, 1), typed->m_drillStringPage.m_rheometerGrid.TextMatrix(7, 1));
        // OpenedCopy left this grid at column 7 and the survey grid at row 3, so the 1 in both
        // checks shows that opening moved them back.
        EXPECT_EQ(string.LeftCol(), 1) << "the opened project starts at the left";
        EXPECT_EQ(opened->m_surveysPage.m_surveyGrid.TopRow(), 1);
        EXPECT_EQ(string.Row(), 1);
        EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(0, 0), "SN") << "the first component's properties";
    }
}

// The TVD in the well geometry is a computed value, although the file stores it. Opening has to
// work it out again from the surveys and not trust the stored number.
TEST(ProjectPages, AStoredTvdGivesWayToTheOneTheSurveysGive) {
    TestUserInterface ui;
    ScratchFolder folder;
    auto typed = StartedDocument();
    TypeSmallWell(*typed);
    const std::string tvd = typed->m_drillStringPage.m_wellGeometryGrid.TextMatrix(2, kGeometryColTvd);
    // An empty value would turn the search below into two adjacent tabs, which match any blank
    // field, so the test stops here in that case.
    ASSERT_FALSE(tvd.empty());
    // A file whose open-hole TVD was typed over as 1234, which the schematic
    // then drew.
    std::string text = ProjectFileText(*typed);
    // The tabs on both sides make the search match a whole field and not digits inside a longer
    // number.
    const size_t at = text.find("\t" + tvd + "\t");
    ASSERT_NE(at, std::string::npos);
    // The match begins at the leading tab, so the value starts at at + 1. Replacing just
    // tvd.size() characters leaves both tabs in place and the later fields in their positions.
    text.replace(at + 1, tvd.size(), "1234");
    auto opened = OpenedCopy(ui, folder.File("typed over.peng"), &text);
    EXPECT_EQ(opened->m_drillStringPage.m_wellGeometryGrid.TextMatrix(2, kGeometryColTvd), tvd);
}

// Compares an untouched started document with one that was worked in and then emptied by
// NewProject. Nothing is skipped here, unlike in the comparisons after opening.
TEST(ProjectPages, ANewProjectShowsThePagesAsAtStartUp) {
    TestUserInterface ui;
    auto startUp = StartedDocument();
    auto worked = StartedDocument();
    TypeSmallWell(*worked);
    worked->m_drillStringPage.m_drillStringGrid.SetLeftCol(7); // scrolled sideways to the lengths
    worked->m_surveysPage.m_surveyGrid.SetTopRow(3);
    // The current cell is moved too. This comparison keeps the default settings, without the
    // currentCells = false used after opening, so a cursor left at (2, 4) would count as a
    // difference.
    worked->m_drillStringPage.m_wellGeometryGrid.Select(2, 4);
    // The typed well is unsaved, so NewProject asks first. IDNO discards the well and lets the new
    // project go ahead without writing a file.
    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDNO);
    NewProject(*worked);

    // The program starts on a new project: every heading, label and field alike.
    EXPECT_EQ(Joined(PageLookDifferences(*startUp, *worked)), "");
    const GridModel& rheometer = worked->m_drillStringPage.m_rheometerGrid;
    EXPECT_EQ(rheometer.TextMatrix(6, 1), "") << "no n without readings";
    EXPECT_EQ(rheometer.TextMatrix(7, 1), "");
    EXPECT_EQ(worked->m_drillStringPage.m_drillStringGrid.LeftCol(), 1);
    // A new project counts as saved although it has no file yet, so starting or opening another
    // one straight away asks nothing.
    EXPECT_EQ(worked->m_bProjectSaved, 1);
}

// A cement job through an inner string, typed on the cementing page.
TEST(ProjectPages, ACementJobWithAnInnerStringOpensAsTypedAndNewClearsIt) {
    TestUserInterface ui;
    ScratchFolder folder;
    auto typed = StartedDocument();
    TypeSmallWell(*typed);
    TypeDrillStringCell(*typed, 1, kStringColId, "2 1/2"); // a bore in the bottom component
    CementingPageRules rules(*typed);
    // The depths fit the inner string typed below: 9000 less the 80 from shoe to float is 8920,
    // which is the 6000 of DP plus the 2920 of HWDP.
    rules.OnFieldChange(CementingField::StringDepth, "9000");
    rules.OnFieldChange(CementingField::ShoeToFloat, "80");
    // The box is checked before any cell is typed, because without an inner string its grid is
    // shaded read-only, as the checks after NewProject show.
    rules.OnInnerStringCheck(true);
    GridModel& inner = typed->m_cementingPage.m_innerStringGrid;
    // The array counts from 0, while grid row 0 holds headings and column 0 the row number, hence
    // the row - 1 and col - 1 below. The "3" of HWDP goes to row 2, column 3.
    const char* cells[][4] = {{"DP", "5", "4.276", "6000"}, {"HWDP", "5", "3", "2920"}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 4; ++col) {
            // Select, set and after-edit together stand for one typed cell. Setting the text alone
            // would skip the page's rules, which number rows, add the next one and compute the
            // other columns.
            inner.Select(row, col);
            inner.SetTextMatrix(row, col, cells[row - 1][col - 1]);
            rules.OnAfterEditInnerString(row, col);
        }
    GridModel& volumes = typed->m_cementingPage.m_cementVolumeGrid;
    volumes.Select(1, 2);
    volumes.SetTextMatrix(1, 2, "6000");
    rules.OnAfterEditCementVolumes(1, 2);
    // The heading, the two typed rows and a fresh entry row make 4.
    ASSERT_EQ(inner.Rows(), 4);
    // Makes sure there is a capacity to carry over. With a blank one, the equality after opening
    // and the clearing after NewProject would both hold without showing anything.
    ASSERT_FALSE(typed->m_cementingPage.m_strShoeTrackCapacity.empty());
    typed->m_strProjectPath = folder.File("inner string.peng");
    ASSERT_TRUE(SaveProjectFile(*typed));

    auto opened = OpenedCopy(ui, typed->m_strProjectPath);
    PageLookComparison how;
    how.currentCells = false;
    how.skip = [](const std::string& grid, int row, int col) {
        // The first page's entry row keeps the tool-joint shading that typing
        // the bit's bore gave it; the first page's own rules decide that.
        return (grid == "m_surveyGrid" && row == 0 && col == 8) || (grid == "m_drillStringGrid" && row == 4);
    };
    EXPECT_EQ(Joined(PageLookDifferences(*typed, *opened, how)), "");
    const CementingPageData& page = opened->m_cementingPage;
    EXPECT_EQ(page.m_strShoeTrackCapacity, typed->m_cementingPage.m_strShoeTrackCapacity);
    EXPECT_EQ(page.m_innerStringGrid.TextMatrix(2, 0), "2");
    // Shading tells what can be typed in: column 3 was typed and has the default colour, while
    // column 5 is computed and has the read-only one.
    EXPECT_EQ(page.m_innerStringGrid.CellBackColorAt(2, 3), kGridDefaultColor) << "the inner string can be typed in";
    EXPECT_EQ(page.m_innerStringGrid.CellBackColorAt(2, 5), kGridReadOnlyColor);
    EXPECT_EQ(page.m_innerStringGrid.TextMatrix(2, 6), inner.TextMatrix(2, 6));
    // The test typed 6000 into column 2 but nothing into column 3. Its 9000 matches the string
    // depth entered on the page, and the cell is shaded read-only.
    EXPECT_EQ(page.m_cementVolumeGrid.TextMatrix(1, 3), "9000");
    EXPECT_EQ(page.m_cementVolumeGrid.CellBackColorAt(1, 3), kGridReadOnlyColor);

    // NewProject resets the document in place, so the reference page stays valid and shows the
    // cleared page from here on.
    NewProject(*opened); // an opened project is unchanged: no question
    EXPECT_EQ(page.m_strShoeTrackCapacity, "");
    // What remains is the heading and one blank row, which is already numbered "1".
    EXPECT_EQ(page.m_innerStringGrid.Rows(), 2);
    EXPECT_EQ(page.m_innerStringGrid.TextMatrix(1, 0), "1");
    EXPECT_EQ(page.m_innerStringGrid.CellBackColorAt(1, 3), kGridReadOnlyColor) << "no inner string";
    EXPECT_EQ(page.m_cementVolumeGrid.TextMatrix(1, 0), "1");
    EXPECT_EQ(opened->m_bProjectSaved, 1);
}

namespace {

// The engineering page as the engineer sees it: every field's text and
// whether it can be typed in, the boxes, the unit labels and the lists.
std::string EngineeringPageShown(ProjectDocument& doc) {
    // The page is read through its rules and not only from its data, because whether a field is
    // enabled is answered there.
    EngineeringPageRules rules(doc);
    const EngineeringPageData& p = doc.m_engineeringPage;
    std::string shown;
    // Relies on the enumerators running from 0 without gaps up to StandoffValue. One added after
    // it is left out until this bound is moved; the loops over checks, choices and grids work the
    // same way.
    for (int f = 0; f <= static_cast<int>(EngineeringField::StandoffValue); ++f) {
        const auto field = static_cast<EngineeringField>(f);
        shown += "field " + std::to_string(f) + ": " + rules.FieldText(field) +
                 (rules.IsFieldEnabled(field) ? "" : " (disabled)") + "\n";
    }
    for (int c = 0; c <= static_cast<int>(EngineeringCheck::OptimiseStandoff); ++c)
        shown += "check " + std::to_string(c) + ": " + (rules.IsChecked(static_cast<EngineeringCheck>(c)) ? "1" : "0") + "\n";
    for (int c = 0; c <= static_cast<int>(EngineeringChoice::SurveySelection); ++c)
        shown += "choice " + std::to_string(c) + ": " + std::to_string(rules.Choice(static_cast<EngineeringChoice>(c))) + "\n";
    shown += std::string("surge/swab reference ") + (rules.IsSurgeSwabRefEnabled() ? "enabled" : "disabled") + "\n";
    // The labels are written without a name, so their order in this list tells them apart. A new
    // unit label has to be added here to be compared.
    for (const std::string* label :
         {&p.m_strSwDenLabel, &p.m_strEcdAdjLabel, &p.m_strResultDepthLabel, &p.m_strResultFlowLabel,
          &p.m_strBlockWeightLabel, &p.m_strPickUpLabel, &p.m_strSlackOffLabel, &p.m_strWobLabel,
          &p.m_strBitTorqueLabel, &p.m_strSideForceLabel, &p.m_strTndCalcDepthLabel, &p.m_strHydCalcDepthLabel,
          &p.m_strSurfacePressLossLabel, &p.m_strPipeSpeedLabel, &p.m_strOverpullLabel, &p.m_strTndRopLabel,
          &p.m_strWobSlideLabel})
        shown += "label " + *label + "\n";
    // Starts at row 0 and column 0 so that headings are covered, and adds each cell's colour so
    // that a list with the right numbers but the wrong shading still differs.
    for (int g = 0; g <= static_cast<int>(SensitivityGrid::FrictionFactor); ++g) {
        const GridModel& grid = rules.Grid(static_cast<SensitivityGrid>(g));
        for (int row = 0; row < grid.Rows(); ++row)
            for (int col = 0; col < grid.Cols(); ++col)
                shown += "list " + std::to_string(g) + " (" + std::to_string(row) + "," + std::to_string(col) +
                         "): " + grid.TextMatrix(row, col) + " " + std::to_string(grid.CellBackColorAt(row, col)) + "\n";
    }
    return shown;
}

} // namespace

// Fills the engineering page and the drilling data grid in metric units, then saves, opens and
// compares them. The expected values come from the typed document, so the test need not know which
// fields the page's rules change on the way.
TEST(ProjectPages, AMetricProjectReopensWithItsEngineeringAndDrillingDataPages) {
    TestUserInterface ui;
    ScratchFolder folder;
    auto typed = StartedDocument();
    // Metres and bar chosen, the other units chosen as they stand, so that
    // every label shows the commands' words, as after opening.
    OnUnitsLength(*typed, 3);
    OnUnitsPressure(*typed, 2);
    OnUnitsWeight(*typed, 1);
    OnUnitsTorque(*typed, 1);
    OnUnitsFlow(*typed, 1);
    OnUnitsMudWeight(*typed, 1);
    // The well is typed after the units are chosen, so no unit command converts its numbers
    // afterwards.
    TypeSmallWell(*typed);

    EngineeringPageRules rules(*typed);
    for (int c = 0; c <= static_cast<int>(EngineeringCheck::OptimiseStandoff); ++c)
        rules.OnCheck(static_cast<EngineeringCheck>(c), true);
    // Each field gets its own number, for example "10.5" for field 0 and "13.5" for field 3, so
    // two fields swapped in the file are noticed.
    for (int f = 0; f <= static_cast<int>(EngineeringField::StandoffValue); ++f)
        rules.OnFieldChange(static_cast<EngineeringField>(f), std::to_string(10 + f) + ".5");
    rules.OnChoice(EngineeringChoice::HydraulicsModel, 2);
    rules.OnChoice(EngineeringChoice::SurveySelection, 1);
    for (int g = 0; g <= static_cast<int>(SensitivityGrid::FrictionFactor); ++g) {
        const auto which = static_cast<SensitivityGrid>(g);
        GridModel& grid = rules.Grid(which);
        // The friction factor list has two columns to type in, the other lists one.
        const int cols = which == SensitivityGrid::FrictionFactor ? 2 : 1;
        for (int row = 1; row <= 7; ++row)
            for (int col = 1; col <= cols; ++col) {
                grid.Select(row, col);
                // The numbers rise down the list and differ between columns: row 3 gives 151 in
                // column 1 and 152 in column 2.
                grid.SetTextMatrix(row, col, std::to_string(row * 50 + col));
                rules.ApplySensitivityIncrements(which, row, col);
            }
    }

    DrillingDataPageRules drilling(*typed);
    GridModel& data = typed->m_drillingDataPage.m_drillingDataGrid;
    for (int row = 1; row <= 12; ++row) {
        // The first data row exists from the start, so rows are inserted from the second on.
        // InsertAfter works from the selected row, so the row above the new one is selected first.
        if (row > 1) {
            data.Select(row - 1, 1);
            drilling.InsertAfter();
        }
        for (int col = 1; col <= 3; ++col) {
            data.Select(row, col);
            // No two cells share a number: rows are 30 apart and columns 1 apart, so row 2, column
            // 3 holds 1063 and row 3, column 1 holds 1091.
            data.SetTextMatrix(row, col, std::to_string(1000 + row * 30 + col));
            drilling.OnGridAfterEdit(row, col);
        }
    }
    // Twelve data rows and the heading; unlike the drill string grid, this one has no extra entry
    // row.
    ASSERT_EQ(data.Rows(), 13);
    typed->m_strProjectPath = folder.File("metric.peng");
    ASSERT_TRUE(SaveProjectFile(*typed));

    auto opened = OpenedCopy(ui, typed->m_strProjectPath);
    EXPECT_EQ(EngineeringPageShown(*opened), EngineeringPageShown(*typed));
    // Equal labels on both sides could both be in the wrong units, so the metric words are looked
    // for as well.
    EXPECT_NE(opened->m_engineeringPage.m_strSurfacePressLossLabel.find("bar"), std::string::npos);
    EXPECT_NE(opened->m_engineeringPage.m_strHydCalcDepthLabel.find("(m)"), std::string::npos);
    // The count is kept apart from the grids and is not part of EngineeringPageShown, so it needs
    // its own check.
    EXPECT_EQ(opened->m_engineeringPage.m_nFlowRateCount, typed->m_engineeringPage.m_nFlowRateCount);

    const GridModel& reopened = opened->m_drillingDataPage.m_drillingDataGrid;
    // Stops the test on a different row count, so the loops below do not read rows the reopened
    // grid lacks.
    ASSERT_EQ(reopened.Rows(), data.Rows());
    for (int row = 0; row < data.Rows(); ++row)
        for (int col = 0; col < data.Cols(); ++col)
            EXPECT_EQ(reopened.TextMatrix(row, col), data.TextMatrix(row, col)) << row << "," << col;
    EXPECT_EQ(opened->m_bProjectSaved, 1) << "an opened project is unchanged";
}

// The cementing page's volume and schedule tables hold blank rows as the
// engineer left them; each Open and Save keeps them, so the file stays as
// it was written however often it is opened.
TEST(ProjectPages, BlankCementingRowsSurviveOpenAndSave) {
    // The counts include the heading row, so {4, 2} means three volume rows and one schedule row.
    // The unequal pairs, one each way round, show up a count taken from the wrong table.
    const struct {
        int volumeRows;
        int scheduleRows;
    } cases[] = {{4, 2}, {2, 5}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.volumeRows) + " volume rows, " + std::to_string(c.scheduleRows) + " schedule rows");
        TestUserInterface ui;
        ScratchFolder folder;
        auto typed = StartedDocument();
        // The rows are added directly and stay blank, without the page's rules, since the blanks
        // themselves are under test.
        typed->m_cementingPage.m_cementVolumeGrid.SetRows(c.volumeRows);
        typed->m_cementingPage.m_pumpScheduleGrid.SetRows(c.scheduleRows);
        typed->m_strProjectPath = folder.File("blank rows.peng");
        ASSERT_TRUE(SaveProjectFile(*typed));
        // From the first save of an opened copy on, the file no longer changes.
        std::string written;
        // Each round opens the file the round before it wrote and saves over it, so a row gained
        // or lost on each pass would add up and show.
        for (int round = 1; round <= 3; ++round) {
            auto opened = StartedDocument();
            opened->m_bProjectSaved = 1;
            ui.ExpectOpenFileName(typed->m_strProjectPath);
            ASSERT_TRUE(OpenProject(*opened));
            EXPECT_EQ(opened->m_cementingPage.m_cementVolumeGrid.Rows(), c.volumeRows) << round;
            EXPECT_EQ(opened->m_cementingPage.m_pumpScheduleGrid.Rows(), c.scheduleRows) << round;
            ASSERT_TRUE(SaveProjectFile(*opened));
            const std::string again = ReadWholeFile(typed->m_strProjectPath);
            if (round == 1)
                written = again;
            // The form with both end iterators stops at the shorter text, so the lengths may
            // differ. If one text is the start of the other, the offset is the shorter length,
            // which substr still accepts.
            const auto differ = std::mismatch(written.begin(), written.end(), again.begin(), again.end());
            EXPECT_TRUE(again == written) << round << ": differs from byte " << (differ.first - written.begin())
                                          << ": " << written.substr(differ.first - written.begin(), 80);
        }
    }
}
