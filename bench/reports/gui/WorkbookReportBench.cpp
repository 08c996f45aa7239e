// A full torque-and-drag workbook report: every section of the type ticked
// (drill string, engineering inputs, thirteen results tables, the standoff
// table and both survey listings on the report sheet) and every chart sheet
// (fifteen results charts rendered unseen by the results-chart window from
// files of 5 series and 3,000 rows at 1600 x 1024, the plan and section
// views of a 500-station well), the whole saved as one .xlsx.

#include "base/LocaleFreeNumbers.h"
#include "bench/support/BenchResultsFiles.h"
#include "bench/support/gui/BenchApplication.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "platform/spreadsheet/Workbook.h"
#include "reports/WorkbookReport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kWorkbookBenchSeries = 5;
constexpr int kWorkbookBenchRows = 3000;
constexpr int kWorkbookBenchStations = 500;

// A project whose torque-and-drag results files, standoff data and surveys
// all exist, every report section ticked.
std::unique_ptr<ProjectDocument> WorkbookBenchProject(const std::filesystem::path& folder) {
    auto doc = std::make_unique<ProjectDocument>();
    ProjectDocument& p = *doc;
    p.ApplyInitialRecordValues();
    p.m_strTempFolder = folder.string() + "/";
    p.m_strLogoFile.clear();
    p.m_nReportSections.fill(1);
    for (std::string* file :
         {&p.m_strTndHlResults, &p.m_strTndHlOffBtmSsResults, &p.m_strTndHlOnBtmSsResults, &p.m_strTndTqResults,
          &p.m_strTndTqSsResults, &p.m_strTndCombHlResults, &p.m_strTndCombTqResults, &p.m_strTndApWobResults,
          &p.m_strTndApWobSsResults, &p.m_strTndApOpResults, &p.m_strTndApOpSsResults, &p.m_strTndSfResults,
          &p.m_strTndStretchResults, &p.m_strTndWrapsResults, &p.m_strStandoffData}) {
        *file = (folder / *file).string();
        WriteBenchChartResults(*file, kWorkbookBenchSeries, kWorkbookBenchRows);
    }
    for (std::string* image : {&p.m_strStandoffBmp, &p.m_strHlBmp, &p.m_strTenOffBmp, &p.m_strTenOnBmp, &p.m_strTqBmp,
                               &p.m_strTqssBmp, &p.m_strCombhlBmp, &p.m_strCombtqBmp, &p.m_strAppwobBmp,
                               &p.m_strAppwobssBmp, &p.m_strAppopBmp, &p.m_strAppopssBmp, &p.m_strSfBmp,
                               &p.m_strStretchBmp, &p.m_strWrapsBmp, &p.m_strPlanBmp, &p.m_strSectBmp})
        *image = (folder / *image).string();
    // A well building 3 degrees per 100 ft to 60 degrees, then holding.
    SurveyTable& stations = p.m_surveysPage.m_actualSurveys;
    stations.assign(1, {});
    double inc = 0.0, tvd = 0.0, north = 0.0;
    for (int k = 0; k < kWorkbookBenchStations; ++k) {
        const double md = k * 30.0;
        if (k > 0) {
            const double next = std::min(60.0, inc + 0.9);
            const double mean = (inc + next) / 2.0 * M_PI / 180.0;
            tvd += 30.0 * std::cos(mean);
            north += 30.0 * std::sin(mean);
            inc = next;
        }
        stations.push_back({FormatInt(k + 1), FormatFixed(md, 2), FormatFixed(inc, 2), "45.00", FormatFixed(tvd, 2),
                            FormatFixed(north * 0.7071, 2), FormatFixed(north * 0.7071, 2), FormatFixed(north, 2),
                            "0.00", k > 0 && inc < 60.0 ? "3.00" : "0.00", "0.00", "0.00"});
    }
    p.m_surveysPage.m_wellPlan = stations;
    return doc;
}

void BM_FullTorqueDragWorkbook(benchmark::State& state) {
    BenchApplication();
    InstallResultsChartViewer();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-workbook-report-" + FormatInt(getpid()));
    std::filesystem::create_directories(folder);
    std::unique_ptr<ProjectDocument> doc = WorkbookBenchProject(folder);
    const std::string path = (folder / "Engineering_Report.xlsx").string();
    int sheets = 0;
    for (auto _ : state) {
        Workbook book;
        BuildWorkbookReport(*doc, kWorkbookTorqueDragReport, book);
        if (!book.Save(path))
            state.SkipWithError("the workbook was not saved");
        sheets = static_cast<int>(book.Sheets().size());
    }
    state.counters["chart sheets"] = sheets - 1;
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1.0e6;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullTorqueDragWorkbook)->Unit(benchmark::kMillisecond);

} // namespace
