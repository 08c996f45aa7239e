/*
 * Keeps a table of text cells together with its columns, hidden rows, selection, scroll position,
 * merge marks and one kept undo state, and reports changes to a single observer. A setter checks
 * its index, writes the storage and then calls Notify, the one place that decides whether the
 * observer hears of it now or after redraw is switched on again. Methods that change the row or
 * column count first bring the parallel vectors back into step, then call ClampCursor, and notify
 * last, so that an observer reading the model during the call finds it consistent. Cell access
 * checks only against Rows() and Cols(), which holds as long as each row has exactly Cols() cells
 * and m_rowHidden has one flag per row.
 */
#include "platform/grid/GridModel.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// An empty range (high below low) gives low; std::clamp would be undefined for it.
int GridModelClamp(int value, int low, int high)
{
    if (high < low)
        return low;
    return std::min(std::max(value, low), high);
}

} // namespace

GridModel::GridModel(int rows, int cols, int fixedRows, int fixedCols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    m_columns.resize(static_cast<size_t>(cols));
    m_cells.assign(static_cast<size_t>(rows), std::vector<GridCell>(static_cast<size_t>(cols)));
    m_rowHidden.assign(static_cast<size_t>(rows), 0);
    m_fixedRows = GridModelClamp(fixedRows, 0, rows);
    m_fixedCols = GridModelClamp(fixedCols, 0, cols);
    // Scrolling starts at the first cell that is not fixed; the current cell starts there too, if
    // it exists.
    m_topRow = m_fixedRows;
    m_leftCol = m_fixedCols;
    m_row = m_rowSel = m_fixedRows;
    m_col = m_colSel = m_fixedCols;
    // A grid may have nothing below its headings: with 1 row and 1 fixed row, m_row starts at 1
    // and is pulled back to 0, while m_topRow stays at 1.
    ClampCursor();
}

GridModel::~GridModel()
{
    // Both ends of the link are cut before the callback runs. An observer that destroys itself or
    // registers elsewhere inside GridModelDestroyed then no longer reaches into this dying model.
    if (GridModelObserver* observer = m_observer) {
        m_observer = nullptr;
        observer->m_observedModel = nullptr;
        observer->GridModelDestroyed();
    }
}

// Keeps the link one to one: the old observer loses its pointer to this model, and the new one is
// taken from the model it watched before. Both old links must go before the new one is set, or a
// stale pointer would survive on one side.
void GridModel::SetObserver(GridModelObserver* observer)
{
    if (observer == m_observer)
        return;
    if (m_observer)
        m_observer->m_observedModel = nullptr;
    if (observer && observer->m_observedModel)
        observer->m_observedModel->m_observer = nullptr;
    m_observer = observer;
    if (observer)
        observer->m_observedModel = this;
}

GridModelObserver::~GridModelObserver()
{
    if (m_observedModel)
        m_observedModel->m_observer = nullptr;
}

void GridModel::Notify(GridChange change)
{
    // Only the fact that something changed is remembered, not its kind; SetRedraw makes up for
    // that with a Layout change.
    if (!m_redraw) {
        m_changedWhileOff = true;
        return;
    }
    if (m_observer)
        m_observer->GridModelChanged(change);
}

// Brings the current cell, selection end and scroll position back into the grid after a change of
// size or position. In an empty grid the cursor rests at 0,0 although no such cell exists, so
// callers that loop over the selection must still check against Rows() and Cols().
void GridModel::ClampCursor()
{
    int lastRow = std::max(Rows() - 1, 0);
    int lastCol = std::max(Cols() - 1, 0);
    m_row = GridModelClamp(m_row, 0, lastRow);
    m_col = GridModelClamp(m_col, 0, lastCol);
    m_rowSel = GridModelClamp(m_rowSel, 0, lastRow);
    m_colSel = GridModelClamp(m_colSel, 0, lastCol);
    // The upper bound is raised to m_fixedRows because a grid of headings only has lastRow below
    // it: 1 row with 1 fixed gives lastRow 0 but a top row of 1.
    m_topRow = GridModelClamp(m_topRow, m_fixedRows, std::max(lastRow, m_fixedRows));
    m_leftCol = GridModelClamp(m_leftCol, m_fixedCols, std::max(lastCol, m_fixedCols));
}

// ---- size ----

