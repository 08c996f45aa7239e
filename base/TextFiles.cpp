#include "base/TextFiles.h"

#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <dirent.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The whole file; only a regular file is read (a folder or a device given as
// a path is "cannot be read", never an exception or a read that blocks).
bool TextFilesReadBytes(const std::string& path, std::string& bytes) {
    return ReadRegularFile(path, bytes, static_cast<size_t>(-1)) == FileReadStatus::Read;
}

bool TextFilesIsBlankLine(const std::string& line) {
    return line.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A cell as it may stand in a delimited file without breaking its row. In a
// comma- or blank-separated file a cell holding the separator or a quote is
// quoted (quotes doubled), so "bit balled, pulled" reads back as one cell.
std::string TextFilesCellForFile(std::string cell, const std::string& separator) {
    for (char& c : cell)
        if (c == '\r' || c == '\n' || (c == '\t' && separator.find('\t') != std::string::npos))
            c = ' ';
    // In a blank-separated file a run of blanks is one separator, so an
    // empty cell, or one holding a blank or a TAB, stands in quotes there to
    // keep its place.
    const bool blanks = separator == " ";
    if ((separator != "," && !blanks) ||
        (cell.find(separator[0]) == std::string::npos && cell.find('"') == std::string::npos &&
         !(blanks && (cell.empty() || cell.find('\t') != std::string::npos))))
        return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

TextRows TextFilesReadRows(const std::string& path, const std::string& separator, int keepEmpty) {
    TextRows table;
    std::vector<std::string> lines;
    if (!ReadTextFileLines(path, lines))
        return table;
    std::vector<std::string> fields;
    for (const std::string& line : lines) {
        SplitText(fields, line, separator, keepEmpty);
        if (fields.size() >= 2)
            table.push_back(fields);
    }
    return table;
}

} // namespace

bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::string bytes;
    if (!TextFilesReadBytes(path, bytes))
        return false;
    SplitTextLines(FileBytesToUtf8(bytes), lines, static_cast<size_t>(-1));
    return true;
}

bool SplitTextLines(const std::string& text, std::vector<std::string>& lines, size_t maxLines) {
    lines.clear();
    size_t start = 0;
    while (start < text.size()) {
        if (lines.size() >= maxLines) {
            lines.clear();
            return false;
        }
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

const char* ResultsFileMissingMessage(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) != 0 && errno == ENOENT ? kNoResultsMessage : kResultsFileUnreadableMessage;
}

bool ReadResultsFile(const std::string& path, TextRows& table, int& rowCount, int& columnCount, std::size_t maxCells,
                     bool reportMissing, double* deepestDepth) {
    rowCount = 0;
    columnCount = 0;
    table.clear();
    if (deepestDepth)
        *deepestDepth = -999999.0;
    std::vector<std::string> lines;
    if (!ReadTextFileLines(path, lines)) {
        if (reportMissing)
            ShowMessage(ResultsFileMissingMessage(path));
        return false;
    }
    std::vector<std::string> cells;
    for (const std::string& line : lines) {
        SplitTabLine(line, cells);
        if (maxCells > 0 && cells.size() > maxCells)
            cells.resize(maxCells);
        if (table.size() < static_cast<size_t>(rowCount) + 1)
            table.resize(static_cast<size_t>(rowCount) + 1);
        const bool blank = TextFilesIsBlankLine(line);
        // The heading line, the first that is not blank, gives the column count;
        // a line of blanks before it adds none.
        if (rowCount == 0 && !blank)
            columnCount = static_cast<int>(
                std::count_if(cells.begin(), cells.end(), [](const std::string& cell) { return !cell.empty(); }));
        table[static_cast<size_t>(rowCount)] = cells;
        if (!blank) {
            if (deepestDepth && !cells.empty())
                *deepestDepth = std::max(*deepestDepth, CAtof(cells[0]));
            ++rowCount;
        }
    }
    return true;
}

std::string DelimitedFileText(const TextRows& table, const std::string& separator, bool separatorAfterLast) {
    std::string text;
    for (const std::vector<std::string>& row : table) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            line += TextFilesCellForFile(row[c], separator);
            if (separatorAfterLast || c + 1 < row.size())
                line += separator;
        }
        // A line of only "#####" separates the sections of the program's
        // files; a cell that happens to read so must not look like one.
        if (line == "#####")
            line += ' ';
        text += line + "\r\n";
    }
    return Utf8ToWindows1252(text);
}

bool WriteDelimitedFile(const TextRows& table, const std::string& path, const std::string& separator) {
    if (!ReplaceFileContents(path, DelimitedFileText(table, separator))) {
        ShowMessage(FileSaveFailureMessage(path, "Error: Could not open file"));
        return false;
    }
    return true;
}

bool WriteTabbedFile(const TextRows& table, const std::string& path) { return WriteDelimitedFile(table, path, "\t"); }

TextRows ReadTabbedTextFile(const std::string& path) { return TextFilesReadRows(path, "\t", 1); }

void ListFilesByMask(std::vector<std::string>& names, const std::string& mask, const std::string& folder) {
    names.clear();
    // The pattern is folder and mask run together, as callers build it.
    const std::string pattern = folder + mask;
    const size_t slash = pattern.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : pattern.substr(0, slash + 1);
    const std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    // "*.*" matches every name, with or without a point, as it always has.
    const bool everything = namePattern == "*.*" || namePattern == "*";
    if (DIR* dir = opendir(directory.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (everything || fnmatch(namePattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0)
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    names.emplace_back();
}
