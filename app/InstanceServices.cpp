#include "app/InstanceServices.h"

#include "app/ProjectDocument.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

std::string UserTemporaryFolder() {
    namespace fs = std::filesystem;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* tmp = std::getenv("TMPDIR");
    fs::path base = runtime && *runtime ? fs::path(runtime) : fs::path(tmp && *tmp ? tmp : "/tmp");
    const fs::path folder = base / ("zevuza-" + std::to_string(static_cast<unsigned long>(getuid())));
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error))
        return {};
    ::chmod(folder.c_str(), 0700);
    return folder.string() + "/";
}

// The slot, path and deletion services are provided by the shared temporary-file
// module; until it is linked in, a single copy runs in slot 0 and no results
// files exist to be named or deleted.
bool TakeInstanceSlot(ProjectDocument& doc) {
    doc.m_nInstanceSlot = 0;
    return true;
}

void ReleaseInstanceSlot(ProjectDocument&) {}
void FormTemporaryFilePaths(ProjectDocument&) {}
void DeleteTemporaryResults(ProjectDocument&) {}
void DeleteFilesOnClose(ProjectDocument&) {}
void DeleteFilesOnExit(ProjectDocument&) {}
