/*
 * Shows a GridModel in a scroll area and lets the user edit it. The model holds texts, widths,
 * selection and scroll position; the widget observes it and answers its changes with repaints,
 * scroll bar updates and a queued column fit. Keys and mouse presses move the current cell through
 * MoveCurrent and open an editor through StartEdit, and the result goes back through
 * WriteUserText, which lets a page refuse it. m_editRow tells whether an edit is open, and
 * m_syncingScroll keeps the bars and the model from answering each other. Signal handlers may
 * delete the widget or take its model away, so code after an emit often tests for both.
 */
#include "platform/grid/gui/GridWidget.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridComboList.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridColor.h"
#include "platform/grid/gui/GridComboEditor.h"
#include "platform/grid/gui/SetComboDropHeight.h"
#include "platform/ui/UserInterface.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEventLoop>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Pixels left free on each side of a cell's text. The width calculations add both sides and 2
// more, 8 in all, to the measured text.
constexpr int kGridWidgetTextMargin = 3;

int GridWidgetShiftState(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= kGridShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= kGridCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= kGridAltMask;
    return shift;
}

// The classic key code of a key, so that handlers can tell the Delete key (46)
// from a typed "." (190) and the Insert key (45) from a typed "-" (189).
int GridWidgetKeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // The keypad comes first because Qt gives its digits the same key values as the main row:
    // keypad 5 gives 96 + 5 = 101, the main 5 gives 53. Keypad keys not listed here go on to the
    // general tables below.
    if (keypad) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        // The keypad's decimal key types a comma on some keyboard layouts; both give the same
        // code.
        case Qt::Key_Period:
        case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return kGridKeyBackspace;
    // Qt reports Shift+Tab as Backtab. Handlers get the Tab code for both and tell them apart by
    // the shift state.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kGridKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kGridKeyEnter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return kGridKeyEscape;
    case Qt::Key_Space: return kGridKeySpace;
    case Qt::Key_PageUp: return kGridKeyPageUp;
    case Qt::Key_PageDown: return kGridKeyPageDown;
    case Qt::Key_End: return kGridKeyEnd;
    case Qt::Key_Home: return kGridKeyHome;
    case Qt::Key_Left: return kGridKeyLeft;
    case Qt::Key_Up: return kGridKeyUp;
    case Qt::Key_Right: return kGridKeyRight;
    case Qt::Key_Down: return kGridKeyDown;
    case Qt::Key_Insert: return kGridKeyInsert;
    case Qt::Key_Delete: return kGridKeyDelete;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return kGridKeyMinus;
    case Qt::Key_Period: return kGridKeyPeriod;
    case Qt::Key_Slash: return 191;
    // A key without a code is still reported to keyDown handlers, as 0.
    default: return 0;
    }
}

// The character code of a key press, 0 when the key types no character
// (arrows, Delete, Insert, function keys ...).
int GridWidgetCharCode(const QKeyEvent* event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z)
        return 1 + (key - Qt::Key_A); // Ctrl+C 3, Ctrl+V 22, Ctrl+X 24
    switch (key) {
    case Qt::Key_Backspace: return kGridCharBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kGridCharEnter;
    case Qt::Key_Escape: return kGridCharEscape;
    case Qt::Key_Tab: return kGridCharTab;
    // Returned before the text is looked at, since a Delete press can carry a control character as
    // its text.
    case Qt::Key_Delete:
    case Qt::Key_Insert: return 0;
    default: break;
    }
    const QString text = event->text();
    if (text.isEmpty() || ctrl)
        return 0;
    // Read as UCS-4 so that a character outside the basic plane gives one whole code and not half
    // a surrogate pair. Control characters and 127 count as no character.
    const char32_t c = text.toUcs4().value(0);
    return c >= 32 && c != 127 ? static_cast<int>(c) : 0;
}

bool GridWidgetLooksNumeric(const std::string& text)
{
    double value = 0.0;
    return !text.empty() && ParseWholeDouble(text, value);
}

Qt::Alignment GridWidgetAlignment(int alignment, const std::string& text)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (alignment == kGridAlignGeneral) {
        horizontal = GridWidgetLooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
    } else {
        // Other alignments pack two choices into one number, the horizontal as the quotient by 3
        // and the vertical as the remainder: 5 gives 1 and 2, centred at the bottom, and 7 gives 2
        // and 1, right and middle.
        const int h = alignment / 3;
        const int v = alignment % 3;
        horizontal = h == 0 ? Qt::AlignLeft : (h == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        vertical = v == 0 ? Qt::AlignTop : (v == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
    }
    return horizontal | vertical;
}

// The places a heading may break onto a second line: after a space (which
// is dropped) or after a hyphen (which stays on the first line).
std::vector<std::pair<QString, QString>> GridWidgetHeadingSplits(const QString& text)
{
    std::vector<std::pair<QString, QString>> splits;
    // Starts at 1 so that there is a character before each break. "Hole size" splits into "Hole"
    // and "size"; "P-110" stays whole, because a hyphen before a digit is no break.
    for (int i = 1; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' '))
            splits.emplace_back(text.left(i).trimmed(), text.mid(i + 1).trimmed());
        else if (text[i - 1] == QLatin1Char('-') && !text[i].isDigit() && text[i] != QLatin1Char(' '))
            splits.emplace_back(text.left(i), text.mid(i));
    }
    return splits;
}

// A heading on two lines: the split whose longer line is the shortest.
std::pair<QString, QString> GridWidgetNarrowestSplit(const QFontMetrics& metrics, const QString& text)
{
    // Starts as the whole text with an empty second line, which callers read as no split. A split
    // must be strictly narrower to win: lines of 40 and 60 lose to lines of 55 and 45, since 55 is
    // less than 60.
    std::pair<QString, QString> best(text, QString());
    int bestWidth = metrics.horizontalAdvance(text);
    for (const auto& split : GridWidgetHeadingSplits(text)) {
        if (split.first.isEmpty() || split.second.isEmpty())
            continue;
        const int width = std::max(metrics.horizontalAdvance(split.first), metrics.horizontalAdvance(split.second));
        if (width < bestWidth) {
            bestWidth = width;
            best = split;
        }
    }
    return best;
}

bool GridWidgetIsChecked(const std::string& text)
{
    // Any other text counts as checked, so an unexpected word shows a tick; an empty cell is
    // unchecked.
    return !text.empty() && text != kGridUncheckedText && text != "False" && text != "false";
}

} // namespace

GridWidget::GridWidget(GridModel* model, QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Moves arrive without a button pressed as well, which keeps the model's mouse cell up to date
    // while the pointer only hovers.
    viewport()->setMouseTracking(true);
    // paintEvent fills the whole viewport itself, so a background fill before it would be wasted.
    viewport()->setAutoFillBackground(false);
    // The bars count rows and columns, not pixels, so one step is one row or one column.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
    SetModel(model);
}

GridWidget::~GridWidget()
{
    // The widget can be deleted from inside GridDragRow's own event loop. Ending the loop lets
    // that call return, and it then finds its QPointer empty and touches no member.
    if (m_dragLoop)
        m_dragLoop->exit();
    // Another widget may have taken the model over since; its observer must stay.
    if (m_model && m_model->Observer() == this)
        m_model->SetObserver(nullptr);
}

void GridWidget::SetModel(GridModel* model)
{
    if (m_model && m_model->Observer() == this)
        m_model->SetObserver(nullptr);
    m_model = model;
    if (m_model)
        m_model->SetObserver(this);
    // The order matters: the fit uses the row height for button columns, and the bars use both the
    // heights and the fitted widths.
    UpdateMetrics();
    FitColumnsToText();
    UpdateScrollBars();
    viewport()->update();
}

void GridWidget::SetFrozenColumns(int count)
{
    // Counted on top of the model's fixed columns; PinnedCols adds the two and limits the sum to
    // the columns there are.
    m_frozenCols = std::max(0, count);
    UpdateScrollBars();
    viewport()->update();
}

void GridWidget::SetTwoLineHeadings(bool twoLines)
{
    m_twoLineHeadings = twoLines;
    // The heading height and the widths the headings need both depend on this setting, and the
    // size hint may follow from the widths.
    UpdateMetrics();
    FitColumnsToText();
    UpdateScrollBars();
    updateGeometry();
    viewport()->update();
}

void GridWidget::SetWidthHintFromColumns(bool fromColumns)
{
    m_widthHintFromColumns = fromColumns;
    updateGeometry();
}

QSize GridWidget::sizeHint() const
{
    QSize hint = QAbstractScrollArea::sizeHint();
    if (!m_widthHintFromColumns || !m_model)
        return hint;
    // Starts with the frame on both sides, then adds the columns that show; without this setting
    // the hint is the scroll area's own.
    int width = 2 * frameWidth();
    for (int c = 0; c < m_model->Cols(); ++c)
        if (!m_model->ColHidden(c))
            width += m_model->ColWidth(c);
    // Room for the vertical bar that more rows bring, so that it never
    // covers the last column.
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    hint.setWidth(width);
    return hint;
}

// The width a text takes in its cell: for a heading on two lines, the longer line of its narrowest
// split. It reads the model without a null test, so callers must have one.
int GridWidget::CellTextWidth(int row, int col, const QString& text, const QFontMetrics& metrics) const
{
    if (m_twoLineHeadings && row < m_model->FixedRows() && col >= m_model->FixedCols()) {
        const auto split = GridWidgetNarrowestSplit(metrics, text);
        return std::max(metrics.horizontalAdvance(split.first), metrics.horizontalAdvance(split.second));
    }
    return metrics.horizontalAdvance(text);
}

