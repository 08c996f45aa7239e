#pragma once
// The "Liner Tally" page of the tally window: the liner joints' table, shown
// from the core page TallyLinerPage, which works the depths after every edit.

#include <QWidget>

class GridWidget;
class TallyLinerPage;

class CLiner_Tab2 : public QWidget {
    Q_OBJECT
public:
    CLiner_Tab2(TallyLinerPage& page, QWidget* parent = nullptr);

    GridWidget* Grid() const { return m_gridWidget; }

private:
    TallyLinerPage& m_page;
    GridWidget* m_gridWidget = nullptr;
};
