// Saves of one file take turns, and an open waits for a save that is
// writing, on something only a user who may write the file can hold. Tried
// as a well team's users would, each in a process of its own: the project's
// owner, two members who save it through the team's group, and a user who
// may only read it and holds a lock over the whole of it (a read lock, a
// flock, or both, which need nothing but read access).
#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/SaveLeftovers.h"
#include "base/SaveLocks.h"
#include "base/SaveMessages.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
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
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr gid_t kTurnsTeam = 4250;     // the well team's group
constexpr gid_t kTurnsEveryone = 4260; // every user of the site
constexpr uid_t kSecondMember = 4249;  // another member of the team
constexpr uid_t kProjectReader = 4248; // may read the project, not write it
constexpr uid_t kPlanter = 4247;       // may make files in the team's folder, nothing more

// Takes `uid`'s ids in a forked child: the team's member, the owner, the
// reader or the planter (who are not in the team).
bool TurnsBecome(uid_t uid) {
    const bool member = uid != kProjectReader && uid != kPlanter;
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

// The reader, given the right to rename entries in the team's folder too
// (not to write the project): holds a read lock and a flock on the whole
// project and keeps moving away everything in the folder but the project
// (the name a turn file would have at every pass, every other entry every
// 10 ms, unless `turnAlone`), until the test ends. With `perRound` of zero
// or more, it moves at most that many entries between one NextRound and the
// next, and looks for them at every pass.
class RenamerInTheFolder {
public:
    RenamerInTheFolder(const std::string& folder, const std::string& name, bool turnAlone = false, int perRound = -1) {
        int started[2];
        int round[2];
        int ready[2];
        if (::pipe(started) != 0 || ::pipe(m_stop) != 0 || ::pipe(round) != 0 || ::pipe(ready) != 0)
            return;
        std::fflush(nullptr);
        m_child = ::fork();
        if (m_child == 0) {
            ::close(started[0]);
            ::close(m_stop[1]);
            ::close(round[1]);
            ::close(ready[0]);
            if (!TurnsBecome(kProjectReader))
                ::_exit(kCannotArrange);
            const int fd = ::open((folder + "/" + name).c_str(), O_RDONLY);
            struct flock lock {};
            lock.l_type = F_RDLCK;
            lock.l_whence = SEEK_SET;
            const bool locked = fd >= 0 && ::flock(fd, LOCK_SH) == 0 && ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
            char signal = locked ? 'r' : 'n';
            (void)!::write(started[1], &signal, 1);
            const std::string turn = folder + "/." + name + ".save-turn";
            timespec swept {};
            ::clock_gettime(CLOCK_MONOTONIC, &swept);
            int left = perRound; // renames left this round
            const auto move = [&](const std::string& from, const std::string& to) {
                if (perRound >= 0 && left <= 0)
                    return;
                if (::rename(from.c_str(), to.c_str()) == 0 && perRound >= 0)
                    --left;
            };
            for (long pass = 0; locked; ++pass) {
                pollfd told[2] = {{m_stop[0], POLLIN, 0}, {round[0], POLLIN, 0}};
                if (::poll(told, 2, 0) > 0 && (told[0].revents & (POLLIN | POLLHUP)) != 0)
                    break;
                if ((told[1].revents & POLLIN) != 0 && ::read(round[0], &signal, 1) == 1) {
                    left = perRound;
                    (void)!::write(ready[1], "a", 1);
                }
                move(turn, folder + "/moved-turn");
                // The rest of the folder every 10 ms or so: often enough to
                // take away what a save makes there, now and then.
                timespec now {};
                ::clock_gettime(CLOCK_MONOTONIC, &now);
                if (turnAlone || (perRound < 0 && (now.tv_sec - swept.tv_sec) * 1000000000L +
                                                          (now.tv_nsec - swept.tv_nsec) <
                                                      10000000L))
                    continue;
                swept = now;
                for (const std::string& entry : FolderNames(folder))
                    if (entry != name && entry.rfind("moved-", 0) != 0)
                        move(folder + "/" + entry, folder + "/moved-" + std::to_string(pass) + "-" + entry);
            }
            ::_exit(locked ? 0 : 4);
        }
        ::close(started[1]);
        ::close(m_stop[0]);
        ::close(round[0]);
        ::close(ready[1]);
        m_round = round[1];
        m_ready = ready[0];
        char signal = 0;
        m_runs = ::read(started[0], &signal, 1) == 1 && signal == 'r';
        ::close(started[0]);
    }
    ~RenamerInTheFolder() {
        (void)!::write(m_stop[1], "s", 1);
        ::close(m_stop[1]);
        ::close(m_round);
        ::close(m_ready);
        int status = 0;
        if (m_child > 0)
            ::waitpid(m_child, &status, 0);
    }
    RenamerInTheFolder(const RenamerInTheFolder&) = delete;
    RenamerInTheFolder& operator=(const RenamerInTheFolder&) = delete;
    bool Runs() const { return m_runs; }
    // Starts a new round of renames, once the renamer has ended the last:
    // every rename it makes from now on counts in this round.
    bool NextRound() {
        char signal = 'n';
        return ::write(m_round, &signal, 1) == 1 && ::read(m_ready, &signal, 1) == 1;
    }

private:
    pid_t m_child = -1;
    int m_stop[2] = {-1, -1};
    int m_round = -1;
    int m_ready = -1;
    bool m_runs = false;
};

// Lets the reader rename entries in the team's folder of `path`.
bool ReaderMayRename(const std::string& path) {
    return TurnsSetList(path.substr(0, path.rfind('/')), "u::rwx,u:4248:rwx,g::rwx,m::rwx,o::---");
}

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

// In a child of the test's: takes `member`'s ids (or ends the child as
// unable to) and opens the project as the program does, into `held`;
// false where it could not be read.
bool MemberOpensProject(uid_t member, const std::string& path, HeldFile& held) {
    if (!TurnsBecome(member))
        ::_exit(kCannotArrange);
    ::umask(077);
    std::string opened;
    return ReadRegularFile(path, opened, 1u << 22, {}, nullptr, &held) == FileReadStatus::Read;
}

// A member's copy of the program in a child: opens the project (held, as
// the program holds it), then ends with what `afterOpening` gives it (0:
// saved).
pid_t MembersProgram(uid_t member, const std::string& path, const std::function<int(HeldFile&)>& afterOpening) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    ScriptedUserInterface ui([](const std::string&) {});
    HeldFile held;
    if (!MemberOpensProject(member, path, held))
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

// A member's program that opens the project and saves `version` into it,
// killed half way (after 8 of its 1,024-byte pieces): its exit code (0
// once killed so; kCannotArrange where it could not take the member's ids).
int MembersSaveKilledHalfWay(uid_t member, const std::string& path, const std::string& version) {
    return ExitCode(MembersProgram(member, path, [&](HeldFile& held) {
        int piece = 0;
        SaveInPieces(path, version, held, [&] {
            if (++piece == 8)
                ::_exit(0); // killed half way
        });
        return 10;
    }));
}

// How two members' saves at once ended: whether both opened the project,
// and each one's exit code (0: saved).
struct TwoSavesEnded {
    bool bothOpened = false;
    int one = -1;
    int other = -1;
};

// The two members each open the project and, once both have, save it at
// the same moment, `first` and `second`. The test keeps no writing end of
// the pipe the members say they opened on, so a member's program that ends
// before it opened (it could not read the project) ends the wait for it
// rather than hang the test.
TwoSavesEnded TwoMembersSaveAtOnce(const std::string& path, const std::string& first, const std::string& second) {
    int ready[2];
    int go[2];
    if (::pipe(ready) != 0)
        return {};
    if (::pipe(go) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return {};
    }
    const pid_t one = MemberSaves(kSaver, path, first, ready[1], go[0]);
    const pid_t other = MemberSaves(kSecondMember, path, second, ready[1], go[0]);
    ::close(ready[1]);
    char signal = 0;
    const bool bothOpened = ::read(ready[0], &signal, 1) == 1 && ::read(ready[0], &signal, 1) == 1;
    (void)!::write(go[1], "gg", 2); // the test's own reading end is still open: no SIGPIPE
    for (const int fd : {ready[0], go[0], go[1]})
        ::close(fd);
    TwoSavesEnded ended;
    ended.bothOpened = bothOpened;
    ended.one = ExitCode(one);
    ended.other = ExitCode(other);
    return ended;
}

// What a member's program does that saves `version` into the project and
// stops half way (after 16 of its pieces) until the test says go on
// (PausingChild): it reports "saved", or the message its save gave.
PausingChild::Body MemberSavesHalfWay(uid_t member, const std::string& path, const std::string& version) {
    return [member, path, version](const std::function<void(bool ready)>& pause) -> std::string {
        ScriptedUserInterface ui([](const std::string&) {});
        HeldFile held;
        if (!MemberOpensProject(member, path, held)) {
            pause(false);
            return "not opened";
        }
        int piece = 0;
        const bool saved = SaveInPieces(path, version, held, [&] {
            if (++piece == 16)
                pause(true);
        });
        return saved ? "saved" : FileSaveFailureMessage(path, "not saved");
    };
}

// The team's folder on a mounted disk (root's, `group`'s, 0775: on a disk
// without access lists its mode says who may rename entries there) holding
// the owner's project "job.peng" (0664: the team may write it, the reader
// read it) with `bytes`; empty where it cannot be made so.
std::string ProjectOnDisk(const std::string& disk, gid_t group, const std::string& bytes) {
    const std::string folder = disk + "/team";
    const std::string path = folder + "/job.peng";
    ::mkdir(folder.c_str(), 0700);
    WriteWholeFile(path, bytes);
    const bool made = ::chown(folder.c_str(), 0, group) == 0 && ::chmod(folder.c_str(), 0775) == 0 &&
                      ::chown(path.c_str(), kColleague, kTurnsTeam) == 0 && ::chmod(path.c_str(), 0664) == 0;
    return made ? path : std::string();
}

// The owner opens the project, waiting a second at most for a save: what
// she loaded (`which` names it), or what she was told.
std::string OwnersOpen(const std::string& path, const std::function<std::string(const std::string&)>& which) {
    int code = -1;
    const std::string seen = ReportFromChildProcess(
        [&]() -> std::string {
            if (!TurnsBecome(kColleague))
                ::_exit(kCannotArrange);
            SetSaveWaitForTesting(std::chrono::milliseconds(1000));
            std::string bytes;
            if (ReadRegularFile(path, bytes, 1u << 22) == FileReadStatus::Read)
                return "loaded " + which(bytes);
            return "not loaded: " + FileReadFailureMessage("the project", "no message");
        },
        code);
    if (code == kCannotArrange)
        ::_exit(kCannotArrange);
    return seen;
}

} // namespace

