// Unpacking any archive into a fresh folder: entries that would land outside
// the folder are refused, and nothing is ever written outside it. The input
// is the archive.

#include "fuzz/common/FuzzScratch.h"
#include "platform/zip/ZipFiles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// True when `root` holds nothing but the archive, the target folder and the
// folders above it: anything else was written outside the target. The target
// lies a few folders deep so that a name climbing out with "../" steps still
// lands inside `root`, where it is seen.
bool UnzipOnlyInside(const std::string& root, const std::string& target) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string path = it->path().string();
        if (path == root + "input.zip" || path.rfind(target, 0) == 0 || target.rfind(path + "/", 0) == 0)
            continue;
        std::fprintf(stderr, "unpacking wrote outside its folder: %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string archive =
        FuzzScratch::WriteFile("input.zip", std::string(reinterpret_cast<const char*>(data), size));
    const std::string folder = FuzzScratch::EmptyFolder("a/b/c/unpacked");
    std::vector<std::string> refused;
    UnzipFolder(archive, folder, &refused);
    if (!UnzipOnlyInside(FuzzScratch::Folder(), folder))
        std::abort();
    return 0;
}
