#pragma once
// What a depth chart's curve shows at a depth: the straight line the chart
// draws between its two points around it (depths held negated, as the
// chart plots them down).

#include "hydraulics/PressureGradsState.h"
#include "platform/chart/ChartSettings.h"

#include <cstddef>

// The value the series draws at `depth`; kGradientMissing where no drawn
// line passes it.
inline double DrawnAtDepth(const ChartSeries& s, double depth) {
    for (size_t i = 1; i < s.y.size() && i < s.x.size(); ++i)
        if (s.y[i - 1] != kGradientMissing && s.y[i] != kGradientMissing && -s.y[i - 1] <= depth &&
            -s.y[i] >= depth && s.y[i] != s.y[i - 1])
            return s.x[i - 1] + (s.x[i] - s.x[i - 1]) * (depth + s.y[i - 1]) / (s.y[i - 1] - s.y[i]);
    return kGradientMissing;
}
