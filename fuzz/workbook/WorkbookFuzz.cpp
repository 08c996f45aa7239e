// The workbook reader on any file. An input that starts like a workbook
// (a zip archive or a legacy .xls compound file) is the file itself. Any
// other input is a set of package parts, each opened by a line
// "%%% <part name>", that is packed into a stored zip archive first: so the
// fuzzer reaches the XML of the sheets, shared strings and relationships
// without having to produce a valid zip around them.
//
// The .xls reader's child process drops the fuzzer's crash handlers
// (fuzz/common/FuzzChildProcess.h): what is checked is that the program
// itself survives a file that crashes freexl, with a clear error.

#include "fuzz/common/FuzzChildProcess.h"
#include "fuzz/common/FuzzScratch.h"
#include "platform/spreadsheet/WorkbookFiles.h"

#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, std::string>> WorkbookFuzzParts(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> parts;
    static const std::string kMarker = "%%% ";
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lineEnd = text.find('\n', pos);
        if (lineEnd == std::string::npos)
            lineEnd = text.size();
        const std::string line = text.substr(pos, lineEnd - pos);
        pos = lineEnd < text.size() ? lineEnd + 1 : lineEnd;
        if (line.rfind(kMarker, 0) == 0)
            parts.emplace_back(line.substr(kMarker.size()), std::string());
        else if (!parts.empty())
            parts.back().second += line + "\n";
    }
    return parts;
}

// Packs the parts into a zip archive at `path`, stored without compression.
void WorkbookFuzzPack(const std::vector<std::pair<std::string, std::string>>& parts, const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        std::fprintf(stderr, "cannot create %s\n", path.c_str());
        std::abort();
    }
    for (const auto& [name, bytes] : parts) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source)
            continue;
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0)
            zip_source_free(source);
        else
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0)
        zip_discard(archive);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzChildrenDropCrashHandlers();
    const std::string input(reinterpret_cast<const char*>(data), size);
    static const char kOleSignature[] = "\xD0\xCF\x11\xE0";
    std::string path;
    if (input.rfind("PK", 0) == 0 || input.rfind(kOleSignature, 0) == 0) {
        path = FuzzScratch::WriteFile("input.xlsx", input);
    } else {
        const auto parts = WorkbookFuzzParts(input);
        if (parts.empty())
            return 0;
        path = FuzzScratch::Folder() + "parts.xlsx";
        WorkbookFuzzPack(parts, path);
    }
    std::vector<std::vector<std::string>> table;
    std::string error;
    const bool read = ReadWorkbookSheet(table, path, 0, &error);
    if (!read && (!table.empty() || error.empty())) {
        std::fprintf(stderr, "a refused workbook left %zu rows and the reason \"%s\"\n", table.size(), error.c_str());
        std::abort();
    }
    return 0;
}
