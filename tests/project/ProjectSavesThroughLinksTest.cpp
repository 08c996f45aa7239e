// Saves of a project in a folder a well team shares, as the team's members
// (children that take other users' ids): a colleague who exchanges a link of
// hers with the saver's own while he saves, a file of hers with set-id bits
// in the project's place, and the saver's own folder links in the shapes
// shells and people make them.

#include "base/HeldFile.h"
#include "document/ProjectDocument.h"
#include "input/ComponentCatalogFile.h"
#include "input/FluidCatalogFile.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "project/BhaFile.h"
#include "project/ProjectFile.h"
#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the two children share: the colleague's exchanges so far, and the
// saver's word that he is done.
struct ExchangeBoard {
    std::atomic<long> exchanges{0};
    std::atomic<int> saverDone{0};
    std::atomic<int> saved{0};
    std::atomic<int> refused{0};
    std::atomic<int> colleagueEnded{0};
};

constexpr const char* kProductCaptionText = "Zaveza Dozudavidiz";

// A file mode's set-id, sticky and permission bits as ls and chmod write them ("4777").
std::string ModeText(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

} // namespace

// The team's folder team/ (any member may write it, without the sticky bit,
// as a group's folder is). The saver's link leads to his work folder, where
// the project is; the colleague's link to his private folder, which holds a
// file of the project's name. She exchanges the two links (RENAME_EXCHANGE,
// atomic: the name always holds one of them) as fast as she can while he
// saves 2,000 times by the project's path, the link being a folder of the
// path in one case and the project itself in the other. Every save lands
// where his own link leads or is refused with the message naming the link;
// his private file is never touched, and nothing is left beside it.
TEST(ProjectSavesThroughLinks, ALinkExchangedWhileSavingIsNeverTheOneFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as two other users here";
    constexpr int kSaves = 2000;
    constexpr long kMostExchanges = 200'000'000; // a bound, far above what the saves take
    const std::string privateText = "ZAVEZA DOZUDAVIDIZ\r\nhis private file, 51 bytes\r\n";
    const struct {
        const char* what;
        const char* name;       // the saver's link, below team/
        const char* hers;       // the colleague's link, below team/
        const char* mineTo;     // what the saver's link names, below the scratch folder
        const char* hersTo;     // what hers names, below the scratch folder
        const char* path;       // the project's path below team/
    } cases[] = {
        {"the saver's link is a folder of the path", "jobs", "hers", "work", "private", "jobs/A.peng"},
        {"the saver's link is the project itself", "A.peng", "hers.peng", "work/A.peng", "private/A.peng", "A.peng"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
        const std::string team = scratch.File("team") + "/";
        const std::string work = scratch.File("work") + "/";
        const std::string priv = scratch.File("private") + "/";
        for (const std::string& folder : {team, work, priv})
            fs::create_directory(folder);
        ASSERT_EQ(::chmod(team.c_str(), 0777), 0);
        WriteWholeFile(work + "A.peng", "ZAVEZA DOZUDAVIDIZ\r\nthe team's project before the saves\r\n");
        WriteWholeFile(priv + "A.peng", privateText);
        for (const std::string& own : {work, work + "A.peng", priv, priv + "A.peng"})
            Own(own, kSaver);
        ASSERT_EQ(::chmod(work.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(priv.c_str(), 0700), 0);
        PlantLink(scratch.File(c.mineTo), team + c.name, kSaver);
        PlantLink(scratch.File(c.hersTo), team + c.hers, kColleague);
        const std::string path = team + c.path;
        // Whichever link the name holds, the team's folder lets her move it
        // (no sticky bit): hers is another user's, and his own is one anyone
        // there could have moved, so the saves are refused with the one
        // message or the other.
        const std::string refusal = std::string(kProductCaptionText) + ": " + team + c.name +
                                    " is a link owned by another user: the project was not saved there. Use Save "
                                    "As to choose a file.";
        const std::string movedRefusal = std::string(kProductCaptionText) + ": " + team + c.name +
                                         " is a link in a folder other users may write, where anyone could have "
                                         "moved it: the project was not saved there. Use Save As to choose a file.";

        void* shared = ::mmap(nullptr, sizeof(ExchangeBoard), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        auto* board = new (shared) ExchangeBoard;

        std::fflush(nullptr);
        const pid_t colleague = ::fork();
        ASSERT_GE(colleague, 0);
        if (colleague == 0) {
            const auto end = [board](int code) {
                board->colleagueEnded.store(1);
                ::_exit(code);
            };
            if (::setgid(kColleague) != 0 || ::setuid(kColleague) != 0)
                end(kCannotArrange);
            const int folder = ::open(team.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            // Bounded by count and by time, whatever becomes of the saver.
            const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(5);
            for (long n = 0; n < kMostExchanges && board->saverDone.load() == 0; ++n) {
                if (::renameat2(folder, c.name, folder, c.hers, RENAME_EXCHANGE) != 0)
                    end(board->exchanges.load() == 0 ? kCannotArrange : 1);
                board->exchanges.fetch_add(1);
                if ((n & 1023) == 0 && std::chrono::steady_clock::now() > until)
                    break;
            }
            end(0);
        }
        const int saver = InChildProcess([&] {
            if (::setgid(kSaver) != 0 || ::setuid(kSaver) != 0)
                return kCannotArrange;
            // The saves start once she has begun.
            while (board->exchanges.load() == 0)
                if (board->colleagueEnded.load() != 0)
                    return kCannotArrange;
            ScriptedUserInterface ui([](const std::string&) {});
            size_t shown = 0;
            for (int i = 0; i < kSaves; ++i) {
                ProjectDocument doc;
                doc.m_strProjectPath = path;
                doc.m_strProjectName = "save " + std::to_string(i);
                const bool saved = static_cast<bool>(SaveProjectFile(doc));
                // A refused save says why and names the link; a save that
                // went through says nothing.
                if (saved ? ui.Shown().size() != shown
                          : ui.Shown().size() != shown + 1 ||
                                (ui.Shown().back() != refusal && ui.Shown().back() != movedRefusal))
                    return 10;
                shown = ui.Shown().size();
                (saved ? board->saved : board->refused).fetch_add(1);
                if (ReadWholeFile(priv + "A.peng") != privateText)
                    return 11; // found at once, not only at the end
            }
            return 0;
        });
        board->saverDone.store(1);
        int status = 0;
        ASSERT_EQ(::waitpid(colleague, &status, 0), colleague);
        const int colleagueCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        const long exchanges = board->exchanges.load();
        const int saved = board->saved.load();
        const int refused = board->refused.load();
        ::munmap(shared, sizeof(ExchangeBoard));
        if (saver == kCannotArrange || colleagueCode == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as two other users here";
        std::printf("%s: %d saves landed, %d refused, %ld exchanges\n", c.what, saved, refused, exchanges);
        EXPECT_EQ(saver, 0);
        EXPECT_EQ(colleagueCode, 0);
        EXPECT_GT(exchanges, 0);
        EXPECT_EQ(saved + refused, kSaves);
        EXPECT_TRUE(ReadWholeFile(priv + "A.peng") == privateText) << "his private file, byte for byte as it was";
        EXPECT_EQ(FolderNames(priv), std::vector<std::string>{"A.peng"}) << "nothing left beside it";
        EXPECT_EQ(FolderNames(work), std::vector<std::string>{"A.peng"});
        if (saved > 0) {
            EXPECT_NE(ReadWholeFile(work + "A.peng").find("save "), std::string::npos) << "the saves landed here";
        }
        // Both links are still there, the one his, the other hers.
        std::vector<uid_t> owners;
        for (const char* name : {c.name, c.hers}) {
            struct stat info {};
            ASSERT_EQ(::lstat((team + name).c_str(), &info), 0) << name;
            EXPECT_TRUE(S_ISLNK(info.st_mode)) << name;
            owners.push_back(info.st_uid);
        }
        std::sort(owners.begin(), owners.end());
        EXPECT_EQ(owners, (std::vector<uid_t>{kSaver, kColleague}));
    }
}

// A colleague puts a file of hers with set-id bits in the project's place in
// the team's folder (she may: the folder is the team's). Had the saver's
// save made the file his, a set-user-ID file of his that the group may write
// would run anything she wrote into it with his identity. The saver writes
// into her file, which stays hers, and the system takes its set-id bits off
// as he writes; root's save, and the saver's save of his own file, make a
// new file that gets the permission bits alone. No save leaves a
// set-user-ID, a set-group-ID or a sticky bit, whoever saves, and the
// permission bits stay as they were.
TEST(ProjectSavesThroughLinks, ASaveCarriesNoSetUserIdSetGroupIdOrStickyBit) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make files of other users here";
    const struct {
        const char* what;
        uid_t saver;    // 0: root itself
        uid_t owner;    // the file's owner and group before the save
        gid_t group;
        mode_t mode;
        uid_t newOwner; // after the save
        mode_t newMode;
    } cases[] = {
        {"a set-user-ID file of a colleague's", kSaver, kColleague, kColleague, 04777, kColleague, 0777},
        {"a set-group-ID file of a colleague's", kSaver, kColleague, kColleague, 02777, kColleague, 0777},
        {"both, in the saver's group", kSaver, kColleague, kSaver, 06770, kColleague, 0770},
        {"the saver's own file with the sticky bit", kSaver, kSaver, kSaver, 01640, kSaver, 0640},
        {"root saving a colleague's set-user-ID file", 0, kColleague, kColleague, 04755, kColleague, 0755},
        {"root saving a colleague's set-group-ID file", 0, kColleague, kColleague, 02660, kColleague, 0660},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        ASSERT_EQ(::chmod(scratch.Path().c_str(), 0777), 0);
        const std::string path = scratch.File("A.peng");
        WriteWholeFile(path, "#!/bin/sh\nid > /tmp/whoever-ran-this\n");
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        ASSERT_EQ(ModeText(before.st_mode), ModeText(c.mode)) << "the set-id bits stand before the save";
        const int code = InChildProcess([&] {
            if (c.saver != 0 && (::setgid(c.saver) != 0 || ::setuid(c.saver) != 0))
                return kCannotArrange;
            ScriptedUserInterface ui([](const std::string&) {});
            ProjectDocument doc;
            doc.m_strProjectPath = path;
            std::string opened; // the file the program opened under that name
            ReadRegularFile(path, opened, kLargestProjectFile);
            return SaveProjectFile(doc) ? 0 : 1;
        });
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_EQ(code, 0);
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(ModeText(after.st_mode), ModeText(c.newMode));
        EXPECT_EQ(after.st_uid, c.newOwner);
        EXPECT_EQ(ReadWholeFile(path).rfind("ZAVEZA DOZUDAVIDIZ", 0), 0u) << "the project was saved";
    }
}

// The saver's own folder links in the shapes shells and people make them:
// `projects -> /data/projects/` (shell completion ends a folder with "/"),
// one without the "/", and one climbing out of its folder, `up -> ../dir/`.
// A project saved through each, opened again through it, and the data files
// a user names (BHA file, component catalogue, fluids library) read through
// it: all succeed, and what is written lands in the folder the link names.
TEST(ProjectSavesThroughLinks, SavesOpensAndReadsGoThroughTheUsersOwnFolderLinks) {
    ScratchFolder scratch;
    const std::string top = fs::canonical(scratch.Path()).string() + "/";
    fs::create_directories(top + "data/projects");
    fs::create_directories(top + "home/sub");
    fs::create_directories(top + "dir");
    const struct {
        const char* link; // below top/
        std::string target;
        const char* folder; // the folder the link names, below top/
    } cases[] = {
        {"home/projects", top + "data/projects/", "data/projects/"},
        {"home/plain", top + "data/projects", "data/projects/"},
        {"home/sub/up", "../../dir/", "dir/"},
        {"home/relative", "../data/projects/", "data/projects/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        fs::create_symlink(c.target, top + c.link);
        const std::string through = top + c.link + "/";
        const std::string real = top + c.folder;
        ScriptedUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
        // Save and open the project.
        ProjectDocument doc;
        doc.m_strProjectPath = through + "Well 7.peng";
        doc.m_strProjectName = "Well 7 through " + std::string(c.link);
        ASSERT_TRUE(SaveProjectFile(doc));
        EXPECT_TRUE(fs::is_regular_file(real + "Well 7.peng"));
        EXPECT_TRUE(fs::is_symlink(top + c.link)) << "the link stays a link";
        ProjectDocument opened;
        opened.m_strProjectPath = through + "Well 7.peng";
        ASSERT_TRUE(LoadProjectFile(opened));
        EXPECT_EQ(opened.m_strProjectName, doc.m_strProjectName);
        // Saved again over the file it wrote.
        EXPECT_TRUE(SaveProjectFile(opened));
        // Data files the user names.
        WriteWholeFile(real + "string.bha", "ENG BHA\r\nBit\t8.5\r\n");
        const BhaFileRead bha = ReadBhaFile(through + "string.bha");
        EXPECT_TRUE(bha.ok) << bha.message;
        EXPECT_EQ(bha.rows.size(), 1u);
        WriteWholeFile(real + "Component_Catalog.txt", "Description\tOD\r\nDrill pipe\t5\r\n");
        TextRows catalogue;
        EXPECT_TRUE(ReadComponentCatalogFile(through + "Component_Catalog.txt", catalogue));
        EXPECT_EQ(catalogue.size(), 2u);
        WriteWholeFile(real + "Fluids_Catalog.txt", "WBM 10.5\t10.5\t\r\n");
        std::vector<std::string> fluids;
        int error = 0;
        EXPECT_TRUE(ReadFluidCatalogLines(through + "Fluids_Catalog.txt", fluids, &error)) << error;
        EXPECT_EQ(fluids, std::vector<std::string>{"WBM 10.5\t10.5\t"});
        EXPECT_TRUE(ui.Shown().empty());
    }
}
