/*
 * Runs a modal-style editor over a grid filled from the document's pipe classes. The grid belongs
 * to the dialog, while the edit, OK and reset handlers pass it to the pipe-class functions
 * together with the document's table. The class count is taken from the document once, at
 * construction, and serves both loading and storing.
 */
#include "input/gui/CPipeClass.h"

#include "document/ProjectDocument.h"
#include "input/PipeDataTables.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/UserInterface.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CPipeClass::CPipeClass(ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_nClassCount(doc.m_nPipeClassCount) {
    setWindowTitle("Pipe Class Editor");
    setObjectName("pipeClassEditor");
    // The grid is filled before the columns are sized below, so that AutoSize has the texts to
    // measure.
    LoadPipeClassGrid(m_grid, doc.m_strPipeClasses, m_nClassCount);
    m_gridWidget = new GridWidget(&m_grid, this);
    m_gridWidget->setObjectName("classGrid");
    m_gridWidget->setToolTip("Remaining body wall of each wear class as a percentage of new pipe");
    m_grid.AutoSize(0);
    m_grid.AutoSize(1);

    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("ok");
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("cancel");
    m_reset = new QPushButton("Reset", this);
    m_reset->setObjectName("reset");
    m_reset->setToolTip("Put back the five default classes");
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed while working
    // in the grid could then trigger one of them.
    for (QPushButton* button : {m_ok, m_cancel, m_reset})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_gridWidget, 1);
    layout->addLayout(buttons);
    resize(420, 260);

    connect(m_gridWidget, &GridWidget::afterEdit, this, [this](int row, int col) {
        PipeClassAfterEdit(m_grid, m_doc.m_strPipeClasses, row, col);
        m_gridWidget->viewport()->update();
    });
    connect(m_ok, &QPushButton::clicked, this, &CPipeClass::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_reset, &QPushButton::clicked, this, &CPipeClass::OnReset);
}

// Stores the grid first and marks the project unsaved, then closes with the accepted result.
void CPipeClass::OnOK() {
    StorePipeClasses(m_grid, m_doc.m_strPipeClasses, m_nClassCount);
    m_doc.m_bProjectSaved = 0;
    accept();
}

void CPipeClass::OnReset() {
    // Any answer but Yes leaves both the grid and the document as they were.
    if (ShowMessage("Warning: This action cannot be undone, do you wish to continue?", "Pipe Class Reset",
                    MessageButtons::YesNo) != IDYES)
        return;
    ResetPipeClasses(m_grid, m_doc.m_strPipeClasses);
    m_doc.m_bProjectSaved = 0;
    m_gridWidget->viewport()->update();
}
