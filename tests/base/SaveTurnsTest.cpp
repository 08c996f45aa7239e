// Saves of one file take turns, and an open waits for a save that is
// writing, on something only a user who may write the file can hold. Tried
// as a well team's users would, each in a process of its own: the project's
// owner, two members who save it through the team's group, and a user who
// may only read it and holds a lock over the whole of it (a read lock, a
// flock, or both, which need nothing but read access).
#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/SaveLocks.h"
#include "base/SaveMessages.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <string>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr gid_t kTurnsTeam = 4250;     // the well team's group
constexpr gid_t kTurnsEveryone = 4260; // every user of the site
constexpr uid_t kSecondMember = 4249;  // another member of the team
constexpr uid_t kProjectReader = 4248; // may read the project, not write it

// Takes `uid`'s ids in a forked child: the team's member, the owner, or the reader.
bool TurnsBecome(uid_t uid) {
    const bool member = uid != kProjectReader;
    const gid_t groups[] = {member ? kTurnsTeam : kTurnsEveryone, kTurnsEveryone};
    return ::setgroups(member ? 2 : 1, groups) == 0 && ::setgid(groups[0]) == 0 && ::setuid(uid) == 0;
}

std::string TurnsUserName(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    return entry != nullptr ? entry->pw_name : "user " + std::to_string(uid);
}

bool TurnsSetList(const std::string& path, const char* text) {
    acl_t acl = ::acl_from_text(text);
    const bool set = acl != nullptr && ::acl_set_file(path.c_str(), ACL_TYPE_ACCESS, acl) == 0;
    if (acl != nullptr)
        ::acl_free(acl);
    return set;
}

// The team's folder (root's, the team's, 02770; the reader may look in it)
// holding the owner's project "job.peng" (the team may write it, the
// reader read it) with `bytes`. Empty where it cannot be made so.
std::string TeamProject(const ScratchFolder& scratch, const std::string& bytes) {
    const std::string team = scratch.File("team");
    std::filesystem::create_directory(team);
    const std::string path = team + "/job.peng";
    WriteWholeFile(path, bytes);
    const bool made = ::chmod(scratch.Path().c_str(), 0755) == 0 && ::chown(team.c_str(), 0, kTurnsTeam) == 0 &&
                      ::chmod(team.c_str(), 02770) == 0 &&
                      TurnsSetList(team, "u::rwx,u:4248:r-x,g::rwx,m::rwx,o::---") &&
                      ::chown(path.c_str(), kColleague, kTurnsTeam) == 0 &&
                      TurnsSetList(path, "u::rw-,u:4248:r--,g::rw-,m::rw-,o::---");
    return made ? path : std::string();
}

// How the reader locks the whole project.
enum class ReadersLock { ReadLock, Flock, Both };

// The reader holds the project locked in a child of its own until the
// holder is let go (or the test ends).
class ReaderHoldsLock {
public:
    ReaderHoldsLock(const std::string& path, ReadersLock how) {
        int held[2];
        int release[2];
        if (::pipe(held) != 0 || ::pipe(release) != 0)
            return;
        std::fflush(nullptr);
        m_child = ::fork();
        if (m_child == 0) {
            ::close(held[0]);
            ::close(release[1]);
            if (!TurnsBecome(kProjectReader))
                ::_exit(kCannotArrange);
            const int fd = ::open(path.c_str(), O_RDONLY);
            struct flock lock {};
            lock.l_type = F_RDLCK;
            lock.l_whence = SEEK_SET; // from the first byte to the end, whatever the length
            const bool locked = fd >= 0 && (how == ReadersLock::ReadLock || ::flock(fd, LOCK_SH) == 0) &&
                                (how == ReadersLock::Flock || ::fcntl(fd, F_OFD_SETLK, &lock) == 0);
            char signal = locked ? 'h' : 'n';
            (void)!::write(held[1], &signal, 1);
            (void)!::read(release[0], &signal, 1);
            ::_exit(locked ? 0 : 4);
        }
        ::close(held[1]);
        ::close(release[0]);
        m_release = release[1];
        char signal = 0;
        m_holds = ::read(held[0], &signal, 1) == 1 && signal == 'h';
        ::close(held[0]);
    }
    ~ReaderHoldsLock() {
        if (m_release >= 0)
            ::close(m_release);
        int status = 0;
        if (m_child > 0 && ::waitpid(m_child, &status, 0) == m_child && WIFEXITED(status))
            m_code = WEXITSTATUS(status);
    }
    bool Holds() const { return m_holds; }

private:
    pid_t m_child = -1;
    int m_release = -1;
    bool m_holds = false;
    int m_code = -1;
};

// A version of the project: `chunks` pieces of 1,024 times `letter`.
std::string Version(char letter, int chunks) { return std::string(static_cast<size_t>(chunks) * 1024, letter); }

// Saves `version` piece by piece (1,024 bytes a piece), calling `between`
// after each piece.
bool SaveInPieces(const std::string& path, const std::string& version, HeldFile& held,
                  const std::function<void()>& between) {
    return ReplaceFileFromChunks(
        path,
        [&](const FileChunkWriter& write) {
            for (size_t at = 0; at < version.size(); at += 1024) {
                if (!write(version.data() + at, 1024))
                    return false;
                between();
            }
            return true;
        },
        ReplaceTarget::FileNamed, &held);
}

