#pragma once
// "Bit Hydraulics Calculator": the bit's nozzles (or a fixed total flow area),
// flow rate, mud weight and bit size give the bit pressure drop, hydraulic
// horsepower, horsepower per square inch, jet velocity and impact force,
// recomputed after every edit. It starts in the project's units and gives
// nothing back.

#include "platform/grid/GridModel.h"

#include <QDialog>

class GridWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CBitHydraulics : public QDialog {
    Q_OBJECT
public:
    // The jet velocity in the length unit per second, the impact force in
    // the weight unit's force (lbs, kg, daN).
    CBitHydraulics(int jetSizeUnit, int diameterUnit, int flowUnit, int mudWeightUnit, int pressureUnit,
                   int lengthUnit = 1, int weightUnit = 1, QWidget* parent = nullptr);
    // Closing hides the dialog, which takes the focus from an edit and makes
    // it finish its editing; by then only the QDialog part is left, so the
    // children's signals are cut before that happens.
    ~CBitHydraulics() override;

    GridWidget* JetsGrid() const { return m_jetsGrid; }
    QCheckBox* FixedTfaCheck() const { return m_fixedTfa; }
    QLineEdit* TfaEdit() const { return m_tfa; }
    QLineEdit* FlowEdit() const { return m_flow; }
    QLineEdit* MudWeightEdit() const { return m_mudWeight; }
    QLineEdit* BitSizeEdit() const { return m_bitSize; }
    // Results: 0 pressure drop, 1 HHP, 2 HHP/sqin, 3 jet velocity, 4 impact force.
    QLineEdit* ResultEdit(int which) const { return m_results[which]; }
    QComboBox* FlowUnitBox() const { return m_flowUnitBox; }
    QComboBox* MudWeightUnitBox() const { return m_mudWeightUnitBox; }
    QComboBox* PressureUnitBox() const { return m_pressureUnitBox; }
    // Total flow area of the last computation, sq in.
    double Tfa() const { return m_dTfa; }

private:
    // `showTfa`: the TFA edit shows the area computed (not while it is typed in).
    void Recompute(bool showTfa = true);
    void OnFixedTfa();
    void OnNumberEdited(QLineEdit* edit);


    int m_nJetSizeUnit;
    int m_nDiameterUnit;
    int m_nFlowUnit;
    int m_nMudWeightUnit;
    int m_nPressureUnit;
    int m_nLengthUnit;
    int m_nWeightUnit;
    int m_nNozzleRows = 1;
    double m_dTfa = 0.0;
    GridModel m_jets{2, 3};
    GridWidget* m_jetsGrid = nullptr;
    QCheckBox* m_fixedTfa = nullptr;
    QLineEdit* m_tfa = nullptr;
    QLineEdit* m_flow = nullptr;
    QLineEdit* m_mudWeight = nullptr;
    QLineEdit* m_bitSize = nullptr;
    QLineEdit* m_results[5] = {};
    QLabel* m_flowLabel = nullptr;
    QLabel* m_mudWeightLabel = nullptr;
    QLabel* m_pressureLabel = nullptr;
    QComboBox* m_flowUnitBox = nullptr;
    QComboBox* m_mudWeightUnitBox = nullptr;
    QComboBox* m_pressureUnitBox = nullptr;
};
