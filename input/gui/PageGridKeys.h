#pragma once
// Hands the row and clipboard keys of a grid to the page before the grid sees
// them, as a page's message filter does: Backspace (8), the Delete key (46),
// the Insert key (45), the space bar (32), Ctrl+C (3) and Ctrl+V (22), while
// no cell is being edited. The handler returns true when it used the key,
// which then starts no cell edit. A typed "." or "-" is never among them: it
// starts an edit like any other character.

#include <QObject>

#include <functional>

class GridWidget;

class PageGridKeys : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(int code)>;
    // Installs itself on the grid (owned by it). With `withUndo` the page
    // also gets Ctrl+Z (26), which takes its last paste back.
    PageGridKeys(GridWidget* grid, Handler handler, bool withUndo = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridWidget* m_grid;
    Handler m_handler;
    bool m_withUndo = false;
};
