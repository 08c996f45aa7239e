// Opening "Wellpath Magnetics Results" on the results file of a
// 1,000-station listing: the file read, the table coloured by the QC
// tolerances, the panel filled, the window shown and drawn once.
#include "survey_analysis/gui/CNMSpacingResults.h"

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridWidget.h"
#include "survey_analysis/WellpathMagnetics.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kMagneticsBenchStations = 1000;

std::string MagneticsBenchFile() {
    std::string text = "\tMD\tInc\tAzi\tDelta Bz\tDelta Azimuth\tDelta Dip\tDelta HL\tTheoretical Bz\tSCC Delta Azi\t\r\n";
    for (int s = 1; s <= kMagneticsBenchStations; ++s) {
        text += FormatInt(s) + "\t" + FormatFixed(1000.0 + 30.0 * s, 2) + "\t" + FormatFixed(0.09 * s, 2) +
                "\t90.00\t12.50\t0.45\t" + FormatFixed(0.001 * (s % 700), 2) + "\t" + FormatFixed(-0.0005 * (s % 900), 2) +
                "\t21.30\t0.41\t\r\n";
    }
    return text + "#####\r\nL1\t35.00\tL2\t85.00\tL3\t115.00\tL4\t0.00\tL5\t0.00\tL6\t0.00\tL7\t0.00\t\r\n"
                  "P1\t415.00\tP2\t200.00\tP3\t0.00\tP4\t0.00\t\r\nDip\t65.000\tHL\t50.000\tCalc Type\t1\t\r\n";
}

void BM_MagneticsResultsWindowOpen(benchmark::State& state) {
    BenchApplication();
    ProjectDocument doc;
    doc.m_strMagSpacingResults =
        (std::filesystem::temp_directory_path() / ("zz-magnetics-bench-" + FormatInt(getpid()) + ".xls")).string();
    if (std::FILE* file = std::fopen(doc.m_strMagSpacingResults.c_str(), "wb")) {
        const std::string text = MagneticsBenchFile();
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    for (auto _ : state) {
        MagSpacingResults results;
        if (!ReadMagSpacingResults(doc.m_strMagSpacingResults, results)) {
            state.SkipWithError("the file could not be read");
            break;
        }
        MagneticsResultsState results_state(doc, std::move(results));
        CNMSpacingResults window(results_state);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab().width());
        if (window.Grid()->Model()->Rows() != kMagneticsBenchStations + 1)
            state.SkipWithError("the table did not load");
    }
    std::filesystem::remove(doc.m_strMagSpacingResults);
}
BENCHMARK(BM_MagneticsResultsWindowOpen)->Unit(benchmark::kMillisecond);

} // namespace
