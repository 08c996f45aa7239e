/*
 * Draws the schematic into a widget or an image through one shared routine. Each drawing asks the
 * two sources again for the table and the length unit, so nothing is cached and a repaint is
 * enough to show changed input.
 */
#include "surveys/gui/WellSchematicView.h"

#include "platform/ui/ScreenScale.h"
#include "surveys/gui/WellSchematicPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

WellSchematicView::WellSchematicView(TableSource table, LengthUnitSource lengthUnit, int labelOffset, QWidget* parent)
    : QWidget(parent), m_table(std::move(table)), m_lengthUnit(std::move(lengthUnit)), m_labelOffset(labelOffset) {
    setObjectName("wellSchematic");
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void WellSchematicView::Draw(QPainter& painter, const QRect& frame) const {
    if (frame.width() < m_minimumDrawingWidth)
        return;
    const WellSchematicTable table = m_table ? m_table() : WellSchematicTable{};
    const int lengthUnit = m_lengthUnit ? m_lengthUnit() : 1;
    QFont font = this->font();
    font.setPixelSize(SchematicFontPixelHeight(GetScreenScaleFactor()));
    // QRect's right and bottom are the last pixels inside, so one is added to pass exclusive
    // edges: a 465-pixel frame at 0 passes 465, not 464.
    const auto shapes =
        BuildWellSchematic(table, lengthUnit, {frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1},
                           m_labelOffset, QFontMetrics(font).height());
    PaintWellSchematic(painter, shapes, font);
}

void WellSchematicView::paintEvent(QPaintEvent*) {
    ++m_nPaintCount;
    QPainter painter(this);
    Draw(painter, rect());
}

QImage WellSchematicView::RenderImage() const {
    QImage image(size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and Draw may return without painting.
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    Draw(painter, rect());
    return image;
}
