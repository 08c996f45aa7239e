#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/SaveMessages.h"
#include "base/TextFiles.h"

#include "platform/ui/ScriptedUserInterface.h"
#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <acl/libacl.h>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <sched.h>
#include <sys/acl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

TEST(TextFiles, ResultsFileCountsHeadingsAndNonBlankLines) {
    ScratchFolder folder;
    const std::string path = folder.File("SPP_Results0.txt");
    // Five headings, three data lines with blank lines between and after.
    WriteWholeFile(path, "MD (ft)\tSPP (psi)\tECD (ppg)\t\tAV\tBit\t\r\n"
                         "100\t250.5\t10.2\t\t80\t1\t\r\n"
                         "\r\n"
                         "200\t260.5\t10.3\t\t81\t1\t\r\n"
                         " \t \r\n"
                         "300\t270.5\t10.4\t\t82\t1\t\r\n"
                         "\r\n");
    TextRows table{{"old"}};
    int rows = -1, columns = -1;
    ReadResultsFile(path, table, rows, columns);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(columns, 5);
    ASSERT_EQ(table.size(), 5u); // the blank end of the file stands after the counted rows
    EXPECT_EQ(table[0][1], "SPP (psi)");
    EXPECT_EQ(table[2][0], "200");
    EXPECT_EQ(table[3], (std::vector<std::string>{"300", "270.5", "10.4", "", "82", "1", ""}));
    EXPECT_EQ(table[4], std::vector<std::string>{""});
}

TEST(TextFiles, MissingResultsFileIsToldAndGivesNothing) {
    // No file means no run: the engineer is told to calculate, not that
    // another program holds it.
    TestUserInterface ui;
    ui.ExpectMessage("No results: press Calculate first", IDOK, kProductCaption);
    ScratchFolder folder;
    TextRows table{{"old"}};
    int rows = 7, columns = 7;
    ReadResultsFile(folder.File("none.txt"), table, rows, columns);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(columns, 0);
    EXPECT_TRUE(table.empty());
}

TEST(TextFiles, ResultsFileKeepsTheFirstCellsOfALineAndMayStaySilent) {
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string path = folder.File("TND_HL_Results0.txt");
    std::string heading, values;
    for (int c = 0; c < 60; ++c) {
        heading += "H" + std::to_string(c) + "\t";
        values += std::to_string(c) + "\t";
    }
    WriteWholeFile(path, heading + "\r\n" + values + "\r\n");
    TextRows table;
    int rows = 0, columns = 0;
    ReadResultsFile(path, table, rows, columns, 50);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 50);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].size(), 50u);
    EXPECT_EQ(table[1][49], "49");

    // Told not to report, a missing file shows nothing.
    ReadResultsFile(folder.File("none.txt"), table, rows, columns, 50, false);
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(ui.Shown().empty());
}

TEST(TextFiles, ReadersTakeUtf8OrWindows1252AndEitherLineEnd) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"Windows-1252, CRLF", "Field\tB (\xB5T)\r\n1\t2\r\n"},
        {"UTF-8, LF", "Field\tB (\xC2\xB5T)\n1\t2\n"},
        {"UTF-8 with mark, CRLF, no final line end", "\xEF\xBB\xBF" "Field\tB (\xC2\xB5T)\r\n1\t2"},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.File("in.txt");
        WriteWholeFile(path, c.bytes);
        const TextRows expected = {{"Field", "B (\xC2\xB5T)"}, {"1", "2"}};
        EXPECT_EQ(ReadTabbedTextFile(path), expected) << c.what;
        TextRows results;
        int rows = 0, columns = 0;
        ReadResultsFile(path, results, rows, columns);
        EXPECT_EQ(results, expected) << c.what;
        EXPECT_EQ(rows, 2) << c.what;
        EXPECT_EQ(columns, 2) << c.what;
    }
}

TEST(TextFiles, WrittenTablesAreWindowsTextThatReadsBackAsWritten) {
    ScratchFolder folder;
    const std::string path = folder.File("out.txt");
    const TextRows table = {{"1", "2"}, {}, {"B (\xC2\xB5T)", "\xE2\x82\xAC", "\xCE\xA9"}};
    ASSERT_TRUE(WriteTabbedFile(table, path));
    EXPECT_EQ(ReadWholeFile(path), "1\t2\t\r\n\r\nB (\xB5T)\t\x80\t?\t\r\n");
}

TEST(TextFiles, CellsCannotBreakTheirRow) {
    ScratchFolder folder;
    const std::string path = folder.File("out.txt");
    ASSERT_TRUE(WriteTabbedFile({{"two\r\nlines", "tab\there"}, {"#####"}}, path));
    EXPECT_EQ(ReadWholeFile(path), "two  lines\ttab here\t\r\n#####\t\r\n");
    ASSERT_TRUE(WriteDelimitedFile({{"#####"}, {"a b", "c"}}, path, ""));
    EXPECT_EQ(ReadWholeFile(path), "##### \r\na bc\r\n");
    ASSERT_TRUE(WriteDelimitedFile({{"1,5", "x\ty"}}, path, ","));
    // A comma file quotes the cell that holds a comma, as spreadsheets do.
    EXPECT_EQ(ReadWholeFile(path), "\"1,5\",x\ty,\r\n");
}

TEST(TextFiles, AFailedWriteIsToldAndKeepsTheOldFile) {
    TestUserInterface ui;
    ui.ExpectMessage("Error: Could not open file", IDOK, kProductCaption);
    ScratchFolder folder;
    EXPECT_FALSE(WriteTabbedFile({{"1"}}, folder.File("no folder/out.txt")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("no folder")));

    const std::string path = folder.File("kept.txt");
    WriteWholeFile(path, "old\r\n");
    ASSERT_TRUE(WriteTabbedFile({{"new"}}, path));
    EXPECT_EQ(ReadWholeFile(path), "new\t\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no partial file left";
}

TEST(TextFiles, TabbedReaderDropsShortRows) {
    ScratchFolder folder;
    const std::string path = folder.File("surveys.txt");
    WriteWholeFile(path, "Survey listing\r\n\tMD\tInc\t\tAzi\r\n  100.0   1.50  45.0\r\n\r\nsingle\r\n");
    EXPECT_EQ(ReadTabbedTextFile(path), (TextRows{{"MD", "Inc", "", "Azi"}}));
    EXPECT_TRUE(ReadTabbedTextFile(folder.File("missing.txt")).empty());
}

TEST(TextFiles, ListFilesByMaskEndsWithOneEmptyEntry) {
    ScratchFolder folder;
    const std::string path = folder.Path().string() + "/";
    std::vector<std::string> names{"old"};
    ListFilesByMask(names, "*.txt", path);
    EXPECT_EQ(names, std::vector<std::string>{""});

    WriteWholeFile(folder.File("b.txt"), "");
    WriteWholeFile(folder.File("A.TXT"), "");
    WriteWholeFile(folder.File("c.xls"), "");
    WriteWholeFile(folder.File("README"), "");
    std::filesystem::create_directory(folder.File("sub"));
    ListFilesByMask(names, "*.txt", path);
    EXPECT_EQ(names, (std::vector<std::string>{"A.TXT", "b.txt", ""}));
    ListFilesByMask(names, "*.*", path);
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "A.TXT", "README", "b.txt", "c.xls", "sub", ""}));
    ListFilesByMask(names, "*.*", folder.File("missing") + "/");
    EXPECT_EQ(names, std::vector<std::string>{""});
}

