// The pages of the two one-page PDF exports, laid out with a fixed-pitch
// measurer (0.2 cm a character, 0.4 cm a line).
#include "charts/ChartPdfExport.h"
#include "charts/ExportPdfPage.h"

#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"

#include <gtest/gtest.h>

namespace {

const PrintObject* FindObject(const PrintPage& page, PrintObjectKind kind, const std::string& text) {
    for (const PrintObject& object : page.objects)
        if (object.kind == kind && object.text == text)
            return &object;
    return nullptr;
}

TEST(ChartPdfPage, PictureHeaderAndFooterWhereTheWindowPutsThem) {
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    measurer.SetPicture("/tmp/HL.jpg", 1400, 900);
    measurer.SetPicture("/logo.bmp", 800, 250);
    ChartPdfExport chart;
    chart.pictureFile = "/tmp/HL.bmp";
    chart.title = "Drilling Hookloads";
    chart.logoFile = "/logo.bmp";
    chart.version = "1.0.0";
    EXPECT_EQ(ChartJpegPath(chart.pictureFile), "/tmp/HL.jpg");
    PrintDocument document;
    LayoutChartPdfPage(document, chart);
    ASSERT_EQ(document.PageCount(), 1);
    const PrintPage& page = document.Pages().front();
    EXPECT_EQ(page.orientation, PrintOrientation::Landscape);

    // The chart stretched over its rectangle, framed by the default pen.
    const PrintObject* picture = FindObject(page, PrintObjectKind::Picture, "/tmp/HL.jpg");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->rect, (PrintRect{1.0, 2.5, 27.5, 19.0}));
    EXPECT_FALSE(picture->properties.pictureBestFit);
    // The logo in 4.0 x 1.75, kept in proportion, without a frame.
    const PrintObject* logo = FindObject(page, PrintObjectKind::Picture, "/logo.bmp");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->rect, (PrintRect{1.0, 0.5, 5.0, 2.25}));
    EXPECT_TRUE(logo->properties.pictureBestFit);
    EXPECT_EQ(logo->properties.penWidth, 0.0);
    // The title in 11 points ending at the right margin; the product text in 9.
    const PrintObject* title = FindObject(page, PrintObjectKind::Text, "Drilling Hookloads");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->rect.right, 28.7, 1e-9);
    EXPECT_EQ(title->rect.top, 1.0);
    EXPECT_EQ(title->properties.font.pointSize, 11);
    const PrintObject* product = FindObject(page, PrintObjectKind::Text, "Zaveza Dozudavidiz 1.0.0");
    ASSERT_NE(product, nullptr);
    EXPECT_NEAR(product->rect.right, 28.7, 1e-9);
    EXPECT_EQ(product->rect.top, 20.0);
    EXPECT_EQ(product->properties.font.pointSize, 9);
    // The kit's properties are back as they were before the footer.
    EXPECT_EQ(document.Properties().font.pointSize, 10);
}

TEST(ExportPageTitle, AFramedLogoKeepsTheRulesPen) {
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    measurer.SetPicture("/logo.bmp", 800, 350);
    PrintDocument document;
    document.SetPageOrientation(PrintOrientation::Landscape);
    WriteExportPageTitle(document, "Sag Results", "/logo.bmp", true);
    WriteExportPageFooter(document, "Zevuza Zadodazorir", true);
    const PrintPage& page = document.Pages().front();
    const PrintObject* logo = FindObject(page, PrintObjectKind::Picture, "/logo.bmp");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->properties.penWidth, 0.05);
    const PrintObject* number = FindObject(page, PrintObjectKind::Text, "Page 1");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->rect.left, 13.35, 1e-9);
    // Without its file no logo, and the title still ends at the right margin.
    PrintDocument bare;
    WriteExportPageTitle(bare, "Sag Results", "/gone.bmp", true);
    EXPECT_EQ(FindObject(bare.Pages().front(), PrintObjectKind::Picture, "/gone.bmp"), nullptr);
    EXPECT_NEAR(FindObject(bare.Pages().front(), PrintObjectKind::Text, "Sag Results")->rect.right, 20.0, 1e-9);
}

} // namespace
