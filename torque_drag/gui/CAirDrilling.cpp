/*
 * Shows two project values, the air-drilling flag and the standpipe pressure, in widgets and
 * copies them back only when Apply is pressed. The check box decides whether the pressure can be
 * edited, and the pressure text is tested as a number on each edit. Until OnApply runs, changes
 * live in the widgets alone, so Cancel has nothing to undo.
 */
#include "torque_drag/gui/CAirDrilling.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CAirDrilling::CAirDrilling(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_doc(doc) {
    setWindowTitle("Air Drilling");
    setObjectName("airDrilling");
    // Code 2 gives Bar and 3 gives Kpa; every other value falls through to psi.
    const char* unit = doc.m_nPressureUnit == 2 ? "Bar" : doc.m_nPressureUnit == 3 ? "Kpa" : "psi";

    m_pressure = new QLineEdit(QString::fromStdString(FormatFixed(doc.m_dAirStandpipePressure, 2)), this);
    m_pressure->setObjectName("standpipePressure");
    m_pressure->setMaximumWidth(120);
    m_pressure->setEnabled(doc.m_bAirDrilling == 1);
    connect(m_pressure, &QLineEdit::textEdited, this, [this] {
        // setText does not emit textEdited, so the replacement does not run this handler again.
        if (!IsNumeric(m_pressure->text().toStdString()))
            m_pressure->setText("0.0");
    });
    m_enabled = new QCheckBox("Enabled", this);
    m_enabled->setObjectName("airDrillingEnabled");
    m_enabled->setChecked(doc.m_bAirDrilling == 1);
    // Connected after setChecked, so the signal does not carry the starting state; the setEnabled
    // call above takes it from the same flag.
    connect(m_enabled, &QCheckBox::toggled, m_pressure, &QLineEdit::setEnabled);
    m_unit = new QLabel(unit, this);
    m_unit->setObjectName("pressureUnit");

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel("Standpipe Pressure", this), 0, 0);
    fields->addWidget(m_pressure, 0, 1);
    fields->addWidget(m_unit, 0, 2);
    fields->addWidget(m_enabled, 1, 0, 1, 3);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* apply = buttons->addButton("Apply", QDialogButtonBox::AcceptRole);
    apply->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAirDrilling::OnApply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

// The pressure is stored even with the box cleared, so switching the option off does not discard
// the number.
void CAirDrilling::OnApply() {
    m_doc.m_dAirStandpipePressure = CAtof(m_pressure->text().toStdString());
    m_doc.m_bAirDrilling = m_enabled->isChecked() ? 1 : 0;
    m_doc.m_bProjectSaved = 0;
    accept();
}
