/*
 * Runs parts of a test in forked children, so that a changed user id, a private mount or a pause
 * halfway stays out of the test process. Results come back as an exit status, or as text through a
 * pipe along with a status. InMountedFileSystem and OnScratchDisk build on the text form,
 * AsTestPerson on the status form, and PausingChild uses extra pipes to let parent and child take
 * turns. The other helpers arrange owners, links and access lists, or describe what a file looks
 * like afterwards.
 */
#include "tests/support/OtherUsers.h"

#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <sys/acl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

int InChildProcess(const std::function<int()>& body) {
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    // _exit skips the exit handlers and static destructors the child inherited from the test
    // process.
    if (child == 0)
        ::_exit(body());
    int status = 0;
    // A failed fork or a child ended by a signal gives -1, which no exit status (0 to 255) can
    // equal.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::string ReportFromChildProcess(const std::function<std::string()>& body, int& code) {
    code = -1;
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string report = body();
        (void)!::write(channel[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[4096];
    // The pipe is drained before waitpid: a report larger than the pipe's buffer would block the
    // child's write while the parent waited for it. The loop ends because the parent has closed
    // its own writing end.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    ::close(channel[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        code = WEXITSTATUS(status);
    return report;
}

std::string InMountedFileSystem(const std::string& mountPoint, TestFileSystem kind,
                                const std::function<std::string()>& body, int& code) {
    return ReportFromChildProcess(
        [&]() -> std::string {
            if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                ::_exit(kCannotArrange);
            if (kind == TestFileSystem::WithoutAccessLists) {
                if (::mount("ramfs", mountPoint.c_str(), "ramfs", 0, nullptr) != 0)
                    ::_exit(kCannotArrange);
            } else {
                // The image lies beside the mount point, not in it, so the mounted disk does not
                // cover it.
                const std::string image = mountPoint + ".img";
                const std::string path = "PATH=\"$PATH:/usr/sbin:/sbin\"; ";
                const std::string make =
                    path + "truncate -s 4M '" + image + "' && mkfs.ext4 -q -F '" + image + "' >/dev/null 2>&1";
                const std::string mount =
                    path + "mount -o loop '" + image + "' '" + mountPoint + "' >/dev/null 2>&1";
                if (std::system(make.c_str()) != 0 || std::system(mount.c_str()) != 0)
                    ::_exit(kCannotArrange);
                ::unlink(image.c_str()); // the loop device keeps it while mounted
            }
            const std::string report = body();
            ::umount2(mountPoint.c_str(), MNT_DETACH);
            return report;
        },
        code);
}

void Own(const std::string& path, uid_t owner) {
    // lchown changes a link itself rather than its target; the user number serves as the group
    // number too.
    ASSERT_EQ(::lchown(path.c_str(), owner, owner), 0) << path;
}

void PlantLink(const std::string& target, const std::string& link, uid_t owner) {
    std::filesystem::create_symlink(target, link);
    Own(link, owner);
}

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so sorting makes the names comparable with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string OnScratchDisk(TestFileSystem kind, const std::function<std::string(const std::string&)>& body, int& code) {
    ScratchFolder scratch;
    const std::string disk = scratch.File("disk");
    std::filesystem::create_directory(disk);
    // mkdtemp makes the folder with mode 0700, which would keep other users from reaching the disk
    // inside it.
    if (::chmod(scratch.Path().c_str(), 0755) != 0) {
        code = kCannotArrange;
        return {};
    }
    // The mounted root covers the directory made above, so its mode is set again inside the child,
    // after mounting.
    return InMountedFileSystem(
        disk, kind,
        [&] {
            ::chmod(disk.c_str(), 0755);
            return body(disk);
        },
        code);
}

// The outsider removes `path`, the owner's write runs while the name is free, then the outsider
// renames `other` onto it. Each step runs even if an earlier one failed, and an empty result means
// all three succeeded.
std::string PutNextFileInThePlaceOf(const std::string& path, const std::string& other, const RunAs& asOutsider,
                                    const RunAs& asOwner, const std::function<bool()>& ownersWrite) {
    std::string failed;
    if (asOutsider([&] { return ::unlink(path.c_str()) == 0; }) != 0)
        failed += " remove failed";
    if (asOwner(ownersWrite) != 0)
        failed += " the owner's write failed";
    if (asOutsider([&] { return ::rename(other.c_str(), path.c_str()) == 0; }) != 0)
        failed += " rename failed";
    return failed;
}

std::string OwnersFileLeft(const std::string& path, const std::string& bytes) {
    struct stat left {};
    ::stat(path.c_str(), &left);
    char mode[8];
    // The mask drops the file type but keeps the set-id and sticky bits: 0100640 is shown as
    // "0640".
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(left.st_mode & 07777));
    return (ReadWholeFile(path) == bytes ? "the owner's file as it was" : "the owner's file changed") +
           std::string(", owner ") + std::to_string(left.st_uid) + ", group " + std::to_string(left.st_gid) +
           ", mode " + mode;
}

std::string WithPathShown(std::string text, const std::string& path) {
    for (size_t at; (at = text.find(path)) != std::string::npos;)
        text.replace(at, path.size(), "<path>");
    return text;
}

// Of the three pipes, one carries the child's 'y' or 'n', one the parent's single byte to go on,
// and one the final text. Each side closes the ends it does not use, so that end of file can be
// seen.
PausingChild::PausingChild(const Body& body) {
    int ready[2];
    int goOn[2];
    int report[2];
    if (::pipe(ready) != 0 || ::pipe(goOn) != 0 || ::pipe(report) != 0)
        return;
    std::fflush(nullptr);
    m_child = ::fork();
    if (m_child == 0) {
        ::close(ready[0]);
        ::close(goOn[1]);
        ::close(report[0]);
        const std::string seen = body([&](bool isReady) {
            char signal = isReady ? 'y' : 'n';
            // The child stays in this read until the parent writes a byte; if the writing end is
            // closed instead, it exits with 3.
            if (::write(ready[1], &signal, 1) != 1 || ::read(goOn[0], &signal, 1) != 1)
                ::_exit(3);
        });
        (void)!::write(report[1], seen.data(), seen.size());
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(goOn[0]);
    ::close(report[1]);
    m_ready = ready[0];
    m_goOn = goOn[1];
    m_report = report[0];
}

PausingChild::~PausingChild() {
    // The pipes are closed before the wait: a child still paused then reads end of file and ends,
    // where waiting first would hang.
    for (const int fd : {m_ready, m_goOn, m_report})
        if (fd >= 0)
            ::close(fd);
    Reap();
}

bool PausingChild::Ready() {
    char signal = 0;
    // Blocks until the child signals or ends; 'n' and end of file both give false.
    return m_ready >= 0 && ::read(m_ready, &signal, 1) == 1 && signal == 'y';
}

std::string PausingChild::GoOnAndReport() {
    // A child that ended before it paused has no reader on the pipe: the
    // write fails (EPIPE) instead of ending the test.
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &before);
    (void)!::write(m_goOn, "g", 1);
    ::sigaction(SIGPIPE, &before, nullptr);
    std::string seen;
    char buffer[4096];
    for (ssize_t n; (n = ::read(m_report, buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<size_t>(n));
    Reap();
    return seen;
}

void PausingChild::Reap() {
    if (m_child <= 0)
        return;
    int status = 0;
    if (::waitpid(m_child, &status, 0) == m_child && WIFEXITED(status))
        code = WEXITSTATUS(status);
    // Forgetting the child makes a later call, such as the destructor's after GoOnAndReport, do
    // nothing and leave `code` as it is.
    m_child = -1;
}

bool BecomePerson(const TestPerson& person) {
    if (person.uid == 0)
        return true;
    // The groups come first, because after setuid the process no longer has the right to change
    // them. The first group becomes the primary one, so a person other than root needs at least
    // one.
    return ::setgroups(person.groups.size(), person.groups.data()) == 0 && ::setgid(person.groups[0]) == 0 &&
           ::setuid(person.uid) == 0;
}

int AsTestPerson(const TestPerson& person, const std::function<bool()>& action) {
    // Status 0 means the action succeeded, 1 that it returned false, and kCannotArrange that the
    // identity could not be taken on.
    return InChildProcess([&] {
        if (!BecomePerson(person))
            return kCannotArrange;
        return action() ? 0 : 1;
    });
}

std::string UserNameOf(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    return entry != nullptr ? entry->pw_name : "user " + std::to_string(uid);
}

bool MakeFolderAnOutsiderMayEmpty(const std::string& folder, uid_t owner, gid_t group, uid_t outsider) {
    ::mkdir(folder.c_str(), 0770);
    // chmod sets the exact mode, since the umask can trim what mkdir was given. The leading 2
    // makes new entries inherit the folder's group.
    if (::chown(folder.c_str(), owner, group) != 0 || ::chmod(folder.c_str(), 02770) != 0)
        return false;
    // For outsider 1001 the list holds "u:1001:rwx": full access to the folder without owning it
    // or being in its group. A named user requires the mask entry, which also caps what that user
    // gets.
    acl_t list = ::acl_from_text(("u::rwx,u:" + std::to_string(outsider) + ":rwx,g::rwx,m::rwx,o::---").c_str());
    const bool listed = list != nullptr && ::acl_set_file(folder.c_str(), ACL_TYPE_ACCESS, list) == 0;
    ::acl_free(list);
    return listed;
}
