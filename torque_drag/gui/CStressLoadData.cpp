/*
 * Shows the stresses of one chosen operation in a grid, with a chart, an export and copying by
 * key. The constructor reads the stress tables, units and operation list once. Each selection then
 * builds m_table from them, and ShowTable copies it into the grid model. The chart works from
 * m_table, while export and copy work from the grid model, so both must be refreshed together, as
 * OnSelectOperation does.
 */
#include "torque_drag/gui/CStressLoadData.h"

#include "document/ProjectDocument.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/grid/gui/SetComboDropHeight.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// A combo box whose list opens tall enough for its items.
class StressOperationCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    // The height is set at each opening, from the item count at that moment, and before the base
    // class shows the list.
    void showPopup() override {
        SetComboDropHeight(this, count());
        QComboBox::showPopup();
    }
};
} // namespace

CStressLoadData::CStressLoadData(ProjectDocument& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_gridModel(1, kStressTableColumns) {
    setWindowTitle(QStringLiteral("Stress Data"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    auto* select = new QGroupBox(QStringLiteral("Select Operation"), this);
    m_operations = new StressOperationCombo(select);
    m_operations->setObjectName(QStringLiteral("operations"));
    m_operations->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* viewChart = new QPushButton(QStringLiteral("View Chart"), select);
    viewChart->setObjectName(QStringLiteral("viewChart"));
    auto* exportData = new QPushButton(QStringLiteral("Export Data"), select);
    exportData->setObjectName(QStringLiteral("exportData"));
    auto* selectLayout = new QHBoxLayout(select);
    selectLayout->addWidget(m_operations, 1);
    selectLayout->addWidget(viewChart);
    selectLayout->addWidget(exportData);

    auto* data = new QGroupBox(QStringLiteral("Stress Data"), this);
    // The depth stays in view while the stresses scroll.
    m_gridModel.SetFixedRows(1);
    m_gridModel.SetFixedCols(1);
    m_grid = new GridWidget(&m_gridModel, data);
    m_grid->setObjectName(QStringLiteral("grid"));
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->addWidget(m_grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(select);
    layout->addWidget(data, 1);
    layout->addWidget(buttons);
    // Push buttons in a dialog are auto-default, so one becomes the Enter button just by getting
    // the focus. Switching this off for each button prevents that.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
    viewChart->setAutoDefault(false);
    exportData->setAutoDefault(false);

    // The order matters: the operation list is derived from the tables, and the combo box is
    // filled from the list in the same order, so a combo index is also an index into m_items.
    m_tables = ReadStressDataTables(m_doc);
    m_units = StressDataUnitsOf(m_doc);
    m_operationList = ListStressOperations(m_tables);
    for (const std::string& item : m_operationList.m_items)
        m_operations->addItem(QString::fromStdString(item));

    // activated is emitted for a user's choice only, not for setCurrentIndex, so the constructor
    // calls OnSelectOperation itself to fill the grid the first time.
    connect(m_operations, &QComboBox::activated, this, [this] { OnSelectOperation(); });
    connect(viewChart, &QPushButton::clicked, this, [this] { OnViewChart(); });
    connect(exportData, &QPushButton::clicked, this, [this] { OnExportData(); });
    connect(m_grid, &GridWidget::keyPress, this, [this](int charCode) { OnGridKeyPress(charCode); });

    if (m_operations->count() > 0)
        m_operations->setCurrentIndex(0);
    OnSelectOperation();
    resize(1150, 700);
}

CStressLoadData::~CStressLoadData() = default;

// Uses the tables read at construction, so changing the operation reads no files again. With no
// operations the index passed on is -1.
void CStressLoadData::OnSelectOperation() {
    m_table = BuildStressTable(m_tables, m_operationList, m_operations->currentIndex(), m_units,
                               m_doc.m_tndComponentDepths);
    ShowTable();
}

void CStressLoadData::ShowTable() {
    const int rows = static_cast<int>(m_table.size());
    // Redrawing is off while the cells are filled, so the grid is not repainted for each one.
    m_gridModel.SetRedraw(false);
    // Keeps at least the one fixed row: an empty table gives 1 row, a table of 40 gives 40.
    m_gridModel.SetRows(std::max(rows, 1));
    m_gridModel.SetCols(kStressTableColumns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kStressTableColumns; ++c)
            m_gridModel.SetTextMatrix(r, c, TextRowsCell(m_table, r, c));
    m_gridModel.SetRedraw(true);
    m_gridModel.AutoSize(0, kStressTableColumns - 1);
}

void CStressLoadData::OnViewChart() {
    const int item = m_operations->currentIndex();
    // An empty combo box reports -1, which must not be used as an index into m_items.
    if (item < 0)
        return;
    ViewStressChart(m_doc, m_table, m_operationList.m_items[static_cast<size_t>(item)]);
}

void CStressLoadData::OnExportData() { ExportStressData(m_gridModel, m_doc.m_strLastFolder); }

// Keys other than the copy character are ignored here.
void CStressLoadData::OnGridKeyPress(int charCode) {
    if (charCode == kGridCharCopy)
        GridCopySelection(m_gridModel);
}
