#pragma once
// GridWidget: the editable grid on screen, a view over a GridModel that the
// document owns. It paints only the rows in sight, so a grid of thousands of
// rows scrolls as fast as a small one.
//
// The fixed rows and columns of the model stay in place while the rest
// scrolls and are never edited by the user. Cells of a check-box column show a
// box ("-1" ticked, "0" clear), cells of a column with a drop-down list show
// the item text of the number they hold, and cells of a "..." column show a
// button at their right edge.
//
// Grey cells (back colour 0xF0F0F0) are read-only by default: the before-edit
// event arrives with its cancel flag already set for them, and a handler may
// clear it to let an edit through.
//
// EVENTS, in the order they are raised. They are raised for the user's actions
// only: changing the model from code raises none of them.
//
//  Typing into a cell:
//    keyDown(keyCode, shift)            every key (key codes of GridKeys.h)
//    keyPress(charCode)                 characters only (GridKeys.h); an edit
//                                       is then started with that character:
//    beforeEdit(row, col, &cancel)      cancel = true stops the edit here
//    ... the user edits; Enter, Tab, an arrow key or a click elsewhere ends it ...
//    validateEdit(row, col, &cancel)    the edit's text is already in the cell;
//                                       cancel = true puts the old text back
//                                       and ends the edit without further events
//    cellChanged(row, col)              only when the text differs
//    afterEdit(row, col)                after every finished edit, changed or not
//    keyUp(keyCode, shift)
//  Escape while editing restores the old text and raises neither cellChanged
//  nor afterEdit. F2 or a double click starts an edit with the cell's text.
//
//  Drop-down list cell (column list set): beforeEdit, the list opens;
//    comboCloseUp(row, col, finish)     finish = true when an item was chosen
//    validateEdit, cellChanged(row, col), afterEdit(row, col)   when an item was chosen
//  A character typed on a drop-down cell starts a text edit instead; when it
//    ends, the item the text names (case and blanks aside) is chosen as from
//    the list (comboCloseUp with finish = true, then the events above), and a
//    text that names no item is refused with a message naming the cell
//    (comboCloseUp with finish = false): the cell keeps its item.
//  Check-box cell, by click or Space: beforeEdit, the box toggles between
//    "-1" and "0", validateEdit, cellChanged, afterEdit.
//  "..." cell: a click on its button raises cellButtonClick(row, col) (after
//    mouseDown and before click); the cell's text can still be typed.
//
//  Mouse: mouseDown(button, shift, x, y)  with MouseRow()/MouseCol() of the
//    model already set to the cell under the mouse (x, y in pixels of the grid
//    area). A mouseDown handler may call GridModel::DragRow; when it does the
//    press is used up by the drag and nothing more happens for it. Otherwise:
//    rowColChange() when the current cell moved, selChange() when the
//    selection changed; on release click(); on a second press dblClick().
//  Keyboard moves (arrows, Home, End, Page Up/Down; Shift extends the
//    selection): keyDown, rowColChange, selChange, keyUp.
//  Scrolling: afterScroll(oldTopRow, oldLeftCol, newTopRow, newLeftCol).
//  Row drag (GridModel::DragRow from a mouseDown handler): the row follows the
//    mouse until the button is released, then rowMoved(fromRow, toRow);
//    DragRow returns the new index.
//
// Columns cannot be dragged by the user, so there is no column-moved event.
//
// READING: cells draw in the font of the window around the grid, so a grid
// reads at the size of the labels beside it. A column is never narrower than
// its heading or the longest entry of its drop-down list (the view widens the
// model's column when a heading, a list or the font changes); a fill column
// (SetFillColumn) takes whatever width the others leave. A "..." button shows
// on the current cell of its column only.
//
// MERGED CELLS AND BORDERS: a block of merged cells (GridModel::MergedSpan)
// is drawn once, in the look and text of its top left cell; the model's block
// borders are drawn over the grid lines. Hidden rows take no room.
//
// KEYS: arrows move the current cell; Tab and Shift+Tab move to the next and
// previous cell along the rows, over read-only (grey) cells, and leave the
// grid past its last or first cell;
// Alt+Down (or a click on a drop-down cell) opens the cell's list.