int GridWidget::RowHeightOf(int row) const
{
    // Heading rows share one height even when a particular heading fits on a single line; the
    // geometry functions multiply by it and rely on that.
    return m_model && row < m_model->FixedRows() ? m_headingHeight : m_rowHeight;
}

void GridWidget::SetFillColumn(int col)
{
    // Set before the fit below, which reads both the column and the recorded widths. A negative
    // column turns the filling off.
    m_fillCol = col;
    // The widths the page gave the other columns: what they return to when
    // there is room again after giving some up.
    m_fillOthersWidths.clear();
    for (int c = 0; m_model && c < m_model->Cols(); ++c)
        m_fillOthersWidths.push_back(m_model->ColWidth(c));
    FitColumnsToText();
}

// The width at which nothing that must be read whole is cut: headings, row numbers, drop-down
// entries and numbers. Ordinary long texts are left out and may be elided. A column with nothing
// to measure gives 0, which the fit takes as no demand.
int GridWidget::TextWidthNeeded(int col) const
{
    if (!m_model || col < 0 || col >= m_model->Cols())
        return 0;
    const QFontMetrics normal(CellFont(false));
    const QFontMetrics bold(CellFont(true));
    int width = 0;
    const auto measure = [&](int row) {
        const GridCell* cell = m_model->CellAt(row, col);
        if (cell && !cell->text.empty())
            width = std::max(width, CellTextWidth(row, col, QString::fromStdString(cell->text), cell->bold ? bold : normal));
    };
    for (int r = 0; r < m_model->FixedRows() && r < m_model->Rows(); ++r)
        measure(r);
    // Only the longest texts can be the widest (digits share one width): a
    // few of them are measured, so a grid of thousands of rows fits at once.
    const auto measureLongest = [&](bool numbersOnly) {
        // The first pass only compares text lengths, which is cheap; font measuring is left to the
        // few texts picked in the second pass.
        size_t longest = 0;
        for (int r = m_model->FixedRows(); r < m_model->Rows(); ++r) {
            const std::string& text = m_model->CellAt(r, col)->text;
            if (text.size() > longest && (!numbersOnly || GridWidgetLooksNumeric(text)))
                longest = text.size();
        }
        // The longest texts first, then a few one character shorter (a
        // narrow character may leave a longer text the narrower): row
        // number 146 is measured however many two-digit rows come first.
        for (size_t length : {longest, longest - 1}) {
            // At most 16 texts of each length are measured. When no text qualifies, longest is 0
            // and longest - 1 wraps to a size no text has, so neither round measures anything.
            int measured = 0;
            for (int r = m_model->FixedRows(); r < m_model->Rows() && length > 0 && measured < 16; ++r) {
                const std::string& text = m_model->CellAt(r, col)->text;
                if (text.size() == length && (!numbersOnly || GridWidgetLooksNumeric(text))) {
                    measure(r);
                    ++measured;
                }
            }
        }
    };
    if (col < m_model->FixedCols())
        measureLongest(false); // row numbers and row names
    // A drop-down cell shows the text of an entry, not the stored value, so the entries set the
    // width. A button list has no entries and is measured like a plain column.
    const std::string& list = m_model->ColComboList(col);
    if (!list.empty() && !IsGridCellButtonList(list))
        for (const GridComboItem& item : ParseGridComboList(list))
            width = std::max(width, normal.horizontalAdvance(QString::fromStdString(item.text)));
    else if (col >= m_model->FixedCols())
        measureLongest(true); // a cut number reads as another number; long descriptions may end in "..."
    int extra = 2 * kGridWidgetTextMargin + 2;
    if (IsGridCellButtonList(list))
        extra += m_rowHeight; // the button beside the text
    // An empty column gives 0 rather than the bare margins, so that it does not ask for a width on
    // account of them.
    return width > 0 ? width + extra : 0;
}

void GridWidget::FitColumnsToText()
{
    // Cleared first, so that a fit already queued finds nothing left to do when its timer fires.
    m_fitPending = false;
    if (!m_model)
        return;
    // Only widening: a width the page chose stays unless its texts need more.
    for (int c = 0; c < m_model->Cols(); ++c) {
        // Hidden and zero-width columns keep their state: giving one a width would bring it into
        // sight. The fill column is worked out separately below.
        if (c == m_fillCol || m_model->ColHidden(c) || m_model->ColWidth(c) <= 0)
            continue;
        const int needed = TextWidthNeeded(c);
        if (m_model->ColWidth(c) < needed)
            m_model->SetColWidth(c, needed);
    }
    // Without a usable fill column the widening above is the whole fit.
    if (m_fillCol < 0 || m_fillCol >= m_model->Cols() || m_model->ColHidden(m_fillCol))
        return;
    // The widths are worked out first and set once, so that a fit leaves
    // nothing for the next one to change.
    const int available = viewport()->width();
    // The fill column keeps at least four row heights even when its texts need less: with rows of
    // 22 pixels, 88.
    const int minimumFill = std::max(TextWidthNeeded(m_fillCol), 4 * m_rowHeight);
    // A 0 in this list means the column is to be left alone, which the two loops below test for.
    std::vector<int> widths(static_cast<size_t>(m_model->Cols()), 0);
    int others = 0;
    for (int c = 0; c < m_model->Cols(); ++c) {
        if (c == m_fillCol || m_model->ColHidden(c) || m_model->ColWidth(c) <= 0)
            continue;
        // The other columns at the page's widths (or their texts' when wider)...
        const int page = c < static_cast<int>(m_fillOthersWidths.size()) ? m_fillOthersWidths[static_cast<size_t>(c)]
                                                                         : m_model->ColWidth(c);
        widths[static_cast<size_t>(c)] = std::max(page, TextWidthNeeded(c));
        others += widths[static_cast<size_t>(c)];
    }
    // ...giving up, short of room, what their texts do not use.
    const QFontMetrics normal(CellFont(false));
    // Columns give up width from the left until the rest fits. With others 400, a minimum of 100
    // and 450 available, 50 are missing: a column of 120 whose texts need 90 goes to max(90, 120 -
    // 50) = 90, and the next ones must find the remaining 20.
    for (int c = 0; c < m_model->Cols() && others + minimumFill > available; ++c) {
        int& width = widths[static_cast<size_t>(c)];
        if (width <= 0)
            continue;
        // Unlike TextWidthNeeded, this looks at each text of the column, so a column is not
        // narrowed below a description it now shows whole. It costs a pass over the rows, made
        // only while room is short.
        int widest = TextWidthNeeded(c);
        for (int r = 0; r < m_model->Rows(); ++r)
            widest = std::max(widest, CellTextWidth(r, c, QString::fromStdString(m_model->CellAt(r, c)->text), normal) +
                                          2 * kGridWidgetTextMargin + 2);
        const int narrower = std::max(widest, width - (others + minimumFill - available));
        if (narrower < width) {
            others -= width - narrower;
            width = narrower;
        }
    }
    // When the others still take too much, the fill column keeps its minimum and the grid becomes
    // wider than the viewport and scrolls.
    widths[static_cast<size_t>(m_fillCol)] = std::max(minimumFill, available - others);
    for (int c = 0; c < m_model->Cols(); ++c)
        if (widths[static_cast<size_t>(c)] > 0 && m_model->ColWidth(c) != widths[static_cast<size_t>(c)])
            m_model->SetColWidth(c, widths[static_cast<size_t>(c)]);
}

void GridWidget::ScheduleFit()
{
    // Many changes in a row lead to a single fit, run once control is back in the event loop.
    if (m_fitPending)
        return;
    m_fitPending = true;
    // With the widget as context, the call is dropped if the widget is deleted first. The flag is
    // tested again inside because a direct fit may have run in between.
    QTimer::singleShot(0, this, [this] {
        if (m_fitPending)
            FitColumnsToText();
    });
}

// ---- geometry ----

QFont GridWidget::CellFont(bool bold) const
{
    // The window's font, so that the grid reads at the size of the labels
    // beside it; a model font size away from the default scales it.
    QFont f = font();
    // A model font size of twice the default doubles the window's font. A ratio that is zero,
    // negative or not finite leaves the font as it is.
    const double ratio = m_model ? m_model->FontSize() / kGridDefaultFontSize : 1.0;
    if (std::isfinite(ratio) && ratio > 0.0 && std::abs(ratio - 1.0) > 1e-6) {
        // A QFont is sized in pixels or in points, and the measure not in use reads as -1, so the
        // one that is set gets scaled. Pixels are whole numbers and stay at least 1.
        if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * ratio))));
        else if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * ratio);
    }
    f.setBold(bold);
    return f;
}

void GridWidget::UpdateMetrics()
{
    const QFontMetrics metrics(CellFont(false));
    // Six pixels of room beyond the text height. With a height of 16 and a line spacing of 17, a
    // row takes 22 pixels and a two-line heading 16 + 17 + 6 = 39.
    m_rowHeight = metrics.height() + 6;
    m_headingHeight = m_twoLineHeadings ? metrics.height() + metrics.lineSpacing() + 6 : m_rowHeight;
}

