// A project is held by descriptor from its open to its close: its folder and
// its file. Tried as the well team's users would, each in a process of its
// own: the project's owner, a member of the team and root open a project in
// a department folder, and an outsider who may rename entries there (but
// not enter the team's folder or read the project) puts something else in
// its place. No save writes into what the outsider put there, each says
// what changed and whose it is, and the project stays in the program.
#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/TextEncoding.h"
#include "document/ProjectDocument.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <acl/libacl.h>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr gid_t kTeam = 4250;     // the well team's group
constexpr gid_t kEveryone = 4260; // every user of the site
constexpr uid_t kOutsider = 4247; // a user of the site, not of the team

using Person = TestPerson;
const Person kOwner{"the project's owner", kColleague, {kTeam, kEveryone}};
const Person kMember{"a member of the team", kSaver, {kTeam, kEveryone}};
const Person kRoot{"root", 0, {0}};
const Person kOutsiderPerson{"an outsider", kOutsider, {kEveryone}};

// A user's copy of the program in a child process (umask 077): it opens the
// project, marks it changed, tells the test, waits to be told to go on,
// saves with File > Save (declining the Save As it may offer, unless
// `script` sets the user's answers first) and reports what it did, every
// message it showed and the folder each save dialog started in.
PausingChild::Body OpensAndSaves(const Person& person, const std::string& path,
                                 const std::function<void(ScriptedUserInterface&)>& script = {}) {
    return [&person, path, script](const std::function<void(bool)>& pause) {
        if (!BecomePerson(person))
            ::_exit(kCannotArrange);
        ::umask(077);
        ScriptedUserInterface ui([](const std::string&) {});
        auto doc = StartedDocument();
        doc->m_strProjectPath = path;
        const bool loaded = LoadProjectFile(*doc);
        doc->m_bProjectSaved = 0; // the engineer changed something
        pause(true);
        if (script)
            script(ui);
        const bool saved = OnFileSave(*doc);
        std::string seen = std::string(loaded ? "opened" : "not opened") + (saved ? ", saved" : ", not saved") +
                           ", saved flag " + std::to_string(doc->m_bProjectSaved) + ", path " +
                           (doc->m_strProjectPath == path ? "kept" : doc->m_strProjectPath);
        for (const std::string& shown : ui.Shown())
            seen += "\n" + shown;
        for (const std::string& folder : ui.m_saveFolders)
            seen += "\nSave As in " + folder;
        return seen;
    };
}

const std::string kCaption = "Zaveza Dozudavidiz: ";
const std::string kOffer = " The project is kept in the program.\nSave it under another name now?";

std::string ProjectBytes() { return Utf8ToWindowsTextFile(ProjectFileText(*StartedDocument())); }

// A department folder "common" (2775, root's, every user of the site may
// rename entries) holding the team's folder "wells" (the owner's, the
// team's, 2770) and in it the project "job.peng" (0660) holding `bytes`.
struct TeamFolder {
    ScratchFolder scratch;
    std::string common = scratch.File("common");
    std::string wells = common + "/wells";
    std::string away = common + "/wells-away"; // where the outsider renames "wells"
    std::string path = wells + "/job.peng";

    explicit TeamFolder(const std::string& bytes) {
        ::chmod(scratch.Path().c_str(), 0755);
        std::filesystem::create_directories(wells);
        (void)!::chown(common.c_str(), 0, kEveryone);
        ::chmod(common.c_str(), 02775);
        (void)!::chown(wells.c_str(), kColleague, kTeam);
        ::chmod(wells.c_str(), 02770);
        WriteWholeFile(path, bytes);
        (void)!::chown(path.c_str(), kColleague, kTeam);
        ::chmod(path.c_str(), 0660);
    }
};

} // namespace