TEST(TextFiles, AFolderGivenAsAFileIsAFileThatCannotBeRead) {
    ScratchFolder folder;
    const std::string path = folder.Path().string();
    EXPECT_TRUE(ReadTabbedTextFile(path).empty());
    TestUserInterface ui;
    ui.ExpectMessage("Error: No data generated or results file open in another program");
    TextRows table;
    int rows = 1, columns = 1;
    ReadResultsFile(path, table, rows, columns);
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(table.empty());
}

namespace {

// The bytes this thread has taken in through read(2) so far, as the kernel
// counts them ("rchar"); reading the count itself adds a line or two.
long long BytesReadByThisThread() {
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

} // namespace

// Only a regular file is read, never past the limit, and a refused first line
// ends the read before the rest: a device, a pipe or a folder given as a file
// is never read (so cannot grow without bound) and never waits. The work is
// counted, not timed: the bytes the reading thread took in, and whether it
// ever held the pipe open (a writer opened without waiting finds a reader
// that waits there for a writer, and lets it go on, so a reader that would
// block fails the test instead of hanging it).
TEST(TextFiles, RegularFileReaderRefusesDevicesPipesAndOversizedFiles) {
    ScratchFolder folder;
    WriteWholeFile(folder.File("ten.txt"), "HEAD\r\n56789");
    ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0600), 0);
    const auto headIs = [](const char* expected) {
        return [expected](const std::string& firstLine) { return firstLine == expected; };
    };
    const struct {
        const char* what;
        std::string path;
        size_t limit;
        std::function<bool(const std::string&)> firstLine;
        FileReadStatus status;
        std::string bytes;
        long long mostBytesRead; // the file's 11 bytes come in one read(2), refused or not
    } cases[] = {
        {"whole file", folder.File("ten.txt"), 11, {}, FileReadStatus::Read, "HEAD\r\n56789", 11},
        {"first line accepted without its CR", folder.File("ten.txt"), 11, headIs("HEAD"), FileReadStatus::Read,
         "HEAD\r\n56789", 11},
        {"first line refused", folder.File("ten.txt"), 11, headIs("OTHER"), FileReadStatus::Rejected, "", 11},
        {"one byte over the limit", folder.File("ten.txt"), 10, {}, FileReadStatus::TooLarge, "", 0},
        {"endless device", "/dev/zero", 1 << 20, {}, FileReadStatus::NotARegularFile, "", 0},
        {"pipe without a writer", folder.File("pipe"), 1 << 20, {}, FileReadStatus::NotARegularFile, "", 0},
        {"folder", folder.Path().string(), 1 << 20, {}, FileReadStatus::NotARegularFile, "", 0},
        {"missing", folder.File("missing.txt"), 1 << 20, {}, FileReadStatus::CannotOpen, "", 0},
    };
    // What reading the count adds to it: a line or two of /proc.
    const long long countersOwnRead = 1024;
    for (const auto& c : cases) {
        std::string bytes = "old";
        int error = -1;
        FileReadStatus status = FileReadStatus::ReadFailed;
        long long bytesRead = -1;
        std::atomic<bool> finished{false};
        std::thread reader([&] {
            const long long before = BytesReadByThisThread();
            status = ReadRegularFile(c.path, bytes, c.limit, c.firstLine, &error);
            bytesRead = BytesReadByThisThread() - before;
            finished = true;
        });
        bool pipeHeld = false;
        while (!finished) {
            const int writer = open(folder.File("pipe").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                pipeHeld = true;
                close(writer);
            }
            std::this_thread::yield();
        }
        reader.join();
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_FALSE(pipeHeld) << c.what;
        EXPECT_GE(bytesRead, 0) << c.what;
        EXPECT_LE(bytesRead, c.mostBytesRead + countersOwnRead) << c.what;
        EXPECT_EQ(bytes, c.bytes) << c.what;
        EXPECT_EQ(error, c.status == FileReadStatus::CannotOpen ? ENOENT : 0) << c.what;
    }

    // A first line is judged once 64 KiB came without a line end.
    WriteWholeFile(folder.File("long.txt"), std::string(200000, 'x'));
    size_t seen = 0;
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(folder.File("long.txt"), bytes, 1 << 20,
                              [&seen](const std::string& line) { seen = line.size(); return true; }),
              FileReadStatus::Read);
    EXPECT_EQ(seen, 65536u);
    EXPECT_EQ(bytes.size(), 200000u);
}

// A save killed between writing and renaming leaves "<name>.partialXXXXXX";
// the next save of the same file clears it, and nothing else.
TEST(TextFiles, ReplacingAFileRemovesItsOwnLeftoversOnly) {
    ScratchFolder folder;
    const std::string target = folder.File("A.peng");
    for (const char* name : {"A.peng.partialAb12Cd", "A.peng.partialZZ9zz9", "A.peng.partial12345",
                             "B.peng.partialAb12Cd", "A.peng.partialAb12Cd.txt", "A.peng.partial.bak"})
        WriteWholeFile(folder.File(name), "left over");
    std::filesystem::create_directory(folder.File("A.peng.partialFolder"));
    ASSERT_TRUE(ReplaceFileContents(target, "new"));
    EXPECT_EQ(ReadWholeFile(target), "new");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.peng", "A.peng.partial.bak", "A.peng.partial12345",
                                               "A.peng.partialAb12Cd.txt", "A.peng.partialFolder",
                                               "B.peng.partialAb12Cd"}));
}

