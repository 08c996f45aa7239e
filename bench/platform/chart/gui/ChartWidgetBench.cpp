// Drawing a results chart of realistic size: 5 series of 3,000 points, each
// with a missing point every 250 points (so 12 pieces a series), into a
// 1280 x 800 picture. The chart window has 200 ms for a whole opening.
#include "platform/chart/gui/ChartWidget.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

constexpr int kSeries = 5;
constexpr int kPoints = 3000;
constexpr int kGapEvery = 250;

QApplication& ChartBenchApplication()
{
    static int argc = 1;
    static char name[] = "chart-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

ChartSettings DepthChartWithGaps()
{
    ChartSettings settings;
    settings.title = "Hookload";
    settings.xAxis.title = "Hookload (klbs)";
    settings.yAxis.title = "Depth (ft)";
    settings.yAxis.inverted = true;
    for (int s = 0; s < kSeries; ++s) {
        ChartSeries series;
        series.name = "Series " + std::to_string(s);
        series.colour = 0xFF000000u | (0x3Fu << (4 * s));
        series.lineStyle = 9 + (s == 0 ? 0 : 6 + s);
        for (int k = 0; k < kPoints; ++k) {
            const double depth = 5.0 * k;
            const bool missing = k % kGapEvery == kGapEvery - 1;
            series.x.push_back(missing ? kChartMissingValue : 50.0 * s + 20.0 * std::sin(depth / 900.0) + depth / 200.0);
            series.y.push_back(missing ? kChartMissingValue : -depth);
        }
        settings.series.push_back(std::move(series));
    }
    return settings;
}

void BuildAndDrawRepeatedly(benchmark::State& state, const ChartSettings& settings)
{
    ChartBenchApplication();
    ChartWidget chart;
    chart.resize(1280, 800);
    for (auto _ : state) {
        chart.SetSettings(settings);
        QImage picture = chart.RenderImage(QSize(1280, 800));
        benchmark::DoNotOptimize(picture.bits());
    }
}

// Settings handed over and the picture drawn: what an opening costs.
void BM_ChartBuildAndDraw1280x800(benchmark::State& state)
{
    BuildAndDrawRepeatedly(state, DepthChartWithGaps());
}
BENCHMARK(BM_ChartBuildAndDraw1280x800)->Unit(benchmark::kMillisecond);

// Drawing alone, as after a zoom or a dragged label.
void BM_ChartDraw1280x800(benchmark::State& state)
{
    ChartBenchApplication();
    ChartWidget chart;
    chart.resize(1280, 800);
    chart.SetSettings(DepthChartWithGaps());
    for (auto _ : state) {
        QImage picture = chart.RenderImage(QSize(1280, 800));
        benchmark::DoNotOptimize(picture.bits());
    }
}
BENCHMARK(BM_ChartDraw1280x800)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The worst kind of data for a chart that splits lines at missing points:
// every third point missing, so 1,000 pieces in each of the 5 series.
void BM_ChartBuildAndDrawEveryThirdMissing(benchmark::State& state)
{
    ChartBenchApplication();
    ChartSettings settings = DepthChartWithGaps();
    for (ChartSeries& series : settings.series)
        for (std::size_t k = 2; k < series.x.size(); k += 3)
            series.x[k] = kChartMissingValue;
    BuildAndDrawRepeatedly(state, settings);
}
BENCHMARK(BM_ChartBuildAndDrawEveryThirdMissing)->Unit(benchmark::kMillisecond);

} // namespace
