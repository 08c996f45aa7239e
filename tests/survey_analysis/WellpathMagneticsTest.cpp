#include "input/CalculationInputs.h"
#include "survey_analysis/WellpathMagnetics.h"

#include "document/ProjectDocument.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "tests/support/Fixtures.h"
#include "tests/survey_analysis/SurveyAnalysisFixtureProject.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Three stations: Delta HL at the tolerance (0.3), past it upward and
// downward; Delta Dip past its tolerance (0.5) on the first.
std::string MagFile(int calcType) {
    // The file has three parts: the station table, a line of hashes, and then label and value
    // pairs for the distances, the poles and the reference field. The heading and the station
    // lines end in a tab, so they split into one more, empty column at index 10.
    return "\tMD\tInc\tAzi\tDelta Bz\tDelta Azimuth\tDelta Dip\tDelta HL\tTheoretical Bz\tSCC Delta Azi\t\r\n"
           "1\t1000.00\t60.00\t90.00\t10.00\t0.50\t0.60\t0.30\t20.00\t0.40\t\r\n"
           "2\t1100.00\t61.00\t91.00\t10.00\t0.50\t-0.50\t0.31\t20.00\t0.40\t\r\n"
           "3\t1200.00\t62.00\t92.00\t10.00\t0.50\t0.10\t-0.31\t20.00\t0.40\t\r\n"
           "#####\r\n"
           "L1\t35.00\tL2\t85.00\tL3\t115.00\tL4\t4.00\tL5\t5.00\tL6\t6.00\tL7\t7.00\t\r\n"
           "P1\t415.00\tP2\t200.00\tP3\t300.00\tP4\t400.00\t\r\n"
           "Dip\t65.000\tHL\t50.000\tCalc Type\t" +
           std::to_string(calcType) + "\t\r\n";
}

} // namespace

class WellpathMagneticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.m_strMagSpacingResults = folder.File("Mag_Spacing_Results.xls");
        doc.m_strNmBmp = folder.File("NM.bmp");
        doc.m_surveysPage.m_strSurveyOffset = "55";
        // The viewer is shared by the whole program, so the one it replaces is kept and put back
        // in TearDown. Otherwise later tests would call into a fixture that is gone.
        previous = SetMagneticsResultsViewer([this](MagneticsResultsState& state) {
            if (drive)
                drive(state);
        });
    }
    void TearDown() override { SetMagneticsResultsViewer(std::move(previous)); }

    // Bit, motor, non-magnetic collar holding the sensor, steel collar; an
    // actual-surveys listing of `stations` stations.
    void SetUpRun(int stations) { FillMagneticsRun(doc, stations); }

    ScratchFolder folder;
    TestUserInterface ui;
    ProjectDocument doc;
    // Set by a test to act as the user while the window is open. Left empty, the window opens and
    // closes with nothing done.
    std::function<void(MagneticsResultsState&)> drive;
    MagneticsResultsViewer previous;
};

TEST_F(WellpathMagneticsTest, ResultsShowThePanelAndMarkTheStationsPastTheTolerances) {
    WriteWholeFile(doc.m_strMagSpacingResults, MagFile(1));
    // The checks inside the function run only if the viewer is called, so the flag proves that
    // they did run.
    bool shown = false;
    drive = [&](MagneticsResultsState& state) {
        shown = true;
        const GridModel& grid = state.Grid();
        ASSERT_EQ(grid.Rows(), 4);
        EXPECT_EQ(grid.TextMatrix(2, 1), "1100.00");
        // Column 10 is the empty one made by the tab at the end of the line.
        EXPECT_TRUE(grid.ColHidden(10));
        // The limit itself is still inside: 0.30 keeps the normal colour, while 0.31 and -0.31 are
        // marked, so the size counts and not the sign.
        EXPECT_EQ(grid.CellBackColorAt(1, 7), kMagneticsCellColour); // at the tolerance
        EXPECT_EQ(grid.CellBackColorAt(2, 7), kMagneticsOutsideColour);
        EXPECT_EQ(grid.CellBackColorAt(3, 7), kMagneticsOutsideColour);
        EXPECT_EQ(grid.CellBackColorAt(1, 6), kMagneticsOutsideColour);
        // The dip follows the same rule with its own limit of 0.5: -0.50 is just inside, and 0.60
        // on the first station is outside.
        EXPECT_EQ(grid.CellBackColorAt(2, 6), kMagneticsCellColour);
        EXPECT_EQ(grid.CellBackColorAt(0, 7), kMagneticsCellColour);
        const MagneticsPanel panel = state.Panel();
        EXPECT_EQ(panel.totalField, "HL=50.000(uTesla)");
        EXPECT_EQ(panel.dip, "Dip=65.000(deg)");
        EXPECT_EQ(panel.distances[0], "L1=35.00(ft)");
        // Pole strengths are microweber: 415 uWb for a 6.75 in collar (a pole of
        // 415 mWb would put a thousand times the field at the sensor).
        EXPECT_EQ(panel.poles[0], "P1=415.00(uWb)");
        EXPECT_EQ(panel.sensorOffset, "Sensor Offset=55.00(ft)");
        EXPECT_EQ(state.PoleTexts()[0], "415.00");
    };
    ASSERT_TRUE(OnWellpathMagneticsResults(doc));
    EXPECT_TRUE(shown);
}

