#include "torque_drag/TorqueDragCommand.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "base/TextRows.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "surveys/SurveyDataCommand.h"
#include "surveys/SurveySetSelection.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"
#include "torque_drag/TorqueDragResultsFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    if (start < line.size())
        cells.push_back(line.substr(start));
    return cells;
}

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadTextFileLines(path, lines)) << path;
    return lines;
}

class TorqueDragCommandTest : public ::testing::Test {
protected:
    void SetUp() override { FillTorqueDragFixture(doc, folder.Path().string()); }

    void RunToCompletion() {
        ui.ExpectMessage("Torque and Drag calculation complete");
        ASSERT_TRUE(OnTorqueAndDrag(doc));
    }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
};

TEST_F(TorqueDragCommandTest, CompletedRunWritesTheFilesAndFillsTheDrillersGrids) {
    RunToCompletion();
    EXPECT_EQ(ui.Shown().back(), "Zaveza Dozudavidiz: Torque and Drag calculation complete");

    EXPECT_EQ(std::filesystem::path(doc.m_strTndHlResults).filename(), "TND_HL_Results3.txt");
    EXPECT_EQ(std::filesystem::path(doc.m_strMsaData2).filename(), "Buckling_Table3.txt");
    const TorqueDragResultsPaths paths = TorqueDragResultsPathsOf(doc);
    for (const std::string& path :
         {paths.m_strHookloads, paths.m_strTorques, paths.m_strReamingHookloads, paths.m_strReamingTorques,
          paths.m_strApparentWob, paths.m_strApparentOverpull, paths.m_strStretch, paths.m_strWraps,
          paths.m_strExpandableLiners, paths.m_strReamingHookloadsProfile, paths.m_strReamingTorquesProfile,
          paths.m_strFatigue, paths.m_strCasingWear, paths.m_strOffBottomProfile, paths.m_strOnBottomProfile,
          paths.m_strTorquesProfile, paths.m_strSideForces, paths.m_strPressureData, paths.m_strParameters,
          paths.m_strApparentOverpullSnapshot, paths.m_strApparentWobSnapshot, paths.m_strBuckling}) {
        const std::string bytes = FileBytes(path);
        ASSERT_FALSE(bytes.empty()) << path;
        // Windows text: every line ends CRLF.
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << path;
        EXPECT_EQ(bytes.find("\n"), bytes.find("\r\n") + 1) << path;
    }

    // Hookloads: the bit depth, two rotating columns, PU, SO and sliding for
    // each of the two pairs and the helical-buckling weight; row 1 the block.
    const std::vector<std::string> hookloads = Lines(doc.m_strTndHlResults);
    ASSERT_EQ(hookloads.size(), 152u); // headings, the surface, 150 bit depths
    const std::vector<std::string> heading = Cells(hookloads[0]);
    ASSERT_EQ(heading.size(), 10u);
    EXPECT_EQ(heading[0], "Bit Depth (ft)");
    EXPECT_EQ(heading[1], "Rotating Off Bottom (klbs)");
    EXPECT_EQ(heading[2], "Rotating On Bottom (klbs) WOB 10");
    EXPECT_EQ(heading[3], "PU (klbs) @ CH 0.20 OH 0.30");
    EXPECT_EQ(heading[6], "SO (klbs) @ CH 0.25 OH 0.35");
    EXPECT_EQ(heading[7], "Sliding (klbs) @ CH 0.20 OH 0.30 @ 5 WOB");
    EXPECT_EQ(heading[9], "Min wt to Hel buckle (Trip In)(klbs)");
    EXPECT_EQ(hookloads[0].back(), '\t');
    const std::vector<std::string> surface = Cells(hookloads[1]);
    ASSERT_EQ(surface.size(), 10u);
    EXPECT_EQ(surface[0], "0.00");
    EXPECT_EQ(surface[1], "50.00");
    EXPECT_EQ(surface[3], "50.00");
    EXPECT_EQ(surface[5], "50.00");
    EXPECT_EQ(Cells(hookloads.back())[0], "1500.00");

    // Buckling detection: no TAB after a line's last cell.
    const std::vector<std::string> buckling = Lines(doc.m_strMsaData2);
    EXPECT_EQ(buckling[0], "Bit Depth (ft)\tBuckling w/ CH 0.20 OH 0.30\tBuckling w/ CH 0.25 OH 0.35");
    EXPECT_NE(buckling[1].back(), '\t');

    // The driller's grids hold the two files; the columns past them hidden.
    const GridModel& grid = doc.m_engineeringPage.m_hookloadGrid;
    EXPECT_EQ(grid.Rows(), 152);
    EXPECT_EQ(grid.Cols(), 50);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Bit Depth (ft)");
    EXPECT_EQ(grid.TextMatrix(1, 1), "50.00");
    EXPECT_FALSE(grid.ColHidden(9));
    EXPECT_TRUE(grid.ColHidden(10));
    EXPECT_TRUE(grid.ColHidden(49));
    const GridModel& torques = doc.m_engineeringPage.m_torqueGrid;
    EXPECT_EQ(torques.TextMatrix(0, 1), "Off Btm Tq (kftlbs) @ CH 0.20 OH 0.30");
    EXPECT_TRUE(torques.ColHidden(5));

    // The run's tables and texts stay in the document; automatic flow
    // increments take row 3 of the flow-rate list.
    EXPECT_GT(doc.m_tndSummary.size(), 1u);
    EXPECT_EQ(doc.m_strTndText, "450.00");
    // The component tops at the 1500 ft bit depth, for the results table's
    // Component column: each top is the one below less its length; the drill
    // pipe reaches the surface.
    const TextRows expectedTops = {{},
                                   {"Bit", "1499.00"},
                                   {"Collars", "1199.00"},
                                   {"Stabilizer", "1193.00"},
                                   {"HWDP", "593.00"},
                                   {"Drill pipe", "0.00"}};
    EXPECT_EQ(doc.m_tndComponentDepths, expectedTops);
}

