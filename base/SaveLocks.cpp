#include "base/SaveLocks.h"

#include "base/PartialFiles.h"
#include "base/SaveCopy.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <map>
#include <pwd.h>
#include <signal.h>
#include <string>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using SaveClock = std::chrono::steady_clock;

// How long a wait for another save lasts: a minute in all, and 5 s during
// which the file does not change (the save is held up, or its program
// stopped on another machine).
constexpr std::chrono::milliseconds kSaveWaitTotal{60'000};
constexpr std::chrono::milliseconds kSaveWaitIdle{5'000};
std::atomic<long long> gSaveWaitTotalMs{kSaveWaitTotal.count()};

// The sign a save keeps on the file it saves, and the prefix of the
// attributes through which one taker alone takes over a stale sign.
constexpr const char* kSaveSignAttribute = "user.zaveza.saving";
constexpr const char* kSaveTakeOverPrefix = "user.zaveza.saving-after-";

void SaveLocksPause() {
    const timespec pause{0, 20'000'000};
    nanosleep(&pause, nullptr);
}

// ".<name>.save-turn": the turn file of saves of `name`, where the file
// system keeps no signs.
std::string SaveLocksTurnName(const std::string& name) { return "." + name + ".save-turn"; }

// The first line of a small file of the system's ("" when it cannot be read).
std::string SaveLocksSystemLine(const char* path) {
    std::string line;
    if (FILE* file = std::fopen(path, "re")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, file) != nullptr)
            line = buffer;
        std::fclose(file);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// Field `field` (counted from 1) of process `pid`'s line in
// /proc/<pid>/stat; "" when it cannot be read. The fields after the
// process's name (which may hold spaces) are counted from its ')'.
std::string SaveLocksStatField(pid_t pid, int field) {
    const std::string stat = SaveLocksSystemLine(("/proc/" + std::to_string(pid) + "/stat").c_str());
    const size_t name = stat.rfind(')');
    if (name == std::string::npos || field < 3)
        return {};
    size_t at = name + 2; // the process state, the 3rd field
    for (int counted = 3; counted < field && at != std::string::npos; ++counted) {
        at = stat.find(' ', at);
        if (at != std::string::npos)
            ++at;
    }
    if (at == std::string::npos)
        return {};
    return stat.substr(at, stat.find(' ', at) - at);
}

// The start time of process `pid` since boot, in clock ticks (the 22nd
// field); "" when it cannot be read.
std::string SaveLocksStartTime(pid_t pid) { return SaveLocksStatField(pid, 22); }

// Whether process `pid` of this namespace is one that never ends while the
// machine runs: the first process (pid 1, or any without a parent) or a
// thread of the kernel's. No save of the program runs as one, so a sign
// naming one would hold every save up for as long as the machine runs.
bool SaveLocksNeverEnds(pid_t pid) {
    constexpr unsigned long kKernelThread = 0x00200000; // PF_KTHREAD
    if (pid == 1 || SaveLocksStatField(pid, 4) == "0")
        return true;
    const std::string flags = SaveLocksStatField(pid, 9);
    return !flags.empty() && (std::strtoul(flags.c_str(), nullptr, 10) & kKernelThread) != 0;
}

// Where a process is: its machine, the boot of that machine, and the
// process-id namespace its id counts in. The machine is its host name and
// its machine id together: two machines of one host name ("localhost", a
// cloned image renamed by no one) saving into one shared folder are two
// machines, and neither may take the other's live sign for a stale one of
// its own earlier boot.
std::string SaveLocksPlace() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    std::string machine = SaveLocksSystemLine("/etc/machine-id");
    machine.erase(std::remove_if(machine.begin(), machine.end(), [](char c) { return c == ' ' || c == '\n'; }),
                  machine.end());
    char ns[64] = {};
    const ssize_t length = readlink("/proc/self/ns/pid", ns, sizeof ns - 1);
    return std::string(host) + "/" + machine + " " + SaveLocksSystemLine("/proc/sys/kernel/random/boot_id") + " " +
           (length > 0 ? std::string(ns, static_cast<size_t>(length)) : std::string("-"));
}

// A sign's fields: "<place>\n<pid> <start time>\n<uid>\n<nonce>\n<since>",
// since the time its save began (seconds since 1970); a sign of an earlier
// version of the program ends at its nonce.
struct SaveSignFields {
    std::string place;
    pid_t pid = 0;
    std::string start;
    uid_t uid = 0;
    long long since = 0;
};

bool SaveLocksParseSign(const std::string& value, SaveSignFields& fields) {
    const size_t first = value.find('\n');
    const size_t second = first == std::string::npos ? first : value.find('\n', first + 1);
    const size_t third = second == std::string::npos ? second : value.find('\n', second + 1);
    if (third == std::string::npos)
        return false;
    fields.place = value.substr(0, first);
    const std::string process = value.substr(first + 1, second - first - 1);
    const size_t space = process.find(' ');
    char* end = nullptr;
    const long pid = std::strtol(process.c_str(), &end, 10);
    if (space == std::string::npos || end != process.c_str() + space || pid <= 0)
        return false;
    fields.pid = static_cast<pid_t>(pid);
    fields.start = process.substr(space + 1);
    const std::string uid = value.substr(second + 1, third - second - 1);
    const unsigned long id = std::strtoul(uid.c_str(), &end, 10);
    if (uid.empty() || *end != '\0')
        return false;
    fields.uid = static_cast<uid_t>(id);
    const size_t fourth = value.find('\n', third + 1);
    if (fourth != std::string::npos) {
        const std::string since = value.substr(fourth + 1);
        const long long seconds = std::strtoll(since.c_str(), &end, 10);
        if (!since.empty() && *end == '\0' && seconds > 0)
            fields.since = seconds;
    }
    return true;
}

// A new sign of this process: unique to this save by its nonce.
std::string SaveLocksNewSign() {
    unsigned long long nonce = 0;
    if (getrandom(&nonce, sizeof nonce, 0) != static_cast<ssize_t>(sizeof nonce))
        nonce = static_cast<unsigned long long>(SaveClock::now().time_since_epoch().count());
    return SaveLocksPlace() + "\n" + std::to_string(getpid()) + " " + SaveLocksStartTime(getpid()) + "\n" +
           std::to_string(geteuid()) + "\n" + std::to_string(nonce) + "\n" +
           std::to_string(static_cast<long long>(std::time(nullptr)));
}

// Whether the process a sign names is gone: on this machine, in this boot
// and process namespace, no process of its id runs, or one with another
// start time does; on another boot of this machine, always. A sign from
// another machine, or another namespace, or naming a process that never
// ends, cannot be judged here (waited for as live, within the bounds). A
// sign that is no sign of ours (set by hand by someone who may write the
// file) is stale.
SaveSignSeen SaveLocksJudge(const std::string& value) {
    SaveSignSeen seen;
    seen.value = value;
    SaveSignFields fields;
    if (!SaveLocksParseSign(value, fields)) {
        seen.state = SaveSignSeen::State::Gone;
        return seen;
    }
    seen.saver = fields.uid;
    seen.pid = fields.pid;
    seen.since = fields.since;
    seen.host = fields.place.substr(0, std::min(fields.place.find('/'), fields.place.find(' ')));
    const std::string here = SaveLocksPlace();
    const size_t hostEnd = here.find(' ');
    seen.state = SaveSignSeen::State::Unjudged;
    if (fields.place.compare(0, hostEnd + 1, here, 0, hostEnd + 1) != 0) {
        seen.why = seen.host == here.substr(0, here.find('/')) ? SaveSignSeen::Why::AnotherMachineSameName
                                                               : SaveSignSeen::Why::AnotherMachine;
        return seen;
    }
    const size_t bootEnd = here.find(' ', hostEnd + 1);
    if (fields.place.compare(0, bootEnd + 1, here, 0, bootEnd + 1) != 0) {
        seen.state = SaveSignSeen::State::Gone; // this machine stopped since
        return seen;
    }
    if (fields.place != here) {
        seen.why = SaveSignSeen::Why::AnotherNamespace;
        return seen;
    }
    const std::string start = SaveLocksStartTime(fields.pid);
    if ((kill(fields.pid, 0) != 0 && errno == ESRCH) || (!start.empty() && !fields.start.empty() && start != fields.start)) {
        seen.state = SaveSignSeen::State::Gone;
        return seen;
    }
    if (SaveLocksNeverEnds(fields.pid)) {
        seen.why = SaveSignSeen::Why::NeverEnds;
        return seen;
    }
    seen.state = SaveSignSeen::State::Live;
    return seen;
}

bool SaveLocksSignGone(const std::string& value, uid_t& saver) {
    const SaveSignSeen seen = SaveLocksJudge(value);
    saver = seen.saver;
    return seen.state == SaveSignSeen::State::Gone;
}

// The value of attribute `name` of the open file `fd`; false with errno
// (ENODATA: none) when it has none or it cannot be read.
bool SaveLocksAttribute(int fd, const char* name, std::string& value) {
    // Asked for its size first: a value of any length (one set by hand
    // longer than a sign) is read, judged and, as no sign of ours, taken
    // over, never left to stop every save.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t wanted = fgetxattr(fd, name, nullptr, 0);
        if (wanted < 0)
            return false;
        std::string buffer(static_cast<size_t>(wanted), '\0');
        const ssize_t size = fgetxattr(fd, name, buffer.data(), buffer.size());
        if (size >= 0) {
            buffer.resize(static_cast<size_t>(size));
            value = std::move(buffer);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    return false;
}

// The attribute through which one taker alone takes over the stale sign
// `value`.
std::string SaveLocksTakeOverName(const std::string& value) {
    char hash[32];
    std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(value));
    return kSaveTakeOverPrefix + std::string(hash);
}

// Takes away the stale sign `value` under `attribute` of the open file
// `fd`, where this save is the one taker of it: it creates the take-over
// attribute named after that value exclusively, and only then removes the
// sign (still `value`: no one else removes a sign of that value). A
// take-over attribute left by a taker that is gone is taken over in turn.
// False where the file has no room for the take-over attribute (a value
// under the sign's name that fills the room the file system gives a
// file's attributes): no one can take that sign over.
bool SaveLocksTakeOver(int fd, const std::string& attribute, const std::string& value, const std::string& mine,
                       int depth) {
    const std::string takeOver = SaveLocksTakeOverName(value);
    if (fsetxattr(fd, takeOver.c_str(), mine.data(), mine.size(), XATTR_CREATE) == 0) {
        std::string now;
        if (SaveLocksAttribute(fd, attribute.c_str(), now) && now == value)
            fremovexattr(fd, attribute.c_str());
        fremovexattr(fd, takeOver.c_str());
        return true;
    }
    if (errno == ENOSPC || errno == EDQUOT || errno == E2BIG)
        return false;
    std::string taker;
    uid_t whose = 0;
    if (errno == EEXIST && depth < 8 && SaveLocksAttribute(fd, takeOver.c_str(), taker) &&
        SaveLocksSignGone(taker, whose))
        return SaveLocksTakeOver(fd, takeOver, taker, mine, depth + 1);
    return true;
}

// Removes the take-over attributes of takers that are gone (a taker killed
// after it removed the sign it took over leaves one, named after a sign
// that will never be seen again).
void SaveLocksClearTakeOvers(int fd) {
    char names[4096];
    const ssize_t size = flistxattr(fd, names, sizeof names);
    for (ssize_t at = 0; size > 0 && at < size;) {
        const std::string name(names + at);
        at += static_cast<ssize_t>(name.size()) + 1;
        std::string value;
        uid_t whose = 0;
        if (name.rfind(kSaveTakeOverPrefix, 0) == 0 && SaveLocksAttribute(fd, name.c_str(), value) &&
            SaveLocksSignGone(value, whose))
            fremovexattr(fd, name.c_str());
    }
}

// Whether the file `fd` bears a live sign (or one this machine cannot
// judge) other than `passed`; `saver` receives whose.
bool SaveLocksLiveSign(int fd, uid_t& saver, const std::string& passed) {
    std::string value;
    return SaveLocksAttribute(fd, kSaveSignAttribute, value) && (passed.empty() || value != passed) &&
           !SaveLocksSignGone(value, saver);
}

// Whether `name` in `folder` is still the file `info` describes.
bool SaveLocksStillNamed(int folder, const std::string& name, const struct stat& info) {
    struct stat named {};
    return fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == info.st_dev &&
           named.st_ino == info.st_ino;
}

// Whether the owner of the turn file `turn` in the open folder `folder` may
// write the open file `fd` (described by `file`), as the kernel judges it:
// the file's owner by the owner's entry, a user its access list names by
// that entry, a member of any group it names (its own group included) by
// those entries, anyone else as others. In a folder without the
// set-group-ID bit, a turn file in the file's own group that the group may
// write is a member's (only a member, or root, can give a file that group),
// whether or not the account database knows the user; in a set-group-ID
// folder every new file takes the folder's group, which then proves
// nothing. A turn file counts only where its owner may write the file it
// is the turn of.
bool SaveLocksOwnerMayWrite(const struct stat& turn, int folder, int fd, const struct stat& file) {
    const uid_t uid = turn.st_uid;
    if (uid == 0)
        return true;
    const FileRights rights = RightsOnFile(fd, file, FileRight::Write);
    if (const auto named = rights.users.find(uid); named != rights.users.end())
        return named->second;
    struct stat place {};
    if (const auto group = rights.groups.find(turn.st_gid);
        group != rights.groups.end() && group->second && turn.st_gid == file.st_gid && fstat(folder, &place) == 0 &&
        (place.st_mode & S_ISGID) == 0)
        return true;
    std::vector<gid_t> groups;
    if (const passwd* entry = getpwuid(uid)) {
        int count = 64;
        groups.resize(static_cast<size_t>(count));
        if (getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count) < 0) {
            groups.resize(static_cast<size_t>(count));
            getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count);
        }
        groups.resize(static_cast<size_t>(std::max(count, 0)));
    }
    bool grouped = false;
    for (const auto& [gid, has] : rights.groups)
        if (std::find(groups.begin(), groups.end(), gid) != groups.end()) {
            if (has)
                return true;
            grouped = true;
        }
    return !grouped && rights.others;
}

