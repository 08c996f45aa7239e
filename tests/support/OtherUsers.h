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

// Gives `path` itself (a link: the link, not its target) to `owner` and
// the group of the same number.
void Own(const std::string& path, uid_t owner);

// A link at `link` to `target`, owned by `owner`.
void PlantLink(const std::string& target, const std::string& link, uid_t owner);

// The names in a folder, sorted, to show what was left there.
std::vector<std::string> FolderNames(const std::string& folder);
