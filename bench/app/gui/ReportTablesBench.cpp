// The longest table a combined report prints: a survey listing of 5,000
// stations in 12 columns (the actual-surveys widths), with page header and
// footer, laid out by WriteReportTable with the Qt measurer and written as
// a landscape PDF with the Qt writer (about 170 pages).

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "reports/ReportTables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBenchStations = 5000;

std::string ReportTablesBenchFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + "-" + FormatInt(getpid()))).string();
}

TextRows SurveyListing() {
    TextRows rows{{"", "MD (ft)", "Inc", "Azi", "TVD (ft)", "NS (ft)", "EW (ft)", "VS (ft)", "TF", "DLS deg/100",
                   "BR deg/100", "TR deg/100"}};
    for (int i = 1; i <= kBenchStations; ++i) {
        const double md = i * 30.0;
        rows.push_back({"", FormatFixed(md, 2), FormatFixed(0.01 * (i % 900), 2), FormatFixed(0.07 * (i % 5000), 2),
                        FormatFixed(md * 0.97, 2), FormatFixed(md * 0.12, 2), FormatFixed(-md * 0.05, 2),
                        FormatFixed(md * 0.13, 2), FormatFixed(i % 360, 1), FormatFixed(0.01 * (i % 300), 2),
                        FormatFixed(0.005 * (i % 200), 2), FormatFixed(-0.004 * (i % 250), 2)});
    }
    return rows;
}

PrintDocument BuildSurveyReport(const ProjectDocument& project, const TextRows& rows) {
    PrintDocument document("bench");
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    WriteReportTable(document, project, rows, {0.5, 2.0, 1.2, 1.2, 2.0, 2.0, 2.0, 1.5, 1.2, 1.8, 1.8, 1.8},
                     "Actual Surveys", 1.0, 3.0, ReportTableSpan{0, kBenchStations, 0, 11},
                     ReportPageFurniture{0, 1, 1, "Engineering Report"}, 1);
    return document;
}

void BM_ReportTableFiveThousandRowsAsPdf(benchmark::State& state) {
    BenchApplication();
    QtPrintKit kit;
    ProjectDocument project;
    project.m_strVersion = "1.0.0";
    const TextRows rows = SurveyListing();
    const std::string pdf = ReportTablesBenchFile("bench-report-table") + ".pdf";
    int pages = 0;
    for (auto _ : state) {
        const PrintDocument document = BuildSurveyReport(project, rows);
        if (!document.Write(pdf))
            state.SkipWithError("the PDF was not written");
        pages = document.PageCount();
    }
    state.counters["pages"] = pages;
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1.0e6;
    std::filesystem::remove(pdf);
}
BENCHMARK(BM_ReportTableFiveThousandRowsAsPdf)->Unit(benchmark::kMillisecond);

// The layout alone, measured with the Qt measurer: the share of the above
// that the table writer itself takes.
void BM_ReportTableFiveThousandRowsLaidOut(benchmark::State& state) {
    BenchApplication();
    QtPrintKit kit;
    ProjectDocument project;
    const TextRows rows = SurveyListing();
    for (auto _ : state) {
        const PrintDocument document = BuildSurveyReport(project, rows);
        benchmark::DoNotOptimize(document.PageCount());
    }
}
BENCHMARK(BM_ReportTableFiveThousandRowsLaidOut)->Unit(benchmark::kMillisecond);

} // namespace
