#pragma once
// The series of a chart, drawn over the plot: lines in their line styles,
// split at missing points, or markers only. Qt's own line series cannot leave
// a gap, and one Qt series per piece between gaps costs about a millisecond
// each to add, seconds for sparse data; so the chart keeps one empty Qt
// series per series for its legend entry and this item draws the points,
// below the annotations.

#include "platform/chart/gui/ChartPlotItem.h"

class ChartSeriesItem : public ChartPlotItem {
public:
    explicit ChartSeriesItem(QChart* chart);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
