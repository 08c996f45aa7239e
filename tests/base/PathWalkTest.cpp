// Saves, restores of a working file to its default and reads of data files,
// run by a member of a well team as themselves, through paths in which
// another member planted folder links: every folder of a path is checked,
// not only its last step, and a folder swapped after the check is never
// written into.

#include "base/DataFileDefaults.h"
#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/PathWalk.h"
#include "base/SaveMessages.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// The team's shared folder team/ (any member may write it; sticky) and the saver's
// private folder private/ holding his own A.peng (51 bytes). The colleague
// replaces a folder of the project's path by a link to private/, at one
// depth or another, alone or behind a link of the saver's own; the saver
// then saves the project, restores it to a default, and reads it. A link of
// another user's anywhere on the path stops all three with a message naming
// that link, and the saver's own file stays byte for byte; the saver's own
// links and root's are followed, to the team's real folder.
TEST(PathWalk, ALinkOfAnotherUserInAnyFolderOfThePathStopsSavesRestoresAndReads) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make links owned by other users here";
    const std::string own = "ZAVEZA DOZUDAVIDIZ\r\nhis own project, 51 bytes long\r\n";
    const std::string shared = "ZAVEZA DOZUDAVIDIZ\r\nthe team's project\r\n";
    struct Link {
        const char* at; // below team/
        const char* to; // "private" (the saver's own folder) or "real" (team/real)
        uid_t owner;
    };
    struct Case {
        const char* what;
        std::vector<Link> links; // planted in this order
        const char* path;        // the project's path below team/
        const char* refusedLink; // below team/; nullptr where the path is followed
    };
    const Case cases[] = {
        {"another user's link for the first folder", {{"jobs", "private", kColleague}}, "jobs/A.peng", "jobs"},
        {"another user's link two folders down", {{"real/well", "private", kColleague}}, "real/well/A.peng",
         "real/well"},
        {"another user's link for the file itself", {{"A.peng", "private/A.peng", kColleague}}, "A.peng", "A.peng"},
        {"the saver's own link to another user's", {{"theirs", "private", kColleague}, {"mine", "theirs", kSaver}},
         "mine/A.peng", "theirs"},
        {"root's link to another user's", {{"theirs", "private", kColleague}, {"roots", "theirs", 0}},
         "roots/A.peng", "theirs"},
        {"the saver's own link", {{"mine", "real", kSaver}}, "mine/A.peng", nullptr},
        {"root's link", {{"roots", "real", 0}}, "roots/A.peng", nullptr},
        {"the saver's own link to root's", {{"roots", "real", 0}, {"mine", "roots", kSaver}}, "mine/A.peng", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
        const std::string team = scratch.File("team") + "/";
        const std::string priv = scratch.File("private") + "/";
        fs::create_directories(team + "real");
        fs::create_directory(priv);
        // team/ is open to every member, with the sticky bit: anyone may
        // plant a link, no one may move another's.
        ASSERT_EQ(::chmod(team.c_str(), 01777), 0);
        ASSERT_EQ(::chmod((team + "real").c_str(), 0777), 0);
        WriteWholeFile(priv + "A.peng", own);
        Own(priv, kSaver);
        Own(priv + "A.peng", kSaver);
        ASSERT_EQ(::chmod(priv.c_str(), 0700), 0);
        WriteWholeFile(team + "real/A.peng", shared);
        ASSERT_EQ(::chmod((team + "real/A.peng").c_str(), 0666), 0);
        const std::string defaults = scratch.File("Def_Catalog.txt");
        WriteWholeFile(defaults, "the default\r\n");
        for (const Link& link : c.links) {
            const std::string target = std::string(link.to).rfind("private", 0) == 0
                                           ? scratch.File(link.to)
                                           : team + link.to;
            PlantLink(target, team + link.at, link.owner);
        }
        const std::string path = team + c.path;
        const std::string refused = c.refusedLink ? team + c.refusedLink : std::string();
        const int code = InChildProcess([&] {
            if (::setgid(kSaver) != 0 || ::setuid(kSaver) != 0)
                return kCannotArrange;
            if (::access(team.c_str(), W_OK | X_OK) != 0)
                return kCannotArrange;
            ScriptedUserInterface ui([](const std::string&) { ::_exit(90); });
            // Read.
            std::string bytes;
            const FileReadStatus read = ReadRegularFile(path, bytes, 1 << 20);
            if (refused.empty() ? (read != FileReadStatus::Read || bytes != shared)
                                : (read != FileReadStatus::CannotOpen || LastFileRead().foreignLink != refused ||
                                   FileReadFailureMessage("the project", "") !=
                                       refused + " is a link owned by another user: the project was not read."))
                return 10;
            // Save.
            const bool saved = ReplaceFileContents(path, "ZAVEZA DOZUDAVIDIZ\r\nthe saved project\r\n");
            if (saved != refused.empty() || (!saved && LastFileReplace().link != refused))
                return 11;
            // Restore to the default.
            if (!refused.empty())
                ui.ExpectMessage(refused + " is a link owned by another user: the file was not restored there.",
                                 IDOK, "Reset File");
            if (ResetFileToDefault(defaults, path) != refused.empty())
                return 12;
            return ui.Pending() == 0 ? 0 : 13;
        });
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(code, 0);
        EXPECT_EQ(ReadWholeFile(priv + "A.peng"), own) << "byte for byte as it was";
        EXPECT_EQ(FolderNames(priv), std::vector<std::string>{"A.peng"}) << "nothing left beside it";
        EXPECT_EQ(ReadWholeFile(team + "real/A.peng"), refused.empty() ? "the default\r\n" : shared);
    }
}

