#include "platform/grid/gui/GridComboEditor.h"

GridComboEditor::GridComboEditor(QWidget* parent)
    : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void GridComboEditor::hidePopup()
{
    QComboBox::hidePopup();
    emit popupClosed();
}
