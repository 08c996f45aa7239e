#pragma once
// "BHA Sensitivity Analysis": the parameter rows to sweep, the results of one
// row at a time, their export and chart (see BhaSensitivity.h). Only the
// close box keeps the parameter rows with the project; Esc closes without
// keeping them and Enter does not close the window.

#include "survey_analysis/BhaSensitivity.h"

#include <QDialog>

class GridWidget;
class ProjectDocument;
class QCheckBox;
class QComboBox;
class QPushButton;

class CSensitivity_Analysis : public QDialog {
    Q_OBJECT
public:
    explicit CSensitivity_Analysis(ProjectDocument& doc, QWidget* parent = nullptr);

    BhaSensitivityAnalysis& Analysis() { return m_analysis; }
    GridWidget* ParamGrid() const { return m_paramGrid; }
    GridWidget* ResultsGrid() const { return m_resultsGrid; }
    QComboBox* ResultsRowCombo() const { return m_resultsRow; }
    QComboBox* ExportTypeCombo() const { return m_exportType; }
    QCheckBox* ExportAllLinesCheck() const { return m_exportAllLines; }
    QPushButton* ExportButton() const { return m_export; }
    QPushButton* ShowChartButton() const { return m_showChart; }
    QPushButton* CalculateButton() const { return m_calculate; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnCalculate();
    void ShowResultRows();

    BhaSensitivityAnalysis m_analysis;
    GridWidget* m_paramGrid = nullptr;
    GridWidget* m_resultsGrid = nullptr;
    QComboBox* m_resultsRow = nullptr;
    QComboBox* m_exportType = nullptr;
    QCheckBox* m_exportAllLines = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_showChart = nullptr;
    QPushButton* m_calculate = nullptr;
};