#include "platform/grid/GridModel.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <QString>

#include <map>
#include <vector>

class QFontMetrics;
class QLineEdit;
class GridComboEditor;

class GridWidget : public QAbstractScrollArea, public GridModelObserver {
    Q_OBJECT
public:
    explicit GridWidget(GridModel* model, QWidget* parent = nullptr);
    ~GridWidget() override;

    GridModel* Model() const { return m_model; }
    void SetModel(GridModel* model);

    // Geometry in pixels of the viewport; -1 when no cell is there.
    int RowAt(int y) const;
    int ColAt(int x) const;
    QRect CellRect(int row, int col) const; // empty when the cell is not in sight
    int RowHeight() const { return m_rowHeight; }

    // Editing from code (the same as the user pressing F2 on the current cell).
    void StartEdit(const QString& initialText = QString(), bool replace = false);
    bool IsEditing() const;
    QLineEdit* TextEditor() const { return m_textEditor; }
    // The text of the cell when its last edit began.
    const std::string& TextBeforeEdit() const { return m_textBeforeEdit; }
    GridComboEditor* ComboEditor() const { return m_comboEditor; }

    // Scrolls so that the cell is in sight.
    void ShowCell(int row, int col);

    // A tool tip over a column's heading, saying what the column holds
    // (empty: none).
    void SetColumnToolTip(int col, const QString& tip);
    QString ColumnToolTip(int col) const;

    // The first `count` data columns stay in place beside the row numbers
    // while the others scroll sideways; they are edited like any other
    // (a description column that names each row wherever the engineer types).
    void SetFrozenColumns(int count);
    // The column that fills the width the other columns leave (-1: none).
    void SetFillColumn(int col);
    // A grid that only shows results: no cell starts an edit and no cell
    // wears the current cell's frame, so nothing in it looks like a place
    // to type.
    void SetDisplayOnly(bool displayOnly);
    bool DisplayOnly() const { return m_displayOnly; }
    // Tab stops on read-only (grey) cells too, so that it walks the columns
    // in the order they are read: a computed column between two typed ones
    // is passed through in sight rather than jumped over (typing there
    // changes nothing). Off by default: Tab passes over grey cells.
    void SetTabStopsOnReadOnly(bool stops) { m_tabStopsOnReadOnly = stops; }
    // Headings may take two lines: the heading rows are two lines tall, and a
    // heading wider than its column breaks at a space or after a hyphen
    // ("Total" over "Length (ft)"), so a column of short numbers keeps its
    // whole heading in the width its numbers need. Off by default.
    void SetTwoLineHeadings(bool twoLines);
    // The grid asks its layout for the width of all its columns, with room
    // for a vertical scroll bar, so that a layout that can give it that much
    // shows every column without a sideways scroll. Off by default.
    void SetWidthHintFromColumns(bool fromColumns);
    QSize sizeHint() const override;
    // The narrowest a column may be: its heading and drop-down entries whole.
    int TextWidthNeeded(int col) const;
    // Widens the columns to their texts and sizes the fill column (the view
    // does this by itself after changes; tests call it to check at once).
    void FitColumnsToText();

