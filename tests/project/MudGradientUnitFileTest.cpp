// Mud-weight unit 3 is the mud's pressure gradient in psi/ft (0.052 psi/ft
// per ppg: a 10 ppg mud is 0.52 psi/ft, 5,200 psi at 10,000 ft). Projects
// saved before wrote that unit's figures as ppg x 0.01925, a "psi/ft3" that is
// no unit; they open with the densities they were saved with.

#include "document/ChartFormat.h"
#include "document/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileSections.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The project text with section 3's first field (the mud-weight unit) set
// to `code` and its first spare field to `marker`, as a file of that form.
std::string WithMudWeightUnit(std::string text, const std::string& code, const std::string& marker) {
    // Section 3 is the line after the second separator line.
    const std::string separator = kProjectFileSeparator;
    size_t at = 0;
    for (int separators = 0; separators < 2;) {
        const size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        at = end + 1;
        if (line == separator)
            ++separators;
    }
    size_t end = text.find('\n', at);
    if (end > at && text[end - 1] == '\r')
        --end;
    const std::string line = text.substr(at, end - at);
    std::vector<std::string> fields;
    for (size_t from = 0;;) {
        const size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos)
            break;
        from = tab + 1;
    }
    fields[0] = code;
    fields[20] = marker; // the first spare field, after the 20 settings fields
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i)
        joined += (i ? "\t" : "") + fields[i];
    return text.replace(at, end - at, joined);
}

} // namespace

TEST(MudGradientUnitFile, OldPsiFt3FiguresOpenWithTheirDensities) {
    // Saved before: 10 ppg as 10 x 0.01925 = 0.1925, an 18 ppg tail cement
    // as 0.3465; now 10 x 0.052 = 0.52 and 18 x 0.052 = 0.936 psi/ft.
    ProjectDocument source;
    source.ApplyInitialRecordValues();
    source.m_drillStringPage.m_strMudWeight = "0.1925";
    source.m_cementingPage.m_pumpScheduleGrid.SetTextMatrix(1, 5, "0.3465");
    const std::string written = ProjectFileText(source);

    ProjectDocument old;
    old.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(old, WithMudWeightUnit(written, "3", "1")));
    EXPECT_EQ(old.m_nMudWeightUnit, 3);
    EXPECT_EQ(old.m_drillStringPage.m_strMudWeight, "0.5200");
    EXPECT_EQ(old.m_cementingPage.m_pumpScheduleGrid.TextMatrix(1, 5), "0.9360");

    // Saved now in psi/ft, the figures come back as they were.
    ProjectDocument reread;
    reread.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(reread, ProjectFileText(old)));
    EXPECT_EQ(reread.m_drillStringPage.m_strMudWeight, "0.5200");
    EXPECT_EQ(reread.m_cementingPage.m_pumpScheduleGrid.TextMatrix(1, 5), "0.9360");

    // Another unit's figures are never touched.
    ProjectDocument sg;
    sg.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(sg, WithMudWeightUnit(written, "2", "1")));
    EXPECT_EQ(sg.m_drillStringPage.m_strMudWeight, "0.1925");
}

namespace {

// A stored table text of rows of cells ("a|b$c|d#").
std::string TableText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c)
            text += (c ? "|" : "") + rows[r][c];
        text += r + 1 < rows.size() ? "$" : "#";
    }
    return text;
}

// The cells of a stored table text, rows and cells from 0 (no escapes).
std::vector<std::vector<std::string>> TableCells(std::string text) {
    if (!text.empty() && text.back() == '#')
        text.pop_back();
    std::vector<std::vector<std::string>> rows{{std::string()}};
    for (char ch : text) {
        if (ch == '$')
            rows.push_back({std::string()});
        else if (ch == '|')
            rows.back().emplace_back();
        else
            rows.back().back() += ch;
    }
    return rows;
}

} // namespace

