// The casing data a project stores (the casing program, the per-string
// properties, loads and design factors, the options), through the casing
// design window's model: a project opened, shown in the window, saved from
// it without an edit and saved keeps every byte from the second round on
// (see fuzz/common/FuzzProjectRounds.h).

#include "casing/CasingProgramModel.h"
#include "fuzz/common/FuzzProjectRounds.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScriptedUserInterface ui{[](const std::string&) {}};
    FuzzProjectWindowRounds(data, size, "casing window", [](ProjectDocument& doc) {
        CasingProgramModel model(doc);
        model.OnInitDialog();
        model.SaveToMainWindow();
    });
    return 0;
}
