/*
 * Shows a ComponentDetailsEditor's grid in a dialog and passes button presses and cell edits on to
 * it. The editor fills its grid first, then the column widths and the window size are worked out
 * from the result. The editor decides which cells may be edited; the window itself only closes,
 * accepted by OK or rejected by Cancel.
 */
#include "input/gui/CCompEdit.h"

#include "input/ComponentDetailsEditor.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/gui/GridWidget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Column widths the automatic sizing keeps to (500 and 3000 twips).
constexpr int kCompEditMinColumnWidth = 33;
// At 15 twips a pixel, 500 / 15 gives 33 and 3000 / 15 gives 200.
constexpr int kCompEditMaxColumnWidth = 200;
} // namespace

CCompEdit::CCompEdit(ComponentDetailsEditor& editor, QWidget* parent) : QDialog(parent), m_editor(editor) {
    setWindowTitle("Component Details");
    m_grid = new GridWidget(&m_editor.m_grid, this);
    m_grid->setObjectName("detailsGrid");

    auto* buttons = new QHBoxLayout;
    auto addButton = [&](const char* text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    QPushButton* edit = addButton("Edit", "editButton");
    QPushButton* apply = addButton("Apply", "applyButton");
    buttons->addStretch(1);
    QPushButton* ok = addButton("OK", "okButton");
    QPushButton* cancel = addButton("Cancel", "cancelButton");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    // Must precede the sizing below, which reads the rows and columns of the opened grid.
    m_editor.OnOpen();
    GridModel& model = m_editor.m_grid;
    GridAutoSizeColumns(model);
    for (int col = 0; col < model.Cols(); ++col)
        model.SetColWidth(col, std::clamp(model.ColWidth(col), kCompEditMinColumnWidth, kCompEditMaxColumnWidth));
    // In add mode the value column is set to ten average characters instead of its fitted width.
    // The floor of 120 still applies: at 7 pixels a character, 78 becomes 120.
    if (m_editor.m_nMode == ComponentDetailsEditor::kAddMode)
        model.SetColWidth(1, QFontMetrics(m_grid->font()).averageCharWidth() * 10 + 8);
    model.SetColWidth(1, std::max(model.ColWidth(1), 120));
    // Up to 640 pixels of rows are shown without scrolling: 20 rows of 20 pixels give 406 and a
    // window 466 high, while 40 rows give 806, cut to 640, and a window 700 high.
    const int rowsHeight = model.Rows() * m_grid->RowHeight() + 6;
    resize(model.ColWidth(0) + model.ColWidth(1) + 60, std::min(rowsHeight, 640) + 60);

    connect(edit, &QPushButton::clicked, this, &CCompEdit::OnEditButton);
    connect(apply, &QPushButton::clicked, this, &CCompEdit::OnApply);
    connect(ok, &QPushButton::clicked, this, &CCompEdit::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool* cancelEdit) { *cancelEdit = m_editor.OnBeforeEdit(row, col); });
    connect(m_grid, &GridWidget::afterEdit, this, [this](int row, int col) { m_editor.OnAfterEdit(row, col); });
}

void CCompEdit::OnEditButton() { m_editor.OnEditButton(); }

void CCompEdit::OnApply() { m_editor.OnApply(); }

// The editor handles OK before the dialog closes, so its work is done by the time the caller sees
// the accepted result. Apply does its work and leaves the window open.
void CCompEdit::OnOK() {
    m_editor.OnOk();
    accept();
}
