/*
 * Shows a JetEditor's nozzle grid, fixed-area check box and area text, and carries the user's
 * input back to it. The check box, a finished grid edit and Backspace each run a rule in the
 * editor and then call ShowEditor, which sets the widgets from the editor again. The editor also
 * decides which widgets are enabled, so a click on the check box reaches the grid and the field by
 * that route.
 */
#include "input/gui/CJets.h"

#include "input/gui/PageGridKeys.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CJets::CJets(JetEditor& editor, QWidget* parent) : QDialog(parent), m_editor(editor) {
    setWindowTitle("Enter Jet Details");
    auto* group = new QGroupBox("Jets", this);
    m_nozzleGrid = new GridWidget(&m_editor.m_nozzleGrid, group);
    m_nozzleGrid->setObjectName("nozzleGrid");
    m_editor.m_nozzleGrid.SetColWidth(0, 30);
    m_editor.m_nozzleGrid.SetColWidth(1, 100);
    m_editor.m_nozzleGrid.SetColWidth(2, 60);
    m_fixedTfa = new QCheckBox("Fixed TFA", group);
    m_tfa = new QLineEdit(group);
    m_tfa->setObjectName("tfaEdit");
    m_areaUnit = new QLabel(group);

    auto* tfaRow = new QHBoxLayout;
    tfaRow->addWidget(m_fixedTfa);
    tfaRow->addWidget(m_tfa);
    tfaRow->addWidget(m_areaUnit);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_nozzleGrid);
    groupLayout->addLayout(tfaRow);

    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(300, 320);

    connect(ok, &QPushButton::clicked, this, &CJets::OnOK);
    connect(m_fixedTfa, &QCheckBox::clicked, this, &CJets::OnFixedTfa);
    // textEdited comes from typing and not from setText, so ShowEditor doesn't set this off. The
    // field is not rewritten here, which leaves the cursor where the user is typing.
    connect(m_tfa, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_editor.m_strTfa = text.toStdString();
        m_editor.UpdateTfa();
    });
    connect(m_nozzleGrid, &GridWidget::afterEdit, this, [this](int row, int col) {
        m_editor.OnGridAfterEdit(row, col);
        ShowEditor();
    });
    new PageGridKeys(m_nozzleGrid, [this](int code) {
        // Other keys return false and stay with the grid.
        if (code != kGridCharBackspace)
            return false;
        m_editor.OnGridKey(code);
        ShowEditor();
        return true;
    });
    ShowEditor();
}

void CJets::ShowEditor() {
    m_fixedTfa->setChecked(m_editor.m_bFixedTfa == 1);
    m_fixedTfa->setEnabled(!m_editor.IsFloatValve());
    m_tfa->setText(QString::fromStdString(m_editor.m_strTfa));
    m_tfa->setEnabled(m_editor.TfaEditEnabled());
    m_nozzleGrid->setEnabled(m_editor.NozzleGridEnabled());
    m_areaUnit->setText(QString::fromStdString(m_editor.m_strAreaUnit));
}

void CJets::OnFixedTfa() {
    m_editor.m_bFixedTfa = m_fixedTfa->isChecked() ? 1 : 0;
    m_editor.OnFixedTfa();
    ShowEditor();
}

void CJets::OnOK() {
    // The field's text is taken once more before OnOK, so that the record is written from what is
    // on screen.
    m_editor.m_strTfa = m_tfa->text().toStdString();
    m_editor.OnOK();
    accept();
}
