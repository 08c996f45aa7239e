/*
 * Moves cell text between the grid and the system clipboard and accounts for what a paste could
 * not place. GridPasteTable measures the text, asks before overwriting, keeps the undo state,
 * grows the grid and puts each copied cell to a rule that takes, rewrites or refuses it; refusals
 * collect in a GridPasteReport. Rules between cells need a fixed order: wrap the rule with
 * GridPasteDeferredCells::Watch, paste, run the LeaveOut functions, then build the message. The
 * watcher's list fills only while the paste runs, and its report entries count from the top and
 * left the paste sets.
 */
#include "platform/grid/GridClipboard.h"

#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridComboList.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace {

// The selection must start at cell (1, 1) and end at the last cell. In a grid of 10 rows and 5
// columns that is Row 1, Col 1, RowSel 9, ColSel 4.
bool ClipboardIsDataArea(const GridModel& grid)
{
    return grid.Row() == 1 && grid.Col() == 1 && grid.RowSel() == grid.Rows() - 1 && grid.ColSel() == grid.Cols() - 1;
}

// The cells of one copied line (TAB between cells).
std::vector<std::string> ClipboardLineCells(std::string_view line)
{
    // An empty line still gives one empty cell, and a TAB at the end gives an empty last cell:
    // "A<TAB>" becomes "A" and "". Cell k of the result is therefore always the k-th copied
    // column.
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return cells;
        start = tab + 1;
    }
}

// Only the blanks at the ends go; those inside stay, unlike the name comparison in
// GridComboItemHasName. The cast to unsigned char is needed because tolower is undefined for
// negative char values.
std::string ClipboardLowerTrimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    std::string out = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string ClipboardHeading(const GridModel& grid, const GridPasteLeftOut& cell)
{
    // A refused cell may lie past the last column, where there is no heading to read. It is then
    // named by its place in the copied table, counted from 1: cell 2 reads "copied column 3".
    if (cell.col >= grid.Cols())
        return "copied column " + std::to_string(cell.cell + 1);
    const std::string& text = grid.FixedRows() > 0 ? grid.TextMatrix(0, cell.col) : std::string();
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "column " + std::to_string(cell.col);
    return text.substr(first, text.find_last_not_of(' ') - first + 1); // headings padded for width read trimmed
}

} // namespace

// The checks run from strictest to loosest: a grey cell refuses even an empty text, while a
// writable one takes an empty text whatever its list holds, so a paste can clear it. Button lists
// have no items to compare with and take any text.
std::string GridPasteStandardRule(const GridModel& grid, int row, int col, std::string& text, bool readOnly)
{
    if (readOnly)
        return "read-only there";
    const std::string& list = grid.CellComboList(row, col);
    if (text.empty() || list.empty() || IsGridCellButtonList(list))
        return std::string();
    const std::vector<GridComboItem> items = ParseGridComboList(list);
    // One item whose code differs from its name is enough to make the whole list numbered, for
    // example "#0;Steel|#1;Aluminium".
    bool numbered = false;
    for (const GridComboItem& item : items)
        numbered = numbered || item.value != item.text;
    if (!numbered)
        return std::string(); // a plain list stores any text
    // A copied cell carries the code it stores; a name is taken as a typed
    // one is (case and blanks aside).
    const std::string wanted = ClipboardLowerTrimmed(text);
    // Items are tried in list order, the code before the name, and the first match wins. With
    // "#0;Steel|#1;Aluminium" a copied "1" stays "1", "steel" is rewritten to "0", and "Copper" is
    // refused.
    for (size_t i = 0; i < items.size(); ++i) {
        if (wanted == ClipboardLowerTrimmed(items[i].value))
            return std::string();
        if (GridComboItemHasName(items[i], text)) {
            text = items[i].value;
            return std::string();
        }
    }
    return "not an item of its list";
}

