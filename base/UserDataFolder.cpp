#include "base/UserDataFolder.h"

#include "base/PathWalk.h"

#include <cerrno>
#include <climits>
#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The steps of `path`, last first, so that the next step is the back.
void UserDataFolderPushSteps(std::vector<std::string>& pending, const std::string& path) {
    std::vector<std::string> steps;
    for (size_t start = 0; start <= path.size();) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        std::string step = path.substr(start, slash - start);
        if (!step.empty() && step != ".")
            steps.push_back(std::move(step));
        start = slash + 1;
    }
    pending.insert(pending.end(), steps.rbegin(), steps.rend());
}

// Whether every folder of `path` that exists, the path itself included,
// belongs to root and is written by no one else. A link on the way must be
// root's and stand in such a folder, and then what it leads to is judged
// the same way, every folder above its target included: a link of root's to
// a folder of root's inside a user's home leads through the home, where the
// user can put a folder of her own, or a link, in place of root's. A folder
// another user may write (a group or other write bit) is one where that
// user can put a link in place of what root keeps there. The write bits of
// the mode say it for access-control lists too: a named user's or group's
// entry gives no more than the list's mask, and the mask is what the group
// bits of the mode show (acl(5)). A sticky folder anyone may write (/tmp)
// counts only as the parent of a folder of root's, which no one else may
// rename or remove there: the folder below it must be root's (looked at
// next), or missing, and then root makes it itself; a link of root's in it
// stays where root put it.
bool UserDataFolderAllRootsWalk(const std::string& path) {
    std::vector<std::string> pending;
    UserDataFolderPushSteps(pending, path);
    std::string reached; // the folders judged so far, none of them a link
    int links = 0;
    while (!pending.empty()) {
        const std::string step = pending.back();
        pending.pop_back();
        if (step == "..") {
            reached.erase(reached.rfind('/') == std::string::npos ? 0 : reached.rfind('/'));
            continue;
        }
        const std::string part = reached + "/" + step;
        struct stat info {};
        if (lstat(part.c_str(), &info) != 0)
            return true; // what is missing is looked at again once made (UserDataFolderMake)
        if (info.st_uid != 0)
            return false;
        if (S_ISLNK(info.st_mode)) {
            if (++links > 40)
                return false;
            std::string target(static_cast<size_t>(PATH_MAX), '\0');
            const ssize_t n = readlink(part.c_str(), target.data(), target.size());
            if (n <= 0 || static_cast<size_t>(n) >= target.size())
                return false;
            target.resize(static_cast<size_t>(n));
            if (target[0] == '/')
                reached.clear(); // judged again from the top
            UserDataFolderPushSteps(pending, target);
            continue;
        }
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0)
            return false;
        reached = part;
    }
    return true;
}

std::string UserDataFolderTrimmed(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The home folder the account database gives the user running, as a login
// shell would set HOME; empty when it gives none.
std::string UserDataFolderAccountHome() {
    const passwd* entry = getpwuid(geteuid());
    if (entry == nullptr || entry->pw_dir == nullptr || entry->pw_dir[0] != '/')
        return std::string();
    return UserDataFolderTrimmed(entry->pw_dir);
}

enum class FolderVerdict {
    Own,     // the user's, and no one else may write it
    Foreign, // another user's, one others may write, or reached through another user's link
    Unusable // missing, not a folder, or cannot be made
};

// Opens the folder `name` in `folder` as it stands (never through a link),
// so that what is looked at is what was reached, whatever is renamed there
// meanwhile. -1 when it is not a folder.
int UserDataFolderOpen(int folder, const std::string& name) {
    return openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The folder `path` as the program's own: walked one folder at a time
// through links of the user's own and root's only (PathWalk.h), its missing
// folders made 0700 as the XDG base directory rules ask for folders made on
// the user's behalf. Each folder is looked at through the descriptor opened
// after making it, so one another user made first, or swapped in between,
// is seen for what it is. The first `environment` characters of `path` are
// a folder the environment named: of those, a folder that was there before
// is left as it is, except that root takes only root's (a user of sudo -E
// could have made it). Below them, a folder that was there must be the
// user's or root's and not open to every user's writing without the sticky
// bit. The last folder must be the user's; rights others have on it are
// taken away, and one that others may write is refused, as anything could
// have been planted in it already.
FolderVerdict UserDataFolderMake(const std::string& path, size_t environment) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        const bool last = slash == std::string::npos;
        const ReachedFolder reached = WalkToFolder(part, true);
        if (!reached.foreignLink.empty())
            return FolderVerdict::Foreign;
        if (!reached.Reached())
            return FolderVerdict::Unusable;
        const bool made = mkdirat(reached.fd, reached.name.c_str(), 0700) == 0;
        if (!made && errno != EEXIST)
            return FolderVerdict::Unusable;
        const int fd = UserDataFolderOpen(reached.fd, reached.name);
        if (fd < 0)
            return errno == ELOOP ? FolderVerdict::Foreign : FolderVerdict::Unusable;
        struct stat info {};
        FolderVerdict verdict = fstat(fd, &info) == 0 ? FolderVerdict::Own : FolderVerdict::Unusable;
        const bool users = info.st_uid == geteuid();
        if (verdict != FolderVerdict::Own) {
        } else if (last) {
            if (!users || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
                verdict = FolderVerdict::Foreign;
            else if ((info.st_mode & 07777) != 0700 && fchmod(fd, 0700) != 0)
                verdict = FolderVerdict::Unusable;
        } else if (made) {
            if (!users)
                verdict = FolderVerdict::Foreign;
        } else if (part.size() <= environment) {
            if (geteuid() == 0 && info.st_uid != 0)
                verdict = FolderVerdict::Foreign;
        } else if ((!users && info.st_uid != 0) || ((info.st_mode & S_IWOTH) != 0 && (info.st_mode & S_ISVTX) == 0)) {
            verdict = FolderVerdict::Foreign;
        }
        close(fd);
        if (verdict != FolderVerdict::Own || last)
            return verdict;
    }
}

} // namespace

