#include "base/LocaleFreeNumbers.h"
#include "base/TextSplit.h"
#include "document/ChartFormat.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

std::vector<std::string> ChartBlockLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Reads a block the way the project reader does: split each line at tabs and
// hand it over with its index.
void ReadChartBlock(ChartFormat& record, const std::string& text) {
    std::vector<std::string> lines = ChartBlockLines(text);
    std::vector<std::string> tokens;
    for (size_t i = 0; i < lines.size() && lines[i] != "#####"; ++i) {
        SplitAtChar(lines[i], "\t", tokens);
        ReadChartFormatTokens(record, tokens, static_cast<int>(i));
    }
}

} // namespace

TEST(ChartFormat, DefaultRecordIsADepthChartScaledFromItsData) {
    ChartFormat f;
    EXPECT_EQ(f.m_bAutoScale, 1);
    EXPECT_EQ(f.m_nChartType, -1);
    EXPECT_EQ(f.m_bYFlags[3], 1); // depth grows downward
    EXPECT_EQ(f.m_bXFlags[2], 1); // both axes scaled automatically
    EXPECT_EQ(f.m_bYFlags[2], 1);
    EXPECT_EQ(f.m_strXAxisTitle, "X Axis");
    EXPECT_EQ(f.m_strYAxisTitle, "Y Axis");
    EXPECT_EQ(f.m_strTitle, "Chart Title");
    EXPECT_EQ(f.m_nExtra[11], 1);
    EXPECT_EQ(f.m_nExtra[18], 75);
}

TEST(ChartFormat, DefaultRecordWritesTheStoredTextLineForLine) {
    std::vector<std::string> lines = ChartBlockLines(ChartFormatText(ChartFormat()));
    ASSERT_EQ(lines.size(), 156u);
    EXPECT_EQ(lines[0],
              "TRUE\tTRUE\tFALSE\tFALSE\tFALSE\tFALSE\t3\t0\tRIGHT\t255\t255\t255\t0\t0\t0\t500.00\t0.00\t0\t"
              "0\t0\t0\t0\t0\t0\t240\t240\t240\tTRUE\tTRUE\tTRUE\tFALSE\tX Axis\t500.00\t0.00\t0\t"
              "0\t0\t0\t0\t0\t0\t240\t240\t240\tTRUE\tTRUE\tTRUE\tTRUE\tY Axis\tChart Title\t0\t0\t0\tTRUE");
    EXPECT_EQ(lines[1], "0\t0\t0\t0\t0\t0\t0\t0\t0\t");
    EXPECT_EQ(lines[53], "0\t255\t255\t255\t0\t0\t0");
    EXPECT_EQ(lines[54], "\t\t\t\t\t\t");
    EXPECT_EQ(lines[154], "0\t-99999\t0\t1\t0\t0\t0\t1\t0\t0\t0\t1\t1\t0\t0\t1\t0\t0\t0\t0\t0\t0\t75\t0\t0\t0\t"
                          "0\t0\t-1\t-1\t0\t4294967295\t4278190080\t4278190080\t0\t0\t");
    EXPECT_EQ(lines[155], "#####");
}

TEST(ChartFormat, ReadingBackKeepsTheStoredQuirks) {
    ChartFormat source;
    source.m_dXStep = 25.0;
    source.m_dYStep = 50.0;
    source.m_dXMax = 1234.567;
    source.m_strXAxisTitle = "Hookload (klbs)";
    source.m_strTitle = "Drillers Hookload's";
    source.m_crColour2 = kChartOpaqueBlack;
    source.m_nExtra[12] = 1;
    source.m_nExtra[19] = static_cast<int>(kChartOpaqueBlack);
    source.m_nColourA = 0xFFFFFFFFu;
    source.m_nColourB = 0x00123456u;
    source.m_nSeriesCount = 3;
    source.m_series[1] = {12, 1, 0, 1, 1, 9, 0, 3, 0, 77};
    source.m_crSeriesColour[1][0] = 0xFF0000FFu;
    source.m_strSeriesName[2] = "Tripping In";
    source.m_strLabels[1] = {"", "10.00", "-2500.00", "Top of cement", "12.00", "-2400.00"};

    ChartFormat target;
    target.m_strXAxisTitle = "Hookload (kdaN)";
    target.m_series[1][9] = 5;
    ReadChartBlock(target, ChartFormatText(source));

    EXPECT_EQ(target.m_dXStep, 0.0); // steps are stored as 0
    EXPECT_EQ(target.m_dYStep, 0.0);
    EXPECT_DOUBLE_EQ(target.m_dXMax, 1234.57);
    EXPECT_EQ(target.m_strXAxisTitle, "Hookload (kdaN)"); // titles are not read back
    EXPECT_EQ(target.m_strYAxisTitle, "Y Axis");
    EXPECT_EQ(target.m_strTitle, "Drillers Hookload's");
    EXPECT_EQ(target.m_crColour2, 0x00000000u);           // header colours lose their alpha
    EXPECT_EQ(target.m_crColour1, 0x00FFFFFFu);
    EXPECT_EQ(target.m_nExtra[12], static_cast<int>(0xFF000001u)); // option colours get it back
    EXPECT_EQ(target.m_nExtra[19], static_cast<int>(kChartOpaqueBlack));
    EXPECT_EQ(target.m_nColourA, 0xFFFFFFFFu);
    EXPECT_EQ(target.m_nColourB, 0x00123456u);
    EXPECT_EQ(target.m_nSeriesCount, 3);
    std::array<int, 10> expectedSeries{12, 1, 0, 1, 1, 9, 0, 3, 0, 5}; // word 9 is not stored
    EXPECT_EQ(target.m_series[1], expectedSeries);
    EXPECT_EQ(target.m_crSeriesColour[1][0], 0x000000FFu);
    EXPECT_EQ(target.m_strSeriesName[2], "Tripping In");
    EXPECT_EQ(target.m_strLabels[1], source.m_strLabels[1]);

    // Written again, the record gives the same text as its source (but the titles).
    target.m_strXAxisTitle = source.m_strXAxisTitle;
    ChartFormat reread;
    reread.m_strXAxisTitle = target.m_strXAxisTitle;
    ReadChartBlock(reread, ChartFormatText(target));
    EXPECT_EQ(ChartFormatText(reread), ChartFormatText(target));
}