// A department folder "common" (2775, every user of the site may rename
// entries) holds the team's folder "wells" (the owner's, the team's, 2770)
// and in it the project (0660). While the project is open, the outsider
// renames "wells" away and makes an empty folder of her own under its name,
// whose default access list gives her read and write on every file made in
// it. The owner's, a member's and root's saves write nothing there: each
// names the folder and whose it is, and keeps the project. Where nothing is
// put in the folder's place, the save says the folder was moved away.
TEST(ProjectHeldFile, AFolderPutInThePlaceOfTheProjectsFolderReceivesNothing) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members and an outsider here";
    const std::string old = ProjectBytes();
    struct Case {
        const Person& saver;
        bool planted; // a folder of the outsider's stands in the place of "wells"
    };
    for (const Case& c : {Case{kOwner, true}, Case{kMember, true}, Case{kRoot, true}, Case{kMember, false}}) {
        SCOPED_TRACE(std::string(c.saver.who) + (c.planted ? ", a folder planted" : ", the folder moved away"));
        const TeamFolder team(old);
        const std::string& wells = team.wells;
        const std::string& away = team.away;
        const std::string& path = team.path;

        PausingChild program(OpensAndSaves(c.saver, path));
        const bool opened = program.Ready();
        const int moved = AsTestPerson(kOutsiderPerson, [&] {
            if (::rename(wells.c_str(), away.c_str()) != 0)
                return false;
            if (!c.planted)
                return true;
            ::umask(0);
            if (::mkdir(wells.c_str(), 0777) != 0)
                return false;
            acl_t inherited = ::acl_from_text("u::rwx,u:4247:rw-,g::---,m::rwx,o::---");
            const bool set = inherited != nullptr && ::acl_set_file(wells.c_str(), ACL_TYPE_DEFAULT, inherited) == 0;
            ::acl_free(inherited);
            return set;
        });
        const std::string seen = program.GoOnAndReport();
        if (program.code == kCannotArrange || moved == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_TRUE(opened);
        ASSERT_EQ(moved, 0) << "the outsider may rename entries in common";
        const std::string told =
            c.planted ? wells + " is not the folder the project was opened from: a folder of " + UserNameOf(kOutsider) +
                            "'s stands under that name now, put there by someone who may rename entries in the "
                            "folder above it. Nothing was written there, and the project was not saved. Use Save "
                            "As to choose a file."
                      : wells + " no longer leads to the folder the project was opened from: someone who may "
                                "rename entries in the folder above it moved that folder away. Nothing was "
                                "written, and the project was not saved. Use Save As to choose a file.";
        EXPECT_EQ(seen, "opened, not saved, saved flag 0, path kept\n" + kCaption + told + kOffer);
        if (c.planted) {
            EXPECT_EQ(FolderNames(wells), std::vector<std::string>{}) << "nothing made in the outsider's folder";
        }
        EXPECT_EQ(FolderNames(away), std::vector<std::string>{"job.peng"});
        EXPECT_EQ(ReadWholeFile(away + "/job.peng"), old);
    }
}

