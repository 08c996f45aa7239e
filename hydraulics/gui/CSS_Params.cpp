/*
 * Shows the project's surge and swab inputs as text fields and writes them back on OK.
 * Acceleration, gel strength and stand length pass between project and field without conversion,
 * so only their labels or defaults follow the units. Compressibility is converted on the way in
 * and out, and the text it opened with is remembered to tell whether it was edited. Until OnOK
 * runs the project is left alone.
 */
#include "hydraulics/gui/CSS_Params.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CSS_Params::CSS_Params(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_doc(doc) {
    setWindowTitle("Surge & Swab Parameters");
    setObjectName("surgeSwabParameters");
    static const char* const kAccelerationLabels[] = {"Pipe Acceleration (ft/s2)", "Pipe Acceleration (Usft/s2)",
                                                      "Pipe Acceleration (m/s2)"};
    static const char* const kStandLabels[] = {"Stand Length (ft)", "Stand Length (Usft)", "Stand Length (m)"};
    // Turns units 1 to 3 into label indexes 0 to 2; a value outside that range takes the ft
    // labels.
    const int unit = doc.m_nLengthUnit >= 1 && doc.m_nLengthUnit <= 3 ? doc.m_nLengthUnit - 1 : 0;

    auto* form = new QFormLayout;
    // Each field puts back its default when its text is not a number.
    auto add = [this, form](const std::string& text, const char* name, const QString& label, const QString& fallback,
                            const QString& tip) {
        auto* edit = new QLineEdit(QString::fromStdString(text), this);
        edit->setObjectName(name);
        edit->setToolTip(tip);
        edit->setMaximumWidth(120);
        // The field and its default are captured by value because this runs long after the
        // constructor's locals are gone. setText does not emit textEdited, so putting the default
        // back does not trigger the check again.
        connect(edit, &QLineEdit::textEdited, this, [edit, fallback] {
            if (!IsNumeric(edit->text().toStdString()))
                edit->setText(fallback);
        });
        form->addRow(label, edit);
        return edit;
    };
    m_pipeAcceleration = add(FormatFixed(doc.m_dPipeAcceleration, 2), "pipeAcceleration", kAccelerationLabels[unit],
                             "4.5", "Acceleration of the pipe at the start of a stand");
    // The compressibility is kept per psi and shown per the project's
    // pressure unit: a volume change per bar is 14.5 times the change per psi.
    const int pressureUnit = doc.m_nPressureUnit;
    // Converts both the value and its default: 3.0e-6 per psi becomes about 0.0000435 per bar. A
    // factor of exactly 1 keeps the plain psi default text.
    const double psiPerUnit = Units::PsiPerPressureUnit(pressureUnit);
    const bool perPsi = psiPerUnit == 1.0;
    m_strCompressibilityOpened = FormatFixed(doc.m_dMudCompressibility * psiPerUnit, 8);
    m_compressibility = add(m_strCompressibilityOpened, "compressibility",
                            QString::fromStdString("Mud Compressibility (1/" + PressureUnitText(pressureUnit) + ")"),
                            perPsi ? "0.000003" : QString::fromStdString(FormatFixed(3.0e-6 * psiPerUnit, 8)),
                            "Compressibility of the mud");
    m_gelStrength = add(FormatFixed(doc.m_dGelStrength10m, 0), "gelStrength", "10m Gel Strength", "12",
                        "Gel strength after 10 minutes");
    // A stand of 100 ft, 30.48 m in a metric project.
    m_standLength = add(FormatFixed(doc.m_dStandLength, 2), "standLength", kStandLabels[unit],
                        doc.m_nLengthUnit == 3 ? "30.48" : "100", "Length of one stand");
    // The pipe acceleration is kept but not offered.
    m_pipeAcceleration->setVisible(false);
    // The label is a widget of its own and would stay behind if only the field were hidden. The
    // field itself must remain, since OnOK reads it.
    form->labelForField(m_pipeAcceleration)->setVisible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSS_Params::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CSS_Params::OnOK() {
    m_doc.m_dPipeAcceleration = CAtof(m_pipeAcceleration->text().toStdString());
    // A compressibility left as shown keeps the project's value exactly.
    const std::string compressibility = m_compressibility->text().toStdString();
    // The shown text has only eight decimals, so dividing it back would round the stored value
    // even when nobody touched it. The division undoes the constructor's multiplication only if
    // the project's pressure unit is still the one the dialog opened with.
    if (compressibility != m_strCompressibilityOpened)
        m_doc.m_dMudCompressibility = CAtof(compressibility) / Units::PsiPerPressureUnit(m_doc.m_nPressureUnit);
    m_doc.m_dGelStrength10m = CAtof(m_gelStrength->text().toStdString());
    m_doc.m_dStandLength = CAtof(m_standLength->text().toStdString());
    // Marks the project changed on OK even when the fields were left as they opened.
    m_doc.m_bProjectSaved = 0;
    accept();
}