TEST(TextFiles, ChunkedReplacementKeepsTheOldFileWhenAbandoned) {
    ScratchFolder folder;
    const std::string target = folder.File("big.bin");
    WriteWholeFile(target, "old");
    EXPECT_FALSE(ReplaceFileFromChunks(target, [](const FileChunkWriter& write) {
        return write("part", 4) && false;
    }));
    EXPECT_EQ(ReadWholeFile(target), "old");
    EXPECT_TRUE(ReplaceFileFromChunks(target, [](const FileChunkWriter& write) {
        return write("one ", 4) && write("two", 3);
    }));
    EXPECT_EQ(ReadWholeFile(target), "one two");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// A save respects the file it replaces: its permissions stay (a private
// file stays private), a file without write permission is left alone, and a
// link keeps pointing at the file that takes the new text.
TEST(TextFiles, ReplacementKeepsTheModeAndRefusesAReadOnlyFile) {
    const struct {
        std::filesystem::perms mode;
        bool replaced;
    } cases[] = {
        {std::filesystem::perms(0600), true},
        {std::filesystem::perms(0640), true},
        {std::filesystem::perms(0755), true},
        {std::filesystem::perms(0444), false},
        {std::filesystem::perms(0400), false},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string target = folder.File("well.peng");
        WriteWholeFile(target, "old");
        std::filesystem::permissions(target, c.mode);
        EXPECT_EQ(ReplaceFileContents(target, "new"), c.replaced) << static_cast<int>(c.mode);
        EXPECT_EQ(ReadWholeFile(target), c.replaced ? "new" : "old") << static_cast<int>(c.mode);
        EXPECT_EQ(std::filesystem::status(target).permissions(), c.mode) << static_cast<int>(c.mode);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

TEST(TextFiles, ReplacementThroughALinkReplacesTheFileItNames) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.File("real"));
    const std::string real = folder.File("real/real.peng");
    WriteWholeFile(real, "old");
    std::filesystem::permissions(real, std::filesystem::perms(0600));
    // A relative link to a relative link, as "ln -s" leaves them.
    std::filesystem::create_symlink("real/real.peng", folder.File("middle.peng"));
    std::filesystem::create_symlink("middle.peng", folder.File("link.peng"));
    ASSERT_TRUE(ReplaceFileContents(folder.File("link.peng"), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.peng")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("middle.peng")));
    EXPECT_EQ(ReadWholeFile(real), "new");
    EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0600));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("real")), {}), 1);

    // A link to a file not there yet makes that file.
    std::filesystem::create_symlink("real/later.peng", folder.File("later.peng"));
    ASSERT_TRUE(ReplaceFileContents(folder.File("later.peng"), "first"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("later.peng")));
    EXPECT_EQ(ReadWholeFile(folder.File("real/later.peng")), "first");
}

// The table reading rule on the layouts engines and users leave behind.
TEST(TextFiles, ResultsFileReadingRule) {
    std::string wide;
    for (int i = 0; i < 60; ++i)
        wide += "H" + std::to_string(i) + "\t";
    const struct {
        const char* what;
        std::string bytes;
        int rows, columns;
        int lastCellCount; // cells kept in the last counted row
        std::string lastFirstCell;
        double deepest;
    } cases[] = {
        {"heading only", "MD (ft)\tLoad (klbs)\t\r\n", 1, 2, 3, "MD (ft)", 0.0},
        {"blank lines before, between, after", "\r\n \t\r\nMD\tA\t\r\n\r\n100\t1\t\r\n\t\r\n50\t2\t\r\n\r\n\r\n", 3, 2, 3,
         "50", 100.0},
        {"last line without LF", "MD\tA\n100\t1\n200\t2", 3, 2, 2, "200", 200.0},
        {"CRLF kept out of the cells", "MD\tA\r\n300\t1\r\n", 2, 2, 2, "300", 300.0},
        {"over 50 cells", wide + "\r\n" + wide + "\r\n", 2, 50, 50, "H0", 0.0},
        {"a gap in the headings", "MD\tA\t\tC\tD\t\r\n1\t2\t3\t4\t5\t\r\n", 2, 4, 6, "1", 1.0},
        {"-999.25 kept as text", "MD\tA\r\n-999.25\t-999.25\r\n", 2, 2, 2, "-999.25", 0.0},
        {"empty file", "", 0, 0, -1, "", -999999.0},
    };
    for (const auto& c : cases) {
        TestUserInterface ui; // no message for any of them
        ScratchFolder folder;
        const std::string path = folder.File("TND_HL_Results0.txt");
        WriteWholeFile(path, c.bytes);
        TextRows table;
        int rows = -1, columns = -1;
        double deepest = 0.0;
        EXPECT_TRUE(ReadResultsFile(path, table, rows, columns, kResultsFileCells, true, &deepest)) << c.what;
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(columns, c.columns) << c.what;
        EXPECT_DOUBLE_EQ(deepest, c.deepest) << c.what;
        for (const std::vector<std::string>& row : table)
            EXPECT_LE(row.size(), 50u) << c.what;
        if (c.lastCellCount < 0) {
            EXPECT_TRUE(table.empty()) << c.what;
            continue;
        }
        const int last = std::max(rows - 1, 0);
        ASSERT_GT(table.size(), static_cast<size_t>(last)) << c.what;
        EXPECT_EQ(table[static_cast<size_t>(last)].size(), static_cast<size_t>(c.lastCellCount)) << c.what;
        EXPECT_EQ(TextRowsCell(table, last, 0), c.lastFirstCell) << c.what;
    }
}

namespace {

// The access-control list of `path` in its short form
// ("u::rw-,u:4250:r--,g::rw-,m::rw-,o::---"); empty where it cannot be read.
std::string AccessListText(const std::string& path) {
    acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (acl == nullptr)
        return {};
    char* text = ::acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE);
    std::string shown = text != nullptr ? text : "";
    ::acl_free(text);
    ::acl_free(acl);
    return shown;
}

constexpr gid_t kTeam = 4250;

// The well team's folder "team" in `scratch`: root's, the team's group may
// write it (its files take the group), no sticky bit. Empty where it cannot
// be made so.
std::string TeamFolder(const ScratchFolder& scratch) {
    const std::string team = scratch.File("team");
    std::filesystem::create_directory(team);
    const bool made = ::chmod(scratch.Path().c_str(), 0755) == 0 && ::chown(team.c_str(), 0, kTeam) == 0 &&
                      ::chmod(team.c_str(), 02770) == 0;
    return made ? team : std::string();
}

bool SetAccessList(const std::string& path, acl_type_t type, const char* text) {
    acl_t acl = ::acl_from_text(text);
    const bool set = acl != nullptr && ::acl_set_file(path.c_str(), type, acl) == 0;
    if (acl != nullptr)
        ::acl_free(acl);
    return set;
}

} // namespace

