/*
 * Turns a list of schematic shapes into QPainter calls. Shapes are painted in list order, so a
 * later one covers an earlier one where they overlap. The painter's state is saved first and
 * restored at the end, so the caller's pen, brush and font survive.
 */
#include "surveys/gui/WellSchematicPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace {
// The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
QColor SchematicQColor(unsigned int colour) {
    // Stored as 0x00BBGGRR.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}
} // namespace

int SchematicFontPixelHeight(double screenScaleFactor) {
    // The program's own 13-pixel text, scaled with the screen: a section's
    // labels stand only 15 pixels apart on the reference screen.
    const double scaled = 13.0 * (std::isfinite(screenScaleFactor) ? screenScaleFactor : 1.0);
    // The cast truncates before the limits apply: a factor of 1.5 gives 19.5, so 19 pixels, while
    // 4.0 gives 52, held to 40.
    return std::clamp(static_cast<int>(scaled), 6, 40);
}

void PaintWellSchematic(QPainter& painter, const std::vector<SchematicShape>& shapes, const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (const SchematicShape& shape : shapes) {
        const QColor colour = SchematicQColor(shape.colour);
        switch (shape.kind) {
        case SchematicShape::Kind::FillRect: {
            const SchematicPoint a = shape.points[0], b = shape.points[1];
            // The second corner is exclusive, but QRect includes both: x from 10 to 20 fills
            // pixels 10 to 19. Empty or reversed rectangles paint nothing.
            if (b.x > a.x && b.y > a.y)
                painter.fillRect(QRect(QPoint(a.x, a.y), QPoint(b.x - 1, b.y - 1)), colour);
            break;
        }
        case SchematicShape::Kind::Line:
            painter.setPen(QPen(colour, 1));
            painter.drawLine(shape.points[0].x, shape.points[0].y, shape.points[1].x, shape.points[1].y);
            break;
        case SchematicShape::Kind::Triangle: {
            QPolygon polygon;
            for (const SchematicPoint& p : shape.points)
                polygon << QPoint(p.x, p.y);
            painter.setPen(QPen(colour, 1));
            painter.setBrush(colour);
            painter.drawPolygon(polygon);
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case SchematicShape::Kind::Text: {
            painter.setPen(colour);
            const QString text = QString::fromStdString(shape.text);
            int x = shape.points[0].x;
            if (shape.centred)
                x -= metrics.horizontalAdvance(text) / 2;
            // drawText expects the baseline, so the ascent is added to the shape's top edge.
            painter.drawText(x, shape.points[0].y + metrics.ascent(), text);
            break;
        }
        }
    }
    painter.restore();
}
