#include "platform/zip/ZipFiles.h"

#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

std::set<std::string> EntryNames(const std::string& zipPath) {
    std::set<std::string> names;
    int error = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names.insert(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    zip_discard(archive);
    return names;
}

// Every file entry of the archive (folder entries, ending in "/", left out),
// as name -> contents, each read back as the update reads its package.
std::map<std::string, std::string> FileEntries(const std::string& zipPath) {
    std::map<std::string, std::string> files;
    for (const std::string& name : EntryNames(zipPath)) {
        if (name.back() == '/')
            continue;
        std::string bytes;
        EXPECT_EQ(ReadZipEntry(zipPath, name, 1 << 20, bytes), ZipEntryRead::Read) << name;
        files[name] = bytes;
    }
    return files;
}

} // namespace

TEST(ZipFiles, TwoFilesRoundTrip) {
    ScratchFolder work;
    const std::string binary("\x00\x01\xFF\r\n\x1A end", 9);
    WriteWholeFile(work.File("Project.peng"), "ZAVEZA DOZUDAVIDIZ\r\n#####\r\n");
    WriteWholeFile(work.File("data.bin"), binary);
    const std::string zipPath = work.File("pack.zip");
    WriteWholeFile(zipPath, "an older archive");

    ASSERT_TRUE(ZipFiles({work.File("Project.peng"), work.File("data.bin")}, zipPath));
    EXPECT_EQ(EntryNames(zipPath), (std::set<std::string>{"Project.peng", "data.bin"}));

    EXPECT_EQ(FileEntries(zipPath),
              (std::map<std::string, std::string>{{"Project.peng", "ZAVEZA DOZUDAVIDIZ\r\n#####\r\n"},
                                                  {"data.bin", binary}}));
}

TEST(ZipFiles, AFolderIsPackedWithEverythingInIt) {
    ScratchFolder work;
    fs::create_directories(work.File("Update/Casing Couplings"));
    WriteWholeFile(work.File("Update/readme.txt"), "r");
    WriteWholeFile(work.File("Update/Casing Couplings/BTC.txt"), "b");
    const std::string zipPath = work.File("update.zip");
    ASSERT_TRUE(ZipFiles({work.File("Update")}, zipPath));

    EXPECT_EQ(FileEntries(zipPath),
              (std::map<std::string, std::string>{{"Update/readme.txt", "r"}, {"Update/Casing Couplings/BTC.txt", "b"}}));
}

TEST(ZipFiles, NothingToPackGivesTheEmptyArchive) {
    ScratchFolder work;
    const std::string empty("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);
    const struct {
        const char* what;
        std::vector<std::string> paths;
        bool result;
    } cases[] = {
        {"empty list", {}, true},
        {"only missing files", {work.File("missing.txt")}, false},
    };
    for (const auto& c : cases) {
        const std::string zipPath = work.File("empty.zip");
        WriteWholeFile(zipPath, "an older archive");
        EXPECT_EQ(ZipFiles(c.paths, zipPath), c.result) << c.what;
        EXPECT_EQ(ReadWholeFile(zipPath), empty) << c.what;
        EXPECT_EQ(ZipEntryCount(zipPath), 0) << c.what;
    }
}

TEST(ZipFiles, AMissingFileIsLeftOutAndReported) {
    ScratchFolder work;
    WriteWholeFile(work.File("a.txt"), "a");
    const std::string zipPath = work.File("pack.zip");
    EXPECT_FALSE(ZipFiles({work.File("missing.txt"), work.File("a.txt")}, zipPath));
    EXPECT_EQ(EntryNames(zipPath), std::set<std::string>{"a.txt"});
    EXPECT_FALSE(ZipFiles({work.File("a.txt")}, work.File("no folder/pack.zip")));
}
