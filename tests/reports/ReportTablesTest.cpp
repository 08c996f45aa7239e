#include "reports/ReportTables.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/reports/ReportPrintObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Landscape: right margin 28.7, bottom margin 19.5, so the break line is 18.5.
constexpr double kRight = 28.7;
constexpr double kLandscapeBottom = 19.5;


// Row 0 the headings "H1".."Hn", then rows whose column c is "r<row>c<c>".
TextRows NumberedTable(int lastRow, int lastColumn) {
    TextRows rows;
    for (int r = 0; r <= lastRow; ++r) {
        std::vector<std::string> row(static_cast<size_t>(lastColumn) + 1);
        for (int c = 1; c <= lastColumn; ++c)
            row[static_cast<size_t>(c)] = r == 0 ? "H" + FormatInt(c) : "r" + FormatInt(r) + "c" + FormatInt(c);
        rows.push_back(row);
    }
    return rows;
}


// Data rows ("r..c1" texts) on a page.
int DataRowsOn(const PrintPage& page) {
    int count = 0;
    for (const PrintObject& object : page.objects)
        if (object.kind == PrintObjectKind::Text && object.text.size() > 2 && object.text[0] == 'r' &&
            object.text.substr(object.text.size() - 2) == "c1")
            ++count;
    return count;
}

// The frame of the section title box: the first box on the page.
const PrintObject* TitleFrame(const PrintPage& page) {
    for (const PrintObject& object : page.objects)
        if (object.kind == PrintObjectKind::Box)
            return &object;
    return nullptr;
}

class ReportTable : public ::testing::Test {
protected:
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope{measurer};
    ProjectDocument project;
    PrintDocument document = LandscapeDocument();
    ReportPageFurniture framed{0, 1, 1, "Engineering Report"};
};

TEST_F(ReportTable, HundredAndTwentyRowsFillFourPagesWithTitleBoxAndHeadingOnEach) {
    const TextRows rows = NumberedTable(119, 2);
    document.SetFontSize(9);
    WriteReportTable(document, project, rows, {0.5, 3.0, 3.0}, "Actual Surveys", 1.0, 3.0, {0, 119, 0, 2}, framed, 1);

    // Rows 0 to 119: the heading and 30 rows, then 30, 30 and 29 rows under
    // a repeated heading; the break flag leaves an empty page to go on.
    ASSERT_EQ(document.PageCount(), 5);
    const int expectedRows[] = {30, 30, 30, 29};
    const double expectedFrameBottom[] = {kLandscapeBottom, kLandscapeBottom, kLandscapeBottom, 3.0 + 1.25 + 0.5 * 29};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE("page " + FormatInt(p + 1));
        const PrintPage& page = document.Pages()[static_cast<size_t>(p)];
        EXPECT_EQ(DataRowsOn(page), expectedRows[p]);
        const PrintObject* title = FindText(page, "Actual Surveys");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->kind, PrintObjectKind::FramedText);
        const PrintObject* frame = TitleFrame(page);
        ASSERT_NE(frame, nullptr);
        EXPECT_DOUBLE_EQ(frame->rect.left, 1.0);
        EXPECT_DOUBLE_EQ(frame->rect.top, 2.5);
        EXPECT_DOUBLE_EQ(frame->rect.right, kRight);
        EXPECT_NEAR(frame->rect.bottom, expectedFrameBottom[p], 1e-9);
        EXPECT_NE(FindText(page, "Page " + FormatInt(p + 1)), nullptr) << "footer";
        EXPECT_NE(FindText(page, "Engineering Report"), nullptr) << "header";

        // The heading 0.5 below y0, bold at 10 points; the first data row
        // 0.75 below it, then 0.5 a row, in the caller's 9 points.
        const PrintObject* heading = FindText(page, "H1");
        ASSERT_NE(heading, nullptr);
        EXPECT_DOUBLE_EQ(heading->rect.left, 1.5);
        EXPECT_DOUBLE_EQ(heading->rect.top, 3.5);
        EXPECT_TRUE(heading->properties.font.bold);
        EXPECT_EQ(heading->properties.font.pointSize, 10.0);
        const int firstRow = p == 0 ? 1 : 1 + 30 * p;
        const PrintObject* first = FindText(page, "r" + FormatInt(firstRow) + "c1");
        ASSERT_NE(first, nullptr);
        EXPECT_DOUBLE_EQ(first->rect.top, 4.25);
        EXPECT_FALSE(first->properties.font.bold);
        EXPECT_EQ(first->properties.font.pointSize, 9.0);
        const PrintObject* second = FindText(page, "r" + FormatInt(firstRow + 1) + "c1");
        ASSERT_NE(second, nullptr);
        EXPECT_DOUBLE_EQ(second->rect.top, 4.75);
        // Column 2 after column 1's width and the gap.
        const PrintObject* column2 = FindText(page, "r" + FormatInt(firstRow) + "c2");
        ASSERT_NE(column2, nullptr);
        EXPECT_DOUBLE_EQ(column2->rect.left, 5.0);
    }
    EXPECT_TRUE(document.Pages()[4].objects.empty());
    // The caller's properties are in force again.
    EXPECT_EQ(document.Properties().font.pointSize, 9.0);
    EXPECT_FALSE(document.Properties().font.bold);
}