TEST(MudGradientUnitFile, EveryStoredDensityOfTheOldFormOpensAsPsiPerFoot) {
    // Each density as the old form wrote it (ppg x 0.01925) and as it must
    // open (ppg x 0.052 psi/ft, by hand):
    //   10 ppg mud         0.1925     -> 0.5200
    //   9 ppg pore         0.17325    -> 0.4680
    //   14 ppg fracture    0.2695     -> 0.7280
    //   0.5 ppg kick       0.009625   -> 0.0260
    //   15.8 ppg slurry    0.30415    -> 0.8216
    //   8.33 ppg water     0.1603525  -> 0.43316 (0.4332)
    //   8.6 ppg packer     0.16555    -> 0.4472
    //   0.2 ppg ECD margin 0.00385    -> 0.0104
    //   1.92 ppg oil/gas   0.03696    -> 0.09984 (0.0998)
    //   8.55 ppg sea water 0.1645875  -> 0.4446
    // Lengths, volumes, pressures and the like beside them stay as written.
    ProjectDocument source;
    source.ApplyInitialRecordValues();
    PressureGradientData& g = source.m_pressureGradients;
    // Casing program columns 1 to 15: hole, OD, BHA OD, MD, TVD, inc, pore,
    // frac, MW, annular capacity, KT volume, KT intensity, type, costs.
    g.m_strCasingProgram = TableText({{"12.25", "9.625", "8", "10000", "9500", "30", "0.17325", "0.2695", "0.1925",
                                       "0.0558", "50", "0.009625", "Casing", "0", "0"}});
    // Kick intensity, KT volume, safety margin, gas gradient, sea water, water depth.
    g.m_strCasingKickTolerance = TableText({{"0.009625", "50", "100", "0.11", "0.1645875", "1000"}});
    // One string's load data, rows 1 to 45 (value column only); the
    // densities in rows 2, 4, 5, 6, 7, 9, 13, 23, 27 and 28.
    std::vector<std::vector<std::string>> load(45, std::vector<std::string>{"1000"});
    for (const auto& [row, text] : std::vector<std::pair<int, const char*>>{{2, "0.30415"},
                                                                             {4, "0.30415"},
                                                                             {5, "0.1603525"},
                                                                             {6, "0.1925"},
                                                                             {7, "0.16555"},
                                                                             {9, "0.00385"},
                                                                             {13, "0.009625"},
                                                                             {23, "0.16555"},
                                                                             {27, "0.03696"},
                                                                             {28, "0.16555"}})
        load[static_cast<size_t>(row - 1)][0] = text;
    load[34][0] = "YES";
    g.m_casingLoadData = {"", TableText(load)};
    // The well-control panel from its heading row: inputs in row 1 (influx
    // gradient, safety margin, kick intensity, sea water, annular
    // capacity), kick pressures in row 3, kick tolerances in row 5.
    g.m_strWellControlTable = TableText({{"Influx Gradient (psi/ft)", "Safety Margin (psi)", "Kick IF (psi/ft3)",
                                          "SW Density (psi/ft3)", "Ann Cap (bbls/ft)"},
                                         {"0.11", "100", "0.009625", "0.1645875", "0.0558"},
                                         {"MAASP (psi)", "MASP (Pore) (psi)", "MASP (Frac) (psi)",
                                          "Kick Pressure (psi)", "Kick Pressure (psi/ft3)"},
                                         {"1500", "2000", "2500", "300", "0.009625"},
                                         {"Kick Tolerance (bbls)", "Kick Tolerance (psi/ft3)", "Swabbed KT (bbls)",
                                          "Operator KT (bbls)", "Pit Gain (bbls)"},
                                         {"60", "0.00385", "40", "50", "50"}});
    source.m_dMpdEmwIncrease = 0.009625;
    const std::string written = ProjectFileText(source);

    ProjectDocument old;
    old.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(old, WithMudWeightUnit(written, "3", "1")));
    const PressureGradientData& o = old.m_pressureGradients;
    EXPECT_EQ(o.m_strCasingProgram, TableText({{"12.25", "9.625", "8", "10000", "9500", "30", "0.4680", "0.7280",
                                                "0.5200", "0.0558", "50", "0.0260", "Casing", "0", "0"}}));
    // The water depth the casing window kept a copy of is the project's now.
    EXPECT_EQ(o.m_strCasingKickTolerance, TableText({{"0.0260", "50", "100", "0.11", "0.4446", ""}}));
    EXPECT_EQ(o.m_strWaterDepth, "1000");
    ASSERT_EQ(o.m_casingLoadData.size(), 2u);
    const std::vector<std::vector<std::string>> loaded = TableCells(o.m_casingLoadData[1]);
    ASSERT_EQ(loaded.size(), 45u);
    const std::pair<int, const char*> densities[] = {{2, "0.8216"},  {4, "0.8216"},  {5, "0.4332"}, {6, "0.5200"},
                                                     {7, "0.4472"},  {9, "0.0104"},  {13, "0.0260"}, {23, "0.4472"},
                                                     {27, "0.0998"}, {28, "0.4472"}};
    for (int row = 1; row <= 45; ++row) {
        SCOPED_TRACE(row);
        std::string expected = row == 35 ? "YES" : "1000";
        for (const auto& [densityRow, text] : densities)
            if (densityRow == row)
                expected = text;
        EXPECT_EQ(loaded[static_cast<size_t>(row - 1)], std::vector<std::string>{expected});
    }
    const std::vector<std::vector<std::string>> wellControl = TableCells(o.m_strWellControlTable);
    ASSERT_EQ(wellControl.size(), 6u);
    EXPECT_EQ(wellControl[0][2], "Kick IF (psi/ft)");
    EXPECT_EQ(wellControl[0][3], "SW Density (psi/ft)");
    EXPECT_EQ(wellControl[1], (std::vector<std::string>{"0.11", "100", "0.0260", "0.4446", "0.0558"}));
    EXPECT_EQ(wellControl[3], (std::vector<std::string>{"1500", "2000", "2500", "300", "0.0260"}));
    EXPECT_EQ(wellControl[5], (std::vector<std::string>{"60", "0.0104", "40", "50", "50"}));
    EXPECT_NEAR(old.m_dMpdEmwIncrease, 0.026, 1e-12);

    // Saved again, these figures are psi/ft already and reopen unchanged.
    ProjectDocument reread;
    reread.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(reread, ProjectFileText(old)));
    EXPECT_EQ(reread.m_pressureGradients.m_strCasingProgram, o.m_strCasingProgram);
    EXPECT_EQ(reread.m_pressureGradients.m_casingLoadData, o.m_casingLoadData);
    EXPECT_NEAR(reread.m_dMpdEmwIncrease, 0.026, 1e-12);

    // Another unit's figures are never touched.
    ProjectDocument sg;
    sg.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(sg, WithMudWeightUnit(written, "2", "1")));
    EXPECT_EQ(sg.m_pressureGradients.m_strCasingKickTolerance,
              TableText({{"0.009625", "50", "100", "0.11", "0.1645875", ""}}));
    EXPECT_EQ(sg.m_pressureGradients.m_casingLoadData, g.m_casingLoadData);
    EXPECT_EQ(sg.m_dMpdEmwIncrease, 0.009625);
}

