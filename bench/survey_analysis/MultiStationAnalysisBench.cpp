// The multi-station analysis window's work without the window: opening on
// 1,000 raw stations (station grid, short-collar pass, QC colours, positions)
// and "Calculate MSA" on 5,000 with the default ranges (401 bias and 1001
// scale-factor candidates) and its least-squares data file.
#include "document/ProjectDocument.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "survey_analysis/MultiStationAnalysis.h"
#include "tests/survey_analysis/MsaRawStations.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Answers every message with OK.
class MsaBenchAnswers : public ScriptedUserInterface {
public:
    MsaBenchAnswers() : ScriptedUserInterface([](const std::string&) {}) { m_previous = SetUserInterface(this); }
    ~MsaBenchAnswers() override { SetUserInterface(m_previous); }

private:
    IUserInterface* m_previous = nullptr;
};

void MsaBenchDocument(ProjectDocument& doc, int stations) {
    WriteMsaSearchCase(doc, stations, (std::filesystem::temp_directory_path() / "zz_bench_MSA_Data.xls").string());
}

void BM_OpenMultiStationAnalysis1000(benchmark::State& state) {
    MsaBenchAnswers answers;
    ProjectDocument doc;
    MsaBenchDocument(doc, 1000);
    for (auto _ : state) {
        MultiStationAnalysis msa(doc);
        msa.OnInitDialog();
        benchmark::DoNotOptimize(msa.m_stationGrid.Rows());
    }
}
BENCHMARK(BM_OpenMultiStationAnalysis1000)->Unit(benchmark::kMillisecond);

void BM_CalculateMsa5000(benchmark::State& state) {
    MsaBenchAnswers answers;
    ProjectDocument doc;
    MsaBenchDocument(doc, 5000);
    MultiStationAnalysis msa(doc);
    msa.OnInitDialog();
    for (auto _ : state)
        benchmark::DoNotOptimize(msa.OnCalculateMsa());
    std::filesystem::remove(doc.m_strMsaData);
}
BENCHMARK(BM_CalculateMsa5000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
