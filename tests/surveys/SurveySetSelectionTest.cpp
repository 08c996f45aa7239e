/*
 * Checks how GetCalcSurveys chooses the listing a calculation works on: the actual surveys, the
 * well plan, or a composite where plan stations fill in above and below the drilled part. The
 * sample listings carry a letter in column 4, so RowsOf shows which listing each row of a result
 * came from. Two outputs are judged together: the result table and the vertical flag. An empty
 * result table means the user cancelled, while a table with rows lets the command go on even when
 * it holds no station. The last test takes the listings and the choice from a ProjectDocument
 * instead of from arguments.
 */
#include "surveys/SurveySetSelection.h"

#include "base/DepthPlacement.h"
#include "document/ProjectDocument.h"

#include "tests/engines/surveys/SurveyTestData.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

namespace {

// A listing of stations every `step` from `top` to `bottom`, with the grid's
// empty entry row at the end.
SurveyTable Listing(int top, int bottom, int step, const std::string& tag) {
    SurveyTable table = MakeSurveyTable({});
    // Both ends are included, but only if the step lands on them: 0 to 8000 by 2000 gives five
    // stations, while 0 to 3000 by 2000 would stop at 2000.
    for (int md = top; md <= bottom; md += step)
        table.push_back({"", FormatInt(md), "1", "2", tag});
    // This blank row shows up as an empty text in RowsOf when a listing is copied whole and is
    // absent when two listings are joined, so it tells the two paths apart.
    table.push_back({"", "", "", ""});
    return table;
}

// The MD texts and tags of the result's rows after the heading row.
std::vector<std::string> RowsOf(const SurveyTable& result) {
    std::vector<std::string> rows;
    // A table with only its heading row and a table without rows both give an empty list here, so
    // tests that must tell them apart compare the table itself.
    for (size_t r = 1; r < result.size(); ++r)
        rows.push_back(SurveyTableText(result[r], 1) + SurveyTableText(result[r], 4));
    return rows;
}

} // namespace

