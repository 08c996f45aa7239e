#include "project/SurveyFileReaders.h"

#include "base/DelimitedText.h"
#include "base/HeldFile.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextEncoding.h"
#include "base/TextFiles.h"
#include "platform/spreadsheet/WorkbookFiles.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

std::string SurveyFileTooManyRows() {
    return "Error: The survey file holds more than " + FormatInt(kMostSurveyFileRows) +
           " rows; split it and import the part you need.";
}

// The file's text as UTF-8, refusing a file that cannot be read, is not a
// regular file, or is too large.
bool SurveyFileText(const std::string& path, std::string& text, std::string& error) {
    std::string bytes;
    int errorCode = 0;
    switch (ReadRegularFile(path, bytes, kMostSurveyFileBytes, {}, &errorCode)) {
    case FileReadStatus::Read:
        break;
    case FileReadStatus::TooLarge:
        error = "Error: The survey file is larger than " +
                FormatInt(static_cast<long long>(kMostSurveyFileBytes >> 20)) + " MB and cannot be imported.";
        return false;
    case FileReadStatus::NotARegularFile:
        error = "Error: \"" + path + "\" is not a file.";
        return false;
    default:
        error = "Error: The survey file \"" + path + "\" cannot be read" +
                (errorCode ? std::string(": ") + std::strerror(errorCode) : std::string()) + ".";
        return false;
    }
    text = FileBytesToUtf8(bytes);
    return true;
}

// The file's lines (LF or CRLF ends removed).
bool SurveyFileLines(const std::string& path, std::vector<std::string>& lines, std::string& error) {
    lines.clear();
    std::string text;
    if (!SurveyFileText(path, text, error))
        return false;
    if (!SplitTextLines(text, lines, kMostSurveyFileRows)) {
        error = SurveyFileTooManyRows();
        return false;
    }
    return true;
}

// Keeps the first kSurveyImportFields fields, without the empty ones at the end
// (a missing field reads as empty, so the row means the same).
void SurveyFileKeepFields(std::vector<std::string>& fields) {
    size_t used = std::min(fields.size(), static_cast<size_t>(kSurveyImportFields));
    while (used > 0 && fields[used - 1].empty())
        --used;
    fields.resize(used);
}

// Delimited text: every line is a row, headings included; two TABs in a row
// give an empty field. One empty row follows the last line.
bool ReadDelimitedSurveyText(const std::string& text, FieldSeparator separator, SurveyImportTable& table,
                             std::string& error) {
    DelimitedTable read;
    if (!ReadDelimitedText(text, separator, read, static_cast<std::size_t>(kMostSurveyFileRows),
                           static_cast<std::size_t>(kMostSurveyFileRows) * kSurveyImportFields, error)) {
        if (read.rows.empty())
            error = SurveyFileTooManyRows();
        return false;
    }
    table.rows = std::move(read.rows);
    for (auto& fields : table.rows)
        SurveyFileKeepFields(fields);
    table.misalignedRows = std::move(read.misaligned);
    table.n = static_cast<int>(table.rows.size());
    table.rows.emplace_back();
    return true;
}

// "%.5f" of the field times `factor`; empty when the field is empty or not a number.
std::string SccScaled(const std::vector<std::string>& fields, size_t index, double factor) {
    double value = 0.0;
    const std::string& text = index < fields.size() ? fields[index] : std::string();
    if (text.empty() || !ParseWholeDouble(text, value))
        return {};
    return FormatFixed(value * factor + 0.0, 5); // + 0.0: a negated zero reads "0.00000"
}

const std::string& SccField(const std::vector<std::string>& fields, size_t index) {
    static const std::string kEmpty;
    return index < fields.size() ? fields[index] : kEmpty;
}

