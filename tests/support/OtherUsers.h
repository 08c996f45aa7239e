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

// Gives `path` itself (a link: the link, not its target) to `owner` and
// the group of the same number.
void Own(const std::string& path, uid_t owner);

// A link at `link` to `target`, owned by `owner`.
void PlantLink(const std::string& target, const std::string& link, uid_t owner);

// The names in a folder, sorted, to show what was left there.
std::vector<std::string> FolderNames(const std::string& folder);
