// The chart window's template, print, Add Series, Show / Hide, Reset and BHA
// and casing commands, driven as the user drives them on a hookload chart
// opened by its command. With ZZ_SCREENSHOT_DIR set, pictures of the two
// dialogs, the BHA table and the casing lines are written there (run under
// Xvfb at 1280 x 800 to look at them).
#include "charts/gui/CChartResults2.h"

#include "charts/ResultsChartCommands.h"
#include "charts/gui/CAdd_Series.h"
#include "charts/gui/CSeriesShowHide.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kHookloadsChart = 32829;

void SaveOverlayShot(QWidget& widget, const QString& name)
{
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        widget.show();
        QTest::qWait(100); // laid out and painted as the user sees it
        widget.grab().save(QString::fromUtf8(folder) + QStringLiteral("/") + name);
    }
}

// A project with the hookload results, drilling data, a pump liner, a pipe,
// a drill string and a cased hole.
std::unique_ptr<ProjectDocument> OverlayProject()
{
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_strTndHlResults = FixturePath("charts/hookloads_3_series.txt");
    GridModel& drilling = doc->m_drillingDataPage.m_drillingDataGrid;
    drilling.SetRows(3);
    for (int r = 1; r <= 2; ++r) {
        drilling.SetTextMatrix(r, 1, std::to_string(4000 * r));
        drilling.SetTextMatrix(r, 2, std::to_string(100 + 40 * r));
    }
    doc->m_drillingDataPage.m_nDrillingDataCount = 2;
    doc->m_strPumpLinerTable[3] = {"", "6.5", "150"};
    doc->m_strYieldLimits[2 * 5 + 1] = "5";
    doc->m_strYieldLimits[2 * 5 + 2] = "230";
    doc->m_strYieldLimits[2 * 5 + 3] = "32";
    GridModel& string = doc->m_drillStringPage.m_drillStringGrid;
    string.SetRows(3);
    string.SetTextMatrix(1, kStringColDescription, "8in Drill Collar");
    string.SetTextMatrix(1, kStringColTotalLength, "500.00");
    string.SetTextMatrix(2, kStringColDescription, "5in Drill Pipe");
    string.SetTextMatrix(2, kStringColTotalLength, "10000.00");
    GridModel& geometry = doc->m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(3);
    geometry.SetTextMatrix(1, kGeometryColType, "1");
    geometry.SetTextMatrix(1, kGeometryColMd, "4000");
    geometry.SetTextMatrix(1, kGeometryColOd, "9.625");
    geometry.SetTextMatrix(2, kGeometryColType, "0");
    geometry.SetTextMatrix(2, kGeometryColMd, "10000");
    doc->m_drillStringPage.m_strMudWeight = "10.5";
    doc->m_drillStringPage.m_strMudWeightLabel = "Mud Weight (ppg)";
    doc->m_tndComponentDepths = {{}, {"8in Drill Collar", "9500"}, {"5in Drill Pipe", "0"}};
    return doc;
}

// Opens the hookload chart and lets `drive` act on the shown window; the
// dialogs the window opens go to `dialogs` (Rejected when it is not set).
void DriveHookloadChart(ProjectDocument& doc, const std::function<void(CChartResults2&)>& drive,
                        const std::function<int(QDialog&)>& dialogs = {})
{
    InstallResultsChartViewer();
    bool chartOpen = false;
    ScriptedModals modals([&](QDialog& dialog) {
        auto* chart = qobject_cast<CChartResults2*>(&dialog);
        if (chart && !chartOpen) {
            chartOpen = true;
            chart->m_randomChannel = [] { return 100; };
            chart->resize(1280, 800);
            chart->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(chart));
            drive(*chart);
            chart->close();
            return static_cast<int>(QDialog::Accepted);
        }
        return dialogs ? dialogs(dialog) : static_cast<int>(QDialog::Rejected);
    });
    RunResultsChartCommand(doc, kHookloadsChart);
    SetResultsChartViewer({});
    EXPECT_TRUE(chartOpen);
}

} // namespace

