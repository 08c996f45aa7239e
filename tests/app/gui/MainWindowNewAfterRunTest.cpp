// File > New and File > Open after Calculate > Hydraulics: nothing of the run
// stays, neither on the engineering page nor in the temporary folder.
#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "document/ProjectDocument.h"
#include "input/gui/CMainDlg_Tab3.h"
#include "platform/grid/gui/GridWidget.h"
#include "project/ProjectFile.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Runs a hydraulics calculation in a shown main window, then starts or opens a project and checks
// that the results are gone from the grids, the fields and the disk. The fixture's window and
// document serve both passes of the loop, so the second pass begins with what the first one left
// and refills the document. In each pass the expected messages are queued before the menu action
// that raises them.
class NewAfterRun : public ::testing::Test {
protected:
    void SetUp() override { StartAndShowMainWindow(w, program, temp, 1280, 800); }

    TestUserInterface ui;
    ScratchFolder program, temp, wells;
    // Declared last so that it is destroyed first, while the test interface and the folders still
    // exist.
    CZevuzaZadodazorirDlg w;
};

TEST_F(NewAfterRun, LeavesNoResultsOnTheEngineeringPageOrOnDisk) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "File > Open" : "File > New");
        FillHydraulicsFixtureProject(w.m_doc, temp.Path().string(), w.m_doc.m_nInstanceSlot);
        w.m_doc.m_strProjectPath = wells.File("well.peng");
        // Saved before the run, and outside the temporary folder, so the pass with File > Open has
        // a project to read back.
        ASSERT_TRUE(SaveProjectFile(w.m_doc));
        // Calculate > Hydraulics from the menu, then one stand up on the
        // engineering page.
        ui.ExpectMessage(kNoTripSpeedsWarning);
        ui.ExpectMessage("Hydraulics calculation complete!");
        w.CommandAction(MainCommand::kHydraulics)->trigger();
        QTabBar* bar = w.TabCtrl()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        auto* page = dynamic_cast<CMainDlg_Tab3*>(w.TabCtrl()->Page(2));
        ASSERT_NE(page, nullptr);
        page->DepthSpin()->stepUp();
        // The spin box must leave 0 here, or finding 0 after the command would prove nothing. The
        // file and grid checks below serve the same purpose.
        ASSERT_EQ(page->DepthSpin()->value(), 1);
        ASSERT_TRUE(std::filesystem::exists(w.m_doc.m_strHydDiagResults));
        // This reference and the page pointer are used again after the command, so the test relies
        // on both objects outliving it.
        const GridModel& sections = *page->findChild<GridWidget*>("sectionResultsGrid")->Model();
        ASSERT_FALSE(sections.TextMatrix(1, 1).empty());
        // Marks the document unsaved, which brings up the save question; it is answered with No
        // below.
        w.m_doc.m_bProjectSaved = 0; // the engineer went on working

        ui.ExpectMessage("Current project not saved, do you wish to save now?", IDNO);
        if (open)
            ui.ExpectOpenFileName(wells.File("well.peng"));
        w.CommandAction(open ? MainCommand::kFileOpen : MainCommand::kFileNew)->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(w.TabCtrl()->m_nCurrentPage, 0) << "the project starts on its first page";
        // The command went back to page 0, so the engineering tab is chosen again before its
        // fields are read.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCoreApplication::processEvents();

        for (const std::string* file : {&w.m_doc.m_strHydDiagResults, &w.m_doc.m_strEcdResults,
                                        &w.m_doc.m_strSppResults, &w.m_doc.m_strHydResults})
            EXPECT_FALSE(std::filesystem::exists(*file)) << *file;
        EXPECT_EQ(page->ResultFlowRateCombo()->count(), 0);
        EXPECT_EQ(page->ResultDepthEdit()->text(), "");
        EXPECT_EQ(page->DepthSpin()->value(), 0);
        // Row 1 remains but is blank; it held text before the command.
        EXPECT_EQ(sections.Rows(), 2);
        EXPECT_EQ(sections.TextMatrix(1, 1), "");
        const GridModel& ecd = w.m_doc.m_engineeringPage.m_ecdAtDepthGrid;
        EXPECT_EQ(ecd.TextMatrix(1, 1), "");
        EXPECT_EQ(page->HookloadGrid()->Model()->Rows(), 1);
        EXPECT_EQ(page->TorqueGrid()->Model()->TextMatrix(0, 0), "");
        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QCoreApplication::processEvents();
            w.grab().save(QString::fromUtf8(folder) + (open ? "/open-after-run.png" : "/new-after-run.png"));
        }
    }
}

} // namespace
