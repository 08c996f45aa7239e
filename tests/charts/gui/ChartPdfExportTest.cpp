// File > "Export to PDF with Header" of the chart window, driven with a
// scripted Save As, and the PDF read back with poppler-utils. With
// ZZ_SCREENSHOT_DIR set the PDF is copied there.
#include "charts/ChartPdfExport.h"
#include "charts/ExportPdfPage.h"
#include "charts/gui/CChartResults2.h"

#include "base/SharedFormulas.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "tests/charts/ChartTestRecords.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestUserInterface.h"

#include <QAction>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace {

class ChartPdfExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ChartFormat& record = doc.m_chartFormats[10];
        record.m_nChartType = 1;
        record.m_strTitle = "Drilling Hookloads";
        record.m_strXAxisTitle = "Hookload (klbs)";
        record.m_strYAxisTitle = "Measured Depth (ft)";
        FillSeriesFromResultsFile(record, FixturePath("charts/hookloads_3_series.txt"));
        QImage logo(800, 250, QImage::Format_RGB32);
        logo.fill(QColor(65, 105, 225));
        logoFile = folder.File("logo.bmp");
        ASSERT_TRUE(logo.save(QString::fromStdString(logoFile)));
    }

    std::unique_ptr<CChartResults2> OpenWindow(int slot) {
        auto window = std::make_unique<CChartResults2>();
        window->m_pFormat = &doc.m_chartFormats[static_cast<size_t>(slot)];
        window->m_pDoc = &doc;
        window->m_strImageFile = folder.File("HL.bmp");
        window->m_strLogoFile = logoFile;
        window->m_strExportFolder = folder.Path().string();
        window->resize(1400, 900);
        window->OnInitDialog();
        return window;
    }

    bool PicturesGone() const {
        return !std::filesystem::exists(folder.File("HL.bmp")) && !std::filesystem::exists(folder.File("HL.jpg"));
    }

    QtPrintKit kit;
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    std::string logoFile;
};

// Width and height in cm of an image placed in the PDF, from pdfimages' pixels and pixels per inch.
void PlacedSize(const std::string& line, double& widthCm, double& heightCm) {
    std::istringstream in(line);
    std::string page, num, type, width, height, colour, comp, bpc, enc, interp, object, id, xppi, yppi;
    in >> page >> num >> type >> width >> height >> colour >> comp >> bpc >> enc >> interp >> object >> id >> xppi >> yppi;
    widthCm = std::stod(width) / std::stod(xppi) * 2.54;
    heightCm = std::stod(height) / std::stod(yppi) * 2.54;
}

TEST_F(ChartPdfExportTest, OneLandscapePageWithTheChartHeaderAndFooterOpenedOnTheDesktop) {
    auto window = OpenWindow(10);
    const std::string pdf = folder.File("Hookloads.pdf");
    ui.ExpectSaveFileName(pdf);
    QAction* command = window->CommandAction(CChartResults2::kExportToPdfWithHeader);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    if (const QByteArray shots = qgetenv("ZZ_SCREENSHOT_DIR"); !shots.isEmpty())
        WriteWholeFile(shots.toStdString() + "/chart-export.pdf", ReadWholeFile(pdf));

    ASSERT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{pdf});
    EXPECT_TRUE(PicturesGone());
    const auto sizes = PdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_NEAR(sizes[0].width, 842.0, 1.0);
    EXPECT_NEAR(sizes[0].height, 595.0, 1.0);
    const auto words = PdfWords(pdf);
    const auto title = FindPdfPhrase(words, "Drilling Hookloads", 1);
    ASSERT_TRUE(title);
    EXPECT_NEAR(PointsToCm(title->xMax), 28.7, 0.05);
    EXPECT_NEAR(PointsToCm(title->yMin), 1.0, 0.1);
    const auto product = FindPdfPhrase(words, "Zaveza Dozudavidiz 1.0.0", 1);
    ASSERT_TRUE(product);
    EXPECT_NEAR(PointsToCm(product->xMax), 28.7, 0.05);
    EXPECT_NEAR(PointsToCm(product->yMin), 20.0, 0.1);
    const std::string date = FormatDateText().substr(0, FormatDateText().size() - 1);
    const auto footerDate = FindPdfPhrase(words, date, 1);
    ASSERT_TRUE(footerDate);
    EXPECT_NEAR(PointsToCm(footerDate->xMin), 1.0, 0.1);
    EXPECT_FALSE(FindPdfPhrase(words, "Page 1", 1)); // this footer has no page number

    // The chart's JPEG as large as fits into x 1.0 to 27.5 and y 2.5 to
    // 19.0 (26.5 x 16.5 cm) in its own proportions, never stretched: a
    // picture of w x h pixels is min(26.5 / w, 16.5 / h) cm a pixel. Then
    // the logo fitted into 4.0 x 1.75.
    const auto images = PdfImageLines(pdf);
    ASSERT_EQ(images.size(), 2u);
    double width = 0.0, height = 0.0;
    PlacedSize(images[0], width, height);
    std::istringstream fields(images[0]);
    std::string page, num, type;
    double pixelsWide = 0.0, pixelsHigh = 0.0;
    fields >> page >> num >> type >> pixelsWide >> pixelsHigh;
    ASSERT_GT(pixelsWide * pixelsHigh, 0.0);
    const double cmPerPixel = std::min(26.5 / pixelsWide, 16.5 / pixelsHigh);
    EXPECT_NEAR(width, pixelsWide * cmPerPixel, 0.1); // pdfimages rounds the pixels per inch
    EXPECT_NEAR(height, pixelsHigh * cmPerPixel, 0.1);
    PlacedSize(images[1], width, height);
    EXPECT_NEAR(width, 4.0, 0.1);
    EXPECT_NEAR(height, 1.25, 0.1);
}

