#include "platform/spreadsheet/SheetContents.h"

#include "base/LocaleFreeNumbers.h"

#include <algorithm>

void SheetContents::Add(std::uint32_t row, std::uint32_t column, std::string text) {
    if (text.empty())
        return;
    m_lastRow = std::max(m_lastRow, row);
    m_firstColumn = std::min(m_firstColumn, column);
    m_lastColumn = std::max(m_lastColumn, column);
    m_cells.push_back(ReadCell{row, column, std::move(text)});
}

bool SheetContents::ToTable(std::vector<std::vector<std::string>>& table, std::string& error) {
    table.clear();
    if (m_cells.empty())
        return true;
    const std::uint64_t rows = std::uint64_t{m_lastRow} + 1;
    const std::uint64_t columns = std::uint64_t{m_lastColumn} - m_firstColumn + 1;
    if (rows * columns > kMostTableCells) {
        error = "The sheet's data is too large to read (" + FormatInt(static_cast<long long>(rows)) + " rows by " +
                FormatInt(static_cast<long long>(columns)) + " columns).";
        return false;
    }
    table.assign(rows, std::vector<std::string>(columns));
    for (ReadCell& cell : m_cells)
        table[cell.row][cell.column - m_firstColumn] = std::move(cell.text);
    m_cells.clear();
    return true;
}
