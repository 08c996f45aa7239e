/*
 * Draws the lines, annotations and table that lie over a chart's plot, and finds the annotation at
 * a given position. paint works from back to front: horizontal lines, vertical lines, annotations,
 * then the table. Data positions become pixels through Mapping().ToPixel, and paint and
 * AnnotationAt both take text boxes from TextRect, so a text is hit where it is drawn. A line or
 * polygon is spread over several annotations whose order in the list joins them, which is why both
 * methods walk the list remembering where the current shape began.
 */
#include "platform/chart/gui/ChartOverlayItem.h"

#include "platform/chart/ChartLineStyles.h"
#include "platform/chart/ChartPlacement.h"
#include "platform/chart/gui/ChartPens.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTextGap = 3.0;     // pixels between a text and its point
constexpr double kMarkerSize = 9.0;
constexpr double kTablePadding = 4.0;
// Pixels to either side of a line that still count as a hit on it.
constexpr double kLineHitDistance = 4.0;

QPointF ToQPoint(const ChartPoint& point) { return {point.x, point.y}; }

// Positions far outside the plot, or not numbers at all, are not drawn: the
// painter's fixed-point arithmetic would overflow on them.
// A polygon corner far beyond the plot (a shading "to the top of any
// value") is drawn at a distance the painter can take; the part inside the
// plot of a box with such a corner stays the same.
QPointF PolygonCorner(QPointF point)
{
    // Has to stay below the limit in Drawable, so that a clamped corner passes that test. A corner
    // at y = 3e9 is drawn at 500000.
    constexpr double kFarCorner = 5e5;
    // A corner that is not a finite number is handed back unchanged, so that Drawable rejects the
    // whole polygon later.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return point;
    return {std::clamp(point.x(), -kFarCorner, kFarCorner), std::clamp(point.y(), -kFarCorner, kFarCorner)};
}

bool Drawable(QPointF point)
{
    constexpr double kFarOut = 1e6;
    return std::isfinite(point.x()) && std::isfinite(point.y()) && std::fabs(point.x()) < kFarOut &&
           std::fabs(point.y()) < kFarOut;
}

bool HasVisibleText(const ChartAnnotation& annotation)
{
    // Looks at the text left after the placement code is split off, not at the raw string.
    return !SplitPlacementCode(annotation.text).text.empty();
}

// A marker's text without a placement code stands centred above the symbol
// instead of on it, where it would hide the symbol.
ChartPlacedText PlacedTextOf(const ChartAnnotation& annotation)
{
    ChartPlacedText placed = SplitPlacementCode(annotation.text);
    if (annotation.kind == ChartAnnotationKind::Marker && !placed.hasCode)
        placed.vertical = ChartVerticalPlacement::Above;
    return placed;
}

// Projects p onto the line through a and b, and limits the result to the segment. For a (0, 0), b
// (10, 0) and p (13, 4), t is 1.3 and becomes 1, the nearest point is b and the distance is 5.
double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // A segment of no length would divide by zero; t = 0 measures the distance to a instead.
    double t = length2 > 0.0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

ChartOverlayItem::ChartOverlayItem(QChart* chart) : ChartPlotItem(chart, 1000.0) {}

QFont ChartOverlayItem::AnnotationFont(bool bold, bool italic) const
{
    QFont font = Chart()->font();
    // labelSize is a percentage of 12 points: 75 gives 9 points, and the limits 25 and 400 give 3
    // and 48. Without settings, 75 is used.
    const int size = Settings() ? std::clamp(Settings()->labelSize, 25, 400) : 75;
    font.setPointSizeF(12.0 * size / 100.0);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

bool ChartOverlayItem::GraphAnnotationsShown() const
{
    // Also false when there are no settings, so callers may use Settings() without a further check
    // once this returns true.
    return Settings() && Settings()->display.annotationDisplay[0] != 0;
}

QRectF ChartOverlayItem::TextRect(const ChartAnnotation& annotation) const
{
    const ChartPlacedText placed = PlacedTextOf(annotation);
    const QFontMetricsF metrics(AnnotationFont(annotation.bold, annotation.italic));
    const QSizeF size(metrics.horizontalAdvance(QString::fromStdString(placed.text)), metrics.height());
    const ChartPoint point = Mapping().ToPixel(annotation.x, annotation.y);
    // The gap is measured from the marker's centre, so half the symbol is added: 3 + 4.5 = 7.5
    // pixels.
    const double gap = annotation.kind == ChartAnnotationKind::Marker ? kTextGap + kMarkerSize / 2.0 : kTextGap;
    const ChartBoxCorner corner = PlaceTextBox(placed, point.x, point.y, size.width(), size.height(), gap);
    return QRectF(QPointF(corner.left, corner.top), size);
}

QRectF ChartOverlayItem::TableRect() const
{
    // The empty rectangle tells paint that there is no table to draw.
    if (!Settings() || !Settings()->table.shown || Settings()->table.rows.empty())
        return {};
    const QFontMetricsF metrics(AnnotationFont(false, false));
    std::size_t columns = 0;
    // Rows may differ in length; the longest one sets the number of columns.
    for (const auto& row : Settings()->table.rows)
        columns = std::max(columns, row.size());
    double width = 0.0;
    for (std::size_t c = 0; c < columns; ++c) {
        // Each column is as wide as its widest cell plus padding on both sides: cells of at most
        // 30 and 50 pixels make 38 + 58 = 96.
        double widest = 0.0;
        for (const auto& row : Settings()->table.rows)
            if (c < row.size())
                widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(row[c].text)));
        width += widest + 2 * kTablePadding;
    }
    // The row step of the text height plus 2 has to match the step in paint, or the rows would run
    // out of the frame.
    const double height = Settings()->table.rows.size() * (metrics.height() + 2.0) + 2 * kTablePadding;
    const ChartPoint corner = Mapping().ToPixel(Settings()->table.x, Settings()->table.y);
    return QRectF(corner.x, corner.y, width, height);
}

