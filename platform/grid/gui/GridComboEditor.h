#pragma once
// The drop-down list a grid opens over a cell of a column with a list. It tells
// the grid when its list closes, whether or not an item was chosen.
//
// Characters typed into the open list look for the item they name, without
// case, blanks and hyphens ("p110" finds P-110), rather than by the first
// letters of the items' texts (which left "p110" on P-105). The
// clipboard keys (Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z) are the grid's: the list
// hands them on, so that a paste that starts on a list cell lands in the grid.

#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

class GridComboEditor : public QComboBox {
    Q_OBJECT
public:
    explicit GridComboEditor(QWidget* parent = nullptr);
    void hidePopup() override;
    void showPopup() override;

signals:
    void popupClosed();
    // A clipboard key pressed while the list was open: the grid's to act on.
    void gridKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Adds the typed characters to the name sought (a pause starts a new
    // one) and highlights the item it points at.
    void SeekTyped(const QString& text);

    QString m_sought;
    QElapsedTimer m_lastKey;
};
