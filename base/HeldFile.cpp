#include "base/HeldFile.h"

#include "base/PathWalk.h"
#include "base/SaveLocks.h"
#include "base/UserNames.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The first line of what has been read so far, once it is known: its end has
// been read, the file ended, or 64 KiB came without a line end.
bool HeldFileFirstLine(const std::string& bytes, bool ended, std::string& line) {
    constexpr size_t kLongestFirstLine = 65536;
    const size_t end = bytes.find('\n');
    if (end == std::string::npos && !ended && bytes.size() < kLongestFirstLine)
        return false;
    line = bytes.substr(0, std::min({end, bytes.size(), kLongestFirstLine}));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

thread_local FileReadReport tLastRead;

std::mutex gHeldFileOpenedLock;
std::map<std::string, OpenedFileIdentity> gHeldFileOpened;

// Whether the file changed between two looks at it.
bool HeldFileChanged(const struct stat& before, const struct stat& after) {
    return before.st_size != after.st_size || before.st_mtim.tv_sec != after.st_mtim.tv_sec ||
           before.st_mtim.tv_nsec != after.st_mtim.tv_nsec || before.st_ctim.tv_sec != after.st_ctim.tv_sec ||
           before.st_ctim.tv_nsec != after.st_ctim.tv_nsec;
}

// Holds the file `fd` that the walk `reached` found under `path` (both
// descriptors duplicated), letting go of what `held` held before.
void HeldFileHold(HeldFile& held, const std::string& path, const ReachedFolder& reached, int fd) {
    const int folder = fcntl(reached.fd, F_DUPFD_CLOEXEC, 0);
    const int file = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    held.Release();
    if (folder < 0 || file < 0) {
        if (folder >= 0)
            close(folder);
        if (file >= 0)
            close(file);
        return;
    }
    held.path = path;
    held.folderPath = reached.folderPath;
    held.name = reached.name;
    held.folder = folder;
    held.file = file;
}

// Moves what `from` holds into `to`, letting go of what `to` held.
void HeldFileMove(HeldFile& to, HeldFile& from) {
    to.Release();
    to.path = std::move(from.path);
    to.folderPath = std::move(from.folderPath);
    to.name = std::move(from.name);
    to.folder = from.folder;
    to.file = from.file;
    from.folder = from.file = -1;
    from.Release();
}

// A path's hold, used by one save or reading at a time.
struct KeptHeldFile {
    std::mutex use;
    HeldFile held;
    unsigned long long lastUse = 0;
};

std::mutex gKeptHeldFilesLock;
std::map<std::string, std::shared_ptr<KeptHeldFile>> gKeptHeldFiles;
unsigned long long gKeptHeldFilesClock = 0;

// At most kMostKeptHeldFiles paths, and never more than an eighth of the
// descriptors the system gives the program (each hold takes two).
std::size_t HeldFileMostKept() {
    struct rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kMostKeptHeldFiles;
    return std::min<std::size_t>(kMostKeptHeldFiles, std::max<std::size_t>(16, limit.rlim_cur / 8));
}

// The hold of `path` (made the first time), as the one most recently used;
// the least recently used holds that no one is using are let go beyond the
// limit. Under gKeptHeldFilesLock.
std::shared_ptr<KeptHeldFile>& HeldFileKeptSlot(const std::string& path) {
    const std::size_t most = HeldFileMostKept();
    // The paths held now, other than `path`: the least recently used are let
    // go, keeping what identifies their folders (a few bytes each).
    std::size_t holding = 0;
    for (const auto& [held, kept] : gKeptHeldFiles)
        holding += held != path && kept->held.Holds() ? 1 : 0;
    for (; holding >= most; --holding) {
        auto oldest = gKeptHeldFiles.end();
        for (auto at = gKeptHeldFiles.begin(); at != gKeptHeldFiles.end(); ++at)
            if (at->first != path && at->second.use_count() == 1 && at->second->held.Holds() &&
                (oldest == gKeptHeldFiles.end() || at->second->lastUse < oldest->second->lastUse))
                oldest = at;
        if (oldest == gKeptHeldFiles.end())
            break;
        oldest->second->held.LetGo();
    }
    std::shared_ptr<KeptHeldFile>& slot = gKeptHeldFiles[path];
    if (!slot)
        slot = std::make_shared<KeptHeldFile>();
    slot->lastUse = ++gKeptHeldFilesClock;
    return slot;
}

} // namespace

