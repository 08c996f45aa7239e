#include "base/FileSave.h"

#include "base/HeldFile.h"
#include "base/PartialFiles.h"
#include "base/PathWalk.h"
#include "base/SaveCopy.h"
#include "base/SaveLocks.h"
#include "base/UserNames.h"
#include "platform/ui/UserInterface.h"

#include <acl/libacl.h>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

thread_local FileReplaceReport tLastReplace;
// The file a save that completed left under the name, as it shows itself.
thread_local struct stat tSavedFile {};
// That file, open (-1 when none): what a save given a HeldFile holds next.
thread_local int tSavedFd = -1;

// Keeps `fd` open as the file saved, without the locks its save took on
// it: they would otherwise stay for as long as the file is held, and hold
// up every later save and open of it.
void FileSaveKeepSaved(int fd) {
    if (tSavedFd >= 0)
        close(tSavedFd);
    if (fd >= 0) {
        struct flock unlock {};
        unlock.l_type = F_UNLCK;
        unlock.l_whence = SEEK_SET;
        fcntl(fd, F_OFD_SETLK, &unlock);
        flock(fd, LOCK_UN);
    }
    tSavedFd = fd;
}

std::function<void()>& FileSaveOpenHook() {
    static std::function<void()> hook;
    return hook;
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
    // The file replaced is not the saver's to write (a new file the user
    // chose to put in place of another's): where the saver may not hold its
    // turn, the rename goes on without it.
    bool turnOptional = false;
};

// Opens the file `name` in `folder` that a save is about to rename a new
// file over, for its turn: the file `old` describes, never through a link,
// for writing where the saver may; -1 where it cannot be opened or is no
// longer that file.
int FileSaveOpenToReplace(int folder, const std::string& name, const struct stat& old) {
    int fd = -1;
    for (const int how : {O_RDWR, O_WRONLY, O_RDONLY}) {
        fd = openat(folder, name.c_str(), how | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0 || errno != EACCES)
            break;
    }
    struct stat now {};
    if (fd >= 0 && (fstat(fd, &now) != 0 || now.st_dev != old.st_dev || now.st_ino != old.st_ino)) {
        close(fd);
        fd = -1;
    }
    return fd;
}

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
bool FileSaveRecreate(int fd, const struct stat& old, acl_t acl) {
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

// Where the file `fd`, `name` in `folder`, keeps no sign or mark (its turn
// is a file in the folder), a copy of its old contents beside it that no
// save holds is all that tells an open that a save did not finish. A save
// that left the file whole removes those it may: they hold versions older
// than the one it saved, and would warn of an unfinished save for good.
void FileSaveClearUnheldCopies(int folder, const std::string& name, int fd) {
    for (const SaveCopyFound& copy : SaveCopiesBeside(folder, name, fd))
        if (!copy.writing)
            unlinkat(folder, copy.name.c_str(), 0);
}

// The save that renames: a new file in the folder, written,
// synced, given its shape, renamed over the old one and the folder synced,
// so a failed write leaves the old file and a crash after the return keeps
// the new one. WriteInto, before anything is written, where the new file
// cannot be the old one exactly.
SaveStep FileSaveRenameNew(int folder, const std::string& name,
                            const std::function<bool(const FileChunkWriter&)>& produce, const NewFileShape& shape) {
    RemovePartialLeftovers(folder, name);
    std::string partial;
    // A file that replaces another is private until it has the old one's
    // shape; a new one is made as the system makes new files there (the
    // umask, or the folder's default access-control list).
    const int fd = MakePartialFile(folder, name, partial, shape.old != nullptr ? 0600 : 0666);
    if (fd < 0) {
        tLastReplace.error = errno;
        return SaveStep::Failed;
    }
    if (shape.old != nullptr && shape.exactly && !FileSaveRecreate(fd, *shape.old, shape.acl)) {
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
    // A colleague's save writing into the old file holds the old file's
    // turn: the rename waits until that save is complete, and then replaces
    // it; a save that comes after finds the name leading to the new file
    // and writes nothing into the old one.
    SaveTurn turn;
    if (written && shape.oldFile >= 0 && !turn.Take(folder, name, shape.oldFile) &&
        !(shape.turnOptional && (errno == EACCES || errno == EPERM))) {
        tLastReplace.lockHeld = errno == EWOULDBLOCK;
        tLastReplace.unjudgedSign = turn.UnjudgedSign();
        failed(false);
    }
    if (written && shape.oldFile >= 0 && !LockForSave(shape.oldFile)) {
        tLastReplace.lockHeld = true;
        failed(false);
    }
    // Another save renamed its file over the old one while this one waited.
    // A first save or Save As replaces whatever stands under the name, as
    // the user chose; a save of the file it opened goes round again.
    struct stat oldNow {};
    struct stat named {};
    if (written && shape.oldFile >= 0 && !shape.turnOptional &&
        (fstat(shape.oldFile, &oldNow) != 0 || fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
         named.st_dev != oldNow.st_dev || named.st_ino != oldNow.st_ino)) {
        unlinkat(folder, partial.c_str(), 0);
        if (held >= 0)
            close(held);
        return SaveStep::Again;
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
    if (turn.IsTurnFile())
        FileSaveClearUnheldCopies(folder, name, held);
    FileSaveKeepSaved(held);
    SyncFolderEntries(folder);
    return SaveStep::Done;
}

// A 64-bit FNV-1a hash of the bytes a save wrote, to tell whether the file
// still holds them.
constexpr unsigned long long kFileSaveHashStart = 14695981039346656037ULL;
unsigned long long FileSaveHash(unsigned long long hash, const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ static_cast<unsigned char>(data[i])) * 1099511628211ULL;
    return hash;
}

// Whether the open file `fd` holds `length` bytes whose hash is `hash`.
bool FileSaveHolds(int fd, off_t length, unsigned long long hash) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || info.st_size != length)
        return false;
    unsigned long long found = kFileSaveHashStart;
    char buffer[65536];
    for (off_t at = 0; at < length;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        found = FileSaveHash(found, buffer, static_cast<size_t>(n));
        at += n;
    }
    return found == hash;
}

