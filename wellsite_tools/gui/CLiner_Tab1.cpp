/*
 * Builds the widgets of the BHA page around a TallyBhaPage, which keeps the data and decides on
 * edits; the widgets show it and pass the user's actions on. The combo box switches the selected
 * BHA, after which ShowFields writes that BHA's crossover text into its field. Grid edits reach
 * the core page before they start, when it can cancel them, and again once they are done. The core
 * page is held by reference, so it must outlive this widget.
 */
#include "wellsite_tools/gui/CLiner_Tab1.h"

#include "input/gui/PageGridKeys.h"
#include "platform/grid/gui/GridWidget.h"
#include "wellsite_tools/TallyBhaPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CLiner_Tab1::CLiner_Tab1(TallyBhaPage& page, QWidget* parent) : QWidget(parent), m_page(page) {
    setObjectName("bhaPage");
    auto* selectGroup = new QGroupBox("Select BHA", this);
    m_bhaCombo = new QComboBox(selectGroup);
    m_bhaCombo->setObjectName("bhaSelector");
    for (const std::string& name : m_page.BhaNames())
        m_bhaCombo->addItem(QString::fromStdString(name));
    // The stored selection is set while nothing is connected yet. Adding the first item to an
    // empty combo box makes it current and emits currentIndexChanged, so an earlier connection
    // would switch the core page to the first BHA.
    m_bhaCombo->setCurrentIndex(m_page.SelectedBha());
    m_lengthCrossovers = new QLineEdit(selectGroup);
    m_lengthCrossovers->setObjectName("lengthCrossovers");
    m_lengthCrossovers->setMaximumWidth(110);
    auto* selectRow = new QHBoxLayout(selectGroup);
    selectRow->addWidget(m_bhaCombo);
    selectRow->addSpacing(20);
    selectRow->addWidget(new QLabel("Length Crossovers", selectGroup));
    selectRow->addWidget(m_lengthCrossovers);
    selectRow->addStretch(1);

    m_gridWidget = new GridWidget(&m_page.m_grid, this);
    m_gridWidget->setObjectName("bhaGrid");
    // The description takes the width the other columns leave.
    m_gridWidget->SetFillColumn(TallyBhaPage::kDescriptionCol);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectGroup);
    layout->addWidget(m_gridWidget, 1);
    ShowFields();

    // Every change of BHA, by mouse or keyboard, files the one left behind first.
    connect(m_bhaCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_page.SelectBha(index);
        ShowFields();
    });
    // textEdited fires for the user's typing but not for setText, so ShowFields can fill the field
    // without writing back to the core page.
    connect(m_lengthCrossovers, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_page.SetLengthCrossovers(text.toStdString()); });
    connect(m_gridWidget, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool* cancel) { *cancel = m_page.OnGridBeforeEdit(row, col); });
    connect(m_gridWidget, &GridWidget::afterEdit, this, [this](int row, int col) { m_page.OnGridAfterEdit(row, col); });
    new PageGridKeys(m_gridWidget, [this](int code) { return m_page.HandleGridKey(code); }, true);
}

void CLiner_Tab1::ShowFields() {
    m_lengthCrossovers->setText(QString::fromStdString(m_page.m_strLengthCrossovers));
}
