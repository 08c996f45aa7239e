#include "casing/gui/CTubular_Calculator.h"

#include "casing/CasingConnectionSelectorModel.h"
#include "casing/gui/CCasingConnectionSelector.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/SetComboDropHeight.h"
#include "platform/ui/gui/RunModal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

// One text of the model shown in an edit, with the label that carries its
// caption (a caption of nullptr keeps a fixed label).
struct CalculatorField {
    const char* name;
    std::string TubularCalculatorModel::*text;
    std::string TubularCalculatorModel::*caption;
    const char* fixedCaption;
};

const std::vector<CalculatorField>& CalculatorInputs() {
    using M = TubularCalculatorModel;
    static const std::vector<CalculatorField> fields = {
        {"yieldStrength", &M::m_strYieldStrength, &M::m_strYieldCaption, nullptr},
        {"od", &M::m_strOD, &M::m_strOdCaption, nullptr},
        {"id", &M::m_strID, &M::m_strIdCaption, nullptr},
        {"wallPercent", &M::m_strWallPercent, nullptr, "Wall Thickness (%)"},
        {"axialTension", &M::m_strAxialTension, &M::m_strAxialTensionCaption, nullptr},
        {"pressureInside", &M::m_strPressureInside, &M::m_strPressureInsideCaption, nullptr},
    };
    return fields;
}

const std::vector<CalculatorField>& CalculatorGeometry() {
    using M = TubularCalculatorModel;
    static const std::vector<CalculatorField> fields = {
        {"coeffA", &M::m_strCoeffA, nullptr, "A"},          {"coeffB", &M::m_strCoeffB, nullptr, "B"},
        {"coeffC", &M::m_strCoeffC, nullptr, "C"},          {"coeffF", &M::m_strCoeffF, nullptr, "F"},
        {"coeffG", &M::m_strCoeffG, nullptr, "G"},          {"polarMoment", &M::m_strPolarMoment, nullptr, "J"},
        {"wallThickness", &M::m_strWallThickness, nullptr, "t"}, {"dOverT", &M::m_strDOverT, nullptr, "D/t"},
    };
    return fields;
}

const std::vector<CalculatorField>& CalculatorStrengths() {
    using M = TubularCalculatorModel;
    static const std::vector<CalculatorField> fields = {
        {"tensileStrength", &M::m_strTensileStrength, &M::m_strTensileCaption, nullptr},
        {"torsionalStrength", &M::m_strTorsionalStrength, &M::m_strTorsionCaption, nullptr},
        {"burstPressure", &M::m_strBurstPressure, &M::m_strBurstCaption, nullptr},
        {"collapsePressure", &M::m_strCollapsePressure, &M::m_strCollapseCaption, nullptr},
        {"collapseMode", &M::m_strCollapseMode, nullptr, "Collapse Mode"},
        {"yieldCollapse", &M::m_strYieldCollapse, &M::m_strYieldCaption, nullptr},
        {"transitionCollapse", &M::m_strTransitionCollapse, &M::m_strTransitionCaption, nullptr},
        {"plasticCollapse", &M::m_strPlasticCollapse, &M::m_strPlasticCaption, nullptr},
        {"elasticCollapse", &M::m_strElasticCollapse, &M::m_strElasticCaption, nullptr},
        {"capacity", &M::m_strCapacity, &M::m_strCapacityCaption, nullptr},
        {"closeDisp", &M::m_strCloseDisp, &M::m_strCloseDispCaption, nullptr},
        {"openDisp", &M::m_strOpenDisp, &M::m_strOpenDispCaption, nullptr},
    };
    return fields;
}

const std::vector<CalculatorField>& CalculatorConnection() {
    using M = TubularCalculatorModel;
    static const std::vector<CalculatorField> fields = {
        {"connectionYield", &M::m_strConnectionYield, &M::m_strYieldCaption, nullptr},
        {"connectionName", &M::m_strConnectionName, nullptr, "Name"},
        {"connectionType", &M::m_strConnectionType, nullptr, "Type"},
        {"connectionSeal", &M::m_strConnectionSeal, nullptr, "Seal"},
        {"connectionOD", &M::m_strConnectionOD, &M::m_strConnectionOdCaption, nullptr},
        {"connectionID", &M::m_strConnectionID, &M::m_strConnectionIdCaption, nullptr},
        {"connectionTensile", &M::m_strConnectionTensile, &M::m_strConnectionTensileCaption, nullptr},
        {"connectionBurst", &M::m_strConnectionBurst, &M::m_strBurstCaption, nullptr},
    };
    return fields;
}

