/*
 * Gives tests temporary folders tied to an object's lifetime, file access byte for byte, and a run
 * of root's work behind private mounts. Those mounts are made in a child forked through
 * ReportFromChildProcess, so they vanish with it.
 */
#include "tests/support/Fixtures.h"

#include "tests/support/OtherUsers.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sched.h>
#include <sstream>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

std::string FixturePath(const std::string& relative) { return std::string(ZZ_FIXTURES_DIR) + "/" + relative; }

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the X's in place, so the pattern must be a writable string and names the
    // real folder only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "zz-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a scratch folder");
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string RunWithFreshRootFolders(bool freshTmp, const std::function<std::string()>& work, bool& ran) {
    ran = false;
    const passwd* account = getpwuid(0);
    if (account == nullptr || account->pw_dir == nullptr)
        return "no account of root's";
    const std::string rootHome = account->pw_dir;
    int code = -1;
    const std::string report = ReportFromChildProcess(
        [&] {
            // The tree is made private before anything is mounted; under shared propagation the
            // tmpfs mounts would also appear outside the child.
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                (freshTmp && mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0) ||
                mount("tmpfs", rootHome.c_str(), "tmpfs", 0, "mode=0700") != 0)
                _exit(77);
            return work();
        },
        code);
    // Status 77 leaves `ran` false; any other nonzero status, or -1, counts as a run that failed.
    if (code == 77)
        return "no mount namespace of its own here";
    ran = true;
    if (code != 0)
        return "the child failed: " + report;
    return report;
}
