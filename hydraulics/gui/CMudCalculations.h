#pragma once
// "Mud Calculation": the buoyancy factor of pipe in one fluid, of pipe with
// another fluid inside than outside, and the hydrostatic pressure of a mud
// column, each group recomputed as its inputs are typed. It starts from the
// drill-string page's mud weight in the project's units and gives nothing
// back. Enter does nothing; "Close" and Escape close it.

#include <QDialog>

class ProjectDocument;
class QLabel;
class QLineEdit;

class CMudCalculations : public QDialog {
    Q_OBJECT
public:
    explicit CMudCalculations(const ProjectDocument& doc, QWidget* parent = nullptr);

    QLineEdit* SingleMudWeightEdit() const { return m_singleMudWeight; }
    QLineEdit* SingleBuoyancyEdit() const { return m_singleBuoyancy; }
    QLineEdit* OdEdit() const { return m_od; }
    QLineEdit* IdEdit() const { return m_id; }
    QLineEdit* ExternalFluidEdit() const { return m_externalFluid; }
    QLineEdit* InternalFluidEdit() const { return m_internalFluid; }
    QLineEdit* MultiBuoyancyEdit() const { return m_multiBuoyancy; }
    QLineEdit* HydrostaticMudWeightEdit() const { return m_hydrostaticMudWeight; }
    QLineEdit* TvdEdit() const { return m_tvd; }
    QLineEdit* PressureEdit() const { return m_pressure; }
    QLabel* PressureUnitLabel() const { return m_pressureUnit; }

private:
    void RecomputeSingle();
    void RecomputeMulti();
    void RecomputeHydrostatic();

    int m_nMudWeightUnit;
    int m_nDiameterUnit;
    int m_nLengthUnit;
    int m_nPressureUnit;
    QLineEdit* m_singleMudWeight = nullptr;
    QLineEdit* m_singleBuoyancy = nullptr;
    QLineEdit* m_od = nullptr;
    QLineEdit* m_id = nullptr;
    QLineEdit* m_externalFluid = nullptr;
    QLineEdit* m_internalFluid = nullptr;
    QLineEdit* m_multiBuoyancy = nullptr;
    QLineEdit* m_hydrostaticMudWeight = nullptr;
    QLineEdit* m_tvd = nullptr;
    QLineEdit* m_pressure = nullptr;
    QLabel* m_pressureUnit = nullptr;
};