// A chart whose X range the engineer fixed keeps that range with the
// project. The ECD and surge-and-swab charts of the old form kept theirs in
// the old figures: 0.18 to 0.25 "psi/ft3" is 9.35 to 12.99 ppg, which is
// 0.4862 to 0.6753 psi/ft (x 0.052 / 0.01925 = 2.7013); a label at 0.2
// (10.39 ppg) stands at 0.5403 psi/ft. Drawn with the figures as they were,
// the reopened chart's curves (0.52 psi/ft for 10 ppg) would lie far right
// of its 0.18-0.25 axis, the chart 2.7 times too small; another unit's
// charts and a chart saved in psi/ft are left as they are.
TEST(MudGradientUnitFile, OldEquivalentMudWeightChartsOpenAtTheirScale) {
    ProjectDocument source;
    source.ApplyInitialRecordValues();
    for (const int slot : {2, 3}) {
        ChartFormat& chart = source.m_chartFormats[static_cast<size_t>(slot)];
        chart.m_bAutoScale = 0;
        chart.m_bXFlags[ChartAxisFlag::kAutoRange] = 0;
        chart.m_dXMin = 0.18;
        chart.m_dXMax = 0.25;
        chart.m_strLabels[1][ChartLabelText::kX] = "0.2";
        chart.m_strLabels[1][ChartLabelText::kPointerX] = "0.2";
        chart.m_strLabels[1][ChartLabelText::kY] = "5000";
        chart.m_strLabels[1][ChartLabelText::kText] = "Shoe";
    }
    // The hookload chart's range is in klbs, never a mud weight.
    source.m_chartFormats[10].m_dXMax = 0.25;
    const std::string written = ProjectFileText(source);

    ProjectDocument old;
    old.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(old, WithMudWeightUnit(written, "3", "1")));
    for (const int slot : {2, 3}) {
        SCOPED_TRACE(slot);
        const ChartFormat& chart = old.m_chartFormats[static_cast<size_t>(slot)];
        EXPECT_NEAR(chart.m_dXMin, 0.486234, 1e-6);
        EXPECT_NEAR(chart.m_dXMax, 0.675325, 1e-6);
        EXPECT_EQ(chart.m_strLabels[1][ChartLabelText::kX], "0.5403");
        EXPECT_EQ(chart.m_strLabels[1][ChartLabelText::kPointerX], "0.5403");
        EXPECT_EQ(chart.m_strLabels[1][ChartLabelText::kY], "5000");
        EXPECT_EQ(chart.m_strLabels[1][ChartLabelText::kText], "Shoe");
    }
    EXPECT_DOUBLE_EQ(old.m_chartFormats[10].m_dXMax, 0.25);

    // Saved again (in psi/ft now, ranges to two decimals as every chart's
    // are kept) and reopened: no second conversion.
    ProjectDocument reread;
    reread.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(reread, ProjectFileText(old)));
    EXPECT_NEAR(reread.m_chartFormats[2].m_dXMax, 0.68, 1e-9);
    EXPECT_EQ(reread.m_chartFormats[2].m_strLabels[1][ChartLabelText::kX], "0.5403");

    ProjectDocument sg;
    sg.ApplyInitialRecordValues();
    ASSERT_TRUE(ReadProjectFileText(sg, WithMudWeightUnit(written, "2", "1")));
    EXPECT_DOUBLE_EQ(sg.m_chartFormats[2].m_dXMax, 0.25);
    EXPECT_EQ(sg.m_chartFormats[2].m_strLabels[1][ChartLabelText::kX], "0.2");
}
