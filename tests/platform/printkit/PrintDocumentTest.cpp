/*
 * Exercises the layout side of PrintDocument: text, boxes, lines and pictures are placed on pages
 * in centimetres, and the resulting rectangles, page counts and stored properties are compared
 * with hand-worked numbers. The fixture puts a fixed-pitch measurer in force, so that text extents
 * follow from character and line counts rather than from real fonts. Placing an object makes it
 * the last object, which later position codes read, so the order of calls within a test matters.
 * Measuring calls report a size without adding to the page. The final two tests run without the
 * fixture.
 */
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"

#include <gtest/gtest.h>

namespace {

using namespace PrintPos;

// 0.2 cm a character, 0.4 cm a line; one picture of 1200 x 600 pixels.
class PrintDocumentTest : public ::testing::Test {
protected:
    PrintDocumentTest() : m_scope(m_measurer) { m_measurer.SetPicture("logo.bmp", 1200, 600); }
    // Must stay declared before m_scope: members are built in declaration order and destroyed in
    // reverse, so the measurer exists before the scope refers to it and outlives it.
    FixedPitchPrintMeasurer m_measurer;
    ScopedPrintMeasurer m_scope;
};

// The edges are sums of decimal fractions, which binary doubles rarely hold exactly, hence the
// tolerance. EXPECT rather than ASSERT reports all four edges when several are off.
void ExpectRect(const PrintRect& rect, double left, double top, double right, double bottom) {
    EXPECT_NEAR(rect.left, left, 1e-9);
    EXPECT_NEAR(rect.top, top, 1e-9);
    EXPECT_NEAR(rect.right, right, 1e-9);
    EXPECT_NEAR(rect.bottom, bottom, 1e-9);
}

TEST_F(PrintDocumentTest, PageAndMarginsOfBothOrientations) {
    PrintDocument document;
    EXPECT_DOUBLE_EQ(document.PageWidth(), 21.0);
    EXPECT_DOUBLE_EQ(document.RightMargin(), 20.0);
    // Margins read as positions from the top-left page corner, not as widths: 28.2 is 1.5 above
    // the lower edge of a 29.7 page, and in landscape the same 1.5 gives 21.0 - 1.5 = 19.5.
    EXPECT_DOUBLE_EQ(document.BottomMargin(), 28.2);
    document.SetPageOrientation(PrintOrientation::Landscape);
    EXPECT_DOUBLE_EQ(document.PageWidth(), 29.7);
    EXPECT_DOUBLE_EQ(document.RightMargin(), 28.7);
    EXPECT_DOUBLE_EQ(document.BottomMargin(), 19.5);
    EXPECT_DOUBLE_EQ(document.LeftMargin(), 1.0);
    EXPECT_DOUBLE_EQ(document.TopMargin(), 2.0);
    // Codes resolve against the page the object lands on.
    document.Line(kLeftMargin, kTopMargin, kRightMargin, kBottomMargin);
    ExpectRect(document.LastObject(), 1.0, 2.0, 28.7, 19.5);
    // A new page keeps the orientation.
    document.PageBreak();
    EXPECT_EQ(document.Pages().back().orientation, PrintOrientation::Landscape);
}

TEST_F(PrintDocumentTest, FreeSizesExtentsAndLastObjectCodes) {
    struct Case {
        const char* what;
        double left, top, right, bottom;
        const char* text;
        PrintRect expected;
    };
    // A positive right or bottom is a position, a negative one a size counted from left or top:
    // -25.0 from 2.0 ends at 27.0, even past the 21.0 page width. In the wrapping case the width
    // of 1.0 holds five characters, so the three words take three lines, 3 x 0.4 = 1.2, and the
    // right edge stays at the given 3.0 although the widest word needs only 0.8.
    const Case cases[] = {
        {"free both ways: one line", 2.0, 3.0, kFree, kFree, "Hookload", {2.0, 3.0, 3.6, 3.4}},
        {"fixed width wraps between words", 2.0, 3.0, 3.0, kFree, "Flow Rate gpm", {2.0, 3.0, 3.0, 4.2}},
        {"-25.0 is a width, -1.0 a height", 2.0, 3.0, -25.0, -1.0, "x", {2.0, 3.0, 27.0, 4.0}},
        {"two lines", 1.0, 1.0, kFree, kFree, "ab\nabcd", {1.0, 1.0, 1.8, 1.8}},
    };
    for (const Case& c : cases) {
        PrintDocument document;
        document.Write(c.left, c.top, c.right, c.bottom, c.text);
        SCOPED_TRACE(c.what);
        ExpectRect(document.LastObject(), c.expected.left, c.expected.top, c.expected.right, c.expected.bottom);
    }

    // Each kind of object becomes the last object the codes read.
    PrintDocument document;
    document.Write(2.0, 3.0, kFree, kFree, "Depth"); // 1.0 x 0.4
    document.Write(kLastRight, kLastTop, kFree, kFree, "ft");
    ExpectRect(document.LastObject(), 3.0, 3.0, 3.4, 3.4);
    // Starts at the bottom of "ft", 3.4, and grows by one line to 3.8. The right edge is the given
    // 5.0, not the end of the text, and the picture below starts from that box edge.
    document.WriteBox(1.0, kLastBottom, 5.0, kFree, "Section");
    ExpectRect(document.LastObject(), 1.0, 3.4, 5.0, 3.8);
    ASSERT_TRUE(document.Picture(kLastRight, kLastBottom, kFree, kFree, "logo.bmp"));
    // 1200 x 600 pixels at 600 dpi: 5.08 x 2.54 cm.
    ExpectRect(document.LastObject(), 5.0, 3.8, 10.08, 6.34);
    document.Write(kLastRight, kLastBottom, kFree, kFree, "a");
    ExpectRect(document.LastObject(), 10.08, 6.34, 10.28, 6.74);
    // Five placing calls give five objects, so a box with its text counts as one.
    EXPECT_EQ(document.Pages().front().objects.size(), 5u);
}

TEST_F(PrintDocumentTest, PicturesKeepProportionsWhenOneSideIsFreeAndUnreadableOnesPlaceNothing) {
    PrintDocument document;
    // Width 10.16 is given, so the height follows from 600 / 1200: 5.08, ending at 6.08.
    ASSERT_TRUE(document.Picture(1.0, 1.0, -10.16, kFree, "logo.bmp"));
    ExpectRect(document.LastObject(), 1.0, 1.0, 11.16, 6.08);
    // Here 2.27 is a position, so the height is 1.27 and the width twice that, 2.54, ending at
    // 3.54.
    ASSERT_TRUE(document.Picture(1.0, 1.0, kFree, 2.27, "logo.bmp"));
    ExpectRect(document.LastObject(), 1.0, 1.0, 3.54, 2.27);
    // Another default resolution changes the natural size.
    document.SetPictureDefaultDPI(300, 300);
    const auto natural = document.RenderPicture(1.0, 1.0, kFree, kFree, "logo.bmp");
    ASSERT_TRUE(natural);
    EXPECT_NEAR(natural->width, 10.16, 1e-9);
    EXPECT_NEAR(document.MeasuredHeight(), 5.08, 1e-9);

    const PrintRect before = document.LastObject();
    // Both sides are fixed, so no natural size is needed, yet an unreadable picture is still
    // refused.
    EXPECT_FALSE(document.Picture(1.0, 1.0, 5.0, 5.0, "missing.bmp"));
    EXPECT_FALSE(document.RenderPicture(1.0, 1.0, kFree, kFree, "missing.bmp"));
    EXPECT_EQ(document.LastObject(), before);
    EXPECT_NEAR(document.MeasuredWidth(), 10.16, 1e-9); // the last measurement stands
    EXPECT_EQ(document.Pages().front().objects.size(), 2u);
}

TEST_F(PrintDocumentTest, MeasuringPlacesNothing) {
    PrintDocument document;
    const PrintSize size = document.RenderWrite(1.0, 1.0, kFree, kFree, "Zaveza Dozudavidiz");
    EXPECT_NEAR(size.width, 3.6, 1e-9);
    EXPECT_NEAR(document.MeasuredWidth(), 3.6, 1e-9);
    EXPECT_NEAR(document.MeasuredHeight(), 0.4, 1e-9);
    EXPECT_TRUE(document.Pages().front().objects.empty());
    // Right-aligned on the margin with the measured width.
    document.Write(document.RightMargin() - document.MeasuredWidth(), 1.0, kFree, kFree, "Zaveza Dozudavidiz");
    EXPECT_NEAR(document.LastObject().right, 20.0, 1e-9);
}

TEST_F(PrintDocumentTest, PropertySetsAreStoredOverwrittenAndUsed) {
    PrintDocument document;
    document.SetFontSize(9);
    document.StoreSet(1);
    document.SetFontSize(22);
    document.SetFontAttr(PrintAlign::Centre, true);
    document.SetPen(0.1, 0, 8);
    document.StoreSet(1); // overwrites
    // These values differ from both stored versions, so the checks below pass only if UseSet
    // really loads set 1, and 22 rather than 9 shows that the second StoreSet won.
    document.SetFontSize(8);
    document.SetFontAttr(PrintAlign::Left, false);
    document.SetPenSize(0.0);
    document.UseSet(1);
    EXPECT_EQ(document.Properties().font.pointSize, 22);
    EXPECT_TRUE(document.Properties().font.bold);
    EXPECT_EQ(document.Properties().align, PrintAlign::Centre);
    EXPECT_EQ(document.Properties().penWidth, 0.1);
    document.UseSet(7); // never stored: nothing changes
    EXPECT_EQ(document.Properties().font.pointSize, 22);
    // An object keeps the properties in force when it was placed.
    document.Write(1.0, 1.0, kFree, kFree, "a");
    document.SetFontSize(10);
    EXPECT_EQ(document.Pages().front().objects.back().properties.font.pointSize, 22);
}

TEST_F(PrintDocumentTest, BreaksRemovalAndCurrentPage) {
    PrintDocument document;
    EXPECT_EQ(document.CurrentPage(), 1);
    document.Write(1.0, 5.0, kFree, kFree, "first");
    document.PageBreak();
    EXPECT_EQ(document.CurrentPage(), 2);
    // A new page has no last object: its edges read as the top-left margin corner.
    ExpectRect(document.LastObject(), 1.0, 2.0, 1.0, 2.0);
    document.Write(1.0, 7.0, kFree, kFree, "second");
    // Takes page 2 away together with "second"; the last object falls back to "first" on page 1,
    // five characters wide from 1.0 to 2.0.
    document.RemovePage();
    EXPECT_EQ(document.PageCount(), 1);
    EXPECT_EQ(document.CurrentPage(), 1);
    ExpectRect(document.LastObject(), 1.0, 5.0, 2.0, 5.4);
    // The only page is emptied, never removed.
    document.RemovePage();
    // ASSERT, because front() on an empty page list would be undefined.
    ASSERT_EQ(document.PageCount(), 1);
    EXPECT_TRUE(document.Pages().front().objects.empty());
}

TEST_F(PrintDocumentTest, AutoBreakMovesAFreeHeightTextPastTheBottomMarginButNotAFooter) {
    PrintDocument document;
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    // Two lines from y 19.3 would end at 20.1, past the margin at 19.5.
    document.Write(1.0, 19.3, 3.0, kFree, "Hookload at bit");
    EXPECT_EQ(document.PageCount(), 2);
    EXPECT_EQ(document.CurrentPage(), 2);
    ExpectRect(document.LastObject(), 1.0, 2.0, 3.0, 2.8);
    EXPECT_TRUE(document.Pages()[0].objects.empty());
    ASSERT_EQ(document.Pages()[1].objects.size(), 1u);

    // A footer below the margin, one that fits and fixed-size objects stay put.
    struct Case {
        const char* what;
        double top, bottom;
    };
    // A break needs a free height, a start above the margin and an end past it. Each case misses
    // one of these: 19.1 + 0.4 ends exactly on 19.5 and still fits, while a start at 19.5 already
    // counts as a footer.
    const Case stays[] = {{"footer 0.5 below the margin", 20.0, kFree},
                          {"footer on the margin", 19.5, kFree},
                          {"ends on the margin", 19.1, kFree},
                          {"fixed height across the margin", 19.0, 20.5}};
    for (const Case& c : stays) {
        document.Write(1.0, c.top, kFree, c.bottom, "Page 2");
        EXPECT_EQ(document.PageCount(), 2) << c.what;
        EXPECT_NEAR(document.LastObject().top, c.top, 1e-9) << c.what;
    }

    // Without auto break nothing moves.
    PrintDocument still;
    // On the portrait page this ends at 28.4, past the margin at 28.2, so it would move if
    // breaking were on by default.
    still.Write(1.0, 28.0, kFree, kFree, "a");
    EXPECT_EQ(still.PageCount(), 1);
}

TEST(PrintDocument, WritingWithoutAnInstalledWriterFails) {
    PrintDocument document("report.pdf");
    EXPECT_EQ(document.Title(), "report.pdf");
    // The one-argument Write outputs the document to a path, unlike the five-argument one that
    // places text; with no writer installed it returns false.
    EXPECT_FALSE(document.Write("/tmp/never-written.pdf"));
}

TEST(FixedPitchPrintMeasurer, WrapsBetweenWordsAndCountsCharacters) {
    FixedPitchPrintMeasurer measurer;
    struct Case {
        const char* text;
        double wrap;
        double width, height;
    };
    // A wrap of 0.0 means no wrapping, and empty text still takes one line of height. The width
    // returned is that of the widest line, not the wrap width: "Flow Rate" is nine characters, 1.8
    // within 2.0. Words are not split, so 0.8 can exceed a wrap of 0.5. "Tiefe" plus space and
    // degree sign is seven characters, 1.4; counting its two UTF-8 bytes would give 1.6.
    const Case cases[] = {
        {"", 0.0, 0.0, 0.4},
        {"Flow Rate gpm", 0.0, 2.6, 0.4},
        {"Flow Rate gpm", 2.0, 1.8, 0.8},      // "Flow Rate" / "gpm"
        {"Flow Rate gpm", 0.5, 0.8, 1.2},      // one word a line, "Rate" runs over
        {"Tiefe \xC2\xB0", 0.0, 1.4, 0.4},     // the degree sign is one character
    };
    for (const Case& c : cases) {
        const PrintSize size = measurer.MeasureText(c.text, PrintFont{}, c.wrap);
        EXPECT_NEAR(size.width, c.width, 1e-9) << c.text << " " << c.wrap;
        EXPECT_NEAR(size.height, c.height, 1e-9) << c.text << " " << c.wrap;
    }
}

} // namespace
