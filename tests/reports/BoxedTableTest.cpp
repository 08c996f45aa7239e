#include "reports/BoxedTable.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/reports/ReportPrintObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PrintPos::kFree;

// Portrait: bottom margin 28.2, top margin 2.0.
constexpr double kPortraitBottom = 28.2;

// Widths that follow the font: a character is 0.03 cm a point wide (0.18 at
// 6 points), a line 0.04 cm a point high.
class PointScaledMeasurer : public IPrintMeasurer {
public:
    PrintSize MeasureText(const std::string& text, const PrintFont& font, double) override {
        return PrintSize{0.03 * font.pointSize * static_cast<double>(text.size()), 0.04 * font.pointSize};
    }
    std::optional<PicturePixels> MeasurePicture(const std::string&) override { return std::nullopt; }
};

PrintDocument PortraitDocument() {
    PrintDocument document;
    document.SetAutoBreak(true);
    return document;
}

// `headers` header rows "h<r>c<c>", then body rows "b<r>c<c>", 3 columns.
TextRows CementTable(int headers, int bodyRows) {
    TextRows rows;
    for (int r = 0; r < headers + bodyRows; ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < 3; ++c)
            row.push_back((r < headers ? "h" : "b") + FormatInt(r) + "c" + FormatInt(c));
        rows.push_back(row);
    }
    return rows;
}


int PageOf(const PrintDocument& document, const std::string& text) {
    for (int p = 0; p < document.PageCount(); ++p)
        if (FindText(document.Pages()[static_cast<size_t>(p)], text))
            return p + 1;
    return 0;
}

class BoxedTable : public ::testing::Test {
protected:
    PointScaledMeasurer measurer;
    ScopedPrintMeasurer scope{measurer};
    ProjectDocument project;
    PrintDocument document = PortraitDocument();

    bool Write(double top, TextRows table, int headerRows) {
        return WriteBoxedTable(document, project, 1.0, document.RightMargin(), top, "Cementing Report",
                               "Casing String", 0, std::move(table), headerRows);
    }
};

TEST_F(BoxedTable, ATopNearTheBodyBreakLineStartsANewPage) {
    struct Case {
        double top;
        int headingPage;
    };
    // Within 1 cm either side of 0.75 above the bottom margin: a new page.
    const Case cases[] = {{kPortraitBottom - 1.74, 2}, {kPortraitBottom + 0.24, 2}, {kPortraitBottom - 1.76, 1}, {kPortraitBottom + 0.26, 1},
                          {10.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        document = PortraitDocument();
        ASSERT_TRUE(Write(c.top, CementTable(1, 2), 1));
        EXPECT_EQ(PageOf(document, "Casing String"), c.headingPage);
        const PrintObject* heading = FindText(document.Pages()[static_cast<size_t>(c.headingPage - 1)], "Casing String");
        EXPECT_DOUBLE_EQ(heading->rect.top, c.headingPage == 2 ? 2.5 : c.top);
        if (c.headingPage == 2) { // the summary frame on the new page
            EXPECT_TRUE(FindText(document.Pages()[1], "Cementing Report"));
        }
    }
}

TEST_F(BoxedTable, HeaderRowsAreRepeatedOnContinuationPagesWithSmallerBody) {
    ASSERT_TRUE(Write(5.0, CementTable(2, 200), 2));
    ASSERT_GE(document.PageCount(), 2);
    const PrintPage& first = document.Pages()[0];
    const PrintPage& second = document.Pages()[1];
    // The heading box on the first page only, filled, at 7 points.
    const PrintObject* heading = FindText(first, "Casing String");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->kind, PrintObjectKind::FramedText);
    EXPECT_EQ(heading->properties.font.pointSize, 7.0);
    EXPECT_EQ(heading->properties.backgroundMode, PrintBackground::Filled);
    EXPECT_EQ(FindText(second, "Casing String"), nullptr);
    // Header rows at 6 points; again on the second page from 0.05 below the
    // frame top (top margin + 0.5).
    for (const PrintPage* page : {&first, &second}) {
        for (const char* text : {"h0c0", "h1c2"}) {
            const PrintObject* header = FindText(*page, text);
            ASSERT_NE(header, nullptr) << text;
            EXPECT_EQ(header->properties.font.pointSize, 6.0);
        }
    }
    EXPECT_DOUBLE_EQ(FindText(second, "h0c0")->rect.top, 2.55);
    EXPECT_NEAR(FindText(second, "h1c0")->rect.top, 2.55 + 0.24 + 0.05, 1e-9);
    // Body rows: 5 points on the first page, 4 on the next; the first body
    // row of a page 0.25 below the last header row, the next 0.1 below it.
    const PrintObject* firstBody = FindText(first, "b2c0");
    ASSERT_NE(firstBody, nullptr);
    EXPECT_EQ(firstBody->properties.font.pointSize, 5.0);
    EXPECT_NEAR(firstBody->rect.top, FindText(first, "h1c0")->rect.bottom + 0.25, 1e-9);
    EXPECT_NEAR(FindText(first, "b3c0")->rect.top, firstBody->rect.bottom + 0.1, 1e-9);
    for (const PrintObject& object : second.objects) {
        if (object.text.rfind("b", 0) == 0) {
            EXPECT_EQ(object.properties.font.pointSize, 4.0) << object.text;
        }
    }
    // Rows on the first page stop before 0.75 above the bottom margin; the
    // first page's part is framed down to where the next row would have gone.
    double lowest = 0.0;
    for (const PrintObject& object : first.objects)
        if (object.text.rfind("b", 0) == 0)
            lowest = std::max(lowest, object.rect.top);
    EXPECT_LT(lowest, kPortraitBottom - 0.75);
    const PrintObject* frame = nullptr;
    for (const PrintObject& object : first.objects)
        if (object.kind == PrintObjectKind::Box)
            frame = &object;
    ASSERT_NE(frame, nullptr);
    EXPECT_DOUBLE_EQ(frame->rect.top, 5.0);
    EXPECT_GE(frame->rect.bottom, kPortraitBottom - 0.75);
    EXPECT_DOUBLE_EQ(frame->rect.left, 1.0);
    EXPECT_DOUBLE_EQ(frame->rect.right, 20.0);
    // Every body row printed once.
    for (int r = 2; r < 202; ++r) {
        int seen = 0;
        for (const PrintPage& page : document.Pages())
            seen += FindText(page, "b" + FormatInt(r) + "c1") ? 1 : 0;
        EXPECT_EQ(seen, 1) << r;
    }
}