// Two members save the project at the same moment, each writing into it
// (neither owns it, so neither can make a new file that is the project),
// while a reader holds it locked, and, in the last case, while the reader,
// who may also rename entries in the folder, keeps moving away everything
// in it but the project. The reader's lock is no save's, nor is any name in
// the folder a save's turn: they must neither hold the saves up nor let
// them write at once. Over many rounds, each round ends with the version of
// a save that said it saved, whole, never a mixture of both (the versions
// differ in letter and in length, 48 KiB and 32 KiB, so any interleaving of
// their pieces, or one's length with the other's bytes, shows), and what a
// save that said it did not save tried to write is not there. Where no one
// renames, both saves say they saved; the renamer may take away the copy a
// save is making, and that save then says it did not save: how many get
// through under a renamer that never rests is the scheduler's matter, and
// is tried below with one that leaves them room.
TEST(SaveTurns, TwoMembersSavesUnderAReadersLockNeverMix) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    const std::string first = Version('a', 48);
    const std::string second = Version('b', 32);
    constexpr int kRounds = 20;
    struct Case {
        const char* what;
        ReadersLock how;
        bool renames;
        bool killedSave; // each round starts after a save was killed holding the turn
    };
    const Case cases[] = {
        {"a read lock", ReadersLock::ReadLock, false, false},
        {"a flock", ReadersLock::Flock, false, false},
        {"a read lock and a flock", ReadersLock::Both, false, false},
        {"a read lock and a flock, and a renamer of anything in the folder", ReadersLock::Both, true, false},
        {"a read lock and a flock, after a save killed holding the turn", ReadersLock::Both, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string original = "the owner's project\r\n";
        const std::string path = TeamProject(scratch, original);
        ASSERT_FALSE(path.empty());
        std::unique_ptr<ReaderHoldsLock> reader;
        std::unique_ptr<RenamerInTheFolder> renamer;
        if (c.renames) {
            ASSERT_TRUE(ReaderMayRename(path));
            renamer = std::make_unique<RenamerInTheFolder>(scratch.File("team"), "job.peng");
        } else {
            reader = std::make_unique<ReaderHoldsLock>(path, c.how);
        }
        if (renamer ? !renamer->Runs() : !reader->Holds())
            GTEST_SKIP() << "the test cannot act as the reader here";
        int mixed = 0;
        std::string refused; // the two saves' exit codes in each round one failed
        std::string before = original;
        for (int round = 0; round < kRounds; ++round) {
            // A member's program that ends (as if killed) while its save
            // holds the project's turn: the sign it leaves names a process
            // that is gone, which both saves below find and only one takes.
            if (c.killedSave) {
                ASSERT_EQ(ExitCode(MembersProgram(kSaver, path, [&](HeldFile& held) {
                              SaveTurn turn;
                              if (!turn.Take(held.folder, held.name, held.file))
                                  return 11;
                              ::_exit(0);
                          })),
                          0);
            }
            const TwoSavesEnded ended = TwoMembersSaveAtOnce(path, first, second);
            const int oneCode = ended.one;
            const int otherCode = ended.other;
            if (oneCode == kCannotArrange || otherCode == kCannotArrange)
                GTEST_SKIP() << "the test cannot act as the team's members here";
            ASSERT_TRUE(ended.bothOpened) << "both members open the project";
            const std::string left = ReadWholeFile(path);
            // What may stand there: a version whose save said it saved, or,
            // where neither did, what stood there before.
            const bool whole = oneCode == 0 && otherCode == 0 ? left == first || left == second
                               : oneCode == 0                 ? left == first
                               : otherCode == 0               ? left == second
                                                              : left == before;
            if (!whole)
                ++mixed;
            if (oneCode != 0 || otherCode != 0)
                refused += " " + std::to_string(oneCode) + "/" + std::to_string(otherCode);
            before = left;
        }
        EXPECT_EQ(mixed, 0) << "rounds of " << kRounds
                            << " that left a mixture of both versions, or not the version a save said it saved";
        if (!c.renames) {
            EXPECT_EQ(refused, "") << "rounds of " << kRounds << " in which a save said it was not saved";
        }
    }
}

// The reader who may rename entries in the team's folder moves away one
// entry a round at most (a save's copy while it is made, or the copy
// itself): it may stop one of two members' saves at once, never both. So
// every round, whatever the scheduler runs when, at least one save says it
// saved, and the project holds a version whose save said so, whole.
TEST(SaveTurns, TwoMembersSavesGetThroughARenamerThatLeavesThemRoom) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    const std::string first = Version('a', 48);
    const std::string second = Version('b', 32);
    constexpr int kRounds = 20;
    ScratchFolder scratch;
    const std::string path = TeamProject(scratch, "the owner's project\r\n");
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(ReaderMayRename(path));
    RenamerInTheFolder renamer(scratch.File("team"), "job.peng", false, 1);
    if (!renamer.Runs())
        GTEST_SKIP() << "the test cannot act as the reader here";
    std::string rounds; // how each round ended where it did not end with a save whole
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(renamer.NextRound());
        const TwoSavesEnded ended = TwoMembersSaveAtOnce(path, first, second);
        if (ended.one == kCannotArrange || ended.other == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as the team's members here";
        ASSERT_TRUE(ended.bothOpened) << "both members open the project";
        const std::string left = ReadWholeFile(path);
        const bool whole = (ended.one == 0 && left == first) || (ended.other == 0 && left == second);
        if (!whole)
            rounds += " " + std::to_string(round) + ": " + std::to_string(ended.one) + "/" +
                      std::to_string(ended.other) + (left == first || left == second ? " whole" : " mixed");
    }
    EXPECT_EQ(rounds, "") << "rounds in which no save said it saved, or the project is not what one said it saved";
}

