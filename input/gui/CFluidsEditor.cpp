/*
 * Puts a FluidsEditor on screen: the library grid, a chart for the fluid chosen in it and a row of
 * command buttons. The grid works directly on the editor's grid model. A button or grid event
 * calls a rule in the editor, after which the handler repaints the grid and, where needed, the
 * chart. m_bClosing tells a close that is already agreed from one that still has to be put to the
 * editor.
 */
#include "input/gui/CFluidsEditor.h"

#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CFluidsEditor::CFluidsEditor(FluidsEditor& editor, QWidget* parent) : QDialog(parent), m_editor(editor) {
    setWindowTitle("Fluids Library");
    m_grid = new GridWidget(&m_editor.m_grid, this);
    m_grid->setObjectName("fluidsGrid");
    auto* frame = new QGroupBox(this);
    m_chart = new ChartWidget(frame);
    m_chart->setObjectName("rheologyChart");
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->addWidget(m_chart);

    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, void (CFluidsEditor::*)()> kButtons[] = {
        {"Add New", &CFluidsEditor::OnAddNew},   {"Edit", &CFluidsEditor::OnEdit},
        {"Apply", &CFluidsEditor::OnApply},      {"Reset to default", &CFluidsEditor::OnResetToDefault},
        {"Delete", &CFluidsEditor::OnDelete},
    };
    for (const auto& [text, handler] : kButtons) {
        auto* button = new QPushButton(text, this);
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter typed in the
        // dialog could then press one of them.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 2);
    layout->addWidget(frame, 3);
    layout->addLayout(buttons);
    resize(1000, 680);

    connect(m_grid, &GridWidget::beforeEdit, this, [this](int row, int col, bool* cancel) {
        if (!m_editor.OnGridBeforeEdit(row, col))
            *cancel = true;
    });
    connect(m_grid, &GridWidget::afterEdit, this, [this](int row, int col) {
        m_editor.OnGridAfterEdit(row, col);
        ShowGrid();
        DrawRheologyChart();
    });
    connect(m_grid, &GridWidget::click, this, [this] {
        m_editor.OnGridClick();
        ShowGrid();
        DrawRheologyChart();
    });
    connect(m_grid, &GridWidget::dblClick, this, [this] {
        if (!m_editor.OnGridDoubleClick())
            return;
        // Set before accept() so that a close event that comes with it is let through instead of
        // being turned into reject() and its prompt.
        m_bClosing = true;
        accept();
    });
    DrawRheologyChart();
}

void CFluidsEditor::ShowGrid() {
    m_grid->viewport()->update();
}

void CFluidsEditor::DrawRheologyChart() {
    m_chart->SetSettings(m_editor.RheologyChart());
}

void CFluidsEditor::OnAddNew() {
    m_editor.OnAddNew();
    ShowGrid();
    DrawRheologyChart();
}

void CFluidsEditor::OnEdit() {
    m_editor.OnEdit();
    ShowGrid();
}

void CFluidsEditor::OnApply() {
    m_editor.OnApply();
    ShowGrid();
}

void CFluidsEditor::OnDelete() {
    m_editor.OnDelete();
    ShowGrid();
    DrawRheologyChart();
}

void CFluidsEditor::OnResetToDefault() {
    if (!m_editor.OnResetToDefault())
        return;
    m_bClosing = true;
    accept();
}

void CFluidsEditor::closeEvent(QCloseEvent* event) {
    if (m_bClosing) {
        event->accept();
        return;
    }
    // The title bar's close goes where Escape goes: the save prompt first.
    event->ignore();
    reject();
}

// When the editor's OnClose refuses, the window stays open and the grid is repainted. Once a close
// is agreed, m_bClosing is set and the question is not put a second time.
void CFluidsEditor::reject() {
    if (!m_bClosing && !m_editor.OnClose()) {
        ShowGrid();
        return;
    }
    m_bClosing = true;
    QDialog::reject();
}