TEST_F(ReportTable, ALastRowOnTheBreakLineStillTurnsThePage) {
    struct Case {
        int lastRow;
        double lastTop; // of the last data row
        int pagesWithHeading;
    };
    // Row 29 stands at 18.25, above the break line 18.5; row 30 at 18.75.
    const Case cases[] = {{29, 18.25, 1}, {30, 18.75, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("last row " + FormatInt(c.lastRow));
        PrintDocument doc = LandscapeDocument();
        WriteReportTable(doc, project, NumberedTable(c.lastRow, 1), {0.5, 3.0}, "BHA", 1.0, 3.0, {0, c.lastRow, 0, 1},
                         ReportPageFurniture{}, 1);
        ASSERT_EQ(doc.PageCount(), c.pagesWithHeading + 1);
        const PrintObject* last = FindText(doc.Pages()[0], "r" + FormatInt(c.lastRow) + "c1");
        ASSERT_NE(last, nullptr);
        EXPECT_DOUBLE_EQ(last->rect.top, c.lastTop);
        if (c.pagesWithHeading == 2) {
            // Frame, band, title and heading only; the frame closes 1.25 below y0.
            const PrintPage& turned = doc.Pages()[1];
            EXPECT_EQ(DataRowsOn(turned), 0);
            ASSERT_NE(FindText(turned, "H1"), nullptr);
            EXPECT_DOUBLE_EQ(FindText(turned, "H1")->rect.top, 3.5);
            ASSERT_NE(FindText(turned, "BHA"), nullptr);
            EXPECT_DOUBLE_EQ(TitleFrame(turned)->rect.bottom, 4.25);
            EXPECT_EQ(turned.objects.size(), 4u); // frame, band, title, heading
        }
    }
}

TEST_F(ReportTable, ARowJustAboveTheBottomMarginStaysOnItsPage) {
    // The heading at 18.4 is above the break line; the first data row steps
    // 0.75 to 19.15, so a one-line text would pass the bottom margin 19.5.
    // It stays where the table puts it (the kit's auto break would move it
    // alone to a new page), and the table then turns the page as usual,
    // going on from y0 there too, so after row 2 once more.
    WriteReportTable(document, project, NumberedTable(2, 1), {0.5, 3.0}, "Mud", 1.0, 17.9, {0, 2, 0, 1},
                     ReportPageFurniture{}, 0);
    ASSERT_EQ(document.PageCount(), 3);
    const PrintObject* low = FindText(document.Pages()[0], "r1c1");
    ASSERT_NE(low, nullptr);
    EXPECT_DOUBLE_EQ(low->rect.top, 19.15);
    const PrintObject* next = FindText(document.Pages()[1], "r2c1");
    ASSERT_NE(next, nullptr);
    EXPECT_DOUBLE_EQ(next->rect.top, 17.9 + 0.5 + 0.75);
    EXPECT_EQ(DataRowsOn(document.Pages()[1]), 1);
}

TEST_F(ReportTable, ColumnsSplitIntoGroupsThatFitThePage) {
    struct Case {
        const char* what;
        std::vector<double> widths;
        std::vector<std::pair<int, int>> groups; // first and last column of each
    };
    // From x0 1.0 each column takes its width + 0.5; a group ends before the
    // column whose right edge reaches 28.7 - 1.0.
    const Case cases[] = {
        {"four 5 cm columns fit (right edge 24.0)", {0.5, 5.0, 5.0, 5.0, 5.0}, {{1, 4}}},
        {"a fifth starts a second group", {0.5, 5.0, 5.0, 5.0, 5.0, 5.0}, {{1, 4}, {5, 5}}},
        {"the raw surveys' 26 columns",
         {0.5, 2.0, 1.4, 1.4, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1.2, 1.2, 1.8, 1.8,
          1.8, 1.8, 1.2, 1.2, 1.2, 1.2, 2.0, 2.0, 2.0, 2.0, 1.2, 1.8},
         {{1, 13}, {14, 25}}},
        {"a 30 cm column is a group of its own", {0.5, 3.0, 30.0, 3.0}, {{1, 1}, {2, 2}, {3, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int lastColumn = static_cast<int>(c.widths.size()) - 1;
        PrintDocument doc = LandscapeDocument();
        WriteReportTable(doc, project, NumberedTable(3, lastColumn), c.widths, "Raw Surveys", 1.0, 3.0,
                         {0, 3, 0, lastColumn}, ReportPageFurniture{}, 1);
        // Each group on its own page (break flag 1), then the page to go on.
        ASSERT_EQ(doc.PageCount(), static_cast<int>(c.groups.size()) + 1);
        for (size_t g = 0; g < c.groups.size(); ++g) {
            const PrintPage& page = doc.Pages()[g];
            const auto [first, last] = c.groups[g];
            // The group starts again at x0 and y0.
            const PrintObject* heading = FindText(page, "H" + FormatInt(first));
            ASSERT_NE(heading, nullptr) << "group " << g;
            EXPECT_DOUBLE_EQ(heading->rect.left, 1.5);
            EXPECT_DOUBLE_EQ(heading->rect.top, 3.5);
            EXPECT_NE(FindText(page, "H" + FormatInt(last)), nullptr);
            EXPECT_EQ(FindText(page, "H" + FormatInt(first - 1)), nullptr);
            EXPECT_EQ(FindText(page, "H" + FormatInt(last + 1)), nullptr);
            EXPECT_NE(FindText(page, "Raw Surveys"), nullptr);
        }
    }
}

TEST_F(ReportTable, AColumnWiderThanThePageIsCutAtTheRightMargin) {
    TextRows rows = NumberedTable(1, 1);
    rows[1][1] = std::string(200, 'x'); // 40 cm at 0.2 cm a character
    WriteReportTable(document, project, rows, {0.5, 30.0}, "Wide", 1.0, 3.0, {0, 1, 0, 1}, ReportPageFurniture{}, 1);
    const PrintPage& page = document.Pages()[0];
    const PrintObject* cut = nullptr;
    for (const PrintObject& object : page.objects)
        if (object.kind == PrintObjectKind::Text && object.text.find('x') == 0)
            cut = &object;
    ASSERT_NE(cut, nullptr);
    EXPECT_DOUBLE_EQ(cut->rect.left, 1.5);
    EXPECT_LE(cut->rect.right, kRight + 1e-9);
    EXPECT_GT(cut->rect.right, kRight - 0.2 - 1e-9);
    EXPECT_EQ(cut->text, std::string(136, 'x')); // 27.2 cm from 1.5
}

TEST_F(ReportTable, BreakFlagZeroLeavesThePageOpenForTheNextTable) {
    WriteReportTable(document, project, NumberedTable(2, 1), {0.5, 3.0}, "Well Geometry", 1.0, 3.0, {0, 2, 0, 1},
                     ReportPageFurniture{}, 0);
    WriteReportTable(document, project, NumberedTable(1, 1), {0.5, 3.0}, "Dial Readings", 1.0, 7.0, {0, 1, 0, 1},
                     ReportPageFurniture{}, 0);
    ASSERT_EQ(document.PageCount(), 1);
    const PrintPage& page = document.Pages()[0];
    ASSERT_NE(FindText(page, "Well Geometry"), nullptr);
    ASSERT_NE(FindText(page, "Dial Readings"), nullptr);
    // A short table's frame closes 0.5 below its last row: y0 + 1.75 + 0.5 x (rows - 1).
    EXPECT_DOUBLE_EQ(TitleFrame(page)->rect.bottom, 3.0 + 1.75 + 0.5);
    EXPECT_EQ(FindText(page, "Page 1"), nullptr) << "no footer without its flag";
}

// 20 columns headed "Col01".."Col20" (1.0 cm at the scripted 0.2 cm a
// character, so 2.25 wide) and the label "Depth" (also 2.25).
TextRows MeasuredTable(int lastRow) {
    TextRows rows;
    for (int r = 0; r <= lastRow; ++r) {
        std::vector<std::string> row{r == 0 ? "Depth" : "d" + FormatInt(r)};
        for (int c = 1; c <= 20; ++c)
            row.push_back(r == 0 ? (c < 10 ? "Col0" : "Col") + FormatInt(c) : "r" + FormatInt(r) + "c" + FormatInt(c));
        rows.push_back(row);
    }
    return rows;
}

TEST_F(ReportTable, GroupedWidthsComeFromTheHeadingsAndTheLabelStandsInEveryGroup) {
    // 40 rows: each group runs over a second page.
    WriteReportTableGrouped(document, project, MeasuredTable(40), "Hookloads", 1.0, 3.0, {0, 40, 0, 20}, framed);
    // Label 2.25 + 0.5, then 2.75 a column: eight columns end at 25.75, a
    // ninth would reach 28.5 > 28.7 - 1.5. Groups 1-8, 9-16, 17-20, each on
    // two pages and ending with a page break.
    ASSERT_EQ(document.PageCount(), 7);
    const int firstOfGroup[] = {1, 9, 17};
    const int lastOfGroup[] = {8, 16, 20};
    for (int g = 0; g < 3; ++g) {
        for (int half = 0; half < 2; ++half) {
            SCOPED_TRACE("group " + FormatInt(g + 1) + ", page " + FormatInt(half + 1));
            const PrintPage& page = document.Pages()[static_cast<size_t>(2 * g + half)];
            // The heading row, label first, 8-point bold, on both pages.
            const PrintObject* label = FindText(page, "Depth");
            ASSERT_NE(label, nullptr);
            EXPECT_DOUBLE_EQ(label->rect.left, 1.5);
            EXPECT_DOUBLE_EQ(label->rect.top, 3.5);
            EXPECT_TRUE(label->properties.font.bold);
            EXPECT_EQ(label->properties.font.pointSize, 8.0);
            const std::string firstHeading = (firstOfGroup[g] < 10 ? "Col0" : "Col") + FormatInt(firstOfGroup[g]);
            const PrintObject* heading = FindText(page, firstHeading);
            ASSERT_NE(heading, nullptr);
            EXPECT_DOUBLE_EQ(heading->rect.left, 4.25);
            EXPECT_NE(FindText(page, "Hookloads"), nullptr);
            // Row labels in front of the group's cells.
            const int row = half == 0 ? 1 : 31;
            const PrintObject* rowLabel = FindText(page, "d" + FormatInt(row));
            ASSERT_NE(rowLabel, nullptr);
            EXPECT_DOUBLE_EQ(rowLabel->rect.top, 4.25);
            EXPECT_FALSE(rowLabel->properties.font.bold);
            EXPECT_NE(FindText(page, "r" + FormatInt(row) + "c" + FormatInt(lastOfGroup[g])), nullptr);
            EXPECT_EQ(FindText(page, "r" + FormatInt(row) + "c" + FormatInt(lastOfGroup[g] + 1)), nullptr);
            // Nothing runs past the right margin.
            for (const PrintObject& object : page.objects) {
                if (object.kind == PrintObjectKind::Text) {
                    EXPECT_LE(object.rect.right, kRight + 1e-9) << object.text;
                }
            }
        }
    }
}

} // namespace
