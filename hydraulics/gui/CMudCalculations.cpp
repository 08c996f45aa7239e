/*
 * Runs three independent mud calculators in one dialog, each with its own inputs, its own
 * read-only result and its own recompute method. Typing in an input calls the recompute of its
 * group, which reads that group's edits afresh, passes the numbers with the unit codes to a shared
 * formula and shows the answer. The unit codes are copied from the project when the dialog is
 * built and the document is not kept, so a later change of units does not reach an open dialog.
 * The constructor runs all three recomputes once at its end.
 */
#include "hydraulics/gui/CMudCalculations.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SharedFormulas.h"
#include "document/ProjectDocument.h"
#include "hydraulics/HydraulicsCalculators.h"
#include "hydraulics/gui/CalculatorEdits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

double MudCalcNumber(const QLineEdit* edit) { return CAtof(edit->text().toStdString()); }

// The three results share this one format, so a change here shows in each group.
QString MudCalcResult(double value) { return CalculatorResultText(value, 2); }

// One line of a group: caption, edit and unit label.
QLabel* AddMudCalcRow(QGridLayout* layout, int row, const QString& caption, QLineEdit* edit, const QString& unit) {
    // Both labels get the edit's parent, the group box, which then owns and deletes them. The unit
    // label is returned for a caller that wants to keep it.
    layout->addWidget(new QLabel(caption, edit->parentWidget()), row, 0);
    layout->addWidget(edit, row, 1);
    auto* label = new QLabel(unit, edit->parentWidget());
    layout->addWidget(label, row, 2);
    return label;
}

} // namespace

