#include "base/ProgramFile.h"

#include <filesystem>
#include <system_error>

#ifndef ZZ_VERSION_TEXT
#define ZZ_VERSION_TEXT "1.0.0.0"
#endif

void GetExePath(std::string& path, int keepFileName) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        path.clear();
        return;
    }
    path = keepFileName ? exe.string() : exe.parent_path().string() + "/";
}

void GetExeVersionText(std::string& text, const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        text = "Error retrieving version(Module Not Found)";
        return;
    }
    text = ZZ_VERSION_TEXT;
}

std::string CommandLineProjectFile(const std::vector<std::string>& arguments) {
    return arguments.size() >= 2 ? arguments[1] : std::string();
}
