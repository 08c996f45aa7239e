#pragma once
// Where a series is drawn: its points mapped to pixels, split into polylines
// at every missing point and cut to the plot area. A line never reaches a
// missing point, and no drawn coordinate lies outside the plot however far
// the data or a deep zoom takes the points, so the painter's fixed-point
// arithmetic never overflows.

#include "platform/chart/ChartScale.h"
#include "platform/chart/ChartSettings.h"

#include <vector>

// Cuts segment a-b to `area`; false (a and b unchanged) when no part of it
// lies inside or a coordinate is not a number.
bool ClipSegment(ChartPoint& a, ChartPoint& b, const ChartPlotArea& area);

struct ChartSeriesPixels {
    std::vector<std::vector<ChartPoint>> lines; // each at least two points
    std::vector<ChartPoint> lonePoints;         // present points between two gaps, inside the area
};

// The polylines of a line series in `area`.
ChartSeriesPixels SeriesLinePixels(const ChartSeries& series, const ChartMapping& mapping, const ChartPlotArea& area);
// The present points of a series that lie inside `area` (markers-only series).
std::vector<ChartPoint> SeriesMarkerPixels(const ChartSeries& series, const ChartMapping& mapping,
                                           const ChartPlotArea& area);
