#include "survey_analysis/BhaSensitivity.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridKeys.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

// Parameter row texts from column 1: name, start, stop, step, tool face,
// inclination, DLS, motor bend, hole size, top stabiliser, WOB.
void SetRow(GridModel& grid, int row, std::vector<std::string> texts) {
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    for (size_t c = 0; c < texts.size(); ++c)
        grid.SetTextMatrix(row, static_cast<int>(c) + 1, texts[c]);
}

std::vector<std::string> Column(const SensitivityResultSet& set, int c) { return set.columns[static_cast<size_t>(c)]; }

} // namespace

// An engine that answers with scripted rates and records its inputs.
struct ScriptedSensitivityEngine {
    std::deque<SensitivityResults> answers;
    std::vector<SensitivityInputs> calls;
    std::string error;
    SensitivityEngine operator()() {
        return [this](const SensitivityInputs& in, SensitivityResults* results, std::string* messages) {
            calls.push_back(in);
            if (!error.empty()) {
                *messages = error;
                return false;
            }
            *results = answers.empty() ? SensitivityResults{1.0, 2.0, 0.5, 0.25} : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return true;
        };
    }
};

class BhaSensitivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.m_drillStringPage.m_strMudWeight = "10";
        doc.m_strBhaAnFile = folder.File("BHA_An.txt");
    }
    ScratchFolder folder;
    TestUserInterface ui;
    ProjectDocument doc;
    ScriptedSensitivityEngine engine;
};

TEST(BhaSensitivitySweep, ValuesOfARange) {
    struct Case {
        double start, stop, step;
        std::vector<double> values;
    } cases[] = {{30, 60, 10, {30, 40, 50, 60}},
                 {30, 60, 7, {30, 37, 44, 51, 60}},
                 {60, 60, 1, {60, 61}},
                 {60, 60, 5, {}},
                 {60, 30, 10, {}},
                 {60, 30, -10, {60, 50, 40, 30}},
                 {30, 33, 0, {30, 31, 32, 33}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatShortest(c.start) + " " + FormatShortest(c.stop) + " " + FormatShortest(c.step));
        EXPECT_EQ(SensitivitySweep(c.start, c.stop, c.step), c.values);
    }
}

TEST_F(BhaSensitivityTest, ARowVaryingTheHoleSizeGreysItsColumnAndLettersBecomeZero) {
    BhaSensitivityAnalysis analysis(doc);
    GridModel& grid = analysis.ParamGrid();
    EXPECT_EQ(grid.TextMatrix(0, 7), "DLS (deg/100ft)");
    EXPECT_EQ(grid.TextMatrix(0, 11), "WOB (klbs)");
    SetRow(grid, 1, {"Hole Size", "8", "12", "1", "0", "30", "2", "1", "9.5", "8", "20"});
    for (const auto& [typed, kept] : std::vector<std::pair<const char*, const char*>>{
             {"abc", "0.0"}, {"x", "0.0"}, {"5x", "0.0"}, {"1.2.3", "0.0"}, {"-12.5", "-12.5"}}) {
        grid.Select(1, 5);
        grid.SetTextMatrix(1, 5, typed);
        analysis.OnParamAfterEdit(1, 5);
        EXPECT_EQ(grid.TextMatrix(1, 5), kept) << typed;
    }
    EXPECT_EQ(grid.TextMatrix(1, 9), "");
    EXPECT_EQ(grid.CellBackColorAt(1, 9), kGridReadOnlyColor);
    EXPECT_EQ(grid.CellBackColorAt(1, 8), kSensitivityWhite);
    EXPECT_EQ(grid.Rows(), 3); // a blank row for the next parameter
    EXPECT_EQ(grid.TextMatrix(2, 0), "2");
}

