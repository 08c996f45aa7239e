// Tools > Multi-Station Analysis, Options > Raw Survey QC Limits and the
// surveys page's "MSA" button, offered while the raw surveys are shown.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "app/gui/CMainTabCtrl.h"
#include "input/gui/CMainDlg_Tab2.h"
#include "platform/ui/gui/RunModal.h"
#include "survey_analysis/gui/CMSA.h"
#include "survey_analysis/gui/CQCLimits.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(MainWindowSurveyAnalysis, RawSurveyCommandsOpenTheirWindowsOnlyOnTheRawListing) {
    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
    StartAndShowMainWindow(w, program, temp, 1280, 800);
    QAction* msa = w.CommandAction(MainCommand::kMultiStationAnalysis);
    QAction* limits = w.CommandAction(MainCommand::kRawSurveyQcLimits);
    ASSERT_TRUE(msa && limits);
    auto enabled = [&] { return msa->isEnabled() && limits->isEnabled(); };
    EXPECT_FALSE(msa->isEnabled() || limits->isEnabled()) << "the first page is shown";
    w.TabCtrl()->ShowPage(1);
    EXPECT_FALSE(msa->isEnabled() || limits->isEnabled()) << "the actual surveys are shown";
    w.TabCtrl()->ShowPage(0);
    w.m_doc.m_surveysPage.m_nListingSelection = 2;
    w.TabCtrl()->ShowPage(1);
    EXPECT_TRUE(enabled());

    QStringList opened;
    ScriptedModals script([&opened](QDialog& dialog) {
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
