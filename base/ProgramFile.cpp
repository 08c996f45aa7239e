/*
 * Finds the running program's file through /proc, keeps its path and version text for the life of
 * the process, and picks the project file out of the argument list.
 */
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
    // The kernel names a replaced program file "<path> (deleted)".
    std::string text = exe.string();
    const std::string deleted = " (deleted)";
    // "/opt/app (deleted)" has 18 characters; dropping the last 10 leaves "/opt/app".
    if (text.size() > deleted.size() && text.compare(text.size() - deleted.size(), deleted.size(), deleted) == 0)
        text.resize(text.size() - deleted.size());
    exe = text;
    path = keepFileName ? exe.string() : exe.parent_path().string() + "/";
}

const RunningProgram& ThisRunningProgram() {
    // Threads racing to the first call wait here until one has filled in both fields.
    static const RunningProgram running = [] {
        RunningProgram program;
        GetExePath(program.path, 1);
        GetExeVersionText(program.version, program.path);
        return program;
    }();
    return running;
}

void GetExeVersionText(std::string& text, const std::string& path) {
    std::error_code ec;
    // With `ec` a failed lookup returns false instead of throwing, so it ends in the error text
    // too.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        text = "Error retrieving version(Module Not Found)";
        return;
    }
    text = ZZ_VERSION_TEXT;
}

std::string CommandLineProjectFile(const std::vector<std::string>& arguments) {
    return arguments.size() >= 2 ? arguments[1] : std::string();
}