int GridWidget::FixedHeight() const
{
    if (!m_model)
        return 0;
    // Counts only the heading rows that show, as hidden ones take no room on screen.
    int shown = m_model->FixedRows();
    if (m_model->HasHiddenRows())
        for (int r = 0; r < m_model->FixedRows(); ++r)
            shown -= m_model->RowHidden(r) ? 1 : 0;
    return shown * m_headingHeight;
}

// Counts from first up to but not including last. Without hidden rows it is a plain difference,
// which spares large grids the loop.
int GridWidget::ShownRowsBetween(int first, int last) const
{
    if (last <= first)
        return 0;
    if (!m_model->HasHiddenRows())
        return last - first;
    int shown = 0;
    for (int r = first; r < last; ++r)
        shown += m_model->RowHidden(r) ? 0 : 1;
    return shown;
}

// The inverse of ShownRowsBetween, turning a place on the scroll bar into a row. With one heading
// row and row 2 hidden, 1 passes row 1, skips row 2 and gives row 3. With hidden rows, a number
// past the last shown row gives Rows().
int GridWidget::RowAfterShownRows(int shownRows) const
{
    const int first = m_model->FixedRows();
    if (!m_model->HasHiddenRows())
        return first + shownRows;
    int row = first;
    for (int passed = 0; row < m_model->Rows(); ++row) {
        if (m_model->RowHidden(row))
            continue;
        if (passed == shownRows)
            break;
        ++passed;
    }
    return row;
}

int GridWidget::PinnedCols() const
{
    if (!m_model)
        return 0;
    // Limited to the columns there are, so that a frozen count set for a wider grid does not run
    // past the end.
    return std::min(m_model->Cols(), m_model->FixedCols() + m_frozenCols);
}

int GridWidget::ScrollLeftCol() const
{
    // The model's left column may lie among the pinned ones, which are drawn anyway; the scrolling
    // part starts behind them at the earliest.
    return m_model ? std::max(m_model->LeftCol(), PinnedCols()) : 0;
}

int GridWidget::FixedWidth() const
{
    int width = 0;
    for (int c = 0; m_model && c < PinnedCols(); ++c)
        width += m_model->ColWidth(c);
    return width;
}

// The x of a column's left edge in the viewport, or -1 for one that is hidden or scrolled away to
// the left. A column beyond the right edge still gets its x.
int GridWidget::ColumnLeft(int col) const
{
    if (!m_model || col < 0 || col >= m_model->Cols() || m_model->ColHidden(col))
        return -1;
    int x = 0;
    if (col < PinnedCols()) {
        for (int c = 0; c < col; ++c)
            x += m_model->ColWidth(c);
        return x;
    }
    if (col < ScrollLeftCol())
        return -1;
    x = FixedWidth();
    for (int c = ScrollLeftCol(); c < col; ++c)
        x += m_model->ColWidth(c);
    return x;
}

int GridWidget::RowAt(int y) const
{
    if (!m_model || y < 0)
        return -1;
    if (m_model->HasHiddenRows()) {
        // Walk the rows in sight, leaving the hidden ones out.
        int top = 0;
        for (int r = 0; r < m_model->Rows(); ++r) {
            // After the headings the walk jumps straight to the top row, since the rows between
            // are scrolled out of sight.
            if (r == m_model->FixedRows() && r < m_model->TopRow())
                r = m_model->TopRow();
            if (r >= m_model->Rows())
                break;
            if (m_model->RowHidden(r))
                continue;
            if (y < top + RowHeightOf(r))
                return r;
            top += RowHeightOf(r);
        }
        return -1;
    }
    // Without hidden rows the row follows by division. With a heading of 39, rows of 22 and top
    // row 5, y = 90 gives 5 + (90 - 39) / 22 = 7. A point below the last row gives -1.
    int row = y < FixedHeight() ? y / m_headingHeight : m_model->TopRow() + (y - FixedHeight()) / m_rowHeight;
    return row < m_model->Rows() ? row : -1;
}

int GridWidget::ColAt(int x) const
{
    if (!m_model || x < 0)
        return -1;
    int left = 0;
    for (int c = 0; c < PinnedCols(); ++c) {
        left += m_model->ColWidth(c);
        // Columns without width cannot be hit; the point then belongs to the next column that
        // shows.
        if (x < left && m_model->ColWidth(c) > 0)
            return c;
    }
    for (int c = ScrollLeftCol(); c < m_model->Cols(); ++c) {
        left += m_model->ColWidth(c);
        if (x < left && m_model->ColWidth(c) > 0)
            return c;
    }
    return -1;
}

// Empty for a cell that is hidden or scrolled off above or to the left. A cell below or to the
// right of the viewport still gets a rectangle, lying outside it.
QRect GridWidget::CellRect(int row, int col) const
{
    if (!m_model || row < 0 || row >= m_model->Rows() || m_model->RowHidden(row))
        return {};
    const int x = ColumnLeft(col);
    if (x < 0)
        return {};
    int y = 0;
    if (row < m_model->FixedRows())
        y = ShownRowsBetween(0, row) * m_headingHeight;
    else if (row >= m_model->TopRow())
        y = FixedHeight() + ShownRowsBetween(m_model->TopRow(), row) * m_rowHeight;
    else
        return {};
    return QRect(x, y, m_model->ColWidth(col), RowHeightOf(row));
}

// Unites only the listed rows and columns, so a block partly scrolled away yields the part in
// sight. A block with no listed cell gives an empty rectangle.
QRect GridWidget::SpanRect(const GridSpan& span, const std::vector<int>& rows, const std::vector<int>& cols) const
{
    QRect united;
    for (int r : rows) {
        if (r < span.top || r > span.bottom)
            continue;
        for (int c : cols)
            if (c >= span.left && c <= span.right)
                united = united.united(CellRect(r, c));
    }
    return united;
}

QRect GridWidget::CellButtonRect(const QRect& cell) const
{
    // As wide as a row is high, but no wider than the cell. QRect::right() is the last pixel
    // inside, hence the + 1: a cell from 100 to 179 with a button of 22 puts it at 158.
    const int width = std::min(cell.width(), m_rowHeight);
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

// ---- scrolling ----

void GridWidget::UpdateScrollBars()
{
    if (!m_model)
        return;
    // Setting a range or value calls scrollContentsBy; the flag makes it repaint only, so that it
    // does not write a half-updated position into the model.
    m_syncingScroll = true;
    // At least one row, even in a viewport lower than its headings, so that the page step stays
    // positive.
    const int visibleRows = std::max(1, (viewport()->height() - FixedHeight()) / m_rowHeight);
    // The bar counts the rows that show: hidden rows take no room.
    const int scrollRows = ShownRowsBetween(m_model->FixedRows(), m_model->Rows());
    // With 100 shown rows and room for 20 the bar runs from 0 to 80, which puts the last row at
    // the bottom edge.
    verticalScrollBar()->setRange(0, std::max(0, scrollRows - visibleRows));
    verticalScrollBar()->setPageStep(visibleRows);
    const int shownAbove = ShownRowsBetween(m_model->FixedRows(), m_model->TopRow());
    // The bar limits the value to its range, so after rows were removed it may stand lower than
    // the model's top row.
    verticalScrollBar()->setValue(shownAbove);
    if (m_model->HasHiddenRows()) {
        // Rows hidden or shown again (a filter): the top row is the first
        // shown row at or after the bar's place, so that no shown row waits
        // above it out of sight while the grid has room for it, and the
        // grid never shows a hidden top row's empty place.
        const int top = RowAfterShownRows(verticalScrollBar()->value());
        if (top < m_model->Rows() && top != m_model->TopRow())
            m_model->SetTopRow(top);
    }

    // The furthest left column that still lets the last column show whole.
    const int available = viewport()->width() - FixedWidth();
    int maxLeft = m_model->Cols() - 1;
    int used = 0;
    // Adds widths from the last column leftwards while they fit. With 300 available and last
    // columns of 150, 100 and 120, 120 and 220 fit but 370 does not, so the column of 100 is the
    // furthest left one. A last column wider than the room is still reachable.
    for (int c = m_model->Cols() - 1; c >= PinnedCols(); --c) {
        used += m_model->ColWidth(c);
        if (used > available)
            break;
        maxLeft = c;
    }
    maxLeft = std::max(maxLeft, PinnedCols());
    horizontalScrollBar()->setRange(0, maxLeft - PinnedCols());
    horizontalScrollBar()->setPageStep(std::max(1, m_model->Cols() - PinnedCols() - 1));
    horizontalScrollBar()->setValue(ScrollLeftCol() - PinnedCols());
    m_syncingScroll = false;
    // Remembered as the old position that the next user scroll reports in afterScroll.
    m_lastTopRow = m_model->TopRow();
    m_lastLeftCol = m_model->LeftCol();
}

void GridWidget::SyncScrollFromModel()
{
    if (!m_model)
        return;
    // The model leads here: the bars take its position while the flag holds scrollContentsBy back,
    // so afterScroll is not emitted for a move that came from the model.
    m_syncingScroll = true;
    verticalScrollBar()->setValue(m_model->TopRow() - m_model->FixedRows());
    horizontalScrollBar()->setValue(ScrollLeftCol() - PinnedCols());
    m_syncingScroll = false;
    m_lastTopRow = m_model->TopRow();
    m_lastLeftCol = m_model->LeftCol();
}

void GridWidget::scrollContentsBy(int, int)
{
    // The bars were moved by the widget itself, so the model already has its position and a
    // repaint is enough.
    if (!m_model || m_syncingScroll) {
        viewport()->update();
        return;
    }
    // The line editor lies at a place in the viewport, not on the cell, and would be left over
    // another row; its text is stored before the grid moves.
    FinishTextEdit(true);
    const int oldTop = m_lastTopRow;
    const int oldLeft = m_lastLeftCol;
    // Keeps the model's own change notices from setting the bars again while they are the source
    // of the new position.
    m_syncingScroll = true;
    m_model->SetTopRow(RowAfterShownRows(verticalScrollBar()->value()));
    m_model->SetLeftCol(PinnedCols() + horizontalScrollBar()->value());
    m_syncingScroll = false;
    m_lastTopRow = m_model->TopRow();
    m_lastLeftCol = m_model->LeftCol();
    viewport()->update();
    if (oldTop != m_lastTopRow || oldLeft != m_lastLeftCol)
        emit afterScroll(oldTop, oldLeft, m_lastTopRow, m_lastLeftCol);
}

void GridWidget::ShowCell(int row, int col)
{
    if (!m_model)
        return;
    // The same count of visible rows as UpdateScrollBars uses, so that both agree on which row is
    // the last in sight.
    const int visibleRows = std::max(1, (viewport()->height() - FixedHeight()) / m_rowHeight);
    if (row >= m_model->FixedRows() && row < m_model->Rows() && !m_model->RowHidden(row)) {
        // The bar counts shown rows: a hidden row takes no room above or
        // between, so the row is brought into sight by its place among the
        // shown rows, not by its index.
        const int shownRow = ShownRowsBetween(m_model->FixedRows(), row);
        int top = ShownRowsBetween(m_model->FixedRows(), m_model->TopRow());
        // Scrolls no further than needed: with 20 visible rows from 0, shown row 25 gives a top of
        // 25 - 20 + 1 = 6. The move goes through the bar, whose scrollContentsBy then tells the
        // model and the page.
        if (shownRow < top)
            top = shownRow;
        else if (shownRow >= top + visibleRows)
            top = shownRow - visibleRows + 1;
        verticalScrollBar()->setValue(top);
    }
    if (col >= PinnedCols()) {
        int left = ScrollLeftCol();
        if (col < left) {
            left = col;
        } else {
            const int available = viewport()->width() - FixedWidth();
            int used = 0;
            for (int c = left; c <= col; ++c)
                used += m_model->ColWidth(c);
            // Drops columns from the left until the wanted one fits. The loop stops at that column
            // itself, so one wider than the room starts at the left edge.
            while (used > available && left < col) {
                used -= m_model->ColWidth(left);
                ++left;
            }
        }
        horizontalScrollBar()->setValue(left - PinnedCols());
    }
}

void GridWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Only the fill column makes the widths depend on the viewport; other grids need just new
    // scroll ranges.
    if (m_fillCol >= 0)
        FitColumnsToText();
    UpdateScrollBars();
}

