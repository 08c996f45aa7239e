// The report page frames written by the print kit the application installs
// at start-up, read back with poppler-utils. With ZZ_SCREENSHOT_DIR set the
// PDF is copied there (look at it with pdftoppm -png).
#include "app/gui/CZevuzaZadodazorirApp.h"

#include "base/SharedFormulas.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/PrintWriter.h"
#include "reports/ReportPageFrames.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PdfTools.h"
#include "tests/app/gui/ReportPdfTest.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>

namespace {

// Cover, then two pages with header and footer (logo flag 1, then 0).
std::string WriteFramedReport(const ProjectDocument& project, const std::string& pdf) {
    PrintDocument document(pdf);
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    WriteReportCoverPage(document, project, 1, "Engineering Report");
    WriteReportPageFooter(document, project);
    WriteReportPageHeader(document, project, "Hydraulics Report", 1);
    WriteReportSectionTitle(document, project, "Pump Pressure", 1.0, 2.5, 28.0, 8.0);
    document.PageBreak();
    WriteReportPageFooter(document, project);
    WriteReportPageHeader(document, project, "Torque and Drag Report", 0);
    EXPECT_TRUE(document.Write(pdf));
    return pdf;
}

class ReportFramesPdf : public ReportPdfTest {
protected:
    void SetUp() override {
        ReportPdfTest::SetUp();
        project.m_strProjectName = "Well A-12";
        QImage logo(1200, 600, QImage::Format_RGB32);
        logo.fill(QColor(225, 105, 65));
        project.m_strLogoFile = folder.File("logo.bmp");
        ASSERT_TRUE(logo.save(QString::fromStdString(project.m_strLogoFile)));
    }
};

TEST_F(ReportFramesPdf, CoverHeaderAndFooterOnThreeLandscapePages) {
    ASSERT_NE(PrintWriter(), nullptr);
    const std::string pdf = WriteFramedReport(project, folder.File("report.pdf"));
    Keep(pdf, "report-frames.pdf");

    const auto sizes = PdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 3u);
    for (const PdfPageSize& size : sizes) {
        EXPECT_NEAR(size.width, 842.0, 1.0);
        EXPECT_NEAR(size.height, 595.0, 1.0);
    }
    const auto words = PdfWords(pdf);
    const std::string date = FormatDateText().substr(0, FormatDateText().size() - 1);
    // The cover: name and title from x 4.5; no footer, no page number.
    const auto name = FindPdfPhrase(words, "Well A-12", 1);
    ASSERT_TRUE(name);
    EXPECT_NEAR(PointsToCm(name->xMin), 4.5, 0.1);
    EXPECT_TRUE(FindPdfPhrase(words, "Engineering Report", 1));
    EXPECT_TRUE(FindPdfPhrase(words, date, 1));
    EXPECT_FALSE(FindPdfPhrase(words, "Page 1", 1));
    // Page 2: the cover counts as page 1.
    const auto page = FindPdfPhrase(words, "Page 2", 2);
    ASSERT_TRUE(page);
    EXPECT_NEAR(PointsToCm(page->xMin), 13.35, 0.1);
    const auto product = FindPdfPhrase(words, "Zaveza Dozudavidiz v1.0.0", 2);
    ASSERT_TRUE(product);
    EXPECT_NEAR(PointsToCm(product->xMax), 28.7, 0.05);
    const auto footerDate = FindPdfPhrase(words, date, 2);
    ASSERT_TRUE(footerDate);
    EXPECT_NEAR(PointsToCm(footerDate->xMin), 1.0, 0.1);
    // Logo flag 1: the title centred on the page; 0: ending at the right margin.
    const auto centred = FindPdfPhrase(words, "Hydraulics Report", 2);
    ASSERT_TRUE(centred);
    EXPECT_NEAR(PointsToCm(centred->xMin + centred->xMax) * 0.5, 14.85, 0.05);
    EXPECT_TRUE(FindPdfPhrase(words, "Pump Pressure", 2));
    const auto right = FindPdfPhrase(words, "Torque and Drag Report", 3);
    ASSERT_TRUE(right);
    EXPECT_NEAR(PointsToCm(right->xMax), 28.7, 0.05);
    EXPECT_TRUE(FindPdfPhrase(words, "Page 3", 3));

    for (const std::string& font : PdfFontLines(pdf)) {
        EXPECT_NE(font.find("LiberationSans"), std::string::npos) << font;
        EXPECT_NE(font.find(" yes "), std::string::npos) << font;
    }
    // The logo on the cover and in the first header.
    const auto images = PdfImageLines(pdf);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(std::stoi(images[0]), 1) << images[0]; // the page it stands on
    EXPECT_EQ(std::stoi(images[1]), 2) << images[1];
}

TEST_F(ReportFramesPdf, AMissingLogoDrawsNothing) {
    project.m_strLogoFile = folder.File("gone.bmp");
    WriteWholeFile(folder.File("broken.bmp"), "BM not a picture");
    project.m_strCustomerLogoFile = folder.File("broken.bmp");
    const std::string pdf = WriteFramedReport(project, folder.File("no-logo.pdf"));
    EXPECT_TRUE(PdfImageLines(pdf).empty());
    EXPECT_EQ(PdfPageSizes(pdf).size(), 3u);
    EXPECT_TRUE(FindPdfPhrase(PdfWords(pdf), "Hydraulics Report", 2));
}

} // namespace
