/*
 * Turns key presses on a watched grid into the grid's key codes and offers them to the page's
 * handler before the grid acts on them. A key the handler uses stops here; the rest go on to the
 * grid, as do keys typed during a cell edit.
 */
#include "input/gui/PageGridKeys.h"

#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"

#include <QKeyEvent>

PageGridKeys::PageGridKeys(GridWidget* grid, Handler handler, bool withUndo)
    : QObject(grid), m_grid(grid), m_handler(std::move(handler)), m_withUndo(withUndo) {
    grid->installEventFilter(this);
}

bool PageGridKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_grid || event->type() != QEvent::KeyPress || m_grid->IsEditing())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool control = key->modifiers() & Qt::ControlModifier;
    int code = 0;
    switch (key->key()) {
    case Qt::Key_Backspace: code = kGridCharBackspace; break;
    case Qt::Key_Delete: code = kGridKeyDelete; break;
    case Qt::Key_Insert: code = kGridKeyInsert; break;
    case Qt::Key_Space: code = control ? 0 : kGridKeySpace; break;
    case Qt::Key_C: code = control ? kGridCharCopy : 0; break;
    case Qt::Key_V: code = control ? kGridCharPaste : 0; break;
    case Qt::Key_Z: code = control && m_withUndo ? kGridCharUndo : 0; break;
    default: break;
    }
    // Code 0 marks a key the page is not offered, so the handler is not called for it.
    return code != 0 && m_handler(code);
}
