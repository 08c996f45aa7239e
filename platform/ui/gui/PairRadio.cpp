/*
 * Makes the button a child of `parent`, with auto-exclusion among siblings switched off.
 */
#include "platform/ui/gui/PairRadio.h"

#include <QRadioButton>

QRadioButton* PairRadio(const char* text, const char* objectName, QWidget* parent) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(objectName);
    radio->setAutoExclusive(false);
    return radio;
}