TEST(ChartOverlayCommands, ATemplateBringsBackTheLookButNotTheTitles)
{
    TestUserInterface ui;
    ScratchFolder folder;
    auto doc = OverlayProject();
    const std::string path = folder.File("look.ctf");
    WriteWholeFile(folder.File("foreign.ctf"), "not a template");
    DriveHookloadChart(*doc, [&](CChartResults2& w) {
        ChartFormat& record = *w.m_pFormat;
        for (QAction* action : {w.CommandAction(CChartResults2::kSaveTemplate), w.CommandAction(CChartResults2::kLoadTemplate),
                                w.CommandAction(CChartResults2::kAddSeries), w.CommandAction(CChartResults2::kResetChart),
                                w.CommandAction(CChartResults2::kExportToPdfWithHeader)})
            EXPECT_TRUE(action->isEnabled());
        ui.ExpectSaveFileName(path);
        w.CommandAction(CChartResults2::kSaveTemplate)->trigger();
        // A folder that is not there: the template is not saved, and the engineer hears so.
        const std::string nowhere = folder.File("no such folder/look.ctf");
        ui.ExpectSaveFileName(nowhere);
        ui.ExpectMessage("Error: Could not save the chart template " + nowhere);
        w.CommandAction(CChartResults2::kSaveTemplate)->trigger();
        const ChartColour colour = w.Chart()->Settings().series[0].colour;

        // Restyled: another colour and line style, a fixed X range, a new title.
        w.ReadBackChartSettings();
        record.m_crSeriesColour[1] = {0x123456u, 0x123456u};
        record.m_series[1][ChartSeriesWord::kLineStyle] = 17;
        record.m_bXFlags[ChartAxisFlag::kAutoRange] = 0;
        record.m_dXMin = 20.0;
        record.m_dXMax = 90.0;
        record.m_strTitle = "Renamed";
        w.m_state.m_bAutoColours = 0;
        w.BuildChart();

        ui.ExpectOpenFileName(folder.File("foreign.ctf"));
        ui.ExpectMessage("Error: Could not read the chart template " + folder.File("foreign.ctf"));
        w.CommandAction(CChartResults2::kLoadTemplate)->trigger();
        EXPECT_EQ(record.m_crSeriesColour[1][0], 0x123456u); // nothing changed
        EXPECT_EQ(record.m_dXMax, 90.0);

        ui.ExpectOpenFileName(path);
        w.CommandAction(CChartResults2::kLoadTemplate)->trigger();
        EXPECT_EQ(record.m_crSeriesColour[1][0], colour & 0x00FFFFFFu);
        EXPECT_EQ(record.m_series[1][ChartSeriesWord::kLineStyle], 9);
        EXPECT_EQ(record.m_bXFlags[ChartAxisFlag::kAutoRange], 1);
        EXPECT_EQ(record.m_strTitle, "Renamed");
        EXPECT_EQ(record.m_bAutoScale, 0);
        EXPECT_EQ(w.Chart()->Settings().title, "Renamed");
    });
}

