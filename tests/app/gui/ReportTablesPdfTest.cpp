// The report table writers written as PDFs and read back with poppler-utils.
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "reports/BoxedTable.h"
#include "reports/DrillStringReportTables.h"
#include "reports/ReportTables.h"
#include "tests/app/gui/ReportPdfTest.h"
#include "tests/support/PdfTools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ReportTablesPdf = ReportPdfTest;

// Builds a 119-row survey table and a two-component BHA in one document, writes it once, then
// checks the text and its positions by reading the PDF back.
TEST_F(ReportTablesPdf, ALongSurveyTableAndTheBhaOnLandscapePages) {
    TextRows rows{{"", "MD (ft)", "Inc", "Azi", "TVD (ft)"}};
    // MD is i * 100 and TVD i * 99.5, which would be a multiple of 100 only from i = 200, so an MD
    // value looked up below cannot be matched by a TVD cell.
    for (int i = 1; i <= 119; ++i)
        rows.push_back({"", FormatFixed(i * 100.0, 2), FormatFixed(i * 0.25, 2), "45.00", FormatFixed(i * 99.5, 2)});
    GridModel& grid = project.m_drillStringPage.m_drillStringGrid;
    // Row 0 is not filled here; the two components take rows 1 and 2.
    grid.SetRows(3);
    const std::vector<std::string> bit{"8 1/2 in PDC Bit", "8.5", "2.5", "", "", "200", "1", "1.0", "1.0", "0"};
    const std::vector<std::string> monel{"Monel Drill Collar", "6.5", "2.8125", "6.5", "2.8125", "91.8", "3", "30.0",
                                         "31.0", "-1"};
    // Both lists hold exactly ten entries, and they go to columns 1 to 10, so column 0 stays
    // untouched. The last entry is the magnetic kind: "0" is expected to print as Steel, "-1" as
    // Non-Mag.
    for (int c = 0; c < 10; ++c) {
        grid.SetTextMatrix(1, c + 1, bit[static_cast<size_t>(c)]);
        grid.SetTextMatrix(2, c + 1, monel[static_cast<size_t>(c)]);
    }

    PrintDocument document("tables");
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    const ReportPageFurniture framed{0, 1, 1, "Engineering Report"};
    // The span's ends are inclusive: rows 0 to 119 are the heading and all 119 surveys, columns 0
    // to 4 all five columns.
    WriteReportTable(document, project, rows, {0.5, 2.0, 1.2, 1.2, 2.0}, "Actual Surveys", 1.0, 3.0,
                     ReportTableSpan{0, 119, 0, 4}, framed, 1);
    WriteReportBhaTable(document, project, framed);
    document.RemovePage(); // the page the last table left to go on
    const std::string pdf = folder.File("tables.pdf");
    ASSERT_TRUE(document.Write(pdf));
    // Keep reads the file back from disk, so it has to follow Write.
    Keep(pdf, "report-tables.pdf");

    // Four survey pages and one for the BHA.
    ASSERT_EQ(PdfPageSizes(pdf).size(), 5u);
    const auto words = PdfWords(pdf);
    // 31, 30, 30 and 29 survey rows, each page under its title box and heading.
    const char* firstOnPage[] = {"100.00", "3100.00", "6100.00", "9100.00"};
    // Row 30 has MD 3000.00, so the first three pages carry 30 surveys each and the fourth the
    // remaining 29, from 9100.00 to 11900.00.
    const char* lastOnPage[] = {"3000.00", "6000.00", "9000.00", "11900.00"};
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE("page " + FormatInt(page));
        const auto title = FindPdfPhrase(words, "Actual Surveys", page);
        ASSERT_TRUE(title);
        const auto heading = FindPdfPhrase(words, "MD (ft)", page);
        ASSERT_TRUE(heading);
        // The table starts at 1.0 cm and its empty first column is 0.5 cm wide, which puts the MD
        // column at 1.5 cm.
        EXPECT_NEAR(PointsToCm(heading->xMin), 1.5, 0.05);
        const auto first = FindPdfPhrase(words, firstOnPage[page - 1], page);
        ASSERT_TRUE(first);
        EXPECT_NEAR(PointsToCm(first->xMin), 1.5, 0.05);
        // Y grows down the page. The same 0.75 cm step on every survey page shows that the heading
        // row is repeated right above the first survey there.
        EXPECT_NEAR(PointsToCm(first->yMin - heading->yMin), 0.75, 0.05);
        EXPECT_TRUE(FindPdfPhrase(words, lastOnPage[page - 1], page));
        EXPECT_TRUE(FindPdfPhrase(words, "Page " + FormatInt(page), page));
        EXPECT_TRUE(FindPdfPhrase(words, "Engineering Report", page));
    }
    // The BHA on the fifth page: headings with their units, the magnetic kind
    // in its own column without a heading.
    EXPECT_TRUE(FindPdfPhrase(words, "BHA", 5));
    const auto weight = FindPdfPhrase(words, "Weight (lb/ft)", 5);
    ASSERT_TRUE(weight);
    EXPECT_NEAR(PointsToCm(weight->xMin), 16.5, 0.05);
    const auto nonMag = FindPdfPhrase(words, "Non-Mag", 5);
    const auto steel = FindPdfPhrase(words, "Steel", 5);
    ASSERT_TRUE(nonMag);
    ASSERT_TRUE(steel);
    EXPECT_NEAR(PointsToCm(nonMag->xMin), 23.5, 0.05);
    EXPECT_LT(steel->yMin, nonMag->yMin); // the bit above the collar
    EXPECT_FALSE(FindPdfPhrase(words, "Component", 5));
    for (const std::string& font : PdfFontLines(pdf))
        EXPECT_NE(font.find("LiberationSans"), std::string::npos) << font;
}

