/*
 * Lists the series in a grid of check boxes and gives the ticks back in series order. The
 * constructor records which grid row belongs to which series, and VisibleCells uses that map to
 * read the ticks. The Cancel button does not restore the grid, so a caller must look at
 * m_bCancelled before using the cells.
 */
#include "charts/gui/CSeriesShowHide.h"

#include "platform/grid/gui/GridWidget.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kShowHideNameCol = 1;
constexpr int kShowHideVisibleCol = 2;
} // namespace

CSeriesShowHide::CSeriesShowHide(const std::vector<std::string>& names, const std::vector<std::string>& visible,
                                 QWidget* parent)
    : QDialog(parent), m_visible(visible)
{
    setWindowTitle(QStringLiteral("Show Hide Series"));
    setObjectName(QStringLiteral("seriesShowHide"));
    // Makes one flag per name: three names with only "1" passed give "1", "0", "0", and surplus
    // flags are dropped. The loops below index both lists alike.
    m_visible.resize(names.size(), "0");
    m_grid.SetTextMatrix(0, kShowHideNameCol, "Series Name");
    m_grid.SetTextMatrix(0, kShowHideVisibleCol, "Visible");
    m_grid.SetColCellType(kShowHideVisibleCol, GridCellType::CheckBox);
    m_grid.SetColWidth(kShowHideNameCol, 320);
    m_grid.SetColWidth(kShowHideVisibleCol, 70);
    // Row 0 is the heading row, so 0 can stand for a series without a row. The names "A", "Type",
    // "B" give rows 1, 0, 2.
    m_rowOfSeries.assign(names.size(), 0);
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "Type")
            continue;
        const int row = m_grid.Rows();
        m_grid.SetRows(row + 1);
        m_grid.SetTextMatrix(row, 0, std::to_string(row));
        m_grid.SetTextMatrix(row, kShowHideNameCol, names[i]);
        // Both "1" and "-1" count as visible and are shown as "-1", the ticked text; other texts
        // become "0".
        m_grid.SetTextMatrix(row, kShowHideVisibleCol, m_visible[i] == "1" || m_visible[i] == "-1" ? "-1" : "0");
        m_rowOfSeries[i] = row;
    }
    m_view = new GridWidget(&m_grid, this);
    m_view->setObjectName(QStringLiteral("seriesGrid"));
    // Only the check boxes are the user's to change.
    connect(m_view, &GridWidget::beforeEdit, this, [](int, int col, bool* cancel) {
        if (cancel && col != kShowHideVisibleCol)
            *cancel = true;
    });
    auto* on = new QPushButton(QStringLiteral("Turn on all"), this);
    auto* off = new QPushButton(QStringLiteral("Turn off all"), this);
    // Push buttons in a dialog are auto-default, so without this Enter could press one of them and
    // change every tick.
    on->setAutoDefault(false);
    off->setAutoDefault(false);
    connect(on, &QPushButton::clicked, this, [this] { OnTurnOnAll(); });
    connect(off, &QPushButton::clicked, this, [this] { OnTurnOffAll(); });
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(box, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(on);
    buttons->addWidget(off);
    buttons->addStretch();
    buttons->addWidget(box);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    resize(480, 420);
}

// A series without a row keeps the flag it came with, so it can return "1" where a ticked row
// returns "-1"; callers should accept both.
std::vector<std::string> CSeriesShowHide::VisibleCells() const
{
    std::vector<std::string> cells = m_visible;
    for (size_t i = 0; i < cells.size(); ++i)
        if (m_rowOfSeries[i] > 0)
            cells[i] = m_grid.TextMatrix(m_rowOfSeries[i], kShowHideVisibleCol);
    return cells;
}

void CSeriesShowHide::SetAll(const char* text)
{
    // Starts at 1 to leave the "Visible" heading alone.
    for (int row = 1; row < m_grid.Rows(); ++row)
        m_grid.SetTextMatrix(row, kShowHideVisibleCol, text);
}

void CSeriesShowHide::OnTurnOnAll() { SetAll(kGridCheckedText); }
void CSeriesShowHide::OnTurnOffAll() { SetAll(kGridUncheckedText); }

void CSeriesShowHide::OnOK()
{
    m_bCancelled = 0;
    accept();
}

void CSeriesShowHide::OnCancel()
{
    m_bCancelled = 1;
    reject();
}

void CSeriesShowHide::closeEvent(QCloseEvent* event)
{
    m_bCancelled = 0; // the close box keeps the ticks
    // QDialog's own close handler would reject. Setting the result and accepting the event here
    // closes the window with the same outcome as OK.
    setResult(QDialog::Accepted);
    event->accept();
}
