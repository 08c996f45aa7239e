#include "input/CalculationInputs.h"
#include "survey_analysis/BhaSagCorrection.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "input/SurveyComputations.h"
#include "tests/support/Fixtures.h"
#include "tests/survey_analysis/SurveyAnalysisFixtureProject.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace {

// Type, MD, ID of well-geometry rows 1 on.
struct GeometryRow {
    const char* type;
    const char* md;
    const char* id;
};

void FillGeometry(GridModel& grid, const std::vector<GeometryRow>& rows) {
    grid.SetRows(static_cast<int>(rows.size()) + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        grid.SetTextMatrix(row, kGeometryColType, rows[r].type);
        grid.SetTextMatrix(row, kGeometryColMd, rows[r].md);
        grid.SetTextMatrix(row, kGeometryColId, rows[r].id);
    }
}

} // namespace

class BhaSagCommand : public ::testing::Test {
protected:
    void SetUp() override {
        doc.m_strSagResults = folder.File("SAG_Results.xls");
        doc.m_strSagGraphResults = folder.File("SAG_Graph_Results.xls");
        doc.m_drillStringPage.m_strMudWeight = "10";
        FillGeometry(doc.m_drillStringPage.m_wellGeometryGrid, {{"1", "3000", "12.415"}, {"0", "9000", "12.25"}});
        FillPackedBha(doc);
        doc.m_surveysPage.m_strSurveyOffset = "50";
        doc.m_surveysPage.m_strSagInc = "30";
        previous = SetSagResultsViewer([this](ProjectDocument&, const SagResultsContent& content) {
            shown.push_back(content);
        });
    }
    void TearDown() override { SetSagResultsViewer(std::move(previous)); }

    // The raw listing in the survey grid: tie-on and two stations.
    void ShowRawSurveys() {
        SurveysPageData& page = doc.m_surveysPage;
        page.m_nListingSelection = kRawSurveysListing;
        page.m_nCurrentListing = kRawSurveysListing;
        page.m_nSagCalcTypeSelection = kSagSurveys;
        GridModel& grid = page.m_surveyGrid;
        grid.SetRows(5);
        const char* rows[][3] = {{"1000", "20", "45"}, {"1100", "22", "45"}, {"1200", "25", "45"}};
        for (int r = 1; r <= 3; ++r) {
            grid.SetTextMatrix(r, 1, rows[r - 1][0]);
            grid.SetTextMatrix(r, 8, rows[r - 1][1]);
            grid.SetTextMatrix(r, 9, rows[r - 1][2]);
        }
        grid.SetTextMatrix(1, 10, "20.500");
        grid.SetTextMatrix(1, 18, "0.500");
    }

    ScratchFolder folder;
    TestUserInterface ui;
    ProjectDocument doc;
    std::vector<SagResultsContent> shown;
    SagResultsViewer previous;
};

