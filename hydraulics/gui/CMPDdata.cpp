/*
 * Runs the managed-pressure-drilling dialog: shows the project's stored values, keeps a calculated
 * back pressure in step with the typing, and writes the typed values back on request. The
 * constructor fills the edits from the document and ends with a Recompute; after that, typing in
 * the EMW increase or the TVD calls Recompute again. Typed values reach the document only through
 * OnApply, which the Apply button and closeEvent both call. The document is held by reference, so
 * it has to outlive the dialog.
 */
#include "hydraulics/gui/CMPDdata.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "hydraulics/HydraulicsCalculators.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Units count from 1, so unit 3 reads entry 2, "psi/ft". A unit outside 1 to 6, such as 0 or 7,
// falls back to "ppg" instead of reading past the table.
QString MpdMudWeightLabel(int unit) {
    static const char* const kLabels[] = {"ppg", "sg", "psi/ft", "lbs/ft^3", "kg/m^3", "kpa/m"};
    return kLabels[unit >= 1 && unit <= 6 ? unit - 1 : 0];
}
} // namespace

CMPDdata::CMPDdata(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_doc(doc) {
    setWindowTitle("MPD Data");
    setObjectName("mpdData");
    const QString pressure = doc.m_nPressureUnit == 2 ? "bar" : doc.m_nPressureUnit == 3 ? "Kpa" : "psi";
    const QString length = doc.m_nLengthUnit == 2 ? "Usft" : doc.m_nLengthUnit == 3 ? "m" : "ft";

    // An edit whose text is not a number gets its previous text back.
    auto add = [this](double value, const char* name, const QString& tip) {
        auto* edit = new QLineEdit(QString::fromStdString(FormatFixed(value, 2)), this);
        edit->setObjectName(name);
        edit->setToolTip(tip);
        edit->setMaximumWidth(110);
        edit->setProperty("previous", edit->text());
        // textEdited reports typing only, so the setText that puts a refused text back does not
        // call this handler again. With "12.5" accepted, typing an x gives "12.5x", which goes
        // back to "12.5".
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            if (!IsNumeric(edit->text().toStdString()))
                edit->setText(edit->property("previous").toString());
            // Read again after a possible restore, so that a refused text never becomes the
            // previous one.
            edit->setProperty("previous", edit->text());
            // The held back pressure is no input of the EMW calculator.
            if (edit != m_backPressure)
                Recompute();
        });
        return edit;
    };
    m_backPressure = add(doc.m_dMpdBackPressure, "backPressure", "Surface back pressure held while drilling");
    m_emwIncrease = add(doc.m_dMpdEmwIncrease, "emwIncrease", "Increase of equivalent mud weight wanted");
    m_tvd = add(doc.m_dMpdTvd, "tvd", "True vertical depth of the increase");
    m_required = add(0.0, "requiredBackPressure", "Back pressure that gives the increase");
    m_required->setReadOnly(true);

    auto row = [this](QLineEdit* edit, const QString& unit) {
        auto* line = new QHBoxLayout;
        line->addWidget(edit);
        line->addWidget(new QLabel(unit, this));
        return line;
    };
    auto* setup = new QGroupBox("MPD Setup", this);
    auto* setupForm = new QFormLayout(setup);
    setupForm->addRow("MPD Back Pressure", row(m_backPressure, pressure));
    auto* calculator = new QGroupBox("EMW Calculator", this);
    auto* calculatorForm = new QFormLayout(calculator);
    calculatorForm->addRow("Desired EMW Increase", row(m_emwIncrease, MpdMudWeightLabel(doc.m_nMudWeightUnit)));
    calculatorForm->addRow("TVD", row(m_tvd, length));
    calculatorForm->addRow("Required back pressure", row(m_required, pressure));

    auto* apply = new QPushButton("Apply", this);
    apply->setObjectName("apply");
    // Enter presses Apply unless another auto-default button, such as Close, has the focus.
    apply->setDefault(true);
    auto* close = new QPushButton("Close", this);
    close->setObjectName("close");
    connect(apply, &QPushButton::clicked, this, &CMPDdata::OnApply);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(setup);
    layout->addWidget(calculator);
    layout->addLayout(buttons);
    // Replaces the 0.0 the result was created with; all the edits must exist by now, since
    // Recompute reads and writes them unchecked.
    Recompute();
}

void CMPDdata::Recompute() {
    const double required = MpdRequiredBackPressure(CAtof(m_tvd->text().toStdString()),
                                                    CAtof(m_emwIncrease->text().toStdString()), m_doc.m_nLengthUnit,
                                                    m_doc.m_nMudWeightUnit, m_doc.m_nPressureUnit);
    m_required->setText(QString::fromStdString(FormatFixed(required, 2)));
}

void CMPDdata::OnApply() {
    // The calculated back pressure is not stored: it reaches the project only when the user types
    // it into the first edit.
    m_doc.m_dMpdBackPressure = CAtof(m_backPressure->text().toStdString());
    m_doc.m_dMpdTvd = CAtof(m_tvd->text().toStdString());
    m_doc.m_dMpdEmwIncrease = CAtof(m_emwIncrease->text().toStdString());
}

void CMPDdata::closeEvent(QCloseEvent* event) {
    // The Close button calls reject, which hides the dialog without a close event and so bypasses
    // this store.
    OnApply();
    QDialog::closeEvent(event);
}
