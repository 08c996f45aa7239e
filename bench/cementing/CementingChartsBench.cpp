// The cementing results window's schedule and ECD charts rebuilt on a
// 1,001-step job (1,000 bbl pumped at 0.1 bbl per stroke, a step every 10
// strokes, to 8,100 ft), and the annular contact time of a 1,001-step job
// over 10,000 ft of annulus.

#include "cementing/CementingResultsState.h"

#include "document/ProjectDocument.h"
#include "engines/hydraulics/AnnularContactTime.h"
#include "tests/cementing/CementingFixtureWell.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct ChartsBenchJob {
    ProjectDocument doc;
    std::vector<CementJobStep> steps;
    ChartsBenchJob() {
        EnterCementingFixtureWell(doc, 1000.0);
        steps = CalculateCementingFixtureJob(doc);
    }
};

ChartsBenchJob& BenchJob() {
    static ChartsBenchJob job;
    return job;
}

void BM_CementingScheduleAndEcdCharts(benchmark::State& state) {
    ChartsBenchJob& job = BenchJob();
    CementingResultsState results(job.doc, job.steps, {}, {});
    results.m_nStep = static_cast<int>(job.steps.size() / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(results.BuildScheduleChart());
        benchmark::DoNotOptimize(results.BuildEcdChart());
    }
    state.counters["steps"] = static_cast<double>(job.steps.size());
}
BENCHMARK(BM_CementingScheduleAndEcdCharts)->Unit(benchmark::kMillisecond);

// Four fluids rising up a 10,000 ft annulus over 1,001 steps of 0.2 min.
std::vector<CementJobStep> RisingColumnJob() {
    const char* names[] = {"Mud", "Spacer", "Lead", "Tail"};
    std::vector<CementJobStep> steps(1001);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        CementJobStep& step = steps[k];
        step.m_dTime = 0.2 * static_cast<double>(k);
        const double risen = 10.0 * static_cast<double>(k);
        const double tops[] = {0.0, 10000.0 - risen, 10000.0 - 0.6 * risen, 10000.0 - 0.3 * risen, 10000.0};
        for (std::size_t f = 0; f < 4; ++f) {
            FluidSegment slug;
            slug.m_strName = names[f];
            slug.m_dTopMd = f == 0 ? 0.0 : tops[f];
            slug.m_dBottomMd = f == 0 ? tops[1] : tops[f + 1];
            if (f == 0 || slug.m_dBottomMd > slug.m_dTopMd)
                step.m_annulusSegments.push_back(slug);
        }
    }
    return steps;
}

void BM_CementingAnnularContactTime(benchmark::State& state) {
    const std::vector<CementJobStep> steps = RisingColumnJob();
    for (auto _ : state) {
        std::vector<ContactTimeSeries> series = CalcAnnularContactTime(steps);
        FilterContactTimeSpikes(series);
        benchmark::DoNotOptimize(series);
    }
}
BENCHMARK(BM_CementingAnnularContactTime)->Unit(benchmark::kMillisecond);

} // namespace
