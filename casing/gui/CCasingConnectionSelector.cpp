#include "casing/gui/CCasingConnectionSelector.h"

#include "casing/CasingConnectionSelectorModel.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/grid/gui/SetComboDropHeight.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QLineEdit* SelectorTextEdit(const char* name, bool readOnly, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    return edit;
}

void SelectorShowText(QLineEdit* edit, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (edit->text() != shown) {
        const QSignalBlocker block(edit);
        edit->setText(shown);
    }
}

} // namespace

CCasingConnectionSelector::CCasingConnectionSelector(CasingConnectionSelectorModel& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle("Casing Connection Selector");
    setObjectName("casingConnectionSelector");
    m_model.OnInitDialog();
    BuildControls();
    WriteControls();
    ConnectControls();
}

void CCasingConnectionSelector::BuildControls() {
    CasingConnectionSelectorModel& m = m_model;

    auto* listGroup = new QGroupBox("Connections", this);
    m_connectionList = new QListWidget(listGroup);
    m_connectionList->setObjectName("connectionList");
    for (const std::string& name : m.m_connectionList)
        m_connectionList->addItem(QString::fromStdString(name));
    m_connectionList->setMinimumWidth(150);
    m_connectionList->setMaximumHeight(130);
    (new QVBoxLayout(listGroup))->addWidget(m_connectionList);

    auto* connectionGroup = new QGroupBox("Connection", this);
    m_name = SelectorTextEdit("name", true, connectionGroup);
    m_connectionType = SelectorTextEdit("connectionType", true, connectionGroup);
    m_sealType = SelectorTextEdit("sealType", true, connectionGroup);
    m_materialGradeCombo = new QComboBox(connectionGroup);
    m_materialGradeCombo->setObjectName("materialGrade");
    for (const std::vector<std::string>& grade : m.m_materialGrades)
        m_materialGradeCombo->addItem(QString::fromStdString(grade.empty() ? std::string() : grade.front()));
    SetComboDropHeight(m_materialGradeCombo, m_materialGradeCombo->count());
    m_couplingCombo = new QComboBox(connectionGroup);
    m_couplingCombo->setObjectName("coupling");
    m_couplingCombo->addItems({"Regular", "Special Clearance"});
    SetComboDropHeight(m_couplingCombo, 2);
    m_couplingLabel = new QLabel("Coupling", connectionGroup);
    m_yieldStrength = SelectorTextEdit("yieldStrength", false, connectionGroup);
    m_tensileStrength = SelectorTextEdit("tensileStrength", false, connectionGroup);
    m_yieldLabel = new QLabel(connectionGroup);
    m_tensileLabel = new QLabel(connectionGroup);
    auto* left = new QFormLayout;
    left->addRow("Name:", m_name);
    left->addRow("Connection Type:", m_connectionType);
    left->addRow("Seal Type", m_sealType);
    auto* middle = new QFormLayout;
    middle->addRow("Material Grade", m_materialGradeCombo);
    middle->addRow(m_yieldLabel, m_yieldStrength);
    middle->addRow(m_tensileLabel, m_tensileStrength);
    middle->addRow(m_couplingLabel, m_couplingCombo);

    auto* pipeGroup = new QGroupBox("Selected Pipe", this);
    m_pipeOD = SelectorTextEdit("pipeOD", true, pipeGroup);
    m_pipeID = SelectorTextEdit("pipeID", true, pipeGroup);
    m_pipeWeight = SelectorTextEdit("pipeWeight", true, pipeGroup);
    for (QLineEdit* edit : {m_pipeOD, m_pipeID, m_pipeWeight})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("9999.9999") + 12);
    m_pipeOdLabel = new QLabel(pipeGroup);
    m_pipeIdLabel = new QLabel(pipeGroup);
    m_pipeWeightLabel = new QLabel(pipeGroup);
    auto* pipeForm = new QFormLayout(pipeGroup);
    pipeForm->addRow(m_pipeOdLabel, m_pipeOD);
    pipeForm->addRow(m_pipeIdLabel, m_pipeID);
    pipeForm->addRow(m_pipeWeightLabel, m_pipeWeight);

    auto* connectionLayout = new QHBoxLayout(connectionGroup);
    connectionLayout->addLayout(left, 1);
    connectionLayout->addSpacing(12);
    connectionLayout->addLayout(middle, 1);

    m_couplingGrid = new GridWidget(&m.m_couplingGrid, this);
    m_couplingGrid->setObjectName("couplingGrid");
    m_couplingGrid->setMinimumHeight(220);
    // A smaller type lets the ratings, the last two columns, show beside the sizes.
    m.m_couplingGrid.SetFontSize(8.0);
    // The table was read before the view existed: fit its columns to the view's type.
    GridAutoSizeColumns(m.m_couplingGrid);

    m_select = new QPushButton("Select", this);
    m_select->setObjectName("select");
    m_select->setDefault(true);
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_select);
    buttons->addWidget(m_cancel);

    // The table's eleven columns take the whole width below the choices.
    auto* top = new QHBoxLayout;
    top->addWidget(listGroup, 1);
    top->addWidget(connectionGroup, 3);
    top->addWidget(pipeGroup, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(m_couplingGrid, 1);
    // Why the rating columns are empty, when they are.
    m_ratingNote = new QLabel(this);
    m_ratingNote->setObjectName("ratingNote");
    layout->addWidget(m_ratingNote);
    layout->addLayout(buttons);
    resize(1270, 640);
}

