#include "platform/spreadsheet/XlsSheetReader.h"

#include "base/LocaleFreeNumbers.h"
#include "base/PartialFiles.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/SpreadsheetDates.h"

#include <freexl.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct XlsHandleCloser {
    void operator()(const void* handle) const { freexl_close(handle); }
};

SheetCellKind XlsCellKind(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return SheetCellKind::Text;
    case FREEXL_CELL_NULL: return SheetCellKind::Empty;
    default: return SheetCellKind::Number;
    }
}

std::string XlsCellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_INT: return FormatInt(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return FormatShortest(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return cell.value.text_value ? std::string(cell.value.text_value) : std::string();
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
        if (!cell.value.text_value)
            return {};
        double serial = 0.0;
        return DateTextToSerial(cell.value.text_value, serial) ? FormatShortest(serial)
                                                               : std::string(cell.value.text_value);
    }
    default: return {};
    }
}

// The reading itself; `add` receives every cell that holds a value.
template <typename AddCell>
bool XlsReadCells(const std::string& path, std::string& error, AddCell add) {
    const void* raw = nullptr;
    int status = freexl_open(path.c_str(), &raw);
    std::unique_ptr<const void, XlsHandleCloser> handle(raw);
    if (status != FREEXL_OK || !raw) {
        error = "The file \"" + path + "\" is not a readable .xls workbook (error " + FormatInt(status) + ").";
        return false;
    }
    unsigned int sheetCount = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK || sheetCount == 0) {
        error = "The workbook \"" + path + "\" has no sheet.";
        return false;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(raw, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(raw, &rows, &columns) != FREEXL_OK) {
        error = "The first sheet of \"" + path + "\" cannot be read.";
        return false;
    }
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(raw, r, c, &cell) != FREEXL_OK)
                continue;
            std::string text = XlsCellText(cell);
            if (!text.empty())
                add(r, c, text, XlsCellKind(cell));
        }
    }
    return true;
}

// The child's report on the pipe: a status byte ('C' cell, 'E' error, 'D'
// done), then for a cell its row, column, kind (one byte) and text, for an
// error its text.
void XlsPutUint32(std::string& out, std::uint32_t value) { out.append(reinterpret_cast<const char*>(&value), 4); }

[[noreturn]] void XlsChildRead(const std::string& path, int fd) {
    std::string out;
    std::string error;
    bool read = XlsReadCells(path, error, [&](std::uint32_t r, std::uint32_t c, const std::string& text,
                                              SheetCellKind kind) {
        out += 'C';
        XlsPutUint32(out, r);
        XlsPutUint32(out, c);
        out += static_cast<char>(kind);
        XlsPutUint32(out, static_cast<std::uint32_t>(text.size()));
        out += text;
        if (out.size() > (1u << 16)) {
            if (!WriteAllBytes(fd, out.data(), out.size()))
                _exit(2);
            out.clear();
        }
    });
    if (read) {
        out += 'D';
    } else {
        out += 'E';
        XlsPutUint32(out, static_cast<std::uint32_t>(error.size()));
        out += error;
    }
    _exit(WriteAllBytes(fd, out.data(), out.size()) ? 0 : 2);
}

class XlsReportParser {
public:
    explicit XlsReportParser(const std::string& bytes) : m_bytes(bytes) {}

    // True when the report ends with 'D' (cells in `contents`) or 'E' (`error`).
    bool Parse(SheetContents& contents, std::string& error, bool& read) {
        while (m_pos < m_bytes.size()) {
            const char kind = m_bytes[m_pos++];
            std::uint32_t row = 0, column = 0, length = 0;
            if (kind == 'D') {
                read = true;
                return true;
            }
            if (kind == 'E') {
                if (!Take(length) || m_pos + length > m_bytes.size())
                    return false;
                error = m_bytes.substr(m_pos, length);
                read = false;
                return true;
            }
            if (kind != 'C' || !Take(row) || !Take(column) || m_pos >= m_bytes.size())
                return false;
            const auto cellKind = static_cast<SheetCellKind>(m_bytes[m_pos++]);
            if (cellKind > SheetCellKind::Boolean || !Take(length) || m_pos + length > m_bytes.size())
                return false;
            contents.Add(row, column, m_bytes.substr(m_pos, length), cellKind);
            m_pos += length;
        }
        return false;
    }

private:
    bool Take(std::uint32_t& value) {
        if (m_pos + 4 > m_bytes.size())
            return false;
        std::memcpy(&value, m_bytes.data() + m_pos, 4);
        m_pos += 4;
        return true;
    }

    const std::string& m_bytes;
    size_t m_pos = 0;
};

// Everything the child writes until it closes the pipe; false when the time
// limit passed first.
bool XlsReadReport(int fd, std::string& bytes) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(XlsSheetReader::kTimeLimitMilliseconds);
    char buffer[1 << 16];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd waiting{fd, POLLIN, 0};
        int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

} // namespace

bool XlsSheetReader::ReadFirstSheet(const std::string& path, SheetContents& contents, std::string& error) {
    int fds[2];
    if (pipe(fds) != 0) {
        error = "The file \"" + path + "\" cannot be read: " + std::strerror(errno) + ".";
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        error = "The file \"" + path + "\" cannot be read: " + std::strerror(errno) + ".";
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        XlsChildRead(path, fds[1]);
    }
    close(fds[1]);
    std::string report;
    const bool finished = XlsReadReport(fds[0], report);
    close(fds[0]);
    if (!finished)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    bool read = false;
    if (!finished) {
        error = "Reading the file \"" + path + "\" took too long; it is probably damaged.";
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !XlsReportParser(report).Parse(contents, error, read)) {
        error = "The file \"" + path + "\" is a damaged .xls workbook that cannot be read.";
        return false;
    }
    return read;
}
