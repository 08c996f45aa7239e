/*
 * Turns the tables read from the SAG files into a grid and two charts, and takes critical speeds
 * and exports from that grid. Both charts share one builder, which differs only by graph column,
 * scale factor and series name. ReadCriticalRpms works on the grid rather than the tables, so it
 * depends on the headings and hidden columns that FillSagResultsGrid has set.
 */
#include "survey_analysis/SagResultsView.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/ResultsTableContent.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridModel.h"
#include "survey_analysis/AnalysisGridExport.h"

#include <algorithm>
#include <cmath>

namespace {

const char* SagLengthLabel(int lengthUnit) {
    return lengthUnit == 2 ? "(Usft)" : lengthUnit == 3 ? "(m)" : "(ft)";
}

// One graph column as a chart: 100 points, the sensor's point marked.
ChartSettings SagGraphChart(const SagResultTables& tables, int lengthUnit, int valueColumn, double factor,
                            const char* seriesName) {
    ChartSettings chart;
    chart.xAxis.title = std::string("Distance From Bit") + SagLengthLabel(lengthUnit);
    ChartSeries series;
    series.name = seriesName;
    series.colour = ChartColourFromChannels(255, 0, 0);
    // Both arrays keep 100 entries whatever the graph's length: with 60 graph lines, entries 60 to
    // 99 stay marked as missing.
    series.x.assign(kSagChartPoints, kChartMissingValue);
    series.y.assign(kSagChartPoints, kChartMissingValue);
    // The factor scales the plotted value only; column 0, the distance, stays in its own unit.
    // Curve and sensor marker both read through this lambda, so they share the same scaling.
    const auto value = [&](size_t k, int column) {
        return CAtof(tables.graph[k][static_cast<size_t>(column)]) * (column == 0 ? 1.0 : factor);
    };
    for (size_t k = 0; k < series.x.size() && k < tables.graph.size(); ++k) {
        series.x[k] = value(k, 0);
        series.y[k] = value(k, valueColumn);
    }
    chart.series.push_back(std::move(series));
    const int sensor = tables.sensorPoint;
    // The test for a positive index comes first, so a negative one is never cast to a huge
    // unsigned value. Index 0 means no marker, and the upper bound keeps the lookup inside the
    // graph.
    if (sensor > 0 && static_cast<size_t>(sensor) < tables.graph.size()) {
        ChartAnnotation marker;
        marker.kind = ChartAnnotationKind::Marker;
        marker.markerCode = 11; // filled diamond
        marker.colour = ChartColourFromChannels(0, 0, 255);
        marker.x = value(static_cast<size_t>(sensor), 0);
        marker.y = value(static_cast<size_t>(sensor), valueColumn);
        chart.annotations.push_back(marker);
    }
    return chart;
}

} // namespace

void FillSagResultsGrid(const SagResultTables& tables, GridModel& grid) {
    grid.SetRedraw(false);
    // At least one row is kept even for an empty table, because one row is made fixed below.
    const int rows = std::max(static_cast<int>(tables.results.size()), 1);
    // Turns a count into an index: 12 columns give 11. An empty table gives 0, so column 0 stays
    // visible, and the upper limit is 49.
    const int lastCol = std::clamp(tables.columnCount - 1, 0, kSagResultsCells - 1);
    grid.SetCols(kSagResultsCells);
    grid.SetRows(rows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int c = 0; c < kSagResultsCells; ++c)
        grid.SetColHidden(c, c > lastCol);
    for (int r = 0; r < static_cast<int>(tables.results.size()); ++r) {
        const auto& row = tables.results[static_cast<size_t>(r)];
        // Skipping writes nothing but does not shift later rows, since r indexes both the table
        // and the grid.
        if (row.size() < 2 || row[1].empty())
            continue;
        for (int c = 0; c <= lastCol && c < static_cast<int>(row.size()); ++c)
            grid.SetTextMatrix(r, c, row[static_cast<size_t>(c)]);
    }
    GridAutoSizeColumns(grid);
    grid.SetRedraw(true);
}

ChartSettings SagDeflectedShapeChart(const SagResultTables& tables, int lengthUnit, int diameterUnit) {
    const bool millimetres = diameterUnit == 2;
    // The graph file holds deflection in inches, so 0.5 becomes 12.7 when millimetres are wanted.
    ChartSettings chart = SagGraphChart(tables, lengthUnit, 1, millimetres ? 25.4 : 1.0, "Deflected Shape");
    chart.title = "BHA Deflected Shape";
    chart.yAxis.title = std::string("Deflection from Center") + (millimetres ? "(mm)" : "(in)");
    return chart;
}

ChartSettings SagSlopeChart(const SagResultTables& tables, int lengthUnit) {
    ChartSettings chart = SagGraphChart(tables, lengthUnit, 2, 1.0, "Slope");
    chart.title = "BHA Slope";
    chart.yAxis.title = "Slope (deg)";
    return chart;
}

std::vector<double> ReadCriticalRpms(const GridModel& grid) {
    std::vector<double> speeds;
    if (grid.Rows() < 1)
        return speeds;
    // Only the speed columns: each span's length column stands among them.
    // An empty cell is no speed; a speed too large to hold reads as none (0),
    // as a word does.
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.ColHidden(c) || grid.TextMatrix(0, c).find("Crit RPM") == std::string::npos)
            continue;
        // The last grid row stands for the last case; speeds of earlier rows are not collected.
        const std::string& text = grid.TextMatrix(grid.Rows() - 1, c);
        if (text.empty())
            continue;
        const double speed = CAtof(text);
        speeds.push_back(std::isfinite(speed) ? speed : 0.0);
    }
    return speeds;
}

void ExportSagResults(const GridModel& grid, const std::string& folder) {
    GridExportForm form;
    form.workbook = [&grid](const std::string& path) { return ExportAnalysisGridWorkbook(grid, path); };
    ExportResultsTable(grid, folder, form);
}
