/*
 * Builds a small calculator dialog and keeps its four results in step with its six inputs. The
 * constructor copies the project's unit codes, lays out the edits with their starting texts and
 * ends with one pass of Recompute, so the dialog opens with results in place. After that, the
 * callback handed to each input runs Recompute, which parses the texts, passes numbers and unit
 * codes to CalcAutoFillForce and writes the answers back. The index in m_inputs and m_results ties
 * an edit to its quantity.
 */
#include "hydraulics/gui/CAutoFillForce.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "hydraulics/HydraulicsCalculators.h"
#include "hydraulics/gui/CalculatorEdits.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The document is read only here. Its five unit codes are copied, so the dialog keeps no reference
// to it and an open dialog does not follow a later unit change in the project.
CAutoFillForce::CAutoFillForce(const ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), m_nDiameterUnit(doc.m_nDiameterUnit), m_nFlowUnit(doc.m_nFlowUnit),
      m_nMudWeightUnit(doc.m_nMudWeightUnit), m_nPressureUnit(doc.m_nPressureUnit),
      m_nWeightUnit(doc.m_nWeightUnit) {
    setWindowTitle("Auto Fill Pump Out Force");
    setObjectName("autoFillForce");
    // Diameters and areas follow the diameter unit.
    const bool mm = m_nDiameterUnit == 2;
    // Code 2 gives millimetres; any other code is captioned in inches.
    const QString length = mm ? "(mm)" : "(in)";
    const QString area = mm ? "(sqmm)" : "(sqin)";

    struct Input {
        QString caption;
        const char* name;
        std::string text;
        const char* tip;
    };
    // The starting values (a 2 in ball in a 3 in bore, three 2 in slots,
    // 200 gpm of 10 ppg mud) in the units the captions name.
    const AutoFillStartTexts start = AutoFillStartingTexts(m_nDiameterUnit, m_nFlowUnit, m_nMudWeightUnit);
    // Recompute reads by this order: number(0) is the ball diameter, number(5) the mud weight. A
    // row moved here must move there too.
    const Input inputs[6] = {
        {"Diameter of Ball " + length, "ballDiameter", start.ballDiameter, "Diameter of the float's ball"},
        {"ID of AutoFill " + length, "autoFillId", start.autoFillId, "Bore of the auto-fill device the ball sits in"},
        {"Number of Slots", "slotCount", "3", "Slots the mud flows through past the ball"},
        {"Slot Width " + length, "slotWidth", start.slotWidth, "Width of one slot"},
        {QString::fromStdString(BitCalculatorFlowLabel(m_nFlowUnit)), "flowRate", start.flowRate, "Pump rate"},
        {QString::fromStdString(BitCalculatorMudWeightLabel(m_nMudWeightUnit)), "mudWeight", start.mudWeight,
         "Mud weight"},
    };
    auto* inputGroup = new QGroupBox("Inputs", this);
    auto* inputForm = new QFormLayout(inputGroup);
    // The callback uses the entries of both m_inputs and m_results, so it must not run before the
    // two loops have filled them.
    for (int i = 0; i < 6; ++i) {
        m_inputs[i] = NewCalculatorInput(inputGroup, inputs[i].name, inputs[i].text.c_str(), inputs[i].tip,
                                         [this] { Recompute(); });
        inputForm->addRow(inputs[i].caption, m_inputs[i]);
    }

    // These rows leave the text empty because Recompute supplies what the result edits show.
    const Input results[4] = {
        {"Flow by Area No Ball " + area, "flowAreaNoBall", "", "Flow area of the slots without the ball"},
        {"Flow by Area " + area, "flowArea", "", "Flow area past the ball"},
        {QString::fromStdString(AutoFillPressureCaption(m_nPressureUnit)), "pressureDrop", "",
         "Pressure drop over the ball at the flow rate"},
        {QString::fromStdString(AutoFillForceCaption(m_nWeightUnit)), "force", "", "Force that pumps the ball out"},
    };
    auto* resultGroup = new QGroupBox("Results", this);
    auto* resultForm = new QFormLayout(resultGroup);
    for (int i = 0; i < 4; ++i) {
        m_results[i] = NewCalculatorResult(resultGroup, results[i].name, results[i].tip);
        m_resultLabels[i] = new QLabel(results[i].caption, resultGroup);
        resultForm->addRow(m_resultLabels[i], m_results[i]);
    }

    auto* close = new QPushButton("Close", this);
    close->setObjectName("close");
    // As the default button, Close also answers Enter.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* columns = new QHBoxLayout;
    columns->addWidget(inputGroup);
    columns->addWidget(resultGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    Recompute();
}

void CAutoFillForce::Recompute() {
    auto number = [this](int i) { return CAtof(m_inputs[i]->text().toStdString()); };
    AutoFillInputs in;
    in.ballDiameter = number(0);
    in.autoFillId = number(1);
    in.slotCount = number(2);
    in.slotWidth = number(3);
    in.flowRate = number(4);
    in.mudWeight = number(5);
    in.diameterUnit = m_nDiameterUnit;
    in.flowUnit = m_nFlowUnit;
    in.mudWeightUnit = m_nMudWeightUnit;
    in.pressureUnit = m_nPressureUnit;
    in.weightUnit = m_nWeightUnit;
    const AutoFillResults out = CalcAutoFillForce(in);
    m_results[0]->setText(CalculatorResultText(out.flowAreaNoBall, 3));
    m_results[1]->setText(CalculatorResultText(out.flowArea, 3));
    m_results[2]->setText(CalculatorResultText(out.pressureDrop, 2));
    // Areas show three decimals and the pressure two, but the force's decimals depend on the
    // weight unit, so they are looked up.
    m_results[3]->setText(CalculatorResultText(out.force, AutoFillForceDecimals(m_nWeightUnit)));
}
