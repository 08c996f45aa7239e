// Saving and opening a full project with a 5,000-station survey listing.
#include "document/ProjectDocument.h"
#include "project/ProjectFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

// The test fixture that fills every section of a project.
#include "tests/project/FullProjectFixture.cpp"

namespace {

std::unique_ptr<ProjectDocument> BenchProject() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    FillFullProject(*doc, 5000);
    return doc;
}

void BM_ProjectFileSave(benchmark::State& state) {
    auto doc = BenchProject();
    doc->m_strProjectPath = (std::filesystem::temp_directory_path() / "zz-bench-save.peng").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveProjectFile(*doc));
    std::filesystem::remove(doc->m_strProjectPath);
}
BENCHMARK(BM_ProjectFileSave)->Unit(benchmark::kMillisecond);

void BM_ProjectFileOpen(benchmark::State& state) {
    auto source = BenchProject();
    source->m_strProjectPath = (std::filesystem::temp_directory_path() / "zz-bench-open.peng").string();
    SaveProjectFile(*source);
    for (auto _ : state) {
        auto doc = std::make_unique<ProjectDocument>();
        doc->m_strProjectPath = source->m_strProjectPath;
        benchmark::DoNotOptimize(LoadProjectFile(*doc));
    }
    std::filesystem::remove(source->m_strProjectPath);
}
BENCHMARK(BM_ProjectFileOpen)->Unit(benchmark::kMillisecond);

} // namespace
