#include "reports/SurveyReportTables.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/reports/ReportPrintObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A stored listing row: column 0 the row number, then `columns` texts, the
// measured depth `md` in column 1 and "c<column>" in the others.
SurveyTableRow Station(int number, const std::string& md, int columns) {
    SurveyTableRow row{FormatInt(number), md};
    for (int c = 2; c <= columns; ++c)
        row.push_back("c" + FormatInt(c));
    return row;
}

// A listing of `count` stations 30 apart, row 0 unfilled as the page keeps it.
SurveyTable Listing(int count, int columns) {
    SurveyTable table{SurveyTableRow{}};
    for (int i = 1; i <= count; ++i)
        table.push_back(Station(i, FormatFixed(i * 30.0, 2), columns));
    return table;
}

TEST(SurveyReportTable, HeadingsFollowTheLengthUnit) {
    struct Case {
        int listing;
        int unit;
        std::vector<std::string> headings;
    };
    const std::vector<std::string> none(12);
    const Case cases[] = {
        {kReportActualSurveys, 1,
         {"", "MD (ft)", "Inc", "Azi", "TVD (ft)", "NS (ft)", "EW (ft)", "VS (ft)", "TF", "DLS deg/100", "BR deg/100",
          "TR deg/100"}},
        {kReportWellPlan, 2,
         {"", "MD (Usft)", "Inc", "Azi", "TVD (Usft)", "NS (Usft)", "EW (Usft)", "VS (Usft)", "TF", "DLS deg/100",
          "BR deg/100", "TR deg/100"}},
        {kReportActualSurveys, 3,
         {"", "MD (m)", "Inc", "Azi", "TVD (m)", "NS (m)", "EW (m)", "VS (m)", "TF", "DLS deg/30", "BR deg/30",
          "TR deg/30"}},
        {kReportWellPlan, 4, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unit " + FormatInt(c.unit));
        ProjectDocument project;
        project.m_nLengthUnit = c.unit;
        project.m_surveysPage.m_actualSurveys = Listing(2, 12);
        project.m_surveysPage.m_wellPlan = Listing(2, 12);
        const auto calls = ReportSurveyTableCalls(project, ReportPageFurniture{1, 1, 1, "Survey Report"}, c.listing);
        ASSERT_EQ(calls.size(), 1u);
        const ReportTableCall& table = calls[0];
        EXPECT_EQ(table.title, c.listing == kReportActualSurveys ? "Actual Surveys" : "Well Plan Surveys");
        ASSERT_EQ(table.cells.size(), 3u);
        EXPECT_EQ(table.cells[0], c.headings);
        // Stations as stored, column 12 (past TR) left out.
        EXPECT_EQ(table.cells[2], (std::vector<std::string>{"", "60.00", "c2", "c3", "c4", "c5", "c6", "c7", "c8",
                                                              "c9", "c10", "c11"}));
        EXPECT_EQ(table.columnWidths,
                  (std::vector<double>{0.5, 2.0, 1.2, 1.2, 2.0, 2.0, 2.0, 1.5, 1.2, 1.8, 1.8, 1.8}));
        EXPECT_EQ(table.x0, 1.0);
        EXPECT_EQ(table.y0, 3.0);
        EXPECT_EQ(table.breakFlag, 1);
        EXPECT_FALSE(table.grouped);
        EXPECT_EQ(table.span.lastRow, 2);
        EXPECT_EQ(table.span.lastColumn, 11);
        EXPECT_EQ(table.furniture.headerTitle, "Survey Report");
    }
}

TEST(SurveyReportTable, RawSurveysInMetresFollowTheirReferences) {
    ProjectDocument project;
    project.m_nLengthUnit = 3;
    SurveysPageData& page = project.m_surveysPage;
    page.m_rawSurveys = Listing(3, 28);
    page.m_strTotalFieldRef = "50123.4";
    page.m_strDipRef = "71.25";
    page.m_strDeclination = "-3.10";
    page.m_strGridConvergence = "0.85";
    page.m_strTotalAzimuthCorrection = "-3.95";
    const auto calls = ReportSurveyTableCalls(project, ReportPageFurniture{0, 1, 1, "Survey Report"}, kReportRawSurveys);
    ASSERT_EQ(calls.size(), 2u);
    const ReportTableCall& references = calls[0];
    EXPECT_EQ(references.title, "Raw Survey Reference's");
    EXPECT_EQ(references.cells,
              (TextRows{{"", "Ref HL", "Ref Dip", "Declination", "Grid Convergence", "Total applied correction"},
                        {"", "50123.4", "71.25", "-3.10", "0.85", "-3.95"}}));
    EXPECT_EQ(references.columnWidths, (std::vector<double>{0.5, 3.0, 3.0, 3.0, 3.0, 3.0}));
    EXPECT_EQ(references.span.lastRow, 1);
    EXPECT_EQ(references.span.lastColumn, 5);
    EXPECT_EQ(references.breakFlag, 1);

    const ReportTableCall& raw = calls[1];
    EXPECT_EQ(raw.title, "Raw Surveys");
    EXPECT_EQ(raw.cells[0],
              (std::vector<std::string>{"",          "MD (m)",    "GX",      "GY",     "GZ",      "HX",      "HY",
                                        "HZ",        "Inc",       "Azi",     "Inc SAG", "Azi SCC", "HL SCC",  "Dip SCC",
                                        "HL",        "GT",        "Dip",     "Rot",    "Delta Inc", "Delta Azi",
                                        "TVD (m)",   "NS (m)",    "EW (m)",  "VS (m)", "TF",      "DLS deg/30"}));
    EXPECT_EQ(raw.span.lastColumn, 25);
    EXPECT_EQ(raw.span.lastRow, 3);
    ASSERT_EQ(raw.cells[3].size(), 26u);
    EXPECT_EQ(raw.cells[3][25], "c25");
    EXPECT_EQ(raw.columnWidths.size(), 26u);

    // Laid out, the 25 columns do not fit across one landscape page: the
    // stations run in column groups, each under the title on its own page.
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    PrintDocument document = LandscapeDocument();
    WriteReportSurveyTable(document, project, ReportPageFurniture{0, 1, 1, "Survey Report"}, kReportRawSurveys);
    ASSERT_GE(document.PageCount(), 3);
    EXPECT_TRUE(FindText(document.Pages()[0], "Raw Survey Reference's"));
    EXPECT_TRUE(FindText(document.Pages()[0], "50123.4"));
    EXPECT_TRUE(FindText(document.Pages()[1], "MD (m)"));
    EXPECT_FALSE(FindText(document.Pages()[1], "DLS deg/30"));
    bool dlsPrinted = false;
    for (size_t p = 2; p < document.Pages().size(); ++p)
        dlsPrinted = dlsPrinted || (FindText(document.Pages()[p], "DLS deg/30") && FindText(document.Pages()[p], "Raw Surveys"));
    EXPECT_TRUE(dlsPrinted);
}

TEST(SurveyReportTable, TheListingEndsAtTheFirstStationWithoutMeasuredDepth) {
    struct Case {
        const char* what;
        int emptyAt;      // station whose MD is blanked
        int printedRows;  // stations printed
    };
    const Case cases[] = {{"gap in the middle", 3, 2}, {"first station", 1, 0}, {"no gap", 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedPitchPrintMeasurer measurer;
        ScopedPrintMeasurer scope(measurer);
        ProjectDocument project;
        SurveyTable listing = Listing(5, 12);
        if (c.emptyAt > 0)
            listing[static_cast<size_t>(c.emptyAt)][1].clear();
        project.m_surveysPage.m_actualSurveys = listing;
        const auto calls = ReportSurveyTableCalls(project, ReportPageFurniture{}, kReportActualSurveys);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].span.lastRow, c.printedRows);

        PrintDocument document = LandscapeDocument();
        WriteReportSurveyTable(document, project, ReportPageFurniture{}, kReportActualSurveys);
        const PrintPage& page = document.Pages()[0];
        EXPECT_TRUE(FindText(page, "Actual Surveys"));
        EXPECT_TRUE(FindText(page, "MD (ft)"));
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(FindText(page, FormatFixed(i * 30.0, 2)) != nullptr, i <= c.printedRows) << i;
        // Texts of stations after the gap are never printed.
        int stationTexts = 0;
        for (const PrintObject& object : page.objects)
            stationTexts += object.text == "c11" ? 1 : 0;
        EXPECT_EQ(stationTexts, c.printedRows);
    }
}

TEST(SurveyReportTable, FiveThousandStationsPrintWhole) {
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    ProjectDocument project;
    project.m_surveysPage.m_actualSurveys = Listing(5000, 12);
    PrintDocument document = LandscapeDocument();
    WriteReportSurveyTable(document, project, ReportPageFurniture{0, 1, 1, "Survey Report"}, kReportActualSurveys);
    std::vector<bool> printed(5001, false);
    for (const PrintPage& page : document.Pages())
        for (const PrintObject& object : page.objects)
            if (object.kind == PrintObjectKind::Text && object.rect.left == 1.5 && object.text != "MD (ft)")
                printed[static_cast<size_t>(std::lround(CAtof(object.text) / 30.0))] = true;
    for (int i = 1; i <= 5000; ++i)
        ASSERT_TRUE(printed[static_cast<size_t>(i)]) << "station " << i;
}

TEST(SurveyReportTable, AnUnknownListingPrintsNothing) {
    ProjectDocument project;
    EXPECT_TRUE(ReportSurveyTableCalls(project, ReportPageFurniture{}, 0).empty());
    EXPECT_TRUE(ReportSurveyTableCalls(project, ReportPageFurniture{}, 4).empty());
}

} // namespace