// Makes the turn file of saves of `name` in `folder` for the open file
// `file`: a new file of the saver's that those who may write `file` may
// write and no one may read, made under a temporary name and only then
// given the turn's name. -1 with errno (EEXIST: another save made it first).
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

// Whether the open file `fd` is held write-locked by another open file: a
// lock only someone who opened it for writing can hold.
bool SaveLocksWriteLocked(int fd) {
    struct flock probe {};
    probe.l_type = F_RDLCK; // meets write locks alone
    probe.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type == F_WRLCK;
}

} // namespace

SaveSignSeen JudgeSaveSign(const std::string& value) { return SaveLocksJudge(value); }

SaveSignSeen LookAtSaveSign(int fd) {
    std::string value;
    if (!SaveLocksAttribute(fd, kSaveSignAttribute, value))
        return {};
    return SaveLocksJudge(value);
}

bool ClearSaveSign(int fd, const std::string& value) {
    std::string now;
    if (!SaveLocksAttribute(fd, kSaveSignAttribute, now))
        return errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP;
    if (now != value)
        return true;
    // Taken away as a stale sign is, by one taker alone: a save that took
    // it over meanwhile keeps its own sign. Where the file has no room for
    // the taker's attribute, it is removed where it still stands.
    if (!SaveLocksTakeOver(fd, kSaveSignAttribute, value, SaveLocksNewSign(), 0) &&
        SaveLocksAttribute(fd, kSaveSignAttribute, now) && now == value)
        fremovexattr(fd, kSaveSignAttribute);
    const int why = errno; // EACCES, EPERM: the user may not write the file
    if (!SaveLocksAttribute(fd, kSaveSignAttribute, now))
        return errno == ENODATA;
    if (now != value)
        return true;
    errno = why == EACCES || why == EPERM ? why : EBUSY; // else another clearer's work under way
    return false;
}