bool IsRootsAloneFolder(const std::string& path) { return UserDataFolderAllRootsWalk(path); }

std::string OwnEnvironmentFolder(const char* name) {
    const char* value = std::getenv(name);
    // A relative folder would put the files wherever the program was started
    // from, so only absolute ones count.
    if (value == nullptr || value[0] != '/')
        return std::string();
    const std::string path = UserDataFolderTrimmed(value);
    if (geteuid() == 0 && !IsRootsAloneFolder(path))
        return std::string();
    return path;
}

std::string UserHomeFolder() {
    const char* set = std::getenv("HOME");
    if (set == nullptr || set[0] == '\0')
        return std::string();
    std::string home = OwnEnvironmentFolder("HOME");
    if (home.empty())
        home = UserDataFolderAccountHome();
    return home;
}

std::string PrepareUserDataFolder() {
    const std::string name = "Zaveza Dozudavidiz";
    std::string base = OwnEnvironmentFolder("XDG_DATA_HOME");
    std::string folder;
    if (!base.empty()) {
        folder = (base == "/" ? std::string() : base) + "/" + name;
    } else {
        base = UserHomeFolder();
        if (base.empty())
            return std::string();
        folder = (base == "/" ? std::string() : base) + "/.local/share/" + name;
    }
    switch (UserDataFolderMake(folder, base.size())) {
    case FolderVerdict::Own:
        return folder + "/";
    case FolderVerdict::Unusable:
        return std::string();
    case FolderVerdict::Foreign:
        break;
    }
    // Another user's folder or link stands on the way, or a folder others
    // may write: the settings and catalogues go to the user's own home from
    // the account database instead, never into a folder someone else holds.
    const std::string home = UserDataFolderAccountHome();
    if (home.empty())
        return std::string();
    const std::string own = (home == "/" ? std::string() : home) + "/.local/share/" + name;
    if (own == folder || UserDataFolderMake(own, home.size()) != FolderVerdict::Own)
        return std::string();
    return own + "/";
}

bool IsPrivateFolderOfUser(const std::string& path) {
    const ReachedFolder reached = WalkToFolder(UserDataFolderTrimmed(path), true);
    if (!reached.Reached())
        return false;
    const int fd = UserDataFolderOpen(reached.fd, reached.name);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool own = fstat(fd, &info) == 0 && info.st_uid == geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    close(fd);
    return own;
}

std::string UserDownloadsFolder() {
    const std::string home = UserHomeFolder();
    if (home.empty())
        return std::string();
    const std::string folder = (home == "/" ? std::string() : home) + "/Downloads/";
    if (IsPrivateFolderOfUser(folder))
        return folder;
    // One that is there but is not the user's alone (root run with a user's
    // HOME finds theirs) gives way to the account database's home.
    struct stat info {};
    const std::string account = UserDataFolderAccountHome();
    const std::string own = (account == "/" ? std::string() : account) + "/Downloads/";
    if (lstat(folder.c_str(), &info) != 0 || account.empty() || own == folder || !IsPrivateFolderOfUser(own))
        return std::string();
    return own;
}

std::string UserDownloadsFolderProblem() {
    if (!UserDownloadsFolder().empty())
        return std::string();
    const std::string home = UserHomeFolder();
    if (home.empty())
        return "there is no home folder to keep downloads in";
    const std::string folder = (home == "/" ? std::string() : home) + "/Downloads/";
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0)
        return "there is no Downloads folder " + folder;
    return DownloadsFolderNotPrivateText(folder);
}

std::string DownloadsFolderNotPrivateText(const std::string& folder) {
    // A folder someone else may write could hold a name planted for the
    // package to be written through.
    return "the Downloads folder " + folder +
           " is not the user's alone (another user owns it or may write in it), so nothing is saved there";
}
