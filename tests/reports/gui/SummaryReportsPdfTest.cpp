// The three summaries written standalone with the Qt print kit and the real
// chart window: the PDF holds the texts as printed and the chart pictures,
// and is opened once written.
#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "reports/HydraulicsSummary.h"
#include "reports/StandoffSummary.h"
#include "reports/TorqueDragSummary.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

std::string ChartResults(const std::string& quantity) {
    std::string text = "Depth (ft)\t" + quantity + "@400.00(gpm)\t" + quantity + "@500.00(gpm)\r\n";
    for (int r = 0; r <= 20; ++r)
        text += FormatFixed(500.0 * r, 2) + "\t" + FormatFixed(1000.0 + 10.0 * r, 2) + "\t" +
                FormatFixed(1200.0 + 12.0 * r, 2) + "\r\n";
    return text;
}

class SummaryReportsPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallResultsChartViewer();
        doc = std::make_unique<ProjectDocument>();
        doc->m_strTempFolder = folder.Path().string() + "/";
        doc->m_strLogoFile.clear();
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
        WriteWholeFile(doc->m_strHydDiagResults, "1\t\r\n\t#\t\r\nDepth\t1\t\r\n\r\nBit\t812.4\t\t35.6\t\t1.23\t\t250\t\t900\t\r\n");
        std::string standoff = "Depth\tInc\tOD\tD1\tD2\tMid\tCent\tSpacing\tRestore\tRunning\tSide\tType\r\n";
        for (int r = 1; r <= 30; ++r)
            standoff += FormatInt(1000 + 40 * r) + "\t12.5\t9.5\t0.1\t0.2\t70\t85.5\t40\t5.2\t1.1\t0.8\t\t1\r\n";
        WriteWholeFile(doc->m_strStandoffData, standoff);
        doc->m_drillStringPage.m_strCuttingsDensity = "21.7";
        doc->m_dMpdBackPressure = 150.0;
        doc->m_dRiserBoostRate = 300.0;
        GridModel& string = doc->m_drillStringPage.m_drillStringGrid;
        string.SetRows(3);
        string.SetTextMatrix(1, 1, "Bit");
        string.SetTextMatrix(2, 1, "Drill pipe");
        EngineeringPageData& page = doc->m_engineeringPage;
        page.m_flowRateGrid.SetRows(2);
        page.m_flowRateGrid.SetTextMatrix(1, 1, "400.00");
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

TEST_F(SummaryReportsPdfTest, EachSummaryIsWrittenWithItsChartsAndOpened) {
    struct Case {
        bool (*write)(ProjectDocument&, int, PrintDocument*);
        const char* file;
        std::vector<std::string> phrases;
        int pictures;
    };
    const Case cases[] = {
        {WriteHydraulicsSummary, "Hydraulics Summary.pdf",
         {"Density: 21.7ppg", "MPD Back Pressure: 150.00 psi", "Riser Boost Rate: 300.00 gpm",
          "Include Stabilsers / Centralisers:Yes"},
         2},
        {WriteTorqueDragSummary, "Tnd Summary.pdf", {"Torque & Drag Summary", "Weight On Bit (Rot): 0.0klbs"}, 2},
        {WriteStandoffSummary, "Standoff Summary.pdf", {"Stand Off Summary", "(°)", "Bow-Spring"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder.File(c.file);
        ASSERT_TRUE(c.write(*doc, 0, nullptr));
        ASSERT_TRUE(std::filesystem::exists(path));
        const std::string text = CommandOutput("pdftotext -layout '" + path + "' -");
        for (const std::string& phrase : c.phrases)
            EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
        int images = 0;
        for (const std::string& line : PdfImageLines(path))
            images += line.find("jpeg") != std::string::npos || line.find("image") != std::string::npos ? 1 : 0;
        EXPECT_GE(images, c.pictures);
        EXPECT_EQ(ui.m_openedWithDesktop.back(), path);
    }
}

} // namespace
