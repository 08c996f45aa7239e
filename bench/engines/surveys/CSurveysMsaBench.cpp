// The multi-station search over 5,000 stations with the window's default
// ranges (401 bias and 1001 scale-factor candidates, six passes).
#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/CSurveys.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/surveys/ToolFrame.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kMsaBenchStations = 5000;

// Stations at many attitudes in a 50 microtesla field of 65 degrees dip, read
// by a tool reporting nanotesla (magnetics code 3) with a 200 nT axial bias.
void FillMsaBenchGrid(GridModel& grid) {
    const double dip = 65.0 * M_PI / 180.0;
    const double field[3] = {50000.0 * std::cos(dip), 0.0, 50000.0 * std::sin(dip)};
    for (int row = 1; row <= kMsaBenchStations; ++row) {
        const ToolFrame tool(5.0 + std::fmod(row * 7.3, 85.0), std::fmod(row * 13.7, 360.0),
                             std::fmod(row * 41.0, 360.0));
        const double* axes[3] = {tool.x, tool.y, tool.z};
        for (int k = 0; k < 3; ++k) {
            const double* a = axes[k];
            grid.SetTextMatrix(row, 3 + k, FormatFixed(a[2], 10));
            const double b = ToolFrame::Along(a, field) + (k == 2 ? 200.0 : 0.0);
            grid.SetTextMatrix(row, 6 + k, FormatFixed(b, 4));
        }
    }
}

void BM_RunMultiStationAnalysis5000(benchmark::State& state) {
    GridModel grid(kMsaBenchStations + 1, 35);
    FillMsaBenchGrid(grid);
    const double reference[3] = {50.0 * std::cos(65.0 * M_PI / 180.0), 0.0, 50.0 * std::sin(65.0 * M_PI / 180.0)};
    CSurveys surveys;
    double outputs[6] = {};
    for (auto _ : state) {
        MsaSearchResult r = surveys.RunMultiStationAnalysis(grid, reference, {-1000.0, 1000.0, 5.0},
                                                            {-0.05, 0.05, 0.0001}, 1, outputs, 8, 0.0, 3, 1, 1);
        benchmark::DoNotOptimize(r.table.data());
    }
    state.counters["bias_z"] = outputs[2];
}
BENCHMARK(BM_RunMultiStationAnalysis5000)->Unit(benchmark::kMillisecond);

} // namespace
