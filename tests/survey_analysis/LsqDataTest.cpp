/*
 * Checks the tab-separated results file of the least-squares search: it is written from a table of
 * candidates, read back as curves and turned into six charts. Bias and scale-factor curves have
 * their own lengths, and index 0 of each comes from the heading line. The second test feeds the
 * reader short lines, a missing file and a folder, and pins the message for each failure.
 */
#include "survey_analysis/LsqData.h"

#include "engines/surveys/SurveyCorrections.h"
#include "survey_analysis/SurveyCorrectionFiles.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(LsqData, TheSearchTableReadsBackAsSixCurves) {
    // Three bias and five scale-factor candidates, as a search writes them.
    std::vector<MsaSearchRow> table(5);
    for (size_t k = 0; k < 5; ++k) {
        // Rows 3 and 4 leave the bias side unset, so the bias curves must come back shorter than
        // the scale-factor ones.
        if (k < 3) {
            table[k].bias = -10.0 + 10.0 * static_cast<double>(k);
            table[k].lsqBx = 1.0 + static_cast<double>(k);
            table[k].lsqBy = 2.0;
            table[k].lsqBz = 3.0;
        }
        table[k].scaleFactor = 0.01 * static_cast<double>(k);
        table[k].lsqSx = table[k].lsqSy = table[k].lsqSz = 0.5;
    }
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string path = folder.File("MSA_Data.xls");
    ASSERT_TRUE(WriteLsqDataFile(path, table));
    LsqData data;
    ASSERT_TRUE(ReadLsqDataFile(path, data));
    EXPECT_EQ(data.biasValues, (std::vector<double>{0.0, -10.0, 0.0, 10.0})) << "the heading line first";
    EXPECT_EQ(data.lsqBx, (std::vector<double>{0.0, 1.0, 2.0, 3.0}));
    // The heading plus five candidates; the bias curves above stop at the heading plus three.
    EXPECT_EQ(data.sfValues.size(), 6u);

    // The texts follow chart order: bias X, Y, Z, then scale X, Y, Z. An empty one leaves the
    // title ending at "Min:".
    const auto charts = LsqViewCharts(data, {"12.34", "", "", "0.00123", "", ""});
    EXPECT_EQ(charts[0].title, "Bias X - Min:12.34");
    EXPECT_EQ(charts[3].title, "Scale X - Min:0.00123");
    EXPECT_EQ(charts[5].title, "Scale Z - Min:");
    EXPECT_EQ(charts[2].xAxis.title, "Bias");
    EXPECT_EQ(charts[4].xAxis.title, "Scale Factor");
    EXPECT_EQ(charts[1].yAxis.title, "Residual");
    const ChartSeries& bx = charts[0].series.at(0);
    ASSERT_EQ(bx.x.size(), 4u);
    EXPECT_TRUE(IsMissingChartPoint(bx.x[0], bx.y[0])) << "the heading line is no point";
    EXPECT_EQ(bx.x[3], 10.0);
    EXPECT_EQ(bx.y[3], 3.0);
    EXPECT_EQ(charts[3].series.at(0).x.size(), 6u);
}

TEST(LsqData, ShortLinesAndMissingFilesNeverReadPastTheData) {
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string path = folder.File("short.xls");
    // The second line has a bias only. The third has an empty bias, scale factor 0.01 and, in its
    // sixth cell, the X scale residual 7.
    WriteWholeFile(path, "BIAS\tSCALE FACTOR\tLSQ BX\r\n5\r\n\t0.01\t\t\t\t7\r\n");
    LsqData data;
    ASSERT_TRUE(ReadLsqDataFile(path, data));
    EXPECT_EQ(data.biasValues, (std::vector<double>{0.0, 5.0}));
    // Residuals follow the rows of their own candidate column: the heading and the "5" line count
    // here, and the cells that line lacks read as 0.
    EXPECT_EQ(data.lsqBz, (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(data.lsqSx, (std::vector<double>{0.0, 7.0}));
    EXPECT_EQ(data.lsqSz, (std::vector<double>{0.0, 0.0}));
    const auto charts = LsqViewCharts(data, {});
    EXPECT_EQ(charts[0].series[0].x.size(), 2u);

    // The expected message is set before the call that shows it, and again for the next failing
    // call.
    ui.ExpectMessage("No results: press Calculate first");
    EXPECT_FALSE(LsqDataFileFound(folder.File("none.xls")));
    EXPECT_TRUE(LsqDataFileFound(path));
    // Not there: not calculated (or cleared by New or Open), not another
    // program's doing. A folder in its place cannot be read.
    ui.ExpectMessage("No results: press Calculate first");
    EXPECT_FALSE(ReadLsqDataFile(folder.File("none.xls"), data));
    std::filesystem::create_directory(folder.File("folder.xls"));
    ui.ExpectMessage("Error: No data generated or results file open in another program");
    EXPECT_FALSE(ReadLsqDataFile(folder.File("folder.xls"), data));
}
