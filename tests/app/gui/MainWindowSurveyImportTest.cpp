/*
 * Runs the survey import from the real main window, once through its File menu item and once
 * through the tool button. Nothing blocks: the file name and the overwrite warning are answered
 * from a queue in the scripted user interface, and the import dialog goes to a modal interceptor
 * that types and clicks in it and hands back its result. Each test therefore installs the
 * interceptor and queues the answers before it triggers the command, then checks the survey grid
 * and the saved flag in the window's document.
 */
#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "input/gui/CMainDlg_Tab2.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "platform/ui/gui/RunModal.h"
#include "project/SurveyImport.h"
#include "project/gui/CSurveyimport.h"
#include "tests/support/Fixtures.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The main window on its "Surveys" tab, the import dialog driven as a user
// drives it: a start row typed, then Import (or Cancel).
class SurveyImportWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
            WriteWholeFile(program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
        // The catalogue copies and both folders are in place before OnInitDialog, which starts the
        // window up on them.
        w.m_doc.m_strProgramFolder = program.Path().string() + "/";
        w.m_doc.m_strTempFolder = temp.Path().string() + "/";
        ASSERT_TRUE(w.OnInitDialog());
        w.resize(1280, 800);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTabBar* bar = w.TabCtrl()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        w.m_doc.m_nLengthUnit = 3;
        // Set last, so that a 0 seen later comes from the import and not from this preparation.
        w.m_doc.m_bProjectSaved = 1;
    }
    // The installed lambda captures this, so it has to be out before the fixture is destroyed.
    void TearDown() override { SetModalInterceptor(previous); }

    void DriveDialog(const QString& startRow, bool cancel) {
        // Call this once per test: a second call would keep the first lambda in previous, and
        // TearDown would put that one back.
        previous = SetModalInterceptor([this, startRow, cancel](QDialog& dialog) {
            auto* import = qobject_cast<CSurveyimport*>(&dialog);
            EXPECT_NE(import, nullptr);
            // ASSERT_NE would return without a value, which a lambda returning int does not allow.
            if (!import)
                return static_cast<int>(QDialog::Rejected);
            titles << dialog.windowTitle();
            dialog.show();
            if (cancel) {
                dialog.reject();
                return dialog.result();
            }
            QLineEdit* start = import->StartRowEdit();
            // Typing then replaces whatever row number the field holds instead of adding to it.
            start->selectAll();
            QTest::keyClicks(start, startRow);
            if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
                QCoreApplication::processEvents();
                dialog.grab().save(QString::fromUtf8(folder) + "/survey-import-dialog.png");
            }
            QTest::mouseClick(import->ImportButton(), Qt::LeftButton);
            return dialog.result();
        });
    }

    QAction* MenuItem() const {
        for (QAction* action : w.menuBar()->findChildren<QAction*>(QString("command%1").arg(MainCommand::kFileImportSurvey)))
            return action;
        return nullptr;
    }

    ScriptedUserInterface ui{[](const std::string& what) { ADD_FAILURE() << what; }};
    ScratchFolder program, temp;
    // Declared after ui and the folders, so it is destroyed before them.
    CZevuzaZadodazorirDlg w;
    QStringList titles;
    ModalInterceptor previous;
};

} // namespace

TEST_F(SurveyImportWindowTest, FileImportSurveyFillsTheSurveysPage) {
    QAction* item = MenuItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    DriveDialog("3", false);
    ui.ExpectOpenFileName(FixturePath("surveys/iscwsa1_survey.csv"), 3);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    item->trigger();
    ui.VerifyAllUsed();
    EXPECT_EQ(titles, QStringList{"Import Survey"});
    const GridModel& grid = w.m_doc.m_surveysPage.m_surveyGrid;
    ASSERT_EQ(grid.Rows(), 270);
    EXPECT_EQ(grid.TextMatrix(268, 4), "3521.06");
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 0);
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        w.grab().save(QString::fromUtf8(folder) + "/main-window-imported-surveys.png");
    }
}

TEST_F(SurveyImportWindowTest, TheToolButtonRunsItTooAndCancelChangesNothing) {
    QAction* tool = w.ToolBar()->findChild<QAction*>("tool33132");
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isEnabled());
    EXPECT_EQ(tool->toolTip(), "Import survey file");
    const std::string tieOn = w.m_doc.m_surveysPage.m_surveyGrid.TextMatrix(1, 4);
    DriveDialog("3", true);
    // No warning is queued: a cancelled dialog ends the command before the overwrite question.
    ui.ExpectOpenFileName(FixturePath("surveys/iscwsa1_survey.csv"), 3);
    tool->trigger();
    ui.VerifyAllUsed();
    EXPECT_EQ(titles, QStringList{"Import Survey"});
    EXPECT_EQ(w.m_doc.m_surveysPage.m_surveyGrid.Rows(), 2);
    EXPECT_EQ(w.m_doc.m_surveysPage.m_surveyGrid.TextMatrix(1, 4), tieOn);
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 1);
}
