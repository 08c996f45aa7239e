#pragma once
// "Casing Design": the casing program of the well, one row per string, with
// its kick-tolerance inputs, the pipe sections, load data and design factors
// of the current string, a lithology column and, on the right, a live chart
// of the pore and fracture pressures with the mud weight of each string. The
// window is a view of CasingProgramModel: it shows the model's grids and calls
// its handlers on every edit, click and key.
//
// It opens maximised and modal, always on the last save. "Save" keeps the
// inputs in the project, "Save and Exit" keeps them and closes, "Cancel"
// closes without a question; the close box, Escape and Enter ask "Do you wish
// to save changes?" while an edit is unsaved.

#include "casing/CasingProgramModel.h"

#include <QDialog>

class ChartWidget;
class GridWidget;
class ProjectDocument;
class QCheckBox;
class QContextMenuEvent;
class QPoint;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CCasingProgram : public QDialog {
    Q_OBJECT
public:
    explicit CCasingProgram(ProjectDocument& doc, QWidget* parent = nullptr);

    CasingProgramModel& Model() { return m_model; }
    GridWidget* CasingProgramGrid() const { return m_gridCasingProgram; }
    GridWidget* KickToleranceGrid() const { return m_gridKickTolerance; }
    GridWidget* CasingPropertiesGrid() const { return m_gridCasingProperties; }
    GridWidget* DesignFactorsGrid() const { return m_gridDesignFactors; }
    GridWidget* LithologiesGrid() const { return m_gridLithologies; }
    GridWidget* LoadDataGrid() const { return m_gridLoadData; }
    ChartWidget* Chart() const { return m_chart; }
    QCheckBox* InterpTvdCheck() const { return m_interpTvd; }
    QCheckBox* InterpFracPoreCheck() const { return m_interpFracPore; }
    QCheckBox* CalcAnnCapCheck() const { return m_calcAnnCap; }
    QCheckBox* CasingsCheck() const { return m_showCasings; }
    QCheckBox* LithologiesCheck() const { return m_showLithologies; }
    QRadioButton* MdRadio() const { return m_md; }
    QRadioButton* TvdRadio() const { return m_tvd; }
    QRadioButton* PressRadio() const { return m_press; }
    QRadioButton* EmwRadio() const { return m_emw; }
    QComboBox* LoadTypeCombo() const { return m_comboLoadType; }
    QComboBox* OperationCombo() const { return m_comboOperation; }
    QComboBox* LoadCaseCombo() const { return m_comboLoadCase; }
    QPushButton* CalculateButton() const { return m_calculate; }
    QPushButton* ViewChartButton() const { return m_viewChart; }
    QPushButton* ViewReportButton() const { return m_viewReport; }
    QLabel* CalculationStatusLabel() const { return m_calculationStatus; }
    QLabel* ShownStringLabel() const { return m_shownString; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* SaveAndExitButton() const { return m_saveAndExit; }
    QPushButton* CancelButton() const { return m_cancel; }
    QLineEdit* TotalCostEdit() const { return m_totalCost; }

    // Reads the model into the chart.
    void DrawPressureGradientChart();
    // The right-click menu of the row grids at a screen point: the grid under
    // the point becomes the target of its commands; the kick-tolerance and
    // design-factors grids have none.
    void OpenGridMenu(const QPoint& globalPos);

public slots:
    // Escape and the close box: the close question first.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildControls();
    void ConnectControls();
    void ReadControls();
    void WriteControls();
    // The total cost and the kick note of the casing program as the model holds them.
    void ShowTotals();
    void OnDepthAxis();
    void OnPressureAxis();
    void OnInterpOptions();
    void OnShowOptions();
    void OnSaveAndExit();
    void OnLoadFilterChange();
    void OnLoadCaseChange();
    void OnCasingCellButton(int row, int col);
    // The keys of a list grid (`target`: its CasingProgramModel::MenuTarget).
    void ConnectGridKeys(GridWidget* grid, int target);
    // The grids, the total cost and the chart after a row or clipboard command.
    void AfterGridCommand();
    void OnInsertFromLibrary();

    CasingProgramModel m_model;
    GridWidget* m_gridCasingProgram = nullptr;
    GridWidget* m_gridKickTolerance = nullptr;
    GridWidget* m_gridCasingProperties = nullptr;
    GridWidget* m_gridDesignFactors = nullptr;
    GridWidget* m_gridLithologies = nullptr;
    GridWidget* m_gridLoadData = nullptr;
    ChartWidget* m_chart = nullptr;
    QCheckBox* m_interpTvd = nullptr;
    QCheckBox* m_interpFracPore = nullptr;
    QCheckBox* m_calcAnnCap = nullptr;
    QCheckBox* m_showCasings = nullptr;
    QCheckBox* m_showLithologies = nullptr;
    QCheckBox* m_filterLoads = nullptr;
    QRadioButton* m_md = nullptr;
    QRadioButton* m_tvd = nullptr;
    QRadioButton* m_press = nullptr;
    QRadioButton* m_emw = nullptr;
    QLineEdit* m_totalCost = nullptr;
    QLabel* m_kickNote = nullptr; // where the pore pressure raised a shoe's kick
    QLabel* m_shownString = nullptr; // the string whose sections and loads are shown
    QComboBox* m_comboLoadType = nullptr;
    QComboBox* m_comboOperation = nullptr;
    QComboBox* m_comboLoadCase = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_viewChart = nullptr;
    QPushButton* m_viewReport = nullptr;
    QLabel* m_calculationStatus = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_saveAndExit = nullptr;
    QPushButton* m_cancel = nullptr;
};
