// TAD Results > Drilling Charts > Hookloads on a results file of realistic
// size, 5 series of 3,000 depths: from the command to the chart window's
// first painted frame at 1280 x 800 (reading the file into the record, the
// overlays, handing the window its sources, building and drawing the chart).
// The target is 200 ms.
#include "charts/ResultsChartCommands.h"
#include "charts/gui/CChartResults2.h"
#include "charts/gui/ResultsChartViewer.h"

#include "bench/charts/gui/WindowBenchSupport.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/ui/gui/RunModal.h"

#include <QApplication>
#include <QChartView>
#include <QDialog>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kHookloadSeries = 5;
constexpr int kHookloadDepths = 3000;

TextRows HookloadFile()
{
    TextRows rows(1, std::vector<std::string>{"Depth (ft)"});
    const char* names[kHookloadSeries] = {"PU (klbs) @ CH 0.20 OH 0.30", "SO (klbs) @ CH 0.20 OH 0.30",
                                          "Rotating Off Bottom (klbs)", "Sin Buckling (klbs)", "Hel Buckling (klbs)"};
    for (const char* name : names)
        rows[0].push_back(name);
    for (int k = 0; k < kHookloadDepths; ++k) {
        const double depth = 10.0 * k;
        std::vector<std::string> row{FormatFixed(depth, 2)};
        for (int s = 0; s < kHookloadSeries; ++s)
            row.push_back(FormatFixed(40.0 + 30.0 * s + depth / 100.0 + 5.0 * std::sin(depth / 700.0), 2));
        rows.push_back(std::move(row));
    }
    return rows;
}

void BM_HookloadsCommandToFirstFrame(benchmark::State& state)
{
    WindowBenchApplication();
    auto doc = std::make_unique<ProjectDocument>();
    const std::string path = (std::filesystem::temp_directory_path() / "zz_bench_TND_HL_Results.xls").string();
    WriteTabbedFile(HookloadFile(), path);
    doc->m_strTndHlResults = path;
    InstallResultsChartViewer();
    bool painted = false;
    const ModalInterceptor previous = SetModalInterceptor([&painted](QDialog& dialog) {
        auto& window = dynamic_cast<CChartResults2&>(dialog);
        window.resize(1280, 800);
        FirstPaint paint;
        QWidget* screen = window.Chart()->findChild<QChartView*>()->viewport();
        screen->installEventFilter(&paint);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (!paint.painted && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        painted = paint.painted;
        screen->removeEventFilter(&paint);
        window.close();
        return static_cast<int>(QDialog::Accepted);
    });
    for (auto _ : state) {
        state.PauseTiming();
        doc->m_chartFormats[10].m_bAutoScale = 1; // every opening a first one
        state.ResumeTiming();
        RunResultsChartCommand(*doc, 32829);
        if (!painted)
            state.SkipWithError("the chart never painted");
    }
    SetModalInterceptor(previous);
    std::remove(path.c_str());
}
BENCHMARK(BM_HookloadsCommandToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
