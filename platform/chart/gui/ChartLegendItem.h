#pragma once
// The legend of a chart whose entries do not fit on one line below the plot:
// drawn by the chart component itself in rows, each entry whole (Qt's own
// legend would shorten every label to "..." instead). A child item of the
// chart in the chart's coordinates, so the screen, pictures and printed pages
// show the same rows.

#include "platform/chart/ChartColour.h"

#include <QFont>
#include <QGraphicsItem>
#include <QRectF>
#include <QString>

#include <vector>

class QChart;

struct ChartLegendEntry {
    QString name;
    ChartColour colour = 0;
};

class ChartLegendItem : public QGraphicsItem {
public:
    explicit ChartLegendItem(QChart* chart);

    // The entries and their font; nothing is drawn until Place.
    void SetEntries(std::vector<ChartLegendEntry> entries, const QFont& font, ChartColour textColour);
    // The height the entries need in rows across `width` pixels.
    double HeightFor(double width) const;
    // Lays the rows out inside `band` (chart coordinates) and shows them; an
    // empty band hides the legend.
    void Place(const QRectF& band);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // The top-left corner of every entry, in rows across `width`, from (0, 0).
    std::vector<QPointF> Layout(double width, double* height) const;
    double EntryWidth(const ChartLegendEntry& entry) const;

    QChart* m_chart;
    std::vector<ChartLegendEntry> m_entries;
    QFont m_font;
    ChartColour m_textColour = 0;
    QRectF m_band;
    std::vector<QPointF> m_corners;
};
