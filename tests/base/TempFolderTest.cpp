#include "base/TempFolder.h"

#include "base/FileSave.h"

#include "tests/support/EnvironmentOverride.h"
#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sched.h>
#include <unistd.h>

namespace {

mode_t TempFolderMode(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

} // namespace

TEST(TempFolder, PrivateFolderUnderTheRuntimeDirectory) {
    ScratchFolder runtime;
    EnvironmentOverride env;
    env.Set("XDG_RUNTIME_DIR", runtime.Path().c_str());
    std::string folder, problem;
    ASSERT_TRUE(PreparePrivateTempFolder(folder, problem)) << problem;
    EXPECT_EQ(folder, runtime.Path().string() + "/zevuzaEngineering/");
    EXPECT_EQ(TempFolderMode(folder), 0700u);

    // A second start finds it again; rights given to others are taken away.
    chmod(folder.c_str(), 0755);
    std::string again;
    ASSERT_TRUE(PreparePrivateTempFolder(again, problem)) << problem;
    EXPECT_EQ(again, folder);
    EXPECT_EQ(TempFolderMode(folder), 0700u);
}

TEST(TempFolder, WithoutARuntimeDirectoryTheTemporaryDirectoryHoldsAPerUserFolder) {
    ScratchFolder tmp;
    EnvironmentOverride env;
    env.Set("XDG_RUNTIME_DIR", nullptr);
    env.Set("TMPDIR", tmp.Path().c_str());
    std::string folder, problem;
    ASSERT_TRUE(PreparePrivateTempFolder(folder, problem)) << problem;
    EXPECT_EQ(folder, tmp.Path().string() + "/zevuzaEngineering-" + std::to_string(getuid()) + "/");
    EXPECT_EQ(TempFolderMode(folder), 0700u);

    // A relative or missing runtime directory is not used.
    env.Set("XDG_RUNTIME_DIR", "relative/run");
    std::string again;
    ASSERT_TRUE(PreparePrivateTempFolder(again, problem)) << problem;
    EXPECT_EQ(again, folder);
}

// Another user who makes the folder's name first, or a link or a file in its
// place, does not stop the program: it works in a private folder of its own
// beside the name, the same one at the next start, and leaves what stands at
// the name alone.
TEST(TempFolder, ANameTakenByAnotherUserGivesAPrivateFolderBesideIt) {
    enum class Taken { OtherUsersFolder, Link, File };
    for (const Taken taken : {Taken::OtherUsersFolder, Taken::Link, Taken::File}) {
        SCOPED_TRACE(static_cast<int>(taken));
        ScratchFolder runtime;
        ScratchFolder elsewhere;
        EnvironmentOverride env;
        env.Set("XDG_RUNTIME_DIR", runtime.Path().c_str());
        const std::string path = runtime.File("zevuzaEngineering");
        switch (taken) {
        case Taken::OtherUsersFolder:
            if (geteuid() != 0)
                continue; // only root can give a folder to another user here
            std::filesystem::create_directory(path);
            ASSERT_EQ(chown(path.c_str(), 4242, 4242), 0);
            ASSERT_EQ(chmod(path.c_str(), 0777), 0);
            break;
        case Taken::Link:
            std::filesystem::create_directory_symlink(elsewhere.Path(), path);
            break;
        case Taken::File:
            WriteWholeFile(path, "not a folder");
            break;
        }
        std::string folder, problem;
        ASSERT_TRUE(PreparePrivateTempFolder(folder, problem)) << problem;
        ASSERT_EQ(folder.size(), path.size() + 8) << folder;
        EXPECT_EQ(folder.substr(0, path.size() + 1), path + ".");
        EXPECT_EQ(folder.back(), '/');
        struct stat info {};
        ASSERT_EQ(lstat(folder.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_uid, geteuid());
        EXPECT_EQ(info.st_mode & 07777, 0700u);

        // The next start finds the same folder, made private again.
        chmod(folder.c_str(), 0755);
        std::string again;
        ASSERT_TRUE(PreparePrivateTempFolder(again, problem)) << problem;
        EXPECT_EQ(again, folder);
        EXPECT_EQ(TempFolderMode(folder), 0700u);

        // What stands at the name is as it was.
        switch (taken) {
        case Taken::OtherUsersFolder:
            ASSERT_EQ(lstat(path.c_str(), &info), 0);
            EXPECT_EQ(info.st_uid, 4242u);
            EXPECT_EQ(info.st_mode & 07777, 0777u);
            break;
        case Taken::Link:
            EXPECT_TRUE(std::filesystem::is_symlink(path));
            EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
            break;
        case Taken::File:
            EXPECT_EQ(ReadWholeFile(path), "not a folder");
            break;
        }
    }
}

// A private folder of another user's beside the name is never taken.
TEST(TempFolder, AnotherUsersFolderBesideTheNameIsNotTaken) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user here";
    ScratchFolder runtime;
    EnvironmentOverride env;
    env.Set("XDG_RUNTIME_DIR", runtime.Path().c_str());
    const std::string path = runtime.File("zevuzaEngineering");
    WriteWholeFile(path, "taken");
    const std::string theirs = path + ".AAAAAA";
    std::filesystem::create_directory(theirs);
    ASSERT_EQ(chown(theirs.c_str(), 4242, 4242), 0);
    std::string folder, problem;
    ASSERT_TRUE(PreparePrivateTempFolder(folder, problem)) << problem;
    EXPECT_NE(folder, theirs + "/");
    EXPECT_EQ(folder.substr(0, path.size() + 1), path + ".");
}

// Where the name is taken and nothing can be made beside it, the problem says
// exactly that.
TEST(TempFolder, NoFolderAtAllIsToldAsSuch) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the test acts as another user";
    ScratchFolder runtime;
    ASSERT_EQ(chmod(runtime.Path().c_str(), 0755), 0); // the other user may look, not write
    const std::string path = runtime.File("zevuzaEngineering");
    WriteWholeFile(path, "taken");
    int code = -1;
    const std::string report = ReportFromChildProcess(
        [&] {
            std::string folder = "old", problem;
            if (setgid(4242) != 0 || setuid(4242) != 0)
                _exit(kCannotArrange);
            setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
            const bool prepared = PreparePrivateTempFolder(folder, problem);
            return (prepared ? "prepared " : "refused ") + folder + "|" + problem;
        },
        code);
    if (code == kCannotArrange)
        GTEST_SKIP() << "cannot act as another user here";
    ASSERT_EQ(code, 0);
    EXPECT_EQ(report, "refused |The temporary folder " + path +
                          " belongs to another user or is not a folder, and no private folder could be made beside "
                          "it: " + std::strerror(EACCES));
}

