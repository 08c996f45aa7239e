/*
 * Checks what a chart leaves outside its window: picture files, a PNG held in memory, a saved
 * template and a PDF page. SmallChart supplies a single red curve, so a picture can be judged by
 * counting pixels near that colour after it is read back from the ScratchFolder. The template test
 * compares settings instead, after a round trip through a file. The PDF test needs the pdftoppm
 * program on the machine to turn the page into pixels.
 */
#include "platform/chart/gui/ChartWidget.h"

#include "platform/chart/ChartTemplate.h"
#include "tests/platform/chart/gui/ChartTestPictures.h"
#include "tests/support/Fixtures.h"

#include <QChart>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

ChartSettings SmallChart()
{
    ChartSettings settings;
    settings.title = "Torque";
    settings.yAxis.inverted = true;
    ChartSeries series;
    series.name = "On Btm Tq @ 0.3 OH";
    series.x = {0, 5, 9};
    series.y = {0, -2000, -5000};
    // The lowest byte is red: this value gives the (255, 0, 0) that the pixel counts look for, not
    // blue.
    series.colour = 0xFF0000FFu;
    series.lineStyle = 10;
    settings.series.push_back(series);
    return settings;
}

} // namespace

TEST(ChartWidgetFiles, PicturesLoadBackAtTheirSize)
{
    ScratchFolder folder;
    ShownChart chart(SmallChart(), QSize(800, 600));
    ASSERT_TRUE(chart.widget->SaveBitmap(folder.File("chart.bmp"), 1000, 700));
    ASSERT_TRUE(chart.widget->SaveJpeg(folder.File("chart.jpg"), 1000, 700));
    for (const char* name : {"chart.bmp", "chart.jpg"}) {
        const QImage picture(QString::fromStdString(folder.File(name)));
        EXPECT_EQ(picture.size(), QSize(1000, 700)) << name;
        EXPECT_GT(CountPixels(picture, picture.rect(), ColourNear(255, 0, 0, 60)), 100) << name;
    }
    // Writing a picture leaves the chart on screen as it was.
    EXPECT_EQ(chart.widget->size(), QSize(800, 600));
    EXPECT_EQ(chart.widget->Chart()->size(), QSizeF(800, 600));

    // The subfolder "none" was never created, so the write has to fail and be reported. A zero
    // width must be refused without leaving an empty file behind.
    EXPECT_FALSE(chart.widget->SaveBitmap(folder.File("none/chart.bmp"), 1000, 700));
    EXPECT_FALSE(chart.widget->SaveJpeg(folder.File("zero.jpg"), 0, 700));
    EXPECT_FALSE(std::filesystem::exists(folder.File("zero.jpg")));
}

TEST(ChartWidgetFiles, AHiddenChartWritesTheSamePicture)
{
    ScratchFolder folder;
    ChartWidget hidden;
    hidden.SetSettings(SmallChart());
    ASSERT_TRUE(hidden.SaveBitmap(folder.File("hidden.bmp"), 900, 600));
    const QImage picture(QString::fromStdString(folder.File("hidden.bmp")));
    EXPECT_EQ(picture.size(), QSize(900, 600));
    EXPECT_GT(CountPixels(picture, picture.rect(), ColourNear(255, 0, 0, 60)), 100);
}

