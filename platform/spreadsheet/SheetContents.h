#pragma once
// The cells read from one sheet, gathered in any order, and turned into a
// table of texts that spans the used range: rows from the first (row 0, so
// rows above the data come out empty) to the last used one, columns from the
// first used column to the last.

#include <cstdint>
#include <string>
#include <vector>

// What a cell holds. Dates and times count as numbers (their serial numbers).
enum class SheetCellKind : std::uint8_t { Empty, Number, Text, Boolean };

// One cell of a sheet: its kind and its text (a number as the shortest text
// that reads back to the same value, a boolean as "TRUE" or "FALSE").
struct SheetCell {
    SheetCellKind kind = SheetCellKind::Empty;
    std::string text;
};

// A sheet's cells at their own places: row r, column c of the sheet is
// cells[r][c] (column A is 0), so columns left of the data are empty cells.
// Rows run from row 0 to the last used row, columns from A to the last used
// column; `firstColumn` is the first used column.
struct SheetCells {
    std::vector<std::vector<SheetCell>> cells;
    std::uint32_t firstColumn = 0;
};

class SheetContents {
public:
    // Largest table (rows x columns) a sheet may give; a sheet whose used
    // range is larger is refused rather than filling the memory.
    static constexpr std::uint64_t kMostTableCells = 10'000'000;

    // An empty text adds nothing: an empty cell does not widen the used range.
    void Add(std::uint32_t row, std::uint32_t column, std::string text, SheetCellKind kind = SheetCellKind::Text);
    bool Empty() const { return m_cells.empty(); }

    // False with a reason when the used range is too large.
    bool ToTable(std::vector<std::vector<std::string>>& table, std::string& error);
    // The cells with their kinds, at their own columns; the same size limit
    // counts the columns from A.
    bool ToCells(SheetCells& sheet, std::string& error);

private:
    struct ReadCell {
        std::uint32_t row, column;
        std::string text;
        SheetCellKind kind;
    };
    bool CheckSize(std::uint64_t rows, std::uint64_t columns, std::string& error) const;
    std::vector<ReadCell> m_cells;
    std::uint32_t m_lastRow = 0;
    std::uint32_t m_firstColumn = UINT32_MAX;
    std::uint32_t m_lastColumn = 0;
};
