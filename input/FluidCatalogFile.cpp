/*
 * Moves the fluids library between disk and memory as whole files: reading turns the bytes into
 * UTF-8 lines, and writing joins lines with CRLF and stores them as Windows-1252. Cutting a line
 * into fields is a separate step left to callers, so a caller can keep the raw lines, append one
 * and write them all back. A failed read hands back a cause code, while a failed write shows its
 * own message.
 */
#include "input/FluidCatalogFile.h"

#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "platform/ui/UserInterface.h"

#include <cerrno>

void SplitLineFields(const std::string& line, char separator, std::vector<std::string>& fields) {
    fields.assign(kFluidLineFields, std::string());
    std::size_t field = 0;
    for (char c : line) {
        if (c == separator) {
            // The index is raised before the test, so the 100th separator ends the split and the
            // index never passes the last of the 100 fields.
            if (++field == static_cast<std::size_t>(kFluidLineFields))
                return;
            continue;
        }
        fields[field] += c;
    }
}

bool IsFluidName(const std::string& firstField) {
    return !firstField.empty() && firstField != "Description";
}

bool ReadFluidCatalogLines(const std::string& path, std::vector<std::string>& lines, int* error) {
    lines.clear();
    std::string bytes;
    int cause = 0;
    // A library is a few kilobytes; anything near this size is not one.
    constexpr std::size_t kMaxLibraryBytes = 64u * 1024u * 1024u;
    const FileReadStatus status = ReadRegularFile(path, bytes, kMaxLibraryBytes, {}, &cause);
    if (status != FileReadStatus::Read) {
        // A failure that set no system cause is reported as EIO, so the caller never gets 0 as an
        // error code.
        if (error)
            *error = cause != 0 ? cause : EIO;
        return false;
    }
    SplitTextLines(FileBytesToUtf8(bytes), lines, bytes.size() + 1);
    return true;
}

std::string FluidCatalogOpenErrorText(const std::string& path, int error) {
    return "Can't open fluids file " + path + " , error : " + std::to_string(error);
}

bool WriteFluidCatalogLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    // Cleared first so that the message cannot report a code left over from an earlier call.
    errno = 0;
    if (ReplaceFileContents(path, Utf8ToWindows1252File(text)))
        return true;
    ShowMessage(FileSaveFailureMessage(path, FluidCatalogOpenErrorText(path, errno != 0 ? errno : EIO)),
                kProductCaption, MessageButtons::Ok, MessageIcon::Error);
    return false;
}

bool WriteFluidCatalog(const std::string& path, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const std::vector<std::string>& row : rows) {
        std::string line;
        for (const std::string& field : row)
            line += TabFieldText(field) + "\t";
        lines.push_back(std::move(line));
    }
    return WriteFluidCatalogLines(path, lines);
}
