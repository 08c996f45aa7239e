/*
 * Tests the frames around report pages: the cover, the page header and footer, the summary page
 * frame and the section title box. Each test puts a FixedPitchPrintMeasurer in force, so that text
 * widths and picture sizes are known, calls one writer and compares the recorded print objects
 * with coordinates in centimetres. The document's stored set 1 is part of what is tested, because
 * the page header overwrites it and the summary frame draws with it. Both the measurer and its
 * scope have to be in place before anything is written.
 */
#include "reports/ReportPageFrames.h"

#include "base/SharedFormulas.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/reports/ReportPrintObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PrintPos::kFree;

// Keeps the order of drawing, which the tests use to tell the first bar, line or logo from the
// second. The pointers are good only while the page's object list is unchanged.
std::vector<const PrintObject*> ObjectsOf(const PrintPage& page, PrintObjectKind kind) {
    std::vector<const PrintObject*> found;
    for (const PrintObject& object : page.objects)
        if (object.kind == kind)
            found.push_back(&object);
    return found;
}

// The whole text must match, and the first match wins. The result is null when there is none, so
// callers check it, or the list of texts, before using it.
const PrintObject* TextObject(const PrintPage& page, const std::string& text) {
    for (const PrintObject& object : page.objects)
        if (object.kind == PrintObjectKind::Text && object.text == text)
            return &object;
    return nullptr;
}

// The tolerance absorbs the rounding of coordinates that are sums and quotients of doubles. All
// four edges are checked even if one fails.
void ExpectRect(const PrintRect& rect, double left, double top, double right, double bottom) {
    EXPECT_NEAR(rect.left, left, 1e-9);
    EXPECT_NEAR(rect.top, top, 1e-9);
    EXPECT_NEAR(rect.right, right, 1e-9);
    EXPECT_NEAR(rect.bottom, bottom, 1e-9);
}


