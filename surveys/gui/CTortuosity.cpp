#include "surveys/gui/CTortuosity.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "platform/ui/UserInterface.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString TortuosityFixed(double value) { return QString::fromStdString(FormatFixed(value, 2)); }

} // namespace

CTortuosity::CTortuosity(TortuositySettings* settings, int* cancelFlag, QWidget* parent)
    : QDialog(parent), m_pSettings(settings), m_pCancelFlag(cancelFlag) {
    setObjectName("tortuosityDialog");
    setWindowTitle("Tortuosity");

    m_applyCheck = new QCheckBox("Apply Tortuosity", this);
    m_applyCheck->setObjectName("applyTortuosity");
    m_depthRangeCheck = new QCheckBox("Depth Range", this);
    m_depthRangeCheck->setObjectName("depthRange");

    auto* methodGroup = new QGroupBox("Select Method", this);
    m_sinusoidalRadio = new QRadioButton("Sinusoidal", methodGroup);
    m_sinusoidalRadio->setObjectName("sinusoidal");
    m_randomRadio = new QRadioButton("Random", methodGroup);
    m_randomRadio->setObjectName("random");
    auto* methodLayout = new QHBoxLayout(methodGroup);
    methodLayout->addWidget(m_sinusoidalRadio);
    methodLayout->addWidget(m_randomRadio);
    methodLayout->addStretch(1);

    auto makeEdit = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(110);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { KeepNumeric(edit); });
        return edit;
    };
    m_periodEdit = makeEdit("periodLength");
    m_startEdit = makeEdit("startDepth");
    m_endEdit = makeEdit("endDepth");
    m_periodUnitLabel = new QLabel(this);
    m_startUnitLabel = new QLabel(this);
    m_endUnitLabel = new QLabel(this);

    auto* values = new QGridLayout;
    values->addWidget(new QLabel("Period Length", this), 0, 0);
    values->addWidget(m_periodEdit, 0, 1);
    values->addWidget(m_periodUnitLabel, 0, 2);
    values->addWidget(m_depthRangeCheck, 1, 0, 1, 3);
    values->addWidget(new QLabel("Start Depth", this), 2, 0);
    values->addWidget(m_startEdit, 2, 1);
    values->addWidget(m_startUnitLabel, 2, 2);
    values->addWidget(new QLabel("End Depth", this), 3, 0);
    values->addWidget(m_endEdit, 3, 1);
    values->addWidget(m_endUnitLabel, 3, 2);
    values->setColumnStretch(2, 1);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_applyCheck);
    layout->addWidget(methodGroup);
    layout->addLayout(values);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(m_applyCheck, &QCheckBox::clicked, this, &CTortuosity::OnApplyTortuosity);
    connect(m_depthRangeCheck, &QCheckBox::clicked, this, &CTortuosity::OnDepthRange);
    connect(m_sinusoidalRadio, &QRadioButton::clicked, this, &CTortuosity::OnSinusoidal);
    connect(m_randomRadio, &QRadioButton::clicked, this, &CTortuosity::OnRandom);
    connect(ok, &QPushButton::clicked, this, &CTortuosity::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CTortuosity::OnCancel);
}

void CTortuosity::OnInitDialog() {
    m_periodUnitLabel->setText(m_strPeriodUnit);
    m_startUnitLabel->setText(m_strStartUnit);
    m_endUnitLabel->setText(m_strEndUnit);
    WriteEdits();
    m_bApply = m_pSettings->m_bTortuosityOn;
    m_bDepthRange = m_pSettings->m_bTortuosityDepthRange;
    m_applyCheck->setChecked(m_bApply == 1);
    m_depthRangeCheck->setChecked(m_bDepthRange == 1);
    OnApplyTortuosity();
    OnDepthRange();
    m_nMode = m_pSettings->m_nTortuosityMethod;
    m_sinusoidalRadio->setChecked(m_nMode != 1);
    m_randomRadio->setChecked(m_nMode == 1);
    m_strPeriodLength = TortuosityFixed(m_pSettings->m_dTortuosityPeriod);
    m_strStartDepth = TortuosityFixed(m_pSettings->m_dTortuosityStartDepth);
    m_strEndDepth = TortuosityFixed(m_pSettings->m_dTortuosityEndDepth);
    WriteEdits();
}

