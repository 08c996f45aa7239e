/*
 * Reaches a file by its path and handles what an unfinished save left on or beside it: tests
 * whether it may be written, clears a save's sign, and lists or removes old copies. The functions
 * keep no state between calls and walk to the folder afresh. What the listing returns, with device
 * and inode, is handed back to the removal, which checks it all again because the folder may have
 * changed in between.
 */
#include "base/SaveLeftovers.h"

#include "base/PartialFiles.h"
#include "base/PathWalk.h"
#include "base/SaveCopy.h"
#include "base/SaveLocks.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

bool MayWriteSavedFile(const std::string& path) {
    const ReachedFolder reached = WalkToFolder(path, true);
    return reached.Reached() && faccessat(reached.fd, reached.name.c_str(), W_OK, AT_EACCESS) == 0;
}

bool ClearSaveSignAt(const std::string& path, const std::string& value) {
    const ReachedFolder reached = WalkToFolder(path, true);
    const int file = OpenReachedRegularFile(reached);
    if (file < 0)
        return false;
    // ClearSaveSign tells its reason through errno (EBUSY, EACCES), which close could overwrite,
    // so it is carried across.
    const bool cleared = ClearSaveSign(file, value);
    const int why = errno;
    close(file);
    errno = why;
    return cleared;
}

std::vector<SaveCopyFound> LeftSaveCopiesBeside(const std::string& path, std::string& folderPath) {
    std::vector<SaveCopyFound> left;
    const ReachedFolder reached = WalkToFolder(path, true);
    const int file = OpenReachedRegularFile(reached);
    if (file < 0)
        return left;
    folderPath = reached.folderPath;
    const SaveSignSeen sign = LookAtSaveSign(file);
    uid_t saver = 0;
    // Any one doubt empties the result, since a copy may then hold the only complete old contents.
    // IsSaveWriting is asked besides the sign because a save may hold the turn file or a write
    // lock instead.
    const bool whole = !KeepsNoSaveSigns(file) && !ReadSaveCopyMark(file, reached.fd, reached.name).marked &&
                       (sign.state == SaveSignSeen::State::None || sign.state == SaveSignSeen::State::Gone) &&
                       !IsSaveWriting(file, reached.fd, reached.name, saver);
    if (whole)
        for (const SaveCopyFound& copy : SaveCopiesBeside(reached.fd, reached.name, file))
            if (!copy.writing)
                left.push_back(copy);
    close(file);
    return left;
}

// An empty result means every copy was removed; each failure adds an entry.
std::vector<std::string> RemoveLeftSaveCopies(const std::string& path, const std::vector<SaveCopyFound>& copies) {
    std::vector<std::string> kept;
    const ReachedFolder reached = WalkToFolder(path, true);
    const int file = OpenReachedRegularFile(reached);
    if (file < 0) {
        for (const SaveCopyFound& copy : copies)
            kept.push_back(copy.name + " (" + path + " can no longer be reached)");
        return kept;
    }
    // Found again now: still a copy of this file's, held by no save.
    const std::vector<SaveCopyFound> now = SaveCopiesBeside(reached.fd, reached.name, file);
    close(file);
    for (const SaveCopyFound& copy : copies) {
        bool same = false;
        for (const SaveCopyFound& found : now)
            same = same || (found.name == copy.name && found.device == copy.device && found.inode == copy.inode &&
                            !found.writing);
        if (!same) {
            kept.push_back(copy.name + " (it changed since it was found, and was left)");
            continue;
        }
        // Moved aside first, never over anything, and removed only where
        // what was moved is the copy found.
        const std::string aside = "." + copy.name + ".removing";
        // "a.before-save-x1Y2z3" becomes ".a.before-save-x1Y2z3.removing", ten characters longer,
        // so SaveCopiesBeside no longer lists it for this file. If that name is taken, the move
        // fails and the copy stays.
        if (renameat2(reached.fd, copy.name.c_str(), reached.fd, aside.c_str(), RENAME_NOREPLACE) != 0) {
            kept.push_back(copy.name + " (" + std::strerror(errno) + ")");
            continue;
        }
        struct stat moved {};
        // Checked after the move, as a check before it would miss a file swapped in between.
        if (fstatat(reached.fd, aside.c_str(), &moved, AT_SYMLINK_NOFOLLOW) == 0 && moved.st_dev == copy.device &&
            moved.st_ino == copy.inode) {
            if (unlinkat(reached.fd, aside.c_str(), 0) != 0)
                kept.push_back(copy.name + " (" + std::strerror(errno) + ")");
            continue;
        }
        kept.push_back(copy.name + " (another file was put in its place, and was left)");
        // If the old name was taken meanwhile, the file keeps its aside name and the entry says
        // so.
        if (renameat2(reached.fd, aside.c_str(), reached.fd, copy.name.c_str(), RENAME_NOREPLACE) != 0)
            kept.back() += ", now named " + aside;
    }
    SyncFolderEntries(reached.fd);
    return kept;
}
