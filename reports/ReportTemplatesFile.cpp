#include "reports/ReportTemplatesFile.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "platform/ui/UserInterface.h"

#include <cerrno>
#include <filesystem>

namespace {

// A templates file is a few lines per saved selection; anything near this
// size is not one.
constexpr std::size_t kMaxTemplatesFileBytes = 16u << 20;

void TellTemplatesFileError(const std::string& path, int error) {
    ShowMessage("Can't open templates file " + path + " , error : " + FormatInt(static_cast<unsigned int>(error)));
}

} // namespace

bool ReadReportTemplates(const std::string& path, std::vector<ReportTemplateRecord>& records) {
    records.clear();
    std::error_code missing;
    if (!std::filesystem::exists(path, missing))
        return true;
    std::string bytes;
    int error = 0;
    if (ReadRegularFile(path, bytes, kMaxTemplatesFileBytes, {}, &error) != FileReadStatus::Read) {
        TellTemplatesFileError(path, error);
        return false;
    }
    std::vector<std::string> lines;
    SplitTextLines(FileBytesToUtf8(bytes), lines, bytes.size() + 1);
    for (const std::string& line : lines) {
        ReportTemplateRecord record;
        size_t field = 0;
        for (const char c : line) {
            if (c == '\t') {
                ++field;
                continue;
            }
            if (field < record.size())
                record[field] += c;
        }
        if (!record[0].empty())
            records.push_back(record);
    }
    return true;
}

bool WriteReportTemplates(const std::string& path, const std::vector<ReportTemplateRecord>& records) {
    std::string text;
    for (const ReportTemplateRecord& record : records) {
        if (record[0].empty())
            continue;
        for (const std::string& field : record)
            text += TabFieldText(field) + "\t";
        text += "\r\n";
    }
    errno = 0;
    if (!ReplaceFileContents(path, Utf8ToWindows1252(text))) {
        TellTemplatesFileError(path, errno);
        return false;
    }
    return true;
}
