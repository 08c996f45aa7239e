// A whole cement job pumped stroke by stroke: a 9 5/8 in casing string of 30
// components to 10,000 ft through 10 hole sections on a surveyed, deviated
// well, eight stages of 1234.5 bbl at 0.1 bbl/stroke: 12,345 strokes, 248
// steps. Besides the time it reports the size of the result it hands to the
// results window (every step keeps its own copy of every slug).
#include "engines/hydraulics/CHydraulics.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

void CementBenchRow(GridModel& grid, int row, const std::vector<std::string>& cells) {
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    for (size_t col = 0; col < cells.size(); ++col)
        grid.SetTextMatrix(row, static_cast<int>(col) + 1, cells[col]);
}

struct CementBenchJob {
    GridModel geometry{1, 6};
    GridModel string{1, 11};
    GridModel schedule{1, 15};
    GridModel inner{1, 7};
    CementJobInputs inputs;

    CementBenchJob() {
        // Conductor, surface and intermediate casings over 12 1/4 in hole.
        const char* sections[10][2] = {{"300", "18.73"},  {"1000", "17.755"}, {"2000", "15.25"}, {"3000", "12.415"},
                                       {"4000", "12.347"}, {"5000", "12.25"},  {"6000", "12.25"}, {"7000", "12.25"},
                                       {"8000", "12.25"},  {"10000", "12.25"}};
        for (int k = 0; k < 10; ++k)
            CementBenchRow(geometry, k + 1, {"1", sections[k][0], "", sections[k][1]});
        // Shoe, shoe track and float, then joints of three weights in
        // stretches of 330 ft; the top one reaches the surface.
        const char* bores[3] = {"8.681", "8.755", "8.835"};
        CementBenchRow(string, 1, {"Float shoe", "9.625", "8.681", "10.625", "8.681", "53.5", "Casing", "2"});
        CementBenchRow(string, 2, {"Shoe track", "9.625", "8.681", "10.625", "8.681", "53.5", "Casing", "80"});
        CementBenchRow(string, 3, {"Float collar", "9.625", "8.681", "10.625", "8.681", "53.5", "Casing", "2"});
        for (int k = 4; k <= 30; ++k)
            CementBenchRow(string, k,
                           {"Casing", "9.625", bores[k % 3], "10.625", bores[k % 3], "47", "Casing", "330"});
        const char* stages[8][6] = {
            {"Spacer", "50", "11.5", "6", "25", "15"},      {"Scavenger", "20", "12.5", "6", "35", "12"},
            {"Lead", "300", "13.5", "5", "60", "18"},       {"Lead 2", "200", "14.2", "5", "80", "20"},
            {"Tail", "100", "15.8", "4", "110", "25"},      {"Wash", "10", "8.6", "6", "2", "1"},
            {"Displacement", "500", "10", "8", "20", "10"}, {"Bump", "54.5", "10", "3", "20", "10"}};
        for (int k = 0; k < 8; ++k) {
            const char* const* r = stages[k];
            CementBenchRow(schedule, k + 1, {r[0], r[1], "", "", r[2], r[3], "", "", "", "", "", "", r[4], r[5]});
        }
        inputs.m_wellGeometry = &geometry;
        inputs.m_drillString = &string;
        inputs.m_pumpSchedule = &schedule;
        inputs.m_innerString = &inner;
        inputs.m_dPumpOutput = 0.1;
        inputs.m_dStringDepth = 10000.0;
        inputs.m_mud = NewCementFluidStage();
        inputs.m_mud[kStageDensity] = 10.0;
        inputs.m_mud[kStagePlasticViscosity] = 20.0;
        inputs.m_mud[kStageYieldPoint] = 10.0;

        // Vertical to 2000 ft, building 1 degree per 100 ft to 30 degrees,
        // then holding: a station every 100 ft to 10,100 ft.
        double tvd = 0.0;
        double north = 0.0;
        for (int md = 0; md <= 10100; md += 100) {
            const double inclination = std::min(30.0, std::max(0.0, (md - 2000) / 100.0));
            SurveyStation station;
            station[kStationMd] = md;
            station[kStationInclination] = inclination;
            if (md > 0) {
                const double average = (inclination + inputs.m_stations.back()[kStationInclination]) / 2.0;
                tvd += 100.0 * std::cos(average * std::numbers::pi / 180.0);
                north += 100.0 * std::sin(average * std::numbers::pi / 180.0);
            }
            station[kStationTvd] = tvd;
            station[kStationNorth] = north;
            inputs.m_stations.push_back(station);
        }
    }
};

// Bytes the steps hold: the step records, and every slug with its fluid.
double CementBenchResultBytes(const std::vector<CementJobStep>& steps) {
    double bytes = static_cast<double>(steps.capacity() * sizeof(CementJobStep));
    for (const CementJobStep& step : steps)
        bytes += static_cast<double>((step.m_pipeSegments.capacity() + step.m_annulusSegments.capacity()) *
                                     sizeof(FluidSegment));
    return bytes;
}

void BM_CementJob12345Strokes(benchmark::State& state) {
    const CementBenchJob job;
    size_t steps = 0;
    size_t slugs = 0;
    double bytes = 0.0;
    for (auto _ : state) {
        CementJobResult result = CHydraulics().CalcCementJob(job.inputs);
        benchmark::DoNotOptimize(result);
        if (!result.m_errors.empty()) {
            state.SkipWithError(result.m_errors.front().c_str());
            return;
        }
        steps = result.m_steps.size();
        slugs = 0;
        for (const CementJobStep& step : result.m_steps)
            slugs += step.m_pipeSegments.size() + step.m_annulusSegments.size();
        bytes = CementBenchResultBytes(result.m_steps);
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["slugs"] = static_cast<double>(slugs);
    state.counters["result_MB"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_CementJob12345Strokes)->Unit(benchmark::kMillisecond);

} // namespace
