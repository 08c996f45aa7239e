/*
 * Turns a comma-separated fixture into rows keyed by column name, which tests then read by row
 * index as text or as numbers parsed from that text.
 */
#include "tests/engines/hydraulics/ReferenceTable.h"

#include "base/LocaleFreeNumbers.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
// Empty cells between commas are kept but one after a final comma is not: "a,,b," gives "a", "",
// "b". Quotes have no special meaning.
std::vector<std::string> ReferenceCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    std::string cell;
    while (std::getline(stream, cell, ','))
        cells.push_back(cell);
    return cells;
}
} // namespace

ReferenceTable ReadReferenceTable(const std::string& fixture) {
    ReferenceTable table;
    std::stringstream stream(ReadWholeFile(FixturePath(fixture)));
    std::vector<std::string> columns;
    std::string line;
    while (std::getline(stream, line)) {
        // Stripped before the blank test, so a CRLF blank line is skipped too.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells = ReferenceCells(line);
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        std::map<std::string, std::string> row;
        // A short row lacks its last columns' keys; cells beyond the headings are dropped.
        for (size_t i = 0; i < columns.size() && i < cells.size(); ++i)
            row[columns[i]] = cells[i];
        table.rows.push_back(row);
    }
    EXPECT_FALSE(table.rows.empty()) << fixture;
    return table;
}

double ReferenceTable::Number(size_t row, const std::string& column) const {
    double value = 0.0;
    EXPECT_TRUE(ParseWholeDouble(Text(row, column), value)) << column;
    return value;
}

const std::string& ReferenceTable::Text(size_t row, const std::string& column) const {
    // Static because a reference to it outlives the call; a row past the end throws instead.
    static const std::string empty;
    auto found = rows.at(row).find(column);
    return found == rows.at(row).end() ? empty : found->second;
}