// A temporary directory the team shares by group write without the sticky
// bit: any member may rename what another made there, or any folder of
// another's that stands there. The saver's program makes its folder there;
// the colleague then renames it away, or renames away the saver's own
// closed folder that TMPDIR names inside the shared one, and puts in its
// place a folder of hers open to all, or her link to it. What the program
// writes into its temporary folder afterwards, a results file replaced as
// the engines write them and the update request written as the update
// client writes it, goes into the folder it made (now under the colleague's
// name for it), never into hers. The folder was made fresh at the start, the
// saver's with mode 0700 (in a set-group-ID directory too, whose bit a new
// folder inherits), and the next start makes another.
TEST(TempFolder, AFolderInASharedTemporaryDirectoryCannotBeSwapped) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the test acts as the team's members";
    constexpr gid_t kTeam = 4250;
    enum class Swap { HerFolder, HerLink, HerFolderAbove };
    struct Case {
        const char* what;
        mode_t sharedMode;
        Swap swap;
    };
    const Case cases[] = {
        {"her folder in its place", 0770, Swap::HerFolder},
        {"her link in its place", 0770, Swap::HerLink},
        {"a set-group-ID directory, her folder in its place", 02770, Swap::HerFolder},
        {"the saver's closed TMPDIR in the shared one renamed, hers in its place", 0770, Swap::HerFolderAbove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        ASSERT_EQ(chmod(scratch.Path().c_str(), 0755), 0);
        const std::string shared = scratch.File("tmp");
        const std::string moved = shared + "/moved";
        const std::string hers = shared + "/hers";
        std::filesystem::create_directory(shared);
        ASSERT_EQ(chown(shared.c_str(), 0, kTeam), 0);
        ASSERT_EQ(chmod(shared.c_str(), c.sharedMode), 0);
        // TMPDIR: the shared folder, or the saver's own closed one inside it.
        std::string tmpdir = shared;
        if (c.swap == Swap::HerFolderAbove) {
            tmpdir = shared + "/mine";
            std::filesystem::create_directory(tmpdir);
            ASSERT_EQ(chmod(tmpdir.c_str(), 0700), 0);
            ASSERT_EQ(chown(tmpdir.c_str(), 4245, 4245), 0);
        }
        int made[2];
        int swapped[2];
        int report[2];
        ASSERT_EQ(pipe(made), 0);
        ASSERT_EQ(pipe(swapped), 0);
        ASSERT_EQ(pipe(report), 0);
        std::fflush(nullptr);
        const pid_t saver = fork();
        if (saver == 0) {
            close(made[0]);
            close(swapped[1]);
            close(report[0]);
            const gid_t groups[] = {kTeam};
            if (setgroups(1, groups) != 0 || setgid(4245) != 0 || setuid(4245) != 0)
                _exit(77);
            unsetenv("XDG_RUNTIME_DIR");
            setenv("TMPDIR", tmpdir.c_str(), 1);
            std::string folder, problem, again;
            const bool prepared = PreparePrivateTempFolder(folder, problem);
            struct stat info {};
            const bool own = prepared && stat(folder.c_str(), &info) == 0 && info.st_uid == 4245 &&
                             (info.st_mode & 07777) == 0700;
            char signal = 'm';
            if (write(made[1], &signal, 1) != 1 || read(swapped[0], &signal, 1) != 1)
                _exit(11);
            const bool results = prepared && ReplaceFileContents(folder + "SPP_Results0.txt", "results");
            std::ofstream request(folder + "vraxSQL.json", std::ios::binary | std::ios::trunc);
            request << "request";
            request.close();
            const bool fresh = PreparePrivateTempFolder(again, problem) && again != folder;
            const std::string text = std::string(own ? "own 0700" : "not own: " + problem) +
                                     (results ? " written" : " refused") + (request ? " requested" : " unrequested") +
                                     (fresh ? " fresh" : " reused");
            (void)!write(report[1], text.data(), text.size());
            _exit(0);
        }
        close(made[1]);
        close(swapped[0]);
        close(report[1]);
        char signal = 0;
        const bool isMade = read(made[0], &signal, 1) == 1;
        // The colleague's swap.
        const int code = InChildProcess([&] {
            const gid_t groups[] = {kTeam};
            if (setgroups(1, groups) != 0 || setgid(4246) != 0 || setuid(4246) != 0)
                return 77;
            if (mkdir(hers.c_str(), 0777) != 0 || chmod(hers.c_str(), 0777) != 0)
                return 21;
            if (c.swap == Swap::HerFolderAbove) {
                // Her "mine" holds a folder of hers at the name the saver's
                // program would use there.
                if (rename(tmpdir.c_str(), moved.c_str()) != 0 ||
                    mkdir((hers + "/zevuzaEngineering-4245").c_str(), 0777) != 0 ||
                    chmod((hers + "/zevuzaEngineering-4245").c_str(), 0777) != 0)
                    return 20;
                return rename(hers.c_str(), tmpdir.c_str()) == 0 ? 0 : 22;
            }
            std::string name;
            for (const auto& entry : std::filesystem::directory_iterator(shared)) {
                if (entry.path().filename() != "hers")
                    name = entry.path().filename().string(); // the saver's one folder there
            }
            if (name.rfind("zevuzaEngineering-4245", 0) != 0 ||
                rename((shared + "/" + name).c_str(), moved.c_str()) != 0)
                return 20;
            const bool placed = c.swap == Swap::HerFolder
                                    ? rename(hers.c_str(), (shared + "/" + name).c_str()) == 0
                                    : symlink(hers.c_str(), (shared + "/" + name).c_str()) == 0;
            return placed ? 0 : 22;
        });
        (void)!write(swapped[1], "s", 1);
        close(swapped[1]);
        close(made[0]);
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        close(report[0]);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        if (!WIFEXITED(status) || WEXITSTATUS(status) == 77 || code == 77)
            GTEST_SKIP() << "cannot act as another user here";
        ASSERT_TRUE(isMade);
        ASSERT_EQ(code, 0) << "the colleague could rename the saver's folder and put hers there";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(text, "own 0700 written requested fresh");
        // Nothing of the saver's in a folder of hers; the saver's folder,
        // renamed, holds both files.
        std::string results;
        std::string request;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shared)) {
            const std::string path = entry.path().string();
            if (!entry.is_regular_file())
                continue;
            if (path.rfind(moved + "/", 0) != 0)
                ADD_FAILURE() << path << " written outside the saver's folder";
            else if (entry.path().filename() == "SPP_Results0.txt")
                results = ReadWholeFile(path);
            else if (entry.path().filename() == "vraxSQL.json")
                request = ReadWholeFile(path);
        }
        EXPECT_EQ(results, "results");
        EXPECT_EQ(request, "request");
    }
}