// The owner opens the project again and again while a member's save writes
// into it piece by piece, under a reader's lock, and then also while the
// reader, who may rename entries in the folder, keeps moving away
// everything in it but the project: every open loads what the project held
// before that save or what it holds after, never a part of each.
TEST(SaveTurns, AnOpenDuringAMembersSaveNeverLoadsItHalfWritten) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    const std::string before = Version('o', 40);
    const std::string after = Version('m', 24);
    for (const bool renames : {false, true}) {
        SCOPED_TRACE(renames ? "a renamer of anything in the folder" : "a reader's locks alone");
        ScratchFolder scratch;
        const std::string path = TeamProject(scratch, before);
        ASSERT_FALSE(path.empty());
        std::unique_ptr<ReaderHoldsLock> reader;
        std::unique_ptr<RenamerInTheFolder> renamer;
        if (renames) {
            ASSERT_TRUE(ReaderMayRename(path));
            renamer = std::make_unique<RenamerInTheFolder>(scratch.File("team"), "job.peng");
        } else {
            reader = std::make_unique<ReaderHoldsLock>(path, ReadersLock::Both);
        }
        if (renamer ? !renamer->Runs() : !reader->Holds())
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
        if (renames && memberCode != 0) {
            // The renamer took the copy the save was making: nothing was
            // written, and every open loaded the project as it was.
            EXPECT_EQ(seen, "0 half written, never the member's version") << "what the owner's opens loaded";
            EXPECT_EQ(ReadWholeFile(path), before);
            continue;
        }
        EXPECT_EQ(memberCode, 0) << "the member's save completes";
        EXPECT_EQ(seen, "0 half written, then the member's version") << "what the owner's opens loaded";
        EXPECT_EQ(ReadWholeFile(path), after);
    }
}

// A member's save that keeps writing holds an open for as long as it
// writes, but no longer than the open's bound on its wait (a minute in all;
// shortened here to a second, so that the test reaches it). The save goes
// on writing, a piece every 10 ms, far within the 5 s a save may write
// nothing; a reader holds the project locked meanwhile, and the folder
// holds 100,000 other files, which the wait must not look through (the
// bound is on the clock). The owner's open ends at the bound, says whose
// save holds it, and loads nothing; an open that went on for half a minute
// (30 times the bound) is stopped, and fails the test.
TEST(SaveTurns, AnOpenWaitsForASaveThatKeepsWritingOnlyUpToItsBound) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    ScratchFolder scratch;
    const std::string path = TeamProject(scratch, Version('o', 4));
    ASSERT_FALSE(path.empty());
    for (int n = 0; n < 100000; ++n) {
        const int fd = ::open((scratch.File("team") + "/well-" + std::to_string(n)).c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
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
            ::alarm(30);
            SetSaveWaitForTesting(std::chrono::milliseconds(1000));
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
    ASSERT_EQ(code, 0) << "the open ended (it is stopped after half a minute)";
    EXPECT_EQ(seen, "not read, busy: " + path + " is being saved now by " + TurnsUserName(kSaver) +
                        ": the project was not read. Open it again when that save is done.");
    EXPECT_EQ(memberCode, 0) << "the member's save completes once it stops writing";
}

namespace {

// Which version `bytes` is, for a report.
std::string WhichVersion(const std::string& bytes, const std::string& owners, const std::string& members,
                         const std::string& original) {
    return bytes == owners ? "the owner's version" : bytes == members ? "the member's version"
                                                 : bytes == original ? "the project as it was"
                                                                     : "a mixture";
}

} // namespace

// The owner saves her project (her save renames a new file over it) while
// a member's save is writing into it, and the reader keeps moving away the
// name a turn file would have in the folder. The member's save stops half
// way while the owner's save has a second and a half to go through: the
// owner's save must wait for it (the turn is a sign on the file, where no
// renamer reaches it) and then replace the project, so both say they saved
// and the project holds the owner's version, the last saved. A member's
// save told "saved" after the owner's rename would have written into the
// file the rename took away: a save lost.
TEST(SaveTurns, TheOwnersSaveDuringAMembersSaveLosesNoSaveToldSaved) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    const std::string original = Version('o', 8);
    const std::string members = Version('m', 32);
    const std::string owners = Version('w', 16);
    ScratchFolder scratch;
    const std::string path = TeamProject(scratch, original);
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(ReaderMayRename(path));
    RenamerInTheFolder renamer(scratch.File("team"), "job.peng", true);
    if (!renamer.Runs())
        GTEST_SKIP() << "the test cannot act as the reader here";
    int ownerReady[2];
    int ownerGo[2];
    int ownerDone[2];
    ASSERT_EQ(::pipe(ownerReady), 0);
    ASSERT_EQ(::pipe(ownerGo), 0);
    ASSERT_EQ(::pipe(ownerDone), 0);
    // The owner opens the project before the member's save begins.
    const pid_t owner = MembersProgram(kColleague, path, [&](HeldFile& held) {
        char signal = 'r';
        if (::write(ownerReady[1], &signal, 1) != 1 || ::read(ownerGo[0], &signal, 1) != 1)
            return 13;
        const bool saved = ReplaceFileContents(path, owners, &held);
        (void)!::write(ownerDone[1], "d", 1);
        return saved ? 0 : 10;
    });
    ::close(ownerReady[1]);
    ::close(ownerGo[0]);
    ::close(ownerDone[1]);
    char signal = 0;
    const bool ownerOpened = ::read(ownerReady[0], &signal, 1) == 1;
    ::close(ownerReady[0]);
    int half[2];
    int goOn[2];
    ASSERT_EQ(::pipe(half), 0);
    ASSERT_EQ(::pipe(goOn), 0);
    const pid_t member = MembersProgram(kSaver, path, [&](HeldFile& held) {
        int piece = 0;
        return SaveInPieces(path, members, held, [&] {
                   char told = 'h';
                   if (++piece == 16 && ::write(half[1], &told, 1) == 1)
                       (void)!::read(goOn[0], &told, 1);
               })
                   ? 0
                   : 10;
    });
    ::close(half[1]);
    ::close(goOn[0]);
    const bool halfWay = ::read(half[0], &signal, 1) == 1;
    ::close(half[0]);
    (void)!::write(ownerGo[1], "g", 1);
    ::close(ownerGo[1]);
    pollfd done{ownerDone[0], POLLIN, 0};
    const bool ownerFirst = ::poll(&done, 1, 1500) == 1;
    (void)!::write(goOn[1], "g", 1);
    ::close(goOn[1]);
    const int memberCode = ExitCode(member);
    const int ownerCode = ExitCode(owner);
    ::close(ownerDone[0]);
    if (memberCode == kCannotArrange || ownerCode == kCannotArrange)
        GTEST_SKIP() << "the test cannot act as the team's members here";
    ASSERT_TRUE(ownerOpened);
    ASSERT_TRUE(halfWay) << "the member's save wrote half the project (" << memberCode << ")";
    EXPECT_FALSE(ownerFirst && memberCode == 0)
        << "the owner's save replaced the project while the member's save wrote into it, which was then told saved";
    EXPECT_EQ(std::to_string(memberCode) + "/" + std::to_string(ownerCode), "0/0") << "both saves say they saved";
    EXPECT_EQ(WhichVersion(ReadWholeFile(path), owners, members, original), "the owner's version");
}

