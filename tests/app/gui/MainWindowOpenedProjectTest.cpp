// A project saved and opened again in the main window is the project saved:
// nothing marked changed, the fluid it was made with still chosen, and the
// program ends without a question.
#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "document/ProjectDocument.h"
#include "input/FluidList.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MainWindowOpenedProject, IsUnchangedKeepsItsFluidAndExitsWithoutAQuestion) {
    TestUserInterface ui;
    ScratchFolder program, temp, wells;
    CZevuzaZadodazorirDlg window;
    StartAndShowMainWindow(window, program, temp, 1280, 800);
    ASSERT_FALSE(HasFatalFailure());
    auto run = [&window](int command) {
        window.CommandAction(command)->trigger();
        QCoreApplication::processEvents();
    };

    // The start-up's engineering and cementing pages carry the labels every
    // new or opened project shows ("WOB Rotate (klbs)", "(bbls/stk)", ...).
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        for (int tab : {2, 4}) {
            window.TabCtrl()->ShowPage(tab);
            QCoreApplication::processEvents();
            window.grab().save(QString::fromUtf8(folder) + QString("/start-up-page-%1.png").arg(tab + 1));
        }
        window.TabCtrl()->ShowPage(0);
    }

    // The job typed and its mud picked from the shipped library.
    ProjectDocument& doc = window.m_doc;
    TypeSmallWell(doc);
    ASSERT_EQ(doc.m_drillStringPage.m_fluidNames.size(), 4u);
    doc.m_drillStringPage.m_nFluidSelection = 1;
    OnFluidListCloseUp(doc);
    ui.ExpectSaveFileName(wells.File("job.peng"));
    run(MainCommand::kFileSaveAs);
    ASSERT_EQ(doc.m_bProjectSaved, 1);

    ui.ExpectOpenFileName(wells.File("job.peng"));
    run(MainCommand::kFileOpen);
    ASSERT_EQ(doc.m_strProjectPath, wells.File("job.peng"));
    EXPECT_EQ(doc.m_bProjectSaved, 1);
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(window.windowTitle(), "job.peng[*] - Zaveza Dozudavidiz");
    auto* fluids = window.findChild<QComboBox*>("fluidCombo");
    ASSERT_NE(fluids, nullptr);
    EXPECT_EQ(fluids->currentText(), "Oil Based Mud 12.5 ppg");
    EXPECT_EQ(doc.m_drillStringPage.m_strMudWeight, "12.500");
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
        window.grab().save(QString::fromUtf8(folder) + "/opened-project-fluid.png");

    run(MainCommand::kFileExit); // a question here would fail the test
    EXPECT_FALSE(window.isVisible());
}

} // namespace
