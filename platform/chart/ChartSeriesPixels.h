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

// How far a drawn line may pass from a data point it no longer bends at: a
// tenth of a pixel. A results file holds a point every few feet, several per
// pixel; the anti-aliased pen cannot show a bend that small, while stroking
// each one costs as much as drawing the rest of the chart (the same threshold
// as matplotlib's default path simplification, 1/9 pixel).
constexpr double kChartLineTolerancePixels = 0.1;

// Drops from `line` the points that lie within `tolerance` pixels of the
// segment joining the points kept either side of them (Douglas-Peucker, over
// windows of at most 512 points so that no input costs more than linear
// time). The ends and every bend larger than the tolerance stay; no point of
// the original line lies farther than the tolerance from the simplified one,
// nor the other way round.
void SimplifyPolyline(std::vector<ChartPoint>& line, double tolerance);

// The polylines of a line series in `area`, simplified to
// kChartLineTolerancePixels.
ChartSeriesPixels SeriesLinePixels(const ChartSeries& series, const ChartMapping& mapping, const ChartPlotArea& area);
// The present points of a series that lie inside `area` (markers-only series).
std::vector<ChartPoint> SeriesMarkerPixels(const ChartSeries& series, const ChartMapping& mapping,
                                           const ChartPlotArea& area);
