#include "base/SaveLocks.h"

#include "base/PartialFiles.h"
#include "base/SaveCopy.h"

#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The pauses of 20 ms an open waits in all for a save that goes on writing: a minute.
constexpr int kSaveLocksWaitPauses = 3000;
std::atomic<int> gSaveLocksWaitPauses{kSaveLocksWaitPauses};

// ".<name>.save-turn": the turn of saves of `name`.
std::string SaveLocksTurnName(const std::string& name) { return "." + name + ".save-turn"; }

// Makes the turn of saves of `name` in `folder` for the open file `file`:
// a new file of the saver's that those who may write `file` may write and
// no one may read, made under a temporary name and only then given the
// turn's name, so that no save ever finds it without those rights. -1 with
// errno (EEXIST: another save made it first).
int SaveLocksMakeTurn(int folder, const std::string& name, const std::string& turn, int file) {
    std::string partial;
    const int fd = MakePartialFile(folder, name, partial, 0200);
    if (fd < 0)
        return -1;
    struct stat project {};
    if (fstat(file, &project) == 0)
        ShareFileRight(fd, file, project, FileRight::Write);
    if (!NamePartialExclusively(folder, partial, turn)) {
        const int why = errno;
        unlinkat(folder, partial.c_str(), 0);
        close(fd);
        errno = why;
        return -1;
    }
    return fd;
}

// Whether the open file `fd` may serve as a turn: a regular file that no
// one may read, so that no one who may only read the project can open it,
// let alone lock it.
bool SaveLocksIsTurn(int fd, struct stat& info) {
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0444) == 0;
}

// Whether `name` in `folder` is still the file `info` describes.
bool SaveLocksStillNamed(int folder, const std::string& name, const struct stat& info) {
    struct stat named {};
    return fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == info.st_dev &&
           named.st_ino == info.st_ino;
}

} // namespace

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
// another save to let it go: the saves of programs that lock the file they
// write are waited for, and tell that a save is writing. A save holds two
// locks: flock LOCK_EX and a write lock (fcntl, on its open file). A reader
// may hold either kind of lock too (a read lock or a flock needs only read
// access), but never a write lock: a lock held with no write lock beside it
// is a reader's, and is not waited for. The save then goes on without the
// lock the reader holds: saves of this program take turns on their turn
// (SaveTurn), which no reader can hold. False (errno EWOULDBLOCK) when
// another save kept its locks through the wait; a file system without
// locks counts as locked, as no save can hold one there.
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
// now: a save holds its turn on the file, or someone holds a write lock on
// the file itself; only someone who may write the file can do either.
// `saver` receives whose save it is: the owner of a copy its save holds
// beside the file, else the owner of the turn, else the file's owner.
bool IsSaveWriting(int fd, int folder, const std::string& name, uid_t& saver) {
    uid_t turnOwner = 0;
    const bool turn = IsTurnTaken(folder, name, turnOwner);
    if (!turn && !IsWriterLocked(fd))
        return false;
    struct stat file {};
    saver = turn ? turnOwner : fstat(fd, &file) == 0 ? file.st_uid : 0;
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
        if (++idle > 250 || waited > gSaveLocksWaitPauses.load())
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

SaveTurn::~SaveTurn() { Release(); }

bool SaveTurn::Take(int folder, const std::string& name, int file) {
    Release();
    const std::string turn = SaveLocksTurnName(name);
    const timespec pause{0, 20'000'000};
    for (int attempt = 0; attempt < 250; ++attempt) {
        int fd = openat(folder, turn.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = SaveLocksMakeTurn(folder, name, turn, file);
            if (fd < 0 && errno == EEXIST)
                continue; // another save made it first: take turns on that one
        }
        if (fd < 0 && (errno == EACCES || errno == EINTR)) {
            // A turn made for rights this saver no longer has, or not yet:
            // waited for like a turn held.
            nanosleep(&pause, nullptr);
            continue;
        }
        if (fd < 0)
            return false;
        struct stat held {};
        if (!SaveLocksIsTurn(fd, held)) {
            // Something else put under the turn's name, which a reader may
            // hold: taken away (where it still stands there), and a turn
            // made in its place.
            const bool there = fstat(fd, &held) == 0 && SaveLocksStillNamed(folder, turn, held);
            close(fd);
            if (there && unlinkat(folder, turn.c_str(), 0) != 0 && errno != ENOENT)
                return false;
            continue;
        }
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (fcntl(fd, F_OFD_SETLK, &lock) == 0) {
            // Still the turn under that name: a save that let its turn go
            // took it away first, and the next save makes a new one.
            if (SaveLocksStillNamed(folder, turn, held)) {
                m_folder = folder;
                m_turn = turn;
                m_fd = fd;
                return true;
            }
            close(fd);
            continue;
        }
        const int why = errno;
        close(fd);
        if (why != EAGAIN && why != EACCES && why != EINTR)
            return true; // a file system without locks: no save can hold a turn there
        nanosleep(&pause, nullptr);
    }
    errno = EWOULDBLOCK;
    return false;
}

void SaveTurn::Release() {
    if (m_fd < 0)
        return;
    // Taken away while still held, so that a save waiting for it finds it
    // gone and makes the next one: none is left in the folder.
    struct stat held {};
    if (fstat(m_fd, &held) == 0 && SaveLocksStillNamed(m_folder, m_turn, held))
        unlinkat(m_folder, m_turn.c_str(), 0);
    close(m_fd);
    m_fd = -1;
    m_folder = -1;
    m_turn.clear();
}

bool IsTurnTaken(int folder, const std::string& name, uid_t& turnOwner) {
    const int fd = openat(folder, SaveLocksTurnName(name).c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    struct flock probe {};
    probe.l_type = F_WRLCK; // meets any lock, and only a save can hold one on a turn
    probe.l_whence = SEEK_SET;
    const bool taken = SaveLocksIsTurn(fd, info) && fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    close(fd);
    if (taken)
        turnOwner = info.st_uid;
    return taken;
}

void SetSaveWaitPausesForTesting(int pauses) {
    gSaveLocksWaitPauses = pauses > 0 ? pauses : kSaveLocksWaitPauses;
}
