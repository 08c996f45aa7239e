#include "base/DelimitedText.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

struct FieldSpan {
    std::size_t start = 0; // from the start of the row's line
    std::size_t end = 0;
};

char SeparatorChar(FieldSeparator separator) {
    switch (separator) {
    case FieldSeparator::Tab:
        return '\t';
    case FieldSeparator::Comma:
        return ',';
    case FieldSeparator::Semicolon:
        return ';';
    case FieldSeparator::Blanks:
        return ' ';
    }
    return '\t';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The field without the blanks (and stray carriage returns) around it.
std::string TrimmedField(const std::string& field) {
    auto edge = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t a = 0;
    std::size_t b = field.size();
    while (a < b && edge(field[a]))
        ++a;
    while (b > a && edge(field[b - 1]))
        --b;
    return field.substr(a, b - a);
}

// Whether `pos` ends a line: its LF, the CR of its CRLF, or the text's end.
bool AtLineEnd(const std::string& text, std::size_t pos) {
    return pos >= text.size() || text[pos] == '\n' ||
           (text[pos] == '\r' && (pos + 1 == text.size() || text[pos + 1] == '\n'));
}

bool EndsField(const std::string& text, std::size_t pos, FieldSeparator separator) {
    if (AtLineEnd(text, pos))
        return true;
    return separator == FieldSeparator::Blanks ? IsBlank(text[pos]) : text[pos] == SeparatorChar(separator);
}

// One field from `pos` (at its first character); returns where it ends.
// A field opening with a double quote (not in TAB text) runs to the closing
// quote, "" standing for one quote; what follows the closing quote up to the
// separator is kept; an unclosed quote takes the rest of the text.
std::size_t ReadField(const std::string& text, std::size_t pos, FieldSeparator separator, std::string& field) {
    field.clear();
    // "1000, \"1,026.56\"": blanks before an opening quote are no part of the field.
    std::size_t opening = pos;
    while (separator != FieldSeparator::Tab && opening < text.size() && text[opening] == ' ')
        ++opening;
    if (separator != FieldSeparator::Tab && opening < text.size() && text[opening] == '"') {
        pos = opening + 1;
        for (;;) {
            const std::size_t quote = text.find('"', pos);
            if (quote == std::string::npos) {
                field.append(text, pos, std::string::npos);
                return text.size();
            }
            field.append(text, pos, quote - pos);
            pos = quote + 1;
            if (pos < text.size() && text[pos] == '"') {
                field += '"';
                ++pos;
                continue;
            }
            break;
        }
    }
    std::size_t end = pos;
    while (!EndsField(text, end, separator))
        ++end;
    field.append(text, pos, end - pos);
    return end;
}

// One row from `start`; returns the start of the next. `spans` gets each
// field's place in the line (blank-separated text).
std::size_t ReadRow(const std::string& text, std::size_t start, FieldSeparator separator,
                    std::vector<std::string>& fields, std::vector<FieldSpan>& spans, bool* separated = nullptr) {
    fields.clear();
    spans.clear();
    if (separated)
        *separated = false;
    std::size_t pos = start;
    const bool blanks = separator == FieldSeparator::Blanks;
    for (;;) {
        if (blanks)
            while (pos < text.size() && IsBlank(text[pos]))
                ++pos;
        if (AtLineEnd(text, pos))
            break;
        std::string field;
        const std::size_t fieldStart = pos;
        pos = ReadField(text, pos, separator, field);
        // "1000, 12.5, 45": the blanks after a comma or semicolon are no
        // part of the value.
        if (separator == FieldSeparator::Comma || separator == FieldSeparator::Semicolon)
            field = TrimmedField(field);
        fields.push_back(std::move(field));
        spans.push_back({fieldStart - start, pos - start});
        if (!blanks && pos < text.size() && text[pos] == SeparatorChar(separator)) {
            ++pos;
            if (separated)
                *separated = true;
        }
    }
    const std::size_t lineEnd = text.find('\n', pos);
    return lineEnd == std::string::npos ? text.size() : lineEnd + 1;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The whole text one number ("-12.5", "1e3"), nothing before or after it.
bool IsNumberText(const std::string& text) {
    double value = 0.0;
    return !text.empty() && ParseWholeDouble(text, value);
}

// "1026,56" or "-0,5": digits, one comma, digits, nothing else.
bool LooksDecimalComma(const std::string& field) {
    const std::size_t comma = field.find(',');
    if (comma == std::string::npos || field.find(',', comma + 1) != std::string::npos)
        return false;
    const std::size_t first = !field.empty() && (field[0] == '-' || field[0] == '+') ? 1 : 0;
    if (comma == first || comma + 1 == field.size())
        return false;
    for (std::size_t i = first; i < field.size(); ++i)
        if (i != comma && !IsDigit(field[i]))
            return false;
    return true;
}

bool HoldsDecimalPoint(const std::string& field) {
    for (std::size_t i = 1; i + 1 < field.size(); ++i)
        if (field[i] == '.' && IsDigit(field[i - 1]) && IsDigit(field[i + 1]))
            return true;
    return false;
}

// A number field as a number text: without thousands separators, or with
// its decimal comma made a point. Any other field stays as it is.
void NormaliseNumberField(std::string& field, bool decimalComma) {
    if (field.find(',') == std::string::npos)
        return;
    std::string number = TrimmedField(field);
    if (decimalComma && LooksDecimalComma(number)) {
        std::replace(number.begin(), number.end(), ',', '.');
        field = number;
        return;
    }
    if (!decimalComma && RemoveThousandsSeparators(number) && IsNumberText(number))
        field = number;
}

// Places the fields of a short row of a blank-separated text under the
// columns of the full rows: each field must overlap exactly one column's
// extent, each a later column than the field before. False when it cannot.
bool PlaceUnderColumns(std::vector<std::string>& fields, const std::vector<FieldSpan>& spans,
                       const std::vector<FieldSpan>& columns) {
    std::vector<std::string> placed(columns.size());
    std::vector<std::size_t> from(columns.size(), fields.size());
    int last = -1;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        int found = -1;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            if (spans[f].start < columns[k].end && columns[k].start < spans[f].end) {
                if (found >= 0)
                    return false;
                found = static_cast<int>(k);
            }
        }
        if (found <= last)
            return false;
        from[static_cast<std::size_t>(found)] = f;
        last = found;
    }
    // Only a row placed whole is changed.
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (from[k] < fields.size())
            placed[k] = std::move(fields[from[k]]);
    fields = std::move(placed);
    return true;
}

} // namespace

