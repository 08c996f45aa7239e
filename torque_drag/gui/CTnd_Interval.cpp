/*
 * Edits the project's torque-and-drag step interval through a single text field. The constructor
 * fills the field from the document, and only OnApply writes back.
 */
#include "torque_drag/gui/CTnd_Interval.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CTnd_Interval::CTnd_Interval(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_doc(doc) {
    setWindowTitle("TnD Step Interval");
    setObjectName("tndStepInterval");
    m_interval = new QLineEdit(QString::fromStdString(FormatFixed(doc.m_dTndStepInterval, 2)), this);
    m_interval->setObjectName("stepInterval");
    m_interval->setMaximumWidth(120);
    // textEdited fires for the user's typing but not for setText, so putting "30.0" in place of a
    // text that is not numeric does not call this handler again.
    connect(m_interval, &QLineEdit::textEdited, this, [this] {
        if (!IsNumeric(m_interval->text().toStdString()))
            m_interval->setText("30.0");
    });
    auto* form = new QFormLayout;
    form->addRow("Interval", m_interval);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* apply = buttons->addButton("Apply", QDialogButtonBox::AcceptRole);
    apply->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CTnd_Interval::OnApply);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CTnd_Interval::OnApply() {
    const std::string text = m_interval->text().toStdString();
    // An empty field leaves the interval and the saved flag alone, yet the window still closes
    // through accept().
    if (!text.empty()) {
        m_doc.m_dTndStepInterval = CAtof(text);
        m_doc.m_bProjectSaved = 0;
    }
    accept();
}