TEST(ChartOverlayCommands, AddSeriesCancelOkAndRemoval)
{
    TestUserInterface ui;
    auto doc = OverlayProject();
    std::function<int(CAdd_Series&)> script;
    DriveHookloadChart(
        *doc,
        [&](CChartResults2& w) {
            ChartFormat& record = *w.m_pFormat;
            w.ReadBackChartSettings();
            const std::string text = ChartFormatText(record);
            const auto rows = record.m_dataRows;

            script = [](CAdd_Series& d) {
                d.AvailableList(0)->setCurrentRow(0);
                d.MoveToDisplayed(0);
                d.OnCancel();
                return static_cast<int>(QDialog::Rejected);
            };
            w.CommandAction(CChartResults2::kAddSeries)->trigger();
            EXPECT_EQ(ChartFormatText(record), text);
            EXPECT_EQ(record.m_dataRows, rows);

            // Drilling column 2, liner 3, pipe 2's yield and its make-up torque.
            script = [](CAdd_Series& d) {
                SaveOverlayShot(d, QStringLiteral("add-series.png"));
                for (int group : {0, 1})
                    d.AvailableList(group)->setCurrentRow(0), d.MoveToDisplayed(group);
                d.AvailableList(3)->setCurrentRow(0);
                d.MoveToDisplayed(3);
                d.AvailableList(3)->setCurrentRow(0);
                d.MoveToDisplayed(3);
                d.OnOK();
                return static_cast<int>(QDialog::Accepted);
            };
            w.CommandAction(CChartResults2::kAddSeries)->trigger();
            EXPECT_EQ(record.m_strSeriesName[0], "2");
            EXPECT_EQ(record.m_strSeriesName[1], "33");
            EXPECT_EQ(record.m_strSeriesName[2], "72");
            EXPECT_EQ(record.m_strSeriesName[3], "182");
            EXPECT_EQ(record.m_nSeriesCount, 7);
            EXPECT_EQ(w.Chart()->Settings().series.size(), 7u);
            EXPECT_EQ(w.Chart()->Settings().series[3].name, doc->m_drillingDataPage.m_drillingDataGrid.TextMatrix(0, 2));
            EXPECT_EQ(w.Chart()->Settings().series[4].name, "6.5 Inch Liners");
            SaveOverlayShot(w, QStringLiteral("added-series.png"));

            // Every overlay taken away again.
            script = [](CAdd_Series& d) {
                for (int group = 0; group < 4; ++group)
                    while (d.DisplayedList(group)->count() > 0) {
                        d.DisplayedList(group)->setCurrentRow(0);
                        d.MoveToAvailable(group);
                    }
                d.OnOK();
                return static_cast<int>(QDialog::Accepted);
            };
            w.CommandAction(CChartResults2::kAddSeries)->trigger();
            EXPECT_EQ(record.m_nSeriesCount, 3);
            EXPECT_EQ(TextRowsCell(record.m_dataRows, 0, 4), "");
            EXPECT_EQ(TextRowsCell(record.m_dataRows, 1, 5), "");
        },
        [&](QDialog& dialog) {
            auto* add = qobject_cast<CAdd_Series*>(&dialog);
            EXPECT_NE(add, nullptr);
            return add && script ? script(*add) : static_cast<int>(QDialog::Rejected);
        });
}

TEST(ChartOverlayCommands, ShowHideSeries)
{
    TestUserInterface ui;
    auto doc = OverlayProject();
    std::function<int(CSeriesShowHide&)> script;
    DriveHookloadChart(
        *doc,
        [&](CChartResults2& w) {
            ChartFormat& record = *w.m_pFormat;
            script = [](CSeriesShowHide& d) {
                d.OnTurnOffAll();
                d.OnCancel();
                return static_cast<int>(QDialog::Rejected);
            };
            w.CommandAction(CChartResults2::kShowHideSeries)->trigger();
            EXPECT_EQ(record.m_series[1][ChartSeriesWord::kVisible], 1);

            script = [](CSeriesShowHide& d) {
                EXPECT_EQ(d.Grid().Rows(), 4);
                EXPECT_EQ(d.Grid().TextMatrix(2, 1), "SO (klbs) @ CH 0.20 OH 0.30");
                SaveOverlayShot(d, QStringLiteral("show-hide-series.png"));
                d.Grid().SetTextMatrix(2, 2, "0");
                d.OnOK();
                return static_cast<int>(QDialog::Accepted);
            };
            w.CommandAction(CChartResults2::kShowHideSeries)->trigger();
            EXPECT_EQ(record.m_series[1][ChartSeriesWord::kVisible], 1);
            EXPECT_EQ(record.m_series[2][ChartSeriesWord::kVisible], 0);
            EXPECT_FALSE(w.Chart()->Settings().series[1].shown);
            EXPECT_EQ(TextRowsCell(record.m_dataRows, 1, 2), "40.00"); // its data stays
        },
        [&](QDialog& dialog) {
            auto* showHide = qobject_cast<CSeriesShowHide*>(&dialog);
            EXPECT_NE(showHide, nullptr);
            return showHide && script ? script(*showHide) : static_cast<int>(QDialog::Rejected);
        });
}

