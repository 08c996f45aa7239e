// A whole hydraulics run: a 30,000 ft deviated well drilled in 100 ft stands
// (300 bit depths) with 20 flow rates and 5 tripping speeds, a seven-part
// string in three hole sections, for the Bingham and the Power Law models.
#include "engines/hydraulics/CHydraulics.h"

#include "base/LocaleFreeNumbers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Drill-string rows from the bit up: description, OD, ID, type, length, TFA.
constexpr const char* kRunBenchString[][6] = {
    {"Bit", "8.5", "2", "0", "1", "0.4418"},        {"Motor", "6.75", "4", "6", "30", ""},
    {"MWD", "6.75", "3.25", "5", "60", ""},         {"Collars", "6.5", "2.8125", "9", "540", ""},
    {"Jar", "6.5", "2.75", "11", "30", ""},         {"HWDP", "5", "3", "10", "930", ""},
    {"Drill pipe", "5", "4.276", "10", "28409", ""}};

HydraulicsRunInputs RunBenchInputs(int modelIndex) {
    HydraulicsRunInputs in;
    in.m_nModelIndex = modelIndex;
    in.m_strPlasticViscosity = modelIndex == 0 ? "26" : "";
    in.m_strYieldPoint = modelIndex == 0 ? "13" : "";
    in.m_strMudWeight = "12.5";
    in.m_strSeaWaterDensity = "8.55";
    in.m_strCuttingsDensity = "21.7";
    in.m_strRpm = "120";
    in.m_strRop = "60";
    in.m_strEcdAdjustment = "0";
    in.m_strCuttingsDiameter = "0.125";
    in.m_strCalcDepth = "30000";
    in.m_strSurfaceLoss = "50";
    in.m_components.assign(1, {});
    for (const auto& row : kRunBenchString) {
        std::vector<std::string> record(62);
        for (int slot : {1, 2, 3, 7, 8, 14})
            record[static_cast<size_t>(slot)] = row[slot == 7 ? 3 : slot == 8 ? 4 : slot == 14 ? 5 : slot - 1];
        in.m_components.push_back(record);
    }
    in.m_wellGeometry = {{"", "Type", "MD", "TVD", "ID", "OD"},
                         {"1", "1", "5000", "5000", "12.415", "13.375"},
                         {"2", "1", "15000", "15000", "8.835", "9.625"},
                         {"3", "0", "30000", "30000", "8.5", ""}};
    in.m_rheometer = {{"600", "65"}, {"300", "39"}, {"200", "30"}, {"100", "20"}, {"6", "4"}, {"3", "3"}};
    in.m_flowRates = {{"", "Flow"}};
    for (int i = 1; i <= 20; ++i)
        in.m_flowRates.push_back({FormatInt(i), FormatInt(200 + 20 * i)});
    in.m_tripSpeeds = {{"", "Speed"}};
    for (int i = 1; i <= 5; ++i)
        in.m_tripSpeeds.push_back({FormatInt(i), FormatInt(30 * i)});

    // Vertical to 3,000 ft, building 2 degrees per 100 ft to 60 degrees.
    in.m_surveys = {{"", "MD", "Inc", "Azi", "TVD", "N", "E"}};
    double tvd = 0.0, north = 0.0, lastInc = 0.0;
    for (int md = 0; md <= 30000; md += 100) {
        const double inc = std::min(60.0, std::max(0.0, (md - 3000) / 100.0 * 2.0));
        const double mean = (inc + lastInc) / 2.0 * 3.141592654 / 180.0;
        if (md > 0) {
            tvd += 100.0 * std::cos(mean);
            north += 100.0 * std::sin(mean);
        }
        lastInc = inc;
        in.m_surveys.push_back({"", FormatInt(md), FormatFixed(inc, 2), "45", FormatFixed(tvd, 2),
                                FormatFixed(north * 0.7071, 2), FormatFixed(north * 0.7071, 2)});
    }
    return in;
}

void RunBenchHydraulics(benchmark::State& state, int modelIndex) {
    const HydraulicsRunInputs in = RunBenchInputs(modelIndex);
    for (auto _ : state) {
        CHydraulics engine;
        engine.m_nComponentCount = 7;
        HydraulicsRunResults out = engine.CalcHydraulics(in);
        if (out.m_bCompleted != 1)
            state.SkipWithError("run did not complete");
        benchmark::DoNotOptimize(out);
    }
}

} // namespace

static void BM_HydraulicsRunBingham(benchmark::State& state) {
    RunBenchHydraulics(state, 0);
}
BENCHMARK(BM_HydraulicsRunBingham)->Unit(benchmark::kMillisecond);

static void BM_HydraulicsRunPowerLaw(benchmark::State& state) {
    RunBenchHydraulics(state, 1);
}
BENCHMARK(BM_HydraulicsRunPowerLaw)->Unit(benchmark::kMillisecond);