    // GridModelObserver
    void GridModelChanged(GridChange change) override;
    int GridDragRow(int row) override;
    void GridAutoSize(int firstCol, int lastCol) override;
    void GridModelDestroyed() override;

signals:
    void beforeEdit(int row, int col, bool* cancel);
    void validateEdit(int row, int col, bool* cancel);
    void afterEdit(int row, int col);
    void comboCloseUp(int row, int col, bool finish);
    void cellChanged(int row, int col);
    void rowColChange();
    void selChange();
    void keyPress(int charCode);
    void keyDown(int keyCode, int shift);
    void keyUp(int keyCode, int shift);
    void click();
    void dblClick();
    void mouseDown(int button, int shift, int x, int y);
    void rowMoved(int fromRow, int toRow);
    void afterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol);
    void cellButtonClick(int row, int col);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QFont CellFont(bool bold) const;
    // The width a cell's text takes, a heading's on two lines where allowed.
    int CellTextWidth(int row, int col, const QString& text, const QFontMetrics& metrics) const;
    int RowHeightOf(int row) const;
    void UpdateMetrics();
    void UpdateScrollBars();
    void SyncScrollFromModel();
    int FixedHeight() const;
    // Rows first..last-1 that are not hidden.
    int ShownRowsBetween(int first, int last) const;
    // The first shown scrollable row with `shownRows` shown rows above it.
    int RowAfterShownRows(int shownRows) const;
    // The rectangle of a block of cells, as far as the rows and columns in sight reach.
    QRect SpanRect(const GridSpan& span, const std::vector<int>& rows, const std::vector<int>& cols) const;
    int FixedWidth() const; // the fixed and frozen columns
    // Fixed columns plus frozen data columns: the columns that never scroll.
    int PinnedCols() const;
    // The first scrolled column shown (never one of the pinned columns).
    int ScrollLeftCol() const;
    int ColumnLeft(int col) const; // x of a column's left edge, -1 when hidden or out of sight
    bool IsEditableCell(int row, int col) const;
    bool AskBeforeEdit(int row, int col);
    void FinishTextEdit(bool keep);
    void FinishComboEdit(int chosenIndex);
    void FinishListTextEdit(int row, int col, const std::string& text);
    void ToggleCheckBox(int row, int col);
    // Writes the user's text and raises validateEdit (and cellChanged when the
    // text changed); false when validateEdit refused it. A text the user
    // typed (or chose) is all the cell holds afterwards, even where it reads
    // as before; an edit opened and closed without typing (F2, Enter) keeps
    // the number behind an unchanged text.
    bool WriteUserText(int row, int col, const std::string& text, bool typed = true);
    bool MoveCurrent(int row, int col, bool extend);
    // A click on a row number: that row, or with `extend` the rows from the current one.
    void SelectRowsFromNumber(int row, bool extend);
    // The cell after (forward) or before the current one along the rows; false past the ends.
    bool TabNeighbour(bool forward, int& row, int& col) const;
    // Tab or Shift+Tab: moves along the cells, or out of the grid past its ends.
    void TabToNeighbour(bool forward);
    bool IsDropDownCell(int row, int col) const;
    void ScheduleFit();
    QRect CellButtonRect(const QRect& cell) const;
    void PaintCell(QPainter& painter, int row, int col, const QRect& rect);

    GridModel* m_model = nullptr;
    int m_rowHeight = 20;
    int m_headingHeight = 20; // each fixed row's height
    bool m_twoLineHeadings = false;
    bool m_widthHintFromColumns = false;
    int m_lastTopRow = 1;
    int m_lastLeftCol = 1;
    bool m_syncingScroll = false;
    // Mouse state
    bool m_selecting = false;
    bool m_pressUsedByDrag = false;
    bool m_pressExtends = false; // the press that may start a drag held Shift
    int m_pressRow = -1; // a plain press on a drop-down cell opens its list on release
    int m_pressCol = -1;
    // Column fitting
    int m_fillCol = -1;
    bool m_displayOnly = false;
    bool m_tabStopsOnReadOnly = false;
    int m_frozenCols = 0;
    std::vector<int> m_fillOthersWidths;
    bool m_fitPending = false;
    // Editing state
    QLineEdit* m_textEditor = nullptr;
    GridComboEditor* m_comboEditor = nullptr;
    int m_editRow = -1;
    int m_editCol = -1;
    std::string m_textBeforeEdit;
    // The text editor holds a name typed into a drop-down cell, to be found
    // in its list when the edit ends.
    bool m_listTextEdit = false;
    // The edit began with a typed character (its text replaced the cell's).
    bool m_editReplaced = false;
    std::map<int, QString> m_columnToolTips;
    // Row drag state (a nested event loop runs while the user drags)
    bool m_dragging = false;
    int m_dragFrom = -1;
    int m_dragTarget = -1;
    class QEventLoop* m_dragLoop = nullptr;
};
