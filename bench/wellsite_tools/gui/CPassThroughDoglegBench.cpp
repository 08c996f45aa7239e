// Opening Tools > Pass Through Dogleg on a survey of 3,000 stations: the
// stations read, resampled and evaluated, the chart built, the window shown
// once on a 1280 x 800 screen.
#include "wellsite_tools/gui/CPassThroughDogleg.h"

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kDoglegBenchStations = 3000;

// Stations every 30 ft, the inclination wandering between 0 and 60 degrees.
std::unique_ptr<ProjectDocument> DoglegBenchDocument() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    SurveyTable listing = {{"", "MD", "Inc", "Azi", "TVD", "N", "E"}};
    for (int k = 0; k < kDoglegBenchStations; ++k) {
        const double md = 30.0 * k;
        const double inclination = 30.0 + 30.0 * std::sin(k / 50.0);
        listing.push_back({FormatInt(k + 1), FormatFixed(md, 2), FormatFixed(k == 0 ? 0.0 : inclination, 2),
                           FormatFixed(std::fmod(k * 0.7, 360.0), 2), FormatFixed(md * 0.8, 2), "0", "0"});
    }
    doc->m_surveysPage.m_actualSurveys = listing;
    return doc;
}

void BM_PassThroughDoglegOpen(benchmark::State& state) {
    BenchApplication();
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = DoglegBenchDocument();
        state.ResumeTiming();
        CPassThroughDogleg window(*doc);
        window.resize(1280, 800);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab().width());
        if (window.Model().Profile().md.size() < kDoglegBenchStations)
            state.SkipWithError("the stations did not load");
    }
}
BENCHMARK(BM_PassThroughDoglegOpen)->Unit(benchmark::kMillisecond);

} // namespace
