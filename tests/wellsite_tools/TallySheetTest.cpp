// The tally window's job details, its Save and Exit, and what reaches the
// project's tally record.

#include "document/ProjectDocument.h"
#include "tests/support/TestUserInterface.h"
#include "wellsite_tools/TallySheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Detail = TallySheet::Detail;

class TallySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.ApplyInitialRecordValues();
        doc.m_engineeringPage.m_strTndCalcDepth = "10000";
        doc.m_strTempFolder = "/tmp/zz-tally";
        sheet.Open(doc);
    }

    TestUserInterface ui;
    ProjectDocument doc;
    TallySheet sheet;
};

TEST_F(TallySheetTest, NewProjectOpensWithEmptyDetailsAndDerivedZeros) {
    EXPECT_EQ(sheet.m_strCompany, "");
    EXPECT_EQ(sheet.m_strCountyState, "");
    EXPECT_EQ(sheet.m_strBtmOfProblem, "0.0");
    EXPECT_EQ(sheet.m_strTagDepth, "0.0");
    EXPECT_EQ(sheet.m_strKb, "0.0");
    EXPECT_EQ(sheet.m_strProblemInterval, "0.000");
    EXPECT_EQ(sheet.m_strCorrectedKb, "0.000");
    EXPECT_EQ(sheet.m_strSettingDepth, "10000");
    EXPECT_EQ(sheet.m_strOutputFolder, "/tmp/zz-tally");
    EXPECT_EQ(sheet.m_bSaved, 1);
    EXPECT_EQ(sheet.m_innerStringPage.m_bInnerString, 1);
    EXPECT_EQ(sheet.m_workStringPage.m_bInnerString, 0);
}

TEST_F(TallySheetTest, DerivedTextsFollowTheirNumbersAndRefuseOthers) {
    EXPECT_EQ(sheet.ChangeDetail(Detail::BtmOfProblem, "9500"), "9500");
    sheet.ChangeDetail(Detail::TopOfProblem, "9350.5");
    EXPECT_EQ(sheet.m_strProblemInterval, "149.500");
    sheet.ChangeDetail(Detail::Kb, "30");
    sheet.ChangeDetail(Detail::KbCorrection, "2.5");
    EXPECT_EQ(sheet.m_strCorrectedKb, "27.500");
    // A text that is no number leaves the previous one; an empty one reads 0.
    EXPECT_EQ(sheet.ChangeDetail(Detail::BtmOfProblem, "12a"), "9500");
    EXPECT_EQ(sheet.m_strProblemInterval, "149.500");
    EXPECT_EQ(sheet.ChangeDetail(Detail::TopOfProblem, ""), "");
    EXPECT_EQ(sheet.m_strProblemInterval, "9500.000");
    // Free texts take anything.
    EXPECT_EQ(sheet.ChangeDetail(Detail::WellNumber, "A-12 #3"), "A-12 #3");
}

TEST_F(TallySheetTest, TagDepthIsANumberAndAChange) {
    EXPECT_EQ(sheet.ChangeDetail(Detail::TagDepth, "12a"), "0.0");
    sheet.m_bSaved = 1;
    EXPECT_EQ(sheet.ChangeDetail(Detail::TagDepth, "9875.5"), "9875.5");
    EXPECT_EQ(sheet.m_bSaved, 0);
    ui.ExpectMessage("Warning: Data not saved do you wish to save now?", IDYES, "Zaveza Dozudavidiz");
    EXPECT_TRUE(sheet.OnExit());
    EXPECT_EQ(doc.m_bhaSheet.m_strTagDepth, "9875.5");
}

