#include "base/TempFolder.h"

#include "base/LocaleFreeNumbers.h"
#include "base/UserDataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool TempFolderIsUsableBase(const char* path) {
    if (path == nullptr || path[0] != '/')
        return false;
    struct stat info {};
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

std::string TempFolderWithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Whether `path` itself (never what a link names) is a folder of this user
// that no one else may write; when it is, the rights others had on it are
// taken away. The folder is looked at and changed through the descriptor
// opened, so a folder swapped in after the look is not the one judged. A
// folder of ours cannot then be swapped for a link by anyone else: the
// folders it may lie in are the user's own runtime folder or a sticky
// temporary directory. One others could write may hold what they planted, so
// it is not taken.
bool TempFolderIsPrivate(const std::string& path, std::string& problem) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool own = fstat(fd, &info) == 0 && info.st_uid == geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    if (own && (info.st_mode & 07777) != 0700 && fchmod(fd, 0700) != 0) {
        problem = "Could not make the temporary folder " + path + " private: " + std::strerror(errno);
        own = false;
    }
    close(fd);
    return own;
}

// A private folder of this user beside the usual one, "<name>.XXXXXX": one an
// earlier start made (the first in name order), or a new one whose name
// nobody can guess beforehand. Empty with `problem` set when none can be had.
std::string TempFolderBeside(const std::string& path, std::string& problem) {
    const size_t slash = path.rfind('/');
    const std::string base = path.substr(0, slash == 0 ? 1 : slash);
    const std::string prefix = path.substr(slash + 1) + ".";
    std::vector<std::string> earlier;
    if (DIR* dir = opendir(base.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
                earlier.push_back(name);
        }
        closedir(dir);
    }
    std::sort(earlier.begin(), earlier.end());
    const std::string folder = base == "/" ? std::string() : base;
    for (const std::string& name : earlier) {
        std::string ignored;
        if (TempFolderIsPrivate(folder + "/" + name, ignored))
            return folder + "/" + name;
    }
    std::string pattern = folder + "/" + prefix + "XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) { // made with mode 0700
        problem = "The temporary folder " + path +
                  " belongs to another user or is not a folder, and no private folder could be made beside it: " +
                  std::strerror(errno);
        return {};
    }
    return pattern;
}

} // namespace

bool PreparePrivateTempFolder(std::string& folder, std::string& problem) {
    folder.clear();
    problem.clear();
    std::string path;
    // Root run with a user's environment takes none of that user's folders
    // (OwnEnvironmentFolder): the user could swap them for links.
    const std::string runtime = OwnEnvironmentFolder("XDG_RUNTIME_DIR");
    if (TempFolderIsUsableBase(runtime.c_str())) {
        path = TempFolderWithoutTrailingSlashes(runtime) + "/zevuzaEngineering";
    } else {
        const std::string tmp = OwnEnvironmentFolder("TMPDIR");
        const std::string base = TempFolderIsUsableBase(tmp.c_str()) ? TempFolderWithoutTrailingSlashes(tmp) : "/tmp";
        path = base + "/zevuzaEngineering-" + FormatInt(static_cast<long long>(getuid()));
    }

    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = "Could not create the temporary folder " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!TempFolderIsPrivate(path, problem)) {
        if (!problem.empty())
            return false;
        // Another user took the name first (in a shared temporary directory
        // anyone can), or a link or a file stands there: that is no reason
        // not to start, only to work somewhere else.
        path = TempFolderBeside(path, problem);
        if (path.empty())
            return false;
    }
    folder = path + "/";
    return true;
}
