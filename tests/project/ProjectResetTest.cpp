/*
 * Checks what is left of a project after a reset, and what File > New and File > Open clear away.
 * Each test builds a document, gives it its initial record values, fills it or leaves run results
 * on it, and then calls ResetProject, NewProject or OpenProject. The outcome is read from single
 * fields or from the project file text, which covers every stored field at once. The last two
 * tests follow the temperature unit, first through the unit commands and then through a file whose
 * unit field has been emptied.
 */
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "input/UnitCommands.h"
#include "tests/project/FullProjectFixture.h"
#include "tests/project/ProjectTextCompare.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Fills the whole document first, so a default found afterwards was put there by the reset and is
// not left over from construction.
TEST(ProjectReset, NewProjectHasTheNewProjectDefaults) {
    auto d = std::make_unique<ProjectDocument>();
    d->ApplyInitialRecordValues();
    FillFullProject(*d);
    // These values are set after the fill so that they are known: the path must be cleared, while
    // the folder and the precision must survive.
    d->m_strProjectPath = "/wells/A-12.peng";
    d->m_bProjectSaved = 0;
    d->m_strLastFolder = "/wells/";
    d->m_nSagPrecision = 4;
    ResetProject(*d);

    EXPECT_TRUE(d->m_strProjectPath.empty());
    EXPECT_EQ(d->m_bProjectSaved, 1);
    EXPECT_EQ(d->m_strLastFolder, "/wells/"); // kept
    EXPECT_EQ(d->m_nSagPrecision, 4);         // kept
    EXPECT_EQ(d->m_dTndStepInterval, 30.0);   // a new project, unlike start-up's 10.0
    EXPECT_TRUE(d->m_strLogoFile.empty());
    // Asserted and not just expected, because the next line reads the tenth entry, index 9.
    ASSERT_EQ(d->m_bhaSheet.m_bhas.size(), 10u);
    EXPECT_EQ(d->m_bhaSheet.m_bhas[9], (std::vector<std::string>{"BHA #10", "", ""}));
    EXPECT_EQ(d->m_bhaSheet.m_strKb, "0.0");
    for (const SurveyTable* listing :
         {&d->m_surveysPage.m_actualSurveys, &d->m_surveysPage.m_wellPlan, &d->m_surveysPage.m_rawSurveys})
        EXPECT_EQ(listing->size(), 2u);
    // The first row of a listing is part zeros, part blanks: in m_actualSurveys column 4 holds
    // "0.00" while column 1 stays empty, so a blank row or an all-zero row would both be wrong.
    EXPECT_EQ(d->m_surveysPage.m_actualSurveys[1][4], "0.00");
    EXPECT_EQ(d->m_surveysPage.m_wellPlan[1][7], "0.00");
    EXPECT_EQ(d->m_surveysPage.m_rawSurveys[1][20], "0.00");
    EXPECT_EQ(d->m_surveysPage.m_actualSurveys[1][1], "");
    ASSERT_EQ(d->m_jarSizes.size(), 4u);
    EXPECT_EQ(d->m_jarSizes[0], (std::array<double, 3>{36.0, 9.5, 14.75}));
    EXPECT_EQ(d->m_strPipeClasses[2], "Premium Plus");
    EXPECT_EQ(d->m_nLengthUnit, 1);
    EXPECT_EQ(d->m_nIncludeStabilizers, 1);
    EXPECT_EQ(d->m_msaSettings.nLastStation, -1);
    EXPECT_TRUE(d->m_vibrationSamples.empty());
    EXPECT_EQ(d->m_pressureGradients.m_casingLoadData, (std::vector<std::string>{"", ""})) << "no string survives";
    EXPECT_EQ(d->m_drillStringPage.m_nComponentCount, 1);
    EXPECT_EQ(d->m_drillStringPage.m_strCuttingsDensity, "21.7");
    EXPECT_EQ(d->m_drillStringPage.m_componentRecords[2][61], "");
    EXPECT_EQ(d->m_drillStringPage.m_wellGeometryGrid.Rows(), 2);
    EXPECT_EQ(d->m_engineeringPage.m_flowRateGrid.Rows(), 6);
    // Rows 3 and 4 lie on either side of the border between cells that can be typed in and
    // read-only ones, so a border one row off fails one of the two checks.
    EXPECT_EQ(d->m_engineeringPage.m_flowRateGrid.CellBackColorAt(3, 1), kGridDefaultColor);
    EXPECT_EQ(d->m_engineeringPage.m_flowRateGrid.CellBackColorAt(4, 1), kGridReadOnlyColor);
    EXPECT_EQ(d->m_engineeringPage.m_strStandoffValue, "85.0");
    EXPECT_EQ(d->m_drillingDataPage.m_drillingDataGrid.Rows(), 2);
    EXPECT_FALSE(d->m_drillingDataPage.m_drillingDataGrid.ColHidden(4));
    EXPECT_EQ(d->m_cementingPage.m_bIncludeSpacer, 1);
    EXPECT_EQ(d->m_chartFormats[1].m_strTitle, "SPP");
    EXPECT_EQ(d->m_chartFormats[5].m_strXAxisTitle, "AV (ft/min)");
    EXPECT_EQ(d->m_chartFormats[23].m_bYFlags[3], 0);
    EXPECT_EQ(d->m_chartFormats[9].m_dXMax, 500.0);
}

