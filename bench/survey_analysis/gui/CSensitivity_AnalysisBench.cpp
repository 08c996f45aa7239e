// "BHA Sensitivity Analysis" with a stored parameter row sweeping the
// inclination from 0 to 90 degrees in steps of 1 (91 values) on a packed
// rotary BHA: the window opened and drawn, and the row calculated on the
// survey engine and shown, on every core and on 1 and 2 threads.
#include "survey_analysis/gui/CSensitivity_Analysis.h"

#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridWidget.h"
#include "survey_analysis/BhaSensitivity.h"
#include "tests/survey_analysis/SurveyAnalysisFixtureProject.h"

#include <QPixmap>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <optional>

namespace {

void SensitivityBenchProject(ProjectDocument& doc) {
    FillPackedBha(doc);
    doc.m_strAnalysisText = "Inclination|0|90|1|0||2|1|12.25|12|20$|||||||||||#";
}

void BM_SensitivityWindowOpen(benchmark::State& state) {
    BenchApplication();
    ProjectDocument doc;
    SensitivityBenchProject(doc);
    for (auto _ : state) {
        CSensitivity_Analysis window(doc);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab().width());
    }
}
BENCHMARK(BM_SensitivityWindowOpen)->Unit(benchmark::kMillisecond);

// The row calculated on `threads` threads; without a count, as the window
// runs it (every core).
void CalculateSensitivityRow(benchmark::State& state, std::optional<int> threads) {
    BenchApplication();
    ProjectDocument doc;
    SensitivityBenchProject(doc);
    CSensitivity_Analysis window(doc);
    if (threads)
        window.Analysis().SetEngine(SurveyEngineSensitivityPoint(doc), *threads);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.CalculateButton()->click();
        QCoreApplication::processEvents();
        if (window.ResultsGrid()->Model()->Rows() != 92)
            state.SkipWithError("the sweep did not run");
    }
}

void BM_SensitivityCalculate91Values(benchmark::State& state) { CalculateSensitivityRow(state, std::nullopt); }
BENCHMARK(BM_SensitivityCalculate91Values)->Unit(benchmark::kMillisecond);

void BM_SensitivityCalculate91ValuesOnThreads(benchmark::State& state) {
    CalculateSensitivityRow(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SensitivityCalculate91ValuesOnThreads)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
