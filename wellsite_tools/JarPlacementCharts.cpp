#include "wellsite_tools/JarPlacementCharts.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/ChartAnnotationCodes.h"
#include "charts/FixedLookChart.h"
#include "wellsite_tools/JarPlacementModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr int kJarTotalLengthColumn = 9;
constexpr int kJarMarkerLineKind = 0; // thin solid

// The flow rate the pump open force sweep runs to when the drilling data
// shows none: a typical full rate in each flow unit.
double DefaultSweepFlow(int flowUnit) {
    switch (flowUnit) {
    case 2: return 4400.0;
    case 3: return 1.0;
    case 4: return 7500.0;
    default: return 1000.0;
    }
}

std::string ChartWeightUnit(int weightUnit) {
    switch (weightUnit) {
    case 2: return "tons";
    case 3: return "kdaN";
    default: return "klbs";
    }
}

std::string ChartLengthUnit(int lengthUnit) {
    switch (lengthUnit) {
    case 1: return "ft";
    case 2: return "UsFt";
    default: return "m";
    }
}

ChartSettings JarringChart(const JarPlacementModel& model, const JarSweepChartData& data, const char* loadName) {
    const std::string weight = model.WeightLabel();
    const bool hookload = model.Snapshot().m_nJarChoice == 1;
    ChartSettings chart = FixedLookChart();
    chart.xAxis.title = (hookload ? std::string("Hookload ") : std::string(loadName)) + weight;
    chart.yAxis.title = "Impact @ Jar" + weight;
    chart.yAxis.colour = kJarImpactTitleColour;
    ChartAxisSettings impulseAxis;
    impulseAxis.title = "Impulse @ Jar" + model.ImpulseLabel();
    impulseAxis.colour = kJarImpulseTitleColour;
    chart.extraYAxes.push_back(impulseAxis);

    ChartSeries impact;
    impact.name = "Impact";
    impact.colour = kJarCurveColour;
    ChartSeries impulse;
    impulse.name = "Impulse";
    impulse.colour = kJarImpulseColour;
    impulse.yAxis = 1;
    for (const auto& point : data.impact) {
        impact.x.push_back(point[0]);
        impact.y.push_back(point[1]);
    }
    for (const auto& point : data.impulse) {
        impulse.x.push_back(point[0]);
        impulse.y.push_back(point[1]);
    }
    chart.series = {impact, impulse};

    chart.xAxis.autoRange = false;
    chart.xAxis.max = data.maxX;
    chart.yAxis.autoRange = false;
    chart.yAxis.min = 0.0;
    chart.yAxis.max = data.maxImpact;
    chart.extraYAxes[0].autoRange = false;
    chart.extraYAxes[0].min = 0.0;
    chart.extraYAxes[0].max = data.maxImpulse;
    return chart;
}

} // namespace

ChartSettings BuildPumpOpenForceChart(const JarPlacementModel& model) {
    const WellsiteSnapshot& snapshot = model.Snapshot();
    const GridModel& drilling = model.DrillingDataGrid();
    ChartSettings chart = FixedLookChart();
    chart.xAxis.title = drilling.TextMatrix(3, 0);
    chart.yAxis.title = "Pump Open Force " + model.WeightLabel();

    double flow = model.DrillingFlowRate();
    double largestFlow = 0.0;
    const TextRows& rates = snapshot.FlowRateNumbers();
    for (std::size_t r = 1; r < rates.size(); ++r)
        largestFlow = std::max(largestFlow, CAtof(TextRowsCell(rates, static_cast<int>(r), 1)));
    if (flow <= 0.0) {
        flow = DefaultSweepFlow(snapshot.m_nFlowUnit);
        largestFlow = flow;
    }
    const double area = model.JarRow() >= 0 ? snapshot.PropertyNumber(model.JarRow(), 9) : 0.0;
    if (area <= 0.0)
        return chart;
    ChartSeries series = MissingPointsSeries("Pump Open Force", kJarCurveColour, 0, kJarPumpOpenForcePoints);
    for (int i = 0; i < kJarPumpOpenForcePoints; ++i) {
        const double q = i * largestFlow / (kJarPumpOpenForcePoints - 1);
        series.x[static_cast<std::size_t>(i)] = q;
        series.y[static_cast<std::size_t>(i)] = model.PumpOpenForceAt(q);
    }
    chart.series.push_back(std::move(series));
    if (largestFlow > flow)
        SetVerticalMarkerLine(chart, 0, flow, {}, kJarMarkerLineKind, kJarMarkerColour);
    return chart;
}

