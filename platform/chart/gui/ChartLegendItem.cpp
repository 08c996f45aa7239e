/*
 * Draws a chart legend as rows of coloured squares and names, wrapped to the width of a band.
 * SetEntries stores the entries, HeightFor tells how tall a band they need, and Place sets the
 * band and computes the corners that paint uses. Corners and entries are matched by index, so
 * Place has to be called again after SetEntries.
 */
#include "platform/chart/gui/ChartLegendItem.h"

#include "platform/chart/gui/ChartPens.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr double kEntryGap = 10.0;  // between one entry's label and the next marker
constexpr double kMarkerGap = 4.0;  // between a marker and its label
constexpr double kRowGap = 2.0;

} // namespace

ChartLegendItem::ChartLegendItem(QChart* chart) : QGraphicsItem(chart), m_chart(chart)
{
    setZValue(12.0);
    // Mouse presses go to whatever lies under the legend.
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
}

void ChartLegendItem::SetEntries(std::vector<ChartLegendEntry> entries, const QFont& font, ChartColour textColour)
{
    m_entries = std::move(entries);
    m_font = font;
    m_textColour = textColour;
}

double ChartLegendItem::EntryWidth(const ChartLegendEntry& entry) const
{
    const QFontMetricsF metrics(m_font);
    // The marker stands in a square cell as wide as the text is high, hence the height in a sum of
    // widths.
    return metrics.height() + kMarkerGap + metrics.horizontalAdvance(entry.name);
}

std::vector<QPointF> ChartLegendItem::Layout(double width, double* height) const
{
    const double line = QFontMetricsF(m_font).height() + kRowGap;
    std::vector<QPointF> corners;
    double x = 0.0, y = 0.0;
    for (const ChartLegendEntry& entry : m_entries) {
        // For entries 60, 50 and 40 wide in a band of 130, the second starts at 70 and ends at
        // 120, so it fits. The third would run from 130 to 170 and moves to the next row.
        const double w = EntryWidth(entry);
        // A new row when the entry does not fit after others (a single entry
        // wider than the band keeps a row of its own).
        if (x > 0.0 && x + w > width) {
            x = 0.0;
            y += line;
        }
        corners.emplace_back(x, y);
        x += w + kEntryGap;
    }
    // y is the top of the last row, so one more line gives the full height.
    if (height)
        *height = m_entries.empty() ? 0.0 : y + line;
    return corners;
}

double ChartLegendItem::HeightFor(double width) const
{
    double height = 0.0;
    Layout(width, &height);
    return height;
}

void ChartLegendItem::Place(const QRectF& band)
{
    // Qt has to hear of a geometry change before the members change.
    prepareGeometryChange();
    m_band = band;
    m_corners = band.isEmpty() ? std::vector<QPointF>() : Layout(band.width(), nullptr);
    setVisible(!band.isEmpty() && !m_entries.empty());
    update();
}

QRectF ChartLegendItem::boundingRect() const { return QRectF(QPointF(0, 0), m_chart->size()); }

void ChartLegendItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_band.isEmpty())
        return;
    const QFontMetricsF metrics(m_font);
    const double marker = std::max(4.0, metrics.height() - 4.0);
    // Each row centred in the band, as Qt centres its own single row.
    std::vector<double> rowEnds;
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
        // Recovers the row from y with the line height Layout used; adding 0.5 rounds, so a tiny
        // floating-point error cannot pick the row before.
        const std::size_t row = static_cast<std::size_t>(m_corners[i].y() / (metrics.height() + kRowGap) + 0.5);
        if (rowEnds.size() <= row)
            rowEnds.resize(row + 1, 0.0);
        rowEnds[row] = std::max(rowEnds[row], m_corners[i].x() + EntryWidth(m_entries[i]));
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setFont(m_font);
    for (std::size_t i = 0; i < m_corners.size() && i < m_entries.size(); ++i) {
        const std::size_t row = static_cast<std::size_t>(m_corners[i].y() / (metrics.height() + kRowGap) + 0.5);
        // A row ending at 240 in a band of 300 is indented by 30. One wider than the band starts
        // at its left edge instead of being pushed out beyond it.
        const double indent = std::max(0.0, (m_band.width() - rowEnds[row]) / 2.0);
        const QPointF corner = m_band.topLeft() + m_corners[i] + QPointF(indent, 0.0);
        const QRectF square(corner.x() + (metrics.height() - marker) / 2.0,
                            corner.y() + (metrics.height() - marker) / 2.0, marker, marker);
        painter->setPen(QPen(Qt::black, 0.0));
        painter->setBrush(ToQColor(m_entries[i].colour));
        painter->drawRect(square);
        painter->setPen(ToQColor(m_textColour));
        painter->drawText(QRectF(corner.x() + metrics.height() + kMarkerGap, corner.y(),
                                 metrics.horizontalAdvance(m_entries[i].name) + 2.0, metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, m_entries[i].name);
    }
    painter->restore();
}
