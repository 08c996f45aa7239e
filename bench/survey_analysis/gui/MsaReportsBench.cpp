// Both reports of the multi-station analysis window on 1,000 stations after
// "Calculate MSA", with all eight charts ticked: the eight chart pictures
// (1600 x 800) rendered, the PDF report laid out and written, and the
// workbook built and saved.
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "survey_analysis/MultiStationAnalysis.h"
#include "survey_analysis/gui/SurveyAnalysisWindows.h"
#include "tests/survey_analysis/MsaRawStations.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Answers every message with OK and opens nothing.
class MsaReportBenchAnswers : public ScriptedUserInterface {
public:
    MsaReportBenchAnswers() : ScriptedUserInterface([](const std::string&) {}) {
        m_previous = SetUserInterface(this);
    }
    ~MsaReportBenchAnswers() override { SetUserInterface(m_previous); }

private:
    IUserInterface* m_previous = nullptr;
};

void RunMsaReportBench(benchmark::State& state, bool pdf) {
    BenchApplication();
    QtPrintKit kit;
    InstallSurveyAnalysisWindows(nullptr);
    MsaReportBenchAnswers answers;
    std::string folder = (std::filesystem::temp_directory_path() / "zz-msa-report-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    folder += "/";
    ProjectDocument doc;
    doc.m_strTempFolder = folder;
    WriteMsaSearchCase(doc, 1000, folder + "MSA_Data.xls");
    MultiStationAnalysis msa(doc);
    msa.OnInitDialog();
    msa.OnCalculateMsa();
    for (auto _ : state) {
        const bool written = pdf ? msa.OnPrintPdfReport() : msa.OnPrintExcelReport();
        if (!written) {
            state.SkipWithError("the report was not written");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_MsaPdfReport1000(benchmark::State& state) {
    RunMsaReportBench(state, true);
}
BENCHMARK(BM_MsaPdfReport1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MsaExcelReport1000(benchmark::State& state) {
    RunMsaReportBench(state, false);
}
BENCHMARK(BM_MsaExcelReport1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
