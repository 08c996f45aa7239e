// A combined report's size through the print kit: 200 landscape pages of
// table rows (a heading row and 25 rows of 10 framed cells a page, with rules
// and a page number) and 20 chart pictures of 1600 x 1000 pixels, built with
// the Qt measurer and written as a PDF with the Qt writer.

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/gui/QtPrintKit.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The chart pictures are saved to temporary files once; then each pass builds the whole report in
// memory and writes it over the same PDF. Table pages come from nested loops over pages, rows and
// columns, and a chart page follows every tenth of them, so the explicit breaks alone make 220
// pages. The number of pictures must divide the number of pages: with 30 pictures the step would
// be 6 and the picture index would reach 33. The temporary files are removed after the counters
// are taken.
constexpr int kBenchPages = 200;
constexpr int kBenchRowsPerPage = 25;
constexpr int kBenchColumns = 10;
constexpr int kBenchPictures = 20;
constexpr double kBenchCellWidth = 2.7;
constexpr double kBenchRowHeight = 0.6;

std::string BenchFile(const std::string& name) {
    // The process number keeps two runs at the same time from writing over each other's files.
    // Callers add the extension.
    return (std::filesystem::temp_directory_path() / (name + "-" + FormatInt(getpid()))).string();
}

// Chart-like pictures: a gradient with lines across, saved as JPEG as the
// chart window saves them.
std::vector<std::string> BenchPictures() {
    std::vector<std::string> paths;
    for (int i = 0; i < kBenchPictures; ++i) {
        QImage image(1600, 1000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 1600, 1000);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(229, 229, 229));
        painter.fillRect(image.rect(), gradient);
        for (int k = 0; k < 30; ++k) {
            painter.setPen(QPen(QColor::fromHsv((k * 37 + i * 11) % 360, 200, 200), 2));
            painter.drawLine(0, k * 33, 1600, 1000 - k * 20);
        }
        // The painter must let go of the image before it is saved.
        painter.end();
        paths.push_back(BenchFile("bench-chart-" + FormatInt(i)) + ".jpg");
        image.save(QString::fromStdString(paths.back()));
    }
    return paths;
}

PrintDocument BuildBenchReport(const std::vector<std::string>& pictures) {
    using PrintPos::kFree;
    PrintDocument document("bench");
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    document.SetExportPictureResolution(600);
    document.SetExportPictureQuality(1);
    document.SetPictureDefaultDPI(600, 600);
    // Runs on across pages and counts heading rows too, so page 0 uses 1 to 25 for its data and
    // page 1 uses 27 to 51. The cell texts therefore change from page to page.
    int row = 0;
    for (int page = 0; page < kBenchPages; ++page) {
        // The document already has its first page, so a break is needed only from the second on.
        if (page > 0)
            document.PageBreak();
        document.SetFontSize(8);
        document.Line(1.0, PrintPos::kTopMargin, PrintPos::kRightMargin, PrintPos::kTopMargin);
        // The width depends on the font size set above. Taking it from the right margin makes the
        // second title end exactly there.
        const double title = document.RenderWrite(1.0, 1.0, kFree, kFree, "Survey Data").width;
        document.Write(document.RightMargin() - title, 1.0, kFree, kFree, "Survey Data");
        // The number comes from the document and not from `page`, because the chart pages in
        // between shift it.
        document.Write(13.35, 20.0, kFree, kFree, "Page " + FormatInt(document.CurrentPage()));
        document.SetFontSize(9);
        for (int r = 0; r <= kBenchRowsPerPage; ++r, ++row) {
            // The last row starts at 2.5 + 25 * 0.6 = 17.5 and ends at 18.1, above the page number
            // at 20.0. The ten columns end at 1.0 + 10 * 2.7 = 28.0.
            const double top = 2.5 + r * kBenchRowHeight;
            document.SetFontAttr(PrintAlign::Centre, r == 0);
            for (int c = 0; c < kBenchColumns; ++c) {
                const double left = 1.0 + c * kBenchCellWidth;
                const std::string text =
                    r == 0 ? "Column " + FormatInt(c) + " (ft)" : FormatFixed(row * 10.0 + c * 0.125, 2);
                document.WriteBox(left, top, left + kBenchCellWidth, top + kBenchRowHeight, text);
            }
        }
        // True for pages 0, 10, 20 up to 190, which take pictures 0 to 19 in order.
        if (page % (kBenchPages / kBenchPictures) == 0) {
            document.PageBreak();
            document.Picture(1.5, 3.0, -25.0, -16.0, pictures[static_cast<size_t>(page / (kBenchPages / kBenchPictures))]);
        }
    }
    return document;
}

void BM_PrintKitReportBuiltAndWritten(benchmark::State& state) {
    BenchApplication();
    // Not passed to anything below, but kept for the whole function so that every document is
    // built and written while it exists.
    QtPrintKit kit;
    const std::vector<std::string> pictures = BenchPictures();
    const std::string pdf = BenchFile("bench-report") + ".pdf";
    for (auto _ : state) {
        const PrintDocument document = BuildBenchReport(pictures);
        // This overload takes a path and writes the finished document, unlike the Write calls
        // above that place text on a page.
        if (!document.Write(pdf))
            state.SkipWithError("the PDF was not written");
        benchmark::DoNotOptimize(document.PageCount());
    }
    // The timed documents are gone by now, so the report is built once more, untimed, to count its
    // pages.
    state.counters["pages"] = static_cast<double>(BuildBenchReport(pictures).PageCount());
    // Must be read before the PDF is removed. A megabyte is 1,000,000 bytes here.
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1.0e6;
    std::filesystem::remove(pdf);
    for (const std::string& picture : pictures)
        std::filesystem::remove(picture);
}
BENCHMARK(BM_PrintKitReportBuiltAndWritten)->Unit(benchmark::kMillisecond);

} // namespace
