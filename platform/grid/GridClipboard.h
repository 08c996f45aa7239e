#pragma once
// Copy, paste and clear of a grid selection through the system clipboard, in
// the layout spreadsheets use: TAB between cells, a line break between rows
// (CR when copying; CR, LF or CRLF accepted when pasting). Pasting asks before
// it overwrites text and puts every copied cell where it was copied from: the
// cells the grid cannot take there (grey cells, a column the grid does not
// have, a text a page's rule refuses) are left out one by one, never the rest
// of the row with them, and the paste reports them.

#include "platform/grid/GridModel.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Copies the selection; a selection of exactly the data area takes the
// headings and row numbers with it (and is left on the data area).
void GridCopySelection(GridModel& grid);
// Pastes over every non-fixed cell from the top left, without a question.
void GridPasteAll(GridModel& grid);
// Pastes at the selection, growing the grid when a one-row selection gets more
// lines than rows remain; *counter becomes the grid's last row index. With
// `maxLastRow` above 0 the grid never grows past that last row index (lines
// beyond it are not pasted), so a clipboard of millions of line breaks cannot
// make a grid of millions of rows.
void GridPasteSelection(GridModel& grid, int* counter, int maxLastRow = -1);
void GridPasteSelectionNoCount(GridModel& grid, int maxLastRow = -1);
// A copied cell the grid did not take.
struct GridPasteLeftOut {
    int line = 0;  // 0-based line and cell of the copied table
    int cell = 0;
    int row = 0;   // the grid cell it was meant for (col may lie past the grid)
    int col = 0;
    std::string text;
    std::string reason;
    bool copied = true; // false: a cell the page emptied after the paste, holding `text`
};

// What a paste did.
struct GridPasteReport {
    bool pasted = false;  // the grid was changed; its undo state holds it as it was
    int top = 0;          // where the copied table landed
    int left = 0;
    int lines = 0;        // lines of the copied table
    int linesPasted = 0;  // lines that found a row
    int linesWithTextLeftOut = 0; // lines below the grid's last row that hold a cell of text
    std::vector<GridPasteLeftOut> leftOut;

    // Names a cell the page emptied after the table landed (a rule between
    // cells or rows, such as depths in order), with the text it held.
    void Emptied(int row, int col, std::string text, std::string reason);
};

// Whether a cell takes a copied text: "" takes it (`text` may be rewritten
// first, for instance a list item's name into the code the cell stores),
// anything else is the reason it is left out. `readOnly`: the cell is grey.
using GridPasteRule = std::function<std::string(int row, int col, std::string& text, bool readOnly)>;

struct GridPasteOptions {
    int maxLastRow = -1;    // above 0: the grid never grows past this last row index
    bool withCounter = false; // GridPasteSelection's rule: never into the heading row
    GridPasteRule rule;     // none: GridPasteStandardRule
};

// Grey cells take nothing; a column with a numbered list takes its items'
// codes and names (a name becomes its code) and refuses other texts.
std::string GridPasteStandardRule(const GridModel& grid, int row, int col, std::string& text, bool readOnly);

// The paste behind the functions above, telling what it did. Nothing is
// pasted when the clipboard is empty, the current cell is grey or the
// replace question is answered No.
GridPasteReport GridPasteTable(GridModel& grid, const GridPasteOptions& options);
// The message that names what a paste left out, and then what the page
// emptied after it; "" when it left out nothing. Columns are named by their
// headings, rows by their numbers.
std::string GridPasteLeftOutMessage(const GridModel& grid, const GridPasteReport& report);
// The lines of that message that name the cells emptied (GridPasteReport::
// Emptied), each starting with a line break; "" when none was.
std::string GridEmptiedCellLines(const GridModel& grid, const GridPasteReport& report);

// Cells whose fate the pasted rows themselves decide: their shade (a type
// further right says whether a row has tool joints or diameters) or a cell
// of their row pasted after them (an ID must stay below its OD). The page's
// rule takes them at the paste; once the whole table has landed the page
// shades the rows, and the LeaveOut functions empty the watched cells that
// cannot stand and name them in the report, each cell once.
class GridPasteDeferredCells {
public:
    // `grid` is the grid pasted into: a cell left out gets back the text it
    // held before the paste.
    GridPasteDeferredCells(const GridModel& grid, std::vector<int> columns)
        : m_grid(&grid), m_columns(std::move(columns)) {}
    // `rule` with the cells it takes in the deferred columns written down.
    GridPasteRule Watch(GridPasteRule rule);
    // Whether the paste wrote the cell and it still stands.
    bool Holds(int row, int col) const;
    // The text a cell the paste wrote held before it; null when the paste
    // did not write the cell.
    const std::string* TextBefore(int row, int col) const;
    // Leaves out, in the order they were pasted, the standing cells for which
    // `reason` gives a text: each gets back what it held before the paste (a
    // paste never empties a value it did not replace), and the report says
    // what it kept.
    void LeaveOutCells(GridModel& grid, GridPasteReport& report,
                       const std::function<std::string(int row, int col)>& reason);
    void LeaveOutGreyCells(GridModel& grid, GridPasteReport& report,
                           const std::function<std::string(int row)>& reason);
    // Two cells of a row that must agree (`disagree` tells when they do not,
    // as an ID not below its OD): `yieldingCol` goes when both were pasted,
    // else the one of the two pasted; when what `yieldingCol` held before
    // still disagrees with the pasted `keptCol`, that one goes too.
    void LeaveOutDisagreeingPairs(GridModel& grid, GridPasteReport& report, int keptCol, int yieldingCol,
                                  const std::function<bool(int row)>& disagree, const std::string& reason);

private:
    struct Cell {
        int row = 0;
        int col = 0;
        std::string copied;
        std::string before; // the cell's text before the paste
        bool leftOut = false;
    };
    const GridModel* m_grid = nullptr;
    std::vector<int> m_columns;
    std::vector<Cell> m_cells;
};

// Empties every cell of the selection.
void GridClearSelection(GridModel& grid);

// Lines and widest line (in cells) of clipboard text. A final line break ends
// the last line and adds none: a spreadsheet ends every copied row, the last
// included, with one.
struct GridClipShape {
    int lines = 0;
    int widestCells = 0;
};
GridClipShape MeasureGridClipText(const std::string& text);

inline constexpr int kGridPasteLineLimit = 5000;