// A file put in the place of the project by a new file renamed over it
// while a member's save writes into the project, stopped half way: the
// owner's Save As onto the project's name from another project of hers, a
// second member's Save As that replaces the owner's file with a new file
// of his own, and another program (no save of this program's, holding no
// turn) that renames a file of the owner's over it. A save of the program
// takes the project's turn before it renames, so it waits for the
// member's save and stands last, and both say they saved; the other
// program does not wait, and the member's save, whose file left its name
// before it ended, says so instead of "saved".
TEST(SaveTurns, ANewFileRenamedOverTheProjectDuringAMembersSaveTakesItsTurnOrIsSaid) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    const std::string original = Version('o', 8);
    const std::string members = Version('m', 32);
    const std::string replacing = Version('w', 16);
    enum class Replacer { OwnersSaveAs, MembersSaveAs, OtherProgram };
    struct Case {
        const char* what;
        Replacer replacer;
        const char* expected; // the member's save / the replacer / what the project holds (a save's rename)
    };
    const Case cases[] = {
        {"the owner's Save As", Replacer::OwnersSaveAs, "saved / saved / the new file"},
        {"a second member's Save As, replacing the owner's file", Replacer::MembersSaveAs,
         "saved / saved / the new file"},
        {"another program's rename", Replacer::OtherProgram, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string path = TeamProject(scratch, original);
        ASSERT_FALSE(path.empty());
        PausingChild member(MemberSavesHalfWay(kSaver, path, members));
        const bool halfWay = member.Ready();
        // The replacer, in a program of its own, which never opened the
        // project: `done` tells when its rename or save returned.
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        std::fflush(nullptr);
        const pid_t replacer = ::fork();
        if (replacer == 0) {
            ::close(done[0]);
            const uid_t who = c.replacer == Replacer::MembersSaveAs ? kSecondMember : kColleague;
            if (!TurnsBecome(who))
                ::_exit(kCannotArrange);
            ::umask(007);
            bool saved = false;
            if (c.replacer == Replacer::OtherProgram) {
                const std::string other = path + ".other";
                WriteWholeFile(other, replacing);
                saved = ::rename(other.c_str(), path.c_str()) == 0;
            } else {
                ScriptedUserInterface ui([](const std::string&) {});
                if (c.replacer == Replacer::MembersSaveAs)
                    ui.ExpectMessage(ReplaceOthersFileQuestion(path, TurnsUserName(kColleague)), IDYES);
                HeldFile another; // the program holds another project, or none
                saved = ReplaceFileContents(path, replacing, &another);
            }
            (void)!::write(done[1], "d", 1);
            ::_exit(saved ? 0 : 10);
        }
        ::close(done[1]);
        pollfd finished{done[0], POLLIN, 0};
        const bool replacedFirst = ::poll(&finished, 1, 1500) == 1;
        const std::string memberSays = member.GoOnAndReport();
        const int memberCode = member.code == 0 && memberSays != "saved" ? 10 : member.code;
        const int replacerCode = ExitCode(replacer);
        ::close(done[0]);
        if (memberCode == kCannotArrange || replacerCode == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as the team's members here";
        ASSERT_TRUE(halfWay) << "the member's save wrote half the project (" << memberSays << ")";
        const std::string left = ReadWholeFile(path);
        const std::string holds = left == replacing ? "the new file" : left == members ? "the member's version"
                                  : left == original                  ? "the project as it was"
                                                                      : "a mixture";
        if (c.replacer != Replacer::OtherProgram) {
            EXPECT_FALSE(replacedFirst && memberCode == 0)
                << "the new file replaced the project while the member's save wrote into it, which was then told saved";
            EXPECT_EQ(WithPathShown(memberSays, path) + " / " + (replacerCode == 0 ? "saved" : "not saved") + " / " +
                          holds,
                      c.expected);
        } else {
            EXPECT_EQ(replacerCode, 0) << "the other program renamed its file over the project";
            EXPECT_EQ(WithPathShown(memberSays, path),
                      "<path> was replaced while this save wrote into it: a file of " + TurnsUserName(kColleague) +
                          "'s stands under that name now, put there by another program before the save ended. What "
                          "was written is not under that name, and job.peng was not saved. Open it again to see "
                          "what it holds, or use Save As to save your version elsewhere.");
            EXPECT_EQ(holds, "the new file");
        }
    }
}

namespace {

// What someone who may only make files in the team's folder puts under the
// name a save's turn file would have.
enum class Planted { Pipe, Link, NoRights, LockedWriteOnly };

// The planter puts `what` at `where` and holds it (a lock, for the locked
// one) until the returned pipe's write end is closed; -1 where she could not.
int PlantAndHold(const std::string& where, Planted what, const std::string& project) {
    int planted[2];
    int release[2];
    if (::pipe(planted) != 0 || ::pipe(release) != 0)
        return -1;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(planted[0]);
        ::close(release[1]);
        if (!TurnsBecome(kPlanter))
            ::_exit(kCannotArrange);
        bool made = false;
        int fd = -1;
        switch (what) {
        case Planted::Pipe:
            made = ::mkfifo(where.c_str(), 0666) == 0;
            break;
        case Planted::Link:
            made = ::symlink(project.c_str(), where.c_str()) == 0;
            break;
        case Planted::NoRights:
            fd = ::open(where.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0000);
            made = fd >= 0;
            break;
        case Planted::LockedWriteOnly: {
            fd = ::open(where.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0222);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            made = fd >= 0 && ::fchmod(fd, 0222) == 0 && ::fcntl(fd, F_OFD_SETLK, &lock) == 0 &&
                   ::flock(fd, LOCK_EX) == 0;
            break;
        }
        }
        char signal = made ? 'p' : 'n';
        (void)!::write(planted[1], &signal, 1);
        (void)!::read(release[0], &signal, 1);
        ::_exit(0);
    }
    ::close(planted[1]);
    ::close(release[0]);
    char signal = 0;
    const bool made = ::read(planted[0], &signal, 1) == 1 && signal == 'p';
    ::close(planted[0]);
    if (!made) {
        ::close(release[1]);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return release[1];
}

} // namespace

// Someone who may only make files in the team's folder (not read or rename
// anything there, nor read the project) puts a named pipe, a link, a file
// with no rights at all or a write-only file she holds locked under the
// name a save's turn file would have, ".job.peng.save-turn", in a plain team
// folder and in a sticky one (where no one else may remove her file). None
// is a save's turn: the member's save writing into the project, the owner's
// open and the owner's save all go through at once.
TEST(SaveTurns, NothingPlantedInTheFolderStopsOrHoldsUpASave) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    struct Case {
        const char* what;
        Planted planted;
        bool sticky;
    };
    const Case cases[] = {
        {"a named pipe", Planted::Pipe, false},
        {"a link to the project", Planted::Link, false},
        {"a file no one may read or write", Planted::NoRights, false},
        {"a write-only file held locked", Planted::LockedWriteOnly, false},
        {"a write-only file held locked in a sticky folder", Planted::LockedWriteOnly, true},
    };
    const std::string members = Version('m', 12);
    const std::string owners = Version('w', 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string path = TeamProject(scratch, Version('o', 4));
        ASSERT_FALSE(path.empty());
        const std::string team = scratch.File("team");
        ASSERT_TRUE(TurnsSetList(team, "u::rwx,u:4248:r-x,u:4247:-wx,g::rwx,m::rwx,o::---"));
        if (c.sticky) {
            ASSERT_EQ(::chmod(team.c_str(), 03770), 0);
        }
        const int release = PlantAndHold(team + "/.job.peng.save-turn", c.planted, path);
        if (release < 0)
            GTEST_SKIP() << "the test cannot act as the planter here";
        const int memberCode =
            ExitCode(MembersProgram(kSaver, path, [&](HeldFile& held) { return ReplaceFileContents(path, members, &held) ? 0 : 10; }));
        int code = -1;
        const std::string owner = ReportFromChildProcess(
            [&]() -> std::string {
                if (!TurnsBecome(kColleague))
                    ::_exit(kCannotArrange);
                ScriptedUserInterface ui([](const std::string&) {});
                HeldFile held;
                std::string bytes;
                if (ReadRegularFile(path, bytes, 1u << 22, {}, nullptr, &held) != FileReadStatus::Read)
                    return "not read: " + FileReadFailureMessage("the project", "no message");
                const std::string seen = WhichVersion(bytes, owners, members, "");
                return "read " + seen +
                       (ReplaceFileContents(path, owners, &held) ? ", saved"
                                                                 : ", not saved: " + FileSaveFailureMessage(path, "no message"));
            },
            code);
        ::close(release);
        if (memberCode == kCannotArrange || code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as the team's members here";
        EXPECT_EQ(memberCode, 0) << "the member's save";
        EXPECT_EQ(owner, "read the member's version, saved");
        EXPECT_EQ(WhichVersion(ReadWholeFile(path), owners, members, ""), "the owner's version");
    }
}

// A member who may write the project (through the team's group) but not
// make files in its folder (the folder's access list gives her read and
// search alone): a save writing into the project must keep a copy of it
// beside it, which she cannot make. She is told so at once, and nothing
// is written.
TEST(SaveTurns, AMemberWhoMayNotMakeFilesInTheFolderIsToldWhyAtOnce) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    const std::string original = Version('o', 4);
    ScratchFolder scratch;
    const std::string path = TeamProject(scratch, original);
    ASSERT_FALSE(path.empty());
    const std::string team = scratch.File("team");
    ASSERT_TRUE(TurnsSetList(team, "u::rwx,u:4245:r-x,u:4248:r-x,g::rwx,m::rwx,o::---"));
    int code = -1;
    const std::string told = ReportFromChildProcess(
        [&]() -> std::string {
            if (!TurnsBecome(kSaver))
                ::_exit(kCannotArrange);
            ScriptedUserInterface ui([](const std::string&) {});
            HeldFile held;
            std::string bytes;
            if (ReadRegularFile(path, bytes, 1u << 22, {}, nullptr, &held) != FileReadStatus::Read)
                return std::string("not read");
            return ReplaceFileContents(path, Version('m', 8), &held) ? std::string("saved")
                                                                      : FileSaveFailureMessage(path, "no message");
        },
        code);
    if (code == kCannotArrange)
        GTEST_SKIP() << "the test cannot act as the team's members here";
    EXPECT_EQ(told, "You may write job.peng but not make files in its folder " + team +
                        ", where a save keeps a copy of what the file holds until the save is done: job.peng was "
                        "not saved. Nothing was written; ask the folder's owner to let you make files there, or use "
                        "Save As to save a copy elsewhere.");
    EXPECT_EQ(ReadWholeFile(path), original);
    EXPECT_EQ(FolderNames(team), std::vector<std::string>{"job.peng"});
}

