// The results table, the ton-mile calculator and the buckling analyser, opened
// from the chart window's commands and driven as the user drives them. With
// ZZ_SCREENSHOT_DIR set, a picture of each window is written there (run under
// Xvfb at 1280 x 800 to look at it).
#include "charts/gui/CBuckleAnalysis.h"
#include "charts/gui/CChartResults2.h"
#include "charts/gui/CResultsTable.h"
#include "charts/gui/CTonMile.h"
#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/charts/ChartTestRecords.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

void SaveResultsShot(QWidget& window, const char* name)
{
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
        window.grab().toImage().save(QString::fromUtf8(folder) + "/" + name);
}

// Runs the chart window on the hook-load record; every window it opens is
// shown and handed to `drive`, the chart window itself to `driveChart`.
void RunFromChart(ProjectDocument& doc, const std::string& resultsFile,
                  const std::function<void(CChartResults2&)>& driveChart,
                  const std::function<void(QDialog&)>& drive)
{
    ChartFormat& record = doc.m_chartFormats[10];
    record.m_nChartType = 1;
    FillSeriesFromResultsFile(record, FixturePath("charts/hookloads_3_series.txt"));
    CChartResults2 window;
    window.m_pFormat = &record;
    window.m_pDoc = &doc;
    window.m_strResultsFile = resultsFile;
    window.m_bDataTableAvailable = 1;
    window.m_bBucklingAvailable = 1;
    window.m_bTonMileAvailable = 1;
    InstallResultsTableViewer(&window);
    ScriptedModals modals([&](QDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        if (auto* chart = qobject_cast<CChartResults2*>(&dialog)) {
            driveChart(*chart);
            chart->close();
        } else {
            drive(dialog);
            dialog.accept();
        }
        return dialog.result();
    });
    window.DoModal();
    SetResultsTableViewer({});
}

const char* const kTensions = "MD (ft)\tTension (klbs)\tSin (klbs)\tHel (klbs)\tSO 0.2 (klbs)\tSliding (klbs)\t\r\n"
                              "1000\t-30\t-20\t-25\t10\t5\t\r\n"
                              "2000\t-22\t-20\t-25\t-26\t-21\t\r\n"
                              "3000\t5\t-20\t-25\t-19\t0\t\r\n";

} // namespace

