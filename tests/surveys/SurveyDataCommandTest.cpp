/*
 * Checks the command that resamples a survey into rows 10 length units apart, writes them as
 * TAB-separated text and hands the file to a viewer. A test fills the tables of a SurveyDataRun,
 * queues the messages it expects on a TestUserInterface, calls Run and then reads the captured
 * text through Lines. The viewer's answer decides whether the file is deleted, so the text is
 * captured while the file is being shown. The later tests go through the desktop, the
 * vertical-well rows, a whole ProjectDocument and the rules for offering the commands.
 */
#include "surveys/SurveyDataCommand.h"

#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "tests/engines/surveys/SurveyTestData.h"
#include "tests/support/TestUserInterface.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The order is the file's column order, and the tests index by it: 0 is MD, 1 Inc, 7 the tool
// face, 9 build, 10 turn and 11 the course length.
const std::vector<std::string> kHeadings{"MD (ft)", "Inc", "Azi",  "TVD (ft)",     "NS (ft)",      "EW (ft)",
                                         "VS (ft)", "TF",  "DLS (°/100ft)", "Build (°/100ft)", "Turn (°/100ft)", "CL (ft)"};

// The inputs point at this object's own tables, so a test may assign new contents to them after
// construction, but a copy of the object would still point at the tables of the first one.
struct SurveyDataRun {
    SurveyTable actual = MakeSurveyTable({});
    SurveyTable plan = MakeSurveyTable({});
    ScratchFolder folder;
    SurveyDataInputs inputs;
    std::string shown; // the file's text when it was shown
    bool keepShownFile = false;

    SurveyDataRun() {
        inputs.actualSurveys = &actual;
        inputs.wellPlan = &plan;
        inputs.headings = kHeadings;
        inputs.resultsPath = folder.File("Survey_Data0.txt");
    }
    // Answering true lets the command delete the file once it has been shown, so its text must be
    // read inside the callback.
    void Run() {
        RunSurveyData(inputs, [this](const std::string& path) {
            shown = ReadWholeFile(path);
            return !keepShownFile;
        });
    }
    // The shown file's lines split at TABs (the line end removed).
    std::vector<std::vector<std::string>> Lines() const {
        // Expects each line, the last included, to end in CR LF. Only text followed by a TAB
        // becomes a field, so a row of twelve values gives twelve fields and no empty thirteenth.
        std::vector<std::vector<std::string>> lines;
        size_t start = 0;
        while (start < shown.size()) {
            size_t end = shown.find("\r\n", start);
            std::vector<std::string> fields;
            std::string line = shown.substr(start, end - start);
            size_t from = 0;
            for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
                fields.push_back(line.substr(from, tab - from));
                from = tab + 1;
            }
            EXPECT_EQ(from, line.size()) << "every value is followed by a TAB";
            lines.push_back(fields);
            start = end + 2;
        }
        return lines;
    }
};

} // namespace

TEST(SurveyDataCommand, ResampledSurveyFileIsShownThenDeleted) {
    SurveyDataRun run;
    // The blank last row must end the survey without adding to it: 0 to 1000 ft gives 101 rows,
    // the last at 1000.
    run.actual = MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}, {"500", "10", "20"}, {"1000", "30", "40"}, {"", "", ""}});
    run.Run();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 102u); // headings and 101 rows every 10 ft
    EXPECT_EQ(lines[0], kHeadings);
    for (size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), 12u);
        for (const std::string& value : lines[i]) {
            double number = 0;
            EXPECT_TRUE(ParseWholeDouble(value, number)) << value;
            // Formatting the parsed number again must give the same text, which pins the two
            // decimals: "10.0" would parse but come back as "10.00".
            EXPECT_EQ(value, FormatFixed(number, 2));
        }
    }
    EXPECT_EQ(lines[1][0], "0.00");
    EXPECT_EQ(lines[2][0], "10.00");
    EXPECT_EQ(lines[101][0], "1000.00");
    EXPECT_EQ(lines[101][11], "10.00"); // course length
    EXPECT_FALSE(std::filesystem::exists(run.inputs.resultsPath));
}

TEST(SurveyDataCommand, BuildAndTurnColumnsHoldBuildAndTurn) {
    // From 10 to 30 degrees inclination and from 10 to 50 degrees azimuth over
    // 1000 ft: the rows' build rates add up to the 20 degrees built, their
    // turn rates to the 40 degrees turned (each per 100 ft over 10 ft rows).
    SurveyDataRun run;
    run.actual = MakeSurveyTable({{"0", "10", "10", "0", "0", "0"}, {"1000", "30", "50"}});
    run.Run();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 102u);
    double built = 0, turned = 0;
    for (size_t i = 2; i < lines.size(); ++i) {
        built += CAtof(lines[i][9]) * CAtof(lines[i][11]) / 100.0;
        turned += CAtof(lines[i][10]) * CAtof(lines[i][11]) / 100.0;
        double toolFace = CAtof(lines[i][7]);
        EXPECT_GT(toolFace, 0.0); // building while turning right
        EXPECT_LT(toolFace, 90.0);
    }
    // The tolerance covers the file's rounding: a rate is off by at most 0.005, which over a 10 ft
    // row is 0.0005 degrees, or 0.05 over the 100 rows.
    EXPECT_NEAR(built, 20.0, 0.05);
    EXPECT_NEAR(turned, 40.0, 0.05);
    EXPECT_EQ(lines[1][9], "0.00"); // the first row keeps zeros
}

