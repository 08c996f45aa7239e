// Opening any file as a project: it is read or refused with a message, never
// crashes, and a project that was read is saved, opened and saved again to
// the same bytes, so what was opened and saved stays as it was.

#include "document/ProjectDocument.h"
#include "fuzz/common/FuzzScratch.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "project/ProjectFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

[[noreturn]] void ProjectFuzzFail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// Saves the document to `name` in the scratch folder and gives the bytes saved.
std::string ProjectFuzzSave(ProjectDocument& doc, const std::string& name) {
    doc.m_strProjectPath = FuzzScratch::Folder() + name;
    if (!SaveProjectFile(doc))
        ProjectFuzzFail("an opened project cannot be saved");
    std::ifstream file(doc.m_strProjectPath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScriptedUserInterface ui{[](const std::string&) {}};
    ProjectDocument doc;
    doc.m_strProjectPath =
        FuzzScratch::WriteFile("input.peng", std::string(reinterpret_cast<const char*>(data), size));
    if (!LoadProjectFile(doc))
        return 0;
    const std::string saved = ProjectFuzzSave(doc, "saved.peng");

    ProjectDocument reopened;
    reopened.m_strProjectPath = doc.m_strProjectPath;
    if (!LoadProjectFile(reopened))
        ProjectFuzzFail("a saved project cannot be opened");
    const std::string resaved = ProjectFuzzSave(reopened, "resaved.peng");
    if (resaved != saved) {
        std::size_t at = 0;
        while (at < saved.size() && at < resaved.size() && saved[at] == resaved[at])
            ++at;
        const std::size_t from = at > 80 ? at - 80 : 0;
        ProjectFuzzFail("a saved project opens and saves different from byte " + std::to_string(at) + ":\n" +
                        saved.substr(from, 160) + "\n---- saved again ----\n" + resaved.substr(from, 160));
    }
    return 0;
}
