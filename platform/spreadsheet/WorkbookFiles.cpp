#include "platform/spreadsheet/WorkbookFiles.h"

#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/XlsSheetReader.h"
#include "platform/spreadsheet/XlsxSheetReader.h"
#include "platform/ui/UserInterface.h"

#include <fstream>

namespace {

bool WorkbookFilesEndsWithNoCase(const std::string& text, const std::string& end) {
    if (text.size() < end.size())
        return false;
    for (size_t i = 0; i < end.size(); ++i) {
        char a = text[text.size() - end.size() + i];
        if (a >= 'A' && a <= 'Z')
            a = static_cast<char>(a - 'A' + 'a');
        if (a != end[i])
            return false;
    }
    return true;
}

enum class WorkbookFileKind { Missing, Xls, Xlsx, Other };

WorkbookFileKind WorkbookFilesSniff(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return WorkbookFileKind::Missing;
    char magic[8] = {};
    in.read(magic, sizeof magic);
    const std::string head(magic, static_cast<size_t>(in.gcount()));
    if (head.size() == 8 && head == std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return WorkbookFileKind::Xls;
    if (head.size() >= 4 && head[0] == 'P' && head[1] == 'K' && head[2] < 9 && head[3] < 9)
        return WorkbookFileKind::Xlsx;
    return WorkbookFileKind::Other;
}

} // namespace

std::string WorkbookWritePath(const std::string& path) {
    return WorkbookFilesEndsWithNoCase(path, ".xls") ? path + "x" : path;
}

bool WriteTableWorkbook(const std::vector<std::vector<std::string>>& table, const std::string& path,
                        int formatFlag) {
    (void)formatFlag; // .xls cannot be written here; both kinds are written as .xlsx
    Workbook workbook;
    Worksheet* sheet = workbook.AddSheet("Sheet 1");
    // A table larger than a sheet can hold is refused rather than cut short.
    bool fits = table.size() <= static_cast<size_t>(Worksheet::kMaxRows);
    for (size_t i = 0; fits && i < table.size(); ++i)
        for (size_t j = 0; fits && j < table[i].size(); ++j)
            if (!table[i][j].empty())
                fits = sheet->WriteNumberOrText(static_cast<int>(i), static_cast<int>(j), table[i][j]);
    const std::string target = WorkbookWritePath(path);
    if (!fits || !workbook.Save(target)) {
        ShowMessage(workbook.LastSaveRefused() ? workbook.LastError() : "Error: Could not save output");
        return false;
    }
    OpenWrittenReport(target);
    return true;
}

namespace {
// The first sheet's cells, gathered by the reader the file's own signature
// asks for (whatever the caller's flag or the file's name say).
bool WorkbookFilesGather(SheetContents& contents, const std::string& path, std::string& reason) {
    switch (WorkbookFilesSniff(path)) {
    case WorkbookFileKind::Missing: reason = "The file \"" + path + "\" cannot be opened."; return false;
    case WorkbookFileKind::Other: reason = "The file \"" + path + "\" is not an .xls or .xlsx workbook."; return false;
    case WorkbookFileKind::Xls: return XlsSheetReader::ReadFirstSheet(path, contents, reason);
    case WorkbookFileKind::Xlsx: return XlsxSheetReader::ReadFirstSheet(path, contents, reason);
    }
    return false;
}
} // namespace

bool ReadWorkbookSheet(std::vector<std::vector<std::string>>& table, const std::string& path, int formatFlag,
                       std::string* error) {
    (void)formatFlag; // the file's own signature tells .xls from .xlsx
    table.clear();
    std::string reason;
    SheetContents contents;
    const bool read = WorkbookFilesGather(contents, path, reason) && contents.ToTable(table, reason);
    if (!read) {
        table.clear();
        if (error)
            *error = reason;
    }
    return read;
}

bool ReadWorkbookSheetCells(SheetCells& sheet, const std::string& path, std::string* error) {
    sheet = SheetCells{};
    std::string reason;
    SheetContents contents;
    const bool read = WorkbookFilesGather(contents, path, reason) && contents.ToCells(sheet, reason);
    if (!read) {
        sheet = SheetCells{};
        if (error)
            *error = reason;
    }
    return read;
}

bool SaveAndOpenWorkbook(Workbook& book, const std::string& path, const std::string& failureMessage,
                         const std::string& caption) {
    const std::string written = WorkbookWritePath(path);
    if (!book.Save(written)) {
        ShowMessage(book.LastSaveRefused() ? book.LastError() : failureMessage, caption);
        return false;
    }
    OpenWrittenReport(written);
    return true;
}
