// TAD Results > Stress Data driven as the engineer drives it, after a real
// torque-and-drag run of the small fixture project: the operation list, the
// table of each operation, Ctrl+C, View Chart and Export Data. With
// ZZ_SCREENSHOT_DIR set, a picture of the window is written there (run under
// a real X server at 1280 x 800 to look).

#include "base/LocaleFreeNumbers.h"
#include "charts/ResultsChartBuilder.h"
#include "charts/gui/CChartResults2.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"
#include "torque_drag/gui/CStressLoadData.h"
#include "torque_drag/gui/TorqueDragWindows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

void SaveStressShot(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

void Click(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

TEST(StressDataWindow, DrivenAfterARun) {
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    FillTorqueDragFixture(doc, folder.Path().string());
    doc.m_strLastFolder = folder.Path().string();

    // Before a run there is nothing to show.
    ui.ExpectMessage("Error: No data generated for selected report type");
    int windows = 0;
    {
        ScriptedModals none([&](QDialog&) {
            ++windows;
            return 0;
        });
        OnStressData(doc, nullptr);
    }
    EXPECT_EQ(windows, 0);

    ui.ExpectMessage("Torque and Drag calculation complete");
    ASSERT_TRUE(RunTorqueDragCommand(doc));
    InstallResultsChartViewer();
    int charts = 0;
    ScriptedModals modals([&](QDialog& dialog) {
        if (auto* chart = qobject_cast<CChartResults2*>(&dialog)) {
            ++charts;
            chart->resize(1280, 800);
            chart->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(chart));
            EXPECT_EQ(chart->m_pFormat, &doc.m_chartFormats[29]);
            EXPECT_EQ(chart->m_pFormat->m_nSeriesCount, 8);
            SaveStressShot(*chart, "stress-chart.png");
            chart->close();
            return 1;
        }
        ++windows;
        auto* window = qobject_cast<CStressLoadData*>(&dialog);
        EXPECT_NE(window, nullptr);
        if (!window)
            return 0;
        window->resize(1150, 700);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(window->windowTitle(), "Stress Data");

        // Two friction-factor pairs: 2 rotating, 2 sliding, 4 pick-up and
        // slack-off, 4 reaming items, the first shown.
        QComboBox* list = window->OperationList();
        EXPECT_EQ(list->count(), 12);
        EXPECT_EQ(list->itemText(0).toStdString(), "Rotating Off Bottom ");
        EXPECT_EQ(list->currentIndex(), 0);
        GridModel& grid = window->Grid();
        EXPECT_EQ(grid.TextMatrix(0, 0), "Depth(ft)");
        EXPECT_EQ(grid.TextMatrix(0, 1), "Hoop Stress(psi)");
        EXPECT_EQ(grid.TextMatrix(0, 9), "Component");
        const int rows = grid.Rows();
        EXPECT_GT(rows, 100); // one per element down to 1,500 ft
        EXPECT_EQ(grid.TextMatrix(rows - 1, 9), "Bit");
        EXPECT_EQ(grid.TextMatrix(1, 9), "Drill pipe");
        const std::string rotatingAxial = grid.TextMatrix(1, 5);
        SaveStressShot(*window, "stress-data.png");
        // The opened list shows every operation at once.
        list->showPopup();
        EXPECT_GE(list->maxVisibleItems(), list->count());
        SaveStressShot(*list->view()->window(), "stress-data-list.png");
        list->hidePopup();

        // The user picks the first pick-up item with the keyboard: the top
        // element carries more axial stress while pulling out, and no torque.
        list->setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentIndex(), 4);
        EXPECT_GT(CAtof(grid.TextMatrix(1, 5)), CAtof(rotatingAxial));
        EXPECT_EQ(grid.TextMatrix(1, 3), "0");

        // Ctrl+C copies the selection.
        grid.Select(1, 1, 2, 2);
        QTest::keyClick(window->GridView(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(ui.GetClipboardText(), grid.TextMatrix(1, 1) + "\t" + grid.TextMatrix(1, 2) + "\r" +
                                             grid.TextMatrix(2, 1) + "\t" + grid.TextMatrix(2, 2));

        // View Chart: the chart window on the stresses of the operation,
        // and no temporary file once it is closed.
        Click(*window, "viewChart");
        EXPECT_EQ(charts, 1);
        EXPECT_FALSE(std::filesystem::exists(doc.m_strTempFolder + "temp.xls"));
        EXPECT_FALSE(std::filesystem::exists(doc.m_strTempFolder + "temp.bmp"));
        EXPECT_EQ(doc.m_chartFormats[29].m_strTitle, "PU  @ CH 0.20 OH 0.30 - Stress Data");
        EXPECT_TRUE(doc.m_chartFormats[29].m_dataRows.empty());

        // Export Data as text.
        ui.ExpectSaveFileName(folder.File("stress.txt"), 1);
        Click(*window, "exportData");
        EXPECT_EQ(ReadWholeFile(folder.File("stress.txt")).substr(0, 7), "Results");
        return 1;
    });
    OnStressData(doc, nullptr);
    EXPECT_EQ(windows, 1);
    SetResultsChartViewer({});
}
