#include "casing/CasingResultsChart.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "charts/FixedLookChart.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Columns of the results file.
constexpr int kColMd = 0;
constexpr int kColPorePressure = 5, kColFracPressure = 6;
constexpr int kColBurstLimit = 10, kColCollapseLimit = 11, kColTensionLimit = 12;
constexpr int kColInternal = 13, kColExternal = 14, kColTension = 16;
constexpr int kColBending = 18, kColShock = 19;
constexpr int kColLoadLine = 20, kColDesignPipe = 21, kColDesignConn = 22;
constexpr int kColCalcDfPipe = 23, kColCalcDfConn = 24, kColDfPipe = 25, kColDfConn = 26;
constexpr int kColTriaxialDf = 27, kColDfTriaxial = 28;

// How a column's value reaches the chart's unit from the file's.
enum class FileUnit { Psi, Klbs, Lbf, None };

constexpr ChartColour kResultsColours[] = {0xFF1F77B4u, 0xFFD62728u, 0xFF2CA02Cu, 0xFFFF7F0Eu,
                                           0xFF9467BDu, 0xFF8C564Bu, 0xFFE377C2u, 0xFF17BECFu};
constexpr int kResultsLoadLineStyle = 5;   // Medium Solid
constexpr int kResultsDesignLineStyle = 1; // Thin Dashed

// The heading of a column without its unit: "Internal Press (psi)" ->
// "Internal Press".
std::string HeadingWithoutUnit(const std::string& heading) {
    const size_t open = heading.find(" (");
    return open == std::string::npos ? heading : heading.substr(0, open);
}

struct ResultsChartBuilder {
    const TextRows& rows;
    const CasingResultsChartUnits& units;

    double Convert(double value, FileUnit unit) const {
        if (value == kChartMissingValue || !std::isfinite(value))
            return kChartMissingValue;
        switch (unit) {
        case FileUnit::Psi: return Units::PsiToPressure(value, units.pressureUnit);
        case FileUnit::Klbs: return Units::PoundsToWeight(value * 1000.0, units.weightUnit);
        case FileUnit::Lbf: return Units::PoundsToWeight(value, units.weightUnit);
        case FileUnit::None: break;
        }
        return value;
    }

    void AddSeries(ChartSettings& chart, int col, FileUnit unit, const std::string& unitText, int lineStyle = 0) const {
        ChartSeries series;
        std::string heading = HeadingWithoutUnit(TextRowsCell(rows, 0, col));
        // Each depth's collapse limit is worked at the pressure inside the
        // pipe at that depth, the internal pressure drawn beside it.
        if (col == kColCollapseLimit)
            heading += " at " + HeadingWithoutUnit(TextRowsCell(rows, 0, kColInternal));
        series.name = unitText.empty() ? heading : heading + " (" + unitText + ")";
        series.colour = kResultsColours[chart.series.size() % std::size(kResultsColours)];
        series.lineStyle = lineStyle;
        for (size_t r = 1; r < rows.size(); ++r) {
            const double md = CAtof(TextRowsCell(rows, static_cast<int>(r), kColMd));
            series.y.push_back(-Units::FeetToLength(md, units.lengthUnit));
            // A check the calculation could not make ("no yield: not
            // checked") is a gap, not a factor of 0.
            const std::string& text = TextRowsCell(rows, static_cast<int>(r), col);
            series.x.push_back(IsFiniteNumeric(text, true) ? Convert(CAtof(text), unit) : kChartMissingValue);
        }
        chart.series.push_back(std::move(series));
    }

    ChartSettings Chart(const std::string& title, const std::string& xTitle) const {
        ChartSettings chart = FixedLookChart();
        chart.title = title;
        chart.xAxis.title = xTitle;
        chart.yAxis.title = "MD (" + LengthUnitText(units.lengthUnit) + ")";
        chart.yAxis.inverted = true;
        return chart;
    }
};

} // namespace

CasingResultsCharts CasingResultsChartsOf(const TextRows& rows, const std::string& loadType,
                                          const CasingResultsChartUnits& units) {
    const ResultsChartBuilder b{rows, units};
    const std::string p = PressureUnitText(units.pressureUnit);
    const std::string f = WeightUnitText(units.weightUnit);
    const bool axial = loadType == "TENSION";
    CasingResultsCharts charts;

    charts.pressure = b.Chart("Pressures", "Pressure (" + p + ")");
    for (int col : {kColPorePressure, kColFracPressure, kColInternal, kColExternal, kColBurstLimit, kColCollapseLimit})
        b.AddSeries(charts.pressure, col, FileUnit::Psi, p);
    charts.force = b.Chart("Forces", "Force (" + f + ")");
    for (int col : {kColTension, kColBending, kColShock, kColTensionLimit})
        b.AddSeries(charts.force, col, FileUnit::Klbs, f);
    // The load and design lines are pressures for burst and collapse, forces
    // (in lbf in the file) for an axial case.
    ChartSettings& loads = axial ? charts.force : charts.pressure;
    const FileUnit loadUnit = axial ? FileUnit::Lbf : FileUnit::Psi;
    b.AddSeries(loads, kColLoadLine, loadUnit, axial ? f : p, kResultsLoadLineStyle);
    b.AddSeries(loads, kColDesignPipe, loadUnit, axial ? f : p, kResultsDesignLineStyle);
    b.AddSeries(loads, kColDesignConn, loadUnit, axial ? f : p, kResultsDesignLineStyle);

    charts.designFactor = b.Chart("Design Factors", "Design Factor");
    std::vector<int> factorColumns{kColCalcDfPipe, kColCalcDfConn, kColDfPipe, kColDfConn};
    // The triaxial factor and the one required of it, in files that hold them.
    if (TextRowsCell(rows, 0, kColTriaxialDf) == "Triaxial DF")
        factorColumns.insert(factorColumns.end(), {kColTriaxialDf, kColDfTriaxial});
    for (int col : factorColumns)
        b.AddSeries(charts.designFactor, col, FileUnit::None, std::string());
    // A calculated factor far above the required one (a light load) would
    // squeeze the factors that matter against the axis: the axis runs to
    // three times the largest factor required.
    double required = 0.0;
    for (size_t s = 0; s < charts.designFactor.series.size(); ++s) {
        const int col = factorColumns[s];
        if (col != kColDfPipe && col != kColDfConn && col != kColDfTriaxial)
            continue;
        for (double x : charts.designFactor.series[s].x)
            if (x != kChartMissingValue)
                required = std::max(required, x);
    }
    if (required > 0.0) {
        charts.designFactor.xAxis.autoRange = false;
        charts.designFactor.xAxis.min = 0.0;
        charts.designFactor.xAxis.max = 3.0 * required;
    }
    return charts;
}
