// Calculate > Hydraulics and the hydraulics windows from the main window's
// menus and tool bar.

#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "hydraulics/gui/CBitHydraulics.h"
#include "hydraulics/gui/CMPDdata.h"
#include "hydraulics/gui/CPumps.h"
#include "hydraulics/gui/CSS_Params.h"
#include "input/gui/CMainDlg_Tab3.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <string>

namespace {

class MainWindowHydraulicsTest : public ::testing::Test {
protected:
    void SetUp() override { StartAndShowMainWindow(w, program, temp, 1280, 800); }

    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
};

TEST_F(MainWindowHydraulicsTest, HydraulicsCommandsAreOnTheirMenusAndButtons) {
    for (int id : {MainCommand::kHydraulics, MainCommand::kQuickBitHydraulics, MainCommand::kPumpData,
                   MainCommand::kSurgeSwabParameters, MainCommand::kMpdData})
        EXPECT_TRUE(w.CommandAction(id)->isEnabled()) << id;
    for (const char* tool : {"tool32863", "tool32865", "tool32866"})
        EXPECT_TRUE(w.ToolBar()->findChild<QAction*>(tool)->isEnabled()) << tool;
    // The results charts wait for their builder.
    for (int id : {32810, 32811, 32812})
        EXPECT_FALSE(w.CommandAction(id)->isEnabled()) << id;

    const char* opened = nullptr;
    const ModalInterceptor previous = SetModalInterceptor([&opened](QDialog& dialog) {
        opened = dynamic_cast<CBitHydraulics*>(&dialog) ? "bit"
                 : dynamic_cast<CPumps*>(&dialog)       ? "pump"
                 : dynamic_cast<CSS_Params*>(&dialog)   ? "surge and swab"
                 : dynamic_cast<CMPDdata*>(&dialog)     ? "mpd"
                                                        : "other";
        return static_cast<int>(QDialog::Rejected);
    });
    const struct {
        const char* tool;
        int command;
        const char* window;
    } cases[] = {{"tool32865", 0, "bit"},
                 {"tool32866", 0, "pump"},
                 {nullptr, MainCommand::kSurgeSwabParameters, "surge and swab"},
                 {nullptr, MainCommand::kMpdData, "mpd"}};
    for (const auto& c : cases) {
        opened = nullptr;
        if (c.tool)
            w.ToolBar()->findChild<QAction*>(c.tool)->trigger();
        else
            w.CommandAction(c.command)->trigger();
        ASSERT_NE(opened, nullptr) << c.window;
        EXPECT_STREQ(opened, c.window);
    }
    SetModalInterceptor(previous);
}

TEST_F(MainWindowHydraulicsTest, CalculateHydraulicsFillsTheEngineeringPage) {
    FillHydraulicsFixtureProject(w.m_doc, temp.Path().string(), w.m_doc.m_nInstanceSlot);
    QTabBar* bar = w.TabCtrl()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    auto* page = dynamic_cast<CMainDlg_Tab3*>(w.TabCtrl()->Page(2));
    ASSERT_NE(page, nullptr);

    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Hydraulics calculation complete!");
    w.ToolBar()->findChild<QAction*>("tool32863")->trigger();
    EXPECT_EQ(page->ResultFlowRateCombo()->count(), 1);
    EXPECT_EQ(page->ResultFlowRateCombo()->currentText(), "400.00");
    EXPECT_EQ(page->ResultDepthEdit()->text(), "300");
    EXPECT_FALSE(w.m_doc.m_engineeringPage.m_ecdAtDepthGrid.TextMatrix(1, 1).empty());

    // One stand up through the page's spin.
    page->DepthSpin()->stepUp();
    EXPECT_EQ(page->ResultDepthEdit()->text(), "200.00");
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        w.grab().save(QString::fromUtf8(folder) + "/main-window-hydraulics.png");
    }
}

} // namespace
