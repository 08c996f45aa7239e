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

} // namespace

ReachedFolder::ReachedFolder(ReachedFolder&& other) noexcept { *this = std::move(other); }

ReachedFolder& ReachedFolder::operator=(ReachedFolder&& other) noexcept {
    if (this != &other) {
        if (fd >= 0)
            close(fd);
        fd = std::exchange(other.fd, -1);
        name = std::move(other.name);
        folderPath = std::move(other.folderPath);
        foreignLink = std::move(other.foreignLink);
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
    PathWalkPushSteps(pending, path);
    int current = PathWalkOpenRoot(absolute);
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
            // The protected-links rule: only the user's own links and root's.
            if (info.st_uid != geteuid() && info.st_uid != 0) {
                close(handle);
                std::string link = PathWalkShown(shown, absolute) + step;
                close(current);
                current = -1;
                reached.foreignLink = std::move(link);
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

std::string ForeignLinkReadMessage(const std::string& link, const std::string& what) {
    return link + " is a link owned by another user: " + what + " was not read.";
}
