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
#include <dirent.h>
#include <fnmatch.h>
#include <grp.h>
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

// Makes "<name>.partialXXXXXX" in `folder`, new and never through a link
// (O_EXCL, as mkstemp makes its files), open for writing and locked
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
            openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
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

bool WriteAllBytes(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

namespace {
thread_local FileReadReport tLastRead;
} // namespace

const FileReadReport& LastFileRead() { return tLastRead; }

std::string FileReadFailureMessage(const std::string& what, const std::string& otherwise) {
    return tLastRead.foreignLink.empty() ? otherwise : ForeignLinkReadMessage(tLastRead.foreignLink, what, tLastRead.linkMovable);
}

FileReadStatus ReadRegularFile(const std::string& path, std::string& bytes, size_t maxBytes,
                               const std::function<bool(const std::string&)>& firstLineAccepted, int* error) {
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
    FileReadStatus status = FileReadStatus::Read;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        status = FileReadStatus::NotARegularFile;
    else if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        status = FileReadStatus::TooLarge;
    bool lineChecked = !firstLineAccepted;
    char buffer[65536];
    while (status == FileReadStatus::Read) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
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
    close(fd);
    if (status != FileReadStatus::Read)
        bytes.clear();
    return status;
}

namespace {

thread_local FileReplaceReport tLastReplace;

// Whether the calling process may give a file the group `group`: its own
// group or one of its supplementary groups.
bool TextFilesInGroup(gid_t group) {
    if (getegid() == group)
        return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// The new file of a replacement is the saver's, with the saver's primary
// group. A project shared through a group must stay the group's, or the
// owner and the rest of the group can no longer write it: the new file
// takes the old group where the saver belongs to it, and root gives it the
// old owner too (only root may give a file away). What could not be kept is
// recorded for the saver's note.
void TextFilesKeepOwner(int fd, const struct stat& old) {
    if (geteuid() == 0)
        fchown(fd, old.st_uid, old.st_gid);
    else if (old.st_gid != getegid() && TextFilesInGroup(old.st_gid))
        fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    struct stat now {};
    if (fstat(fd, &now) != 0)
        return;
    tLastReplace.ownerChanged = now.st_uid != old.st_uid;
    tLastReplace.groupChanged = now.st_gid != old.st_gid;
    tLastReplace.oldOwner = old.st_uid;
    tLastReplace.oldGroup = old.st_gid;
    tLastReplace.newGroup = now.st_gid;
    tLastReplace.groupMayWrite = (old.st_mode & S_IWGRP) != 0;
}

// The access-control list of the file replaced (POSIX.1e ACLs: the named
// users and groups a team gave rights to beyond owner, group and others),
// or nullptr when it has none beyond its mode bits.
acl_t TextFilesExtendedAcl(int folder, const std::string& name) {
    // The list is read through the file's own descriptor, never by a path a
    // link could redirect.
    const int file = openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return nullptr;
    const std::string byDescriptor = "/proc/self/fd/" + std::to_string(file);
    acl_t acl = acl_get_file(byDescriptor.c_str(), ACL_TYPE_ACCESS);
    close(file);
    if (acl == nullptr)
        return nullptr;
    if (acl_equiv_mode(acl, nullptr) == 0) {
        acl_free(acl);
        return nullptr; // the mode bits say it all
    }
    return acl;
}

// "name" of a user or a group, or its number where it has no name.
std::string TextFilesUserName(uid_t uid) {
    if (const passwd* entry = getpwuid(uid))
        return entry->pw_name;
    return "user " + FormatInt(static_cast<long long>(uid));
}

std::string TextFilesGroupName(gid_t gid) {
    if (const group* entry = getgrgid(gid))
        return entry->gr_name;
    return FormatInt(static_cast<long long>(gid));
}

std::string TextFilesFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

const FileReplaceReport& LastFileReplace() { return tLastReplace; }

bool IsLinkOfAnotherUser(const std::string& path) { return !WalkToFolder(path, true).foreignLink.empty(); }

bool LastFileReplaceFailedForSpace() { return tLastReplace.error == ENOSPC || tLastReplace.error == EDQUOT; }

std::string ForeignLinkSaveMessage(const std::string& path, const std::string& what, bool movable) {
    return RefusedLinkText(path, movable) + ": " + what + " was not saved there. Use Save As to choose a file.";
}

std::string FileSaveFailureMessage(const std::string& path, const std::string& otherwise) {
    if (tLastReplace.foreignLink)
        return ForeignLinkSaveMessage(tLastReplace.link.empty() ? path : tLastReplace.link, "the file",
                                      tLastReplace.linkMovable);
    if (!LastFileReplaceFailedForSpace())
        return otherwise;
    return "Not enough space on the disk to save " + TextFilesFileName(path);
}

std::string FileOwnerChangedNote(const std::string& path) {
    const FileReplaceReport& last = tLastReplace;
    const std::string name = TextFilesFileName(path);
    std::string note;
    if (last.groupChanged) {
        // Only here can others lose access: the file is no longer the group's.
        note = "Warning: " + name + " was saved, and now belongs to you and your group " +
               TextFilesGroupName(last.newGroup) + ": its group " + TextFilesGroupName(last.oldGroup) +
               " could not be kept. Other members of " + TextFilesGroupName(last.oldGroup) +
               " may no longer be able to write it.";
    } else if (last.ownerChanged) {
        note = "Note: " + name + " was saved, and now belongs to you instead of " +
               TextFilesUserName(last.oldOwner) + ". Its group " + TextFilesGroupName(last.oldGroup) +
               (last.groupMayWrite ? " can still write it, as before." : " and its permissions are as before.");
    }
    if (last.aclLost)
        note += std::string(note.empty() ? "Warning: " + name + " was saved, but" : " But") +
                " its access-control list could not be kept: users and groups named in it may no longer be able to "
                "open it.";
    return note;
}

bool ReplaceFileFromChunks(const std::string& path, const std::function<bool(const FileChunkWriter&)>& produce,
                           ReplaceTarget what) {
    tLastReplace = {};
    // A save follows links of the saver's own and of root's, in every folder
    // of the path and at its last step, so a link of the saver's stays a
    // link and the file it names takes the new text; a link of another
    // user's is not followed, and nothing is written. Everything below is
    // done relative to the folder the walk reached, so a folder swapped for
    // a link meanwhile is never written into.
    const bool save = what == ReplaceTarget::FileNamed;
    const ReachedFolder reached = WalkToFolder(path, save);
    if (!reached.foreignLink.empty()) {
        tLastReplace.foreignLink = true;
        tLastReplace.link = reached.foreignLink;
        tLastReplace.linkMovable = reached.linkMovable;
        tLastReplace.error = EPERM;
        return false;
    }
    if (!reached.Reached()) {
        tLastReplace.error = reached.error;
        return false;
    }
    const int folder = reached.fd;
    const std::string& name = reached.name;
    struct stat old {};
    const bool exists = fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
                        (save ? !S_ISLNK(old.st_mode) : S_ISREG(old.st_mode));
    // A file without write permission is one the user keeps as it is: root
    // may write it all the same, so the permission bits decide too.
    if (save && exists &&
        ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || faccessat(folder, name.c_str(), W_OK, 0) != 0))
        return false;
    TextFilesRemoveLeftovers(folder, name);
    std::string partial;
    // A file that replaces another is private until it takes the old one's
    // permissions; a new one is made as the system makes new files there.
    const int fd = TextFilesMakePartial(folder, name, partial, exists ? 0600 : 0666);
    if (fd < 0) {
        tLastReplace.error = errno;
        return false;
    }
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
    // The new file keeps the old one's owner, group, permissions and
    // access-control list (a private project stays private, a shared one
    // shared); a new file keeps what the system gave it on making it (the
    // umask, or the folder's default list). Only the permission bits are
    // kept: a set-user-ID, set-group-ID or sticky bit is never carried over,
    // or anyone who could put a set-user-ID program of theirs in the file's
    // place would have the saver turn it into a set-user-ID program of the
    // saver's. The mode is set after the owner (a change of owner rewrites
    // it) and the list last, as setting the mode rewrites its mask. The list
    // is the old file's exactly, the minimal one its mode makes when it had
    // none of its own: the new file was made in the folder, so it took the
    // folder's default list, which may name users the owner has since taken
    // off the file, and they must not get their access back.
    acl_t acl = nullptr;
    bool aclExtended = false;
    if (exists) {
        const mode_t mode = old.st_mode & 0777;
        if (save) {
            TextFilesKeepOwner(fd, old);
            acl = TextFilesExtendedAcl(folder, name);
            aclExtended = acl != nullptr;
            if (acl == nullptr)
                acl = acl_from_mode(mode);
        }
        fchmod(fd, mode);
    }
    if (acl != nullptr) {
        // A file system without lists has the mode alone, which is kept.
        tLastReplace.aclLost = acl_set_fd(fd, acl) != 0 && (aclExtended || errno != ENOTSUP);
        acl_free(acl);
    }
    // The lock stays on a second descriptor of the same open file until the
    // rename is done, so that no other save takes the file for a leftover.
    const int held = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    failed(close(fd) == 0);
    if (written && renameat(folder, partial.c_str(), folder, name.c_str()) != 0)
        failed(false);
    if (!written)
        unlinkat(folder, partial.c_str(), 0);
    if (held >= 0)
        close(held);
    if (!written) {
        const int error = tLastReplace.error;
        tLastReplace = {};
        tLastReplace.error = error;
        return false;
    }
    TextFilesSyncFolder(folder);
    return true;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
    return ReplaceFileFromChunks(path, [&bytes](const FileChunkWriter& write) {
        return write(bytes.data(), bytes.size());
    });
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
        ShowMessage("Error: Could not open file");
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