// A member who may write the project may set the mark that names its save
// copy by hand, to pass another file off as the project's old contents.
// The mark names a copy only where the file bears a save copy's name of
// that project ("job.peng.before-save-" and six letters or digits) and
// belongs to the maker the mark names; otherwise the open still warns that
// a save did not finish (the mark says so), but names no file.
TEST(SaveTurns, TheMarkNamesOnlyACopyASaveOfThatFileMade) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    struct Case {
        const char* what;
        const char* name; // the file the mark names
        uid_t owner;      // whose that file is
        uid_t maker;      // the maker the mark names
        bool named;
    };
    const Case cases[] = {
        {"the owner's notes, under no copy's name", "job.peng.notes", kColleague, kColleague, false},
        {"a copy's name of another project", "well.peng.before-save-AbCdEf", kColleague, kColleague, false},
        {"a copy's name, of another user than the maker", "job.peng.before-save-AbCdEf", kColleague, kSaver, false},
        {"a copy's name, of the maker", "job.peng.before-save-AbCdEf", kSaver, kSaver, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string path = TeamProject(scratch, Version('o', 4));
        ASSERT_FALSE(path.empty());
        const std::string named = scratch.File("team") + "/" + c.name;
        WriteWholeFile(named, "the owner's own notes\r\n");
        ASSERT_EQ(::chown(named.c_str(), c.owner, kTurnsTeam), 0);
        struct stat info {};
        ASSERT_EQ(::stat(named.c_str(), &info), 0);
        const std::string mark = std::string(c.name) + "\n" + std::to_string(info.st_dev) + ":" +
                                 std::to_string(info.st_ino) + "\n" + std::to_string(c.maker);
        const int set = InChildProcess([&] {
            if (!TurnsBecome(kSaver))
                return kCannotArrange;
            const int fd = ::open(path.c_str(), O_RDWR);
            return fd >= 0 && ::fsetxattr(fd, "user.zaveza.save-copy", mark.data(), mark.size(), 0) == 0 ? 0 : 1;
        });
        if (set == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as the team's members here";
        ASSERT_EQ(set, 0) << "a member who may write the project sets its mark";
        const std::string start =
            "Warning: a save of job.peng did not finish, and the project may be incomplete. ";
        EXPECT_EQ(UnfinishedSaveNote(path, "the project"),
                  c.named ? start + "What the file held before that save is kept in " + named + " (" +
                                TurnsUserName(kSaver) + "'s copy)."
                          : start + "The copy of what the file held before that save is no longer beside it.");
    }
}

// A project with two names (a hard link in another folder): a member's
// save through the first name, killed part way, made its copy beside that
// name. An open of either name warns that the save did not finish; the
// open of the first name names the copy, the open of the other says the
// copy was made beside another name of the file, never that it is gone.
TEST(SaveTurns, AnOpenOfAnotherNameOfTheProjectSaysWhereItsCopyWasMade) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    ScratchFolder scratch;
    const std::string path = TeamProject(scratch, Version('o', 40));
    ASSERT_FALSE(path.empty());
    const std::string desk = scratch.File("desk");
    ASSERT_EQ(::mkdir(desk.c_str(), 0755), 0);
    const std::string other = desk + "/job-link.peng";
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    const int killed = MembersSaveKilledHalfWay(kSaver, path, Version('m', 24));
    if (killed == kCannotArrange)
        GTEST_SKIP() << "the test cannot act as the team's members here";
    std::string copy;
    for (const std::string& entry : FolderNames(scratch.File("team")))
        if (entry.rfind("job.peng.before-save-", 0) == 0)
            copy = entry;
    ASSERT_FALSE(copy.empty()) << "the killed save left its copy";
    if (UnfinishedSaveNote(path, "the project").empty())
        GTEST_SKIP() << "this file system keeps no user attributes";
    const std::string start = "Warning: a save of ";
    const std::string middle = " did not finish, and the project may be incomplete. ";
    EXPECT_EQ(UnfinishedSaveNote(path, "the project"),
              start + "job.peng" + middle + "What the file held before that save is kept in " + scratch.File("team") +
                  "/" + copy + " (" + TurnsUserName(kSaver) + "'s copy).");
    EXPECT_EQ(UnfinishedSaveNote(other, "the project"),
              start + "job-link.peng" + middle +
                  "That save wrote through another name of this file, which has more than one: the copy of what the "
                  "file held before it, " + copy + " (" + TurnsUserName(kSaver) +
                  "'s), was made beside that name, not beside this one.");
}

// A file system that keeps no user attributes (a ramfs here; a tmpfs
// without them, some network shares) has no sign to put on the project:
// there saves take turns on the turn file beside it, ".job.peng.save-turn",
// which only those who may write the project may write and no one may
// read. Two members' saves at once, under a reader's locks, still never
// mix; in a folder open to all with the sticky bit, a named pipe or a
// write-only file held locked that a user who may not write the project
// put under the turn's name (which no one else may remove there) is no
// turn, and the member's save goes through; a member who may write the
// project but not make files in its folder is told why at once.
TEST(SaveTurns, WithoutUserAttributesTheTurnFileKeepsSavesApart) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a file system and act as the team's members here";
    const std::string first = Version('a', 48);
    const std::string second = Version('b', 32);
    int code = -1;
    const std::string seen = OnScratchDisk(
        TestFileSystem::WithoutAccessLists,
        [&](const std::string& disk) -> std::string {
            std::string report;
            // The team's folder (root's, the team's, 0775: the reader may
            // look in it) and the owner's project (0664: the team may write
            // it, the reader read it).
            const auto project = [&](const std::string& name, mode_t folderMode) {
                const std::string folder = disk + "/" + name;
                const std::string path = folder + "/job.peng";
                ::mkdir(folder.c_str(), 0700);
                WriteWholeFile(path, "the owner's project\r\n");
                const bool made = ::chown(folder.c_str(), 0, kTurnsTeam) == 0 &&
                                  ::chmod(folder.c_str(), folderMode) == 0 &&
                                  ::chown(path.c_str(), kColleague, kTurnsTeam) == 0 && ::chmod(path.c_str(), 0664) == 0;
                return made ? path : std::string();
            };
            const std::string path = project("team", 0775);
            if (path.empty())
                return "cannot arrange";
            {
                ReaderHoldsLock reader(path, ReadersLock::Both);
                if (!reader.Holds())
                    ::_exit(kCannotArrange);
                int mixed = 0;
                std::string refused;
                for (int round = 0; round < 10; ++round) {
                    const TwoSavesEnded ended = TwoMembersSaveAtOnce(path, first, second);
                    const int oneCode = ended.one;
                    const int otherCode = ended.other;
                    if (oneCode == kCannotArrange || otherCode == kCannotArrange)
                        ::_exit(kCannotArrange);
                    const std::string left = ReadWholeFile(path);
                    mixed += left != first && left != second ? 1 : 0;
                    if (oneCode != 0 || otherCode != 0)
                        refused += " " + std::to_string(oneCode) + "/" + std::to_string(otherCode);
                }
                report += "two members' saves: " + std::to_string(mixed) + " of 10 mixed, refused:" + refused;
            }
            for (const Planted planted : {Planted::Pipe, Planted::LockedWriteOnly}) {
                const std::string open = project(planted == Planted::Pipe ? "open-pipe" : "open-file", 01777);
                const int release = PlantAndHold(open.substr(0, open.rfind('/')) + "/.job.peng.save-turn", planted, open);
                if (release < 0)
                    return "cannot plant";
                const int saved = ExitCode(
                    MembersProgram(kSaver, open, [&](HeldFile& held) { return ReplaceFileContents(open, first, &held) ? 0 : 10; }));
                ::close(release);
                report += std::string("\nbehind a planted ") + (planted == Planted::Pipe ? "pipe" : "locked file") +
                          ": " + (saved == 0 && ReadWholeFile(open) == first ? "saved" : "not saved (" + std::to_string(saved) + ")");
            }
            const std::string closed = project("closed", 0755); // the team may not make files there
            int told = -1;
            report += "\nno files in the folder: " + ReportFromChildProcess(
                                                         [&]() -> std::string {
                                                             if (!TurnsBecome(kSaver))
                                                                 ::_exit(kCannotArrange);
                                                             HeldFile held;
                                                             std::string bytes;
                                                             ReadRegularFile(closed, bytes, 1u << 22, {}, nullptr, &held);
                                                             return ReplaceFileContents(closed, first, &held)
                                                                        ? std::string("saved")
                                                                        : FileSaveFailureMessage(closed, "no message");
                                                         },
                                                         told);
            return WithPathShown(report, disk);
        },
        code);
    if (code == kCannotArrange)
        GTEST_SKIP() << "no ramfs can be mounted here, or the test cannot act as the team's members";
    EXPECT_EQ(seen, "two members' saves: 0 of 10 mixed, refused:\n"
                    "behind a planted pipe: saved\n"
                    "behind a planted locked file: saved\n"
                    "no files in the folder: You may write job.peng but not make files in its folder <path>/closed, "
                    "where a save keeps a copy of what the file holds until the save is done: job.peng was not "
                    "saved. Nothing was written; ask the folder's owner to let you make files there, or use Save As "
                    "to save a copy elsewhere.");
}