// The upper box is 9.5 wide and 3.0 high, from (4.5, 5.0). A logo of 1200 by 600 pixels is 5.08 by
// 2.54 cm; brought to the height 3.0 it becomes 6.0 wide and ends at 10.5. One of 3000 by 600 is
// 12.7 wide, so it is held to 9.5 and keeps its height of 2.54, ending at 7.54.
TEST(ReportCoverPage, LogosAreFittedIntoTheirBoxes) {
    struct Case {
        const char* what;
        int width, height;
        bool lower;
        PrintRect expected;
    };
    // Natural sizes at 600 dpi: 600 pixels are 2.54 cm.
    const Case cases[] = {
        {"wide, smaller than the box: enlarged to the box's height", 1200, 600, false, {4.5, 5.0, 10.5, 8.0}},
        {"taller than the box: brought to its height", 600, 1200, false, {4.5, 5.0, 6.0, 8.0}},
        {"lower and wider than the box: the box's width, natural height", 3000, 600, false, {4.5, 5.0, 14.0, 7.54}},
        {"lower box, 3.5 high", 1200, 600, true, {4.5, 14.5, 11.5, 18.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedPitchPrintMeasurer measurer;
        ScopedPrintMeasurer scope(measurer);
        // Only the logo under test gets a size. The project names both files, but the other can't
        // be measured and is left out, which is why exactly one picture is expected.
        measurer.SetPicture(c.lower ? "customer.png" : "logo.bmp", c.width, c.height);
        ProjectDocument project;
        project.m_strLogoFile = "logo.bmp";
        project.m_strCustomerLogoFile = "customer.png";
        PrintDocument document = LandscapeDocument();
        WriteReportCoverPage(document, project, 1, "Hydraulics Report");
        const auto pictures = ObjectsOf(document.Pages().front(), PrintObjectKind::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->text, c.lower ? "customer.png" : "logo.bmp");
        EXPECT_TRUE(pictures[0]->properties.pictureBestFit);
        EXPECT_EQ(pictures[0]->properties.penWidth, 0.0);
        ExpectRect(pictures[0]->rect, c.expected.left, c.expected.top, c.expected.right, c.expected.bottom);
    }
}

// Writes the cover twice: bare, to fix where the title starts and that the page breaks, then with
// name and description, to follow the whole stack of texts.
TEST(ReportCoverPage, TextsStackFromNineCentimetresAndThePageBreaks) {
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    measurer.SetPicture("logo.bmp", 1200, 600);
    ProjectDocument project;
    project.m_strLogoFile = "logo.bmp";
    project.m_nReportDateWithTime = 0;

    // Without a name and a description the title stands at y 9.0.
    PrintDocument bare = LandscapeDocument();
    WriteReportCoverPage(bare, project, 0, "Torque and Drag Report");
    const PrintPage& cover = bare.Pages().front();
    EXPECT_TRUE(ObjectsOf(cover, PrintObjectKind::Picture).empty()); // logo flag 0
    ASSERT_NE(TextObject(cover, "Torque and Drag Report"), nullptr);
    EXPECT_DOUBLE_EQ(TextObject(cover, "Torque and Drag Report")->rect.top, 9.0);
    // The cover ends its own page, so what is written next goes to page 2.
    EXPECT_EQ(bare.CurrentPage(), 2);
    EXPECT_EQ(bare.PageCount(), 2);

    project.m_strProjectName = "Well A-12";
    project.m_strProjectDescription = "12 1/4 in section";
    PrintDocument full = LandscapeDocument();
    WriteReportCoverPage(full, project, 1, "Torque and Drag Report");
    const PrintPage& page = full.Pages().front();
    std::vector<std::string> texts;
    for (const PrintObject* text : ObjectsOf(page, PrintObjectKind::Text))
        texts.push_back(text->text);
    // The expected date comes from the same formatter as the cover's, so the test holds no fixed
    // date.
    const std::string date = FormatDateText();
    const std::vector<std::string> expected{"Well A-12", "12 1/4 in section", "Torque and Drag Report", date, " ",
                                            "Zaveza Dozudavidiz v1.0.0"};
    // This has to be an ASSERT: the loop below uses the pointers from TextObject without a null
    // check, relying on every expected text being present.
    ASSERT_EQ(texts, expected);
    double y = 9.0;
    // Covers the first five texts, including the single blank; the sixth, the product text, is
    // placed separately. Each text must start where the one before it ended.
    for (size_t i = 0; i < 5; ++i) {
        const PrintObject* text = TextObject(page, expected[i]);
        EXPECT_DOUBLE_EQ(text->rect.left, 4.5) << expected[i];
        EXPECT_NEAR(text->rect.top, y, 1e-9) << expected[i];
        EXPECT_EQ(text->properties.font.pointSize, 22);
        EXPECT_TRUE(text->properties.font.bold);
        y = text->rect.bottom;
    }
    // The product text ends at (26.0, 18.0) in 10 points.
    const PrintObject* product = TextObject(page, "Zaveza Dozudavidiz v1.0.0");
    // The text has 25 characters at 0.2 each, so it is 5.0 wide and starts at 21.0; one line is
    // 0.4 high.
    ExpectRect(product->rect, 26.0 - 25 * 0.2, 17.6, 26.0, 18.0);
    EXPECT_EQ(product->properties.font.pointSize, 10);
    // The two bars in the band colour.
    const auto boxes = ObjectsOf(page, PrintObjectKind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    ExpectRect(boxes[0]->rect, 3.0, 5.0, 3.5, 18.0);
    ExpectRect(boxes[1]->rect, 27.0, 5.0, 28.0, 18.0);
    EXPECT_EQ(boxes[1]->properties.backgroundColour, project.m_crReportColours[0]);
    EXPECT_EQ(boxes[1]->properties.backgroundMode, PrintBackground::Filled);
}

// Without the logo flag the title ends at the right end of the rule, 28.7. With it the title is
// centred on 14.85, the middle of the rule from 1.0 to 28.7, and both logos are drawn. The nine
// letters of "Hookloads" at 0.2 make 1.8, hence 0.9 to each side.
TEST(ReportPageHeader, TitlePlaceAndSecondLogoByTheLogoFlag) {
    struct Case {
        const char* what;
        int logoFlag;
        double characterWidth;
        std::string title;
        double titleLeft, titleRight; // expected
        bool companyLogo;
        double secondLogoLeft; // < 0: none
    };
    // Centred on 14.85, the 20.3 reach from 4.7 to 25.0.
    const std::string longTitle(100, 'x'); // 20.3 cm at 0.203 a character: ends at 25.0
    const Case cases[] = {
        {"flag 0: right-aligned, no logos looked at", 0, 0.2, "Hookloads", 28.7 - 1.8, 28.7, false, -1.0},
        {"flag 1: centred, second logo beside a short title", 1, 0.2, "Hookloads", 14.85 - 0.9, 14.85 + 0.9, true, 23.0},
        {"flag 1: second logo starts at a long title's end", 1, 0.203, longTitle, 4.7, 25.0, true, 25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedPitchPrintMeasurer measurer(c.characterWidth, 0.4);
        ScopedPrintMeasurer scope(measurer);
        measurer.SetPicture("logo.bmp", 1200, 600);
        // At the header's logo height of 1.25 this one is 5.0 wide and, ending at 28.0, starts at
        // 23.0. A title that reaches further right pushes that left edge along, so beside the long
        // title only 25.0 to 28.0 remains.
        measurer.SetPicture("customer.bmp", 2400, 600); // 4:1
        ProjectDocument project;
        project.m_strLogoFile = "logo.bmp";
        project.m_strCustomerLogoFile = "customer.bmp";
        PrintDocument document = LandscapeDocument();
        WriteReportPageHeader(document, project, c.title, c.logoFlag);
        const PrintPage& page = document.Pages().front();

        const auto lines = ObjectsOf(page, PrintObjectKind::Line);
        ASSERT_EQ(lines.size(), 1u);
        ExpectRect(lines[0]->rect, 1.0, 2.0, 28.7, 2.0);
        EXPECT_EQ(lines[0]->properties.penWidth, 0.05);
        const PrintObject* title = TextObject(page, c.title);
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->rect.left, c.titleLeft, 1e-9);
        EXPECT_NEAR(title->rect.right, c.titleRight, 1e-9);
        EXPECT_EQ(title->rect.top, 1.0);
        EXPECT_EQ(title->properties.font.pointSize, 8);

        const auto pictures = ObjectsOf(page, PrintObjectKind::Picture);
        // The company logo is drawn first and the second logo last, so front and back of the list
        // identify them when both are there.
        ASSERT_EQ(pictures.size(), (c.companyLogo ? 1u : 0u) + (c.secondLogoLeft >= 0.0 ? 1u : 0u));
        if (c.companyLogo)
            ExpectRect(pictures[0]->rect, 1.0, 0.5, 5.0, 1.75);
        if (c.secondLogoLeft >= 0.0)
            ExpectRect(pictures.back()->rect, c.secondLogoLeft, 0.5, 28.0, 1.75);
    }
}

// With no readable logo, only the rule and the title remain, two objects in all. The test also
// pins down a side effect: the header saves the caller's state in set 1, so what was stored there
// before is lost.
TEST(ReportPageHeader, MissingLogosDrawNothingAndSetOneIsRestored) {
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer); // no picture can be read
    ProjectDocument project;
    project.m_strLogoFile = "gone.bmp";
    project.m_strCustomerLogoFile = "gone-too.bmp";
    PrintDocument document = LandscapeDocument();
    // Set 1 gets 7 points and the current state 12, right-aligned, so the checks can tell which of
    // the two survives.
    document.SetFontSize(7);
    document.StoreSet(1);
    document.SetFontSize(12);
    document.SetFontAttr(PrintAlign::Right, true);
    WriteReportPageHeader(document, project, "Title", 1);
    EXPECT_TRUE(ObjectsOf(document.Pages().front(), PrintObjectKind::Picture).empty());
    EXPECT_EQ(document.Pages().front().objects.size(), 2u);
    // The state in force before the call is current again (and is set 1 now).
    EXPECT_EQ(document.Properties().font.pointSize, 12);
    EXPECT_EQ(document.Properties().align, PrintAlign::Right);
    // Moves the current size away from 12 first; otherwise taking up set 1 would prove nothing.
    document.SetFontSize(3);
    document.UseSet(1);
    EXPECT_EQ(document.Properties().font.pointSize, 12);
}

// Places the three footer texts on the rule at 20.0: the date from the left end, the page number
// near the middle and the product text up to the right end.
TEST(ReportPageFooter, DateProductAndPageNumberOnTheRule) {
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    ProjectDocument project;
    project.m_nReportDateWithTime = 0;
    PrintDocument document = LandscapeDocument();
    // Serves to bring the document to page 2, where the footer is then written.
    WriteReportCoverPage(document, project, 0, "Report");
    WriteReportPageFooter(document, project); // on page 2: the cover counts as page 1
    const PrintPage& page = document.Pages()[1];
    const auto lines = ObjectsOf(page, PrintObjectKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    ExpectRect(lines[0]->rect, 1.0, 20.0, 28.7, 20.0);
    const PrintObject* number = TextObject(page, "Page 2");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->rect.left, 13.35, 1e-9);
    EXPECT_NEAR(number->rect.top, 20.0, 1e-9);
    const PrintObject* date = TextObject(page, FormatDateText());
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->rect.left, 1.0);
    const PrintObject* product = TextObject(page, "Zaveza Dozudavidiz v1.0.0");
    ASSERT_NE(product, nullptr);
    EXPECT_NEAR(product->rect.right, 28.7, 1e-9);
    EXPECT_EQ(product->properties.font.pointSize, 9);
    // Below the bottom margin: no auto break.
    EXPECT_EQ(document.PageCount(), 2);
}

// The summary frame puts header and footer on the page in one call. Unlike the report header,
// which sets its title in 8 points, it takes size and weight from the caller's set 1, so the
// caller must have stored that set beforehand.
TEST(SummaryPageFrame, DrawsInTheCallersSetOne) {
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    measurer.SetPicture("logo.bmp", 1200, 600);
    ProjectDocument project;
    project.m_strLogoFile = "logo.bmp";
    project.m_nReportDateWithTime = 1;
    PrintDocument document; // portrait
    // Automatic breaks are on, so footer texts that start on the bottom margin could open a second
    // page; the page count at the end shows that they don't.
    document.SetAutoBreak(true);
    document.SetFontSize(9);
    document.SetFontAttr(PrintAlign::Left, true);
    document.StoreSet(1);
    // The current size differs from the 9 points in set 1, which shows that the title's size comes
    // from the set and not from the state at the call.
    document.SetFontSize(14);
    WriteSummaryPageFrame(document, project, 1, "Hydraulics Summary");
    const PrintPage& page = document.Pages().front();
    const auto lines = ObjectsOf(page, PrintObjectKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    ExpectRect(lines[0]->rect, 1.0, 2.0, 20.0, 2.0);
    ExpectRect(lines[1]->rect, 1.0, 27.7, 20.0, 27.7);
    const PrintObject* title = TextObject(page, "Hydraulics Summary");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->rect.right, 20.0, 1e-9);
    EXPECT_EQ(title->properties.font.pointSize, 9);
    EXPECT_TRUE(title->properties.font.bold);
    const auto pictures = ObjectsOf(page, PrintObjectKind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    ExpectRect(pictures[0]->rect, 1.0, 0.5, 5.0, 1.75);
    // The footer line sits on the bottom margin, the date with its time.
    const PrintObject* number = TextObject(page, "Page 1");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->rect.left, 9.0, 1e-9);
    EXPECT_NEAR(number->rect.top, 28.2, 1e-9);
    const std::string withTime = FormatDateTimeText();
    ASSERT_NE(TextObject(page, withTime), nullptr);
    EXPECT_EQ(TextObject(page, withTime)->rect.top, 28.2);
    EXPECT_EQ(document.PageCount(), 1);
    // The logo's pen width stays in force.
    EXPECT_EQ(document.Properties().penWidth, 0.0);
}

TEST(ReportSectionTitle, FramedBoxBandAndInsetTitle) {
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    ProjectDocument project;
    PrintDocument document = LandscapeDocument();
    WriteReportSectionTitle(document, project, "Survey Data", 1.0, 2.5, 28.0, 6.0);
    const PrintPage& page = document.Pages().front();
    ASSERT_EQ(page.objects.size(), 3u);
    const PrintObject& box = page.objects[0];
    const PrintObject& band = page.objects[1];
    const PrintObject& title = page.objects[2];
    ExpectRect(box.rect, 1.0, 2.5, 28.0, 6.0);
    // The box takes its fill and its frame from the project's report colours, while the band and
    // the title use fixed ones.
    EXPECT_EQ(box.properties.backgroundColour, project.m_crReportColours[2]);
    EXPECT_EQ(box.properties.penColour, project.m_crReportColours[3]);
    EXPECT_EQ(box.properties.penWidth, 0.02);
    ExpectRect(band.rect, 1.0, 2.5, 28.0, 4.0);
    EXPECT_EQ(band.properties.backgroundColour, Rgb(65, 105, 225));
    EXPECT_EQ(title.kind, PrintObjectKind::FramedText);
    ExpectRect(title.rect, 8.0, 2.75, 21.0, 3.35);
    EXPECT_EQ(title.properties.backgroundColour, Rgb(30, 144, 255));
    // Pen and background share one colour, so the title's frame doesn't stand out from its fill.
    EXPECT_EQ(title.properties.penColour, Rgb(30, 144, 255));
    EXPECT_EQ(title.properties.align, PrintAlign::Centre);
    EXPECT_TRUE(title.properties.font.bold);
    EXPECT_EQ(title.properties.font.pointSize, 11);
    // The filled background must not stay in force, or texts written afterwards would be drawn on
    // it.
    EXPECT_EQ(document.Properties().backgroundMode, PrintBackground::Transparent);
}

} // namespace
