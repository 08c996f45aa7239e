#include "input/DrillingDataFiles.h"

#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextFiles.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

const char* const kDrillingDataOpenFilter =
    "Tab Delimited (*.txt)|*.txt|Space delimited (*.txt)|*.txt|Comma Delimited (*.csv)|*.csv|"
    "Excel 2003 File (*.xls)|*.xls|Excel 2007 File (*.xlsx)|*.xlsx|LAS File (*.las)|*.las||";
const char* const kDrillingDataExportFilter =
    "Tab Delimited (*.txt)|*.txt|Space delimited (*.txt)|*.txt|Comma Delimited (*.csv)|*.csv|"
    "Excel 2007 File (*.xlsx)|*.xlsx|LAS File (*.las)|*.las||";

namespace {

// A rig log of a few months at one-second sampling stays well inside these;
// anything larger is refused before it is held in memory.
constexpr std::size_t kLargestDataFile = 512u * 1024u * 1024u;
constexpr std::size_t kMostDataLines = 5'000'000;
constexpr std::size_t kMostDataCells = 60'000'000;
constexpr const char* kLasNull = "-999.25";

bool DrillingFileBytes(const std::string& path, std::string& bytes, std::string& error) {
    const FileReadStatus status = ReadRegularFile(path, bytes, kLargestDataFile);
    if (status == FileReadStatus::TooLarge) {
        error = "Error: The file is too large to load (more than 512 MB)";
        return false;
    }
    if (status != FileReadStatus::Read) {
        error = "Error: Could not open file " + path;
        return false;
    }
    return true;
}

bool DrillingFileLines(const std::string& path, std::vector<std::string>& lines, std::string& error) {
    std::string bytes;
    if (!DrillingFileBytes(path, bytes, error))
        return false;
    if (!SplitTextLines(FileBytesToUtf8(bytes), lines, kMostDataLines)) {
        error = "Error: The file has too many lines to load";
        return false;
    }
    return true;
}

void SplitAtBlanks(std::string_view line, std::vector<std::string>& fields) {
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

std::string Trimmed(std::string_view text) {
    std::size_t a = 0;
    std::size_t b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t'))
        ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t'))
        --b;
    return std::string(text.substr(a, b - a));
}

// A header line "MNEM.UNIT  VALUE : DESCRIPTION": its mnemonic and value.
void LasHeaderLine(const std::string& line, std::string& mnemonic, std::string& value) {
    const std::size_t dot = line.find('.');
    const std::size_t colon = line.rfind(':');
    mnemonic = Trimmed(std::string_view(line).substr(0, dot == std::string::npos ? line.size() : dot));
    value.clear();
    if (dot == std::string::npos)
        return;
    // The unit runs from the dot to the first blank.
    std::size_t unitEnd = line.find_first_of(" \t", dot);
    if (unitEnd == std::string::npos || (colon != std::string::npos && unitEnd > colon))
        unitEnd = colon == std::string::npos ? line.size() : colon;
    const std::size_t valueEnd = colon == std::string::npos || colon < unitEnd ? line.size() : colon;
    value = Trimmed(std::string_view(line).substr(unitEnd, valueEnd - unitEnd));
}

bool UpperEquals(const std::string& text, const char* upper) {
    std::string u = text;
    for (char& c : u)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return u == upper;
}

// Appends a row while the table stays within what can be held; `cells`
// counts the cells so far. A file with more empties the table.
bool AddDataRow(TextRows& table, std::vector<std::string> fields, std::size_t& cells, std::string& error) {
    cells += fields.size() + 1;
    if (cells > kMostDataCells) {
        table.clear();
        error = "Error: The file has too many values to load";
        return false;
    }
    table.push_back(std::move(fields));
    return true;
}

// Whether `pos` is at the end of a line: its LF, the CR of its CRLF, or the
// end of the text (a CR just before it included).
bool AtDelimitedLineEnd(const std::string& text, std::size_t pos) {
    return pos >= text.size() || text[pos] == '\n' ||
           (text[pos] == '\r' && (pos + 1 == text.size() || text[pos + 1] == '\n'));
}

// One field of a delimited line from `pos` into `field`; returns where it
// ends (at its separator or the line end). With `quotes`, a field opening
// with a double quote runs to the closing quote, separators and line breaks
// included, "" standing for one quote (as spreadsheets write CSV); what
// follows the closing quote up to the separator is kept as it stands, and an
// unclosed quote takes the rest of the text.
std::size_t DelimitedField(const std::string& text, std::size_t pos, char separator, bool quotes, std::string& field) {
    field.clear();
    if (quotes && pos < text.size() && text[pos] == '"') {
        ++pos;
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
    const char stops[] = {separator, '\n', '\0'};
    std::size_t end = text.find_first_of(stops, pos);
    if (end == std::string::npos)
        end = text.size();
    if ((end == text.size() || text[end] == '\n') && end > pos && text[end - 1] == '\r')
        --end;
    field.append(text, pos, end - pos);
    return end;
}

bool ReadDelimitedTable(const std::string& path, char separator, TextRows& table, std::string& error) {
    std::string bytes;
    if (!DrillingFileBytes(path, bytes, error))
        return false;
    // Fields are cut straight from the text: a day of one-second data is
    // millions of cells, and each copy more is felt.
    const std::string text = FileBytesToUtf8(bytes);
    bytes = std::string();
    // Comma and blank files quote a cell that holds the separator; a TAB
    // file's quotes are text.
    const bool quotes = separator != '\t';
    std::size_t cells = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        if (table.size() >= kMostDataLines) {
            table.clear();
            error = "Error: The file has too many lines to load";
            return false;
        }
        // A separator at the end of a line adds no field; an empty line is
        // a row without fields.
        std::vector<std::string> fields;
        std::size_t pos = start;
        while (!AtDelimitedLineEnd(text, pos)) {
            std::string field;
            pos = DelimitedField(text, pos, separator, quotes, field);
            fields.push_back(std::move(field));
            if (pos < text.size() && text[pos] == separator)
                ++pos;
        }
        if (!AddDataRow(table, std::move(fields), cells, error))
            return false;
        const std::size_t end = text.find('\n', pos);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return true;
}

} // namespace

int DrillingDataExportFileType(int filterIndex) { return filterIndex >= 4 ? filterIndex + 1 : filterIndex; }

bool ParseLasText(const std::string& text, TextRows& table, std::string& error) {
    table.clear();
    std::vector<std::string> lines;
    if (!SplitTextLines(text, lines, kMostDataLines)) {
        error = "Error: The file has too many lines to load";
        return false;
    }
    char section = 0;
    std::string nullText;
    std::vector<std::string> curves;
    bool sawData = false;
    std::size_t cells = 0;
    for (const std::string& raw : lines) {
        const std::string line = Trimmed(raw);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '~') {
            section = line.size() > 1 ? static_cast<char>(line[1] & ~0x20) : 0;
            // The curve names head the table once: a second ~A line goes on
            // with the same data, so an export reads back with as many rows.
            if (section == 'A' && !sawData) {
                sawData = true;
                table.push_back(curves);
            }
            continue;
        }
        std::string mnemonic;
        std::string value;
        if (section == 'V' || section == 'W' || section == 'C')
            LasHeaderLine(line, mnemonic, value);
        if (section == 'V' && UpperEquals(mnemonic, "WRAP") && UpperEquals(value, "YES")) {
            table.clear();
            error = "Error: Wrapped LAS files are not supported";
            return false;
        }
        if (section == 'W' && UpperEquals(mnemonic, "NULL"))
            nullText = value;
        else if (section == 'C')
            curves.push_back(mnemonic);
        else if (section == 'A') {
            std::vector<std::string> fields;
            SplitAtBlanks(line, fields);
            for (std::string& field : fields)
                if (!nullText.empty() && field == nullText)
                    field.clear();
            if (!AddDataRow(table, std::move(fields), cells, error))
                return false;
        }
    }
    if (!sawData) {
        table.clear();
        error = "Error: The file is not a LAS file (no ~A section)";
        return false;
    }
    return true;
}

std::string LasFileText(const TextRows& table) {
    std::size_t columns = 0;
    for (const auto& row : table)
        columns = std::max(columns, row.size());
    std::string text = "~Version Information\r\n"
                       " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\r\n"
                       " WRAP.   NO  : ONE LINE PER DEPTH STEP\r\n"
                       "~Well Information\r\n"
                       " NULL.   ";
    text += kLasNull;
    text += " : NULL VALUE\r\n~Curve Information\r\n";
    for (std::size_t j = 0; j < columns; ++j) {
        std::string name = TextRowsCell(table, 0, static_cast<int>(j));
        // The mnemonic ends at the first dot and the description begins at
        // the last colon, and a line opening with "~" or "#" is a section or
        // a comment: none of these may stand in a curve's mnemonic, or the
        // curve would be lost and every later column read under the wrong
        // name. The description keeps the name as it was, without line ends.
        std::string mnemonic;
        for (char c : name)
            if (c != ' ' && c != '\t' && c != '.' && c != ':' && c != '\r' && c != '\n' &&
                !(mnemonic.empty() && (c == '~' || c == '#')))
                mnemonic += c;
        for (char& c : name)
            if (c == '\r' || c == '\n')
                c = ' ';
        if (mnemonic.empty())
            mnemonic = j == 0 ? "ROW" : "C" + std::to_string(j);
        text += " " + mnemonic + ".  : " + name + "\r\n";
    }
    text += "~A\r\n";
    for (std::size_t i = 1; i < table.size(); ++i) {
        for (std::size_t j = 0; j < columns; ++j) {
            std::string cell = TextRowsCell(table, static_cast<int>(i), static_cast<int>(j));
            std::string value;
            for (char c : cell)
                if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                    value += c;
            // A line opening with "~" or "#" would read as a section or a
            // comment and lose its row: such a first value (never a number)
            // is written as the null value.
            if (j == 0 && !value.empty() && (value[0] == '~' || value[0] == '#'))
                value.clear();
            text += (j ? " " : "") + (value.empty() ? std::string(kLasNull) : value);
        }
        text += "\r\n";
    }
    return text;
}

bool ReadDrillingDataFile(int fileType, const std::string& path, TextRows& table, std::string& error) {
    table.clear();
    error.clear();
    switch (fileType) {
    case 1:
        return ReadDelimitedTable(path, '\t', table, error);
    case 2:
        return ReadDelimitedTable(path, ' ', table, error);
    case 3:
        return ReadDelimitedTable(path, ',', table, error);
    case 4:
    case 5: {
        std::string why;
        if (ReadWorkbookSheet(table, path, fileType == 4 ? 1 : 0, &why))
            return true;
        table.clear();
        error = "Error: Could not read the workbook " + path + (why.empty() ? "" : "\n" + why);
        return false;
    }
    case 6: {
        std::vector<std::string> lines;
        if (!DrillingFileLines(path, lines, error))
            return false;
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return ParseLasText(text, table, error);
    }
    default:
        error = "Error: Unknown file type";
        return false;
    }
}

bool WriteDrillingDataFile(int fileType, const TextRows& table, const std::string& path) {
    switch (fileType) {
    case 1:
        return WriteDelimitedFile(table, path, "\t");
    case 2:
        return WriteDelimitedFile(table, path, " ");
    case 3:
        return WriteDelimitedFile(table, path, ",");
    case 4:
    case 5:
        return WriteTableWorkbook(table, path, fileType == 4 ? 1 : 0);
    case 6:
        if (ReplaceFileContents(path, LasFileText(table)))
            return true;
        ShowMessage(FileSaveFailureMessage(path, "Error: Could not open file"));
        return false;
    default:
        return false;
    }
}
