// The wellpath views from the main window's Plots and TAD Results menus and
// their tool buttons.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "charts/gui/C3DChart.h"
#include "charts/gui/CChartResults2.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QToolBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Triggers the wellpath views twice, first on a project without stations and then on a two-station
// plan, and compares the ordered list of windows they opened. Each message is queued just before
// the trigger that should raise it. The list is never cleared, so the second comparison still
// begins with the window of the first.
TEST(MainWindowPlots, ViewsRunFromTheirMenusAndButtons)
{
    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
    StartAndShowMainWindow(w, program, temp, 1280, 800);
    for (int id : {MainCommand::kPlanView, MainCommand::kSectionView, MainCommand::k3DView, MainCommand::kDoglegChart})
        EXPECT_TRUE(w.CommandAction(id)->isEnabled()) << id;

    std::vector<std::string> opened;
    ScriptedModals modals([&opened](QDialog& dialog) {
        opened.push_back(dynamic_cast<C3DChart*>(&dialog)          ? "3D"
                         : dynamic_cast<CChartResults2*>(&dialog) ? "chart"
                                                                   : "other");
        return int(QDialog::Accepted);
    });
    // A new project has no station: the 3D view opens empty, the others say so.
    ui.ExpectMessage("Error: No surveys entered");
    w.ToolBar()->findChild<QAction*>("tool32946")->trigger();
    ui.ExpectMessage("Error: No surveys present");
    w.ToolBar()->findChild<QAction*>("tool32947")->trigger();
    ui.ExpectMessage("Error: No dogleg data");
    w.CommandAction(MainCommand::kDoglegChart)->trigger();
    // No message is queued for this button: it is the one that opens the 3D view, the single entry
    // expected below.
    w.ToolBar()->findChild<QAction*>("tool33159")->trigger();
    EXPECT_EQ(opened, (std::vector<std::string>{"3D"}));

    // Has to be a reference, so that the assignment fills the document the window draws from and
    // not a local copy.
    SurveyTable& plan = w.m_doc.m_surveysPage.m_wellPlan;
    // Row 0 is the heading row; the stations follow, at depth 0 and at depth 1000 with inclination
    // 10 and azimuth 45.
    plan = {SurveyTableRow(13), {"1", "0", "0", "0", "0.00", "0.00", "0.00"}, {"2", "1000", "10", "45"}};
    w.CommandAction(MainCommand::kPlanView)->trigger();
    w.CommandAction(MainCommand::kSectionView)->trigger();
    w.CommandAction(MainCommand::kDoglegChart)->trigger();
    EXPECT_EQ(opened, (std::vector<std::string>{"3D", "chart", "chart", "chart"}));
}
