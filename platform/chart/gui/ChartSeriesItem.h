#pragma once
// The series of a chart, drawn over the plot of a Qt chart: lines in their
// line styles, split at missing points, or markers only. Qt's own line series
// cannot leave a gap, and one Qt series per piece between gaps costs about a
// millisecond each to add, seconds for sparse data; so the chart keeps one
// empty Qt series per series for its legend entry and this item draws the
// points. It lies on the chart as a child item, below the annotations.

#include "platform/chart/ChartScale.h"
#include "platform/chart/ChartSettings.h"

#include <QGraphicsItem>
#include <QRectF>

class QChart;

class ChartSeriesItem : public QGraphicsItem {
public:
    explicit ChartSeriesItem(QChart* chart);

    // The settings drawn (owned by the caller, which calls Refresh after a
    // change) and the axis ranges shown, in the caller's units.
    void SetContent(const ChartSettings* settings, ChartRange x, ChartRange y);
    void Refresh();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QChart* m_chart;
    const ChartSettings* m_settings = nullptr;
    ChartRange m_x{0.0, 1.0};
    ChartRange m_y{0.0, 1.0};
};
