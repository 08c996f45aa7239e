// Calculate > Hydraulics and the hydraulics windows from the main window's
// menus and tool bar.

#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "charts/gui/CChartResults2.h"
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

// Starts a main window on scratch folders and runs the hydraulics commands through its menus and
// tool bar. Message boxes are answered by ui from a queue filled before the command; dialogs are
// caught by a modal interceptor that a test installs and later puts back. The calculation tests
// first fill the window's document with a fixture project, then read the page, or the charts, that
// the run feeds.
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
    // The results charts and their buttons.
    for (int id : {32810, 32811, 32812})
        EXPECT_TRUE(w.CommandAction(id)->isEnabled()) << id;
    for (const char* tool : {"tool32876", "tool32877", "tool32878"})
        EXPECT_TRUE(w.ToolBar()->findChild<QAction*>(tool)->isEnabled()) << tool;

    const char* opened = nullptr;
    // Names the dialog by its class and closes it at once with Rejected, so nothing waits for a
    // user. The interceptor that was there before is kept and put back at the end, because this
    // one refers to a local variable.
    const ModalInterceptor previous = SetModalInterceptor([&opened](QDialog& dialog) {
        opened = dynamic_cast<CBitHydraulics*>(&dialog) ? "bit"
                 : dynamic_cast<CPumps*>(&dialog)       ? "pump"
                 : dynamic_cast<CSS_Params*>(&dialog)   ? "surge and swab"
                 : dynamic_cast<CMPDdata*>(&dialog)     ? "mpd"
                                                        : "other";
        return static_cast<int>(QDialog::Rejected);
    });
    // A row with a tool name is run from the tool bar and its command number is not used; a row
    // without one goes through the menu.
    const struct {
        const char* tool;
        int command;
        const char* window;
    } cases[] = {{"tool32865", 0, "bit"},
                 {"tool32866", 0, "pump"},
                 {nullptr, MainCommand::kSurgeSwabParameters, "surge and swab"},
                 {nullptr, MainCommand::kMpdData, "mpd"}};
    for (const auto& c : cases) {
        // Cleared for each case, so that a command that opens nothing cannot pass on the name left
        // by the one before.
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
    // The fixture goes into the document after the window has started, using the instance slot the
    // window already holds.
    FillHydraulicsFixtureProject(w.m_doc, temp.Path().string(), w.m_doc.m_nInstanceSlot);
    QTabBar* bar = w.TabCtrl()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    auto* page = dynamic_cast<CMainDlg_Tab3*>(w.TabCtrl()->Page(2));
    ASSERT_NE(page, nullptr);

    // Both messages are queued before the run: the warning about trip speeds first, then the
    // completion.
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Hydraulics calculation complete!");
    w.ToolBar()->findChild<QAction*>("tool32863")->trigger();
    EXPECT_EQ(page->ResultFlowRateCombo()->count(), 1);
    EXPECT_EQ(page->ResultFlowRateCombo()->currentText(), "400.00");
    EXPECT_EQ(page->ResultDepthEdit()->text(), "300");
    EXPECT_FALSE(w.m_doc.m_engineeringPage.m_ecdAtDepthGrid.TextMatrix(1, 1).empty());

    // One stand up through the page's spin.
    page->DepthSpin()->stepUp();
    // Stepping up moves up the hole, so the depth gets smaller: from 300 to 200.00.
    EXPECT_EQ(page->ResultDepthEdit()->text(), "200.00");
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        w.grab().save(QString::fromUtf8(folder) + "/main-window-hydraulics.png");
    }
}

TEST_F(MainWindowHydraulicsTest, TheRunsResultsOpenAsCharts) {
    FillHydraulicsFixtureProject(w.m_doc, temp.Path().string(), w.m_doc.m_nInstanceSlot);
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Hydraulics calculation complete!");
    w.CommandAction(MainCommand::kHydraulics)->trigger();

    // What is kept of a chart after its window is gone. The counts and the heading are copied out,
    // because the record's rows are empty once the window has closed; the pointer serves to tell
    // which record was shown.
    struct Opened {
        const ChartFormat* record = nullptr;
        int series = 0;
        size_t rows = 0;
        std::string firstHeading;
    };
    std::vector<Opened> opened;
    const ModalInterceptor previous = SetModalInterceptor([&opened](QDialog& dialog) {
        auto* chart = dynamic_cast<CChartResults2*>(&dialog);
        if (!chart)
            return static_cast<int>(QDialog::Rejected);
        // Has to be read before close() below, while the record still holds its data rows.
        opened.push_back({chart->m_pFormat, static_cast<int>(chart->LastBuild().settings.series.size()),
                          chart->m_pFormat->m_dataRows.size(), TextRowsCell(chart->m_pFormat->m_dataRows, 0, 1)});
        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
            chart->resize(1280, 800);
            chart->show();
            QTest::qWait(50);
            chart->grab().save(QString::fromUtf8(folder) + QString("/chart-%1.png").arg(chart->m_pFormat->m_nChartType));
        }
        // The interceptor stands in for the dialog's run, so it closes the chart itself to bring
        // on the clean-up that is checked at the end.
        chart->close();
        return static_cast<int>(QDialog::Accepted);
    });
    w.ToolBar()->findChild<QAction*>("tool32876")->trigger(); // pump pressure
    w.CommandAction(32907)->trigger();                       // CCI
    SetModalInterceptor(previous);

    // An assertion, not an expectation, as the lines below index both entries.
    ASSERT_EQ(opened.size(), 2u);
    // Compares addresses: the chart must work on the document's own record and not on a copy. Pump
    // pressure uses record 1 and CCI record 4.
    EXPECT_EQ(opened[0].record, &w.m_doc.m_chartFormats[1]);
    EXPECT_GE(opened[0].series, 1);
    EXPECT_GT(opened[0].rows, 2u);
    EXPECT_EQ(opened[1].record, &w.m_doc.m_chartFormats[4]);
    EXPECT_EQ(opened[1].series, 1);
    // The heading carries the fixture's single flow rate, the same 400.00 that the engineering
    // page lists after a run.
    EXPECT_EQ(opened[1].firstHeading, "CCI @ 400.00gpm");
    // Only the look of a chart outlives its window.
    EXPECT_TRUE(w.m_doc.m_chartFormats[1].m_dataRows.empty());
    EXPECT_TRUE(w.m_doc.m_chartFormats[4].m_dataRows.empty());
    EXPECT_EQ(w.m_doc.m_chartFormats[4].m_bAutoScale, 0);
}

} // namespace
