/*
 * Converts a batch of files with one shell command, then works out each result's path from the
 * source's stem and the filter; a single file is a batch of one.
 */
#include "tests/support/LibreOffice.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

bool LibreOfficeInstalled() { return std::system("command -v libreoffice >/dev/null 2>&1") == 0; }

std::vector<std::string> LibreOfficeConvertAll(const ScratchFolder& scratch, const std::vector<std::string>& sources,
                                               const std::string& filter, const std::string& outFolder) {
    std::string command = "LC_ALL=C.UTF-8 libreoffice -env:UserInstallation=file://" + scratch.File("profile") +
                          " --headless --convert-to '" + filter + "' --outdir '" + outFolder + "'";
    for (const std::string& source : sources)
        command += " '" + source + "'";
    command += " >/dev/null 2>&1";
    const bool ran = std::system(command.c_str()) == 0;
    // The extension is what precedes the first colon: "csv:Text - txt" gives "csv", and a filter
    // without a colon is taken whole.
    const std::string extension = filter.substr(0, filter.find(':'));
    std::vector<std::string> converted;
    for (const std::string& source : sources) {
        const std::string path =
            (std::filesystem::path(outFolder) / std::filesystem::path(source).stem()).string() + "." + extension;
        // A nonzero exit blanks every entry, even for files that were written; an entry is pushed
        // either way, so indexes match `sources`.
        converted.push_back(ran && std::filesystem::exists(path) ? path : std::string());
    }
    return converted;
}

std::string LibreOfficeConvert(const ScratchFolder& scratch, const std::string& source, const std::string& filter,
                               const std::string& outFolder) {
    return LibreOfficeConvertAll(scratch, {source}, filter, outFolder).front();
}
