#include "base/UserDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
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

// Whether every folder of `path` that exists, the path itself included,
// belongs to root, both as the name stands and as it leads (a link).
bool UserDataFolderAllRoots(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        struct stat info {};
        if (lstat(part.c_str(), &info) != 0)
            return true; // what is still to be made will be root's
        if (info.st_uid != 0 || (stat(part.c_str(), &info) == 0 && info.st_uid != 0))
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

} // namespace

std::string OwnEnvironmentFolder(const char* name) {
    const char* value = std::getenv(name);
    // A relative folder would put the files wherever the program was started
    // from, so only absolute ones count.
    if (value == nullptr || value[0] != '/')
        return std::string();
    std::string path = value;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (geteuid() == 0 && !UserDataFolderAllRoots(path))
        return std::string();
    return path;
}

std::string UserHomeFolder() {
    const char* set = std::getenv("HOME");
    if (set == nullptr || set[0] == '\0')
        return std::string();
    std::string home = OwnEnvironmentFolder("HOME");
    if (home.empty()) {
        // The account database, as a login shell would set HOME.
        if (const passwd* entry = getpwuid(geteuid()); entry != nullptr && entry->pw_dir != nullptr &&
                                                       entry->pw_dir[0] == '/')
            home = entry->pw_dir;
        while (home.size() > 1 && home.back() == '/')
            home.pop_back();
    }
    return home;
}

std::string PrepareUserDataFolder() {
    std::string base = OwnEnvironmentFolder("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = UserHomeFolder();
        if (home.empty())
            return std::string();
        base = (home == "/" ? std::string() : home) + "/.local/share";
    }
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