void GridWidget::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The row height comes from the font, so it is renewed before the widths and scroll ranges
        // that use it.
        UpdateMetrics();
        FitColumnsToText();
        UpdateScrollBars();
        viewport()->update();
    }
}

void GridWidget::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // The font the widget inherits may have changed before it was shown, so heights, widths and
    // ranges are worked out again.
    UpdateMetrics();
    FitColumnsToText();
    UpdateScrollBars();
}

void GridWidget::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update(); // the current cell's frame thickens
}

void GridWidget::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// ---- model notifications ----

void GridWidget::GridModelChanged(GridChange change)
{
    switch (change) {
    case GridChange::Layout:
        UpdateMetrics();
        // The bars follow at once, while the fit is queued: a page that changes many columns in
        // turn pays for one fit, not for one per change.
        UpdateScrollBars();
        ScheduleFit();
        if (m_widthHintFromColumns)
            updateGeometry(); // a column's width changed
        break;
    case GridChange::Current:
        // When the widget is writing its own scroll position into the model, the bars are already
        // right.
        if (!m_syncingScroll)
            SyncScrollFromModel();
        break;
    case GridChange::Cells:
        ScheduleFit(); // a heading may have changed
        break;
    }
    viewport()->update();
}

void GridWidget::GridModelDestroyed()
{
    // Cleared before the editors are hidden: hiding the line editor takes its focus away, and the
    // event filter would otherwise store the text into a model that is going.
    m_editRow = m_editCol = -1;
    if (m_textEditor)
        m_textEditor->hide();
    if (m_comboEditor)
        m_comboEditor->hide();
    // A drag still running ends as cancelled; GridDragRow then finds no model and returns the row
    // it was given.
    if (m_dragLoop)
        m_dragLoop->exit(1);
    m_model = nullptr;
    viewport()->update();
}

// Sets each column to the width of its texts, so it can narrow a column where FitColumnsToText
// only widens it. It measures all rows.
void GridWidget::GridAutoSize(int firstCol, int lastCol)
{
    if (!m_model)
        return;
    const QFontMetrics normal(CellFont(false));
    const QFontMetrics bold(CellFont(true));
    // The former setting is put back at the end, so a caller that had already turned redrawing off
    // keeps it off.
    const bool redraw = m_model->Redraw();
    m_model->SetRedraw(false);
    for (int c = std::max(firstCol, 0); c <= lastCol && c < m_model->Cols(); ++c) {
        const std::string& list = m_model->ColComboList(c);
        int width = 0;
        for (int r = 0; r < m_model->Rows(); ++r) {
            const GridCell* cell = m_model->CellAt(r, c);
            // A data cell may have a list of its own; headings go by the column's list. The width
            // is that of the text shown, not of the stored value.
            const std::string& cellList = r < m_model->FixedRows() ? list : m_model->CellComboList(r, c);
            const std::string shown = cellList.empty() ? cell->text : GridComboDisplayText(cellList, cell->text);
            if (shown.empty())
                continue;
            const QFontMetrics& fm = cell->bold ? bold : normal;
            width = std::max(width, CellTextWidth(r, c, QString::fromStdString(shown), fm));
        }
        width += 2 * kGridWidgetTextMargin + 2;
        if (IsGridCellButtonList(list))
            width += m_rowHeight; // room for the button beside the text
        // A check box column needs room for the box even when its headings are short or missing.
        if (m_model->ColCellType(c) == GridCellType::CheckBox)
            width = std::max(width, m_rowHeight + 2 * kGridWidgetTextMargin);
        m_model->SetColWidth(c, width);
        // A width the page asks for is the page's width: the fill column's
        // fitting returns to it, not to the one of the empty grid.
        if (m_fillCol >= 0 && c != m_fillCol) {
            if (m_fillOthersWidths.size() <= static_cast<size_t>(c))
                m_fillOthersWidths.resize(static_cast<size_t>(c) + 1, 0);
            m_fillOthersWidths[static_cast<size_t>(c)] = width;
        }
    }
    m_model->SetRedraw(redraw);
    UpdateScrollBars();
    viewport()->update();
}

// ---- painting ----