void CalculatorShowText(QLineEdit* edit, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (edit && edit->text() != shown) {
        const QSignalBlocker block(edit);
        edit->setText(shown);
        if (edit->isReadOnly())
            edit->setCursorPosition(0); // a long text shows its start
    }
}

// A group of captioned edits as a form; inputs are editable, the rest read-only.
QGroupBox* CalculatorForm(const char* title, const std::vector<CalculatorField>& fields, bool input,
                          const TubularCalculatorModel& model, QWidget* parent, QFormLayout** formOut = nullptr) {
    auto* group = new QGroupBox(title, parent);
    auto* form = new QFormLayout(group);
    for (const CalculatorField& field : fields) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(field.name);
        edit->setReadOnly(!input);
        edit->setMinimumWidth(110);
        auto* label = new QLabel(field.caption ? QString::fromStdString(model.*field.caption)
                                               : QString(field.fixedCaption),
                                 group);
        label->setObjectName(QString(field.name) + "Caption");
        form->addRow(label, edit);
    }
    if (formOut)
        *formOut = form;
    return group;
}

} // namespace

CTubular_Calculator::CTubular_Calculator(const ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_model(doc) {
    setWindowTitle("Tubular Properties Calculator");
    setObjectName("tubularCalculator");
    m_model.OnInitDialog();
    BuildControls();
    WriteControls();
    ConnectControls();
}

QLineEdit* CTubular_Calculator::Edit(const char* name) const { return findChild<QLineEdit*>(name); }

void CTubular_Calculator::BuildControls() {
    const TubularCalculatorModel& m = m_model;
    m_tubularTypeCombo = new QComboBox(this);
    m_tubularTypeCombo->setObjectName("tubularType");
    m_tubularTypeCombo->addItems({"Drill Pipe", "Casing", "Tubing"});
    SetComboDropHeight(m_tubularTypeCombo, 3);
    m_materialGradeCombo = new QComboBox(this);
    m_materialGradeCombo->setObjectName("materialGrade");
    m_connectionGradeCombo = new QComboBox(this);
    m_connectionGradeCombo->setObjectName("connectionGrade");
    for (const std::vector<std::string>& grade : m.m_materialGrades)
        m_connectionGradeCombo->addItem(QString::fromStdString(grade.empty() ? std::string() : grade.front()));
    SetComboDropHeight(m_connectionGradeCombo, m_connectionGradeCombo->count());
    FillGradeCombo();

    QFormLayout* inputForm = nullptr;
    QGroupBox* inputs = CalculatorForm("Tubular", CalculatorInputs(), true, m, this, &inputForm);
    inputForm->insertRow(0, "Tubular Type", m_tubularTypeCombo);
    inputForm->insertRow(1, "Material Grade", m_materialGradeCombo);

    QFormLayout* connectionForm = nullptr;
    QGroupBox* connection = CalculatorForm("Connection", CalculatorConnection(), false, m, this, &connectionForm);
    connectionForm->insertRow(0, "Connection Grade", m_connectionGradeCombo);
    m_selectConnection = new QPushButton("Select Connection", connection);
    m_selectConnection->setObjectName("selectConnection");
    m_selectConnection->setAutoDefault(false);
    connectionForm->addRow(m_selectConnection);
    // The connection's yield is typed only for the user-defined grade.
    Edit("connectionYield")->setReadOnly(false);
    // Room for "Threaded and Coupled" and the like.
    for (QLineEdit* edit : connection->findChildren<QLineEdit*>())
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("Threaded and Coupled") + 16);

    QGroupBox* geometry = CalculatorForm("API Collapse Factors and Geometry", CalculatorGeometry(), false, m, this);
    QGroupBox* strengths = CalculatorForm("Strengths and Capacities", CalculatorStrengths(), false, m, this);

    auto* chartGroup = new QGroupBox("Triaxial Stress", this);
    m_chart = new ChartWidget(chartGroup);
    m_chart->setObjectName("strengthChart");
    m_chart->setMinimumSize(420, 360);
    m_chart->PlaceLegendBelow();
    (new QVBoxLayout(chartGroup))->addWidget(m_chart);

    auto* first = new QVBoxLayout;
    first->addWidget(inputs);
    first->addWidget(connection);
    first->addStretch(1);
    auto* second = new QVBoxLayout;
    second->addWidget(geometry);
    second->addWidget(strengths);
    second->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(first);
    layout->addLayout(second);
    layout->addWidget(chartGroup, 1);
    resize(1270, 720);
}

