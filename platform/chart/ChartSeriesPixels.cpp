/*
 * Turns a series into pixel geometry: polylines and lone points for a line series, or positions
 * for markers. Runs of present points are mapped to pixels, then each segment is cut to the plot
 * area on its own and joined to the previous one when they still meet. Thinning comes last, over
 * each finished polyline. The functions share no state between calls.
 */
#include "platform/chart/ChartSeriesPixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// The edges count as inside. A NaN coordinate fails the comparisons, so such a point is outside.
bool Inside(const ChartPoint& p, const ChartPlotArea& area)
{
    return p.x >= area.left && p.x <= area.left + area.width && p.y >= area.top && p.y <= area.top + area.height;
}

// Squared distance from p to the segment a-b.
double SquaredDistanceToSegment(const ChartPoint& p, const ChartPoint& a, const ChartPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // With a and b at the same place t stays 0 and the result is the distance to a, which avoids
    // dividing by zero. Otherwise the clamp keeps the nearest point on the segment: for a (0,0), b
    // (10,0) and p (13,4), t is 1.3 cut to 1, giving 9 + 16 = 25.
    double t = 0.0;
    if (length2 > 0.0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x;
    const double ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

constexpr std::size_t kSimplifyWindow = 512;

} // namespace

void SimplifyPolyline(std::vector<ChartPoint>& line, double tolerance)
{
    const std::size_t n = line.size();
    // Written as a negated comparison so that a NaN tolerance also leaves the line alone.
    if (n < 3 || !(tolerance > 0.0))
        return;
    const double tolerance2 = tolerance * tolerance;
    std::vector<char> keep(n, 0);
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t start = 0; start + 1 < n;) {
        // Neighbouring windows share an end point, which is kept. With 1000 points the windows run
        // from 0 to 512 and from 512 to 999.
        const std::size_t end = std::min(start + kSimplifyWindow, n - 1);
        keep[start] = keep[end] = 1;
        spans.assign(1, {start, end});
        while (!spans.empty()) {
            const auto [first, last] = spans.back();
            spans.pop_back();
            // Starting at the squared tolerance means only a point strictly beyond it can become a
            // split. Index 0 can stand for "none" because i starts at 1 or higher.
            double farthest = tolerance2;
            std::size_t split = 0;
            for (std::size_t i = first + 1; i < last; ++i) {
                const double d2 = SquaredDistanceToSegment(line[i], line[first], line[last]);
                if (d2 > farthest) {
                    farthest = d2;
                    split = i;
                }
            }
            if (split == 0)
                continue;
            keep[split] = 1;
            spans.push_back({first, split});
            spans.push_back({split, last});
        }
        start = end;
    }
    std::size_t out = 0;
    // Compacting in place works because out never passes i, so no point is overwritten before it
    // is read.
    for (std::size_t i = 0; i < n; ++i)
        if (keep[i])
            line[out++] = line[i];
    line.resize(out);
}

bool ClipSegment(ChartPoint& a, ChartPoint& b, const ChartPlotArea& area)
{
    // Liang-Barsky: the part of a + t (b - a), 0 <= t <= 1, inside the area.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return false;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0.0;
    double t1 = 1.0;
    // One entry per edge: left, right, top, bottom. A point at t is on the inner side of edge i
    // when p[i] * t <= q[i]; a negative p[i] means the segment enters across that edge, a positive
    // one that it leaves. For x from -50 to 150 in an area from 0 to 100, left gives t0 = 50/200 =
    // 0.25 and right gives t1 = 150/200 = 0.75.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - area.left, area.left + area.width - a.x, a.y - area.top, area.top + area.height - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the segment is wholly on one side, and dividing would be
        // meaningless.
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
    // Both ends are computed before either is written, since the second still needs the original
    // a.
    const ChartPoint start{a.x + t0 * dx, a.y + t0 * dy};
    const ChartPoint end{a.x + t1 * dx, a.y + t1 * dy};
    // An end that was not cut keeps its exact value; SeriesLinePixels compares ends for equality
    // to join segments.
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
            // continuing is true only after a segment has been stored, so testing it first keeps
            // lines.back() from being called on an empty list.
            if (!continuing || pixels.lines.back().back().x != a.x || pixels.lines.back().back().y != a.y)
                pixels.lines.push_back({a});
            pixels.lines.back().push_back(b);
            // If b was cut, the curve leaves the area here, and the next visible segment must
            // start a new polyline rather than be joined along the edge.
            continuing = b.x == unclippedB.x && b.y == unclippedB.y;
        }
    }
    for (auto& line : pixels.lines)
        SimplifyPolyline(line, kChartLineTolerancePixels);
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
