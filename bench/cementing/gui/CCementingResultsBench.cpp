// The cementing results window on a 1,001-step job (1,000 bbl pumped at
// 0.1 bbl per stroke, a step every 10 strokes): opening it, and one timer
// tick, which rebuilds its three charts.

#include "cementing/gui/CCementingResults.h"

#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "tests/cementing/CementingFixtureWell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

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

} // namespace
