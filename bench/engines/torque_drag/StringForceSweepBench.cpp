// The string-force sweep as the jar-placement tool uses it: one analysis
// sweeps 201 string depths of a 30,000 ft string over 3,000 survey stations.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyStation.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// Build to 60 degrees from 3,000 ft, turning slowly, a station every 10 ft.
std::vector<SurveyStation> SweepBenchStations() {
    std::vector<SurveyStation> stations;
    double tvd = 0.0, previousInclination = 0.0;
    for (int i = 0; i <= 3000; ++i) {
        const double md = i * 10.0;
        const double inclination = md < 3000.0 ? 0.0 : std::min(60.0, (md - 3000.0) * 0.03);
        tvd += i == 0 ? 0.0 : 10.0 * std::cos((inclination + previousInclination) / 2.0 * 3.141592654 / 180.0);
        SurveyStation station;
        station[kStationMd] = md;
        station[kStationInclination] = inclination;
        station[kStationAzimuth] = 30.0 + md * 0.001;
        station[kStationTvd] = tvd;
        stations.push_back(station);
        previousInclination = inclination;
    }
    return stations;
}

void BM_JarAnalysisSweeps(benchmark::State& state) {
    const std::vector<SurveyStation> stations = SweepBenchStations();
    const TextRows geometry = {{"", "Type", "MD", "TVD", "ID", ""},
                               {"", "1", "12000", "", "8.835", ""},
                               {"", "0", "31000", "", "8.5", ""}};
    const TextRows string = {{"", "Description", "OD", "ID", "", "", "Weight", "", "Length"},
                             {"", "Bit", "8.5", "2", "", "", "100", "", "1"},
                             {"", "Collars", "6.5", "2.8125", "", "", "91.8", "", "600"},
                             {"", "HWDP", "5", "3", "", "", "49.3", "", "900"},
                             {"", "Drill pipe", "5", "4.276", "", "", "19.5", "", "30000"}};
    CTorqueandDrag engine;
    for (auto _ : state) {
        double sum = 0.0;
        for (int k = 0; k <= 200; ++k) {
            const StringForceSweepResult r = engine.SweepStringForces(
                20.0, 50.0, 0.15, 0.25, 10.0, 1, 1, 1, 1, 1, geometry, string, stations, 10000.0 + k * 100.0, 40.0);
            sum += r[kSweepPickUpHookload];
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_JarAnalysisSweeps)->Unit(benchmark::kMillisecond);

} // namespace
