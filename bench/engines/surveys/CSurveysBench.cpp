// The wellpath engine on a 5,000-station survey: stepping from station to
// station, and recomputing the whole survey grid from its cell texts.
#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurveyStepping.h"
#include "platform/grid/GridModel.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kBenchStations = 5000;

// A realistic extended-reach shape every 30 ft: vertical, a build to 65
// degrees with a slow turn, a long tangent, a drop; with the few tenths of a
// degree of station-to-station wander of real surveys, so that every station
// takes the general tool-face path.
void BenchStationAngles(int i, double& md, double& inc, double& azi) {
    md = 30.0 * i;
    if (i < 100)
        inc = 0.0;
    else if (i < 400)
        inc = (i - 100) * 65.0 / 300.0;
    else if (i < 4500)
        inc = 65.0 + 0.7 * std::sin(i * 0.5);
    else
        inc = 65.0 - (i - 4500) * 0.04;
    azi = i < 100 ? 0.0 : std::fmod(20.0 + i * 0.02 + 0.5 * std::sin(i * 0.7), 360.0);
}

std::vector<SurveyStation> BenchStations() {
    std::vector<SurveyStation> stations(kBenchStations);
    for (int i = 0; i < kBenchStations; ++i)
        BenchStationAngles(i, stations[i][kStationMd], stations[i][kStationInclination],
                           stations[i][kStationAzimuth]);
    return stations;
}

void BM_NextSurveyStation5000(benchmark::State& state) {
    std::vector<SurveyStation> stations = BenchStations();
    CSurveys surveys;
    for (auto _ : state) {
        for (size_t i = 1; i < stations.size(); ++i)
            surveys.NextSurveyStation(stations[i - 1], &stations[i], 0.0, 0.0, 45.0, 100.0);
        benchmark::DoNotOptimize(stations.back()[kStationTvd]);
    }
    state.SetItemsProcessed(state.iterations() * (kBenchStations - 1));
}
BENCHMARK(BM_NextSurveyStation5000)->Unit(benchmark::kMicrosecond);

// The same survey stepped whole, in passes: with the course pass the
// processor allows (AVX2 where present), and with the plain one.
void StepWhole5000(benchmark::State& state, CoursePass pass) {
    std::vector<SurveyStation> stations = BenchStations();
    for (auto _ : state) {
        StepSurveyStationsWith(pass, stations.data(), stations.size(), 0.0, 0.0, 45.0, 100.0);
        benchmark::DoNotOptimize(stations.back()[kStationTvd]);
    }
    state.SetItemsProcessed(state.iterations() * (kBenchStations - 1));
}
void BM_StepSurveyStations5000(benchmark::State& state) { StepWhole5000(state, CoursePass::kAvx2); }
BENCHMARK(BM_StepSurveyStations5000)->Unit(benchmark::kMicrosecond);
void BM_StepSurveyStations5000Scalar(benchmark::State& state) { StepWhole5000(state, CoursePass::kScalar); }
BENCHMARK(BM_StepSurveyStations5000Scalar)->Unit(benchmark::kMicrosecond);

void BM_CalcWellpathRowGrid5000(benchmark::State& state) {
    GridModel grid(kBenchStations + 1, 13);
    for (int i = 0; i < kBenchStations; ++i) {
        double md, inc, azi;
        BenchStationAngles(i, md, inc, azi);
        grid.SetTextMatrix(i + 1, 1, FormatFixed(md, 2));
        grid.SetTextMatrix(i + 1, 2, FormatFixed(inc, 2));
        grid.SetTextMatrix(i + 1, 3, FormatFixed(azi, 2));
    }
    grid.SetTextMatrix(1, 4, "0");
    grid.SetTextMatrix(1, 5, "0");
    grid.SetTextMatrix(1, 6, "0");
    CSurveys surveys;
    double vsAzimuth = 45.0, originN = 0.0, originE = 0.0;
    int perLength = 100, method = kMinimumCurvature, listing = kActualSurveysListing, computeFlag = 1;
    for (auto _ : state) {
        for (int r = 2; r <= kBenchStations; ++r)
            surveys.CalcWellpathRow(&vsAzimuth, &originN, &originE, &perLength, grid, &method, &r, &listing,
                                    &computeFlag, 0);
        benchmark::DoNotOptimize(grid.TextMatrix(kBenchStations, 4).size());
    }
    state.SetItemsProcessed(state.iterations() * (kBenchStations - 1));
}
BENCHMARK(BM_CalcWellpathRowGrid5000)->Unit(benchmark::kMillisecond);

void BM_ResampleSurveys5000AtOneFoot(benchmark::State& state) {
    SurveyTable table(1, SurveyTableRow(7));
    std::vector<SurveyStation> stations = BenchStations();
    CSurveys surveys;
    for (size_t i = 1; i < stations.size(); ++i)
        surveys.NextSurveyStation(stations[i - 1], &stations[i], 0.0, 0.0, 45.0, 100.0);
    for (const SurveyStation& s : stations)
        table.push_back({"", FormatFixed(s[kStationMd], 2), FormatFixed(s[kStationInclination], 2),
                         FormatFixed(s[kStationAzimuth], 2), FormatFixed(s[kStationTvd], 8),
                         FormatFixed(s[kStationNorth], 8), FormatFixed(s[kStationEast], 8)});
    const double step = 1.0;
    int count = 0;
    for (auto _ : state) {
        NumericSurveyTable rows;
        count = 0;
        surveys.ResampleSurveys(&table, &rows, &count, &step, 0, 1);
        benchmark::DoNotOptimize(rows.back()[4]);
    }
    state.counters["rows"] = count;
}
BENCHMARK(BM_ResampleSurveys5000AtOneFoot)->Unit(benchmark::kMillisecond);

} // namespace

// The SAG correction over an inclination range of 0 to 90 degrees in steps
// of 1 (91 cases) with a two-stabiliser packed assembly.
namespace {

void BM_SagCorrectionIncRange91(benchmark::State& state) {
    auto row = [](const char* type, const char* od, const char* id, const char* length, bool blade) {
        BhaRowTexts r(23);
        r[1] = "x";
        r[2] = od;
        r[3] = id;
        r[7] = type;
        r[8] = length;
        if (blade) {
            r[13] = "12.125";
            r[14] = "18";
            r[15] = "2";
        }
        return r;
    };
    const BhaRows rows{row("0", "12.25", "3", "1", false), row("8", "8", "2.8125", "6", true),
                       row("9", "8", "2.8125", "30", false), row("8", "8", "2.8125", "6", true),
                       row("9", "8", "2.8125", "30", false)};
    SagInputs in;
    in.mudWeight = 10.0;
    in.sensorOffset = 50.0;
    in.holeSize = 12.25;
    in.calculationType = kSagIncRange;
    in.incStart = 0.0;
    in.incStop = 90.0;
    in.incStep = 1.0;
    SurveyTable listing;
    CSurveys surveys;
    for (auto _ : state) {
        SagResults results;
        int ok = surveys.RunSagCorrection(in, listing, rows, BhaCallbacks{}, &results);
        benchmark::DoNotOptimize(ok);
        if (ok != 1 || results.table.size() != 92)
            state.SkipWithError("SAG run failed");
    }
}
BENCHMARK(BM_SagCorrectionIncRange91)->Unit(benchmark::kMillisecond);

} // namespace
