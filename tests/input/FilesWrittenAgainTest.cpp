// Every file the program writes more than once is held from the first time
// it is written or read, as an open project is: an exported results table,
// exported drilling data (a delimited table and a workbook) and the fluids
// library. Tried as the well team's users would, each in a process of its
// own: a user's copy of the program writes the file (or reads the library),
// someone who may rename entries where it stands puts something else in its
// place, and the program writes it again. The second write goes nowhere
// but into the folder and file held: it writes nothing into what was put
// there, takes nothing from it, and says what stands there and whose.
#include "base/FileSave.h"
#include "charts/ResultsTableContent.h"
#include "input/DrillingDataFiles.h"
#include "input/FluidCatalogFile.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <acl/libacl.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr gid_t kTeam = 4250;     // the well team's group
constexpr gid_t kEveryone = 4260; // every user of the site
constexpr uid_t kOutsider = 4247; // a user of the site, not of the team

const TestPerson kOwner{"the team folder's owner", kColleague, {kTeam, kEveryone}};
const TestPerson kMember{"a member of the team", kSaver, {kTeam, kEveryone}};
const TestPerson kOutsiderPerson{"an outsider", kOutsider, {kEveryone}};

// One of the program's files that it writes again, and how the program
// first comes to it: by writing it, or by reading it (the library, which is
// there before the program starts).
struct WrittenFile {
    const char* what;
    const char* name;
    bool readFirst;
    std::function<bool(const std::string& path)> write;
};

bool ExportResults(const std::string& path) {
    GridModel grid(2, 2, 1, 0);
    grid.SetTextMatrix(0, 0, "Depth");
    grid.SetTextMatrix(0, 1, "Hookload");
    grid.SetTextMatrix(1, 0, "1000");
    grid.SetTextMatrix(1, 1, "120");
    return ExportResultsTableText(grid, path);
}

const TextRows kDrillingData{{"Depth", "ROP"}, {"1000", "55"}};

const std::vector<WrittenFile>& WrittenFiles() {
    static const std::vector<WrittenFile> files{
        {"an exported results table", "results.txt", false, ExportResults},
        {"drilling data exported as CSV", "data.csv", false,
         [](const std::string& path) { return WriteDrillingDataFile(3, kDrillingData, path); }},
        {"drilling data exported as a workbook", "data.xlsx", false,
         [](const std::string& path) { return WriteDrillingDataFile(4, kDrillingData, path); }},
        {"the fluids library", "fluids.txt", true,
         [](const std::string& path) { return WriteFluidCatalogLines(path, {"Water\t8.33\t", "Brine\t10.0\t"}); }},
    };
    return files;
}

const std::string kCaption = "Zaveza Dozudavidiz: ";

// The library as it stands before the program reads it.
const std::string kLibrary = "Water\t8.33\t\r\n";

// How many other files the program writes, with 1,024 descriptors, to go
// past the number of paths it holds (an eighth of its descriptors: 128).
constexpr int kPastTheHeldPaths = 200;

// A user's copy of the program in a child process (umask 002): it comes to
// the file first (reads the library or writes the file), where `crowd` is
// given writes kPastTheHeldPaths other tables there with 1,024 descriptors,
// tells the test, waits to be told to go on, writes it again and reports
// the second write's result and every message it showed.
PausingChild::Body WritesTwice(const TestPerson& person, const WrittenFile& file, const std::string& path,
                               const std::string& crowd = {}) {
    return [&person, &file, path, crowd](const std::function<void(bool)>& pause) {
        if (!BecomePerson(person))
            ::_exit(kCannotArrange);
        ::umask(002);
        ScriptedUserInterface ui([](const std::string&) {});
        std::vector<std::string> lines;
        bool came = file.readFirst ? ReadFluidCatalogLines(path, lines) : file.write(path);
        const rlimit descriptors{1024, 1024};
        if (!crowd.empty())
            came = came && ::setrlimit(RLIMIT_NOFILE, &descriptors) == 0;
        for (int n = 0; !crowd.empty() && n < kPastTheHeldPaths; ++n)
            came = came && ReplaceFileContents(crowd + "/table-" + std::to_string(n) + ".txt", "Depth\r\n");
        pause(came);
        std::string seen = file.write(path) ? "written again" : "not written again";
        for (const std::string& shown : ui.Shown())
            seen += "\n" + shown;
        return seen;
    };
}

// The library, there before the program starts: the owner's, the team's, 0660.
bool PutLibrary(const std::string& path) {
    WriteWholeFile(path, kLibrary);
    return ::chown(path.c_str(), kColleague, kTeam) == 0 && ::chmod(path.c_str(), 0660) == 0;
}

} // namespace

