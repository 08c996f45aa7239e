#include "survey_analysis/BhaSensitivity.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridKeys.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/survey_analysis/SurveyAnalysisFixtureProject.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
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
        return [this](const SensitivityInputs& in, SensitivityResults* results, std::string* messages,
                      std::vector<std::string>*) {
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
        // A motor yielding 7.4 deg/100 ft: sliding, its yield plus the rotary rate.
        for (double build : c.builds)
            script.answers.push_back({build, build + 7.4, -0.4, 0.0});
        analysis.SetEngine(script());
        SetRow(analysis.ParamGrid(), 1, {c.parameter, "10", "11", "1", "0", "30", "2", "1", "12.25", "11", "20"});
        analysis.Calculate();
        ASSERT_EQ(analysis.ResultSets().size(), 1u);
        const SensitivityResultSet& set = analysis.ResultSets()[0];
        EXPECT_EQ(Column(set, 1), (std::vector<std::string>{"BUR ROT (deg/100ft)", c.shown[0], c.shown[1]}));
        const bool flipped = c.shown[1] == "2.00";
        // Sliding: the yield kept, only the rotary part turned (2.00 + 7.40).
        EXPECT_EQ(Column(set, 2)[2], flipped ? "9.40" : FormatFixed(c.builds[1] + 7.4, 2));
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

// The packed assembly with a 1.5 deg motor (bend 4 ft above the bit) in
// place of its near-bit stabiliser, worked by the survey engine at tool
// faces 0, 60, 135 and 180: the sliding build is the tool face's cosine of
// the motor's three-point yield, 200 x 1.5 / 40.5 = 7.407 deg/100 ft (the
// bend 40.5 ft below the top of the string stabiliser's blade: see the
// engine's test), plus the assembly's rotary rate; the sliding walk its sine.
TEST_F(BhaSensitivityTest, TheSlidingRateOfABentMotorFollowsTheToolFacesCosine) {
    FillPackedBhaWithBentMotor(doc);
    BhaSensitivityAnalysis analysis(doc);
    const double toolFaces[] = {0.0, 60.0, 135.0, 180.0};
    for (int k = 0; k < 4; ++k)
        SetRow(analysis.ParamGrid(), k + 1,
               {"Inclination", "30", "30", "1", FormatFixed(toolFaces[k], 0), "", "0", "1.5", "12.25", "12.125", "20"});
    analysis.Calculate();
    ASSERT_EQ(analysis.ResultSets().size(), 4u);
    const double yield = 200.0 * 1.5 / 40.5;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(toolFaces[k]);
        const SensitivityResultSet& set = analysis.ResultSets()[static_cast<size_t>(k)];
        const double rotary = CAtof(Column(set, 1)[1]);
        const double angle = toolFaces[k] * M_PI / 180.0;
        EXPECT_NEAR(CAtof(Column(set, 2)[1]), std::cos(angle) * (yield + rotary), 0.011) << "BUR SLIDE";
        EXPECT_NEAR(CAtof(Column(set, 5)[1]), std::sin(angle) * (yield + rotary), 0.011) << "WR SLIDE";
    }
    EXPECT_GT(CAtof(Column(analysis.ResultSets()[0], 2)[1]), 7.0) << "tool face 0 builds";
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
    // At tool face 0 the sliding walk is the engine's (the bit's walk), as the
    // BHA analysis shows it.
    const std::string block = "Inc (deg)\tBUR ROT (deg/100ft)\tBUR SLIDE (deg/100ft)\tToolface\tWR ROT "
                              "(deg/100ft)\tWR SLIDE (deg/100ft)\t\r\n"
                              "10.00\t1.00\t2.00\t0.00\t0.50\t0.25\t\r\n20.00\t1.00\t2.00\t0.00\t0.50\t0.25\t\r\n";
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

namespace {

// The cells of a calculation on `threads` threads through the survey engine,
// and every point's rates as their bits, by the point's inputs.
struct SweepOnThreads {
    std::vector<std::pair<int, std::array<std::vector<std::string>, 6>>> sets;
    std::map<std::string, std::array<std::uint64_t, 4>> rates;
    bool onCallingThread = false;
    bool onOtherThreads = false;
};

SweepOnThreads SweepWithThreads(ProjectDocument& doc, int threads) {
    SweepOnThreads sweep;
    std::mutex lock;
    const std::thread::id caller = std::this_thread::get_id();
    const SensitivityEngine survey = SurveyEngineSensitivityPoint(doc);
    BhaSensitivityAnalysis analysis(doc);
    analysis.SetEngine(
        [&](const SensitivityInputs& in, SensitivityResults* results, std::string* messages,
            std::vector<std::string>* errors) {
            const bool ok = survey(in, results, messages, errors);
            std::string key;
            for (double v : {in.inclination, in.doglegSeverity, in.bendAngle, in.holeSize, in.topStabiliserSize,
                             in.weightOnBit, in.toolFace})
                key += FormatShortest(v) + " ";
            const std::lock_guard<std::mutex> hold(lock);
            sweep.rates[key] = {std::bit_cast<std::uint64_t>(results->rotaryBuild),
                                std::bit_cast<std::uint64_t>(results->slidingBuild),
                                std::bit_cast<std::uint64_t>(results->rotaryWalk),
                                std::bit_cast<std::uint64_t>(results->slidingWalk)};
            (std::this_thread::get_id() == caller ? sweep.onCallingThread : sweep.onOtherThreads) = true;
            return ok;
        },
        threads);
    analysis.ParamGrid().SetRows(2);
    const std::vector<std::vector<std::string>> rows{
        {"Inclination", "0", "90", "1", "0", "", "2", "1", "12.25", "12", "20"},
        {"Inclination", "0", "90", "1", "45", "", "-2", "1", "12.25", "12", "20"},
        {"WOB", "0", "60", "5", "0", "30", "0", "1", "12.25", "12", ""},
        {"Top Stabiliser Size", "11", "12.25", "0.125", "0", "30", "-1", "1", "12.25", "", "20"},
        {"Hole Size", "12.25", "13", "0.25", "0", "60", "3", "1", "", "12", "20"}};
    for (size_t r = 0; r < rows.size(); ++r)
        SetRow(analysis.ParamGrid(), static_cast<int>(r) + 1, rows[r]);
    analysis.Calculate();
    for (const SensitivityResultSet& set : analysis.ResultSets())
        sweep.sets.emplace_back(set.parameterRow, set.columns);
    return sweep;
}

} // namespace

// The points of a sweep spread over threads give the tables of the sweep on
// one thread, cell by cell, and every rate to the last bit.
TEST_F(BhaSensitivityTest, SweepsOnSeveralThreadsMatchOneThreadCellByCell) {
    FillPackedBha(doc);
    const SweepOnThreads one = SweepWithThreads(doc, 1);
    ASSERT_EQ(one.sets.size(), 5u);
    EXPECT_EQ(one.sets[0].second[1].size(), 92u);
    EXPECT_EQ(one.sets[1].second[0][91], "90.00");
    EXPECT_EQ(one.sets[3].second[0].size(), 12u);
    EXPECT_TRUE(one.onCallingThread);
    EXPECT_FALSE(one.onOtherThreads);
    for (int threads : {2, 8}) {
        SCOPED_TRACE(threads);
        const SweepOnThreads many = SweepWithThreads(doc, threads);
        EXPECT_EQ(many.sets, one.sets);
        EXPECT_EQ(many.rates, one.rates);
        EXPECT_FALSE(many.onCallingThread);
        EXPECT_TRUE(many.onOtherThreads);
    }
}

// Error boxes of the points, the input message that ends a sweep and a top
// stabiliser larger than the hole come in value order on any thread count.
TEST_F(BhaSensitivityTest, BoxesComeInValueOrderOnAnyThreadCount) {
    // Answers by the point's inputs alone, so that any thread may ask.
    const SensitivityEngine engine = [](const SensitivityInputs& in, SensitivityResults* results,
                                        std::string* messages, std::vector<std::string>* errors) {
        if (in.inclination == 12.0 || in.inclination == 15.0 || in.topStabiliserSize == 12.125) {
            errors->push_back("Error: No solution " + FormatShortest(in.inclination));
            return false;
        }
        if (in.inclination == 17.0) {
            *messages = "No MW entered\n";
            return false;
        }
        *results = {in.inclination / 10.0, 0.0, 0.0, 0.0};
        return true;
    };
    struct Case {
        const char* what;
        std::vector<std::string> row;
        std::vector<std::string> boxes;
    } cases[] = {
        {"an input message ends the sweep",
         {"Inclination", "10", "20", "1", "0", "", "2", "1", "12.25", "12", "20"},
         {"Error: No solution 12", "Error: No solution 15", "No MW entered\n"}},
        {"a top stabiliser larger than the hole ends it",
         {"Top Stabiliser Size", "12", "12.5", "0.125", "0", "30", "2", "1", "12.25", "", "20"},
         {"Error: No solution 30", "Error: Top Stab Size greater than hole size"}},
    };
    for (const Case& c : cases) {
        for (int threads : {1, 8}) {
            SCOPED_TRACE(std::string(c.what) + ", threads " + std::to_string(threads));
            BhaSensitivityAnalysis analysis(doc);
            analysis.SetEngine(engine, threads);
            SetRow(analysis.ParamGrid(), 1, {"WOB", "10", "20", "10", "0", "30", "2", "1", "12.25", "12", ""});
            SetRow(analysis.ParamGrid(), 2, c.row);
            for (const std::string& box : c.boxes)
                ui.ExpectMessage(box, IDOK, "Zaveza Dozudavidiz");
            analysis.Calculate();
            EXPECT_EQ(ui.Pending(), 0u);
            // The input message keeps the rows before; the top stabiliser clears them.
            EXPECT_EQ(analysis.ResultSets().size(), c.boxes.back() == "No MW entered\n" ? 1u : 0u);
        }
    }
}
