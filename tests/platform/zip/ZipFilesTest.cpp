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

// Builds an archive entry by entry, names exactly as given.
void WriteArchive(const std::string& zipPath, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(archive), 0);
}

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

// Every file below `folder`, as relative path -> contents.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadWholeFile(entry.path().string());
    return files;
}

// Makes the archive claim `size` bytes for entry `name` in its local header and
// central directory, as a damaged or hostile archive may.
void DeclareEntrySize(const std::string& zipPath, const std::string& name, std::uint32_t size) {
    std::string bytes = ReadWholeFile(zipPath);
    auto put = [&bytes](size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    auto word = [&bytes](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    int patched = 0;
    for (size_t at = 0; at + 46 < bytes.size(); ++at) {
        if (bytes.compare(at, 4, "PK\x03\x04") == 0 && bytes.compare(at + 30, word(at + 26), name) == 0)
            put(at + 22, size), ++patched;
        if (bytes.compare(at, 4, "PK\x01\x02") == 0 && bytes.compare(at + 46, word(at + 28), name) == 0)
            put(at + 24, size), ++patched;
    }
    ASSERT_EQ(patched, 2);
    WriteWholeFile(zipPath, bytes);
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

    ScratchFolder target;
    WriteWholeFile(target.File("data.bin"), "replaced without a question");
    ASSERT_TRUE(UnzipFolder(zipPath, target.Path().string()));
    EXPECT_EQ(FilesBelow(target.Path()),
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

    ScratchFolder target;
    ASSERT_TRUE(UnzipFolder(zipPath, target.Path().string()));
    EXPECT_EQ(FilesBelow(target.Path()),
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
    }

    // Unpacking it changes nothing.
    ScratchFolder target;
    WriteWholeFile(target.File("kept.txt"), "k");
    EXPECT_TRUE(UnzipFolder(work.File("empty.zip"), target.Path().string()));
    EXPECT_EQ(FilesBelow(target.Path()), (std::map<std::string, std::string>{{"kept.txt", "k"}}));
}

TEST(ZipFiles, AMissingFileIsLeftOutAndReported) {
    ScratchFolder work;
    WriteWholeFile(work.File("a.txt"), "a");
    const std::string zipPath = work.File("pack.zip");
    EXPECT_FALSE(ZipFiles({work.File("missing.txt"), work.File("a.txt")}, zipPath));
    EXPECT_EQ(EntryNames(zipPath), std::set<std::string>{"a.txt"});
    EXPECT_FALSE(ZipFiles({work.File("a.txt")}, work.File("no folder/pack.zip")));
}

TEST(ZipFiles, EntriesThatWouldLandOutsideTheFolderAreRefused) {
    ScratchFolder work;
    const std::string target = work.File("target");
    const std::string outside = work.File("outside");
    fs::create_directories(target);
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, work.File("target/link"));
    const std::string zipPath = work.File("evil.zip");
    const std::vector<std::string> evil = {
        "../x",         "/etc/x", work.File("absolute.txt"), "a/../../x", "..\\x", "sub\\..\\..\\x",
        "C:/Windows/x", "link/x", "link/deeper/x",
    };
    std::vector<std::pair<std::string, std::string>> entries = {{"good.txt", "g"}, {"sub/ok.txt", "o"}};
    for (const std::string& name : evil)
        entries.push_back({name, "escaped"});
    WriteArchive(zipPath, entries);

    std::vector<std::string> refused;
    EXPECT_FALSE(UnzipFolder(zipPath, target, &refused));
    EXPECT_EQ(std::set<std::string>(refused.begin(), refused.end()), std::set<std::string>(evil.begin(), evil.end()));
    EXPECT_EQ(FilesBelow(work.Path()), (std::map<std::string, std::string>{{"evil.zip", ReadWholeFile(zipPath)},
                                                                           {"target/good.txt", "g"},
                                                                           {"target/sub/ok.txt", "o"}}));
    EXPECT_FALSE(fs::exists("/etc/x"));
}

TEST(ZipFiles, AFileEntryReplacesALinkInsteadOfWritingThroughIt) {
    ScratchFolder work;
    const std::string target = work.File("target");
    fs::create_directories(target);
    WriteWholeFile(work.File("victim.txt"), "untouched");
    fs::create_symlink(work.File("victim.txt"), work.File("target/name.txt"));
    const std::string zipPath = work.File("a.zip");
    WriteArchive(zipPath, {{"name.txt", "new"}});
    EXPECT_TRUE(UnzipFolder(zipPath, target));
    EXPECT_EQ(ReadWholeFile(work.File("victim.txt")), "untouched");
    EXPECT_FALSE(fs::is_symlink(work.File("target/name.txt")));
    EXPECT_EQ(ReadWholeFile(work.File("target/name.txt")), "new");
}

TEST(ZipFiles, UnpackingWithoutArchiveOrFolderDoesNothing) {
    ScratchFolder work;
    WriteWholeFile(work.File("not a zip.zip"), "plain text");
    EXPECT_FALSE(UnzipFolder(work.File("missing.zip"), work.Path().string()));
    EXPECT_FALSE(UnzipFolder(work.File("not a zip.zip"), work.Path().string()));
    EXPECT_FALSE(UnzipFolder(work.File("not a zip.zip"), work.File("missing folder")));
    EXPECT_EQ(FilesBelow(work.Path()).size(), 1u);
}

// Entries are streamed to disk and held to a size: a small archive that
// unpacks to a huge file is refused, whether it says so or lies about it.
TEST(ZipFiles, UnpackingStopsAtTheSizeLimits) {
    const UnzipLimits limits{1 << 20, 2 << 20}; // 1 MB an entry, 2 MB in all
    const std::string zeros(3 << 20, '\0');     // deflates to a few kilobytes
    const std::string part(800 << 10, 'p');
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        std::uint32_t declaredBombSize; // 0: as written
        std::set<std::string> refused;
        std::map<std::string, std::string> unpacked;
    } cases[] = {
        {"entry past the limit", {{"a.txt", "a"}, {"bomb.bin", zeros}, {"b.txt", "b"}}, 0, {"bomb.bin"},
         {{"a.txt", "a"}, {"b.txt", "b"}}},
        {"entry lying about its size", {{"a.txt", "a"}, {"bomb.bin", zeros}}, 1000, {"bomb.bin"}, {{"a.txt", "a"}}},
        {"archive past the limit", {{"1.bin", part}, {"2.bin", part}, {"3.bin", part}, {"4.txt", "4"}}, 0,
         {"3.bin"}, {{"1.bin", part}, {"2.bin", part}, {"4.txt", "4"}}},
    };
    for (const auto& c : cases) {
        ScratchFolder work;
        const std::string zipPath = work.File("package.zip");
        WriteArchive(zipPath, c.entries);
        if (c.declaredBombSize != 0)
            DeclareEntrySize(zipPath, "bomb.bin", c.declaredBombSize);
        ASSERT_LT(fs::file_size(zipPath), 100u << 10) << c.what;
        fs::create_directory(work.File("target"));
        std::vector<std::string> refused;
        EXPECT_FALSE(UnzipFolder(zipPath, work.File("target"), &refused, limits)) << c.what;
        EXPECT_EQ(std::set<std::string>(refused.begin(), refused.end()), c.refused) << c.what;
        EXPECT_EQ(FilesBelow(work.File("target")), c.unpacked) << c.what;
    }
}

// An archive listing more entries than the limit is refused whole, before
// anything of it is written; one at the limit unpacks.
TEST(ZipFiles, UnpackingRefusesMoreEntriesThanTheLimit) {
    UnzipLimits limits;
    limits.entries = 3;
    const std::vector<std::pair<std::string, std::string>> three = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    std::vector<std::pair<std::string, std::string>> four = three;
    four.push_back({"d", "4"});
    for (const auto& [entries, unpacks] : {std::make_pair(three, true), std::make_pair(four, false)}) {
        ScratchFolder work;
        WriteArchive(work.File("package.zip"), entries);
        fs::create_directory(work.File("target"));
        EXPECT_EQ(UnzipFolder(work.File("package.zip"), work.File("target"), nullptr, limits), unpacks);
        EXPECT_EQ(FilesBelow(work.File("target")).size(), unpacks ? 3u : 0u);
    }
}
