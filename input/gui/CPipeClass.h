#pragma once
// "Pipe Class Editor": the pipe wear classes of the project, each a name and
// the remaining body wall as a percentage of new pipe. OK stores the typed
// percentages; Reset (after a warning) puts the five default classes into
// the project at once, so a later Cancel keeps them.

#include "platform/grid/GridModel.h"

#include <QDialog>

class GridWidget;
class ProjectDocument;
class QPushButton;

class CPipeClass : public QDialog {
    Q_OBJECT
public:
    explicit CPipeClass(ProjectDocument& doc, QWidget* parent = nullptr);

    GridWidget* ClassGrid() const { return m_gridWidget; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* ResetButton() const { return m_reset; }

private:
    void OnOK();
    void OnReset();

    ProjectDocument& m_doc;
    int m_nClassCount;
    GridModel m_grid{2, 2};
    GridWidget* m_gridWidget = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_reset = nullptr;
};
