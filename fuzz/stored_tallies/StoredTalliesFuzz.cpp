// The tallies a project stores (the liner, work-string and inner-string
// tallies, the BHA table and the job details), through the tally window's
// model: a project opened, shown in the window, saved from it without an
// edit and saved keeps every byte from the second round on (see
// fuzz/common/FuzzProjectRounds.h).

#include "fuzz/common/FuzzProjectRounds.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "wellsite_tools/TallySheet.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScriptedUserInterface ui{[](const std::string&) {}};
    FuzzProjectWindowRounds(data, size, "tally window", [](ProjectDocument& doc) {
        TallySheet sheet;
        sheet.Open(doc);
        sheet.OnSave();
    });
    return 0;
}
