#include "base/TempFolder.h"

#include "base/LocaleFreeNumbers.h"
#include "base/PathWalk.h"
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

// Whether others may rename or replace what is in the folder `base` or in
// any folder above it (NoOneElseMovesEntries): a temporary directory a team
// shares by group write without the sticky bit, one of another user's, or a
// folder of the user's own inside such a one, which a member can rename
// away and replace by one of hers, with a folder of her own at the name
// the program would use inside. The folders are looked at as the path names
// them and as its links lead, every one from the root down.
bool TempFolderBaseIsShared(const std::string& base) {
    std::vector<std::string> paths = {base};
    if (char* real = realpath(base.c_str(), nullptr)) {
        paths.emplace_back(real);
        std::free(real);
    }
    for (const std::string& path : paths) {
        std::vector<std::string> folders = {"/"};
        for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
            const std::string folder = path.substr(0, slash);
            if (folder.size() > 1)
                folders.push_back(folder);
            if (slash == std::string::npos)
                break;
        }
        for (const std::string& folder : folders) {
            const int fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0)
                return true;
            const bool shared = !NoOneElseMovesEntries(fd);
            close(fd);
            if (shared)
                return true;
        }
    }
    return false;
}

// Removes the folder `name` in `base` when it is still the one held open
// as `fd` (an empty folder of the user's the program made and will not
// use); what stands there otherwise is left alone.
void TempFolderRemoveMade(const std::string& base, const std::string& name, int fd) {
    const int folder = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    struct stat held {};
    struct stat there {};
    if (fstat(fd, &held) == 0 && fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        held.st_dev == there.st_dev && held.st_ino == there.st_ino)
        unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    close(folder);
}

// In a folder others may rename entries in, a folder of the user's found
// by its name now may be another's folder, or a link, a moment later, and
// results written by name would go where someone else points. So a fresh
// folder is made there (mkdtemp, mode 0700), opened once without following
// a link, checked to be the user's with no rights for others, and held
// open for the life of the program; it is named from then on by its
// descriptor, "/proc/<pid>/fd/<n>/", which the kernel resolves to the folder
// held, never by a name in the shared folder (and which the user's other
// programs, a PDF viewer opening a report, resolve the same way while the
// program runs). A folder made in a set-group-ID directory inherits the bit
// (02700): it is the user's own all the same, and the bit is taken off on
// the descriptor held. Empty with `problem` set when no such folder can be
// had; a folder made and then given up is removed again.
std::string TempFolderHeldFresh(const std::string& base, std::string& problem) {
    const std::string folder = base == "/" ? std::string() : base;
    const std::string prefix = "zevuzaEngineering-" + FormatInt(static_cast<long long>(getuid())) + ".";
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string made = folder + "/" + prefix + "XXXXXX";
        if (mkdtemp(made.data()) == nullptr) {
            problem = "Could not create a private temporary folder in " + base + ": " + std::strerror(errno);
            return {};
        }
        const std::string name = made.substr(folder.size() + 1);
        const int fd = open(made.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || fstat(fd, &info) != 0 || info.st_uid != geteuid() || (info.st_mode & 0077) != 0) {
            // Someone else put a folder or a link of theirs in its place
            // between the making and the opening (where the one made went,
            // only they know): try another name.
            if (fd >= 0)
                close(fd);
            continue;
        }
        if ((info.st_mode & 07777) != 0700 && (fchmod(fd, 0700) != 0 || fstat(fd, &info) != 0 ||
                                                (info.st_mode & 07777) != 0700)) {
            problem = "Could not make the private temporary folder " + made + " mode 0700: " + std::strerror(errno);
            TempFolderRemoveMade(folder.empty() ? "/" : folder, name, fd);
            close(fd);
            return {};
        }
        const std::string named = "/proc/" + FormatInt(static_cast<long long>(getpid())) + "/fd/" +
                                  FormatInt(static_cast<long long>(fd));
        struct stat reached {};
        if (stat(named.c_str(), &reached) == 0 && reached.st_dev == info.st_dev && reached.st_ino == info.st_ino)
            return named; // the descriptor stays open while the program runs
        TempFolderRemoveMade(folder.empty() ? "/" : folder, name, fd);
        close(fd);
        problem = "The private temporary folder cannot be held open by its descriptor (is /proc mounted?), and " +
                  base + " may be changed by other users.";
        return {};
    }
    problem = "Could not keep a private temporary folder in " + base +
              ": other users replaced every folder made there.";
    return {};
}

} // namespace

bool PreparePrivateTempFolder(std::string& folder, std::string& problem) {
    folder.clear();
    problem.clear();
    std::string path;
    std::string base;
    const char* variable = "XDG_RUNTIME_DIR";
    // Root run with a user's environment takes none of that user's folders
    // (OwnEnvironmentFolder): the user could swap them for links.
    const std::string runtime = OwnEnvironmentFolder("XDG_RUNTIME_DIR");
    if (TempFolderIsUsableBase(runtime.c_str())) {
        base = TempFolderWithoutTrailingSlashes(runtime);
        path = (base == "/" ? std::string() : base) + "/zevuzaEngineering";
    } else {
        const std::string tmp = OwnEnvironmentFolder("TMPDIR");
        variable = "TMPDIR";
        base = TempFolderIsUsableBase(tmp.c_str()) ? TempFolderWithoutTrailingSlashes(tmp) : "/tmp";
        path = (base == "/" ? std::string() : base) + "/zevuzaEngineering-" +
               FormatInt(static_cast<long long>(getuid()));
    }
    // A link on the way to the directory that the program's saves would
    // not follow (another user's, whose owner may point it elsewhere at any
    // time, or one in a folder where anyone could have moved it) is not
    // followed here either: files written into a folder reached through it
    // by name would go wherever the link leads at that moment, and the
    // saves would refuse the link all the same. The start is refused with
    // the link named, and nothing is made.
    const ReachedFolder reached = WalkToFolder(base, true);
    if (!reached.foreignLink.empty()) {
        problem = RefusedLinkText(reached.foreignLink, reached.linkMovable) +
                  ": no temporary folder is made through it. Set " + variable +
                  " to a folder of your own, or unset it.";
        return false;
    }
    if (TempFolderBaseIsShared(base)) {
        path = TempFolderHeldFresh(base, problem);
        if (path.empty())
            return false;
        folder = path + "/";
        return true;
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
