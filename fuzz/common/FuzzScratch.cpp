#include "fuzz/common/FuzzScratch.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

struct FuzzScratchFolder {
    std::string path;
    FuzzScratchFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/zz-fuzz-XXXXXX";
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