TEST(ChartOverlayCommands, ResetChartBringsBackTheDefaults)
{
    TestUserInterface ui;
    auto doc = OverlayProject();
    doc->m_chartFormats[10].m_strSeriesName[0] = "2";
    DriveHookloadChart(*doc, [&](CChartResults2& w) {
        ChartFormat& record = *w.m_pFormat;
        EXPECT_EQ(record.m_nSeriesCount, 4);
        record.m_series[1][ChartSeriesWord::kVisible] = 0;
        w.BuildChart();
        w.CommandAction(CChartResults2::kResetChart)->trigger();
        EXPECT_EQ(record.m_nSeriesCount, 3);
        EXPECT_EQ(record.m_strSeriesName[0], "");
        EXPECT_EQ(record.m_series[1][ChartSeriesWord::kVisible], 1);
        EXPECT_EQ(record.m_dXStep, 10.0);
        EXPECT_EQ(record.m_dYStep, 100.0);
        EXPECT_EQ(record.m_bAutoScale, 0);
        EXPECT_EQ(w.Chart()->Settings().series.size(), 3u);
        EXPECT_TRUE(w.Chart()->Settings().series[0].shown);
    });
}

TEST(ChartOverlayCommands, BhaTableAndCasingLines)
{
    TestUserInterface ui;
    auto doc = OverlayProject();
    DriveHookloadChart(*doc, [&](CChartResults2& w) {
        ChartFormat& record = *w.m_pFormat;
        w.CommandAction(CChartResults2::kShowBha)->trigger();
        ChartSettings shown = w.Chart()->Settings();
        ASSERT_TRUE(shown.table.shown); // a drilling chart: the table
        EXPECT_EQ(shown.table.rows[2][0].text, "8in Drill Collar ");
        // At the plot's top right corner, 250 pixels in and 25 down.
        const QPointF corner = w.Chart()->DataToPixel(shown.table.x, shown.table.y);
        EXPECT_NEAR(corner.x(), w.Chart()->PlotArea().right() - 250.0, 2.0);
        EXPECT_NEAR(corner.y(), w.Chart()->PlotArea().top() + 25.0, 2.0);
        SaveOverlayShot(w, QStringLiteral("bha-table.png"));

        w.CommandAction(CChartResults2::kShowCasing)->trigger();
        shown = w.Chart()->Settings();
        ASSERT_EQ(shown.horizontalLines.size(), 2u);
        EXPECT_EQ(shown.horizontalLines[0].text, "|l9.625 Casing");
        EXPECT_EQ(shown.horizontalLines[0].y, -4000.0);
        EXPECT_EQ(shown.horizontalLines[1].text, "|lOpen Hole");

        // Hidden, the table leaves its place in the record.
        w.CommandAction(CChartResults2::kShowBha)->trigger();
        EXPECT_FALSE(w.Chart()->Settings().table.shown);
        EXPECT_EQ(record.m_nExtra[ChartOption::kTableX], static_cast<int>(std::lround(shown.table.x)));
        EXPECT_EQ(record.m_nExtra[ChartOption::kBhaShown], 0);
        EXPECT_EQ(w.Chart()->Settings().horizontalLines.size(), 2u);
        SaveOverlayShot(w, QStringLiteral("casing-lines.png"));
    });
    EXPECT_EQ(doc->m_chartFormats[10].m_nExtra[ChartOption::kCasingShown], 1);
}

TEST(ChartOverlayCommands, BhaAsDepthLinesOnSnapshotCharts)
{
    TestUserInterface ui;
    auto doc = OverlayProject();
    doc->m_nResultsFlags[3] = 1; // a snapshot chart is open
    DriveHookloadChart(*doc, [&](CChartResults2& w) {
        w.CommandAction(CChartResults2::kShowBha)->trigger();
        const ChartSettings shown = w.Chart()->Settings();
        EXPECT_FALSE(shown.table.shown);
        ASSERT_EQ(shown.horizontalLines.size(), 2u);
        EXPECT_EQ(shown.horizontalLines[0].text, "|r8in Drill Collar");
        EXPECT_EQ(shown.horizontalLines[0].y, -9500.0);
    });
}

