#pragma once
// The casing-loads results file as the casing tests read it back: one row
// per line, split at the TABs (the TAB after the last field leaves no field
// of its own), the CR of each CRLF line end dropped.

#include "base/LocaleFreeNumbers.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> CasingResultRows(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}

// The row of a results file at an MD in ft (the file's unit), within half a
// foot; empty when there is none.
inline std::vector<std::string> CasingResultAtFeet(const std::vector<std::vector<std::string>>& rows, double ft) {
    for (size_t i = 1; i < rows.size(); ++i)
        if (!rows[i].empty() && std::fabs(CAtof(rows[i][0]) - ft) < 0.5)
            return rows[i];
    return {};
}

// A row's cell under a heading of the file's first row; empty when either is
// missing.
inline std::string CasingResultCell(const std::vector<std::vector<std::string>>& rows,
                                    const std::vector<std::string>& row, const std::string& heading) {
    for (size_t c = 0; !rows.empty() && c < rows[0].size(); ++c)
        if (rows[0][c] == heading)
            return c < row.size() ? row[c] : std::string();
    return {};
}
