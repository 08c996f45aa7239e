// A results chart from its command to the shown window: the results-chart
// builder hands the chart window the record, the file, the project's default
// colours and styles and the overlay sources. With ZZ_SCREENSHOT_DIR set, a
// picture of the hookload chart is written there (run under Xvfb at
// 1280 x 800 to look at it).
#include "charts/gui/ResultsChartViewer.h"

#include "charts/ResultsChartCommands.h"
#include "charts/gui/CChartResults2.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kHookloadChartCommand = 32829;
constexpr int kOnBottomTensionsChartCommand = 32833;

// What the shown window held while it was open.
struct OpenedChart {
    ChartFormat* format = nullptr;
    int series = 0;
    size_t rows = 0;
    std::string title;
    int tonMile = 0;
    int buckling = 0;
    int bhaAsLines = 0;
    ChartColour pickUpColour = 0;
    TextRows markers;
    TextRows wellGeometry;
    bool tonMileEnabled = false;
};

std::vector<OpenedChart> OpenCharts(ProjectDocument& doc, std::initializer_list<int> commands)
{
    std::vector<OpenedChart> opened;
    ScriptedModals modals([&opened](QDialog& dialog) {
        auto* chart = qobject_cast<CChartResults2*>(&dialog);
        EXPECT_NE(chart, nullptr);
        if (!chart)
            return static_cast<int>(QDialog::Rejected);
        chart->resize(1280, 800);
        chart->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(chart));
        const ChartSettings& shown = chart->Chart()->Settings();
        opened.push_back({chart->m_pFormat, static_cast<int>(shown.series.size()), chart->m_pFormat->m_dataRows.size(),
                          shown.title, chart->m_bTonMileAvailable, chart->m_bBucklingAvailable, chart->m_bBhaAsLines,
                          shown.series.empty() ? 0u : shown.series[0].colour,
                          chart->m_overlaySources.componentDepths, chart->m_overlaySources.wellGeometry,
                          chart->CommandAction(CChartResults2::kTonMileCalculator)->isEnabled()});
        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
            chart->grab().save(QString::fromUtf8(folder) + QStringLiteral("/results-chart-%1.png").arg(opened.size()));
        chart->close();
        return static_cast<int>(QDialog::Accepted);
    });
    for (int command : commands)
        RunResultsChartCommand(doc, command);
    return opened;
}

} // namespace

TEST(ResultsChartViewer, TheHookloadChartOpensOnItsFileWithTheProjectsLook)
{
    TestUserInterface ui;
    InstallResultsChartViewer();
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_strTndHlResults = FixturePath("charts/hookloads_3_series.txt");
    ScratchFolder folder;
    doc->m_strTndHlOnBtmSsResults = folder.File("TND_HL_ON_BTM_SS_Results.xls");
    WriteWholeFile(doc->m_strTndHlOnBtmSsResults, ReadWholeFile(doc->m_strTndHlResults));
    doc->m_strProjectName = "Well A";
    doc->m_strProjectDescription = "Pad 3";
    doc->m_nDefaultSeriesColour[0] = 0xFF102030u; // pick up
    doc->m_tndComponentDepths = {{}, {"8in Drill Collar", "9500"}, {"5in Drill Pipe", "0"}};

    const std::vector<OpenedChart> opened = OpenCharts(*doc, {kHookloadChartCommand, kOnBottomTensionsChartCommand});
    ASSERT_EQ(opened.size(), 2u);
    const OpenedChart& hookloads = opened[0];
    EXPECT_EQ(hookloads.format, &doc->m_chartFormats[10]);
    EXPECT_EQ(hookloads.series, 3);
    EXPECT_EQ(hookloads.rows, 13u);
    EXPECT_EQ(hookloads.title, "Well A - Pad 3 - Hookloads");
    EXPECT_EQ(hookloads.pickUpColour, 0xFF102030u);
    EXPECT_EQ(hookloads.tonMile, 1);
    EXPECT_TRUE(hookloads.tonMileEnabled);
    EXPECT_EQ(hookloads.buckling, 0);
    EXPECT_EQ(hookloads.bhaAsLines, 0);
    EXPECT_EQ(hookloads.markers.size(), 3u);
    EXPECT_EQ(hookloads.wellGeometry.at(0).at(0), "Well Geometry");

    // The snapshot tensions: buckling analysis on the file, components as lines.
    const OpenedChart& tensions = opened[1];
    EXPECT_EQ(tensions.format, &doc->m_chartFormats[12]);
    EXPECT_EQ(tensions.tonMile, 0);
    EXPECT_FALSE(tensions.tonMileEnabled);
    EXPECT_EQ(tensions.buckling, 1);
    EXPECT_EQ(tensions.bhaAsLines, 1);

    // Closed with the close box: the record keeps the look, not the data.
    EXPECT_TRUE(doc->m_chartFormats[10].m_dataRows.empty());
    EXPECT_EQ(doc->m_chartFormats[10].m_bAutoScale, 0);
    EXPECT_EQ(doc->m_nResultsFlags[3], 0);
    SetResultsChartViewer({});
}
