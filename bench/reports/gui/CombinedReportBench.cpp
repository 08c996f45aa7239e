// File > Print Reports of a full project, from the closed selection window to
// the written PDF: the hydraulics fixture well run through Calculate >
// Hydraulics (five flow rates, two tripping speeds) with the results of a
// torque-and-drag run with centralisers beside it; every section of the
// report type ticked, with cover, header and footer. The Torque and Drag
// report holds 17 picture pages (15 result charts, plan and section view)
// and the Hydraulics report 9 (six result charts, the minimum-flow chart,
// plan and section view), each rendered unseen by the results-chart window
// at 1600 x 1024, and the whole written with the Qt print kit.

#include "base/LocaleFreeNumbers.h"
#include "bench/support/SilentUserInterface.h"
#include "bench/support/gui/BenchApplication.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "reports/CombinedReport.h"
#include "reports/ReportSelection.h"
#include "tests/reports/CombinedReportFixture.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

void BM_CombinedReportAllSections(benchmark::State& state) {
    BenchApplication();
    InstallResultsChartViewer();
    QtPrintKit kit;
    SilentUserInterface ui;
    IUserInterface* previous = SetUserInterface(&ui);
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("bench-combined-report-" + FormatInt(getpid()))).string();
    std::filesystem::create_directories(folder);
    auto doc = std::make_unique<ProjectDocument>();
    const int type = static_cast<int>(state.range(0));
    if (!FillCombinedReportProject(*doc, folder))
        state.SkipWithError("the hydraulics run did not complete");
    const std::string pdf = folder + "/Engineering_Report.pdf";
    for (auto _ : state) {
        OnPrintReports(*doc, [type](ReportSelection& s) {
            s.m_nReportType = type;
            s.OnSelectAll();
            s.m_nBoxes[ReportFlag::kIncludeCover] = 1;
            s.m_nBoxes[ReportFlag::kIncludeHeader] = 1;
            s.m_nBoxes[ReportFlag::kIncludeFooter] = 1;
            s.OnPrint();
        });
        if (!std::filesystem::exists(pdf))
            state.SkipWithError("the report was not written");
    }
    state.SetLabel(type == kReportTorqueDrag ? "Torque and Drag, 17 picture pages" : "Hydraulics, 9 picture pages");
    state.counters["KB"] =
        std::filesystem::exists(pdf) ? static_cast<double>(std::filesystem::file_size(pdf)) / 1e3 : 0;
    SetUserInterface(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CombinedReportAllSections)->Arg(kReportHydraulics)->Arg(kReportTorqueDrag)->Unit(benchmark::kMillisecond);

} // namespace
