#pragma once
// Chart colours, line styles and markers turned into Qt's pens, brushes and
// paths: the only place where a stored colour becomes a QColor.

#include "platform/chart/ChartColour.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>

QColor ToQColor(ChartColour colour);
// An opaque colour as stored (alpha 0xFF).
ChartColour FromQColor(const QColor& colour);

// The pen of a line-style code in `colour`, at `scale` times the 96-dpi width.
QPen ChartLinePen(int lineStyle, ChartColour colour, double scale = 1.0);

// The outline of marker `code`, centred on (0, 0), `size` pixels across.
QPainterPath ChartMarkerPath(int code, double size);
// Whether marker `code` is drawn filled.
bool IsFilledChartMarker(int code);