// The document keeps its default orientation, and the 150 stages are enough to carry the table
// past the first page.
TEST_F(ReportTablesPdf, ABoxedTableRunsOnWithItsHeaderRowsOnPortraitPages) {
    TextRows table{{"Stage", "Fluid", "Volume"}, {"", "", "(bbls)"}};
    for (int i = 1; i <= 150; ++i)
        table.push_back({FormatInt(i), i % 2 ? "Spacer" : "Lead Slurry", FormatFixed(i * 1.25, 2)});
    PrintDocument document("boxed");
    document.SetAutoBreak(true);
    document.SetFontAttr(PrintAlign::Centre, true);
    // The closing 2 matches the two header rows, names and units, at the top of the table.
    ASSERT_TRUE(WriteBoxedTable(document, project, 1.0, document.RightMargin(), 3.0, "Cementing Report",
                                "Pumping Schedule", 0, table, 2));
    const std::string pdf = folder.File("boxed.pdf");
    ASSERT_TRUE(document.Write(pdf));
    Keep(pdf, "boxed-table.pdf");

    const auto sizes = PdfPageSizes(pdf);
    // The exact page count is left open, but the checks below read page 2.
    ASSERT_GE(sizes.size(), 2u);
    EXPECT_NEAR(sizes[0].width, 595.0, 1.0);
    const auto words = PdfWords(pdf);
    EXPECT_TRUE(FindPdfPhrase(words, "Pumping Schedule", 1));
    // The table's title is printed once, unlike the header rows, which the loop below expects on
    // both pages.
    EXPECT_FALSE(FindPdfPhrase(words, "Pumping Schedule", 2));
    for (int page = 1; page <= 2; ++page) {
        const auto volume = FindPdfPhrase(words, "Volume", page);
        const auto unit = FindPdfPhrase(words, "(bbls)", page);
        ASSERT_TRUE(volume) << page;
        ASSERT_TRUE(unit) << page;
        // The two words differ in width, so equal left edges mean left-aligned cells, even though
        // centred text was set before the table was written.
        EXPECT_NEAR(volume->xMin, unit->xMin, 0.5);
        EXPECT_GT(unit->yMin, volume->yMin);
    }
    EXPECT_TRUE(FindPdfPhrase(words, "Cementing Report", 2)); // the summary frame
    // The last stage is 150 * 1.25 = 187.50; pages count from 1, so the number of pages is also
    // the last page's number.
    EXPECT_TRUE(FindPdfPhrase(words, "187.50", static_cast<int>(sizes.size())));
}

} // namespace
