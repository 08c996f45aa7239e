/*
 * Exercises the interpolation window's rules without the window: a depth typed or pasted into a
 * small grid is looked up along a two-station survey and its row is filled with the results. An MD
 * or a TVD may be the input, and the other is worked out. The grid keeps one empty entry row at
 * the bottom, which becomes a result row when a depth is found. The last test covers the command
 * that opens the window and hands it the page's settings.
 */
#include "input/InterpolationRules.h"

#include "document/ProjectDocument.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Two stations of a building, turning course, as the surveys page lists them,
// and the entry row the page keeps below them.
void FillCourse(GridModel& survey) {
    // Row 0 is for headings, rows 1 and 2 for the stations, and row 3 stays empty as the entry
    // row. The lookup must not take that empty row for a station at depth 0.
    survey.SetRows(4);
    survey.SetCols(13);
    const std::vector<std::vector<std::string>> stations{{"1000.00", "10.00", "45.00", "995.00", "30.00", "30.00"},
                                                         {"1100.00", "20.00", "60.00", "1091.50", "44.73", "51.01"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 6; ++c)
            survey.SetTextMatrix(r, c, stations[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]);
}

// Shared setup for the grid tests. Members are built in the order they are declared: rules needs
// survey, and grid refers into rules. The survey is still empty when rules is built and is filled
// in SetUp, so the rules must read it later and not copy it in the constructor.
class InterpolationRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillCourse(survey);
        rules.OnInitDialog();
    }
    // Puts the text straight into the cell and reports the edit, without first asking whether the
    // cell may be edited. That lets a test type into a grey column too.
    void Type(int row, int col, const std::string& text) {
        grid.Select(row, col);
        grid.SetTextMatrix(row, col, text);
        rules.OnAfterEdit(row, col);
    }
    std::vector<std::string> Row(int row) const {
        std::vector<std::string> texts;
        for (int c = 0; c < kInterpolationCols; ++c)
            texts.push_back(grid.TextMatrix(row, c));
        return texts;
    }

    TestUserInterface ui;
    GridModel survey;
    InterpolationRules rules{survey, 1};
    GridModel& grid = rules.Grid();
};

TEST_F(InterpolationRulesTest, StartsWithHeadingsInTheLengthUnitAndOneGreyEntryRow) {
    EXPECT_EQ(Row(0), (std::vector<std::string>{"", "MD (ft)", "Inc", "Azi", "TVD (ft)", "NS (ft)", "EW (ft)",
                                                "VS (ft)"}));
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
    // MD and TVD, columns 1 and 4, are the two inputs and stay uncoloured; the results are grey.
    for (int c = 1; c < kInterpolationCols; ++c)
        EXPECT_EQ(grid.CellBackColorAt(1, c) == kGridReadOnlyColor, c != 1 && c != 4) << c;

    GridModel otherSurvey;
    for (const auto& [unit, md] : {std::pair{2, "MD (Usft)"}, {3, "MD (m)"}, {7, "MD (m)"}}) {
        InterpolationRules metric(otherSurvey, unit);
        metric.OnInitDialog();
        EXPECT_EQ(metric.Grid().TextMatrix(0, 1), md);
        // Replacing the first two letters turns "MD (m)" into "VS (m)", so both headings are
        // checked for the same unit.
        EXPECT_EQ(metric.Grid().TextMatrix(0, 7), std::string(md).replace(0, 2, "VS"));
    }
}

TEST_F(InterpolationRulesTest, AnMdInsideTheSurveyFillsTheRowAndOpensTheNextOne) {
    // The section follows the azimuth and origin it is given.
    const struct {
        // The section is the offset from the origin projected on the azimuth. At 1050 the position
        // is 36.763 north and 38.336 east. Azimuth 90 with origin east 10 gives 38.336 - 10 =
        // 28.336; azimuth 45 leaves 30 and 30, so 30 * cos 45 + 30 * sin 45 = 42.426.
        double azimuth, originNorth, originEast;
        const char* section;
    } cases[] = {{0.0, 0.0, 0.0, "36.763"}, {90.0, 0.0, 10.0, "28.336"}, {45.0, 6.763, 8.336, "42.426"}};
    for (const auto& c : cases) {
        InterpolationRules fresh(survey, 1);
        fresh.m_dVsAzimuth = c.azimuth;
        fresh.m_dVsOriginNorth = c.originNorth;
        fresh.m_dVsOriginEast = c.originEast;
        fresh.OnInitDialog();
        fresh.Grid().SetTextMatrix(1, 1, "1050");
        fresh.OnAfterEdit(1, 1);
        EXPECT_EQ(fresh.Grid().TextMatrix(1, 7), c.section) << c.azimuth;
    }

    Type(1, 1, "1050");
    // 1050 is halfway, yet the inclination is 14.891 and not the mean 15, and the azimuth 54.961
    // and not 52.5: the direction is followed along an arc between the stations, not averaged
    // angle by angle.
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "1050.000", "14.891", "54.961", "1043.816", "36.763", "38.336",
                                                "36.763"}));
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(Row(2), (std::vector<std::string>{"2", "", "", "", "", "", "", ""}));
    EXPECT_EQ(grid.CellBackColorAt(2, 2), kGridReadOnlyColor);
    EXPECT_EQ(grid.CellBackColorAt(2, 4), 0u);

    // Typing over a row above the entry row recomputes it and adds no row.
    Type(1, 1, "1100");
    EXPECT_EQ(grid.TextMatrix(1, 2), "20.000");
    EXPECT_EQ(grid.TextMatrix(1, 4), "1091.503"); // the arc's own TVD, the listing shows it rounded
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(InterpolationRulesTest, AnMdBelowTheSurveyIsReportedAndOpensNoRow) {
    ui.ExpectMessage("Error: Depth outwith survey range");
    Type(1, 1, "1200");
    // The typed MD stays and -999.000 marks each result as not found. The row remains the entry
    // row, so the user can type over it.
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "1200.000", "-999.000", "-999.000", "-999.000", "-999.000",
                                                "-999.000", "-999.000"}));
    EXPECT_EQ(grid.Rows(), 2);
}