TEST(ChartFormat, DamagedLinesChangeOnlyWhatTheyHold) {
    ChartFormat record;
    record.m_strTitle = "Kept";
    ReadChartFormatTokens(record, {"", "", "x"}, 0); // first two tokens empty: not applied
    EXPECT_EQ(record.m_strTitle, "Kept");

    ReadChartFormatTokens(record, {"TRUE", "TRUE"}, 0); // short line: missing tokens read as empty
    EXPECT_EQ(record.m_strTitle, "");
    EXPECT_EQ(record.m_strLegendPosition, "");
    EXPECT_EQ(record.m_bTitleFlag, 0);

    ReadChartFormatTokens(record, {"0", "300", "0", "0", "0", "0", "0"}, 53);
    EXPECT_EQ(record.m_crColour9, 44u); // 300 keeps its lowest byte
    ReadChartFormatTokens(record, {"100000"}, 53);
    EXPECT_EQ(record.m_nSeriesCount, 49); // never past the series table

    ChartFormat options;
    ReadChartFormatTokens(options, {"1", "5", "", "", "", "", "", "", "", "", "", "", "", "2", "3"}, 154);
    EXPECT_EQ(options.m_nExtra[0], 1);
    EXPECT_EQ(options.m_nExtra[1], 5);
    EXPECT_EQ(options.m_nExtra[3], 1);  // empty token: value kept
    EXPECT_EQ(options.m_nExtra[12], 1); // colour with an empty token: kept
    ReadChartFormatTokens(options, {"x"}, 155);  // past the block: ignored
    ReadChartFormatTokens(options, {"x"}, -1);
    EXPECT_EQ(options.m_nExtra[0], 1);
}

TEST(ChartFormat, ResetKeepsTitlesTypeSeriesColoursAndLabelPointers) {
    ChartFormat f;
    f.m_strXAxisTitle = "Hookload (klbs)";
    f.m_strYAxisTitle = "Depth (ft)";
    f.m_strTitle = "Drillers Hookload's";
    f.m_nChartType = 1;
    f.m_nSpare = 1;
    f.m_dXMax = 900.0;
    f.m_bYFlags[3] = 0;
    f.m_dataRows = {{"Depth", "Hookload"}, {"0", "100"}};
    f.m_series[2] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    f.m_crSeriesColour[2] = {0xFF112233u, 0xFF445566u};
    f.m_strSeriesName[0] = "x";
    f.m_nSeriesCount = 4;
    f.m_strLabels[5] = {"a", "1", "2", "text", "3", "4"};
    f.m_nExtra[11] = 1;
    f.m_nExtra[14] = 5;
    f.m_nExtra[18] = 90;

    ResetChartFormat(&f);
    EXPECT_EQ(f.m_strXAxisTitle, "Hookload (klbs)");
    EXPECT_EQ(f.m_strYAxisTitle, "Depth (ft)");
    EXPECT_EQ(f.m_strTitle, "Chart Title");
    EXPECT_EQ(f.m_nChartType, 1);
    EXPECT_EQ(f.m_nSpare, 1);
    EXPECT_EQ(f.m_dXMax, 500.0);
    EXPECT_EQ(f.m_dXStep, 100.0);
    EXPECT_EQ(f.m_bYFlags[3], 1);
    EXPECT_TRUE(f.m_dataRows.empty());
    std::array<int, 10> series{0, 0, 0, 0, 0, 0, 0, 0, 0, 10};
    EXPECT_EQ(f.m_series[2], series);
    EXPECT_EQ(f.m_crSeriesColour[2][0], 0xFF112233u);
    EXPECT_EQ(f.m_strSeriesName[0], "");
    EXPECT_EQ(f.m_nSeriesCount, 0);
    std::array<std::string, 6> label{"", "", "", "", "3", "4"};
    EXPECT_EQ(f.m_strLabels[5], label);
    EXPECT_EQ(f.m_nExtra[11], 0); // differs from the constructor's 1
    EXPECT_EQ(f.m_nExtra[14], 5); // label settings kept
    EXPECT_EQ(f.m_nExtra[18], 90);
}