TEST_F(TorqueDragCommandTest, StepIntervalBelowOneBecomesTenAndStays) {
    doc.m_dTndStepInterval = 0.5;
    RunToCompletion();
    EXPECT_EQ(doc.m_dTndStepInterval, 10.0);
    EXPECT_EQ(Lines(doc.m_strTndHlResults).size(), 152u);
}

// A calculation depth a hair past the deepest station, as a converted depth
// reads (12,000 ft is 3,657.6000000000004 m against a station written
// 3,657.60 m), is at the station: bit depths every 10 ft down to 2,000 ft,
// where the run said "Calculation depth exceeds maximum survey depth".
TEST_F(TorqueDragCommandTest, ACalculationDepthAHairPastTheDeepestStationIsAtIt) {
    doc.m_engineeringPage.m_strTndCalcDepth = "2000.0000000000005";
    RunToCompletion();
    const std::vector<std::string> lines = Lines(doc.m_strTndHlResults);
    EXPECT_EQ(lines.size(), 202u) << "the headings and 200 bit depths";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Cells(lines.back())[0], "2000.00");
}

TEST_F(TorqueDragCommandTest, FlowRateRowAndUnit) {
    struct Case {
        int manual;
        int flowUnit;
        const char* row1;
        const char* expected;
    } cases[] = {{1, 1, "275", "275.00"}, {0, 1, "275", "450.00"}, {1, 2, "100", "100.00"}};
    for (const Case& c : cases) {
        doc.m_engineeringPage.m_bManualFlowIncrement = c.manual;
        doc.m_nFlowUnit = c.flowUnit;
        doc.m_engineeringPage.m_flowRateGrid.SetTextMatrix(1, 1, c.row1);
        RunToCompletion();
        EXPECT_EQ(doc.m_strTndText, c.expected) << c.manual << " " << c.flowUnit;
    }
}

