/*
 * Connects a VibrationDataGrid to a grid widget: finished edits and keys go to the data object,
 * which also fills the grid from the start and stores it on request. Only Apply and a Yes in
 * closeEvent store the samples.
 */
#include "survey_analysis/gui/CRTVibData.h"

#include "input/gui/PageGridKeys.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/UserInterface.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CRTVibData::CRTVibData(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_data(doc) {
    setWindowTitle("Enter Real Time Vibration Data");
    setObjectName("rtVibData");
    m_data.Fill();
    m_gridWidget = new GridWidget(&m_data.Grid(), this);
    m_gridWidget->setObjectName("vibrationGrid");
    m_apply = new QPushButton("Apply", this);
    m_apply->setObjectName("apply");
    m_close = new QPushButton("Close", this);
    m_close->setObjectName("close");
    // Without auto default, pressing Enter in the dialog cannot trigger Apply or Close by way of
    // the dialog's default button.
    for (QPushButton* button : {m_apply, m_close})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(20);
    layout->addWidget(m_gridWidget, 1);
    layout->addLayout(buttons);

    connect(m_gridWidget, &GridWidget::afterEdit, this, [this](int row, int col) { m_data.OnAfterEdit(row, col); });
    new PageGridKeys(m_gridWidget, [this](int code) {
        m_data.HandleKey(code);
        return true;
    });
    connect(m_apply, &QPushButton::clicked, this, [this] { m_data.StoreSamples(); });
    // Rejecting hides the dialog without passing through closeEvent, so this button does not ask
    // about unsaved data.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    resize(745, 530);
}

// Runs when the window itself is closed. The question appears only while Saved() is 0; Yes stores
// first, and after either answer the base class goes on closing, so the user cannot cancel from
// here.
void CRTVibData::closeEvent(QCloseEvent* event) {
    if (m_data.Saved() == 0 && ShowMessage("Data not saved, do you wish to save before closing?", kProductCaption,
                                           MessageButtons::YesNo) == IDYES)
        m_data.StoreSamples();
    QDialog::closeEvent(event);
}
