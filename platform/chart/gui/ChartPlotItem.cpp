/*
 * Holds what a plot layer draws and builds its mapping afresh on each call from the chart's
 * current plot area, so after a new layout a repaint is enough.
 */
#include "platform/chart/gui/ChartPlotItem.h"

#include <QChart>

ChartPlotItem::ChartPlotItem(QChart* chart, double zValue) : QGraphicsItem(chart), m_chart(chart)
{
    setZValue(zValue);
    setAcceptedMouseButtons(Qt::NoButton);
}

void ChartPlotItem::SetContent(const ChartSettings* settings, ChartRange x, ChartRange y)
{
    m_settings = settings;
    m_x = x;
    m_y = y;
    Refresh();
}

void ChartPlotItem::Refresh()
{
    // The bounding rectangle follows the chart's size, so the scene must be told before it relies
    // on the old one.
    prepareGeometryChange();
    update();
}

ChartMapping ChartPlotItem::Mapping() const
{
    const QRectF area = m_chart->plotArea();
    return ChartMapping({area.left(), area.top(), area.width(), area.height()}, m_x, m_y);
}

QRectF ChartPlotItem::boundingRect() const { return QRectF(QPointF(0, 0), m_chart->size()); }
