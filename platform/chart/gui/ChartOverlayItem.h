#pragma once
// What the chart component draws over the plot of a Qt chart: the graph
// annotations (texts, tether lines, filled polygons, markers), the horizontal
// line annotations and the table annotation. It lies on the chart as a child
// item and works in the chart's coordinates, so the same drawing serves the
// screen, pictures of any size and printed pages.

#include "platform/chart/ChartScale.h"
#include "platform/chart/ChartSettings.h"

#include <QFont>
#include <QGraphicsItem>
#include <QRectF>

class QChart;

class ChartOverlayItem : public QGraphicsItem {
public:
    explicit ChartOverlayItem(QChart* chart);

    // The settings drawn (owned by the caller, which calls Refresh after a
    // change) and the axis ranges shown, in the caller's units.
    void SetContent(const ChartSettings* settings, ChartRange x, ChartRange y);
    void Refresh();

    // Data to chart-coordinate mapping over the current plot area.
    ChartMapping Mapping() const;

    // Index of the graph annotation under `chartPos`, or -1. Texts and markers
    // are found before lines, lines before polygons; a tether line answers
    // with the index of its line end, a polygon with its start.
    int AnnotationAt(QPointF chartPos) const;
    // The table's rectangle in chart coordinates (empty when not shown).
    QRectF TableRect() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QFont AnnotationFont(bool bold, bool italic) const;
    QRectF TextRect(const ChartAnnotation& annotation) const;
    bool GraphAnnotationsShown() const;

    QChart* m_chart;
    const ChartSettings* m_settings = nullptr;
    ChartRange m_x{0.0, 1.0};
    ChartRange m_y{0.0, 1.0};
};
