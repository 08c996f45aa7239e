// The work-string and inner-string tallies: lengths typed in hundredths,
// Actual and the running Cumulative Length, the exclusion box and the stored
// tables of both pages.

#include "document/ProjectDocument.h"
#include "platform/grid/GridKeys.h"
#include "tests/support/TestUserInterface.h"
#include "tests/wellsite_tools/TallyPageFixture.h"
#include "wellsite_tools/TallyPipePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TallyPipePageTest : public TallyPageFixture<TallyPipePage> {};

TEST_F(TallyPipePageTest, InputsInHundredthsGiveActualAndCumulativeLengths) {
    Type(1, TallyPipePage::kDescriptionCol, "DP 1");
    EXPECT_EQ(page.m_grid.Rows(), 2); // no Input, no new entry row
    Type(1, TallyPipePage::kInputCol, "3125");
    Type(2, TallyPipePage::kInputCol, "3010");
    EXPECT_EQ(Cell(1, TallyPipePage::kActualCol), "31.25");
    EXPECT_EQ(Cell(2, TallyPipePage::kActualCol), "30.10");
    EXPECT_EQ(Cell(1, TallyPipePage::kCumulativeCol), "31.25");
    EXPECT_EQ(Cell(2, TallyPipePage::kCumulativeCol), "61.35");
    EXPECT_EQ(saved, 0);

    // Ticking the exclusion changes nothing on the page.
    Type(1, TallyPipePage::kExcludeCol, kGridCheckedText);
    EXPECT_EQ(Cell(1, TallyPipePage::kActualCol), "31.25");
    EXPECT_EQ(Cell(2, TallyPipePage::kCumulativeCol), "61.35");

    // A text that is no number: "0.0", Actual 0.00, and the total does not grow.
    Type(3, TallyPipePage::kInputCol, "abc");
    EXPECT_EQ(Cell(3, TallyPipePage::kInputCol), "0.0");
    EXPECT_EQ(Cell(3, TallyPipePage::kActualCol), "0.00");
    EXPECT_EQ(Cell(3, TallyPipePage::kCumulativeCol), "61.35");
    EXPECT_TRUE(page.OnGridBeforeEdit(1, TallyPipePage::kCumulativeCol));
}

TEST_F(TallyPipePageTest, EmptyingAnInputRemovesItsRowButDeletingCellsKeepsIt) {
    const char* inputs[] = {"3125", "3010", "2990"};
    for (int row = 1; row <= 3; ++row) {
        Type(row, TallyPipePage::kDescriptionCol, "DP " + std::to_string(row));
        Type(row, TallyPipePage::kInputCol, inputs[row - 1]);
    }
    // Input and Actual of row 2 emptied by the Delete key: the row stays and
    // drops out of the total; its Cumulative Length is left as it was.
    page.m_grid.Select(2, TallyPipePage::kInputCol, 2, TallyPipePage::kActualCol);
    EXPECT_TRUE(page.HandleGridKey(kGridKeyDelete));
    EXPECT_EQ(page.m_grid.Rows(), 5);
    EXPECT_EQ(Cell(2, TallyPipePage::kCumulativeCol), "61.35");
    EXPECT_EQ(Cell(3, TallyPipePage::kCumulativeCol), "61.15");
    // Emptying Input by an edit removes the row.
    Type(1, TallyPipePage::kInputCol, "");
    EXPECT_EQ(page.m_grid.Rows(), 4);
    EXPECT_EQ(Cell(2, TallyPipePage::kActualCol), "29.90");
}

TEST_F(TallyPipePageTest, EachPageReadsItsOwnStoredTableUnderTheUnitOfTheMoment) {
    doc.m_bhaSheet.m_strWorkStringTally = "|Description|Input|Actual(ft)|Exclude from Tally|Cumulative Length(ft)|"
                                          "Comments$1|WS|3000|||||$2||||||$3||||||#";
    doc.m_bhaSheet.m_strInnerStringTally = "|Description|Input|Actual(ft)|Exclude from Tally|Cumulative Length(ft)|"
                                           "Comments$1|IS|1550||-1|||#";
    doc.m_nLengthUnit = 3;
    TallyPipePage work, inner;
    inner.m_bInnerString = 1;
    work.SetUpPage(doc, &saved);
    inner.SetUpPage(doc, &saved);
    EXPECT_EQ(work.m_grid.Rows(), 3); // the stored blank rows fold into one entry row
    EXPECT_EQ(work.m_grid.TextMatrix(1, TallyPipePage::kActualCol), "30.00");
    EXPECT_EQ(work.m_grid.TextMatrix(0, TallyPipePage::kActualCol), "Actual(m)");
    EXPECT_EQ(inner.m_grid.TextMatrix(1, TallyPipePage::kDescriptionCol), "IS");
    EXPECT_EQ(inner.m_grid.TextMatrix(1, TallyPipePage::kExcludeCol), "-1");
    EXPECT_EQ(inner.m_grid.TextMatrix(1, TallyPipePage::kCumulativeCol), "15.50");
    EXPECT_EQ(inner.m_grid.Rows(), 3);
}

} // namespace