TEST(ChartWidgetFiles, ThePngInMemoryHoldsTheBitmapsPixelsExactly)
{
    // A workbook embeds the PNG without a file: it must be the same drawing
    // as the bitmap file, pixel for pixel (PNG is lossless), at its pixel size.
    ScratchFolder folder;
    ChartWidget hidden;
    hidden.SetSettings(SmallChart());
    const std::string png = hidden.PngPicture(900, 600);
    // An empty or foreign result fails here, before the decoder sees it.
    ASSERT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
    ASSERT_TRUE(hidden.SaveBitmap(folder.File("same.bmp"), 900, 600));
    const QImage bitmap(QString::fromStdString(folder.File("same.bmp")));
    ASSERT_EQ(decoded.size(), QSize(900, 600));
    // QImage's equality also compares the pixel format, and the two files may decode to different
    // ones, so both are brought to RGB32 first.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), bitmap.convertToFormat(QImage::Format_RGB32));
    EXPECT_GT(CountPixels(decoded, decoded.rect(), ColourNear(255, 0, 0, 60)), 100);
    // No resolution is written, so a workbook places it at 96 dpi, its pixel size.
    EXPECT_EQ(png.find("pHYs"), std::string::npos);
    EXPECT_TRUE(hidden.PngPicture(0, 600).empty());
}

TEST(ChartWidgetFiles, ATemplateCarriesTheLookToAnotherChart)
{
    ScratchFolder folder;
    ChartSettings styled = SmallChart();
    // Colour, line style, x range and grid are set apart from SmallChart's, because the target
    // starts from SmallChart and a load that did nothing must not pass.
    styled.series[0].colour = 0xFF00FF00u;
    styled.series[0].lineStyle = 32;
    styled.xAxis = {"Torque (ft-lbs)", false, 0.0, 20.0, false, 1};
    styled.gridMode = kChartGridLinesOff;
    ShownChart source(styled);
    ASSERT_TRUE(SaveChartTemplate(source.widget->Settings(), folder.File("torque.ctf")));

    ShownChart target(SmallChart());
    // This is a copy, so the loaded look reaches the target only through SetSettings below.
    ChartSettings settings = target.widget->Settings();
    ASSERT_TRUE(LoadChartTemplate(folder.File("torque.ctf"), settings));
    target.widget->SetSettings(settings);
    const ChartSettings shown = target.widget->Settings();
    EXPECT_EQ(shown.series[0].colour, 0xFF00FF00u);
    EXPECT_EQ(shown.series[0].lineStyle, 32);
    EXPECT_FALSE(shown.xAxis.autoRange);
    EXPECT_EQ(shown.xAxis.max, 20.0);
    EXPECT_EQ(shown.gridMode, kChartGridLinesOff);
}

TEST(ChartWidgetFiles, APrintedChartIsOnePdfPage)
{
    ScratchFolder folder;
    ShownChart chart(SmallChart());
    const QString pdf = QString::fromStdString(folder.File("chart.pdf"));
    {
        // The inner scope ends the painter first and then the writer, so the PDF is complete
        // before pdftoppm opens it.
        QPdfWriter writer(pdf);
        // Resolution, page size and orientation come before the painter, since width() and
        // height() in the Render call depend on them.
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&writer);
        chart.widget->Render(painter, QRectF(0, 0, writer.width(), writer.height()));
    }
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                  QString::fromStdString(folder.File("page"))});
    // This is also false when pdftoppm could not be started.
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0);
    int pages = 0;
    std::string pagePath;
    // pdftoppm adds a page number to the "page" prefix, so the picture is found by its extension;
    // a second page would raise the count.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().extension() == ".png") {
            ++pages;
            pagePath = entry.path().string();
        }
    ASSERT_EQ(pages, 1);
    const QImage page(QString::fromStdString(pagePath));
    if (const QByteArray shots = qgetenv("ZZ_SCREENSHOT_DIR"); !shots.isEmpty())
        page.save(QString::fromUtf8(shots) + QStringLiteral("/chart-pdf-page.png"));
    EXPECT_GT(page.width(), page.height()); // landscape
    // At 60 dpi an A4 landscape page is only about 702 by 496 pixels and a thin curve blends into
    // the paper, hence the wider tolerance and lower count.
    EXPECT_GT(CountPixels(page, page.rect(), ColourNear(255, 0, 0, 90)), 20);
    EXPECT_GT(CountPixels(page, page.rect(), Dark()), 200); // titles and axes, not a blank page
}
