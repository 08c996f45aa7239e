#include "base/TextFiles.h"

#include "base/LocaleFreeNumbers.h"
#include "base/PathWalk.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fnmatch.h>
#include <map>
#include <mutex>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <acl/libacl.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The whole file; only a regular file is read (a folder or a device given as
// a path is "cannot be read", never an exception or a read that blocks).
bool TextFilesReadBytes(const std::string& path, std::string& bytes) {
    return ReadRegularFile(path, bytes, static_cast<size_t>(-1)) == FileReadStatus::Read;
}

// The first line of what has been read so far, once it is known: its end has
// been read, the file ended, or 64 KiB came without a line end.
bool TextFilesFirstLine(const std::string& bytes, bool ended, std::string& line) {
    constexpr size_t kLongestFirstLine = 65536;
    const size_t end = bytes.find('\n');
    if (end == std::string::npos && !ended && bytes.size() < kLongestFirstLine)
        return false;
    line = bytes.substr(0, std::min({end, bytes.size(), kLongestFirstLine}));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// Removes "<name>.partialXXXXXX" files in the folder `folder`: what a save
// killed between writing and renaming left behind. Only files of this
// target, only regular files (never what a link points to), only the user's
// own, and only those no save holds: a save keeps its temporary file locked
// (flock) from making it to renaming it, and a killed save's lock went with
// it. Another save of the same project, by a colleague or by the user's
// other copy of the program, is still writing its file and must find it
// there to rename. A colleague's leftover is left to the colleague.
void TextFilesRemoveLeftovers(int folder, const std::string& name) {
    const std::string prefix = name + ".partial";
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* dir = fdopendir(listing);
    if (dir == nullptr) {
        close(listing);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (candidate.size() != prefix.size() + 6 || candidate.compare(0, prefix.size(), prefix) != 0)
            continue;
        if (std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(prefix.size()), candidate.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
            leftovers.push_back(candidate);
    }
    closedir(dir);
    for (const std::string& leftover : leftovers) {
        const int fd = openat(folder, leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {};
        struct stat named {};
        // Still the same file under that name once the lock is had: a save
        // that renamed it meanwhile has let it go, and its name is gone.
        if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(folder, leftover.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            unlinkat(folder, leftover.c_str(), 0);
        close(fd);
    }
}

// Makes a rename in the folder `folder` last through a power cut.
void TextFilesSyncFolder(int folder) {
    const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd); // some file systems cannot sync a folder; the rename itself is done
    close(fd);
}

// Whether someone holds a write lock (fcntl) on the open file `fd`. Only a
// save holds one, as a write lock can be had only on a file open for
// writing: no one who may only read the file, or only rename it, can give
// this sign. The lock of `fd`'s own open file is not seen.
bool TextFilesWriterLocked(int fd) {
    struct flock probe {};
    probe.l_type = F_RDLCK; // meets write locks alone
    probe.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type == F_WRLCK;
}

// Locks the open file `fd` for a save, waiting a few seconds at most for
// another save to let it go: a save that writes into a file holds it for
// as long as it writes, so no two saves write into it at once and a
// renaming save does not take the file away from under one. A save holds
// two locks: flock LOCK_EX, which keeps saves apart, and a write lock
// (fcntl, on its open file), which tells readers and other saves that a
// save is writing. A reader may hold either kind of lock too (a read lock
// or a flock needs only read access), but never a write lock: a lock held
// with no write lock beside it is a reader's, and is not waited for. The
// save then goes on without the lock the reader holds. False (errno
// EWOULDBLOCK) when another save kept its locks through the wait; a file
// system without locks counts as locked, as no save can hold one there.
bool TextFilesLockForSave(int fd) {
    const timespec pause{0, 20'000'000};
    int attempt = 0;
    for (; attempt < 250; ++attempt) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EINTR && errno != EWOULDBLOCK))
            break;
        if (errno == EWOULDBLOCK && !TextFilesWriterLocked(fd))
            break; // a reader's flock
        if (errno == EWOULDBLOCK)
            nanosleep(&pause, nullptr);
    }
    for (; attempt < 250; ++attempt) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (fcntl(fd, F_OFD_SETLK, &lock) == 0 || (errno != EINTR && errno != EAGAIN && errno != EACCES))
            return true;
        if (errno != EINTR && !TextFilesWriterLocked(fd))
            return true; // a reader's read lock
        if (errno != EINTR)
            nanosleep(&pause, nullptr);
    }
    errno = EWOULDBLOCK;
    return false;
}

