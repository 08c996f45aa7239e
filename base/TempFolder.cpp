#include "base/TempFolder.h"

#include "base/LocaleFreeNumbers.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

bool PreparePrivateTempFolder(std::string& folder, std::string& problem) {
    folder.clear();
    problem.clear();
    std::string path;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (TempFolderIsUsableBase(runtime)) {
        path = TempFolderWithoutTrailingSlashes(runtime) + "/zevuzaEngineering";
    } else {
        const char* tmp = std::getenv("TMPDIR");
        const std::string base = TempFolderIsUsableBase(tmp) ? TempFolderWithoutTrailingSlashes(tmp) : "/tmp";
        path = base + "/zevuzaEngineering-" + FormatInt(static_cast<long long>(getuid()));
    }

    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = "Could not create the temporary folder " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
        problem = "Could not read the temporary folder " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
        problem = "The temporary folder " + path + " is not a folder of this user";
        return false;
    }
    if ((info.st_mode & 0777) != 0700 && chmod(path.c_str(), 0700) != 0) {
        problem = "Could not make the temporary folder " + path + " private: " + std::strerror(errno);
        return false;
    }
    folder = path + "/";
    return true;
}