// The team's folder gives the contractor (47804) read and write on every new
// file through its default list. The owner took him off one project (its list
// is only its mode's now); a member's save must not hand his access back:
// the saved file has exactly the list the old one had, the minimal one here,
// or the project's own named entries where it had them. A project saved for
// the first time takes the folder's default as the system gives a new file:
// the default list with its owner, mask and other entries cut to the mode
// the file is made with, 0666 (acl(5), object creation):
// u::rwx & rw- = rw-, m::rwx & rw- = rw-, o::--- & rw- = ---; the named entry
// and the group entry as the default has them.
TEST(TextFiles, AReplacedFileKeepsExactlyItsOwnAccessList) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    struct Case {
        const char* what;
        const char* oldList; // nullptr: no file there before
        const char* expected;
    };
    const Case cases[] = {
        {"no list of its own", "u::rw-,g::rw-,o::---", "u::rw-,g::rw-,o::---"},
        {"a list of its own", "u::rw-,u:4251:r--,g::rw-,m::rw-,o::---", "u::rw-,u:4251:r--,g::rw-,m::rw-,o::---"},
        {"a new project", nullptr, "u::rw-,u:47804:rw-,g::r-x,m::rw-,o::---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string team = TeamFolder(scratch);
        ASSERT_FALSE(team.empty());
        if (!SetAccessList(team, ACL_TYPE_DEFAULT, "u::rwx,u:47804:rw-,g::r-x,m::rwx,o::---"))
            GTEST_SKIP() << "the file system takes no access-control lists";
        const std::string path = team + "/job.peng";
        if (c.oldList != nullptr) {
            WriteWholeFile(path, "the owner's project");
            ASSERT_EQ(::chown(path.c_str(), kColleague, kTeam), 0);
            ASSERT_TRUE(SetAccessList(path, ACL_TYPE_ACCESS, c.oldList));
            ASSERT_EQ(AccessListText(path), c.oldList) << "the list the owner left";
        }
        const int code = InChildProcess([&path] {
            const gid_t groups[] = {kTeam};
            if (::setgroups(1, groups) != 0 || ::setgid(kSaver) != 0 || ::setuid(kSaver) != 0)
                return kCannotArrange;
            std::string opened; // the member opens the project first, as the program does
            ReadRegularFile(path, opened, 1u << 20);
            return ReplaceFileContents(path, "the member's save") ? 0 : 10;
        });
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(code, 0);
        EXPECT_EQ(ReadWholeFile(path), "the member's save");
        EXPECT_EQ(AccessListText(path), c.expected);
    }
}

// Two members save one project at the same moment: the first save's file is
// still being written when the second save starts. The second save must not
// take the first one's "job.peng.partialXXXXXX" for a leftover of a killed
// save: both complete, and the project holds the text of the save renamed
// last (the first, let go after the second was done). Nothing else is left
// in the folder. Acted out by two members of the team (the folder lets
// either remove the other's files: group write, no sticky bit) and by one
// member's two copies of the program.
TEST(TextFiles, TwoSavesOfOneProjectAtOnceBothComplete) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    struct Case {
        const char* what;
        uid_t second; // who saves while the first save writes
    };
    for (const Case& c : {Case{"two members", kColleague}, Case{"one member's two copies", kSaver}}) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string team = TeamFolder(scratch);
        ASSERT_FALSE(team.empty());
        const std::string path = team + "/job.peng";
        WriteWholeFile(path, "the project before");
        ASSERT_EQ(::chown(path.c_str(), kSaver, kTeam), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
        int begun[2];
        int goOn[2];
        ASSERT_EQ(::pipe(begun), 0);
        ASSERT_EQ(::pipe(goOn), 0);
        const auto asMember = [](uid_t member) {
            const gid_t groups[] = {kTeam};
            return ::setgroups(1, groups) == 0 && ::setgid(member) == 0 && ::setuid(member) == 0;
        };
        std::fflush(nullptr);
        const pid_t first = ::fork();
        if (first == 0) {
            ::close(begun[0]);
            ::close(goOn[1]);
            if (!asMember(kSaver))
                ::_exit(kCannotArrange);
            const bool saved = ReplaceFileFromChunks(path, [&](const FileChunkWriter& write) {
                char signal = 'w';
                // Half written; the other save runs now.
                const bool half = write("the first ", 10) && ::write(begun[1], &signal, 1) == 1;
                return half && ::read(goOn[0], &signal, 1) == 1 && write("save", 4);
            });
            ::_exit(saved ? 0 : 10);
        }
        ::close(begun[1]);
        ::close(goOn[0]);
        char signal = 0;
        const bool writing = ::read(begun[0], &signal, 1) == 1;
        const std::vector<std::string> whileWriting = FolderNames(team);
        const int second = InChildProcess([&] {
            if (!asMember(c.second))
                return kCannotArrange;
            std::string opened;
            if (ReadRegularFile(path, opened, 1u << 20) != FileReadStatus::Read)
                return 12;
            return ReplaceFileContents(path, "the second save") ? 0 : 11;
        });
        const std::string afterSecond = ReadWholeFile(path);
        (void)!::write(goOn[1], "g", 1);
        ::close(goOn[1]);
        ::close(begun[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(first, &status, 0), first);
        ASSERT_TRUE(WIFEXITED(status));
        if (!writing || WEXITSTATUS(status) == kCannotArrange || second == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_EQ(whileWriting.size(), 2u) << "the project and the first save's file";
        EXPECT_EQ(second, 0) << "the second save completes";
        EXPECT_EQ(afterSecond, "the second save");
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the first save completes too";
        EXPECT_EQ(ReadWholeFile(path), "the first save") << "the last rename wins";
        EXPECT_EQ(FolderNames(team), std::vector<std::string>{"job.peng"});
    }
}

namespace {

// The site's group, which every user of the machine is in, and a contractor
// whose primary group it is: no member of the team's group.
constexpr gid_t kEveryone = 4260;
constexpr uid_t kContractor = 4247;

// What a save must leave of a file as it was: owner, group, mode, access
// list, number of names and identity, as stat and the list show them.
std::string FileShape(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return "missing";
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return "owner " + std::to_string(info.st_uid) + ", group " + std::to_string(info.st_gid) + ", mode " + mode +
           ", list " + AccessListText(path) + ", links " + std::to_string(info.st_nlink) + ", inode " +
           std::to_string(info.st_ino);
}

// The shape without the identity: what a save that renames keeps.
std::string FileShapeButIdentity(const std::string& path) {
    const std::string shape = FileShape(path);
    return shape.substr(0, shape.rfind(", inode "));
}

// In a forked child of root's: takes the identity of `user` with the
// primary group `primary` and the groups `groups`, first hiding /proc in a
// mount namespace of the child's own where asked (as a container or a
// sandbox without /proc).
bool ActAs(uid_t user, gid_t primary, const std::vector<gid_t>& groups, bool withoutProc) {
    if (withoutProc &&
        (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
         ::mount("tmpfs", "/proc", "tmpfs", 0, "size=16k") != 0 || ::access("/proc/self/fd", F_OK) == 0))
        return false;
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(primary) == 0 && ::setuid(user) == 0;
}

// A folder "team" in `scratch`, root's, of `group`, with `mode` and, where
// given, the access list `list` (a contractor named in it).
std::string SharedFolder(const ScratchFolder& scratch, gid_t group, mode_t mode, const char* list) {
    const std::string team = scratch.File("team");
    std::filesystem::create_directory(team);
    const bool made = ::chmod(scratch.Path().c_str(), 0755) == 0 && ::chown(team.c_str(), 0, group) == 0 &&
                      ::chmod(team.c_str(), mode) == 0 && (list == nullptr || SetAccessList(team, ACL_TYPE_ACCESS, list));
    return made ? team : std::string();
}

// A project `path` of `owner` in `group` with the access list `list` (whose
// group and mask entries give the mode).
bool PutProject(const std::string& path, uid_t owner, gid_t group, const char* list, const std::string& bytes) {
    WriteWholeFile(path, bytes);
    return ::chown(path.c_str(), owner, group) == 0 && SetAccessList(path, ACL_TYPE_ACCESS, list);
}

} // namespace

// A member saves a colleague's project in a shared folder through the rights
// the group or the access list gives: a new file would be the member's, in
// the member's group or the folder's, and the old list copied onto it would
// then give that group the old group's rights (a contractor's save opened a
// project to every user of the site and shut its owner out; a set-group-ID
// folder of the site's group took the project out of the team's group;
// without /proc the list was read as none and the mode's minimal list opened
// the file to the group the list had closed). The save writes into the file
// instead: owner, group, mode, list, names and identity stay exactly as they
// were, with /proc and without, and nothing is left beside it.
TEST(TextFiles, AMembersSaveOfAColleaguesProjectKeepsItExactly) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    struct Case {
        const char* what;
        gid_t folderGroup;
        mode_t folderMode;
        const char* folderList;
        const char* projectList; // the colleague's project, group kTeam
        uid_t saver;
        gid_t saverPrimary;
        std::vector<gid_t> saverGroups;
        bool secondName; // a hard link beside it
    };
    const Case cases[] = {
        {"a contractor named in the list, a team folder without the set-group-ID bit", kTeam, 0770,
         "u::rwx,u:4247:rwx,g::rwx,m::rwx,o::---", "u::rw-,u:4247:rw-,g::rw-,m::rw-,o::---", kContractor, kEveryone,
         {kEveryone}, false},
        {"a member whose primary group is the team's, a set-group-ID folder of the site's group", kEveryone, 02775,
         nullptr, "u::rw-,g::rw-,o::---", kSaver, kTeam, {kTeam, kEveryone}, false},
        {"a member named in a list that closes the group, a set-group-ID team folder", kTeam, 02770, nullptr,
         "u::rw-,u:4245:rw-,g::---,m::rw-,o::---", kSaver, kSaver, {kTeam}, true},
    };
    for (const Case& c : cases) {
        for (const bool withoutProc : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (withoutProc ? ", without /proc" : ", with /proc"));
            ScratchFolder scratch;
            const std::string team = SharedFolder(scratch, c.folderGroup, c.folderMode, c.folderList);
            ASSERT_FALSE(team.empty());
            const std::string path = team + "/job.peng";
            if (!PutProject(path, kColleague, kTeam, c.projectList, "the owner's project, as it was\n"))
                GTEST_SKIP() << "the file system takes no access-control lists";
            if (c.secondName) {
                ASSERT_EQ(::link(path.c_str(), (team + "/job-issued.peng").c_str()), 0);
            }
            const std::string before = FileShape(path);
            const std::vector<std::string> names = FolderNames(team);
            const int code = InChildProcess([&] {
                if (!ActAs(c.saver, c.saverPrimary, c.saverGroups, withoutProc))
                    return kCannotArrange;
                std::string opened;
                if (ReadRegularFile(path, opened, 1u << 20) != FileReadStatus::Read)
                    return 12;
                return ReplaceFileContents(path, "the member's save\n") ? 0 : 10;
            });
            if (code == kCannotArrange)
                GTEST_SKIP() << "the test cannot act as another user without /proc here";
            EXPECT_EQ(code, 0);
            EXPECT_EQ(ReadWholeFile(path), "the member's save\n");
            EXPECT_EQ(FileShape(path), before);
            EXPECT_EQ(FolderNames(team), names) << "no copy or temporary file left beside it";
            if (c.secondName) {
                EXPECT_EQ(ReadWholeFile(team + "/job-issued.peng"), "the member's save\n");
            }
        }
    }
}

