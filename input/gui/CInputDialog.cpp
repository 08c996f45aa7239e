/*
 * Builds the value window and connects a ValuePrompt to it: RunValuePrompt copies the three texts
 * in, has the widgets filled, runs the window and copies the value out again. The widgets get
 * their texts in OnInitDialog, so it must run after the texts are set and before the window is
 * shown.
 */
#include "input/gui/CInputDialog.h"

#include "platform/ui/gui/RunModal.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CInputDialog::CInputDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("inputDialog");
    auto* group = new QGroupBox(this);
    m_promptLabel = new QLabel(group);
    m_promptLabel->setObjectName("prompt");
    m_valueEdit = new QLineEdit(group);
    m_valueEdit->setObjectName("value");
    m_valueEdit->setMinimumWidth(160);
    auto* fields = new QVBoxLayout(group);
    fields->addWidget(m_promptLabel);
    fields->addWidget(m_valueEdit);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CInputDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CInputDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // The window follows its contents' size hint, so the user can't resize it and a longer prompt
    // widens it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CInputDialog::OnInitDialog() {
    m_promptLabel->setText(QString::fromStdString(m_strPrompt));
    m_valueEdit->setText(QString::fromStdString(m_strValue));
    m_valueEdit->selectAll();
    setWindowTitle(QString::fromStdString(m_strTitle));
}

void CInputDialog::accept() {
    m_strValue = m_valueEdit->text().toStdString();
    QDialog::accept();
}

void RunValuePrompt(ValuePrompt& prompt, QWidget* parent) {
    CInputDialog window(parent);
    window.m_strTitle = prompt.m_strTitle;
    window.m_strPrompt = prompt.m_strPrompt;
    window.m_strValue = prompt.m_strValue;
    window.OnInitDialog();
    RunModal(window);
    // Needs no test of the result: after Cancel the window still holds the text copied in above.
    prompt.m_strValue = window.m_strValue;
}
