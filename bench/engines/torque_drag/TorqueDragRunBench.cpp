// The set-up of a drilling-mode torque-and-drag run: a 30,000 ft string in a
// build-and-hold well with stations every 10 ft, stepped down at 10 ft steps
// (3,000 bit depths, about 4.5 million elements built).
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/torque_drag/TorqueDragRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<std::string> BenchComponent(const char* od, const char* id, const char* weight, int type,
                                        const char* length) {
    std::vector<std::string> row(62);
    row[1] = "component";
    row[2] = od;
    row[3] = id;
    row[6] = weight;
    row[7] = FormatInt(type);
    row[8] = length;
    return row;
}

TorqueDragInputs BenchInputs() {
    TorqueDragInputs in;
    // Vertical to 3,000 ft, building 2 deg/100 ft to 60 deg, then holding.
    constexpr double kStep = 10.0;
    constexpr double kDegree = 3.141592654 / 180.0;
    double tvd = 0.0;
    double inclination = 0.0;
    in.m_stations.push_back(NumericSurveyRow{});
    for (int k = 1; k <= 3000; ++k) {
        const double md = k * kStep;
        const double next = md <= 3000.0 ? 0.0 : std::min(60.0, (md - 3000.0) * 0.02);
        tvd += kStep * 0.5 * (std::cos(inclination * kDegree) + std::cos(next * kDegree));
        inclination = next;
        NumericSurveyRow row{};
        row[1] = md;
        row[2] = inclination;
        row[3] = 45.0 + 0.01 * std::sin(k * 0.1);
        row[4] = tvd;
        in.m_stations.push_back(row);
    }
    in.m_nStationCount = 3000;
    in.m_components = {std::vector<std::string>(62),
                       BenchComponent("8.5", "2", "100", 0, "1"),
                       BenchComponent("6.75", "2.8125", "100", 6, "30"),
                       BenchComponent("6.75", "2.8125", "100", 5, "60"),
                       BenchComponent("6.5", "2.8125", "91.8", 9, "270"),
                       BenchComponent("5", "3", "49.3", 10, "900"),
                       BenchComponent("5", "4.276", "19.5", 10, "28000")};
    in.m_wellGeometry = {{"", "Type", "MD", "TVD", "ID"},
                         {"1", "1", "12000", "", "8.835"},
                         {"2", "0", "30000", "", "8.5"},
                         {"3", "", "", "", ""}};
    in.m_frictionFactors = {{"", "Cased Hole FF", "Open Hole FF"}, {"1", "0.2", "0.3"}};
    in.m_strMudWeight = "10";
    in.m_strCalcDepth = "30000";
    in.m_strPipeSpeed = "90";
    in.m_strPv = "15";
    in.m_dYp = 10.0;
    in.m_nContactSurfaceCorrection = 1;
    in.m_nViscousDrag = 1;
    in.m_dStepInterval = 10.0;
    return in;
}

void BM_TorqueDragRunSetup30000ft(benchmark::State& state) {
    const TorqueDragInputs in = BenchInputs();
    for (auto _ : state) {
        CTorqueandDrag engine;
        const TorqueDragRunResult result = engine.RunTorqueAndDrag(in);
        if (!result.m_bSuccess || result.m_setup.m_bitDepths.size() != 3000u)
            state.SkipWithError("the set-up failed");
        benchmark::DoNotOptimize(result.m_elements.m_table.data());
    }
}
BENCHMARK(BM_TorqueDragRunSetup30000ft)->Unit(benchmark::kMillisecond);

} // namespace