CMudCalculations::CMudCalculations(const ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), m_nMudWeightUnit(doc.m_nMudWeightUnit), m_nDiameterUnit(doc.m_nDiameterUnit),
      m_nLengthUnit(doc.m_nLengthUnit), m_nPressureUnit(doc.m_nPressureUnit) {
    setWindowTitle("Mud Calculation");
    setObjectName("mudCalculations");
    const QString mudWeight = QString::fromStdString(MudWeightUnitLabel(m_nMudWeightUnit));
    // The fallbacks differ by quantity: a code outside the listed ones, such as 0, is labelled mm
    // for diameter and m for length, but psi for pressure.
    const QString diameter = m_nDiameterUnit == 1 ? "in" : "mm";
    const QString length = m_nLengthUnit == 1 ? "ft" : m_nLengthUnit == 2 ? "UsFt" : "m";
    const QString pressure = m_nPressureUnit == 2 ? "bar" : m_nPressureUnit == 3 ? "Kpa" : "psi";

    auto* single = new QGroupBox("Single Fluid Bouyancy Factor", this);
    auto* singleLayout = new QGridLayout(single);
    m_singleMudWeight = NewCalculatorInput(single, "singleMudWeight", "0.0", "Mud weight around the pipe",
                                           [this] { RecomputeSingle(); });
    m_singleBuoyancy = NewCalculatorResult(single, "singleBuoyancy", "Buoyancy factor of steel pipe in the mud");
    AddMudCalcRow(singleLayout, 0, "Mud Weight", m_singleMudWeight, mudWeight);
    AddMudCalcRow(singleLayout, 1, "BF", m_singleBuoyancy, {});

    auto* multi = new QGroupBox("Multi Fluid Bouyancy Factor", this);
    auto* multiLayout = new QGridLayout(multi);
    // One callback serves the group's four inputs. RecomputeMulti reads all four and writes the
    // result without a null check, so it must not run until the last of these edits has been
    // created.
    auto recomputeMulti = [this] { RecomputeMulti(); };
    m_od = NewCalculatorInput(multi, "od", "0.0", "Pipe outside diameter", recomputeMulti);
    m_id = NewCalculatorInput(multi, "id", "0.0", "Pipe inside diameter", recomputeMulti);
    m_externalFluid = NewCalculatorInput(multi, "externalFluid", "0.0", "Mud weight outside the pipe", recomputeMulti);
    m_internalFluid = NewCalculatorInput(multi, "internalFluid", "0.0", "Mud weight inside the pipe", recomputeMulti);
    m_multiBuoyancy = NewCalculatorResult(multi, "multiBuoyancy", "Buoyancy factor of the pipe with both fluids");
    AddMudCalcRow(multiLayout, 0, "OD", m_od, diameter);
    AddMudCalcRow(multiLayout, 1, "ID", m_id, diameter);
    AddMudCalcRow(multiLayout, 2, "External Fluid", m_externalFluid, mudWeight);
    AddMudCalcRow(multiLayout, 3, "Internal Fluid", m_internalFluid, mudWeight);
    AddMudCalcRow(multiLayout, 4, "BF", m_multiBuoyancy, {});

    auto* hydrostatic = new QGroupBox("Hydrostatic Pressure", this);
    auto* hydrostaticLayout = new QGridLayout(hydrostatic);
    auto recomputeHydrostatic = [this] { RecomputeHydrostatic(); };
    m_hydrostaticMudWeight = NewCalculatorInput(hydrostatic, "hydrostaticMudWeight", "0.0", "Mud weight of the column",
                                                recomputeHydrostatic);
    m_tvd = NewCalculatorInput(hydrostatic, "tvd", "0.0", "True vertical height of the column", recomputeHydrostatic);
    m_pressure = NewCalculatorResult(hydrostatic, "pressure", "Hydrostatic pressure at the bottom of the column");
    AddMudCalcRow(hydrostaticLayout, 0, "Mud Weight", m_hydrostaticMudWeight, mudWeight);
    AddMudCalcRow(hydrostaticLayout, 1, "TVD", m_tvd, length);
    // The only unit label that is kept, for PressureUnitLabel; the other rows drop the returned
    // pointer and leave the label to its group box.
    m_pressureUnit = AddMudCalcRow(hydrostaticLayout, 2, "Pressure", m_pressure, pressure);

    // Enter does nothing here: no button is the default.
    auto* close = new QPushButton("Close", this);
    close->setObjectName("close");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(single);
    layout->addWidget(multi);
    layout->addWidget(hydrostatic);
    layout->addLayout(buttons);

    // The drill-string page holds its mud weight as text, copied here as typed. When it is empty,
    // the four mud weights keep the text they were created with; the diameters and the height are
    // not prefilled in either case.
    const QString pageMudWeight = QString::fromStdString(doc.m_drillStringPage.m_strMudWeight);
    if (!pageMudWeight.isEmpty())
        for (QLineEdit* edit : {m_singleMudWeight, m_externalFluid, m_internalFluid, m_hydrostaticMudWeight}) {
            edit->setText(pageMudWeight);
            // The "previous" property has to follow a text set from code, or it would still name
            // the text from before the prefill.
            edit->setProperty("previous", pageMudWeight);
        }
    // These come after the prefill so that the first results already use the page's mud weight.
    RecomputeSingle();
    RecomputeMulti();
    RecomputeHydrostatic();
}

void CMudCalculations::RecomputeSingle() {
    m_singleBuoyancy->setText(MudCalcResult(SingleFluidBuoyancyFactor(MudCalcNumber(m_singleMudWeight),
                                                                      m_nMudWeightUnit)));
}

void CMudCalculations::RecomputeMulti() {
    // The formula takes the outside value before the inside one in both pairs: OD then ID,
    // external fluid then internal. Swapping a pair would still compile, as all four are doubles.
    m_multiBuoyancy->setText(MudCalcResult(MultiFluidBuoyancyFactor(
        MudCalcNumber(m_od), MudCalcNumber(m_id), MudCalcNumber(m_externalFluid), MudCalcNumber(m_internalFluid),
        m_nDiameterUnit, m_nMudWeightUnit)));
}

void CMudCalculations::RecomputeHydrostatic() {
    // HydrostaticPressure takes its arguments by address, so the two parsed numbers need named
    // variables; the unit codes are passed as the addresses of the members.
    const double depth = MudCalcNumber(m_tvd);
    const double mudWeight = MudCalcNumber(m_hydrostaticMudWeight);
    m_pressure->setText(
        MudCalcResult(HydrostaticPressure(&depth, &mudWeight, &m_nLengthUnit, &m_nPressureUnit, &m_nMudWeightUnit)));
}
