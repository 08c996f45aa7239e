#include "charts/FixedLookChart.h"

ChartSettings FixedLookChart() {
    ChartSettings chart;
    chart.backgroundColour = kFixedLookBackground;
    chart.gridMode = kChartGridLinesOn;
    chart.xAxis.autoRange = true;
    chart.yAxis.autoRange = true;
    return chart;
}
