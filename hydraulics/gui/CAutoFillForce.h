#pragma once
// "Auto Fill Pump Out Force": the flow area past the ball of an auto-fill
// float whose ball is pumped out through slots, the pressure drop over it and
// the force on the ball, recomputed as the inputs are typed, in the project's
// units. It gives nothing back; "Close", Enter and Escape close it.

#include <QDialog>

class ProjectDocument;
class QLabel;
class QLineEdit;

class CAutoFillForce : public QDialog {
    Q_OBJECT
public:
    explicit CAutoFillForce(const ProjectDocument& doc, QWidget* parent = nullptr);

    // Inputs: 0 ball diameter, 1 auto-fill ID, 2 number of slots, 3 slot
    // width, 4 flow rate, 5 mud weight.
    QLineEdit* InputEdit(int which) const { return m_inputs[which]; }
    // Results: 0 flow area without the ball, 1 flow area, 2 pressure drop, 3 force.
    QLineEdit* ResultEdit(int which) const { return m_results[which]; }
    QLabel* ResultLabel(int which) const { return m_resultLabels[which]; }

private:
    void Recompute();

    int m_nDiameterUnit;
    int m_nFlowUnit;
    int m_nMudWeightUnit;
    int m_nPressureUnit;
    int m_nWeightUnit;
    QLineEdit* m_inputs[6] = {};
    QLineEdit* m_results[4] = {};
    QLabel* m_resultLabels[4] = {};
};