// Makes "<name>.partialXXXXXX" in `folder`, new and never through a link
// (O_EXCL, as mkstemp makes its files), open for reading and writing and locked
// (TextFilesRemoveLeftovers), with the permissions `mode` as the system
// gives them to a new file there (under the umask, or the folder's default
// access-control list); -1 with errno when it cannot be made.
int TextFilesMakePartial(int folder, const std::string& name, std::string& partial, mode_t mode) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char bytes[6] = {};
        const int random = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
        const bool drawn = random >= 0 && read(random, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
        if (random >= 0)
            close(random);
        if (!drawn) {
            errno = EIO;
            return -1;
        }
        std::string candidate = name + ".partial";
        for (const unsigned char byte : bytes)
            candidate += kLetters[byte % (sizeof kLetters - 1)];
        const int fd =
            openat(folder, candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // A file system without locks (ENOLCK) leaves the file unlocked,
        // and no save removes it either.
        if (fd >= 0 && (flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)) {
            partial = candidate;
            return fd;
        }
        if (fd >= 0) {
            // Another save took it for a leftover in the instant between
            // making and locking it, and removes it: take another name.
            close(fd);
            continue;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

bool TextFilesIsBlankLine(const std::string& line) {
    return line.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A cell as it may stand in a delimited file without breaking its row. In a
// comma- or blank-separated file a cell holding the separator or a quote is
// quoted (quotes doubled), so "bit balled, pulled" reads back as one cell.
std::string TextFilesCellForFile(std::string cell, const std::string& separator) {
    for (char& c : cell)
        if (c == '\r' || c == '\n' || (c == '\t' && separator.find('\t') != std::string::npos))
            c = ' ';
    if ((separator != "," && separator != " ") ||
        (cell.find(separator[0]) == std::string::npos && cell.find('"') == std::string::npos))
        return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

TextRows TextFilesReadRows(const std::string& path, const std::string& separator, int keepEmpty) {
    TextRows table;
    std::vector<std::string> lines;
    if (!ReadTextFileLines(path, lines))
        return table;
    std::vector<std::string> fields;
    for (const std::string& line : lines) {
        SplitText(fields, line, separator, keepEmpty);
        if (fields.size() >= 2)
            table.push_back(fields);
    }
    return table;
}

} // namespace

bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::string bytes;
    if (!TextFilesReadBytes(path, bytes))
        return false;
    SplitTextLines(FileBytesToUtf8(bytes), lines, static_cast<size_t>(-1));
    return true;
}

bool SplitTextLines(const std::string& text, std::vector<std::string>& lines, size_t maxLines) {
    lines.clear();
    size_t start = 0;
    while (start < text.size()) {
        if (lines.size() >= maxLines) {
            lines.clear();
            return false;
        }
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

namespace {

// Writes `size` bytes to the open file `fd` at `offset`, or where it stands
// for an offset below 0 (a pipe), going on after interruptions and partial
// writes. False on an error (errno tells).
bool TextFilesWriteAt(int fd, const char* data, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = offset < 0 ? write(fd, data + done, size - done)
                                     : pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool WriteAllBytes(int fd, const char* data, size_t size) { return TextFilesWriteAt(fd, data, size, -1); }

namespace {
thread_local FileReadReport tLastRead;

// "name" of a user, or its number where it has no name.
std::string TextFilesUserName(uid_t uid) {
    if (const passwd* entry = getpwuid(uid))
        return entry->pw_name;
    return "user " + FormatInt(static_cast<long long>(uid));
}

// The name under which a save that writes into a file keeps the file's old
// contents while it writes: "<name>.before-save-XXXXXX". Only a complete
// copy ever bears it (it is filled under a temporary name first), so one
// found at an open is what the file held before a save that did not finish,
// or the copy of a save still writing, which holds it locked (flock) from
// its making to its removal.
constexpr const char* kSaveCopyInfix = ".before-save-";

// The files this program last read or wrote, by the path it named them
// with and the folder that path reached: the file a save of that path must
// find there. A save that finds another one under the name (moved there by
// someone who may rename entries in the folder) must neither write into it
// nor take its owner or mode for the project's.
struct TextFilesOpenedFile {
    dev_t device = 0;
    ino_t inode = 0;
    uid_t owner = 0;
};
std::mutex gTextFilesOpenedLock;
std::map<std::string, TextFilesOpenedFile> gTextFilesOpened;

// The key of `path` as reached in the open folder `folder`: the folder's
// identity and the path as the program names it. Empty when the folder
// cannot be looked at.
std::string TextFilesOpenedKey(const std::string& path, int folder) {
    struct stat info {};
    if (fstat(folder, &info) != 0)
        return {};
    return std::to_string(static_cast<unsigned long long>(info.st_dev)) + ":" +
           std::to_string(static_cast<unsigned long long>(info.st_ino)) + ":" + path;
}

void TextFilesRememberOpened(const std::string& key, const struct stat& file) {
    if (key.empty())
        return;
    const std::lock_guard<std::mutex> hold(gTextFilesOpenedLock);
    gTextFilesOpened[key] = TextFilesOpenedFile{file.st_dev, file.st_ino, file.st_uid};
}

bool TextFilesFindOpened(const std::string& key, TextFilesOpenedFile& opened) {
    const std::lock_guard<std::mutex> hold(gTextFilesOpenedLock);
    const auto found = gTextFilesOpened.find(key);
    if (found == gTextFilesOpened.end())
        return false;
    opened = found->second;
    return true;
}

// Whether the copy `copyName` in `folder` belongs to a save still writing:
// its saver holds it locked. One this process cannot open (a file system
// without access lists keeps it private) cannot be told either way: false.
bool TextFilesCopyHeld(int folder, const std::string& copyName) {
    const int fd = openat(folder, copyName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool held = false;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        int locked = 0;
        do
            locked = flock(fd, LOCK_SH | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        held = locked != 0 && errno == EWOULDBLOCK;
    }
    close(fd); // lets go of the lock where it was had
    return held;
}

// The copies "<name>.before-save-XXXXXX" in `folder`, with their owners.
std::vector<std::pair<std::string, uid_t>> TextFilesSaveCopies(int folder, const std::string& name) {
    std::vector<std::pair<std::string, uid_t>> copies;
    const std::string prefix = name + kSaveCopyInfix;
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
    if (dir == nullptr) {
        if (listing >= 0)
            close(listing);
        return copies;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string candidate = entry->d_name;
        struct stat info {};
        if (candidate.size() == prefix.size() + 6 && candidate.compare(0, prefix.size(), prefix) == 0 &&
            fstatat(folder, candidate.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            copies.emplace_back(candidate, info.st_uid);
    }
    closedir(dir);
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Whether a save is writing into the open file `fd` (`name` in `folder`)
// now: someone holds a write lock on it, which only a save can. `saver`
// receives whose save it is: the owner of a copy its save holds beside the
// file, or the file's owner where none is seen.
bool TextFilesSaveWriting(int fd, int folder, const std::string& name, uid_t& saver) {
    if (!TextFilesWriterLocked(fd))
        return false;
    struct stat file {};
    saver = fstat(fd, &file) == 0 ? file.st_uid : 0;
    for (const auto& [copy, owner] : TextFilesSaveCopies(folder, name))
        if (TextFilesCopyHeld(folder, copy)) {
            saver = owner;
            break;
        }
    return true;
}

// Whether the file changed between two looks at it.
bool TextFilesChanged(const struct stat& before, const struct stat& after) {
    return before.st_size != after.st_size || before.st_mtim.tv_sec != after.st_mtim.tv_sec ||
           before.st_mtim.tv_nsec != after.st_mtim.tv_nsec || before.st_ctim.tv_sec != after.st_ctim.tv_sec ||
           before.st_ctim.tv_nsec != after.st_ctim.tv_nsec;
}

// Waits while a save writes into the open file `fd` (`name` in `folder`),
// for as long as it goes on writing: a save on a slow share may take many
// seconds, each piece changing the file's contents. False when the save
// wrote nothing for about 5 s (it may be held up, or its program stopped),
// or after a minute in all: `saver` names whose it is. Only a save's write
// lock is waited for, so no one who may only read or rename the file can
// hold an open up.
bool TextFilesWaitForSave(int folder, const std::string& name, int fd, uid_t& saver) {
    struct stat last {};
    if (fstat(fd, &last) != 0)
        return true;
    int idle = 0;
    for (int waited = 0; TextFilesSaveWriting(fd, folder, name, saver); ++waited) {
        if (++idle > 250 || waited > 3000)
            return false;
        const timespec pause{0, 20'000'000};
        nanosleep(&pause, nullptr);
        struct stat now {};
        if (fstat(fd, &now) == 0 && (now.st_size != last.st_size || now.st_mtim.tv_sec != last.st_mtim.tv_sec ||
                                     now.st_mtim.tv_nsec != last.st_mtim.tv_nsec)) {
            last = now;
            idle = 0;
        }
    }
    return true;
}

// Holds the file `fd` that the walk `reached` found under `path` (both
// descriptors duplicated), letting go of what `held` held before.
void TextFilesHold(HeldFile& held, const std::string& path, const ReachedFolder& reached, int fd) {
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

} // namespace

const FileReadReport& LastFileRead() { return tLastRead; }

std::string FileReadFailureMessage(const std::string& what, const std::string& otherwise) {
    if (!tLastRead.savingUser.empty())
        return tLastRead.savingPath + " is being saved now by " + tLastRead.savingUser + ": " + what +
               " was not read. Open it again when that save is done.";
    return tLastRead.foreignLink.empty() ? otherwise : ForeignLinkReadMessage(tLastRead.foreignLink, what, tLastRead.linkMovable);
}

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
}

FileReadStatus ReadRegularFile(const std::string& path, std::string& bytes, size_t maxBytes,
                               const std::function<bool(const std::string&)>& firstLineAccepted, int* error,
                               HeldFile* held) {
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
    FileReadStatus status = FileReadStatus::Read;
    for (int attempt = 0;; ++attempt) {
        uid_t saver = 0;
        if (!TextFilesWaitForSave(reached.fd, reached.name, fd, saver)) {
            tLastRead.savingUser = TextFilesUserName(saver);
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
            if (!lineChecked && TextFilesFirstLine(bytes, n == 0, firstLine)) {
                lineChecked = true;
                if (!firstLineAccepted(firstLine))
                    status = FileReadStatus::Rejected;
            }
            if (n == 0)
                break;
        }
        struct stat after {};
        const bool steady = fstat(fd, &after) == 0 && !TextFilesChanged(before, after) &&
                            !TextFilesSaveWriting(fd, reached.fd, reached.name, saver);
        // A file something other than a save keeps changing is taken as
        // the third read found it.
        if (steady || attempt >= 2) {
            if (status == FileReadStatus::Read) {
                TextFilesRememberOpened(TextFilesOpenedKey(path, reached.fd), after);
                if (held != nullptr)
                    TextFilesHold(*held, path, reached, fd);
            }
            break;
        }
    }
    close(fd);
    if (status != FileReadStatus::Read)
        bytes.clear();
    return status;
}

namespace {

thread_local FileReplaceReport tLastReplace;
// The file a save that completed left under the name, as it shows itself.
thread_local struct stat tSavedFile {};
// That file, open (-1 when none): what a save given a HeldFile holds next.
thread_local int tSavedFd = -1;

void TextFilesKeepSaved(int fd) {
    if (tSavedFd >= 0)
        close(tSavedFd);
    tSavedFd = fd;
}

std::function<void()>& TextFilesSaveOpenHook() {
    static std::function<void()> hook;
    return hook;
}

std::string TextFilesFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Copies the whole of the open file `from` over the start of `to`, offset
// for offset, then cuts `to` to that length and syncs it: the copy a save
// keeps beside a file, and the way back from it. `size` receives the
// length copied.
bool TextFilesCopyWhole(int from, int to, off_t& size) {
    char buffer[65536];
    size = 0;
    for (;;) {
        const ssize_t n = pread(from, buffer, sizeof buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (!TextFilesWriteAt(to, buffer, static_cast<size_t>(n), size))
            return false;
        size += n;
    }
    return ftruncate(to, size) == 0 && fsync(to) == 0;
}

// Gives the complete file `partial` in `folder` the name `wanted`, never in
// the place of anything already there.
bool TextFilesNameExclusively(int folder, const std::string& partial, const std::string& wanted) {
    if (renameat2(folder, partial.c_str(), folder, wanted.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot rename without replacing: a second name,
    // which is refused where one exists, and the first one taken away.
    if (linkat(folder, partial.c_str(), folder, wanted.c_str(), 0) != 0)
        return false;
    unlinkat(folder, partial.c_str(), 0);
    return true;
}

// How a save of an existing file went, or which way it must go on.
enum class SaveStep { Done, Failed, WriteInto, Again };

// What the new file of a save that renames is to be: new (as the system
// makes new files in the folder), the old file's permission bits alone
// (unpacking over a file), or the old file exactly.
struct NewFileShape {
    const struct stat* old = nullptr; // the file replaced; nullptr for a new file
    bool exactly = false;             // its owner, group, mode and list, or its mode alone
    acl_t acl = nullptr;              // its access-control list; nullptr where the file system keeps none
    int oldFile = -1;                 // the file replaced, open: held locked while it is renamed over
};

// Gives the new file `fd` the old file's owner, group, permission bits and
// access-control list, and tells whether it now has every one of them, as
// the new file itself shows them: the group it took is read from the file
// (a set-group-ID folder gives its own group, the saver's primary group is
// given elsewhere), never assumed from the saver's groups. Only the
// permission bits are kept: a set-user-ID, set-group-ID or sticky bit is
// never carried over, or anyone who could put a set-user-ID program of
// theirs in the file's place would have the saver turn it into one of the
// saver's. The mode is set after the owner (a change of owner rewrites it)
// and the list last, as setting the mode rewrites its mask. The list is the
// old file's exactly: the new file was made in the folder and took the
// folder's default list, which may name users the owner has since taken
// off the file.
bool TextFilesRecreate(int fd, const struct stat& old, acl_t acl) {
    if (geteuid() == 0 && fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    struct stat now {};
    if (fstat(fd, &now) != 0 || (now.st_gid != old.st_gid && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0))
        return false;
    if (fchmod(fd, old.st_mode & 0777) != 0)
        return false;
    if (acl != nullptr) {
        if (acl_set_fd(fd, acl) != 0)
            return false;
        acl_t given = acl_get_fd(fd);
        const bool same = given != nullptr && acl_cmp(given, acl) == 0;
        if (given != nullptr)
            acl_free(given);
        if (!same)
            return false;
    }
    return fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 0777);
}

// The save that renames (G4's way): a new file in the folder, written,
// synced, given its shape, renamed over the old one and the folder synced,
// so a failed write leaves the old file and a crash after the return keeps
// the new one. WriteInto, before anything is written, where the new file
// cannot be the old one exactly.
SaveStep TextFilesRenameNew(int folder, const std::string& name,
                            const std::function<bool(const FileChunkWriter&)>& produce, const NewFileShape& shape) {
    TextFilesRemoveLeftovers(folder, name);
    std::string partial;
    // A file that replaces another is private until it has the old one's
    // shape; a new one is made as the system makes new files there (the
    // umask, or the folder's default access-control list).
    const int fd = TextFilesMakePartial(folder, name, partial, shape.old != nullptr ? 0600 : 0666);
    if (fd < 0) {
        tLastReplace.error = errno;
        return SaveStep::Failed;
    }
    if (shape.old != nullptr && shape.exactly && !TextFilesRecreate(fd, *shape.old, shape.acl)) {
        unlinkat(folder, partial.c_str(), 0);
        close(fd);
        return SaveStep::WriteInto;
    }
    if (shape.old != nullptr && !shape.exactly)
        fchmod(fd, shape.old->st_mode & 0777);
    bool written = true;
    // The first failing call's errno tells why (a full disk, a quota, ...).
    const auto failed = [&written](bool ok) {
        if (!ok && written && tLastReplace.error == 0)
            tLastReplace.error = errno;
        written = written && ok;
    };
    const FileChunkWriter writer = [fd, &written, &failed](const char* data, size_t size) {
        if (written)
            failed(WriteAllBytes(fd, data, size));
        return written;
    };
    written = produce(writer) && written;
    if (written)
        failed(fsync(fd) == 0); // space a file system promised may fail only here
    // The lock stays on a second descriptor of the same open file until the
    // rename is done, so that no other save takes the file for a leftover.
    const int held = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    failed(close(fd) == 0);
    // A colleague's save writing into the old file holds it locked: the
    // rename waits until that save is complete, and then replaces it.
    if (written && shape.oldFile >= 0 && !TextFilesLockForSave(shape.oldFile)) {
        tLastReplace.lockHeld = true;
        failed(false);
    }
    if (written && held >= 0)
        failed(fstat(held, &tSavedFile) == 0);
    if (written && renameat(folder, partial.c_str(), folder, name.c_str()) != 0)
        failed(false);
    if (!written)
        unlinkat(folder, partial.c_str(), 0);
    if (!written) {
        if (held >= 0)
            close(held);
        return SaveStep::Failed;
    }
    TextFilesKeepSaved(held);
    TextFilesSyncFolder(folder);
    return SaveStep::Done;
}

// Gives the copy `copy` of the open file `file` (described by `old`) an
// access-control list that lets read it exactly those who could read the
// file: the file's owner, its group, the users and groups its list names
// and others, each with the read right the file gave them (through its
// mask), and nothing more; the saver, whose copy it is, reads and writes
// it. Every denial of the file's stays one: a user or group the file names
// without read (its owner and owning group included) is named on the copy
// with nothing, as otherwise they would read it as "others". The copy's own
// group entry gives nothing, as the copy may be in another group than the
// file. Where the file system keeps no lists, the copy takes the file's
// group (where the saver may give it) and the file's read bits for its
// group and others, so whoever reads the project through them reads the
// copy, and a copy whose group could not be the file's gives its group
// nothing.
void TextFilesShareCopyWithReaders(int copy, int file, const struct stat& old) {
    fchmod(copy, 0600);
    acl_t from = acl_get_fd(file);
    if (from == nullptr)
        from = acl_from_mode(old.st_mode & 0777);
    if (from == nullptr)
        return;
    std::map<uid_t, bool> users;  // who is named, and whether they read
    std::map<gid_t, bool> groups; // a member reads where any group of theirs does
    bool othersRead = false;
    bool maskReads = true;
    acl_entry_t entry = nullptr;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(from, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_permset_t perms = nullptr;
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        if (acl_get_tag_type(entry, &tag) == 0 && tag == ACL_MASK && acl_get_permset(entry, &perms) == 0)
            maskReads = acl_get_perm(perms, ACL_READ) == 1;
    }
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(from, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        acl_permset_t perms = nullptr;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &perms) != 0)
            continue;
        const bool granted = acl_get_perm(perms, ACL_READ) == 1;
        // The owner's and others' entries stand outside the mask; the rest
        // read only where the mask lets them.
        const bool reads = granted && (tag == ACL_USER_OBJ || tag == ACL_OTHER || maskReads);
        unsigned id = 0;
        if (tag == ACL_USER || tag == ACL_GROUP) {
            void* qualifier = acl_get_qualifier(entry);
            if (qualifier == nullptr)
                continue;
            id = tag == ACL_USER ? *static_cast<uid_t*>(qualifier) : *static_cast<gid_t*>(qualifier);
            acl_free(qualifier);
        }
        if (tag == ACL_USER_OBJ)
            users[old.st_uid] = reads; // the owner's own entry decides for the owner
        else if (tag == ACL_USER)
            users.emplace(id, reads);
        else if (tag == ACL_GROUP_OBJ || tag == ACL_GROUP)
            groups[tag == ACL_GROUP_OBJ ? old.st_gid : id] |= reads;
        else if (tag == ACL_OTHER)
            othersRead = reads;
    }
    acl_free(from);
    std::string text = std::string("u::rw-,g::---,m::r--,o::") + (othersRead ? "r--" : "---");
    for (const auto& [uid, reads] : users)
        if (uid != geteuid())
            text += ",u:" + std::to_string(uid) + (reads ? ":r--" : ":---");
    for (const auto& [gid, reads] : groups)
        text += ",g:" + std::to_string(gid) + (reads ? ":r--" : ":---");
    acl_t shared = acl_from_text(text.c_str());
    const bool listed = shared != nullptr && acl_valid(shared) == 0 && acl_set_fd(copy, shared) == 0;
    if (shared != nullptr)
        acl_free(shared);
    if (listed)
        return;
    struct stat now {};
    const bool grouped = fchown(copy, static_cast<uid_t>(-1), old.st_gid) == 0 && fstat(copy, &now) == 0 &&
                         now.st_gid == old.st_gid;
    fchmod(copy, static_cast<mode_t>(0600 | (old.st_mode & S_IROTH) | (grouped ? old.st_mode & S_IRGRP : 0)));
}

// The save that writes into the existing file, opened read-write as
// `file`, where a renamed new file could not be the old one exactly (a
// member saving a colleague's project through the group's rights or the
// access-control list: a new file would be the member's, perhaps in a group
// the old list then opens the file to). The file keeps its owner, group,
// mode, list, hard links and identity, as nothing but its contents
// changes. First a complete copy of the old contents is made beside it
// (exclusively, the saver's, 0600, filled and synced under a temporary name
// and only then named "<name>.before-save-XXXXXX"); then the new contents
// are written into the file, cut to their length and synced; then the copy
// is removed. A failure puts the old contents back from the copy; where
// even that fails, the copy stays and is named. A save killed part way
// leaves the copy, which the next open of the file names. The file is held
// locked throughout, so two such saves, and a renaming save, take turns.
SaveStep TextFilesWriteInto(int folder, const std::string& name, const std::string& folderPath, int file,
                            const std::function<bool(const FileChunkWriter&)>& produce) {
    if ((fcntl(file, F_GETFL) & O_ACCMODE) != O_RDWR) {
        tLastReplace.error = EACCES; // the old contents cannot be read, so no copy can be kept
        return SaveStep::Failed;
    }
    if (!TextFilesLockForSave(file)) {
        tLastReplace.error = errno;
        tLastReplace.lockHeld = true;
        return SaveStep::Failed;
    }
    // A renaming save may have put another file in its place meanwhile:
    // that one is the file to save into.
    struct stat held {};
    struct stat named {};
    if (fstat(file, &held) != 0 || fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != held.st_dev || named.st_ino != held.st_ino)
        return SaveStep::Again;
    tLastReplace.wroteInto = true;
    TextFilesRemoveLeftovers(folder, name);
    std::string partial;
    const int copy = TextFilesMakePartial(folder, name, partial, 0600);
    if (copy < 0) {
        tLastReplace.error = errno;
        return SaveStep::Failed;
    }
    // Readable by those who could read the file and by no one else, whatever
    // the folder's default list would give it.
    TextFilesShareCopyWithReaders(copy, file, held);
    const std::string copyName = name + kSaveCopyInfix + partial.substr(name.size() + std::strlen(".partial"));
    off_t oldSize = 0;
    if (!TextFilesCopyWhole(file, copy, oldSize) || !TextFilesNameExclusively(folder, partial, copyName)) {
        tLastReplace.error = errno;
        unlinkat(folder, partial.c_str(), 0);
        close(copy);
        return SaveStep::Failed;
    }
    TextFilesSyncFolder(folder); // the copy is there before the file changes
    bool written = true;
    const auto failed = [&written](bool ok) {
        if (!ok && written && tLastReplace.error == 0)
            tLastReplace.error = errno;
        written = written && ok;
    };
    off_t length = 0;
    const FileChunkWriter writer = [file, &length, &written, &failed](const char* data, size_t size) {
        if (written) {
            failed(TextFilesWriteAt(file, data, size, length));
            length += static_cast<off_t>(size);
        }
        return written;
    };
    written = produce(writer) && written;
    if (written)
        failed(ftruncate(file, length) == 0);
    if (written)
        failed(fsync(file) == 0);
    bool copyGone = written;
    if (!written) {
        off_t putBack = 0;
        tLastReplace.restored = TextFilesCopyWhole(copy, file, putBack) && putBack == oldSize;
        copyGone = tLastReplace.restored;
        if (!copyGone)
            tLastReplace.keptCopy = folderPath + copyName;
    }
    if (copyGone)
        unlinkat(folder, copyName.c_str(), 0);
    close(copy); // lets go of the lock that told readers a save was writing
    TextFilesSyncFolder(folder);
    if (written) {
        fstat(file, &tSavedFile);
        TextFilesKeepSaved(fcntl(file, F_DUPFD_CLOEXEC, 0));
    }
    return written ? SaveStep::Done : SaveStep::Failed;
}

// Whether `found` (nullptr: nothing under the name) is the file `opened`.
bool TextFilesIsOpened(const struct stat* found, const TextFilesOpenedFile& opened) {
    return found != nullptr && S_ISREG(found->st_mode) && found->st_dev == opened.device &&
           found->st_ino == opened.inode && found->st_uid == opened.owner;
}

// A save that found another file than the one it opened (`found`, nullptr
// where nothing stands there): nothing written, the report tells what and whose.
bool TextFilesRefuseReplaced(const struct stat* found) {
    tLastReplace.replaced = true;
    tLastReplace.error = EEXIST;
    if (found == nullptr) {
        tLastReplace.replacedGone = true;
        return false;
    }
    const mode_t type = found->st_mode & S_IFMT;
    tLastReplace.replacedKind = type == S_IFREG    ? "a file"
                                : type == S_IFIFO  ? "a named pipe"
                                : type == S_IFLNK  ? "a link"
                                : type == S_IFDIR  ? "a folder"
                                : type == S_IFSOCK ? "a socket"
                                                   : "a device";
    tLastReplace.replacedOwner = found->st_uid;
    return false;
}

// Whether the walk of a held file's path (`reached`) came to the folder
// held and to the same name in it. Where it did not, nothing is written
// (false): the report tells what stands at the folder's path now, and
// whose, or what the name leads to now.
bool TextFilesReachesHeldFolder(const ReachedFolder& reached, const HeldFile& held) {
    struct stat heldFolder {};
    struct stat now {};
    const bool sameFolder = reached.Reached() && fstat(held.folder, &heldFolder) == 0 &&
                            fstat(reached.fd, &now) == 0 && now.st_dev == heldFolder.st_dev &&
                            now.st_ino == heldFolder.st_ino;
    if (sameFolder && reached.name == held.name)
        return true;
    if (sameFolder) {
        // A link of the user's own at the end of the path leads elsewhere now.
        struct stat found {};
        return TextFilesRefuseReplaced(fstatat(reached.fd, reached.name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0
                                           ? &found
                                           : nullptr);
    }
    TextFilesRefuseReplaced(reached.Reached() ? &now : nullptr);
    tLastReplace.folderReplaced = true;
    std::string folder = held.folderPath;
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    tLastReplace.replacedFolder = folder;
    return false;
}

} // namespace

const FileReplaceReport& LastFileReplace() { return tLastReplace; }

bool IsLinkOfAnotherUser(const std::string& path) { return !WalkToFolder(path, true).foreignLink.empty(); }

bool LastFileReplaceFailedForSpace() { return tLastReplace.error == ENOSPC || tLastReplace.error == EDQUOT; }

std::string ForeignLinkSaveMessage(const std::string& path, const std::string& what, bool movable) {
    return RefusedLinkText(path, movable) + ": " + what + " was not saved there. Use Save As to choose a file.";
}

std::string ReplacedFileSaveMessage(const std::string& path, const std::string& what) {
    if (tLastReplace.folderReplaced) {
        const std::string& folder = tLastReplace.replacedFolder;
        if (tLastReplace.replacedGone)
            return folder + " no longer leads to the folder " + what + " was opened from: someone who may rename "
                   "entries in the folder above it moved that folder away. Nothing was written, and " + what +
                   " was not saved. Use Save As to choose a file.";
        const std::string whose = tLastReplace.replacedOwner == geteuid()
                                      ? "of yours"
                                      : "of " + TextFilesUserName(tLastReplace.replacedOwner) + "'s";
        return folder + " is not the folder " + what + " was opened from: " + tLastReplace.replacedKind + " " +
               whose + " stands under that name now, put there by someone who may rename entries in the folder "
               "above it. Nothing was written there, and " + what + " was not saved. Use Save As to choose a file.";
    }
    if (tLastReplace.replacedGone)
        return path + " is no longer there: someone who may rename files in its folder moved it away since it was "
                      "opened. Nothing was written, and " + what + " was not saved. Use Save As to choose a file.";
    const std::string whose = tLastReplace.replacedOwner == geteuid()
                                  ? "of yours"
                                  : "of " + TextFilesUserName(tLastReplace.replacedOwner) + "'s";
    return path + " is not the file that was opened: " + tLastReplace.replacedKind + " " + whose +
           " stands under that name now, put there by someone who may rename files in its folder. Nothing was "
           "written to it, and " + what + " was not saved. Use Save As to choose a file.";
}

std::string ReplaceOthersFileQuestion(const std::string& path, const std::string& owner) {
    return path + " is a file of " + owner + "'s. Replace it with a new file of your own? Nothing is written into " +
           owner + "'s file, which is taken out of the folder.";
}

std::string FileSaveFailureMessage(const std::string& path, const std::string& otherwise) {
    if (tLastReplace.foreignLink)
        return ForeignLinkSaveMessage(tLastReplace.link.empty() ? path : tLastReplace.link, "the file",
                                      tLastReplace.linkMovable);
    if (tLastReplace.replaced)
        return ReplacedFileSaveMessage(path, "the file");
    if (tLastReplace.declined)
        return path + " is a file of " + TextFilesUserName(tLastReplace.declinedOwner) +
               "'s, which was kept: nothing was saved there.";
    const std::string name = TextFilesFileName(path);
    if (tLastReplace.lockHeld)
        return "Another program holds " + name + " locked, and kept it locked through 5 seconds of waiting: " +
               name + " was not saved. Nothing was written; save again when that program has let it go.";
    std::string message = LastFileReplaceFailedForSpace() ? "Not enough space on the disk to save " + name : otherwise;
    if (tLastReplace.restored)
        message += "\n" + name + " holds what it held before this save.";
    else if (!tLastReplace.keptCopy.empty())
        message += "\n" + name + " may be incomplete: what it held before this save is kept in " +
                   tLastReplace.keptCopy + ".";
    return message;
}

std::string UnfinishedSaveNote(const std::string& path, const std::string& what) {
    const ReachedFolder reached = WalkToFolder(path, true);
    if (!reached.Reached())
        return {};
    // A copy its save still holds is no leftover: that save is writing now,
    // and holds its write lock on the file. A copy held without that lock
    // (a reader may lock a killed save's copy) is a leftover all the same.
    bool writing = false;
    struct stat named {};
    const int file = fstatat(reached.fd, reached.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(named.st_mode)
                         ? openat(reached.fd, reached.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)
                         : -1;
    if (file >= 0) {
        struct stat info {};
        writing = fstat(file, &info) == 0 && S_ISREG(info.st_mode) && TextFilesWriterLocked(file);
        close(file);
    }
    std::string kept;
    for (const auto& [copy, owner] : TextFilesSaveCopies(reached.fd, reached.name))
        if (!writing || !TextFilesCopyHeld(reached.fd, copy))
            kept += (kept.empty() ? "" : ", ") + reached.folderPath + copy +
                    (owner == geteuid() ? "" : " (" + TextFilesUserName(owner) + "'s copy)");
    if (kept.empty())
        return {};
    return "Warning: a save of " + reached.name + " did not finish, and " + what +
           " may be incomplete. What the file held before that save is kept in " + kept + ".";
}

void SetSaveOpenHookForTesting(std::function<void()> hook) { TextFilesSaveOpenHook() = std::move(hook); }

bool ReplaceFileFromChunks(const std::string& path, const std::function<bool(const FileChunkWriter&)>& produce,
                           ReplaceTarget what, HeldFile* held) {
    tLastReplace = {};
    TextFilesKeepSaved(-1);
    // A save follows links of the saver's own and of root's, in every folder
    // of the path and at its last step, so a link of the saver's stays a
    // link and the file it names takes the new text; a link of another
    // user's is not followed, and nothing is written. Everything below is
    // done relative to the folder the walk reached, so a folder swapped for
    // a link meanwhile is never written into.
    const bool save = what == ReplaceTarget::FileNamed;
    ReachedFolder reached = WalkToFolder(path, save);
    if (!reached.foreignLink.empty()) {
        tLastReplace.foreignLink = true;
        tLastReplace.link = reached.foreignLink;
        tLastReplace.linkMovable = reached.linkMovable;
        tLastReplace.error = EPERM;
        return false;
    }
    // A file held since it was opened is saved in the folder held, and only
    // while the path the user sees still leads there: a folder put in the
    // place of the held one (by someone who may rename entries in the folder
    // above it) receives nothing, whoever saves.
    const bool heldSave = save && held != nullptr && held->Holds() && held->path == path;
    if (heldSave && !TextFilesReachesHeldFolder(reached, *held))
        return false;
    if (!reached.Reached()) {
        tLastReplace.error = reached.error;
        return false;
    }
    const int folder = heldSave ? held->folder : reached.fd;
    const std::string name = heldSave ? held->name : reached.name;
    // The file held, or else the file this program last read or wrote under
    // this path, is the only one a save writes into or takes as the model of
    // the new file. A held file cannot give its inode number to another, as
    // its inode is not freed while it is held.
    const std::string key = save ? TextFilesOpenedKey(path, folder) : std::string();
    TextFilesOpenedFile opened;
    bool known = false;
    if (heldSave) {
        struct stat file {};
        known = fstat(held->file, &file) == 0;
        opened = TextFilesOpenedFile{file.st_dev, file.st_ino, file.st_uid};
    } else {
        known = !key.empty() && TextFilesFindOpened(key, opened);
    }
    // In a folder where others may rename entries, no file but the one
    // opened is a model of the new file: a file of the saver's own under the
    // name may have been moved there by anyone.
    const bool othersMoveEntries = save && !NoOneElseMovesEntries(folder);
    bool asNew = false; // another user's file the user agreed to replace by a new file
    SaveStep step = SaveStep::Again;
    for (int attempt = 0; attempt < 3 && step == SaveStep::Again; ++attempt) {
        struct stat old {};
        const bool there = fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
        if (!there && errno != ENOENT) {
            tLastReplace.error = errno;
            return false;
        }
        const bool exists = there && (save ? !S_ISLNK(old.st_mode) : S_ISREG(old.st_mode));
        if (known && !TextFilesIsOpened(there ? &old : nullptr, opened)) {
            // Something else stands under the name, or nothing. Where no one
            // else may rename entries in the folder, only the user could have
            // put a file of the user's own there (another copy of the
            // program saved it); anywhere else it is refused, whatever it is.
            if (othersMoveEntries || (there && old.st_uid != geteuid()))
                return TextFilesRefuseReplaced(there ? &old : nullptr);
            known = false;
        }
        // A file without write permission is one the user keeps as it is:
        // root may write it all the same, so the permission bits decide too.
        if (save && exists &&
            ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || faccessat(folder, name.c_str(), W_OK, 0) != 0))
            return false;
        // A first save, or Save As, to a name where another user's file
        // stands: that file is not the saver's to write into, nor a model
        // of the saver's file. Replaced only when the user says so, by a
        // new file of the saver's made as the system makes new files there.
        if (save && there && !known && !asNew && old.st_uid != geteuid()) {
            const std::string owner = TextFilesUserName(old.st_uid);
            if (ShowMessage(ReplaceOthersFileQuestion(path, owner), kProductCaption, MessageButtons::YesNo,
                            MessageIcon::Question) != IDYES) {
                tLastReplace.declined = true;
                tLastReplace.declinedOwner = old.st_uid;
                return false;
            }
            asNew = true;
        }
        // A first save onto a file of the saver's own, where others may
        // rename entries, makes its file as new files are made there.
        if (save && there && !known && othersMoveEntries)
            asNew = true;
        if (!save || !exists || !S_ISREG(old.st_mode) || asNew) {
            NewFileShape shape;
            // Unpacking keeps a replaced file's mode; a save takes nothing
            // from a pipe, a device or another user's file.
            shape.old = !save && exists ? &old : nullptr;
            step = TextFilesRenameNew(folder, name, produce, shape);
            break;
        }
        if (TextFilesSaveOpenHook())
            TextFilesSaveOpenHook()();
        // The file saved over is opened once, never through a link, and all
        // that is kept of it is read from that descriptor: its owner, group
        // and mode, and its access-control list (acl_get_fd, not a path
        // through /proc, which a container or sandbox may lack: a list read
        // as none would open the file to the group it had closed).
        int file = openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0 && errno == EACCES)
            file = openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0 || fstat(file, &old) != 0 || !S_ISREG(old.st_mode)) {
            tLastReplace.error = file < 0 ? errno : EINVAL;
            if (file >= 0)
                close(file);
            return false;
        }
        // Judged again on the descriptor the save goes through: a file
        // moved there since the look above is looked at again.
        if (known && !TextFilesIsOpened(&old, opened)) {
            close(file);
            step = SaveStep::Again;
            continue;
        }
        // Renaming a new file over it keeps the file only where the new file
        // can be it exactly: the saver owns it (or is root, who may give it
        // back to its owner), no other name leads to it (a hard link would
        // keep the old contents), and its list can be read. The new file's
        // group and list are then checked on the file itself.
        NewFileShape shape;
        shape.old = &old;
        shape.exactly = true;
        shape.oldFile = file;
        bool renames = (geteuid() == 0 || geteuid() == old.st_uid) && old.st_nlink == 1;
        if (renames) {
            shape.acl = acl_get_fd(file);
            // A file system without lists keeps the mode alone.
            renames = shape.acl != nullptr || errno == ENOTSUP;
        }
        step = renames ? TextFilesRenameNew(folder, name, produce, shape) : SaveStep::WriteInto;
        if (step == SaveStep::WriteInto)
            step = TextFilesWriteInto(folder, name, heldSave ? held->folderPath : reached.folderPath, file, produce);
        if (shape.acl != nullptr)
            acl_free(shape.acl);
        close(file);
    }
    if (step != SaveStep::Done) {
        FileReplaceReport failure;
        failure.error = tLastReplace.error != 0 ? tLastReplace.error : EAGAIN;
        failure.wroteInto = tLastReplace.wroteInto;
        failure.restored = tLastReplace.restored;
        failure.keptCopy = tLastReplace.keptCopy;
        failure.lockHeld = tLastReplace.lockHeld;
        tLastReplace = failure;
        TextFilesKeepSaved(-1);
        return false;
    }
    // The next save of this path must find the file this one left.
    if (save)
        TextFilesRememberOpened(key, tSavedFile);
    // The file saved is held from now on, in the folder it was saved in.
    if (held != nullptr && save && tSavedFd >= 0) {
        if (!heldSave) {
            held->Release();
            held->path = path;
            held->folderPath = reached.folderPath;
            held->name = reached.name;
            held->folder = std::exchange(reached.fd, -1);
        } else if (held->file >= 0) {
            close(held->file);
        }
        held->file = std::exchange(tSavedFd, -1);
    }
    TextFilesKeepSaved(-1);
    return true;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes, HeldFile* held) {
    return ReplaceFileFromChunks(
        path, [&bytes](const FileChunkWriter& write) { return write(bytes.data(), bytes.size()); },
        ReplaceTarget::FileNamed, held);
}

const char* ResultsFileMissingMessage(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) != 0 && errno == ENOENT ? kNoResultsMessage : kResultsFileUnreadableMessage;
}

bool ReadResultsFile(const std::string& path, TextRows& table, int& rowCount, int& columnCount, std::size_t maxCells,
                     bool reportMissing, double* deepestDepth) {
    rowCount = 0;
    columnCount = 0;
    table.clear();
    if (deepestDepth)
        *deepestDepth = -999999.0;
    std::vector<std::string> lines;
    if (!ReadTextFileLines(path, lines)) {
        if (reportMissing)
            ShowMessage(ResultsFileMissingMessage(path));
        return false;
    }
    std::vector<std::string> cells;
    for (const std::string& line : lines) {
        SplitTabLine(line, cells);
        if (maxCells > 0 && cells.size() > maxCells)
            cells.resize(maxCells);
        if (table.size() < static_cast<size_t>(rowCount) + 1)
            table.resize(static_cast<size_t>(rowCount) + 1);
        const bool blank = TextFilesIsBlankLine(line);
        // The heading line, the first that is not blank, gives the column count;
        // a line of blanks before it adds none.
        if (rowCount == 0 && !blank)
            columnCount = static_cast<int>(
                std::count_if(cells.begin(), cells.end(), [](const std::string& cell) { return !cell.empty(); }));
        table[static_cast<size_t>(rowCount)] = cells;
        if (!blank) {
            if (deepestDepth && !cells.empty())
                *deepestDepth = std::max(*deepestDepth, CAtof(cells[0]));
            ++rowCount;
        }
    }
    return true;
}

std::string DelimitedFileText(const TextRows& table, const std::string& separator, bool separatorAfterLast) {
    std::string text;
    for (const std::vector<std::string>& row : table) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            line += TextFilesCellForFile(row[c], separator);
            if (separatorAfterLast || c + 1 < row.size())
                line += separator;
        }
        // A line of only "#####" separates the sections of the program's
        // files; a cell that happens to read so must not look like one.
        if (line == "#####")
            line += ' ';
        text += line + "\r\n";
    }
    return Utf8ToWindows1252(text);
}

bool WriteDelimitedFile(const TextRows& table, const std::string& path, const std::string& separator) {
    if (!ReplaceFileContents(path, DelimitedFileText(table, separator))) {
        ShowMessage(FileSaveFailureMessage(path, "Error: Could not open file"));
        return false;
    }
    return true;
}

bool WriteTabbedFile(const TextRows& table, const std::string& path) { return WriteDelimitedFile(table, path, "\t"); }

TextRows ReadTabbedTextFile(const std::string& path) { return TextFilesReadRows(path, "\t", 1); }

void ListFilesByMask(std::vector<std::string>& names, const std::string& mask, const std::string& folder) {
    names.clear();
    // The pattern is folder and mask run together, as callers build it.
    const std::string pattern = folder + mask;
    const size_t slash = pattern.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : pattern.substr(0, slash + 1);
    const std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    // "*.*" matches every name, with or without a point, as it always has.
    const bool everything = namePattern == "*.*" || namePattern == "*";
    if (DIR* dir = opendir(directory.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (everything || fnmatch(namePattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0)
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    names.emplace_back();
}