TEST(SurveyDataCommand, PerThirtyInMetres) {
    SurveyDataRun run;
    run.actual = MakeSurveyTable({{"0", "10", "10", "0", "0", "0"}, {"300", "13", "10"}});
    // Length unit 3 switches the rate's base from 100 to 30; on the base of 100 the same build
    // would read 1.00.
    run.inputs.lengthUnit = 3;
    run.Run();
    auto lines = run.Lines();
    EXPECT_EQ(lines[5][9], "0.30"); // 3 degrees over 300 m, per 30 m
}

TEST(SurveyDataCommand, AssumedVerticalWellDownToTheCalculationDepth) {
    SurveyDataRun run;
    run.inputs.surveySelection = 2;
    run.inputs.tndCalcDepth = "1005";
    TestUserInterface ui;
    ui.ExpectMessage("No surveys entered, assume vertical well", IDOK);
    run.Run();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 102u); // 10, 20, ..., 1000 and 1005
    // The assumed well's rows start at 10, not at 0 as a resampled survey's do.
    EXPECT_EQ(lines[1][0], "10.00");
    EXPECT_EQ(lines[100][0], "1000.00");
    EXPECT_EQ(lines[101][0], "1005.00");
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i][3], lines[i][0]); // TVD = MD
        EXPECT_EQ(lines[i][1], "0.00");
        EXPECT_EQ(lines[i][2], "0.00");
    }
}

TEST(SurveyDataCommand, CancelledVerticalWellQuestionWritesNothing) {
    SurveyDataRun run;
    run.inputs.surveySelection = 2;
    TestUserInterface ui;
    ui.ExpectMessage("No surveys entered, assume vertical well", IDCANCEL);
    run.Run();
    EXPECT_EQ(run.shown, "");
    // A missing file alone would prove little, since Run has a shown file deleted too; the empty
    // text above completes the check.
    EXPECT_FALSE(std::filesystem::exists(run.inputs.resultsPath));
}

// A table with only a blank row counts as having no surveys. The error is reported, yet the file
// is still written and shown with its headings.
TEST(SurveyDataCommand, NoSurveysShowsTheHeadingsAlone) {
    SurveyDataRun run;
    run.actual = MakeSurveyTable({{"", "", ""}});
    TestUserInterface ui;
    ui.ExpectMessage("Error: No surveys");
    run.Run();
    auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], kHeadings);
}

TEST(SurveyDataCommand, TortuosityReachesTheFile) {
    SurveyDataRun run;
    // Both stations have the same inclination, so any departure from 20 comes from the tortuosity:
    // one degree up at the quarter wave, none at the half, one down at three quarters.
    run.actual = MakeSurveyTable({{"0", "20", "20", "0", "0", "0"}, {"100", "20", "20"}});
    run.inputs.tortuosity.m_bTortuosityOn = 1;
    run.inputs.tortuosity.m_dTortuosityPeriod = 40;
    run.Run();
    auto lines = run.Lines();
    // A 40 ft period: a quarter wave at MD 10, half at 20, three quarters at 30.
    EXPECT_EQ(lines[2][1], "21.00");
    EXPECT_EQ(lines[3][1], "20.00");
    EXPECT_EQ(lines[4][1], "19.00");
}

TEST(SurveyDataCommand, UnwritableFileIsReported) {
    SurveyDataRun run;
    run.actual = MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}, {"100", "1", "1"}});
    // The folder is not created, so the file cannot be opened for writing and the viewer gets
    // nothing to show.
    run.inputs.resultsPath = run.folder.File("missing folder/Survey_Data0.txt");
    TestUserInterface ui;
    ui.ExpectMessage("Error: Could not open output file", IDOK, "Zaveza Dozudavidiz");
    run.Run();
    EXPECT_EQ(run.shown, "");
}

TEST(SurveyDataCommand, DesktopStandInKeepsTheFileForTheViewer) {
    SurveyDataRun run;
    run.actual = MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}, {"100", "1", "1"}});
    TestUserInterface ui;
    // Without a viewer argument the file goes to the desktop's program, which may read it after
    // the command has returned, so it must stay on disk.
    RunSurveyData(run.inputs);
    ASSERT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{run.inputs.resultsPath});
    EXPECT_TRUE(std::filesystem::exists(run.inputs.resultsPath));
}

TEST(SurveyDataCommand, ADesktopWithoutAHandlerIsReported) {
    SurveyDataRun run;
    run.actual = MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}, {"100", "1", "1"}});
    TestUserInterface ui;
    ui.m_desktopOpens = false;
    ui.ExpectMessage("Error: No program could open the survey data file " + run.inputs.resultsPath);
    RunSurveyData(run.inputs);
    // No message left pending means that the expected error was really shown.
    EXPECT_EQ(ui.Pending(), 0u);
    EXPECT_TRUE(std::filesystem::exists(run.inputs.resultsPath)) << "kept to be opened another way";
}