void WithKeptHeldFile(const std::string& path, const std::function<void(HeldFile&)>& use) {
    std::shared_ptr<KeptHeldFile> kept;
    {
        const std::lock_guard<std::mutex> hold(gKeptHeldFilesLock);
        kept = HeldFileKeptSlot(path);
    }
    const std::lock_guard<std::mutex> inUse(kept->use);
    use(kept->held);
}

void KeepHeldFileOfRead(HeldFile& read) {
    if (!read.Holds())
        return;
    const std::lock_guard<std::mutex> hold(gKeptHeldFilesLock);
    const auto found = gKeptHeldFiles.find(read.path);
    // A path in use, or holding a file already, keeps what it holds; one let
    // go takes a reading only in the folder it held.
    if (found != gKeptHeldFiles.end() && (found->second.use_count() > 1 || found->second->held.Holds()))
        return;
    struct stat folder {};
    if (found != gKeptHeldFiles.end() && found->second->held.WasLetGo() &&
        (fstat(read.folder, &folder) != 0 || folder.st_dev != found->second->held.letGoDevice ||
         folder.st_ino != found->second->held.letGoInode))
        return;
    HeldFileMove(HeldFileKeptSlot(read.path)->held, read);
}

// The key of `path` as reached in the open folder `folder`: the folder's
// identity and the path as the program names it. Empty when the folder
// cannot be looked at.
std::string OpenedFileKey(const std::string& path, int folder) {
    struct stat info {};
    if (fstat(folder, &info) != 0)
        return {};
    return std::to_string(static_cast<unsigned long long>(info.st_dev)) + ":" +
           std::to_string(static_cast<unsigned long long>(info.st_ino)) + ":" + path;
}

void RememberOpenedFile(const std::string& key, const struct stat& file) {
    if (key.empty())
        return;
    const std::lock_guard<std::mutex> hold(gHeldFileOpenedLock);
    gHeldFileOpened[key] = OpenedFileIdentity{file.st_dev, file.st_ino, file.st_uid};
}

bool FindOpenedFile(const std::string& key, OpenedFileIdentity& opened) {
    const std::lock_guard<std::mutex> hold(gHeldFileOpenedLock);
    const auto found = gHeldFileOpened.find(key);
    if (found == gHeldFileOpened.end())
        return false;
    opened = found->second;
    return true;
}

const FileReadReport& LastFileRead() { return tLastRead; }

HeldFile::~HeldFile() { Release(); }

void HeldFile::Release() {
    if (file >= 0)
        close(file);
    if (folder >= 0)
        close(folder);
    file = folder = -1;
    path.clear();
    folderPath.clear();
    name.clear();
    letGoDevice = 0;
    letGoInode = 0;
}

void HeldFile::LetGo() {
    struct stat info {};
    if (!Holds() || fstat(folder, &info) != 0) {
        Release();
        return;
    }
    close(file);
    close(folder);
    file = folder = -1;
    letGoDevice = info.st_dev;
    letGoInode = info.st_ino;
}