// Returns the index of the annotation hit, or -1. Texts and markers are tried first, then lines,
// then polygons, so a large filled area does not hide the smaller things drawn over it. A line is
// reported by the index of its LineEnd, a polygon by that of its PolygonStart.
int ChartOverlayItem::AnnotationAt(QPointF chartPos) const
{
    if (!GraphAnnotationsShown())
        return -1;
    const auto& annotations = Settings()->annotations;
    const ChartMapping mapping = Mapping();
    // Texts and markers, the last drawn (topmost) first.
    for (int i = static_cast<int>(annotations.size()) - 1; i >= 0; --i) {
        const ChartAnnotation& a = annotations[i];
        // Two extra pixels on each side make a small text easier to hit.
        if (HasVisibleText(a) && TextRect(a).adjusted(-2, -2, 2, 2).contains(chartPos))
            return i;
        if (a.kind == ChartAnnotationKind::Marker) {
            const QPointF centre = ToQPoint(mapping.ToPixel(a.x, a.y));
            // The hit area is a square reaching 4.5 + 2 = 6.5 pixels from the centre, whatever the
            // symbol's shape.
            if (std::fabs(chartPos.x() - centre.x()) <= kMarkerSize / 2 + 2 &&
                std::fabs(chartPos.y() - centre.y()) <= kMarkerSize / 2 + 2)
                return i;
        }
    }
    // Lines.
    int start = -1;
    // A LineEnd closes one segment and begins the next. LineStart A followed by LineEnds B and C
    // gives the segments AB and BC, and a hit on BC returns the index of C.
    for (int i = 0; i < static_cast<int>(annotations.size()); ++i) {
        const ChartAnnotation& a = annotations[i];
        if (a.kind == ChartAnnotationKind::LineStart)
            start = i;
        else if (a.kind == ChartAnnotationKind::LineEnd && start >= 0) {
            const QPointF p0 = ToQPoint(mapping.ToPixel(annotations[start].x, annotations[start].y));
            const QPointF p1 = ToQPoint(mapping.ToPixel(a.x, a.y));
            if (DistanceToSegment(chartPos, p0, p1) <= kLineHitDistance)
                return i;
            start = i;
        }
    }
    // Polygons.
    QPolygonF polygon;
    int polygonStart = -1;
    for (int i = 0; i < static_cast<int>(annotations.size()); ++i) {
        const ChartAnnotation& a = annotations[i];
        // A new start drops the corners of a polygon that was never closed.
        if (a.kind == ChartAnnotationKind::PolygonStart) {
            polygon.clear();
            polygonStart = i;
        }
        if (polygonStart < 0)
            continue;
        // The start and close annotations are corners themselves, so start, one point and close
        // make a triangle.
        if (a.kind == ChartAnnotationKind::PolygonStart || a.kind == ChartAnnotationKind::PolygonPoint ||
            a.kind == ChartAnnotationKind::PolygonClose)
            polygon << ToQPoint(mapping.ToPixel(a.x, a.y));
        if (a.kind == ChartAnnotationKind::PolygonClose) {
            // The same fill rule that drawPolygon uses by default: a hole left where the outline
            // crosses itself is not a hit.
            if (polygon.containsPoint(chartPos, Qt::OddEvenFill))
                return polygonStart;
            polygonStart = -1;
        }
    }
    return -1;
}

void ChartOverlayItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!Settings())
        return;
    const ChartMapping mapping = Mapping();
    const QRectF plot = Chart()->plotArea();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    // Horizontal lines across the plot, their texts above them at either end.
    for (const ChartHorizontalLine& line : Settings()->horizontalLines) {
        const double y = mapping.ToPixel(0.0, line.y).y;
        // Written as a negated range so that a y that is not a number, for which every comparison
        // is false, is skipped too. The half pixel keeps a line lying exactly on the plot's edge.
        if (!(y >= plot.top() - 0.5 && y <= plot.bottom() + 0.5))
            continue;
        painter->setPen(ChartLinePen(line.lineStyle, line.colour));
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        ChartPlacedText placed = SplitPlacementCode(line.text);
        if (placed.text.empty())
            continue;
        if (!placed.hasCode)
            placed.vertical = ChartVerticalPlacement::Above;
        const QFont font = AnnotationFont(false, false);
        const QFontMetricsF metrics(font);
        const QString text = QString::fromStdString(placed.text);
        const double width = metrics.horizontalAdvance(text);
        double x = plot.center().x();
        // "|l" stands at the left end running right, "|r" at the right end.
        if (placed.horizontal == ChartHorizontalPlacement::StartsAtPoint)
            x = plot.left();
        else if (placed.horizontal == ChartHorizontalPlacement::EndsAtPoint)
            x = plot.right();
        const ChartBoxCorner corner = PlaceTextBox(placed, x, y, width, metrics.height(), kTextGap);
        painter->setFont(font);
        painter->setPen(ToQColor(line.colour));
        painter->drawText(QRectF(corner.left, corner.top, width + 1, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          text);
    }

    // Vertical lines down the plot, their texts along them.
    for (const ChartVerticalLine& line : Settings()->verticalLines) {
        const double x = mapping.ToPixel(line.x, 0.0).x;
        if (!(x >= plot.left() - 0.5 && x <= plot.right() + 0.5))
            continue;
        painter->setPen(ChartLinePen(line.lineStyle, line.colour));
        painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        // True only when the text begins with "|t". That code is cut off before drawing, so
        // "|tLimit" shows "Limit" at the top end of the line.
        const bool atTop = line.text.rfind("|t", 0) == 0;
        const QString text = QString::fromStdString(atTop ? line.text.substr(2) : line.text);
        if (text.isEmpty())
            continue;
        const QFont font = AnnotationFont(false, false);
        const QFontMetricsF metrics(font);
        // A text of several lines stands as a block, its last line nearest
        // the line.
        const QStringList rows = text.split(QLatin1Char('\n'));
        double widest = 0.0;
        for (const QString& row : rows)
            widest = std::max(widest, metrics.horizontalAdvance(row) + 1.0);
        // The text runs along the line, so its width is limited by the plot's height; longer rows
        // are shortened with an ellipsis below.
        const double width = std::min(widest, plot.height());
        // Saved for each line, because the translation and rotation below must not carry over to
        // the next one.
        painter->save();
        painter->setFont(font);
        painter->setPen(ToQColor(line.colour));
        // Rotated a quarter turn so the text reads upward, its baseline just
        // left of the line.
        painter->translate(x - kTextGap, atTop ? plot.top() + kTextGap + width : plot.bottom() - kTextGap);
        // After this turn x grows up the screen and y grows to the right, so the rows' negative y
        // values place them left of the line. A text at the top has its origin lowered by its
        // width, since it still reads upward and has to end just below the plot's top.
        painter->rotate(-90.0);
        const auto count = static_cast<double>(rows.size());
        // With three rows 12 pixels high, the tops are at -36, -24 and -12, which leaves the last
        // row beside the line.
        for (qsizetype i = 0; i < rows.size(); ++i)
            painter->drawText(QRectF(0.0, -(count - static_cast<double>(i)) * metrics.height(), width, metrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(rows[i], Qt::ElideRight, width));
        painter->restore();
    }

    if (GraphAnnotationsShown()) {
        const auto& annotations = Settings()->annotations;
        painter->save();
        // Polygons, lines and markers are cut off at the plot's edge. The restore after the
        // markers lifts the clip, so texts may extend past it.
        painter->setClipRect(plot);
        // Filled polygons first, then lines, so that lines and texts stay readable.
        QPolygonF polygon;
        bool inPolygon = false;
        for (const ChartAnnotation& a : annotations) {
            if (a.kind == ChartAnnotationKind::PolygonStart) {
                polygon.clear();
                inPolygon = true;
            }
            if (!inPolygon)
                continue;
            if (a.kind == ChartAnnotationKind::PolygonStart || a.kind == ChartAnnotationKind::PolygonPoint ||
                a.kind == ChartAnnotationKind::PolygonClose)
                polygon << PolygonCorner(ToQPoint(mapping.ToPixel(a.x, a.y)));
            if (a.kind == ChartAnnotationKind::PolygonClose) {
                inPolygon = false;
                // One corner that is not a finite number drops the whole polygon; merely distant
                // corners were already brought within range by PolygonCorner.
                if (!std::all_of(polygon.begin(), polygon.end(), Drawable))
                    continue;
                painter->setPen(Qt::NoPen);
                painter->setBrush(ToQColor(a.colour));
                painter->drawPolygon(polygon);
            }
        }
        // Clears the polygons' fill before the lines are drawn.
        painter->setBrush(Qt::NoBrush);
        // Stays null until the first LineStart, so a LineEnd before it draws nothing.
        const ChartAnnotation* lineStart = nullptr;
        for (const ChartAnnotation& a : annotations) {
            if (a.kind == ChartAnnotationKind::LineStart)
                lineStart = &a;
            else if (a.kind == ChartAnnotationKind::LineEnd && lineStart) {
                const QPointF from = ToQPoint(mapping.ToPixel(lineStart->x, lineStart->y));
                const QPointF to = ToQPoint(mapping.ToPixel(a.x, a.y));
                // The path goes on from here at the next LineEnd.
                lineStart = &a;
                // Comes after lineStart has moved on, so a segment that cannot be drawn does not
                // break the chain: the next one still starts at this point.
                if (!Drawable(from) || !Drawable(to))
                    continue;
                painter->setPen(ChartLinePen(kChartThinSolid, a.colour));
                painter->drawLine(from, to);
            }
        }
        for (const ChartAnnotation& a : annotations) {
            if (a.kind != ChartAnnotationKind::Marker)
                continue;
            const QPointF centre = ToQPoint(mapping.ToPixel(a.x, a.y));
            if (!Drawable(centre))
                continue;
            QPen pen(ToQColor(a.colour), 1.5);
            painter->setPen(pen);
            // Set for each marker, as an outlined symbol would otherwise keep the fill of the one
            // before.
            painter->setBrush(IsFilledChartMarker(a.markerCode) ? QBrush(ToQColor(a.colour)) : QBrush(Qt::NoBrush));
            painter->drawPath(ChartMarkerPath(a.markerCode, kMarkerSize).translated(centre));
        }
        painter->restore();

        // A text is shown only when its own point lies in the plot, with one pixel allowed for
        // points on the edge. Its box may still reach outside.
        const QRectF readable = plot.adjusted(-1, -1, 1, 1);
        for (const ChartAnnotation& a : annotations) {
            if (!HasVisibleText(a) || !readable.contains(ToQPoint(mapping.ToPixel(a.x, a.y))))
                continue;
            painter->setFont(AnnotationFont(a.bold, a.italic));
            painter->setPen(ToQColor(a.colour));
            const QRectF box = TextRect(a);
            painter->drawText(box.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              QString::fromStdString(PlacedTextOf(a).text));
        }
    }

    // The table, on a white ground with a thin frame.
    const QRectF table = TableRect();
    // Only the top-left corner is tested, so a table that begins in range is drawn even where it
    // extends beyond the plot.
    if (!table.isEmpty() && Drawable(table.topLeft())) {
        const QFont font = AnnotationFont(false, false);
        const QFontMetricsF metrics(font);
        painter->setPen(QPen(ToQColor(EffectiveAxesColour(*Settings())), 1.0));
        painter->setBrush(Qt::white);
        painter->drawRect(table);
        painter->setFont(font);
        // Measured again here because TableRect returns only the total size. Both use the same
        // font and padding, which keeps the cells inside the frame.
        std::vector<double> widths;
        for (const auto& row : Settings()->table.rows)
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (widths.size() <= c)
                    widths.resize(c + 1, 0.0);
                widths[c] = std::max(widths[c], metrics.horizontalAdvance(QString::fromStdString(row[c].text)));
            }
        double y = table.top() + kTablePadding;
        for (const auto& row : Settings()->table.rows) {
            double x = table.left();
            for (std::size_t c = 0; c < row.size(); ++c) {
                painter->setPen(ToQColor(row[c].colour));
                painter->drawText(QRectF(x + kTablePadding, y, widths[c] + 1, metrics.height() + 2),
                                  Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(row[c].text));
                // Advances even past an empty cell, so the columns line up from row to row.
                x += widths[c] + 2 * kTablePadding;
            }
            y += metrics.height() + 2.0;
        }
    }
    painter->restore();
}
