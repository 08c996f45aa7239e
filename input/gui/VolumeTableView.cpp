/*
 * Fills a read-only table widget from a VolumeTable and draws its two border lines through an item
 * delegate. SetTable stores the heading count and the totals row, which the delegate reads back at
 * paint time; the copy key compares the current row with the same heading count. sizeHint adds up
 * the actual row heights and column widths, so SetTable ends by telling the layout that they may
 * have changed.
 */
#include "input/gui/VolumeTableView.h"

#include "engines/hydraulics/VolumeTable.h"
#include "platform/grid/gui/GridColor.h"
#include "platform/ui/UserInterface.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Draws the line below the heading rows and the blue line above the totals.
class VolumeTableLines : public QStyledItemDelegate {
public:
    explicit VolumeTableLines(VolumeTableView* view) : QStyledItemDelegate(view), m_view(view) {}

    // The base class paints first so that the lines lie over the cell's background. Each cell
    // draws its own piece of a line, and save and restore keep the pen from carrying over to the
    // next cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        const QRect rect = option.rect;
        if (m_view->HeadingRows() > 0 && index.row() == m_view->HeadingRows() - 1) {
            painter->setPen(QPen(Qt::black, 1));
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        }
        // The view starts with a totals row of -1, which no painted cell has, so no blue line
        // appears before a table sets one.
        if (index.row() == m_view->TotalsRow()) {
            painter->setPen(QPen(GridColorToQColor(VolumeTable::kTotalsLineColor), VolumeTable::kTotalsLineWidth));
            painter->drawLine(rect.topLeft() + QPoint(0, 1), rect.topRight() + QPoint(0, 1));
        }
        painter->restore();
    }

private:
    VolumeTableView* m_view;
};

} // namespace

VolumeTableView::VolumeTableView(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A view does not take ownership of its delegate; the parent given to the delegate deletes it
    // with the view.
    setItemDelegate(new VolumeTableLines(this));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setWordWrap(false);
    // Maximum makes the hinted height an upper limit: a layout may squeeze the table but not
    // stretch it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

QSize VolumeTableView::sizeHint() const {
    int width = 2 * frameWidth();
    for (int col = 0; col < columnCount(); ++col)
        width += columnWidth(col);
    int height = 2 * frameWidth() + horizontalScrollBar()->sizeHint().height();
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row);
    return {width, height};
}

void VolumeTableView::SetTable(const VolumeTable& table) {
    // Clearing the contents removes the items but not the merged cells, which would otherwise
    // carry over from the previous table.
    clearSpans();
    clearContents();
    setRowCount(table.Rows());
    setColumnCount(table.Cols());
    m_nHeadingRows = std::min(table.m_nHeadingRows, table.Rows());
    m_nTotalsRow = table.m_nTotalsRow;
    const QColor fixed = palette().color(QPalette::Button);
    const QColor grey = GridColorToQColor(VolumeTable::kGreyColor);
    QFont bold = font();
    bold.setBold(true);
    for (int row = 0; row < table.Rows(); ++row)
        for (int col = 0; col < table.Cols(); ++col) {
            auto* item = new QTableWidgetItem(QString::fromStdString(table.Text(row, col)));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The first column is shaded like a heading in each row, but only the heading rows are
            // bold. A heading cell keeps its shade even when the table marks it grey.
            const bool heading = row < m_nHeadingRows || col == 0;
            if (heading) {
                item->setBackground(fixed);
                item->setTextAlignment(Qt::AlignCenter);
                if (row < m_nHeadingRows)
                    item->setFont(bold);
            } else if (table.IsGrey(row, col)) {
                item->setBackground(grey);
                item->setTextAlignment(Qt::AlignCenter);
            }
            setItem(row, col, item);
        }
    // A heading over columns 2 to 4 merges 4 - 2 + 1 = 3 cells. One that covers a single column
    // needs no merging.
    for (const TableHeadingSpan& span : table.HeadingSpans())
        if (span.m_nLastCol > span.m_nFirstCol)
            setSpan(span.m_nRow, span.m_nFirstCol, 1, span.m_nLastCol - span.m_nFirstCol + 1);
    resizeColumnsToContents();
    // A merged heading is wider than the columns under it: widen the last of them.
    for (const TableHeadingSpan& span : table.HeadingSpans()) {
        // With three columns of 50 pixels under a heading that needs 180, the last column grows by
        // 30 to 80.
        const int wanted = fontMetrics().horizontalAdvance(
                               QString::fromStdString(table.Text(span.m_nRow, span.m_nFirstCol))) + 16;
        int width = 0;
        for (int col = span.m_nFirstCol; col <= span.m_nLastCol; ++col)
            width += columnWidth(col);
        if (width < wanted)
            setColumnWidth(span.m_nLastCol, columnWidth(span.m_nLastCol) + wanted - width);
    }
    updateGeometry();
}

QString VolumeTableView::SelectionText() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return {};
    // Contiguous selection keeps the selected cells in one block, so the first range is the one
    // copied.
    const QTableWidgetSelectionRange& range = ranges.first();
    QStringList lines;
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        QStringList cells;
        for (int col = range.leftColumn(); col <= range.rightColumn(); ++col) {
            const QTableWidgetItem* cell = item(row, col);
            // A position without an item still adds an empty text, which keeps the later cells of
            // the row in their columns.
            cells << (cell ? cell->text() : QString());
        }
        lines << cells.join('\t');
    }
    return lines.join("\r\n");
}

void VolumeTableView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        // Only a selection that reaches the data rows is copied.
        if (currentRow() >= m_nHeadingRows)
            UserInterface().SetClipboardText(SelectionText().toStdString());
        // The copy key ends here even when nothing was copied. Passed on, it would make the base
        // class put the current cell's text on the clipboard.
        return;
    }
    QTableWidget::keyPressEvent(event);
}
