// Opening Tools > Tubular Properties Calculator and its connection selector:
// each window built on the project (the calculator with its results and its
// 401-point envelope, the selector listing twelve coupling tables and rating
// the first one's 60 pipe sizes), laid out and painted once at 1280 x 800.
#include "casing/gui/CTubular_Calculator.h"

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "bench/support/gui/BenchApplication.h"
#include "casing/CasingConnectionSelectorModel.h"
#include "casing/gui/CCasingConnectionSelector.h"
#include "document/ProjectDocument.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kSelectorBenchTables = 12;
constexpr int kSelectorBenchRows = 60;

// A program folder with twelve buttress-like tables of 60 sizes each.
std::string SelectorBenchFolder() {
    static const std::string folder = [] {
        const std::filesystem::path root = std::filesystem::temp_directory_path() / "zz-bench-couplings";
        std::filesystem::create_directories(root / "Casing Couplings");
        for (int t = 0; t < kSelectorBenchTables; ++t) {
            const std::string name = "API BTC " + FormatInt(t);
            std::ofstream out(root / "Casing Couplings" / (name + ".txt"), std::ios::binary);
            out << "Type\tThreaded and Coupled\tSeal\tThread compound\tName\t" << name << "\r\n";
            out << "OD\tWeight\tID\tW\tWc\tL\tE1\tL1\td1\r\n";
            for (int r = 0; r < kSelectorBenchRows; ++r) {
                const double od = 4.5 + 0.25 * (r / 4);
                const double id = od - 0.5 - 0.1 * (r % 4);
                out << FormatFixed(od, 3) << '\t' << FormatFixed(10.0 + r, 1) << '\t' << FormatFixed(id, 3) << '\t'
                    << FormatFixed(od + 1.0, 3) << '\t' << FormatFixed(od + 0.5, 3) << "\t-\t-\t-\t"
                    << FormatFixed(od - 0.25, 3) << "\r\n";
            }
        }
        return root.string();
    }();
    return folder;
}

void BenchProject(ProjectDocument& doc) {
    doc.ApplyInitialRecordValues();
    doc.m_materialGrades = BuiltInMaterialGrades();
    doc.m_strProgramFolder = SelectorBenchFolder();
}

void BM_TubularCalculatorOpen(benchmark::State& state) {
    BenchApplication();
    ProjectDocument doc;
    BenchProject(doc);
    for (auto _ : state) {
        CTubular_Calculator window(doc);
        window.resize(1280, 800);
        benchmark::DoNotOptimize(window.grab().width());
    }
}
BENCHMARK(BM_TubularCalculatorOpen)->Unit(benchmark::kMillisecond);

void BM_ConnectionSelectorOpen12Tables(benchmark::State& state) {
    BenchApplication();
    ProjectDocument doc;
    BenchProject(doc);
    for (auto _ : state) {
        CasingConnectionSelectorModel model(doc);
        model.m_strPipeOD = "9.625";
        model.m_nPipeGradeIndex = 4;
        CCasingConnectionSelector window(model);
        window.resize(1280, 800);
        benchmark::DoNotOptimize(window.grab().width());
        if (model.m_couplingGrid.Rows() != kSelectorBenchRows + 1)
            state.SkipWithError("the first table did not load");
    }
}
BENCHMARK(BM_ConnectionSelectorOpen12Tables)->Unit(benchmark::kMillisecond);

} // namespace
