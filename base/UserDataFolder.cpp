#include "base/UserDataFolder.h"

#include <cstdlib>
#include <filesystem>

std::string PrepareUserDataFolder() {
    namespace fs = std::filesystem;
    fs::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME or HOME would put the catalogues wherever the
    // program was started from, so only absolute ones count.
    if (dataHome != nullptr && dataHome[0] == '/')
        base = dataHome;
    else if (home != nullptr && home[0] == '/')
        base = fs::path(home) / ".local" / "share";
    else
        return std::string();
    const fs::path folder = base / "Zaveza Dozudavidiz";
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error))
        return std::string();
    std::string path = folder.string();
    if (path.back() != '/')
        path += '/';
    return path;
}
