// Calculate > BHA Analysis and SAG Correction and Survey Correction Results >
// BHA Analysis / SAG Correction from the main window's menus and tool bar.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "platform/ui/gui/RunModal.h"
#include "survey_analysis/SagFiles.h"
#include "survey_analysis/gui/CSagResultsTable.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Runs the sag correction and its results window from a started main window, before and after
// result files exist. The script adds up a number for each dialog, so one total tells both how
// many opened and whether they were the right ones. Between the two halves the test writes the
// result files itself, so no calculation has to succeed.
class MainWindowSagTest : public ::testing::Test {
protected:
    void SetUp() override { StartAndShowMainWindow(w, program, temp, 1280, 800); }

    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
};

} // namespace

TEST_F(MainWindowSagTest, BothCommandsRunFromTheirMenusAndButtons) {
    for (int id : {MainCommand::kBhaSagCorrection, MainCommand::kBhaSagResults})
        EXPECT_TRUE(w.CommandAction(id)->isEnabled()) << id;
    QAction* runTool = w.ToolBar()->findChild<QAction*>("tool32973");
    QAction* resultsTool = w.ToolBar()->findChild<QAction*>("tool32976");
    ASSERT_NE(runTool, nullptr);
    ASSERT_NE(resultsTool, nullptr);
    EXPECT_TRUE(runTool->isEnabled());
    EXPECT_TRUE(resultsTool->isEnabled());

    int windows = 0;
    ScriptedModals modals([&windows](QDialog& dialog) {
        // A wrong window adds 100, so it cannot pass for a right one: two results tables give 2,
        // one table and a stranger give 101.
        windows += dynamic_cast<CSagResultsTable*>(&dialog) ? 1 : 100;
        return static_cast<int>(QDialog::Accepted);
    });
    // The new project has no hole section, so the run ends in this message and opens no window.
    ui.ExpectMessage("Error: No open hole section present");
    runTool->trigger();
    ui.ExpectMessage("Error: No data generated or results file open in another program");
    resultsTool->trigger();
    EXPECT_EQ(windows, 0);

    SagResults last;
    last.table = {{"", "Inclination", "Sag Correction"}, {"1", "30.0000", "0.1000"}};
    last.graphLines.assign(101, "1.0000\t0.0000\t0.0000\t");
    // Written to the paths held by the document, which is where the results command looks for
    // them.
    ASSERT_TRUE(WriteSagFiles(last, w.m_doc.m_strSagResults, w.m_doc.m_strSagGraphResults));
    resultsTool->trigger();
    w.CommandAction(MainCommand::kBhaSagResults)->trigger();
    EXPECT_EQ(windows, 2);
}
