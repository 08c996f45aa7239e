#include "platform/chart/ChartSeriesPixels.h"

#include <algorithm>
#include <cmath>

namespace {

bool Inside(const ChartPoint& p, const ChartPlotArea& area)
{
    return p.x >= area.left && p.x <= area.left + area.width && p.y >= area.top && p.y <= area.top + area.height;
}

} // namespace

bool ClipSegment(ChartPoint& a, ChartPoint& b, const ChartPlotArea& area)
{
    // Liang-Barsky: the part of a + t (b - a), 0 <= t <= 1, inside the area.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return false;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - area.left, area.left + area.width - a.x, a.y - area.top, area.top + area.height - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const ChartPoint start{a.x + t0 * dx, a.y + t0 * dy};
    const ChartPoint end{a.x + t1 * dx, a.y + t1 * dy};
    if (t0 > 0.0)
        a = start;
    if (t1 < 1.0)
        b = end;
    return true;
}

ChartSeriesPixels SeriesLinePixels(const ChartSeries& series, const ChartMapping& mapping, const ChartPlotArea& area)
{
    ChartSeriesPixels pixels;
    for (const ChartPointRun& run : PresentPointRuns(series)) {
        if (run.end - run.begin == 1) {
            const ChartPoint p = mapping.ToPixel(series.x[run.begin], series.y[run.begin]);
            if (Inside(p, area))
                pixels.lonePoints.push_back(p);
            continue;
        }
        bool continuing = false; // the last polyline ends where the next segment starts
        for (std::size_t i = run.begin; i + 1 < run.end; ++i) {
            ChartPoint a = mapping.ToPixel(series.x[i], series.y[i]);
            ChartPoint b = mapping.ToPixel(series.x[i + 1], series.y[i + 1]);
            const ChartPoint unclippedB = b;
            if (!ClipSegment(a, b, area)) {
                continuing = false;
                continue;
            }
            if (!continuing || pixels.lines.back().back().x != a.x || pixels.lines.back().back().y != a.y)
                pixels.lines.push_back({a});
            pixels.lines.back().push_back(b);
            continuing = b.x == unclippedB.x && b.y == unclippedB.y;
        }
    }
    return pixels;
}

std::vector<ChartPoint> SeriesMarkerPixels(const ChartSeries& series, const ChartMapping& mapping,
                                           const ChartPlotArea& area)
{
    std::vector<ChartPoint> points;
    for (const ChartPointRun& run : PresentPointRuns(series))
        for (std::size_t i = run.begin; i < run.end; ++i) {
            const ChartPoint p = mapping.ToPixel(series.x[i], series.y[i]);
            if (Inside(p, area))
                points.push_back(p);
        }
    return points;
}
