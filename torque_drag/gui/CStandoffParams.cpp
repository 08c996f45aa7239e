/*
 * Edits three inputs of the standoff spacing search, each in a line edit made by one shared
 * helper. The standoff is kept as text on the engineering page, while the step and the spacing are
 * numbers of the project, so they are converted differently on the way in and out. Nothing reaches
 * the project before OnOK.
 */
#include "torque_drag/gui/CStandoffParams.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CStandoffParams::CStandoffParams(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_doc(doc) {
    setWindowTitle("Standoff Optimisation");
    setObjectName("standoffOptimisation");
    // Code 2 gives US feet and 3 gives metres; every other value shows as feet.
    const char* unit = doc.m_nLengthUnit == 2 ? "(Usft)" : doc.m_nLengthUnit == 3 ? "(m)" : "(ft)";

    auto* form = new QFormLayout;
    // Each field puts back its default when its text is not a number.
    auto add = [this, form](double value, const char* name, const QString& label, const QString& fallback) {
        auto* edit = new QLineEdit(QString::fromStdString(FormatFixed(value, 2)), this);
        edit->setObjectName(name);
        edit->setMaximumWidth(120);
        // Captures the pointer and the fallback by value, because the helper's locals are gone by
        // the time the user types. The fallback replaces bad typing only; the starting text comes
        // from the project.
        connect(edit, &QLineEdit::textEdited, this, [edit, fallback] {
            if (!IsNumeric(edit->text().toStdString()))
                edit->setText(fallback);
        });
        form->addRow(label, edit);
        return edit;
    };
    m_standoff = add(CAtof(doc.m_engineeringPage.m_strStandoffValue), "desiredStandoff", "Desired standoff (%)",
                     "85.00");
    m_minStep = add(doc.m_dStandoffMinStep, "minStep", QString("Min step value ") + unit, "15.00");
    m_maxSpacing = add(doc.m_dStandoffMaxSpacing, "maxSpacing", QString("Max spacing ") + unit, "400.00");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CStandoffParams::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// The standoff goes through a number and back to text, so "90.5" is stored as "90.50".
void CStandoffParams::OnOK() {
    m_doc.m_engineeringPage.m_strStandoffValue = FormatFixed(CAtof(m_standoff->text().toStdString()), 2);
    m_doc.m_dStandoffMaxSpacing = CAtof(m_maxSpacing->text().toStdString());
    m_doc.m_dStandoffMinStep = CAtof(m_minStep->text().toStdString());
    m_doc.m_bProjectSaved = 0;
    accept();
}
