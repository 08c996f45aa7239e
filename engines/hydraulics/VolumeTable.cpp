/*
 * Holds a grid of cell texts and a parallel grid of grey flags, both sized once in the
 * constructor. Reads and writes outside the grid give an empty text, false or no effect, and the
 * heading merge relies on that.
 */
#include "engines/hydraulics/VolumeTable.h"

// Negative sizes count as 0. m_nCols must stay declared before the two grids, whose initialisers
// read it.
VolumeTable::VolumeTable(int rows, int cols)
    : m_nCols(cols < 0 ? 0 : cols),
      m_cells(static_cast<size_t>(rows < 0 ? 0 : rows), std::vector<std::string>(static_cast<size_t>(m_nCols))),
      m_grey(m_cells.size(), std::vector<bool>(static_cast<size_t>(m_nCols), false)) {}

const std::string& VolumeTable::Text(int row, int col) const {
    static const std::string empty;
    if (row < 0 || row >= Rows() || col < 0 || col >= m_nCols)
        return empty;
    return m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void VolumeTable::SetText(int row, int col, std::string text) {
    if (row < 0 || row >= Rows() || col < 0 || col >= m_nCols)
        return;
    m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)] = std::move(text);
}

bool VolumeTable::IsGrey(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= m_nCols)
        return false;
    return m_grey[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void VolumeTable::ShadeFromColumnOne() {
    for (auto& row : m_grey)
        for (size_t col = 1; col < row.size(); ++col)
            row[col] = true;
}

// Set the row's texts first: spans are worked out here and appended, so a second call adds them
// again. Texts A, A, B give one span, columns 0 to 1.
void VolumeTable::MergeEqualNeighbours(int row) {
    int first = 0;
    while (first < m_nCols) {
        int last = first;
        while (last + 1 < m_nCols && Text(row, last + 1) == Text(row, first))
            ++last;
        if (last > first && !Text(row, first).empty())
            m_headingSpans.push_back({row, first, last});
        first = last + 1;
    }
}