FieldSeparator DetectFieldSeparator(const std::string& text, FieldSeparator chosen) {
    constexpr std::array<FieldSeparator, 4> kOrder{FieldSeparator::Tab, FieldSeparator::Semicolon,
                                                   FieldSeparator::Comma, FieldSeparator::Blanks};
    // The first few hundred rows tell the form of the file.
    constexpr int kRowsLooked = 400;
    std::array<int, 4> split{};  // rows of two fields or more
    std::array<int, 4> values{}; // such rows, most of whose fields are numbers
    int holding = 0;
    std::vector<std::string> fields;
    std::vector<FieldSpan> spans;
    for (std::size_t k = 0; k < kOrder.size(); ++k) {
        std::size_t start = 0;
        int rows = 0;
        while (start < text.size() && rows < kRowsLooked) {
            bool separated = false;
            start = ReadRow(text, start, kOrder[k], fields, spans, &separated);
            // A row of blanks only holds nothing in any form.
            const bool empty = fields.empty() || (fields.size() == 1 && TrimmedField(fields[0]).empty());
            if (empty)
                continue;
            ++rows;
            // A TAB, semicolon or comma that ends a line (as some programs
            // write one after every field) names the separator too.
            if (fields.size() < 2) {
                split[k] += separated ? 1 : 0;
                continue;
            }
            ++split[k];
            std::size_t numbers = 0;
            for (std::string& field : fields) {
                std::string number = TrimmedField(field);
                if (kOrder[k] == FieldSeparator::Semicolon && LooksDecimalComma(number))
                    number.replace(number.find(','), 1, ".");
                numbers += RemoveThousandsSeparators(number) && IsNumberText(number) ? 1 : 0;
            }
            if (2 * numbers > fields.size())
                ++values[k];
        }
        holding = std::max(holding, rows);
    }
    auto splitsMost = [&](FieldSeparator separator) {
        const std::size_t k =
            static_cast<std::size_t>(std::find(kOrder.begin(), kOrder.end(), separator) - kOrder.begin());
        return holding > 0 && 2 * split[k] > holding;
    };
    auto valuesOf = [&](FieldSeparator separator) {
        return values[static_cast<std::size_t>(std::find(kOrder.begin(), kOrder.end(), separator) - kOrder.begin())];
    };
    // The form chosen holds when it splits most lines; but a comma file
    // whose lines split at semicolons into more rows of numbers is a
    // semicolon file with decimal commas.
    if (chosen == FieldSeparator::Comma && splitsMost(FieldSeparator::Semicolon) &&
        valuesOf(FieldSeparator::Semicolon) > valuesOf(FieldSeparator::Comma))
        return FieldSeparator::Semicolon;
    if (chosen != FieldSeparator::Blanks && splitsMost(chosen))
        return chosen;
    // Otherwise the lines of values decide: the separator that makes the
    // most lines rows of numbers (the earlier in the order on a tie). A text
    // without such lines goes by the rows of two fields or more.
    std::size_t best = 0;
    for (std::size_t k = 1; k < kOrder.size(); ++k)
        if (values[k] > values[best])
            best = k;
    if (values[best] > 0)
        return kOrder[best];
    if (splitsMost(chosen))
        return chosen;
    for (FieldSeparator separator : kOrder)
        if (splitsMost(separator))
            return separator;
    return chosen;
}