// On a file system without user attributes (a ramfs here) the turn file
// is what keeps saves apart, and a reader who may rename entries in the
// folder (its mode lets the site's users write there) and holds the
// project locked can move it away while a member's save holds it, half way
// through writing the project.
// An open meanwhile must still see that a save is writing (the copy the
// save keeps beside the project, write-locked while it writes, which no
// reader can lock so) and load nothing half written; a second member's
// save must wait for the first to stop; the first, its turn gone, must
// write nothing more, not even the old contents back over the second's
// save, and say it did not save; the second says "saved" of a project that
// holds its version whole.
TEST(SaveTurns, WithoutUserAttributesASaveWhoseTurnIsMovedAwayWritesNothingMore) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a file system and act as the team's members here";
    const std::string original = Version('o', 40);
    const std::string first = Version('a', 48);
    const std::string second = Version('b', 32);
    int code = -1;
    const std::string seen = OnScratchDisk(
        TestFileSystem::WithoutAccessLists,
        [&](const std::string& disk) -> std::string {
            const std::string path = ProjectOnDisk(disk, kTurnsEveryone, original);
            if (path.empty())
                return "cannot arrange";
            const std::string folder = disk + "/team";
            const auto which = [&](const std::string& bytes) -> std::string {
                return bytes == original ? "the project as it was" : bytes == first ? "the first member's version"
                                                                 : bytes == second  ? "the second member's version"
                                                                                    : "a mixture";
            };
            // The reader holds the whole project locked (a read lock and a
            // flock), so no save holds a lock on the project itself.
            ReaderHoldsLock reader(path, ReadersLock::Both);
            if (!reader.Holds())
                ::_exit(kCannotArrange);
            std::string report;
            PausingChild member(MemberSavesHalfWay(kSaver, path, first));
            if (!member.Ready())
                return "the first member's save did not get half way: " + member.GoOnAndReport();
            // The reader moves the turn file away.
            const int moved = InChildProcess([&] {
                return TurnsBecome(kProjectReader) &&
                               ::rename((folder + "/.job.peng.save-turn").c_str(), (folder + "/moved-turn").c_str()) == 0
                           ? 0
                           : 1;
            });
            if (moved == kCannotArrange)
                ::_exit(kCannotArrange);
            report += std::string("turn file moved: ") + (moved == 0 ? "yes" : "no");
            report += "\nthe owner's open: " + OwnersOpen(path, which);
            // The second member saves meanwhile.
            int done[2];
            if (::pipe(done) != 0)
                return "no pipes";
            const pid_t other = MembersProgram(kSecondMember, path, [&](HeldFile& held) {
                const bool saved = ReplaceFileContents(path, second, &held);
                (void)!::write(done[1], "d", 1);
                return saved ? 0 : 10;
            });
            ::close(done[1]);
            pollfd finished{done[0], POLLIN, 0};
            report += std::string("\nthe second member's save ended while the first wrote: ") +
                      (::poll(&finished, 1, 1500) == 1 ? "yes" : "no");
            const std::string firstSays = member.GoOnAndReport();
            const int secondCode = ExitCode(other);
            ::close(done[0]);
            if (member.code == kCannotArrange || secondCode == kCannotArrange)
                ::_exit(kCannotArrange);
            const size_t kept = firstSays.find(" is kept in ");
            report += "\nthe first member: " + firstSays.substr(0, kept == std::string::npos ? kept : kept + 12) +
                      "\nthe second member: " + (secondCode == 0 ? "saved" : "not saved") +
                      "\nthe project holds " + which(ReadWholeFile(path));
            return WithPathShown(report, disk);
        },
        code);
    if (code == kCannotArrange)
        GTEST_SKIP() << "no ramfs can be mounted here, or the test cannot act as the team's members";
    EXPECT_EQ(seen, "turn file moved: yes\n"
                    "the owner's open: not loaded: <path>/team/job.peng is being saved now by " +
                        TurnsUserName(kSaver) +
                        ": the project was not read. Open it again when that save is done.\n"
                        "the second member's save ended while the first wrote: no\n"
                        "the first member: Another save wrote into job.peng while this one did (someone who may "
                        "rename entries in its folder moved away the file that keeps saves of it apart): job.peng "
                        "was not saved. This save stopped and wrote nothing more, so job.peng may hold a mixture of "
                        "both; what it held before this save is kept in \n"
                        "the second member: saved\n"
                        "the project holds the second member's version");
}

// On a file system without user attributes no mark on the project can
// tell that a save did not finish: the copy a member's save keeps beside
// it does, once no save holds it. A member's save killed part way through
// writing leaves the project half written: the owner's next open is warned
// of it and told where the old contents are; the owner's save that makes
// the project whole again takes the copy away, and the open after it
// warns of nothing.
TEST(SaveTurns, WithoutUserAttributesAKilledSaveIsWarnedOfAtTheNextOpen) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a file system and act as the team's members here";
    const std::string original = Version('o', 40);
    const std::string members = Version('m', 24);
    const std::string owners = Version('w', 8);
    int code = -1;
    const std::string seen = OnScratchDisk(
        TestFileSystem::WithoutAccessLists,
        [&](const std::string& disk) -> std::string {
            const std::string path = ProjectOnDisk(disk, kTurnsTeam, original);
            if (path.empty())
                return "cannot arrange";
            const std::string folder = disk + "/team";
            const int killed = MembersSaveKilledHalfWay(kSaver, path, members);
            if (killed == kCannotArrange)
                ::_exit(kCannotArrange);
            int opened = -1;
            std::string report = ReportFromChildProcess(
                [&]() -> std::string {
                    ScriptedUserInterface ui([](const std::string&) {});
                    HeldFile held;
                    if (!MemberOpensProject(kColleague, path, held))
                        return "not opened";
                    const std::string before = "the open warns: " + UnfinishedSaveNote(path, "the project");
                    const bool saved = ReplaceFileContents(path, owners, &held);
                    return before + "\nthe owner's save: " + (saved ? "saved" : "not saved") +
                           "\nthe next open warns: " + UnfinishedSaveNote(path, "the project");
                },
                opened);
            if (opened == kCannotArrange)
                ::_exit(kCannotArrange);
            // The copy's name ends in six letters or digits of its own.
            const size_t copy = report.find(".before-save-");
            if (copy != std::string::npos)
                report.replace(copy + 13, 6, "XXXXXX");
            std::string left;
            for (const std::string& entry : FolderNames(folder))
                left += " " + entry;
            return WithPathShown(report, disk) + "\nleft in the folder:" + left +
                   (ReadWholeFile(path) == owners ? ", the owner's version" : ", not the owner's version");
        },
        code);
    if (code == kCannotArrange)
        GTEST_SKIP() << "no ramfs can be mounted here, or the test cannot act as the team's members";
    EXPECT_EQ(seen, "the open warns: Warning: a save of job.peng did not finish, and the project may be incomplete. "
                    "What the file held before that save is kept in <path>/team/job.peng.before-save-XXXXXX (" +
                        TurnsUserName(kSaver) +
                        "'s copy).\n"
                        "the owner's save: saved\n"
                        "the next open warns: \n"
                        "left in the folder: job.peng, the owner's version");
}

