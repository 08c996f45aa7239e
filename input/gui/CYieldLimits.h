#pragma once
// "Pipe Data": the project's table of pipe tensile yield limits and make-up
// torques by pipe OD. Every stored row is shown; typing adds rows up to 24,
// emptying a row's OD and yield limit removes it. OK writes the table (the
// rows shown, nothing else); Cancel leaves it as it was.

#include "platform/grid/GridModel.h"

#include <QDialog>

class GridWidget;
class ProjectDocument;
class QPushButton;

class CYieldLimits : public QDialog {
    Q_OBJECT
public:
    explicit CYieldLimits(ProjectDocument& doc, QWidget* parent = nullptr);

    GridWidget* LimitsGrid() const { return m_gridWidget; }
    QPushButton* OkButton() const { return m_ok; }
    int RowCount() const { return m_nRowCount; }

private:
    void OnOK();

    ProjectDocument& m_doc;
    GridModel m_grid{2, 5};
    int m_nRowCount = 1;
    GridWidget* m_gridWidget = nullptr;
    QPushButton* m_ok = nullptr;
};
