#include "platform/grid/gui/SetComboDropHeight.h"

#include "platform/grid/GridAppearance.h"

#include <QComboBox>

void SetComboDropHeight(QComboBox* combo, int itemCount)
{
    if (!combo)
        return;
    // Some styles open the list as a menu as tall as the screen and ignore the
    // item count; ask for a plain list view, which honours it.
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    combo->setMaxVisibleItems(ComboDropItemRows(itemCount));
}