// After a save refused because someone who may rename entries in the
// department folder put a folder of her own (2777) in the place of the
// team's, holding a file of hers, the Save As offered starts in the
// member's own home, never in that folder, where her file would be listed
// and a name typed would be written at once into a folder she may read,
// rename and delete in. A name in the home is saved there without a
// question; a name typed into her folder all the same asks first, naming
// her, and is saved there only when the member says yes.
TEST(ProjectHeldFile, TheSaveAsOfferedAfterAReplacedFolderStartsAtHome) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members and an outsider here";
    const std::string old = ProjectBytes();
    struct Case {
        const char* what;
        bool intoHerFolder; // the name typed is in the outsider's folder, else in the home
        int answer;         // to the question a save into her folder asks
    };
    const Case cases[] = {
        {"a name in the member's home", false, IDNO},
        {"a name in her folder, declined", true, IDNO},
        {"a name in her folder, agreed", true, IDYES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TeamFolder team(old);
        const std::string& wells = team.wells;
        const std::string home = team.scratch.File("home");
        std::filesystem::create_directory(home);
        ASSERT_EQ(::chown(home.c_str(), kSaver, kSaver), 0);
        ASSERT_EQ(::chmod(home.c_str(), 0700), 0);
        const std::string typed = (c.intoHerFolder ? wells : home) + "/mine.peng";
        const std::string told = wells + " is not the folder the project was opened from: a folder of " +
                                 UserNameOf(kOutsider) +
                                 "'s stands under that name now, put there by someone who may rename entries in "
                                 "the folder above it. Nothing was written there, and the project was not saved. "
                                 "Use Save As to choose a file.";
        const std::string asked = wells + " is a folder of " + UserNameOf(kOutsider) +
                                  "'s that others may write in: " + UserNameOf(kOutsider) +
                                  " may read what is saved there, and anyone who may write in it may replace or "
                                  "remove it. Save mine.peng there all the same?";
        PausingChild program(OpensAndSaves(kMember, team.path, [&](ScriptedUserInterface& ui) {
            ::setenv("HOME", home.c_str(), 1);
            ui.ExpectMessage(told + kOffer, IDYES);
            ui.ExpectSaveFileName(typed);
            if (c.intoHerFolder)
                ui.ExpectMessage(asked, c.answer);
        }));
        const bool opened = program.Ready();
        const int moved = AsTestPerson(kOutsiderPerson, [&] {
            ::umask(0);
            return ::rename(wells.c_str(), team.away.c_str()) == 0 && ::mkdir(wells.c_str(), 02777) == 0 &&
                   ::close(::open((wells + "/planted.peng").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644)) == 0;
        });
        const std::string seen = program.GoOnAndReport();
        if (program.code == kCannotArrange || moved == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_TRUE(opened);
        ASSERT_EQ(moved, 0) << "the outsider may rename entries in common";
        const bool saved = !c.intoHerFolder || c.answer == IDYES;
        EXPECT_EQ(seen, std::string(saved ? "opened, saved, saved flag 1, path " + typed
                                          : "opened, not saved, saved flag 0, path kept") +
                            "\n" + kCaption + told + kOffer + (c.intoHerFolder ? "\n" + kCaption + asked : "") +
                            "\nSave As in " + home);
        const std::vector<std::string> inHerFolder =
            c.intoHerFolder && saved ? std::vector<std::string>{"mine.peng", "planted.peng"}
                                     : std::vector<std::string>{"planted.peng"};
        EXPECT_EQ(FolderNames(wells), inHerFolder);
        EXPECT_EQ(std::filesystem::exists(home + "/mine.peng"), !c.intoHerFolder);
        EXPECT_EQ(ReadWholeFile(team.away + "/job.peng"), old);
    }
}

// ext4 gives a freed inode number to the next new file at once. While a
// project is open, the outsider (who may rename and remove entries in the
// team's folder, not read the project) removes it; the owner saves another
// file there, whose new file would take the freed number; the outsider
// renames that file to the project's name. The project's file is held, so
// its number is never freed: no save takes the file under the name now for
// the project, none writes into it or makes the project's file in its
// likeness, and each says whose file stands there.
TEST(ProjectHeldFile, AFileGivenTheOpenedFilesInodeNumberIsNotTheProject) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a file system and act as the team's members here";
    const std::string old = ProjectBytes();
    const std::string others = "the owner's other file\r\n";
    for (const Person* saver : {&kOwner, &kMember, &kRoot}) {
        SCOPED_TRACE(saver->who);
        int code = -1;
        const std::string seen = OnScratchDisk(
            TestFileSystem::SmallExt4,
            [&](const std::string& disk) -> std::string {
                const std::string team = disk + "/team";
                const std::string path = team + "/job.peng";
                const std::string other = team + "/other.peng";
                const bool listed = MakeFolderAnOutsiderMayEmpty(team, 0, kTeam, kOutsider);
                WriteWholeFile(path, old);
                if (!listed || ::chown(path.c_str(), kColleague, kTeam) != 0 || ::chmod(path.c_str(), 0660) != 0)
                    return "cannot arrange";
                PausingChild program(OpensAndSaves(*saver, path));
                if (!program.Ready()) {
                    program.GoOnAndReport();
                    if (program.code == kCannotArrange)
                        ::_exit(kCannotArrange);
                    return "not opened";
                }
                const std::string steps = PutNextFileInThePlaceOf(
                    path, other, [](const std::function<bool()>& action) { return AsTestPerson(kOutsiderPerson, action); },
                    [](const std::function<bool()>& action) { return AsTestPerson(kOwner, action); },
                    [&] {
                        ::umask(002);
                        // The outsider may write in the folder: the owner's
                        // first save there asks, and she says yes.
                        ScriptedUserInterface ui([](const std::string&) {});
                        ui.ExpectMessage(team + " is a folder of root's that others may write in: root may read "
                                                "what is saved there, and anyone who may write in it may replace or "
                                                "remove it. Save other.peng there all the same?",
                                         IDYES);
                        return ReplaceFileContents(other, others) && ui.Pending() == 0;
                    });
                // The path as "<path>", as the disk's place is the child's.
                const std::string report = WithPathShown(program.GoOnAndReport() + "\n", path);
                if (program.code == kCannotArrange)
                    ::_exit(kCannotArrange);
                return report + OwnersFileLeft(path, others) + steps;
            },
            code);
        if (code == kCannotArrange)
            GTEST_SKIP() << "no small ext4 file system can be mounted here (needs root, mkfs.ext4 and a loop "
                            "device), or the test cannot act as another user";
        ASSERT_EQ(code, 0);
        const std::string whose = saver->uid == kColleague ? "of yours" : "of " + UserNameOf(kColleague) + "'s";
        EXPECT_EQ(seen, "opened, not saved, saved flag 0, path kept\n" + kCaption +
                            "<path> is not the file that was opened: a file " + whose +
                            " stands under that name now, put there by someone who may rename files in its folder. "
                            "Nothing was written to it, and the project was not saved. Use Save As to choose a "
                            "file." + kOffer + "\nthe owner's file as it was, owner " + std::to_string(kColleague) +
                            ", group " + std::to_string(kTeam) + ", mode 0664");
    }
}

