#pragma once
// "Stress Data": the pipe-body stresses along the string for the operation
// chosen in the list, from the files of the last torque-and-drag run (read
// once, when the window opens). View Chart draws the table against depth;
// Export Data writes it to a text file or a workbook; Ctrl+C copies the
// selection. OK and Cancel only close the window.

#include "platform/grid/GridModel.h"
#include "torque_drag/StressData.h"

#include <QDialog>

class GridWidget;
class ProjectDocument;
class QComboBox;
class QPushButton;

class CStressLoadData : public QDialog {
    Q_OBJECT
public:
    explicit CStressLoadData(ProjectDocument& doc, QWidget* parent = nullptr);
    ~CStressLoadData() override;

    void OnSelectOperation();
    void OnViewChart();
    void OnExportData();
    void OnGridKeyPress(int charCode);

    GridModel& Grid() { return m_gridModel; }
    GridWidget* GridView() const { return m_grid; }
    QComboBox* OperationList() const { return m_operations; }

private:
    void ShowTable();

    ProjectDocument& m_doc;
    StressDataTables m_tables;
    StressDataUnits m_units;
    StressOperations m_operationList;
    TextRows m_table;
    GridModel m_gridModel;
    QComboBox* m_operations = nullptr;
    GridWidget* m_grid = nullptr;
};
