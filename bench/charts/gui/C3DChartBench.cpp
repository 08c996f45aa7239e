// The 3D view of three wellpaths of 5,000 stations each at 1280 x 800:
// opening the window until its first frame has painted (target 300 ms), and
// one redraw after a mouse-drag rotation (target 30 ms).
#include "charts/gui/C3DChart.h"

#include "bench/charts/gui/WindowBenchSupport.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kStations = 5000;

// Three wells building and turning away from each other, 2 ft apart in MD.
ThreeDSeriesList ThreeLongWells() {
    ThreeDSeriesList list{ThreeDSeries{"Actual Surveys", {}}, ThreeDSeries{"Well Plan Surveys", {}},
                          ThreeDSeries{"Raw Surveys", {}}};
    for (size_t k = 0; k < list.size(); ++k)
        for (int i = 0; i < kStations; ++i) {
            const double md = 2.0 * i;
            const double reach = md * md / 40000.0;
            const double azimuth = 0.7 + 2.0 * static_cast<double>(k) + md / 20000.0;
            list[k].m_stations.push_back(
                {md, md / 200.0, azimuth, md * 0.95, reach * std::cos(azimuth), reach * std::sin(azimuth)});
        }
    return list;
}

void BM_3DViewOpenToFirstFrame(benchmark::State& state) {
    WindowBenchApplication();
    const ThreeDSeriesList wells = ThreeLongWells();
    for (auto _ : state) {
        auto window = std::make_unique<C3DChart>(wells, "Bench", 1);
        window->setWindowState(Qt::WindowNoState);
        window->resize(1280, 800);
        if (!ShowUntilFirstPaint(*window, *window))
            state.SkipWithError("the view never painted");
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_3DViewOpenToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_3DViewRedrawWhileRotating(benchmark::State& state) {
    WindowBenchApplication();
    C3DChart window(ThreeLongWells(), "Bench", 1);
    QImage image(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        window.Drag({3.0, 1.0}, false);
        image = window.RenderImage({1280, 800});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_3DViewRedrawWhileRotating)->Unit(benchmark::kMillisecond);

} // namespace
