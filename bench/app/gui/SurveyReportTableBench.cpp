// The raw survey listing of a long well in the combined report: 5,000
// stations in 25 columns after the magnetic references, laid out by
// WriteReportSurveyTable with the Qt measurer (two column groups) and written
// as a landscape PDF with the Qt writer.

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "reports/SurveyReportTables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

SurveyTable RawListing(int stations) {
    SurveyTable table{SurveyTableRow{}};
    for (int i = 1; i <= stations; ++i) {
        SurveyTableRow row{FormatInt(i), FormatFixed(i * 30.0, 2)};
        for (int c = 2; c <= 28; ++c)
            row.push_back(FormatFixed(c * 1.37 + 0.01 * (i % 1000), 2));
        table.push_back(std::move(row));
    }
    return table;
}

void BM_RawSurveyReportFiveThousandStationsAsPdf(benchmark::State& state) {
    BenchApplication();
    QtPrintKit kit;
    ProjectDocument project;
    project.m_strVersion = "1.0.0";
    project.m_surveysPage.m_rawSurveys = RawListing(5000);
    const std::string pdf =
        (std::filesystem::temp_directory_path() / ("bench-raw-surveys-" + FormatInt(getpid()) + ".pdf")).string();
    int pages = 0;
    for (auto _ : state) {
        PrintDocument document("bench");
        document.SetPageOrientation(PrintOrientation::Landscape);
        document.SetAutoBreak(true);
        WriteReportSurveyTable(document, project, ReportPageFurniture{0, 1, 1, "Survey Report"}, kReportRawSurveys);
        if (!document.Write(pdf))
            state.SkipWithError("the PDF was not written");
        pages = document.PageCount();
    }
    state.counters["pages"] = pages;
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1.0e6;
    std::filesystem::remove(pdf);
}
BENCHMARK(BM_RawSurveyReportFiveThousandStationsAsPdf)->Unit(benchmark::kMillisecond);

} // namespace
