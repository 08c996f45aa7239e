#pragma once
// "Casing Connection Selector": the coupling tables shipped beside the
// program, listed on the left; the chosen table's pipe sizes in a grid with
// each connection's tensile strength and burst pressure for the chosen
// material grade (and, for API round-thread and buttress tables, the regular
// or special-clearance coupling). "Select" hands the current row back to the
// caller through the model; "Cancel", the close box and Escape hand nothing
// back. The window is a view of CasingConnectionSelectorModel, which the
// caller owns, fills before and reads after the window runs.

#include <QDialog>

class CasingConnectionSelectorModel;
class GridWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class CCasingConnectionSelector : public QDialog {
    Q_OBJECT
public:
    CCasingConnectionSelector(CasingConnectionSelectorModel& model, QWidget* parent = nullptr);

    CasingConnectionSelectorModel& Model() { return m_model; }
    QListWidget* ConnectionList() const { return m_connectionList; }
    GridWidget* CouplingGrid() const { return m_couplingGrid; }
    QComboBox* MaterialGradeCombo() const { return m_materialGradeCombo; }
    QComboBox* CouplingCombo() const { return m_couplingCombo; }
    QLineEdit* YieldStrengthEdit() const { return m_yieldStrength; }
    QLineEdit* TensileStrengthEdit() const { return m_tensileStrength; }
    QLineEdit* NameEdit() const { return m_name; }
    QPushButton* SelectButton() const { return m_select; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    void BuildControls();
    void ConnectControls();
    // Shows the model's texts, enabling and grid.
    void WriteControls();
    void OnSelect();

    CasingConnectionSelectorModel& m_model;
    QListWidget* m_connectionList = nullptr;
    GridWidget* m_couplingGrid = nullptr;
    QComboBox* m_materialGradeCombo = nullptr;
    QComboBox* m_couplingCombo = nullptr;
    QLabel* m_couplingLabel = nullptr;
    QLabel* m_yieldLabel = nullptr;
    QLabel* m_tensileLabel = nullptr;
    QLabel* m_pipeOdLabel = nullptr;
    QLabel* m_pipeIdLabel = nullptr;
    QLabel* m_pipeWeightLabel = nullptr;
    QLabel* m_ratingNote = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_connectionType = nullptr;
    QLineEdit* m_sealType = nullptr;
    QLineEdit* m_yieldStrength = nullptr;
    QLineEdit* m_tensileStrength = nullptr;
    QLineEdit* m_pipeOD = nullptr;
    QLineEdit* m_pipeID = nullptr;
    QLineEdit* m_pipeWeight = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_cancel = nullptr;
};