// SCC text: line 0 is the header with the magnetic references and the tie-on
// station; every later line is a station, written one row up as MD, GX, GY,
// GZ, HX, HY, HZ. Two empty rows follow the stations.
bool ReadSccSurveyLines(const std::vector<std::string>& lines, double factor, SurveyImportTable& table,
                        std::string& error) {
    std::vector<std::string> header;
    if (!lines.empty())
        SplitSccLine(lines[0], header);
    // The header sets the page's references: a file without a readable one is
    // not a survey-tool file, and its first line must not become references.
    bool headerReadable = header.size() >= 13;
    for (size_t index : {0u, 1u, 2u, 4u, 12u})
        headerReadable = headerReadable && IsSignedNumeric(SccField(header, index)) && !SccField(header, index).empty();
    if (!headerReadable) {
        error = "Error: The first line of a Navigator SCC file must hold the magnetic references and the tie-on "
                "station (13 numbers separated by spaces).";
        return false;
    }
    SccHeader& scc = table.scc;
    scc.totalFieldRef = header[0];
    scc.dipRef = header[1];
    scc.declination = header[2];
    scc.gridConvergence = SccScaled(header, 4, -1.0);
    scc.vsAzimuth = header[12];
    scc.tieOnNS = SccScaled(header, 5, factor);
    scc.tieOnEW = SccScaled(header, 6, factor);
    scc.tieOnTVD = SccScaled(header, 7, factor);
    scc.tieOnMD = header[8];
    scc.tieOnInc = header[9];
    scc.tieOnAzi = header[10];
    scc.tieOnVS = header[11];
    table.hasSccHeader = true;

    table.rows.assign(lines.size() + 1, {});
    std::vector<std::string> fields;
    for (size_t line = 1; line < lines.size(); ++line) {
        SplitSccLine(lines[line], fields);
        std::vector<std::string>& row = table.rows[line - 1];
        row.assign(7, std::string());
        row[0] = SccScaled(fields, 1, factor);
        row[1] = SccScaled(fields, 2, -1.0);
        row[2] = SccScaled(fields, 3, -1.0);
        row[3] = SccField(fields, 4);
        row[4] = SccScaled(fields, 5, 0.01);
        row[5] = SccScaled(fields, 6, 0.01);
        row[6] = SccScaled(fields, 7, 0.01);
        SurveyFileKeepFields(row);
    }
    table.n = static_cast<int>(lines.size());
    return true;
}

// The file column (1-based) of the first curve whose mnemonic is one of `names`; -1 when none is.
int LasCurveColumn(const std::vector<LasCurve>& curves, std::initializer_list<const char*> names) {
    for (std::size_t k = 0; k < curves.size(); ++k) {
        std::string mnemonic = curves[k].mnemonic;
        std::transform(mnemonic.begin(), mnemonic.end(), mnemonic.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        for (const char* name : names)
            if (mnemonic == name)
                return static_cast<int>(k) + 1;
    }
    return -1;
}

// LAS text: the curve headings of ~C as row 0, then the ~A steps (a wrapped
// step gathered from its lines); no empty row follows.
bool ReadLasSurveyText(const std::string& text, SurveyImportTable& table, std::string& error) {
    LasData data;
    if (!ParseLasData(text, data, error, static_cast<std::size_t>(kMostSurveyFileRows),
                      static_cast<std::size_t>(kMostSurveyFileRows) * kSurveyImportFields))
        return false;
    std::vector<std::string> headings;
    for (const LasCurve& curve : data.curves)
        headings.push_back(LasCurveHeading(curve));
    SurveyFileKeepFields(headings);
    table.rows.push_back(std::move(headings));
    for (auto& row : data.rows) {
        // A line of one field ("END") is no station.
        if (row.size() < 2)
            continue;
        SurveyFileKeepFields(row);
        table.rows.push_back(std::move(row));
    }
    table.n = static_cast<int>(table.rows.size()) - 1;
    table.curves = std::move(data.curves);
    table.mdColumn = LasCurveColumn(table.curves, {"DEPT", "DEPTH", "MD", "DMEA", "MDEPTH"});
    table.incColumn = LasCurveColumn(table.curves, {"INC", "INCL", "INCLINATION", "DEVI", "DEV", "HDEV"});
    table.aziColumn = LasCurveColumn(table.curves, {"AZI", "AZIM", "AZIMUTH", "AZ", "HAZI", "DAZI"});
    return true;
}

// Workbook: the first sheet, each cell at its own column. Numbers are written
// with eight decimals; from the fourth row on, a row whose numbers sum to
// exactly 0 is emptied (a spreadsheet's total or spacer row) and not counted.
bool ReadWorkbookSurveyRows(const std::string& path, SurveyImportTable& table, std::string& error) {
    SheetCells sheet;
    std::string reason;
    if (!ReadWorkbookSheetCells(sheet, path, &reason)) {
        error = "Error: The workbook cannot be imported. " + reason;
        return false;
    }
    if (static_cast<long long>(sheet.cells.size()) > kMostSurveyFileRows) {
        error = SurveyFileTooManyRows();
        return false;
    }
    const size_t sheetRows = sheet.cells.size();
    table.rows.assign(sheetRows + 1, {});
    table.n = 0;
    for (size_t r = 0; r < sheetRows; ++r) {
        const std::vector<SheetCell>& cells = sheet.cells[r];
        std::vector<std::string>& row = table.rows[r];
        row.assign(std::min(cells.size(), static_cast<size_t>(kSurveyImportFields)), std::string());
        double sum = 0.0;
        bool heldNumber = false;
        for (size_t c = sheet.firstColumn; c < cells.size(); ++c) {
            const SheetCell& cell = cells[c];
            std::string text;
            if (cell.kind == SheetCellKind::Number) {
                const double value = CAtof(cell.text);
                sum += value;
                heldNumber = true;
                text = FormatFixed(value, 8);
            } else if (cell.kind != SheetCellKind::Empty) {
                text = cell.text;
            }
            if (c < row.size())
                row[c] = std::move(text);
        }
        if (r >= 3 && heldNumber && sum == 0.0) {
            row.clear();
            continue;
        }
        SurveyFileKeepFields(row);
        ++table.n;
    }
    return true;
}

} // namespace

