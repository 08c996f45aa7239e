/*
 * Shows the product of two typed values and updates it at each keystroke. Typing in either input
 * runs OnInputChanged, which empties a box with unusable text and then recalculates from both
 * boxes. The dialog keeps no state beyond its three edits.
 */
#include "input/gui/CPipeLength.h"

#include "base/NumberText.h"
#include "input/PipeDataTables.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CPipeLength::CPipeLength(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Pipe Length Calculator");
    setObjectName("pipeLengthCalculator");
    m_jointLength = new QLineEdit(this);
    m_jointLength->setObjectName("jointLength");
    m_jointLength->setToolTip("Length of one joint");
    m_jointCount = new QLineEdit(this);
    m_jointCount->setObjectName("jointCount");
    m_jointCount->setToolTip("How many joints");
    // The product is only shown; typing into it changes nothing else.
    m_totalLength = new QLineEdit(this);
    m_totalLength->setObjectName("totalLength");
    m_totalLength->setToolTip("Length of all the joints");
    auto* form = new QFormLayout;
    form->addRow("Length of 1 joint", m_jointLength);
    form->addRow("Number of joints", m_jointCount);
    form->addRow("Total Length", m_totalLength);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Both buttons do no more than close the dialog; they differ in the result code alone.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The signal textEdited reports typing but not clear or setText, so OnInputChanged can change
    // the boxes without calling itself.
    for (QLineEdit* edit : {m_jointLength, m_jointCount})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnInputChanged(edit); });
}

void CPipeLength::OnInputChanged(QLineEdit* edit) {
    if (!IsNumeric(edit->text().toStdString()))
        edit->clear();
    // Both boxes are read after the check, so a box that was just emptied enters the calculation
    // as empty text.
    m_totalLength->setText(QString::fromStdString(
        PipeTotalLength(m_jointLength->text().toStdString(), m_jointCount->text().toStdString())));
}
