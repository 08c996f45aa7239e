#pragma once
// "Tubular Properties Calculator": one drill pipe, casing or tubing given by
// OD, ID, remaining wall, grade, axial tension and the pressure inside it,
// with its API collapse factors, polar moment, wall and D/t, body strengths,
// collapse regime, capacity and displacements, and a chart of the triaxial
// envelope against the API load window, all recomputed after every edit.
// For casing the "Select Connection" button opens the connection selector
// and shows the connection picked there. Nothing is handed back; Escape or
// the close box closes it. The window is a view of TubularCalculatorModel.

#include "casing/TubularCalculatorModel.h"

#include <QDialog>

class ChartWidget;
class ProjectDocument;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CTubular_Calculator : public QDialog {
    Q_OBJECT
public:
    explicit CTubular_Calculator(const ProjectDocument& doc, QWidget* parent = nullptr);

    TubularCalculatorModel& Model() { return m_model; }
    QComboBox* TubularTypeCombo() const { return m_tubularTypeCombo; }
    QComboBox* MaterialGradeCombo() const { return m_materialGradeCombo; }
    QComboBox* ConnectionGradeCombo() const { return m_connectionGradeCombo; }
    QPushButton* SelectConnectionButton() const { return m_selectConnection; }
    ChartWidget* Chart() const { return m_chart; }
    // An edit or result by its object name ("od", "burstPressure", ...).
    QLineEdit* Edit(const char* name) const;

private:
    void BuildControls();
    void ConnectControls();
    void WriteControls();
    void FillGradeCombo();
    void OnSelectConnection();

    const ProjectDocument& m_doc;
    TubularCalculatorModel m_model;
    ChartWidget* m_chart = nullptr;
    QComboBox* m_tubularTypeCombo = nullptr;
    QComboBox* m_materialGradeCombo = nullptr;
    QComboBox* m_connectionGradeCombo = nullptr;
    QPushButton* m_selectConnection = nullptr;
};
