#pragma once
// The "Work String Tally" and "Inner String Tally" pages of the tally window:
// a pipe tally shown from the core page TallyPipePage (which of the two it
// is, the core page's m_bInnerString says).

#include <QString>
#include <QWidget>

class GridWidget;
class QEvent;
class QLabel;
class QObject;
class QPoint;
class TallyPipePage;

class CLiner_Tab3 : public QWidget {
    Q_OBJECT
public:
    CLiner_Tab3(TallyPipePage& page, QWidget* parent = nullptr);

    GridWidget* Grid() const { return m_gridWidget; }
    // The note above the table saying what the Input column takes.
    QLabel* InputNote() const { return m_inputNote; }
    // The tool tip at a point of the grid's viewport: the Input column's
    // rule over its heading and cells, nothing elsewhere.
    QString ToolTipAt(const QPoint& viewportPoint) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TallyPipePage& m_page;
    GridWidget* m_gridWidget = nullptr;
    QLabel* m_inputNote = nullptr;
};