bool KeepsNoSaveSigns(int fd) {
    std::string value;
    return !SaveLocksAttribute(fd, kSaveSignAttribute, value) && (errno == ENOTSUP || errno == EOPNOTSUPP);
}

std::vector<SaveCopyFound> SaveCopiesBeside(int folder, const std::string& name, int fd) {
    std::vector<SaveCopyFound> found;
    struct stat file {};
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (entries == nullptr) {
        if (listed >= 0)
            close(listed);
        return found;
    }
    const std::string prefix = name + kSaveCopyInfix;
    if (fstat(fd, &file) == 0) {
        while (const dirent* entry = readdir(entries)) {
            const size_t length = std::strlen(entry->d_name);
            if (length != prefix.size() + 6 || std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0)
                continue;
            const int copy = openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            struct stat info {};
            if (copy >= 0 && fstat(copy, &info) == 0 && S_ISREG(info.st_mode) &&
                SaveLocksOwnerMayWrite(info, folder, fd, file))
                found.push_back({entry->d_name, info.st_uid, SaveLocksWriteLocked(copy), info.st_dev, info.st_ino});
            else if (copy < 0 && errno == EACCES && fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                     S_ISREG(info.st_mode) && SaveLocksOwnerMayWrite(info, folder, fd, file))
                // not to be judged by one who may not read it
                found.push_back({entry->d_name, info.st_uid, false, info.st_dev, info.st_ino});
            if (copy >= 0)
                close(copy);
        }
    }
    closedir(entries);
    return found;
}