GridPasteReport GridPasteTable(GridModel& grid, const GridPasteOptions& options)
{
    // Each early return below hands back a report with pasted still false, which callers use to
    // tell that the grid was not changed.
    GridPasteReport report;
    const std::string text = UserInterface().GetClipboardText();
    if (text.empty())
        return report;
    const GridClipShape shape = MeasureGridClipText(text);
    report.lines = shape.lines;
    const int row = grid.Row();
    const int col = grid.Col();
    // Only the current cell can stop the whole paste. Other grey cells in the target are judged
    // one at a time in the loop below.
    if (GridIsCellReadOnly(grid, row, col))
        return report;
    const int lastCol = grid.Cols() - 1;

    const int endCol = grid.ColSel() == 0 ? shape.widestCells + 1 : grid.ColSel();
    int top = std::min(row, grid.RowSel());
    const int bottomSel = std::max(row, grid.RowSel());
    const int left = std::min(col, endCol);
    const int selRight = std::max(col, endCol);

    // The scan stops at the first text found. The right edge is cut to the last column because a
    // width taken from the clipboard can reach past the grid.
    bool anyText = false;
    for (int r = top; r <= bottomSel && !anyText; ++r)
        for (int c = left; c <= std::min(selRight, lastCol) && !anyText; ++c)
            anyText = !grid.TextMatrix(r, c).empty();
    if (anyText && ShowMessage("Are you sure you want to replace the contents of selected cells?", kProductCaption,
                               MessageButtons::YesNo, MessageIcon::Question) != IDYES)
        return report;

    // The undo state has to be kept before SetRows and the first write, or undo would bring back a
    // partly pasted grid. It comes after the question, so answering No leaves it alone.
    grid.KeepUndoState();
    // The earlier redraw setting is put back at the end rather than simply switched on, so a
    // caller that had drawing off keeps it off.
    const bool redraw = grid.Redraw();
    grid.SetRedraw(false);
    // A one-row selection grows the grid to take every pasted line, never past
    // the grid's limit.
    if (grid.Rows() - row < shape.lines && top == bottomSel) {
        // The sum is made in long long so that a huge line count cannot overflow an int before the
        // limit cuts it. With 10 rows, current row 8 and 5 lines, the grid grows to 15 rows: the
        // lines land in rows 8 to 12 and two spare rows follow. With maxLastRow 11 it stops at 12
        // rows.
        long long rows = static_cast<long long>(grid.Rows()) + shape.lines;
        if (options.maxLastRow > 0)
            rows = std::min<long long>(rows, options.maxLastRow + 1LL);
        // A limit at or below the present size gives no growth, and the grid is never shrunk here.
        if (rows > grid.Rows()) {
            // The new rows are grey where the old last row is: a computed
            // column stays computed in them.
            const int oldLast = grid.Rows() - 1;
            grid.SetRows(static_cast<int>(rows));
            for (int c = 0; c <= lastCol; ++c)
                if (grid.CellBackColorAt(oldLast, c) == kGridReadOnlyColor)
                    for (int r = oldLast + 1; r < grid.Rows(); ++r)
                        grid.SetCellBackColorAt(r, c, kGridReadOnlyColor);
        }
    }
    // Moves a paste that starts in the heading row down to the first row below the fixed ones.
    // This comes before bottom is worked out, so the copied lines shift down whole and none is
    // lost to the heading.
    if (options.withCounter && top < grid.FixedRows())
        top = grid.FixedRows();
    // A selection one column wide takes the copied lines whole; a wider one
    // bounds them.
    const int right = left == selRight ? lastCol : std::min(selRight, lastCol);
    // The last row written is bounded by both the copied lines and the grid. If top was moved past
    // the last row, as in a grid with only fixed rows, bottom is less than top, linesPasted
    // becomes 0 and the loop below does not run.
    const int bottom = std::min(top + shape.lines - 1, grid.Rows() - 1);
    report.top = top;
    report.left = left;
    report.linesPasted = std::max(0, bottom - top + 1);

    // Lines are read in place and only as far as they land: a clipboard of
    // millions of line breaks pasted into a few rows costs no more than those rows.
    const std::string_view all(text);
    // Start of the line being read, as an offset into the clipboard text; it moves forward once
    // per grid row.
    size_t pos = 0;
    for (int r = top; r <= bottom; ++r) {
        const size_t end = all.find_first_of("\r\n", pos);
        const std::vector<std::string> cells =
            ClipboardLineCells(all.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        // The rule works on the copy in cellText, because it may replace a name by its code;
        // cells[k] keeps the text as copied for the report. Cells right of the allowed range never
        // reach the rule. With left 3 and right 5, the fourth copied cell (k = 3) falls on column
        // 6 and is left out.
        for (size_t k = 0; k < cells.size(); ++k) {
            const int c = left + static_cast<int>(k);
            std::string cellText = cells[k];
            std::string reason;
            if (c > right)
                reason = c > lastCol ? "the grid has no column for it" : "outside the selected cells";
            else if (options.rule)
                reason = options.rule(r, c, cellText, GridIsCellReadOnly(grid, r, c));
            else
                reason = GridPasteStandardRule(grid, r, c, cellText, GridIsCellReadOnly(grid, r, c));
            if (reason.empty()) {
                grid.SetTypedText(r, c, std::move(cellText));
            } else if (!cells[k].empty() && cells[k] != grid.TextMatrix(r, c)) {
                // A cell that already shows what was copied lost nothing.
                report.leftOut.push_back({r - top, static_cast<int>(k), r, c, cells[k], reason, true});
            }
        }
        if (end == std::string_view::npos)
            break;
        // CR followed by LF counts as one break, so pos skips two characters there and one
        // otherwise. Stopping when pos reaches the end keeps a final break from starting another,
        // empty line, in step with how MeasureGridClipText counts.
        pos = end + (all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n' ? 2 : 1);
        if (pos >= all.size())
            break;
    }
    // The lines the grid had no row for: empty ones lose nothing.
    if (report.linesPasted < shape.lines) {
        size_t next = 0;
        for (int r = top; r <= bottom && next != std::string_view::npos; ++r) {
            next = all.find_first_of("\r\n", next);
            if (next != std::string_view::npos)
                next += all[next] == '\r' && next + 1 < all.size() && all[next + 1] == '\n' ? 2 : 1;
        }
        while (next != std::string_view::npos && next < all.size()) {
            const size_t end = all.find_first_of("\r\n", next);
            const std::string_view line = all.substr(next, end == std::string_view::npos ? end : end - next);
            // A line of blanks and TABs alone has only empty cells and is not counted.
            if (line.find_first_not_of(" \t") != std::string_view::npos)
                ++report.linesWithTextLeftOut;
            next = end == std::string_view::npos ? end
                                                 : end + (all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n' ? 2 : 1);
        }
    }
    grid.Select(top, left, bottom, std::min(std::max(right, left), lastCol));
    grid.SetRedraw(redraw);
    report.pasted = true;
    return report;
}

// The returned rule points back to this object, so the object must stay alive and in place until
// the paste is over. `rule` must hold a function: calling an empty std::function throws.
GridPasteRule GridPasteDeferredCells::Watch(GridPasteRule rule)
{
    return [this, rule = std::move(rule)](int row, int col, std::string& text, bool readOnly) {
        // Saved before the rule runs, since the rule may rewrite the text and the report should
        // show what was copied.
        const std::string copied = text;
        std::string reason = rule(row, col, text, readOnly);
        // GridPasteTable writes the cell only after the rule returns, so TextMatrix still gives
        // the old text here. Refused cells, empty texts and columns not watched are not recorded.
        if (reason.empty() && !text.empty() && std::find(m_columns.begin(), m_columns.end(), col) != m_columns.end())
            m_cells.push_back({row, col, copied, m_grid->TextMatrix(row, col)});
        return reason;
    };
}

// A cell that was left out no longer counts, which LeaveOutDisagreeingPairs relies on in its
// second pass.
bool GridPasteDeferredCells::Holds(int row, int col) const
{
    return std::any_of(m_cells.begin(), m_cells.end(),
                       [&](const Cell& cell) { return cell.row == row && cell.col == col && !cell.leftOut; });
}

// Cells already left out are found too, unlike in Holds. The pointer leads into m_cells, so a
// further paste through Watch can make it invalid.
const std::string* GridPasteDeferredCells::TextBefore(int row, int col) const
{
    const auto cell = std::find_if(m_cells.begin(), m_cells.end(),
                                   [&](const Cell& c) { return c.row == row && c.col == col; });
    return cell == m_cells.end() ? nullptr : &cell->before;
}

void GridPasteDeferredCells::LeaveOutCells(GridModel& grid, GridPasteReport& report,
                                           const std::function<std::string(int row, int col)>& reason)
{
    for (Cell& cell : m_cells) {
        if (cell.leftOut)
            continue;
        // Asked afresh for each cell, after earlier ones got their old text back, so `reason` may
        // read the grid and see those changes.
        std::string why = reason(cell.row, cell.col);
        if (why.empty())
            continue;
        // Set before the next cell is asked, so Holds already answers false for this one and a
        // later pass does not report it twice.
        cell.leftOut = true;
        if (!cell.before.empty())
            why += "; the cell keeps " + cell.before;
        report.leftOut.push_back(
            {cell.row - report.top, cell.col - report.left, cell.row, cell.col, cell.copied, std::move(why), true});
        grid.SetTextMatrix(cell.row, cell.col, cell.before);
    }
}

// Reads the shade as it is now, so the page must have shaded the pasted rows first. A grey cell
// for which `reason` returns an empty text stays as pasted.
void GridPasteDeferredCells::LeaveOutGreyCells(GridModel& grid, GridPasteReport& report,
                                               const std::function<std::string(int row)>& reason)
{
    LeaveOutCells(grid, report, [&](int row, int col) {
        return GridIsCellReadOnly(grid, row, col) ? reason(row) : std::string();
    });
}

void GridPasteDeferredCells::LeaveOutDisagreeingPairs(GridModel& grid, GridPasteReport& report, int keptCol,
                                                      int yieldingCol, const std::function<bool(int row)>& disagree,
                                                      const std::string& reason)
{
    // The kept cell is spared as long as the pasted yielding cell of its row still stands.
    // Example: OD 5 (kept) and ID 6 are pasted over an old ID of 5.5. The first pass spares the OD
    // and puts the ID back to 5.5; that still disagrees with 5, and Holds is now false, so the
    // second pass takes the OD out as well.
    const auto leaveOut = [&](int row, int col) {
        if ((col != keptCol && col != yieldingCol) || !disagree(row) || (col == keptCol && Holds(row, yieldingCol)))
            return std::string();
        return reason;
    };
    // The second pass: a yielding cell that got back its old text may
    // disagree with the pasted kept one, which then goes as well.
    LeaveOutCells(grid, report, leaveOut);
    LeaveOutCells(grid, report, leaveOut);
}

// The final false marks the entry as emptied, not refused, which puts it under the second heading
// of GridPasteLeftOutMessage.
void GridPasteReport::Emptied(int row, int col, std::string text, std::string reason)
{
    leftOut.push_back({row - top, col - left, row, col, std::move(text), std::move(reason), false});
}

namespace {

// One line per column and reason of the cells left out (`copied`) or emptied
// after the paste, naming the rows it concerns.
std::string ClipboardLeftOutLines(const GridModel& grid, const GridPasteReport& report, bool copied)
{
    // Each entry not yet told opens a group and gathers the later entries with the same column and
    // reason, so groups appear in the order of their first cell.
    std::string lines;
    int shown = 0;
    constexpr int kMostLines = 12;
    std::vector<bool> told(report.leftOut.size(), false);
    int hidden = 0;
    for (size_t i = 0; i < report.leftOut.size(); ++i) {
        if (told[i] || report.leftOut[i].copied != copied)
            continue;
        const GridPasteLeftOut& first = report.leftOut[i];
        std::vector<int> rows;
        std::string sample = first.text;
        for (size_t j = i; j < report.leftOut.size(); ++j) {
            const GridPasteLeftOut& other = report.leftOut[j];
            if (!told[j] && other.copied == copied && other.col == first.col && other.reason == first.reason) {
                told[j] = true;
                rows.push_back(other.row);
            }
        }
        // Checked only after the group's entries are marked as told; otherwise each remaining cell
        // of a hidden group would be counted again. With 15 groups, 12 are written and hidden ends
        // at 3.
        if (shown == kMostLines) {
            ++hidden;
            continue;
        }
        ++shown;
        std::string where = rows.size() == 1 ? "row " + std::to_string(rows.front()) : "rows ";
        if (rows.size() > 1) {
            // Runs of consecutive rows: "rows 1 to 4, 7".
            for (size_t k = 0; k < rows.size();) {
                size_t run = k;
                while (run + 1 < rows.size() && rows[run + 1] == rows[run] + 1)
                    ++run;
                if (k > 0)
                    where += ", ";
                where += std::to_string(rows[k]);
                if (run > k)
                    where += " to " + std::to_string(rows[run]);
                k = run + 1;
            }
        }
        lines += "\n" + ClipboardHeading(grid, first) + ", " + where;
        // The text is quoted only for a single row, as the cells of a larger group may each hold
        // something different.
        if (rows.size() == 1)
            lines += " (\"" + sample + "\")";
        lines += ": " + first.reason;
    }
    if (hidden > 0)
        lines += "\nand " + std::to_string(hidden) + " more columns";
    return lines;
}

} // namespace

std::string GridEmptiedCellLines(const GridModel& grid, const GridPasteReport& report)
{
    return ClipboardLeftOutLines(grid, report, false);
}

std::string GridPasteLeftOutMessage(const GridModel& grid, const GridPasteReport& report)
{
    // Each line starts with its own line break, so the pieces can be put straight after a heading,
    // and an empty result means the heading is not needed.
    std::string lines = ClipboardLeftOutLines(grid, report, true);
    if (report.pasted && report.linesWithTextLeftOut > 0)
        lines += "\n" + std::to_string(report.linesWithTextLeftOut) +
                 " copied rows that hold text: the grid has no rows left for them";
    const std::string emptied = ClipboardLeftOutLines(grid, report, false);
    std::string message;
    if (!lines.empty())
        message = "Some copied cells were not pasted:" + lines;
    if (!emptied.empty())
        message += (message.empty() ? "" : "\n") + std::string("Cells emptied after the paste:") + emptied;
    return message;
}

namespace {

enum class ClipboardPasteMode { WithCounter, NoCount };

// An empty clipboard ends it here. The counter may be null, and it is written only after a paste
// that went through, so a No to the question leaves the caller's count as it was.
void ClipboardPaste(GridModel& grid, int* counter, ClipboardPasteMode mode, int maxLastRow)
{
    if (UserInterface().GetClipboardText().empty())
        return;
    GridPasteOptions options;
    options.maxLastRow = maxLastRow;
    options.withCounter = mode == ClipboardPasteMode::WithCounter;
    const GridPasteReport report = GridPasteTable(grid, options);
    if (counter && report.pasted)
        *counter = grid.Rows() - 1;
}

} // namespace

// "A<TAB>B<CR><LF>C<CR><LF>" gives 2 lines and a widest line of 2 cells. An empty text would
// measure as one line of one cell; GridPasteTable returns before measuring one.
GridClipShape MeasureGridClipText(const std::string& text)
{
    GridClipShape shape;
    shape.lines = 1;
    int cells = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            ++cells;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            // The width is noted at each break and once more after the loop, for a last line
            // without a break.
            shape.widestCells = std::max(shape.widestCells, cells);
            cells = 1;
            if (i + 1 < text.size())
                ++shape.lines; // a final break ends the last line
            else
                return shape;
        }
    }
    shape.widestCells = std::max(shape.widestCells, cells);
    return shape;
}

void GridCopySelection(GridModel& grid)
{
    // Tested before the selection is widened, because Select changes the values it reads. Clip
    // takes the text of the current selection, so it has to run between the two Select calls. A
    // grid of two columns or fewer is copied without its headings.
    const bool dataArea = ClipboardIsDataArea(grid);
    const int lastRow = grid.Rows() - 1;
    const int lastCol = grid.Cols() - 1;
    if (dataArea && grid.Cols() > 2 && grid.Rows() >= 2)
        grid.Select(0, 0, lastRow, lastCol);
    const std::string text = grid.Clip();
    if (dataArea && grid.Rows() >= 2)
        grid.Select(1, 1, lastRow, lastCol);
    UserInterface().SetClipboardText(text);
}

// Selects the target and leaves the placing to the grid's SetClip, so the rules, growth and report
// of GridPasteTable play no part. An empty clipboard leaves the selection untouched.
void GridPasteAll(GridModel& grid)
{
    const std::string text = UserInterface().GetClipboardText();
    if (text.empty())
        return;
    grid.Select(grid.FixedRows(), grid.FixedCols(), grid.Rows() - 1, grid.Cols() - grid.FixedCols());
    grid.SetClip(text);
}

void GridPasteSelection(GridModel& grid, int* counter, int maxLastRow)
{
    ClipboardPaste(grid, counter, ClipboardPasteMode::WithCounter, maxLastRow);
}

// Besides having no counter, this mode does not move a paste out of the fixed rows as
// GridPasteSelection does.
void GridPasteSelectionNoCount(GridModel& grid, int maxLastRow)
{
    ClipboardPaste(grid, nullptr, ClipboardPasteMode::NoCount, maxLastRow);
}

void GridClearSelection(GridModel& grid)
{
    // Row 0 is kept whichever end of the selection touches it: rows 0 to 3 clear rows 1 to 3, and
    // a selection of row 0 alone gives top 1 and bottom 0, so nothing is cleared.
    const int top = (grid.Row() == 0 || grid.RowSel() == 0) ? 1 : grid.SelectionTop();
    const int bottom = grid.SelectionBottom();
    for (int r = top; r <= bottom; ++r)
        for (int c = grid.SelectionLeft(); c <= grid.SelectionRight(); ++c)
            grid.SetTextMatrix(r, c, std::string());
}
