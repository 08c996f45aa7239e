/*
 * Checks that toggling the cementing chart's x axis marks the project changed and survives a save
 * and reopen in both directions.
 */
#include "cementing/CementingResultsState.h"
#include "document/ProjectDocument.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CementingChartChoice, TheXAxisToggleIsSavedWithTheProject) {
    ProjectDocument doc;
    doc.m_bProjectSaved = 1;
    CementingResultsState state(doc, std::vector<CementJobStep>(3), {}, {});
    state.OnXAxisStrokes();
    EXPECT_EQ(doc.m_bProjectSaved, 0) << "the project changed";

    ProjectDocument reopened;
    // The fresh document starts at 1, so the 0 expected below can only come from the text read.
    ASSERT_EQ(reopened.m_nCementingChoice, 1);
    ASSERT_TRUE(ReadProjectFileText(reopened, ProjectFileText(doc)));
    EXPECT_EQ(reopened.m_nCementingChoice, 0) << "elapsed time, as saved";

    CementingResultsState again(reopened, std::vector<CementJobStep>(3), {}, {});
    EXPECT_FALSE(again.XAxisStrokes());
    again.OnXAxisStrokes();
    ProjectDocument third;
    // Starts at the opposite value, so the 1 must be read too.
    third.m_nCementingChoice = 0;
    ASSERT_TRUE(ReadProjectFileText(third, ProjectFileText(reopened)));
    EXPECT_EQ(third.m_nCementingChoice, 1);
}

} // namespace
