/*
 * Answers questions about a chart's settings: which points are present, how far the data reaches,
 * which colours apply and which range a series or secondary scale uses. IsMissingChartPoint is the
 * one test for gaps, shared by the run splitting and the extents, so both skip the same points.
 * The range functions replace unusable input with a fallback instead of reporting an error.
 */
#include "platform/chart/ChartSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

bool IsMissingChartPoint(double x, double y)
{
    // Exact comparison is enough because -999.25 has an exact binary representation.
    return x == kChartMissingValue || y == kChartMissingValue || !std::isfinite(x) || !std::isfinite(y);
}

std::vector<ChartPointRun> PresentPointRuns(const ChartSeries& series)
{
    std::vector<ChartPointRun> runs;
    const std::size_t count = std::min(series.x.size(), series.y.size());
    std::size_t i = 0;
    while (i < count) {
        // Each pass skips a gap, then measures a run. Present, missing, present, present gives
        // [0,1) and [2,4); a trailing gap leaves i equal to begin and adds nothing.
        while (i < count && IsMissingChartPoint(series.x[i], series.y[i]))
            ++i;
        const std::size_t begin = i;
        while (i < count && !IsMissingChartPoint(series.x[i], series.y[i]))
            ++i;
        if (i > begin)
            runs.push_back({begin, i});
    }
    return runs;
}

ChartDataExtents DataExtentsOfShownSeries(const ChartSettings& settings)
{
    ChartDataExtents extents;
    for (const ChartSeries& series : settings.series) {
        if (!series.shown)
            continue;
        const std::size_t count = std::min(series.x.size(), series.y.size());
        for (std::size_t i = 0; i < count; ++i) {
            const double x = series.x[i];
            const double y = series.y[i];
            if (IsMissingChartPoint(x, y))
                continue;
            // The first present point sets all four limits; otherwise the initial zeros would pull
            // 0 into every range.
            if (!extents.found) {
                extents = {true, x, x, y, y};
                continue;
            }
            extents.xMin = std::min(extents.xMin, x);
            extents.xMax = std::max(extents.xMax, x);
            extents.yMin = std::min(extents.yMin, y);
            extents.yMax = std::max(extents.yMax, y);
        }
    }
    return extents;
}

ChartColour EffectiveBackgroundColour(const ChartSettings& settings)
{
    return settings.backgroundColour == kChartColourNotSet ? kChartWhite : settings.backgroundColour;
}

ChartColour EffectiveTextColour(const ChartSettings& settings)
{
    return settings.textColour == kChartColourNotSet ? kChartBlack : settings.textColour;
}

ChartColour EffectiveAxesColour(const ChartSettings& settings)
{
    return settings.axesColour == kChartColourNotSet ? kChartBlack : settings.axesColour;
}

ChartSeries MissingPointsSeries(std::string name, ChartColour colour, int lineStyle, std::size_t points) {
    ChartSeries series;
    series.name = std::move(name);
    series.colour = colour;
    series.lineStyle = lineStyle;
    series.x.assign(points, kChartMissingValue);
    series.y.assign(points, kChartMissingValue);
    return series;
}

ChartRange ExtraYAxisRange(const ChartAxisSettings& axis)
{
    // The difference is tested too because it can overflow with finite ends: -1e308 to 1e308 has
    // an infinite span.
    if (std::isfinite(axis.min) && std::isfinite(axis.max) && axis.min < axis.max && std::isfinite(axis.max - axis.min))
        return {axis.min, axis.max};
    return {0.0, 100.0};
}

ChartRange SeriesYRange(const ChartSettings& settings, const ChartSeries& series, ChartRange axis0)
{
    // Extra axes count from 1, so yAxis 2 reads extraYAxes[1]. Zero, negative and too large
    // numbers all fall through to axis0.
    if (series.yAxis >= 1 && static_cast<std::size_t>(series.yAxis) <= settings.extraYAxes.size())
        return ExtraYAxisRange(settings.extraYAxes[static_cast<std::size_t>(series.yAxis) - 1]);
    return axis0;
}

ChartRange SecondaryScaleRange(const ChartSecondaryScale& scale, ChartRange x)
{
    const double d = scale.divisor;
    if (d == 0.0 || !std::isfinite(d))
        return x;
    const double a = x.min / d;
    const double b = x.max / d;
    // A negative divisor reverses the order: 10 to 100 divided by -2 gives -5 and -50, returned as
    // -50 to -5.
    return a <= b ? ChartRange{a, b} : ChartRange{b, a};
}