void GridModel::SetRows(int rows)
{
    rows = std::max(rows, m_fixedRows);
    if (rows == Rows())
        return;
    // New rows are made Cols() wide at once, since cell access never checks the length of a single
    // row.
    m_cells.resize(static_cast<size_t>(rows), std::vector<GridCell>(static_cast<size_t>(Cols())));
    m_rowHidden.resize(static_cast<size_t>(rows), 0);
    // Dropped rows may have been hidden ones, so the count is taken afresh.
    CountHiddenRows();
    ClampCursor();
    Notify(GridChange::Layout);
}

void GridModel::SetCols(int cols)
{
    cols = std::max(cols, m_fixedCols);
    if (cols == Cols())
        return;
    m_columns.resize(static_cast<size_t>(cols));
    for (auto& row : m_cells)
        row.resize(static_cast<size_t>(cols));
    ClampCursor();
    Notify(GridChange::Layout);
}

void GridModel::SetFixedRows(int fixedRows)
{
    m_fixedRows = GridModelClamp(fixedRows, 0, Rows());
    // Moves the scroll position past the new fixed rows; the current cell may stay inside them.
    ClampCursor();
    Notify(GridChange::Layout);
}

void GridModel::SetFixedCols(int fixedCols)
{
    m_fixedCols = GridModelClamp(fixedCols, 0, Cols());
    ClampCursor();
    Notify(GridChange::Layout);
}

// ---- cells ----

