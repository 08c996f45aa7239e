#include "base/DataFileDefaults.h"

#include "platform/ui/UserInterface.h"

#include <filesystem>

namespace {
void ReportCopyFailure(const std::string& source, const std::string& target) {
    ShowMessage("Error: Could not copy file\nSource File: " + source + "\nNew File: " + target, "Reset File");
}
} // namespace

bool ResetFileToDefault(const std::string& source, const std::string& target) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_regular_file(source, error)) {
        ShowMessage("Error: Cannot find " + source, "Reset File");
        return false;
    }
    // Copy beside the target first, then rename over it: the old working file
    // stays until a whole new one is in place.
    const fs::path partial = fs::path(target).concat(".partial");
    fs::remove(partial, error);
    if (!fs::copy_file(source, partial, fs::copy_options::overwrite_existing, error)) {
        fs::remove(partial, error);
        ReportCopyFailure(source, target);
        return false;
    }
    fs::rename(partial, target, error);
    if (error) {
        fs::remove(partial, error);
        ReportCopyFailure(source, target);
        return false;
    }
    return true;
}

void RestoreMissingFile(const std::string& source, const std::string& target) {
    std::error_code error;
    if (!std::filesystem::exists(target, error))
        ResetFileToDefault(source, target);
}
