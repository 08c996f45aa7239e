#include "wellsite_tools/gui/CJarPlacementSettings.h"

#include "platform/grid/gui/GridWidget.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

CJarPlacementSettings::CJarPlacementSettings(ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_form(doc) {
    setWindowTitle("Jar Placement Settings");
    setObjectName("jarPlacementSettings");

    auto* sizes = new QGroupBox("Jar Size Check", this);
    auto* sizesLayout = new QVBoxLayout(sizes);
    m_grid = new GridWidget(&m_form.m_jarSizeGrid, sizes);
    m_grid->setObjectName("jarSizeGrid");
    sizesLayout->addWidget(m_grid);
    connect(m_grid, &GridWidget::afterEdit, this, [this](int row, int col) {
        m_form.OnJarSizeAfterEdit(row, col);
        m_grid->update();
    });

    auto* factors = new QGroupBox("Neutral Point Chart Safety Factors", this);
    auto* factorsLayout = new QFormLayout(factors);
    m_safetyFactor1 = new QLineEdit(QString::fromStdString(m_form.m_strSafetyFactor1), factors);
    m_safetyFactor2 = new QLineEdit(QString::fromStdString(m_form.m_strSafetyFactor2), factors);
    m_safetyFactor1->setObjectName("safetyFactor1");
    m_safetyFactor2->setObjectName("safetyFactor2");
    factorsLayout->addRow("Safety Factor 1 (%)", m_safetyFactor1);
    factorsLayout->addRow("Safety Factor 2 (%)", m_safetyFactor2);
    connect(m_safetyFactor1, &QLineEdit::textEdited, this,
            [this](const QString& typed) { OnSafetyFactorChange(1, m_safetyFactor1, typed); });
    connect(m_safetyFactor2, &QLineEdit::textEdited, this,
            [this](const QString& typed) { OnSafetyFactorChange(2, m_safetyFactor2, typed); });

    m_hookloadAxis = new QCheckBox("Impulse / Impact Charts X Axis - Hookload", this);
    m_hookloadAxis->setChecked(m_form.m_bHookloadAxis == 1);

    m_apply = new QPushButton("Apply", this);
    m_apply->setDefault(true);
    m_close = new QPushButton("Close", this);
    connect(m_apply, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(m_close, &QPushButton::clicked, this, [this] { reject(); });

    auto* right = new QVBoxLayout;
    right->addWidget(factors);
    right->addWidget(m_hookloadAxis);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(sizes, 3);
    layout->addLayout(right, 2);
    m_grid->FitColumnsToText();
    resize(620, 220);
}

CJarPlacementSettings::~CJarPlacementSettings() = default;

void CJarPlacementSettings::OnSafetyFactorChange(int edit, QLineEdit* field, const QString& typed) {
    m_form.OnSafetyFactorChange(edit, typed.toStdString());
    const QString kept = QString::fromStdString(edit == 1 ? m_form.m_strSafetyFactor1 : m_form.m_strSafetyFactor2);
    if (kept != typed) {
        const int cursor = field->cursorPosition();
        const QSignalBlocker blocker(field);
        field->setText(kept);
        field->setCursorPosition(std::min(static_cast<int>(kept.size()), std::max(0, cursor - 1)));
    }
}

void CJarPlacementSettings::OnApply() {
    m_form.m_bHookloadAxis = m_hookloadAxis->isChecked() ? 1 : 0;
    m_form.OnApply(m_doc);
    accept();
}