TEST(ChartFormat, CopiesAreIndependent) {
    ChartFormat source;
    source.m_dataRows = {{"a"}};
    ChartFormat copy = source;
    copy.m_strTitle = "Changed";
    copy.m_dataRows[0][0] = "b";
    EXPECT_EQ(source.m_strTitle, "Chart Title");
    EXPECT_EQ(source.m_dataRows[0][0], "a");
}

TEST(ChartFormat, WriteAppendsToAnExistingFileOnly) {
    ScratchFolder folder;
    const std::string path = folder.File("project.peng");
    WriteWholeFile(path, "HEAD\r\n");
    ChartFormat f;
    ASSERT_TRUE(WriteChartFormat(&f, path));
    EXPECT_EQ(ReadWholeFile(path), "HEAD\r\n" + ChartFormatText(f));
    EXPECT_FALSE(WriteChartFormat(&f, folder.File("missing.peng")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing.peng")));
}

TEST(ChartFormat, TabsAndLineBreaksInTextsBecomeBlanks) {
    ChartFormat f;
    f.m_strTitle = "Two\tparts\r\nof a title";
    f.m_strLabels[0][3] = "label\twith tab";
    ChartFormat back;
    ReadChartBlock(back, ChartFormatText(f));
    EXPECT_EQ(back.m_strTitle, "Two parts  of a title");
    EXPECT_EQ(back.m_strLabels[0][3], "label with tab");
}

TEST(ChartFormat, AnAxisEndNoChartCanDrawIsRefusedWhenReadAndNeverWritten) {
    // A project file whose X max reads 1e310 (more than any double holds):
    // it was taken as infinity, saved as "inf" and reopened as 0.00. Each
    // such end is refused and keeps what the record held; a finite end next
    // to it still reads.
    const struct {
        const char* token;
        bool refused;
    } cases[] = {{"1e310", true}, {"-1e310", true}, {"inf", true},   {"-inf", true}, {"nan", true},
                 {"INF", true},   {"1e308", false}, {"2500.5", false}, {"-30.00", false}};
    for (const auto& c : cases) {
        std::vector<std::string> tokens;
        SplitAtChar(ChartBlockLines(ChartFormatText(ChartFormat()))[0], "\t", tokens);
        tokens[15] = c.token; // X max
        tokens[32] = c.token; // Y max
        tokens[16] = "-20.00"; // X min beside it
        ChartFormat record;
        record.m_dXMax = 1200.0; // as the project held it before
        record.m_dYMax = 9000.0;
        ReadChartFormatTokens(record, tokens, 0);
        EXPECT_EQ(record.m_dXMin, -20.0) << c.token;
        if (c.refused) {
            EXPECT_EQ(record.m_dXMax, 1200.0) << c.token;
            EXPECT_EQ(record.m_dYMax, 9000.0) << c.token;
        } else {
            EXPECT_EQ(record.m_dXMax, CAtof(c.token)) << c.token;
            EXPECT_TRUE(std::isfinite(record.m_dYMax)) << c.token;
        }
    }

    // A record that came to hold an end no chart can draw (typed in the
    // chart window, say) is written with the default end, and reads back as
    // a range: never "inf" or "nan" in the file.
    ChartFormat record;
    record.m_dXMax = std::numeric_limits<double>::infinity();
    record.m_dXMin = -std::numeric_limits<double>::infinity();
    record.m_dYMax = std::numeric_limits<double>::quiet_NaN();
    record.m_dYMin = 100.0;
    const std::string text = ChartFormatText(record);
    const std::vector<std::string> lines = ChartBlockLines(text);
    std::vector<std::string> tokens;
    SplitAtChar(lines[0], "\t", tokens);
    EXPECT_EQ(tokens[15], "500.00");
    EXPECT_EQ(tokens[16], "0.00");
    EXPECT_EQ(tokens[32], "500.00");
    EXPECT_EQ(tokens[33], "100.00");
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    ChartFormat reread;
    ReadChartBlock(reread, text);
    EXPECT_EQ(reread.m_dXMax, 500.0);
    EXPECT_EQ(reread.m_dYMin, 100.0);
}
