/*
 * Turns grid cells into one line of text and back, and keeps a second kind of text naming the
 * cells an engineer wrote. In cell text '|' ends a cell, '$' a row and '#' the whole text; the
 * writers escape these characters through AppendCellText and the readers undo it through
 * CellTextTakeEscaped, so the two must change together. String tables filled from such text count
 * rows and cells from 1, as JoinTableText expects. The list of engineer cells counts from the
 * given first row and column, so it must be read with the start that matches the one it was
 * written with.
 */
#include "platform/grid/GridCellText.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace {

// The character that makes the next one part of the cell: a TAB, which no
// cell text stored before ever held.
constexpr char kCellTextEscape = '\t';

bool CellTextIsSpecial(char c) { return c == '#' || c == '|' || c == '$' || c == kCellTextEscape; }

// True when `c` belongs to the cell being collected rather than being a
// separator: the escape character itself, or the character it escapes.
bool CellTextTakeEscaped(char c, bool& escaped, std::string& collected)
{
    // The escaped state must outlive the call, so the caller holds it. For a cell "a|b", stored as
    // a, TAB, '|', b, the TAB sets the flag and is dropped, then '|' is collected as text instead
    // of ending the cell.
    if (escaped) {
        collected += c;
        escaped = false;
        return true;
    }
    escaped = c == kCellTextEscape;
    return escaped;
}

void CellTextStore(GridStringTable& table, size_t row, size_t cell, std::string text)
{
    // Grows the row just far enough; storing cell 1 in an empty row also creates an empty cell 0.
    if (table[row].size() <= cell)
        table[row].resize(cell + 1);
    table[row][cell] = std::move(text);
}

} // namespace

void AppendCellText(std::string& out, const std::string& cell)
{
    for (char c : cell) {
        if (CellTextIsSpecial(c))
            out += kCellTextEscape;
        out += c;
    }
}

std::string GridToCellText(std::string& out, const GridModel& grid, int firstRow, int firstCol)
{
    // Cleared before the range check, so a start outside the rows gives an empty text without even
    // the closing '#'. Two rows of two cells give "a|b$c|d#".
    out.clear();
    const int lastRow = grid.Rows() - 1;
    const int lastCol = grid.Cols() - 1;
    if (firstRow < 0 || firstCol < 0 || firstRow > lastRow)
        return out;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstCol; c <= lastCol; ++c) {
            if (c > firstCol)
                out += '|';
            AppendCellText(out, grid.TextMatrix(r, c));
        }
        if (r < lastRow)
            out += '$';
    }
    out += '#';
    return out;
}

void CellTextToGrid(GridModel& grid, const std::string& text)
{
    CellTextToGridAt(grid, text, 1, 1);
}

void CellTextToGridAt(GridModel& grid, const std::string& text, int firstRow, int firstCol)
{
    // Rejected before any cell is written, so a text that does not end in '#' leaves the grid as
    // it was.
    if (text.empty() || text.back() != '#')
        return;
    int row = firstRow;
    int col = firstCol;
    std::string collected;
    bool escaped = false;
    for (char c : text) {
        if (CellTextTakeEscaped(c, escaped, collected))
            continue;
        if (c == '|') {
            grid.SetTextMatrix(row, col, std::move(collected));
            ++col;
        } else if (c == '$') {
            // A text of three rows holds two '$' and so asks for two added rows; none is added for
            // firstRow itself.
            grid.AddItem(std::string());
            grid.SetTextMatrix(row, col, std::move(collected));
            ++row;
            col = firstCol;
        } else if (c == '#') {
            grid.SetTextMatrix(row, col, std::move(collected));
            return;
        } else {
            collected += c;
            continue;
        }
        // A moved-from string has unspecified contents, so it is emptied before the next cell is
        // collected.
        collected.clear();
    }
}

