#pragma once
// A layer that the chart component draws itself over the plot of a Qt chart
// (the series, the annotations): a child item of the chart working in the
// chart's coordinates, so the same drawing serves the screen, pictures of any
// size and printed pages. It holds the settings drawn and the axis ranges
// shown; the mapping follows the chart's plot area as it is laid out.

#include "platform/chart/ChartScale.h"
#include "platform/chart/ChartSettings.h"

#include <QGraphicsItem>
#include <QRectF>

class QChart;

class ChartPlotItem : public QGraphicsItem {
public:
    ChartPlotItem(QChart* chart, double zValue);

    // The settings drawn (owned by the caller, which calls Refresh after a
    // change) and the axis ranges shown, in the caller's units.
    void SetContent(const ChartSettings* settings, ChartRange x, ChartRange y);
    void Refresh();

    // Data to chart-coordinate mapping over the current plot area.
    ChartMapping Mapping() const;

    QRectF boundingRect() const override;

protected:
    QChart* Chart() const { return m_chart; }
    const ChartSettings* Settings() const { return m_settings; }

private:
    QChart* m_chart;
    const ChartSettings* m_settings = nullptr;
    ChartRange m_x{0.0, 1.0};
    ChartRange m_y{0.0, 1.0};
};
