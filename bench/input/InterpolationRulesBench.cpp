// The interpolation window on a long well: a survey listing of 5,000
// stations every 10 ft (a steady build and turn), and a pasted column of
// 5,000 MDs, each interpolated on the listing; and the same as TVDs.
#include "base/LocaleFreeNumbers.h"
#include "input/InterpolationRules.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "platform/ui/UserInterface.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kInterpolationBenchStations = 5000;

// Stations stepped by the tangential rule: close enough to a smooth well for
// a timing, and positions that rise with MD.
void InterpolationBenchSurvey(GridModel& survey) {
    survey.SetRows(kInterpolationBenchStations + 2);
    survey.SetCols(13);
    double tvd = 0.0, north = 0.0, east = 0.0;
    for (int r = 1; r <= kInterpolationBenchStations; ++r) {
        const double md = (r - 1) * 10.0;
        const double inc = std::min(60.0, md * 0.003);
        const double azi = std::fmod(md * 0.002, 360.0);
        if (r > 1) {
            tvd += 10.0 * std::cos(inc * 0.0174532925);
            north += 10.0 * std::sin(inc * 0.0174532925) * std::cos(azi * 0.0174532925);
            east += 10.0 * std::sin(inc * 0.0174532925) * std::sin(azi * 0.0174532925);
        }
        const double values[] = {md, inc, azi, tvd, north, east};
        for (int c = 1; c <= 6; ++c)
            survey.SetTextMatrix(r, c, FormatFixed(values[c - 1], 2));
    }
}

std::string InterpolationBenchClip(double first, double step) {
    std::string clip;
    for (int i = 0; i < kInterpolationMostRows - 1; ++i)
        clip += FormatFixed(first + i * step, 2) + "\r\n";
    return clip;
}

void InterpolationBenchPaste(benchmark::State& state, int depthCol, double first, double step) {
    ScriptedUserInterface ui{[](const std::string& what) { std::fprintf(stderr, "%s\n", what.c_str()); }};
    GridModel survey;
    InterpolationBenchSurvey(survey);
    ui.SetClipboardText(InterpolationBenchClip(first, step));
    for (auto _ : state) {
        InterpolationRules rules(survey, 1);
        rules.OnInitDialog();
        rules.Grid().Select(1, depthCol);
        rules.OnKeyPress(kGridCharPaste);
        benchmark::DoNotOptimize(rules.Grid().Rows());
    }
}

void BM_InterpolationPaste5000MdsOn5000Stations(benchmark::State& state) {
    InterpolationBenchPaste(state, kInterpolationMdCol, 5.0, 9.99);
}
BENCHMARK(BM_InterpolationPaste5000MdsOn5000Stations)->Unit(benchmark::kMillisecond);

void BM_InterpolationPaste5000TvdsOn5000Stations(benchmark::State& state) {
    InterpolationBenchPaste(state, kInterpolationTvdCol, 5.0, 7.0);
}
BENCHMARK(BM_InterpolationPaste5000TvdsOn5000Stations)->Unit(benchmark::kMillisecond);

} // namespace
