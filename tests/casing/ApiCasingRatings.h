#pragma once
// The API casing ratings of the reference table (API Bull 5C3), one row per
// casing, as the casing tests compare them: the texts of each line's ten
// fields (od_in, weight_ppf, wall_in, grade, yp_psi, d_over_t,
// collapse_regime, collapse_psi, burst_psi, body_yield_klbf).

#include "tests/support/Fixtures.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> ApiCasingRatings() {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(FixturePath("casing/api_casing_ratings.csv"));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#' || line.rfind("od_in", 0) == 0)
            continue;
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}