// Compares complete file texts, so a stored field that ResetProject forgets shows up without being
// named here. This catches new fields that the list of defaults in the test above does not
// mention.
TEST(ProjectReset, ResettingAFullProjectWritesTheSameFileAsResettingAnEmptyOne) {
    auto full = std::make_unique<ProjectDocument>();
    full->ApplyInitialRecordValues();
    FillFullProject(*full);
    ResetProject(*full);
    ProjectDocument empty;
    empty.ApplyInitialRecordValues();
    ResetProject(empty);
    // The two differ only in what a reset keeps on purpose; no casing
    // string's texts survive into the new project.
    full->m_nSagPrecision = empty.m_nSagPrecision;
    // Copying a value across takes that field out of the comparison, so a field belongs in this
    // list only if the reset is meant to keep it.
    full->m_nDefaultLineStyle = empty.m_nDefaultLineStyle;
    full->m_nDefaultSeriesColour = empty.m_nDefaultSeriesColour;
    full->m_bAutoChartColours = empty.m_bAutoChartColours;
    full->m_bAutoChartLineStyles = empty.m_bAutoChartLineStyles;
    full->m_bAirDrilling = empty.m_bAirDrilling;
    full->m_dAirStandpipePressure = empty.m_dAirStandpipePressure;
    // Just entry 9 is evened out; the other import columns must come out of the reset the same in
    // both documents.
    full->m_nImportColumns[9] = empty.m_nImportColumns[9];
    full->m_drillingDataPage.m_drillingDataGrid.SetCols(27);
    // Chart slots count from 1 here. Two members of each are evened out, so titles, axis limits
    // and flags are still compared.
    for (int slot = 1; slot <= 28; ++slot) { // label settings and series colours survive a chart reset
        full->m_chartFormats[static_cast<size_t>(slot)].m_nExtra = empty.m_chartFormats[static_cast<size_t>(slot)].m_nExtra;
        full->m_chartFormats[static_cast<size_t>(slot)].m_strLabels = empty.m_chartFormats[static_cast<size_t>(slot)].m_strLabels;
    }
    EXPECT_TRUE(SameProjectText(ProjectFileText(*full), ProjectFileText(empty)));
}

// What a hydraulics and a torque-and-drag run left on the engineering page and
// in the results files, as the engineer would see it before File > New or Open.
namespace {
// Puts recognisable leftovers on the page directly, without running a calculation. Each value
// differs from what a cleared page holds, so anything that survives is seen.
void LeaveRunResults(ProjectDocument& d, const std::string& tempFolder) {
    // The folder must be set before FormTempFilePaths builds the result file names from it; that
    // keeps the files inside the test's scratch folder.
    d.m_strTempFolder = tempFolder;
    FormTempFilePaths(d);
    // Real files are written, because the test later checks that New and Open delete them from
    // disk.
    for (const std::string* file : {&d.m_strHydDiagResults, &d.m_strEcdResults, &d.m_strSppResults})
        WriteWholeFile(*file, "results\r\n");
    EngineeringPageData& p = d.m_engineeringPage;
    p.m_resultFlowRates = {"400.00", "500.00", ""};
    p.m_nResultFlowRateIndex = 1;
    p.m_strResultDepth = "9800.00";
    p.m_nDepthSpinPosition = 2;
    p.m_strHydMaxDepth = "10000.00";
    p.m_hydDepthIndex = {{}, {10000.0, 3.0}, {9900.0, 40.0}};
    p.m_hydFractureNotes = {"Warning: ECD Snapshot @ 500.00(gpm) passes the fracture gradient in open hole from "
                            "9000.00 to 10000.00 ft MD by up to 0.25 ppg"};
    p.m_ecdAtDepthGrid.SetCols(21); // twenty flow rates
    for (int col = 1; col <= 20; ++col) {
        // A cleared page shows just the first result column, so the columns are unhidden here to
        // prove that they get hidden again.
        p.m_ecdAtDepthGrid.SetColHidden(col, false);
        p.m_ecdAtDepthGrid.SetTextMatrix(0, col, "400.00");
        p.m_ecdAtDepthGrid.SetTextMatrix(3, col, "10.84");
    }
    for (GridModel* grid : {&p.m_sectionResultsGrid, &p.m_bitResultsGrid}) {
        grid->SetRows(4);
        grid->SetTextMatrix(3, 2, "123.4");
    }
    // The headings of these two grids are written by the run as well, so they must go too, unlike
    // those of the section and bit results.
    for (GridModel* grid : {&p.m_hookloadGrid, &p.m_torqueGrid}) {
        grid->SetRows(30);
        grid->SetTextMatrix(0, 0, "Depth");
        grid->SetTextMatrix(0, 1, "Rot");
        grid->SetTextMatrix(29, 1, "215.3");
    }
}
} // namespace