TEST_F(BhaSensitivityTest, RowsLoadFromTheProjectAndAreStoredByTheCloseBoxOnly) {
    doc.m_strAnalysisText = "Inclination|30|60|10|0||2|1|12.25|12|20$|||||||||||#";
    doc.m_bProjectSaved = 1;
    {
        BhaSensitivityAnalysis analysis(doc);
        EXPECT_EQ(analysis.ParamGrid().TextMatrix(1, 1), "Inclination");
        EXPECT_EQ(analysis.ParamGrid().TextMatrix(1, 9), "12.25");
        analysis.ParamGrid().SetTextMatrix(1, 3, "70");
        EXPECT_EQ(doc.m_strAnalysisText.find("70"), std::string::npos);
        analysis.StoreToProject();
    }
    EXPECT_NE(doc.m_strAnalysisText.find("|70|"), std::string::npos);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(BhaSensitivityTest, BuildRateSignsStayContinuousExceptForTopStabiliserSweeps) {
    struct Case {
        const char* parameter;
        std::vector<double> builds;
        std::vector<std::string> shown;
    } cases[] = {{"Inclination", {2.5, -2.0}, {"2.50", "2.00"}},
                 {"Inclination", {0.5, -1.0}, {"0.50", "-1.00"}},
                 {"Top Stabiliser Size", {2.5, -2.0}, {"2.50", "-2.00"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + c.shown[1]);
        BhaSensitivityAnalysis analysis(doc);
        ScriptedSensitivityEngine script;
        for (double build : c.builds)
            script.answers.push_back({build, -3.0, -0.4, 0.0});
        analysis.SetEngine(script());
        SetRow(analysis.ParamGrid(), 1, {c.parameter, "10", "11", "1", "0", "30", "2", "1", "12.25", "11", "20"});
        analysis.Calculate();
        ASSERT_EQ(analysis.ResultSets().size(), 1u);
        const SensitivityResultSet& set = analysis.ResultSets()[0];
        EXPECT_EQ(Column(set, 1), (std::vector<std::string>{"BUR ROT (deg/100ft)", c.shown[0], c.shown[1]}));
        const bool flipped = c.shown[1] == "2.00";
        EXPECT_EQ(Column(set, 2)[2], flipped ? "3.00" : "-3.00");
        EXPECT_EQ(Column(set, 4)[2], flipped ? "0.40" : "-0.40");
    }
}

TEST_F(BhaSensitivityTest, ToolFaceSplitsTheSlidingRateAndTheInputsReachTheEngine) {
    doc.m_nLengthUnit = 3;
    BhaSensitivityAnalysis analysis(doc);
    engine.answers = {{1.0, -4.0, 0.5, 0.0}};
    analysis.SetEngine(engine());
    SetRow(analysis.ParamGrid(), 1, {"WOB", "15", "15", "1", "90", "30", "2", "1.5", "12.25", "12", ""});
    analysis.Calculate();
    ASSERT_EQ(engine.calls.size(), 2u);
    const SensitivityInputs& in = engine.calls[0];
    EXPECT_EQ(in.weightOnBit, 15.0);
    EXPECT_EQ(engine.calls[1].weightOnBit, 16.0);
    EXPECT_EQ(in.inclination, 30.0);
    EXPECT_EQ(in.doglegSeverity, 2.0);
    EXPECT_EQ(in.bendAngle, 1.5);
    EXPECT_EQ(in.unmodelledBendAngle, 1.5);
    EXPECT_EQ(in.holeSize, 12.25);
    EXPECT_EQ(in.topStabiliserSize, 12.0);
    EXPECT_EQ(in.toolFace, 90.0);
    EXPECT_EQ(in.mudWeight, 10.0);
    const SensitivityResultSet& set = analysis.ResultSets().at(0);
    EXPECT_EQ(Column(set, 0)[0], "WOB (klbs)");
    EXPECT_EQ(Column(set, 2)[0], "BUR SLIDE (deg/30m)");
    EXPECT_EQ(Column(set, 2)[1], "0.00");
    EXPECT_EQ(Column(set, 5)[1], "-4.00");
    EXPECT_EQ(Column(set, 3)[1], "90.00");
    EXPECT_EQ(analysis.ResultsGrid().TextMatrix(1, 5), "-4.00");
}

TEST_F(BhaSensitivityTest, EveryNamedRowIsCalculatedUnderItsOwnNumber) {
    BhaSensitivityAnalysis analysis(doc);
    analysis.SetEngine(engine());
    SetRow(analysis.ParamGrid(), 1, {"Inclination", "10", "20", "10", "0", "", "2", "1", "12.25", "12", "20"});
    SetRow(analysis.ParamGrid(), 3, {"Motor Bend", "1", "2", "1", "0", "30", "2", "", "12.25", "12", "20"});
    analysis.Calculate();
    EXPECT_EQ(analysis.ResultRowNames(), (std::vector<std::string>{"Results Row 1", "Results Row 3"}));
    EXPECT_EQ(analysis.SelectedResultRow(), 0);
    analysis.SelectResultRow(1);
    EXPECT_EQ(analysis.ResultsGrid().TextMatrix(0, 0), "Motor Bend (deg)");
    EXPECT_EQ(analysis.ResultsGrid().TextMatrix(2, 0), "2.00");
}

TEST_F(BhaSensitivityTest, ErrorsEndTheCalculation) {
    struct Case {
        const char* name;
        std::vector<std::string> row;
        std::string engineError;
        std::string message;
        size_t setsLeft;
    } cases[] = {
        {"empty range", {"Inclination", "0", "5", "10", "0", "", "2", "1", "12.25", "12", "20"}, "",
         "Cannot calculate for zero iterations", 1},
        {"top stabiliser", {"Inclination", "10", "20", "10", "0", "", "2", "1", "12.25", "12.5", "20"}, "",
         "Error: Top Stab Size greater than hole size", 0},
        {"engine", {"Inclination", "10", "20", "10", "0", "", "2", "1", "12.25", "12", "20"}, "No MW entered\n",
         "No MW entered\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BhaSensitivityAnalysis analysis(doc);
        ScriptedSensitivityEngine script;
        analysis.SetEngine(script());
        SetRow(analysis.ParamGrid(), 1, {"WOB", "10", "20", "10", "0", "30", "2", "1", "12.25", "12", ""});
        analysis.Calculate(); // row 1 alone first, then with row 2 after it
        ASSERT_EQ(analysis.ResultSets().size(), 1u);
        SetRow(analysis.ParamGrid(), 2, c.row);
        script.error = c.engineError;
        ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        analysis.Calculate();
        EXPECT_EQ(analysis.ResultSets().size(), c.engineError.empty() ? c.setsLeft : 0u);
        EXPECT_EQ(analysis.SelectedResultRow(), -1);
    }
}

TEST_F(BhaSensitivityTest, ExportAllLinesWritesABlockPerRowEachRuledOff) {
    BhaSensitivityAnalysis analysis(doc);
    ui.ExpectMessage("Error: No Data Generated", IDOK, "Zaveza Dozudavidiz");
    analysis.Export(false, false);
    ui.ExpectMessage("Error: No Data Generated", IDOK, "Zaveza Dozudavidiz");
    EXPECT_FALSE(analysis.ShowChart());

    analysis.SetEngine(engine());
    for (int r = 1; r <= 3; ++r)
        SetRow(analysis.ParamGrid(), r, {"Inclination", "10", "20", "10", "0", "", "2", "1", "12.25", "12", "20"});
    analysis.Calculate();
    const std::string rule = std::string(84, '-') + "\r\n";
    const std::string block = "Inc (deg)\tBUR ROT (deg/100ft)\tBUR SLIDE (deg/100ft)\tToolface\tWR ROT "
                              "(deg/100ft)\tWR SLIDE (deg/100ft)\t\r\n"
                              "10.00\t1.00\t2.00\t0.00\t0.50\t0.00\t\r\n20.00\t1.00\t2.00\t0.00\t0.50\t0.00\t\r\n";
    ui.ExpectSaveFileName(folder.File("all.txt"));
    analysis.Export(true, false);
    EXPECT_EQ(ReadWholeFile(folder.File("all.txt")),
              "BHA Analyis Results\r\n" + rule + block + rule + block + rule + block + rule);
    ui.ExpectSaveFileName(folder.File("one.txt"));
    analysis.Export(false, false);
    EXPECT_EQ(ReadWholeFile(folder.File("one.txt")), "BHA Analyis Results\r\n" + rule + block);
}

TEST_F(BhaSensitivityTest, WorkbookReportShowsEachRowsInputsAndResults) {
    BhaSensitivityAnalysis analysis(doc);
    analysis.SetEngine(engine());
    SetRow(analysis.ParamGrid(), 1, {"WOB", "10", "20", "10", "0", "30", "2", "1", "12.25", "12", ""});
    analysis.Calculate();
    ui.ExpectSaveFileName(folder.File("report.xlsx"));
    analysis.Export(false, true);
    TextRows sheet;
    ASSERT_TRUE(ReadWorkbookSheet(sheet, folder.File("report.xlsx"), 2));
    // Read from column B, where the report starts.
    ASSERT_GE(sheet.size(), 8u);
    EXPECT_EQ(sheet[1][0], "BHA Analysis Report");
    EXPECT_EQ(sheet[3][0], "Inclination (deg)");
    EXPECT_EQ(sheet[3][5], "WOB (klbs)");
    EXPECT_EQ(sheet[4][0], "30");
    EXPECT_EQ(sheet[4][5], "0"); // the varied input
    EXPECT_EQ(sheet[5][0], "WOB (klbs)");
    EXPECT_EQ(sheet[7][0], "20");
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{folder.File("report.xlsx")});

    ui.ExpectSaveFileName("/nonexistent-folder/report.xlsx");
    ui.ExpectMessage("Error: Could not save output file, check file is not already open");
    analysis.Export(true, true);
}

TEST_F(BhaSensitivityTest, TheChartShowsTheSetShownWithItsTitles) {
    doc.m_nLengthUnit = 3;
    BhaSensitivityAnalysis analysis(doc);
    analysis.SetEngine(engine());
    SetRow(analysis.ParamGrid(), 1, {"Inclination", "10", "20", "10", "0", "", "2", "1", "12.25", "12", "20"});
    analysis.Calculate();
    int charts = 0;
    const ResultsChartViewer previous = SetResultsChartViewer([&](ResultsChartWindowInputs& inputs) {
        ++charts;
        EXPECT_EQ(inputs.format, &doc.m_chartFormats[31]);
        EXPECT_EQ(inputs.resultsFile, doc.m_strBhaAnFile);
        EXPECT_EQ(inputs.format->m_strTitle, "BHA Analysis Results");
        EXPECT_EQ(inputs.format->m_strYAxisTitle, "Inc (deg)");
        EXPECT_EQ(inputs.format->m_strXAxisTitle, "BUR Rates / WR Rates (deg/30m)");
        ASSERT_GE(inputs.format->m_dataRows.size(), 3u);
        EXPECT_EQ(inputs.format->m_dataRows[2][0], "20.00");
    });
    EXPECT_TRUE(analysis.ShowChart());
    EXPECT_EQ(charts, 1);
    doc.m_strBhaAnFile = folder.File("missing/BHA_An.txt");
    ui.ExpectMessage("Error: Could not open output file", IDOK, "Zaveza Dozudavidiz");
    EXPECT_FALSE(analysis.ShowChart());
    EXPECT_EQ(charts, 1);
    SetResultsChartViewer(previous);
}

TEST_F(BhaSensitivityTest, DeleteActsAsBackspaceOnTheParameterGrid) {
    BhaSensitivityAnalysis analysis(doc);
    GridModel& grid = analysis.ParamGrid();
    SetRow(grid, 1, {"Inclination", "10", "20", "10", "0", "", "2", "1", "12.25", "12", "20"});
    SetRow(grid, 2, {"WOB", "10", "20", "10", "0", "30", "2", "1", "12.25", "12", ""});
    grid.SetRows(4);
    grid.Select(1, 2, 1, 3);
    analysis.OnParamKey(kGridKeyDelete);
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(grid.TextMatrix(1, 1), "Inclination");
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    grid.Select(1, 1, 1, 11);
    analysis.OnParamKey(kGridKeyDelete);
    EXPECT_EQ(grid.TextMatrix(1, 1), "WOB");
}
