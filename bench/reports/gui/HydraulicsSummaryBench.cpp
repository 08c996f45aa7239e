// The standalone hydraulics summary of a run with 20 flow rates and a string
// of 50 components: the text pages, the pump-pressure and ECD charts
// rendered unseen by the results-chart window, and the PDF written with the
// Qt print kit.

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "reports/HydraulicsSummary.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kSummaryFlowRates = 20;
constexpr int kSummaryComponents = 50;

// A results file of depths and one column per flow rate.
void WriteSummaryBenchResults(const std::string& path, const std::string& quantity, double base) {
    std::ofstream out(path, std::ios::binary);
    out << "Depth (ft)";
    for (int f = 1; f <= kSummaryFlowRates; ++f)
        out << '\t' << quantity << "@" << FormatFixed(200.0 + 20.0 * f, 2) << "(gpm)";
    out << "\r\n";
    for (int r = 0; r <= 100; ++r) {
        out << FormatFixed(100.0 * r, 2);
        for (int f = 1; f <= kSummaryFlowRates; ++f)
            out << '\t' << FormatFixed(base + 0.02 * r * f, 2);
        out << "\r\n";
    }
}

void FillSummaryBenchProject(ProjectDocument& doc, const std::string& folder) {
    doc.m_strTempFolder = folder + "/";
    doc.m_strLogoFile.clear();
    for (std::string* file : {&doc.m_strSsResults, &doc.m_strHydResults, &doc.m_strEcdSsResults})
        std::ofstream(*file = folder + "/" + *file) << "Depth\r\n";
    doc.m_strSppResults = folder + "/SPP_Results.xls";
    doc.m_strEcdResults = folder + "/ECD_Results.xls";
    WriteSummaryBenchResults(doc.m_strSppResults, "SPP(psi)", 1500.0);
    WriteSummaryBenchResults(doc.m_strEcdResults, "ECD(ppg)", 10.0);
    doc.m_strSppBmp = folder + "/SPP.bmp";
    doc.m_strEcdBmp = folder + "/ECD.bmp";
    doc.m_strHydDiagResults = folder + "/Hyd_Diag_Results.xls";
    std::ofstream diag(doc.m_strHydDiagResults, std::ios::binary);
    diag << "20\t\r\n\t###\t\r\nDepth\t10000.00\t\r\n\r\nBit";
    for (int f = 0; f < kSummaryFlowRates * 12; ++f)
        diag << '\t' << FormatFixed(100.0 + f, 2);
    diag << "\t\r\n\r\n\r\n";
    diag.close();

    EngineeringPageData& page = doc.m_engineeringPage;
    page.m_flowRateGrid.SetRows(kSummaryFlowRates + 1);
    page.m_ecdAtDepthGrid.SetCols(kSummaryFlowRates + 1);
    for (int f = 1; f <= kSummaryFlowRates; ++f) {
        const std::string rate = FormatFixed(200.0 + 20.0 * f, 2);
        page.m_flowRateGrid.SetTextMatrix(f, 1, rate);
        page.m_resultFlowRates.push_back(rate);
        for (int r = 0; r < 5; ++r)
            page.m_ecdAtDepthGrid.SetTextMatrix(r, f, FormatFixed(10.0 * r + f, 2));
    }
    page.m_nResultFlowRateIndex = 0;
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    string.SetRows(kSummaryComponents + 1);
    page.m_sectionResultsGrid.SetRows(kSummaryComponents + 3);
    for (int k = 1; k <= kSummaryComponents; ++k) {
        string.SetTextMatrix(k, 1, "Component " + FormatInt(k));
        string.SetTextMatrix(k, 2, "5.000");
        page.m_sectionResultsGrid.SetTextMatrix(k, 1, "Component " + FormatInt(k));
        for (int c = 2; c < page.m_sectionResultsGrid.Cols(); ++c)
            page.m_sectionResultsGrid.SetTextMatrix(k, c, FormatFixed(k * 1.5 + c, 2));
    }
}

void BM_HydraulicsSummaryWithCharts(benchmark::State& state) {
    BenchApplication();
    InstallResultsChartViewer();
    QtPrintKit kit;
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("bench-hyd-summary-" + FormatInt(getpid()))).string();
    std::filesystem::create_directories(folder);
    auto doc = std::make_unique<ProjectDocument>();
    FillSummaryBenchProject(*doc, folder);
    for (auto _ : state)
        if (!WriteHydraulicsSummary(*doc, 0, nullptr))
            state.SkipWithError("the summary was not written");
    const std::string pdf = folder + "/Hydraulics Summary.pdf";
    state.counters["KB"] = std::filesystem::exists(pdf) ? static_cast<double>(std::filesystem::file_size(pdf)) / 1e3 : 0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HydraulicsSummaryWithCharts)->Unit(benchmark::kMillisecond);

} // namespace
