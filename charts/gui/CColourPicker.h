#pragma once
// A colour button: shows its colour as a swatch and, when pressed, lets the
// user choose another in the colour dialog. The colour is kept as the records
// keep it (red in the lowest byte, alpha on top); the button shows its low
// 24 bits, so a colour stored without alpha shows as it is drawn.

#include "platform/chart/ChartColour.h"

#include <QColor>
#include <QPushButton>

class CColourPicker : public QPushButton {
    Q_OBJECT
public:
    explicit CColourPicker(QWidget* parent = nullptr);

    ChartColour Colour() const { return m_colour; }
    void SetColour(ChartColour colour);
    // The colour the button shows.
    QColor ShownColour() const;

signals:
    void colourChanged(ChartColour colour);

private:
    void ChooseColour();
    void ShowColour();

    ChartColour m_colour = 0xFF000000u;
};
