/*
 * Turns LAS text into curves, a NULL text and rows of string fields in one pass over the lines. A
 * "~" line sets the current section, which decides whether a line is split as a header or at
 * blanks as data. Wrapped data is gathered into steps by the curve count, so ~V and ~C have to
 * come before ~A. NULL values are emptied last, and a failed parse leaves the result empty.
 */
#include "base/LasText.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"

#include <string_view>
#include <utility>

namespace {

std::string LasTrimmed(std::string_view text) {
    std::size_t a = 0;
    std::size_t b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t'))
        ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t'))
        --b;
    return std::string(text.substr(a, b - a));
}

// Folds only ASCII a to z, so `upper` has to be given in capitals or nothing matches.
bool LasUpperEquals(const std::string& text, const char* upper) {
    std::string u = text;
    for (char& c : u)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return u == upper;
}

// A header line "MNEM.UNIT  VALUE : DESCRIPTION": its mnemonic, unit and
// value. The unit runs from the first dot to the first blank, so "KN.M"
// keeps its own dot; the description begins at the last colon.
void LasHeaderLine(const std::string& line, LasCurve& curve, std::string& value) {
    const std::size_t dot = line.find('.');
    const std::size_t colon = line.rfind(':');
    curve.mnemonic = LasTrimmed(std::string_view(line).substr(0, dot == std::string::npos ? line.size() : dot));
    curve.unit.clear();
    value.clear();
    if (dot == std::string::npos)
        return;
    std::size_t unitEnd = line.find_first_of(" \t", dot);
    // Without a blank before the last colon, the unit ends at that colon: "DEPT.M: 1 Depth" gives
    // unit "M" and an empty value. In "WRAP. YES : x" the blank right after the dot leaves the
    // unit empty and the value "YES".
    if (unitEnd == std::string::npos || (colon != std::string::npos && unitEnd > colon))
        unitEnd = colon == std::string::npos || colon < dot ? line.size() : colon;
    curve.unit = line.substr(dot + 1, unitEnd - dot - 1);
    const std::size_t valueEnd = colon == std::string::npos || colon < unitEnd ? line.size() : colon;
    value = LasTrimmed(std::string_view(line).substr(unitEnd, valueEnd - unitEnd));
}

void LasSplitAtBlanks(std::string_view line, std::vector<std::string>& fields) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            fields.emplace_back(line.substr(start, i - start));
    }
}

} // namespace

std::string LasCurveHeading(const LasCurve& curve) {
    return curve.unit.empty() ? curve.mnemonic : curve.mnemonic + " (" + curve.unit + ")";
}

bool ParseLasData(const std::string& text, LasData& data, std::string& error, std::size_t mostRows,
                  std::size_t mostCells) {
    data = LasData{};
    std::vector<std::string> lines;
    // The 1000 extra lines leave room for headers and comments. Wrapped files are counted here by
    // text lines, not by steps.
    if (!SplitTextLines(text, lines, mostRows + 1000)) {
        error = "Error: The file has too many lines to load";
        return false;
    }
    char section = 0;
    bool sawData = false;
    std::size_t cells = 0;
    std::vector<std::string> step; // a wrapped step being gathered
    for (const std::string& raw : lines) {
        const std::string line = LasTrimmed(raw);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '~') {
            // Clearing bit 0x20 makes an ASCII letter a capital, so "~a" and "~ASCII" both select
            // 'A'. A lone "~" gives 0, and the lines under it are ignored.
            section = line.size() > 1 ? static_cast<char>(line[1] & ~0x20) : 0;
            if (section == 'A' && !sawData) {
                sawData = true;
                // With no curves the step size could never equal the curve count, so no step would
                // ever be completed.
                if (data.wrapped && data.curves.empty()) {
                    error = "Error: The wrapped LAS file has no curves in its ~C section";
                    data = LasData{};
                    return false;
                }
            }
            continue;
        }
        LasCurve header;
        std::string value;
        if (section == 'V' || section == 'W' || section == 'C')
            LasHeaderLine(line, header, value);
        if (section == 'V' && LasUpperEquals(header.mnemonic, "WRAP"))
            data.wrapped = LasUpperEquals(value, "YES");
        else if (section == 'W' && LasUpperEquals(header.mnemonic, "NULL"))
            data.nullText = value;
        else if (section == 'C')
            data.curves.push_back(std::move(header));
        else if (section == 'A') {
            std::vector<std::string> fields;
            LasSplitAtBlanks(line, fields);
            // Each data line counts one more than its values: three values add 4.
            cells += fields.size() + 1;
            if (cells > mostCells) {
                error = "Error: The file has too many values to load";
                data = LasData{};
                return false;
            }
            if (!data.wrapped) {
                // Rows keep the number of fields their line has, which is not compared with the
                // curve count.
                data.rows.push_back(std::move(fields));
            } else {
                // A wrapped step is complete once it holds one value per curve.
                for (std::string& field : fields) {
                    // A step may end in the middle of a line: with 5 curves, lines of 3 and 4
                    // values complete one step and leave 2 values for the next. The clear
                    // afterwards gives the moved-from vector a known empty state.
                    step.push_back(std::move(field));
                    if (step.size() == data.curves.size())
                        data.rows.push_back(std::move(step)), step.clear();
                }
            }
            if (data.rows.size() > mostRows) {
                error = "Error: The file has too many lines to load";
                data = LasData{};
                return false;
            }
        }
    }
    if (!sawData) {
        data = LasData{};
        error = "Error: The file is not a LAS file (no ~A section)";
        return false;
    }
    if (!step.empty()) {
        const std::string depth = step.front();
        data = LasData{};
        error = "Error: The last step of the wrapped LAS file (at " + depth + ") holds " +
                FormatInt(static_cast<long long>(step.size())) + " values, not one per curve: the file is cut short";
        return false;
    }
    // NULL is compared as text, not as a number: with "-999.25" a field "-999.2500" stays. Doing
    // this after the loop lets it cover every row, wherever ~W stood.
    if (!data.nullText.empty())
        for (auto& row : data.rows)
            for (std::string& field : row)
                if (field == data.nullText)
                    field.clear();
    return true;
}
