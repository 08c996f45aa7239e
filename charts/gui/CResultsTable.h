#pragma once
// "Results": a results file as a table, maximised, with the marks the command
// asked for. File > Export writes the grid to a text file or a workbook;
// Ctrl+C copies the selection below the headings; only marked cells can be
// edited. The table is filled by the core (charts/ResultsTableContent) and
// shown through the viewer InstallResultsTableViewer puts in place.

#include "charts/ResultsTableContent.h"
#include "platform/grid/GridModel.h"

#include <QDialog>

class GridWidget;
class QMenuBar;

class CResultsTable : public QDialog {
    Q_OBJECT
public:
    explicit CResultsTable(ResultsTableContent table, QWidget* parent = nullptr);
    ~CResultsTable() override;

    void OnExport();
    void OnExit();
    void OnGridKeyPress(int charCode);
    void OnGridBeforeEdit(int row, int col, bool* cancel);

    GridModel& Grid() { return m_gridModel; }
    GridWidget* GridView() const { return m_grid; }
    QMenuBar* MenuBar() const { return m_menuBar; }

private:
    ResultsTableContent m_table;
    GridModel m_gridModel;
    GridWidget* m_grid = nullptr;
    QMenuBar* m_menuBar = nullptr;
};

// Makes ShowResultsTable run the window modally (on `parent`, which may be null).
void InstallResultsTableViewer(QWidget* parent = nullptr);