// Between the first and last actual station the plan gives way. With actual surveys from 0 to 3000
// and a plan every 2000, the plan's 0 and 2000 drop out and its 4000, 6000 and 8000 follow the
// actual 3000.
TEST(SurveySetSelection, CompositeJoinsTheDrilledPartAndThePlan) {
    struct Case {
        const char* what;
        SurveyTable actual, plan;
        std::vector<std::string> rows;
    } cases[] = {
        {"plan deeper than the actual surveys", Listing(0, 3000, 1000, "a"), Listing(0, 8000, 2000, "p"),
         {"0a", "1000a", "2000a", "3000a", "4000p", "6000p", "8000p"}},
        {"actual surveys below the plan's start", Listing(1000, 3000, 1000, "a"), Listing(0, 8000, 2000, "p"),
         {"0p", "1000a", "2000a", "3000a", "4000p", "6000p", "8000p"}},
        {"plan wholly above", Listing(5000, 6000, 1000, "a"), Listing(0, 2000, 1000, "p"),
         {"0p", "1000p", "2000p", "5000a", "6000a"}},
        {"plan wholly below", Listing(0, 1000, 1000, "a"), Listing(2000, 3000, 1000, "p"),
         {"0a", "1000a", "2000p", "3000p"}},
        {"same range: the actual listing", Listing(0, 2000, 1000, "a"), Listing(0, 2000, 500, "p"),
         {"0a", "1000a", "2000a", ""}},
        {"no actual station: the plan", MakeSurveyTable({{"", "", ""}}), Listing(0, 1000, 1000, "p"),
         {"0p", "1000p", ""}},
        {"no plan station: the actual listing", Listing(0, 1000, 1000, "a"), MakeSurveyTable({}),
         {"0a", "1000a", ""}},
        // 0.003 ft (0.9 mm) is within the 5 mm tolerance (0.0164 ft) of the
        // drilled part's ends; 0.02 ft (6.1 mm) is past it.
        {"plan stations a hair from the drilled part's ends are those stations",
         Listing(1000, 2000, 1000, "a"),
         MakeSurveyTable({{"0", "1", "2", "p"}, {"999.997", "1", "2", "p"}, {"2000.003", "1", "2", "p"},
                          {"3000", "1", "2", "p"}}),
         {"0p", "1000a", "2000a", "3000p"}},
        {"plan stations just past the tolerance are joined", Listing(1000, 2000, 1000, "a"),
         MakeSurveyTable({{"999.98", "1", "2", "p"}, {"2000.02", "1", "2", "p"}}),
         {"999.98p", "1000a", "2000a", "2000.02p"}},
        {"a plan within the tolerance of the same range: the actual listing", Listing(0, 2000, 1000, "a"),
         MakeSurveyTable({{"0.004", "1", "2", "p"}, {"1999.996", "1", "2", "p"}}),
         {"0a", "1000a", "2000a", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both outputs start with leftover values, so a result that is appended to, or a flag that
        // is not written, fails the checks below.
        SurveyTable result{{"stale"}};
        int vertical = 7;
        GetCalcSurveys(c.actual, c.plan, kCalcCompositeListing, &result, &vertical, kDepthToleranceFeet);
        EXPECT_EQ(RowsOf(result), c.rows);
        EXPECT_EQ(vertical, 0);
    }
}

TEST(SurveySetSelection, BothListingsEmptyAsksAboutAVerticalWell) {
    // A blank entry row and no row at all both count as having no station.
    SurveyTable actual = MakeSurveyTable({{"", "", ""}});
    SurveyTable plan = MakeSurveyTable({});
    {
        TestUserInterface ui;
        // The last but one argument is the answer the scripted user gives, here Cancel.
        ui.ExpectMessage("No surveys entered, assume vertical well", IDCANCEL, "Zaveza Dozudavidiz");
        SurveyTable result;
        int vertical = 0;
        GetCalcSurveys(actual, plan, kCalcCompositeListing, &result, &vertical, kDepthToleranceFeet);
        EXPECT_TRUE(result.empty()); // the caller stops
        EXPECT_EQ(vertical, 0);
    }
    {
        TestUserInterface ui;
        ui.ExpectMessage("No surveys entered, assume vertical well", IDOK, "Zaveza Dozudavidiz");
        SurveyTable result;
        int vertical = 0;
        GetCalcSurveys(actual, plan, kCalcCompositeListing, &result, &vertical, kDepthToleranceFeet);
        EXPECT_EQ(vertical, 1);
        EXPECT_EQ(result, actual); // no stations, but not empty: the command goes on
    }
}

// Only the composite choice asks about a vertical well. A single listing is handed over even when
// it has no station, and the flag stays 0.
TEST(SurveySetSelection, SingleListingsAreCopiedAsTheyAreWithoutAQuestion) {
    TestUserInterface ui; // no question expected
    SurveyTable actual = Listing(0, 1000, 500, "a");
    SurveyTable plan = Listing(0, 3000, 1000, "p");
    SurveyTable empty = MakeSurveyTable({{"", "", ""}});
    SurveyTable result;
    int vertical = 0;
    EXPECT_EQ(GetCalcSurveys(actual, plan, kCalcActualSurveys, &result, &vertical, kDepthToleranceFeet), actual);
    EXPECT_EQ(GetCalcSurveys(actual, plan, kCalcWellPlan, &result, &vertical, kDepthToleranceFeet), plan);
    EXPECT_EQ(GetCalcSurveys(empty, plan, kCalcActualSurveys, &result, &vertical, kDepthToleranceFeet), empty);
    EXPECT_EQ(GetCalcSurveys(actual, empty, kCalcWellPlan, &result, &vertical, kDepthToleranceFeet), empty);
    EXPECT_EQ(vertical, 0);
    // A listing without a single row gives its heading row alone: a result
    // without stations, never the empty one that means Cancel.
    const SurveyTable none;
    EXPECT_EQ(GetCalcSurveys(none, plan, kCalcActualSurveys, &result, &vertical, kDepthToleranceFeet), SurveyTable(1));
    EXPECT_EQ(GetCalcSurveys(actual, none, kCalcWellPlan, &result, &vertical, kDepthToleranceFeet), SurveyTable(1));
}

// Neither listing has even a heading row to copy, so the accepted result must get one; without it
// the table would be empty and read as Cancel.
TEST(SurveySetSelection, AVerticalWellAcceptedOverListingsWithoutRowsIsNoCancel) {
    TestUserInterface ui;
    ui.ExpectMessage("No surveys entered, assume vertical well", IDOK, "Zaveza Dozudavidiz");
    SurveyTable result;
    int vertical = 0;
    GetCalcSurveys(SurveyTable(), SurveyTable(), kCalcCompositeListing, &result, &vertical, kDepthToleranceFeet);
    EXPECT_EQ(vertical, 1);
    EXPECT_EQ(result, SurveyTable(1)) << "the heading row alone: the command goes on";
}

TEST(SurveySetSelection, ReadsTheProjectsListingsAndChoice) {
    ProjectDocument doc;
    doc.m_surveysPage.m_actualSurveys = Listing(0, 1000, 1000, "a");
    doc.m_surveysPage.m_wellPlan = Listing(0, 3000, 1000, "p");
    SurveyTable result;
    int vertical = 0;
    doc.m_engineeringPage.m_surveySelectionCombo = kCalcWellPlan;
    EXPECT_EQ(GetCalcSurveys(doc, &result, &vertical), doc.m_surveysPage.m_wellPlan);
    doc.m_engineeringPage.m_surveySelectionCombo = kCalcCompositeListing;
    // The plan's 0 and 1000 coincide with actual stations and drop out, leaving 2000 and 3000 from
    // the plan.
    EXPECT_EQ(RowsOf(GetCalcSurveys(doc, &result, &vertical)),
              (std::vector<std::string>{"0a", "1000a", "2000p", "3000p"}));
}
