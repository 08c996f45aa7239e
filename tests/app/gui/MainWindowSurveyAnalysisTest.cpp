// Tools > Multi-Station Analysis, Options > Raw Survey QC Limits and the
// surveys page's "MSA" button, offered while the raw surveys are shown.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "app/gui/CMainTabCtrl.h"
#include "charts/ResultsTableContent.h"
#include "input/gui/CMainDlg_Tab2.h"
#include "platform/ui/gui/RunModal.h"
#include "project/ProjectFile.h"
#include "survey_analysis/gui/CMSA.h"
#include "survey_analysis/gui/CQCLimits.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

// Checks when the raw survey commands are offered, which windows they open, and that least-squares
// data do not outlive their project. The commands become enabled only once the listing selection
// is 2 and page 1 is shown. Dialogs are recorded by class name in the order they run, then
// rejected. The second test leaves a data file behind, makes or opens a project, and expects both
// views to answer with a message.
TEST(MainWindowSurveyAnalysis, RawSurveyCommandsOpenTheirWindowsOnlyOnTheRawListing) {
    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
    StartAndShowMainWindow(w, program, temp, 1280, 800);
    QAction* msa = w.CommandAction(MainCommand::kMultiStationAnalysis);
    QAction* limits = w.CommandAction(MainCommand::kRawSurveyQcLimits);
    ASSERT_TRUE(msa && limits);
    // True only when both are enabled; the checks for disabled use "or" instead, so that one
    // enabled action is enough to fail them.
    auto enabled = [&] { return msa->isEnabled() && limits->isEnabled(); };
    EXPECT_FALSE(msa->isEnabled() || limits->isEnabled()) << "the first page is shown";
    w.TabCtrl()->ShowPage(1);
    EXPECT_FALSE(msa->isEnabled() || limits->isEnabled()) << "the actual surveys are shown";
    // The selection is changed while another page is shown, and the actions are looked at again
    // only after page 1 has come back.
    w.TabCtrl()->ShowPage(0);
    w.m_doc.m_surveysPage.m_nListingSelection = 2;
    w.TabCtrl()->ShowPage(1);
    EXPECT_TRUE(enabled());

    QStringList opened;
    ScriptedModals script([&opened](QDialog& dialog) {
        // The meta-object names the dialog's actual class, although the script receives it as a
        // plain QDialog.
        opened << dialog.metaObject()->className();
        return static_cast<int>(QDialog::Rejected);
    });
    msa->trigger();
    limits->trigger();
    auto* page = qobject_cast<CMainDlg_Tab2*>(w.TabCtrl()->Page(1));
    ASSERT_NE(page, nullptr);
    page->Button("MSA")->click();
    EXPECT_EQ(opened, (QStringList{"CMSA", "CQCLimits", "CMSA"}));
}

// A search's least-squares data go with the project they were found in:
// after File > New or File > Open, View > LSQ Chart and View > LSQ Data of the
// multi-station analysis say that there are none yet, as every results
// window does, and open nothing.
TEST(MainWindowSurveyAnalysis, LeastSquaresViewsAfterNewOrOpenSayToPressCalculate) {
    TestUserInterface ui;
    ScratchFolder program, temp, wells;
    CZevuzaZadodazorirDlg w;
    StartAndShowMainWindow(w, program, temp, 1280, 800);
    w.m_doc.m_strProjectPath = wells.File("well.peng");
    // Gives the File > Open pass a real file to read.
    ASSERT_TRUE(SaveProjectFile(w.m_doc));
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "File > Open" : "File > New");
        // What the last search left.
        const std::string left = w.m_doc.m_strMsaData;
        WriteWholeFile(left, "BIAS\tSCALE FACTOR\tLSQ BX\tLSQ BY\tLSQ BZ\tLSQ SX\tLSQ SY\tLSQ SZ\r\n"
                             "-0.10000000\t0.99000000\t5.0\t5.0\t5.0\t4.0\t4.0\t4.0\t\r\n");
        w.m_doc.m_bProjectSaved = 1;
        if (open)
            ui.ExpectOpenFileName(wells.File("well.peng"));
        w.CommandAction(open ? MainCommand::kFileOpen : MainCommand::kFileNew)->trigger();
        // Lets events still queued by the command run before the files are looked for.
        QCoreApplication::processEvents();
        EXPECT_FALSE(std::filesystem::exists(left));
        EXPECT_FALSE(std::filesystem::exists(w.m_doc.m_strMsaData));

        // Tools > Multi-Station Analysis on the raw surveys, then both views.
        w.m_doc.m_surveysPage.m_nListingSelection = 2;
        w.TabCtrl()->ShowPage(1);
        QStringList opened;
        int tables = 0;
        // Counts tables shown through the viewer hook, which the dialog script would not see.
        const ResultsTableViewer previous =
            SetResultsTableViewer([&tables](ResultsTableContent&) { ++tables; });
        {
            ScriptedModals script([&](QDialog& dialog) {
                opened << dialog.metaObject()->className();
                if (auto* msa = dynamic_cast<CMSA*>(&dialog)) {
                    ui.ExpectMessage("No results: press Calculate first");
                    msa->MenuAction("LSQ Chart")->trigger();
                    // Checked after each view, so a silent LSQ Chart cannot leave its message to
                    // be used up by LSQ Data, whose text is the same.
                    EXPECT_EQ(ui.Pending(), 0u);
                    ui.ExpectMessage("No results: press Calculate first");
                    msa->MenuAction("LSQ Data")->trigger();
                    EXPECT_EQ(ui.Pending(), 0u);
                }
                return static_cast<int>(QDialog::Rejected);
            });
            w.CommandAction(MainCommand::kMultiStationAnalysis)->trigger();
        }
        SetResultsTableViewer(previous);
        // A chart opened as a dialog would add a second name here, while a table would raise the
        // count below.
        EXPECT_EQ(opened, QStringList{"CMSA"});
        EXPECT_EQ(tables, 0);
        EXPECT_EQ(ui.Pending(), 0u);
    }
}