void GridWidget::PaintCell(QPainter& painter, int row, int col, const QRect& rect)
{
    // Painted in layers: background, selection tint, drag tint, then the check box or the text. A
    // null cell draws nothing.
    const GridCell* cell = m_model->CellAt(row, col);
    if (!cell)
        return;
    const bool fixed = row < m_model->FixedRows() || col < m_model->FixedCols();
    QColor back = cell->backColor != kGridDefaultColor ? GridColorToQColor(cell->backColor)
                                                       : (fixed ? palette().color(QPalette::Button)
                                                                : palette().color(QPalette::Base));
    painter.fillRect(rect, back);
    // The current cell stays untinted inside a selection, which shows where typing will go.
    const bool currentCell = row == m_model->Row() && col == m_model->Col();
    if (!fixed && m_model->IsSelected(row, col) && !currentCell) {
        QColor highlight = palette().color(QPalette::Highlight);
        highlight.setAlpha(80);
        painter.fillRect(rect, highlight);
    }
    if (m_dragging && row == m_dragFrom && col >= m_model->FixedCols()) {
        QColor dragged = palette().color(QPalette::Highlight);
        dragged.setAlpha(40);
        painter.fillRect(rect, dragged);
    }
    if (!fixed && m_model->ColCellType(col) == GridCellType::CheckBox) {
        QStyleOptionButton option;
        // The box leaves six pixels of the smaller side free and is centred; the cell's text
        // decides its state and is not drawn.
        const int size = std::min(rect.height(), rect.width()) - 6;
        option.rect = QRect(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size);
        option.state = QStyle::State_Enabled | (GridWidgetIsChecked(cell->text) ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
        return;
    }
    QRect textRect = rect.adjusted(kGridWidgetTextMargin, 0, -kGridWidgetTextMargin, 0);
    const std::string& list = m_model->CellComboList(row, col);
    // Drawn under the same condition under which mousePressEvent accepts a press on it, the
    // current cell with a button list. The text is cut short of the button.
    if (!fixed && currentCell && IsGridCellButtonList(list)) {
        const QRect button = CellButtonRect(rect);
        QStyleOptionButton option;
        option.rect = button.adjusted(1, 1, -1, -1);
        option.state = QStyle::State_Enabled | QStyle::State_Raised;
        option.text = QStringLiteral("...");
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        textRect.setRight(button.left() - kGridWidgetTextMargin);
    }
    if (cell->text.empty())
        return;
    // Data cells with a list store a value and show the entry that belongs to it; headings show
    // their text as it is.
    const std::string shown = (!fixed && !list.empty()) ? GridComboDisplayText(list, cell->text) : cell->text;
    painter.setFont(CellFont(cell->bold));
    painter.setPen(cell->foreColor != kGridDefaultColor ? GridColorToQColor(cell->foreColor)
                                                        : palette().color(QPalette::Text));
    const QString text = QString::fromStdString(shown);
    const QFontMetrics metrics = painter.fontMetrics();
    const int flags = static_cast<int>(GridWidgetAlignment(cell->alignment, shown));
    // The heading is split only when it does not fit on one line, so a widened column shows it
    // whole again.
    if (m_twoLineHeadings && row < m_model->FixedRows() && col >= m_model->FixedCols() &&
        metrics.horizontalAdvance(text) > textRect.width()) {
        const auto split = GridWidgetNarrowestSplit(metrics, text);
        if (!split.second.isEmpty()) {
            painter.drawText(textRect, flags,
                             metrics.elidedText(split.first, Qt::ElideRight, textRect.width()) + QLatin1Char('\n') +
                                 metrics.elidedText(split.second, Qt::ElideRight, textRect.width()));
            return;
        }
    }
    painter.drawText(textRect, flags, metrics.elidedText(text, Qt::ElideRight, textRect.width()));
}

void GridWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    if (!m_model)
        return;
    const int height = viewport()->height();
    const int width = viewport()->width();
    const QColor lineColor = palette().color(QPalette::Mid);

    // Rows in sight: the fixed ones, then from the top row down.
    std::vector<int> rows;
    for (int r = 0; r < m_model->FixedRows(); ++r)
        rows.push_back(r);
    // Starts below the headings and goes on while a row's top edge is in sight, so the last row
    // may be cut off by the bottom edge.
    for (int r = m_model->TopRow(), y = FixedHeight(); r < m_model->Rows() && y < height; ++r) {
        if (m_model->RowHidden(r))
            continue;
        rows.push_back(r);
        y += m_rowHeight;
    }
    std::vector<int> cols;
    int right = 0;
    for (int c = 0; c < PinnedCols(); ++c) {
        if (m_model->ColWidth(c) > 0)
            cols.push_back(c);
        right += m_model->ColWidth(c);
    }
    // Stops once the drawn columns reach the right edge; widths are still added up for columns
    // that are not drawn.
    for (int c = ScrollLeftCol(); c < m_model->Cols() && right < width; ++c) {
        if (m_model->ColWidth(c) > 0)
            cols.push_back(c);
        right += m_model->ColWidth(c);
    }

    int bottom = 0;
    std::vector<std::pair<int, int>> paintedBlocks; // top left of merged blocks drawn
    for (int r : rows) {
        for (int c : cols) {
            QRect rect = CellRect(r, c);
            if (rect.isEmpty())
                continue;
            int paintRow = r, paintCol = c;
            if (m_model->MergeCells() != 0) {
                // A merged block is drawn once, when the first of its cells in sight is reached.
                // Its top left cell identifies it and gives the text, even if that cell is itself
                // scrolled away.
                const GridSpan span = m_model->MergedSpan(r, c);
                if (span.top != span.bottom || span.left != span.right) {
                    const std::pair<int, int> key(span.top, span.left);
                    if (std::find(paintedBlocks.begin(), paintedBlocks.end(), key) != paintedBlocks.end())
                        continue;
                    paintedBlocks.push_back(key);
                    rect = SpanRect(span, rows, cols);
                    paintRow = span.top;
                    paintCol = span.left;
                }
            }
            PaintCell(painter, paintRow, paintCol, rect);
            painter.setPen(lineColor);
            // Each cell draws its right and bottom edge only; the other two are the lines of its
            // neighbours.
            painter.drawLine(rect.topRight(), rect.bottomRight());
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            bottom = std::max(bottom, rect.bottom());
        }
    }
    // Frames around blocks of cells.
    for (const GridBlockBorder& border : m_model->BlockBorders()) {
        // Drawn after all cells, because a later cell's background would paint over the part of
        // the frame beside it.
        const QRect frame = SpanRect({border.top, border.left, border.bottom, border.right}, rows, cols);
        if (frame.isEmpty())
            continue;
        painter.setPen(QPen(GridColorToQColor(border.color), std::max(1, border.width)));
        painter.setBrush(Qt::NoBrush);
        // drawRect reaches one pixel beyond the rectangle's width and height, so it is made one
        // smaller to stay inside the block.
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    // The current cell's frame.
    const QRect current = CellRect(m_model->Row(), m_model->Col());
    // No frame on a display-only grid, in the headings, or while an editor covers the cell. It is
    // two pixels wide when the grid has the focus.
    if (!m_displayOnly && !current.isEmpty() && m_model->Row() >= m_model->FixedRows() &&
        m_model->Col() >= m_model->FixedCols() && !IsEditing()) {
        painter.setPen(QPen(palette().color(QPalette::Text), hasFocus() ? 2 : 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(current.adjusted(1, 1, -1, -1));
    }
    // Where a dragged row will land.
    if (m_dragging && m_dragTarget >= 0) {
        QRect target = CellRect(m_dragTarget, m_model->FixedCols() > 0 ? 0 : m_model->LeftCol());
        if (!target.isEmpty()) {
            // A row moved down lands after the target and one moved up before it: from 3 to 6 the
            // line runs under row 6, from 6 to 3 above row 3.
            const int y = m_dragTarget > m_dragFrom ? target.bottom() : target.top();
            painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
            painter.drawLine(0, y, std::min(right, width), y);
        }
    }
}

// ---- editing ----

bool GridWidget::IsEditing() const
{
    // One pair of members serves both editors; which of the two is open shows in its visibility.
    return m_editRow >= 0;
}

void GridWidget::SetDisplayOnly(bool displayOnly)
{
    m_displayOnly = displayOnly;
    viewport()->update();
}

// Tells whether the cell is a data cell of a grid that takes edits. The grey of a read-only cell
// is not looked at here; AskBeforeEdit does that.
bool GridWidget::IsEditableCell(int row, int col) const
{
    return m_model && !m_displayOnly && row >= m_model->FixedRows() && col >= m_model->FixedCols() && row < m_model->Rows() &&
           col < m_model->Cols() && !m_model->ColHidden(col);
}

bool GridWidget::AskBeforeEdit(int row, int col)
{
    // Grey sets the answer to refusal before the page is asked; the handler gets the flag and may
    // change it either way.
    bool cancel = m_model->CellBackColorAt(row, col) == kGridReadOnlyColor;
    emit beforeEdit(row, col, &cancel);
    // Looked at again after the signal, because the handler may have removed the row or hidden the
    // column.
    return !cancel && IsEditableCell(row, col);
}

void GridWidget::StartEdit(const QString& initialText, bool replace)
{
    if (IsEditing() || !m_model)
        return;
    const int row = m_model->Row();
    const int col = m_model->Col();
    if (!IsEditableCell(row, col))
        return;
    // A check box has no editor: whichever way the edit was started, the box is switched and the
    // call ends.
    if (m_model->ColCellType(col) == GridCellType::CheckBox) {
        ToggleCheckBox(row, col);
        return;
    }
    if (!AskBeforeEdit(row, col))
        return;
    // The list as the before-edit left it: a page may give the cell its own.
    const std::string& list = m_model->CellComboList(row, col);
    // Scrolled into sight before the rectangle is taken, and before m_editRow is set, so that the
    // scrolling does not find an edit to finish.
    ShowCell(row, col);
    const QRect rect = CellRect(row, col);
    m_editRow = row;
    m_editCol = col;
    m_textBeforeEdit = m_model->TextMatrix(row, col);
    // Setting an editor's text clears its modified mark, so a single typed character would look
    // unchanged; this flag records that the text was typed.
    m_editReplaced = replace;
    viewport()->update();

    // A character typed on a list cell begins the name of an item.
    const bool dropDown = !list.empty() && !IsGridCellButtonList(list);
    // Backspace comes with an empty text and so opens the list instead of an empty editor.
    m_listTextEdit = dropDown && replace && !initialText.isEmpty();
    if (dropDown && !m_listTextEdit) {
        // Made at the first use and kept, so the connections below are made once.
        if (!m_comboEditor) {
            m_comboEditor = new GridComboEditor(viewport());
            connect(m_comboEditor, &QComboBox::activated, this, [this](int index) { FinishComboEdit(index); });
            connect(m_comboEditor, &GridComboEditor::popupClosed, this, [this] {
                // An item choice arrives just after the list closes: wait for it.
                QTimer::singleShot(0, this, [this] {
                    if (IsEditing() && m_comboEditor && m_comboEditor->isVisible())
                        FinishComboEdit(-1);
                });
            });
            // Ctrl+V on a list just opened by a click: the list closes with
            // the cell as it was and the grid pastes from that cell.
            connect(m_comboEditor, &GridComboEditor::gridKey, this,
                    [this](int key, Qt::KeyboardModifiers modifiers) {
                        // Finishing emits comboCloseUp, whose handler may delete the grid; the key
                        // is then not sent on.
                        QPointer<GridWidget> self(this);
                        m_comboEditor->hidePopup();
                        FinishComboEdit(-1);
                        if (!self)
                            return;
                        // Sent, not called: a page's key filter on the grid sees it too.
                        QKeyEvent press(QEvent::KeyPress, key, modifiers);
                        QApplication::sendEvent(this, &press);
                    });
        }
        m_comboEditor->clear();
        const std::vector<GridComboItem> items = ParseGridComboList(list);
        int currentIndex = -1;
        for (const GridComboItem& item : items) {
            // count() before the item is added is the index it will get. With no matching value
            // the index stays -1 and the box shows no entry.
            if (item.value == m_textBeforeEdit)
                currentIndex = m_comboEditor->count();
            m_comboEditor->addItem(QString::fromStdString(item.text), QString::fromStdString(item.value));
        }
        m_comboEditor->setCurrentIndex(currentIndex);
        m_comboEditor->setFont(CellFont(false));
        m_comboEditor->setGeometry(rect);
        SetComboDropHeight(m_comboEditor, static_cast<int>(items.size()));
        // The list opens wide enough for its longest entry.
        int widest = 0;
        for (int i = 0; i < m_comboEditor->count(); ++i)
            widest = std::max(widest, m_comboEditor->fontMetrics().horizontalAdvance(m_comboEditor->itemText(i)));
        // The bar takes room beside the entries only when there are more of them than the list
        // shows at once.
        const int scrollBar = m_comboEditor->count() > m_comboEditor->maxVisibleItems()
                                  ? style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                                  : 0;
        m_comboEditor->view()->setMinimumWidth(std::max(rect.width(), widest + 4 * kGridWidgetTextMargin + scrollBar + 8));
        // Shown and focused before its list opens, as the popup is placed against the visible box.
        // The edit then ends through one of the connections above.
        m_comboEditor->show();
        m_comboEditor->setFocus();
        m_comboEditor->showPopup();
        return;
    }

    if (!m_textEditor) {
        m_textEditor = new QLineEdit(viewport());
        m_textEditor->setFrame(false);
        m_textEditor->installEventFilter(this);
    }
    m_textEditor->setFont(CellFont(m_model->CellFontBoldAt(row, col)));
    m_textEditor->setText(replace ? initialText : QString::fromStdString(m_textBeforeEdit));
    QRect editRect = rect.adjusted(1, 1, -1, -1);
    // Leaves the "..." button uncovered beside the text.
    if (IsGridCellButtonList(list))
        editRect.setRight(CellButtonRect(rect).left() - 1);
    m_textEditor->setGeometry(editRect);
    m_textEditor->show();
    m_textEditor->setFocus();
    // The cursor goes to the end without selecting, so the next character follows the one that
    // opened the editor.
    m_textEditor->end(false);
}

bool GridWidget::WriteUserText(int row, int col, const std::string& text, bool typed)
{
    // The page may have removed rows or the model since the edit began; nothing is written then
    // and the caller emits no afterEdit.
    if (!m_model || row >= m_model->Rows() || col >= m_model->Cols())
        return false;
    const std::string before = m_model->TextMatrix(row, col);
    // The whole content is kept as well as the text, since the text alone could not bring back a
    // number behind it.
    GridModel::Content contentBefore = m_model->CellContent(row, col);
    if (typed)
        m_model->SetTypedText(row, col, text);
    else
        m_model->SetTextMatrix(row, col, text);
    bool cancel = false;
    // Emitted with the new text already in the cell, so that the handler can read it from the
    // model like any other cell.
    emit validateEdit(row, col, &cancel);
    if (cancel) {
        // Refused: the cell keeps what it held before the edit, the number
        // behind its text and who wrote it included.
        if (row < m_model->Rows() && col < m_model->Cols())
            m_model->SetCellContent(row, col, std::move(contentBefore));
        return false;
    }
    // An edit that leaves the text the same still returns true, so afterEdit follows it, but
    // cellChanged does not.
    if (before != text) {
        // Typing after a paste: an undo would now take the typing back too.
        m_model->ForgetUndoState();
        emit cellChanged(row, col);
    }
    return true;
}

void GridWidget::FinishTextEdit(bool keep)
{
    // Callers need not know whether an edit is open: without a visible line editor this does
    // nothing, and an open list is left to FinishComboEdit.
    if (!IsEditing() || !m_textEditor || !m_textEditor->isVisible())
        return;
    const int row = m_editRow;
    const int col = m_editCol;
    const std::string text = m_textEditor->text().toStdString();
    // Distinguishes a text the user typed from one merely opened and left. WriteUserText hands
    // only the typed one to SetTypedText.
    const bool typed = m_editReplaced || m_textEditor->isModified();
    // Read and cleared together, so the next edit does not start as a list entry, even when this
    // one is dropped.
    const bool listText = std::exchange(m_listTextEdit, false);
    m_editRow = m_editCol = -1; // before anything that could re-enter
    m_textEditor->hide();
    setFocus();
    viewport()->update();
    // Escape ends here: the cell was not touched while typing, so there is nothing to put back.
    if (!keep)
        return;
    if (listText) {
        FinishListTextEdit(row, col, text);
        return;
    }
    if (WriteUserText(row, col, text, typed))
        emit afterEdit(row, col);
}

// A name typed into a drop-down cell chooses the item it names, as a choice
// from the list does; a name of no item is refused and said, so the cell
// never keeps its old item without a word. A text typed and rubbed out
// again chooses nothing.
void GridWidget::FinishListTextEdit(int row, int col, const std::string& text)
{
    if (!m_model || row >= m_model->Rows() || col >= m_model->Cols())
        return;
    // Only blanks: the page hears that the cell was left without a choice, and the old item stays.
    if (text.find_first_not_of(" \t") == std::string::npos) {
        emit comboCloseUp(row, col, false);
        return;
    }
    const std::vector<GridComboItem> items = ParseGridComboList(m_model->CellComboList(row, col));
    const int named = GridComboItemNamed(items, text);
    // Sent before anything is written or refused, in the same order as after a choice from the
    // list.
    emit comboCloseUp(row, col, named >= 0);
    if (named < 0) {
        ShowMessage(GridListEntryRefusal(*m_model, row, col, text));
        return;
    }
    // The item's value is stored, not the name as it was typed.
    if (WriteUserText(row, col, items[static_cast<size_t>(named)].value))
        emit afterEdit(row, col);
}

void GridWidget::FinishComboEdit(int chosenIndex)
{
    // A choice and the closing of the list can both arrive here; the second finds no edit open and
    // does nothing.
    if (!IsEditing() || !m_comboEditor || !m_comboEditor->isVisible())
        return;
    const int row = m_editRow;
    const int col = m_editCol;
    // An index of -1, or one past the end, means that the list closed without a choice.
    const bool finish = chosenIndex >= 0 && chosenIndex < m_comboEditor->count();
    const std::string value = finish ? m_comboEditor->itemData(chosenIndex).toString().toStdString() : std::string();
    m_editRow = m_editCol = -1;
    m_comboEditor->hide();
    setFocus();
    viewport()->update();
    // The page learns that the list has closed before the value reaches the cell; validateEdit,
    // cellChanged and afterEdit come after it.
    emit comboCloseUp(row, col, finish);
    if (!finish)
        return;
    if (WriteUserText(row, col, value))
        emit afterEdit(row, col);
}

void GridWidget::ToggleCheckBox(int row, int col)
{
    // A check box asks the page and honours grey cells like any other edit, though no editor
    // opens.
    if (!AskBeforeEdit(row, col))
        return;
    if (WriteUserText(row, col, GridWidgetIsChecked(m_model->TextMatrix(row, col)) ? kGridUncheckedText
                                                                                   : kGridCheckedText))
        emit afterEdit(row, col);
}

bool GridWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_textEditor && IsEditing()) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Copied now, because finishing the edit resets both members and the moves below start
            // from this cell.
            const int row = m_editRow;
            const int col = m_editCol;
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                FinishTextEdit(true);
                return true;
            case Qt::Key_Escape:
                FinishTextEdit(false);
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab: {
                // Shift+Tab may arrive as Backtab or as Tab with Shift held; both go back.
                const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
                FinishTextEdit(true);
                int nextRow = row, nextCol = col;
                // The neighbour is sought after the edit is finished, as the page may have added a
                // row that Tab can now reach.
                if (m_model && TabNeighbour(forward, nextRow, nextCol))
                    MoveCurrent(nextRow, nextCol, false);
                return true;
            }
            // Up and Down store the text and move a row. Left and Right are not taken, so they
            // move within the text.
            case Qt::Key_Up:
                FinishTextEdit(true);
                MoveCurrent(row - 1, col, false);
                return true;
            case Qt::Key_Down:
                FinishTextEdit(true);
                MoveCurrent(row + 1, col, false);
                return true;
            default:
                break;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the editor stores the text as Enter does. When the editor is hidden by
            // FinishTextEdit itself, the edit is already marked closed and this does nothing.
            FinishTextEdit(true);
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

// ---- current cell ----

bool GridWidget::MoveCurrent(int row, int col, bool extend)
{
    // A grid of headings alone has no cell to move to, and the limits below would be the wrong way
    // round for clamp.
    if (!m_model || m_model->Rows() <= m_model->FixedRows() || m_model->Cols() <= m_model->FixedCols())
        return false;
    // Callers may pass a row or column past the edge, such as row - page; it becomes the nearest
    // data cell.
    row = std::clamp(row, m_model->FixedRows(), m_model->Rows() - 1);
    col = std::clamp(col, m_model->FixedCols(), m_model->Cols() - 1);
    // Step over hidden columns in the direction of the move.
    const int from = extend ? m_model->ColSel() : m_model->Col();
    // With column 3 hidden, a move from 2 to 3 goes on to 4 and a move from 4 to 3 goes on to 2.
    // If the hidden columns reach the edge, the cell stays where it was.
    const int step = col < from ? -1 : 1;
    while (m_model->ColHidden(col) && col + step >= m_model->FixedCols() && col + step < m_model->Cols())
        col += step;
    if (m_model->ColHidden(col))
        return false;
    // And over hidden rows.
    const int fromRow = extend ? m_model->RowSel() : m_model->Row();
    const int rowStep = row < fromRow ? -1 : 1;
    while (m_model->RowHidden(row) && row + rowStep >= m_model->FixedRows() && row + rowStep < m_model->Rows())
        row += rowStep;
    if (m_model->RowHidden(row))
        return false;
    const int oldRow = m_model->Row(), oldCol = m_model->Col();
    const int oldRowSel = m_model->RowSel(), oldColSel = m_model->ColSel();
    if (extend) {
        m_model->SetRowSel(row);
        m_model->SetColSel(col);
    } else {
        m_model->Select(row, col);
    }
    ShowCell(row, col);
    // The result tells whether the current cell moved; a change of the selection alone emits
    // selChange and returns false.
    const bool moved = oldRow != m_model->Row() || oldCol != m_model->Col();
    if (moved)
        emit rowColChange();
    if (moved || oldRowSel != m_model->RowSel() || oldColSel != m_model->ColSel())
        emit selChange();
    return moved;
}

bool GridWidget::IsDropDownCell(int row, int col) const
{
    if (!IsEditableCell(row, col) || m_model->ColCellType(col) == GridCellType::CheckBox)
        return false;
    const std::string& list = m_model->CellComboList(row, col);
    return !list.empty() && !IsGridCellButtonList(list);
}

// Finds the next cell for Tab, running on to the next or previous row at the ends. In a grid of 4
// columns with 1 fixed, Tab from column 3 of row 2 gives column 1 of row 3. row and col are
// changed only when a cell is found.
bool GridWidget::TabNeighbour(bool forward, int& row, int& col) const
{
    if (!m_model)
        return false;
    const int step = forward ? 1 : -1;
    int r = row, c = col;
    for (;;) {
        c += step;
        if (c >= m_model->Cols()) {
            c = m_model->FixedCols();
            ++r;
        } else if (c < m_model->FixedCols()) {
            c = m_model->Cols() - 1;
            --r;
        }
        // Past the first or last data row there is no neighbour. This also ends the loop when all
        // remaining cells are passed over.
        if (r < m_model->FixedRows() || r >= m_model->Rows())
            return false;
        // Read-only (grey) cells take no typing: Tab passes over them.
        if (!m_model->ColHidden(c) && m_model->ColWidth(c) > 0 &&
            (m_tabStopsOnReadOnly || m_model->CellBackColorAt(r, c) != kGridReadOnlyColor))
            break;
    }
    row = r;
    col = c;
    return true;
}

// At either end the base class moves the focus on. It is named outright because the grid's own
// focusNextPrevChild would refuse.
void GridWidget::TabToNeighbour(bool forward)
{
    int row = m_model->Row(), col = m_model->Col();
    if (TabNeighbour(forward, row, col))
        MoveCurrent(row, col, false);
    else
        QAbstractScrollArea::focusNextPrevChild(forward); // past the ends: on to the next control
}

bool GridWidget::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab belong to the cells (keyPressEvent).
    if (m_model && m_model->Rows() > m_model->FixedRows() && m_model->Cols() > m_model->FixedCols())
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

// ---- mouse ----

void GridWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_model)
        return;
    // The cell the engineer aimed at, as the grid stood: finishing an edit
    // may add a row or widen a column, and the click still belongs there.
    const QPoint pos = event->position().toPoint();
    int row = RowAt(pos.y());
    int col = ColAt(pos.x());
    if (IsEditing()) {
        FinishTextEdit(true);
        if (!m_model)
            return;
        // The row or column aimed at no longer exists, so the press counts as one outside the
        // cells.
        if (row >= m_model->Rows() || col >= m_model->Cols())
            row = col = -1;
    }
    setFocus();
    // Stored before mouseDown is emitted, so that a handler can ask the model which cell was
    // pressed.
    m_model->SetMouseCell(row, col);
    int button = 0;
    if (event->button() == Qt::LeftButton)
        button = kGridLeftButton;
    else if (event->button() == Qt::RightButton)
        button = kGridRightButton;
    else if (event->button() == Qt::MiddleButton)
        button = kGridMiddleButton;
    // Cleared before the signal, because a handler may call GridDragRow, which sets it. The press
    // is then used up and selects nothing.
    m_pressUsedByDrag = false;
    m_pressExtends = event->modifiers() & Qt::ShiftModifier;
    m_pressRow = m_pressCol = -1;
    QPointer<GridWidget> self(this);
    emit mouseDown(button, GridWidgetShiftState(event->modifiers()), pos.x(), pos.y());
    if (!self || !m_model || m_pressUsedByDrag || event->button() != Qt::LeftButton || row < 0 || col < 0)
        return;

    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const int lastRow = m_model->Rows() - 1;
    if (row >= m_model->FixedRows() && col < m_model->FixedCols()) {
        SelectRowsFromNumber(row, extend);
    } else if (row < m_model->FixedRows() && col >= m_model->FixedCols() && lastRow >= m_model->FixedRows()) {
        // A heading selects its column's data.
        const int oldRow = m_model->Row(), oldCol = m_model->Col();
        m_model->Select(m_model->FixedRows(), col, lastRow, col);
        if (oldRow != m_model->Row() || oldCol != m_model->Col())
            emit rowColChange();
        emit selChange();
    } else if (IsEditableCell(row, col)) {
        // The "..." button shows on the current cell only: a press on a cell
        // that was not current just makes it current.
        const bool wasCurrent = row == m_model->Row() && col == m_model->Col();
        MoveCurrent(row, col, extend);
        // From here on, moves with the button held extend the selection, until the release.
        m_selecting = true;
        const std::string& list = m_model->CellComboList(row, col);
        // The list does not open yet: the cell is remembered, and mouseReleaseEvent opens it if
        // the press proves to be a click and not the start of a selection.
        if (!extend && IsDropDownCell(row, col)) {
            m_pressRow = row;
            m_pressCol = col;
        }
        if (!extend && wasCurrent && IsGridCellButtonList(list) && CellButtonRect(CellRect(row, col)).contains(pos))
            emit cellButtonClick(row, col);
        else if (!extend && m_model->ColCellType(col) == GridCellType::CheckBox)
            ToggleCheckBox(row, col);
    }
}

void GridWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_model)
        return;
    const QPoint pos = event->position().toPoint();
    const int row = RowAt(pos.y());
    const int col = ColAt(pos.x());
    m_model->SetMouseCell(row, col);
    if (m_dragging) {
        // Outside the rows the target is the top row when the pointer is above them and the last
        // row otherwise; a heading row is raised to the first data row. mouseReleaseEvent relies
        // on this final target.
        int target = row;
        if (target < 0)
            target = pos.y() < FixedHeight() ? m_model->TopRow() : m_model->Rows() - 1;
        target = std::clamp(target, m_model->FixedRows(), m_model->Rows() - 1);
        if (target != m_dragTarget) {
            m_dragTarget = target;
            viewport()->update();
        }
        return;
    }
    if (m_selecting && (event->buttons() & Qt::LeftButton) && row >= 0 && col >= 0) {
        // Once the pointer leaves the pressed cell this is a selection, and coming back does not
        // make it a click again.
        if (row != m_pressRow || col != m_pressCol)
            m_pressRow = m_pressCol = -1;
        MoveCurrent(row, col, true);
    }
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging) {
        // Takes the release point as the last move, so the row lands where the button was let go.
        // Exit code 0 tells GridDragRow that the drag was completed.
        mouseMoveEvent(event);
        if (m_dragLoop)
            m_dragLoop->exit(0);
        return;
    }
    // The drag of this press has already ended, for instance by Escape; its late release must not
    // count as a click.
    if (m_pressUsedByDrag) {
        m_pressUsedByDrag = false;
        return;
    }
    m_selecting = false;
    if (event->button() != Qt::LeftButton)
        return;
    // Taken and cleared before click is emitted, so that a handler which brings on another mouse
    // event does not find the old press.
    const int pressRow = std::exchange(m_pressRow, -1);
    const int pressCol = std::exchange(m_pressCol, -1);
    QPointer<GridWidget> self(this);
    emit click();
    // A click on a drop-down cell opens its list, as F2 and Alt+Down do.
    if (!self || !m_model || IsEditing())
        return;
    const QPoint pos = event->position().toPoint();
    // Opens only if press and release were on the same cell and it is the whole selection. A
    // handler of click that moved the current cell prevents it.
    if (pressRow >= 0 && RowAt(pos.y()) == pressRow && ColAt(pos.x()) == pressCol && m_model->Row() == pressRow &&
        m_model->Col() == pressCol && m_model->RowSel() == pressRow && m_model->ColSel() == pressCol &&
        IsDropDownCell(pressRow, pressCol))
        StartEdit();
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_model || event->button() != Qt::LeftButton)
        return;
    emit dblClick();
    // The cell is looked up after dblClick has been handled, so the edit goes by the grid as the
    // handler left it.
    const QPoint pos = event->position().toPoint();
    const int row = RowAt(pos.y());
    const int col = ColAt(pos.x());
    // Check boxes and the "..." button act on a press; a double click there opens no editor.
    if (row == m_model->Row() && col == m_model->Col() && IsEditableCell(row, col) &&
        m_model->ColCellType(col) != GridCellType::CheckBox &&
        !(IsGridCellButtonList(m_model->CellComboList(row, col)) && CellButtonRect(CellRect(row, col)).contains(pos)))
        StartEdit();
}

