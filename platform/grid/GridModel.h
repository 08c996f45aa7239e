#pragma once
// GridModel: the data behind every editable table of the workbench, without Qt.
//
// The grid is a rectangle of text cells. Row 0 is the fixed heading row and
// column 0 the fixed row-number column (FixedRows()/FixedCols(), 1 each by
// default); they are ordinary cells with text, colour and bold, only the view
// keeps them in place when scrolling and does not let the user edit them.
// Every number lives in a cell as text; convert with the locale-free helpers.
//
//   GridModel grid(1, 4);                          // heading row only, 4 columns
//   grid.SetTextMatrix(0, 1, "MD (ft)");           // heading text
//   grid.AddItem("1\t1000\t2.5\t");                // appended row, TAB between cells
//   grid.AddItem("\t500", 1);                       // inserted as row 1
//   grid.RemoveItem();                              // removes the last row
//   std::string md = grid.TextMatrix(1, 1);         // "" outside the grid, never throws
//
//   grid.SetRow(2); grid.SetCol(3);                 // current cell (collapses the selection)
//   grid.SetCellBackColor(kGridReadOnlyColor);      // look of the CURRENT cell ...
//   grid.SetCellBackColorAt(2, 3, kGridReadOnlyColor); // ... or of any cell by index
//
//   grid.Select(1, 1, grid.Rows() - 1, grid.Cols() - 1); // current cell + selection end
//   std::string clip = grid.Clip();                 // TAB between cells, CR between rows
//   grid.SetClip("1\t2\r3\t4");                    // fills the selection from its top left
//
//   grid.SetColComboList(2, "|#0;Yes|#1;No");       // drop-down: shows Yes/No, stores 0/1
//   grid.SetColComboList(3, "...");                 // a cell button instead of a list
//   grid.SetColCellType(4, GridCellType::CheckBox); // ticked reads "-1", clear "0"
//   grid.SetColHidden(5, true); grid.SetColWidth(1, 90);
//
//   grid.SetRedraw(false); ... many changes ... grid.SetRedraw(true); // one repaint
//
// Rules every caller can rely on:
// - Indexes outside the grid are ignored by setters and read as "" / 0 / false
//   by getters; no call crashes on a bad index.
// - AddItem/RemoveItem/SetRows never touch other rows' cells or looks; a new row
//   has empty texts and the default look (back colour 0 = the grid's default).
// - Colours are 32-bit values as stored in project files: red in the low byte
//   (0x0000FF is red, 0xF0F0F0 light grey); 0 means "the grid's default".
// - Setting Row or Col moves the current cell and collapses the selection to it;
//   Select() sets a range. Per-cell "...At" accessors never move the current cell.
// - AutoSize and DragRow need a view (the Qt widget registers itself as the
//   model's observer); without one AutoSize estimates widths from the text
//   length and DragRow leaves the row where it is and returns its index.

#include <cstdint>
#include <string>
#include <vector>

// Cell alignments (CellAlignment): horizontal x vertical, as stored in records.
enum GridAlignment : int {
    kGridAlignLeftTop = 0,
    kGridAlignLeftCenter = 1,
    kGridAlignLeftBottom = 2,
    kGridAlignCenterTop = 3,
    kGridAlignCenterCenter = 4,
    kGridAlignCenterBottom = 5,
    kGridAlignRightTop = 6,
    kGridAlignRightCenter = 7,
    kGridAlignRightBottom = 8,
    kGridAlignGeneral = 9, // text left, numbers right, vertically centred
};

inline constexpr std::uint32_t kGridDefaultColor = 0;          // the grid's own colour
inline constexpr std::uint32_t kGridReadOnlyColor = 0xF0F0F0;  // grey: the cell is read-only
inline constexpr std::uint32_t kGridDragColor = 0x0000FF;      // red: row being dragged

enum class GridCellType { Text, CheckBox };

// Who wrote a cell: the engineer (typed, pasted, chosen from a list, read
// from a file of theirs) or the program (a figure it worked, a default, a
// cell it filled in). Kept by the grid beside the text and the kept number,
// so a reader that must tell a typed figure from a worked one asks the cell,
// never its text. A conversion, a row moved and a completion of a typed
// cell keep it; a load restores it from what the file says.
enum class CellWriter : std::uint8_t { Program, Engineer };

// A check-box cell holds this text when ticked and "0" when clear.
inline constexpr double kGridDefaultFontSize = 9.0;          // points; the view's own font at this size
inline constexpr const char* kGridCheckedText = "-1";
inline constexpr const char* kGridUncheckedText = "0";