// The owner's own save (and root's) still replaces the file by renaming a
// new one over it, which no reader ever sees half written, where the new
// file can be the old one exactly: its group is the one the new file itself
// shows, whatever the folder gave it (a set-group-ID folder of the site's
// group gives its own; the owner's primary group being the team's is no
// proof of anything). Where it cannot be the same (the owner has left the
// file's group; a second name leads to it), the save writes into the file.
TEST(TextFiles, TheOwnersSaveRenamesOnlyWhereTheNewFileCanBeTheOldOne) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    struct Case {
        const char* what;
        gid_t folderGroup;
        mode_t folderMode;
        gid_t projectGroup;
        const char* projectList;
        uid_t saver;
        gid_t saverPrimary;
        std::vector<gid_t> saverGroups;
        bool secondName;
        bool renamed;
    };
    const Case cases[] = {
        {"the owner, a set-group-ID folder of the site's group", kEveryone, 02775, kTeam, "u::rw-,g::rw-,o::---",
         kSaver, kTeam, {kTeam, kEveryone}, false, true},
        {"the owner, a team folder, a list naming a reader", kTeam, 0770, kTeam,
         "u::rw-,u:4251:r--,g::r--,m::r--,o::---", kSaver, kSaver, {kTeam}, false, true},
        {"root", kTeam, 02770, kTeam, "u::rw-,u:4251:r--,g::rw-,m::rw-,o::---", 0, 0, {0}, false, true},
        {"the owner, no longer in the project's group", kTeam, 0770, kEveryone, "u::rw-,g::rw-,o::---", kSaver,
         kSaver, {kTeam}, false, false},
        {"the owner, a project with a second name", kTeam, 02770, kTeam, "u::rw-,g::rw-,o::---", kSaver, kSaver,
         {kTeam}, true, false},
    };
    for (const Case& c : cases) {
        // Without /proc too (a container, a sandbox): the list is read from the
        // file's descriptor, or a list read as none would lose its named reader.
        for (const bool withoutProc : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (withoutProc ? ", without /proc" : ", with /proc"));
            ScratchFolder scratch;
            const std::string team = SharedFolder(scratch, c.folderGroup, c.folderMode, nullptr);
            ASSERT_FALSE(team.empty());
            const std::string path = team + "/job.peng";
            const std::string old = "the owner's project, as it was\n";
            if (!PutProject(path, c.saver == 0 ? kColleague : c.saver, c.projectGroup, c.projectList, old))
                GTEST_SKIP() << "the file system takes no access-control lists";
            if (c.secondName) {
                ASSERT_EQ(::link(path.c_str(), (team + "/job-issued.peng").c_str()), 0);
            }
            struct stat first {};
            ASSERT_EQ(::stat(path.c_str(), &first), 0);
            const std::string before = FileShapeButIdentity(path);
            const std::vector<std::string> names = FolderNames(team);
            const int code = InChildProcess([&] {
                if ((c.saver != 0 || withoutProc) && !ActAs(c.saver, c.saverPrimary, c.saverGroups, withoutProc))
                    return kCannotArrange;
                std::string opened;
                if (ReadRegularFile(path, opened, 1u << 20) != FileReadStatus::Read)
                    return 12;
                bool untouched = true; // what readers see while the save writes
                const bool saved = ReplaceFileFromChunks(path, [&](const FileChunkWriter& write) {
                    const bool half = write("saved by ", 9);
                    untouched = ReadWholeFile(path) == old;
                    return half && write("the owner\n", 10);
                });
                return !saved ? 10 : untouched != c.renamed ? 11 : 0;
            });
            if (code == kCannotArrange)
                GTEST_SKIP() << "the test cannot act as another user here";
            EXPECT_EQ(code, 0) << "11: the old file was not whole while the save wrote, or was";
            EXPECT_EQ(ReadWholeFile(path), "saved by the owner\n");
            EXPECT_EQ(FileShapeButIdentity(path), before);
            struct stat saved {};
            ASSERT_EQ(::stat(path.c_str(), &saved), 0);
            EXPECT_EQ(saved.st_ino != first.st_ino, c.renamed);
            EXPECT_EQ(FolderNames(team), names);
        }
    }
}

