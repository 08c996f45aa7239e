// The SAG results page, laid out with a fixed-pitch measurer.
#include "survey_analysis/SagPdfExport.h"

#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"

#include <gtest/gtest.h>

namespace {

// The page is laid out in memory and its objects are read back. The test gives the measurer the
// picture's size itself and writes no bitmap at that path.
TEST(SagPdfPage, BothChartsFittedIntoTwentyFiveBySixteenCentimetres) {
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope(measurer);
    measurer.SetPicture("/tmp/SAG.bmp", 1160, 480);
    PrintDocument document;
    LayoutSagResultsPdfPage(document, "/tmp/SAG.bmp", "");
    const PrintPage& page = document.Pages().front();
    EXPECT_EQ(page.orientation, PrintOrientation::Landscape);
    ASSERT_FALSE(page.objects.empty());
    const PrintObject& picture = page.objects.front();
    EXPECT_EQ(picture.kind, PrintObjectKind::Picture);
    // The rectangle is the whole frame: 2 + 25 = 27 across and 3 + 16 = 19 down. The picture is
    // wider in proportion (1160 / 480 is about 2.4, the frame 1.56), so keeping its shape is left
    // to the best-fit flag, not to a smaller rectangle.
    EXPECT_EQ(picture.rect, (PrintRect{2.0, 3.0, 27.0, 19.0}));
    EXPECT_TRUE(picture.properties.pictureBestFit);
    std::vector<std::string> texts;
    for (const PrintObject& object : page.objects)
        if (object.kind == PrintObjectKind::Text)
            texts.push_back(object.text);
    ASSERT_EQ(texts.size(), 4u); // date, product, page number, title
    EXPECT_EQ(texts[1], "Zevuza Zadodazorir");
    EXPECT_EQ(texts[2], "Page 1");
    EXPECT_EQ(texts[3], "Sag Results");
}

} // namespace
