// "BHA Sensitivity Analysis" with a stored parameter row sweeping the
// inclination from 0 to 90 degrees in steps of 1 (91 values) on a packed
// rotary BHA: the window opened and drawn, and the row calculated on the
// survey engine and shown.
#include "survey_analysis/gui/CSensitivity_Analysis.h"

#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridWidget.h"

#include <QPixmap>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void SensitivityBenchProject(ProjectDocument& doc) {
    const char* parts[][5] = {{"Bit", "0", "12.25", "3", "1"},
                              {"NB Stab", "8", "8", "2.8125", "6"},
                              {"DC", "9", "8", "2.8125", "30"},
                              {"String Stab", "8", "8", "2.8125", "6"},
                              {"DC", "9", "8", "2.8125", "300"}};
    for (int i = 0; i < 5; ++i) {
        ComponentRecord& record = doc.m_drillStringPage.m_componentRecords[static_cast<size_t>(i + 1)];
        for (int slot : {1, 7, 2, 3, 8})
            record[slot] = parts[i][slot == 1 ? 0 : slot == 7 ? 1 : slot == 2 ? 2 : slot == 3 ? 3 : 4];
        if (record[7] == "8") {
            record[13] = "12.125";
            record[14] = "18";
            record[15] = "2";
        }
    }
    doc.m_drillStringPage.m_strMudWeight = "10";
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

void BM_SensitivityCalculate91Values(benchmark::State& state) {
    BenchApplication();
    ProjectDocument doc;
    SensitivityBenchProject(doc);
    CSensitivity_Analysis window(doc);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.CalculateButton()->click();
        QCoreApplication::processEvents();
        if (window.ResultsGrid()->Model()->Rows() != 92)
            state.SkipWithError("the sweep did not run");
    }
}
BENCHMARK(BM_SensitivityCalculate91Values)->Unit(benchmark::kMillisecond);

} // namespace