ChartSettings BuildNeutralPointChart(const JarPlacementModel& model) {
    const WellsiteSnapshot& snapshot = model.Snapshot();
    ChartSettings chart = FixedLookChart();
    chart.xAxis.title = "WOB (" + ChartWeightUnit(snapshot.m_nWeightUnit) + ")";
    chart.yAxis.title = "MD (" + ChartLengthUnit(snapshot.m_nLengthUnit) + ")";
    // Depths are handed negated: the axis shows them growing downward.
    chart.yAxis.inverted = true;

    const double sf1 = snapshot.m_dJarSafetyFactor1;
    const double sf2 = snapshot.m_dJarSafetyFactor2;
    const double factors[5] = {1.0, (100.0 - sf1) / 100.0, (100.0 - sf2) / 100.0, (100.0 + sf1) / 100.0,
                               (100.0 + sf2) / 100.0};
    const std::string names[5] = {"Neutral Point", "-" + FormatFixed(sf1, 0) + "%", "-" + FormatFixed(sf2, 0) + "%",
                                  FormatFixed(sf1, 0) + "%", FormatFixed(sf2, 0) + "%"};

    const double step = snapshot.m_nLengthUnit == 3 ? 30.0 : 100.0;
    const double holeDepth = model.HoleDepth();
    const double steps = holeDepth > 0.0 ? std::ceil(holeDepth / step) : 0.0;
    const int points = steps < 1e6 ? static_cast<int>(steps) + 1 : 0;
    const int jarRow = model.JarRow();
    const double jarTotalLength =
        jarRow >= 0 ? CAtof(TextRowsCell(snapshot.DrillStringNumbers(), jarRow, kJarTotalLengthColumn)) : 0.0;
    if (jarRow < 0 || jarTotalLength <= 0.0 || points < 2) {
        for (int s = 0; s < 5; ++s)
            chart.series.push_back(MissingPointsSeries(names[s], kJarCurveColour, 0, 0));
        return chart;
    }
    for (int s = 0; s < 5; ++s)
        chart.series.push_back(
            MissingPointsSeries(names[s], kJarCurveColour, 0, static_cast<std::size_t>(points)));
    double largest = 0.0;
    double depth = 0.0;
    for (int i = 0; i < points; ++i) {
        // The last step stops at the hole depth, and the weight is the one
        // for the bit standing there.
        const double w = model.CalcBuoyedWeightToHeight(jarTotalLength, depth);
        largest = std::max(largest, w);
        for (int s = 0; s < 5; ++s) {
            chart.series[static_cast<std::size_t>(s)].x[static_cast<std::size_t>(i)] = factors[s] * w;
            chart.series[static_cast<std::size_t>(s)].y[static_cast<std::size_t>(i)] = -depth;
        }
        depth = std::min(holeDepth, depth + step);
    }
    chart.xAxis.autoRange = false;
    chart.xAxis.min = 0.0;
    chart.xAxis.max = 1.5 * largest;
    chart.yAxis.autoRange = false;
    chart.yAxis.min = -holeDepth;
    chart.yAxis.max = 0.0;

    int counter = 0;
    FillBetweenSeries(chart, 0, 1, kJarNeutralBandColour, counter);
    FillBetweenSeries(chart, 0, 3, kJarNeutralBandColour, counter);
    FillBetweenSeries(chart, 1, 2, kJarCautionBandColour, counter);
    FillBetweenSeries(chart, 3, 4, kJarCautionBandColour, counter);
    FillBetweenSeries(chart, 2, kJarFillToLeftEdge, kJarSafeBandColour, counter);
    FillBetweenSeries(chart, 4, kJarFillToRightEdge, kJarSafeBandColour, counter);
    return chart;
}

void FillBetweenSeries(ChartSettings& chart, int a, int b, ChartColour colour, int& counter) {
    if (a < 0 || a >= static_cast<int>(chart.series.size()) || b >= static_cast<int>(chart.series.size()))
        return;
    const ChartSeries& first = chart.series[static_cast<std::size_t>(a)];
    const std::size_t points = std::min(first.x.size(), first.y.size());
    if (points == 0)
        return;
    std::vector<std::array<double, 2>> partners(points);
    for (std::size_t i = 0; i < points; ++i) {
        if (b >= 0) {
            const ChartSeries& second = chart.series[static_cast<std::size_t>(b)];
            partners[i] = {i < second.x.size() ? second.x[i] : kChartMissingValue,
                           i < second.y.size() ? second.y[i] : kChartMissingValue};
        } else {
            partners[i] = {b == kJarFillToLeftEdge ? 0.0 : kJarFillRightEdgeX, first.y[i]};
        }
        AddChartAnnotation(chart, counter, i == 0 ? kAnnotationPolygonStart : kAnnotationPolygonCorner, first.x[i],
                           first.y[i], colour, {});
    }
    for (std::size_t i = points; i-- > 0;)
        AddChartAnnotation(chart, counter, i == 0 ? kAnnotationPolygonClose : kAnnotationPolygonCorner,
                           partners[i][0], partners[i][1], colour, {});
}

ChartSettings BuildJarringUpChart(const JarPlacementModel& model) {
    const JarSweepChartData& data = model.JarringUpChart();
    ChartSettings chart = JarringChart(model, data, "OverPull ");
    chart.xAxis.min = data.minX;
    // The overpull the sweep was set from (500 when the project has none):
    // a sweep to twice the project's overpull passes it and marks it.
    if (data.largestSurfaceLoad > data.marker)
        SetVerticalMarkerLine(chart, 0, data.marker, {}, kJarMarkerLineKind, kJarMarkerColour);
    return chart;
}

ChartSettings BuildJarringDownChart(const JarPlacementModel& model) {
    const JarSweepChartData& data = model.JarringDownChart();
    ChartSettings chart = JarringChart(model, data, "Slack Off ");
    chart.xAxis.min = data.axisStart;
    int counter = 0;
    const double b = data.bandEdge;
    const double e = data.bandOtherEdge;
    AddChartAnnotation(chart, counter, kAnnotationPolygonStart, b, 0.0, kJarBuckledEdgeColour, {});
    AddChartAnnotation(chart, counter, kAnnotationPolygonCorner, b, data.maxImpact, kJarBuckledEdgeColour, {});
    AddChartAnnotation(chart, counter, kAnnotationPolygonCorner, e, data.maxImpact, kJarBuckledEdgeColour, {});
    AddChartAnnotation(chart, counter, kAnnotationPolygonClose, e, 0.0, kJarBuckledFillColour, {});
    return chart;
}
