// Tools > Interpolate, Reset All Charts, the Options prompts and the Help
// menu from the main window's menus and tool bar.

#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "input/gui/CInputDialog.h"
#include "input/gui/CInterpolate.h"
#include "input/gui/CMainDlg_Tab2.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <string>

namespace {

// Triggers main window commands through their QAction objects, then checks what each leaves
// behind: a dialog opened, a message told, a document field changed or a path handed to the
// desktop. The fixture gives each test its own shown window, and the tests read and write its
// m_doc directly. Dialogs go to a scripted handler and messages to ui, so both the handler and the
// expected message are set up before the trigger that needs them.
class MainWindowToolsHelpTest : public ::testing::Test {
protected:
    void SetUp() override { StartAndShowMainWindow(w, program, temp, 1280, 800); }

    // Members are destroyed in reverse order, so the window goes first while ui and the scratch
    // folders still exist.
    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
};

TEST_F(MainWindowToolsHelpTest, InterpolateOnlyFromTheSurveysPage) {
    QAction* interpolate = w.CommandAction(MainCommand::kToolsInterpolate);
    EXPECT_FALSE(interpolate->isEnabled());
    w.TabCtrl()->ShowPage(1);
    EXPECT_TRUE(interpolate->isEnabled());

    QString opened;
    // The handler keeps a reference to opened and stays in place for the whole test, so it would
    // also record a dialog from the second trigger.
    ScriptedModals modals([&](QDialog& dialog) {
        opened = dialog.metaObject()->className();
        return int(QDialog::Rejected);
    });
    // A section azimuth still being typed counts.
    auto* surveys = dynamic_cast<CMainDlg_Tab2*>(w.TabCtrl()->Page(1));
    ASSERT_NE(surveys, nullptr);
    QLineEdit* azimuth = surveys->FieldEdit(SurveyPageField::VsAzimuth);
    azimuth->setFocus();
    // Selecting the old text makes the typed 90 replace it. Nothing presses Enter or moves the
    // focus afterwards, so the command itself has to bring the edit into the document.
    azimuth->selectAll();
    QTest::keyClicks(azimuth, "90");
    interpolate->trigger();
    EXPECT_EQ(opened, "CInterpolate");
    EXPECT_EQ(w.m_doc.m_surveysPage.m_strVsAzimuth, "90");

    // Without this the name from the first trigger would remain and the emptiness check below
    // would fail.
    opened.clear();
    w.m_doc.m_surveysPage.m_nListingSelection = 2;
    ui.ExpectMessage("Error: Interpolation not availible for raw surveys");
    interpolate->trigger();
    EXPECT_TRUE(opened.isEmpty());
    w.TabCtrl()->ShowPage(2);
    EXPECT_FALSE(interpolate->isEnabled());
}

TEST_F(MainWindowToolsHelpTest, PromptsAndChartResetChangeTheProject) {
    w.m_doc.m_dFluidLevel = 12.345;
    w.m_doc.m_bProjectSaved = 1;
    QString title;
    ScriptedModals modals([&](QDialog& dialog) {
        // A cast to a reference throws std::bad_cast if any other kind of dialog turns up.
        auto& prompt = dynamic_cast<CInputDialog&>(dialog);
        title = prompt.windowTitle();
        prompt.ValueEdit()->setText("2500");
        prompt.accept();
        return int(QDialog::Accepted);
    });
    w.CommandAction(MainCommand::kFluidLevel)->trigger();
    EXPECT_EQ(title, "Torque and Drag Fluid level");
    EXPECT_EQ(w.m_doc.m_dFluidLevel, 2500.0);
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 0);
    // These two prompts also receive 2500, but only their opening with a title is checked.
    for (int id : {MainCommand::kPumpSafetyFactor, MainCommand::kRiserBoostRate}) {
        title.clear();
        w.CommandAction(id)->trigger();
        EXPECT_FALSE(title.isEmpty()) << id;
    }

    // The fluid level prompt left the flag at 0, so it is set again to show that the reset clears
    // it too.
    w.m_doc.m_bProjectSaved = 1;
    w.m_doc.m_chartFormats[5].m_strTitle = "Hookloads, well 1";
    ui.ExpectMessage("Are you sure you wish to reset all charts", IDYES, "Reset Charts");
    w.CommandAction(MainCommand::kToolsResetAllCharts)->trigger();
    EXPECT_EQ(w.m_doc.m_chartFormats[5].m_strTitle, "Chart Title");
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 0);
}

TEST_F(MainWindowToolsHelpTest, HelpItemsAndButtonReachTheDesktop) {
    w.m_doc.m_strProjectPath = "/jobs/Well 1.peng";
    // The program folder holds no help file.
    ui.ExpectMessage("Error: Help file cannot be found, ensure help file is in the Zaveza Dozudavidiz install "
                     "directory");
    QAction* button = w.ToolBar()->findChild<QAction*>("tool33035");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    button->trigger();

    // With the help file there, the online pages open (the guide at a
    // chapter in a build without a documentation host).
    WriteWholeFile(w.m_doc.m_strHelpFile, "help");
    // The order here fixes the indexes below: 0 and 1 are the online pages, 3 the install folder,
    // 4 the project folder. A count of five also shows that the earlier button press opened
    // nothing.
    for (int id : {MainCommand::kHelpOnlineDocumentation, MainCommand::kHelpOnlineVideos,
                   MainCommand::kHelpDocumentationFolder, MainCommand::kHelpInstallFolder,
                   MainCommand::kHelpProjectFolder})
        w.CommandAction(id)->trigger();
    ASSERT_EQ(ui.m_openedWithDesktop.size(), 5u);
    EXPECT_EQ(ui.m_openedWithDesktop[3], w.m_doc.m_strProgramFolder);
    // The project folder is the project path up to and including its last slash.
    EXPECT_EQ(ui.m_openedWithDesktop[4], "/jobs/");
    for (int page : {0, 1}) {
        const std::string& address = ui.m_openedWithDesktop[static_cast<std::size_t>(page)];
        // Searching backwards from position 0 can match only at the start, so each comparison is a
        // prefix test.
        EXPECT_TRUE(address.rfind("https://", 0) == 0 || address.rfind("file://" + w.m_doc.m_strHelpFile + "#", 0) == 0)
            << address;
    }

    w.CommandAction(MainCommand::kHelpHelp)->trigger();
    EXPECT_EQ(ui.m_openedWithDesktop.back(), w.m_doc.m_strHelpFile);
}

} // namespace
