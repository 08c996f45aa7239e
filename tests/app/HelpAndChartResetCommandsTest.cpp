/*
 * Checks that the help commands hand the right file, folder or web address to the desktop, and
 * that resetting the charts asks the user first. A TestUserInterface plays the user: a test queues
 * the message it expects, with the answer, before calling the command, then reads
 * m_openedWithDesktop to see what was opened. The commands take only the document and, for online
 * pages, a host, so a TestUserInterface is constructed before each call. The document carries the
 * paths, chart formats and saved flag the checks rely on.
 */
#include "app/ChartResetCommand.h"
#include "app/HelpCommands.h"

#include "document/ChartFormat.h"
#include "document/ProjectDocument.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HelpCommands, TheHelpFileOpensOnlyWhenItIsThere) {
    TestUserInterface ui;
    ScratchFolder program;
    ProjectDocument doc;
    doc.m_strHelpFile = program.File("Zaveza Dozudavidiz Help.html");
    ui.ExpectMessage("Error: Help file cannot be found, ensure help file is in the Zaveza Dozudavidiz install "
                     "directory",
                     IDOK, "Zaveza Dozudavidiz");
    OnHelpHelp(doc);
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());

    WriteWholeFile(doc.m_strHelpFile, "help");
    OnHelpHelp(doc);
    // The list is not cleared between the two calls, so a single entry also shows that the first
    // call opened nothing.
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{doc.m_strHelpFile});
}

TEST(HelpCommands, FoldersAndPagesGoToTheDesktop) {
    ProjectDocument doc;
    // The expected paths below are this text as it stands and with "Manuals" put straight after
    // it, so the trailing slash is needed.
    doc.m_strProgramFolder = "/opt/zaveza/";
    // A full path opens its folder, slash kept: "/jobs/Well 1.peng" gives "/jobs/". A bare file
    // name is handed over whole, and an empty path opens nothing.
    const struct {
        const char* projectPath;
        std::vector<std::string> opened;
    } projects[] = {{"/jobs/Well 1.peng", {"/jobs/"}}, {"Well 1.peng", {"Well 1.peng"}}, {"", {}}};
    for (const auto& p : projects) {
        // A new one for each project, so that the list holds only what this path opened.
        TestUserInterface ui;
        doc.m_strProjectPath = p.projectPath;
        OnHelpProjectFolder(doc);
        EXPECT_EQ(ui.m_openedWithDesktop, p.opened) << p.projectPath;
    }

    TestUserInterface ui;
    OnHelpDocumentationFolder(doc);
    OnHelpInstallFolder(doc);
    ASSERT_EQ(ui.m_openedWithDesktop.size(), 2u);
    EXPECT_EQ(ui.m_openedWithDesktop[0], "/opt/zaveza/Manuals");
    EXPECT_EQ(ui.m_openedWithDesktop[1], "/opt/zaveza/");
}

TEST(HelpCommands, OnlinePagesOpenOnTheConfiguredHost) {
    TestUserInterface ui;
    ProjectDocument doc;
    OpenOnlineDocumentation(doc, "docs.zaveza.test");
    OpenOnlineVideos(doc, "docs.zaveza.test");
    EXPECT_EQ(ui.m_openedWithDesktop, (std::vector<std::string>{
                                          "https://docs.zaveza.test/introduction/",
                                          "https://docs.zaveza.test/introduction/video-guides/training-videos"}));
}

// A build without a documentation host opens the user guide at the chapter
// that holds what the online page would; where no browser opens it, the
// message names the file and the chapter; without the file, the help file's
// own message.
TEST(HelpCommands, WithoutAHostTheGuideOpensAtItsChapter) {
    ScratchFolder program;
    ProjectDocument doc;
    doc.m_strHelpFile = program.File("Zaveza Dozudavidiz Help.html");
    const std::string file = "file://" + doc.m_strHelpFile;
    {
        TestUserInterface ui;
        ui.ExpectMessage("Error: Help file cannot be found, ensure help file is in the Zaveza Dozudavidiz install "
                         "directory");
        OpenOnlineDocumentation(doc, "");
        EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    }
    WriteWholeFile(doc.m_strHelpFile, "help");
    {
        TestUserInterface ui;
        OpenOnlineDocumentation(doc, "");
        OpenOnlineVideos(doc, "");
        EXPECT_EQ(ui.m_openedWithDesktop, (std::vector<std::string>{file + "#contents", file + "#the-example-jobs"}));
    }
    {
        TestUserInterface ui;
        // The desktop now refuses to open anything, which leads to the message although the help
        // file exists.
        ui.m_desktopOpens = false;
        ui.ExpectMessage("This program has no online documentation: the user guide holds it.\nHelp file: " +
                             doc.m_strHelpFile +
                             ", chapter \"The example jobs\".\nNo web browser opened it: open that file in one.",
                         IDOK, "Zaveza Dozudavidiz");
        OpenOnlineVideos(doc, "");
    }
}

class ChartResetTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.ApplyInitialRecordValues();
        // Every slot gets values that differ from the reset ones (title, 0 and 500), so a changed
        // slot and an untouched one can be told apart.
        for (ChartFormat& format : doc.m_chartFormats) {
            format.m_strTitle = "Engineer's title";
            format.m_dXMin = 7.0;
            format.m_dXMax = 9.0;
        }
        // Starts as saved: a confirmed reset must clear this, and a refused one must leave it.
        doc.m_bProjectSaved = 1;
    }
    TestUserInterface ui;
    ProjectDocument doc;
};

TEST_F(ChartResetTest, NoChangesNothing) {
    ui.ExpectMessage("Are you sure you wish to reset all charts", IDNO, "Reset Charts");
    EXPECT_FALSE(OnToolsResetAllCharts(doc));
    for (const ChartFormat& format : doc.m_chartFormats) {
        EXPECT_EQ(format.m_strTitle, "Engineer's title");
        EXPECT_EQ(format.m_dXMax, 9.0);
    }
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST_F(ChartResetTest, YesResetsTheStoredChartsOnly) {
    ui.ExpectMessage("Are you sure you wish to reset all charts", IDYES, "Reset Charts");
    EXPECT_TRUE(OnToolsResetAllCharts(doc));
    for (size_t slot = 0; slot < doc.m_chartFormats.size(); ++slot) {
        const ChartFormat& format = doc.m_chartFormats[slot];
        // Slots 1 to 28 are reset, both ends included: slot 28 goes from 7-9 to 0-500, while slot
        // 0 and any slot past 28 keep 7-9.
        const bool reset = slot >= 1 && slot <= 28;
        EXPECT_EQ(format.m_strTitle, reset ? "Chart Title" : "Engineer's title") << slot;
        EXPECT_EQ(format.m_dXMin, reset ? 0.0 : 7.0) << slot;
        EXPECT_EQ(format.m_dXMax, reset ? 500.0 : 9.0) << slot;
    }
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

} // namespace
