// The three summaries written standalone with the Qt print kit and the real
// chart window: the PDF holds the texts as printed and the chart pictures,
// and is opened once written.
#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "charts/ChartBuilding.h"
#include "charts/ResultsChartBuilder.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ChartFormat.h"
#include "document/ProjectDocument.h"
#include "platform/chart/ChartColour.h"
#include "platform/grid/GridModel.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "reports/HydraulicsSummary.h"
#include "reports/StandoffSummary.h"
#include "reports/TorqueDragSummary.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the hydraulics, torque and drag, and standoff summaries on one small made-up project and
// checks them from two sides. The fixture points the project's result and picture files into a
// scratch folder and fills them with simple tables. One test reads the written PDFs back and
// follows what the user is told, with and without a program to open them. The other puts a
// recorder in front of the real chart window, so that the settings of each chart can be compared
// while its picture is still drawn.
std::string ChartResults(const std::string& quantity) {
    std::string text = "Depth (ft)\t" + quantity + "@400.00(gpm)\t" + quantity + "@500.00(gpm)\r\n";
    // Gives 21 rows, 500 ft apart: the first is 0.00, 1000.00, 1200.00 and the last, at r = 20, is
    // 10000.00, 1200.00, 1440.00.
    for (int r = 0; r <= 20; ++r)
        text += FormatFixed(500.0 * r, 2) + "\t" + FormatFixed(1000.0 + 10.0 * r, 2) + "\t" +
                FormatFixed(1200.0 + 12.0 * r, 2) + "\r\n";
    return text;
}

// Members are destroyed in reverse order, so the project goes before the scratch folder its file
// names point into, and the print kit goes last.
class SummaryReportsPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallResultsChartViewer();
        doc = std::make_unique<ProjectDocument>();
        doc->m_strTempFolder = folder.Path().string() + "/";
        doc->m_strLogoFile.clear();
        // Each field's present name is passed through the scratch folder and stored back, so this
        // must run just once per project. The six picture names get no file here.
        for (std::string* file :
             {&doc->m_strEcdResults, &doc->m_strSppResults, &doc->m_strSsResults, &doc->m_strHydDiagResults,
              &doc->m_strHydResults, &doc->m_strEcdSsResults, &doc->m_strTndWrapsResults,
              &doc->m_strTndStretchResults, &doc->m_strTndSfResults, &doc->m_strTndTqSsResults,
              &doc->m_strTndHlOnBtmSsResults, &doc->m_strTndHlOffBtmSsResults, &doc->m_strTndHlResults,
              &doc->m_strTndTqResults, &doc->m_strStandoffData, &doc->m_strSppBmp, &doc->m_strEcdBmp,
              &doc->m_strHlBmp, &doc->m_strTqBmp, &doc->m_strStandoffBmp, &doc->m_strStandoff2Bmp})
            *file = folder.File(*file);
        for (const std::string* file : {&doc->m_strEcdResults, &doc->m_strSppResults, &doc->m_strSsResults,
                                        &doc->m_strHydResults, &doc->m_strEcdSsResults, &doc->m_strTndHlResults,
                                        &doc->m_strTndTqResults, &doc->m_strTndWrapsResults,
                                        &doc->m_strTndStretchResults, &doc->m_strTndSfResults,
                                        &doc->m_strTndTqSsResults, &doc->m_strTndHlOnBtmSsResults,
                                        &doc->m_strTndHlOffBtmSsResults})
            WriteWholeFile(*file, ChartResults("Value(psi)"));
        // The bit's diagnostic results have a layout of their own, so the common table above can't
        // serve; the doubled tabs leave empty fields between the numbers.
        WriteWholeFile(doc->m_strHydDiagResults, "1\t\r\n\t#\t\r\nDepth\t1\t\r\n\r\nBit\t812.4\t\t35.6\t\t1.23\t\t250\t\t900\t\r\n");
        std::string standoff = "Depth\tInc\tOD\tD1\tD2\tMid\tCent\tSpacing\tRestore\tRunning\tSide\tType\r\n";
        // Thirty rows from 1040 to 2200 ft, the other fields constant. The values that get charted
        // lie inside the fixed X ranges checked at the end: 12.5, 70 and 85.5 within 0 to 100, and
        // 5.2, 1.1 and 0.8 within 0 to 15.
        for (int r = 1; r <= 30; ++r)
            standoff += FormatInt(1000 + 40 * r) + "\t12.5\t9.5\t0.1\t0.2\t70\t85.5\t40\t5.2\t1.1\t0.8\t\t1\r\n";
        WriteWholeFile(doc->m_strStandoffData, standoff);
        // These values are looked for again in the hydraulics summary's text, so a change here
        // needs the same change in the phrases expected there; 150.0 is printed as 150.00 psi.
        doc->m_drillStringPage.m_strCuttingsDensity = "21.7";
        doc->m_drillStringPage.m_strYieldPoint = "25.06";
        doc->m_drillStringPage.m_strPlasticViscosity = "18";
        doc->m_dMpdBackPressure = 150.0;
        doc->m_dRiserBoostRate = 300.0;
        GridModel& string = doc->m_drillStringPage.m_drillStringGrid;
        string.SetRows(3);
        string.SetTextMatrix(1, 1, "Bit");
        string.SetTextMatrix(2, 1, "Drill pipe");
        EngineeringPageData& page = doc->m_engineeringPage;
        page.m_flowRateGrid.SetRows(2);
        page.m_flowRateGrid.SetTextMatrix(1, 1, "400.00");
        // The same text as in the flow rate grid and in the column headings of the result files;
        // index 0 is the only valid one in this list of one.
        page.m_resultFlowRates = {"400.00"};
        page.m_nResultFlowRateIndex = 0;
        doc->m_tndSummary = {{"Operation", "FF Cased", "FF Open", "Hookload"}, {"Rotating", "0.20", "0.30", "180.5"}};
        doc->m_tndCentralizers = {{"Type", "OD", "Spacing", "From", "To", "Force"},
                                  {"Bow", "9.5", "40", "1000", "1480", "5"}};
    }

    QtPrintKit kit;
    TestUserInterface ui;
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc;
};