const GridCell* GridModel::CellAt(int row, int col) const
{
    // This check and its twin in MutableCell are what make bad indexes harmless for the accessors
    // built on them. The pointer is good only until rows or columns change.
    if (!IsCell(row, col))
        return nullptr;
    return &m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

GridCell* GridModel::MutableCell(int row, int col)
{
    if (!IsCell(row, col))
        return nullptr;
    return &m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void GridModel::SetTextMatrix(int row, int col, std::string text)
{
    GridCell* cell = MutableCell(row, col);
    // The same text returns before the number and the writer are touched, so rewriting an
    // unchanged text does not cost the cell its kept number.
    if (!cell || cell->text == text)
        return;
    cell->text = std::move(text);
    cell->hasValue = false;
    cell->writer = CellWriter::Program;
    Notify(GridChange::Cells);
}

void GridModel::SetValueMatrix(int row, int col, double value, std::string text)
{
    GridCell* cell = MutableCell(row, col);
    if (!cell)
        return;
    // Number and writer are stored even when the text stays the same: 0.0254 and 0.0251 may both
    // show as 0.025, and the newer figure must still replace the older. Only a new text is
    // reported, as the observer is told of visible changes.
    cell->value = value;
    cell->hasValue = true;
    cell->writer = CellWriter::Program;
    if (cell->text == text)
        return;
    cell->text = std::move(text);
    Notify(GridChange::Cells);
}

void GridModel::SetTypedText(int row, int col, std::string text)
{
    GridCell* cell = MutableCell(row, col);
    if (!cell)
        return;
    // Must be worked out before hasValue is cleared. Losing a kept number counts as a change even
    // under an equal text, because what is computed from the cell may now differ.
    const bool changed = cell->hasValue || cell->text != text;
    cell->hasValue = false;
    cell->writer = CellWriter::Engineer;
    cell->text = std::move(text);
    if (changed)
        Notify(GridChange::Cells);
}

void GridModel::SetCompletedText(int row, int col, std::string text)
{
    GridCell* cell = MutableCell(row, col);
    // An equal text leaves the kept number alone; the writer is not touched on either path.
    if (!cell || cell->text == text)
        return;
    cell->text = std::move(text);
    cell->hasValue = false;
    Notify(GridChange::Cells);
}

void GridModel::SetConvertedValue(int row, int col, double value, std::string text)
{
    GridCell* cell = MutableCell(row, col);
    if (!cell)
        return;
    // The writer is deliberately left as it is, which is the one difference from SetValueMatrix.
    cell->value = value;
    cell->hasValue = true;
    if (cell->text == text)
        return;
    cell->text = std::move(text);
    Notify(GridChange::Cells);
}

void GridModel::SetCellWriterAt(int row, int col, CellWriter writer)
{
    if (GridCell* cell = MutableCell(row, col))
        cell->writer = writer;
}

CellWriter GridModel::CellWriterAt(int row, int col) const
{
    const GridCell* cell = CellAt(row, col);
    return cell ? cell->writer : CellWriter::Program;
}

// Points into the cell itself, so read the number before the next write to that cell, and test for
// nullptr first.
const double* GridModel::ValueMatrix(int row, int col) const
{
    const GridCell* cell = CellAt(row, col);
    return cell && cell->hasValue ? &cell->value : nullptr;
}

GridModel::Content GridModel::CellContent(int row, int col) const
{
    const GridCell* cell = CellAt(row, col);
    if (!cell)
        return {};
    return {cell->text, cell->value, cell->hasValue, cell->writer};
}

void GridModel::SetCellContent(int row, int col, Content content)
{
    GridCell* cell = MutableCell(row, col);
    if (!cell)
        return;
    // Number, flag and writer go in before the text comparison, so they are restored even when the
    // text already matches and nothing is reported.
    cell->value = content.value;
    cell->hasValue = content.hasValue;
    cell->writer = content.writer;
    if (cell->text == content.text)
        return;
    cell->text = std::move(content.text);
    Notify(GridChange::Cells);
}

void GridModel::CopyCellContent(int fromRow, int toRow, int col)
{
    // The source has to be checked here: CellContent gives an empty content for a bad index, and
    // writing that would wipe the target. A bad target row is ignored by SetCellContent.
    if (!CellAt(fromRow, col) || fromRow == toRow)
        return;
    SetCellContent(toRow, col, CellContent(fromRow, col));
}

void GridModel::SwapCellContents(int rowA, int rowB, int col)
{
    GridCell* a = MutableCell(rowA, col);
    GridCell* b = MutableCell(rowB, col);
    if (!a || !b || a == b)
        return;
    // Swaps member by member rather than whole cells, so that colours, alignment, bold and the
    // cell's own list stay in place.
    std::swap(a->value, b->value);
    std::swap(a->hasValue, b->hasValue);
    std::swap(a->writer, b->writer);
    if (a->text == b->text)
        return;
    std::swap(a->text, b->text);
    Notify(GridChange::Cells);
}

std::uint32_t GridModel::CellBackColorAt(int row, int col) const
{
    const GridCell* cell = CellAt(row, col);
    return cell ? cell->backColor : kGridDefaultColor;
}

void GridModel::SetCellBackColorAt(int row, int col, std::uint32_t color)
{
    GridCell* cell = MutableCell(row, col);
    if (!cell || cell->backColor == color)
        return;
    cell->backColor = color;
    Notify(GridChange::Cells);
}

void GridModel::SetCellForeColorAt(int row, int col, std::uint32_t color)
{
    GridCell* cell = MutableCell(row, col);
    if (!cell || cell->foreColor == color)
        return;
    cell->foreColor = color;
    Notify(GridChange::Cells);
}

int GridModel::CellAlignmentAt(int row, int col) const
{
    const GridCell* cell = CellAt(row, col);
    return cell ? cell->alignment : kGridAlignGeneral;
}

void GridModel::SetCellAlignmentAt(int row, int col, int alignment)
{
    GridCell* cell = MutableCell(row, col);
    // Alignments run from 0 to 9; other numbers are ignored and the cell keeps the one it has.
    if (!cell || alignment < kGridAlignLeftTop || alignment > kGridAlignGeneral || cell->alignment == alignment)
        return;
    cell->alignment = alignment;
    Notify(GridChange::Cells);
}

bool GridModel::CellFontBoldAt(int row, int col) const
{
    const GridCell* cell = CellAt(row, col);
    return cell && cell->bold;
}

void GridModel::SetCellFontBoldAt(int row, int col, bool bold)
{
    GridCell* cell = MutableCell(row, col);
    if (!cell || cell->bold == bold)
        return;
    cell->bold = bold;
    Notify(GridChange::Layout); // bold text is wider
}

// ---- current cell and selection ----

void GridModel::SetRow(int row)
{
    // Both ends of the selection are set before clamping, so they are clamped alike and stay
    // collapsed on one cell.
    m_row = m_rowSel = row;
    m_colSel = m_col;
    ClampCursor();
    Notify(GridChange::Current);
}

void GridModel::SetCol(int col)
{
    m_col = m_colSel = col;
    m_rowSel = m_row;
    ClampCursor();
    Notify(GridChange::Current);
}

void GridModel::SetRowSel(int row)
{
    m_rowSel = row;
    ClampCursor();
    Notify(GridChange::Current);
}

void GridModel::SetColSel(int col)
{
    m_colSel = col;
    ClampCursor();
    Notify(GridChange::Current);
}

void GridModel::Select(int row, int col, int rowSel, int colSel)
{
    m_row = row;
    m_col = col;
    // Only the ends treat a negative as "same as the current cell"; a negative row or col is
    // clamped to 0. Select(1, 1, -1, 4) takes row 1, columns 1 to 4.
    m_rowSel = rowSel < 0 ? row : rowSel;
    m_colSel = colSel < 0 ? col : colSel;
    ClampCursor();
    Notify(GridChange::Current);
}

bool GridModel::IsSelected(int row, int col) const
{
    return row >= SelectionTop() && row <= SelectionBottom() && col >= SelectionLeft() && col <= SelectionRight();
}

void GridModel::SetMouseCell(int row, int col)
{
    // Row and column are valid together or both -1, so testing one of them is enough. Nothing is
    // notified, as this is not a change to the grid.
    m_mouseRow = IsCell(row, col) ? row : -1;
    m_mouseCol = IsCell(row, col) ? col : -1;
}

void GridModel::SetTopRow(int row)
{
    int old = m_topRow;
    m_topRow = row;
    ClampCursor();
    // Compares after clamping, so a request beyond the limits that ends where it started is
    // silent, and an observer that sets the same row while handling the change does not set off
    // another.
    if (m_topRow != old)
        Notify(GridChange::Current);
}

void GridModel::SetLeftCol(int col)
{
    int old = m_leftCol;
    m_leftCol = col;
    ClampCursor();
    if (m_leftCol != old)
        Notify(GridChange::Current);
}

// ---- columns ----

bool GridModel::ColHidden(int col) const
{
    return col >= 0 && col < Cols() && m_columns[static_cast<size_t>(col)].hidden;
}

void GridModel::SetColHidden(int col, bool hidden)
{
    if (col < 0 || col >= Cols() || m_columns[static_cast<size_t>(col)].hidden == hidden)
        return;
    m_columns[static_cast<size_t>(col)].hidden = hidden;
    Notify(GridChange::Layout);
}

int GridModel::ColWidth(int col) const
{
    // The stored width survives hiding and counts again once the column is shown.
    if (col < 0 || col >= Cols() || m_columns[static_cast<size_t>(col)].hidden)
        return 0;
    return m_columns[static_cast<size_t>(col)].width;
}

void GridModel::SetColWidth(int col, int width)
{
    if (col < 0 || col >= Cols())
        return;
    m_columns[static_cast<size_t>(col)].width = std::max(width, 0);
    Notify(GridChange::Layout);
}

const std::string& GridModel::ColComboList(int col) const
{
    if (col < 0 || col >= Cols())
        return kEmptyText;
    return m_columns[static_cast<size_t>(col)].comboList;
}

void GridModel::SetColComboList(int col, std::string list)
{
    if (col < 0 || col >= Cols())
        return;
    m_columns[static_cast<size_t>(col)].comboList = std::move(list);
    Notify(GridChange::Cells);
}

const std::string& GridModel::CellComboList(int row, int col) const
{
    const GridCell* cell = CellAt(row, col);
    // The reference points into the model's storage; copy the text if the grid is to be changed
    // while it is still needed.
    return cell && !cell->comboList.empty() ? cell->comboList : ColComboList(col);
}

void GridModel::SetCellComboList(int row, int col, std::string list)
{
    GridCell* cell = MutableCell(row, col);
    if (!cell || cell->comboList == list)
        return;
    cell->comboList = std::move(list);
    Notify(GridChange::Cells);
}

GridCellType GridModel::ColCellType(int col) const
{
    if (col < 0 || col >= Cols())
        return GridCellType::Text;
    return m_columns[static_cast<size_t>(col)].cellType;
}

void GridModel::SetColCellType(int col, GridCellType type)
{
    if (col < 0 || col >= Cols())
        return;
    m_columns[static_cast<size_t>(col)].cellType = type;
    Notify(GridChange::Cells);
}

// ---- whole grid ----

void GridModel::SetFontSize(double points)
{
    // Written as a negated comparison so that NaN is refused too; exactly 200 is still accepted.
    if (!(points > 0.0) || points > 200.0)
        return;
    m_fontSize = points;
    Notify(GridChange::Layout);
}

void GridModel::SetRedraw(bool redraw)
{
    if (m_redraw == redraw)
        return;
    // Has to be set before Notify, which would otherwise only raise m_changedWhileOff again.
    m_redraw = redraw;
    if (redraw && m_changedWhileOff) {
        m_changedWhileOff = false;
        // Layout is the widest kind of change, so it covers whatever was held back.
        Notify(GridChange::Layout);
    }
}

// ---- clip ----

std::string GridModel::Clip() const
{
    // What the grid shows: a hidden column (a page's own state kept beside
    // the cells) stays out of the copy.
    std::string text;
    // The test against Rows() matters in an empty grid, where the selection reads as row 0 to row
    // 0.
    for (int r = SelectionTop(); r <= SelectionBottom() && r < Rows(); ++r) {
        if (r > SelectionTop())
            text += '\r';
        // Tracks the first cell written, not the first column: with a hidden column at the left
        // edge, a test on the column number would put a TAB before the first text. Columns a, b, c
        // with b hidden give a TAB c.
        bool first = true;
        for (int c = SelectionLeft(); c <= SelectionRight() && c < Cols(); ++c) {
            if (ColHidden(c))
                continue;
            if (!first)
                text += '\t';
            first = false;
            text += TextMatrix(r, c);
        }
    }
    return text;
}

void GridModel::SetClip(const std::string& text)
{
    if (Rows() == 0 || Cols() == 0)
        return;
    const int top = SelectionTop();
    const int left = SelectionLeft();
    const int bottom = SelectionBottom();
    const int right = SelectionRight();
    // Rows end at CR, LF or CRLF and cells at TAB. The text is read in place
    // and only as far as it lands: a clipboard of millions of line breaks
    // pasted into a few rows costs no more than those rows.
    const std::string_view all(text);
    bool changed = false;
    size_t pos = 0;
    for (int row = top; row <= bottom; ++row) {
        // For "1 TAB 2 CR 3 TAB 4" the first pass finds the break at position 3 and takes "1 TAB
        // 2"; the next starts at 4, finds no break and takes the rest.
        const size_t end = all.find_first_of("\r\n", pos);
        const std::string_view line = all.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        size_t start = 0;
        for (int col = left; col <= right; ++col) {
            const size_t tab = line.find('\t', start);
            const std::string_view cellText =
                line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
            GridCell* cell = MutableCell(row, col);
            // A cell that holds a kept number counts as changed even under an equal text, as in
            // SetTypedText, because the pasted text replaces that number.
            if (cell && (cell->hasValue || cell->text != cellText)) {
                cell->text.assign(cellText);
                cell->hasValue = false;
                changed = true;
            }
            // Set for each cell the text reaches, changed or not: pasting the same figure still
            // makes it the engineer's.
            if (cell)
                cell->writer = CellWriter::Engineer;
            // The line has no more parts, so the cells to its right keep what they hold. An empty
            // line still has one part, an empty text, and so clears the leftmost cell of its row.
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        if (end == std::string_view::npos)
            break;
        // CR directly followed by LF is one break of two characters; any other break is one. Two
        // CRs in a row therefore leave an empty line between them.
        pos = end + (all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n' ? 2 : 1);
        if (pos >= all.size())
            break; // a final break ends the last row rather than starting an empty one
    }
    if (changed)
        Notify(GridChange::Cells);
}

// ---- one step of undo ----

void GridModel::KeepUndoState()
{
    // A full copy of the cells, including writers, kept numbers and the cells' own lists. Column
    // settings, merge marks, borders and the selection are not part of it.
    m_undoCells = m_cells;
    m_undoRowHidden = m_rowHidden;
    m_hasUndo = true;
}

bool GridModel::RestoreUndoState()
{
    if (!m_hasUndo)
        return false;
    // Columns added or removed since are not the kept state's: keep the
    // current column count, so that the column settings stay consistent.
    for (auto& row : m_undoCells)
        row.resize(m_columns.size());
    // The kept state is moved, not copied, so it can be restored only once; ForgetUndoState then
    // empties the moved-from vectors and drops the flag.
    m_cells = std::move(m_undoCells);
    m_rowHidden = std::move(m_undoRowHidden);
    m_rowHidden.resize(m_cells.size(), 0);
    ForgetUndoState();
    CountHiddenRows();
    // The restored grid may have fewer rows than the one it replaces, which could leave the cursor
    // past the end.
    ClampCursor();
    Notify(GridChange::Layout);
    return true;
}

void GridModel::ForgetUndoState()
{
    m_undoCells.clear();
    m_undoRowHidden.clear();
    m_hasUndo = false;
}

// ---- methods ----

void GridModel::AddItem(const std::string& text, int index)
{
    if (index < 0)
        index = Rows();
    if (index > Rows())
        return;
    std::vector<GridCell> row(static_cast<size_t>(Cols()));
    size_t start = 0;
    for (size_t c = 0; c < row.size(); ++c) {
        const size_t tab = text.find('\t', start);
        // Parts beyond the last column are dropped, and cells beyond the last part stay empty. A
        // trailing TAB yields one more, empty part: "1 TAB 1000 TAB 2.5 TAB" fills four columns.
        row[c].text.assign(text, start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    m_cells.insert(m_cells.begin() + index, std::move(row));
    // The flag goes in at the same index so that later rows keep theirs. The new row is visible,
    // so the hidden count needs no update.
    m_rowHidden.insert(m_rowHidden.begin() + index, 0);
    ClampCursor();
    Notify(GridChange::Layout);
}

void GridModel::RemoveItem(int index)
{
    // In an empty grid this leaves -1, which the next check turns away.
    if (index < 0)
        index = Rows() - 1;
    if (index < 0 || index >= Rows() || Rows() - 1 < m_fixedRows)
        return;
    m_cells.erase(m_cells.begin() + index);
    m_rowHidden.erase(m_rowHidden.begin() + index);
    CountHiddenRows();
    ClampCursor();
    Notify(GridChange::Layout);
}

void GridModel::MoveRow(int from, int to)
{
    if (from < 0 || to < 0 || from >= Rows() || to >= Rows() || from == to)
        return;
    // `to` is the row's final index, as it is inserted after being taken out. Moving 1 to 3 in H,
    // A, B, C gives H, B, C, A; moving 3 to 1 gives H, C, A, B.
    std::vector<GridCell> moving = std::move(m_cells[static_cast<size_t>(from)]);
    m_cells.erase(m_cells.begin() + from);
    m_cells.insert(m_cells.begin() + to, std::move(moving));
    const char hidden = m_rowHidden[static_cast<size_t>(from)];
    m_rowHidden.erase(m_rowHidden.begin() + from);
    m_rowHidden.insert(m_rowHidden.begin() + to, hidden);
    // The numbers of rows and of hidden rows are unchanged, so neither the cursor nor the count
    // needs correcting.
    Notify(GridChange::Cells);
}

// ---- rows ----

bool GridModel::RowHidden(int row) const
{
    return row >= 0 && row < Rows() && m_rowHidden[static_cast<size_t>(row)] != 0;
}

void GridModel::SetRowHidden(int row, bool hidden)
{
    if (row < 0 || row >= Rows() || RowHidden(row) == hidden)
        return;
    m_rowHidden[static_cast<size_t>(row)] = hidden ? 1 : 0;
    // Adjusting by one is right only because the check above lets through real changes alone.
    m_hiddenRowCount += hidden ? 1 : -1;
    Notify(GridChange::Layout);
}

void GridModel::CountHiddenRows()
{
    // Counts flags equal to 1, so m_rowHidden must hold nothing but 0 and 1.
    m_hiddenRowCount = static_cast<int>(std::count(m_rowHidden.begin(), m_rowHidden.end(), 1));
}

// ---- merged cells ----

void GridModel::SetMergeCells(int mode)
{
    if (m_mergeCells == mode)
        return;
    m_mergeCells = mode;
    Notify(GridChange::Cells);
}

bool GridModel::MergeRow(int row) const
{
    return std::find(m_mergeRows.begin(), m_mergeRows.end(), row) != m_mergeRows.end();
}

void GridModel::SetMergeRow(int row, bool merge)
{
    // Returning on an unchanged state also keeps the list free of duplicates. The row number is
    // not checked against the grid.
    if (MergeRow(row) == merge)
        return;
    if (merge)
        m_mergeRows.push_back(row);
    else
        m_mergeRows.erase(std::remove(m_mergeRows.begin(), m_mergeRows.end(), row), m_mergeRows.end());
    Notify(GridChange::Cells);
}

bool GridModel::MergeCol(int col) const
{
    return std::find(m_mergeCols.begin(), m_mergeCols.end(), col) != m_mergeCols.end();
}

void GridModel::SetMergeCol(int col, bool merge)
{
    if (MergeCol(col) == merge)
        return;
    if (merge)
        m_mergeCols.push_back(col);
    else
        m_mergeCols.erase(std::remove(m_mergeCols.begin(), m_mergeCols.end(), col), m_mergeCols.end());
    Notify(GridChange::Cells);
}

// Works out the block afresh on each call by widening from the given cell, so nothing has to be
// kept up to date when texts change. A block is one row high or one column wide, never both
// larger.
GridSpan GridModel::MergedSpan(int row, int col) const
{
    GridSpan span{row, col, row, col};
    if (m_mergeCells == 0 || !IsCell(row, col) || TextMatrix(row, col).empty())
        return span;
    const std::string& text = TextMatrix(row, col);
    // Along the row first: equal texts in neighbouring merge columns.
    if (MergeRow(row) && MergeCol(col)) {
        while (span.left > 0 && MergeCol(span.left - 1) && TextMatrix(row, span.left - 1) == text)
            --span.left;
        while (span.right + 1 < Cols() && MergeCol(span.right + 1) && TextMatrix(row, span.right + 1) == text)
            ++span.right;
    }
    // Joining along the row wins; such a cell does not look up or down.
    if (span.left != span.right)
        return span;
    // A cell that joins no neighbour in its row may join those above and below.
    if (MergeCol(col) && MergeRow(row)) {
        // A row is joined only if its cell has no equal merge neighbour beside it, since that cell
        // belongs to a block along its own row. With rows "A B", "A C" and "A A", all merging, the
        // first column joins in the first two rows, and the third row forms its own block.
        auto joinsRow = [&](int r) {
            if (!MergeRow(r) || TextMatrix(r, col) != text)
                return false;
            const bool leftEqual = col > 0 && MergeCol(col - 1) && TextMatrix(r, col - 1) == text;
            const bool rightEqual = col + 1 < Cols() && MergeCol(col + 1) && TextMatrix(r, col + 1) == text;
            return !leftEqual && !rightEqual;
        };
        while (span.top > 0 && joinsRow(span.top - 1))
            --span.top;
        while (span.bottom + 1 < Rows() && joinsRow(span.bottom + 1))
            ++span.bottom;
    }
    return span;
}

// ---- block borders ----

void GridModel::AddBlockBorder(const GridBlockBorder& border)
{
    m_blockBorders.push_back(border);
    Notify(GridChange::Cells);
}

void GridModel::ClearBlockBorders()
{
    if (m_blockBorders.empty())
        return;
    m_blockBorders.clear();
    Notify(GridChange::Cells);
}

void GridModel::AutoSize(int firstCol, int lastCol)
{
    // A last column beyond the grid is treated like a negative one and means the last column there
    // is.
    if (lastCol < 0 || lastCol >= Cols())
        lastCol = Cols() - 1;
    firstCol = std::max(firstCol, 0);
    if (firstCol > lastCol)
        return;
    // With an observer the sizing is left entirely to it, and no change is reported from here.
    if (m_observer) {
        m_observer->GridAutoSize(firstCol, lastCol);
        return;
    }
    // No view to measure with: an average character width for the font size.
    const double charWidth = m_fontSize * 0.75;
    for (int c = firstCol; c <= lastCol; ++c) {
        size_t longest = 0;
        for (const auto& row : m_cells)
            longest = std::max(longest, row[static_cast<size_t>(c)].text.size());
        // At the default 9 points a character counts 6.75 pixels, so a longest text of 10 gives 67
        // after truncation, plus 8 makes 75. An empty column gets 8.
        m_columns[static_cast<size_t>(c)].width = static_cast<int>(static_cast<double>(longest) * charWidth) + 8;
    }
    Notify(GridChange::Layout);
}

int GridModel::DragRow(int row)
{
    if (row < 0 || row >= Rows())
        return row;
    if (!m_observer)
        return row;
    int result = m_observer->GridDragRow(row);
    // The model moves nothing itself here; an index outside the grid from the observer is answered
    // with the original row.
    return (result >= 0 && result < Rows()) ? result : row;
}
