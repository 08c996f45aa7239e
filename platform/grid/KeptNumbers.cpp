/*
 * Exact numbers are held beside the rounded texts that show them, in one ordered map, and a number
 * is handed out only while its place still shows the text it was kept with. Keys sort by address,
 * then index, row and cell, so the entries of one stored table stand together and the table
 * functions walk them from a lower bound until the address or index changes. A field's key is the
 * address of its string, so a string that moves in memory is no longer found under its new
 * address.
 */
#include "platform/grid/KeptNumbers.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridModel.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

const double* KeptNumbers::Find(const KeptPlace& place, const std::string& text) const {
    const auto found = m_numbers.find(place);
    // The pointer leads into the map itself and holds until that entry is erased or given another
    // value.
    return found != m_numbers.end() && found->second.text == text ? &found->second.value : nullptr;
}

double KeptNumbers::Number(const std::string& field) const {
    const double* kept = FieldValue(field);
    return kept ? *kept : CAtof(field);
}

std::string KeptNumbers::WorkingText(const std::string& field) const {
    const double* kept = FieldValue(field);
    return kept ? FormatShortest(*kept) : field;
}

std::vector<std::vector<std::string>> KeptNumbers::WorkingRows(const std::vector<std::vector<std::string>>& rows) const {
    std::vector<std::vector<std::string>> working;
    working.reserve(rows.size());
    for (const std::vector<std::string>& row : rows)
        working.push_back(WorkingTexts(row));
    return working;
}

KeptNumber* KeptNumbers::Entry(const KeptPlace& place) {
    const auto found = m_numbers.find(place);
    return found == m_numbers.end() ? nullptr : &found->second;
}

void KeptNumbers::CopyField(const std::string& from, const std::string& to) {
    // Erased first, so that `to` does not go on showing an old number when `from` has none or
    // shows another text.
    m_numbers.erase(FieldPlace(to));
    const auto found = m_numbers.find(FieldPlace(from));
    if (found != m_numbers.end() && found->second.text == to)
        m_numbers[FieldPlace(to)] = found->second;
}

std::map<KeptPlace, KeptNumber>::const_iterator KeptNumbers::TableBegin(const KeptPlace& table) const {
    // INT_MIN sorts before any row or cell, so the bound is the first entry of the table whatever
    // its row.
    return m_numbers.lower_bound({table.place, table.index, INT_MIN, INT_MIN});
}

void KeptNumbers::TableToGrid(const KeptPlace& table, const std::string& stored, GridModel& grid, int firstRow,
                              int firstCol) const {
    // The texts go in first, because the loop below puts a number behind a cell only if the grid
    // shows its kept text.
    CellTextToGridAt(grid, stored, firstRow, firstCol);
    for (auto it = TableBegin(table); it != m_numbers.end() && it->first.place == table.place &&
                                      it->first.index == table.index;
         ++it) {
        // Table rows and cells count from 1: with firstRow 2, table row 3 lands in grid row 2 + 3
        // - 1 = 4.
        const int row = firstRow + it->first.row - 1, col = firstCol + it->first.cell - 1;
        if (it->first.row >= 1 && it->first.cell >= 1 && row < grid.Rows() && col < grid.Cols() &&
            grid.TextMatrix(row, col) == it->second.text)
            grid.SetValueMatrix(row, col, it->second.value, it->second.text);
    }
}

void KeptNumbers::ForgetTable(const KeptPlace& table) {
    auto it = m_numbers.lower_bound({table.place, table.index, INT_MIN, INT_MIN});
    // erase returns the following entry, which keeps the walk valid while its own entry goes.
    while (it != m_numbers.end() && it->first.place == table.place && it->first.index == table.index)
        it = m_numbers.erase(it);
}