// Between a save's look at the name and its opening of the file, someone
// who may rename entries in the folder swaps in a file of another user's.
// Only the check on the descriptor the save writes through can see it: the
// save writes nothing into that file and takes nothing from it, for a
// member (who would write into it) and for root (who would recreate it).
TEST(ProjectHeldFile, AFileSwappedInBetweenTheLookAndTheOpenIsNeverWritten) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    for (const Person* saver : {&kMember, &kRoot}) {
        SCOPED_TRACE(saver->who);
        ScratchFolder scratch;
        ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
        const std::string team = scratch.File("team");
        const std::string path = team + "/job.peng";
        const std::string aside = team + "/job-aside.peng";
        const std::string planted = team + "/planted.peng";
        std::filesystem::create_directory(team);
        ASSERT_EQ(::chown(team.c_str(), 0, kTeam), 0);
        ASSERT_EQ(::chmod(team.c_str(), 02770), 0);
        WriteWholeFile(path, "the project\r\n");
        WriteWholeFile(planted, "the outsider's file\r\n");
        ASSERT_EQ(::chown(path.c_str(), kColleague, kTeam), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
        ASSERT_EQ(::chown(planted.c_str(), kOutsider, kTeam), 0);
        ASSERT_EQ(::chmod(planted.c_str(), 0660), 0);
        const int code = AsTestPerson(*saver, [&] {
            HeldFile held;
            std::string bytes;
            if (ReadRegularFile(path, bytes, 1 << 20, {}, nullptr, &held) != FileReadStatus::Read)
                return false;
            int swaps = 0;
            SetSaveOpenHookForTesting([&] {
                if (swaps++ == 0 && (::rename(path.c_str(), aside.c_str()) != 0 ||
                                     ::rename(planted.c_str(), path.c_str()) != 0))
                    ::_exit(5);
            });
            const bool saved = ReplaceFileContents(path, "the new project\r\n", &held);
            SetSaveOpenHookForTesting({});
            return !saved && swaps == 1 && LastFileReplace().replaced && !LastFileReplace().folderReplaced;
        });
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(code, 0) << "the save refused the file swapped in";
        EXPECT_EQ(ReadWholeFile(path), "the outsider's file\r\n");
        EXPECT_EQ(ReadWholeFile(aside), "the project\r\n");
        struct stat left {};
        ASSERT_EQ(::stat(path.c_str(), &left), 0);
        EXPECT_EQ(left.st_uid, kOutsider);
        EXPECT_EQ(FolderNames(team), (std::vector<std::string>{"job-aside.peng", "job.peng"}));
    }
}

