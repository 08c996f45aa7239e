// Drilling-mode torque-and-drag runs: a 30,000 ft string in a build-and-hold
// well with stations every 10 ft, stepped down at 10 ft steps (3,000 bit
// depths, about 4.5 million elements built and stepped), with few options
// on; and the whole run of 31,000 ft with every operation and option on, in
// drilling mode and at the calculation depth alone.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/torque_drag/TorqueDragRun.h"
#include "tests/engines/torque_drag/TorqueDragBenchmarkWell.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

void BM_TorqueDragRun30000ftFewOptions(benchmark::State& state) {
    const TorqueDragInputs in = TorqueDragBenchmarkInputs();
    for (auto _ : state) {
        CTorqueandDrag engine;
        const TorqueDragRunResult result = engine.RunTorqueAndDrag(in);
        if (!result.m_bSuccess || result.m_setup.m_bitDepths.size() != 3000u)
            state.SkipWithError("the set-up failed");
        benchmark::DoNotOptimize(result.m_elements.m_table.data());
    }
}
BENCHMARK(BM_TorqueDragRun30000ftFewOptions)->Unit(benchmark::kMillisecond);

void BM_TorqueDragFullRun(benchmark::State& state) {
    TorqueDragInputs in = TorqueDragFullRunInputs();
    in.m_bSnapshot = static_cast<int>(state.range(0));
    const size_t depths = in.m_bSnapshot ? 1u : 3100u;
    for (auto _ : state) {
        CTorqueandDrag engine;
        const TorqueDragRunResult result = engine.RunTorqueAndDrag(in);
        if (!result.m_bSuccess || result.m_results.m_depths.size() != depths)
            state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(result.m_results.m_depths.data());
    }
    // Elements visited per run: the bit at k x 10 ft hangs k elements; each
    // is stepped once by the rotating chain and six times for the pair
    // (Tripping In and Out, Slide Drilling, the overpull, Reaming In and Out).
    double elements = 0.0;
    for (size_t k = 1; k <= 3100u; ++k)
        elements += in.m_bSnapshot ? (k == 3100u ? 3100.0 : 0.0) : static_cast<double>(k);
    state.counters["elements"] = elements;
    state.counters["element_steps"] = elements * 7.0;
}
// 0: drilling mode, every 10 ft down to 31,000 ft; 1: the calculation depth alone.
BENCHMARK(BM_TorqueDragFullRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The drilling-mode run on a given number of threads (1: the calling thread
// alone), for the speed-up over the cores.
void BM_TorqueDragFullRunOnThreads(benchmark::State& state) {
    const TorqueDragInputs in = TorqueDragFullRunInputs();
    for (auto _ : state) {
        CTorqueandDrag engine;
        engine.m_nThreads = static_cast<int>(state.range(0));
        const TorqueDragRunResult result = engine.RunTorqueAndDrag(in);
        if (!result.m_bSuccess || result.m_results.m_depths.size() != 3100u)
            state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(result.m_results.m_depths.data());
    }
}
BENCHMARK(BM_TorqueDragFullRunOnThreads)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
