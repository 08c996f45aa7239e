/*
 * Paints the two button pictures in code. Both start from the same transparent square canvas and
 * fill plain shapes without an outline.
 */
#include "cementing/gui/CementingResultsIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace {

constexpr int kCementingIconSize = 16;
const QColor kCementingIconInk(30, 110, 50);

QPixmap CementingIconCanvas() {
    QPixmap pixmap(kCementingIconSize, kCementingIconSize);
    // A new QPixmap starts with undefined contents, so it must be cleared before anything is
    // painted on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon CementingPlayIcon() {
    QPixmap pixmap = CementingIconCanvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCementingIconInk);
    painter.drawPolygon(QPolygonF({QPointF(3.5, 2.0), QPointF(13.5, 8.0), QPointF(3.5, 14.0)}));
    return QIcon(pixmap);
}

QIcon CementingPauseIcon() {
    QPixmap pixmap = CementingIconCanvas();
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 60, 90));
    painter.drawRect(QRectF(3.0, 2.0, 3.5, 12.0));
    // The bars span x 3.0 to 6.5 and 9.5 to 13.0, leaving 3.0 free at each side and between them.
    painter.drawRect(QRectF(9.5, 2.0, 3.5, 12.0));
    return QIcon(pixmap);
}
