#include "fuzz/common/FuzzScratch.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace {

struct FuzzScratchFolder {
    std::string path;
    FuzzScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        const char* chosen = std::getenv("ZZ_FUZZ_SCRATCH_ROOT");
        std::string base = tmp && *tmp ? tmp : "/tmp";
        if (chosen && *chosen)
            base = chosen;
        else if (access("/dev/shm", W_OK | X_OK) == 0)
            base = "/dev/shm";
        std::string pattern = base + "/zz-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("zz fuzz: cannot create a scratch folder");
            std::abort();
        }
        path = pattern + "/";
    }
    ~FuzzScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

const std::string& FuzzScratch::Folder() {
    static FuzzScratchFolder folder;
    return folder.path;
}

std::string FuzzScratch::WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = Folder() + name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::perror(("zz fuzz: cannot write " + path).c_str());
        std::abort();
    }
    return path;
}

std::string FuzzScratch::EmptyFolder(const std::string& name) {
    const std::filesystem::path path = Folder() + name;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path);
    return path.string() + "/";
}