// A member's copy of the program in a child: opens the project (held, as
// the program holds it), then ends with what `afterOpening` gives it (0:
// saved).
pid_t MembersProgram(uid_t member, const std::string& path, const std::function<int(HeldFile&)>& afterOpening) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    if (!TurnsBecome(member))
        ::_exit(kCannotArrange);
    ::umask(077);
    ScriptedUserInterface ui([](const std::string&) {});
    HeldFile held;
    std::string opened;
    if (ReadRegularFile(path, opened, 1u << 22, {}, nullptr, &held) != FileReadStatus::Read)
        ::_exit(12);
    ::_exit(afterOpening(held));
}

// A member's program that, once it opened the project, says so on `ready`,
// waits for a byte on `go` and saves `version`.
pid_t MemberSaves(uid_t member, const std::string& path, const std::string& version, int ready, int go) {
    return MembersProgram(member, path, [&](HeldFile& held) {
        char signal = 'r';
        if (::write(ready, &signal, 1) != 1 || ::read(go, &signal, 1) != 1)
            return 13;
        return SaveInPieces(path, version, held, [] { sched_yield(); }) ? 0 : 10;
    });
}

int ExitCode(pid_t child) {
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Two members save the project at the same moment, each writing into it
// (neither owns it, so neither can make a new file that is the project),
// while a reader holds it locked. The reader's lock is no save's: it must
// neither hold the saves up nor let them write at once. Over many rounds,
// each round ends with one member's version whole, never a mixture of both
// (the versions differ in letter and in length, 48 KiB and 32 KiB, so any
// interleaving of their pieces, or one's length with the other's bytes,
// shows), and both saves say they saved.
TEST(SaveTurns, TwoMembersSavesUnderAReadersLockNeverMix) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    const std::string first = Version('a', 48);
    const std::string second = Version('b', 32);
    constexpr int kRounds = 20;
    struct Case {
        const char* what;
        ReadersLock how;
    };
    const Case cases[] = {
        {"a read lock", ReadersLock::ReadLock},
        {"a flock", ReadersLock::Flock},
        {"a read lock and a flock", ReadersLock::Both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string path = TeamProject(scratch, "the owner's project\r\n");
        ASSERT_FALSE(path.empty());
        ReaderHoldsLock reader(path, c.how);
        if (!reader.Holds())
            GTEST_SKIP() << "the test cannot act as the reader here";
        int mixed = 0;
        std::string refused; // the two saves' exit codes in each round one failed
        for (int round = 0; round < kRounds; ++round) {
            int ready[2];
            int go[2];
            ASSERT_EQ(::pipe(ready), 0);
            ASSERT_EQ(::pipe(go), 0);
            const pid_t one = MemberSaves(kSaver, path, first, ready[1], go[0]);
            const pid_t other = MemberSaves(kSecondMember, path, second, ready[1], go[0]);
            char signal = 0;
            const bool bothOpened = ::read(ready[0], &signal, 1) == 1 && ::read(ready[0], &signal, 1) == 1;
            (void)!::write(go[1], "gg", 2);
            for (const int fd : {ready[0], ready[1], go[0], go[1]})
                ::close(fd);
            const int oneCode = ExitCode(one);
            const int otherCode = ExitCode(other);
            if (oneCode == kCannotArrange || otherCode == kCannotArrange)
                GTEST_SKIP() << "the test cannot act as the team's members here";
            ASSERT_TRUE(bothOpened) << "both members open the project";
            const std::string left = ReadWholeFile(path);
            if (left != first && left != second)
                ++mixed;
            if (oneCode != 0 || otherCode != 0)
                refused += " " + std::to_string(oneCode) + "/" + std::to_string(otherCode);
        }
        EXPECT_EQ(mixed, 0) << "rounds of " << kRounds << " that left a mixture of both versions";
        EXPECT_EQ(refused, "") << "rounds of " << kRounds << " in which a save said it was not saved";
    }
}

// The owner opens the project again and again while a member's save writes
// into it piece by piece, under a reader's lock: every open loads what the
// project held before that save or what it holds after, never a part of
// each.
TEST(SaveTurns, AnOpenDuringAMembersSaveNeverLoadsItHalfWritten) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    const std::string before = Version('o', 40);
    const std::string after = Version('m', 24);
    ScratchFolder scratch;
    const std::string path = TeamProject(scratch, before);
    ASSERT_FALSE(path.empty());
    ReaderHoldsLock reader(path, ReadersLock::Both);
    if (!reader.Holds())
        GTEST_SKIP() << "the test cannot act as the reader here";
    int ready[2];
    int go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t member = MembersProgram(kSaver, path, [&](HeldFile& held) {
        ::close(ready[0]);
        ::close(go[1]);
        char signal = 'r';
        if (::write(ready[1], &signal, 1) != 1 || ::read(go[0], &signal, 1) != 1)
            return 13;
        // A slow share: each piece takes a while to reach the disk.
        const timespec pause{0, 2'000'000};
        return SaveInPieces(path, after, held, [&] { nanosleep(&pause, nullptr); }) ? 0 : 10;
    });
    ::close(ready[1]);
    ::close(go[0]);
    char signal = 0;
    const bool opened = ::read(ready[0], &signal, 1) == 1;
    ::close(ready[0]);
    int code = -1;
    const std::string seen = ReportFromChildProcess(
        [&]() -> std::string {
            if (!TurnsBecome(kColleague))
                ::_exit(kCannotArrange);
            (void)!::write(go[1], "g", 1);
            ::close(go[1]);
            // Opens until one finds the member's version.
            int halfWritten = 0;
            std::string report;
            for (int open = 0; open < 20000; ++open) {
                std::string bytes;
                const FileReadStatus status = ReadRegularFile(path, bytes, 1u << 22);
                if (status != FileReadStatus::Read) {
                    report = " not read (" + FileReadFailureMessage("the project", "no message") + ")";
                    continue;
                }
                if (bytes != before && bytes != after)
                    ++halfWritten;
                if (bytes == after)
                    return std::to_string(halfWritten) + " half written" + report + ", then the member's version";
            }
            return std::to_string(halfWritten) + " half written" + report + ", never the member's version";
        },
        code);
    ::close(go[1]);
    const int memberCode = ExitCode(member);
    if (code == kCannotArrange || memberCode == kCannotArrange)
        GTEST_SKIP() << "the test cannot act as the team's members here";
    ASSERT_TRUE(opened);
    EXPECT_EQ(memberCode, 0) << "the member's save completes";
    EXPECT_EQ(seen, "0 half written, then the member's version") << "what the owner's opens loaded";
    EXPECT_EQ(ReadWholeFile(path), after);
}