// Runs the same checks on both commands, because each has to clear the old run by itself: Open
// must not leave results behind just because the file says nothing about them.
TEST(ProjectReset, NewAndOpenLeaveNothingOfTheLastRun) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "File > Open" : "File > New");
        TestUserInterface ui;
        ScratchFolder folder;
        auto d = std::make_unique<ProjectDocument>();
        d->ApplyInitialRecordValues();
        d->m_strProjectPath = folder.File("saved.peng");
        // Saved before the results are left on the page, so the file holds none of them and
        // opening it cannot bring any back.
        ASSERT_TRUE(SaveProjectFile(*d));
        // The closing slash is added so that file names appended to the folder lie inside it.
        LeaveRunResults(*d, folder.Path().string() + "/");
        // Neither branch queues a save question: LeaveRunResults writes to the page without
        // marking the project as changed.
        if (open) {
            ui.ExpectOpenFileName(folder.File("saved.peng"));
            OpenProject(*d);
        } else {
            NewProject(*d);
        }
        for (const std::string* file : {&d->m_strHydDiagResults, &d->m_strEcdResults, &d->m_strSppResults})
            EXPECT_FALSE(std::filesystem::exists(*file)) << *file;
        const EngineeringPageData& p = d->m_engineeringPage;
        EXPECT_TRUE(p.m_resultFlowRates.empty());
        EXPECT_EQ(p.m_nResultFlowRateIndex, -1);
        EXPECT_EQ(p.m_strResultDepth, "");
        EXPECT_EQ(p.m_nDepthSpinPosition, 0);
        EXPECT_TRUE(p.m_hydDepthIndex.empty());
        // The last run's fracture notes go with its ECD: no other project's
        // chart or report may carry them.
        EXPECT_TRUE(p.m_hydFractureNotes.empty());
        const GridModel& ecd = p.m_ecdAtDepthGrid;
        // The run widened the grid to 21 columns. Clearing brings it back to 16, the heading
        // column and 15 for results.
        EXPECT_EQ(ecd.Cols(), 16);
        EXPECT_FALSE(ecd.ColHidden(1));
        for (int col = 1; col < ecd.Cols(); ++col) {
            // Column 1 stays visible and columns 2 to 15 are hidden; row 0 is included below
            // because the flow rates in the headings belong to the run.
            EXPECT_EQ(ecd.ColHidden(col), col >= 2) << col;
            for (int row = 0; row <= 4; ++row)
                EXPECT_EQ(ecd.TextMatrix(row, col), "") << row << "," << col;
        }
        EXPECT_EQ(ecd.TextMatrix(3, 0), "Clean ECD (ppg)") << "the row headings stay";
        for (const GridModel* grid : {&p.m_sectionResultsGrid, &p.m_bitResultsGrid}) {
            EXPECT_EQ(grid->Rows(), 2);
            EXPECT_EQ(grid->TextMatrix(1, 2), "");
        }
        EXPECT_EQ(p.m_sectionResultsGrid.TextMatrix(0, 1), "Drill String Component") << "headings stay";
        // Here row 0 is all that is left, and it is blank.
        for (const GridModel* grid : {&p.m_hookloadGrid, &p.m_torqueGrid}) {
            EXPECT_EQ(grid->Rows(), 1);
            EXPECT_EQ(grid->TextMatrix(0, 0), "");
            EXPECT_EQ(grid->TextMatrix(0, 1), "");
        }
    }
}

