// The cementing page's result tables for a 30-section well and a 10-component
// string, and the cement volumes of five fluids (one volume row each).
#include "engines/hydraulics/CCementing.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridModel.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kVolumeBenchSections = 30;
constexpr int kVolumeBenchComponents = 10;

void VolumeBenchFill(GridModel& geometry, GridModel& string) {
    geometry.SetRows(kVolumeBenchSections + 1);
    for (int row = 1; row <= kVolumeBenchSections; ++row) {
        const bool cased = row <= 25;
        geometry.SetTextMatrix(row, 1, cased ? "1" : "0");
        geometry.SetTextMatrix(row, 2, FormatFixed(row * 1000.0, 2));
        geometry.SetTextMatrix(row, 3, FormatFixed(row * 1000.0, 2));
        geometry.SetTextMatrix(row, 4, cased ? "8.835" : "8.5");
        geometry.SetTextMatrix(row, 5, cased ? "9.625" : "");
    }
    string.SetRows(kVolumeBenchComponents + 1);
    for (int row = 1; row <= kVolumeBenchComponents; ++row) {
        string.SetTextMatrix(row, 1, row < 5 ? "Drill Collar" : "Drill Pipe");
        string.SetTextMatrix(row, 2, row < 5 ? "6.5" : "5");
        string.SetTextMatrix(row, 3, row < 5 ? "2.81" : "4.276");
        string.SetTextMatrix(row, 4, row < 5 ? "6.5" : "6.625");
        string.SetTextMatrix(row, 5, row < 5 ? "2.81" : "3.25");
        string.SetTextMatrix(row, 6, "19.5");
        string.SetTextMatrix(row, 7, "5");
        string.SetTextMatrix(row, 8, "500");
    }
}
} // namespace

static void BM_BuildVolumeTables(benchmark::State& state) {
    GridModel geometry(1, 6);
    GridModel string(1, 9);
    VolumeBenchFill(geometry, string);
    for (auto _ : state) {
        CementVolumeTables tables = CCementing::BuildVolumeTables(string, geometry, 1, 1, 1, 1,
                                                                  kDisplacementOpenEnded, "30000", "420", "60");
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(BM_BuildVolumeTables);

static void BM_CementVolumesOfFiveFluids(benchmark::State& state) {
    GridModel geometry(1, 6);
    GridModel string(1, 9);
    VolumeBenchFill(geometry, string);
    const char* tops[] = {"0", "5000", "15000", "25000", "28000"};
    const char* bottoms[] = {"5000", "15000", "25000", "28000", "30000"};
    for (auto _ : state) {
        double total = 0.0;
        for (int fluid = 0; fluid < 5; ++fluid)
            total += CCementing::CalcCementVolumes(string, geometry, 1, 1, 1, 1, kDisplacementOpenEnded, "30000",
                                                   tops[fluid], bottoms[fluid], "10");
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CementVolumesOfFiveFluids);