namespace {

// A member's save of the project at `path` (held since it was read), which
// writes into the file, stopped once its copy of the old contents is made:
// the saver's process (kill it, and the save ends as a killed save ends),
// or -1 where it ended first (`code` then tells why).
pid_t MembersSaveStoppedAfterItsCopy(const Person& member, const std::string& path, int& code) {
    int made[2];
    if (::pipe(made) != 0)
        return -1;
    std::fflush(nullptr);
    const pid_t saver = ::fork();
    if (saver == 0) {
        ::close(made[0]);
        if (!BecomePerson(member))
            ::_exit(kCannotArrange);
        HeldFile held;
        std::string bytes;
        if (ReadRegularFile(path, bytes, 1 << 20, {}, nullptr, &held) != FileReadStatus::Read)
            ::_exit(2);
        ReplaceFileFromChunks(
            path,
            [&](const FileChunkWriter&) {
                (void)!::write(made[1], "c", 1);
                for (;;)
                    ::pause();
                return false;
            },
            ReplaceTarget::FileNamed, &held);
        ::_exit(3); // the save did not write into the file
    }
    ::close(made[1]);
    char signal = 0;
    const bool stopped = ::read(made[0], &signal, 1) == 1;
    ::close(made[0]);
    if (stopped)
        return saver;
    int status = 0;
    code = ::waitpid(saver, &status, 0) == saver && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return -1;
}

void EndSave(pid_t saver) {
    ::kill(saver, SIGKILL);
    int status = 0;
    ::waitpid(saver, &status, 0);
}

// The copy "<name>.before-save-XXXXXX" beside `path`; empty when none.
std::string SaveCopyBeside(const std::string& path) {
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string prefix = path.substr(path.rfind('/') + 1) + ".before-save-";
    for (const std::string& name : FolderNames(folder))
        if (name.rfind(prefix, 0) == 0)
            return folder + "/" + name;
    return {};
}

std::string AccessListText(const std::string& path) {
    acl_t list = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    char* text = list != nullptr ? ::acl_to_any_text(list, nullptr, ',', TEXT_ABBREVIATE) : nullptr;
    const std::string result = text != nullptr ? text : "";
    ::acl_free(text);
    ::acl_free(list);
    return result;
}

// Who of `people` reads `path`, as "reads" or "denied" each.
std::string WhoReads(const std::string& path, const std::vector<Person>& people) {
    std::string seen;
    for (const Person& person : people) {
        const int code = AsTestPerson(person, [&] {
            const int fd = ::open(path.c_str(), O_RDONLY);
            return fd >= 0 && ::close(fd) == 0;
        });
        seen += std::string(seen.empty() ? "" : ", ") + person.who + (code == 0 ? " reads" : " denied");
    }
    return seen;
}

} // namespace

// The project denies a user (a named entry u:4249:---) or its owning group
// while others may read it. The copy a member's save keeps of the old
// project names every reader with read and every denied user and group with
// nothing, so a denied user cannot read the old project through "others",
// neither while the save runs nor after it was killed.
TEST(ProjectHeldFile, TheCopyAMembersSaveKeepsKeepsTheProjectsDenials) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    constexpr gid_t nightCrew = 4251;
    const Person denied{"the denied user", 4249, {nightCrew, kEveryone}};
    const Person anyone{"another user of the site", 4248, {kEveryone}};
    struct Case {
        const char* what;
        gid_t group;      // the project's group
        const char* list; // the project's access list
        const char* copy; // the copy's
    };
    const Case cases[] = {
        {"a named user denied", kTeam, "u::rw-,u:4249:---,g::rw-,m::rw-,o::r--",
         "u::rw-,u:4246:r--,u:4249:---,g::---,g:4250:r--,m::r--,o::r--"},
        {"the owning group denied", nightCrew, "u::rw-,g::---,g:4250:rw-,m::rw-,o::r--",
         "u::rw-,u:4246:r--,g::---,g:4250:r--,g:4251:---,m::r--,o::r--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
        const std::string team = scratch.File("team");
        const std::string path = team + "/job.peng";
        std::filesystem::create_directory(team);
        ASSERT_EQ(::chown(team.c_str(), 0, kTeam), 0);
        ASSERT_EQ(::chmod(team.c_str(), 02775), 0);
        WriteWholeFile(path, ProjectBytes());
        ASSERT_EQ(::chown(path.c_str(), kColleague, c.group), 0);
        acl_t list = ::acl_from_text(c.list);
        ASSERT_EQ(::acl_set_file(path.c_str(), ACL_TYPE_ACCESS, list), 0);
        ::acl_free(list);
        ASSERT_EQ(WhoReads(path, {kOwner, denied, anyone}),
                  "the project's owner reads, the denied user denied, another user of the site reads");
        int code = 0;
        const pid_t saver = MembersSaveStoppedAfterItsCopy(kMember, path, code);
        if (saver < 0 && code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_GT(saver, 0) << "the member's save writes into the file, keeping a copy (" << code << ")";
        const std::string copy = SaveCopyBeside(path);
        ASSERT_FALSE(copy.empty());
        EXPECT_EQ(AccessListText(copy), c.copy);
        EXPECT_EQ(WhoReads(copy, {kOwner, denied, anyone}),
                  "the project's owner reads, the denied user denied, another user of the site reads")
            << "while the save runs";
        EndSave(saver);
        EXPECT_EQ(WhoReads(copy, {kOwner, denied, anyone}),
                  "the project's owner reads, the denied user denied, another user of the site reads")
            << "after the save was killed";
    }
}

// On a file system without access lists, the copy a member's save keeps
// takes the project's group and read bits: the project's owner, who reads
// the project through its group, reads the copy (while the save runs the
// owner's open sees it held and waits; after a kill the owner can read the
// copy the open names), and a user the project does not let read cannot.
TEST(ProjectHeldFile, WithoutAccessListsTheCopyTakesTheProjectsGroupAndReadBits) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a file system and act as the team's members here";
    // A member whose own group is not the team's, so the copy is made in
    // the member's group first.
    const Person member{"a member of the team", kSaver, {kSaver, kTeam}};
    const Person owner{"the project's owner", kColleague, {kColleague, kTeam}};
    const Person anyone{"another user of the site", 4248, {kEveryone}};
    int code = -1;
    const std::string seen = OnScratchDisk(
        TestFileSystem::WithoutAccessLists,
        [&](const std::string& disk) -> std::string {
            const std::string team = disk + "/team";
            const std::string path = team + "/job.peng";
            ::mkdir(team.c_str(), 0775);
            WriteWholeFile(path, ProjectBytes());
            if (::chown(team.c_str(), 0, kTeam) != 0 || ::chmod(team.c_str(), 0775) != 0 ||
                ::chown(path.c_str(), kColleague, kTeam) != 0 || ::chmod(path.c_str(), 0660) != 0)
                return "cannot arrange";
            acl_t none = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
            const bool listsKept = none != nullptr && ::acl_set_file(path.c_str(), ACL_TYPE_ACCESS, none) == 0;
            ::acl_free(none);
            if (listsKept)
                return "the file system keeps access lists";
            int saverCode = 0;
            const pid_t saver = MembersSaveStoppedAfterItsCopy(member, path, saverCode);
            if (saver < 0 && saverCode == kCannotArrange)
                ::_exit(kCannotArrange);
            if (saver < 0)
                return "the save did not write into the file (" + std::to_string(saverCode) + ")";
            const std::string copy = SaveCopyBeside(path);
            struct stat held {};
            ::stat(copy.c_str(), &held);
            char mode[8];
            std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(held.st_mode & 07777));
            std::string report = "copy group " + std::to_string(held.st_gid) + ", mode " + mode + "; " +
                                 WhoReads(copy, {owner, anyone});
            EndSave(saver);
            return report + "; after the kill " + WhoReads(copy, {owner, anyone});
        },
        code);
    if (code == kCannotArrange)
        GTEST_SKIP() << "no file system without access lists can be mounted here (needs root and mount "
                        "namespaces), or the test cannot act as another user";
    ASSERT_EQ(code, 0);
    EXPECT_EQ(seen, "copy group " + std::to_string(kTeam) +
                        ", mode 0640; the project's owner reads, another user of the site denied; after the kill "
                        "the project's owner reads, another user of the site denied");
}

