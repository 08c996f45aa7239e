// File > Export BHA and File > Import BHA driven from the main window's menu:
// a drill string carried from one project to the next, the two items greyed
// away from the first page, and File > New cancelled at its question.
#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "document/ProjectDocument.h"
#include "input/gui/CMainDlg_Tab1.h"
#include "platform/grid/gui/GridWidget.h"
#include "project/ProjectFile.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QMenu>
#include <QPoint>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Drives the main window's menu actions as a user would and checks the drill string grid, the
// saved flag and the files that result. Each test gets a fresh window from SetUp; dialog answers
// are queued in the shared test user interface before the command that asks for them is run, since
// the command finishes inside that call. Checks then read the grid behind the first page or the
// window's document. Pictures are taken only when ZZ_SCREENSHOT_DIR is set, so the checks don't
// depend on them.
class BhaInMainWindow : public ::testing::Test {
protected:
    void SetUp() override { StartAndShowMainWindow(window, program, temp, 1280, 800); }

    // Clicks the tab itself instead of calling the page switch, so the change goes through the
    // same signals as a user's click.
    void ShowTab(int index) {
        QTabBar* bar = window.TabCtrl()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCoreApplication::processEvents();
    }
    void Run(int command) {
        window.CommandAction(command)->trigger();
        QCoreApplication::processEvents();
    }
    void Screenshot(const char* name) {
        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QCoreApplication::processEvents();
            window.grab().save(QString::fromUtf8(folder) + "/" + name);
        }
    }
    // Reads the model behind the page's own grid widget, so a check sees what the page is showing,
    // not a separate copy in the test.
    const GridModel& ShownDrillString() {
        auto* page1 = dynamic_cast<CMainDlg_Tab1*>(window.TabCtrl()->Page(0));
        EXPECT_NE(page1, nullptr);
        return *page1->DrillStringGrid()->Model();
    }

    // Members are destroyed in reverse order: the window goes first, while the folders and the
    // user interface declared above it still exist.
    TestUserInterface ui;
    ScratchFolder program, temp, wells;
    CZevuzaZadodazorirDlg window;
};

TEST_F(BhaInMainWindow, ADrillStringGoesFromOneProjectToTheNext) {
    // This document stays outside the window, which gets the well only through a.peng; it serves
    // below as the expected values.
    auto typed = StartedDocument();
    TypeSmallWell(*typed);
    typed->m_strProjectPath = wells.File("a.peng");
    ASSERT_TRUE(SaveProjectFile(*typed));

    ui.ExpectOpenFileName(wells.File("a.peng"));
    Run(MainCommand::kFileOpen);
    ASSERT_EQ(ShownDrillString().TextMatrix(3, kStringColDescription), "5 DP");
    ui.ExpectSaveFileName(wells.File("string.bha"));
    Run(MainCommand::kFileExportBha);
    ASSERT_TRUE(std::filesystem::exists(wells.File("string.bha")));

    // Opened and exported, the project is unchanged: New asks nothing.
    Run(MainCommand::kFileNew);
    // The empty row proves that New cleared the string, so the matches below can come only from
    // the import.
    EXPECT_EQ(ShownDrillString().TextMatrix(1, kStringColDescription), "");

    ui.ExpectOpenFileName(wells.File("string.bha"));
    ui.ExpectMessage("BHA import succesful!");
    Run(MainCommand::kFileImportBha);
    const GridModel& shown = ShownDrillString();
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 10; ++col)
            EXPECT_EQ(shown.TextMatrix(row, col), typed->m_drillStringPage.m_drillStringGrid.TextMatrix(row, col))
                << row << "," << col;
    // The import must restore cell colours as well as text: row 3 is open for tool joints, row 2
    // is read-only.
    EXPECT_EQ(shown.CellBackColorAt(3, kStringColTjOd), kGridDefaultColor) << "drill pipe takes tool joints";
    EXPECT_EQ(shown.CellBackColorAt(2, kStringColTjOd), kGridReadOnlyColor);
    EXPECT_EQ(window.m_doc.m_bProjectSaved, 0);
    EXPECT_TRUE(window.m_doc.m_strProjectPath.empty()) << "the new project still has no file";
    Screenshot("bha-imported.png");

    // The imported string is the new project's own: Save As writes it there.
    ui.ExpectSaveFileName(wells.File("b.peng"));
    Run(MainCommand::kFileSaveAs);
    // The tab after the name ties the match to a whole grid cell, not to a longer description.
    EXPECT_NE(ReadWholeFile(wells.File("b.peng")).find("5 DP\t"), std::string::npos);
}

TEST_F(BhaInMainWindow, TheBhaItemsWorkOnlyOnTheDrillStringPage) {
    const int items[] = {MainCommand::kFileExportBha, MainCommand::kFileImportBha};
    for (int id : items)
        EXPECT_TRUE(window.CommandAction(id)->isEnabled()) << id;
    ShowTab(1);
    for (int id : items)
        EXPECT_FALSE(window.CommandAction(id)->isEnabled()) << id;
    // No answer is queued, because QAction ignores trigger() while it is disabled.
    Run(MainCommand::kFileImportBha); // greyed: no dialog opens
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        // The File menu as the engineer opens it on the surveys page.
        auto* file = qobject_cast<QMenu*>(window.CommandAction(MainCommand::kFileImportBha)->parent());
        ASSERT_NE(file, nullptr);
        // popup() returns at once, where exec() would block until the menu closed; the short wait
        // lets it paint before the grab.
        file->popup(window.mapToGlobal(QPoint(10, 30)));
        QTest::qWait(50);
        file->grab().save(QString::fromUtf8(folder) + "/bha-greyed-on-surveys-page.png");
        file->close();
    }
    ShowTab(0);
    for (int id : items)
        EXPECT_TRUE(window.CommandAction(id)->isEnabled()) << id;
}

TEST_F(BhaInMainWindow, NewCancelledAtTheQuestionKeepsTheChangedProject) {
    ScratchFolder files;
    // The row has 7 + 53 = 60 tabs, so 61 fields, all empty after the 90.
    WriteWholeFile(files.File("dc.bha"), "ENG BHA\r\nDC\t6.75\t2.8125\t\t\t100\t9\t90" + std::string(53, '\t') +
                                             "\r\n#####\r\n");
    ui.ExpectOpenFileName(files.File("dc.bha"));
    ui.ExpectMessage("BHA import succesful!");
    Run(MainCommand::kFileImportBha);
    // New asks its question only about unsaved changes, so the import must have cleared this flag
    // first.
    ASSERT_EQ(window.m_doc.m_bProjectSaved, 0);

    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDCANCEL);
    Run(MainCommand::kFileNew);
    EXPECT_EQ(ShownDrillString().TextMatrix(1, kStringColDescription), "DC");
    EXPECT_EQ(ShownDrillString().TextMatrix(1, kStringColTotalLength), "90.00");
    EXPECT_EQ(window.m_doc.m_bProjectSaved, 0);
}

} // namespace
