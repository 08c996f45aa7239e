/*
 * Paints the shown series in the order of the settings, clipped to the plot area. Each one gets
 * its own mapping, then is drawn either as markers or as line pieces followed by dots for points
 * that have no neighbour to join. Nothing is kept between paints, so a change in the settings
 * shows at the next repaint.
 */
#include "platform/chart/gui/ChartSeriesItem.h"

#include "platform/chart/ChartLineStyles.h"
#include "platform/chart/ChartSeriesPixels.h"
#include "platform/chart/gui/ChartPens.h"

#include <QChart>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr double kSeriesMarkerSize = 8.0;
} // namespace

ChartSeriesItem::ChartSeriesItem(QChart* chart) : ChartPlotItem(chart, 500.0) {}

void ChartSeriesItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const ChartSettings* settings = Settings();
    if (!settings)
        return;
    const QRectF plot = Chart()->plotArea();
    const ChartPlotArea area{plot.left(), plot.top(), plot.width(), plot.height()};
    // This mapping is used for its two ranges; the X range is common to the series, the Y range is
    // replaced where a series has another axis.
    const ChartMapping axis0 = Mapping();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRect(plot);
    for (const ChartSeries& series : settings->series) {
        if (!series.shown)
            continue;
        const QColor colour = ToQColor(series.colour);
        // A series on a further Y axis maps its Y over that axis's range.
        const ChartMapping mapping(area, axis0.XRange(), SeriesYRange(*settings, series, axis0.YRange()));
        if (series.markersOnly) {
            // The outline is built once around (0, 0) and shifted to each point.
            const QPainterPath marker = ChartMarkerPath(series.markerCode, kSeriesMarkerSize);
            painter->setPen(QPen(colour, 1.5));
            painter->setBrush(IsFilledChartMarker(series.markerCode) ? QBrush(colour) : QBrush(Qt::NoBrush));
            for (const ChartPoint& p : SeriesMarkerPixels(series, mapping, area))
                painter->drawPath(marker.translated(p.x, p.y));
            continue;
        }
        const ChartSeriesPixels pixels = SeriesLinePixels(series, mapping, area);
        const QPen pen = ChartLinePen(series.lineStyle, series.colour);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        for (const auto& line : pixels.lines) {
            // The path starts at the first point, so a line piece must hold at least one.
            QPainterPath path(QPointF(line.front().x, line.front().y));
            for (std::size_t i = 1; i < line.size(); ++i)
                path.lineTo(line[i].x, line[i].y);
            painter->drawPath(path);
        }
        // A lone point between two gaps still shows, as a dot of the line's width.
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        // The pen's width serves as the radius, with 1.5 as the least: a 1-pixel line gets a dot 3
        // pixels across, a 2-pixel line one of 4.
        const double radius = std::max(1.5, pen.widthF());
        for (const ChartPoint& p : pixels.lonePoints)
            painter->drawEllipse(QPointF(p.x, p.y), radius, radius);
    }
    painter->restore();
}
