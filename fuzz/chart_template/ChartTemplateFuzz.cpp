// Chart > Load Template on any bytes as the chosen file, applied to a chart
// of three series. A refused file leaves the chart as it was; a template that
// applies saves a template that applies to the same look again (read, write,
// read again gives the same), and no axis range is "inf" or "nan".

#include "fuzz/common/FuzzChecks.h"
#include "fuzz/common/FuzzScratch.h"
#include "platform/chart/ChartSettings.h"
#include "platform/chart/ChartTemplate.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

ChartSettings TemplateFuzzChart() {
    ChartSettings chart;
    chart.title = "Drillers Hookloads";
    chart.xAxis.title = "Hookload (klbs)";
    chart.yAxis.title = "Depth (ft)";
    for (const char* name : {"Tripping In", "Tripping Out", "Rotating"}) {
        ChartSeries series;
        series.name = name;
        series.x = {100.0, 150.0};
        series.y = {0.0, 10000.0};
        chart.series.push_back(series);
    }
    return chart;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        FuzzScratch::WriteFile("input.ctf", std::string(reinterpret_cast<const char*>(data), size));
    ChartSettings chart = TemplateFuzzChart();
    const std::string before = ChartTemplateText(chart);
    if (!LoadChartTemplate(path, chart)) {
        FuzzCheck(ChartTemplateText(chart) == before, "a refused template changed the chart");
        return 0;
    }
    for (const ChartAxisSettings* axis : {&chart.xAxis, &chart.yAxis})
        FuzzCheck(std::isfinite(axis->min) && std::isfinite(axis->max), "an axis range is not a number");
    const std::string saved = FuzzScratch::Folder() + "saved.ctf";
    FuzzCheck(SaveChartTemplate(chart, saved), "the template could not be saved");
    ChartSettings reopened = TemplateFuzzChart();
    FuzzCheck(LoadChartTemplate(saved, reopened), "a saved template is refused");
    FuzzCheck(ChartTemplateText(reopened) == ChartTemplateText(chart), "a saved template applies as another look");
    return 0;
}
