#include "base/PathWalk.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The steps of a path, last first, so that the next step is the back.
void PathWalkPushSteps(std::vector<std::string>& pending, const std::string& path) {
    std::vector<std::string> steps;
    size_t start = 0;
    std::string step;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        step = path.substr(start, slash - start);
        if (!step.empty() && step != ".")
            steps.push_back(step);
        start = slash + 1;
    }
    // A path ending in "/" (or "/.") names a folder, never a file to read or
    // write: an empty step marks it.
    if (step.empty() || step == ".")
        steps.push_back("");
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        pending.push_back(*step);
}

std::string PathWalkShown(const std::vector<std::string>& shown, bool absolute) {
    std::string text = absolute ? "/" : "";
    for (const std::string& step : shown)
        text += step + "/";
    return text;
}

int PathWalkOpenRoot(bool absolute) { return open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC); }

// The length of the start "/proc/self/fd/<n>/" or "/proc/<this process>/fd/<n>/"
// of `path`, 0 when it has none: a folder this process holds open and names
// by its descriptor (the private temporary folder in a folder others may
// write). Opening that name reaches the very folder held, whatever was
// renamed meanwhile, and no one but this process can change its descriptors.
size_t PathWalkHeldFolderPrefix(const std::string& path) {
    for (const std::string& start : {std::string("/proc/self/fd/"), "/proc/" + std::to_string(getpid()) + "/fd/"}) {
        if (path.compare(0, start.size(), start) != 0)
            continue;
        size_t end = start.size();
        while (end < path.size() && path[end] >= '0' && path[end] <= '9')
            ++end;
        if (end > start.size() && end < path.size() && path[end] == '/')
            return end + 1;
    }
    return 0;
}

} // namespace

// The folder must be the user's or root's: the owner of a folder may
// rename whatever is in it, sticky or not. Under the sticky bit only an
// entry's owner (and the folder's, and root) may rename or remove it
// (POSIX, rename(2): EPERM in a sticky folder). The group and other write
// bits tell for access-control lists too: a named user's or group's entry
// gives no more than the list's mask, and the mask is what the group bits
// of the mode show (acl(5)).
bool NoOneElseMovesEntries(int folder) {
    struct stat info {};
    if (fstat(folder, &info) != 0)
        return false;
    if (info.st_uid != geteuid() && info.st_uid != 0)
        return false;
    return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (info.st_mode & S_ISVTX) != 0;
}

ReachedFolder::ReachedFolder(ReachedFolder&& other) noexcept { *this = std::move(other); }

ReachedFolder& ReachedFolder::operator=(ReachedFolder&& other) noexcept {
    if (this != &other) {
        if (fd >= 0)
            close(fd);
        fd = std::exchange(other.fd, -1);
        name = std::move(other.name);
        folderPath = std::move(other.folderPath);
        foreignLink = std::move(other.foreignLink);
        linkMovable = other.linkMovable;
        error = other.error;
    }
    return *this;
}

ReachedFolder::~ReachedFolder() {
    if (fd >= 0)
        close(fd);
}

ReachedFolder WalkToFolder(const std::string& path, bool followLast) {
    ReachedFolder reached;
    if (path.empty()) {
        reached.error = ENOENT;
        return reached;
    }
    bool absolute = path[0] == '/';
    std::vector<std::string> shown; // the folders walked, as a path to name a link by
    std::vector<std::string> pending;
    const size_t held = PathWalkHeldFolderPrefix(path);
    PathWalkPushSteps(pending, path.substr(held));
    for (size_t start = 1; start < held;) { // the held folder is named as given
        const size_t slash = path.find('/', start);
        shown.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    int current = held == 0 ? PathWalkOpenRoot(absolute)
                            : open(path.substr(0, held).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const auto fail = [&reached, &current](int error) {
        if (current >= 0)
            close(current);
        current = -1;
        reached.error = error;
        return std::move(reached);
    };
    if (current < 0)
        return fail(errno);
    int links = 0;
    while (!pending.empty()) {
        const std::string step = pending.back();
        pending.pop_back();
        const bool last = pending.empty();
        if (step.empty()) {
            // A "/" at the end of the path names a folder, never a file to
            // read or write. Inside the path (a link whose target ends in
            // "/", as shell completion writes "projects -> /data/projects/")
            // it only asks that what came before be a folder, which the
            // folder being walked already is.
            if (last)
                return fail(EISDIR);
            continue;
        }
        if (step == "..") {
            if (last)
                return fail(EISDIR);
            const int parent = openat(current, "..", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (parent < 0)
                return fail(errno);
            close(current);
            current = parent;
            if (!shown.empty() && shown.back() != "..")
                shown.pop_back();
            else if (!absolute)
                shown.push_back("..");
            continue;
        }
        if (last && !followLast) {
            reached.name = step;
            break;
        }
        // Each step is opened once, never through a link, and everything
        // about it is taken from that one handle: its kind, its owner and,
        // for a link, its target. A link exchanged for another under the
        // same name after this open is a different file; what was judged is
        // what is followed.
        const int handle = openat(current, step.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (handle < 0) {
            if (last && errno == ENOENT) {
                reached.name = step; // a file still to be made
                break;
            }
            return fail(errno);
        }
        struct stat info {};
        if (fstat(handle, &info) != 0) {
            const int error = errno;
            close(handle);
            return fail(error);
        }
        if (S_ISLNK(info.st_mode)) {
            // The protected-links rule: only the user's own links and root's,
            // and only where no one else could have moved them there.
            const bool foreign = info.st_uid != geteuid() && info.st_uid != 0;
            if (foreign || !NoOneElseMovesEntries(current)) {
                close(handle);
                std::string link = PathWalkShown(shown, absolute) + step;
                close(current);
                current = -1;
                reached.foreignLink = std::move(link);
                reached.linkMovable = !foreign;
                reached.error = EPERM;
                return reached;
            }
            if (++links > 40) {
                close(handle);
                return fail(ELOOP);
            }
            std::string target(static_cast<size_t>(PATH_MAX), '\0');
            const ssize_t n = readlinkat(handle, "", target.data(), target.size());
            const int error = errno;
            close(handle);
            if (n <= 0 || static_cast<size_t>(n) >= target.size())
                return fail(n < 0 ? error : ENAMETOOLONG);
            target.resize(static_cast<size_t>(n));
            if (target[0] == '/') {
                const int root = PathWalkOpenRoot(true);
                if (root < 0)
                    return fail(errno);
                close(current);
                current = root;
                shown.clear();
                absolute = true;
            }
            PathWalkPushSteps(pending, target);
            continue;
        }
        if (last) {
            close(handle);
            reached.name = step;
            break;
        }
        if (!S_ISDIR(info.st_mode)) {
            close(handle);
            return fail(ENOTDIR);
        }
        close(current);
        current = handle;
        shown.push_back(step);
    }
    reached.fd = current;
    reached.folderPath = PathWalkShown(shown, absolute);
    return reached;
}

std::string RefusedLinkText(const std::string& link, bool movable) {
    return link + (movable ? " is a link in a folder other users may write, where anyone could have moved it"
                           : " is a link owned by another user");
}

std::string ForeignLinkReadMessage(const std::string& link, const std::string& what, bool movable) {
    return RefusedLinkText(link, movable) + ": " + what + " was not read.";
}

int OpenReachedRegularFile(const ReachedFolder& reached) {
    struct stat named {};
    if (!reached.Reached() || fstatat(reached.fd, reached.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(named.st_mode))
        return -1;
    return openat(reached.fd, reached.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

std::string LastPathStep(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