// A member's save that keeps writing holds an open for as long as it
// writes, but no longer than the open's bound on its wait (a minute in all;
// shortened here to 50 pauses, about a second, so that the test reaches
// it). The save goes on writing, a piece every 10 ms, far within the 5 s a
// save may write nothing; a reader holds the project locked meanwhile. The
// owner's open ends at the bound, says whose save holds it, and loads
// nothing.
TEST(SaveTurns, AnOpenWaitsForASaveThatKeepsWritingOnlyUpToItsBound) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    ScratchFolder scratch;
    const std::string path = TeamProject(scratch, Version('o', 4));
    ASSERT_FALSE(path.empty());
    ReaderHoldsLock reader(path, ReadersLock::Both);
    if (!reader.Holds())
        GTEST_SKIP() << "the test cannot act as the reader here";
    int writing[2];
    int stop[2];
    ASSERT_EQ(::pipe(writing), 0);
    ASSERT_EQ(::pipe(stop), 0);
    const pid_t member = MembersProgram(kSaver, path, [&](HeldFile& held) {
        ::close(writing[0]);
        ::close(stop[1]);
        const std::string piece(1024, 'm');
        const timespec pause{0, 10'000'000};
        const bool saved = ReplaceFileFromChunks(
            path,
            [&](const FileChunkWriter& write) {
                for (int n = 0;; ++n) {
                    if (!write(piece.data(), piece.size()))
                        return false;
                    if (n == 3)
                        (void)!::write(writing[1], "w", 1);
                    pollfd told{stop[0], POLLIN, 0};
                    if (::poll(&told, 1, 0) == 1)
                        return true;
                    nanosleep(&pause, nullptr);
                }
            },
            ReplaceTarget::FileNamed, &held);
        return saved ? 0 : 10;
    });
    ::close(writing[1]);
    ::close(stop[0]);
    char signal = 0;
    const bool started = ::read(writing[0], &signal, 1) == 1;
    ::close(writing[0]);
    int code = -1;
    const std::string seen = ReportFromChildProcess(
        [&]() -> std::string {
            if (!TurnsBecome(kColleague))
                ::_exit(kCannotArrange);
            SetSaveWaitPausesForTesting(50);
            std::string bytes;
            int error = 0;
            const FileReadStatus status = ReadRegularFile(path, bytes, 1u << 24, {}, &error);
            return std::string(status == FileReadStatus::CannotOpen ? "not read" : "read") +
                   (error == EBUSY ? ", busy: " : ", not busy: ") + FileReadFailureMessage("the project", "no message") +
                   (bytes.empty() ? "" : ", bytes kept");
        },
        code);
    (void)!::write(stop[1], "s", 1);
    ::close(stop[1]);
    const int memberCode = ExitCode(member);
    if (code == kCannotArrange || memberCode == kCannotArrange)
        GTEST_SKIP() << "the test cannot act as the team's members here";
    ASSERT_TRUE(started) << "the member's save is writing";
    EXPECT_EQ(seen, "not read, busy: " + path + " is being saved now by " + TurnsUserName(kSaver) +
                        ": the project was not read. Open it again when that save is done.");
    EXPECT_EQ(memberCode, 0) << "the member's save completes once it stops writing";
}
