#pragma once
// Survey listings as the wellpath engine receives and returns them.
//
// SurveyTable: the texts of a survey listing, row 0 the headings; from row 1
// on, columns numbered like the survey grid: 1 MD, 2 inclination, 3 azimuth
// (degrees), 4 TVD, 5 north, 6 east. A row may be shorter than 7 texts; a
// missing text reads as empty. The last row may be the grid's empty entry row.
//
// NumericSurveyTable: the same numbering with numbers, 13 a row: [1] MD,
// [2] inclination, [3] azimuth, [4] TVD, [5] north, [6] east, [7] vertical
// section, [8] tool face, [9] dogleg severity, [10] build rate, [11] turn rate,
// [12] course length; [0] stays 0. Row 0 is a row of zeros, never a station.
// A row is a fixed array (NumericSurveyRow{} is all zeros), so a resampled
// well of 150,000 rows is one block of memory, not 150,000 small ones.

#include <array>
#include <string>
#include <vector>

using SurveyTableRow = std::vector<std::string>;
using SurveyTable = std::vector<SurveyTableRow>;

inline constexpr int kNumericSurveyColumns = 13;
using NumericSurveyRow = std::array<double, kNumericSurveyColumns>;
using NumericSurveyTable = std::vector<NumericSurveyRow>;

// Most rows a survey listing holds (the surveys page's limit).
inline constexpr int kMaxSurveyRows = 5000;

// Most rows or points a resampling makes: a 10,000,000 ft well at 10 ft
// steps. Beyond it a mistyped depth or step would exhaust memory.
inline constexpr double kMaxResampledRows = 1000000.0;

// The text of a cell of a listing; empty when the row is shorter.
inline const std::string& SurveyTableText(const SurveyTableRow& row, int column) {
    static const std::string kEmpty;
    return column >= 0 && static_cast<size_t>(column) < row.size() ? row[static_cast<size_t>(column)] : kEmpty;
}

// True when a row from 1 on holds an MD, an inclination and an azimuth: a
// listing that can be resampled (a new listing's tie-on row has no MD yet).
inline bool HasCompleteSurveyStation(const SurveyTable& table) {
    for (size_t r = 1; r < table.size(); ++r)
        if (!SurveyTableText(table[r], 1).empty() && !SurveyTableText(table[r], 2).empty() &&
            !SurveyTableText(table[r], 3).empty())
            return true;
    return false;
}