void SplitSccLine(const std::string& line, std::vector<std::string>& fields) {
    fields.assign(1, std::string());
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] != ' ') {
            fields.back() += line[i++];
            continue;
        }
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (fields.size() >= static_cast<size_t>(kSurveyImportFields))
            return;
        fields.emplace_back(); // a run of spaces ends a field; a leading one leaves field 0 empty
    }
}

SurveyFileForm SurveyFileFormFor(const std::string& path, SurveyFileForm chosen) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    std::string extension;
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "csv")
        return SurveyFileForm::CommaDelimited;
    if (extension == "xls")
        return SurveyFileForm::Excel2003;
    if (extension == "xlsx")
        return SurveyFileForm::Excel2007;
    if (extension == "las")
        return SurveyFileForm::Las;
    if (extension == "txt")
        return chosen == SurveyFileForm::SpaceDelimited || chosen == SurveyFileForm::NavigatorScc
                   ? chosen
                   : SurveyFileForm::TabDelimited;
    return chosen;
}

bool ReadSurveyFile(SurveyFileForm form, const std::string& path, double sccLengthFactor, SurveyImportTable& table,
                    std::string& error) {
    table = SurveyImportTable{};
    error.clear();
    bool read = false;
    if (form == SurveyFileForm::Excel2003 || form == SurveyFileForm::Excel2007) {
        read = ReadWorkbookSurveyRows(path, table, error);
    } else if (form == SurveyFileForm::NavigatorScc) {
        std::vector<std::string> lines;
        read = SurveyFileLines(path, lines, error) && ReadSccSurveyLines(lines, sccLengthFactor, table, error);
    } else {
        std::string text;
        read = SurveyFileText(path, text, error);
        if (read) {
            switch (form) {
            case SurveyFileForm::TabDelimited:
                read = ReadDelimitedSurveyText(text, FieldSeparator::Tab, table, error);
                break;
            case SurveyFileForm::SpaceDelimited:
                read = ReadDelimitedSurveyText(text, FieldSeparator::Blanks, table, error);
                break;
            case SurveyFileForm::CommaDelimited:
                read = ReadDelimitedSurveyText(text, FieldSeparator::Comma, table, error);
                break;
            case SurveyFileForm::Las:
                read = ReadLasSurveyText(text, table, error);
                break;
            default:
                error = "Error: Unknown survey file type.";
                read = false;
            }
        }
    }
    if (!read)
        table = SurveyImportTable{};
    return read;
}