struct GridCell {
    std::string text;
    // The number a program wrote together with the text it shows (often
    // that number rounded): kept until the text changes, so that whatever
    // computes from the cell takes the number, never its rounded display.
    double value = 0.0;
    bool hasValue = false;
    CellWriter writer = CellWriter::Program;
    std::uint32_t backColor = kGridDefaultColor;
    std::uint32_t foreColor = kGridDefaultColor;
    int alignment = kGridAlignGeneral;
    bool bold = false;
    // A drop-down list of this cell alone, in the form of a column's (empty:
    // the column's list holds): a grid whose rows hold different kinds of
    // value (a parameter a row) gives each row its own list.
    std::string comboList;
};

struct GridColumn {
    bool hidden = false;
    int width = 64; // pixels at 100 % scale
    std::string comboList;
    GridCellType cellType = GridCellType::Text;
};

// A rectangle of cells, corners included.
struct GridSpan {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// A frame drawn around a block of cells, in a colour and a line width (pixels).
struct GridBlockBorder {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    std::uint32_t color = 0;
    int width = 1;
};

// What changed, so that a view repaints no more than it must.
enum class GridChange {
    Cells,   // texts or looks: repaint
    Layout,  // row/column counts, widths, hidden columns, fixed counts, font: re-measure and repaint
    Current, // current cell, selection or scroll position: repaint
};

class GridModel;

// The view of a model (the Qt widget). At most one per model, and one model
// per observer. The link is kept on both sides and undone by whichever goes
// first: a model tells its observer it is going away, and an observer that is
// destroyed first detaches itself, so neither is ever left calling the other
// after its end, whatever order their owners destroy them in.
class GridModelObserver {
public:
    GridModelObserver() = default;
    GridModelObserver(const GridModelObserver&) = delete;
    GridModelObserver& operator=(const GridModelObserver&) = delete;
    virtual ~GridModelObserver();
    virtual void GridModelChanged(GridChange change) = 0;
    // Lets the user drag `row` to a new place; returns the row's new index.
    virtual int GridDragRow(int row) = 0;
    // Sizes columns first..last to their contents.
    virtual void GridAutoSize(int firstCol, int lastCol) = 0;
    // The model is going away: forget it.
    virtual void GridModelDestroyed() {}
    // The model this observer is registered with, or nullptr.
    GridModel* ObservedModel() const { return m_observedModel; }

private:
    friend class GridModel;
    GridModel* m_observedModel = nullptr;
};

class GridModel {
public:
    explicit GridModel(int rows = 2, int cols = 2, int fixedRows = 1, int fixedCols = 1);
    ~GridModel();
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;

    // ---- size ----
    int Rows() const { return static_cast<int>(m_cells.size()); }
    int Cols() const { return static_cast<int>(m_columns.size()); }
    // Grows with empty default rows or drops rows from the end; never below FixedRows().
    void SetRows(int rows);
    void SetCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    int FixedCols() const { return m_fixedCols; }
    void SetFixedRows(int fixedRows); // clamped to 0..Rows()
    void SetFixedCols(int fixedCols); // clamped to 0..Cols()

    // ---- cell texts ----
    // Inline: the computing pages read thousands of cells at a time.
    const std::string& TextMatrix(int row, int col) const {
        return IsCell(row, col) ? m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text : kEmptyText;
    }
    // Each way of writing a cell says who wrote it (CellWriter):
    //  - SetTextMatrix: the program writes a text (a default, a heading, a
    //    cell it fills in or clears). A new text drops the number kept
    //    behind the cell and makes the cell the program's; the same text
    //    again changes nothing.
    //  - SetValueMatrix: the program shows a figure it worked, rounded, with
    //    the figure kept behind the text: the program's.
    //  - SetTypedText: the engineer typed, pasted or chose the text: from now
    //    on the cell holds that text and nothing behind it, even where it
    //    reads as the cell read before (typing "0.025" over a value shown as
    //    0.025 means 0.025).
    //  - SetCompletedText: the program completes what the cell holds (a
    //    fraction evaluated, a number written at its decimals): the writer
    //    stays; a new text drops the kept number.
    //  - SetConvertedValue: a unit conversion writes the cell's figure in
    //    another unit, exactly behind its text: the writer stays.
    //  - SetCellContent / CopyCellContent / SwapCellContents and the row
    //    methods move a cell's text, number and writer together.
    //  - SetCellWriterAt: a load says who wrote a cell it restored.
    void SetTextMatrix(int row, int col, std::string text);
    void SetValueMatrix(int row, int col, double value, std::string text);
    void SetTypedText(int row, int col, std::string text);
    void SetCompletedText(int row, int col, std::string text);
    void SetConvertedValue(int row, int col, double value, std::string text);
    void SetCellWriterAt(int row, int col, CellWriter writer);
    // Who wrote the cell (the program outside the grid).
    CellWriter CellWriterAt(int row, int col) const;
    bool EngineerWrote(int row, int col) const { return CellWriterAt(row, col) == CellWriter::Engineer; }
    // The number kept behind the cell, or nullptr when its text is all it holds.
    const double* ValueMatrix(int row, int col) const;
    // What a cell holds (its text, kept number and writer, not its look),
    // to be put back whole: an edit refused, a row moved by a page.
    struct Content {
        std::string text;
        double value = 0.0;
        bool hasValue = false;
        CellWriter writer = CellWriter::Program;
    };
    Content CellContent(int row, int col) const;
    void SetCellContent(int row, int col, Content content);
    // Column `col` of row `toRow` gets what row `fromRow` holds there: its
    // text, the number kept behind it (none where the source has none) and
    // who wrote it. The way rows move their contents (a row opened above them, two
    // rows swapped): a computed value goes with its text. Looks stay.
    void CopyCellContent(int fromRow, int toRow, int col);
    // Rows `rowA` and `rowB` exchange their texts, kept numbers and writers in `col`.
    void SwapCellContents(int rowA, int rowB, int col);
    const std::string& Text() const { return TextMatrix(m_row, m_col); } // current cell
    void SetText(std::string text) { SetTextMatrix(m_row, m_col, std::move(text)); }

