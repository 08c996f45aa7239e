// Opening the small hydraulics windows the engineer expects at once (a goal
// of 300 ms each on a 1280 x 800 screen): the bit hydraulics calculator, the
// pump data, the surge and swab parameters, the managed-pressure data, the
// mud calculations, the auto-fill force and the temperature profiles (60 degF
// at the surface, 1.3 degF per 100 ft). Each is built on a fresh project,
// laid out and painted once.
#include "document/ProjectDocument.h"
#include "hydraulics/gui/CAutoFillForce.h"
#include "hydraulics/gui/CBitHydraulics.h"
#include "hydraulics/gui/CMPDdata.h"
#include "hydraulics/gui/CMudCalculations.h"
#include "hydraulics/gui/CPumps.h"
#include "hydraulics/gui/CSS_Params.h"
#include "hydraulics/gui/CTemp_Grads.h"

#include "bench/support/gui/BenchApplication.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<ProjectDocument> WindowsBenchDocument() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_tempGradients.m_strSurfaceTemp = "60.0";
    doc->m_tempGradients.m_strTempGradient = "1.3";
    return doc;
}

template <typename Window>
void PaintHydraulicsWindow(Window& window) {
    window.resize(1280, 800);
    benchmark::DoNotOptimize(window.grab().width());
}

template <typename Window>
void BM_HydraulicsWindowOpen(benchmark::State& state) {
    BenchApplication();
    const auto doc = WindowsBenchDocument();
    for (auto _ : state) {
        Window window(*doc);
        PaintHydraulicsWindow(window);
    }
}
BENCHMARK_TEMPLATE(BM_HydraulicsWindowOpen, CPumps)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HydraulicsWindowOpen, CSS_Params)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HydraulicsWindowOpen, CMPDdata)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HydraulicsWindowOpen, CMudCalculations)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HydraulicsWindowOpen, CAutoFillForce)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HydraulicsWindowOpen, CTemp_Grads)->Unit(benchmark::kMillisecond);

void BM_BitHydraulicsOpen(benchmark::State& state) {
    BenchApplication();
    for (auto _ : state) {
        CBitHydraulics window(1, 1, 1, 1, 1);
        PaintHydraulicsWindow(window);
    }
}
BENCHMARK(BM_BitHydraulicsOpen)->Unit(benchmark::kMillisecond);

} // namespace
