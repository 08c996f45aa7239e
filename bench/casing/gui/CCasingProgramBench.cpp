// Opening Tools > Casing Design on a 20-string casing program, each string
// with its pipe sections, load data and design factors stored, beside 200-row
// pore and fracture tables and ten formation tops: the window built on the
// project, its grids restored and shaded, its chart drawn, and the window
// laid out and painted once at 1280 x 800.
#include "casing/gui/CCasingProgram.h"

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kCasingBenchStrings = 20;
constexpr int kCasingBenchTableRows = 200;

std::unique_ptr<ProjectDocument> CasingBenchDocument() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_materialGrades = BuiltInMaterialGrades();
    PressureGradientData& g = doc->m_pressureGradients;
    std::string pore, frac, program, lithologies;
    for (int row = 1; row <= kCasingBenchTableRows; ++row) {
        const std::string depth = FormatFixed(100.0 * row, 1);
        const std::string end = row < kCasingBenchTableRows ? "$" : "#";
        pore += depth + "|" + depth + "|" + FormatFixed(0.052 * 8.6 * 100.0 * row, 1) + "|8.6|" + end;
        frac += depth + "|" + depth + "|" + FormatFixed(0.052 * 14.0 * 100.0 * row, 1) + "|14.0" + end;
    }
    g.m_strPoreTable = pore;
    g.m_strFracTable = frac;
    g.m_casingProperties.assign(1, "");
    g.m_casingLoadData.assign(1, "");
    g.m_casingDesignFactors.assign(1, "");
    for (int s = 1; s <= kCasingBenchStrings; ++s) {
        const std::string md = FormatFixed(1000.0 * s, 1);
        const std::string od = FormatFixed(30.0 - 1.2 * s, 3);
        program += FormatFixed(32.0 - 1.2 * s, 3) + "|" + od + "|" + FormatFixed(28.0 - 1.2 * s, 3) + "|" + md +
                   "|" + md + "|0|||" + FormatFixed(8.8 + 0.2 * s, 2) + "||||0|250|" +
                   (s < kCasingBenchStrings ? "$" : "#");
        std::string sections;
        for (int p = 1; p <= 3; ++p)
            sections += "Section " + FormatInt(p) + "|" + od + "|" + FormatFixed(28.0 - 1.2 * s, 3) +
                        "|BTC|68|5|80000|" + FormatFixed(1000.0 * s * p / 3.0, 1) + "|5020|2260|1069000|0|5|5020|1069000" +
                        (p < 3 ? "$" : "#");
        std::string load;
        for (int row = 1; row <= 45; ++row)
            load += FormatInt(row) + (row < 45 ? "$" : "#");
        g.m_casingProperties.push_back(sections);
        g.m_casingLoadData.push_back(load);
        g.m_casingDesignFactors.push_back("1.0|1.0$1.25|1.25$1.6|1.6$1.2|1.2$1.25|1.25#");
    }
    g.m_strCasingProgram = program;
    for (int top = 1; top <= 10; ++top)
        lithologies += FormatFixed(1900.0 * top, 1) + "|" + FormatFixed(1900.0 * top, 1) + "|Top " + FormatInt(top) +
                       (top < 10 ? "$" : "#");
    g.m_strLithologies = lithologies;
    return doc;
}

void BM_CasingProgramOpen20Strings(benchmark::State& state) {
    BenchApplication();
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = CasingBenchDocument();
        state.ResumeTiming();
        CCasingProgram window(*doc);
        // Laid out and painted once at the size of a 1280 x 800 screen. (Shown
        // maximised on the offscreen platform, a window leaves the platform in
        // a state that crashes the program's static QApplication at exit.)
        window.resize(1280, 800);
        benchmark::DoNotOptimize(window.grab().width());
        if (window.Model().m_gridCasingProgram.Rows() != kCasingBenchStrings + 1)
            state.SkipWithError("the casing program did not load");
    }
}
BENCHMARK(BM_CasingProgramOpen20Strings)->Unit(benchmark::kMillisecond);

} // namespace
