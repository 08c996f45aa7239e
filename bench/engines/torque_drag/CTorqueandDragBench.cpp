// The torque-and-drag element routines, one call at a time: a 30,000 ft
// string at 10 ft steps has 3,000 elements, and a drilling-mode run steps
// every element above the bit at every bit depth, each in 13 chains (about
// 4.5 million element visits), with one buckling check per element visit.
#include "engines/torque_drag/CTorqueandDrag.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

constexpr int kBenchElements = 4096; // a power of two, to cycle through cheaply

// Element geometry of a build-and-hold well with the wander of real surveys.
struct BenchElement {
    double inclination, inclinationChange, azimuthChange, weight;
};

std::vector<BenchElement> BenchElements() {
    std::vector<BenchElement> elements(kBenchElements);
    for (int i = 0; i < kBenchElements; ++i) {
        const double inclination = std::min(1.2, i * 0.0004) + 0.002 * std::sin(i * 0.7);
        elements[i] = {inclination, -0.0004 + 0.0002 * std::sin(i * 0.3), 0.0003 * std::cos(i * 0.5),
                       0.85 + 0.1 * std::sin(i * 0.05)};
    }
    return elements;
}

void BM_StepSoftString(benchmark::State& state) {
    const std::vector<BenchElement> elements = BenchElements();
    double tension = 0.0, effectiveTension = 0.0, friction = 0.0, copy = 0.0;
    int i = 0;
    for (auto _ : state) {
        const BenchElement& e = elements[static_cast<size_t>(i)];
        CTorqueandDrag::StepSoftString(tension, effectiveTension, 0.85, e.inclination, 0.224808943, friction, 0.01,
                                       0.002, 0.0, 0.05, e.azimuthChange, e.inclinationChange, 0.25, copy, 0.0, 1, 1.0,
                                       0.0, 0.0, e.weight);
        benchmark::DoNotOptimize(tension);
        benchmark::DoNotOptimize(friction);
        i = (i + 1) & (kBenchElements - 1);
        if (i == 0)
            tension = friction = 0.0;
    }
}
BENCHMARK(BM_StepSoftString)->Unit(benchmark::kNanosecond);

// One element of a run: its 13 chains, each one step with its own friction,
// direction and loads, all at the element's inclination.
void BM_StepSoftString13Chains(benchmark::State& state) {
    const std::vector<BenchElement> elements = BenchElements();
    struct Chain {
        double tension = 0.0, effectiveTension = 0.0, friction = 0.0, copy = 0.0;
    };
    Chain chains[13];
    int i = 0;
    for (auto _ : state) {
        const BenchElement& e = elements[static_cast<size_t>(i)];
        for (int j = 0; j < 13; ++j) {
            Chain& c = chains[j];
            CTorqueandDrag::StepSoftString(c.tension, c.effectiveTension, 0.85, e.inclination, 0.224808943, c.friction,
                                           0.01, 0.002, 0.0, 0.05, e.azimuthChange, e.inclinationChange, 0.2 + 0.01 * j,
                                           c.copy, j * 0.5, (j & 1) ? 1 : -1, j == 8 ? 0.0 : 1.0, 0.0, 0.0, e.weight);
        }
        benchmark::DoNotOptimize(chains);
        i = (i + 1) & (kBenchElements - 1);
        if (i == 0)
            for (Chain& c : chains)
                c = Chain();
    }
}
BENCHMARK(BM_StepSoftString13Chains)->Unit(benchmark::kNanosecond);

void BM_CalcBucklingLoads(benchmark::State& state) {
    const std::vector<BenchElement> elements = BenchElements();
    const double inertia = 0.04908738521875 * (std::pow(5.0, 4) - std::pow(4.276, 4));
    int i = 0;
    for (auto _ : state) {
        const BenchElement& e = elements[static_cast<size_t>(i)];
        double sinusoidal = 0.0, helical = 0.0;
        CTorqueandDrag::CalcBucklingLoads(1.37691 * e.weight, e.inclination, -20000.0, e.inclinationChange, 3.5, 3e7,
                                          inertia, 0.224808943, sinusoidal, helical, 1);
        benchmark::DoNotOptimize(sinusoidal);
        benchmark::DoNotOptimize(helical);
        i = (i + 1) & (kBenchElements - 1);
    }
}
BENCHMARK(BM_CalcBucklingLoads)->Unit(benchmark::kNanosecond);

} // namespace
