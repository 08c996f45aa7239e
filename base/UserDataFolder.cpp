#include "base/UserDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes every missing folder of `path` with mode 0700, as the XDG base
// directory rules ask for folders made on the user's behalf; folders that
// exist are left as they are.
bool UserDataFolderMakePath(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

} // namespace

std::string PrepareUserDataFolder() {
    std::string base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME or HOME would put the catalogues wherever the
    // program was started from, so only absolute ones count.
    if (dataHome != nullptr && dataHome[0] == '/')
        base = dataHome;
    else if (home != nullptr && home[0] == '/')
        base = std::string(home) + "/.local/share";
    else
        return std::string();
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    const std::string folder = base + "/Zaveza Dozudavidiz";
    if (!UserDataFolderMakePath(folder))
        return std::string();
    // A link there is followed only when it is the user's own: one another
    // user planted (root run with a user's environment finds the user's)
    // would send the settings and catalogues wherever it points. A folder of
    // the user's own is kept private to them.
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 ||
        (S_ISLNK(info.st_mode) && (info.st_uid != geteuid() || stat(folder.c_str(), &info) != 0)) ||
        !S_ISDIR(info.st_mode))
        return std::string();
    if (info.st_uid == geteuid() && (info.st_mode & 07777) != 0700)
        chmod(folder.c_str(), 0700);
    return folder + "/";
}
