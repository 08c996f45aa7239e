/*
 * Shows the grid model of an InterpolationRules object and passes finished edits, key presses and
 * the Export click to those rules, which do the work. The window keeps only a reference to the
 * rules, so they must outlive it; RunInterpolate meets this by building and running the window
 * inside the callback that receives them.
 */
#include "input/gui/CInterpolate.h"

#include "input/InterpolationRules.h"
#include "input/gui/PageGridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CInterpolate::CInterpolate(InterpolationRules& rules, QWidget* parent) : QDialog(parent), m_rules(rules) {
    setWindowTitle("Interpolate");
    setObjectName("interpolate");
    m_grid = new GridWidget(&m_rules.Grid(), this);
    m_grid->setObjectName("interpolationGrid");
    GridModel& grid = m_rules.Grid();
    grid.SetColWidth(0, 40);
    for (int col = kInterpolationMdCol; col <= kInterpolationVsCol; ++col)
        grid.SetColWidth(col, 86);
    // The last column takes up the width the others leave.
    m_grid->SetFillColumn(kInterpolationVsCol);
    m_export = new QPushButton("Export", this);
    m_export->setObjectName("export");
    // Enter ends a cell's edit; it never exports.
    m_export->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_export);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(700, 420);

    connect(m_grid, &GridWidget::afterEdit, this, [this](int row, int col) { m_rules.OnAfterEdit(row, col); });
    connect(m_export, &QPushButton::clicked, this, [this] { m_rules.OnExport(); });
    // The rules' answer decides whether the key is used up here or left to the grid.
    new PageGridKeys(m_grid, [this](int code) { return m_rules.OnKeyPress(code); });
}

void RunInterpolate(ProjectDocument& doc, QWidget* parent) {
    RunInterpolateCommand(doc, [parent](InterpolationRules& rules) {
        CInterpolate window(rules, parent);
        RunModal(window);
    });
}