bool GridWidget::viewportEvent(QEvent* event)
{
    // With the pointer outside, the model must not go on naming the last cell it passed over.
    if (event->type() == QEvent::Leave && m_model)
        m_model->SetMouseCell(-1, -1);
    if (event->type() == QEvent::ToolTip && m_model) {
        // A heading's tool tip; no tip over the cells.
        const auto* help = static_cast<QHelpEvent*>(event);
        const int row = RowAt(help->pos().y());
        const QString tip = row >= 0 && row < m_model->FixedRows() ? ColumnToolTip(ColAt(help->pos().x())) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void GridWidget::SetColumnToolTip(int col, const QString& tip)
{
    // An empty tip removes the entry, so the map holds only headings that have one.
    if (tip.isEmpty())
        m_columnToolTips.erase(col);
    else
        m_columnToolTips[col] = tip;
}

QString GridWidget::ColumnToolTip(int col) const
{
    const auto found = m_columnToolTips.find(col);
    return found == m_columnToolTips.end() ? QString() : found->second;
}

// A number cell selects its whole row; with Shift the rows from the current
// one to it.
void GridWidget::SelectRowsFromNumber(int row, bool extend)
{
    const int oldRow = m_model->Row(), oldCol = m_model->Col();
    const int lastCol = m_model->Cols() - 1;
    // The current row stays the fixed end: from row 3, Shift on number 6 selects rows 3 to 6 over
    // all data columns.
    if (extend)
        m_model->Select(m_model->Row(), m_model->FixedCols(), row, lastCol);
    else
        m_model->Select(row, m_model->FixedCols(), row, lastCol);
    if (oldRow != m_model->Row() || oldCol != m_model->Col())
        emit rowColChange();
    emit selChange();
}

// ---- row drag ----

int GridWidget::GridDragRow(int row)
{
    // Lets the user drag a row and returns where it ended, or the row itself when it did not move.
    // It does not return until the drag is over, since it runs an event loop of its own, so
    // callers must expect the page to have changed meanwhile.
    if (!m_model || m_dragging || row < m_model->FixedRows() || row >= m_model->Rows())
        return row;
    // Tells the mousePressEvent that is still waiting for its mouseDown handlers that the press
    // has been used.
    m_pressUsedByDrag = true;
    m_dragging = true;
    m_dragFrom = row;
    m_dragTarget = row;
    viewport()->setCursor(Qt::SizeVerCursor);
    viewport()->update();

    QPointer<GridWidget> self(this);
    QEventLoop loop;
    // Points at a local object, so it may be used only while this call runs. It is the way for the
    // release, the Escape key, the destructor and a vanishing model to end the drag.
    m_dragLoop = &loop;
    // A drag ends when the button is released; should the window go away
    // meanwhile, it ends where it started.
    QTimer watch;
    connect(&watch, &QTimer::timeout, &loop, [&loop, self] {
        if (!self || !self->isVisible())
            loop.exit(1);
    });
    // Looks ten times a second whether the widget is still there and visible; a hidden window
    // would receive no release to end the loop.
    watch.start(100);
    const int result = loop.exec();
    // The widget was deleted during the loop. Nothing but locals may be used from here on.
    if (!self)
        return row;
    m_dragLoop = nullptr;
    m_dragging = false;
    viewport()->unsetCursor();
    if (!m_model)
        return row;
    // A result other than 0 is a cancelled drag, which ends where it began whatever row the
    // pointer was over.
    const int target = result == 0 ? m_dragTarget : row;
    m_dragFrom = m_dragTarget = -1;
    // The limits are tested again because rows may have been removed while the loop ran.
    if (target != row && target >= m_model->FixedRows() && target < m_model->Rows()) {
        m_model->MoveRow(row, target);
        m_model->Select(target, m_model->Col());
        emit rowMoved(row, target);
    } else if (result == 0 && row >= m_model->FixedRows() && m_model->FixedCols() > 0) {
        // Released on the row it was pressed on: no move but a click on the
        // number, which selects the row (with Shift, the rows from the
        // current one), so that a block of rows can be chosen by their
        // numbers on a grid whose numbers also drag rows.
        SelectRowsFromNumber(row, m_pressExtends);
    }
    viewport()->update();
    return target;
}

// ---- keyboard ----

void GridWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_model)
        return;
    // While a row is dragged, Escape cancels the drag and other keys do nothing, so that the
    // selection cannot move under it.
    if (m_dragging) {
        if (event->key() == Qt::Key_Escape && m_dragLoop)
            m_dragLoop->exit(1);
        return;
    }
    const int keyCode = GridWidgetKeyCode(event);
    const int shift = GridWidgetShiftState(event->modifiers());
    QPointer<GridWidget> self(this);
    // Page handlers see each key before the grid acts on it, and what they changed counts: the
    // current cell is read afterwards.
    emit keyDown(keyCode, shift);
    if (!self || !m_model)
        return;

    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // With Shift, the moves start from the far end of the selection and stretch it; the current
    // cell stays.
    const int row = extend ? m_model->RowSel() : m_model->Row();
    const int col = extend ? m_model->ColSel() : m_model->Col();
    const int page = std::max(1, (viewport()->height() - FixedHeight()) / m_rowHeight);
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (alt && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        // Alt+Up and Alt+Down are used up even on cells without a list, so they do not move the
        // current cell.
        if (IsDropDownCell(m_model->Row(), m_model->Col()))
            StartEdit();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ctrl+Tab does not move between cells; it goes on to the character handling below.
        if (event->modifiers() & Qt::ControlModifier)
            break;
        TabToNeighbour(event->key() == Qt::Key_Tab && !extend);
        return;
    case Qt::Key_Up: MoveCurrent(row - 1, col, extend); return;
    case Qt::Key_Down: MoveCurrent(row + 1, col, extend); return;
    case Qt::Key_Left: MoveCurrent(row, col - 1, extend); return;
    case Qt::Key_Right: MoveCurrent(row, col + 1, extend); return;
    case Qt::Key_PageUp: MoveCurrent(row - page, col, extend); return;
    case Qt::Key_PageDown: MoveCurrent(row + page, col, extend); return;
    case Qt::Key_Home:
        // Home goes to the first data column of the same row, with Ctrl also to the first data
        // row. MoveCurrent steps over hidden columns from there.
        MoveCurrent(event->modifiers() & Qt::ControlModifier ? m_model->FixedRows() : row, m_model->FixedCols(),
                    extend);
        return;
    case Qt::Key_End:
        MoveCurrent(event->modifiers() & Qt::ControlModifier ? m_model->Rows() - 1 : row, m_model->Cols() - 1, extend);
        return;
    case Qt::Key_F2: StartEdit(); return;
    default: break;
    }

    const int charCode = GridWidgetCharCode(event);
    // Keys that type no character end here, so keyPress handlers are not called for them.
    if (charCode == 0)
        return;
    emit keyPress(charCode);
    // The handler may have opened an editor itself, and a second one must not be started over it.
    if (!self || !m_model || IsEditing())
        return;
    const int current = m_model->Row();
    const int currentCol = m_model->Col();
    if (!IsEditableCell(current, currentCol))
        return;
    const bool checkBox = m_model->ColCellType(currentCol) == GridCellType::CheckBox;
    const std::string& list = m_model->CellComboList(current, currentCol);
    // The order of the cases matters: Space switches a check box and opens a drop-down list, and
    // only in other cells is it the first character of a new text.
    if (charCode == ' ' && checkBox) {
        ToggleCheckBox(current, currentCol);
    } else if (charCode == kGridCharBackspace && !checkBox) {
        // Backspace opens an empty editor in place of the old text; on a drop-down cell StartEdit
        // opens the list instead.
        StartEdit(QString(), true);
    } else if ((charCode == kGridCharEnter || charCode == ' ') && !list.empty() && !IsGridCellButtonList(list)) {
        StartEdit(); // Enter or Space opens a drop-down cell's list
    } else if (charCode >= 32 && !checkBox) {
        // The typed character replaces the cell's text and starts the edit, or the name of an item
        // in a list cell. It is converted from UCS-4, the counterpart of GridWidgetCharCode.
        const char32_t typed = static_cast<char32_t>(charCode);
        StartEdit(QString::fromUcs4(&typed, 1), true);
    }
}

void GridWidget::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats as pairs of release and press; only the real release is reported, and
    // none during a drag.
    if (event->isAutoRepeat() || m_dragging)
        return;
    emit keyUp(GridWidgetKeyCode(event), GridWidgetShiftState(event->modifiers()));
}
