#pragma once
// The annotations over the plot, above the series: the graph annotations
// (texts, tether lines, filled polygons, markers), the horizontal line
// annotations and the table annotation.

#include "platform/chart/gui/ChartPlotItem.h"

#include <QFont>

class ChartOverlayItem : public ChartPlotItem {
public:
    explicit ChartOverlayItem(QChart* chart);

    // Index of the graph annotation under `chartPos`, or -1. Texts and markers
    // are found before lines, lines before polygons; a tether line answers
    // with the index of its line end, a polygon with its start.
    int AnnotationAt(QPointF chartPos) const;
    // The table's rectangle in chart coordinates (empty when not shown).
    QRectF TableRect() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QFont AnnotationFont(bool bold, bool italic) const;
    QRectF TextRect(const ChartAnnotation& annotation) const;
    bool GraphAnnotationsShown() const;
};
