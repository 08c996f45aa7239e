#pragma once
// The one plain look of the small engineering charts that sit inside tool
// windows (casing design, tubular calculator, jar placement, packer setting,
// pass-through dogleg): a light grey plot background, grid lines, no titles
// or series yet. Every such chart starts from this and then sets its own
// titles, series, ranges and lines. Points at -999.25 on either axis are
// missing and not drawn, as on every chart of the component.

#include "platform/chart/ChartSettings.h"

inline constexpr ChartColour kFixedLookBackground = 0xFFE5E5E5u;

ChartSettings FixedLookChart();
