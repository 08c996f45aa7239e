// Results belong to the project they were calculated for. After the field
// job's torque and drag (and a casing design run), File > Open of the liner
// job, or File > Exit and a restart, leave no chart, table or casing chart of
// the field job and no results file or picture of it in the temporary folder:
// each window says that the calculation has not been run.

#include "app/MainMenuLayout.h"
#include "app/MainWindowClosing.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "base/TextFiles.h"
#include "casing/gui/CCasingProgram.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kHookloadChart = 32829;
constexpr int kHookloadTable = 32983;
const std::string kFieldJob = std::string(ZZ_DATA_DIR) + "/Examples/Field_8.5in_Drilling.peng";
const std::string kLinerJob = std::string(ZZ_DATA_DIR) + "/Examples/Metric_7in_Liner.peng";

class ResultsOfTheOpenProject : public ::testing::Test {
protected:
    void SetUp() override {
        w->m_doc.m_strCommandLineFile = kFieldJob;
        StartAndShowMainWindow(*w, program, temp, 1280, 800);
        ASSERT_FALSE(HasFatalFailure());
        ui.ExpectMessage("Torque and Drag calculation complete");
        Run(*w, MainCommand::kTorqueAndDrag);
        ASSERT_TRUE(std::filesystem::exists(w->m_doc.m_strTndHlResults));
        // The casing design's results file of a Calculate on the field job.
        WriteWholeFile(w->m_doc.m_strCasingLoads, "MD\tTVD\tBurst\t\r\n1000.00\t1000.00\t2500.00\t\r\n");
    }
    static void Run(CZevuzaZadodazorirDlg& window, int command) {
        window.CommandAction(command)->trigger();
        QCoreApplication::processEvents();
    }
    // The window of `command` is never shown: only the message is.
    void ExpectNoResultsFrom(CZevuzaZadodazorirDlg& window, int command, const char* what) {
        ScriptedModals none([what](QDialog&) {
            ADD_FAILURE() << what << ": a window opened on no results";
            return static_cast<int>(QDialog::Rejected);
        });
        ui.ExpectMessage(kNoResultsMessage);
        Run(window, command);
    }
    void ExpectNoResultsOrPictureOnDisk(const ProjectDocument& doc) {
        for (const std::string& path : TempResultsAndPictures(doc))
            EXPECT_FALSE(std::filesystem::exists(path)) << path;
    }

    TestUserInterface ui;
    ScratchFolder program, temp;
    std::unique_ptr<CZevuzaZadodazorirDlg> w = std::make_unique<CZevuzaZadodazorirDlg>();
};

TEST_F(ResultsOfTheOpenProject, OpeningAnotherJobShowsNothingOfTheJobBefore) {
    if (w->m_doc.m_bProjectSaved == 0)
        ui.ExpectMessage(kExitSaveQuestion, IDNO);
    ui.ExpectOpenFileName(kLinerJob);
    Run(*w, MainCommand::kFileOpen);
    ASSERT_EQ(w->m_doc.m_strProjectPath, kLinerJob);
    ExpectNoResultsOrPictureOnDisk(w->m_doc);

    ExpectNoResultsFrom(*w, kHookloadChart, "TAD chart > Hookloads");
    ExpectNoResultsFrom(*w, kHookloadTable, "TAD Results > Hookloads");

    // Casing Design > View Chart in the liner job.
    {
        ScriptedModals casing([this](QDialog& dialog) {
            auto* window = dynamic_cast<CCasingProgram*>(&dialog);
            EXPECT_NE(window, nullptr);
            if (!window)
                return static_cast<int>(QDialog::Rejected);
            window->show();
            ui.ExpectMessage(kNoResultsMessage);
            QTest::mouseClick(window->ViewChartButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
            return static_cast<int>(QDialog::Rejected);
        });
        Run(*w, MainCommand::kCasingDesign);
    }
}

TEST_F(ResultsOfTheOpenProject, ExitAndARestartShowNothingOfThePreviousSession) {
    const std::string tempFolder = w->m_doc.m_strTempFolder;
    if (w->m_doc.m_bProjectSaved == 0)
        ui.ExpectMessage(kExitSaveQuestion, IDNO);
    Run(*w, MainCommand::kFileExit);
    ExpectNoResultsOrPictureOnDisk(w->m_doc);
    const int slot = w->m_doc.m_nInstanceSlot;
    w.reset();

    // The next session in the same slot starts on the liner job.
    CZevuzaZadodazorirDlg again;
    again.m_doc.m_strCommandLineFile = kLinerJob;
    StartAndShowMainWindow(again, program, temp, 1280, 800);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(again.m_doc.m_nInstanceSlot, slot);
    ASSERT_EQ(again.m_doc.m_strTempFolder, tempFolder);
    ExpectNoResultsFrom(again, kHookloadTable, "TAD Results > Hookloads");
    ExpectNoResultsFrom(again, kHookloadChart, "TAD chart > Hookloads");
}

} // namespace
