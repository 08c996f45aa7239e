#pragma once
// The "Work String Tally" and "Inner String Tally" pages of the tally window:
// a pipe tally shown from the core page TallyPipePage (which of the two it
// is, the core page's m_bInnerString says).

#include <QWidget>

class GridWidget;
class TallyPipePage;

class CLiner_Tab3 : public QWidget {
    Q_OBJECT
public:
    CLiner_Tab3(TallyPipePage& page, QWidget* parent = nullptr);

    GridWidget* Grid() const { return m_gridWidget; }

private:
    TallyPipePage& m_page;
    GridWidget* m_gridWidget = nullptr;
};