SaveWait::SaveWait() : start(SaveClock::now()), lastChange(start) {}

bool SaveWait::Idle() const {
    // A wait shortened for tests is idle once the file stood still through all of it.
    const auto idle = std::min<std::chrono::milliseconds>(kSaveWaitIdle, std::chrono::milliseconds(gSaveWaitTotalMs.load()));
    return SaveClock::now() - lastChange >= idle;
}

bool SaveWait::Over() const {
    const auto now = SaveClock::now();
    return now - lastChange > kSaveWaitIdle || now - start > std::chrono::milliseconds(gSaveWaitTotalMs.load());
}

// Whether someone holds a write lock (fcntl) on the open file `fd`. Only a
// save holds one, as a write lock can be had only on a file open for
// writing. The lock of `fd`'s own open file is not seen.
bool IsWriterLocked(int fd) {
    struct flock probe {};
    probe.l_type = F_RDLCK; // meets write locks alone
    probe.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type == F_WRLCK;
}

// Locks the open file `fd` for a save, waiting a few seconds at most (on
// the clock) for another program's save to let it go: the saves of
// programs that lock the file they write are waited for, and tell that a
// save is writing. A save holds two locks: flock LOCK_EX and a write lock
// (fcntl, on its open file). A reader may hold either kind of lock too (a
// read lock or a flock needs only read access), but never a write lock: a
// lock held with no write lock beside it is a reader's, and is not waited
// for. False (errno EWOULDBLOCK) when another save kept its locks through
// the wait.
bool LockForSave(int fd) {
    const auto deadline = SaveClock::now() + kSaveWaitIdle;
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EINTR && errno != EWOULDBLOCK))
            break;
        if (errno == EWOULDBLOCK && !IsWriterLocked(fd))
            break; // a reader's flock
        if (SaveClock::now() > deadline) {
            errno = EWOULDBLOCK;
            return false;
        }
        if (errno == EWOULDBLOCK)
            SaveLocksPause();
    }
    for (;;) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (fcntl(fd, F_OFD_SETLK, &lock) == 0 || (errno != EINTR && errno != EAGAIN && errno != EACCES))
            return true;
        if (errno != EINTR && !IsWriterLocked(fd))
            return true; // a reader's read lock
        if (SaveClock::now() > deadline) {
            errno = EWOULDBLOCK;
            return false;
        }
        if (errno != EINTR)
            SaveLocksPause();
    }
}

