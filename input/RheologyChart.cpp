#include "input/RheologyChart.h"

#include "platform/chart/ChartColour.h"

#include <algorithm>
#include <cmath>

namespace {

// Fann viscometer: one rpm of rotor speed shears the fluid at 1.703 1/s.
constexpr double kShearRatePerRpm = 1.703;

double RheologyFinite(double value) {
    return std::isfinite(value) ? value : kChartMissingValue;
}

// The Robertson Stiff exponent s that best brings the 3 and 600 rpm readings
// in line with the 200 rpm one: a stepped search that halves its step each
// time it passes the best residual.
double RobertsonStiffExponent(double r600, double r200, double r3, int& steps) {
    const double a = r3 / r200;
    const double b = r600 / r200;
    double s = 0.0;
    double h = 0.05;
    double best = 999999999.0;
    int i = 0;
    double r = 0.0;
    do {
        ++i;
        s += h;
        r = std::fabs(1.0 - (0.6700167504187605 * std::pow(a, 1.0 / s) + 0.32998324958123953 * std::pow(b, 1.0 / s)));
        if (r > best && i > 1) {
            s -= 2.0 * h;
            h /= 2.0;
            best = 99999999.0;
        } else {
            best = r;
        }
    } while (!(i > 1000 || r <= 0.005));
    steps = i;
    return s;
}

} // namespace

RheologyCurves ComputeRheologyCurves(const RheologyChartInput& in) {
    RheologyCurves curves;
    for (auto& series : curves.x)
        series.fill(kChartMissingValue);
    for (auto& series : curves.y)
        series.fill(kChartMissingValue);
    if (!in.fluidRow)
        return curves;

    const double r600 = in.readings[0], r300 = in.readings[1], r200 = in.readings[2];
    const double r100 = in.readings[3], r6 = in.readings[4], r3 = in.readings[5];
    curves.tau0 = 2.0 * r3 - r6;

    // A PV or YP too large for a number (1e999 typed or stored) draws no line.
    if (in.pv > 0.0 && in.yp > 0.0 && std::isfinite(in.yp + 2.0 * in.pv)) {
        // The Bingham line through the yield point with the plastic viscosity
        // as its slope: at 600 rpm it reads YP + 2 PV, the 600 rpm reading.
        curves.bingham = true;
        curves.x[0][0] = 0.0;
        curves.y[0][0] = in.yp;
        curves.x[0][1] = 600.0;
        curves.y[0][1] = in.yp + 2.0 * in.pv;
    }

    const bool finiteReadings =
        std::all_of(in.readings.begin(), in.readings.end(), [](double r) { return std::isfinite(r); });
    if (!(finiteReadings && r600 > 0.0 && r300 > 0.0 && r3 > 0.0))
        return curves;
    curves.fitted = true;
    const double tau0 = curves.tau0;

    // Power Law through the 100 and 3 rpm readings, without a yield stress.
    const double nPl = 0.657 * std::log10(r100 / r3);
    const double kPl = r100 / std::pow(170.3, nPl);
    curves.powerLawN = nPl;
    // Herschel-Bulkley: the yield stress tau0 and a power law through the 600
    // and 300 rpm readings above it.
    const double nHb = 3.32 * std::log10((r600 - tau0) / (r300 - tau0));
    const double kHb = (r300 - tau0) / std::pow(511.0, nHb);
    curves.herschelBulkleyN = nHb;
    // Robertson Stiff A (N + C)^s through the 600 and 200 rpm readings.
    const double s = RobertsonStiffExponent(r600, r200, r3, curves.robertsonStiffSteps);
    curves.robertsonStiffS = s;
    const double p = std::pow(r600, 1.0 / s);
    const double q = std::pow(r200, 1.0 / s);
    const double c = (600.0 * q - 200.0 * p) / (p - q);
    const double a = std::pow((p - q) / 400.0, s);

    for (std::size_t k = 0; k < 6; ++k) {
        const double n = in.speeds[k];
        const double shearRate = kShearRatePerRpm * n;
        const std::array<double, 3> values{kPl * std::pow(shearRate, nPl),
                                           tau0 + kHb * std::pow(shearRate, nHb), a * std::pow(n + c, s)};
        for (std::size_t series = 1; series <= 3; ++series) {
            // A speed heading past a double's range ("6e308") is no speed:
            // its point is missing, whatever the models give there.
            const double y = std::isfinite(n) ? RheologyFinite(values[series - 1]) : kChartMissingValue;
            curves.x[series][k] = y == kChartMissingValue ? kChartMissingValue : n;
            curves.y[series][k] = y;
        }
    }
    return curves;
}

ChartSettings BuildRheologyChart(const RheologyChartInput& input) {
    const RheologyCurves curves = ComputeRheologyCurves(input);
    ChartSettings chart;
    chart.xAxis.title = "Rotor Speed (rpm)";
    chart.yAxis.title = "Shear Stress";
    chart.xAxis.autoRange = false;
    chart.xAxis.min = 0.0;
    chart.xAxis.max = 600.0;

    static constexpr std::array<const char*, 4> kNames{"Bingham", "Power Law", "Herschel-Bulkley", "Robertson Stiff"};
    // Blue, green, red and orange, slightly see-through.
    const std::array<ChartColour, 4> kColours{
        ChartColourFromChannels(0, 0, 255, 0xE6), ChartColourFromChannels(0, 255, 0, 0xE6),
        ChartColourFromChannels(255, 0, 0, 0xE6), ChartColourFromChannels(255, 150, 0, 0xE6)};
    double yMax = -99999.0;
    for (std::size_t series = 0; series < 4; ++series) {
        ChartSeries line;
        line.name = kNames[series];
        line.colour = kColours[series];
        line.shown = series == 0 ? curves.bingham : curves.fitted;
        const std::size_t points = series == 0 ? 2 : 6;
        for (std::size_t k = 0; k < points; ++k) {
            line.x.push_back(curves.x[series][k]);
            line.y.push_back(curves.y[series][k]);
            if (line.shown && curves.y[series][k] != kChartMissingValue)
                yMax = std::max(yMax, curves.y[series][k]);
        }
        chart.series.push_back(std::move(line));
    }
    for (std::size_t k = 0; k < 6; ++k) {
        if (!input.readingPresent[k] || !std::isfinite(input.readings[k]) || !std::isfinite(input.speeds[k]))
            continue;
        ChartAnnotation marker;
        marker.kind = ChartAnnotationKind::Marker;
        marker.x = input.speeds[k];
        marker.y = input.readings[k];
        marker.markerCode = 7;
        marker.colour = ChartColourFromChannels(0, 0, 0, 0xE6);
        chart.annotations.push_back(marker);
    }
    if (curves.bingham || curves.fitted) {
        chart.yAxis.autoRange = false;
        chart.yAxis.min = 0.0;
        chart.yAxis.max = yMax + 10.0;
    }
    return chart;
}
