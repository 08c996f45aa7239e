/*
 * Runs a bit hydraulics calculator in which any change to a number, a nozzle row, the Fixed TFA
 * check or a unit box leads to Recompute. The nozzles live in the grid model m_jets, with
 * m_nNozzleRows telling how many of its rows count, while the other inputs live as text in their
 * edits. Recompute gathers all of them with the unit codes, calls CalcBitCalculator and writes
 * back results and unit-dependent labels. The total flow area box is both input and output, so the
 * handlers take care when it may be overwritten. Signals are connected only after the widgets are
 * filled.
 */
#include "hydraulics/gui/CBitHydraulics.h"

#include "base/NumberText.h"
#include "hydraulics/HydraulicsCalculators.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/gui/GridWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Upper limit on nozzle rows, handed to GridKeepBlankRow by both grid handlers, which must agree
// on it.
constexpr int kBitCalculatorMaxNozzleRows = 20;

// Makes inputs and results alike; readOnly tells them apart. Each starts at "0.0", so the first
// Recompute finds a number in every input.
QLineEdit* BitCalculatorEdit(QWidget* parent, const char* name, bool readOnly) {
    auto* edit = new QLineEdit("0.0", parent);
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    edit->setMaximumWidth(110);
    return edit;
}
} // namespace

// The child widgets are deleted by the base class destructor, after this class's own members such
// as m_jets are gone. A signal sent during that teardown, for example editingFinished on loss of
// focus, would otherwise run a lambda that uses destroyed members.
CBitHydraulics::~CBitHydraulics() {
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

CBitHydraulics::CBitHydraulics(int jetSizeUnit, int diameterUnit, int flowUnit, int mudWeightUnit, int pressureUnit,
                               int lengthUnit, int weightUnit, QWidget* parent)
    : QDialog(parent), m_nJetSizeUnit(jetSizeUnit), m_nDiameterUnit(diameterUnit), m_nFlowUnit(flowUnit),
      m_nMudWeightUnit(mudWeightUnit), m_nPressureUnit(pressureUnit), m_nLengthUnit(lengthUnit),
      m_nWeightUnit(weightUnit) {
    setWindowTitle("Bit Hydraulics Calculator");
    setObjectName("bitHydraulics");

    // Jets.
    auto* jets = new QGroupBox("Jets", this);
    // Row 0 holds the headings and column 0 the row numbers, so the nozzle data starts at row 1,
    // column 1.
    m_jets.SetTextMatrix(0, 1, m_nJetSizeUnit == 2 ? "Size (mm)" : "Size (1/32 in)");
    m_jets.SetTextMatrix(0, 2, "Qty");
    GridRenumberRows(m_jets);
    m_jetsGrid = new GridWidget(&m_jets, jets);
    m_jetsGrid->setObjectName("jetsGrid");
    m_jetsGrid->setToolTip("Nozzle sizes and how many of each");
    m_jets.AutoSize(0);
    m_fixedTfa = new QCheckBox("Fixed TFA", jets);
    m_fixedTfa->setToolTip("Type the total flow area instead of the nozzles");
    m_tfa = BitCalculatorEdit(jets, "tfa", false);
    // Matches the unticked check box. OnFixedTfa runs only on a toggle, so the starting state has
    // to be set by hand.
    m_tfa->setEnabled(false);
    m_tfa->setToolTip("Total flow area");
    auto* area = new QHBoxLayout;
    area->addWidget(m_fixedTfa);
    area->addWidget(m_tfa);
    // The area's unit follows the jet size unit, not the diameter unit that the bit size uses.
    area->addWidget(new QLabel(m_nJetSizeUnit == 2 ? "mm^2" : "sqin", jets));
    auto* jetsLayout = new QVBoxLayout(jets);
    jetsLayout->addWidget(m_jetsGrid);
    jetsLayout->addLayout(area);

    // Parameters.
    auto* parameters = new QGroupBox("Parameters", this);
    auto* parameterForm = new QFormLayout(parameters);
    m_flow = BitCalculatorEdit(parameters, "flowRate", false);
    m_flow->setToolTip("Flow rate through the bit");
    m_mudWeight = BitCalculatorEdit(parameters, "mudWeight", false);
    m_mudWeight->setToolTip("Mud weight");
    m_bitSize = BitCalculatorEdit(parameters, "bitSize", false);
    m_bitSize->setToolTip("Bit diameter");
    // These two labels and the pressure label stay empty until Recompute fills them, because their
    // units can change while the dialog is open.
    m_flowLabel = new QLabel(parameters);
    m_mudWeightLabel = new QLabel(parameters);
    parameterForm->addRow(m_flowLabel, m_flow);
    parameterForm->addRow(m_mudWeightLabel, m_mudWeight);
    parameterForm->addRow(new QLabel(m_nDiameterUnit == 1 ? "Bit Size (in)" : "Bit Size (mm)", parameters), m_bitSize);

    // Results.
    auto* results = new QGroupBox("Results", this);
    auto* resultForm = new QFormLayout(results);
    // The order must match the texts array in Recompute, which fills m_results by index.
    const char* names[] = {"pressureDrop", "hhp", "hhpPerSqIn", "jetVelocity", "impactForce"};
    for (int i = 0; i < 5; ++i)
        m_results[i] = BitCalculatorEdit(results, names[i], true);
    m_pressureLabel = new QLabel(results);
    resultForm->addRow(m_pressureLabel, m_results[0]);
    resultForm->addRow("Bit HHP", m_results[1]);
    resultForm->addRow(QString::fromStdString(BitCalculatorPowerPerAreaLabel(m_nDiameterUnit)), m_results[2]);
    resultForm->addRow(QString::fromStdString(BitCalculatorJetVelocityLabel(m_nLengthUnit)), m_results[3]);
    resultForm->addRow(QString::fromStdString(BitCalculatorImpactForceLabel(m_nWeightUnit)), m_results[4]);

    // Units.
    auto* units = new QGroupBox("Units", this);
    auto* unitForm = new QFormLayout(units);
    m_flowUnitBox = new QComboBox(units);
    // Unit codes count from 1 and box positions from 0, so the order of the items is the code
    // table: "LPM" at index 1 is flow unit 2. Inserting an item in the middle would shift the
    // codes after it.
    m_flowUnitBox->addItems({"GPM", "LPM", "m3/min", "SCFM"});
    m_mudWeightUnitBox = new QComboBox(units);
    m_mudWeightUnitBox->addItems({"PPG", "SG", "psi/ft", "lbs/ft3", "kg/m^3", "kpa/m"});
    m_pressureUnitBox = new QComboBox(units);
    m_pressureUnitBox->addItems({"PSI", "BAR", "Kpa"});
    unitForm->addRow("Flow", m_flowUnitBox);
    unitForm->addRow("Mud Weight", m_mudWeightUnitBox);
    unitForm->addRow("Pressure", m_pressureUnitBox);
    // Set before unitChanged is connected. That handler reads all three boxes at once, so a change
    // of the flow box here would fire it while the mud weight box still stood at index 0, turning
    // a mud weight code of 2 into 1.
    m_flowUnitBox->setCurrentIndex(m_nFlowUnit - 1);
    m_mudWeightUnitBox->setCurrentIndex(m_nMudWeightUnit - 1);
    m_pressureUnitBox->setCurrentIndex(m_nPressureUnit - 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(jets, 0, 0, 2, 1);
    layout->addWidget(parameters, 0, 1);
    layout->addWidget(units, 1, 1);
    layout->addWidget(results, 0, 2, 2, 1);
    layout->addWidget(buttons, 2, 0, 1, 3);

    // textEdited fires for typing but not for setText, so Recompute can write the flow area
    // without calling itself again.
    for (QLineEdit* edit : {m_flow, m_mudWeight, m_bitSize, m_tfa})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnNumberEdited(edit); });
    // A further pass once Enter or a loss of focus ends the editing, since OnNumberEdited keeps
    // Recompute from writing to this box during typing.
    connect(m_tfa, &QLineEdit::editingFinished, this, [this] { Recompute(); });
    connect(m_fixedTfa, &QCheckBox::toggled, this, [this] { OnFixedTfa(); });
    connect(m_jetsGrid, &GridWidget::afterEdit, this, [this](int row, int col) {
        // The row count goes in by pointer so that it can be updated before Recompute, which reads
        // nozzles only up to m_nNozzleRows.
        GridKeepBlankRow(m_jets, &m_nNozzleRows, row, col, 0, 0, 0, 0, kBitCalculatorMaxNozzleRows);
        Recompute();
    });
    connect(m_jetsGrid, &GridWidget::keyPress, this, [this](int code) {
        // Row 0 is the heading row, so Backspace there must not clear anything.
        if (code != kGridCharBackspace || m_jets.Row() < 1)
            return;
        GridClearSelection(m_jets);
        GridKeepBlankRow(m_jets, &m_nNozzleRows, m_jets.Row(), m_jets.Col(), 0, 0, 0, 0,
                         kBitCalculatorMaxNozzleRows);
        Recompute();
    });
    // Only the codes change; typed inputs are not converted. A mud weight of 10 entered under PPG
    // is worked as 10 SG once SG is picked.
    auto unitChanged = [this] {
        m_nFlowUnit = m_flowUnitBox->currentIndex() + 1;
        m_nMudWeightUnit = m_mudWeightUnitBox->currentIndex() + 1;
        m_nPressureUnit = m_pressureUnitBox->currentIndex() + 1;
        Recompute();
    };
    for (QComboBox* box : {m_flowUnitBox, m_mudWeightUnitBox, m_pressureUnitBox})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, unitChanged);
    Recompute();
}