bool ReadDelimitedText(const std::string& text, FieldSeparator chosen, DelimitedTable& table, std::size_t mostRows,
                       std::size_t mostCells, std::string& error) {
    table = DelimitedTable{};
    table.separator = DetectFieldSeparator(text, chosen);
    const bool blanks = table.separator == FieldSeparator::Blanks;
    std::vector<std::vector<FieldSpan>> rowSpans;
    std::vector<std::string> fields;
    std::vector<FieldSpan> spans;
    std::size_t cells = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        if (table.rows.size() >= mostRows) {
            table = DelimitedTable{};
            error = "Error: The file has too many lines to load";
            return false;
        }
        start = ReadRow(text, start, table.separator, fields, spans);
        cells += fields.size() + 1;
        if (cells > mostCells) {
            table = DelimitedTable{};
            error = "Error: The file has too many values to load";
            return false;
        }
        table.rows.push_back(std::move(fields));
        fields = {};
        if (blanks)
            rowSpans.push_back(spans);
    }

    // A semicolon file whose numbers hold no decimal point but decimal commas
    // was written where the comma is the decimal mark.
    bool decimalComma = false;
    if (table.separator == FieldSeparator::Semicolon) {
        bool point = false;
        for (const auto& row : table.rows)
            for (const std::string& field : row) {
                point = point || HoldsDecimalPoint(field);
                decimalComma = decimalComma || LooksDecimalComma(TrimmedField(field));
            }
        decimalComma = decimalComma && !point;
    }
    for (auto& row : table.rows)
        for (std::string& field : row)
            NormaliseNumberField(field, decimalComma);

    if (blanks) {
        // The usual field count of the rows that hold two or more, and the
        // extent of each column over the rows that have it.
        // Rows of numbers only tell the columns best: a heading line of as
        // many words would stretch a column over its neighbour.
        std::vector<bool> numbers(table.rows.size(), false);
        bool anyNumbers = false;
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            bool all = table.rows[r].size() >= 2;
            for (const std::string& field : table.rows[r])
                all = all && IsNumberText(field);
            numbers[r] = all;
            anyNumbers = anyNumbers || all;
        }
        auto telling = [&](std::size_t r) { return table.rows[r].size() >= 2 && (!anyNumbers || numbers[r]); };
        std::map<std::size_t, int> counts;
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            if (telling(r))
                ++counts[table.rows[r].size()];
        std::size_t usual = 0;
        int most = 0;
        for (const auto& [count, rows] : counts)
            if (rows >= most) { // a tie goes to the longer rows: a short row lacks a value
                most = rows;
                usual = count;
            }
        std::vector<FieldSpan> columns(usual, FieldSpan{std::string::npos, 0});
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            if (table.rows[r].size() != usual || !telling(r))
                continue;
            for (std::size_t k = 0; k < usual; ++k) {
                columns[k].start = std::min(columns[k].start, rowSpans[r][k].start);
                columns[k].end = std::max(columns[k].end, rowSpans[r][k].end);
            }
        }
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            auto& row = table.rows[r];
            if (row.size() >= 2 && row.size() < usual && !PlaceUnderColumns(row, rowSpans[r], columns))
                table.misaligned.push_back(static_cast<int>(r));
        }
    }
    return true;
}
