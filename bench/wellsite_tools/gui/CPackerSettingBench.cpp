// Opening Tools > Packer Setting Analysis on a project with 3,000 survey
// stations: the snapshot taken, the schematic drawn, the window shown once on
// a 1280 x 800 screen.
#include "wellsite_tools/gui/CPackerSetting.h"

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kPackerBenchStations = 3000;

std::unique_ptr<ProjectDocument> PackerBenchDocument() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    SurveyTable listing = {{"", "MD", "Inc", "Azi", "TVD", "N", "E"}};
    for (int k = 0; k < kPackerBenchStations; ++k) {
        const double md = 30.0 * k;
        listing.push_back({FormatInt(k + 1), FormatFixed(md, 2), FormatFixed(k == 0 ? 0.0 : 40.0 + 20.0 * std::sin(k / 40.0), 2),
                           "45", FormatFixed(md * 0.8, 2), "0", "0"});
    }
    doc->m_surveysPage.m_actualSurveys = listing;
    doc->m_dPackerSettingWeight = 30.0;
    return doc;
}

void BM_PackerSettingOpen(benchmark::State& state) {
    BenchApplication();
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = PackerBenchDocument();
        state.ResumeTiming();
        CPackerSetting window(*doc);
        window.resize(1280, 800);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab().width());
    }
}
BENCHMARK(BM_PackerSettingOpen)->Unit(benchmark::kMillisecond);

} // namespace