// A department folder "common" (2775: every user of the site may rename
// entries there) holds the team's folder "wells" (the owner's, the team's,
// 2770). After the program wrote the file there (or read the library), the
// outsider renames "wells" away and makes an empty folder of her own under
// its name, whose default access list would give her read and write on
// every file made in it. The second write makes nothing in her folder and
// names it and her; the file in the team's folder is as the first write
// (or the library as it was) left it. So too where the program wrote 200
// other tables meanwhile, more paths than it holds with 1,024 descriptors:
// the path it let go keeps its folder's identity.
TEST(FilesWrittenAgain, AFolderPutInThePlaceOfTheFilesFolderReceivesNothing) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members and an outsider here";
    for (const WrittenFile& file : WrittenFiles()) {
        for (const bool pastTheHeldPaths : {false, true}) {
            for (const TestPerson* writer : {&kOwner, &kMember}) {
                SCOPED_TRACE(std::string(file.what) + ", written by " + writer->who +
                             (pastTheHeldPaths ? ", past the paths held" : ""));
                ScratchFolder scratch;
                ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
                const std::string common = scratch.File("common");
                const std::string wells = common + "/wells";
                const std::string away = common + "/wells-away";
                const std::string path = wells + "/" + file.name;
                std::filesystem::create_directories(wells);
                ASSERT_EQ(::chown(common.c_str(), 0, kEveryone), 0);
                ASSERT_EQ(::chmod(common.c_str(), 02775), 0);
                ASSERT_EQ(::chown(wells.c_str(), kColleague, kTeam), 0);
                ASSERT_EQ(::chmod(wells.c_str(), 02770), 0);
                if (file.readFirst) {
                    ASSERT_TRUE(PutLibrary(path));
                }

                const std::string crowd = pastTheHeldPaths ? scratch.File("tables") : std::string();
                if (pastTheHeldPaths) {
                    std::filesystem::create_directory(crowd);
                    ASSERT_EQ(::chown(crowd.c_str(), writer->uid, writer->groups.front()), 0);
                }
                PausingChild program(WritesTwice(*writer, file, path, crowd));
                const bool ready = program.Ready();
                const std::string first = ReadWholeFile(path);
                const int moved = AsTestPerson(kOutsiderPerson, [&] {
                    if (::rename(wells.c_str(), away.c_str()) != 0)
                        return false;
                    ::umask(0);
                    if (::mkdir(wells.c_str(), 0777) != 0)
                        return false;
                    acl_t inherited = ::acl_from_text("u::rwx,u:4247:rw-,g::---,m::rwx,o::---");
                    const bool set =
                        inherited != nullptr && ::acl_set_file(wells.c_str(), ACL_TYPE_DEFAULT, inherited) == 0;
                    ::acl_free(inherited);
                    return set;
                });
                const std::string seen = program.GoOnAndReport();
                if (program.code == kCannotArrange || moved == kCannotArrange)
                    GTEST_SKIP() << "the test cannot act as another user here";
                ASSERT_TRUE(ready);
                ASSERT_FALSE(first.empty());
                ASSERT_EQ(moved, 0) << "the outsider may rename entries in common";
                EXPECT_EQ(seen, "not written again\n" + kCaption + wells + " is not the folder the file was opened from: a folder of " +
                                    UserNameOf(kOutsider) +
                                    "'s stands under that name now, put there by someone who may rename entries in "
                                    "the folder above it. Nothing was written there, and the file was not saved. Use "
                                    "Save As to choose a file.");
                EXPECT_EQ(FolderNames(wells), std::vector<std::string>{}) << "nothing made in the outsider's folder";
                EXPECT_EQ(ReadWholeFile(away + "/" + file.name), first);
            }
        }
    }
}

// ext4 gives a freed inode number to the next new file at once. After the
// program wrote the file (or read the library), the outsider, who may
// rename and remove entries in the team's folder but not read them, removes
// it; the owner's other copy of the program writes another file there
// (0664), which would take the freed number; the outsider renames that
// file to the first one's name. As the first file is held, its number is
// never freed: the second write takes the file under the name for nothing
// of its own, writes nothing into it and gives nothing of it to its file.
TEST(FilesWrittenAgain, AFileGivenTheWrittenFilesInodeNumberIsNotTheFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a file system and act as the team's members here";
    const std::string others = "the owner's other file\r\n";
    for (const WrittenFile& file : WrittenFiles()) {
        SCOPED_TRACE(file.what);
        int code = -1;
        const std::string seen = OnScratchDisk(
            TestFileSystem::SmallExt4,
            [&](const std::string& disk) -> std::string {
                const std::string team = disk + "/team";
                const std::string path = team + "/" + file.name;
                const std::string other = team + "/other.txt";
                if (!MakeFolderAnOutsiderMayEmpty(team, kColleague, kTeam, kOutsider) ||
                    (file.readFirst && !PutLibrary(path)))
                    return "cannot arrange";
                PausingChild program(WritesTwice(kOwner, file, path));
                if (!program.Ready()) {
                    program.GoOnAndReport();
                    if (program.code == kCannotArrange)
                        ::_exit(kCannotArrange);
                    return "not ready";
                }
                // The owner's other copy of the program makes a file of its own.
                const std::string steps = PutNextFileInThePlaceOf(
                    path, other, [](const std::function<bool()>& action) { return AsTestPerson(kOutsiderPerson, action); },
                    [](const std::function<bool()>& action) { return AsTestPerson(kOwner, action); },
                    [&] {
                        ::umask(002);
                        const int fd = ::open(other.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                        const bool written =
                            fd >= 0 && ::write(fd, others.data(), others.size()) == static_cast<ssize_t>(others.size());
                        return ::close(fd) == 0 && written;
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
        EXPECT_EQ(seen, "not written again\n" + kCaption + "<path> is not the file that was opened: a file of yours stands under "
                        "that name now, put there by someone who may rename files in its folder. Nothing was "
                        "written to it, and the file was not saved. Use Save As to choose a file.\nthe owner's "
                        "file as it was, owner " +
                            std::to_string(kColleague) + ", group " + std::to_string(kTeam) + ", mode 0664");
    }
}
