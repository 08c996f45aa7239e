/*
 * Shows a results table in a grid window and installs the viewer that opens it. The constructor
 * copies the table's content into the grid model, and from then on export, copying and editing
 * work on that model.
 */
#include "charts/gui/CResultsTable.h"

#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridScreenScale.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

CResultsTable::CResultsTable(ResultsTableContent table, QWidget* parent)
    : QDialog(parent), m_table(std::move(table)), m_gridModel(1, kResultsTableColumns) {
    setWindowTitle(QString::fromStdString(m_table.m_strTitle));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(1150, 800);

    m_menuBar = new QMenuBar(this);
    QMenu* file = m_menuBar->addMenu(QStringLiteral("&File"));
    QAction* exportAction = file->addAction(QStringLiteral("&Export"));
    exportAction->setObjectName(QStringLiteral("export"));
    connect(exportAction, &QAction::triggered, this, [this] { OnExport(); });
    QAction* exitAction = file->addAction(QStringLiteral("&Exit"));
    exitAction->setObjectName(QStringLiteral("exit"));
    connect(exitAction, &QAction::triggered, this, [this] { OnExit(); });

    // The model is filled before the columns are scaled and sized, since automatic sizing has to
    // measure the final texts.
    FillResultsTableGrid(m_table, m_gridModel);
    m_grid = new GridWidget(&m_gridModel, this);
    m_grid->setObjectName(QStringLiteral("grid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_grid);
    ScaleGridColumns(m_gridModel);
    // Column 0 keeps its scaled width. With a single column the range would run from 1 to 0, hence
    // the test.
    if (m_gridModel.Cols() > 1)
        m_gridModel.AutoSize(1, m_gridModel.Cols() - 1);

    connect(m_grid, &GridWidget::keyPress, this, [this](int charCode) { OnGridKeyPress(charCode); });
    connect(m_grid, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool* cancel) { OnGridBeforeEdit(row, col, cancel); });
}

CResultsTable::~CResultsTable() = default;

void CResultsTable::OnExport() { ExportResultsTable(m_gridModel, m_table.m_strExportFolder); }

void CResultsTable::OnExit() { accept(); }

void CResultsTable::OnGridKeyPress(int charCode) {
    // Row 0 holds the headings, so a copy needs the current row to be 1 or more.
    if (charCode == kGridCharCopy && m_gridModel.Row() >= 1)
        GridCopySelection(m_gridModel);
}

// Only the marked cells take an edit.
void CResultsTable::OnGridBeforeEdit(int row, int col, bool* cancel) {
    // A cell still in the default back colour carries no mark, so its edit is cancelled;
    // recolouring a cell therefore also changes whether it can be edited.
    if (cancel && m_gridModel.CellBackColorAt(row, col) == kGridDefaultColor)
        *cancel = true;
}

void InstallResultsTableViewer(QWidget* parent) {
    // The viewer may be called long after this function returns. QPointer turns null if the parent
    // is deleted meanwhile, and the window then opens without a parent.
    QPointer<QWidget> owner(parent);
    SetResultsTableViewer([owner](ResultsTableContent& table) {
        // The constructor takes the table by value, so the window works on a copy and the viewer's
        // argument stays as it was.
        CResultsTable window(table, owner.data());
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        RunModal(window);
    });
}
