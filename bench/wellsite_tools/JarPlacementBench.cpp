// Opening the jar placement window on a deep well: a 30,000 ft string over
// 3,000 survey stations, its checklist with the neutral point, and both
// jarring sweeps (201 string-force sweeps on the stations resampled every 30 ft).
#include "wellsite_tools/JarPlacementModel.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

WellsiteSnapshot DeepJarWell() {
    WellsiteSnapshot s;
    // Vertical to 3,000 ft, then building at 3 degrees per 100 ft to 60
    // degrees and turning slowly; a station every 10 ft.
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
        s.m_actualStations.push_back(station);
        previousInclination = inclination;
    }
    s.m_drillStringGrid = {{"#", "Description", "OD", "ID", "", "", "Weight", "Component", "Length", "Total Length"},
                           {"1", "Bit", "8.5", "2.5", "", "", "100", "0", "1", "1"},
                           {"2", "Collars", "6.5", "2.8125", "", "", "91.8", "9", "299", "300"},
                           {"3", "Jar", "6.5", "2.75", "", "", "92", "11", "30", "330"},
                           {"4", "Accelerator", "6.5", "2.75", "", "", "92", "12", "30", "360"},
                           {"5", "HWDP", "5", "3", "", "", "49.3", "10", "900", "1260"},
                           {"6", "Drill pipe", "5", "4.276", "", "", "19.5", "10", "28740", "30000"}};
    s.m_wellGeometryGrid = {{"#", "Type", "MD", "TVD", "ID", "OD"},
                            {"1", "1", "12000", "", "8.835", "9.625"},
                            {"2", "0", "30000", "", "8.5", ""}};
    s.m_componentRecords.resize(8);
    s.m_componentRecords[1][ComponentRecord::kFirstPropertySlot + 2] = "0.75";  // bit TFA
    s.m_componentRecords[3][ComponentRecord::kFirstPropertySlot + 8] = "10";    // pump open area
    s.m_componentRecords[3][ComponentRecord::kFirstPropertySlot + 9] = "8";     // jar stroke
    s.m_componentRecords[4][ComponentRecord::kFirstPropertySlot + 5] = "6";     // accelerator stroke
    s.m_strMudWeight = "11";
    s.m_flowRateGrid = {{"", ""}, {"", "500"}, {"", "550"}, {"", "600"}};
    s.m_strWobRotating = "25";
    s.m_strOverpull = "150";
    s.m_strBlockWeight = "50";
    s.m_strTndCalcDepth = "30000";
    s.m_jarSizes = {{36.0, 9.5, 14.75}, {14.75, 8.0, 10.625}, {10.625, 6.5, 7.5}, {7.5, 4.75, 5.875}};
    return s;
}

void BM_JarPlacementOpening(benchmark::State& state) {
    const WellsiteSnapshot snapshot = DeepJarWell();
    for (auto _ : state) {
        JarPlacementModel model(snapshot, EngineJarSweepRunner(snapshot));
        benchmark::DoNotOptimize(model.Open());
        benchmark::DoNotOptimize(model.NeutralPoint());
    }
}
BENCHMARK(BM_JarPlacementOpening)->Unit(benchmark::kMillisecond);

} // namespace
