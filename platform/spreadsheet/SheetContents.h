#pragma once
// The cells read from one sheet, gathered in any order, and turned into a
// table of texts that spans the used range: rows from the first (row 0, so
// rows above the data come out empty) to the last used one, columns from the
// first used column to the last.

#include <cstdint>
#include <string>
#include <vector>

class SheetContents {
public:
    // Largest table (rows x columns) a sheet may give; a sheet whose used
    // range is larger is refused rather than filling the memory.
    static constexpr std::uint64_t kMostTableCells = 10'000'000;

    // An empty text adds nothing: an empty cell does not widen the used range.
    void Add(std::uint32_t row, std::uint32_t column, std::string text);
    bool Empty() const { return m_cells.empty(); }

    // False with a reason when the used range is too large.
    bool ToTable(std::vector<std::vector<std::string>>& table, std::string& error);

private:
    struct ReadCell {
        std::uint32_t row, column;
        std::string text;
    };
    std::vector<ReadCell> m_cells;
    std::uint32_t m_lastRow = 0;
    std::uint32_t m_firstColumn = UINT32_MAX;
    std::uint32_t m_lastColumn = 0;
};