// A new project is one unit system: applying Units > Set API Units to it
// changes no unit and no stored temperature. Its temperatures are degF:
// 60 degF at surface = 15.56 degC ((60 - 32) / 1.8), 1.3 degF per 100 ft.
TEST(ProjectReset, ANewProjectIsInApiUnitsThroughout) {
    auto d = std::make_unique<ProjectDocument>();
    d->ApplyInitialRecordValues();
    FillFullProject(*d);
    ResetProject(*d);
    // Code 2 is Fahrenheit; the next test shows that Celsius is 1.
    EXPECT_EQ(d->m_nTemperatureUnit, 2);
    EXPECT_EQ(d->m_tempGradients.m_strSurfaceTemp, "60.00");
    EXPECT_EQ(d->m_tempGradients.m_strTempGradient, "1.30");
    // Collects the unit codes in one list so that one comparison covers them all. A new kind of
    // unit has to be added here to be checked.
    auto codes = [](const ProjectDocument& p) {
        return std::vector<int>{p.m_nLengthUnit, p.m_nMudWeightUnit, p.m_nFlowUnit,   p.m_nPressureUnit,
                                p.m_nJetSizeUnit, p.m_nWeightUnit,   p.m_nTorqueUnit, p.m_nVolumeUnit,
                                p.m_nTemperatureUnit, p.m_nDiameterUnit};
    };
    const std::vector<int> fresh = codes(*d);
    OnUnitsSetApi(*d);
    EXPECT_EQ(codes(*d), fresh);
    EXPECT_EQ(d->m_tempGradients.m_strSurfaceTemp, "60.00");
    // Shows that the stored number really is taken as degF: if the unit said Celsius already, the
    // command would leave 60.00 as it is.
    OnUnitsTempCelsius(*d);
    EXPECT_EQ(d->m_tempGradients.m_strSurfaceTemp, "15.56");
}

// A file from before the temperature unit was kept holds degC: with the unit's
// field left empty it opens in degC with its own temperatures.
TEST(ProjectReset, AFileThatNamesNoTemperatureUnitOpensInCelsius) {
    ScratchFolder folder;
    auto source = std::make_unique<ProjectDocument>();
    source->ApplyInitialRecordValues();
    ResetProject(*source);
    OnUnitsTempCelsius(*source);
    // Set after the switch to Celsius, since the command converts what is stored: 21.00 entered
    // before it would have become -6.11.
    source->m_tempGradients.m_strSurfaceTemp = "21.00";
    source->m_strProjectPath = folder.File("old.peng");
    ASSERT_TRUE(SaveProjectFile(*source));
    // The unit is field 40 of the options line (the third section's first
    // line), after the "use last BHA item" flag: empty it.
    const std::string text = ReadWholeFile(folder.File("old.peng"));
    std::vector<std::string> lines;
    // The <= keeps the empty piece after a final newline: "a\n" gives "a" and "". Joined again
    // below, the lines then give back the same text.
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    // Sections are divided by lines starting with "#####". The line after the second divider opens
    // the third section, and the loop ends once optionsLine is set.
    int separators = 0;
    size_t optionsLine = 0;
    for (size_t i = 0; i < lines.size() && optionsLine == 0; ++i)
        if (lines[i].rfind("#####", 0) == 0 && ++separators == 2)
            optionsLine = i + 1;
    ASSERT_LT(optionsLine, lines.size());
    std::string& options = lines[optionsLine];
    // Fields count from 0, so stepping past 40 tabs leaves begin on the first character of field
    // 40.
    size_t begin = 0;
    for (int field = 0; field < 40; ++field)
        begin = options.find('\t', begin) + 1;
    const size_t end = options.find('\t', begin);
    // Confirms that the field found holds 1, the code for Celsius, before it is emptied. If the
    // options line gains or loses a field ahead of it, the test stops here.
    ASSERT_EQ(options.substr(begin, end - begin), "1");
    // Just the value goes and the tabs stay, so the fields after it keep their numbers.
    options.erase(begin, end - begin);
    std::string edited;
    for (size_t i = 0; i < lines.size(); ++i)
        edited += lines[i] + (i + 1 < lines.size() ? "\n" : "");
    auto opened = std::make_unique<ProjectDocument>();
    opened->ApplyInitialRecordValues();
    // The reset sets the unit to 2, Fahrenheit, so the 1 expected below has to come from how the
    // reader treats an empty field. The temperature must also stay at 21.00 and not be converted.
    ResetProject(*opened);
    ASSERT_TRUE(ReadProjectFileText(*opened, edited));
    EXPECT_EQ(opened->m_nTemperatureUnit, 1);
    EXPECT_EQ(opened->m_tempGradients.m_strSurfaceTemp, "21.00");
}