bool IsSaveWriting(int fd, int folder, const std::string& name, uid_t& saver, const std::string& passed) {
    if (SaveLocksLiveSign(fd, saver, passed))
        return true;
    // The turn file, held locked by a save: where the file system keeps no
    // signs, and where the file has no room for one (a long attribute of
    // another program's), a save takes its turn there, and a read looks
    // there too.
    {
        const int turn =
            openat(folder, SaveLocksTurnName(name).c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (turn >= 0) {
            struct stat info {};
            struct stat file {};
            struct flock probe {};
            probe.l_type = F_WRLCK; // meets any lock
            probe.l_whence = SEEK_SET;
            const bool taken = fstat(turn, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0444) == 0 &&
                               fstat(fd, &file) == 0 && SaveLocksOwnerMayWrite(info, folder, fd, file) &&
                               fcntl(turn, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
            close(turn);
            if (taken) {
                saver = info.st_uid;
                return true;
            }
        }
    }
    // Where the file keeps no sign, the copy a save writing into it keeps
    // beside it, write-locked while that save writes: no reader can hold
    // such a lock, and someone who moved the turn file away has not moved
    // the copy (a save whose copy is moved stops).
    if (KeepsNoSaveSigns(fd))
        for (const SaveCopyFound& copy : SaveCopiesBeside(folder, name, fd))
            if (copy.writing) {
                saver = copy.maker;
                return true;
            }
    if (!IsWriterLocked(fd))
        return false;
    struct stat file {};
    saver = fstat(fd, &file) == 0 ? file.st_uid : 0;
    return true;
}

bool HasStaleSaveSign(int fd, uid_t& saver) {
    std::string value;
    return SaveLocksAttribute(fd, kSaveSignAttribute, value) && SaveLocksSignGone(value, saver);
}

// Waits while a save writes into the open file `fd`, for as long as it goes
// on writing: a save on a slow share may take many seconds, each piece
// changing the file's contents. Bounded on the clock, so that nothing in
// the folder can stretch it.
bool WaitForSave(int folder, const std::string& name, int fd, uid_t& saver, SaveWait& wait,
                 const std::string& passed) {
    struct stat last {};
    if (fstat(fd, &last) != 0)
        return true;
    while (IsSaveWriting(fd, folder, name, saver, passed)) {
        if (wait.Over())
            return false;
        SaveLocksPause();
        struct stat now {};
        if (fstat(fd, &now) == 0 && (now.st_size != last.st_size || now.st_mtim.tv_sec != last.st_mtim.tv_sec ||
                                     now.st_mtim.tv_nsec != last.st_mtim.tv_nsec)) {
            last = now;
            wait.lastChange = SaveClock::now();
        }
    }
    return true;
}

SaveTurn::~SaveTurn() { Release(); }

bool SaveTurn::Take(int folder, const std::string& name, int file) {
    Release();
    m_holder = 0;
    m_mayNotMakeFiles = false;
    m_unjudged = {};
    const std::string mine = SaveLocksNewSign();
    SaveWait wait;
    struct stat last {};
    fstat(file, &last);
    for (;;) {
        if (fsetxattr(file, kSaveSignAttribute, mine.data(), mine.size(), XATTR_CREATE) == 0) {
            m_file = file;
            m_sign = mine;
            SaveLocksClearTakeOvers(file);
            return true;
        }
        // No signs on this file system, or no room for one on this file.
        if (errno == ENOTSUP || errno == EOPNOTSUPP || errno == ENOSPC || errno == EDQUOT || errno == E2BIG)
            return TakeTurnFile(folder, name, file);
        if (errno != EEXIST)
            return false;
        std::string value;
        if (!SaveLocksAttribute(file, kSaveSignAttribute, value)) {
            if (errno != ENODATA)
                return false;
            continue; // let go meanwhile
        }
        const SaveSignSeen seen = SaveLocksJudge(value);
        m_holder = seen.saver;
        if (seen.state == SaveSignSeen::State::Gone) {
            // No room to take it over: saves take turns on the turn file,
            // as where the file has no room for a sign (opens look there).
            if (!SaveLocksTakeOver(file, kSaveSignAttribute, value, mine, 0))
                return TakeTurnFile(folder, name, file);
            if (wait.Over()) {
                errno = EWOULDBLOCK;
                return false;
            }
            SaveLocksPause(); // another taker's take-over runs meanwhile
            continue;
        }
        struct stat now {};
        if (fstat(file, &now) == 0 && (now.st_size != last.st_size || now.st_mtim.tv_sec != last.st_mtim.tv_sec ||
                                       now.st_mtim.tv_nsec != last.st_mtim.tv_nsec)) {
            last = now;
            wait.lastChange = SaveClock::now();
        }
        if (wait.Over()) {
            // A sign no one here can judge, under which the file stood
            // still through the wait: named to the user, who may know
            // that its save is over.
            if (seen.state == SaveSignSeen::State::Unjudged && wait.Idle())
                m_unjudged = seen;
            errno = EWOULDBLOCK;
            return false;
        }
        SaveLocksPause();
    }
}

// The turn file, where the file system keeps no signs. Only a regular file
// no one may read, whose owner may write the project, is a turn; anything
// else under its name is taken away where the saver may, and otherwise
// left, and the save goes on: nothing planted there fails or holds up a
// save.
bool SaveTurn::TakeTurnFile(int folder, const std::string& name, int file) {
    const std::string turn = SaveLocksTurnName(name);
    struct stat project {};
    fstat(file, &project);
    // Whether `info` may be a turn: a regular file no one may read, whose
    // owner may write the project.
    const auto mayBeTurn = [&](const struct stat& info) {
        return S_ISREG(info.st_mode) && (info.st_mode & 0444) == 0 && SaveLocksOwnerMayWrite(info, folder, file, project);
    };
    SaveWait wait;
    for (int removed = 0;;) {
        if (wait.Over()) {
            errno = EWOULDBLOCK;
            return false;
        }
        int fd = openat(folder, turn.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = SaveLocksMakeTurn(folder, name, turn, file);
            if (fd < 0 && errno == EEXIST)
                continue; // another save made it first: take turns on that one
            if (fd < 0) {
                m_mayNotMakeFiles = errno == EACCES || errno == EPERM;
                return false;
            }
        }
        struct stat held {};
        const bool opened = fd >= 0 && fstat(fd, &held) == 0;
        if (!opened && fstatat(folder, turn.c_str(), &held, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        if (!mayBeTurn(held)) {
            // No turn: taken away where the saver may (and still there),
            // else left, and the save goes on without one.
            if (fd >= 0)
                close(fd);
            if (removed < 100 && SaveLocksStillNamed(folder, turn, held) && unlinkat(folder, turn.c_str(), 0) == 0) {
                ++removed;
                continue;
            }
            return true;
        }
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (fd >= 0 && fcntl(fd, F_OFD_SETLK, &lock) == 0) {
            // Still the turn under that name: a save that let its turn go
            // took it away first, and the next save makes a new one.
            if (SaveLocksStillNamed(folder, turn, held)) {
                m_folder = folder;
                m_turn = turn;
                m_fd = fd;
                // A save whose turn file was moved away may still be
                // writing: its copy beside the file, write-locked, tells.
                // The turn is held only once that save is done.
                for (;;) {
                    bool writing = false;
                    for (const SaveCopyFound& copy : SaveCopiesBeside(folder, name, file))
                        if (copy.writing) {
                            writing = true;
                            m_holder = copy.maker;
                        }
                    if (!writing)
                        return true;
                    if (wait.Over()) {
                        Release();
                        errno = EWOULDBLOCK;
                        return false;
                    }
                    SaveLocksPause();
                }
            }
            close(fd);
            continue;
        }
        const int why = fd >= 0 ? errno : EACCES; // a turn made for rights this saver has no longer, or not yet
        if (fd >= 0)
            close(fd);
        if (why != EAGAIN && why != EACCES && why != EINTR)
            return true; // a file system without locks: no save can hold a turn there
        m_holder = held.st_uid;
        if (wait.Over()) {
            errno = EWOULDBLOCK;
            return false;
        }
        SaveLocksPause();
    }
}

bool SaveTurn::StillHeld() const {
    if (m_file >= 0) {
        std::string value;
        return SaveLocksAttribute(m_file, kSaveSignAttribute, value) && value == m_sign;
    }
    if (m_fd >= 0) {
        struct stat held {};
        return fstat(m_fd, &held) == 0 && SaveLocksStillNamed(m_folder, m_turn, held);
    }
    return true; // no turn could be had here (see TakeTurnFile)
}

void SaveTurn::Release() {
    if (m_file >= 0) {
        std::string value;
        if (SaveLocksAttribute(m_file, kSaveSignAttribute, value) && value == m_sign)
            fremovexattr(m_file, kSaveSignAttribute);
        m_file = -1;
        m_sign.clear();
    }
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

void SetSaveWaitForTesting(std::chrono::milliseconds total) {
    gSaveWaitTotalMs = total.count() > 0 ? total.count() : kSaveWaitTotal.count();
}
