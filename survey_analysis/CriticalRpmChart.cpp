#include "survey_analysis/CriticalRpmChart.h"

#include "document/MainWindowRecords.h"

#include <algorithm>
#include <cmath>

ChartSettings CriticalRpmChartSettings(const std::vector<VibrationSample>& samples,
                                       const std::vector<double>& criticalRpms) {
    ChartSettings chart;
    chart.title = "Critical RPM";
    chart.xAxis.title = "RPM";
    chart.yAxis.title = "Vibration";
    const char* names[] = {"Lateral Vib", "Axial Vib", "Torsional Vib"};
    const ChartColour colours[] = {ChartColourFromChannels(255, 255, 0, 230), ChartColourFromChannels(0, 255, 0, 230),
                                   ChartColourFromChannels(0, 0, 255, 230)};
    // The samples are not in speed order: each series is a cloud of markers.
    const int markers[] = {7, 5, 9}; // filled circle, square, triangle
    for (int s = 0; s < 3; ++s) {
        ChartSeries series;
        series.name = names[s];
        series.colour = colours[s];
        series.markersOnly = true;
        series.markerCode = markers[s];
        chart.series.push_back(std::move(series));
    }
    double largestRpm = -9999999.0;
    double largestVibration = -9999999.0;
    for (const VibrationSample& sample : samples) {
        const double values[] = {sample.m_dLateral, sample.m_dAxial, sample.m_dTorsional};
        for (int s = 0; s < 3; ++s) {
            chart.series[static_cast<size_t>(s)].x.push_back(sample.m_dRpm);
            chart.series[static_cast<size_t>(s)].y.push_back(values[s]);
        }
        largestRpm = std::max(largestRpm, sample.m_dRpm);
        // Every kind of reading stays on the chart, not the torsional alone.
        for (double value : values)
            largestVibration = std::max(largestVibration, std::fabs(value));
    }
    if (samples.empty()) {
        // The speeds come span by span, not in order: the largest sets the axis.
        largestRpm = criticalRpms.empty() ? 100.0 : *std::max_element(criticalRpms.begin(), criticalRpms.end());
        largestVibration = 100.0;
    }
    // Samples without a positive speed, or a last critical speed of 0 or
    // less, would give an axis that ends before it starts.
    if (!(largestRpm > 0.0))
        largestRpm = 100.0;
    chart.xAxis.autoRange = false;
    chart.xAxis.min = 0.0;
    chart.xAxis.max = 1.1 * largestRpm;
    chart.yAxis.autoRange = false;
    chart.yAxis.min = 0.0;
    chart.yAxis.max = largestVibration + 10.0;
    for (double rpm : criticalRpms) {
        ChartAnnotation start;
        start.kind = ChartAnnotationKind::LineStart;
        start.x = rpm;
        start.y = chart.yAxis.min;
        start.colour = ChartColourFromChannels(255, 0, 0, 150);
        ChartAnnotation end = start;
        end.kind = ChartAnnotationKind::LineEnd;
        end.y = chart.yAxis.max;
        chart.annotations.push_back(start);
        chart.annotations.push_back(end);
    }
    return chart;
}
