/*
 * Keeps a stored colour and the button's icon in step: SetColour saves the value and repaints the
 * swatch, and an accepted dialog goes through the same path. Only that choice emits colourChanged;
 * a colour set by code does not.
 */
#include "charts/gui/CColourPicker.h"

#include "platform/chart/gui/ChartPens.h"
#include "platform/ui/gui/RunModal.h"

#include <QColorDialog>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

CColourPicker::CColourPicker(QWidget* parent) : QPushButton(parent)
{
    setFixedSize(60, 24);
    setIconSize(QSize(36, 14));
    connect(this, &QPushButton::clicked, this, [this] { ChooseColour(); });
    ShowColour();
}

void CColourPicker::SetColour(ChartColour colour)
{
    m_colour = colour;
    ShowColour();
}

QColor CColourPicker::ShownColour() const { return ToQColor(OpaqueChartColour(m_colour)); }

void CColourPicker::ChooseColour()
{
    QColorDialog dialog(ShownColour(), this);
    dialog.setWindowTitle(QStringLiteral("Colour"));
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    SetColour(FromQColor(dialog.currentColor()));
    emit colourChanged(m_colour);
}

void CColourPicker::ShowColour()
{
    QPixmap swatch(iconSize());
    swatch.fill(ShownColour());
    QPainter painter(&swatch);
    painter.setPen(QColor(90, 90, 90));
    // A one-pixel pen draws one pixel past the given width and height, so the 36 by 14 swatch
    // needs a 35 by 13 rectangle to keep its right and bottom edges visible.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(swatch));
}
