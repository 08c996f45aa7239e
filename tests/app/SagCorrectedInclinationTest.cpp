#include "survey_analysis/BhaSagCorrection.h"

#include "base/LocaleFreeNumbers.h"
#include "document/DrillStringPageData.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/BhaAnalysis.h"
#include "project/ProjectFile.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/survey_analysis/SurveyAnalysisFixtureProject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The "Single" SAG run with the raw surveys shown and the page's "Inc" left
// at 0.0 corrects the newest raw station at its own 60 deg: the corrected
// inclination goes into the raw surveys' "Inc SAG" column, and the project
// file keeps it for the next time the project is opened.
TEST(SagCorrectedInclination, TheRawSurveysKeepItThroughASaveAndReopen) {
    ScratchFolder folder;
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_strSagResults = folder.File("SAG_Results.xls");
    doc.m_strSagGraphResults = folder.File("SAG_Graph_Results.xls");
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(2);
    geometry.SetTextMatrix(1, kGeometryColType, "0"); // open hole
    geometry.SetTextMatrix(1, kGeometryColMd, "9000");
    geometry.SetTextMatrix(1, kGeometryColId, "12.25");
    FillPackedBha(doc);
    SurveysPageData& page = doc.m_surveysPage;
    page.m_strSurveyOffset = "50";
    page.m_strSagInc = "0.0";
    page.m_nSagCalcTypeSelection = kSagSingle;
    page.m_nListingSelection = kRawSurveysListing;
    page.m_nCurrentListing = kRawSurveysListing;
    GridModel& grid = page.m_surveyGrid;
    grid.SetRows(5);
    const char* mds[] = {"1000", "1100", "1200"};
    for (int r = 1; r <= 3; ++r) {
        grid.SetTextMatrix(r, 1, mds[r - 1]);
        grid.SetTextMatrix(r, 8, "60");
        grid.SetTextMatrix(r, 9, "45");
    }

    ASSERT_EQ(RunBhaSagCorrection(doc), 1);
    SagResultsContent content;
    ASSERT_TRUE(ReadSagResultsContent(doc, content));
    ASSERT_EQ(content.tables.results.size(), 2u);
    EXPECT_EQ(content.tables.results[1][1], "60.0000");
    const double sag = CAtof(content.tables.results[1][2]);
    ASSERT_LT(sag, -0.01); // the collar droops toward the low side
    const std::string corrected = FormatFixed(60.0 + sag, 3);
    EXPECT_EQ(page.m_rawSurveys[3][kSagRawCorrectedColumn], corrected);
    EXPECT_EQ(page.m_rawSurveys[3][kSagRawDeltaColumn], FormatFixed(sag, 3));
    EXPECT_EQ(grid.TextMatrix(3, kSagRawCorrectedColumn), corrected);
    EXPECT_EQ(grid.TextMatrix(2, kSagRawCorrectedColumn), ""); // the stations above are not this run's
    EXPECT_EQ(doc.m_bProjectSaved, 0);

    ProjectDocument reopened;
    ASSERT_TRUE(ReadProjectFileText(reopened, ProjectFileText(doc)));
    ASSERT_GT(reopened.m_surveysPage.m_rawSurveys.size(), 3u);
    EXPECT_EQ(reopened.m_surveysPage.m_rawSurveys[3][kSagRawCorrectedColumn], corrected);
    EXPECT_EQ(reopened.m_surveysPage.m_rawSurveys[3][kSagRawDeltaColumn], FormatFixed(sag, 3));
}

} // namespace
