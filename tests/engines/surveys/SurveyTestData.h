#pragma once
// Survey data for the wellpath tests: reference wells read from fixture files,
// and listings built from short tables of numbers.

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyStation.h"
#include "engines/surveys/SurveyTable.h"
#include "tests/support/Fixtures.h"

#include <cctype>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

// The numeric columns of a comma-separated fixture, comment ("#") and heading
// lines skipped.
inline std::vector<std::vector<double>> ReadSurveyFixture(const std::string& relative) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(ReadWholeFile(FixturePath(relative)));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#' || !(std::isdigit(static_cast<unsigned char>(line[0])) || line[0] == '-'))
            continue;
        std::vector<double> values;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ','))
            values.push_back(CAtof(field));
        rows.push_back(values);
    }
    return rows;
}

inline SurveyStation MakeStation(double md, double inclination, double azimuth) {
    SurveyStation s;
    s[kStationMd] = md;
    s[kStationInclination] = inclination;
    s[kStationAzimuth] = azimuth;
    return s;
}

// A listing with a heading row; each row holds texts for columns 1 (MD) on.
inline SurveyTable MakeSurveyTable(std::initializer_list<std::vector<std::string>> rows) {
    SurveyTable table;
    table.push_back({"", "MD", "Inc", "Azi", "TVD", "NS", "EW"});
    for (const auto& texts : rows) {
        SurveyTableRow row{FormatInt(static_cast<long long>(table.size()))};
        row.insert(row.end(), texts.begin(), texts.end());
        table.push_back(row);
    }
    return table;
}
