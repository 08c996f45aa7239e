// The cementing results window on a 1,001-step job (1,000 bbl pumped at
// 0.1 bbl per stroke, a step every 10 strokes): opening it, one timer tick,
// which rebuilds its three charts, and the PDF report with every table of
// the page 100 rows long.

#include "cementing/gui/CCementingResults.h"

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "tests/cementing/CementingFixtureWell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct CementingBenchJob {
    ProjectDocument doc;
    std::vector<CementJobStep> steps;
    CementingBenchJob() {
        EnterCementingFixtureWell(doc, 1000.0);
        steps = CalculateCementingFixtureJob(doc);
    }
};

CementingBenchJob& BenchJob() {
    BenchApplication();
    static CementingBenchJob job;
    return job;
}

void BM_CementingResultsOpen(benchmark::State& state) {
    CementingBenchJob& job = BenchJob();
    for (auto _ : state) {
        CCementingResults window(job.doc, job.steps, {}, {});
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.State().StepCount());
    }
    state.counters["steps"] = static_cast<double>(job.steps.size());
}
BENCHMARK(BM_CementingResultsOpen)->Unit(benchmark::kMillisecond);

void BM_CementingResultsTick(benchmark::State& state) {
    CementingBenchJob& job = BenchJob();
    CCementingResults window(job.doc, job.steps, {}, {});
    window.show();
    QApplication::processEvents();
    // Mid-job: fluids in both the pipe and the annulus.
    window.State().m_nStep = static_cast<int>(job.steps.size()) / 2;
    window.State().m_bPlaying = 1;
    for (auto _ : state) {
        window.OnTimer();
        QApplication::processEvents();
        if (window.State().m_nStep >= static_cast<int>(job.steps.size()) - 1)
            window.State().m_nStep = static_cast<int>(job.steps.size()) / 2;
        window.State().m_bPlaying = 1;
    }
}
BENCHMARK(BM_CementingResultsTick)->Unit(benchmark::kMillisecond);

// The string, the cement volumes, the schedule and the inner string 100 rows
// long, after the job was calculated (the report prints the page as it stands).
void FillHundredRowTables(ProjectDocument& doc) {
    constexpr int kRows = 100;
    CementingPageData& page = doc.m_cementingPage;
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    string.SetRows(kRows + 1);
    page.m_cementVolumeGrid.SetRows(kRows + 1);
    page.m_pumpScheduleGrid.SetRows(kRows + 1);
    page.m_innerStringGrid.SetRows(kRows + 1);
    for (int r = 1; r <= kRows; ++r) {
        CementJobRow(string, r, {"Casing joint " + FormatInt(r), "7", "6.276", "7.656", "6.276", "26", "", "80",
                                 FormatFixed(80.0 * r, 2)});
        CementJobRow(page.m_cementVolumeGrid, r,
                     {"Stage " + FormatInt(r), FormatInt(80 * (r - 1)), FormatInt(80 * r), "10", "12.3456"});
        CementJobRow(page.m_pumpScheduleGrid, r, {"Fluid " + FormatInt(r), "10", "100", "10", "12.5", "5", "60",
                                                  "40", "30", "20", "6", "4", "20", "10"});
        CementJobRow(page.m_innerStringGrid, r, {"Drill pipe " + FormatInt(r), "5", "4.276", "93", "0.0178", "1.65"});
    }
    CementingPageRules(doc).UpdateVolumeTables();
}

void BM_CementingPdfReport(benchmark::State& state) {
    CementingBenchJob& job = BenchJob();
    QtPrintKit kit;
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("bench-cementing-report-" + FormatInt(getpid()))).string();
    std::filesystem::create_directories(folder);
    ProjectDocument& doc = job.doc;
    doc.m_strTempFolder = folder + "/";
    doc.m_strLogoFile.clear();
    FillHundredRowTables(doc);
    CCementingResults window(doc, job.steps, {}, {});
    window.resize(1280, 800);
    window.show();
    QApplication::processEvents();
    window.State().OnSliderReleased(static_cast<int>(job.steps.size()) / 2);
    window.Redraw();
    const std::string pdf = folder + "/Cementing Results.pdf";
    for (auto _ : state) {
        window.OnPrintPdfReport();
        if (!std::filesystem::exists(pdf))
            state.SkipWithError("the report was not written");
    }
    state.counters["steps"] = static_cast<double>(job.steps.size());
    state.counters["KB"] = std::filesystem::exists(pdf) ? static_cast<double>(std::filesystem::file_size(pdf)) / 1e3 : 0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CementingPdfReport)->Unit(benchmark::kMillisecond);

} // namespace