TEST(TorqueDragVerticalWell, StationsEveryStepAndOneAtTheDepth) {
    int count = 0;
    const NumericSurveyTable rows = VerticalWellRows(1005.0, &count, 10.0);
    EXPECT_EQ(count, 101);
    ASSERT_EQ(rows.size(), 102u);
    EXPECT_EQ(rows[100][1], 1000.0);
    EXPECT_EQ(rows[101][1], 1005.0);
    EXPECT_EQ(rows[101][4], 1005.0);
    VerticalWellRows(1000.0, &count, 10.0);
    EXPECT_EQ(count, 100);
}

TEST_F(TorqueDragCommandTest, SnapshotLeavesTheDrillingFilesAndShowsNoCompletion) {
    RunToCompletion();
    const std::string hookloads = FileBytes(doc.m_strTndHlResults);
    const std::string torques = FileBytes(doc.m_strTndTqResults);
    const std::string liners = FileBytes(doc.m_strTndExpandLinersResults);
    const size_t shown = ui.Shown().size();
    doc.m_engineeringPage.m_strTndRpm = "120";
    EXPECT_TRUE(OnTorqueAndDragSnapshot(doc));
    EXPECT_EQ(ui.Shown().size(), shown);
    EXPECT_EQ(doc.m_bSnapshotRun, 0);
    EXPECT_EQ(FileBytes(doc.m_strTndHlResults), hookloads);
    EXPECT_EQ(FileBytes(doc.m_strTndTqResults), torques);
    EXPECT_EQ(FileBytes(doc.m_strTndExpandLinersResults), liners);

    // Without any drilling-mode file the snapshot stays silent too.
    std::filesystem::remove(doc.m_strTndHlResults);
    EXPECT_FALSE(OnTorqueAndDragSnapshot(doc));
    EXPECT_EQ(ui.Shown().size(), shown);
    EXPECT_EQ(doc.m_engineeringPage.m_hookloadGrid.Rows(), 1);
}

TEST_F(TorqueDragCommandTest, UnwritableFolderStopsAtTheFirstFileAndLeavesTheGridsEmpty) {
    RunToCompletion();
    doc.m_strTempFolder = (folder.Path() / "missing").string() + "/";
    FormTempFilePaths(doc);
    ui.ExpectMessage("Error: Could not open output file");
    EXPECT_FALSE(OnTorqueAndDrag(doc));
    EXPECT_EQ(ui.Shown().back(), "Zaveza Dozudavidiz: Error: Could not open output file");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
    EXPECT_EQ(doc.m_engineeringPage.m_hookloadGrid.Rows(), 1);
    EXPECT_EQ(doc.m_engineeringPage.m_hookloadGrid.TextMatrix(0, 0), "");
    EXPECT_EQ(doc.m_engineeringPage.m_torqueGrid.Rows(), 1);
}

TEST_F(TorqueDragCommandTest, RunErrorsLeaveTheGridsEmptyAndReportNoCompletion) {
    RunToCompletion();
    doc.m_drillStringPage.m_strMudWeight = "";
    ui.ExpectMessage("No mud weight entered\n");
    EXPECT_FALSE(OnTorqueAndDrag(doc));
    EXPECT_EQ(doc.m_engineeringPage.m_hookloadGrid.Rows(), 1);
    EXPECT_EQ(doc.m_engineeringPage.m_torqueGrid.TextMatrix(0, 0), "");
}

// The fixture's listing without its station at MD 0 and with the page's
// blank entry row below: above its first station (1,000 ft, vertical) the
// hole hangs straight from the surface, and every bit depth gives the same
// hook loads and torques as the listing tied to the surface.
TEST_F(TorqueDragCommandTest, AListingStartingBelowTheSurfaceHangsStraightFromIt) {
    RunToCompletion();
    const TorqueDragResultsPaths paths = TorqueDragResultsPathsOf(doc);
    const std::vector<std::string> files = {paths.m_strHookloads, paths.m_strTorques, paths.m_strReamingHookloads,
                                            paths.m_strReamingTorques};
    std::vector<std::string> tiedToTheSurface;
    for (const std::string& path : files)
        tiedToTheSurface.push_back(FileBytes(path));
    SurveyTable& surveys = doc.m_surveysPage.m_actualSurveys;
    surveys.erase(surveys.begin() + 1);
    surveys.push_back(SurveyTableRow(40));
    RunToCompletion();
    for (size_t k = 0; k < files.size(); ++k)
        EXPECT_EQ(FileBytes(files[k]), tiedToTheSurface[k]) << files[k];
    EXPECT_EQ(Lines(doc.m_strTndHlResults).size(), 152u);
}