// A member's save that cannot be written whole (a full disk; a file-size
// limit) puts back what the project held from the copy it kept beside it,
// leaves no copy, and says so.
TEST(TextFiles, AFailedWriteIntoAProjectPutsItsOldContentsBack) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    const std::string old(40 * 1024, 'o');
    const std::string bigger(200 * 1024, 'n');
    struct Case {
        const char* what;
        bool fullDisk;
        const char* message;
    };
    const Case cases[] = {
        {"a full disk", true,
         "Not enough space on the disk to save job.peng\njob.peng holds what it held before this save."},
        {"a file-size limit", false, "Error: Could not open file\njob.peng holds what it held before this save."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string disk = scratch.File("disk");
        std::filesystem::create_directory(disk);
        ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
        // In a mount namespace of its own, root mounts a 512 KiB file
        // system, puts the colleague's project on it and fills it so that
        // the copy of the project fits and the bigger save does not; a
        // member saves; root then looks at what is left.
        const int code = InChildProcess([&] {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k,mode=0755") != 0)
                return kCannotArrange;
            const std::string team = disk + "/team";
            const std::string path = team + "/job.peng";
            if (::mkdir(team.c_str(), 0770) != 0 || ::chown(team.c_str(), 0, kTeam) != 0 ||
                ::chmod(team.c_str(), 02770) != 0 || !PutProject(path, kColleague, kTeam, "u::rw-,g::rw-,o::---", old))
                return kCannotArrange;
            if (c.fullDisk) {
                const int filler = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
                const std::string block(4096, 'x');
                off_t size = 0;
                while (::write(filler, block.data(), block.size()) > 0)
                    size += 4096;
                // Room for the copy and a little more.
                const bool room = ::ftruncate(filler, size - 64 * 1024) == 0;
                ::close(filler);
                if (!room)
                    return 20;
            }
            const std::string before = FileShape(path);
            const std::vector<std::string> names = FolderNames(team);
            const int saved = InChildProcess([&] {
                if (!ActAs(kSaver, kSaver, {kTeam}, false))
                    return kCannotArrange;
                std::string opened;
                if (ReadRegularFile(path, opened, 1u << 20) != FileReadStatus::Read)
                    return 26;
                if (!c.fullDisk) {
                    const rlimit limit{64 * 1024, 64 * 1024};
                    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 || std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
                        return kCannotArrange;
                }
                if (ReplaceFileContents(path, bigger))
                    return 21;
                return FileSaveFailureMessage(path, "Error: Could not open file") == c.message ? 0 : 22;
            });
            if (saved != 0)
                return saved;
            if (ReadWholeFile(path) != old)
                return 23;
            if (FileShape(path) != before)
                return 24;
            return FolderNames(team) == names ? 0 : 25;
        });
        if (code == kCannotArrange)
            GTEST_SKIP() << "no small file system can be mounted here (needs root and mount namespaces)";
        EXPECT_EQ(code, 0) << "21: saved; 22: other message; 23: old contents not back; 24: shape; 25: left over";
    }
}

