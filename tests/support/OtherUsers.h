#pragma once
// Acting as other users in tests run as root: children that take another id,
// and files and links given to other users.

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// The members of a well team the tests act as, and the exit code of a child
// that could not take another user's id (the machine does not allow it).
inline constexpr uid_t kSaver = 4245;     // the member who saves or reads
inline constexpr uid_t kColleague = 4246; // the member who plants links
inline constexpr int kCannotArrange = 77;

// Runs `body` in a forked child and returns its exit code (-1 when the child
// did not end normally). The child ends with `body`'s result, never returning
// into the test.
int InChildProcess(const std::function<int()>& body);

// Runs `body` in a forked child and returns the text it returned, sent back
// through a pipe; `code` receives the child's exit code: 0 after `body`
// returned, the code it gave where it ended the child itself with _exit (a
// set-up the machine does not allow), -1 when the child did not end
// normally.
std::string ReportFromChildProcess(const std::function<std::string()>& body, int& code);

// File systems a test mounts for itself: a small ext4 (4 MiB, in an image
// file beside the mount point), which gives a freed inode number to the
// next new file at once as tmpfs never does; and a ramfs, which keeps no
// access-control lists (this kernel's ext4 and tmpfs always keep them).
enum class TestFileSystem { SmallExt4, WithoutAccessLists };

// Runs `body` in a forked child that has a mount namespace of its own, in
// which `kind` is mounted at `mountPoint` (an existing empty folder), and
// returns the text `body` returned. Children `body` forks share the file
// system; it goes with the child. `code` is as ReportFromChildProcess gives
// it, kCannotArrange where the file system cannot be made or mounted (not
// root, no mkfs.ext4, no loop device).
std::string InMountedFileSystem(const std::string& mountPoint, TestFileSystem kind,
                                const std::function<std::string()>& body, int& code);
// Runs `body(disk)` with a file system of `kind` mounted at `disk`, a
// folder anyone may pass through, in a scratch folder of its own
// (InMountedFileSystem); `code` as it gives it.
std::string OnScratchDisk(TestFileSystem kind, const std::function<std::string(const std::string&)>& body, int& code);

// The steps by which someone who may rename and remove entries in a folder
// (not read them) puts under the name `path` the file that took the number
// of the file she removed there, on a file system that gives a freed inode
// number to the next new file at once (ext4): `asOutsider` removes `path`,
// `ownersWrite` (run as its owner by `asOwner`) makes `other` in the same
// folder, and `asOutsider` renames `other` to `path`. Returns the steps that
// failed, each after a blank; empty when all went.
using RunAs = std::function<int(const std::function<bool()>& action)>;
std::string PutNextFileInThePlaceOf(const std::string& path, const std::string& other, const RunAs& asOutsider,
                                    const RunAs& asOwner, const std::function<bool()>& ownersWrite);
// Makes the team's folder `folder` (`owner`'s, `group`'s, 2770) in which
// `outsider` may rename and remove entries but not read them (an entry of
// the access list); false where it cannot be made so.
bool MakeFolderAnOutsiderMayEmpty(const std::string& folder, uid_t owner, gid_t group, uid_t outsider);
// What stands at `path` now, for a report: "the owner's file as it was" (it
// holds `bytes`) or "the owner's file changed", its owner, group and mode.
std::string OwnersFileLeft(const std::string& path, const std::string& bytes);
// `text` with every `path` in it shown as "<path>".
std::string WithPathShown(std::string text, const std::string& path);

// A user's copy of the program in a forked child that stops half way for
// the test to act: `body` runs in the child and calls `pause(ready)` once,
// which tells the test `ready` and waits until the test says go on; the
// text `body` returns is the child's report. The child ends after it.
class PausingChild {
public:
    using Body = std::function<std::string(const std::function<void(bool ready)>& pause)>;
    explicit PausingChild(const Body& body);
    ~PausingChild();
    PausingChild(const PausingChild&) = delete;
    PausingChild& operator=(const PausingChild&) = delete;
    // What the child said when it paused (false when it ended first).
    bool Ready();
    // Tells it to go on, and gives its report once it ended.
    std::string GoOnAndReport();
    // The child's exit code once it ended (kCannotArrange: it could not take the user's ids).
    int code = -1;

private:
    void Reap();
    pid_t m_child = -1;
    int m_ready = -1;
    int m_goOn = -1;
    int m_report = -1;
};

// A user of the tests: who, the user id and the groups (the first the primary group).
struct TestPerson {
    const char* who;
    uid_t uid;
    std::vector<gid_t> groups;
};
// Takes the person's ids in a child process (root stays root); false where
// the machine does not allow it.
bool BecomePerson(const TestPerson& person);
// Runs `action` as `person` in a child process: 0 when it returned true,
// kCannotArrange where the child could not take the person's ids.
int AsTestPerson(const TestPerson& person, const std::function<bool()>& action);
// The user's name, or "user <id>" where the system knows none.
std::string UserNameOf(uid_t uid);

// Gives `path` itself (a link: the link, not its target) to `owner` and
// the group of the same number.
void Own(const std::string& path, uid_t owner);

// A link at `link` to `target`, owned by `owner`.
void PlantLink(const std::string& target, const std::string& link, uid_t owner);

// The names in a folder, sorted, to show what was left there.
std::vector<std::string> FolderNames(const std::string& folder);