// The team's folder jobs/ is swapped for a link of another user's to the
// saver's private folder while the save is writing, after its path was
// walked and before its rename: the new file goes into the folder that was
// checked (now under its new name), never into the swapped-in one.
TEST(PathWalk, AFolderSwappedWhileASaveWritesNeverReceivesTheFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make links owned by other users here";
    ScratchFolder scratch;
    const std::string jobs = scratch.File("jobs");
    const std::string priv = scratch.File("private");
    fs::create_directory(jobs);
    fs::create_directory(priv);
    WriteWholeFile(jobs + "/A.peng", "the team's project");
    WriteWholeFile(priv + "/A.peng", "his own project");
    const bool saved = ReplaceFileFromChunks(jobs + "/A.peng", [&](const FileChunkWriter& write) {
        // The colleague's swap, between the check and the rename.
        fs::rename(jobs, jobs + ".away");
        fs::create_directory_symlink(priv, jobs);
        Own(jobs, kColleague);
        return write("the saved project", 17);
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadWholeFile(priv + "/A.peng"), "his own project");
    EXPECT_EQ(FolderNames(priv), std::vector<std::string>{"A.peng"});
    EXPECT_EQ(ReadWholeFile(jobs + ".away/A.peng"), "the saved project");
    // Saved again by its path, the project is now refused: the link is named.
    EXPECT_FALSE(ReplaceFileContents(jobs + "/A.peng", "again"));
    EXPECT_EQ(LastFileReplace().link, jobs);
    EXPECT_EQ(ReadWholeFile(priv + "/A.peng"), "his own project");
}

namespace {

// The file a path leads to, as the kernel resolves it when opening it:
// (device, inode), or the errno of the open that failed.
struct Resolved {
    dev_t device = 0;
    ino_t inode = 0;
    int error = 0;
};

Resolved ResolvedByKernel(const std::string& path) {
    Resolved r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        r.error = errno;
    } else {
        r.device = info.st_dev;
        r.inode = info.st_ino;
    }
    if (fd >= 0)
        ::close(fd);
    return r;
}

Resolved ResolvedByWalk(const std::string& path) {
    Resolved r;
    const ReachedFolder reached = WalkToFolder(path, true);
    struct stat info {};
    if (!reached.Reached()) {
        r.error = reached.error;
    } else if (::fstatat(reached.fd, reached.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        r.error = errno;
    } else {
        r.device = info.st_dev;
        r.inode = info.st_ino;
    }
    return r;
}

// The folder a walk reached, as the kernel names it.
std::string WalkedFolderRealPath(const std::string& path) {
    const ReachedFolder reached = WalkToFolder(path, true);
    if (!reached.Reached())
        return {};
    std::error_code ignored;
    return fs::canonical("/proc/self/fd/" + std::to_string(reached.fd), ignored).string();
}

} // namespace

// Links of the user's own in the shapes people and tools make them: a
// target ending in "/" (as shell completion writes `projects ->
// /data/projects/`), one climbing with "../dir/", "." and doubled slashes,
// a link to a link, and the faulty ones (a file named as a folder, a loop, a
// target that is gone). The walk reaches the very file the kernel opens by
// the same path, or fails with the same error where the kernel does.
TEST(PathWalk, TheWalkReachesTheFileTheKernelOpensForEveryShapeOfLink) {
    ScratchFolder scratch;
    const std::string top = fs::canonical(scratch.Path()).string() + "/";
    fs::create_directories(top + "data/projects/well");
    fs::create_directories(top + "home/sub");
    fs::create_directories(top + "dir");
    WriteWholeFile(top + "data/projects/A.peng", "A");
    WriteWholeFile(top + "data/projects/well/B.peng", "B");
    WriteWholeFile(top + "dir/C.peng", "C");
    const struct {
        const char* link; // below top/
        std::string target;
    } links[] = {
        {"home/projects", top + "data/projects/"},
        {"home/plain", top + "data/projects"},
        {"home/doubled", top + "data//projects//"},
        {"home/dotted", top + "data/./projects/."},
        {"home/sub/up", "../../dir/"},
        {"home/sub/upplain", "../../dir"},
        {"home/relative", "../data/projects/"},
        {"home/hop", "projects/"},
        {"home/climb", top + "data/projects/well/../"},
        {"home/wellfile", "projects/well/B.peng"},
        {"home/fileasfolder", "projects/A.peng/"},
        {"home/gone", top + "data/nothing/"},
        {"home/loopa", "loopb/"},
        {"home/loopb", "loopa/"},
        {"home/root", "/"},
    };
    for (const auto& l : links)
        fs::create_symlink(l.target, top + l.link);
    const std::string scratchBelowRoot = top.substr(1); // the scratch folder's path below "/"
    const struct {
        const char* path; // below top/
        const char* expected; // the file reached, below top/; nullptr where the kernel refuses too
    } cases[] = {
        {"home/projects/A.peng", "data/projects/A.peng"},
        {"home/plain/A.peng", "data/projects/A.peng"},
        {"home/doubled/A.peng", "data/projects/A.peng"},
        {"home/dotted/A.peng", "data/projects/A.peng"},
        {"home/sub/up/C.peng", "dir/C.peng"},
        {"home/sub/upplain/C.peng", "dir/C.peng"},
        {"home/relative/well/B.peng", "data/projects/well/B.peng"},
        {"home/hop/A.peng", "data/projects/A.peng"},
        {"home/hop/well/B.peng", "data/projects/well/B.peng"},
        {"home/climb/A.peng", "data/projects/A.peng"},
        {"home/projects/well/../A.peng", "data/projects/A.peng"},
        {"home/projects/../projects/A.peng", "data/projects/A.peng"},
        {"home/wellfile", "data/projects/well/B.peng"},
        {"home/fileasfolder", nullptr},
        {"home/projects/A.peng/", nullptr},
        {"home/gone/A.peng", nullptr},
        {"home/loopa/A.peng", nullptr},
        {"home/projects/missing/A.peng", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string path = top + c.path;
        const Resolved kernel = ResolvedByKernel(path);
        const Resolved walk = ResolvedByWalk(path);
        if (c.expected == nullptr) {
            EXPECT_NE(kernel.error, 0) << "the kernel refuses this path too";
            EXPECT_EQ(walk.error, kernel.error) << std::strerror(walk.error) << " / " << std::strerror(kernel.error);
            continue;
        }
        ASSERT_EQ(kernel.error, 0) << std::strerror(kernel.error);
        ASSERT_EQ(walk.error, 0) << std::strerror(walk.error);
        EXPECT_EQ(walk.device, kernel.device);
        EXPECT_EQ(walk.inode, kernel.inode);
        const std::string expected = top + c.expected;
        EXPECT_EQ(fs::canonical(path).string(), expected) << "realpath agrees with the table";
        EXPECT_EQ(WalkedFolderRealPath(path) + "/", expected.substr(0, expected.rfind('/') + 1));
    }
    // A link to "/" followed by the rest of the path from the root.
    const std::string throughRoot = top + "home/root/" + scratchBelowRoot + "dir/C.peng";
    const Resolved kernel = ResolvedByKernel(throughRoot);
    const Resolved walk = ResolvedByWalk(throughRoot);
    ASSERT_EQ(walk.error, 0) << std::strerror(walk.error);
    EXPECT_EQ(walk.inode, kernel.inode);
}

// The saver keeps two links of his own in a folder: current/ (to the team's
// jobs) and mine/ (to his private work folder). Where the colleague may
// rename entries of that folder (group write without the sticky bit, whoever
// owns the folder), she renames current/ away and mine/ to current/: his
// next save of current/job.peng would replace his private work/job.peng. A
// link in such a folder is therefore not followed, whoever owns it (his,
// root's), the message says why and nothing is written or read; where she
// may not rename them (his own folder, a sticky one), her renames fail and
// his save goes to the jobs as always.
TEST(PathWalk, ALinkInAFolderOthersMayRenameInIsNotFollowedWhoeverOwnsIt) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    constexpr gid_t kTeam = 4250;
    const std::string jobsText = "ZAVEZA DOZUDAVIDIZ\r\nthe team's job\r\n";
    const std::string workText = "ZAVEZA DOZUDAVIDIZ\r\nhis private work\r\n";
    const std::string saved = "ZAVEZA DOZUDAVIDIZ\r\nthe saved job\r\n";
    struct Case {
        const char* what;
        uid_t folderOwner;
        mode_t folderMode;
        uid_t linkOwner;
        bool colleagueRenames; // whether her two renames go through
    };
    const Case cases[] = {
        {"the team's folder, group write, no sticky bit", 0, 02770, kSaver, true},
        {"the saver's own folder with group write", kSaver, 02770, kSaver, true},
        {"root's links in the team's folder", 0, 02770, 0, true},
        {"the team's folder with the sticky bit", 0, 03770, kSaver, false},
        {"the saver's own folder, no group write", kSaver, 0755, kSaver, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
        const std::string team = scratch.File("team") + "/";
        const std::string jobs = scratch.File("jobs") + "/";
        const std::string work = scratch.File("work") + "/";
        for (const std::string& folder : {team, jobs, work})
            fs::create_directory(folder);
        ASSERT_EQ(::chown(team.c_str(), c.folderOwner, kTeam), 0);
        ASSERT_EQ(::chmod(team.c_str(), c.folderMode), 0);
        ASSERT_EQ(::chown(jobs.c_str(), 0, kTeam), 0);
        ASSERT_EQ(::chmod(jobs.c_str(), 02770), 0);
        WriteWholeFile(jobs + "job.peng", jobsText);
        ASSERT_EQ(::chown((jobs + "job.peng").c_str(), kSaver, kTeam), 0);
        ASSERT_EQ(::chmod((jobs + "job.peng").c_str(), 0660), 0);
        Own(work, kSaver);
        ASSERT_EQ(::chmod(work.c_str(), 0700), 0);
        WriteWholeFile(work + "job.peng", workText);
        Own(work + "job.peng", kSaver);
        PlantLink(jobs, team + "current", c.linkOwner);
        PlantLink(work, team + "mine", c.linkOwner);
        // The colleague's two renames.
        const int renamed = InChildProcess([&] {
            const gid_t groups[] = {kTeam};
            if (::setgroups(1, groups) != 0 || ::setgid(kColleague) != 0 || ::setuid(kColleague) != 0)
                return kCannotArrange;
            const bool away = ::rename((team + "current").c_str(), (team + "old").c_str()) == 0;
            const bool swapped = away && ::rename((team + "mine").c_str(), (team + "current").c_str()) == 0;
            return swapped ? 1 : (away ? 2 : 0);
        });
        if (renamed == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_EQ(renamed, c.colleagueRenames ? 1 : 0) << "the folder's rules let her rename, or not, as the table says";
        const std::string path = team + "current/job.peng";
        const std::string link = team + "current";
        const int code = InChildProcess([&] {
            const gid_t groups[] = {kTeam};
            if (::setgroups(1, groups) != 0 || ::setgid(kSaver) != 0 || ::setuid(kSaver) != 0)
                return kCannotArrange;
            ScriptedUserInterface ui([](const std::string&) { ::_exit(90); });
            std::string bytes;
            const FileReadStatus read = ReadRegularFile(path, bytes, 1 << 20);
            const bool saves = ReplaceFileContents(path, saved);
            if (!c.colleagueRenames)
                return read == FileReadStatus::Read && bytes == jobsText && saves ? 0 : 10;
            if (read != FileReadStatus::CannotOpen || LastFileRead().foreignLink != link ||
                FileReadFailureMessage("the project", "") !=
                    link + " is a link in a folder other users may write, where anyone could have moved it: the "
                           "project was not read.")
                return 11;
            if (saves || LastFileReplace().link != link ||
                FileSaveFailureMessage(path, "") !=
                    link + " is a link in a folder other users may write, where anyone could have moved it: the "
                           "file was not saved there. Use Save As to choose a file.")
                return 12;
            return 0;
        });
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(code, 0);
        EXPECT_EQ(ReadWholeFile(work + "job.peng"), workText) << "his private work as it was";
        EXPECT_EQ(FolderNames(work), std::vector<std::string>{"job.peng"}) << "nothing left beside it";
        EXPECT_EQ(ReadWholeFile(jobs + "job.peng"), c.colleagueRenames ? jobsText : saved);
    }
}
