// The print kit's Qt half: what is measured is what the PDF draws, read
// back with poppler-utils.
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PdfTools.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using PrintPos::kFree;

std::string SavePicture(const ScratchFolder& folder, const std::string& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 144, 255));
    const std::string path = folder.File(name);
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    return path;
}

TEST(QtPrintWriter, RightAlignedAndCentredTextsEndWhereTheyWereMeasured) {
    QtPrintKit kit;
    ScratchFolder folder;
    PrintDocument document("measured");
    document.SetPageOrientation(PrintOrientation::Landscape);
    struct Case {
        double points;
        bool bold;
        const char* text;
    };
    const Case cases[] = {{8, false, "Drilling Hookloads (klbs)"},
                          {11, false, "Sag Results"},
                          {10, true, "DLS deg/100 Tortuosity"},
                          {22, true, "Torque and Drag Report"}};
    double y = 2.5;
    for (const Case& c : cases) {
        document.SetFontSize(c.points);
        document.SetFontAttr(PrintAlign::Centre, c.bold);
        const double width = document.RenderWrite(1.0, 1.0, kFree, kFree, c.text).width;
        document.Write(document.RightMargin() - width, y, kFree, kFree, c.text);
        document.Write(document.PageWidth() * 0.5 - width * 0.5, y + 1.5, kFree, kFree, c.text);
        y += 3.5;
    }
    const std::string pdf = folder.File("measured.pdf");
    ASSERT_TRUE(document.Write(pdf));

    const auto words = PdfWords(pdf);
    y = 2.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto right = FindPdfPhrase(words, c.text, 1);
        ASSERT_TRUE(right);
        EXPECT_NEAR(PointsToCm(right->xMax), 28.7, 0.05);
        EXPECT_NEAR(PointsToCm(right->yMin), y, 0.3);
        std::vector<PdfWord> below;
        for (const PdfWord& word : words)
            if (PointsToCm(word.yMin) > y + 1.0)
                below.push_back(word);
        const auto centred = FindPdfPhrase(below, c.text, 1);
        ASSERT_TRUE(centred);
        EXPECT_NEAR(PointsToCm(centred->xMin + centred->xMax) * 0.5, 14.85, 0.05);
        y += 3.5;
    }
    // Texts stay texts, in the embedded Liberation Sans (regular and bold).
    const auto fonts = PdfFontLines(pdf);
    ASSERT_FALSE(fonts.empty());
    for (const std::string& font : fonts) {
        EXPECT_NE(font.find("LiberationSans"), std::string::npos) << font;
        EXPECT_NE(font.find(" yes "), std::string::npos) << font; // embedded
    }
}

TEST(QtPrintWriter, NumbersLandWhereQtsTextLayoutPutsThem) {
    // Numbers are drawn from the font's glyph table; the same number in a
    // box of fixed width goes through Qt's text layout, and a word beside it
    // through Qt's one-line drawing.
    QtPrintKit kit;
    ScratchFolder folder;
    PrintDocument document;
    const char* numbers[] = {"14999.99", "-0.07", "1111.11", "2.5"};
    double y = 3.0;
    for (const char* number : numbers) {
        document.Write(2.0, y, kFree, kFree, "Depth");
        document.Write(6.0, y, kFree, kFree, number);
        document.Write(6.0, y + 1.0, 12.0, kFree, number);
        y += 2.0;
    }
    const std::string pdf = folder.File("numbers.pdf");
    ASSERT_TRUE(document.Write(pdf));
    const auto words = PdfWords(pdf);
    ASSERT_EQ(words.size(), 12u);
    for (size_t i = 0; i < words.size(); i += 3) {
        const PdfWord& label = words[i];
        const PdfWord& fromTable = words[i + 1];
        const PdfWord& fromLayout = words[i + 2];
        SCOPED_TRACE(fromTable.text);
        EXPECT_EQ(fromTable.text, fromLayout.text);
        EXPECT_NEAR(fromTable.xMin, fromLayout.xMin, 0.01);
        EXPECT_NEAR(fromTable.xMax, fromLayout.xMax, 0.01);
        EXPECT_NEAR(fromTable.yMin, label.yMin, 0.01);
        EXPECT_NEAR(fromTable.yMax, label.yMax, 0.01);
    }
    for (const std::string& font : PdfFontLines(pdf))
        EXPECT_NE(font.find(" yes "), std::string::npos) << font; // embedded
}