TEST_F(BoxedTable, ColumnsAreAsWideAsTheirLongestTextAtSixPoints) {
    TextRows table{{"MD", "", "Volume"}, {"12345678", "ab", "v"}, {"1", "abc", "vol"}, {"2", "x"}};
    ASSERT_TRUE(Write(5.0, table, 1));
    const PrintPage& page = document.Pages()[0];
    // Longest texts: 8, 3 and 6 characters, 0.18 cm each at 6 points.
    const PrintObject* md = FindText(page, "MD");
    ASSERT_NE(md, nullptr);
    EXPECT_DOUBLE_EQ(md->rect.left, 1.25);
    const double column1 = 1.25 + 8 * 0.18 + 0.25;
    const double column2 = column1 + 3 * 0.18 + 0.25;
    EXPECT_NEAR(FindText(page, "abc")->rect.left, column1, 1e-9);
    EXPECT_NEAR(FindText(page, "Volume")->rect.left, column2, 1e-9);
    EXPECT_EQ(FindText(page, "abc")->properties.font.pointSize, 5.0); // written at 5 points all the same
    // The empty first-row cell is written " "; the short last row's missing
    // cell also.
    int blanks = 0;
    for (const PrintObject& object : page.objects)
        if (object.kind == PrintObjectKind::Text && object.text == " ") {
            ++blanks;
            EXPECT_NEAR(object.rect.left, blanks == 1 ? column1 : column2, 1e-9);
        }
    EXPECT_EQ(blanks, 2);
}

TEST_F(BoxedTable, AnEmptyFirstRowCellIsABlankAlsoWhereItIsRepeated) {
    TextRows table = CementTable(1, 300);
    table[0][1].clear();
    ASSERT_TRUE(Write(5.0, table, 1));
    ASSERT_GE(document.PageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        bool blankHeader = false;
        for (const PrintObject& object : document.Pages()[static_cast<size_t>(p)].objects)
            blankHeader = blankHeader || (object.text == " " && object.properties.font.pointSize == 6.0);
        EXPECT_TRUE(blankHeader) << "page " << p + 1;
    }
}

TEST_F(BoxedTable, TooFewRowsDrawNothingAndAnyCallLeavesItsPropertySets) {
    struct Case {
        TextRows table;
        int headerRows;
        bool written;
    };
    const Case cases[] = {{{}, 1, false}, {CementTable(2, 0), 3, false}, {CementTable(2, 0), 2, true}};
    for (const Case& c : cases) {
        document = PortraitDocument();
        EXPECT_EQ(Write(5.0, c.table, c.headerRows), c.written);
        EXPECT_EQ(document.Pages()[0].objects.empty(), !c.written);
        EXPECT_EQ(document.PageCount(), 1);
        // Whatever the table, key 8 holds the 5-point set and key 6 the red pen.
        document.UseSet(8);
        EXPECT_EQ(document.Properties().font.pointSize, 5.0);
        EXPECT_EQ(document.Properties().penWidth, 0.02);
        EXPECT_EQ(document.Properties().penColour, 8u);
        document.UseSet(6);
        EXPECT_EQ(document.Properties().font.pointSize, 4.0);
        EXPECT_EQ(document.Properties().penColour, 10u);
        document.UseSet(1);
        EXPECT_EQ(document.Properties().font.pointSize, 9.0);
        EXPECT_EQ(document.Properties().penWidth, 0.05);
    }
}

TEST_F(BoxedTable, OnlyHeaderRowsAreFramedJustBelowTheLastOne) {
    ASSERT_TRUE(Write(5.0, CementTable(2, 0), 2));
    const PrintPage& page = document.Pages()[0];
    const PrintObject& frame = page.objects.back();
    ASSERT_EQ(frame.kind, PrintObjectKind::Box);
    EXPECT_DOUBLE_EQ(frame.rect.top, 5.0);
    EXPECT_NEAR(frame.rect.bottom, FindText(page, "h1c0")->rect.bottom + 0.25, 1e-9);
}

} // namespace