// Actual surveys and well plan that hold no row at all (not even the
// listing's heading): in the composite listing the engineer is asked, and
// OK runs a vertical well down to the calculation depth, 1,500 ft in steps
// of 10 ft, and says it is done (it stopped without a word); Cancel stops.
// With the actual surveys chosen alone there is no question, and the run
// says there are no surveys.
TEST_F(TorqueDragCommandTest, EmptyListingsAreAVerticalWellOrSaySo) {
    doc.m_surveysPage.m_actualSurveys.clear();
    doc.m_surveysPage.m_wellPlan.clear();
    doc.m_engineeringPage.m_surveySelectionCombo = kCalcCompositeListing;
    ui.ExpectMessage("No surveys entered, assume vertical well", IDOK);
    RunToCompletion();
    const std::vector<std::string> hookloads = Lines(doc.m_strTndHlResults);
    ASSERT_EQ(hookloads.size(), 152u) << "the heading and 151 bit depths from 0 to 1,500 ft";
    EXPECT_EQ(Cells(hookloads.back()).at(0), "1500.00");

    ui.ExpectMessage("No surveys entered, assume vertical well", IDCANCEL);
    EXPECT_FALSE(OnTorqueAndDrag(doc));

    doc.m_engineeringPage.m_surveySelectionCombo = kCalcActualSurveys;
    ui.ExpectMessage("Error: No surveys");
    EXPECT_FALSE(OnTorqueAndDrag(doc));
    ui.VerifyAllUsed();
}

// A station mistyped 99,999,999 ft deep: the resampling's refusal is the
// only message.
TEST_F(TorqueDragCommandTest, AListingTheResamplingRefusesEndsTheCommand) {
    doc.m_surveysPage.m_actualSurveys[3][1] = "99999999";
    ui.ExpectMessage("Error: Survey too long to resample");
    EXPECT_FALSE(OnTorqueAndDrag(doc));
    EXPECT_EQ(ui.Shown().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(doc.m_strTndHlResults));
}

} // namespace

namespace {

TEST_F(TorqueDragCommandTest, TensileWarningComesAfterTheFilesAndBeforeTheCompletion) {
    doc.m_drillStringPage.m_componentRecords[5][5 + 11] = "1"; // drill pipe tensile yield, klbs
    ui.ExpectMessage("Warning pipe tensile limit exceeded");
    RunToCompletion();
    const std::vector<std::string>& shown = ui.Shown();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "Zaveza Dozudavidiz: Warning pipe tensile limit exceeded");
    EXPECT_TRUE(std::filesystem::exists(doc.m_strMsaData2));
}

TEST_F(TorqueDragCommandTest, CentralisedCasingInMetresHasTheStandoffFilePerTwelveMetres) {
    doc.m_nLengthUnit = 3;
    MakeCentralisedCasing(doc.m_drillStringPage.m_componentRecords[5]);
    RunToCompletion();
    const std::vector<std::string> standoff = Lines(doc.m_strStandoffData);
    ASSERT_FALSE(standoff.empty());
    const std::vector<std::string> heading = Cells(standoff[0]);
    EXPECT_EQ(heading[0], "Depth(m)");
    EXPECT_NE(std::find(heading.begin(), heading.end(), "Side Force (klbs)/12m"), heading.end()) << standoff[0];
    EXPECT_EQ(Cells(Lines(doc.m_strTndHlResults)[0])[0], "Bit Depth (m)");
}

} // namespace
