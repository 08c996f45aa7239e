// File > Print Report of the jar placement window on a deep well: a 30,000 ft
// string of seven components over 3,000 survey stations, its four charts
// written as 1500 x 800 pictures, and the report of about five A4 pages (the
// data blocks, four chart pictures, the 100-row results table and the drill
// string summary) laid out and written as a PDF.
#include "wellsite_tools/gui/CJarPlacement.h"

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <QAction>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kJarBenchStations = 3000;

void SetJarBenchRow(GridModel& grid, int row, const std::vector<std::string>& cells) {
    for (int c = 0; c < static_cast<int>(cells.size()); ++c)
        grid.SetTextMatrix(row, c, cells[static_cast<std::size_t>(c)]);
}

std::unique_ptr<ProjectDocument> JarBenchDocument(const std::string& tempFolder) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_strTempFolder = tempFolder;
    doc->m_strProjectName = "Deep well";
    SurveyTable listing = {{"", "MD", "Inc", "Azi", "TVD", "N", "E"}};
    double tvd = 0.0;
    for (int k = 0; k < kJarBenchStations; ++k) {
        const double md = 10.0 * k;
        const double inclination = md < 3000.0 ? 0.0 : std::min(60.0, (md - 3000.0) * 0.03);
        tvd += k == 0 ? 0.0 : 10.0 * std::cos(inclination * 3.141592654 / 180.0);
        listing.push_back({FormatInt(k + 1), FormatFixed(md, 2), FormatFixed(inclination, 2), "30",
                           FormatFixed(tvd, 2), "0", "0"});
    }
    doc->m_surveysPage.m_actualSurveys = listing;
    GridModel& string = doc->m_drillStringPage.m_drillStringGrid;
    string.SetRows(9);
    SetJarBenchRow(string, 1, {"1", "Bit", "8.5", "2.5", "", "", "100", "0", "1", "1", "0"});
    SetJarBenchRow(string, 2, {"2", "Collars", "6.5", "2.8125", "", "", "91.8", "9", "299", "300", "0"});
    SetJarBenchRow(string, 3, {"3", "Jar", "6.5", "2.75", "", "", "92", "11", "30", "330", "0"});
    SetJarBenchRow(string, 4, {"4", "Accelerator", "6.5", "2.75", "", "", "92", "12", "30", "360", "0"});
    SetJarBenchRow(string, 5, {"5", "HWDP", "5", "3", "", "", "49.3", "10", "900", "1260", "0"});
    SetJarBenchRow(string, 6, {"6", "Drill pipe", "5", "4.276", "", "", "19.5", "10", "28740", "30000", "0"});
    GridModel& geometry = doc->m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(4);
    SetJarBenchRow(geometry, 1, {"1", "1", "12000", "", "8.835", "9.625"});
    SetJarBenchRow(geometry, 2, {"2", "0", "30000", "", "8.5", ""});
    auto& records = doc->m_drillStringPage.m_componentRecords;
    records[1][ComponentRecord::kFirstPropertySlot + 2] = "0.75"; // bit TFA
    records[3][ComponentRecord::kFirstPropertySlot + 8] = "10";   // pump open area
    records[3][ComponentRecord::kFirstPropertySlot + 9] = "8";    // jar stroke
    records[4][ComponentRecord::kFirstPropertySlot + 5] = "6";    // accelerator stroke
    doc->m_drillStringPage.m_strMudWeight = "11";
    GridModel& flow = doc->m_engineeringPage.m_flowRateGrid;
    flow.SetRows(4);
    for (int r = 1; r <= 3; ++r)
        flow.SetTextMatrix(r, 1, FormatInt(450 + 50 * r));
    doc->m_engineeringPage.m_strWobRotating = "25";
    doc->m_engineeringPage.m_strOverpull = "150";
    doc->m_engineeringPage.m_strBlockWeight = "50";
    doc->m_engineeringPage.m_strTndCalcDepth = "30000";
    return doc;
}

void BM_JarPlacementPrintReport(benchmark::State& state) {
    BenchApplication();
    QtPrintKit kit;
    ScriptedUserInterface ui([](const std::string&) {});
    IUserInterface* previous = SetUserInterface(&ui);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("jar-report-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto doc = JarBenchDocument(folder.string() + "/");
    CJarPlacement window(*doc);
    window.setWindowState(Qt::WindowNoState);
    window.resize(1280, 800);
    for (auto _ : state)
        window.PrintReportAction()->trigger();
    state.counters["opened"] = static_cast<double>(ui.m_openedWithDesktop.size());
    SetUserInterface(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_JarPlacementPrintReport)->Unit(benchmark::kMillisecond);

} // namespace