// In a folder where others may rename entries, a file of the saver's own
// under the chosen name may have been moved there by anyone: a Save As onto
// it makes the project's file as new files are made there (the folder's
// group, the saver's umask), taking nothing from that file.
TEST(ProjectHeldFile, ASaveAsOntoAFileOfTheSaversOwnInASharedFolderMakesANewFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    ScratchFolder scratch;
    ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
    const std::string team = scratch.File("team");
    const std::string path = team + "/job.peng";
    std::filesystem::create_directory(team);
    ASSERT_EQ(::chown(team.c_str(), 0, kTeam), 0);
    ASSERT_EQ(::chmod(team.c_str(), 02770), 0);
    // A world-writable file of the member's, in the member's own group.
    WriteWholeFile(path, "scratch notes\r\n");
    ASSERT_EQ(::chown(path.c_str(), kSaver, kSaver), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const int code = AsTestPerson(kMember, [&] {
        ::umask(027);
        ScriptedUserInterface ui([](const std::string&) { ::_exit(90); });
        ui.ExpectSaveFileName(path);
        auto doc = StartedDocument();
        return SaveProjectAs(*doc) && ui.Pending() == 0;
    });
    if (code == kCannotArrange)
        GTEST_SKIP() << "the test cannot act as another user here";
    EXPECT_EQ(code, 0);
    struct stat saved {};
    ASSERT_EQ(::stat(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, kSaver);
    EXPECT_EQ(saved.st_gid, kTeam) << "the folder's group, as a new file there takes";
    EXPECT_EQ(saved.st_mode & 07777, 0640u) << "the saver's umask, not the old file's 0666";
    EXPECT_EQ(ReadWholeFile(path).rfind("ZAVEZA DOZUDAVIDIZ", 0), 0u);
}

// What a save that did not finish leaves beside the project, its own copy
// of the old contents, is named at the next open as what the project held;
// a file that only bears a copy's name is not. The outsider may create,
// rename and remove files in the team's folder (its list), not read the
// project. A file she plants under a copy's name is never named to the
// owner as her project's old contents, nor is one she renames over the
// copy a member's killed save left; that copy itself is named, with whose
// it is. The mark on the project alone tells that a save did not finish:
// where she removed the killed save's copy, or put her file in its place,
// the open still warns, and says the copy is gone.
TEST(ProjectHeldFile, OnlyASavesOwnCopyIsNamedAsTheProjectsOldContents) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members and an outsider here";
    const std::string old = ProjectBytes();
    enum class Told { Nothing, TheCopy, CopyGone };
    struct Case {
        const char* what;
        bool killedSave; // a member's save was killed after making its copy
        bool planted;    // the outsider's file stands under a copy's name
        bool removed;    // the outsider removed the copy
        Told told;       // what the owner's open says
    };
    const Case cases[] = {
        {"a file planted under a copy's name", false, true, false, Told::Nothing},
        {"a killed save's own copy", true, false, false, Told::TheCopy},
        {"a file renamed over a killed save's copy", true, true, false, Told::CopyGone},
        {"a killed save's copy removed", true, false, true, Told::CopyGone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TeamFolder team(old);
        acl_t folderList = ::acl_from_text("u::rwx,u:4247:rwx,g::rwx,m::rwx,o::---");
        ASSERT_EQ(::acl_set_file(team.wells.c_str(), ACL_TYPE_ACCESS, folderList), 0);
        ::acl_free(folderList);
        int code = 0;
        std::string copy = team.path + ".before-save-AbCdEf";
        if (c.killedSave) {
            const pid_t saver = MembersSaveStoppedAfterItsCopy(kMember, team.path, code);
            if (code == kCannotArrange)
                GTEST_SKIP() << "the test cannot act as another user here";
            ASSERT_GT(saver, 0) << "the member's save wrote into the file (" << code << ")";
            EndSave(saver);
            copy = SaveCopyBeside(team.path);
            ASSERT_FALSE(copy.empty());
        }
        if (c.planted || c.removed) {
            const int done = AsTestPerson(kOutsiderPerson, [&] {
                if (c.removed)
                    return ::unlink(copy.c_str()) == 0;
                const std::string mine = team.wells + "/notes";
                WriteWholeFile(mine, "the outsider's own text\r\n");
                return ::chmod(mine.c_str(), 0644) == 0 && ::rename(mine.c_str(), copy.c_str()) == 0;
            });
            if (done == kCannotArrange)
                GTEST_SKIP() << "the test cannot act as another user here";
            ASSERT_EQ(done, 0);
        }
        const std::string seen = ReportFromChildProcess(
            [&]() -> std::string {
                if (!BecomePerson(kOwner))
                    ::_exit(kCannotArrange);
                ScriptedUserInterface ui([](const std::string&) {});
                std::string text;
                std::string report = ReadCheckedProjectFile(team.path, text) ? "read" : "not read";
                for (const std::string& shown : ui.Shown())
                    report += "\n" + shown;
                return report;
            },
            code);
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        const std::string warning =
            "read\n" + kCaption + "Warning: a save of job.peng did not finish, and the project may be incomplete. ";
        EXPECT_EQ(seen, c.told == Told::TheCopy ? warning + "What the file held before that save is kept in " + copy +
                                                      " (" + UserNameOf(kSaver) + "'s copy)."
                        : c.told == Told::CopyGone
                            ? warning + "The copy of what the file held before that save is no longer beside it."
                            : std::string("read"));
    }
}

// Only a save holds a write lock on the project, as only someone who may
// write the file can take one. A reader of the project holds a flock and a
// read lock on it; an outsider who may rename entries in the team's folder
// plants a copy of her own under a save copy's name and holds it locked.
// Neither is a save: the owner's open reads the project at once, naming
// nothing (the planted file is no copy the project names as its save's),
// and the member's and the owner's saves complete.
TEST(ProjectHeldFile, NoReaderOrRenamerHoldsAnOpenOrASave) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    const Person reader{"a reader of the project", 4248, {kEveryone}};
    ScratchFolder scratch;
    ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
    const std::string team = scratch.File("team");
    const std::string path = team + "/job.peng";
    const std::string planted = path + ".before-save-AbCdEf";
    std::filesystem::create_directory(team);
    ASSERT_EQ(::chown(team.c_str(), 0, kTeam), 0);
    ASSERT_EQ(::chmod(team.c_str(), 02770), 0);
    acl_t folderList = ::acl_from_text("u::rwx,u:4247:rwx,u:4248:r-x,g::rwx,m::rwx,o::---");
    ASSERT_EQ(::acl_set_file(team.c_str(), ACL_TYPE_ACCESS, folderList), 0);
    ::acl_free(folderList);
    const std::string old = ProjectBytes();
    WriteWholeFile(path, old);
    ASSERT_EQ(::chown(path.c_str(), kColleague, kTeam), 0);
    acl_t fileList = ::acl_from_text("u::rw-,u:4248:r--,g::rw-,m::rw-,o::---");
    ASSERT_EQ(::acl_set_file(path.c_str(), ACL_TYPE_ACCESS, fileList), 0);
    ::acl_free(fileList);

    // The holders keep their locks until the test closes `release`.
    int holding[2];
    int release[2];
    ASSERT_EQ(::pipe(holding), 0);
    ASSERT_EQ(::pipe(release), 0);
    const auto holdUntilReleased = [&](const Person& person, const std::function<bool()>& lock) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(holding[0]);
            ::close(release[1]);
            if (!BecomePerson(person))
                ::_exit(kCannotArrange);
            if (!lock())
                ::_exit(4);
            char signal = 'h';
            (void)!::write(holding[1], &signal, 1);
            (void)!::read(release[0], &signal, 1);
            ::_exit(0);
        }
        return child;
    };
    const pid_t readerHolds = holdUntilReleased(reader, [&] {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0 || ::flock(fd, LOCK_SH) != 0)
            return false;
        struct flock lock {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
    });
    const pid_t outsiderHolds = holdUntilReleased(kOutsiderPerson, [&] {
        const int fd = ::open(planted.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        return fd >= 0 && ::write(fd, "x", 1) == 1 && ::flock(fd, LOCK_EX) == 0;
    });
    ::close(holding[1]);
    ::close(release[0]);
    char signal = 0;
    const bool held = ::read(holding[0], &signal, 1) == 1 && ::read(holding[0], &signal, 1) == 1;

    int opened = -1;
    const std::string seen = ReportFromChildProcess(
        [&]() -> std::string {
            if (!BecomePerson(kOwner))
                ::_exit(kCannotArrange);
            ScriptedUserInterface ui([](const std::string&) {});
            std::string text;
            std::string report = ReadCheckedProjectFile(path, text) && text == FileBytesToUtf8(old) ? "read" : "not read";
            for (const std::string& shown : ui.Shown())
                report += "\n" + shown;
            return report;
        },
        opened);
    const auto saveAs = [&](const Person& person, const std::string& bytes) {
        return AsTestPerson(person, [&] {
            HeldFile file;
            std::string read;
            return ReadRegularFile(path, read, 1 << 20, {}, nullptr, &file) == FileReadStatus::Read &&
                   ReplaceFileContents(path, bytes, &file);
        });
    };
    const int membersSave = saveAs(kMember, "the member's project\r\n");
    const std::string membersBytes = ReadWholeFile(path);
    const int ownersSave = saveAs(kOwner, "the owner's project\r\n");
    ::close(release[1]);
    ::close(holding[0]);
    int readerStatus = 0;
    int outsiderStatus = 0;
    ::waitpid(readerHolds, &readerStatus, 0);
    ::waitpid(outsiderHolds, &outsiderStatus, 0);
    if (opened == kCannotArrange || membersSave == kCannotArrange ||
        (WIFEXITED(readerStatus) && WEXITSTATUS(readerStatus) == kCannotArrange) ||
        (WIFEXITED(outsiderStatus) && WEXITSTATUS(outsiderStatus) == kCannotArrange))
        GTEST_SKIP() << "the test cannot act as another user here";
    ASSERT_TRUE(held) << "the reader and the outsider hold their locks";
    EXPECT_EQ(seen, "read");
    EXPECT_EQ(membersSave, 0) << "a reader's locks hold no save";
    EXPECT_EQ(membersBytes, "the member's project\r\n");
    EXPECT_EQ(ownersSave, 0);
    EXPECT_EQ(ReadWholeFile(path), "the owner's project\r\n");
}