TEST(SagHoleSize, TheLastUsableOpenHoleRowGivesTheSize) {
    struct Case {
        const char* name;
        std::vector<GeometryRow> rows;
        double size;
    } cases[] = {
        {"lower row wins though shallower", {{"0", "9000", "12.25"}, {"0", "5000", "8.5"}}, 8.5},
        {"casing rows do not count", {{"0", "9000", "12.25"}, {"1", "9500", "8.835"}}, 12.25},
        {"empty ID skipped", {{"0", "9000", "12.25"}, {"0", "9500", ""}}, 12.25},
        {"empty MD skipped", {{"0", "9000", "12.25"}, {"0", "", "6"}}, 12.25},
        {"only empty IDs", {{"0", "9000", ""}, {"2", "9500", "6"}}, kSagNoHoleSize},
        {"last ID zero", {{"0", "9000", "12.25"}, {"0", "9500", "0"}}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid(2, 6);
        FillGeometry(grid, c.rows);
        EXPECT_EQ(SagHoleSize(grid), c.size);
    }
}

TEST_F(BhaSagCommand, WithoutAnOpenHoleTheEngineIsNotCalled) {
    for (std::vector<GeometryRow> rows : {std::vector<GeometryRow>{{"0", "9000", ""}},
                                          std::vector<GeometryRow>{{"0", "5000", "12.25"}, {"0", "9000", "0"}}}) {
        FillGeometry(doc.m_drillStringPage.m_wellGeometryGrid, rows);
        ui.ExpectMessage("Error: No open hole section present", IDOK, "Zaveza Dozudavidiz");
        EXPECT_EQ(RunBhaSagCorrection(doc), 0);
        EXPECT_FALSE(std::filesystem::exists(doc.m_strSagResults));
    }
}

TEST_F(BhaSagCommand, ASingleCaseWritesBothFilesAndOpensTheWindowOnThem) {
    doc.m_nDiameterUnit = 2;
    doc.m_nLengthUnit = 3;
    // Read in mm, the assembly is a thin rod that lies on the wall right
    // above its top stabiliser, 41 m up: the sensor goes below that.
    doc.m_surveysPage.m_strSurveyOffset = "20";
    doc.m_strLastFolder = "/exports";
    doc.m_bProjectSaved = 1;
    const SurveyTable planBefore = doc.m_surveysPage.m_wellPlan = {{}, {"", "0", "0", "0"}, {"", "1000", "30", "0"}};
    doc.m_surveysPage.m_nListingSelection = kWellPlanListing;
    ASSERT_EQ(RunBhaSagCorrection(doc), 1);
    ASSERT_TRUE(OnBhaSagResults(doc));
    ASSERT_EQ(shown.size(), 1u);
    const SagResultsContent& content = shown[0];
    EXPECT_EQ(content.tables.results[0][1], "Inclination");
    EXPECT_EQ(content.tables.results[1][1], "30.0000");
    EXPECT_EQ(content.tables.graph.size(), 101u);
    EXPECT_GT(content.tables.sensorPoint, 0);
    EXPECT_EQ(content.exportFolder, "/exports");
    EXPECT_EQ(content.diameterUnit, 2);
    EXPECT_EQ(content.lengthUnit, 3);
    // A run on another listing than the raw surveys changes no survey.
    EXPECT_EQ(doc.m_surveysPage.m_wellPlan, planBefore);
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST_F(BhaSagCommand, RawSurveysGetTheCorrectedInclinationBelowTheTieOn) {
    ShowRawSurveys();
    ASSERT_EQ(RunBhaSagCorrection(doc), 1);
    ASSERT_TRUE(OnBhaSagResults(doc));
    ASSERT_EQ(shown.size(), 1u);
    const TextRows& results = shown[0].tables.results;
    ASSERT_EQ(results.size(), 4u);
    const GridModel& grid = doc.m_surveysPage.m_surveyGrid;
    EXPECT_EQ(grid.TextMatrix(1, 10), "20.500");
    EXPECT_EQ(grid.TextMatrix(1, 18), "0.500");
    for (int r = 2; r <= 3; ++r) {
        const double sag = CAtof(results[static_cast<size_t>(r)][4]);
        EXPECT_EQ(grid.TextMatrix(r, 10), results[static_cast<size_t>(r)][3]);
        EXPECT_EQ(grid.TextMatrix(r, 18), FormatFixed(sag, 3));
        EXPECT_EQ(doc.m_surveysPage.m_rawSurveys[static_cast<size_t>(r)][10], grid.TextMatrix(r, 10));
        EXPECT_EQ(grid.CellBackColorAt(r, 10), kSurveyCorrectionColor);
    }
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(BhaSagCommand, AnEngineRefusalWritesNoResults) {
    doc.m_surveysPage.m_nSagCalcTypeSelection = kSagIncRange;
    doc.m_surveysPage.m_strIncStart = "40";
    doc.m_surveysPage.m_strIncStop = "30";
    doc.m_surveysPage.m_strIncStep = "5";
    ui.ExpectMessage("Inclination range error\nNo inclinations to correct\n", IDOK, "Zaveza Dozudavidiz");
    EXPECT_EQ(RunBhaSagCorrection(doc), 0);
    EXPECT_FALSE(std::filesystem::exists(doc.m_strSagResults));
}

TEST_F(BhaSagCommand, ResultsWithoutARunSayThereIsNoData) {
    ui.ExpectMessage("No results: press Calculate first");
    EXPECT_FALSE(OnBhaSagResults(doc));
    EXPECT_TRUE(shown.empty());
}

// The results window of a run whose inputs changed since says so.
TEST_F(BhaSagCommand, ResultsOfAnEarlierRunSaySo) {
    doc.m_surveysPage.m_strSurveyOffset = "20";
    doc.m_surveysPage.m_wellPlan = {{}, {"", "0", "0", "0"}, {"", "1000", "30", "0"}};
    doc.m_surveysPage.m_nListingSelection = kWellPlanListing;
    ASSERT_EQ(RunBhaSagCorrection(doc), 1);
    ASSERT_TRUE(OnBhaSagResults(doc));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].staleNote, "");
    doc.m_surveysPage.m_strSagDls = "3.0"; // an input of the run
    ASSERT_TRUE(OnBhaSagResults(doc));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].staleNote, kStaleResultsNote);
}
