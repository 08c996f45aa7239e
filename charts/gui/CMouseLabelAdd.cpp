/*
 * Asks for a text that may run over several lines; the caller runs the dialog, checks that it was
 * accepted and then reads Text, which returns what the box holds even after Cancel.
 */
#include "charts/gui/CMouseLabelAdd.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CMouseLabelAdd::CMouseLabelAdd(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Enter text");
    m_edit = new QPlainTextEdit(this);
    m_edit->setMinimumSize(300, 90);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit, 1);
    layout->addWidget(buttons);
}

std::string CMouseLabelAdd::Text() const { return m_edit->toPlainText().toStdString(); }