void CTubular_Calculator::FillGradeCombo() {
    const QSignalBlocker block(m_materialGradeCombo);
    m_materialGradeCombo->clear();
    for (const std::vector<std::string>& grade : m_model.GradeList())
        m_materialGradeCombo->addItem(QString::fromStdString(grade.empty() ? std::string() : grade.front()));
    SetComboDropHeight(m_materialGradeCombo, m_materialGradeCombo->count());
}

void CTubular_Calculator::ConnectControls() {
    connect(m_tubularTypeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.OnTubularTypeChanged(index);
        FillGradeCombo();
        WriteControls();
    });
    connect(m_materialGradeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.OnMaterialGradeChanged(index);
        WriteControls();
    });
    connect(m_connectionGradeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.OnConnectionGradeChanged(index);
        WriteControls();
    });
    using Handler = void (TubularCalculatorModel::*)(const std::string&);
    const std::pair<const char*, Handler> edits[] = {
        {"od", &TubularCalculatorModel::OnChangeOD},
        {"id", &TubularCalculatorModel::OnChangeID},
        {"axialTension", &TubularCalculatorModel::OnChangeAxialTension},
        {"yieldStrength", &TubularCalculatorModel::OnChangeYieldStrength},
        {"wallPercent", &TubularCalculatorModel::OnChangeWallPercent},
        {"pressureInside", &TubularCalculatorModel::OnChangePressureInside},
    };
    for (const auto& [name, handler] : edits)
        connect(Edit(name), &QLineEdit::textEdited, this, [this, handler = handler](const QString& text) {
            (m_model.*handler)(text.toStdString());
            WriteControls();
        });
    connect(Edit("connectionYield"), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.m_strConnectionYield = text.toStdString(); });
    connect(m_selectConnection, &QPushButton::clicked, this, &CTubular_Calculator::OnSelectConnection);
}

void CTubular_Calculator::WriteControls() {
    const TubularCalculatorModel& m = m_model;
    {
        const QSignalBlocker blockType(m_tubularTypeCombo);
        m_tubularTypeCombo->setCurrentIndex(m.m_nTubularType);
        const QSignalBlocker blockGrade(m_materialGradeCombo);
        m_materialGradeCombo->setCurrentIndex(m.m_nMaterialGrade);
        const QSignalBlocker blockConnection(m_connectionGradeCombo);
        m_connectionGradeCombo->setCurrentIndex(m.m_nConnectionGrade);
    }
    for (const auto* fields : {&CalculatorInputs(), &CalculatorGeometry(), &CalculatorStrengths(), &CalculatorConnection()})
        for (const CalculatorField& field : *fields) {
            CalculatorShowText(Edit(field.name), m.*field.text);
            if (field.caption)
                if (auto* label = findChild<QLabel*>(QString(field.name) + "Caption"))
                    label->setText(QString::fromStdString(m.*field.caption));
        }
    Edit("yieldStrength")->setEnabled(m.m_bYieldEditable);
    Edit("connectionYield")->setEnabled(m.m_bConnectionYieldEditable);
    m_connectionGradeCombo->setEnabled(m.m_bConnectionGradeEnabled);
    m_selectConnection->setEnabled(m.m_bSelectConnectionEnabled);
    m_chart->SetSettings(m.m_chart);
}

void CTubular_Calculator::OnSelectConnection() {
    CasingConnectionSelectorModel selector(m_doc);
    m_model.PrepareConnectionSelector(selector);
    CCasingConnectionSelector window(selector, this);
    RunModal(window);
    m_model.TakeSelectedConnection(selector);
    WriteControls();
}
