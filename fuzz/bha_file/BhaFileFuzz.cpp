// File > Import BHA on any bytes as the chosen file. A refused file leaves the
// drill string as it was; a file that imports exports a text that imports to
// the same string again (read, write, read again gives the same).

#include "document/ProjectDocument.h"
#include "fuzz/common/FuzzChecks.h"
#include "fuzz/common/FuzzScratch.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "project/BhaFile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

// Imports the file at `path` into `doc` as the engineer would, answering
// every message with OK.
bool BhaFuzzImport(ProjectDocument& doc, const std::string& path) {
    ScriptedUserInterface ui{[](const std::string&) {}};
    ui.ExpectOpenFileName(path);
    return ImportBhaFile(doc);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        FuzzScratch::WriteFile("input.bha", std::string(reinterpret_cast<const char*>(data), size));
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    const std::string before = BhaFileText(*doc);
    if (!BhaFuzzImport(*doc, path)) {
        FuzzCheck(BhaFileText(*doc) == before, "a refused BHA file changed the drill string");
        return 0;
    }
    const std::string exported = BhaFileText(*doc);
    std::string bytes;
    for (const char c : exported) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    const std::string again = FuzzScratch::WriteFile("exported.bha", bytes);
    auto reopened = std::make_unique<ProjectDocument>();
    reopened->ApplyInitialRecordValues();
    FuzzCheck(BhaFuzzImport(*reopened, again), "an exported BHA file is refused");
    FuzzCheck(BhaFileText(*reopened) == exported, "an exported BHA file imports as another string");
    return 0;
}
