// Opening the chart window on a results chart of realistic size, 5 series of
// 3,000 points stored as texts (a missing point every 250), until its chart
// has painted its first frame at 1280 x 800: the window with its menu and
// tool bar, the chart built from the record, drawn on the screen. The target
// is 200 ms.
#include "charts/gui/CChartResults2.h"

#include "bench/charts/gui/WindowBenchSupport.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/chart/gui/ChartWidget.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QEvent>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int kSeries = 5;
constexpr int kPoints = 3000;
constexpr int kGapEvery = 250;

ChartFormat HookloadRecord()
{
    ChartFormat record;
    record.m_nChartType = 1;
    record.m_strTitle = "Drilling Hookloads";
    record.m_strXAxisTitle = "Hookload (klbs)";
    record.m_strYAxisTitle = "Measured Depth (ft)";
    record.m_dataRows.assign(kPoints + 1, std::vector<std::string>());
    record.m_dataRows[0].push_back("Depth (ft)");
    for (int s = 0; s < kSeries; ++s)
        record.m_dataRows[0].push_back("PU (klbs) @ CH 0.2" + std::to_string(s) + " OH 0.30");
    for (int k = 1; k <= kPoints; ++k) {
        const double depth = 5.0 * k;
        auto& row = record.m_dataRows[static_cast<size_t>(k)];
        row.push_back(FormatFixed(depth, 2));
        for (int s = 0; s < kSeries; ++s)
            row.push_back(k % kGapEvery == 0 ? std::string()
                                             : FormatFixed(50.0 * s + 20.0 * std::sin(depth / 900.0) + depth / 200.0, 2));
    }
    for (int s = 1; s <= kSeries; ++s) {
        auto& words = record.m_series[static_cast<size_t>(s)];
        words[ChartSeriesWord::kPointCount] = kPoints;
        words[ChartSeriesWord::kXColumn] = s;
        words[ChartSeriesWord::kYColumn] = 0;
        words[ChartSeriesWord::kVisible] = 1;
    }
    record.m_nSeriesCount = kSeries;
    record.m_nExtra[ChartOption::kSeriesLabelsShown] = 1;
    return record;
}

void BM_ChartWindowOpenToFirstFrame(benchmark::State& state)
{
    WindowBenchApplication();
    ChartFormat record = HookloadRecord();
    for (auto _ : state) {
        state.PauseTiming();
        record.m_bAutoScale = 1; // a first opening: random colours stored
        state.ResumeTiming();

        auto window = std::make_unique<CChartResults2>();
        window->m_pFormat = &record;
        window->resize(1280, 800);
        window->OnInitDialog();
        QWidget* screen = window->Chart()->findChild<QChartView*>()->viewport();
        if (!ShowUntilFirstPaint(*window, *screen))
            state.SkipWithError("the chart never painted");

        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChartWindowOpenToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