    // ---- current cell, selection, mouse ----
    int Row() const { return m_row; }
    int Col() const { return m_col; }
    void SetRow(int row); // clamped into the grid; collapses the selection
    void SetCol(int col);
    int RowSel() const { return m_rowSel; }
    int ColSel() const { return m_colSel; }
    void SetRowSel(int row); // moves the selection's end only
    void SetColSel(int col);
    // Current cell (row, col) and selection end (rowSel, colSel); a negative end
    // means "the same as the current cell".
    void Select(int row, int col, int rowSel = -1, int colSel = -1);
    int SelectionTop() const { return m_row < m_rowSel ? m_row : m_rowSel; }
    int SelectionBottom() const { return m_row > m_rowSel ? m_row : m_rowSel; }
    int SelectionLeft() const { return m_col < m_colSel ? m_col : m_colSel; }
    int SelectionRight() const { return m_col > m_colSel ? m_col : m_colSel; }
    bool IsSelected(int row, int col) const;
    // The cell under the mouse (-1 when outside the cells); the view keeps it up to date.
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    void SetMouseCell(int row, int col);
    // First scrollable row and column shown (the view keeps them up to date).
    int TopRow() const { return m_topRow; }
    int LeftCol() const { return m_leftCol; }
    void SetTopRow(int row);
    void SetLeftCol(int col);

    // ---- look of the current cell ----
    std::uint32_t CellBackColor() const { return CellBackColorAt(m_row, m_col); }
    void SetCellBackColor(std::uint32_t color) { SetCellBackColorAt(m_row, m_col, color); }
    void SetCellForeColor(std::uint32_t color) { SetCellForeColorAt(m_row, m_col, color); }
    int CellAlignment() const { return CellAlignmentAt(m_row, m_col); }
    void SetCellAlignment(int alignment) { SetCellAlignmentAt(m_row, m_col, alignment); }
    void SetCellFontBold(bool bold) { SetCellFontBoldAt(m_row, m_col, bold); }

    // ---- look of any cell ----
    std::uint32_t CellBackColorAt(int row, int col) const;
    void SetCellBackColorAt(int row, int col, std::uint32_t color);
    void SetCellForeColorAt(int row, int col, std::uint32_t color);
    int CellAlignmentAt(int row, int col) const;
    void SetCellAlignmentAt(int row, int col, int alignment);
    bool CellFontBoldAt(int row, int col) const;
    void SetCellFontBoldAt(int row, int col, bool bold);
    // The whole cell (text and look); nullptr outside the grid.
    const GridCell* CellAt(int row, int col) const;

    // ---- columns ----
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool hidden);
    int ColWidth(int col) const; // 0 for a hidden column
    void SetColWidth(int col, int width);
    // Drop-down list text of a column: "|#0;A|#1;B" (shows A, B; stores 0, 1),
    // "A|B" (shows and stores the texts), "..." (a cell button), "" (plain text).
    const std::string& ColComboList(int col) const;
    void SetColComboList(int col, std::string list);
    // The list a cell offers and shows its value through: its own where it
    // has one, else its column's. A cell's own list stays with the cell's
    // place, as its look does.
    const std::string& CellComboList(int row, int col) const;
    void SetCellComboList(int row, int col, std::string list);
    GridCellType ColCellType(int col) const;
    void SetColCellType(int col, GridCellType type);