TEST_F(ChartPdfExportTest, TheExpandableLinerPicturesGoWithoutTheTitleTheWindowKeeps) {
    ChartFormat& record = doc.m_chartFormats[9];
    record = doc.m_chartFormats[10];
    record.m_strTitle = "Expandable Liners Loads";
    auto window = OpenWindow(9);
    window->m_bReportMode = 1; // the pictures stay for the report: no dialog, no PDF
    ASSERT_TRUE(window->WriteChartPictures());
    const QImage titled(QString::fromStdString(folder.File("HL.bmp")));
    window->CommandAction(CChartResults2::kExportToPdfWithHeader)->trigger();
    const QImage untitled(QString::fromStdString(folder.File("HL.bmp")));
    ASSERT_FALSE(untitled.isNull());
    EXPECT_EQ(untitled.size(), titled.size());
    EXPECT_NE(untitled, titled);
    EXPECT_EQ(window->Chart()->Settings().title, "Expandable Liners Loads");
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());

    // Any other title stays on the pictures.
    auto other = OpenWindow(10);
    other->m_bReportMode = 1;
    ASSERT_TRUE(other->WriteChartPictures());
    const QImage before(QString::fromStdString(folder.File("HL.bmp")));
    other->CommandAction(CChartResults2::kExportToPdfWithHeader)->trigger();
    EXPECT_EQ(QImage(QString::fromStdString(folder.File("HL.bmp"))), before);
}

TEST_F(ChartPdfExportTest, CancelWritesNothingAndAFailedWriteIsReported) {
    auto window = OpenWindow(10);
    QAction* command = window->CommandAction(CChartResults2::kExportToPdfWithHeader);
    ui.ExpectSaveFileName("");
    command->trigger();
    EXPECT_TRUE(PicturesGone());
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();

    ui.ExpectSaveFileName(folder.File("no such folder/Hookloads.pdf"));
    ui.ExpectMessage(kExportPdfFailure, IDOK, "Zaveza Dozudavidiz");
    command->trigger();
    EXPECT_TRUE(PicturesGone());
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
}

TEST(ChartPdfExport, AnOldFileIsReplacedAndAMissingPictureLeavesNoPage) {
    QtPrintKit kit;
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string pdf = folder.File("chart.pdf");
    WriteWholeFile(pdf, "an old export");
    ChartPdfExport chart;
    chart.pictureFile = folder.File("HL.bmp");
    chart.title = "Drilling Torques";
    chart.exportFolder = folder.Path().string();
    chart.version = "1.0.0";
    // The window could not write its pictures: no dialog, the failure told, the old file untouched.
    ui.ExpectMessage(kExportPdfFailure);
    EXPECT_FALSE(ExportChartPdfWithHeader(chart, false));
    EXPECT_EQ(ReadWholeFile(pdf), "an old export");

    QImage picture(1600, 1024, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.File("HL.jpg"))));
    ui.ExpectSaveFileName(pdf);
    EXPECT_TRUE(ExportChartPdfWithHeader(chart, true));
    EXPECT_EQ(ReadWholeFile(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(FindPdfPhrase(PdfWords(pdf), "Drilling Torques", 1));
    EXPECT_FALSE(std::filesystem::exists(folder.File("HL.jpg")));
}

} // namespace