TEST(SurveyDataCommand, VerticalWellRowsEndAtTheDepth) {
    struct Case {
        double depth;
        int count;
        double lastMd, beforeLast;
    } cases[] = {{1005, 101, 1005, 1000}, {1000, 100, 1000, 990}, {5, 1, 5, 0}};
    for (const Case& c : cases) {
        int count = -1;
        // Rows count from 1 and column 1 is MD, so the last row sits at index count. A depth off
        // the 10 grid adds one short row: 1005 gives 100 full steps and one of 5, while 1000 gives
        // just 100. For a depth of 5 the row before the last is row 0, at MD 0.
        NumericSurveyTable rows = VerticalWellRows(c.depth, &count);
        EXPECT_EQ(count, c.count) << c.depth;
        EXPECT_EQ(rows[static_cast<size_t>(count)][1], c.lastMd);
        EXPECT_EQ(rows[static_cast<size_t>(count) - 1][1], c.beforeLast);
    }
    TestUserInterface ui;
    ui.ExpectMessage("Error: Survey too long to resample");
    int count = -1;
    // A depth needing far too many rows is refused with a message and a count of 0; starting from
    // -1 shows that the count was really set.
    VerticalWellRows(1e12, &count);
    EXPECT_EQ(count, 0);
}

TEST(SurveyDataCommand, RunsOnTheProjectWithTheChosenSurveySet) {
    ProjectDocument doc;
    ScratchFolder folder;
    doc.m_strTempFolder = folder.Path().string() + "/";
    doc.m_nInstanceSlot = 3;
    // The paths are formed from the folder and the instance slot, so both are set first; slot 3
    // gives Survey_Data3.txt.
    FormTempFilePaths(doc);
    doc.m_nLengthUnit = 3;
    doc.m_engineeringPage.m_surveySelectionCombo = 2; // composite
    doc.m_surveysPage.m_wellPlan = MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}, {"60", "6", "90"}});
    doc.m_surveysPage.m_actualSurveys = MakeSurveyTable({{"", "", ""}});
    doc.m_surveysPage.m_strVsAzimuth = "90";
    // The grid's columns start at 1 and the headings at 0. The file takes these texts as they
    // stand, hence "(ft)" in a project in metres.
    for (int col = 1; col <= 12; ++col)
        doc.m_surveysPage.m_surveyGrid.SetTextMatrix(0, col, kHeadings[static_cast<size_t>(col) - 1]);
    std::string shownPath, shown;
    OnSurveyData(doc, [&](const std::string& path) {
        shownPath = path;
        shown = ReadWholeFile(path);
        return true;
    });
    EXPECT_EQ(shownPath, (folder.Path() / "Survey_Data3.txt").string());
    EXPECT_FALSE(std::filesystem::exists(shownPath));
    // Headings, then rows at 0, 10, ..., 60 m from the plan: 3 degrees per 30 m.
    ASSERT_EQ(std::count(shown.begin(), shown.end(), '\n'), 8);
    EXPECT_EQ(shown.substr(0, shown.find("\r\n")), "MD (ft)\tInc\tAzi\tTVD (ft)\tNS (ft)\tEW (ft)\tVS (ft)\tTF\tDLS (°/100ft)\t"
                                                    "Build (°/100ft)\tTurn (°/100ft)\tCL (ft)\t");
    // The search starts three characters from the end to pass over the final CR LF and find the
    // one before the last row.
    std::string last = shown.substr(shown.rfind("\r\n", shown.size() - 3) + 2);
    EXPECT_EQ(last.substr(0, last.find('\t')), "60.00");
    // Building 6 degrees over 60 m is 3.00 per 30 m. The plan starts vertical, where azimuth has
    // no direction, so going from 0 to 90 must not appear as turn.
    EXPECT_NE(last.find("\t3.00\t3.00\t0.00\t10.00\t\r\n"), std::string::npos) << last; // DLS, build, turn, CL
}

TEST(SurveyDataCommand, OfferedOnTheSurveysPageUnlessRawSurveysAreShown) {
    EXPECT_TRUE(SurveyCommandsEnabled(1, 0));
    EXPECT_TRUE(SurveyCommandsEnabled(1, 1));
    EXPECT_FALSE(SurveyCommandsEnabled(1, 2));
    EXPECT_FALSE(SurveyCommandsEnabled(0, 0));
    EXPECT_FALSE(SurveyCommandsEnabled(2, 1));
}

// The counterpart of the test above: on page 1, listing 2 offers the raw survey commands and
// listings 0 and 1 the ordinary ones, never both.
TEST(SurveyDataCommand, RawSurveyCommandsOnlyWhileTheSurveysPageShowsRawSurveys) {
    const struct {
        int page, listing;
        bool offered;
    } cases[] = {{1, 2, true}, {1, 0, false}, {1, 1, false}, {0, 2, false}, {3, 2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(RawSurveyCommandsEnabled(c.page, c.listing), c.offered) << c.page << " " << c.listing;
}
