/*
 * Turns the chart's stored colour, line-style and marker codes into Qt objects for the painting
 * code. The functions keep no state; line pens take their colour through ToQColor, and marker
 * outlines are built around the origin so that a caller can move one path to many points.
 */
#include "platform/chart/gui/ChartPens.h"

#include "platform/chart/ChartLineStyles.h"

#include <QList>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

QColor ToQColor(ChartColour colour)
{
    const ChartRgba rgba = ChartColourChannels(colour);
    return QColor(rgba.red, rgba.green, rgba.blue, rgba.alpha);
}

// The argument's own alpha is dropped, so a half-transparent colour comes back opaque.
ChartColour FromQColor(const QColor& colour)
{
    return ChartColourFromChannels(colour.red(), colour.green(), colour.blue(), 255);
}

QPen ChartLinePen(int lineStyle, ChartColour colour, double scale)
{
    const ChartLineStyle& style = ChartLineStyleOf(lineStyle);
    const double width = ChartLineWidthPixels(style.width) * scale;
    // Flat caps end a dash exactly at its length; square or round ones would eat into the gaps.
    QPen pen(ToQColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    const auto pattern = ChartDashPattern(style.dash);
    if (!pattern.empty()) {
        // Qt counts dash lengths in pen widths (a width below 1 counts as 1).
        const double unit = std::max(width, 1.0);
        // A dash of 6 on a 1-pixel line at scale 2 gives width 2 and 6 * 2 / 2 = 6 pen widths,
        // which is 12 pixels.
        QList<qreal> lengths;
        for (double length : pattern)
            lengths.append(length * scale / unit);
        pen.setDashPattern(lengths);
    }
    return pen;
}

QPainterPath ChartMarkerPath(int code, double size)
{
    const double h = size / 2.0;
    QPainterPath path;
    switch (ChartMarkerOf(code).shape) {
    case ChartMarkerShape::Dot:
        path.addEllipse(QPointF(0, 0), h / 2.0, h / 2.0);
        break;
    case ChartMarkerShape::Plus:
        path.moveTo(-h, 0);
        path.lineTo(h, 0);
        path.moveTo(0, -h);
        path.lineTo(0, h);
        break;
    case ChartMarkerShape::Cross:
        path.moveTo(-h, -h);
        path.lineTo(h, h);
        path.moveTo(-h, h);
        path.lineTo(h, -h);
        break;
    case ChartMarkerShape::Star:
        path.moveTo(-h, 0);
        path.lineTo(h, 0);
        path.moveTo(0, -h);
        path.lineTo(0, h);
        // The factor 0.7 is about 1 / sqrt(2), so the diagonal arms come out as long as the
        // upright ones.
        path.moveTo(-h * 0.7, -h * 0.7);
        path.lineTo(h * 0.7, h * 0.7);
        path.moveTo(-h * 0.7, h * 0.7);
        path.lineTo(h * 0.7, -h * 0.7);
        break;
    case ChartMarkerShape::Square:
        path.addRect(-h, -h, size, size);
        break;
    case ChartMarkerShape::Circle:
        path.addEllipse(QPointF(0, 0), h, h);
        break;
    case ChartMarkerShape::Triangle:
        // The first corner is repeated because addPolygon leaves the outline open, and the last
        // side would not be stroked.
        path.addPolygon(QPolygonF({QPointF(0, -h), QPointF(h, h), QPointF(-h, h), QPointF(0, -h)}));
        break;
    case ChartMarkerShape::Diamond:
        path.addPolygon(QPolygonF({QPointF(0, -h), QPointF(h, 0), QPointF(0, h), QPointF(-h, 0), QPointF(0, -h)}));
        break;
    }
    return path;
}

bool IsFilledChartMarker(int code) { return ChartMarkerOf(code).filled; }
