// Twenty chart pages of a combined report: each rendered unseen by the
// results-chart window from a results file of 5 series and 3,000 rows at
// 1600 x 1024, placed on its page with header and footer, and the whole
// written as one PDF with the Qt print kit.

#include "base/LocaleFreeNumbers.h"
#include "bench/support/BenchResultsFiles.h"
#include "bench/support/gui/BenchApplication.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "reports/ReportChartPages.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kBenchChartPages = 20;
constexpr int kBenchSeries = 5;
constexpr int kBenchRows = 3000;

std::string ChartBenchFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + "-" + FormatInt(getpid()))).string();
}

std::string WriteBenchResults() {
    const std::string path = ChartBenchFile("bench-chart-results") + ".xls";
    WriteBenchChartResults(path, kBenchSeries, kBenchRows);
    return path;
}

void BM_TwentyChartPagesRenderedAndWritten(benchmark::State& state) {
    BenchApplication();
    InstallResultsChartViewer();
    QtPrintKit kit;
    const std::string results = WriteBenchResults();
    const std::string image = ChartBenchFile("bench-chart") + "-";
    const std::string pdf = ChartBenchFile("bench-chart-pages") + ".pdf";
    auto doc = std::make_unique<ProjectDocument>();
    doc->m_strLogoFile.clear();
    int pages = 0;
    for (auto _ : state) {
        PrintDocument document("bench");
        document.SetPageOrientation(PrintOrientation::Landscape);
        for (int k = 0; k < kBenchChartPages; ++k) {
            ChartFormat& record = doc->m_chartFormats[static_cast<size_t>(10 + k % 10)];
            if (!WriteReportChartPage(*doc, document, {}, results, "Torque and Drag Report", record,
                                      image + FormatInt(k) + ".bmp"))
                state.SkipWithError("a chart page was not placed");
        }
        if (!document.Write(pdf))
            state.SkipWithError("the PDF was not written");
        pages = document.PageCount();
    }
    state.counters["pages"] = pages;
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1.0e6;
    std::filesystem::remove(pdf);
    std::filesystem::remove(results);
    for (int k = 0; k < kBenchChartPages; ++k) {
        std::filesystem::remove(image + FormatInt(k) + ".bmp");
        std::filesystem::remove(image + FormatInt(k) + ".jpg");
    }
}
BENCHMARK(BM_TwentyChartPagesRenderedAndWritten)->Unit(benchmark::kMillisecond);

} // namespace