void KeptNumbers::GridToTable(const GridModel& grid, int firstRow, int firstCol, const KeptPlace& table,
                              std::string& stored) {
    GridToCellText(stored, grid, firstRow, firstCol);
    // What the table kept before: a number kept again keeps what it was
    // typed as, so that converting it back still gives the typed text.
    std::vector<std::pair<KeptPlace, KeptNumber>> before;
    for (auto it = TableBegin(table);
         it != m_numbers.end() && it->first.place == table.place && it->first.index == table.index; ++it)
        before.emplace_back(*it);
    // Forgotten only after the copy above, so cells that no longer have a number in the grid end
    // with none here.
    ForgetTable(table);
    for (int r = std::max(firstRow, 0); r < grid.Rows(); ++r)
        for (int c = std::max(firstCol, 0); c < grid.Cols(); ++c) {
            const double* value = grid.ValueMatrix(r, c);
            if (!value)
                continue;
            // The inverse of TableToGrid's offsets: with firstRow 2, grid row 4 becomes table row
            // 4 - 2 + 1 = 3.
            const KeptPlace place{table.place, table.index, r - firstRow + 1, c - firstCol + 1};
            KeptNumber number{grid.TextMatrix(r, c), *value, grid.TextMatrix(r, c), *value, false};
            // KeptPlace has only operator<, so two places are equal when neither sorts before the
            // other. The value must match exactly too; a changed number takes its shown text as
            // the typed one.
            for (const auto& [oldPlace, old] : before)
                if (!(oldPlace < place) && !(place < oldPlace) && old.value == *value) {
                    number.typedText = old.typedText;
                    number.typedValue = old.typedValue;
                }
            m_numbers[place] = std::move(number);
        }
}

namespace {

// The entries of a list's tables re-indexed by `index(old)`; a negative
// index drops the entry.
template <typename Index>
void Reindex(std::map<KeptPlace, KeptNumber>& numbers, const void* list, Index&& index) {
    // The entries are all taken out before any goes back. Moved one at a time, table 1 becoming 2
    // would overwrite the entries of table 2 that had not moved yet.
    std::vector<std::pair<KeptPlace, KeptNumber>> moved;
    auto it = numbers.lower_bound({list, INT_MIN, INT_MIN, INT_MIN});
    while (it != numbers.end() && it->first.place == list) {
        moved.emplace_back(*it);
        it = numbers.erase(it);
    }
    for (auto& [place, number] : moved) {
        place.index = index(place.index);
        if (place.index >= 0)
            numbers[place] = std::move(number);
    }
}

} // namespace

void KeptNumbers::InsertTable(const void* list, int at) {
    Reindex(m_numbers, list, [at](int index) { return index >= at ? index + 1 : index; });
}

void KeptNumbers::EraseTables(const void* list, int first, int last) {
    // With tables 2 to 3 erased, 1 stays 1, 2 and 3 give -1 and are dropped, and 4 becomes 4 - (3
    // - 2 + 1) = 2.
    Reindex(m_numbers, list,
            [first, last](int index) { return index < first ? index : index <= last ? -1 : index - (last - first + 1); });
}

GridStringTable KeptNumbers::WorkingTable(const KeptPlace& table, const std::string& stored, int& rowCount) const {
    GridStringTable cells;
    CellTextToTable(cells, stored, rowCount);
    for (auto it = TableBegin(table);
         it != m_numbers.end() && it->first.place == table.place && it->first.index == table.index; ++it) {
        // A negative row or cell turns into a huge size_t here; the tests for at least 1 below
        // keep it from being used.
        const size_t row = static_cast<size_t>(it->first.row), cell = static_cast<size_t>(it->first.cell);
        if (it->first.row >= 1 && it->first.cell >= 1 && row < cells.size() && cell < cells[row].size() &&
            cells[row][cell] == it->second.text)
            cells[row][cell] = FormatShortest(it->second.value);
    }
    return cells;
}

void GridToWorkingTable(const GridModel& grid, GridStringTable& table) {
    GridToStringTable(grid, table);
    // Indexes the table by the grid's own rows and columns, so GridToStringTable must have given
    // it a place for each cell that holds a number.
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            if (const double* value = grid.ValueMatrix(r, c))
                table[static_cast<size_t>(r)][static_cast<size_t>(c)] = FormatShortest(*value);
}

GridStringTable GridWorkingTable(const GridModel& grid) {
    GridStringTable table;
    GridToWorkingTable(grid, table);
    return table;
}
