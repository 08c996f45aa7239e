#include "reports/ReportTemplatesFile.h"

#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

void TellTemplatesFileError(const std::string& path, const std::string& why) {
    ShowMessage("Can't open templates file " + path + " , error : " + why);
}

std::string ErrorCodeText(int error) { return FormatInt(static_cast<unsigned int>(error)); }

// "17.0 MB": a size in MiB with one decimal.
std::string MegabyteText(std::uintmax_t bytes) {
    return FormatFixed(static_cast<double>(bytes) / static_cast<double>(std::size_t{1} << 20), 1) + " MB";
}

// One line's fields, split at TAB as they come: field 0 the name, field 1
// the report type, fields 2 to 68 the ticks; the rest ignored.
ReportTemplateRecord TemplateLineRecord(std::string_view line) {
    ReportTemplateRecord record;
    int field = 0;
    while (field <= kTemplateLastFlagField) {
        const std::size_t tab = line.find('\t');
        const std::string_view text = line.substr(0, tab);
        if (field == 0)
            record.name.assign(text);
        else if (field == 1)
            record.reportType = CAtoi(text);
        else if (CAtoi(text) == 1)
            record.ticks.set(static_cast<std::size_t>(field - kTemplateFirstFlagField));
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
        ++field;
    }
    return record;
}

} // namespace

bool ReadReportTemplates(const std::string& path, std::vector<ReportTemplateRecord>& records) {
    records.clear();
    // No file is no templates yet; a link, even one that leads nowhere, is
    // read (and one of another user's refused).
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing)))
        return true;
    std::string bytes;
    int error = 0;
    switch (ReadRegularFile(path, bytes, kMostTemplatesFileBytes, {}, &error)) {
    case FileReadStatus::Read:
        break;
    case FileReadStatus::TooLarge: {
        std::error_code sizeError;
        const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
        const std::string limit = FormatInt(static_cast<long long>(kMostTemplatesFileBytes >> 20)) + " MB";
        TellTemplatesFileError(path, "the file holds " + (sizeError ? "more than " + limit : MegabyteText(size)) +
                                         ", more than the " + limit + " a templates file may hold");
        return false;
    }
    case FileReadStatus::NotARegularFile:
        TellTemplatesFileError(path, "it is not a file");
        return false;
    default:
        // A link of another user's on the way is named; nothing was read.
        if (!LastFileRead().foreignLink.empty())
            ShowMessage(FileReadFailureMessage("the templates file", ""));
        else
            TellTemplatesFileError(path, ErrorCodeText(error));
        return false;
    }
    const std::string text = FileBytesToUtf8(bytes);
    bytes = std::string();
    // Every line gives at most one record: room for them all at once.
    const auto lineEnds = std::count(text.begin(), text.end(), '\n');
    records.reserve(static_cast<std::size_t>(lineEnds) + 1);
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.empty() || line.front() == '\t')
            continue; // no name
        records.push_back(TemplateLineRecord(line));
    }
    return true;
}

bool WriteReportTemplates(const std::string& path, const std::vector<ReportTemplateRecord>& records) {
    std::string text;
    for (const ReportTemplateRecord& record : records) {
        if (record.name.empty())
            continue;
        AppendTabFieldText(text, record.name);
        text += '\t';
        text += FormatInt(record.reportType);
        text += '\t';
        for (int i = 0; i < ReportTemplateRecord::kTickCount; ++i)
            text += record.ticks.test(static_cast<std::size_t>(i)) ? "1\t" : "0\t";
        text.append(static_cast<std::size_t>(kTemplateFieldCount - kTemplateLastFlagField - 1), '\t');
        text += "\r\n";
    }
    errno = 0;
    if (!ReplaceFileContents(path, Utf8ToWindows1252File(text))) {
        TellTemplatesFileError(path, ErrorCodeText(errno));
        return false;
    }
    return true;
}