TEST(ResultsWindows, ChartDataTableShowsTheMarkedTensionsAndCopiesBelowTheHeadings)
{
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string file = folder.File("TND_HL_OFF_BTM_SS_Results0.txt");
    WriteWholeFile(file, kTensions);
    ProjectDocument doc;
    doc.m_tndComponentDepths = {{}, {"8in Drill Collar", "2500"}, {"5in Drill Pipe", "0"}};
    int tables = 0;
    RunFromChart(
        doc, file,
        [&](CChartResults2& chart) {
            chart.m_bBhaAsLines = 1;
            chart.CommandAction(CChartResults2::kViewDataTable)->trigger();
            chart.CommandAction(CChartResults2::kViewDataTable)->trigger();
        },
        [&](QDialog& dialog) {
            auto* table = qobject_cast<CResultsTable*>(&dialog);
            ASSERT_NE(table, nullptr);
            ++tables;
            GridModel& grid = table->Grid();
            EXPECT_EQ(table->windowTitle(), "Results");
            EXPECT_EQ(grid.TextMatrix(0, 6), "Buckling");
            EXPECT_EQ(grid.TextMatrix(1, 6), "HEL");
            EXPECT_EQ(grid.TextMatrix(2, 6), "SIN");
            EXPECT_EQ(grid.TextMatrix(0, 7), "Component");
            EXPECT_EQ(grid.TextMatrix(1, 7), "5in Drill Pipe");
            EXPECT_EQ(grid.TextMatrix(3, 7), "8in Drill Collar");
            EXPECT_EQ(grid.CellBackColorAt(1, 1), kResultsRed);
            SaveResultsShot(dialog, "results-table-tension.png");

            // Ctrl+C on the heading row copies nothing; below it the selection.
            ui.SetClipboardText("before");
            grid.SetRow(0);
            grid.SetCol(1);
            QTest::keyClick(table->GridView(), Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(ui.GetClipboardText(), "before");
            grid.SetRow(1);
            grid.SetCol(1);
            grid.Select(1, 1, 2, 2);
            QTest::keyClick(table->GridView(), Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(ui.GetClipboardText(), "-30\t-20\r-22\t-20");

            // Only marked cells take an edit.
            bool cancel = false;
            table->OnGridBeforeEdit(3, 1, &cancel);
            EXPECT_TRUE(cancel);
            cancel = false;
            table->OnGridBeforeEdit(1, 1, &cancel);
            EXPECT_FALSE(cancel);
        });
    EXPECT_EQ(tables, 2);
    EXPECT_EQ(doc.m_nResultsFlags[0], 0);
    EXPECT_EQ(doc.m_nResultsFlags[1], 0);
}

TEST(ResultsWindows, BucklingDetectionTableIsColouredAndExportsByTheChosenFilter)
{
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    doc.m_strMsaData2 = folder.File("Buckling_Table0.txt");
    doc.m_strLastFolder = folder.Path().string();
    std::string bytes = "MD (ft)\tRotating\tSliding\tTripping In\tTripping Out\t\r\n";
    for (int md = 100; md <= 3000; md += 100) {
        const char* sliding = md > 2400 ? "HEL w/ Sliding" : md > 1800 ? "SIN w/ Sliding" : "";
        const char* tripIn = md > 2700 ? "SIN w/ Tripping In" : "";
        bytes += std::to_string(md) + "\t\t" + sliding + "\t" + tripIn + "\t\t\r\n";
    }
    WriteWholeFile(doc.m_strMsaData2, bytes);
    ui.ExpectSaveFileName(folder.File("export.txt"), 1); // the dialog completes the name
    int shown = 0;
    InstallResultsTableViewer();
    ScriptedModals modals([&](QDialog& dialog) {
        auto* table = qobject_cast<CResultsTable*>(&dialog);
        EXPECT_NE(table, nullptr);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ++shown;
        if (table) {
            EXPECT_EQ(table->Grid().CellBackColorAt(20, 2), kResultsOrange);
            EXPECT_EQ(table->Grid().CellBackColorAt(30, 2), kResultsRed);
            EXPECT_EQ(table->Grid().CellAt(30, 2)->foreColor, kResultsWhite);
            EXPECT_EQ(table->Grid().CellBackColorAt(30, 3), kResultsOrange);
            SaveResultsShot(dialog, "results-table-buckling-detection.png");
            table->findChild<QAction*>("export")->trigger();
            table->findChild<QAction*>("exit")->trigger();
        }
        return dialog.result();
    });
    EXPECT_TRUE(ShowResultsTable(doc, doc.m_strMsaData2));
    SetResultsTableViewer({});
    EXPECT_EQ(shown, 1);
    const std::string exported = ReadWholeFile(folder.File("export.txt"));
    EXPECT_EQ(exported.substr(0, 9), "Results\r\n");
    EXPECT_NE(exported.find("3000\t\t\t\tHEL w/ Sliding\t\tSIN w/ Tripping In\t\t"), std::string::npos);
}

TEST(ResultsWindows, TonMileCalculatorFromTheChart)
{
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string file = folder.File("TND_HL_Results0.txt");
    WriteWholeFile(file, "MD (ft)\tRotating (klbs)\tPU 0.2 (klbs)\tSO 0.2 (klbs)\tHel (klbs)\t\r\n"
                         "1000\t110\t120\t100\t-50\t\r\n"
                         "2000\t160\t170\t150\t-50\t\r\n");
    ProjectDocument doc;
    int windows = 0;
    RunFromChart(
        doc, file, [](CChartResults2& chart) { chart.CommandAction(CChartResults2::kTonMileCalculator)->trigger(); },
        [&](QDialog& dialog) {
            auto* tonMile = qobject_cast<CTonMile*>(&dialog);
            ASSERT_NE(tonMile, nullptr);
            ++windows;
            EXPECT_EQ(tonMile->windowTitle(), "Ton Mile Calculator");
            EXPECT_EQ(tonMile->TripIn()->count(), 2);
            EXPECT_EQ(tonMile->TripIn()->itemText(1), "SO 0.2 (klbs)");
            EXPECT_EQ(tonMile->TripOut()->itemText(1), "PU 0.2 (klbs)");
            EXPECT_EQ(tonMile->Depth()->text(), "2000.00");
            EXPECT_EQ(tonMile->TonMiles()->text(), "51.14"); // Rotating both ways
            tonMile->TripIn()->setCurrentIndex(1);
            tonMile->TripOut()->setCurrentIndex(1);
            tonMile->Depth()->selectAll();
            QTest::keyClicks(tonMile->Depth(), "1500");
            EXPECT_EQ(tonMile->TonMiles()->text(), "20.83");
            QTest::keyClicks(tonMile->Depth(), "x");
            EXPECT_EQ(tonMile->Depth()->text(), "2000.00");
            tonMile->CalculateTonMiles();
            EXPECT_EQ(tonMile->TonMiles()->text(), "51.14");
            SaveResultsShot(dialog, "ton-mile-calculator.png");
        });
    EXPECT_EQ(windows, 1);
}

TEST(ResultsWindows, BucklingAnalyserFromTheChart)
{
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string file = folder.File("TND_HL_OFF_BTM_SS_Results0.txt");
    WriteWholeFile(file, "MD (ft)\tRotating (klbs)\tSin (klbs)\tHel (klbs)\tSO 0.2 (klbs)\tSliding 0.3 (klbs)\t\r\n"
                         "1000\t-30\t-20\t-25\t-25\t0\t\r\n"
                         "2500\t-21\t-20\t-25\t-10\t-30\t\r\n");
    ProjectDocument doc;
    doc.m_nWeightUnit = 3;
    doc.m_engineeringPage.m_strTndCalcDepth = "2500.0";
    doc.m_engineeringPage.m_strWobRotating = "15.0";
    doc.m_engineeringPage.m_strWobSlide = "25.00";
    int windows = 0;
    RunFromChart(
        doc, file, [](CChartResults2& chart) { chart.CommandAction(CChartResults2::kBucklingAnalysis)->trigger(); },
        [&](QDialog& dialog) {
            auto* buckling = qobject_cast<CBuckleAnalysis*>(&dialog);
            ASSERT_NE(buckling, nullptr);
            ++windows;
            GridModel& grid = buckling->Grid();
            EXPECT_EQ(buckling->windowTitle(), "Buckling Analyser");
            EXPECT_EQ(grid.Cols(), 4);
            EXPECT_EQ(grid.TextMatrix(0, 1), "Rotating ");
            EXPECT_EQ(grid.TextMatrix(1, 1), "1000.00");
            EXPECT_EQ(grid.TextMatrix(2, 1), "1500.00");
            EXPECT_EQ(grid.TextMatrix(6, 0), "WOB (kdaN)");
            EXPECT_EQ(grid.TextMatrix(6, 2), "25.00");
            grid.Select(1, 1, 2, 1);
            QTest::keyClick(buckling->GridView(), Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(ui.GetClipboardText(), "1000.00\r1500.00");
            SaveResultsShot(dialog, "buckling-analyser.png");
        });
    EXPECT_EQ(windows, 1);
}