void CCasingConnectionSelector::ConnectControls() {
    connect(m_connectionList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.OnConnectionChanged(row);
        WriteControls();
    });
    // Close-up and selection change alike.
    connect(m_materialGradeCombo, &QComboBox::activated, this, [this](int index) {
        m_model.OnMaterialGradeChanged(index);
        WriteControls();
    });
    connect(m_materialGradeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.OnMaterialGradeChanged(index);
        WriteControls();
    });
    connect(m_couplingCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.OnCouplingChanged(index);
        WriteControls();
    });
    connect(m_yieldStrength, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.OnYieldStrengthChanged(text.toStdString());
        WriteControls();
    });
    connect(m_tensileStrength, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.OnTensileStrengthChanged(text.toStdString());
        WriteControls();
    });
    // The table is shipped data: it is read, never edited here.
    connect(m_couplingGrid, &GridWidget::beforeEdit, this, [](int, int, bool* cancel) { *cancel = true; });
    connect(m_couplingGrid, &GridWidget::click, this, [this] {
        m_model.OnGridClick(m_model.m_couplingGrid.Row());
        WriteControls();
    });
    connect(m_couplingGrid, &GridWidget::rowColChange, this, [this] { m_select->setEnabled(m_model.CanSelect()); });
    connect(m_select, &QPushButton::clicked, this, &CCasingConnectionSelector::OnSelect);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CCasingConnectionSelector::WriteControls() {
    const CasingConnectionSelectorModel& m = m_model;
    {
        const QSignalBlocker blockList(m_connectionList);
        m_connectionList->setCurrentRow(m.m_nConnection);
        const QSignalBlocker blockGrade(m_materialGradeCombo);
        m_materialGradeCombo->setCurrentIndex(m.m_nMaterialGrade);
        const QSignalBlocker blockCoupling(m_couplingCombo);
        m_couplingCombo->setCurrentIndex(m.m_nCoupling);
    }
    SelectorShowText(m_name, m.m_strName);
    SelectorShowText(m_connectionType, m.m_strConnectionType);
    SelectorShowText(m_sealType, m.m_strSealType);
    SelectorShowText(m_yieldStrength, m.m_strYieldStrength);
    SelectorShowText(m_tensileStrength, m.m_strTensileStrength);
    SelectorShowText(m_pipeOD, m.m_strPipeOD);
    SelectorShowText(m_pipeID, m.m_strPipeID);
    SelectorShowText(m_pipeWeight, m.m_strPipeWeight);
    m_yieldLabel->setText(QString::fromStdString(m.m_strYieldCaption));
    m_tensileLabel->setText(QString::fromStdString(m.m_strTensileCaption));
    m_pipeOdLabel->setText(QString::fromStdString(m.m_strPipeOdCaption));
    m_pipeIdLabel->setText(QString::fromStdString(m.m_strPipeIdCaption));
    m_pipeWeightLabel->setText(QString::fromStdString(m.m_strPipeWeightCaption));
    m_ratingNote->setText(QString::fromStdString(m.m_strRatingNote));
    m_ratingNote->setVisible(!m.m_strRatingNote.empty());
    // Only the last grade (user defined) takes typed strengths.
    const bool editable = m.IsLastGrade(m.m_nMaterialGrade);
    for (QLineEdit* edit : {m_yieldStrength, m_tensileStrength}) {
        edit->setEnabled(editable);
        edit->setReadOnly(!editable);
    }
    m_couplingLabel->setVisible(m.CouplingChoiceShown());
    m_couplingCombo->setVisible(m.CouplingChoiceShown());
    m_couplingGrid->viewport()->update();
    m_select->setEnabled(m.CanSelect());
}

void CCasingConnectionSelector::OnSelect() {
    if (m_model.OnSelect())
        accept();
}