    // ---- rows ----
    // A hidden row keeps its texts and looks; the view leaves it out.
    bool RowHidden(int row) const;
    void SetRowHidden(int row, bool hidden);
    bool HasHiddenRows() const { return m_hiddenRowCount > 0; }

    // ---- merged cells ----
    // Mode 0 merges nothing; any other mode lets neighbouring cells with equal,
    // non-empty texts join into one, where both their row and their column
    // allow merging: along the row first, and a cell that joins nobody in its
    // row joins equal cells above and below it. The joined cells keep their
    // own texts; the view draws the block once, in the look of its top left.
    int MergeCells() const { return m_mergeCells; }
    void SetMergeCells(int mode);
    bool MergeRow(int row) const;
    void SetMergeRow(int row, bool merge);
    bool MergeCol(int col) const;
    void SetMergeCol(int col, bool merge);
    // The block the cell belongs to (the cell alone when it joins none).
    GridSpan MergedSpan(int row, int col) const;

    // ---- block borders ----
    // Frames drawn around blocks of cells over the grid lines, in order.
    void AddBlockBorder(const GridBlockBorder& border);
    void ClearBlockBorders();
    const std::vector<GridBlockBorder>& BlockBorders() const { return m_blockBorders; }

    // ---- whole grid ----
    // Points. The view draws in the font of the window around it, which
    // follows the screen scaling; a size other than kGridDefaultFontSize
    // scales that font by size / kGridDefaultFontSize.
    double FontSize() const { return m_fontSize; }
    void SetFontSize(double points);
    bool Redraw() const { return m_redraw; }
    // Off: the view is not told of changes; on again: it repaints once.
    void SetRedraw(bool redraw);

    // ---- clip text of the selection: TAB between cells, CR between rows ----
    std::string Clip() const;
    // Writes the text's cells into the selection row by row from its top left,
    // never outside it, as typed (SetTypedText). Rows may end with CR, LF or CRLF; a final row break adds
    // no row; cells the text does not reach keep their text.
    void SetClip(const std::string& text);

    // ---- one step of undo ----
    // The cells (texts and looks) and the row count as they stand, kept so
    // that a paste can be taken back whole. Keeping again replaces the kept
    // state; RestoreUndoState puts it back (and forgets it), false when none
    // is kept. The view forgets it when the user edits a cell, so an undo
    // never takes back typing done after the paste.
    void KeepUndoState();
    bool RestoreUndoState();
    void ForgetUndoState();

    // ---- methods ----
    // Adds a row whose cells, from column 0, are the TAB-separated parts of `text`;
    // at the end, or before `index` (0..Rows()) when given. A bad index adds nothing.
    void AddItem(const std::string& text, int index = -1);
    // Removes row `index`, or the last row without one. A bad index, or a row
    // that would leave fewer than FixedRows() rows, removes nothing.
    void RemoveItem(int index = -1);
    // Moves a row with its texts and looks to another index (the view's row drag).
    void MoveRow(int from, int to);
    // Sizes columns firstCol..lastCol (to the last column when lastCol < 0).
    void AutoSize(int firstCol, int lastCol = -1);
    // Lets the user drag `row` by its number cell; returns its new index.
    int DragRow(int row);

    // ---- view ----
    // Registers the view (nullptr: none). The previous observer is detached,
    // and the new one leaves any model it observed before.
    void SetObserver(GridModelObserver* observer);
    GridModelObserver* Observer() const { return m_observer; }

private:
    friend class GridModelObserver;
    inline static const std::string kEmptyText; // what a cell outside the grid reads as
    bool IsCell(int row, int col) const { return row >= 0 && col >= 0 && row < Rows() && col < Cols(); }
    GridCell* MutableCell(int row, int col);
    void ClampCursor();
    void CountHiddenRows();
    void Notify(GridChange change);

    std::vector<std::vector<GridCell>> m_cells; // [row][col]
    std::vector<GridColumn> m_columns;
    std::vector<char> m_rowHidden; // [row], 1 when hidden
    int m_hiddenRowCount = 0;
    int m_mergeCells = 0;
    std::vector<int> m_mergeRows;
    std::vector<int> m_mergeCols;
    std::vector<GridBlockBorder> m_blockBorders;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    int m_colSel = 0;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    int m_topRow = 1;
    int m_leftCol = 1;
    double m_fontSize = kGridDefaultFontSize;
    bool m_redraw = true;
    bool m_changedWhileOff = false;
    GridModelObserver* m_observer = nullptr;
    std::vector<std::vector<GridCell>> m_undoCells;
    std::vector<char> m_undoRowHidden;
    bool m_hasUndo = false;
};
