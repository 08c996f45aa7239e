#include "base/TextFiles.h"

#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fnmatch.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole file. Only a regular file is read: a folder or a device given as
// a path is "cannot be read", never an exception or a read that blocks.
bool TextFilesReadBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    while (ok) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return ok;
}

bool TextFilesIsBlankLine(const std::string& line) {
    return line.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A cell as it may stand in a delimited file without breaking its row.
std::string TextFilesCellForFile(std::string cell, const std::string& separator) {
    for (char& c : cell)
        if (c == '\r' || c == '\n' || (c == '\t' && separator == "\t"))
            c = ' ';
    return cell;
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
    const std::string text = FileBytesToUtf8(bytes);
    size_t start = 0;
    while (start < text.size()) {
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

bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
    std::string partial = path + ".partialXXXXXX";
    const int fd = mkstemp(partial.data());
    if (fd < 0)
        return false;
    bool written = true;
    size_t done = 0;
    while (written && done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        written = n > 0;
        if (written)
            done += static_cast<size_t>(n);
    }
    written = fsync(fd) == 0 && written;
    written = close(fd) == 0 && written;
    // A new file is made readable as the user's other files are.
    const mode_t mask = umask(0);
    umask(mask);
    chmod(partial.c_str(), 0666 & ~mask);
    if (!written || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

void ReadResultsFile(const std::string& path, TextRows& table, int& rowCount, int& columnCount) {
    rowCount = 0;
    columnCount = 0;
    table.clear();
    std::vector<std::string> lines;
    if (!ReadTextFileLines(path, lines)) {
        ShowMessage("Error: No data generated or results file open in another program");
        return;
    }
    std::vector<std::string> cells;
    for (const std::string& line : lines) {
        SplitTabLine(line, cells);
        if (table.size() < static_cast<size_t>(rowCount) + 1)
            table.resize(static_cast<size_t>(rowCount) + 1);
        if (rowCount == 0)
            columnCount += static_cast<int>(
                std::count_if(cells.begin(), cells.end(), [](const std::string& cell) { return !cell.empty(); }));
        table[static_cast<size_t>(rowCount)] = cells;
        if (!TextFilesIsBlankLine(line))
            ++rowCount;
    }
}

bool WriteDelimitedFile(const TextRows& table, const std::string& path, const std::string& separator) {
    std::string text;
    for (const std::vector<std::string>& row : table) {
        std::string line;
        for (const std::string& cell : row)
            line += TextFilesCellForFile(cell, separator) + separator;
        // A line of only "#####" separates the sections of the program's
        // files; a cell that happens to read so must not look like one.
        if (line == "#####")
            line += ' ';
        text += line + "\r\n";
    }
    if (!ReplaceFileContents(path, Utf8ToWindows1252(text))) {
        ShowMessage("Error: Could not open file");
        return false;
    }
    return true;
}

bool WriteTabbedFile(const TextRows& table, const std::string& path) { return WriteDelimitedFile(table, path, "\t"); }

void ReadDelimitedFile(TextRows& table, const std::string& path, char separator) {
    std::vector<std::string> lines;
    if (!ReadTextFileLines(path, lines))
        throw std::runtime_error("Could not open file");
    for (const std::string& line : lines) {
        std::vector<std::string> fields;
        size_t start = 0;
        while (start < line.size()) {
            size_t end = line.find(separator, start);
            if (end == std::string::npos)
                end = line.size();
            fields.push_back(line.substr(start, end - start));
            start = end + 1;
        }
        table.push_back(std::move(fields));
    }
}

TextRows ReadTabbedTextFile(const std::string& path) { return TextFilesReadRows(path, "\t", 1); }

TextRows ReadSpacedTextFile(const std::string& path) { return TextFilesReadRows(path, " ", 0); }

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