void CellTextToTable(GridStringTable& table, const std::string& text, int& rowCount)
{
    if (text.empty()) {
        // -1 tells an empty text apart from one with a single row, which gives 1; the table keeps
        // its old contents.
        rowCount = -1;
        return;
    }
    // Row 0 stays empty as a placeholder and row 1 is ready for the first cell. "a|b$c#" fills row
    // 1 with a and b, row 2 with c, and sets rowCount to 2.
    table.assign(2, {});
    size_t row = 1;
    size_t cell = 1;
    std::string collected;
    bool escaped = false;
    for (char c : text) {
        if (CellTextTakeEscaped(c, escaped, collected))
            continue;
        if (c == '|') {
            CellTextStore(table, row, cell, std::move(collected));
            ++cell;
        } else if (c == '$') {
            // The next row is created before the index moves on, because CellTextStore indexes the
            // table without checking that the row exists.
            table.emplace_back();
            CellTextStore(table, row, cell, std::move(collected));
            ++row;
            cell = 1;
        } else if (c == '#') {
            CellTextStore(table, row, cell, std::move(collected));
            break;
        } else {
            collected += c;
            continue;
        }
        collected.clear();
    }
    rowCount = static_cast<int>(row);
}

std::string JoinTableText(const GridStringTable& table, int rows) {
    std::string joined;
    for (int row = 1; row <= rows && row < static_cast<int>(table.size()); ++row) {
        const auto& cells = table[static_cast<size_t>(row)];
        // Starts at 1 to leave out the placeholder cell 0; a row holding nothing else adds only
        // its separator.
        for (size_t cell = 1; cell < cells.size(); ++cell) {
            if (cell > 1)
                joined += '|';
            AppendCellText(joined, cells[cell]);
        }
        joined += row < rows ? "$" : "#";
    }
    return joined;
}

void GridToStringTable(const GridModel& grid, GridStringTable& table)
{
    // Copies from row 0 and column 0, so indices match the grid's own, unlike the tables read from
    // cell text.
    table.clear();
    for (int r = 0; r < grid.Rows(); ++r) {
        std::vector<std::string> row;
        row.reserve(static_cast<size_t>(grid.Cols()));
        for (int c = 0; c < grid.Cols(); ++c)
            row.push_back(grid.TextMatrix(r, c));
        table.push_back(std::move(row));
    }
}

namespace {

constexpr const char* kEngineerCellsWord = "typed";

} // namespace

std::string EngineerCellsText(const GridModel& grid, int firstRow, int firstCol)
{
    // The leading word is written even when no cell qualifies, so "no engineer cells" differs from
    // a text without such a list. With a start of row 1, column 1, grid cell (2,3) is written as
    // "2.3".
    std::string text = kEngineerCellsWord;
    for (int r = std::max(firstRow, 0); r < grid.Rows(); ++r)
        for (int c = std::max(firstCol, 0); c < grid.Cols(); ++c)
            if (grid.EngineerWrote(r, c))
                text += " " + std::to_string(r - firstRow + 1) + "." + std::to_string(c - firstCol + 1);
    return text;
}

bool HoldsEngineerCells(const std::string& text)
{
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    return text.rfind(kEngineerCellsWord, 0) == 0;
}

bool EngineerCellsName(const std::string& text, int row, int cell)
{
    if (!HoldsEngineerCells(text))
        return false;
    std::istringstream words(text.substr(std::string(kEngineerCellsWord).size()));
    std::string word;
    const std::string wanted = std::to_string(row) + "." + std::to_string(cell);
    while (words >> word)
        if (word == wanted)
            return true;
    return false;
}

bool MarkEngineerCells(GridModel& grid, const std::string& text, int firstRow, int firstCol)
{
    // Without the leading word the grid keeps its marks. With it, every cell from the start onward
    // is set one way or the other, so the word alone marks them all as Program.
    if (!HoldsEngineerCells(text))
        return false;
    for (int r = std::max(firstRow, 0); r < grid.Rows(); ++r)
        for (int c = std::max(firstCol, 0); c < grid.Cols(); ++c)
            grid.SetCellWriterAt(r, c,
                                 EngineerCellsName(text, r - firstRow + 1, c - firstCol + 1) ? CellWriter::Engineer
                                                                                               : CellWriter::Program);
    return true;
}
