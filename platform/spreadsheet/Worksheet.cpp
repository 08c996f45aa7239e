#include "platform/spreadsheet/Worksheet.h"

#include "base/LocaleFreeNumbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

bool WorksheetRangesOverlap(const Worksheet::Range& a, const Worksheet::Range& b) {
    return a.firstRow <= b.lastRow && b.firstRow <= a.lastRow && a.firstColumn <= b.lastColumn &&
           b.firstColumn <= a.lastColumn;
}

// Adds or removes `value` in a sorted list.
void WorksheetToggleSorted(std::vector<int>& list, int value, bool on) {
    auto it = std::lower_bound(list.begin(), list.end(), value);
    bool present = it != list.end() && *it == value;
    if (on && !present)
        list.insert(it, value);
    else if (!on && present)
        list.erase(it);
}

// The range with its corners in order; nothing when it leaves the sheet.
std::optional<Worksheet::Range> WorksheetOrderedRange(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    if (firstRow > lastRow)
        std::swap(firstRow, lastRow);
    if (firstColumn > lastColumn)
        std::swap(firstColumn, lastColumn);
    if (firstRow < 0 || lastRow >= Worksheet::kMaxRows || firstColumn < 0 || lastColumn >= Worksheet::kMaxColumns)
        return std::nullopt;
    return Worksheet::Range{firstRow, lastRow, firstColumn, lastColumn};
}

} // namespace

Worksheet::Worksheet(std::string name) : m_strName(std::move(name)) {}

bool Worksheet::InSheet(int row, int column) {
    return row >= 0 && row < kMaxRows && column >= 0 && column < kMaxColumns;
}

Worksheet::Cell* Worksheet::CellForWrite(int row, int column) {
    if (!InSheet(row, column))
        return nullptr;
    if (static_cast<size_t>(row) >= m_rows.size())
        m_rows.resize(static_cast<size_t>(row) + 1);
    auto& cells = m_rows[static_cast<size_t>(row)];
    if (static_cast<size_t>(column) >= cells.size())
        cells.resize(static_cast<size_t>(column) + 1);
    return &cells[static_cast<size_t>(column)];
}

const Worksheet::Cell* Worksheet::CellAt(int row, int column) const {
    if (!InSheet(row, column) || static_cast<size_t>(row) >= m_rows.size())
        return nullptr;
    const auto& cells = m_rows[static_cast<size_t>(row)];
    if (static_cast<size_t>(column) >= cells.size())
        return nullptr;
    return &cells[static_cast<size_t>(column)];
}

bool Worksheet::WriteText(int row, int column, const std::string& text, const CellFormat* format) {
    Cell* cell = CellForWrite(row, column);
    if (!cell)
        return false;
    cell->kind = Cell::Kind::Text;
    cell->text = text;
    cell->number = 0.0;
    cell->format = format;
    return true;
}

bool Worksheet::WriteNumber(int row, int column, double value, const CellFormat* format) {
    if (!std::isfinite(value)) // a workbook cannot hold infinity or NaN: show the number error instead
        return WriteText(row, column, "#NUM!", format);
    Cell* cell = CellForWrite(row, column);
    if (!cell)
        return false;
    cell->kind = Cell::Kind::Number;
    cell->number = value;
    cell->text.clear();
    cell->format = format;
    return true;
}

bool Worksheet::WriteNumberOrText(int row, int column, const std::string& text, const CellFormat* format) {
    double value = 0.0;
    if (ParseWholeDouble(text, value))
        return WriteNumber(row, column, value, format);
    return WriteText(row, column, text, format);
}

bool Worksheet::WriteTextKeepingFormat(int row, int column, const std::string& text) {
    const Cell* cell = CellAt(row, column);
    return WriteText(row, column, text, cell ? cell->format : nullptr);
}

bool Worksheet::WriteNumberKeepingFormat(int row, int column, double value) {
    const Cell* cell = CellAt(row, column);
    return WriteNumber(row, column, value, cell ? cell->format : nullptr);
}

