// Calculate > Torque and drag and the torque-and-drag option windows from the
// main window's menus and tool bar.

#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "input/gui/CMainDlg_Tab3.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"
#include "torque_drag/gui/CAirDrilling.h"
#include "torque_drag/gui/CStandoffParams.h"
#include "torque_drag/gui/COuter_String.h"
#include "torque_drag/gui/CTnd_Interval.h"
#include "charts/ResultsDataCommands.h"
#include "charts/gui/CResultsTable.h"
#include "torque_drag/gui/CStressLoadData.h"

#include <QAction>
#include <QDialog>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <string>

namespace {

class MainWindowTorqueDragTest : public ::testing::Test {
protected:
    void SetUp() override { StartAndShowMainWindow(w, program, temp, 1280, 800); }

    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
};

TEST_F(MainWindowTorqueDragTest, TorqueDragCommandsAreOnTheirMenusAndButton) {
    for (int id : {MainCommand::kTorqueAndDrag, MainCommand::kTorqueAndDragSnapshot, MainCommand::kAirDrillingOptions,
                   MainCommand::kStandoffParameters, MainCommand::kTndStepInterval,
                   MainCommand::kOuterStringProperties})
        EXPECT_TRUE(w.CommandAction(id)->isEnabled()) << id;
    EXPECT_TRUE(w.ToolBar()->findChild<QAction*>("tool32864")->isEnabled());
    // Fluid Level has its prompt.
    EXPECT_TRUE(w.CommandAction(33228)->isEnabled());

    const char* opened = nullptr;
    const ModalInterceptor previous = SetModalInterceptor([&opened](QDialog& dialog) {
        opened = dynamic_cast<CAirDrilling*>(&dialog)      ? "air drilling"
                 : dynamic_cast<CStandoffParams*>(&dialog) ? "standoff"
                 : dynamic_cast<CTnd_Interval*>(&dialog)   ? "step interval"
                 : dynamic_cast<COuter_String*>(&dialog)   ? "outer string"
                                                           : "other";
        return static_cast<int>(QDialog::Rejected);
    });
    const struct {
        int command;
        const char* window;
    } cases[] = {{MainCommand::kAirDrillingOptions, "air drilling"},
                 {MainCommand::kStandoffParameters, "standoff"},
                 {MainCommand::kTndStepInterval, "step interval"},
                 {MainCommand::kOuterStringProperties, "outer string"}};
    for (const auto& c : cases) {
        opened = nullptr;
        w.CommandAction(c.command)->trigger();
        ASSERT_NE(opened, nullptr) << c.window;
        EXPECT_STREQ(opened, c.window);
    }
    SetModalInterceptor(previous);
}

TEST_F(MainWindowTorqueDragTest, CalculateTorqueAndDragFillsTheDrillersGrids) {
    FillTorqueDragFixture(w.m_doc, temp.Path().string());
    QTabBar* bar = w.TabCtrl()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());

    ui.ExpectMessage("Torque and Drag calculation complete");
    w.ToolBar()->findChild<QAction*>("tool32864")->trigger();
    EXPECT_EQ(w.m_doc.m_engineeringPage.m_hookloadGrid.TextMatrix(0, 0), "Bit Depth (ft)");
    EXPECT_EQ(w.m_doc.m_engineeringPage.m_torqueGrid.Rows(), 152);
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        w.grab().save(QString::fromUtf8(folder) + "/main-window-torque-drag.png");
    }
}

// The data items of both results menus and TAD Results > Stress Data with
// its tool button: each tells there is nothing before a run, and after one
// opens its table or the stress data window.
TEST_F(MainWindowTorqueDragTest, ResultsDataItemsAndStressData) {
    QAction* stressTool = w.ToolBar()->findChild<QAction*>("tool33152");
    ASSERT_NE(stressTool, nullptr);
    EXPECT_TRUE(stressTool->isEnabled());
    EXPECT_EQ(stressTool->toolTip(), "Stress Data");
    EXPECT_TRUE(w.CommandAction(MainCommand::kStressData)->isEnabled());
    for (const ResultsDataCommand& command : ResultsDataCommands())
        EXPECT_TRUE(w.CommandAction(command.commandId)->isEnabled()) << command.handler;

    FillTorqueDragFixture(w.m_doc, temp.Path().string());
    std::vector<std::string> opened;
    const ModalInterceptor previous = SetModalInterceptor([&opened](QDialog& dialog) {
        opened.push_back(dialog.metaObject()->className());
        return static_cast<int>(QDialog::Rejected);
    });
    ui.ExpectMessage("Error: No data generated for selected report type");
    stressTool->trigger();
    ui.ExpectMessage("No results: press Calculate first");
    w.CommandAction(33086)->trigger(); // Snapshot Data > Drill Pipe Fatigue
    EXPECT_TRUE(opened.empty());

    ui.ExpectMessage("Torque and Drag calculation complete");
    w.CommandAction(MainCommand::kTorqueAndDrag)->trigger();
    stressTool->trigger();
    w.CommandAction(33086)->trigger();
    w.CommandAction(32983)->trigger(); // Drilling Data > Hookloads
    EXPECT_EQ(opened, (std::vector<std::string>{"CStressLoadData", "CResultsTable", "CResultsTable"}));
    SetModalInterceptor(previous);
}

} // namespace
