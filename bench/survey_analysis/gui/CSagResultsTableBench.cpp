// Opening the "BHA Analysis and SAG Results" window on the files of a
// 1,000-station "Surveys" run (the results file of 1,001 lines with four
// critical speeds, the 101-point graph): both files read, the table and the
// two charts built, the window shown and drawn once on a 1280 x 800 screen.
#include "survey_analysis/gui/CSagResultsTable.h"

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "survey_analysis/BhaSagCorrection.h"
#include "survey_analysis/SagFiles.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kSagBenchStations = 1000;

SagResults SagBenchRun() {
    SagResults run;
    run.table.push_back({"", "MD", "Inc (Org)", "Inc (Corr)", "Sag Corr", "Bit SF (klbs)", "BUR (deg/100)",
                         "WR (deg/100)", "Crit RPM n=1", "Crit RPM n=2", "Crit RPM n=3", "Crit RPM n=4"});
    for (int s = 1; s <= kSagBenchStations; ++s) {
        const double inc = 0.09 * s;
        run.table.push_back({FormatInt(s), FormatFixed(1000.0 + 30.0 * s, 2), FormatFixed(inc, 2),
                             FormatFixed(inc + 0.12, 3), "0.1200", "1.52", "0.9120", "0.0000", "6.25", "56.23",
                             "156.19", "306.13"});
    }
    for (int k = 0; k <= 100; ++k) {
        std::string line = FormatFixed(0.9 * k, 4) + "\t" + FormatFixed(-0.002 * k, 4) + "\t" +
                           FormatFixed(0.004 * k, 4) + "\t";
        run.graphLines.push_back(k == 0 ? line + "55\t" : line);
    }
    return run;
}

void BM_SagResultsWindowOpen(benchmark::State& state) {
    BenchApplication();
    std::string folder = (std::filesystem::temp_directory_path() / "zz-sag-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    folder += "/";
    ProjectDocument doc;
    doc.m_strSagResults = folder + "SAG_Results.xls";
    doc.m_strSagGraphResults = folder + "SAG_Graph_Results.xls";
    if (!WriteSagFiles(SagBenchRun(), doc.m_strSagResults, doc.m_strSagGraphResults)) {
        state.SkipWithError("the files could not be written");
        return;
    }
    for (auto _ : state) {
        SagResultsContent content;
        if (!ReadSagResultsContent(doc, content)) {
            state.SkipWithError("the files could not be read");
            break;
        }
        CSagResultsTable window(doc, content);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab().width());
        if (window.GridData().Rows() != kSagBenchStations + 1)
            state.SkipWithError("the table did not load");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SagResultsWindowOpen)->Unit(benchmark::kMillisecond);

} // namespace
