// One casing design calculation of a 30,000 ft string of five sections on a
// 3,000-station survey: the depth points with the key depths, their survey,
// pore and fracture, section and temperature values, the external and
// internal pressure profiles of a gas-kick case, buoyancy, the tension sum,
// the collapse ratings under that tension, the three load options and the
// design check.
#include "engines/casing/CasingDesignCalculation.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/casing/ExternalProfiles.h"
#include "engines/casing/GradientTables.h"
#include "engines/casing/InternalProfiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kBenchShoe = 30000.0;
constexpr int kBenchStations = 3000;

// A well building 1 deg/100 ft from 2000 ft to 40 deg and holding, one
// station every 10 ft; TVD by the tangential step.
struct BenchSurvey {
    std::vector<double> md, tvd, inc, azi;
    BenchSurvey() {
        double t = 0.0;
        for (int i = 0; i <= kBenchStations; ++i) {
            const double m = kBenchShoe * i / kBenchStations;
            const double a = std::clamp((m - 2000.0) / 100.0, 0.0, 40.0);
            if (i > 0)
                t += (m - md.back()) * std::cos(a / 57.29577950560105);
            md.push_back(m);
            tvd.push_back(t);
            inc.push_back(a);
            azi.push_back(45.0);
        }
    }
    CasingStation At(double m) const {
        const auto hi = std::upper_bound(md.begin(), md.end(), m);
        const size_t k = std::clamp<size_t>(static_cast<size_t>(hi - md.begin()), 1, md.size() - 1);
        const double f = (m - md[k - 1]) / (md[k] - md[k - 1]);
        return {tvd[k - 1] + f * (tvd[k] - tvd[k - 1]), inc[k - 1] + f * (inc[k] - inc[k - 1]), azi[k]};
    }
};

// Five 6,000 ft sections of 9 5/8 in pipe, 47 to 59 lb/ft N-80.
std::vector<CasingStringRecord> BenchSections(const BenchSurvey& survey) {
    std::vector<CasingStringRecord> sections;
    for (int s = 0; s < 5; ++s) {
        CasingStringRecord r;
        r.topMd = 6000.0 * s;
        r.bottomMd = 6000.0 * (s + 1);
        r.topTvd = survey.At(r.topMd).tvd;
        r.bottomTvd = survey.At(r.bottomMd).tvd;
        r.od = 9.625;
        r.id = 8.681 - 0.05 * s;
        r.unitWeight = 47.0 + 3.0 * s;
        r.pipeBurst = r.connectionBurst = 6870.0;
        r.pipeCollapse = r.connectionCollapse = 4750.0;
        r.pipeTension = r.connectionTension = 1086000.0;
        r.yieldStrength = 80000.0;
        sections.push_back(r);
    }
    return sections;
}

GridStringTable BenchGradientTable(double emw) {
    GridStringTable table(1);
    for (int row = 1; row <= 300; ++row) {
        const std::string depth = FormatFixed(100.0 * row, 1);
        table.push_back({"", depth, depth, "", FormatFixed(emw + row * 0.01, 2), "NO"});
    }
    table.push_back({"", "", "", "", "", ""});
    return table;
}

void BM_CasingDesign30000ft(benchmark::State& state) {
    const BenchSurvey survey;
    const GridStringTable pore = BenchGradientTable(8.6), frac = BenchGradientTable(14.0);
    const std::vector<CasingStringRecord> sections = BenchSections(survey);
    LoadProfileWork w;
    w.mudWeight = 12.0;
    w.shoeMd = kBenchShoe;
    w.shoeTvd = survey.At(kBenchShoe).tvd;
    w.influxMd = w.nextShoeMd = kBenchShoe;
    w.influxTvd = w.nextShoeTvd = w.shoeTvd;
    w.tocMd = 25000.0;
    w.tocTvd = survey.At(w.tocMd).tvd;
    w.floatCollarMd = 29960.0;
    w.gasGradient = 0.1;
    w.atShoe = PorePressuresAt(pore, frac, w.shoeMd, w.shoeTvd);
    w.atInflux = w.atShoe;
    CasingTemperatureInputs temperature;
    CasingDepthValueInputs values;
    values.stationAt = [&survey](double md) { return survey.At(md); };
    values.poreTable = &pore;
    values.fracTable = &frac;
    values.runningSpeed = 100.0;
    values.temperature = &temperature;
    values.temperatureDerating = true;
    const CasingLoadOptions options{.temperatureDerating = true, .bending = true, .buckling = true};
    const CasingBoreAtMd hole = [](double) { return 12.25; };
    for (auto _ : state) {
        std::vector<CasingDepthRecord> records = CasingDepthGrid(kBenchShoe);
        AddKeyDepths(records, sections, w);
        FillDepthValues(records, sections, values);
        BuildExternalProfile(3, {.work = w, .poreTable = pore, .mdAtTvd = {}}, records);
        BuildInternalProfile(2, {.work = w, .tvdAtMd = [&survey](double md) { return survey.At(md).tvd; }}, records);
        ApplyBuoyancy(records);
        SumStringTension(records, 0.0, nullptr);
        ApplyLoadOptions(records, options, hole);
        RateUnderTension(records, options.temperatureDerating);
        CheckDesign(records, "BURST", 1.1, 1.1, options);
        benchmark::DoNotOptimize(records.data());
    }
}

// Service loads of the same string, cemented from 25,000 ft: the mud inside
// at installation, 1,000 psi on a heavier column in service, the drilling
// temperatures of a three-layer gradient table against the static ones, the
// thermal and ballooning forces added to the tension sum.
void BM_CasingServiceLoads30000ft(benchmark::State& state) {
    const BenchSurvey survey;
    const std::vector<CasingStringRecord> sections = BenchSections(survey);
    LoadProfileWork w;
    w.mudWeight = 10.0;
    w.shoeMd = kBenchShoe;
    w.tocMd = 25000.0;
    w.leadPresent = 1;
    CasingTemperatureInputs temperature;
    temperature.multipleGradients = true;
    temperature.gradientTable = {{}, {"", "8000", "2.0"}, {"", "16000", "1.4"}, {"", "30000", "1.0"}, {"", "", ""}};
    CasingDepthValueInputs values;
    values.stationAt = [&survey](double md) { return survey.At(md); };
    values.temperature = &temperature;
    values.temperatureProfile = 1;
    ServiceLoadTerms service{&temperature};
    service.topOfCementMd = w.tocMd;
    for (auto _ : state) {
        std::vector<CasingDepthRecord> records = CasingDepthGrid(kBenchShoe);
        AddKeyDepths(records, sections, w);
        FillDepthValues(records, sections, values);
        for (CasingDepthRecord& r : records) {
            r.internalPressure = r.externalPressure = 0.052 * 10.0 * r.tvd;
            r.internalDensity = r.externalDensity = 10.0;
            r.serviceInternalPressure = 1000.0 + 0.052 * 12.0 * r.tvd;
            r.serviceInternalDensity = 12.0;
        }
        ApplyBuoyancy(records);
        SumStringTension(records, 0.0, &service);
        CheckDesign(records, "TENSION", 1.6, 1.6);
        benchmark::DoNotOptimize(records.data());
    }
}

} // namespace

BENCHMARK(BM_CasingDesign30000ft)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CasingServiceLoads30000ft)->Unit(benchmark::kMillisecond);
