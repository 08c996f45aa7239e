#include "app/gui/CScreenInfo.h"

#include "base/LocaleFreeNumbers.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CScreenInfo::CScreenInfo(QWidget* parent) : QDialog(parent) {
    setObjectName("screenInfo");
    setWindowTitle("Screen Info");
    static const char* labels[] = {"Dpi X",     "Dpi Y",         "Scale X",      "Scale Y",     "SFx",
                                   "SFy",       "Font Size",     "New Font Size", "Screen Res X", "Screen Res Y"};
    auto* form = new QFormLayout;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setReadOnly(true);
        m_fields[i]->setObjectName(QString("screenInfo%1").arg(i));
        form->addRow(labels[i], m_fields[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CScreenInfo::SetValues(const ScreenScaleValues& v, int screenWidth, int screenHeight) {
    auto f4 = [](double value) { return QString::fromStdString(FormatFixed(value, 4)); };
    auto i = [](long long value) { return QString::fromStdString(FormatInt(value)); };
    // "Scale X/Y" show the dpi factors, "SFx/SFy" the scale factors.
    m_strValues = {f4(v.m_dDpiX),       f4(v.m_dDpiY),       f4(v.m_dDpiFactorX), f4(v.m_dDpiFactorY),
                   f4(v.m_dScaleX),     f4(v.m_dScaleY),     i(v.m_nFontHeight),  i(v.m_nNewFontHeight),
                   i(screenWidth),      i(screenHeight)};
    for (size_t k = 0; k < m_fields.size(); ++k)
        m_fields[k]->setText(m_strValues[k]);
}