namespace {

// "name" of a user as the program names it, or "user <number>".
std::string UserShownAs(uid_t user) {
    const passwd* entry = ::getpwuid(user);
    return entry != nullptr ? entry->pw_name : "user " + std::to_string(user);
}

// In a forked child: takes an identity (`actAs`), opens `path` as the
// program opens a project (reads it whole), lets the parent run `between`
// (another user at work in the folder), then saves `bytes` over it. The
// child's report: "saved", or the failure message the save gives, or why
// nothing was tried.
std::string OpenThenSave(const std::function<bool()>& actAs, const std::string& path,
                         const std::function<void()>& between, const std::string& bytes) {
    int ready[2];
    int go[2];
    int report[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0 || ::pipe(report) != 0)
        return "no pipes";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::close(go[1]);
        ::close(report[0]);
        std::string result;
        std::string opened;
        if (!actAs())
            result = "cannot arrange";
        else if (ReadRegularFile(path, opened, 1u << 20) != FileReadStatus::Read)
            result = "not opened";
        (void)!::write(ready[1], "r", 1);
        char signal = 0;
        const bool goOn = ::read(go[0], &signal, 1) == 1;
        if (result.empty() && goOn)
            result = ReplaceFileContents(path, bytes) ? "saved" : FileSaveFailureMessage(path, "failed");
        (void)!::write(report[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(go[0]);
    ::close(report[1]);
    char signal = 0;
    if (::read(ready[0], &signal, 1) == 1)
        between();
    (void)!::write(go[1], "g", 1);
    ::close(go[1]);
    ::close(ready[0]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(n));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

// Type, owner, mode and size of what stands at `path` itself.
std::string EntryShape(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "missing";
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return std::string(S_ISFIFO(info.st_mode)  ? "pipe"
                       : S_ISREG(info.st_mode) ? "file"
                                               : "other") +
           ", owner " + std::to_string(info.st_uid) + ", mode " + mode + ", size " + std::to_string(info.st_size);
}

} // namespace

// A department folder "common" (the site's group, 2775: every user of the
// site may rename entries in it, as team folders usually are) holds the
// team's project: its owner's, group team, 0660. A contractor of the site,
// outside the team, cannot read it. While the project is open, the
// contractor moves it aside and puts a file (or a named pipe) of his own,
// 0666, under its name. Whoever saves (the owner, a member, root) must not
// write into the contractor's file nor take its owner or mode: the save
// writes nothing, says the file was replaced and whose the new one is, and
// leaves both as they were, so the contractor never reads the project.
TEST(TextFiles, ASaveWritesOnlyIntoTheFileItOpened) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    struct Case {
        const char* what;
        uid_t saver; // 0: root
        bool pipe;   // a named pipe planted, else an empty file
    };
    const Case cases[] = {
        {"the owner's save, a planted file", kSaver, false},
        {"a member's save, a planted file", kColleague, false},
        {"root's save, a planted file", 0, false},
        {"a member's save, a planted pipe", kColleague, true},
        {"root's save, a planted pipe", 0, true},
    };
    const std::string project = "the team's project\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string common = SharedFolder(scratch, kEveryone, 02775, nullptr);
        ASSERT_FALSE(common.empty());
        const std::string path = common + "/job.peng";
        const std::string aside = common + "/job-aside.peng";
        WriteWholeFile(path, project);
        ASSERT_EQ(::chown(path.c_str(), kSaver, kTeam), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
        const auto saverIdentity = [&c] { return c.saver == 0 || ActAs(c.saver, c.saver, {kTeam, kEveryone}, false); };
        int planted = -1;
        const auto contractorAtWork = [&] {
            planted = InChildProcess([&] {
                if (!ActAs(kContractor, kEveryone, {kEveryone}, false))
                    return kCannotArrange;
                if (::rename(path.c_str(), aside.c_str()) != 0)
                    return 30;
                ::umask(0);
                if (c.pipe)
                    return ::mkfifo(path.c_str(), 0666) == 0 ? 0 : 31;
                const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                return fd >= 0 && ::close(fd) == 0 ? 0 : 32;
            });
        };
        const std::string result = OpenThenSave(saverIdentity, path, contractorAtWork, "saved by the team\n");
        if (result == "cannot arrange" || planted == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_EQ(planted, 0);
        const std::string kind = c.pipe ? "a named pipe" : "a file";
        EXPECT_EQ(result, path + " is not the file that was opened: " + kind + " of " + UserShownAs(kContractor) +
                              "'s stands under that name now, put there by someone who may rename files in its "
                              "folder. Nothing was written to it, and the file was not saved. Use Save As to "
                              "choose a file.");
        EXPECT_EQ(EntryShape(path), std::string(c.pipe ? "pipe" : "file") + ", owner 4247, mode 0666, size 0")
            << "the contractor's file, untouched";
        EXPECT_EQ(ReadWholeFile(aside), project);
        EXPECT_EQ(FolderNames(common), (std::vector<std::string>{"job-aside.peng", "job.peng"}));
    }
}

// A first save, or Save As, to a name where another user's file stands: in
// a folder open to all with the sticky bit, a contractor made "job.peng"
// first, 0666. The saver is asked; answered no, nothing is written; answered
// yes, the file is replaced by a new one of the saver's, never written into,
// which the sticky bit refuses there (only an entry's owner may replace it),
// and which in a team folder without it leaves the saver's file, made as
// the system makes new files (0666 less the umask 022: 0644, in the folder's
// set-group-ID group).
TEST(TextFiles, AFirstSaveOverAnotherUsersFileAsksAndNeverWritesIntoIt) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    struct Case {
        const char* what;
        gid_t folderGroup;
        mode_t folderMode;
        int answer;
        bool saved;
        const char* left; // what stands under the name after the save
    };
    const Case cases[] = {
        {"a sticky folder open to all, answered no", 0, 01777, IDNO, false, "file, owner 4247, mode 0666, size 0"},
        {"a sticky folder open to all, answered yes", 0, 01777, IDYES, false, "file, owner 4247, mode 0666, size 0"},
        {"a team folder, answered yes", kTeam, 02770, IDYES, true, "file, owner 4245, mode 0644, size 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string folder = SharedFolder(scratch, c.folderGroup, c.folderMode, nullptr);
        ASSERT_FALSE(folder.empty());
        const std::string path = folder + "/job.peng";
        const int made = InChildProcess([&] {
            if (!ActAs(kContractor, kTeam, {kTeam}, false))
                return kCannotArrange;
            ::umask(0);
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            return fd >= 0 && ::close(fd) == 0 ? 0 : 30;
        });
        if (made == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_EQ(made, 0);
        const std::string question = path + " is a file of " + UserShownAs(kContractor) +
                                     "'s. Replace it with a new file of your own? Nothing is written into " +
                                     UserShownAs(kContractor) + "'s file, which is taken out of the folder.";
        int code = -1;
        const std::string report = ReportFromChildProcess(
            [&]() -> std::string {
                if (!ActAs(kSaver, kSaver, {kTeam}, false))
                    ::_exit(kCannotArrange);
                ::umask(022);
                ScriptedUserInterface ui([](const std::string& unexpected) { (void)unexpected; });
                ui.ExpectMessage(question, c.answer);
                const bool saved = ReplaceFileContents(path, "the saver's job");
                return std::string(saved ? "saved" : "not saved") + (ui.Pending() == 0 ? ", asked" : ", not asked");
            },
            code);
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(report, std::string(c.saved ? "saved" : "not saved") + ", asked");
        EXPECT_EQ(EntryShape(path), c.left);
        EXPECT_EQ(ReadWholeFile(path), c.saved ? "the saver's job" : "");
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"job.peng"});
    }
}

// A first save into a folder of another user's that someone outside the
// saver's groups may write in asks first, naming the folder's owner: root's
// folder open to all (0777, without the sticky bit, where anyone may
// replace the saved project), and a colleague's team folder whose access
// list lets a group the saver is not in, or another user, write there. A
// sticky folder of root's (as /tmp) and a colleague's folder only the
// saver's own team writes ask nothing. Answered no, nothing is saved.
TEST(TextFiles, AFirstSaveIntoAFolderOutsidersMayWriteAsksFirst) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as the team's members here";
    struct Case {
        const char* what;
        uid_t owner;
        mode_t mode;
        const char* list; // the folder's access list, where it has one
        bool asked;
    };
    const Case cases[] = {
        {"root's folder open to all", 0, 0777, nullptr, true},
        {"root's sticky folder open to all", 0, 01777, nullptr, false},
        {"a colleague's team folder", kColleague, 02770, nullptr, false},
        {"a colleague's team folder an outside group may write", kColleague, 02770,
         "u::rwx,g::rwx,g:4260:rwx,m::rwx,o::---", true},
        {"a colleague's team folder another user may write", kColleague, 02770,
         "u::rwx,u:4247:rwx,g::rwx,m::rwx,o::---", true},
        {"a colleague's team folder an outside group may only read", kColleague, 02770,
         "u::rwx,g::rwx,g:4260:r-x,m::rwx,o::---", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        const std::string folder = SharedFolder(scratch, kTeam, c.mode, c.list);
        ASSERT_FALSE(folder.empty());
        ASSERT_EQ(::chown(folder.c_str(), c.owner, kTeam), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0) << "a change of owner clears the set-group-ID bit";
        if (c.list != nullptr) {
            ASSERT_TRUE(SetAccessList(folder, ACL_TYPE_ACCESS, c.list));
        }
        const std::string path = folder + "/job.peng";
        const std::string question = folder + " is a folder of " + UserShownAs(c.owner) +
                                     "'s that others may write in: " + UserShownAs(c.owner) +
                                     " may read what is saved there, and anyone who may write in it may replace "
                                     "or remove it. Save job.peng there all the same?";
        int code = -1;
        const std::string report = ReportFromChildProcess(
            [&]() -> std::string {
                if (!ActAs(kSaver, kSaver, {kTeam}, false))
                    ::_exit(kCannotArrange);
                ScriptedUserInterface ui([](const std::string& unexpected) { (void)unexpected; });
                if (c.asked)
                    ui.ExpectMessage(question, IDNO);
                const bool saved = ReplaceFileContents(path, "the saver's job");
                return std::string(saved ? "saved" : "not saved") + (ui.Shown().empty() ? ", not asked" : ", asked");
            },
            code);
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(report, c.asked ? "not saved, asked" : "saved, not asked");
        EXPECT_EQ(std::filesystem::exists(path), !c.asked);
    }
}

// Reading takes no lock, so no reader holds up a save: while a read is under
// way (its first line is being looked at) a save can take the file's lock at
// once. A lock held by someone who may only read the file (a flock and a
// read lock, on a descriptor open for reading) is not a save's, and holds
// no save up. A save's locks (a flock and a write lock, which only someone
// who may write the file can take) held past the wait stop a save with a
// message saying so, and nothing is written.
TEST(TextFiles, ReadersHoldUpNoSaveAndAWritersLockIsNamed) {
    ScratchFolder scratch;
    const std::string path = scratch.File("job.peng");
    WriteWholeFile(path, "first line\nthe rest\n");
    bool lockFree = false;
    std::string bytes;
    ASSERT_EQ(ReadRegularFile(path, bytes, 1024,
                              [&](const std::string&) {
                                  const int other = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
                                  lockFree = other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) == 0;
                                  if (other >= 0)
                                      ::close(other);
                                  return true;
                              }),
              FileReadStatus::Read);
    EXPECT_TRUE(lockFree) << "the read held the file locked";

    // Locks as a program holds them: a reader's, or a save's.
    const auto holdLocks = [](const std::string& file, bool writer) {
        const int fd = ::open(file.c_str(), (writer ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        struct flock lock {};
        lock.l_type = writer ? F_WRLCK : F_RDLCK;
        lock.l_whence = SEEK_SET;
        if (fd >= 0 && (::flock(fd, writer ? LOCK_EX : LOCK_SH) != 0 || ::fcntl(fd, F_OFD_SETLK, &lock) != 0)) {
            ::close(fd);
            return -1;
        }
        return fd;
    };
    const int reader = holdLocks(path, false);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(ReplaceFileContents(path, "saved by the owner\n")) << "a reader's locks hold up no save";
    ::close(reader);
    const int holder = holdLocks(path, true);
    ASSERT_GE(holder, 0);
    EXPECT_FALSE(ReplaceFileContents(path, "saved")) << "the owner's save, which renames";
    EXPECT_EQ(FileSaveFailureMessage(path, "Error: Could not open file"),
              "Another program holds job.peng locked, and kept it locked through 5 seconds of waiting: job.peng "
              "was not saved. Nothing was written; save again when that program has let it go.");
    EXPECT_EQ(ReadWholeFile(path), "saved by the owner\n");
    ::close(holder);
    if (::geteuid() != 0)
        return; // only root can act as the team's members here
    const std::string team = SharedFolder(scratch, kTeam, 02770, nullptr);
    ASSERT_FALSE(team.empty());
    const std::string shared = team + "/job.peng";
    WriteWholeFile(shared, "the owner's project\n");
    ASSERT_EQ(::chown(shared.c_str(), kColleague, kTeam), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0660), 0);
    // The member opens the project; then another program's save holds it
    // locked while the member saves.
    int opened[2];
    int locked[2];
    ASSERT_EQ(::pipe(opened), 0);
    ASSERT_EQ(::pipe(locked), 0);
    int sharedHolder = -1;
    std::thread lockAfterTheOpen([&] {
        char signal = 0;
        if (::read(opened[0], &signal, 1) == 1)
            sharedHolder = holdLocks(shared, true);
        (void)!::write(locked[1], "l", 1);
    });
    int code = -1;
    const std::string message = ReportFromChildProcess(
        [&]() -> std::string {
            std::string bytes;
            if (!ActAs(kSaver, kSaver, {kTeam}, false))
                ::_exit(kCannotArrange);
            const bool read = ReadRegularFile(shared, bytes, 1024) == FileReadStatus::Read;
            char signal = 'o';
            if (!read || ::write(opened[1], &signal, 1) != 1 || ::read(locked[0], &signal, 1) != 1)
                return "not opened";
            return ReplaceFileContents(shared, "the member's save\n") ? "saved"
                                                                      : FileSaveFailureMessage(shared, "failed");
        },
        code);
    ::close(opened[1]);
    lockAfterTheOpen.join();
    for (const int fd : {opened[0], locked[0], locked[1]})
        ::close(fd);
    if (sharedHolder >= 0)
        ::close(sharedHolder);
    if (code == kCannotArrange)
        return;
    EXPECT_EQ(message, "Another program holds job.peng locked, and kept it locked through 5 seconds of waiting: "
                       "job.peng was not saved. Nothing was written; save again when that program has let it go.")
        << "a member's save, which writes into the file";
    EXPECT_EQ(ReadWholeFile(shared), "the owner's project\n");
}

// A file the program writes again is held from its first write. Where the
// folder under its path is made again by no one but the user (a reports
// folder emptied and made anew, in a folder only the user and root may
// change), the next write goes to the new folder; where someone else may
// have put the folder there, the write is refused (the shared-folder tests
// of the input files show that side).
TEST(TextFiles, AFolderTheUserMadeAgainIsWrittenInAgain) {
    ScratchFolder scratch;
    ASSERT_EQ(::chmod(scratch.Path().c_str(), 0700), 0);
    const std::string reports = scratch.File("reports");
    const std::string path = reports + "/table.txt";
    ASSERT_TRUE(std::filesystem::create_directory(reports));
    ASSERT_TRUE(WriteTabbedFile({{"", ""}, {"", "first"}}, path));
    std::filesystem::remove_all(reports);
    ASSERT_TRUE(std::filesystem::create_directory(reports));
    ASSERT_TRUE(WriteTabbedFile({{"", ""}, {"", "second"}}, path));
    const std::string written = ReadWholeFile(path);
    EXPECT_NE(written.find("second"), std::string::npos) << written;
    EXPECT_EQ(written.find("first"), std::string::npos) << written;
}