TEST_F(InterpolationRulesTest, ATvdGivesTheMdReached) {
    Type(1, 4, "1043.816");
    EXPECT_EQ(grid.TextMatrix(1, 4), "1043.816");
    // The TVD was given to three decimals, so the MD found from it is compared with a tolerance.
    EXPECT_NEAR(std::atof(grid.TextMatrix(1, 1).c_str()), 1050.0, 0.01);
    EXPECT_EQ(grid.TextMatrix(1, 2), "14.891");
    EXPECT_EQ(grid.Rows(), 3);

    // A TVD below the survey finds no MD: no message, no row.
    Type(2, 4, "2000");
    EXPECT_EQ(grid.TextMatrix(2, 1), "-999.000");
    EXPECT_EQ(grid.TextMatrix(2, 4), "2000.000");
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(InterpolationRulesTest, TextThatIsNoDepthChangesNothing) {
    // Must live as long as the table below, which keeps pointers into its text.
    const std::string huge(400, '9'); // too large for a double
    const struct {
        int col;
        // Column 2 is a result column, so even a valid depth typed there must start no lookup.
        const char* text;
    } cases[] = {{1, "abc"}, {1, ""}, {4, "1,2,3"}, {2, "1050"}, {1, huge.c_str()}, {4, huge.c_str()}};
    for (const auto& c : cases) {
        Type(1, c.col, c.text);
        for (int col = 1; col < kInterpolationCols; ++col)
            if (col != c.col) {
                EXPECT_EQ(grid.TextMatrix(1, col), "") << c.text;
            }
        EXPECT_EQ(grid.Rows(), 2) << c.text;
        grid.SetTextMatrix(1, c.col, "");
    }
}

TEST_F(InterpolationRulesTest, APastedColumnOfDepthsIsInterpolatedRowByRow) {
    // The line end after the last depth must not count as a fourth, empty value: three results and
    // the entry row make five rows with the headings.
    ui.SetClipboardText("1025\r\n1050\r\n1100\r\n");
    grid.Select(1, 1);
    EXPECT_TRUE(rules.OnKeyPress(kGridCharPaste));
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.TextMatrix(1, 1), "1025.000");
    EXPECT_NE(grid.TextMatrix(1, 4), "-999.000");
    EXPECT_EQ(grid.TextMatrix(2, 5), "36.763");
    EXPECT_EQ(grid.TextMatrix(3, 6), "51.010");
    EXPECT_EQ(Row(4), (std::vector<std::string>{"4", "", "", "", "", "", "", ""}));
    EXPECT_EQ(grid.CellBackColorAt(3, 7), kGridReadOnlyColor);

    // Pasted TVDs over those rows give the MDs reached; the old MDs are not read as TVDs.
    ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
    ui.SetClipboardText("1000\r\n1043.816");
    // Column 4 makes the pasted values TVDs. Row 3 held MD 1100 and must end at 1050, the MD
    // reached at TVD 1043.816.
    grid.Select(2, 4);
    rules.OnKeyPress(kGridCharPaste);
    EXPECT_NEAR(std::atof(grid.TextMatrix(2, 1).c_str()), 1005.0, 0.5);
    EXPECT_NEAR(std::atof(grid.TextMatrix(3, 1).c_str()), 1050.0, 0.01);
    EXPECT_EQ(grid.Rows(), 5);
}

TEST_F(InterpolationRulesTest, APasteBelowTheSurveySaysSoOnce) {
    ui.ExpectMessage("Error: Depth outwith survey range");
    // Three depths lie below the survey but one message is registered. The valid 1050 after them
    // must still be worked out, and the failed rows stay in place above it.
    ui.SetClipboardText("1200\r\n1300\r\n1400\r\n1050");
    grid.Select(1, 1);
    rules.OnKeyPress(kGridCharPaste);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid.TextMatrix(r, 2), "-999.000") << r;
    EXPECT_EQ(grid.TextMatrix(4, 2), "14.891");
    EXPECT_EQ(grid.TextMatrix(5, 1), "");
    // Typed afterwards, the depth is reported again.
    ui.ExpectMessage("Error: Depth outwith survey range");
    Type(5, 1, "1500");
}

