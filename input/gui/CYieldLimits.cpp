/*
 * Edits a grid copy of the document's yield limits and writes it back when OK is pressed. Loading
 * takes the project's diameter, weight and torque units and returns the row count, which the edit
 * rule then receives with each change. Until OK, the handlers here work on m_grid, so Cancel has
 * nothing to undo.
 */
#include "input/gui/CYieldLimits.h"

#include "document/ProjectDocument.h"
#include "input/PipeDataTables.h"
#include "input/gui/PageGridKeys.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CYieldLimits::CYieldLimits(ProjectDocument& doc, QWidget* parent) : QDialog(parent), m_doc(doc) {
    setWindowTitle("Pipe Data");
    setObjectName("yieldLimits");
    m_nRowCount =
        LoadYieldLimitGrid(m_grid, doc.m_strYieldLimits, doc.m_nDiameterUnit, doc.m_nWeightUnit, doc.m_nTorqueUnit);
    m_gridWidget = new GridWidget(&m_grid, this);
    m_gridWidget->setObjectName("limitsGrid");
    m_gridWidget->setToolTip("Tensile yield limit and make-up torque of each pipe size");
    const int widths[5] = {30, 90, 120, 130, 200};
    // One width for each of the five columns m_grid is created with; the array and the loop bound
    // must change together with it.
    for (int col = 0; col < 5; ++col)
        m_grid.SetColWidth(col, widths[col]);

    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("ok");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    // Keeps Enter in the grid from pressing a button of the dialog.
    m_ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_gridWidget, 1);
    layout->addLayout(buttons);
    resize(640, 420);

    connect(m_gridWidget, &GridWidget::afterEdit, this, [this](int row, int col) {
        YieldLimitAfterEdit(m_grid, m_nRowCount, row, col);
        m_gridWidget->viewport()->update();
    });
    new PageGridKeys(m_gridWidget, [this](int code) {
        // Backspace on a data row is the one key handled here. In the heading row, row 0, and for
        // other codes, the handler returns false and clears nothing.
        if (code != kGridCharBackspace || m_grid.Row() < 1)
            return false;
        GridClearSelection(m_grid);
        m_gridWidget->viewport()->update();
        return true;
    });
    connect(m_ok, &QPushButton::clicked, this, &CYieldLimits::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The document's table is replaced from the grid before the dialog closes, and the project is
// marked unsaved even if nothing was edited.
void CYieldLimits::OnOK() {
    StoreYieldLimits(m_grid, m_doc.m_strYieldLimits);
    m_doc.m_bProjectSaved = 0;
    accept();
}
