/*
 * Puts the document's drilling-data grid on a page and sends edits, keys, button clicks and menu
 * choices to m_rules, which is built on the same document. The constructor wires these routes
 * once; after that, control runs from a widget signal through a lambda into a rule call. The page
 * holds no copy of the data, so a refresh needs just a column fit and a repaint.
 */
#include "input/gui/CMainDlg_Tab4.h"

#include "document/DrillingDataPageData.h"
#include "document/ProjectDocument.h"
#include "input/gui/PageGridKeys.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

CMainDlg_Tab4::CMainDlg_Tab4(ProjectDocument& doc, QWidget* parent) : QWidget(parent), m_rules(doc) {
    setObjectName("drillingDataPage");
    m_gridWidget = new GridWidget(&doc.m_drillingDataPage.m_drillingDataGrid, this);
    m_gridWidget->setObjectName("drillingDataGrid");
    m_gridWidget->setToolTip("Enter real time drilling data in grid. Data can be displaed in charts and can also be "
                             "used to in hydraulics and torque and drag calculations");
    // Qt emits customContextMenuRequested under this policy; without it the grid menu would not
    // open.
    m_gridWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_gridWidget, &GridWidget::afterEdit, this,
            [this](int row, int col) { m_rules.OnGridAfterEdit(row, col); });
    // Delete and Insert have rules of their own, and other codes go to OnGridKeyPress. The handler
    // answers true for whatever code it gets.
    new PageGridKeys(m_gridWidget, [this](int code) {
        switch (code) {
        case kGridKeyDelete: m_rules.OnDeleteKey(); break;
        case kGridKeyInsert: m_rules.OnInsertKey(); break;
        default: m_rules.OnGridKeyPress(code); break;
        }
        return true;
    });
    connect(m_gridWidget, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { OpenGridMenu(m_gridWidget->mapToGlobal(pos)); });

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const char* text, void (DrillingDataPageRules::*command)()) {
        auto* button = new QPushButton(text, this);
        // The caption doubles as the object name, which is what Button() searches by, so rewording
        // a caption changes the lookup too.
        button->setObjectName(text);
        // The member pointer is captured by value because the argument of addButton is gone by the
        // time a click arrives.
        connect(button, &QPushButton::clicked, this, [this, command] { (m_rules.*command)(); });
        buttons->addWidget(button);
    };
    addButton("Insert Before", &DrillingDataPageRules::InsertBefore);
    addButton("Insert After", &DrillingDataPageRules::InsertAfter);
    addButton("Delete", &DrillingDataPageRules::DeleteRows);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_gridWidget, 1);
    layout->addLayout(buttons);
    FitColumnsToHeadings();
}

void CMainDlg_Tab4::OpenGridMenu(const QPoint& globalPos) {
    // The menu can live on the stack because exec blocks until it closes.
    QMenu menu(this);
    menu.addAction("Insert Before", this, [this] { m_rules.InsertBefore(); });
    menu.addAction("Insert After", this, [this] { m_rules.InsertAfter(); });
    menu.addAction("Delete", this, [this] { m_rules.DeleteRows(); });
    menu.addSeparator();
    menu.addAction("Copy Ctrl+C", this, [this] { m_rules.CopySelection(); });
    menu.addAction("Paste Ctrl+v", this, [this] { m_rules.PasteSelection(); });
    menu.exec(globalPos);
}

// The grid is a view of the document and repaints itself from the model;
// only its columns are widened to headings a unit command may have renamed.
void CMainDlg_Tab4::RefreshOnShow() {
    FitColumnsToHeadings();
    m_gridWidget->viewport()->update();
}

// Columns are widened here and never narrowed. A heading 80 wide needs 92 with the margin, so a
// column of 70 becomes 92 and one of 120 stays. Column 0 and hidden columns are left alone.
void CMainDlg_Tab4::FitColumnsToHeadings() {
    GridModel* grid = m_gridWidget->Model();
    const QFontMetrics metrics(m_gridWidget->font());
    for (int col = 1; col < grid->Cols(); ++col) {
        const int heading = metrics.horizontalAdvance(QString::fromStdString(grid->TextMatrix(0, col))) + 12;
        if (grid->ColWidth(col) < heading && !grid->ColHidden(col))
            grid->SetColWidth(col, heading);
    }
}

QPushButton* CMainDlg_Tab4::Button(const QString& text) const { return findChild<QPushButton*>(text); }
