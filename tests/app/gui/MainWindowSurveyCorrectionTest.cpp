// The survey-correction commands from the main window's menus and tool bar:
// BHA analysis and SAG correction, wellpath magnetic interference, their
// results, and the BHA sensitivity analysis.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "platform/ui/gui/RunModal.h"
#include "survey_analysis/SagFiles.h"
#include "survey_analysis/gui/CSagResultsTable.h"
#include "survey_analysis/gui/CSensitivity_Analysis.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QToolBar>
#include <gtest/gtest.h>

// Exercises the survey-correction commands on a new project, where runs are refused with messages,
// and on result files written by the test. Both tests share the fixture's started window and queue
// each expected message just before its trigger. Scripted dialogs are tallied by type, so a single
// number shows both the count and the kind of the windows opened. The order matters in the first
// test: the results files must be written after the refusals and before the results window is
// asked for.
class MainWindowSurveyCorrectionTest : public ::testing::Test {
protected:
    void SetUp() override { StartAndShowMainWindow(w, program, temp, 1280, 800); }

    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
};

TEST_F(MainWindowSurveyCorrectionTest, BothCommandsRunFromTheirMenusAndButtons) {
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
        // Anything but a results table adds 100, so the totals 0 and 2 can only mean none and
        // exactly two results tables.
        windows += dynamic_cast<CSagResultsTable*>(&dialog) ? 1 : 100;
        return static_cast<int>(QDialog::Accepted);
    });
    ui.ExpectMessage("Error: No open hole section present");
    runTool->trigger();
    ui.ExpectMessage("No results: press Calculate first");
    resultsTool->trigger();
    EXPECT_EQ(windows, 0);

    SagResults last;
    last.table = {{"", "Inclination", "Sag Correction"}, {"1", "30.0000", "0.1000"}};
    last.graphLines.assign(101, "1.0000\t0.0000\t0.0000\t");
    // Without these files the two triggers below would have nothing to show; the assertion stops
    // the test if writing fails.
    ASSERT_TRUE(WriteSagFiles(last, w.m_doc.m_strSagResults, w.m_doc.m_strSagGraphResults));
    resultsTool->trigger();
    // The button and the menu action each open the table once, which makes the total 2.
    w.CommandAction(MainCommand::kBhaSagResults)->trigger();
    EXPECT_EQ(windows, 2);
}

TEST_F(MainWindowSurveyCorrectionTest, MagneticsAndSensitivityRunFromTheirMenusAndButtons) {
    for (int id : {MainCommand::kWellpathMagneticInterference, MainCommand::kWellpathMagneticsResults,
                   MainCommand::kBhaSensitivityAnalysis})
        EXPECT_TRUE(w.CommandAction(id)->isEnabled()) << id;
    // The buttons are looked up by object name; a missing one stops the test here, before the
    // triggers below use the pointers unchecked.
    for (const char* tool : {"tool32972", "tool32971", "tool33211"}) {
        QAction* action = w.ToolBar()->findChild<QAction*>(tool);
        ASSERT_NE(action, nullptr) << tool;
        EXPECT_TRUE(action->isEnabled()) << tool;
    }
    int sensitivityWindows = 0;
    ScriptedModals modals([&sensitivityWindows](QDialog& dialog) {
        // Counts 1 for the sensitivity window and 100 for any other, so a window opened by the
        // refused magnetics run would push the total past 1.
        sensitivityWindows += dynamic_cast<CSensitivity_Analysis*>(&dialog) ? 1 : 100;
        return static_cast<int>(QDialog::Rejected);
    });
    // A new project has no magnetic references nor drill string: the engine
    // says so, and that is all the refused run shows.
    ui.ExpectMessage("No reference HL entered\nNo reference Dip entered\nNo sensor offset entered\n"
                     "Not enough drill string components\nSensor inside steel component\n",
                     IDOK, "Zaveza Dozudavidiz");
    w.ToolBar()->findChild<QAction*>("tool32972")->trigger();
    // Nothing may be left waiting: the whole text, five lines in one box, has been shown before
    // the next command is tried.
    EXPECT_EQ(ui.Pending(), 0u);
    // The results command on its own: there are none to show.
    ui.ExpectMessage("No results: press Calculate first");
    w.ToolBar()->findChild<QAction*>("tool32971")->trigger();
    // The sensitivity analysis opens even without a drill string; it accounts for the whole total
    // of 1.
    w.ToolBar()->findChild<QAction*>("tool33211")->trigger();
    EXPECT_EQ(sensitivityWindows, 1);
}
