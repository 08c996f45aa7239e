#pragma once
// One result table of the capacity and volume engine, ready for a grid window
// or a report: cell texts, which cells are grey (computed, read-only, shown
// centred), which neighbouring heading cells merge into one, how many heading
// rows are set off by a border line, and the totals row with the blue line
// above it.

#include <cstdint>
#include <string>
#include <vector>

struct TableHeadingSpan {
    int m_nRow = 0;
    int m_nFirstCol = 0;
    int m_nLastCol = 0;
};

class VolumeTable {
public:
    static constexpr std::uint32_t kGreyColor = 0xF0F0F0;
    static constexpr std::uint32_t kTotalsLineColor = 0xFF0000; // blue, stored red in the low byte
    static constexpr int kTotalsLineWidth = 2;                  // pixels

    VolumeTable(int rows = 0, int cols = 0);

    int Rows() const { return static_cast<int>(m_cells.size()); }
    int Cols() const { return m_nCols; }

    // "" / false outside the table; setters ignore cells outside it.
    const std::string& Text(int row, int col) const;
    void SetText(int row, int col, std::string text);
    bool IsGrey(int row, int col) const;
    // Shades every cell from column 1 on, as the engine's tables show them.
    void ShadeFromColumnOne();
    // Merges neighbouring cells of a row that hold the same non-empty text.
    void MergeEqualNeighbours(int row);

    const std::vector<TableHeadingSpan>& HeadingSpans() const { return m_headingSpans; }

    int m_nHeadingRows = 1; // rows above the data, set off by a border line
    int m_nTotalsRow = -1;  // -1 when the table has none

private:
    int m_nCols = 0;
    std::vector<std::vector<std::string>> m_cells;
    std::vector<std::vector<bool>> m_grey;
    std::vector<TableHeadingSpan> m_headingSpans;
};
