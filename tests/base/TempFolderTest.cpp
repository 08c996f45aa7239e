#include "base/TempFolder.h"

#include "tests/support/EnvironmentOverride.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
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

TEST(TempFolder, ALinkOrAFileInItsPlaceIsRefused) {
    ScratchFolder runtime;
    ScratchFolder elsewhere;
    EnvironmentOverride env;
    env.Set("XDG_RUNTIME_DIR", runtime.Path().c_str());
    const std::string path = runtime.File("zevuzaEngineering");

    std::filesystem::create_directory_symlink(elsewhere.Path(), path);
    std::string folder = "old", problem;
    EXPECT_FALSE(PreparePrivateTempFolder(folder, problem));
    EXPECT_TRUE(folder.empty());
    EXPECT_NE(problem.find(path), std::string::npos) << problem;

    std::filesystem::remove(path);
    WriteWholeFile(path, "not a folder");
    EXPECT_FALSE(PreparePrivateTempFolder(folder, problem));
    EXPECT_EQ(ReadWholeFile(path), "not a folder");
}