// Tells in the report what stands under a save's name now (`found`,
// nullptr where nothing does) and whose.
void FileSaveTellFound(const struct stat* found) {
    if (found == nullptr) {
        tLastReplace.replacedGone = true;
        return;
    }
    const mode_t type = found->st_mode & S_IFMT;
    tLastReplace.replacedKind = type == S_IFREG    ? "a file"
                                : type == S_IFIFO  ? "a named pipe"
                                : type == S_IFLNK  ? "a link"
                                : type == S_IFDIR  ? "a folder"
                                : type == S_IFSOCK ? "a socket"
                                                   : "a device";
    tLastReplace.replacedOwner = found->st_uid;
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
// leaves the copy and the mark on the file that names it, from which the
// next open of the file tells that the save did not finish. The save holds
// the file's turn throughout (SaveTurn, a sign on the file itself), so two
// such saves, and a renaming save, take turns whatever a reader locks or
// anyone renames or plants in the folder.
SaveStep FileSaveWriteInto(int folder, const std::string& name, const std::string& folderPath, int file,
                            const std::function<bool(const FileChunkWriter&)>& produce) {
    if ((fcntl(file, F_GETFL) & O_ACCMODE) != O_RDWR) {
        tLastReplace.error = EACCES; // the old contents cannot be read, so no copy can be kept
        return SaveStep::Failed;
    }
    SaveTurn turn;
    if (!turn.Take(folder, name, file) || !LockForSave(file)) {
        tLastReplace.error = errno;
        tLastReplace.lockHeld = errno == EWOULDBLOCK;
        tLastReplace.unjudgedSign = turn.UnjudgedSign();
        tLastReplace.mayNotMakeFiles = turn.MayNotMakeFiles();
        if (tLastReplace.mayNotMakeFiles)
            tLastReplace.folderOfCopy = folderPath;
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
    RemovePartialLeftovers(folder, name);
    std::string partial;
    const int copy = MakePartialFile(folder, name, partial, 0600);
    if (copy < 0) {
        // One who may write the file but not make files in its folder: no
        // copy can be kept, so nothing is written, and the user is told why.
        tLastReplace.error = errno;
        tLastReplace.mayNotMakeFiles = errno == EACCES || errno == EPERM;
        if (tLastReplace.mayNotMakeFiles)
            tLastReplace.folderOfCopy = folderPath;
        return SaveStep::Failed;
    }
    // Held write-locked from now to the end of the save: where the file
    // keeps no sign, that lock on the copy tells opens and other saves that
    // this save is writing (no reader can hold a write lock).
    struct flock copyLock {};
    copyLock.l_type = F_WRLCK;
    copyLock.l_whence = SEEK_SET;
    fcntl(copy, F_OFD_SETLK, &copyLock);
    // Readable by those who could read the file and by no one else, whatever
    // the folder's default list would give it.
    ShareFileRight(copy, file, held, FileRight::Read);
    const std::string copyName = name + kSaveCopyInfix + partial.substr(name.size() + std::strlen(".partial"));
    off_t oldSize = 0;
    if (!CopyFileWhole(file, copy, oldSize) || !NamePartialExclusively(folder, partial, copyName)) {
        tLastReplace.error = errno;
        unlinkat(folder, partial.c_str(), 0);
        close(copy);
        return SaveStep::Failed;
    }
    // Named on the file, by one who may write it, before the file changes:
    // the mark alone tells a later open that this save did not finish.
    MarkSaveCopy(file, copyName, copy);
    SyncFolderEntries(folder); // the copy is there before the file changes
    bool written = true;
    const auto failed = [&written](bool ok) {
        if (!ok && written && tLastReplace.error == 0)
            tLastReplace.error = errno;
        written = written && ok;
    };
    // A turn taken away (on a file system without signs, a renamer may
    // remove the turn file) stops the save before it writes on: another
    // save may have taken the turn and be writing, so this one writes
    // nothing more, not even the old contents back.
    // Where the turn is a file in the folder, the copy is the sign opens
    // and other saves see: a save whose copy was moved away stops too.
    struct stat copyInfo {};
    fstat(copy, &copyInfo);
    const auto turnStillHeld = [&] {
        struct stat copyNamed {};
        if (turn.StillHeld() &&
            (!turn.IsTurnFile() ||
             (fstatat(folder, copyName.c_str(), &copyNamed, AT_SYMLINK_NOFOLLOW) == 0 &&
              copyNamed.st_dev == copyInfo.st_dev && copyNamed.st_ino == copyInfo.st_ino)))
            return true;
        tLastReplace.turnLost = true;
        errno = EAGAIN;
        failed(false);
        return false;
    };
    turnStillHeld();
    off_t length = 0;
    bool touched = false; // the file changed
    // Where the turn is a file in the folder, what was written is read back
    // at the end: a save that lost its turn to this one may have put a last
    // piece in after this one wrote past it.
    const bool readBack = turn.IsTurnFile();
    unsigned long long written64 = kFileSaveHashStart;
    const FileChunkWriter writer = [&](const char* data, size_t size) {
        if (written)
            turnStillHeld();
        if (written) {
            touched = true;
            failed(WriteBytesAt(file, data, size, length));
            length += static_cast<off_t>(size);
            if (readBack)
                written64 = FileSaveHash(written64, data, size);
        }
        return written;
    };
    written = produce(writer) && written;
    if (written && turnStillHeld()) {
        touched = true;
        failed(ftruncate(file, length) == 0);
    }
    if (written)
        failed(fsync(file) == 0);
    if (written && readBack && (!FileSaveHolds(file, length, written64) || !turnStillHeld())) {
        tLastReplace.turnLost = true;
        written = false;
    }
    // Another program renamed a file over this one while the save wrote
    // (one that holds no turn, as a save of this program always does): the
    // file written is whole, but no longer the file under the name, so the
    // version saved is not there, and the save says so.
    struct stat nowNamed {};
    if (written && (fstatat(folder, name.c_str(), &nowNamed, AT_SYMLINK_NOFOLLOW) != 0 ||
                    nowNamed.st_dev != held.st_dev || nowNamed.st_ino != held.st_ino)) {
        const bool there = fstatat(folder, name.c_str(), &nowNamed, AT_SYMLINK_NOFOLLOW) == 0;
        tLastReplace.leftName = true;
        tLastReplace.error = EEXIST;
        FileSaveTellFound(there ? &nowNamed : nullptr);
        UnmarkSaveCopy(file, copyName);
        unlinkat(folder, copyName.c_str(), 0);
        close(copy);
        SyncFolderEntries(folder);
        return SaveStep::Failed;
    }
    bool copyGone = written;
    if (!written && touched && tLastReplace.turnLost) {
        // The save that took the turn may be writing now: nothing is put
        // back, and the copy of the old contents stays, named.
        copyGone = false;
        tLastReplace.keptCopy = folderPath + copyName;
    } else if (!written && !touched) {
        // Nothing was written into it: nothing to put back (and a save that
        // took the turn since may be writing).
        tLastReplace.restored = true;
        copyGone = true;
    } else if (!written) {
        off_t putBack = 0;
        tLastReplace.restored = CopyFileWhole(copy, file, putBack) && putBack == oldSize;
        copyGone = tLastReplace.restored;
        if (!copyGone)
            tLastReplace.keptCopy = folderPath + copyName;
    }
    // The mark goes first: a save killed between the two leaves a copy no
    // mark names, never a mark over a file complete again.
    if (copyGone) {
        UnmarkSaveCopy(file, copyName);
        unlinkat(folder, copyName.c_str(), 0);
    }
    close(copy); // lets go of the lock that told readers a save was writing
    if (written && readBack)
        FileSaveClearUnheldCopies(folder, name, file);
    SyncFolderEntries(folder);
    if (written) {
        fstat(file, &tSavedFile);
        FileSaveKeepSaved(fcntl(file, F_DUPFD_CLOEXEC, 0));
    }
    return written ? SaveStep::Done : SaveStep::Failed;
}

// Whether what stands on the way to `path` now can only be the doing of the
// user running or of root: every folder from the root down to the file's
// folder is the user's or root's and lets no one else rename or replace its
// entries (NoOneElseMovesEntries), and no step is a link or "..". A folder
// another user made under a name the user freed (in a sticky /tmp, say) is
// hers, and fails the first test.
bool FileSaveOnlyUsersOwnWay(const std::string& path) {
    std::string absolute = path;
    if (absolute.empty())
        return false;
    if (absolute[0] != '/') {
        char here[4096];
        if (getcwd(here, sizeof here) == nullptr)
            return false;
        absolute = std::string(here) + "/" + absolute;
    }
    const size_t last = absolute.rfind('/');
    std::vector<std::string> steps;
    for (size_t from = 1; from <= last;) {
        const size_t end = absolute.find('/', from);
        const std::string step = absolute.substr(from, (end == std::string::npos ? last : end) - from);
        if (step == "..")
            return false;
        if (!step.empty() && step != ".")
            steps.push_back(step);
        if (end == std::string::npos || end >= last)
            break;
        from = end + 1;
    }
    int folder = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (size_t i = 0; folder >= 0; ++i) {
        if (!NoOneElseMovesEntries(folder)) {
            close(folder);
            return false;
        }
        if (i == steps.size()) {
            close(folder);
            return true;
        }
        const int next = openat(folder, steps[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(folder);
        folder = next;
    }
    return false;
}

// Whether the user running is in group `group` (as the primary group or
// one of the others).
bool FileSaveInGroup(gid_t group) {
    if (group == getegid())
        return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// Whether someone other than the user, the folder's owner and the groups
// the user is in may write in the open folder `folder` (described by
// `place`): others, a group the user is not in, or a user its access list
// names. A folder whose list cannot be read is judged by its mode.
bool FileSaveOutsidersWrite(int folder, const struct stat& place) {
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const FileRights rights = RightsOnFile(listed, place, FileRight::Write);
    if (listed >= 0)
        close(listed);
    if (rights.others)
        return true;
    for (const auto& [uid, may] : rights.users)
        if (may && uid != geteuid() && uid != place.st_uid)
            return true;
    for (const auto& [gid, may] : rights.groups)
        if (may && !FileSaveInGroup(gid))
            return true;
    return false;
}

// Whether `found` (nullptr: nothing under the name) is the file `opened`.
bool FileSaveIsOpened(const struct stat* found, const OpenedFileIdentity& opened) {
    return found != nullptr && S_ISREG(found->st_mode) && found->st_dev == opened.device &&
           found->st_ino == opened.inode && found->st_uid == opened.owner;
}

// A save that found another file than the one it opened (`found`, nullptr
// where nothing stands there): nothing written, the report tells what and whose.
bool FileSaveRefuseReplaced(const struct stat* found) {
    tLastReplace.replaced = true;
    tLastReplace.error = EEXIST;
    FileSaveTellFound(found);
    return false;
}

// Whether the walk of a held file's path (`reached`) came to the folder
// held (`device` and `inode`, the folder of `held`, or of a path whose hold
// was let go) and to the same name in it. Where it did not, nothing is
// written (false): the report tells what stands at the folder's path now,
// and whose, or what the name leads to now.
bool FileSaveReachesHeldFolder(const ReachedFolder& reached, const HeldFile& held, dev_t device, ino_t inode) {
    struct stat now {};
    const bool sameFolder =
        reached.Reached() && fstat(reached.fd, &now) == 0 && now.st_dev == device && now.st_ino == inode;
    if (sameFolder && reached.name == held.name)
        return true;
    if (sameFolder) {
        // A link of the user's own at the end of the path leads elsewhere now.
        struct stat found {};
        return FileSaveRefuseReplaced(fstatat(reached.fd, reached.name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0
                                           ? &found
                                           : nullptr);
    }
    FileSaveRefuseReplaced(reached.Reached() ? &now : nullptr);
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

void SetSaveOpenHookForTesting(std::function<void()> hook) { FileSaveOpenHook() = std::move(hook); }

bool ReplaceFileFromChunks(const std::string& path, const std::function<bool(const FileChunkWriter&)>& produce,
                           ReplaceTarget what, HeldFile* held) {
    // A save given no hold of its own works with the one the program keeps
    // for the path: the file it wrote or read there first.
    if (held == nullptr && what == ReplaceTarget::FileNamed) {
        bool saved = false;
        WithKeptHeldFile(path, [&](HeldFile& kept) {
            saved = ReplaceFileFromChunks(path, produce, what, &kept);
            // Where no one but the user and root can have made what stands
            // on the way now (a reports folder the user emptied and made
            // again), the change is the user's own: the path is held afresh.
            if (!saved && tLastReplace.replaced && (kept.Holds() || kept.WasLetGo()) &&
                FileSaveOnlyUsersOwnWay(path)) {
                kept.Release();
                saved = ReplaceFileFromChunks(path, produce, what, &kept);
            }
        });
        return saved;
    }
    tLastReplace = {};
    FileSaveKeepSaved(-1);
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
    struct stat heldFolder {};
    if (heldSave && (fstat(held->folder, &heldFolder) != 0 ||
                     !FileSaveReachesHeldFolder(reached, *held, heldFolder.st_dev, heldFolder.st_ino)))
        return false;
    // A path whose hold was let go (the program holds too many) keeps its
    // folder's identity: the save goes on only where the path still leads
    // to that folder, as a held save does, and is otherwise refused.
    if (save && held != nullptr && held->WasLetGo() && held->path == path &&
        !FileSaveReachesHeldFolder(reached, *held, held->letGoDevice, held->letGoInode))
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
    const std::string key = save ? OpenedFileKey(path, folder) : std::string();
    OpenedFileIdentity opened;
    bool known = false;
    if (heldSave) {
        struct stat file {};
        known = fstat(held->file, &file) == 0;
        opened = OpenedFileIdentity{file.st_dev, file.st_ino, file.st_uid};
    } else {
        known = !key.empty() && FindOpenedFile(key, opened);
    }
    // In a folder where others may rename entries, no file but the one
    // opened is a model of the new file: a file of the saver's own under the
    // name may have been moved there by anyone.
    const bool othersMoveEntries = save && !NoOneElseMovesEntries(folder);
    // A first save, or Save As, into a folder of another user's (root's
    // included) that someone outside the user's groups may write in (one put
    // in the place of the project's folder, say): its owner may read what
    // is saved there, and anyone who may write in it may replace or remove
    // it. Saved there only when the user says so. Who may write is read from
    // the folder's access list as well as its mode: a list may let a group
    // the user is not in, or another user, write there. A colleague's folder
    // that only their group writes, a group the user is in, is the team's
    // own folder, where the team saves every day; a sticky folder of root's
    // (/tmp) lets no one but root and the file's owner replace a file.
    struct stat place {};
    if (save && !known && fstat(folder, &place) == 0 && place.st_uid != geteuid() &&
        !(place.st_uid == 0 && (place.st_mode & S_ISVTX) != 0) && FileSaveOutsidersWrite(folder, place)) {
        std::string folderPath = reached.folderPath;
        if (folderPath.size() > 1 && folderPath.back() == '/')
            folderPath.pop_back();
        if (ShowMessage(SaveIntoOthersFolderQuestion(folderPath, name, UserNameText(place.st_uid)), kProductCaption,
                        MessageButtons::YesNo, MessageIcon::Question) != IDYES) {
            tLastReplace.declined = true;
            tLastReplace.declinedOwner = place.st_uid;
            tLastReplace.declinedFolder = folderPath;
            return false;
        }
    }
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
        if (known && !FileSaveIsOpened(there ? &old : nullptr, opened)) {
            // Something else stands under the name, or nothing. Where no one
            // else may rename entries in the folder, only the user could have
            // put a file of the user's own there (another copy of the
            // program saved it); anywhere else it is refused, whatever it is.
            if (othersMoveEntries || (there && old.st_uid != geteuid()))
                return FileSaveRefuseReplaced(there ? &old : nullptr);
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
            const std::string owner = UserNameText(old.st_uid);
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
            // A file a new one is renamed over (a Save As onto a project, a
            // first save onto another user's file) may be the file a
            // member's save is writing into now: the rename takes that
            // file's turn first, so it waits for that save and replaces the
            // file only once the save is done.
            const int replaced = save && exists && S_ISREG(old.st_mode) ? FileSaveOpenToReplace(folder, name, old) : -1;
            shape.oldFile = replaced;
            shape.turnOptional = true;
            step = FileSaveRenameNew(folder, name, produce, shape);
            if (replaced >= 0)
                close(replaced);
            continue;
        }
        if (FileSaveOpenHook())
            FileSaveOpenHook()();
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
        if (known && !FileSaveIsOpened(&old, opened)) {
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
        step = renames ? FileSaveRenameNew(folder, name, produce, shape) : SaveStep::WriteInto;
        if (step == SaveStep::WriteInto)
            step = FileSaveWriteInto(folder, name, heldSave ? held->folderPath : reached.folderPath, file, produce);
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
        failure.unjudgedSign = tLastReplace.unjudgedSign;
        failure.mayNotMakeFiles = tLastReplace.mayNotMakeFiles;
        failure.folderOfCopy = tLastReplace.folderOfCopy;
        failure.leftName = tLastReplace.leftName;
        failure.replacedGone = tLastReplace.replacedGone;
        failure.replacedKind = tLastReplace.replacedKind;
        failure.replacedOwner = tLastReplace.replacedOwner;
        failure.turnLost = tLastReplace.turnLost;
        tLastReplace = failure;
        FileSaveKeepSaved(-1);
        return false;
    }
    // The next save of this path must find the file this one left.
    if (save)
        RememberOpenedFile(key, tSavedFile);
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
    FileSaveKeepSaved(-1);
    return true;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes, HeldFile* held) {
    return ReplaceFileFromChunks(
        path, [&bytes](const FileChunkWriter& write) { return write(bytes.data(), bytes.size()); },
        ReplaceTarget::FileNamed, held);
}

std::string ReplaceOthersFileQuestion(const std::string& path, const std::string& owner) {
    return path + " is a file of " + owner + "'s. Replace it with a new file of your own? Nothing is written into " +
           owner + "'s file, which is taken out of the folder.";
}

std::string SaveIntoOthersFolderQuestion(const std::string& folder, const std::string& name,
                                         const std::string& owner) {
    return folder + " is a folder of " + owner + "'s that others may write in: " + owner +
           " may read what is saved there, and anyone who may write in it may replace or remove it. Save " + name +
           " there all the same?";
}
