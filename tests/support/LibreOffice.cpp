#include "tests/support/LibreOffice.h"

#include <cstdlib>
#include <filesystem>

bool LibreOfficeInstalled() { return std::system("command -v libreoffice >/dev/null 2>&1") == 0; }

std::string LibreOfficeConvert(const ScratchFolder& scratch, const std::string& source, const std::string& filter,
                               const std::string& outFolder) {
    const std::string command = "LC_ALL=C.UTF-8 libreoffice -env:UserInstallation=file://" + scratch.File("profile") +
                                " --headless --convert-to '" + filter + "' --outdir '" + outFolder + "' '" + source +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return {};
    const std::string extension = filter.substr(0, filter.find(':'));
    const std::string converted =
        (std::filesystem::path(outFolder) / std::filesystem::path(source).stem()).string() + "." + extension;
    return std::filesystem::exists(converted) ? converted : std::string();
}
