// The "Import Survey" dialog opening on a file of 5,000 stations (ten
// columns each, as a survey tool's export holds them): the table copied into
// the dialog, both grids filled and sized, and the window painted on a
// 1280 x 800 screen. Above 2,000 rows the row range is not shaded.
#include "project/gui/CSurveyimport.h"

#include "engines/surveys/CSurveys.h"
#include "project/SurveyImportMapping.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kImportBenchRows = 5000;

QApplication& ImportBenchApplication() {
    static int argc = 1;
    static char name[] = "survey-import-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

TextRows ImportBenchTable() {
    TextRows table;
    table.push_back({"MD", "Inc", "Azi", "TVD", "NS", "EW", "VS", "DLS", "Tool", "Time"});
    for (int row = 1; row < kImportBenchRows; ++row) {
        const double md = 30.0 * row;
        table.push_back({std::to_string(md), std::to_string(0.01 * row), "45.25", std::to_string(md * 0.98),
                         "1234.56", "-987.65", "1500.00", "1.25", "MWD", "2024-05-01 12:00"});
    }
    table.emplace_back();
    return table;
}

void BM_SurveyImportDialogOpens5000Rows(benchmark::State& state) {
    ImportBenchApplication();
    const TextRows table = ImportBenchTable();
    QImage screen(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        SurveyImportMapping mapping(table, kImportBenchRows + 1, kActualSurveysListing, kSurveyImportDefaultColumns,
                                    1);
        mapping.OnInitDialog();
        CSurveyimport dialog(mapping);
        dialog.resize(725, 585);
        dialog.render(&screen);
        benchmark::DoNotOptimize(screen.bits());
    }
    state.counters["rows"] = kImportBenchRows;
}
BENCHMARK(BM_SurveyImportDialogOpens5000Rows)->Unit(benchmark::kMillisecond);

} // namespace
