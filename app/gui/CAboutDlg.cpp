#include "app/gui/CAboutDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("aboutBox");
    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap(":/app/zevuza.png").scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_aboutLabel = new QLabel(this);
    m_aboutLabel->setObjectName("aboutText");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(m_aboutLabel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

void CAboutDlg::OnInitDialog() {
    m_strAboutText = m_strVersionLine;
    m_aboutLabel->setText(m_strAboutText);
    setWindowTitle("About Zaveza Dozudavidiz");
}