// Where the folder made in a shared temporary directory cannot be held by
// its descriptor (no /proc, as in some containers), the start is refused
// with that reason, and the folder made for it is not left behind.
TEST(TempFolder, ARefusedFolderIsToldWhyAndNotLeftBehind) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the test mounts over /proc and acts as a member of the team";
    constexpr gid_t kTeam = 4250;
    ScratchFolder scratch;
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0755), 0);
    const std::string shared = scratch.File("tmp");
    std::filesystem::create_directory(shared);
    ASSERT_EQ(chown(shared.c_str(), 0, kTeam), 0);
    ASSERT_EQ(chmod(shared.c_str(), 02770), 0);
    int code = -1;
    const std::string report = ReportFromChildProcess(
        [&] {
            const gid_t groups[] = {kTeam};
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("tmpfs", "/proc", "tmpfs", 0, "mode=0755") != 0)
                _exit(78);
            if (setgroups(1, groups) != 0 || setgid(4245) != 0 || setuid(4245) != 0)
                _exit(kCannotArrange);
            unsetenv("XDG_RUNTIME_DIR");
            setenv("TMPDIR", shared.c_str(), 1);
            std::string folder = "old", problem;
            const bool prepared = PreparePrivateTempFolder(folder, problem);
            return (prepared ? "prepared " : "refused ") + folder + "|" + problem;
        },
        code);
    if (code == 78)
        GTEST_SKIP() << "no mount namespace of its own here";
    if (code == kCannotArrange)
        GTEST_SKIP() << "cannot act as another user here";
    ASSERT_EQ(code, 0);
    EXPECT_EQ(report, "refused |The private temporary folder cannot be held open by its descriptor (is /proc "
                      "mounted?), and " + shared + " may be changed by other users.");
    EXPECT_EQ(FolderNames(shared), std::vector<std::string>());
}

