#pragma once
// The drop-down list a grid opens over a cell of a column with a list. It tells
// the grid when its list closes, whether or not an item was chosen.

#include <QComboBox>

class GridComboEditor : public QComboBox {
    Q_OBJECT
public:
    explicit GridComboEditor(QWidget* parent = nullptr);
    void hidePopup() override;

signals:
    void popupClosed();
};
