#include "input/DrillingDataFiles.h"

#include "base/DelimitedText.h"
#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/LasText.h"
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

// The file's text as UTF-8, read whole.
bool DrillingFileText(const std::string& path, std::string& text, std::string& error) {
    std::string bytes;
    if (!DrillingFileBytes(path, bytes, error))
        return false;
    text = FileBytesToUtf8(bytes);
    return true;
}

bool ReadDelimitedTable(const std::string& path, FieldSeparator separator, TextRows& table, std::string& error) {
    std::string text;
    if (!DrillingFileText(path, text, error))
        return false;
    DelimitedTable read;
    if (!ReadDelimitedText(text, separator, read, kMostDataLines, kMostDataCells, error))
        return false;
    // A short line of a fixed-width log whose values stand under no column
    // cannot be told apart: its values would land under the wrong curves.
    for (int row : read.misaligned)
        read.rows[static_cast<std::size_t>(row)].clear();
    table = std::move(read.rows);
    return true;
}

// A heading "NAME (UNIT)" as a LAS curve: the name and the unit inside the
// last parentheses; a heading without them has no unit.
void HeadingAsCurve(const std::string& heading, std::string& name, std::string& unit) {
    name = heading;
    unit.clear();
    const std::size_t open = heading.rfind(" (");
    if (open == std::string::npos || heading.empty() || heading.back() != ')')
        return;
    name = heading.substr(0, open);
    unit = heading.substr(open + 2, heading.size() - open - 3);
}

} // namespace

int DrillingDataExportFileType(int filterIndex) { return filterIndex >= 4 ? filterIndex + 1 : filterIndex; }

bool ParseLasText(const std::string& text, TextRows& table, std::string& error, std::vector<LasCurve>* curves) {
    table.clear();
    if (curves)
        curves->clear();
    LasData data;
    if (!ParseLasData(text, data, error, kMostDataLines, kMostDataCells))
        return false;
    std::vector<std::string> headings;
    for (const LasCurve& curve : data.curves)
        headings.push_back(LasCurveHeading(curve));
    table.reserve(data.rows.size() + 1);
    table.push_back(std::move(headings));
    for (auto& row : data.rows)
        table.push_back(std::move(row));
    if (curves)
        *curves = std::move(data.curves);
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
        // A heading "TQ (KN.M)" is the curve TQ in KN.M, so that a file
        // read, processed and written again keeps its units.
        std::string stem;
        std::string unitText;
        HeadingAsCurve(name, stem, unitText);
        std::string unit;
        for (char c : unitText)
            if (c != ' ' && c != '\t' && c != ':' && c != '\r' && c != '\n')
                unit += c;
        // The mnemonic ends at the first dot and the description begins at
        // the last colon, and a line opening with "~" or "#" is a section or
        // a comment: none of these may stand in a curve's mnemonic, or the
        // curve would be lost and every later column read under the wrong
        // name. The description keeps the name as it was, without line ends.
        std::string mnemonic;
        for (char c : stem)
            if (c != ' ' && c != '\t' && c != '.' && c != ':' && c != '\r' && c != '\n' &&
                !(mnemonic.empty() && (c == '~' || c == '#')))
                mnemonic += c;
        for (char& c : name)
            if (c == '\r' || c == '\n')
                c = ' ';
        if (mnemonic.empty())
            mnemonic = j == 0 ? "ROW" : "C" + std::to_string(j);
        text += " " + mnemonic + "." + unit + "  : " + name + "\r\n";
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

bool ReadDrillingDataFile(int fileType, const std::string& path, TextRows& table, std::string& error,
                          std::vector<LasCurve>* curves) {
    table.clear();
    error.clear();
    if (curves)
        curves->clear();
    switch (fileType) {
    case 1:
        return ReadDelimitedTable(path, FieldSeparator::Tab, table, error);
    case 2:
        return ReadDelimitedTable(path, FieldSeparator::Blanks, table, error);
    case 3:
        return ReadDelimitedTable(path, FieldSeparator::Comma, table, error);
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
        std::string text;
        if (!DrillingFileText(path, text, error))
            return false;
        return ParseLasText(text, table, error, curves);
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
