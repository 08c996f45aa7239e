#pragma once
// Reads the published reference tables under tests/fixtures/: comma-separated
// text whose "#" lines are comments and whose first other line names the
// columns.

#include <map>
#include <string>
#include <vector>

struct ReferenceTable {
    std::vector<std::map<std::string, std::string>> rows;

    double Number(size_t row, const std::string& column) const;
    const std::string& Text(size_t row, const std::string& column) const;
};

ReferenceTable ReadReferenceTable(const std::string& fixture);