// Text that is not numeric empties the whole edit rather than losing just the last character. The
// flag passed on is false while the flow area itself is being typed, so the calculator's formatted
// text does not replace a half-typed number.
void CBitHydraulics::OnNumberEdited(QLineEdit* edit) {
    if (!IsNumeric(edit->text().toStdString()))
        edit->clear();
    Recompute(edit != m_tfa);
}

// Swaps which input is open, the area box or the nozzle grid. The nozzle rows stay in the model,
// so unticking the box brings them back into use as they were.
void CBitHydraulics::OnFixedTfa() {
    const bool fixed = m_fixedTfa->isChecked();
    m_tfa->setEnabled(fixed);
    m_jetsGrid->setEnabled(!fixed);
    for (int col = 1; col <= 2; ++col)
        GridShadeCells(fixed ? 0 : 1, 1, m_nNozzleRows, col, m_jets);
    Recompute();
}

// Passes the inputs on as text, leaving their parsing to CalcBitCalculator. With showTfa false the
// area box is left untouched, though m_dTfa is still updated.
void CBitHydraulics::Recompute(bool showTfa) {
    BitCalculatorInputs in;
    in.jetSizeUnit = m_nJetSizeUnit;
    in.diameterUnit = m_nDiameterUnit;
    in.flowUnit = m_nFlowUnit;
    in.mudWeightUnit = m_nMudWeightUnit;
    in.pressureUnit = m_nPressureUnit;
    in.lengthUnit = m_nLengthUnit;
    in.weightUnit = m_nWeightUnit;
    in.fixedTfa = m_fixedTfa->isChecked();
    in.tfaText = m_tfa->text().toStdString();
    in.flowText = m_flow->text().toStdString();
    in.mudWeightText = m_mudWeight->text().toStdString();
    in.bitSizeText = m_bitSize->text().toStdString();
    // Bounded by the grid as well as the count, so a count larger than the grid reads no row that
    // does not exist. Nozzles are passed even when the area is fixed; in.fixedTfa tells the two
    // cases apart.
    for (int row = 1; row <= m_nNozzleRows && row < m_jets.Rows(); ++row)
        in.nozzles.emplace_back(m_jets.TextMatrix(row, 1), m_jets.TextMatrix(row, 2));
    const BitCalculatorResults out = CalcBitCalculator(in);
    m_dTfa = out.tfa;
    // An empty text means there is no area to show, and the box keeps what it has.
    if (showTfa && !out.tfaText.empty())
        m_tfa->setText(QString::fromStdString(out.tfaText));
    const std::string* texts[] = {&out.pressureDrop, &out.hhp, &out.hhpPerSqIn, &out.jetVelocity, &out.impactForce};
    for (int i = 0; i < 5; ++i)
        m_results[i]->setText(QString::fromStdString(*texts[i]));
    // Only these three labels are refreshed, as their units have boxes; the other captions use
    // units fixed at construction.
    m_flowLabel->setText(QString::fromStdString(BitCalculatorFlowLabel(m_nFlowUnit)));
    m_mudWeightLabel->setText(QString::fromStdString(BitCalculatorMudWeightLabel(m_nMudWeightUnit)));
    m_pressureLabel->setText(QString::fromStdString(BitCalculatorPressureLabel(m_nPressureUnit)));
}