FileReadStatus ReadRegularFile(const std::string& path, std::string& bytes, size_t maxBytes,
                               const std::function<bool(const std::string&)>& firstLineAccepted, int* error,
                               HeldFile* held, bool pastUnjudgedSign) {
    bytes.clear();
    if (error)
        *error = 0;
    tLastRead = {};
    // Only through links of the user's own or root's, at every step; the
    // file is opened in the folder the walk reached.
    const ReachedFolder reached = WalkToFolder(path, true);
    if (!reached.Reached()) {
        tLastRead.foreignLink = reached.foreignLink;
        tLastRead.linkMovable = reached.linkMovable;
        if (error)
            *error = reached.error;
        return FileReadStatus::CannotOpen;
    }
    // A device is not even opened (opening some has effects of its own); what
    // is swapped in after this look is caught by the second look below.
    // Non-blocking, so that opening a pipe with no writer returns at once.
    struct stat info {};
    if (fstatat(reached.fd, reached.name.c_str(), &info, 0) == 0 && !S_ISREG(info.st_mode))
        return FileReadStatus::NotARegularFile;
    const int fd =
        openat(reached.fd, reached.name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        if (error)
            *error = errno;
        return FileReadStatus::CannotOpen;
    }
    // No lock is taken, so no reader ever holds up a save. A save writing
    // into the file (a member's save of a colleague's project) is waited
    // for while it writes; a read the file changed under is read again.
    // The wait is bounded on the clock over every read again (a minute in
    // all): a save that keeps writing, or saves that follow each other,
    // never make the read take a half-written file, nor wait longer.
    FileReadStatus status = FileReadStatus::Read;
    SaveWait wait;
    std::string passed; // the unjudged sign gone past
    for (int attempt = 0;; ++attempt) {
        uid_t saver = 0;
        bool waited = WaitForSave(reached.fd, reached.name, fd, saver, wait, passed);
        // A sign no one here can judge, under which the file stood still
        // through the wait, is gone past once, where the caller warns of
        // it: a project is never locked for good by a save no one can see.
        if (!waited && pastUnjudgedSign && passed.empty() && wait.Idle()) {
            const SaveSignSeen seen = LookAtSaveSign(fd);
            if (seen.state == SaveSignSeen::State::Unjudged) {
                passed = seen.value;
                tLastRead.unjudgedSign = seen;
                waited = WaitForSave(reached.fd, reached.name, fd, saver, wait, passed);
            }
        }
        if (!waited) {
            tLastRead.unjudgedSign = {};
            tLastRead.savingUser = UserNameText(saver);
            tLastRead.savingPath = path;
            close(fd);
            if (error)
                *error = EBUSY;
            return FileReadStatus::CannotOpen;
        }
        status = FileReadStatus::Read;
        bytes.clear();
        struct stat before {};
        if (fstat(fd, &before) != 0 || !S_ISREG(before.st_mode))
            status = FileReadStatus::NotARegularFile;
        else if (static_cast<unsigned long long>(before.st_size) > maxBytes)
            status = FileReadStatus::TooLarge;
        bool lineChecked = !firstLineAccepted;
        char buffer[65536];
        while (status == FileReadStatus::Read) {
            const ssize_t n = pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                if (error)
                    *error = errno;
                status = FileReadStatus::ReadFailed;
                break;
            }
            if (static_cast<size_t>(n) > maxBytes - bytes.size()) {
                status = FileReadStatus::TooLarge;
                break;
            }
            bytes.append(buffer, static_cast<size_t>(n));
            std::string firstLine;
            if (!lineChecked && HeldFileFirstLine(bytes, n == 0, firstLine)) {
                lineChecked = true;
                if (!firstLineAccepted(firstLine))
                    status = FileReadStatus::Rejected;
            }
            if (n == 0)
                break;
        }
        struct stat after {};
        const bool changed = fstat(fd, &after) != 0 || HeldFileChanged(before, after);
        const bool saving = IsSaveWriting(fd, reached.fd, reached.name, saver, passed);
        // Read again while a save writes (waiting for it first) or the file
        // changed under the read. A file that something other than a save
        // keeps changing (no sign of a save on it) is taken as the third
        // read found it; one a save writes into never is.
        if ((!changed && !saving) || (!saving && attempt >= 2)) {
            if (status == FileReadStatus::Read) {
                RememberOpenedFile(OpenedFileKey(path, reached.fd), after);
                if (held != nullptr) {
                    HeldFileHold(*held, path, reached, fd);
                } else {
                    HeldFile read;
                    HeldFileHold(read, path, reached, fd);
                    KeepHeldFileOfRead(read);
                }
            }
            break;
        }
    }
    close(fd);
    if (status != FileReadStatus::Read)
        bytes.clear();
    return status;
}
