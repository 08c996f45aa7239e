// Opening Options > Pressure Gradients on 500-row pore and fracture tables
// (the tables' limit) with a 300-station well plan: the stored tables
// completed, the window built, its chart drawn and the window shown on a
// 1280 x 800 screen. Also the stored completion alone.
#include "hydraulics/gui/CPressureGrads.h"

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "hydraulics/PressureGradients.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kGradientBenchRows = 499; // and the blank entry row: 500
constexpr int kGradientBenchStations = 300;

std::unique_ptr<ProjectDocument> GradientBenchDocument() {
    auto doc = std::make_unique<ProjectDocument>();
    SurveyTable& plan = doc->m_surveysPage.m_wellPlan;
    plan.push_back({"", "MD", "Inc", "Azi", "TVD", "N", "E"});
    for (int s = 0; s < kGradientBenchStations; ++s) {
        const std::string depth = FormatFixed(50.0 * s, 2);
        plan.push_back({FormatInt(s + 1), depth, "0", "0", depth, "0", "0"});
    }
    std::string pore, frac;
    for (int row = 1; row <= kGradientBenchRows; ++row) {
        const std::string tvd = FormatFixed(25.0 * row, 3);
        pore += "|" + tvd + "||" + FormatFixed(8.6 + 0.005 * row, 3) + "|NO$";
        frac += "|" + tvd + "||" + FormatFixed(13.0 + 0.006 * row, 3) + "$";
    }
    doc->m_pressureGradients.m_strPoreTable = pore + "||||#";
    doc->m_pressureGradients.m_strFracTable = frac + "|||#";
    return doc;
}

void BM_PressureGradsOpen(benchmark::State& state) {
    BenchApplication();
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = GradientBenchDocument();
        state.ResumeTiming();
        CPressureGrads window(*doc);
        window.show();
        QCoreApplication::processEvents();
        // Laid out and painted once, as the screen shows it.
        benchmark::DoNotOptimize(window.grab().width());
        if (window.State().m_poreGrid.Rows() != kGradientBenchRows + 2)
            state.SkipWithError("the tables did not load");
    }
}
BENCHMARK(BM_PressureGradsOpen)->Unit(benchmark::kMillisecond);

void BM_CompleteGradientTables(benchmark::State& state) {
    auto doc = GradientBenchDocument();
    for (auto _ : state) {
        CompleteGradientTables(*doc);
        benchmark::DoNotOptimize(doc->m_pressureGradients.m_strPoreTable.size());
    }
}
BENCHMARK(BM_CompleteGradientTables)->Unit(benchmark::kMillisecond);

} // namespace