TEST(ChartOverlayCommands, PrintsOneLandscapePage)
{
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string pdf = folder.File("chart.pdf");
    auto doc = OverlayProject();
    bool asked = false;
    DriveHookloadChart(
        *doc,
        [&](CChartResults2& w) {
            w.CommandAction(CChartResults2::kExportToPdf)->trigger(); // cancelled: nothing
            EXPECT_TRUE(ReadWholeFile(pdf).empty());
            w.ToolButton("Print chart to PDF")->trigger();
        },
        [&](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            EXPECT_NE(print, nullptr);
            if (!print || !asked) {
                asked = true;
                return static_cast<int>(QDialog::Rejected);
            }
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(QString::fromStdString(pdf));
            return static_cast<int>(QDialog::Accepted);
        });
    if (const QByteArray shots = qgetenv("ZZ_SCREENSHOT_DIR"); !shots.isEmpty())
        WriteWholeFile(shots.toStdString() + "/printed-chart.pdf", ReadWholeFile(pdf));
    std::string info;
    if (FILE* pipe = popen(("pdfinfo '" + pdf + "'").c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe))
            info += buffer;
        pclose(pipe);
    }
    auto field = [&info](const std::string& name) {
        const size_t at = info.find(name + ":");
        if (at == std::string::npos)
            return std::string();
        const size_t start = info.find_first_not_of(' ', at + name.size() + 1);
        return info.substr(start, info.find('\n', start) - start);
    };
    EXPECT_EQ(field("Pages"), "1") << info;
    EXPECT_EQ(field("Title"), "Zaveza Dozudavidiz Chart");
    // Landscape: wider than high.
    double width = 0.0, height = 0.0;
    ASSERT_EQ(std::sscanf(field("Page size").c_str(), "%lf x %lf", &width, &height), 2) << info;
    EXPECT_GT(width, height);
}

TEST(ChartOverlayCommands, TheShowHideListLeavesOutTypeRows)
{
    CSeriesShowHide dialog({"PU", "Type", "SO"}, {"1", "0", "0"});
    ASSERT_EQ(dialog.Grid().Rows(), 3);
    EXPECT_EQ(dialog.Grid().TextMatrix(1, 1), "PU");
    EXPECT_EQ(dialog.Grid().TextMatrix(2, 1), "SO");
    dialog.OnTurnOnAll();
    // The unlisted series keeps what it had.
    EXPECT_EQ(dialog.VisibleCells(), (std::vector<std::string>{"-1", "0", "-1"}));
}

TEST(ChartOverlayCommands, OverlaysShownAtClosingAreShownAtTheNextOpening)
{
    TestUserInterface ui;
    auto doc = OverlayProject();
    doc->m_nResultsFlags[3] = 1; // depth lines
    ChartFormat& record = doc->m_chartFormats[10];
    record.m_nExtra[ChartOption::kBhaShown] = 1;
    record.m_nExtra[ChartOption::kCasingShown] = 1;
    DriveHookloadChart(*doc, [&](CChartResults2& w) {
        EXPECT_TRUE(w.BhaShown());
        EXPECT_EQ(w.Chart()->Settings().horizontalLines.size(), 4u);
        // Hiding the casing keeps the BHA lines.
        w.CommandAction(CChartResults2::kShowCasing)->trigger();
        const ChartSettings shown = w.Chart()->Settings();
        ASSERT_EQ(shown.horizontalLines.size(), 2u);
        EXPECT_EQ(shown.horizontalLines[1].text, "|r5in Drill Pipe");
    });
    EXPECT_EQ(record.m_nExtra[ChartOption::kCasingShown], 0);

    // A table with a place of its own is drawn there.
    doc->m_nResultsFlags[3] = 0;
    record.m_nExtra[ChartOption::kTableX] = 60;
    record.m_nExtra[ChartOption::kTableY] = -2000;
    DriveHookloadChart(*doc, [&](CChartResults2& w) {
        const ChartTableAnnotation& table = w.Chart()->Settings().table;
        ASSERT_TRUE(table.shown);
        EXPECT_EQ(table.x, 60.0);
        EXPECT_EQ(table.y, -2000.0);
    });
}
