#include "base/SaveLocks.h"

#include "base/SaveCopy.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// Whether someone holds a write lock (fcntl) on the open file `fd`. Only a
// save holds one, as a write lock can be had only on a file open for
// writing: no one who may only read the file, or only rename it, can give
// this sign. The lock of `fd`'s own open file is not seen.
bool IsWriterLocked(int fd) {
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
bool LockForSave(int fd) {
    const timespec pause{0, 20'000'000};
    int attempt = 0;
    for (; attempt < 250; ++attempt) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EINTR && errno != EWOULDBLOCK))
            break;
        if (errno == EWOULDBLOCK && !IsWriterLocked(fd))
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
        if (errno != EINTR && !IsWriterLocked(fd))
            return true; // a reader's read lock
        if (errno != EINTR)
            nanosleep(&pause, nullptr);
    }
    errno = EWOULDBLOCK;
    return false;
}

// Whether the copy `copyName` in `folder` belongs to a save still writing:
// its saver holds it locked. One this process cannot open (a file system
// without access lists keeps it private) cannot be told either way: false.
bool IsCopyHeld(int folder, const std::string& copyName) {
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

// Whether a save is writing into the open file `fd` (`name` in `folder`)
// now: someone holds a write lock on it, which only a save can. `saver`
// receives whose save it is: the owner of a copy its save holds beside the
// file, or the file's owner where none is seen.
bool IsSaveWriting(int fd, int folder, const std::string& name, uid_t& saver) {
    if (!IsWriterLocked(fd))
        return false;
    struct stat file {};
    saver = fstat(fd, &file) == 0 ? file.st_uid : 0;
    for (const auto& [copy, owner] : ListSaveCopies(folder, name))
        if (IsCopyHeld(folder, copy)) {
            saver = owner;
            break;
        }
    return true;
}

// Waits while a save writes into the open file `fd` (`name` in `folder`),
// for as long as it goes on writing: a save on a slow share may take many
// seconds, each piece changing the file's contents. False when the save
// wrote nothing for about 5 s (it may be held up, or its program stopped),
// or after a minute in all: `saver` names whose it is. Only a save's write
// lock is waited for, so no one who may only read or rename the file can
// hold an open up.
bool WaitForSave(int folder, const std::string& name, int fd, uid_t& saver) {
    struct stat last {};
    if (fstat(fd, &last) != 0)
        return true;
    int idle = 0;
    for (int waited = 0; IsSaveWriting(fd, folder, name, saver); ++waited) {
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