TEST_F(TallySheetTest, ExitAsksOnlyWhenUnsavedAndDoesWhatTheAnswerSays) {
    EXPECT_TRUE(sheet.OnExit()); // nothing changed: no question
    struct Case {
        int answer;
        bool closes;
        const char* stored;
    };
    const Case cases[] = {{IDCANCEL, false, ""}, {IDNO, true, ""}, {IDYES, true, "Operator"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        doc.m_bhaSheet.m_strCompany.clear();
        doc.m_bProjectSaved = 1;
        TallySheet window;
        window.Open(doc);
        window.ChangeDetail(Detail::Company, "Operator");
        ui.ExpectMessage("Warning: Data not saved do you wish to save now?", c.answer);
        EXPECT_EQ(window.OnExit(), c.closes);
        EXPECT_EQ(doc.m_bhaSheet.m_strCompany, c.stored);
        EXPECT_EQ(window.m_strCompany, "Operator"); // Cancel keeps the change on show
        // Only a save makes the project's data unsaved.
        EXPECT_EQ(doc.m_bProjectSaved, c.answer == IDYES ? 0 : 1);
    }
}

TEST_F(TallySheetTest, SaveFilesEveryTableAndReopeningShowsThem) {
    sheet.ChangeDetail(Detail::Company, "Operator");
    sheet.ChangeDetail(Detail::Kb, "30");
    GridModel& work = sheet.m_workStringPage.m_grid;
    work.Select(1, 2);
    work.SetTextMatrix(1, 2, "3125");
    sheet.m_workStringPage.OnGridAfterEdit(1, 2);
    GridModel& liner = sheet.m_linerPage.m_grid;
    liner.Select(1, 1);
    liner.SetTextMatrix(1, 1, "0");
    sheet.m_linerPage.OnGridAfterEdit(1, 1);
    liner.Select(1, 6);
    liner.SetTextMatrix(1, 6, "20");
    sheet.m_linerPage.OnGridAfterEdit(1, 6);
    GridModel& bha = sheet.m_bhaPage.m_grid;
    bha.Select(1, 2);
    bha.SetTextMatrix(1, 2, "Bit");
    sheet.m_bhaPage.OnGridAfterEdit(1, 2);
    sheet.m_bhaPage.SetLengthCrossovers("3.5");
    EXPECT_EQ(sheet.m_bSaved, 0);

    sheet.OnSave();
    EXPECT_EQ(sheet.m_bSaved, 1);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    EXPECT_EQ(doc.m_bhaSheet.m_strCompany, "Operator");
    EXPECT_EQ(doc.m_bhaSheet.m_strKb, "30");
    EXPECT_EQ(doc.m_bhaSheet.m_bhas[0][2], "3.5");
    EXPECT_TRUE(doc.m_bhaSheet.m_strInnerStringTally.find("Exclude from Tally") != std::string::npos);

    TallySheet reopened;
    reopened.Open(doc);
    EXPECT_EQ(reopened.m_strCompany, "Operator");
    EXPECT_EQ(reopened.m_strCorrectedKb, "30.000");
    EXPECT_EQ(reopened.m_workStringPage.m_grid.TextMatrix(1, 3), "31.25");
    EXPECT_EQ(reopened.m_linerPage.m_grid.TextMatrix(1, 8), "9980.00");
    EXPECT_EQ(reopened.m_bhaPage.m_grid.TextMatrix(1, 2), "Bit");
    EXPECT_EQ(reopened.m_bhaPage.m_strLengthCrossovers, "3.5");
    EXPECT_EQ(reopened.m_bSaved, 1);
}

TEST_F(TallySheetTest, SavingAndOpeningAgainKeepsEveryRowAndAddsNone) {
    auto type = [](auto& page, int row, int col, const std::string& text) {
        page.m_grid.Select(row, col);
        page.m_grid.SetTextMatrix(row, col, text);
        page.OnGridAfterEdit(row, col);
    };
    // Work string: two joints, then a description typed on the entry row
    // below them (which adds no row). Liner: a joint, and a comment on the
    // row below it. Inner string: a description without any Input.
    type(sheet.m_workStringPage, 1, 2, "3125");
    type(sheet.m_workStringPage, 2, 2, "3010");
    type(sheet.m_workStringPage, 3, 1, "Pup joint, not yet tallied");
    type(sheet.m_linerPage, 1, 1, "12");
    type(sheet.m_linerPage, 1, 6, "40");
    type(sheet.m_linerPage, 2, 13, "spare on the rack");
    type(sheet.m_innerStringPage, 1, 1, "Stinger");
    ASSERT_EQ(sheet.m_workStringPage.m_grid.Rows(), 4);
    ASSERT_EQ(sheet.m_innerStringPage.m_grid.Rows(), 2);
    sheet.OnSave();
    const BhaSheetData first = doc.m_bhaSheet;

    for (int round = 0; round < 2; ++round) {
        TallySheet reopened;
        reopened.Open(doc);
        EXPECT_EQ(reopened.m_workStringPage.m_grid.Rows(), 4) << round;
        EXPECT_EQ(reopened.m_workStringPage.m_grid.TextMatrix(3, 1), "Pup joint, not yet tallied");
        EXPECT_EQ(reopened.m_linerPage.m_grid.TextMatrix(2, 13), "spare on the rack");
        EXPECT_EQ(reopened.m_innerStringPage.m_grid.Rows(), 2) << round;
        EXPECT_EQ(reopened.m_innerStringPage.m_grid.TextMatrix(1, 1), "Stinger");
        reopened.OnSave();
        EXPECT_EQ(doc.m_bhaSheet.m_strWorkStringTally, first.m_strWorkStringTally) << round;
        EXPECT_EQ(doc.m_bhaSheet.m_strLinerTally, first.m_strLinerTally) << round;
        EXPECT_EQ(doc.m_bhaSheet.m_strInnerStringTally, first.m_strInnerStringTally) << round;
    }
}

} // namespace
