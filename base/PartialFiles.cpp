#include "base/PartialFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

// Removes "<name>.partialXXXXXX" files in the folder `folder`: what a save
// killed between writing and renaming left behind. Only files of this
// target, only regular files (never what a link points to), only the user's
// own, and only those no save holds: a save keeps its temporary file locked
// (flock) from making it to renaming it, and a killed save's lock went with
// it. Another save of the same project, by a colleague or by the user's
// other copy of the program, is still writing its file and must find it
// there to rename. A colleague's leftover is left to the colleague.
void RemovePartialLeftovers(int folder, const std::string& name) {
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
void SyncFolderEntries(int folder) {
    const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd); // some file systems cannot sync a folder; the rename itself is done
    close(fd);
}

// Makes "<name>.partialXXXXXX" in `folder`, new and never through a link
// (O_EXCL, as mkstemp makes its files), open for reading and writing and locked
// (RemovePartialLeftovers), with the permissions `mode` as the system
// gives them to a new file there (under the umask, or the folder's default
// access-control list); -1 with errno when it cannot be made.
int MakePartialFile(int folder, const std::string& name, std::string& partial, mode_t mode) {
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

// Writes `size` bytes to the open file `fd` at `offset`, or where it stands
// for an offset below 0 (a pipe), going on after interruptions and partial
// writes. False on an error (errno tells).
bool WriteBytesAt(int fd, const char* data, size_t size, off_t offset) {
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

bool WriteAllBytes(int fd, const char* data, size_t size) { return WriteBytesAt(fd, data, size, -1); }

// Gives the complete file `partial` in `folder` the name `wanted`, never in
// the place of anything already there.
bool NamePartialExclusively(int folder, const std::string& partial, const std::string& wanted) {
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