TEST_F(WellpathMagneticsTest, TheConfigurationTypeChoosesThePictureAndTheFieldsShown) {
    struct Case {
        int type, picture;
        int distancesShown;
        std::array<bool, 4> polesShown, editsShown;
    } cases[] = {{1, 1, 3, {true, true, false, false}, {true, true, false, false}},
                 {2, 2, 3, {true, true, false, false}, {true, true, false, false}},
                 {3, 3, 5, {true, true, true, false}, {true, true, true, true}},
                 {4, 4, 7, {true, true, true, true}, {true, true, true, true}},
                 {9, 1, 7, {true, true, true, true}, {true, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        WriteWholeFile(doc.m_strMagSpacingResults, MagFile(c.type));
        MagSpacingResults results;
        ASSERT_TRUE(ReadMagSpacingResults(doc.m_strMagSpacingResults, results));
        // The state is built straight from the file's contents, as Panel needs no window.
        const MagneticsPanel panel = MagneticsResultsState(doc, std::move(results)).Panel();
        EXPECT_EQ(panel.picture, c.picture);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(panel.distanceShown[static_cast<size_t>(i)], i < c.distancesShown) << i;
        EXPECT_EQ(panel.poleShown, c.polesShown);
        EXPECT_EQ(panel.poleEditShown, c.editsShown);
    }
}

TEST_F(WellpathMagneticsTest, BeforeAnyRunThereIsNoWindow) {
    drive = [](MagneticsResultsState&) { ADD_FAILURE() << "no window without results"; };
    // No results file has been written in this test, which is how the window knows that nothing
    // was calculated.
    ui.ExpectMessage("No results: press Calculate first", IDOK,
                     "Zaveza Dozudavidiz");
    EXPECT_FALSE(OnWellpathMagneticsResults(doc));
}

TEST_F(WellpathMagneticsTest, PolesTypedAndTickedAreTheProjectsWhenTheWindowCloses) {
    WriteWholeFile(doc.m_strMagSpacingResults, MagFile(4));
    // Set to saved first, so that the drop to 0 at the end shows that the edited poles mark the
    // project as changed.
    doc.m_bProjectSaved = 1;
    drive = [](MagneticsResultsState& state) {
        EXPECT_FALSE(state.Override());
        // Two decimal points, a trailing letter and a negative value are refused, and the pole
        // keeps its earlier 200.00.
        for (const char* refused : {"1.2.3", "4x", "-5"})
            EXPECT_FALSE(state.SetPoleText(1, refused)) << refused;
        EXPECT_EQ(state.PoleTexts()[1], "200.00");
        EXPECT_TRUE(state.SetPoleText(1, "250.5"));
        state.SetOverride(true);
    };
    ASSERT_TRUE(OnWellpathMagneticsResults(doc));
    EXPECT_EQ(doc.m_bComputePoles, 0);
    // All four poles are taken over, not just the typed one: 415, 300 and 400 come from the file,
    // 250.5 from the edit.
    EXPECT_EQ(doc.m_givenPoles, (std::array<double, 4>{415.0, 250.5, 300.0, 400.0}));
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(WellpathMagneticsTest, RecalculateRunsWithTheShownPolesAndRebuildsTheRows) {
    SetUpRun(3);
    drive = [&](MagneticsResultsState& state) {
        ASSERT_EQ(state.Grid().Rows(), 4);
        EXPECT_FALSE(state.Override()); // the poles were calculated
        const std::string calculated = state.PoleTexts()[0];
        ASSERT_TRUE(state.SetPoleText(0, "100"));
        // The listing is cut to one station while the window is open, so the row count shows
        // whether the recalculation reads the project again or reuses its old rows.
        SetUpRun(1);
        state.Recalculate();
        EXPECT_EQ(state.Grid().Rows(), 2); // one station left
        // The typed pole was used for the run although the override was not ticked, and it comes
        // back from the results with two decimals.
        EXPECT_EQ(state.PoleTexts()[0], "100.00");
        EXPECT_EQ(state.Panel().poles[0], "P1=100.00(uWb)");
        EXPECT_NE(calculated, "100.00");
    };
    // The run comes first because it writes the file that the window reads.
    ASSERT_TRUE(RunWellpathMagneticInterference(doc, doc.m_bComputePoles, doc.m_givenPoles));
    ASSERT_TRUE(OnWellpathMagneticsResults(doc));
    EXPECT_EQ(doc.m_bComputePoles, 1); // unticked: the next run calculates them again
}

TEST_F(WellpathMagneticsTest, TheBlankEntryRowIsNoStation) {
    SetUpRun(2);
    // An empty row like the one the listing keeps for typing. It must not become a station at
    // depth 0.
    doc.m_surveysPage.m_actualSurveys.push_back({"", "", "", ""});
    std::vector<std::string> mds;
    drive = [&](MagneticsResultsState& state) {
        for (int r = 1; r < state.Grid().Rows(); ++r)
            mds.push_back(state.Grid().TextMatrix(r, 1));
    };
    ASSERT_TRUE(RunWellpathMagneticInterference(doc, doc.m_bComputePoles, doc.m_givenPoles));
    ASSERT_TRUE(OnWellpathMagneticsResults(doc));
    EXPECT_EQ(mds, (std::vector<std::string>{"1000.00", "1100.00"}));
}

TEST_F(WellpathMagneticsTest, ARefusedRunShowsItsOwnMessageAndKeepsTheEarlierFile) {
    SetUpRun(3);
    // The dip has to be emptied after SetUpRun, which fills in 65.
    doc.m_surveysPage.m_strDipRef = "";
    WriteWholeFile(doc.m_strMagSpacingResults, MagFile(1));
    ui.ExpectMessage("No reference Dip entered\n", IDOK, "Zaveza Dozudavidiz");
    EXPECT_FALSE(RunWellpathMagneticInterference(doc, doc.m_bComputePoles, doc.m_givenPoles));
    // The earlier file is compared whole: a refused run must stop before it opens the file for
    // writing.
    EXPECT_EQ(ReadWholeFile(doc.m_strMagSpacingResults), MagFile(1));
}

TEST_F(WellpathMagneticsTest, ExportsWriteEveryStation) {
    WriteWholeFile(doc.m_strMagSpacingResults, MagFile(1));
    drive = [&](MagneticsResultsState& state) {
        ui.ExpectSaveFileName(folder.File("out.txt"), 1);
        // Exporting without a picture function is allowed; the text file has no use for one.
        state.Export({});
        const std::string text = ReadWholeFile(folder.File("out.txt"));
        EXPECT_EQ(text.substr(0, 9 + 86), "Results\r\n" + std::string(84, '-') + "\r\n");
        EXPECT_NE(text.find("\r\n3\t\t1200.00\t\t"), std::string::npos); // the last station too

        ui.ExpectSaveFileName(folder.File("out.xlsx"), 2);
        // The project's picture path is changed while the window is open, and the export has to
        // pass on the new one.
        doc.m_strNmBmp = folder.File("NM.png");
        state.Export([&](const std::string& path) {
            EXPECT_EQ(path, doc.m_strNmBmp);
            // The function stands in for the drawing of the panel: it leaves a real PNG at the
            // path it is given and returns true to say that the picture is there.
            WriteWholeFile(path, ReadWholeFile(FixturePath("survey_analysis/panel.png")));
            return true;
        });
        // A workbook is a zip archive, which keeps its entry names uncompressed, so the picture's
        // name can be found in the raw bytes.
        EXPECT_NE(ReadWholeFile(folder.File("out.xlsx")).find("xl/media/image1.png"), std::string::npos);
        SheetCells sheet;
        ASSERT_TRUE(ReadWorkbookSheetCells(sheet, folder.File("out.xlsx")));
        ASSERT_EQ(sheet.cells.size(), 4u);
        EXPECT_EQ(sheet.cells[0][0].text, "MD");
        // The line-number column is dropped, so the MD comes first, and it is stored as the number
        // 1200 rather than the text 1200.00.
        EXPECT_EQ(sheet.cells[3][0].text, "1200");
        EXPECT_EQ(sheet.cells[3][0].kind, SheetCellKind::Number);

        ui.ExpectSaveFileName("/nonexistent-folder/out.xlsx", 2);
        ui.ExpectMessage("Error: Could not save output");
        state.Export({});
    };
    ASSERT_TRUE(OnWellpathMagneticsResults(doc));
    // Of the three exports only the saved workbook is opened: the text file is not, and the failed
    // save leaves nothing to open.
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{folder.File("out.xlsx")});
}

// Results older than their inputs say so in the window; the window's own
// Recalculate makes them current again.
TEST_F(WellpathMagneticsTest, ResultsOfAnEarlierRunSaySoUntilRecalculated) {
    SetUpRun(3);
    std::vector<std::string> notes;
    drive = [&](MagneticsResultsState& state) {
        notes.push_back(state.StaleNote());
        // Changed behind the open window's back. The note has to appear at the next call, so it is
        // worked out from the present inputs and not fixed when the window opens.
        doc.m_surveysPage.m_strLatitude = "57.5"; // an input of the run
        notes.push_back(state.StaleNote());
        state.Recalculate();
        notes.push_back(state.StaleNote());
    };
    ASSERT_TRUE(RunWellpathMagneticInterference(doc, doc.m_bComputePoles, doc.m_givenPoles));
    ASSERT_TRUE(OnWellpathMagneticsResults(doc));
    // The three notes were taken before the change, after it and after the recalculation. An empty
    // text means that the results are current.
    EXPECT_EQ(notes, (std::vector<std::string>{"", kStaleResultsNote, ""}));
}
