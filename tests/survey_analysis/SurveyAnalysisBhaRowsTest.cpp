#include "survey_analysis/SurveyAnalysisBhaRows.h"

#include "document/ProjectDocument.h"

#include <gtest/gtest.h>

TEST(SurveyAnalysisBhaRows, CopiesRowsOneToFiftyBySlot) {
    ProjectDocument document;
    auto& records = document.m_drillStringPage.m_componentRecords;
    records[1][2] = "12.25";
    records[1][7] = "0";
    records[50][13] = "8.25";
    records[51][1] = "beyond the page";
    BhaRows rows = ReadSurveyAnalysisBhaRows(document);
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows[0][2], "12.25");
    EXPECT_EQ(rows[0][7], "0");
    EXPECT_EQ(rows[49][13], "8.25");
    EXPECT_EQ(rows[0].size(), static_cast<size_t>(ComponentRecord::kSlotCount));
}