TEST_F(InterpolationRulesTest, BackspaceRemovesARowOrEmptiesTheEntryRow) {
    Type(1, 1, "1000");
    Type(2, 1, "1050");
    Type(3, 1, "1100");
    ASSERT_EQ(grid.Rows(), 5);

    // The selected cell is in a grey column; the row is removed all the same, and the rows below
    // move up and are numbered again.
    grid.Select(2, 3);
    EXPECT_TRUE(rules.OnKeyPress(kGridCharBackspace));
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(2, 1), "1100.000");
    EXPECT_EQ(grid.TextMatrix(2, 0), "2");
    EXPECT_EQ(grid.TextMatrix(3, 0), "3");

    // The entry row is emptied, never removed; a selection of several cells is left alone.
    grid.SetTextMatrix(3, 1, "12");
    grid.Select(3, 1);
    rules.OnKeyPress(kGridCharBackspace);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(3, 1), "");
    grid.Select(1, 1, 2, 1);
    rules.OnKeyPress(kGridCharBackspace);
    EXPECT_EQ(grid.TextMatrix(1, 1), "1000.000");
    // A key that the rules do not handle returns false.
    EXPECT_FALSE(rules.OnKeyPress('x'));
}

TEST_F(InterpolationRulesTest, TheExportListsTheHeadingsAndResultsOfColumnsOneToSix) {
    ScratchFolder folder;
    rules.m_strExportFolder = folder.Path().string() + "/";
    Type(1, 1, "1050");
    ui.ExpectMessage("Error: Depth outwith survey range");
    // This row fails, and the expected text has no line for 1200: rows without a result are left
    // out of the export.
    Type(2, 1, "1200");

    // Row numbers are not exported: each line is columns 1 to 6.
    const std::string lines = "Interpolation Results\r\n" + std::string(84, '-') +
                              "\r\n"
                              "MD (ft)\t\tInc\t\tAzi\t\tTVD (ft)\t\tNS (ft)\t\tEW (ft)\t\t\r\n"
                              "1050.000\t\t14.891\t\t54.961\t\t1043.816\t\t36.763\t\t38.336\t\t\r\n";
    EXPECT_EQ(rules.ExportText(), lines);

    ui.ExpectSaveFileName(folder.File("depths.txt"));
    EXPECT_TRUE(rules.OnExport());
    EXPECT_EQ(ReadWholeFile(folder.File("depths.txt")), lines);

    // Both remaining cases return false. A file that cannot be opened is reported, while an empty
    // name, as from a cancelled dialog, ends without a message.
    ui.ExpectSaveFileName(folder.File("no-such-folder/depths.txt"));
    ui.ExpectMessage("Error: Could not open file");
    EXPECT_FALSE(rules.OnExport());
    ui.ExpectSaveFileName("");
    EXPECT_FALSE(rules.OnExport());
}

TEST(InterpolateCommand, RefusedForRawSurveysElseHandsOverThePageSettings) {
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_nLengthUnit = 3;
    doc.m_strLastFolder = "/jobs/";
    doc.m_surveysPage.m_strVsAzimuth = "90.00";
    doc.m_surveysPage.m_strVsOriginNS = "5.00";
    doc.m_surveysPage.m_strVsOriginEW = "10.00";
    int windows = 0;
    // Stands in for the window. The rules arrive with their settings and headings in place. The
    // counter matters, since the checks in here would prove nothing if the command never called
    // it.
    auto window = [&](InterpolationRules& rules) {
        ++windows;
        EXPECT_EQ(rules.m_dVsAzimuth, 90.0);
        EXPECT_EQ(rules.m_dVsOriginNorth, 5.0);
        EXPECT_EQ(rules.m_dVsOriginEast, 10.0);
        EXPECT_EQ(rules.m_strExportFolder, "/jobs/");
        EXPECT_EQ(rules.Grid().TextMatrix(0, 4), "TVD (m)");
    };
    // Raw surveys are refused before the window is opened, so the counter stays at 0.
    doc.m_surveysPage.m_nListingSelection = kRawSurveysListing;
    ui.ExpectMessage("Error: Interpolation not availible for raw surveys", IDOK, "Zaveza Dozudavidiz");
    RunInterpolateCommand(doc, window);
    EXPECT_EQ(windows, 0);
    for (int listing : {kActualSurveysListing, kWellPlanListing}) {
        doc.m_surveysPage.m_nListingSelection = listing;
        RunInterpolateCommand(doc, window);
    }
    EXPECT_EQ(windows, 2);

    for (int page = 0; page < 5; ++page)
        EXPECT_EQ(InterpolateCommandEnabled(page), page == 1) << page;
}

} // namespace