// On ext4 a file's attributes share a small room (a block): where a
// writer of the project filled it with a long attribute of her own, no
// sign fits, and saves take turns on the turn file; an open must look
// there too, and load nothing half written. Where the long value stands
// under the sign's own name (no sign of a save's, so stale), no one can
// take it over for want of room: saves take turns on the turn file then,
// and none is stopped.
TEST(SaveTurns, WhereTheFileHasNoRoomForASignOpensAndSavesFindTheTurnFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a file system and act as the team's members here";
    const std::string original = Version('o', 40);
    const std::string members = Version('m', 24);
    struct Case {
        const char* what;
        const char* attribute; // the long attribute's name
    };
    const Case cases[] = {
        {"a writer's long attribute", "user.notes"},
        {"a long value under the sign's own name", "user.zaveza.saving"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int code = -1;
        const std::string seen = OnScratchDisk(
            TestFileSystem::SmallExt4,
            [&](const std::string& disk) -> std::string {
                const std::string path = ProjectOnDisk(disk, kTurnsTeam, original);
                if (path.empty())
                    return "cannot arrange";
                // The longest value the file's room takes, and then no sign.
                bool full = false;
                for (size_t size = 4000; size >= 256 && !full; size -= 8) {
                    const std::string value(size, 'n');
                    full = ::setxattr(path.c_str(), c.attribute, value.data(), value.size(), 0) == 0;
                }
                const std::string probe(200, 'p');
                if (!full || ::setxattr(path.c_str(), "user.zaveza.probe", probe.data(), probe.size(), 0) == 0)
                    return "the room for attributes could not be filled";
                ReaderHoldsLock reader(path, ReadersLock::Both);
                if (!reader.Holds())
                    ::_exit(kCannotArrange);
                const auto which = [&](const std::string& bytes) -> std::string {
                    return bytes == original  ? "the project as it was"
                           : bytes == members ? "the member's version"
                                              : "a mixture";
                };
                PausingChild member(MemberSavesHalfWay(kSaver, path, members));
                const bool halfWay = member.Ready();
                std::string report = "the owner's open: " + OwnersOpen(path, which);
                const std::string said = member.GoOnAndReport();
                if (member.code == kCannotArrange)
                    ::_exit(kCannotArrange);
                if (!halfWay)
                    report = "the member's save did not get half way";
                return WithPathShown(report + "\nthe member's save: " + said + "\nthe project holds " +
                                         which(ReadWholeFile(path)),
                                     path);
            },
            code);
        if (code == kCannotArrange)
            GTEST_SKIP() << "no ext4 can be made and mounted here, or the test cannot act as the team's members";
        EXPECT_EQ(seen, "the owner's open: not loaded: <path> is being saved now by " + TurnsUserName(kSaver) +
                            ": the project was not read. Open it again when that save is done.\n"
                            "the member's save: saved\nthe project holds the member's version");
    }
}

namespace {

// The place a sign of this process names: "<host>/<machine id> <boot id>
// <pid namespace>", each read here as the saving code reads it.
std::string TurnsLine(const char* path) {
    std::string line = ReadWholeFile(path);
    while (!line.empty() && (line.back() == '\n' || line.back() == ' '))
        line.pop_back();
    return line;
}

// Where this process is, as a sign of its names it.
struct TurnsPlace {
    std::string host;
    std::string machine;
    std::string boot;
    std::string ns;
};

TurnsPlace TurnsHere() {
    TurnsPlace here;
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    here.host = host;
    here.ns.assign(64, '\0');
    here.ns.resize(
        static_cast<size_t>(std::max<ssize_t>(0, ::readlink("/proc/self/ns/pid", here.ns.data(), here.ns.size() - 1))));
    here.machine = TurnsLine("/etc/machine-id");
    here.boot = TurnsLine("/proc/sys/kernel/random/boot_id");
    return here;
}

} // namespace

// A sign is judged by where its save ran. On this machine in an earlier
// boot its save is gone; on another machine of the same host name (a
// shared folder of two cloned machines, each called "localhost") it cannot
// be judged and counts as live, so neither machine takes the other's save
// for a killed one; a value no save of ours writes, however long, is no
// sign and holds up nothing.
TEST(SaveTurns, ASignIsJudgedByTheMachineAndBootItNames) {
    ScratchFolder scratch;
    const std::string path = scratch.File("job.peng");
    { std::FILE* f = std::fopen(path.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    if (::fsetxattr(fd, "user.zaveza.probe", "1", 1, 0) != 0) {
        ::close(fd);
        GTEST_SKIP() << "this file system keeps no user attributes";
    }
    const TurnsPlace place = TurnsHere();
    const std::string& host = place.host;
    const std::string& ns = place.ns;
    const std::string& machine = place.machine;
    const std::string& boot = place.boot;
    // A process that cannot be running: pid 1's start time is never this.
    const std::string process = "\n1 999999999999\n1000\n7";
    struct Case {
        const char* what;
        std::string sign;
        bool stale;
    } cases[] = {
        {"this machine, an earlier boot", std::string(host) + "/" + machine + " another-boot " + ns + process, true},
        {"another machine of the same host name, another boot",
         std::string(host) + "/0123456789abcdef0123456789abcdef another-boot " + ns + process, false},
        {"another host name", std::string("rig-office/") + machine + " " + boot + " " + ns + process, false},
        {"a value no save writes, 2,000 bytes long", std::string(2000, 'x'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(::fsetxattr(fd, "user.zaveza.saving", c.sign.data(), c.sign.size(), 0), 0);
        uid_t saver = 0;
        EXPECT_EQ(HasStaleSaveSign(fd, saver), c.stale);
    }
    // The long value is taken over by a save at once and its own sign set.
    const int folder = ::open(scratch.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    {
        SaveTurn turn;
        EXPECT_TRUE(turn.Take(folder, "job.peng", fd));
        EXPECT_TRUE(turn.StillHeld());
    }
    ::close(folder);
    ::close(fd);
}

namespace {

// Field `field` (from 1) of /proc/<pid>/stat, counted after the process's
// name as the kernel documents the line.
std::string TurnsStatField(pid_t pid, int field) {
    const std::string stat = ReadWholeFile("/proc/" + std::to_string(pid) + "/stat");
    size_t at = stat.rfind(')');
    if (at == std::string::npos)
        return {};
    at += 2;
    for (int counted = 3; counted < field; ++counted)
        at = stat.find(' ', at) + 1;
    return stat.substr(at, stat.find(' ', at) - at);
}

} // namespace

// A sign this machine cannot judge is named: whose save it was, where it
// ran and why that cannot be judged here, and when it began (the sign's
// fifth line; a sign of an earlier version has none). Only a process of
// this machine, this boot and this namespace can be found alive or gone;
// the first process, or a thread of the kernel's, never ends, and a sign
// naming one is judged by no one.
TEST(SaveTurns, ASignNoOneHereCanJudgeIsNamedWithWhoseWhereAndSinceWhen) {
    const TurnsPlace place = TurnsHere();
    const std::string& host = place.host;
    const std::string& ns = place.ns;
    const std::string& machine = place.machine;
    const std::string& boot = place.boot;
    const std::string here = host + "/" + machine + " " + boot + " ";
    // A process of this namespace that runs until the test ends it.
    std::fflush(nullptr);
    const pid_t sleeper = ::fork();
    if (sleeper == 0) {
        for (;;)
            ::pause();
    }
    ASSERT_GT(sleeper, 0);
    std::string sleeperStart;
    for (int tries = 0; tries < 100 && sleeperStart.empty(); ++tries)
        sleeperStart = TurnsStatField(sleeper, 22);
    const std::string saver = "\n" + std::to_string(kSaver) + "\n7";
    const std::string since = "\n1797343331"; // 2026-12-15 14:02:11 UTC
    using State = SaveSignSeen::State;
    using Why = SaveSignSeen::Why;
    struct Case {
        const char* what;
        std::string sign;
        State state;
        Why why;
        std::string host;
        long long since;
    };
    std::vector<Case> cases = {
        {"another host name", "rig-office/" + machine + " " + boot + " " + ns + "\n4242 1234" + saver + since,
         State::Unjudged, Why::AnotherMachine, "rig-office", 1797343331},
        {"another machine of this host name",
         std::string(host) + "/0123456789abcdef0123456789abcdef " + boot + " " + ns + "\n4242 1234" + saver + since,
         State::Unjudged, Why::AnotherMachineSameName, host, 1797343331},
        {"this machine, a namespace of its own, killed or not", here + "pid:[4026599999]\n1 1234" + saver + since,
         State::Unjudged, Why::AnotherNamespace, host, 1797343331},
        {"this machine, the first process", here + ns + "\n1 " + TurnsStatField(1, 22) + saver + since,
         State::Unjudged, Why::NeverEnds, host, 1797343331},
        {"a process that runs, of an earlier version (no date)", here + ns + "\n" + std::to_string(sleeper) + " " +
                                                                     sleeperStart + saver,
         State::Live, Why::AnotherMachine, host, 0},
        {"this machine, an earlier boot", std::string(host) + "/" + machine + " another-boot " + ns + "\n4242 1234" +
                                              saver + since,
         State::Gone, Why::AnotherMachine, host, 1797343331},
    };
    // A thread of the kernel's, where this namespace shows one.
    if (ReadWholeFile("/proc/2/stat").find("(kthreadd)") != std::string::npos)
        cases.push_back({"this machine, a thread of the kernel's",
                         here + ns + "\n2 " + TurnsStatField(2, 22) + saver + since, State::Unjudged, Why::NeverEnds,
                         host, 1797343331});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SaveSignSeen seen = JudgeSaveSign(c.sign);
        EXPECT_EQ(seen.state, c.state);
        if (c.state == State::Unjudged) {
            EXPECT_EQ(seen.why, c.why);
        }
        EXPECT_EQ(seen.host, c.host);
        EXPECT_EQ(seen.saver, kSaver);
        EXPECT_EQ(seen.since, c.since);
    }
    // The sleeper's sign is stale once it is gone.
    ::kill(sleeper, SIGKILL);
    ::waitpid(sleeper, nullptr, 0);
    EXPECT_EQ(JudgeSaveSign(here + ns + "\n" + std::to_string(sleeper) + " " + sleeperStart + saver).state,
              State::Gone);

    // As the user reads it, in the zone of the user's clock.
    const char* zone = std::getenv("TZ");
    const std::string kept = zone != nullptr ? zone : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(SaveSignText(JudgeSaveSign(cases[0].sign)),
              "a save by " + TurnsUserName(kSaver) + " on the machine rig-office, begun 2026-12-15 14:02:11 UTC");
    EXPECT_EQ(SaveSignText(JudgeSaveSign(cases[2].sign)),
              "a save by " + TurnsUserName(kSaver) +
                  " on this machine, in a process namespace of its own (a container or sandbox) that this program "
                  "cannot look into, begun 2026-12-15 14:02:11 UTC");
    EXPECT_EQ(SaveSignText(JudgeSaveSign(cases[3].sign)),
              "a save by " + TurnsUserName(kSaver) +
                  " on this machine, naming process 1, which runs until the machine stops, begun 2026-12-15 "
                  "14:02:11 UTC");
    if (zone != nullptr)
        ::setenv("TZ", kept.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// Three members' saves killed half way each leave a copy of what the
// project held before them: none is offered while the project bears the
// mark of a save that did not finish, nor while a save writes into it; all
// three are once a save left the project whole. A file planted under a
// copy's name by someone who may not write the project is never one of
// them, and a copy that another file took the place of between the offer
// and the answer is left, as is that file.
TEST(SaveTurns, CopiesOfKilledSavesAreOfferedOnlyOnceTheProjectIsWholeAndRemovedOnlyAsFound) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    ScratchFolder scratch;
    const std::string path = TeamProject(scratch, Version('o', 40));
    ASSERT_FALSE(path.empty());
    const std::string folder = path.substr(0, path.rfind('/'));
    // Without the set-group-ID bit a member's copy takes the member's own
    // group, the team's, which tells it is a writer's where the account
    // database of this test machine knows none of its users.
    ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
    for (int round = 0; round < 3; ++round) {
        const int killed = MembersSaveKilledHalfWay(kSaver, path, Version('m', 24));
        if (killed == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as the team's members here";
        ASSERT_EQ(killed, 0);
    }
    // As the owner sees them, in a process of hers.
    const auto ownersLook = [&](const std::function<std::string()>& body) {
        int code = -1;
        const std::string seen = ReportFromChildProcess(
            [&]() -> std::string {
                if (!TurnsBecome(kColleague))
                    ::_exit(kCannotArrange);
                return body();
            },
            code);
        return code == kCannotArrange ? std::string("cannot arrange") : seen;
    };
    const auto offered = [&] {
        std::string folderPath;
        std::string seen;
        for (const SaveCopyFound& copy : LeftSaveCopiesBeside(path, folderPath))
            seen += (seen.empty() ? "" : " ") + copy.name.substr(0, 21);
        return seen.empty() ? "none" : seen;
    };
    EXPECT_EQ(FolderNames(folder).size(), 4u) << "the project and three copies";
    EXPECT_EQ(ownersLook(offered), "none") << "the project bears the mark of a save that did not finish";
    {
        PausingChild member(MemberSavesHalfWay(kSaver, path, Version('m', 24)));
        ASSERT_TRUE(member.Ready());
        EXPECT_EQ(ownersLook(offered), "none") << "a save writes into the project";
        EXPECT_EQ(member.GoOnAndReport(), "saved");
    }
    // That save left the project whole and took its own copy away.
    EXPECT_EQ(ownersLook(offered),
              "job.peng.before-save- job.peng.before-save- job.peng.before-save-");

    // A planted file under a copy's name, the planter's, who may not write
    // the project: never offered, never removed.
    const std::string planted = folder + "/job.peng.before-save-plant1";
    WriteWholeFile(planted, "planted");
    ASSERT_EQ(::chown(planted.c_str(), kPlanter, kTurnsEveryone), 0);
    const std::string seen = ownersLook([&]() -> std::string {
        std::string folderPath;
        const std::vector<SaveCopyFound> copies = LeftSaveCopiesBeside(path, folderPath);
        if (copies.size() != 3)
            return std::to_string(copies.size()) + " copies offered";
        // Between the offer and the answer, someone who may rename entries
        // in the folder puts another file under the first copy's name.
        const std::string first = folder + "/" + copies[0].name;
        WriteWholeFile(folder + "/other", "another file");
        if (::rename((folder + "/other").c_str(), first.c_str()) != 0)
            return "could not put another file in its place";
        std::string report;
        for (const std::string& kept : RemoveLeftSaveCopies(path, copies))
            report += WithPathShown(kept, copies[0].name) + "\n";
        return report + (ReadWholeFile(first) == "another file" ? "the other file stands" : "the other file is gone");
    });
    if (seen == "cannot arrange")
        GTEST_SKIP() << "the test cannot act as the owner here";
    EXPECT_EQ(seen, "<path> (it changed since it was found, and was left)\nthe other file stands");
    EXPECT_EQ(FolderNames(folder).size(), 3u) << "the project, the other file and the planted one";
    EXPECT_EQ(ReadWholeFile(planted), "planted");
}