TEST_F(SummaryReportsPdfTest, EachSummaryIsWrittenWithItsChartsAndOpenedOrSaysWhereItIs) {
    struct Case {
        bool (*write)(ProjectDocument&, int, PrintDocument*);
        const char* file;
        std::vector<std::string> phrases;
        int pictures;
    };
    const Case cases[] = {
        {WriteHydraulicsSummary, "Hydraulics Summary.pdf",
         {"Density: 21.7ppg", "MPD Back Pressure: 150.00 psi", "Riser Boost Rate: 300.00 gpm",
           "Include Stabilisers / Centralisers:Yes", "YP: 25.06 lbf/100ft^2", "PV: 18 cP"},
         2},
        {WriteTorqueDragSummary, "Tnd Summary.pdf", {"Torque & Drag Summary", "Weight On Bit (Rot): 0.0klbs"}, 2},
        {WriteStandoffSummary, "Standoff Summary.pdf", {"Stand Off Summary", "(°)", "Bow-Spring"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder.File(c.file);
        // With no document passed in, the summary writes a PDF of its own, expected in the scratch
        // folder that is also the project's temporary folder.
        ASSERT_TRUE(c.write(*doc, 0, nullptr));
        ASSERT_TRUE(std::filesystem::exists(path));
        const std::string text = CommandOutput("pdftotext -layout '" + path + "' -");
        for (const std::string& phrase : c.phrases)
            EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
        int images = 0;
        // A line counts once even if it holds both words.
        for (const std::string& line : PdfImageLines(path))
            images += line.find("jpeg") != std::string::npos || line.find("image") != std::string::npos ? 1 : 0;
        // A lower limit only: further pictures in the PDF do not fail the test.
        EXPECT_GE(images, c.pictures);
        EXPECT_EQ(ui.m_openedWithDesktop.back(), path);
        ASSERT_FALSE(ui.m_statusTexts.empty());
        EXPECT_EQ(ui.m_statusTexts.back(), "Report written to " + path);

        // No program for PDFs on this desktop: the summary says where it is.
        ui.m_desktopOpens = false;
        // The message has to be announced before the second write, which raises it in place of
        // opening the file.
        ui.ExpectMessage("Report written to " + path, IDOK, "Zaveza Dozudavidiz");
        ASSERT_TRUE(c.write(*doc, 0, nullptr));
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
        // Switched back so that the next summary's first write is opened again.
        ui.m_desktopOpens = true;
    }
}

// What the chart window was asked to draw: the chart builder's settings from
// the record the summary handed over, seen on the way to the real window.
struct DrawnChart {
    std::string title;
    std::vector<std::pair<std::string, ChartRgba>> shown;
    std::vector<int> lineStyles;
    bool xAutoRange = true;
    double xMin = 0.0;
    double xMax = 0.0;
    bool depthDown = false;
};

// Stands in for the installed chart viewer while it lives: every request is noted in charts, in
// the order drawn, and then passed on to the real viewer. The destructor puts that viewer back,
// which it must, since the installed function holds a pointer to this object; for the same reason
// the class can't be copied.
class DrawnCharts {
public:
    DrawnCharts() {
        // Setting a viewer hands back the one before it, so an empty one is set first just to get
        // hold of the real one.
        m_real = SetResultsChartViewer({});
        SetResultsChartViewer([this](ResultsChartWindowInputs& inputs) {
            // The settings are built from copies of the record and the state, so nothing done here
            // can change what the real window receives.
            ChartFormat record = *inputs.format;
            ChartWindowState state = inputs.state;
            const ChartBuild build = BuildChartSettings(record, state, ChartBuildContext{});
            DrawnChart drawn;
            drawn.title = build.settings.title;
            for (const ChartSeries& series : build.settings.series)
                if (series.shown) {
                    // Name with colour and line style are added together, so the same index in
                    // both lists means the same series; hidden series appear in neither.
                    drawn.shown.emplace_back(series.name, ChartColourChannels(series.colour));
                    drawn.lineStyles.push_back(series.lineStyle);
                }
            drawn.xAutoRange = build.settings.xAxis.autoRange;
            drawn.xMin = build.settings.xAxis.min;
            drawn.xMax = build.settings.xAxis.max;
            drawn.depthDown = build.settings.yAxis.inverted;
            charts.push_back(std::move(drawn));
            // The real window still has to run, as the summary needs the picture it draws.
            m_real(inputs);
        });
    }
    ~DrawnCharts() { SetResultsChartViewer(m_real); }
    DrawnCharts(const DrawnCharts&) = delete;
    DrawnCharts& operator=(const DrawnCharts&) = delete;

    std::vector<DrawnChart> charts;

private:
    ResultsChartViewer m_real;
};

TEST_F(SummaryReportsPdfTest, ChartsDrawWhatTheSummariesChoose) {
    // Stored records as a project holds them before any chart was shown,
    // with the depth axis switched off: the summaries' copies turn it on and
    // leave the stored records alone.
    for (int slot : {1, 2, 10, 13, 28})
        doc->m_chartFormats[static_cast<size_t>(slot)].m_bYFlags[ChartAxisFlag::kInverted] = 0;
    struct Case {
        bool (*write)(ProjectDocument&, int, PrintDocument*);
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {WriteHydraulicsSummary, {"Pump Pressure Chart", "ECD Chart"}},
        {WriteTorqueDragSummary, {"Hookload Chart", "Torque Chart"}},
        {WriteStandoffSummary, {"Standoff", "Side Forces / Centralizers Forces", "Hookload Chart"}},
    };
    std::vector<DrawnChart> standoff;
    for (const Case& c : cases) {
        // A new recorder for each summary starts with an empty list and is gone, with the real
        // viewer restored, before the next one is made.
        DrawnCharts drawn;
        ASSERT_TRUE(c.write(*doc, 0, nullptr));
        // Stops the test on a wrong number of charts, before the loop below indexes the list by
        // the titles.
        ASSERT_EQ(drawn.charts.size(), c.titles.size());
        for (size_t k = 0; k < c.titles.size(); ++k) {
            EXPECT_EQ(drawn.charts[k].title, c.titles[k]);
            EXPECT_TRUE(drawn.charts[k].depthDown) << c.titles[k];
        }
        // Overwritten on every pass, so the standoff summary must stay the last case for the
        // checks after the loop to see its charts.
        standoff = drawn.charts;
    }
    // The standoff summary kept for a look when asked.
    if (const char* keep = std::getenv("ZZ_SCREENSHOT_DIR"); keep != nullptr && *keep != '\0')
        std::filesystem::copy_file(folder.File("Standoff Summary.pdf"),
                                   std::filesystem::path(keep) / "standoff-summary.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    for (int slot : {1, 2, 10, 13, 28})
        EXPECT_EQ(doc->m_chartFormats[static_cast<size_t>(slot)].m_bYFlags[ChartAxisFlag::kInverted], 0) << slot;
    // The stored record still scales itself, although the standoff charts below are drawn over
    // fixed ranges.
    EXPECT_EQ(doc->m_chartFormats[28].m_bAutoScale, 1);
    EXPECT_EQ(doc->m_nResultsFlags[3], 0);

    // The two standoff charts: three fields each against depth, in line
    // style 5, in the colours chosen, over a fixed X range.
    const ChartRgba black{0, 0, 0, 255};
    const ChartRgba red{255, 0, 0, 255};
    const ChartRgba green{0, 255, 0, 255};
    const ChartRgba blue{0, 0, 255, 255};
    using Shown = std::vector<std::pair<std::string, ChartRgba>>;
    // Compared in order and in full, so an extra shown series or a changed order fails as well as
    // a wrong colour.
    EXPECT_EQ(standoff[0].shown, (Shown{{"Inc", black}, {"Mid", red}, {"Cent", blue}}));
    EXPECT_EQ(standoff[1].shown, (Shown{{"Restore", black}, {"Running", green}, {"Side", red}}));
    // Covers only the first two of the summary's three charts; the third, the hookload chart, is
    // checked above for its title and depth direction alone.
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(standoff[k].lineStyles, (std::vector<int>{5, 5, 5}));
        EXPECT_FALSE(standoff[k].xAutoRange);
        EXPECT_EQ(standoff[k].xMin, 0.0);
        EXPECT_EQ(standoff[k].xMax, k == 0 ? 100.0 : 15.0);
    }
}

} // namespace
