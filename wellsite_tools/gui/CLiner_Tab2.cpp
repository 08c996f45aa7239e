/*
 * Puts the grid of a TallyLinerPage on screen and sends each stage of a cell edit back to it:
 * before, where the core page can cancel, then validation, then after.
 */
#include "wellsite_tools/gui/CLiner_Tab2.h"

#include "input/gui/PageGridKeys.h"
#include "platform/grid/gui/GridWidget.h"
#include "wellsite_tools/TallyLinerPage.h"

#include <QVBoxLayout>

CLiner_Tab2::CLiner_Tab2(TallyLinerPage& page, QWidget* parent) : QWidget(parent), m_page(page) {
    setObjectName("linerPage");
    m_gridWidget = new GridWidget(&m_page.m_grid, this);
    m_gridWidget->setObjectName("linerGrid");
    // The comments take the width the other columns leave.
    m_gridWidget->SetFillColumn(TallyLinerPage::kCommentsCol);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_gridWidget);
    connect(m_gridWidget, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool* cancel) { *cancel = m_page.OnGridBeforeEdit(row, col); });
    // The cancel flag goes unused here: OnGridValidateEdit gets the row and column alone, so this
    // handler cannot stop an edit. Refusal through a flag happens in beforeEdit.
    connect(m_gridWidget, &GridWidget::validateEdit, this,
            [this](int row, int col, bool*) { m_page.OnGridValidateEdit(row, col); });
    connect(m_gridWidget, &GridWidget::afterEdit, this, [this](int row, int col) { m_page.OnGridAfterEdit(row, col); });
    new PageGridKeys(m_gridWidget, [this](int code) { return m_page.HandleGridKey(code); }, true);
}
