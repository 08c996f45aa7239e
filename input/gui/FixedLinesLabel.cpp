#include "input/gui/FixedLinesLabel.h"

#include <QEvent>

FixedLinesLabel::FixedLinesLabel(int lines, QWidget* parent) : QLabel(parent), m_nLines(lines) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KeepLines();
}

bool FixedLinesLabel::hasHeightForWidth() const { return false; }

// The main window scales its pages' font to the screen after building them.
void FixedLinesLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        KeepLines();
}

void FixedLinesLabel::KeepLines() {
    setFixedHeight(m_nLines * fontMetrics().lineSpacing() + 2 * margin() + 2 * frameWidth());
}
