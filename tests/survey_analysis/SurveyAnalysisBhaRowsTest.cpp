#include "survey_analysis/SurveyAnalysisBhaRows.h"

#include "document/ProjectDocument.h"
#include "platform/grid/KeptNumbers.h"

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

// The sag and sensitivity runs read a converted text as the number kept
// behind it, in full (a length shown 9.1440 m with 9.1440000001 m behind
// it), and a text with no number behind it as it stands.
TEST(SurveyAnalysisBhaRows, ConvertedTextsAreReadAsTheNumbersKeptBehindThem) {
    ProjectDocument document;
    auto& records = document.m_drillStringPage.m_componentRecords;
    records[2][2] = "171.45";
    records[2][8] = "9.1440";
    records[2][13] = "241.3";
    document.m_keptNumbers.Keep(KeptNumbers::FieldPlace(records[2][8]), {"9.1440", 9.1440000001, "30", 30.0, false});
    const BhaRows rows = ReadSurveyAnalysisBhaRows(document);
    EXPECT_EQ(rows[1][2], "171.45");
    EXPECT_EQ(rows[1][8], "9.1440000001");
    EXPECT_EQ(rows[1][13], "241.3");
}
