/*
 * A combo box whose open list reports its closing, passes clipboard keys to the grid and finds
 * items by typed name. Keys pressed while the list is open reach the view, so an event filter on
 * the view picks them out before the normal list handling.
 */
#include "platform/grid/gui/GridComboEditor.h"

#include "platform/grid/GridComboList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

#include <vector>

GridComboEditor::GridComboEditor(QWidget* parent)
    : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    view()->installEventFilter(this);
}

void GridComboEditor::hidePopup()
{
    QComboBox::hidePopup();
    emit popupClosed();
}

void GridComboEditor::showPopup()
{
    // Each opening starts a new name, whatever was typed into the list before.
    m_sought.clear();
    QComboBox::showPopup();
}

bool GridComboEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        const bool control = modifiers & Qt::ControlModifier;
        if (control && (key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X ||
                        key->key() == Qt::Key_Z)) {
            emit gridKey(key->key(), modifiers);
            return true;
        }
        const QString text = key->text();
        if (!control && !(modifiers & Qt::AltModifier) && !text.isEmpty() && text.at(0).isPrint()) {
            SeekTyped(text);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void GridComboEditor::SeekTyped(const QString& text)
{
    // A first key, or one after a pause longer than the keyboard input interval, starts afresh;
    // quicker keys add to the name, so "p", "1", "1" seeks "p11".
    if (!m_lastKey.isValid() || m_lastKey.elapsed() > QApplication::keyboardInputInterval())
        m_sought.clear();
    m_lastKey.start();
    m_sought += text;
    std::vector<GridComboItem> items;
    items.reserve(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i)
        items.push_back({itemData(i).toString().toStdString(), itemText(i).toStdString()});
    const int found = GridComboItemSought(items, m_sought.toStdString());
    // Moves the highlight only; the item is chosen when the user accepts it. With nothing found
    // the highlight stays.
    if (found >= 0)
        view()->setCurrentIndex(model()->index(found, modelColumn(), rootModelIndex()));
}