bool Worksheet::SetCellFormat(int row, int column, const CellFormat* format) {
    Cell* cell = CellForWrite(row, column);
    if (!cell)
        return false;
    cell->format = format;
    return true;
}

bool Worksheet::SetColumnWidth(int firstColumn, int lastColumn, double width, bool hidden) {
    if (firstColumn > lastColumn)
        std::swap(firstColumn, lastColumn);
    if (firstColumn < 0 || lastColumn >= kMaxColumns || !std::isfinite(width))
        return false;
    if (static_cast<size_t>(lastColumn) >= m_columns.size())
        m_columns.resize(static_cast<size_t>(lastColumn) + 1);
    for (int c = firstColumn; c <= lastColumn; ++c) {
        ColumnSetting& setting = m_columns[static_cast<size_t>(c)];
        setting.set = true;
        setting.hidden = hidden;
        if (width < 0) {
            setting.fitToContents = true;
        } else {
            setting.fitToContents = false;
            setting.width = std::min(width, 255.0);
        }
    }
    return true;
}

bool Worksheet::SetRowHeight(int row, double height, bool hidden) {
    if (row < 0 || row >= kMaxRows || !std::isfinite(height) || height < 0 || height > 409)
        return false;
    auto it = std::lower_bound(m_rowSettings.begin(), m_rowSettings.end(), row,
                               [](const auto& entry, int r) { return entry.first < r; });
    if (it != m_rowSettings.end() && it->first == row)
        it->second = RowSetting{height, hidden};
    else
        m_rowSettings.insert(it, {row, RowSetting{height, hidden}});
    return true;
}

bool Worksheet::Merge(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    auto range = WorksheetOrderedRange(firstRow, lastRow, firstColumn, lastColumn);
    if (!range || (range->firstRow == range->lastRow && range->firstColumn == range->lastColumn))
        return false;
    for (const Range& other : m_merged)
        if (WorksheetRangesOverlap(*range, other))
            return false;
    m_merged.push_back(*range);
    return true;
}

bool Worksheet::PlacePicture(int row, int column, int pictureId, double scale, int xOffset, int yOffset,
                             PicturePosition position) {
    if (!InSheet(row, column) || pictureId < 0 || !std::isfinite(scale) || scale <= 0)
        return false;
    m_pictures.push_back(PlacedPicture{row, column, pictureId, scale, xOffset, yOffset, position});
    return true;
}

bool Worksheet::SetRowPageBreak(int row, bool on) {
    if (row <= 0 || row >= kMaxRows) // a page cannot break before the first row
        return false;
    WorksheetToggleSorted(m_rowBreaks, row, on);
    return true;
}

bool Worksheet::SetColumnPageBreak(int column, bool on) {
    if (column <= 0 || column >= kMaxColumns)
        return false;
    WorksheetToggleSorted(m_columnBreaks, column, on);
    return true;
}

int Worksheet::LastUsedColumn() const {
    size_t widest = 0;
    for (const auto& cells : m_rows)
        widest = std::max(widest, cells.size());
    return static_cast<int>(widest) - 1;
}

void Worksheet::FitToPages(int wide, int tall) {
    m_bFitToPages = true;
    m_nFitWide = std::clamp(wide, 0, 32767);
    m_nFitTall = std::clamp(tall, 0, 32767);
}

bool Worksheet::SetPrintArea(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    auto range = WorksheetOrderedRange(firstRow, lastRow, firstColumn, lastColumn);
    if (!range)
        return false;
    m_bHasPrintArea = true;
    m_printArea = *range;
    return true;
}

bool Worksheet::SetPrintZoom(int percent) {
    if (percent < 10 || percent > 400)
        return false;
    m_nPrintZoom = percent;
    return true;
}

bool Worksheet::SetHeader(const std::string& text, double margin) {
    if (text.size() > 255 || !std::isfinite(margin) || margin < 0)
        return false;
    m_header = HeaderFooter{text, margin};
    return true;
}

bool Worksheet::SetFooter(const std::string& text, double margin) {
    if (text.size() > 255 || !std::isfinite(margin) || margin < 0)
        return false;
    m_footer = HeaderFooter{text, margin};
    return true;
}
