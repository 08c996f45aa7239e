// Opening the multi-station analysis window on 1,000 raw stations: the
// station grid built, corrected and coloured, the window laid out and painted
// on a 1280 x 800 screen. A comparison chart of 5,000 stations, and the
// least-squares view of a search with the default ranges (401 bias and 1001
// scale-factor candidates), each built and painted at 1280 x 800.
#include "survey_analysis/gui/CMSA.h"

#include "survey_analysis/gui/CLSQView.h"
#include "survey_analysis/gui/CMSAChart.h"

#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/survey_analysis/MsaRawStations.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// Every message answered with OK, and a document of `stations` raw stations
// searched once (its least-squares data file in the temporary folder).
class MsaWindowBench {
public:
    explicit MsaWindowBench(int stations) {
        BenchApplication();
        m_previous = SetUserInterface(&m_answers);
        WriteMsaSearchCase(doc, stations,
                           (std::filesystem::temp_directory_path() / "zz_bench_gui_MSA_Data.xls").string());
    }
    ~MsaWindowBench() {
        std::filesystem::remove(doc.m_strMsaData);
        SetUserInterface(m_previous);
    }
    MultiStationAnalysis& Searched() {
        msa = std::make_unique<MultiStationAnalysis>(doc);
        msa->OnInitDialog();
        msa->OnCalculateMsa();
        return *msa;
    }

    ProjectDocument doc;
    std::unique_ptr<MultiStationAnalysis> msa;
    QImage screen{1280, 800, QImage::Format_ARGB32};

private:
    ScriptedUserInterface m_answers{[](const std::string&) {}};
    IUserInterface* m_previous = nullptr;
};

void BM_OpenMsaWindow1000(benchmark::State& state) {
    MsaWindowBench bench(1000);
    for (auto _ : state) {
        CMSA window(bench.doc);
        window.resize(1280, 800);
        window.render(&bench.screen);
    }
}
BENCHMARK(BM_OpenMsaWindow1000)->Unit(benchmark::kMillisecond);

void BM_HlComparisonChart5000(benchmark::State& state) {
    MsaWindowBench bench(5000);
    const MultiStationAnalysis& msa = bench.Searched();
    for (auto _ : state) {
        CMSAChart chart(MsaHlComparisonChart(msa), nullptr, false);
        chart.render(&bench.screen);
    }
}
BENCHMARK(BM_HlComparisonChart5000)->Unit(benchmark::kMillisecond);

void BM_LsqView(benchmark::State& state) {
    MsaWindowBench bench(100);
    const MultiStationAnalysis& msa = bench.Searched();
    for (auto _ : state) {
        CLSQView view(bench.doc.m_strMsaData, {msa.m_strBiasX, msa.m_strBiasY, msa.m_strBiasZ, msa.m_strScaleX,
                                               msa.m_strScaleY, msa.m_strScaleZ});
        view.resize(1280, 800);
        view.render(&bench.screen);
    }
}
BENCHMARK(BM_LsqView)->Unit(benchmark::kMillisecond);

} // namespace
