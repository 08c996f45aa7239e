// Calculate > Torque and drag and the torque-and-drag option windows from the
// main window's menus and tool bar.

#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "input/WellGeometryEdits.h"
#include "input/gui/CMainDlg_Tab1.h"
#include "input/gui/CMainDlg_Tab3.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/input/gui/PageTyping.h"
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
#include <QLabel>
#include <QDialog>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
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

// Calculate > Torque and drag on a project set up with the SI preset and
// typed as the engineer does: 6 1/2 in collars of 136.9 kg/m in 1.30 sg mud
// (BF 1 - 1.30 x 8.3454 / 65.5 = 0.834366) weigh 136.9 x 0.834366 = 114.225
// kg per metre, 3.43 / 6.85 / 10.28 / 13.71 t at 30 / 60 / 90 / 120 m, and
// the driller's table shows them in tonnes with the pumps off. With the
// pumps on at 1,000 lpm the same collars hang about 2 % lighter (3.36 / 6.73
// / 10.09 / 13.46, the annular pressure loss on their outer area), which is
// no unit: the page says at which flow the tables were worked out.
TEST_F(MainWindowTorqueDragTest, TheSiPresetShowsTonnesAndSaysWhenThePumpsAreOn) {
    w.CommandAction(33277)->trigger(); // Units > Set SI Units
    auto* page = dynamic_cast<CMainDlg_Tab1*>(w.TabCtrl()->Page(0));
    ASSERT_NE(page, nullptr);
    GridWidget* geometry = page->WellGeometryGrid();
    PickItem(geometry, 1, kGeometryColType, 0);
    TypeCell(geometry, 1, kGeometryColMd, "500");
    TypeCell(geometry, 1, kGeometryColId, "8 1/2");
    GridWidget* string = page->DrillStringGrid();
    TypeCell(string, 1, kStringColDescription, "Collars");
    TypeCell(string, 1, kStringColOd, "6 1/2");
    TypeCell(string, 1, kStringColId, "2 13/16");
    TypeCell(string, 1, kStringColWeight, "136.9");
    PickItem(string, 1, kStringColComponent, 9);
    TypeCell(string, 1, kStringColLength, "120");
    QTest::keyClicks(page->MudWeightEdit(), "1.30");
    QApplication::processEvents();
    ProjectDocument& doc = w.m_doc;
    EngineeringPageData& p3 = doc.m_engineeringPage;
    p3.m_strTndCalcDepth = "120";
    p3.m_frictionFactorGrid.SetTextMatrix(1, 1, "0.2");
    p3.m_frictionFactorGrid.SetTextMatrix(1, 2, "0.3");
    doc.m_drillStringPage.m_strPlasticViscosity = "20";
    doc.m_drillStringPage.m_strYieldPoint = "15";
    doc.m_dTndStepInterval = 30;
    SetActualSurveys(doc, {{"0", "0", "0", "0"}, {"500", "0", "0", "500"}});
    QTabBar* bar = w.TabCtrl()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    auto* engineering = qobject_cast<CMainDlg_Tab3*>(w.TabCtrl()->BuiltPage(2));
    ASSERT_NE(engineering, nullptr);

    const auto run = [&](const char* lpm) {
        for (int r = 1; r <= 5; ++r)
            p3.m_flowRateGrid.SetTextMatrix(r, 1, lpm);
        ui.ExpectMessage("Torque and Drag calculation complete");
        w.CommandAction(MainCommand::kTorqueAndDrag)->trigger();
        std::vector<double> loads;
        const GridModel& grid = *engineering->HookloadGrid()->Model();
        EXPECT_EQ(grid.TextMatrix(0, 1), "Rotating Off Bottom (Tons)");
        for (int row = 2; row < grid.Rows(); ++row)
            loads.push_back(CAtof(grid.TextMatrix(row, 1)));
        return loads;
    };
    const std::vector<double> off = run("0");
    const double perMetre = 136.9 * (1.0 - 1.30 * 8.3454 / 65.5) / 1000.0;
    ASSERT_EQ(off.size(), 4u);
    for (size_t k = 0; k < off.size(); ++k)
        EXPECT_NEAR(off[k], perMetre * 30.0 * static_cast<double>(k + 1), 0.005 + 0.0003 * off[k]) << k;
    EXPECT_TRUE(engineering->DrillersFlowNote()->isVisibleTo(engineering));
    EXPECT_EQ(engineering->DrillersFlowNote()->text().toStdString(),
              "Pumps off: hook loads of the string's buoyed weight and friction");

    const std::vector<double> on = run("1000");
    ASSERT_EQ(on.size(), 4u);
    for (size_t k = 0; k < on.size(); ++k) {
        EXPECT_LT(on[k], off[k]) << k;
        EXPECT_GT(on[k], 0.95 * off[k]) << k;
    }
    // By hand, pumps on: the bit and BHA drops press on the bore from below
    // and from above alike, so the string is lighter by the annular loss at
    // the bit on its outer area. 1,000 lpm = 264.17 gpm up the 8 1/2 x
    // 6 1/2 in annulus: v = 24.5 Q / (8.5^2 - 6.5^2) = 215.74 ft/min; with
    // PV 20 and YP 15, n = log2(55 / 35) = 0.6521 and K = 35 / 511^n; the
    // flow is laminar (the critical velocity is about 327 ft/min), the
    // power law's slot flow over the 2 in gap losing
    // (0.8 (2n + 1) v / (2n))^n K / 600 = 0.04166 psi/ft (4.10 psi per
    // 30 m step); on pi / 4 x 6.5^2 = 33.18 in2 that is 136.1 lbf, 0.0617 t,
    // per step: 3.365 / 6.730 / 10.095 / 13.460 t.
    const double lpmInGpm = 1000.0 / 3.785411784;
    const double velocity = 24.5 * lpmInGpm / (8.5 * 8.5 - 6.5 * 6.5);
    const double n = std::log2(55.0 / 35.0);
    const double k = 35.0 / std::pow(511.0, n);
    const double psiPerFoot = std::pow(0.8 * (2.0 * n + 1.0) * velocity / (n * 2.0), n) * k / (300.0 * 2.0);
    const double outerArea = std::numbers::pi / 4.0 * 6.5 * 6.5; // in2
    const double tonnesLighterPerMetre = psiPerFoot / 0.3048 * outerArea * 0.45359237 / 1000.0;
    for (size_t step = 0; step < on.size(); ++step) {
        const double metres = 30.0 * static_cast<double>(step + 1);
        EXPECT_NEAR(on[step], (perMetre - tonnesLighterPerMetre) * metres, 0.005 + 0.0003 * on[step]) << metres;
    }
    EXPECT_EQ(engineering->DrillersFlowNote()->text().toStdString(),
              "Pumps on at 1000.00 lpm: hook loads lighter by the annular pressure loss on the string's outer area");
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        w.grab().save(QString::fromUtf8(folder) + "/main-window-tonnes-pumps-on.png");
    }
}

} // namespace