// TMPDIR names a place in the temporary directory (sticky, open to all)
// where another user put a link first, to the saver's own private folder.
// Taken by name, that folder would be reached through her link for as long
// as the program runs: the saves refuse the link, and whatever is written by
// name goes wherever she points it next. So the start is refused, naming
// the link and what to do, and nothing is made on either side of it; the
// same for a folder of the saver's below her link, and for the saver's own
// link in a team folder any member may rename things in. The saver's own
// link in the sticky directory, and root's, lead to the folder as before.
TEST(TempFolder, ATemporaryDirectoryReachedThroughALinkOthersControlIsRefused) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the test gives links and folders to the team's members";
    constexpr gid_t kTeam = 4250;
    struct Case {
        const char* what;
        const char* linkFolder; // where the link stands: "tmp" (1777) or "team" (0770, no sticky bit)
        uid_t linkOwner;
        const char* below; // TMPDIR below the link: "" or "/sub"
        const char* refusal; // the problem after the link's path; "" where the folder is made
    };
    const Case cases[] = {
        {"her link to the saver's folder", "tmp", kColleague, "", " is a link owned by another user"},
        {"the saver's folder below her link", "tmp", kColleague, "/sub", " is a link owned by another user"},
        {"the saver's own link in a team folder", "team", kSaver, "",
         " is a link in a folder other users may write, where anyone could have moved it"},
        {"the saver's own link in the temporary directory", "tmp", kSaver, "", ""},
        {"root's link in the temporary directory", "tmp", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        ASSERT_EQ(chmod(scratch.Path().c_str(), 0755), 0);
        const std::string tmp = scratch.File("tmp");
        const std::string team = scratch.File("team");
        const std::string mine = scratch.File("mine");
        std::filesystem::create_directory(tmp);
        std::filesystem::create_directory(team);
        std::filesystem::create_directories(mine + "/sub");
        ASSERT_EQ(chmod(tmp.c_str(), 01777), 0);
        ASSERT_EQ(chown(team.c_str(), 0, kTeam), 0);
        ASSERT_EQ(chmod(team.c_str(), 0770), 0);
        ASSERT_EQ(chmod(mine.c_str(), 0700), 0);
        Own(mine, kSaver);
        Own(mine + "/sub", kSaver);
        const std::string link = scratch.File(c.linkFolder) + "/x";
        PlantLink(mine, link, c.linkOwner);
        const std::string tmpdir = link + c.below;
        int code = -1;
        const std::string report = ReportFromChildProcess(
            [&] {
                const gid_t groups[] = {kTeam};
                if (setgroups(1, groups) != 0 || setgid(kSaver) != 0 || setuid(kSaver) != 0)
                    _exit(kCannotArrange);
                unsetenv("XDG_RUNTIME_DIR");
                setenv("TMPDIR", tmpdir.c_str(), 1);
                std::string folder = "old", problem;
                const bool prepared = PreparePrivateTempFolder(folder, problem);
                const bool saved = prepared && ReplaceFileContents(folder + "SPP_Results0.txt", "results");
                return (prepared ? "prepared " : "refused ") + folder + "|" + problem + (saved ? "|saved" : "");
            },
            code);
        if (code == kCannotArrange)
            GTEST_SKIP() << "cannot act as another user here";
        ASSERT_EQ(code, 0);
        if (*c.refusal != '\0') {
            EXPECT_EQ(report, "refused |" + link + c.refusal +
                                  ": no temporary folder is made through it. Set TMPDIR to a folder of your own, "
                                  "or unset it.");
            EXPECT_EQ(FolderNames(mine), std::vector<std::string>{"sub"});
            EXPECT_EQ(FolderNames(mine + "/sub"), std::vector<std::string>());
        } else {
            EXPECT_EQ(report, "prepared " + link + "/zevuzaEngineering-4245/||saved");
            EXPECT_EQ(ReadWholeFile(mine + "/zevuzaEngineering-4245/SPP_Results0.txt"), "results");
        }
    }
}