TEST(QtPrintWriter, WrappedTextBreaksWhereItWasMeasured) {
    QtPrintKit kit;
    ScratchFolder folder;
    PrintDocument document;
    const std::string text = "Annular velocity below the critical velocity in the riser section above the BOP stack";
    document.Write(2.0, 3.0, 8.0, kFree, text);
    const PrintRect placed = document.LastObject();
    const std::string pdf = folder.File("wrapped.pdf");
    ASSERT_TRUE(document.Write(pdf));
    double lowest = 0.0;
    double widest = 0.0;
    for (const PdfWord& word : PdfWords(pdf)) {
        EXPECT_GE(PointsToCm(word.xMin), 2.0 - 0.05) << word.text;
        widest = std::max(widest, PointsToCm(word.xMax));
        lowest = std::max(lowest, PointsToCm(word.yMax));
    }
    EXPECT_LE(widest, 8.0 + 0.05);
    EXPECT_GT(placed.Height(), 1.0); // three lines or more
    EXPECT_NEAR(lowest, placed.bottom, 0.2);
}

TEST(QtPrintWriter, PagesKeepTheirOrientationAndPicturesAreEmbeddedOnlyWhenTheyExist) {
    QtPrintKit kit;
    ScratchFolder folder;
    const std::string logo = SavePicture(folder, "logo.bmp", 1200, 600);
    const std::string chart = SavePicture(folder, "chart.jpg", 1600, 1000);
    PrintDocument document;
    document.SetPageOrientation(PrintOrientation::Landscape);
    EXPECT_TRUE(document.Picture(1.0, 1.0, kFree, kFree, logo));
    document.PageBreak();
    document.SetPageOrientation(PrintOrientation::Portrait); // this page and those after it
    document.SetPictureBestFit(true);
    EXPECT_TRUE(document.Picture(1.0, 2.0, -19.0, -10.0, chart));
    EXPECT_FALSE(document.Picture(1.0, 15.0, -4.0, -2.0, folder.File("missing.bmp")));
    document.PageBreak();
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.Write(1.0, 2.0, kFree, kFree, "Page 3");
    const std::string pdf = folder.File("pages.pdf");
    ASSERT_TRUE(document.Write(pdf));

    const auto sizes = PdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 3u);
    const double expected[][2] = {{842, 595}, {595, 842}, {842, 595}};
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_NEAR(sizes[i].width, expected[i][0], 1.0) << i;
        EXPECT_NEAR(sizes[i].height, expected[i][1], 1.0) << i;
    }
    const auto images = PdfImageLines(pdf);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_NE(images[0].find(" 1200 "), std::string::npos) << images[0];
    EXPECT_NE(images[1].find(" 1600 "), std::string::npos) << images[1];
}

TEST(QtPrintWriter, AFailedWriteReportsFailureAndLeavesNoFile) {
    QtPrintKit kit;
    ScratchFolder folder;
    PrintDocument document;
    document.Write(1.0, 2.0, kFree, kFree, "text");
    EXPECT_FALSE(document.Write(folder.File("no such folder/report.pdf")));
    EXPECT_FALSE(document.Write(""));
    EXPECT_FALSE(std::filesystem::exists(folder.File("no such folder")));
    // A written file replaces the old one whole.
    const std::string pdf = folder.File("report.pdf");
    WriteWholeFile(pdf, "old");
    ASSERT_TRUE(document.Write(pdf));
    EXPECT_EQ(ReadWholeFile(pdf).substr(0, 5), "%PDF-");
}

} // namespace
