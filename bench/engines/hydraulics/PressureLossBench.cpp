// Interval pressure losses along a 30,000 ft string in 10 ft steps (3,000
// intervals, bore and annulus each): the inner loop of a hydraulics run at one
// bit depth and one flow rate.
#include "engines/hydraulics/CHydraulics.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kLossBenchIntervals = 3000;
constexpr double kLossBenchStep = 10.0;

// Heavier pipe toward the bottom, a liner-size hole below 20,000 ft.
void LossBenchGeometry(int interval, double& pipeOd, double& pipeId, double& hole) {
    const double depth = interval * kLossBenchStep;
    pipeOd = depth < 28000.0 ? 5.0 : 6.75;
    pipeId = depth < 28000.0 ? 4.276 : 2.8125;
    hole = depth < 20000.0 ? 8.835 : 8.5;
}
} // namespace

static void BM_ApiIntervalLossAlongString(benchmark::State& state) {
    CHydraulics engine;
    double pv = 0.0, yp = 0.0, nPipe, nAnnulus, kPipe, kAnnulus, nPowerLaw, kPowerLaw;
    RheometerReadings readings{65.0, 39.0, 30.0, 20.0, 4.0, 3.0};
    engine.CalcRheologyParams(pv, yp, readings, kModelHerschelBulkley, nPipe, nAnnulus, kPipe, kAnnulus, nPowerLaw,
                              kPowerLaw);
    std::string regime;
    double velocity = 0.0;
    for (auto _ : state) {
        double total = 0.0;
        for (int i = 0; i < kLossBenchIntervals; ++i) {
            double od, id, hole;
            LossBenchGeometry(i, od, id, hole);
            total += engine.CalcApiIntervalLoss(450.0, nPipe, kPipe, 12.5, 3.0, 4.0, -1.0, id, kLossBenchStep,
                                                kGeometryPipe, &regime, &velocity);
            total += engine.CalcApiIntervalLoss(450.0, nAnnulus, kAnnulus, 12.5, 3.0, 4.0, hole, od, kLossBenchStep,
                                                kGeometryAnnulus, &regime, &velocity);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLossBenchIntervals * 2);
}
BENCHMARK(BM_ApiIntervalLossAlongString);

static void BM_PowerLawLossAlongString(benchmark::State& state) {
    CHydraulics engine;
    std::string regime;
    double velocity = 0.0;
    for (auto _ : state) {
        double total = 0.0;
        for (int i = 0; i < kLossBenchIntervals; ++i) {
            double od, id, hole, annular = 0.0;
            LossBenchGeometry(i, od, id, hole);
            total += engine.CalcPipePressureLoss(26.0, 0.737, 0.394, 450.0, id, 12.5, kLossBenchStep);
            engine.CalcAnnularPressureLoss(26.0, 0.737, 0.394, 450.0, hole, od, 12.5, kLossBenchStep, annular,
                                           velocity, regime);
            total += annular;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLossBenchIntervals * 2);
}
BENCHMARK(BM_PowerLawLossAlongString);