void CTortuosity::OnApplyTortuosity() {
    ReadEdits();
    m_bApply = m_applyCheck->isChecked() ? 1 : 0;
    const bool on = m_bApply == 1;
    m_sinusoidalRadio->setEnabled(on);
    m_randomRadio->setEnabled(on);
    m_periodEdit->setEnabled(on);
    m_depthRangeCheck->setEnabled(on);
    if (!on) {
        m_startEdit->setEnabled(false);
        m_endEdit->setEnabled(false);
        // The radio buttons show the default again; the stored mode stays
        // what was last clicked.
        m_sinusoidalRadio->setChecked(true);
        m_randomRadio->setChecked(false);
        m_bDepthRange = 0;
        m_depthRangeCheck->setChecked(false);
        m_strStartDepth = "0.00";
        m_strEndDepth = "100.00";
        m_strPeriodLength = "100.00";
        WriteEdits();
    }
}

void CTortuosity::OnDepthRange() {
    ReadEdits();
    m_bDepthRange = m_depthRangeCheck->isChecked() ? 1 : 0;
    const bool on = m_bDepthRange == 1;
    m_startEdit->setEnabled(on);
    m_endEdit->setEnabled(on);
    if (!on) {
        m_strStartDepth = "0.00";
        m_strEndDepth = "100.00";
        WriteEdits();
    }
}

void CTortuosity::OnSinusoidal() {
    m_nMode = 0;
    m_sinusoidalRadio->setChecked(true);
    m_randomRadio->setChecked(false);
}

void CTortuosity::OnRandom() {
    m_nMode = 1;
    m_randomRadio->setChecked(true);
    m_sinusoidalRadio->setChecked(false);
}

void CTortuosity::OnOK() {
    ReadEdits();
    const double period = CAtof(m_strPeriodLength.toStdString());
    if (m_bApply == 1 && !(period > 0.0)) {
        // A wave of no length has no shape: the deviation would not be a number.
        ShowMessage("Error: Period Length must be greater than 0", kProductCaption, MessageButtons::Ok,
                    MessageIcon::Error);
        m_periodEdit->setFocus();
        return;
    }
    m_pSettings->m_bTortuosityOn = m_bApply;
    m_pSettings->m_bTortuosityDepthRange = m_bDepthRange;
    m_pSettings->m_nTortuosityMethod = m_nMode;
    m_pSettings->m_dTortuosityStartDepth = CAtof(m_strStartDepth.toStdString());
    m_pSettings->m_dTortuosityEndDepth = CAtof(m_strEndDepth.toStdString());
    m_pSettings->m_dTortuosityPeriod = period;
    accept();
}

void CTortuosity::OnCancel() {
    if (m_pCancelFlag)
        *m_pCancelFlag = 1;
    reject();
}

void CTortuosity::KeepNumeric(QLineEdit* edit) {
    // A number too large for a double (hundreds of digits) reads as
    // infinite: no depth or length of a well.
    if (IsFiniteNumeric(edit->text().toStdString(), false) != 1)
        edit->setText("100");
}

void CTortuosity::ReadEdits() {
    m_strPeriodLength = m_periodEdit->text();
    m_strStartDepth = m_startEdit->text();
    m_strEndDepth = m_endEdit->text();
}

void CTortuosity::WriteEdits() {
    m_periodEdit->setText(m_strPeriodLength);
    m_startEdit->setText(m_strStartDepth);
    m_endEdit->setText(m_strEndDepth);
}
