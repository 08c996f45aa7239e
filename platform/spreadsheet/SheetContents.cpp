#include "platform/spreadsheet/SheetContents.h"

#include "base/LocaleFreeNumbers.h"

#include <algorithm>

void SheetContents::Add(std::uint32_t row, std::uint32_t column, std::string text, SheetCellKind kind) {
    if (text.empty())
        return;
    m_lastRow = std::max(m_lastRow, row);
    m_firstColumn = std::min(m_firstColumn, column);
    m_lastColumn = std::max(m_lastColumn, column);
    m_cells.push_back(ReadCell{row, column, std::move(text), kind});
}

bool SheetContents::ToTable(std::vector<std::vector<std::string>>& table, std::string& error) {
    table.clear();
    if (m_cells.empty())
        return true;
    const std::uint64_t rows = std::uint64_t{m_lastRow} + 1;
    const std::uint64_t columns = std::uint64_t{m_lastColumn} - m_firstColumn + 1;
    if (!CheckSize(rows, columns, error))
        return false;
    table.assign(rows, std::vector<std::string>(columns));
    for (ReadCell& cell : m_cells)
        table[cell.row][cell.column - m_firstColumn] = std::move(cell.text);
    m_cells.clear();
    return true;
}

bool SheetContents::ToCells(SheetCells& sheet, std::string& error) {
    sheet.cells.clear();
    sheet.firstColumn = 0;
    if (m_cells.empty())
        return true;
    const std::uint64_t rows = std::uint64_t{m_lastRow} + 1;
    const std::uint64_t columns = std::uint64_t{m_lastColumn} + 1;
    if (!CheckSize(rows, columns, error))
        return false;
    sheet.firstColumn = m_firstColumn;
    sheet.cells.assign(rows, std::vector<SheetCell>(columns));
    for (ReadCell& cell : m_cells)
        sheet.cells[cell.row][cell.column] = SheetCell{cell.kind, std::move(cell.text)};
    m_cells.clear();
    return true;
}

bool SheetContents::CheckSize(std::uint64_t rows, std::uint64_t columns, std::string& error) const {
    if (rows * columns <= kMostTableCells)
        return true;
    error = "The sheet's data is too large to read (" + FormatInt(static_cast<long long>(rows)) + " rows by " +
            FormatInt(static_cast<long long>(columns)) + " columns).";
    return false;
}
